/*
 * Holds the settings of a bar chart in one BarChartInformation record, which callers query or
 * change by role or bar position, or replace as a whole. The setters write into that record and
 * report a change through seriesViewChanged for a role or bar symbol, or through seriesChanged
 * when the whole record is replaced. The XML writer can leave out values equal to the defaults,
 * and the reader keeps the present value where a setting is missing, so a read builds on the state
 * before it. Reset, reading and writing handle the bar part first and then call the base class.
 */
#include "Lmp_AbstractBarSeriesModel.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <tinyxml.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_StringUtils.h>
#include <ZEP_TinyXMLUtils.h>

#include "Lmp_XMLUtils.h"

namespace LMP {

namespace {

const char * const FUNC_ID_READ = "[AbstractBarSeriesModel::readXML]";

std::string text(const TiXmlElement * e) {
	return std::string(ZEP::GetText(e));
}

// The palette's binary stream form contains zero bytes: carried as base64 text.
std::string paletteText(const QPalette & palette) {
	QByteArray bytes;
	QDataStream strm(&bytes, QIODevice::WriteOnly);
	// The stream version is fixed, and paletteFromText sets the same one, because the layout of a
	// streamed palette depends on it. Changing it on one side only would break the reading of
	// stored palettes.
	strm.setVersion(12);
	strm << palette;
	return bytes.toBase64().toStdString();
}

// Decodes the base64 text and streams the palette out of the bytes. Text that decodes to nothing
// is refused like a stream error; readXML catches the exception and adds its own context.
QPalette paletteFromText(const std::string & txt) {
	QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(txt));
	QDataStream strm(bytes);
	strm.setVersion(12);
	QPalette palette;
	strm >> palette;
	if (bytes.isEmpty() || strm.status() != QDataStream::Ok)
		throw ZEP::Exception("Invalid palette data.", FUNC_ID_READ);
	return palette;
}

} // namespace


// writeXML compares each symbol with these values and readXML starts each symbol from them, so a
// change here alters the meaning of stored files that omit them.
AbstractBarSeriesModel::BarSymbolInformation::BarSymbolInformation() :
	m_frameStyle(1),
	m_lineWidth(1)
{
}


AbstractBarSeriesModel::BarChartInformation::BarChartInformation() :
	m_layoutPolicy(0),
	m_layoutHint(0.5),
	m_spacing(10),
	m_margin(5),
	m_baseline(0.0),
	m_barChartStyle(0),
	m_orientation(2)
{
}


AbstractBarSeriesModel::AbstractBarSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent)
{
}


// Any index below seriesCount() yields the same settings, as there is one record. Roles without a
// stored value, BS_SERIES_SIZE and BS_SYMBOLS among them, give an invalid QVariant.
QVariant AbstractBarSeriesModel::seriesData(int seriesIndex, int role) const {
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	const BarChartInformation & b = m_barChartInformation;
	switch (role) {
		case BS_TITLE_TEXT :
		case BS_TITLE :				return b.m_titleText;
		case BS_LAYOUT_POLICY :		return b.m_layoutPolicy;
		case BS_LAYOUT_HINT :		return b.m_layoutHint;
		case BS_SPACING :			return b.m_spacing;
		case BS_MARGIN :			return b.m_margin;
		case BS_BASELINE :			return b.m_baseline;
		case BS_CHART_STYLE :		return b.m_barChartStyle;
		case BS_ORIENTATION :		return b.m_orientation;
		default :					return QVariant();
	}
}


// Returns false for a refused index, role or value and true otherwise, even when the value was
// already set. The signal goes out only on a real change, except for the title, which isn't
// compared.
bool AbstractBarSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	// This leaves the roles 1 and 3 to 9: size and symbols can't be set here, and BS_TITLE is
	// read-only.
	if (seriesIndex != 0 || role <= BS_SERIES_SIZE || role == BS_TITLE || role > BS_ORIENTATION)
		return false;
	BarChartInformation & b = m_barChartInformation;
	if (role == BS_TITLE_TEXT) {
		b.m_titleText = value.toString();
		emit seriesViewChanged(0, 0, role);
		return true;
	}

	bool ok = true;
	bool changed = false;
	switch (role) {
		case BS_LAYOUT_POLICY :
		case BS_CHART_STYLE :
		case BS_ORIENTATION : {
			// These codes convert without a check, so a value that is not a number is stored as 0.
			int v = value.toInt();
			int & field = (role == BS_LAYOUT_POLICY) ? b.m_layoutPolicy
						: (role == BS_CHART_STYLE) ? b.m_barChartStyle : b.m_orientation;
			changed = (field != v);
			field = v;
		} break;
		case BS_SPACING :
		case BS_MARGIN : {
			int v = value.toInt(&ok);
			if (!ok)
				return false;
			int & field = (role == BS_SPACING) ? b.m_spacing : b.m_margin;
			changed = (field != v);
			field = v;
		} break;
		default : { // BS_LAYOUT_HINT, BS_BASELINE
			double v = value.toDouble(&ok);
			if (!ok)
				return false;
			double & field = (role == BS_LAYOUT_HINT) ? b.m_layoutHint : b.m_baseline;
			changed = (field != v);
			field = v;
		} break;
	}
	if (changed)
		emit seriesViewChanged(0, 0, role);
	return true;
}


// Takes over the symbols as well, so the number of bar positions may change; the signal therefore
// names the series and no role.
void AbstractBarSeriesModel::setSeriesData(const BarChartInformation & info) {
	m_barChartInformation = info;
	emit seriesChanged(0, 0);
}


// A symbol must already exist at position i, because the methods below don't extend the list.
// Q_ASSERT_X tests this only in builds with assertions on, and fid puts the calling method into
// its message.
#define CHECK_POSITION(i, fid) \
	Q_ASSERT_X(i < m_barChartInformation.m_barSymbolInformations.size(), fid, \
		"i < m_barChartInformation.m_barSymbolInformations.size()")

void AbstractBarSeriesModel::setValueColor(unsigned int i, const QColor & color) {
	CHECK_POSITION(i, "[AbstractBarSeriesModel::setValueColor]");
	// The brush is set for all colour groups, so valueColor finds it whichever group is current.
	// Other palette roles, such as Dark for the frame, stay as they are.
	m_barChartInformation.m_barSymbolInformations[i].m_palette.setBrush(QPalette::All, QPalette::Window,
																		QBrush(color, Qt::SolidPattern));
	emit seriesViewChanged(0, 0, BS_SYMBOLS);
}


QColor AbstractBarSeriesModel::valueColor(unsigned int i) const {
	CHECK_POSITION(i, "[AbstractBarSeriesModel::valueColor]");
	return m_barChartInformation.m_barSymbolInformations[i].m_palette.brush(QPalette::Window).color();
}


void AbstractBarSeriesModel::setValuePalette(unsigned int i, const QPalette & palette) {
	CHECK_POSITION(i, "[AbstractBarSeriesModel::setValuePalette]");
	m_barChartInformation.m_barSymbolInformations[i].m_palette = palette;
	emit seriesViewChanged(0, 0, BS_SYMBOLS);
}


QPalette AbstractBarSeriesModel::valuePalette(unsigned int i) const {
	CHECK_POSITION(i, "[AbstractBarSeriesModel::valuePalette]");
	return m_barChartInformation.m_barSymbolInformations[i].m_palette;
}


void AbstractBarSeriesModel::setValueFrameLineWidth(unsigned int i, int width) {
	CHECK_POSITION(i, "[AbstractBarSeriesModel::setValueFrameLineWidth]");
	m_barChartInformation.m_barSymbolInformations[i].m_lineWidth = width;
	emit seriesViewChanged(0, 0, BS_SYMBOLS);
}


int AbstractBarSeriesModel::frameLineWidth(unsigned int i) const {
	CHECK_POSITION(i, "[AbstractBarSeriesModel::frameLineWidth]");
	return m_barChartInformation.m_barSymbolInformations[i].m_lineWidth;
}


void AbstractBarSeriesModel::setValueFrameStyle(unsigned int i, QwtColumnSymbol::FrameStyle style) {
	CHECK_POSITION(i, "[AbstractBarSeriesModel::setValueFrameStyle]");
	m_barChartInformation.m_barSymbolInformations[i].m_frameStyle = style;
	emit seriesViewChanged(0, 0, BS_SYMBOLS);
}


QwtColumnSymbol::FrameStyle AbstractBarSeriesModel::frameStyle(unsigned int i) const {
	CHECK_POSITION(i, "[AbstractBarSeriesModel::frameStyle]");
	return static_cast<QwtColumnSymbol::FrameStyle>(m_barChartInformation.m_barSymbolInformations[i].m_frameStyle);
}

#undef CHECK_POSITION


void AbstractBarSeriesModel::clearCachedData() {
	m_barChartInformation = BarChartInformation();
	m_barChartInformation.m_barSymbolInformations.shrink_to_fit();
	AbstractCartesianChartModel::clearCachedData();
}


void AbstractBarSeriesModel::writeXML(TiXmlElement * parent) const {
	TiXmlElement * e = new TiXmlElement("BarSeriesProperties");
	// LinkEndChild makes the parent the owner, so the element isn't deleted here.
	parent->LinkEndChild(e);

	const BarChartInformation & b = m_barChartInformation;
	const BarChartInformation def;
	const bool all = m_writeAllProperties;
	if (all || !b.m_titleText.isEmpty())
		xmlAppendText(e, "TitleText", b.m_titleText.toUtf8().toStdString());
	if (all || b.m_layoutPolicy != def.m_layoutPolicy)
		xmlAppendText(e, "LayoutPolicy", ZEP::val2string(b.m_layoutPolicy));
	if (all || b.m_layoutHint != def.m_layoutHint)
		xmlAppendText(e, "LayoutHint", ZEP::val2string<double>(b.m_layoutHint));
	if (all || b.m_spacing != def.m_spacing)
		xmlAppendText(e, "Spacing", ZEP::val2string(b.m_spacing));
	if (all || b.m_margin != def.m_margin)
		xmlAppendText(e, "Margin", ZEP::val2string(b.m_margin));
	if (all || b.m_baseline != def.m_baseline)
		xmlAppendText(e, "BaseLine", ZEP::val2string<double>(b.m_baseline));
	if (all || b.m_barChartStyle != def.m_barChartStyle)
		xmlAppendText(e, "BarChartStyle", ZEP::val2string(b.m_barChartStyle));
	if (all || b.m_orientation != def.m_orientation)
		xmlAppendText(e, "Orientation", ZEP::val2string(b.m_orientation));

	const BarSymbolInformation defSymbol;
	for (const BarSymbolInformation & s : b.m_barSymbolInformations) {
		// Each symbol gets an element even if nothing in it differs, because its place in the
		// sequence is the bar position. Three default symbols give three SectionProperty elements,
		// from which readXML makes three symbols again.
		TiXmlElement * se = new TiXmlElement("SectionProperty");
		e->LinkEndChild(se);
		if (all || s.m_frameStyle != defSymbol.m_frameStyle)
			xmlAppendText(se, "FrameStyle", ZEP::val2string(s.m_frameStyle));
		if (all || s.m_lineWidth != defSymbol.m_lineWidth)
			xmlAppendText(se, "LineWidth", ZEP::val2string(s.m_lineWidth));
		if (all || s.m_palette != defSymbol.m_palette)
			xmlAppendText(se, "Palette", paletteText(s.m_palette));
	}

	AbstractCartesianChartModel::writeXML(parent);
}


void AbstractBarSeriesModel::readXML(const TiXmlElement * element) {
	const TiXmlElement * e = element->FirstChildElement("BarSeriesProperties");
	// A block without child elements is skipped entirely, so even the symbols held before remain.
	if (e != nullptr && e->FirstChildElement() != nullptr) {
		BarChartInformation & b = m_barChartInformation;
		try {
			if (const TiXmlElement * c = e->FirstChildElement("TitleText"))
				b.m_titleText = QString::fromUtf8(ZEP::GetText(c));
			if (const TiXmlElement * c = e->FirstChildElement("LayoutPolicy"))
				b.m_layoutPolicy = ZEP::string2val<int>(text(c));
			if (const TiXmlElement * c = e->FirstChildElement("LayoutHint"))
				b.m_layoutHint = ZEP::string2val<double>(text(c));
			if (const TiXmlElement * c = e->FirstChildElement("Spacing"))
				b.m_spacing = ZEP::string2val<int>(text(c));
			if (const TiXmlElement * c = e->FirstChildElement("Margin"))
				b.m_margin = ZEP::string2val<int>(text(c));
			if (const TiXmlElement * c = e->FirstChildElement("BaseLine"))
				b.m_baseline = ZEP::string2val<double>(text(c));
			if (const TiXmlElement * c = e->FirstChildElement("BarChartStyle"))
				b.m_barChartStyle = ZEP::string2val<int>(text(c));
			if (const TiXmlElement * c = e->FirstChildElement("Orientation"))
				b.m_orientation = ZEP::string2val<int>(text(c));

			// Symbols are replaced, not added to those held; the first SectionProperty becomes
			// position 0.
			b.m_barSymbolInformations.clear();
			for (const TiXmlElement * c = e->FirstChildElement("SectionProperty"); c;
				 c = c->NextSiblingElement("SectionProperty"))
			{
				BarSymbolInformation s;
				if (const TiXmlElement * v = c->FirstChildElement("FrameStyle"))
					s.m_frameStyle = ZEP::string2val<int>(text(v));
				if (const TiXmlElement * v = c->FirstChildElement("LineWidth"))
					s.m_lineWidth = ZEP::string2val<int>(text(v));
				if (const TiXmlElement * v = c->FirstChildElement("Palette"))
					s.m_palette = paletteFromText(text(v));
				b.m_barSymbolInformations.push_back(s);
			}
		}
		catch (ZEP::Exception & ex) {
			// Values read before the failure stay in the model, and the base class part is not
			// read.
			throw ZEP::Exception(ex, "Error reading chart series.", FUNC_ID_READ);
		}
	}
	AbstractCartesianChartModel::readXML(element);
}

} // namespace LMP
