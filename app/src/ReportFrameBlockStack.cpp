/*
 * Appends the parts of a self-drawn frame to the caller's vector as document blocks. Text, tables
 * and charts all go through push, which adds the space carried over from empty texts, while
 * spaceBelow gives what is left to the last block.
 */
#include "ReportFrameBlockStack.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <qwt_plot_renderer.h>

#include <Pavix_ReportFrameBlocks.h>
#include <Pavix_TextFrame.h>

#include <Lmp_Chart.h>

namespace ReportFrameUtils {

void BlockStack::text(const Pavix::TextFrame & frame, const QRectF & rect, double spaceBefore) {
	if (frame.text().isEmpty()) {
		// An empty text 12 high with 5 before it carries 17, which the next block gets on top of
		// its own space above.
		m_carry += spaceBefore + rect.height();
		return;
	}
	push(Pavix::textFrameBlock(frame, rect, spaceBefore));
}


void BlockStack::table(const Pavix::Table & table, const QRectF & rect, double spaceBefore) {
	push(Pavix::tableBlock(table, rect, spaceBefore));
}


void BlockStack::chart(LMP::Chart & chart, const QRectF & rect, double spaceBefore, QPaintDevice * device) {
	// The block draws through this pointer, so the chart must exist for as long as the block may
	// be painted.
	LMP::Chart * c = &chart;
	push(Pavix::pictureBlock(Pavix::SemanticBlock::Chart, QStringLiteral("LMP::Chart"), QString(), rect.size(), device,
		[c](QPainter * painter) {
			// as the frames draw their charts
			c->render(painter, QPointF(0, 0), true, QwtPlotRenderer::FrameWithScales,
					  QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
		}, spaceBefore));
}


void BlockStack::spaceBelow(double space) {
	// Without a block there is nothing to hold the space, and it is dropped.
	if (!m_blocks.empty())
		m_blocks.back().spaceBelow += m_carry + space;
	m_carry = 0;
}


void BlockStack::push(const Pavix::SemanticBlock & block) {
	m_blocks.push_back(block);
	m_blocks.back().spaceAbove += m_carry;
	m_carry = 0;
}


QPaintDevice * layoutDevice(const QTextDocument * textDocument) {
	const QAbstractTextDocumentLayout * layout = textDocument != nullptr ? textDocument->documentLayout() : nullptr;
	return layout != nullptr ? layout->paintDevice() : nullptr;
}

} // namespace ReportFrameUtils
