#include "Lmp_ReportFrameTimeLineDataMultiChartVertical.h"

#include <Pavix_ReportFrameItemTextFrame.h>

namespace LMP {

ReportFrameTimeLineDataMultiChartVertical::ReportFrameTimeLineDataMultiChartVertical(Pavix::Report * report,
																					 QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_textFrame(textDocument, nullptr),
	m_spaceBelowText(0),
	m_reserved(0),
	m_textHeight(0)
{
}


ReportFrameTimeLineDataMultiChartVertical::~ReportFrameTimeLineDataMultiChartVertical() {
}


void ReportFrameTimeLineDataMultiChartVertical::update(QPaintDevice * paintDevice, double width) {
	// the report lays a frame out on every repaint: without this each layout would stack
	// another copy of the items below the last
	clearSubFrames();
	m_items.clear();
	createItems(paintDevice, width);
	m_textHeight = m_textFrame.frameRect(paintDevice, width).height();
	addItem(new Pavix::ReportFrameItemTextFrame(&m_textFrame, paintDevice, width, m_spaceBelowText, 0, false));
	Pavix::ReportFrameBase::update(paintDevice, width);
}

} // namespace LMP
