/*
 * Lays out and draws a subtitle, a table and a small-print legend as one vertical stack. measure()
 * stores the gaps and rectangles for a device and width, and both drawing and the semantic blocks
 * read them back, so it has to run before either. The two outputs name the same parts in the same
 * order with the same gaps; a change to one has to be made in the other as well.
 */
#include "ReportFrameTableWithLegend.h"

#include <Pavix_TextProperties.h>

#include "Report.h"
#include "ReportFrameBlockStack.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFrameTableWithLegend::ReportFrameTableWithLegend(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_subtitleFrame(textDocument, nullptr),
	m_table(textDocument, true, QSize(-1, -1), nullptr),
	m_legendFrame(textDocument, nullptr),
	m_headingSpace(0),
	m_spaceAbove(0),
	m_legendSpace(0)
{
}


void ReportFrameTableWithLegend::measure(QPaintDevice * paintDevice, double width, const QString & subtitle,
										 const QString & legend)
{
	m_spaceAbove = metrics(m_report).m_h1Height;
	m_headingSpace = metrics(m_report).m_h2Descent;
	m_legendSpace = metrics(m_report).m_smallDescent;
	setText(m_subtitleFrame, QString("<h3>%1</h3>").arg(subtitle));
	m_subtitleRect = m_subtitleFrame.frameRect(paintDevice, width);
	setText(m_legendFrame, QString("<small>%1</small>").arg(legend));
	m_legendRect = m_legendFrame.frameRect(paintDevice, width);
	m_tableRect = m_table.tableRect(paintDevice, width);
	// With gaps of 20, 5 and 3 and parts 15, 100 and 12 high, the frame becomes 155 high.
	m_frameRect = QRectF(0, 0, width, partsHeight(m_spaceAbove));
}


double ReportFrameTableWithLegend::partsHeight(double spaceAbove) const {
	return spaceAbove + m_subtitleRect.height() + m_headingSpace + m_tableRect.height() + m_legendSpace
			+ m_legendRect.height();
}


void ReportFrameTableWithLegend::printParts(QPainter * painter, double x, double y, double spaceAbove) {
	// The rectangle has no size because printStack() reads just its left and top edge.
	printStack(painter, QRectF(x, y, 0, 0), {textPart(m_subtitleFrame, m_subtitleRect, spaceAbove),
											 tablePart(m_table, m_tableRect, m_headingSpace),
											 textPart(m_legendFrame, m_legendRect, m_legendSpace)});
}


void ReportFrameTableWithLegend::print(QPainter * painter, const QRectF & frame) {
	printParts(painter, frame.left(), frame.top(), m_spaceAbove);
}


void ReportFrameTableWithLegend::appendPartBlocks(std::vector<Pavix::SemanticBlock> & blocks, double spaceAbove,
												  const Pavix::TextFrame * title, const QRectF & titleRect,
												  double titleSpace) const
{
	BlockStack stack(blocks);
	// The title goes in first, so spaceAbove becomes the gap between title and subtitle.
	if (title != nullptr)
		stack.text(*title, titleRect, titleSpace);
	stack.text(m_subtitleFrame, m_subtitleRect, spaceAbove);
	stack.table(m_table, m_tableRect, m_headingSpace);
	stack.text(m_legendFrame, m_legendRect, m_legendSpace);
}


void ReportFrameTableWithLegend::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	appendPartBlocks(blocks, m_spaceAbove);
}
