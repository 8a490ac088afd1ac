/*
 * Stores the settings of a chart's three axes and its list of markers, and exchanges them with
 * callers by role as QVariant values or as whole records. Setters signal changes with the axis
 * position or marker index, so that views can follow. The grid pens exist once per chart, in the x
 * axis record, while grid visibility belongs to each axis. XML is written and read in the order
 * axes, markers, base class. Most values missing from a file leave the present ones alone, so a
 * read builds on the state that clearCachedData or earlier calls have left.
 */
#include "Lmp_AbstractCartesianChartModel.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

#include <tinyxml.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_StringUtils.h>
#include <ZEP_TinyXMLUtils.h>

#include "Lmp_DateScaleDraw.h"
#include "Lmp_XMLUtils.h"

namespace LMP {

// writeXML leaves out marker values equal to these, and readXML starts every marker from them.
// Changing a default therefore changes how stored files that omit the value are read.
Marker::Marker() :
	m_type(2),
	m_xPos(0),
	m_yPos(0),
	m_xAxisId(2),
	m_yAxisId(0),
	m_labelAlignment(65),
	m_labelOrientation(2),
	m_spacing(8),
	m_zOrder(90)
{
}


// Common starting point for all axes; clearCachedData then adjusts what differs between them.
// writeXML compares most fields with such a record, so the values here also decide what a stored
// file leaves out.
AbstractCartesianChartModel::AxisInformation::AxisInformation() :
	m_enabled(true),
	m_maximum(0),
	m_minimum(0),
	m_logarithmic(false),
	m_proportional(false),
	m_autoscale(true),
	m_labelHAlignment(0),
	m_labelVAlignment(2),
	m_labelRotation(0),
	m_maxMinorScale(5),
	m_maxMajorScale(8),
	m_gridVisible(true),
	m_gridPen(QBrush(Qt::gray), 1, Qt::DashLine),
	m_minorGridVisible(true),
	m_minorGridPen(QBrush(Qt::lightGray), 1, Qt::DotLine),
	m_titleSpacing(35),
	m_labelSpacing(5),
	m_dateTimeEnabled(false),
	m_dateTimeSpec(1),
	m_dateTimeFormats(DateScaleDraw::defaultFormats()),
	m_syncXAxis(false)
{
	// The instant stays invalid, which stands for unset, but gets the UTC spec. setAxisData and
	// dateTimeFromText build their unset value in the same way, so that a comparison with this
	// default treats them alike.
	m_dateTimeZero.setTimeSpec(Qt::UTC);
}


AbstractCartesianChartModel::AbstractCartesianChartModel(QObject * parent) :
	AbstractChartModel(parent)
{
	// not virtual here: a derived model's reset must not run before it is built
	AbstractCartesianChartModel::clearCachedData();
}


AbstractCartesianChartModel::~AbstractCartesianChartModel() {
}


// A position outside 0..2 or a role without a case gives an invalid QVariant. The grid pen roles
// are answered from the x axis record whatever position is asked for.
QVariant AbstractCartesianChartModel::axisData(AxisPosition position, int role) const {
	if (position < 0 || position > 2 || role < 0 || role >= NUM_AXIS_DATA_ROLES)
		return QVariant();
	const AxisInformation & a = m_axisInformation[position];
	const AxisInformation & x = m_axisInformation[AXIS_X];
	switch (role) {
		case AXIS_ENABLED :				return a.m_enabled;
		case AXIS_TITLE : {
			// Every $unit is replaced by the unit's name: with a unit named kW, "Power [$unit]"
			// becomes "Power [kW]". AXIS_TITLE_TEXT returns the text with the placeholder, which
			// is the form setAxisData takes.
			QString t = a.m_titleText;
			if (t.contains("$unit"))
				t.replace("$unit", QString::fromUtf8(a.m_unit.name().c_str()));
			return t;
		}
		case AXIS_TITLE_TEXT :			return a.m_titleText;
		case AXIS_MAXIMUM :				return a.m_maximum;
		case AXIS_MINIMUM :				return a.m_minimum;
		case AXIS_LOGARITHMIC :			return a.m_logarithmic;
		case AXIS_PROPORTIONAL :		return a.m_proportional;
		case AXIS_AUTOSCALE :			return a.m_autoscale;
		case AXIS_TITLE_FONT :			return a.m_titleFont;
		case AXIS_LABEL_FONT :			return a.m_labelFont;
		case AXIS_LABEL_H_ALIGNMENT :	return a.m_labelHAlignment;
		case AXIS_LABEL_V_ALIGNMENT :	return a.m_labelVAlignment;
		case AXIS_LABEL_ROTATION :		return a.m_labelRotation;
		case AXIS_MAX_MINOR_SCALE :		return a.m_maxMinorScale;
		case AXIS_MAX_MAJOR_SCALE :		return a.m_maxMajorScale;
		case AXIS_UNIT :				return a.m_unit.id();
		case AXIS_GRID_VISIBLE :		return a.m_gridVisible;
		case AXIS_GRID_PEN :			return x.m_gridPen;
		// Widths are passed in half units, so a whole number can express steps of 0.5: a pen of
		// width 1.5 is reported as 3, and setAxisData halves it again.
		case AXIS_GRID_PEN_WIDTH :		return 2 * x.m_gridPen.widthF();
		case AXIS_GRID_PEN_COLOR :		return x.m_gridPen.color();
		case AXIS_MINOR_GRID_VISIBLE :	return a.m_minorGridVisible;
		case AXIS_MINOR_GRID_PEN :		return x.m_minorGridPen;
		case AXIS_MINOR_GRID_PEN_WIDTH :return 2 * x.m_minorGridPen.widthF();
		case AXIS_MINOR_GRID_PEN_COLOR :return x.m_minorGridPen.color();
		case AXIS_TITLE_SPACING :		return a.m_titleSpacing;
		case AXIS_LABEL_SPACING :		return a.m_labelSpacing;
		case AXIS_DATE_TIME :			return a.m_dateTimeEnabled;
		// An unset zero is replaced by the start of 2001 in the answer only; the record stays
		// unset, and writeXML still sees it so.
		case AXIS_DATE_TIME_ZERO :
			if (a.m_dateTimeZero.isValid())
				return a.m_dateTimeZero;
			return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
		case AXIS_DATE_TIME_FORMATS :	return a.m_dateTimeFormats;
		case AXIS_SYNC_X_AXIS :			return a.m_syncXAxis;
	}
	return QVariant();
}


// Returns false when position, role or value is refused, and true when the value is accepted,
// including the case that it was already set. The cases set changed, and the one emit at the end
// reports it. AXIS_TITLE is refused because it is composed from text and unit and has no field of
// its own.
bool AbstractCartesianChartModel::setAxisData(const QVariant & value, AxisPosition position, int role) {
	if (position < 0 || position > 2 || role < 0 || role >= NUM_AXIS_DATA_ROLES || role == AXIS_TITLE)
		return false;
	AxisInformation & a = m_axisInformation[position];
	AxisInformation & x = m_axisInformation[AXIS_X];
	bool changed = false;
	bool ok = true;

	switch (role) {
		// booleans convert without a check
		case AXIS_ENABLED :
		case AXIS_LOGARITHMIC :
		case AXIS_PROPORTIONAL :
		case AXIS_AUTOSCALE :
		case AXIS_GRID_VISIBLE :
		case AXIS_MINOR_GRID_VISIBLE :
		case AXIS_DATE_TIME :
		case AXIS_SYNC_X_AXIS : {
			// The outer case labels let only the eight boolean roles in, so default can only mean
			// AXIS_SYNC_X_AXIS. A new boolean role needs an entry in both lists, or it would
			// overwrite that field.
			bool * field = nullptr;
			switch (role) {
				case AXIS_ENABLED :				field = &a.m_enabled; break;
				case AXIS_LOGARITHMIC :			field = &a.m_logarithmic; break;
				case AXIS_PROPORTIONAL :		field = &a.m_proportional; break;
				case AXIS_AUTOSCALE :			field = &a.m_autoscale; break;
				case AXIS_GRID_VISIBLE :		field = &a.m_gridVisible; break;
				case AXIS_MINOR_GRID_VISIBLE :	field = &a.m_minorGridVisible; break;
				case AXIS_DATE_TIME :			field = &a.m_dateTimeEnabled; break;
				default :						field = &a.m_syncXAxis; break;
			}
			bool v = value.toBool();
			changed = (*field != v);
			*field = v;
		} break;

		case AXIS_TITLE_TEXT : {
			QString v = value.toString();
			changed = (a.m_titleText != v);
			a.m_titleText = v;
		} break;

		case AXIS_MAXIMUM :
		case AXIS_MINIMUM : {
			double v = value.toDouble(&ok);
			if (!ok)
				return false;
			double & field = (role == AXIS_MAXIMUM) ? a.m_maximum : a.m_minimum;
			// This test is needed because changed below doesn't compare old and new: with
			// autoscale off, setting the same limit again would otherwise emit.
			if (field == v)
				return true;
			field = v;
			// limits set while autoscale is on take effect only when it is switched off
			changed = !a.m_autoscale;
		} break;

		case AXIS_LABEL_ROTATION : {
			double v = value.toDouble(&ok);
			if (!ok)
				return false;
			changed = !(a.m_labelRotation == v);
			a.m_labelRotation = v;
		} break;

		case AXIS_LABEL_H_ALIGNMENT :
		case AXIS_LABEL_V_ALIGNMENT :
		case AXIS_MAX_MINOR_SCALE :
		case AXIS_MAX_MAJOR_SCALE :
		case AXIS_TITLE_SPACING :
		case AXIS_LABEL_SPACING : {
			int v = value.toInt(&ok);
			if (!ok)
				return false;
			int * field = nullptr;
			switch (role) {
				case AXIS_LABEL_H_ALIGNMENT :	field = &a.m_labelHAlignment; break;
				case AXIS_LABEL_V_ALIGNMENT :	field = &a.m_labelVAlignment; break;
				case AXIS_MAX_MINOR_SCALE :		field = &a.m_maxMinorScale; break;
				case AXIS_MAX_MAJOR_SCALE :		field = &a.m_maxMajorScale; break;
				case AXIS_TITLE_SPACING :		field = &a.m_titleSpacing; break;
				default :						field = &a.m_labelSpacing; break;
			}
			changed = (*field != v);
			*field = v;
		} break;

		case AXIS_UNIT : {
			unsigned int id = value.toUInt(&ok);
			if (!ok)
				return false;
			if (id == a.m_unit.id())
				return true;
			a.m_unit.set(id); // throws for an id outside the unit table, unit unchanged then
			changed = true;
		} break;

		case AXIS_TITLE_FONT :
		case AXIS_LABEL_FONT : {
			// Without this test, value() would return a default-constructed font for an unsuitable
			// variant, and that would overwrite the field. The pen and colour cases below are
			// guarded in the same way.
			if (!value.canConvert<QFont>())
				return false;
			QFont v = value.value<QFont>();
			QFont & field = (role == AXIS_TITLE_FONT) ? a.m_titleFont : a.m_labelFont;
			changed = (field != v);
			field = v;
		} break;

		// the grid pens are chart-wide and live in the x axis
		case AXIS_GRID_PEN :
		case AXIS_MINOR_GRID_PEN : {
			if (!value.canConvert<QPen>())
				return false;
			QPen v = value.value<QPen>();
			QPen & field = (role == AXIS_GRID_PEN) ? x.m_gridPen : x.m_minorGridPen;
			changed = (field != v);
			field = v;
		} break;

		case AXIS_GRID_PEN_WIDTH :
		case AXIS_MINOR_GRID_PEN_WIDTH : {
			int v = value.toInt(&ok);
			if (!ok)
				return false;
			QPen & field = (role == AXIS_GRID_PEN_WIDTH) ? x.m_gridPen : x.m_minorGridPen;
			// The value counts half units: with a pen of width 1.5, a value of 3 is equal and
			// returns here, while 4 sets the width to 2.0.
			if (v == 2 * field.widthF())
				return true;
			field.setWidthF(v * 0.5);
			changed = true;
		} break;

		case AXIS_GRID_PEN_COLOR :
		case AXIS_MINOR_GRID_PEN_COLOR : {
			if (!value.canConvert<QColor>())
				return false;
			QColor v = value.value<QColor>();
			QPen & field = (role == AXIS_GRID_PEN_COLOR) ? x.m_gridPen : x.m_minorGridPen;
			changed = (field.color() != v);
			field.setColor(v);
		} break;

		case AXIS_DATE_TIME_ZERO : {
			// For example, 14:00 in a zone two hours ahead of UTC is stored as 12:00 UTC. A value
			// that is no date is accepted too and makes the zero unset, so axisData then returns
			// its substitute.
			QDateTime v = value.toDateTime();
			// the zero instant is kept in UTC; another time spec keeps its instant
			if (v.isValid())
				v = v.toUTC();
			else
				v.setTimeSpec(Qt::UTC);
			changed = !(a.m_dateTimeZero == v);
			a.m_dateTimeZero = v;
		} break;

		case AXIS_DATE_TIME_FORMATS : {
			QStringList v = value.toStringList();
			// The list must have as many entries as the current one, which begins with the length
			// of DateScaleDraw::defaultFormats(). A list of another length is refused and nothing
			// changes.
			if (v.size() != a.m_dateTimeFormats.size())
				return false;
			changed = (v != a.m_dateTimeFormats);
			a.m_dateTimeFormats = v;
		} break;
	}

	if (changed)
		emit axisChanged(position, role);
	return true;
}


// Hands out a copy, so changes to it reach the model only through setAxisData. An invalid position
// gives a default record instead of an error.
AbstractCartesianChartModel::AxisInformation AbstractCartesianChartModel::axisInformation(int position) const {
	if (position < 0 || position > 2)
		return AxisInformation();
	return m_axisInformation[position];
}


// Replaces the record without comparing and emits one signal, whose role AXIS_TITLE_TEXT stands
// for all fields. Grid pens in the record matter only for the x axis, since axisData and writeXML
// take them from there.
bool AbstractCartesianChartModel::setAxisData(AxisPosition position, const AxisInformation & information) {
	if (position < 0 || position > 2)
		return false;
	m_axisInformation[position] = information;
	emit axisChanged(position, AXIS_TITLE_TEXT);
	return true;
}


// The index must lie below both the length of the stored list and markerCount(). The _ALT roles
// return the same as their counterparts and can only be read.
QVariant AbstractCartesianChartModel::markerData(int markerIndex, int role) const {
	if (markerIndex < 0 || markerIndex >= m_markerProperties.size() || markerIndex >= markerCount())
		return QVariant();
	const Marker & m = m_markerProperties[markerIndex];
	switch (role) {
		case MARKER_PROPERTIES :			return QVariant::fromValue(m);
		case MARKER_TYPE :					return m.m_type;
		case MARKER_X_POS :
		case MARKER_X_POS_ALT :				return m.m_xPos;
		case MARKER_Y_POS :					return m.m_yPos;
		case MARKER_X_AXIS :				return m.m_xAxisId;
		case MARKER_Y_AXIS :				return m.m_yAxisId;
		case MARKER_LABEL :					return m.m_label;
		case MARKER_LABEL_FONT :			return m.m_labelFont;
		case MARKER_LABEL_ALIGNMENT :
		case MARKER_LABEL_ALIGNMENT_ALT :	return m.m_labelAlignment;
		case MARKER_LABEL_ORIENTATION :		return m.m_labelOrientation;
		case MARKER_SPACING :				return m.m_spacing;
		case MARKER_PEN :					return m.m_pen;
		// Marker pens use whole width units, unlike the half units of the grid pens.
		case MARKER_PEN_WIDTH :				return m.m_pen.width();
		case MARKER_PEN_COLOR :				return m.m_pen.color();
		case MARKER_Z_ORDER :				return m.m_zOrder;
		default :							return QVariant();
	}
}


// As in setAxisData, true means accepted and not necessarily changed; markerDataChanged is emitted
// only when changed is set.
bool AbstractCartesianChartModel::setMarkerData(const QVariant & value, int markerIndex, int role) {
	if (markerIndex < 0 || markerIndex >= m_markerProperties.size() || markerIndex >= markerCount())
		return false;
	Marker & m = m_markerProperties[markerIndex];
	bool changed = false;
	switch (role) {
		case MARKER_TYPE : {
			// Reading the type as unsigned makes a single upper test enough: -1 turns into
			// 4294967295, which is above 3 and refused. A type equal to the current one is
			// accepted before the range test.
			unsigned int v = value.toUInt();
			if (static_cast<int>(v) == m.m_type)
				return true;
			if (v > 3)
				return false;
			m.m_type = static_cast<int>(v);
			changed = true;
		} break;

		case MARKER_X_POS :
		case MARKER_Y_POS : {
			double v = value.toDouble();
			double & field = (role == MARKER_X_POS) ? m.m_xPos : m.m_yPos;
			changed = !(field == v);
			field = v;
		} break;

		case MARKER_X_AXIS :
		case MARKER_Y_AXIS :
		case MARKER_SPACING :
		case MARKER_Z_ORDER :
		case MARKER_LABEL_ALIGNMENT :
		case MARKER_LABEL_ORIENTATION : {
			int v = (role == MARKER_LABEL_ALIGNMENT || role == MARKER_LABEL_ORIENTATION)
					? static_cast<int>(value.toUInt()) : value.toInt();
			int * field = nullptr;
			switch (role) {
				case MARKER_X_AXIS :			field = &m.m_xAxisId; break;
				case MARKER_Y_AXIS :			field = &m.m_yAxisId; break;
				case MARKER_SPACING :			field = &m.m_spacing; break;
				case MARKER_Z_ORDER :			field = &m.m_zOrder; break;
				case MARKER_LABEL_ALIGNMENT :	field = &m.m_labelAlignment; break;
				default :						field = &m.m_labelOrientation; break;
			}
			changed = (*field != v);
			*field = v;
		} break;

		case MARKER_LABEL :
			m.m_label = value.toString();
			// Unlike the other roles, a label is reported even if the text is the same.
			changed = true;
			break;

		case MARKER_LABEL_FONT : {
			if (!value.canConvert<QFont>())
				return false;
			QFont v = value.value<QFont>();
			changed = (m.m_labelFont != v);
			m.m_labelFont = v;
		} break;

		case MARKER_PEN : {
			if (!value.canConvert<QPen>())
				return false;
			QPen v = value.value<QPen>();
			changed = (m.m_pen != v);
			m.m_pen = v;
		} break;

		case MARKER_PEN_WIDTH : {
			bool ok;
			int v = value.toInt(&ok);
			if (!ok)
				return false;
			if (v == m.m_pen.width())
				return true;
			m.m_pen.setWidth(v);
			changed = true;
		} break;

		case MARKER_PEN_COLOR : {
			if (!value.canConvert<QColor>())
				return false;
			QColor v = value.value<QColor>();
			changed = (m.m_pen.color() != v);
			m.m_pen.setColor(v);
		} break;

		default : // MARKER_PROPERTIES, the read-only alternatives and unknown roles
			return false;
	}
	if (changed)
		emit markerDataChanged(markerIndex, markerIndex, role);
	return true;
}


// The index may equal the list length, which appends. Where assertions are off, an index outside
// the range is moved to the nearest end: with 3 markers, 7 becomes 3 and -1 becomes 0. The signal
// goes out when the marker is already in the list.
void AbstractCartesianChartModel::insertMarker(int markerIndex, const Marker & marker) {
	Q_ASSERT_X(markerIndex >= 0 && markerIndex <= m_markerProperties.size(),
			   "[AbstractCartesianChartModel::insertMarker]", "markerIndex in 0..markerCount()");
	markerIndex = qBound(0, markerIndex, m_markerProperties.size());
	m_markerProperties.insert(markerIndex, marker);
	emit markerInserted(markerIndex, markerIndex);
}


void AbstractCartesianChartModel::removeMarker(int markerIndex) {
	Q_ASSERT_X(markerIndex >= 0 && markerIndex < m_markerProperties.size(),
			   "[AbstractCartesianChartModel::removeMarker]", "markerIndex < markerCount()");
	if (markerIndex < 0 || markerIndex >= m_markerProperties.size())
		return;
	// Emitted before the removal, so receivers can still look up the marker at this index.
	emit markerAboutToBeRemoved(markerIndex, markerIndex);
	m_markerProperties.removeAt(markerIndex);
}


// Emits markerChanged for the marker as a whole, where the overload by role emits
// markerDataChanged with the role. No comparison with the old marker is made.
void AbstractCartesianChartModel::setMarkerData(int markerIndex, const Marker & marker) {
	Q_ASSERT_X(markerIndex >= 0 && markerIndex < m_markerProperties.size(),
			   "[AbstractCartesianChartModel::setMarkerData]", "markerIndex < markerCount()");
	if (markerIndex < 0 || markerIndex >= m_markerProperties.size())
		return;
	m_markerProperties[markerIndex] = marker;
	emit markerChanged(markerIndex, markerIndex);
}


void AbstractCartesianChartModel::swapMarkerData(int first, int second) {
	Q_ASSERT_X(first >= 0 && first < m_markerProperties.size() && second >= 0 && second < m_markerProperties.size(),
			   "[AbstractCartesianChartModel::swapMarkerData]", "indices < markerCount()");
	if (first < 0 || first >= m_markerProperties.size() || second < 0 || second >= m_markerProperties.size())
		return;
	if (first != second)
		m_markerProperties.swapItemsAt(first, second);
	emit markerChanged(first, first);
	emit markerChanged(second, second);
}


// Resets the base first, then all axes to the common defaults, then sets what differs by axis.
// writeXML repeats the alignments in a table of its own, so a change to them must be made there
// too. No axis signal is emitted here.
void AbstractCartesianChartModel::clearCachedData() {
	AbstractChartModel::clearCachedData();
	for (AxisInformation & a : m_axisInformation)
		a = AxisInformation();
	AxisInformation & x = m_axisInformation[AXIS_X];
	x.m_labelHAlignment = 2;
	x.m_labelVAlignment = 1;
	x.m_dateTimeEnabled = false;
	AxisInformation & y1 = m_axisInformation[AXIS_Y1];
	y1.m_labelHAlignment = 0;
	y1.m_labelVAlignment = 2;
	AxisInformation & y2 = m_axisInformation[AXIS_Y2];
	y2.m_enabled = false;
	y2.m_labelHAlignment = 1;
	y2.m_labelVAlignment = 2;
}


// *** XML ***

namespace {

const char * const FUNC_ID = "[AbstractCartesianChartModel::readXML]";

/*! Limits keep all digits so that they read back exactly. */
std::string limitText(double v) {
	// NaN gets a fixed text, because what a stream prints for it depends on the library.
	if (std::isnan(v))
		return "1.#QNAN";
	std::ostringstream strm;
	// The classic locale writes a decimal point whatever the global locale is, and 17 significant
	// digits restore any double: 0.1 becomes 0.10000000000000001.
	strm.imbue(std::locale::classic());
	strm << std::setprecision(17) << v;
	return strm.str();
}

std::string utf8(const QString & s) {
	return s.toUtf8().toStdString();
}

void readFontChild(const TiXmlElement * parent, const char * name, QFont & font) {
	const TiXmlElement * e = parent->FirstChildElement(name);
	if (e != nullptr)
		xmlReadFont(e, font);
}

// Returns whether the element exists. The colour is written only then, so the caller must test the
// result before using it.
bool readColorChild(const TiXmlElement * parent, const char * name, QColor & color) {
	const TiXmlElement * e = parent->FirstChildElement(name);
	if (e == nullptr)
		return false;
	color = xmlReadColor(e);
	return true;
}

void readPenChildren(const TiXmlElement * parent, const char * widthName, const char * styleName,
					 const char * colorName, QPen & pen)
{
	int i;
	// Widths are stored in half units, as writeXML produces them: 3 gives a pen of width 1.5.
	if (xmlReadChild(parent, widthName, i, FUNC_ID))
		pen.setWidthF(i * 0.5);
	if (xmlReadChild(parent, styleName, i, FUNC_ID))
		pen.setStyle(static_cast<Qt::PenStyle>(i));
	QColor c;
	if (readColorChild(parent, colorName, c))
		pen.setColor(c);
}

/*! Milliseconds since the epoch; else a date in Qt's text format; else invalid. */
QDateTime dateTimeFromText(const std::string & text) {
	QString s = QString::fromUtf8(text.c_str()).trimmed();
	bool ok;
	// The number is tried first, as this is what writeXML stores: 86400000 is the start of 2
	// January 1970 in UTC.
	qint64 ms = s.toLongLong(&ok);
	if (ok)
		return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
	QDateTime dt = QDateTime::fromString(s, Qt::TextDate);
	if (dt.isValid())
		return dt.toUTC();
	// The word "invalid", written for an unset zero, fails both attempts and ends here, giving the
	// same unset value as a new AxisInformation.
	dt = QDateTime();
	dt.setTimeSpec(Qt::UTC);
	return dt;
}

} // namespace


// Leaves out values equal to the defaults used here unless m_writeAllProperties is set.
// LinkEndChild passes each new element to its parent, which deletes it later, so nothing is freed
// here. The element names must match those in readXML.
void AbstractCartesianChartModel::writeXML(TiXmlElement * parent) const {
	const bool all = m_writeAllProperties;
	TiXmlElement * axes = new TiXmlElement("AxisProperties");
	parent->LinkEndChild(axes);

	AxisInformation def;
	// One row per axis, horizontal then vertical alignment, equal to what clearCachedData sets.
	// def is adjusted with it on each pass, so an axis with its usual alignment, such as 2 and 1
	// for x, needs no alignment elements.
	const int defaultAlignment[3][2] = { {2, 1}, {0, 2}, {1, 2} };
	for (int pos = 0; pos < 3; ++pos) {
		const AxisInformation & a = m_axisInformation[pos];
		def.m_labelHAlignment = defaultAlignment[pos][0];
		def.m_labelVAlignment = defaultAlignment[pos][1];

		// All three axes get an element with their index, even if nothing else follows, since
		// readXML needs the index to assign the values.
		TiXmlElement * e = new TiXmlElement("Axis");
		axes->LinkEndChild(e);
		e->SetAttribute("index", ZEP::val2string(pos));
		if (all || a.m_enabled != def.m_enabled)
			e->SetAttribute("enabled", xmlBoolText(a.m_enabled));
		if (all || a.m_logarithmic != def.m_logarithmic)
			e->SetAttribute("logarithmic", xmlBoolText(a.m_logarithmic));
		if (all || a.m_autoscale != def.m_autoscale)
			e->SetAttribute("autoscale", xmlBoolText(a.m_autoscale));
		if (all || a.m_proportional != def.m_proportional)
			e->SetAttribute("proportional", xmlBoolText(a.m_proportional));

		if (all || !a.m_titleText.isEmpty())
			xmlAppendText(e, "TitleText", utf8(a.m_titleText));
		if (all || a.m_titleFont != def.m_titleFont)
			xmlAppendText(e, "TitleFont", utf8(a.m_titleFont.toString()));
		if (all || a.m_labelFont != def.m_labelFont)
			xmlAppendText(e, "LabelFont", utf8(a.m_labelFont.toString()));
		if (all || a.m_labelHAlignment != def.m_labelHAlignment)
			xmlAppendText(e, "LabelHAlignment", ZEP::val2string(a.m_labelHAlignment));
		if (all || a.m_labelVAlignment != def.m_labelVAlignment)
			xmlAppendText(e, "LabelVAlignment", ZEP::val2string(a.m_labelVAlignment));
		if (all || !(a.m_labelRotation == 0))
			xmlAppendText(e, "LabelRotation", ZEP::val2string<double>(a.m_labelRotation));
		// The unit is stored by name and not by id, because readXML builds it from the name; id 0
		// counts as the default.
		if (all || a.m_unit.id() != 0)
			ZEP::appendSingleAttributeElement(e, "ZEP:Unit", "name", "AxisUnit", a.m_unit.name());
		// Left out only when exactly 0, which is what readXML assumes for a missing limit. NaN is
		// not equal to 0 and is therefore written.
		if (all || !(a.m_maximum == 0))
			xmlAppendText(e, "Maximum", limitText(a.m_maximum));
		if (all || !(a.m_minimum == 0))
			xmlAppendText(e, "Minimum", limitText(a.m_minimum));
		if (all || a.m_maxMinorScale != def.m_maxMinorScale)
			xmlAppendText(e, "MaxMinorScale", ZEP::val2string(a.m_maxMinorScale));
		if (all || a.m_maxMajorScale != def.m_maxMajorScale)
			xmlAppendText(e, "MaxMajorScale", ZEP::val2string(a.m_maxMajorScale));
		if (all || a.m_gridVisible != def.m_gridVisible)
			xmlAppendText(e, "GridVisible", xmlBoolText(a.m_gridVisible));
		if (pos == AXIS_X) {
			// Half units rounded to a whole number: width 1 gives 2, the default that can be left
			// out, and width 1.5 gives 3.
			int w = qRound(2 * a.m_gridPen.widthF());
			if (all || w != 2)
				xmlAppendText(e, "GridPenWidth", ZEP::val2string(w));
			if (all || a.m_gridPen.style() != Qt::DashLine)
				xmlAppendText(e, "GridPenStyle", ZEP::val2string(static_cast<int>(a.m_gridPen.style())));
			if (all || a.m_gridPen.color() != QColor(Qt::gray))
				xmlAppendText(e, "GridPenColor", a.m_gridPen.color().name().toStdString());
		}
		if (all || a.m_minorGridVisible != def.m_minorGridVisible)
			xmlAppendText(e, "MinorGridVisible", xmlBoolText(a.m_minorGridVisible));
		if (pos == AXIS_X) {
			int w = qRound(2 * a.m_minorGridPen.widthF());
			if (all || w != 2)
				xmlAppendText(e, "MinorGridPenWidth", ZEP::val2string(w));
			if (all || a.m_minorGridPen.style() != Qt::DotLine)
				xmlAppendText(e, "MinorGridPenStyle", ZEP::val2string(static_cast<int>(a.m_minorGridPen.style())));
			if (all || a.m_minorGridPen.color() != QColor(Qt::lightGray))
				xmlAppendText(e, "MinorGridPenColor", a.m_minorGridPen.color().name().toStdString());
		}
		if (all || a.m_labelSpacing != def.m_labelSpacing)
			xmlAppendText(e, "LabelSpacing", ZEP::val2string(a.m_labelSpacing));
		if (all || a.m_titleSpacing != def.m_titleSpacing)
			xmlAppendText(e, "TitleSpacing", ZEP::val2string(a.m_titleSpacing));
		if (all || a.m_dateTimeEnabled != def.m_dateTimeEnabled)
			xmlAppendText(e, "DateTimeEnabled", xmlBoolText(a.m_dateTimeEnabled));
		if (all || !(a.m_dateTimeZero == def.m_dateTimeZero)) {
			// an unset instant gets a text that reads back as unset
			std::string t = a.m_dateTimeZero.isValid() ? ZEP::val2string(a.m_dateTimeZero.toMSecsSinceEpoch())
													   : std::string("invalid");
			xmlAppendText(e, "DateTimeZero", t);
		}
		if (all || a.m_dateTimeSpec != def.m_dateTimeSpec)
			xmlAppendText(e, "DateTimeSpec", ZEP::val2string(a.m_dateTimeSpec));
		// The formats share one element, separated by line breaks, so no format may contain one
		// itself.
		if (all || a.m_dateTimeFormats != def.m_dateTimeFormats)
			xmlAppendText(e, "DateTimeFormats", utf8(a.m_dateTimeFormats.join("\n")));
		if (all || a.m_syncXAxis != def.m_syncXAxis)
			xmlAppendText(e, "SyncXAxis", xmlBoolText(a.m_syncXAxis));
	}

	if (!m_markerProperties.isEmpty()) {
		TiXmlElement * markers = new TiXmlElement("MarkerProperties");
		parent->LinkEndChild(markers);
		const Marker d;
		for (const Marker & m : m_markerProperties) {
			// Written even for a marker with default values only, as the number and order of the
			// elements make up the list.
			TiXmlElement * e = new TiXmlElement("Marker");
			markers->LinkEndChild(e);
			if (all || m.m_type != d.m_type)
				xmlAppendText(e, "MarkerType", ZEP::val2string(m.m_type));
			if (all || !(m.m_xPos == d.m_xPos))
				xmlAppendText(e, "XPos", ZEP::val2string<double>(m.m_xPos));
			if (all || !(m.m_yPos == d.m_yPos))
				xmlAppendText(e, "YPos", ZEP::val2string<double>(m.m_yPos));
			if (all || m.m_xAxisId != d.m_xAxisId)
				xmlAppendText(e, "XAxisID", ZEP::val2string(m.m_xAxisId));
			if (all || m.m_yAxisId != d.m_yAxisId)
				xmlAppendText(e, "YAxisID", ZEP::val2string(m.m_yAxisId));
			if (all || m.m_label != d.m_label)
				xmlAppendText(e, "Label", utf8(m.m_label));
			if (all || m.m_labelFont != d.m_labelFont)
				xmlAppendText(e, "LabelFont", utf8(m.m_labelFont.toString()));
			if (all || m.m_labelAlignment != d.m_labelAlignment)
				xmlAppendText(e, "LabelAlignment", ZEP::val2string(static_cast<unsigned int>(m.m_labelAlignment)));
			if (all || m.m_labelOrientation != d.m_labelOrientation)
				xmlAppendText(e, "LabelOrientation", ZEP::val2string(m.m_labelOrientation));
			if (all || m.m_spacing != d.m_spacing)
				xmlAppendText(e, "Spacing", ZEP::val2string(m.m_spacing));
			if (all || m.m_pen.width() != d.m_pen.width())
				xmlAppendText(e, "PenWidth", ZEP::val2string(m.m_pen.width()));
			if (all || m.m_pen.style() != d.m_pen.style())
				xmlAppendText(e, "PenStyle", ZEP::val2string(static_cast<int>(m.m_pen.style())));
			if (all || m.m_pen.color() != d.m_pen.color())
				xmlAppendText(e, "PenColor", m.m_pen.color().name().toStdString());
			if (all || m.m_zOrder != d.m_zOrder)
				xmlAppendText(e, "ZOrder", ZEP::val2string(m.m_zOrder));
		}
	}

	AbstractChartModel::writeXML(parent);
}


// Fills the model in place. Missing elements keep the present value, except for the axis limits. A
// value refused with a ZEP::Exception ends the reading, and what was read before it stays. This
// method emits no axis or marker signals itself.
void AbstractCartesianChartModel::readXML(const TiXmlElement * element) {
	if (const TiXmlElement * axes = element->FirstChildElement("AxisProperties")) {
		for (const TiXmlElement * e = axes->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
			if (e->ValueStr() != "Axis")
				continue;
			try {
				const TiXmlAttribute * idx = ZEP::attributeByName(e, "index");
				if (idx == nullptr)
					throw ZEP::Exception("Expected 'index' attribute in Series.", FUNC_ID);
				int pos = ZEP::string2val<int>(idx->ValueStr());
				if (pos < 0 || pos > 2)
					throw ZEP::Exception(ZEP::FormatString("Axis index %1 out of range 0..2.").arg(pos), FUNC_ID);
				AxisInformation & a = m_axisInformation[pos];
				AxisInformation & x = m_axisInformation[AXIS_X];

				if (const TiXmlAttribute * at = ZEP::attributeByName(e, "enabled"))
					a.m_enabled = ZEP::string2val<bool>(at->ValueStr());
				if (const TiXmlAttribute * at = ZEP::attributeByName(e, "logarithmic"))
					a.m_logarithmic = ZEP::string2val<bool>(at->ValueStr());
				if (const TiXmlAttribute * at = ZEP::attributeByName(e, "proportional"))
					a.m_proportional = ZEP::string2val<bool>(at->ValueStr());
				if (const TiXmlAttribute * at = ZEP::attributeByName(e, "autoscale"))
					a.m_autoscale = ZEP::string2val<bool>(at->ValueStr());

				if (const TiXmlElement * c = e->FirstChildElement("TitleText"))
					a.m_titleText = QString::fromUtf8(ZEP::GetText(c));
				readFontChild(e, "TitleFont", a.m_titleFont);
				readFontChild(e, "LabelFont", a.m_labelFont);
				xmlReadChild(e, "LabelHAlignment", a.m_labelHAlignment, FUNC_ID);
				xmlReadChild(e, "LabelVAlignment", a.m_labelVAlignment, FUNC_ID);
				xmlReadChild(e, "LabelRotation", a.m_labelRotation, FUNC_ID);
				if (const TiXmlElement * c = e->FirstChildElement("ZEP:Unit"))
					a.m_unit = ZEP::Unit(xmlRequiredText(c, FUNC_ID));
				// missing limits mean 0
				if (!xmlReadChild(e, "Maximum", a.m_maximum, FUNC_ID))
					a.m_maximum = 0;
				if (!xmlReadChild(e, "Minimum", a.m_minimum, FUNC_ID))
					a.m_minimum = 0;
				xmlReadChild(e, "MaxMinorScale", a.m_maxMinorScale, FUNC_ID);
				xmlReadChild(e, "MaxMajorScale", a.m_maxMajorScale, FUNC_ID);
				xmlReadChild(e, "GridVisible", a.m_gridVisible, FUNC_ID);
				// Pen elements under any axis go to the x axis record, as the pens are shared. If
				// several axes carry them, the last one read wins.
				readPenChildren(e, "GridPenWidth", "GridPenStyle", "GridPenColor", x.m_gridPen);
				readPenChildren(e, "MinorGridPenWidth", "MinorGridPenStyle", "MinorGridPenColor", x.m_minorGridPen);
				xmlReadChild(e, "MinorGridVisible", a.m_minorGridVisible, FUNC_ID);
				xmlReadChild(e, "TitleSpacing", a.m_titleSpacing, FUNC_ID);
				xmlReadChild(e, "LabelSpacing", a.m_labelSpacing, FUNC_ID);
				xmlReadChild(e, "DateTimeEnabled", a.m_dateTimeEnabled, FUNC_ID);
				if (const TiXmlElement * c = e->FirstChildElement("DateTimeZero"))
					a.m_dateTimeZero = dateTimeFromText(xmlRequiredText(c, FUNC_ID));
				xmlReadChild(e, "DateTimeSpec", a.m_dateTimeSpec, FUNC_ID);
				// Empty parts are kept so that later formats hold their place: a, an empty line
				// and b split into three entries.
				if (const TiXmlElement * c = e->FirstChildElement("DateTimeFormats"))
					a.m_dateTimeFormats = QString::fromUtf8(ZEP::GetText(c)).split('\n', Qt::KeepEmptyParts);
				xmlReadChild(e, "SyncXAxis", a.m_syncXAxis, FUNC_ID);
			}
			catch (ZEP::Exception & ex) {
				throw ZEP::Exception(ex, "Error reading axis data.", FUNC_ID);
			}
		}
	}

	if (const TiXmlElement * markers = element->FirstChildElement("MarkerProperties")) {
		for (const TiXmlElement * e = markers->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
			if (e->ValueStr() != "Marker")
				continue;
			try {
				// Starts from the defaults and is appended only after all its elements were read,
				// so a failure leaves no half-read marker in the list.
				Marker m;
				xmlReadChild(e, "MarkerType", m.m_type, FUNC_ID);
				xmlReadChild(e, "XPos", m.m_xPos, FUNC_ID);
				xmlReadChild(e, "YPos", m.m_yPos, FUNC_ID);
				xmlReadChild(e, "XAxisID", m.m_xAxisId, FUNC_ID);
				xmlReadChild(e, "YAxisID", m.m_yAxisId, FUNC_ID);
				if (const TiXmlElement * c = e->FirstChildElement("Label"))
					m.m_label = QString::fromUtf8(ZEP::GetText(c));
				readFontChild(e, "LabelFont", m.m_labelFont);
				unsigned int alignment;
				if (xmlReadChild(e, "LabelAlignment", alignment, FUNC_ID))
					m.m_labelAlignment = static_cast<int>(alignment);
				// Read as a double and cut to int, so a text with decimals such as 2.0 gives 2.
				double orientation;
				if (xmlReadChild(e, "LabelOrientation", orientation, FUNC_ID))
					m.m_labelOrientation = static_cast<int>(orientation);
				xmlReadChild(e, "Spacing", m.m_spacing, FUNC_ID);
				int i;
				if (xmlReadChild(e, "PenWidth", i, FUNC_ID))
					m.m_pen.setWidth(i);
				if (xmlReadChild(e, "PenStyle", i, FUNC_ID))
					m.m_pen.setStyle(static_cast<Qt::PenStyle>(i));
				QColor c;
				if (readColorChild(e, "PenColor", c))
					m.m_pen.setColor(c);
				xmlReadChild(e, "ZOrder", m.m_zOrder, FUNC_ID);
				// Added behind the markers already held, directly in the list, so markerInserted
				// isn't emitted.
				m_markerProperties.append(m);
			}
			catch (ZEP::Exception & ex) {
				throw ZEP::Exception(ex, "Error reading marker data.", FUNC_ID);
			}
		}
	}

	AbstractChartModel::readXML(element);
}

} // namespace LMP
