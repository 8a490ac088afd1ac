/*
 * Keeps the chart-wide settings in one ChartInformation value and exposes them by role, by signal
 * and as XML. setData() converts a QVariant to the field's type and emits chartChanged() for a
 * real difference; data() reads the same fields back. writeXML() leaves out what equals a freshly
 * constructed ChartInformation, and readXML() overwrites just the fields it finds, so a model
 * should be at its defaults before it is read. The begin/end pairs for series share the stack
 * m_changes: begin pushes a range and end pops it, which means nested changes must end in reverse
 * order.
 */
#include "Lmp_AbstractChartModel.h"

#include <cmath>

#include <tinyxml.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>
#include <ZEP_StringUtils.h>
#include <ZEP_TinyXMLUtils.h>

#include "Lmp_XMLUtils.h"

namespace LMP {

namespace {

// The index is the number kept in m_legendPosition, so 2 is "Bottom", the default. The order ties
// the numbers to the words in stored XML; writeXML() and readXML() also rely on there being
// exactly five entries.
const char * const LEGEND_POSITION_KEYWORDS[] = { "Left", "Right", "Bottom", "Top", "Inside" };

// QColor::name() gives the form #rrggbb, so an alpha value in the colour does not reach the XML.
std::string colorText(const QColor & c) {
	return c.name().toStdString();
}

/*! Converts a variant to the tracker number format character; false when it is
	no single character. */
bool variantToChar(const QVariant & value, int & code) {
	switch (static_cast<int>(value.userType())) {
		case QMetaType::QString : {
			QString s = value.toString();
			// Both an empty string and a longer one such as "ff" are refused; "f" gives the code
			// 102.
			if (s.size() != 1)
				return false;
			code = s.at(0).unicode();
			return true;
		}
		case QMetaType::Char :
			// The cast through unsigned char keeps the code at 0..255 where plain char is signed:
			// the byte 0xE9 gives 233 and not -23.
			code = static_cast<unsigned char>(value.value<char>());
			return true;
		case QMetaType::SChar :
			code = static_cast<unsigned char>(value.value<signed char>());
			return true;
		case QMetaType::UChar :
			code = value.value<unsigned char>();
			return true;
		default : {
			// Integers arrive here too, as Qt can convert them to QChar. That lets the int
			// returned by data() for this role, for example 102, be handed back to setData() as
			// 'f'.
			if (!value.canConvert<QChar>())
				return false;
			code = value.toChar().unicode();
			return true;
		}
	}
}

} // namespace


// These defaults are also the reference that writeXML() compares against. A value equal to its
// default is normally not written, so changing a default here also changes how existing XML
// without that element is understood.
AbstractChartModel::ChartInformation::ChartInformation() :
	m_title(AbstractChartModel::tr("Title")),
	m_legendVisible(true),
	m_legendPosition(2),
	m_legendAlignment(3),
	m_legendIconStyle(0),
	m_legendIconWidth(20),
	m_legendMaxColumns(0),
	m_legendHasFrame(true),
	m_legendBackgroundTransparency(1.0),
	m_legendBackgroundColor(Qt::white),
	m_legendOffset(10, 10),
	m_legendSpacing(8),
	m_axisY2TitleInverted(false),
	m_axisScalesInside(false),
	m_constructionLinesVisible(true),
	m_constructionLinesPen(QBrush(Qt::black), 1, Qt::SolidLine),
	m_reservedFlag(true),
	m_showCurrentTimePosition(false),
	m_currentTimePosition(0.0),
	m_trackerVisible(false),
	m_trackerNumberFormat('f'),
	m_trackerNumberPrecision(2)
{
}


// With m_writeAllProperties at false, writeXML() stores differences from the defaults only.
AbstractChartModel::AbstractChartModel(QObject * parent) :
	QObject(parent),
	m_writeAllProperties(false)
{
}


AbstractChartModel::~AbstractChartModel() {
}


// Returns an invalid QVariant for an unknown role. The title is available under two roles, while
// setData() accepts just CHART_TITLE_TEXT for it.
QVariant AbstractChartModel::data(int role) const {
	const ChartInformation & ci = m_chartInformation;
	switch (role) {
		case CHART_TITLE_TEXT :
		case CHART_TITLE :							return ci.m_title;
		case CHART_TITLE_FONT :						return ci.m_titleFont;
		case CHART_LEGEND_VISIBLE :					return ci.m_legendVisible;
		case CHART_LEGEND_POSITION :				return ci.m_legendPosition;
		case CHART_LEGEND_ALIGNMENT :				return ci.m_legendAlignment;
		case CHART_LEGEND_HAS_FRAME :				return ci.m_legendHasFrame;
		case CHART_LEGEND_ICON_STYLE :				return ci.m_legendIconStyle;
		case CHART_LEGEND_ICON_WIDTH :				return ci.m_legendIconWidth;
		case CHART_LEGEND_BACKGROUND_COLOR :		return ci.m_legendBackgroundColor;
		case CHART_LEGEND_BACKGROUND_TRANSPARENCY :	return ci.m_legendBackgroundTransparency;
		case CHART_LEGEND_OFFSET :					return ci.m_legendOffset;
		case CHART_LEGEND_MAX_COLUMNS :				return ci.m_legendMaxColumns;
		case CHART_LEGEND_SPACING :					return ci.m_legendSpacing;
		case CHART_LEGEND_FONT :					return ci.m_legendFont;
		case CHART_TRACKER_VISIBLE :				return ci.m_trackerVisible;
		// The format is handed out as its character code, so 'f' is returned as the int 102.
		case CHART_TRACKER_NUMBER_FORMAT :			return static_cast<int>(ci.m_trackerNumberFormat);
		case CHART_TRACKER_NUMBER_PRECISION :		return ci.m_trackerNumberPrecision;
		case CHART_AXIS_Y2_TITLE_INVERTED :			return ci.m_axisY2TitleInverted;
		case CHART_AXIS_SCALES_INSIDE :				return ci.m_axisScalesInside;
		case CHART_CONSTRUCTION_LINES_VISIBLE :		return ci.m_constructionLinesVisible;
		case CHART_CONSTRUCTION_LINES_PEN :			return ci.m_constructionLinesPen;
		case CHART_RESERVED_FLAG :					return ci.m_reservedFlag;
		case CHART_SHOW_CURRENT_TIME_POSITION :		return ci.m_showCurrentTimePosition;
		case CHART_CURRENT_TIME_POSITION :			return ci.m_currentTimePosition;
		default :									return QVariant();
	}
}


namespace {

// Stores value in field; true when it changed.
template <typename T>
bool storeIfChanged(T & field, const T & value) {
	if (field == value)
		return false;
	field = value;
	return true;
}

} // namespace


// Returns false when the value or role is refused, in which case the field keeps its old value.
// Returning true means the value was accepted, even if it equals the stored one; chartChanged() is
// then not emitted, which spares the views needless updates and stops setters that answer each
// other from looping.
bool AbstractChartModel::setData(const QVariant & value, int role) {
	ChartInformation & ci = m_chartInformation;
	bool changed = false;
	bool ok = true;
	switch (role) {
		case CHART_TITLE :
			return false;

		case CHART_TITLE_TEXT :
			changed = storeIfChanged(ci.m_title, value.toString());
			break;

		case CHART_TITLE_FONT :
		case CHART_LEGEND_FONT : {
			if (!value.canConvert<QFont>())
				return false;
			// The two font roles share the conversion check, and the reference picks the field
			// that is compared and overwritten.
			QFont & f = (role == CHART_TITLE_FONT) ? ci.m_titleFont : ci.m_legendFont;
			changed = storeIfChanged(f, value.value<QFont>());
		} break;

		case CHART_LEGEND_BACKGROUND_COLOR :
			if (!value.canConvert<QColor>())
				return false;
			changed = storeIfChanged(ci.m_legendBackgroundColor, value.value<QColor>());
			break;

		case CHART_CONSTRUCTION_LINES_PEN :
			if (!value.canConvert<QPen>())
				return false;
			changed = storeIfChanged(ci.m_constructionLinesPen, value.value<QPen>());
			break;

		case CHART_LEGEND_POSITION :
		case CHART_LEGEND_ALIGNMENT :
		case CHART_LEGEND_ICON_STYLE :
		case CHART_LEGEND_ICON_WIDTH :
		case CHART_LEGEND_MAX_COLUMNS :
		case CHART_LEGEND_SPACING :
		case CHART_TRACKER_NUMBER_PRECISION : {
			// Text that holds a number is converted as well, so "20" is stored as 20, while "wide"
			// clears ok and leaves the field alone.
			int v = value.toInt(&ok);
			if (!ok)
				return false;
			// The default branch stands for the one role not named, the tracker precision. A role
			// added to the outer case list needs its own line here too, or its value would end up
			// in m_trackerNumberPrecision.
			int * field = nullptr;
			switch (role) {
				case CHART_LEGEND_POSITION :			field = &ci.m_legendPosition; break;
				case CHART_LEGEND_ALIGNMENT :			field = &ci.m_legendAlignment; break;
				case CHART_LEGEND_ICON_STYLE :			field = &ci.m_legendIconStyle; break;
				case CHART_LEGEND_ICON_WIDTH :			field = &ci.m_legendIconWidth; break;
				case CHART_LEGEND_MAX_COLUMNS :			field = &ci.m_legendMaxColumns; break;
				case CHART_LEGEND_SPACING :				field = &ci.m_legendSpacing; break;
				default :								field = &ci.m_trackerNumberPrecision; break;
			}
			changed = storeIfChanged(*field, v);
		} break;

		case CHART_LEGEND_VISIBLE :
		case CHART_LEGEND_HAS_FRAME :
		case CHART_TRACKER_VISIBLE :
		case CHART_AXIS_Y2_TITLE_INVERTED :
		case CHART_AXIS_SCALES_INSIDE :
		case CHART_CONSTRUCTION_LINES_VISIBLE :
		case CHART_RESERVED_FLAG :
		case CHART_SHOW_CURRENT_TIME_POSITION : {
			// As with the integer roles, the default branch covers the last role of the outer
			// list, here m_showCurrentTimePosition, so both lists must be extended together.
			bool * field = nullptr;
			switch (role) {
				case CHART_LEGEND_VISIBLE :				field = &ci.m_legendVisible; break;
				case CHART_LEGEND_HAS_FRAME :			field = &ci.m_legendHasFrame; break;
				case CHART_TRACKER_VISIBLE :			field = &ci.m_trackerVisible; break;
				case CHART_AXIS_Y2_TITLE_INVERTED :		field = &ci.m_axisY2TitleInverted; break;
				case CHART_AXIS_SCALES_INSIDE :			field = &ci.m_axisScalesInside; break;
				case CHART_CONSTRUCTION_LINES_VISIBLE :	field = &ci.m_constructionLinesVisible; break;
				case CHART_RESERVED_FLAG :				field = &ci.m_reservedFlag; break;
				default :								field = &ci.m_showCurrentTimePosition; break;
			}
			// toBool() reports no failure, so none of these roles refuses a value.
			changed = storeIfChanged(*field, value.toBool());
		} break;

		case CHART_LEGEND_BACKGROUND_TRANSPARENCY : {
			double v = value.toDouble(&ok);
			if (!ok)
				return false;
			// numeric comparison: a NaN always counts as a change
			changed = !(v == ci.m_legendBackgroundTransparency);
			ci.m_legendBackgroundTransparency = v;
		} break;

		case CHART_CURRENT_TIME_POSITION : {
			double v = value.toDouble();
			changed = !(v == ci.m_currentTimePosition);
			ci.m_currentTimePosition = v;
		} break;

		case CHART_LEGEND_OFFSET :
			changed = storeIfChanged(ci.m_legendOffset, value.toSize());
			break;

		case CHART_TRACKER_NUMBER_FORMAT : {
			int code = 0;
			if (!variantToChar(value, code) || code > 255)
				return false;
			// Only these three codes can reach the cast to char below, so it loses nothing.
			// Upper-case forms such as 'E' are refused.
			if (code != 'e' && code != 'f' && code != 'g')
				return false;
			changed = storeIfChanged(ci.m_trackerNumberFormat, static_cast<char>(code));
		} break;

		default :
			// unknown roles are passed on to the views unchanged
			emit chartChanged(role);
			return true;
	}
	if (changed)
		emit chartChanged(role);
	return true;
}


// Resets and whole-model changes carry no range, so they do not use m_changes and their balance is
// not checked.
void AbstractChartModel::beginResetModel() {
	emit modelAboutToBeReset();
}


void AbstractChartModel::endResetModel() {
	emit modelReset();
}


// Call before the series are inserted and pair it with endInsertSeries(). A single series has
// first equal to last. The range is recorded before the signal goes out, so a slot that starts and
// ends a change of its own finds the stack in order.
void AbstractChartModel::beginInsertSeries(int first, int last) {
	Q_ASSERT_X(first >= 0, "[AbstractChartModel::beginInsertSeries]", "first >= 0");
	Q_ASSERT_X(last >= first, "[AbstractChartModel::beginInsertSeries]", "last >= first");
	m_changes.append(Change{first, last});
	emit seriesAboutToBeInserted(first, last);
}


// The range comes from the matching begin call, so the caller need not repeat it. For example,
// beginInsertSeries(2, 3), beginChangeSeries(0, 0), endChangeSeries(), endInsertSeries() emits
// seriesChanged(0, 0) and then seriesInserted(2, 3).
void AbstractChartModel::endInsertSeries() {
	int first, last;
	// first and last are set only when popChange() returns true, so they must not be used
	// otherwise.
	if (popChange(first, last))
		emit seriesInserted(first, last);
}


void AbstractChartModel::beginRemoveSeries(int first, int last) {
	Q_ASSERT_X(first >= 0, "[AbstractChartModel::beginRemoveSeries]", "first >= 0");
	Q_ASSERT_X(last >= first, "[AbstractChartModel::beginRemoveSeries]", "last >= first");
	m_changes.append(Change{first, last});
	emit seriesAboutToBeRemoved(first, last);
}


void AbstractChartModel::endRemoveSeries() {
	int first, last;
	if (popChange(first, last))
		emit seriesRemoved(first, last);
}


void AbstractChartModel::beginChangeSeries(int first, int last) {
	Q_ASSERT_X(first >= 0, "[AbstractChartModel::beginChangeSeries]", "first >= 0");
	Q_ASSERT_X(last >= first, "[AbstractChartModel::beginChangeSeries]", "last >= first");
	m_changes.append(Change{first, last});
	emit seriesAboutToBeChanged(first, last);
}


void AbstractChartModel::endChangeSeries() {
	int first, last;
	if (popChange(first, last))
		emit seriesChanged(first, last);
}


void AbstractChartModel::beginChangeModel() {
	emit modelAboutToBeChanged();
}


void AbstractChartModel::endChangeModel() {
	emit modelChanged();
}


// Takes the most recent range off the stack. The entry does not record whether it came from an
// insertion, a removal or a change, so ending nested operations in the wrong order would emit a
// signal with another operation's range.
bool AbstractChartModel::popChange(int & first, int & last) {
	Q_ASSERT_X(!m_changes.isEmpty(), "[AbstractChartModel::popChange]", "!m_changes.isEmpty()");
	// without assertions an unbalanced end must still not touch an empty list
	if (m_changes.isEmpty())
		return false;
	Change c = m_changes.takeLast();
	first = c.first;
	last = c.last;
	return true;
}


void AbstractChartModel::clearCachedData() {
	// Assigning a fresh value restores every chart setting at once; chartChanged() is not emitted
	// for it.
	m_chartInformation = ChartInformation();
	// A range still on the stack belongs to a begin call without its end. It is dropped after the
	// warning, because a later end call would otherwise pick up the stale range.
	if (!m_changes.isEmpty()) {
		ZEP::ZEP_Message("Unbalanced changes record.", ZEP::MT_WARNING, "[AbstractChartModel::clearCachedData]", 2);
		m_changes.clear();
	}
}


// Tracker settings, the reserved flag and the current time position itself are not written, so
// they do not survive saving and loading.
void AbstractChartModel::writeXML(TiXmlElement * parent) const {
	const ChartInformation & ci = m_chartInformation;
	const ChartInformation def;
	const QPen defPen;
	const bool all = m_writeAllProperties;

	// LinkEndChild() hands ownership to the parent element, so the elements created here must not
	// be deleted.
	TiXmlElement * e = new TiXmlElement("ChartProperties");
	parent->LinkEndChild(e);

	if (all || ci.m_title != def.m_title)
		xmlAppendText(e, "TitleText", ci.m_title.toUtf8().toStdString());
	if (all || ci.m_titleFont != def.m_titleFont)
		xmlAppendText(e, "TitleFont", ci.m_titleFont.toString().toStdString());
	if (all || ci.m_axisY2TitleInverted != def.m_axisY2TitleInverted)
		xmlAppendText(e, "AxisY2TitleInverted", xmlBoolText(ci.m_axisY2TitleInverted));
	if (all || ci.m_axisScalesInside != def.m_axisScalesInside)
		xmlAppendText(e, "AxisScalesInside", xmlBoolText(ci.m_axisScalesInside));

	// Linked even when it stays empty: readXML() picks up the construction-line settings while it
	// handles "Legend", so without this element they would be ignored on loading.
	TiXmlElement * legend = new TiXmlElement("Legend");
	e->LinkEndChild(legend);
	if (all || ci.m_legendVisible != def.m_legendVisible)
		legend->SetAttribute("visible", xmlBoolText(ci.m_legendVisible));
	if (all || ci.m_legendHasFrame != def.m_legendHasFrame)
		legend->SetAttribute("hasFrame", xmlBoolText(ci.m_legendHasFrame));
	// The range check guards the keyword array, since setData() accepts any integer. A position
	// such as 7 is left out, even when all properties are requested.
	if ((all || ci.m_legendPosition != def.m_legendPosition)
		&& ci.m_legendPosition >= 0 && ci.m_legendPosition <= 4)
	{
		xmlAppendText(legend, "Position", LEGEND_POSITION_KEYWORDS[ci.m_legendPosition]);
	}
	if (all || ci.m_legendAlignment != def.m_legendAlignment)
		xmlAppendText(legend, "Alignment", ZEP::val2string(ci.m_legendAlignment));
	// Width and height are compared separately: with the default of 10 by 10, an offset of 10 by
	// 25 writes only "OffsetY".
	if (all || ci.m_legendOffset.width() != def.m_legendOffset.width())
		xmlAppendText(legend, "OffsetX", ZEP::val2string<double>(ci.m_legendOffset.width()));
	if (all || ci.m_legendOffset.height() != def.m_legendOffset.height())
		xmlAppendText(legend, "OffsetY", ZEP::val2string<double>(ci.m_legendOffset.height()));
	// Written as a negated equality so that a NaN counts as different from the default.
	if (all || !(ci.m_legendBackgroundTransparency == def.m_legendBackgroundTransparency))
		xmlAppendText(legend, "BackgroundTransparency", ZEP::val2string<double>(ci.m_legendBackgroundTransparency));
	if (all || ci.m_legendBackgroundColor != def.m_legendBackgroundColor)
		xmlAppendText(legend, "BackgroundColor", colorText(ci.m_legendBackgroundColor));
	if (all || ci.m_legendIconStyle != def.m_legendIconStyle)
		xmlAppendText(legend, "IconStyle", ZEP::val2string(ci.m_legendIconStyle));
	if (all || ci.m_legendIconWidth != def.m_legendIconWidth)
		xmlAppendText(legend, "IconWidth", ZEP::val2string(ci.m_legendIconWidth));
	if (all || ci.m_legendMaxColumns != def.m_legendMaxColumns)
		xmlAppendText(legend, "MaxColumns", ZEP::val2string(ci.m_legendMaxColumns));
	if (all || ci.m_legendSpacing != def.m_legendSpacing)
		xmlAppendText(legend, "Spacing", ZEP::val2string<double>(ci.m_legendSpacing));
	if (all || ci.m_legendFont != def.m_legendFont)
		xmlAppendText(legend, "Font", ci.m_legendFont.toString().toStdString());

	// The pen is split into width, style and colour, each compared with a default QPen. A solid
	// red pen of width 3 therefore writes the width and the colour but no style.
	const QPen & pen = ci.m_constructionLinesPen;
	if (all || ci.m_constructionLinesVisible != def.m_constructionLinesVisible)
		xmlAppendText(e, "ConstructionLinesVisible", xmlBoolText(ci.m_constructionLinesVisible));
	if (all || pen.width() != defPen.width())
		xmlAppendText(e, "ConstructionLinesPenWidth", ZEP::val2string(pen.width()));
	if (all || pen.style() != defPen.style())
		xmlAppendText(e, "ConstructionLinesPenStyle", ZEP::val2string(static_cast<int>(pen.style())));
	if (all || pen.color() != defPen.color())
		xmlAppendText(e, "ConstructionLinesPenColor", colorText(pen.color()));
	if (all || ci.m_showCurrentTimePosition != def.m_showCurrentTimePosition)
		xmlAppendText(e, "ShowCurrentTimePosition", xmlBoolText(ci.m_showCurrentTimePosition));
}


namespace {

// T appears only in the return type, so each call has to name it.
template <typename T>
T readValue(const TiXmlElement * e) {
	return ZEP::string2val<T>(xmlRequiredText(e, "[AbstractChartModel::readXML]"));
}

} // namespace


// Settings without an element keep their present value. The change signals are emitted even when
// there is no "ChartProperties" element.
void AbstractChartModel::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[AbstractChartModel::readXML]";
	beginChangeModel();

	const TiXmlElement * e = element->FirstChildElement("ChartProperties");
	if (e != nullptr) {
		ChartInformation & ci = m_chartInformation;
		try {
			for (const TiXmlElement * c = e->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
				// Names that match no branch are skipped without a message. The construction-line
				// elements also pass through here unmatched, as the "Legend" branch looks them up
				// itself.
				const std::string & name = c->ValueStr();
				if (name == "TitleText")
					ci.m_title = QString::fromUtf8(ZEP::GetText(c));
				else if (name == "TitleFont")
					xmlReadFont(c, ci.m_titleFont);
				else if (name == "AxisY2TitleInverted")
					ci.m_axisY2TitleInverted = readValue<bool>(c);
				else if (name == "AxisScalesInside")
					ci.m_axisScalesInside = readValue<bool>(c);
				else if (name == "ShowCurrentTimePosition")
					ci.m_showCurrentTimePosition = readValue<bool>(c);
				else if (name == "Legend") {
					if (const TiXmlAttribute * a = ZEP::attributeByName(c, "visible"))
						ci.m_legendVisible = ZEP::string2val<bool>(a->ValueStr());
					if (const TiXmlAttribute * a = ZEP::attributeByName(c, "hasFrame"))
						ci.m_legendHasFrame = ZEP::string2val<bool>(a->ValueStr());

					if (const TiXmlElement * p = c->FirstChildElement("Position")) {
						std::string kw = xmlRequiredText(p, FUNC_ID);
						int pos = -1;
						// The comparison is exact and case-sensitive: "Top" gives 3, while "top"
						// matches nothing and leaves pos at -1.
						for (int i = 0; i < 5; ++i)
							if (kw == LEGEND_POSITION_KEYWORDS[i])
								pos = i;
						if (pos < 0) {
							ZEP::ZEP_Message(ZEP::FormatString("Unknown keyword for legend position in 'Position' tag: %1. "
															   "Bottom position will be used instead.").arg(kw),
											 ZEP::MT_WARNING, FUNC_ID, -1);
							// An unknown keyword costs only a warning, so the rest of the chart
							// can still be loaded; 2 is the index of "Bottom".
							pos = 2;
						}
						ci.m_legendPosition = pos;
					}
					if (const TiXmlElement * x = c->FirstChildElement("Alignment"))
						ci.m_legendAlignment = readValue<int>(x);
					if (const TiXmlElement * x = c->FirstChildElement("OffsetX"))
						ci.m_legendOffset.setWidth(readValue<int>(x));
					if (const TiXmlElement * x = c->FirstChildElement("OffsetY"))
						ci.m_legendOffset.setHeight(readValue<int>(x));
					if (const TiXmlElement * x = c->FirstChildElement("IconStyle"))
						ci.m_legendIconStyle = readValue<int>(x);
					if (const TiXmlElement * x = c->FirstChildElement("IconWidth"))
						ci.m_legendIconWidth = readValue<int>(x);
					if (const TiXmlElement * x = c->FirstChildElement("MaxColumns"))
						ci.m_legendMaxColumns = readValue<int>(x);
					if (const TiXmlElement * x = c->FirstChildElement("Spacing"))
						ci.m_legendSpacing = readValue<int>(x);
					if (const TiXmlElement * x = c->FirstChildElement("BackgroundTransparency"))
						ci.m_legendBackgroundTransparency = readValue<double>(x);
					if (const TiXmlElement * x = c->FirstChildElement("BackgroundColor"))
						ci.m_legendBackgroundColor = xmlReadColor(x);
					if (const TiXmlElement * x = c->FirstChildElement("Font"))
						xmlReadFont(x, ci.m_legendFont);

					// the construction-line settings sit beside "Legend" and are read with it
					if (const TiXmlElement * x = e->FirstChildElement("ConstructionLinesVisible"))
						ci.m_constructionLinesVisible = readValue<bool>(x);
					// The setters change one property of the existing pen each, so whatever the
					// XML leaves out stays as it was.
					if (const TiXmlElement * x = e->FirstChildElement("ConstructionLinesPenWidth"))
						ci.m_constructionLinesPen.setWidth(readValue<int>(x));
					// The style is stored as the number of the Qt::PenStyle value, for example 2
					// for a dashed line.
					if (const TiXmlElement * x = e->FirstChildElement("ConstructionLinesPenStyle"))
						ci.m_constructionLinesPen.setStyle(static_cast<Qt::PenStyle>(readValue<int>(x)));
					if (const TiXmlElement * x = e->FirstChildElement("ConstructionLinesPenColor"))
						ci.m_constructionLinesPen.setColor(xmlReadColor(x));
				}
			}
		}
		catch (ZEP::Exception & ex) {
			// Wraps the original error, so the message names the chart properties as well as the
			// cause.
			throw ZEP::Exception(ex, "Error reading chart properties.", FUNC_ID);
		}
	}

	endChangeModel();
}

} // namespace LMP
