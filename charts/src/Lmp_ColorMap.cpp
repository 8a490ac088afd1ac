#include "Lmp_ColorMap.h"

#include <sstream>

#include <tinyxml.h>

#include <ZEP_Exception.h>
#include <ZEP_StringUtils.h>
#include <ZEP_TinyXMLUtils.h>

namespace LMP {

namespace {

const char * const FUNC_ID_READ = "[\"ColorMap::readXML\"]";

void writeStops(TiXmlElement * parent, const char * name, const QList<ColorMap::ColorStop> & stops) {
	TiXmlElement * e = new TiXmlElement(name);
	parent->LinkEndChild(e);
	for (int i = 0; i < stops.size(); ++i) {
		TiXmlElement * s = new TiXmlElement("ColorStop");
		e->LinkEndChild(s);
		s->SetAttribute("index", ZEP::val2string(i));
		s->SetAttribute("position", ZEP::val2string<double>(stops[i].m_pos));
		s->SetAttribute("color", stops[i].m_color.name().toStdString());
	}
}

void readStops(const TiXmlElement * e, QList<ColorMap::ColorStop> & stops) {
	for (const TiXmlElement * s = e->FirstChildElement(); s != nullptr; s = s->NextSiblingElement()) {
		if (s->ValueStr() != "ColorStop")
			continue;
		if (ZEP::attributeByName(s, "index") == nullptr)
			throw ZEP::Exception("Expected 'index' attribute in Series.", FUNC_ID_READ);
		const TiXmlAttribute * pos = ZEP::attributeByName(s, "position");
		if (pos == nullptr)
			throw ZEP::Exception("Expected 'position' attribute in Series.", FUNC_ID_READ);
		const TiXmlAttribute * col = ZEP::attributeByName(s, "color");
		if (col == nullptr)
			throw ZEP::Exception("Expected 'color' attribute in Series.", FUNC_ID_READ);
		stops.append(ColorMap::ColorStop(ZEP::string2val<double>(pos->ValueStr()),
										 QColor(QString::fromStdString(col->ValueStr()))));
	}
}

} // namespace


ColorMap::ColorMap() :
	m_type(LinearMap),
	m_alphaColor(Qt::black)
{
	setLinearMap(Qt::red, Qt::blue, 10);
}


void ColorMap::setLinearMap(const QColor & first, const QColor & second, unsigned int steps) {
	m_type = LinearMap;
	if (steps < 2)
		throw ZEP::Exception("Invalid number of steps, must be > 1.", "[\"ColorMap::setLinearMap\"]");
	double hStart = first.hueF();
	double hEnd = second.hueF();
	// achromatic colours report hue -1: take the other colour's hue
	if (hEnd == -1)
		hEnd = hStart;
	else if (hStart == -1)
		hStart = hEnd;
	const double sStart = first.saturationF(), sEnd = second.saturationF();
	const double vStart = first.valueF(), vEnd = second.valueF();

	m_colorStops.clear();
	m_colorStops.append(ColorStop(0, first));
	for (unsigned int i = 1; i < steps; ++i) {
		double t = double(i) / steps;
		m_colorStops.append(ColorStop(t, QColor::fromHsvF(hStart * (1 - t) + hEnd * t,
														 sStart * (1 - t) + sEnd * t,
														 vStart * (1 - t) + vEnd * t, 1.0)));
	}
	m_colorStops.append(ColorStop(1, second));
	m_originalColorStops.clear();
}


void ColorMap::interpolateColorMap(unsigned int steps) {
	if (m_originalColorStops.size() < 2)
		throw ZEP::Exception("Invalid complete color map!", "[ColorMap::interpolateColorMap]");
	const QList<ColorStop> & def = m_originalColorStops;
	m_colorStops.clear();
	m_colorStops.append(ColorStop(0, def.front().m_color));
	for (unsigned int i = 1; i < steps; ++i) {
		const double t = double(i) / steps;
		int j = 0;
		while (j + 1 < def.size() && def[j + 1].m_pos <= t)
			++j;
		QColor c;
		if (j == def.size() - 1) {
			c = def[j].m_color;
		}
		else {
			const double f = (t - def[j].m_pos) / (def[j + 1].m_pos - def[j].m_pos);
			const QColor & a = def[j].m_color;
			const QColor & b = def[j + 1].m_color;
			c = QColor::fromRgbF(a.redF() * (1 - f) + b.redF() * f,
								 a.greenF() * (1 - f) + b.greenF() * f,
								 a.blueF() * (1 - f) + b.blueF() * f, 1.0);
		}
		m_colorStops.append(ColorStop(t, c));
	}
	m_colorStops.append(ColorStop(1, def.back().m_color));
}


void ColorMap::setAlphaMap(const QColor & color) {
	m_type = AlphaMap;
	m_alphaColor = color;
	m_colorStops.clear();
	m_originalColorStops.clear();
}


void ColorMap::writeXML(TiXmlElement * parent) const {
	if (m_type == LinearMap)
		ZEP::appendSingleAttributeElement(parent, "Type", nullptr, std::string(), "LinearMap");
	else if (m_type == AlphaMap)
		ZEP::appendSingleAttributeElement(parent, "Type", nullptr, std::string(), "AlphaMap");
	writeStops(parent, "ColorStops", m_colorStops);
	if (!m_originalColorStops.isEmpty())
		writeStops(parent, "OriginalColorStops", m_originalColorStops);
	ZEP::appendSingleAttributeElement(parent, "AlphaColor", nullptr, std::string(),
									  m_alphaColor.name().toStdString());
}


void ColorMap::readXML(const TiXmlElement * parent) {
	try {
		if (const TiXmlElement * e = parent->FirstChildElement("Type")) {
			std::string t = ZEP::GetText(e);
			if (t == "LinearMap")
				m_type = LinearMap;
			else if (t == "AlphaMap")
				m_type = AlphaMap;
		}
		m_colorStops.clear();
		if (const TiXmlElement * e = parent->FirstChildElement("ColorStops"))
			readStops(e, m_colorStops);
		m_originalColorStops.clear();
		if (const TiXmlElement * e = parent->FirstChildElement("OriginalColorStops")) {
			readStops(e, m_originalColorStops);
			if (m_colorStops.isEmpty())
				m_colorStops = m_originalColorStops;
		}
		if (const TiXmlElement * e = parent->FirstChildElement("AlphaColor"))
			m_alphaColor = QColor(QString::fromUtf8(ZEP::GetText(e)));
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Error reading ColorMap.", FUNC_ID_READ);
	}
}

} // namespace LMP
