/*
 * Lays out and draws a level-2 heading with a body text below it. measure() or measureNothing()
 * sets the texts, rectangles and spaces, and print() and appendSemanticBlocks() only read them, so
 * measuring comes first. Both readers stack the same parts in the same order, which keeps the
 * blocks in line with the drawing.
 */
#include "ReportFrameHeadingText.h"

#include <Pavix_TextProperties.h>

#include "Report.h"
#include "ReportFrameBlockStack.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFrameHeadingText::ReportFrameHeadingText(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_text(textDocument, nullptr),
	m_spaceBetween(0),
	m_spaceBefore(0)
{
}


void ReportFrameHeadingText::measure(QPaintDevice * paintDevice, double width, const QString & heading,
									 const QString & body)
{
	m_spaceBefore = metrics(m_report).m_h1Height;
	setText(m_heading, QString("<h2>%1</h2>").arg(heading));
	m_headingRect = m_heading.frameRect(paintDevice, width);
	m_spaceBetween = metrics(m_report).m_h2Descent;
	setText(m_text, body);
	m_textRect = m_text.frameRect(paintDevice, width);
	// The height is the sum of the parts that print() stacks, so a further part has to be added
	// here too.
	m_frameRect = QRectF(0, 0, width, m_spaceBetween + m_headingRect.height() + m_textRect.height() + m_spaceBefore);
}


void ReportFrameHeadingText::measureNothing() {
	setText(m_heading, QString());
	setText(m_text, QString());
	m_headingRect = m_textRect = QRectF();
	m_spaceBetween = m_spaceBefore = 0;
	m_frameRect = QRectF(0, 0, 0, 0);
}


void ReportFrameHeadingText::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	// The height is 0 after measureNothing(), and no blocks are made for the empty texts.
	if (m_frameRect.height() <= 0)
		return;
	BlockStack stack(blocks);
	stack.text(m_heading, m_headingRect, m_spaceBefore);
	stack.text(m_text, m_textRect, m_spaceBetween);
}


void ReportFrameHeadingText::print(QPainter * painter, const QRectF & frame) {
	if (m_frameRect.height() <= 0)
		return;
	printStack(painter, frame, {textPart(m_heading, m_headingRect, m_spaceBefore),
								textPart(m_text, m_textRect, m_spaceBetween)});
}
