/*
 * Turns the stop list of a ColorMap into a Qwt colour map, where the first and last stops become
 * the end colours and the stops between them are added singly.
 */
#include "Lmp_ColorMapCreator.h"

#include <qwt_color_map.h>

#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

namespace LMP {

std::unique_ptr<QwtColorMap> ColorMapCreator::createColorMap(const ColorMap & map, bool fixed) {
	const char * const FUNC_ID = "[ColorMapCreator::createColorMap]";
	if (map.m_type == ColorMap::AlphaMap)
		return std::make_unique<QwtAlphaColorMap>(map.m_alphaColor);
	if (map.m_type != ColorMap::LinearMap)
		return nullptr;

	std::unique_ptr<QwtLinearColorMap> cm = std::make_unique<QwtLinearColorMap>(QwtColorMap::RGB);
	cm->setMode(fixed ? QwtLinearColorMap::FixedColors : QwtLinearColorMap::ScaledColors);
	const QList<ColorMap::ColorStop> & stops = map.m_colorStops;
	if (stops.size() < 2) {
		ZEP::ZEP_Message("Not enough color stops in color map.", ZEP::MT_ERROR, FUNC_ID, -1);
		return cm;
	}
	if (stops.front().m_pos != 0.0 || stops.back().m_pos != 1.0) {
		ZEP::ZEP_Message(ZEP::FormatString("Invalid color map, first position must be 0 (got %1), "
										   "last position must be 1 (got %2).")
							 .arg(stops.front().m_pos).arg(stops.back().m_pos),
						 ZEP::MT_ERROR, FUNC_ID, -1);
		return cm;
	}
	// setColorInterval() discards earlier stops, so it has to run before addColorStop(). The loop
	// then leaves out both ends: of stops at 0, 0.5 and 1 it adds just the one at 0.5.
	cm->setColorInterval(stops.front().m_color, stops.back().m_color);
	for (int i = 1; i < stops.size() - 1; ++i)
		cm->addColorStop(stops[i].m_pos, stops[i].m_color);
	return cm;
}

} // namespace LMP
