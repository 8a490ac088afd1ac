/*
 * Lays out the page footer as a table of one row and three cells, and paints it. update() rebuilds
 * and measures the table and must run before print(), which only adds the page number and draws.
 * Since m_currentPage changes from page to page, that cell is filled at paint time and takes no
 * part in the measuring.
 */
#include "Pavix_FooterFrame.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPainter>

#include "Pavix_Report.h"
#include "Pavix_ReportSettingsBase.h"
#include "Pavix_ReportWriterUtils.h"

namespace Pavix {

FooterFrame::FooterFrame(Report * report, QTextDocument * textDocument) :
	ReportFrameBase(report, textDocument),
	m_currentPage(0),
	m_table(textDocument, false, QSize(-1, -1), nullptr)
{
}


FooterFrame::~FooterFrame() {
}


QString FooterFrame::footerHtml() const {
	return reportText(m_footerText).toHtmlEscaped();
}


void FooterFrame::update(QPaintDevice * paintDevice, double width) {
	const double lineWidth = m_report->settings() != nullptr ? m_report->settings()->m_lineWidth : 0.7;
	m_table.clear();
	m_table.setTableSize(QSize((int)width, m_report->pageSize().height()));
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setSpacing(0);
	m_table.setColumnsRows(3, 1, 0);
	m_table.setBackgroundColor(Qt::white, true);
	m_table.setCellText(0, 0, QString("<small>%1</small>").arg(QLocale().toString(QDate::currentDate(),
																					QLocale::ShortFormat)),
						Qt::AlignLeft);
	m_table.setCellText(1, 0, QString("<small>%1</small>").arg(footerHtml()), Qt::AlignHCenter);
	// The border goes on all three cells, the still empty one too, so that the rule spans the full
	// width.
	for (unsigned col = 0; col < 3; ++col) {
		TableCell & cell = m_table.cell(col, 0);
		cell.setBorderWidth(TableCell::Top, lineWidth);
		cell.setTopMargin(1.0);
	}
	const QRect r = m_table.tableRect(paintDevice, m_report->pageSize().width()).toRect();
	const int lineHeight = m_report->textProperties().m_normalHeight;
	// One text line of space is reserved above the table, and print() shifts the table down by the
	// same amount. With a page height of 1000, a line of 15 and a table of 20, the frame starts at
	// 965 and the table fills 980 to 1000.
	m_frameRect = QRectF(0, m_report->pageSize().height() - (lineHeight + r.height()), r.width(), r.height());
}


void FooterFrame::print(QPainter * painter, const QRectF & frame) {
	if (m_report->showPageNumbers()) {
		const QString text = QCoreApplication::translate("FooterFrame", "<small>Page %1 of %2</small>")
								 .arg(m_currentPage).arg(m_report->pageCount());
		m_table.setCellText(2, 0, text, Qt::AlignRight);
	}
	m_table.drawTable(painter, QPointF(frame.x(), frame.y() + m_report->textProperties().m_normalHeight));
}

} // namespace Pavix
