/*
 * Lays out the page header as a table of one row and two cells and paints the logo separately over
 * its right end. update() must run before print(), and again after setHeaderData(), since the text
 * and the row height reach the table only there.
 */
#include "Pavix_HeaderFrame.h"

#include <QPainter>

#include "Pavix_Report.h"
#include "Pavix_ReportSettingsBase.h"

namespace Pavix {

HeaderFrame::HeaderFrame(Report * report, QTextDocument * textDocument) :
	ReportFrameBase(report, textDocument),
	m_table(textDocument, false, QSize(-1, -1), nullptr),
	m_logoHeightMM(4.2)
{
}


HeaderFrame::~HeaderFrame() {
}


void HeaderFrame::setHeaderData(const QString & headerText2, const QString & headerText, const QPixmap & logo) {
	m_headerText2 = headerText2;
	m_headerText = headerText;
	m_logo = logo;
}


double HeaderFrame::logoHeightPixels() const {
	return m_logoHeightMM * m_report->pixelsPerMM();
}


void HeaderFrame::update(QPaintDevice * paintDevice, double width) {
	const double lineWidth = m_report->settings() != nullptr ? m_report->settings()->m_lineWidth : 0.7;
	m_table.clear();
	m_table.setTableSize(QSize((int)width, m_report->pageSize().height()));
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setSpacing(0);
	m_table.setColumnsRows(2, 1, 0);
	m_table.setBackgroundColor(Qt::white, true);
	// The logo is no part of the table, so the row is fixed to the logo's height to keep the rule
	// below it.
	if (!m_logo.isNull())
		m_table.setRowSizeFormat(0, CellSizeFormater::Fixed, logoHeightPixels());
	m_table.setCellText(0, 0, m_headerText, Qt::AlignLeft | Qt::AlignBottom);
	for (unsigned col = 0; col < 2; ++col) {
		TableCell & cell = m_table.cell(col, 0);
		cell.setBorderWidth(TableCell::Bottom, lineWidth);
		cell.setBottomMargin(1.0);
	}
	const QRect r = m_table.tableRect(paintDevice, m_report->pageSize().width()).toRect();
	// The extra text line is space below the rule.
	m_frameRect = QRectF(0, 0, r.width(), r.height() + m_report->textProperties().m_normalHeight);
}


void HeaderFrame::print(QPainter * painter, const QRectF & frame) {
	m_table.drawTable(painter, frame.topLeft());
	if (!m_logo.isNull() && m_logo.height() > 0) {
		const double h = logoHeightPixels();
		// The width follows from the picture's proportions, and the cast avoids an integer
		// division: 300 by 100 pixels at a height of 20 gives 60.
		const double w = (double)m_logo.width() / m_logo.height() * h;
		painter->drawPixmap(QRect((int)(frame.right() - w), (int)frame.top(), (int)w, (int)h), m_logo);
	}
}

} // namespace Pavix
