/*
 * Keeps one record of display settings per series and lets callers read or change single fields by
 * role. A change is stored first, then the axes are adjusted if the series moved to the other
 * side, and then the view is signalled. beginInsertSeries() and beginRemoveSeries() resize the
 * record list themselves, so it already has its new length before the matching end call. In XML
 * the records are matched to series by position alone, and fields equal to a default record are
 * left out.
 */
#include "Lmp_AbstractLineSeriesModel.h"

#include <sstream>

#include <tinyxml.h>

#include <ZEP_Exception.h>
#include <ZEP_StringUtils.h>
#include <ZEP_TinyXMLUtils.h>

#include "Lmp_XMLUtils.h"

namespace LMP {

namespace {

// The count 14 is repeated in DefaultPalette and in the modulo of colorFromDefault(), so all of
// them change together.
const char * const PALETTE_NAMES[14] = {
	"#000000", "#e41a1c", "#377eb8", "#4daf4a", "#984ea3", "#ff7f00", "#e3e333",
	"#a65628", "#f781bf", "#4b1f6f", "#ff950e", "#c5000b", "#0084d1", "#004586"
};

struct DefaultPalette {
	DefaultPalette() {
		for (int i = 0; i < 14; ++i)
			colors[i] = QColor(QLatin1String(PALETTE_NAMES[i]));
	}
	QColor colors[14];
};

// A function-local static is built on the first call. Code that runs during static initialisation
// can therefore use the palette before PALETTE_AT_LOAD has been set.
const DefaultPalette & defaultPalette() {
	static const DefaultPalette palette;
	return palette;
}

// built once when the library is loaded
const DefaultPalette & PALETTE_AT_LOAD = defaultPalette();

// The cast makes Qt pen and brush styles come out as plain numbers, which readSeries() casts back
// to the enum.
template <typename T>
std::string streamText(const T & v) {
	std::ostringstream strm;
	strm << static_cast<int>(v);
	return strm.str();
}

/*! Unknown colour texts give an invalid colour without a Qt warning. */
QColor colorFromText(const char * text) {
	QString s = QString::fromUtf8(text);
	if (!QColor::isValidColor(s))
		return QColor();
	return QColor(s);
}

} // namespace


// Repeats the palette for higher indices: 13 gives the last colour, 14 the first again and 16 the
// third, "#377eb8".
QColor colorFromDefault(unsigned int index) {
	return defaultPalette().colors[index % 14];
}


// These values are also the reference for writeXML(), which omits fields equal to them, and the
// starting point of readSeries(). Changing a default therefore changes how existing files look
// that left the field out.
AbstractLineSeriesModel::LineInformation::LineInformation() :
	pen(QBrush(Qt::black, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
	leftAxis(true),
	lineStyle(0),
	markerStyle(-1),
	inverted(false),
	fitted(false),
	inLegend(true),
	markerSize(4),
	markerFilled(true),
	markerColor(Qt::blue)
{
	// QBrush(colour, Qt::NoBrush) would drop the colour
	brush.setColor(Qt::blue);
}


// Starts without records; they come from beginInsertSeries() or readXML(). Naming PALETTE_AT_LOAD
// in the body has no effect at run time.
AbstractLineSeriesModel::AbstractLineSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent)
{
	(void)PALETTE_AT_LOAD;
}


// The assertion tests seriesCount() and is gone in builds without Qt assertions. The check after
// it tests the record list itself, so an index without a record gives an invalid QVariant instead
// of an access past the end.
QVariant AbstractLineSeriesModel::seriesData(int seriesIndex, int role) const {
	Q_ASSERT_X(seriesIndex >= 0 && seriesIndex < seriesCount(), "[AbstractLineSeriesModel::seriesData]",
			   "seriesIndex >= 0 && seriesIndex < seriesCount()");
	if (seriesIndex < 0 || seriesIndex >= m_lineInformation.size())
		return QVariant();
	const LineInformation & li = m_lineInformation[seriesIndex];
	switch (role) {
		case LS_TITLE_TEXT :
		case LS_TITLE :			return li.title;
		case LS_PEN :			return li.pen;
		case LS_PEN_WIDTH :		return li.pen.width();
		case LS_PEN_COLOR :		return li.pen.color();
		case LS_LEFT_AXIS :		return li.leftAxis;
		case LS_LINE_STYLE :	return li.lineStyle;
		case LS_MARKER_STYLE :	return li.markerStyle;
		case LS_INVERTED :		return li.inverted;
		case LS_FITTED :		return li.fitted;
		case LS_IN_LEGEND :		return li.inLegend;
		case LS_MARKER_SIZE :	return li.markerSize;
		case LS_MARKER_FILLED :	return li.markerFilled;
		case LS_MARKER_COLOR :	return li.markerColor;
		case LS_BRUSH :			return li.brush;
		default :				return QVariant();
	}
}


// True means that the value was accepted, not that something changed. Apart from the title,
// setting an equal value returns true without a signal, which keeps views from redrawing for
// nothing.
bool AbstractLineSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	Q_ASSERT_X(seriesIndex >= 0 && seriesIndex < seriesCount(), "[AbstractLineSeriesModel::setSeriesData]",
			   "seriesIndex >= 0 && seriesIndex < seriesCount()");
	if (seriesIndex < 0 || seriesIndex >= m_lineInformation.size())
		return false;
	LineInformation & li = m_lineInformation[seriesIndex];
	if (role == LS_TITLE_TEXT) {
		// always signalled: the view refreshes its legend text on it
		li.title = value.toString();
		emit seriesViewChanged(seriesIndex, seriesIndex, role);
		return true;
	}
	// LS_TITLE can be read but not set; titles are changed through LS_TITLE_TEXT, handled above. A
	// new role that can be set needs a number between LS_TITLE and NUM_LS_ROLES to get past this
	// test.
	if (role <= LS_TITLE || role >= NUM_LS_ROLES)
		return false;

	// helper for the many plain fields: compare, store, report whether changed
	auto assign = [](auto & field, const auto & v) {
		if (field == v)
			return false;
		field = v;
		return true;
	};

	bool changed = false;
	switch (role) {
		case LS_PEN : {
			if (!value.canConvert<QPen>())
				return false;
			changed = assign(li.pen, value.value<QPen>());
		} break;
		case LS_PEN_WIDTH : {
			// toInt() also returns 0 on failure, and 0 is a valid pen width. Only the flag tells
			// the two apart.
			bool ok;
			int w = value.toInt(&ok);
			if (!ok)
				return false;
			if (w != li.pen.width()) {
				li.pen.setWidth(w);
				changed = true;
			}
		} break;
		// Changes the colour inside the existing pen, so its width, style, cap and join are kept.
		case LS_PEN_COLOR : {
			if (!value.canConvert<QColor>())
				return false;
			QColor c = value.value<QColor>();
			if (c != li.pen.color()) {
				li.pen.setColor(c);
				changed = true;
			}
		} break;
		case LS_LEFT_AXIS :		changed = assign(li.leftAxis, value.toBool()); break;
		case LS_LINE_STYLE :	changed = assign(li.lineStyle, value.toInt()); break;
		case LS_MARKER_STYLE :	changed = assign(li.markerStyle, value.toInt()); break;
		case LS_INVERTED :		changed = assign(li.inverted, value.toBool()); break;
		case LS_FITTED :		changed = assign(li.fitted, value.toBool()); break;
		case LS_IN_LEGEND :		changed = assign(li.inLegend, value.toBool()); break;
		case LS_MARKER_SIZE :	changed = assign(li.markerSize, value.toUInt()); break;
		case LS_MARKER_FILLED :	changed = assign(li.markerFilled, value.toBool()); break;
		case LS_MARKER_COLOR : {
			if (!value.canConvert<QColor>())
				return false;
			changed = assign(li.markerColor, value.value<QColor>());
		} break;
		case LS_BRUSH : {
			if (!value.canConvert<QBrush>())
				return false;
			changed = assign(li.brush, value.value<QBrush>());
		} break;
		default : break;
	}
	if (!changed)
		return true;

	// Runs after the new side is stored, because adjustAxesAfterSideChange() looks at all records,
	// and before the signal, so that a view reacting to it finds the axes already adjusted.
	if (role == LS_LEFT_AXIS)
		adjustAxesAfterSideChange(li.leftAxis);
	emit seriesViewChanged(seriesIndex, seriesIndex, role);
	return true;
}


// Keeps the right axis enabled only while a series uses it. With three series of which just the
// last is on the right, moving that one left makes allLeft true and switches the axis off; with
// two on the right, the other one keeps it on.
void AbstractLineSeriesModel::adjustAxesAfterSideChange(bool movedLeft) {
	if (movedLeft) {
		bool allLeft = true;
		for (const LineInformation & li : m_lineInformation)
			allLeft = allLeft && li.leftAxis;
		if (allLeft)
			setAxisData(false, AXIS_Y2, AXIS_ENABLED);
		// A unit of 0 counts as not set, so the axis takes over the unit of the side the series
		// came from. A unit already chosen is never overwritten.
		if (axisData(AXIS_Y1, AXIS_UNIT).toInt() == 0)
			setAxisData(axisData(AXIS_Y2, AXIS_UNIT), AXIS_Y1, AXIS_UNIT);
	}
	else {
		// One series on the right is enough to need the axis, so the other records need no look.
		setAxisData(true, AXIS_Y2, AXIS_ENABLED);
		if (axisData(AXIS_Y2, AXIS_UNIT).toInt() == 0)
			setAxisData(axisData(AXIS_Y1, AXIS_UNIT), AXIS_Y2, AXIS_UNIT);
	}
}


// Replaces the whole record and reports it with seriesChanged() instead of a role signal, without
// comparing old and new. The axes are not adjusted here, even if info puts the series on the other
// side.
void AbstractLineSeriesModel::setSeriesData(int seriesIndex, const LineInformation & info) {
	Q_ASSERT_X(seriesIndex >= 0 && seriesIndex < m_lineInformation.size(), "[AbstractLineSeriesModel::setSeriesData]",
			   "seriesIndex >= 0 && seriesIndex < m_lineInformation.size()");
	if (seriesIndex < 0 || seriesIndex >= m_lineInformation.size())
		return;
	m_lineInformation[seriesIndex] = info;
	emit seriesChanged(seriesIndex, seriesIndex);
}


// Emits nothing, so the caller has to announce the new order to the views. Only the display
// records are exchanged here, not the values of the series.
void AbstractLineSeriesModel::swapSeriesData(int first, int second) {
	Q_ASSERT_X(first >= 0 && first < m_lineInformation.size() && second >= 0 && second < m_lineInformation.size(),
			   "[AbstractLineSeriesModel::swapSeriesData]", "0 <= first, second < m_lineInformation.size()");
	if (first < 0 || first >= m_lineInformation.size() || second < 0 || second >= m_lineInformation.size())
		return;
	m_lineInformation.swapItemsAt(first, second);
}


// The base call comes first, so whatever it announces still meets the old number of records.
// Inserting 2 to 3 into four records puts defaults at 2 and 3 and moves the old record 2 to index
// 4.
void AbstractLineSeriesModel::beginInsertSeries(int first, int last) {
	AbstractCartesianChartModel::beginInsertSeries(first, last);
	for (int i = first; i <= last; ++i) {
		Q_ASSERT_X(i >= 0 && i <= m_lineInformation.size(), "[AbstractLineSeriesModel::beginInsertSeries]",
				   "i >= 0 && i <= m_lineInformation.size()");
		m_lineInformation.insert(i, LineInformation());
	}
}


// As with inserting, the base class is told before the records change.
void AbstractLineSeriesModel::beginRemoveSeries(int first, int last) {
	AbstractCartesianChartModel::beginRemoveSeries(first, last);
	for (int i = first; i <= last; ++i) {
		Q_ASSERT_X(first >= 0 && first < m_lineInformation.size(), "[AbstractLineSeriesModel::beginRemoveSeries]",
				   "first >= 0 && first < m_lineInformation.size()");
		if (first < 0 || first >= m_lineInformation.size())
			break;
		// Removes at first each time, because the list closes up. Removing 1 to 2 from A, B, C, D
		// takes B, then C, which has moved to index 1, and leaves A and D. Using i here would take
		// B and D.
		m_lineInformation.removeAt(first);
	}
}


// Afterwards there are no records, so reading a file next starts at index 0.
void AbstractLineSeriesModel::clearCachedData() {
	m_lineInformation.clear();
	AbstractCartesianChartModel::clearCachedData();
}


// Switches become attributes of the series element, all other fields child elements. TinyXML's
// LinkEndChild() takes ownership of the new elements, so they must not be deleted here.
void AbstractLineSeriesModel::writeXML(TiXmlElement * parent) const {
	TiXmlElement * props = new TiXmlElement("SeriesProperties");
	parent->LinkEndChild(props);

	const LineInformation def;
	const bool all = m_writeAllProperties;
	for (const LineInformation & li : m_lineInformation) {
		// Written even when all fields have their defaults. Leaving out an empty element would
		// shift the following series to a lower index on reading.
		TiXmlElement * s = new TiXmlElement("Series");
		props->LinkEndChild(s);
		if (all || li.leftAxis != def.leftAxis)
			s->SetAttribute("leftAxis", xmlBoolText(li.leftAxis));
		if (all || li.inverted != def.inverted)
			s->SetAttribute("inverted", xmlBoolText(li.inverted));
		if (all || li.fitted != def.fitted)
			s->SetAttribute("fitted", xmlBoolText(li.fitted));
		if (all || li.inLegend != def.inLegend)
			s->SetAttribute("inLegend", xmlBoolText(li.inLegend));

		// Written as UTF-8, matching the fromUtf8() call in readSeries().
		if (all || li.title != def.title)
			xmlAppendText(s, "TitleText", li.title.toUtf8().toStdString());
		if (all || li.lineStyle != def.lineStyle)
			xmlAppendText(s, "LineStyle", ZEP::val2string(li.lineStyle));
		if (all || li.markerStyle != def.markerStyle)
			xmlAppendText(s, "MarkerStyle", ZEP::val2string(li.markerStyle));
		if (all || li.pen.width() != def.pen.width())
			xmlAppendText(s, "PenWidth", ZEP::val2string(li.pen.width()));
		if (all || li.pen.style() != def.pen.style())
			xmlAppendText(s, "PenStyle", streamText(li.pen.style()));
		if (all || li.pen.color() != def.pen.color())
			xmlAppendText(s, "PenColor", li.pen.color().name().toStdString());
		if (all || li.markerColor != def.markerColor)
			xmlAppendText(s, "MarkerColor", li.markerColor.name().toStdString());
		if (all || li.markerSize != def.markerSize)
			xmlAppendText(s, "MarkerSize", QString("%1").arg(li.markerSize).toStdString());
		if (all || li.markerFilled != def.markerFilled)
			xmlAppendText(s, "MarkerFilled", xmlBoolText(li.markerFilled));
		if (all || li.brush.style() != def.brush.style())
			xmlAppendText(s, "BrushStyle", streamText(li.brush.style()));
		if (all || li.brush.color() != def.brush.color())
			xmlAppendText(s, "BrushColor", li.brush.color().name().toStdString());
	}

	AbstractCartesianChartModel::writeXML(parent);
}


namespace {

/*! Reads one "Series" element into a default record. Throws ZEP::Exception. */
AbstractLineSeriesModel::LineInformation readSeries(const TiXmlElement * s) {
	// Starting from the defaults gives each field that writeXML() left out its proper value.
	AbstractLineSeriesModel::LineInformation li;
	// A missing attribute leaves the field at its default.
	auto boolAttrib = [s](const char * name, bool & field) {
		if (const TiXmlAttribute * a = ZEP::attributeByName(s, name))
			field = ZEP::string2val<bool>(a->ValueStr());
	};
	auto text = [](const TiXmlElement * e) { return std::string(ZEP::GetText(e)); };

	boolAttrib("leftAxis", li.leftAxis);
	boolAttrib("inverted", li.inverted);
	boolAttrib("fitted", li.fitted);
	if (const TiXmlElement * e = s->FirstChildElement("TitleText"))
		li.title = QString::fromUtf8(ZEP::GetText(e));
	if (const TiXmlElement * e = s->FirstChildElement("LineStyle"))
		li.lineStyle = ZEP::string2val<int>(text(e));
	if (const TiXmlElement * e = s->FirstChildElement("MarkerStyle"))
		li.markerStyle = ZEP::string2val<int>(text(e));
	if (const TiXmlElement * e = s->FirstChildElement("PenWidth"))
		li.pen.setWidth(ZEP::string2val<int>(text(e)));
	if (const TiXmlElement * e = s->FirstChildElement("PenStyle"))
		li.pen.setStyle(static_cast<Qt::PenStyle>(ZEP::string2val<int>(text(e))));
	// A colour text that cannot be read replaces the default by an invalid colour instead of
	// keeping it.
	if (const TiXmlElement * e = s->FirstChildElement("PenColor"))
		li.pen.setColor(colorFromText(ZEP::GetText(e)));
	if (const TiXmlElement * e = s->FirstChildElement("MarkerColor"))
		li.markerColor = colorFromText(ZEP::GetText(e));
	if (const TiXmlElement * e = s->FirstChildElement("MarkerFilled"))
		li.markerFilled = ZEP::string2val<bool>(text(e));
	if (const TiXmlElement * e = s->FirstChildElement("MarkerSize"))
		li.markerSize = ZEP::string2val<unsigned int>(text(e));
	boolAttrib("inLegend", li.inLegend);
	if (const TiXmlElement * e = s->FirstChildElement("BrushStyle"))
		li.brush.setStyle(static_cast<Qt::BrushStyle>(ZEP::string2val<int>(text(e))));
	if (const TiXmlElement * e = s->FirstChildElement("BrushColor"))
		li.brush.setColor(colorFromText(ZEP::GetText(e)));
	return li;
}

} // namespace


// Appends to the records already held: two present and three read give five, with the file's
// series at 2 to 4. Call clearCachedData() first when the file is meant to replace them. No insert
// signals are sent for the new records.
void AbstractLineSeriesModel::readXML(const TiXmlElement * parent) {
	if (const TiXmlElement * props = parent->FirstChildElement("SeriesProperties")) {
		try {
			for (const TiXmlElement * s = props->FirstChildElement(); s; s = s->NextSiblingElement()) {
				// Elements of other names are skipped and do not count towards the series index.
				if (s->ValueStr() != "Series")
					continue;
				// The record is complete before it is appended. If reading one series throws, no
				// partial record remains, but the series before it stay in the list.
				m_lineInformation.append(readSeries(s));
			}
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, "Error reading chart series.", "[AbstractLineSeriesModel::readXML]");
		}
	}
	// The cartesian elements are read even if there are no series in the file, and their errors
	// pass on without the series message.
	AbstractCartesianChartModel::readXML(parent);
}

} // namespace LMP
