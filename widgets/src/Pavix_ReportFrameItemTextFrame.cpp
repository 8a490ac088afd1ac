/*
 * Lets a rich text frame take part in a report as one item, which is measured, drawn and exported
 * from the same frame.
 */
#include "Pavix_ReportFrameItemTextFrame.h"

#include "Pavix_TextFrame.h"

namespace Pavix {

ReportFrameItemTextFrame::ReportFrameItemTextFrame(TextFrame * textFrame, QPaintDevice * paintDevice,
												   double width, double spaceAfter, double spaceBefore,
												   bool breakAfter) :
	ReportFrameItemBase(paintDevice, width, spaceAfter, spaceBefore, breakAfter),
	m_textFrame(textFrame)
{
}


void ReportFrameItemTextFrame::appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const {
	SemanticBlock block;
	block.kind = SemanticBlock::Text;
	block.sourceType = "ReportFrameItemTextFrame";
	if (m_textFrame != nullptr) {
		// The text goes into both fields unchanged; with a null frame the block is still appended,
		// with no text set.
		block.text = m_textFrame->text();
		block.html = block.text;
	}
	blocks.push_back(block);
}


void ReportFrameItemTextFrame::drawItem(QPainter * painter, QPointF & pos) {
	m_textFrame->drawFrame(painter, pos, m_width);
}


void ReportFrameItemTextFrame::setCurrentRect() {
	// Measured with the same m_width that drawItem uses, so rectangle and drawing agree.
	m_currentRect = m_textFrame->frameRect(m_paintDevice, m_width);
}

} // namespace Pavix
