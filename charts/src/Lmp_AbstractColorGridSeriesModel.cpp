/*
 * Keeps the display settings of one grid of z values and works out the z range and the contour
 * spacing from them. The grid itself is not stored here: dataExtreme() asks the virtual
 * seriesData() for dimensions and values, zRange() asks it for the extremes, and contourInterval()
 * builds on zRange(), so the answers of a derived model flow through all three. This class caches
 * none of these results, so a changed grid or setting shows at the next query. NaN stands for "not
 * set" in both z limits and in the contour interval, in memory as well as in the XML text.
 */
#include "Lmp_AbstractColorGridSeriesModel.h"

#include <cmath>
#include <limits>

#include <tinyxml.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>
#include <ZEP_StringUtils.h>
#include <ZEP_TinyXMLUtils.h>

#include "Lmp_XMLUtils.h"

namespace LMP {

namespace {

// Marks a limit or interval as not set. It has to be tested with std::isnan(), because NaN
// compares unequal even to itself.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The literal text "NaN" is the one readOptionalNumber() looks for, so both functions have to
// change together.
std::string optionalNumberText(double v) {
	return std::isnan(v) ? std::string("NaN") : ZEP::val2string<double>(v);
}

const char * const FUNC_ID_READ = "[AbstractColorGridSeriesModel::readXML]";

// A missing element leaves value untouched, while the text "NaN" actively clears it.
void readOptionalNumber(const TiXmlElement * parent, const char * name, double & value) {
	const TiXmlElement * e = parent->FirstChildElement(name);
	if (e == nullptr)
		return;
	std::string t = xmlRequiredText(e, FUNC_ID_READ);
	value = (t == "NaN") ? NaN : ZEP::string2val<double>(t);
}

} // namespace


// The modes 1 and 1 and the label placement 16 are repeated as literals in writeXML(), which
// leaves out values equal to them. Change both places together, or a value that was left out comes
// back as a different one.
AbstractColorGridSeriesModel::AbstractColorGridSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent),
	m_autoScale(true),
	m_minimumZ(NaN),
	m_maximumZ(NaN),
	m_interpolationMode(1),
	m_displayMode(1),
	m_colorBarVisible(true),
	m_contourInterval(NaN),
	m_contourLabelPlacement(16),
	m_contourIntervalColor(false)
{
}


// Scans the whole grid on each call. Rounding outwards keeps all values inside the range: values
// from 0.2 to 3.7 give 0 and 4. An empty grid, a null pointer or a grid of nothing but NaN gives
// 0.
double AbstractColorGridSeriesModel::dataExtreme(bool maximum) const {
	unsigned int dim1 = seriesData(0, CG_Z_DIMENSION_1).toUInt();
	unsigned int dim2 = seriesData(0, CG_Z_DIMENSION_2).toUInt();
	const double * z = static_cast<const double *>(seriesData(0, CG_Z_VALUES).value<void *>());
	if (dim1 == 0 || dim2 == 0 || z == nullptr)
		return 0;
	// Widened before multiplying, so that the product is not computed in unsigned int.
	const size_t n = static_cast<size_t>(dim1) * dim2;
	bool found = false;
	double extreme = 0;
	for (size_t i = 0; i < n; ++i) {
		if (std::isnan(z[i]))
			continue;
		// The first number found is taken unconditionally. Otherwise the starting 0 would win as
		// the minimum of a grid with only positive values.
		if (!found || (maximum ? z[i] > extreme : z[i] < extreme))
			extreme = z[i];
		found = true;
	}
	if (!found)
		return 0;
	return maximum ? std::ceil(extreme) : std::floor(extreme);
}


// With auto scale on, the user limits are ignored but kept. With it off, each limit falls back to
// the data on its own, so a user minimum can be combined with a data maximum.
AbstractColorGridSeriesModel::Range AbstractColorGridSeriesModel::zRange() const {
	double minimum, maximum;
	if (m_autoScale) {
		minimum = seriesData(0, CG_DATA_MINIMUM).toDouble();
		maximum = seriesData(0, CG_DATA_MAXIMUM).toDouble();
	}
	else {
		minimum = std::isnan(m_minimumZ) ? seriesData(0, CG_DATA_MINIMUM).toDouble() : m_minimumZ;
		maximum = std::isnan(m_maximumZ) ? seriesData(0, CG_DATA_MAXIMUM).toDouble() : m_maximumZ;
	}
	// Guarantees a range of non-zero width. A grid filled with 3 has the extremes 3 and 3 and
	// yields 3 to 4; user limits in reverse order, 5 and 2, yield 5 to 6.
	if (minimum >= maximum)
		maximum = minimum + 1;
	return Range(minimum, maximum);
}


// A user interval wins. Otherwise the range is divided: 0 to 8 with a linear map of five stops
// gives 8 / 4 = 2, and with another map type a tenth of the range, 0.8.
double AbstractColorGridSeriesModel::contourInterval() const {
	if (!std::isnan(m_contourInterval))
		return m_contourInterval;
	Range r = zRange();
	if (std::isnan(r.first) || std::isnan(r.second))
		return 1;
	if (m_colorMap.m_type != ColorMap::LinearMap)
		return (r.second - r.first) * 0.1;
	int n = m_colorMap.m_colorStops.size();
	// With a single stop the division below would be by zero.
	if (n < 2)
		return 1;
	// one contour per colour step
	return (r.second - r.first) / (n - 1);
}


QVariant AbstractColorGridSeriesModel::seriesData(int seriesIndex, int role) const {
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	switch (role) {
		case CG_COLOR_MAP :					return QVariant::fromValue(m_colorMap);
		case CG_AUTO_SCALE :				return m_autoScale;
		case CG_MINIMUM_Z :					return m_minimumZ;
		case CG_MAXIMUM_Z :					return m_maximumZ;
		case CG_DATA_MINIMUM : {
			double v = dataExtreme(false);
			return v == 0 ? QVariant(0) : QVariant(v);
		}
		case CG_DATA_MAXIMUM : {
			double v = dataExtreme(true);
			return v == 0 ? QVariant(0) : QVariant(v);
		}
		case CG_Z_RANGE :					return QVariant::fromValue(zRange());
		case CG_INTERPOLATION_MODE :		return m_interpolationMode;
		case CG_DISPLAY_MODE :				return m_displayMode;
		case CG_COLOR_BAR_VISIBLE :			return m_colorBarVisible;
		case CG_CONTOUR_INTERVAL_COLOR :	return m_contourIntervalColor;
		case CG_CONTOUR_INTERVAL : {
			if (std::isnan(m_contourInterval)) {
				double v = contourInterval();
				return v == 1 ? QVariant(1) : QVariant(v);
			}
			return m_contourInterval;
		}
		case CG_CONTOUR_PEN :				return m_contourPen;
		case CG_CONTOUR_LABEL_PLACEMENT :	return m_contourLabelPlacement;
		default :							return QVariant();
	}
}


// Nothing is compared with the old value, so storing the same setting again still signals. A value
// refused by canConvert() returns false before anything is stored or signalled.
bool AbstractColorGridSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	const char * const FUNC_ID = "[AbstractColorGridSeriesModel::setSeriesData]";
	// indices 0 and 1 both address the one set of settings
	if (seriesIndex != 0 && seriesIndex != 1) {
		ZEP::ZEP_Message(ZEP::FormatString("Invalid series index #%1.").arg(seriesIndex), ZEP::MT_ERROR, FUNC_ID, -1);
		return false;
	}
	// The auto scale switch and both limits act on the view through the resulting range, so they
	// are signalled as CG_Z_RANGE instead of their own role.
	int signalRole = role;
	if (role >= 0 && role <= 21) {
		switch (role) {
			case CG_COLOR_MAP :
				if (!value.canConvert<ColorMap>())
					return false;
				m_colorMap = value.value<ColorMap>();
				break;
			case CG_AUTO_SCALE :
				m_autoScale = value.toBool();
				signalRole = CG_Z_RANGE;
				break;
			case CG_MINIMUM_Z :
				// Passing NaN hands this limit back to the data.
				m_minimumZ = value.toDouble();
				signalRole = CG_Z_RANGE;
				break;
			case CG_MAXIMUM_Z :
				m_maximumZ = value.toDouble();
				signalRole = CG_Z_RANGE;
				break;
			case CG_INTERPOLATION_MODE :
				m_interpolationMode = value.toInt();
				break;
			case CG_DISPLAY_MODE :
				m_displayMode = value.toInt();
				break;
			// The axis signal goes out even while the model has no series, unlike the series
			// signal at the end.
			case CG_COLOR_BAR_VISIBLE :
				m_colorBarVisible = value.toBool();
				// the colour bar lives on the right y axis
				emit axisChanged(AXIS_Y2, AXIS_ENABLED);
				break;
			case CG_CONTOUR_INTERVAL_COLOR :
				m_contourIntervalColor = value.toBool();
				break;
			case CG_CONTOUR_INTERVAL :
				m_contourInterval = value.toDouble();
				break;
			case CG_CONTOUR_PEN :
				if (!value.canConvert<QPen>())
					return false;
				m_contourPen = value.value<QPen>();
				break;
			case CG_CONTOUR_LABEL_PLACEMENT :
				m_contourLabelPlacement = value.toUInt();
				break;
			default : // grid data, computed values and role 21
				ZEP::ZEP_Message(ZEP::FormatString("Invalid data role #%1 for setSeriesData().").arg(role),
								 ZEP::MT_ERROR, FUNC_ID, -1);
				return false;
		}
	}
	if (seriesCount() > 0)
		emit seriesViewChanged(0, 0, signalRole);
	return true;
}


// The settings are not kept per series, so there is no record to insert and only the bracket is
// opened.
void AbstractColorGridSeriesModel::beginInsertSeries(int first, int last) {
	AbstractChartModel::beginInsertSeries(first, last);
}


void AbstractColorGridSeriesModel::beginRemoveSeries(int first, int last) {
	AbstractChartModel::beginRemoveSeries(first, last);
}


void AbstractColorGridSeriesModel::clearCachedData() {
	AbstractCartesianChartModel::clearCachedData();
}


void AbstractColorGridSeriesModel::writeSeriesBinary(std::ostream & /*out*/) const {
}


void AbstractColorGridSeriesModel::readSeriesBinary(std::istream & /*in*/) {
}


// Without m_writeAllProperties only values that differ from the defaults are written. The colour
// map is the exception and is handed the element each time.
void AbstractColorGridSeriesModel::writeXML(TiXmlElement * parent) const {
	const bool all = m_writeAllProperties;
	const QPen defPen;
	TiXmlElement * e = new TiXmlElement("ColorGridProperties");
	parent->LinkEndChild(e);

	if (all || !m_colorBarVisible)
		xmlAppendText(e, "ColorBarVisible", xmlBoolText(m_colorBarVisible));
	if (all || !m_autoScale)
		xmlAppendText(e, "AutoScale", xmlBoolText(m_autoScale));
	if (all || !std::isnan(m_minimumZ))
		xmlAppendText(e, "MinimumZ", optionalNumberText(m_minimumZ));
	if (all || !std::isnan(m_maximumZ))
		xmlAppendText(e, "MaximumZ", optionalNumberText(m_maximumZ));
	if (all || m_interpolationMode != 1)
		xmlAppendText(e, "InterpolationMode", ZEP::val2string(m_interpolationMode));
	if (all || m_displayMode != 1)
		xmlAppendText(e, "DisplayMode", ZEP::val2string(m_displayMode));
	if (all || !std::isnan(m_contourInterval))
		xmlAppendText(e, "ContourInterval", optionalNumberText(m_contourInterval));
	if (all || m_contourPen.width() != defPen.width())
		xmlAppendText(e, "ContourPenWidth", ZEP::val2string(m_contourPen.width()));
	if (all || m_contourPen.style() != defPen.style())
		xmlAppendText(e, "ContourPenStyle", ZEP::val2string(static_cast<int>(m_contourPen.style())));
	// name() gives the form #rrggbb, so the alpha value is not part of the text.
	if (all || m_contourPen.color() != defPen.color())
		xmlAppendText(e, "ContourPenColor", m_contourPen.color().name().toStdString());
	if (all || m_contourIntervalColor)
		xmlAppendText(e, "ContourIntervalColor", xmlBoolText(m_contourIntervalColor));
	if (all || m_contourLabelPlacement != 16)
		xmlAppendText(e, "ContourLabelPlacement", ZEP::val2string(m_contourLabelPlacement));

	m_colorMap.writeXML(e);

	AbstractCartesianChartModel::writeXML(parent);
}


// Elements that are missing leave their members as they are. Reading into a model with changed
// settings therefore keeps those the file does not mention.
void AbstractColorGridSeriesModel::readXML(const TiXmlElement * element) {
	if (const TiXmlElement * e = element->FirstChildElement("ColorGridProperties")) {
		try {
			// older files name the colour-bar switch "ColorBar"
			if (!xmlReadChild(e, "ColorBarVisible", m_colorBarVisible, FUNC_ID_READ))
				xmlReadChild(e, "ColorBar", m_colorBarVisible, FUNC_ID_READ);
			xmlReadChild(e, "AutoScale", m_autoScale, FUNC_ID_READ);
			xmlReadChild(e, "ContourIntervalColor", m_contourIntervalColor, FUNC_ID_READ);
			readOptionalNumber(e, "MinimumZ", m_minimumZ);
			readOptionalNumber(e, "MaximumZ", m_maximumZ);
			readOptionalNumber(e, "ContourInterval", m_contourInterval);
			xmlReadChild(e, "InterpolationMode", m_interpolationMode, FUNC_ID_READ);
			xmlReadChild(e, "DisplayMode", m_displayMode, FUNC_ID_READ);
			// Only holds a value when xmlReadChild() returns true, hence the setters inside the
			// conditions.
			int i;
			if (xmlReadChild(e, "ContourPenWidth", i, FUNC_ID_READ))
				m_contourPen.setWidth(i);
			if (xmlReadChild(e, "ContourPenStyle", i, FUNC_ID_READ))
				m_contourPen.setStyle(static_cast<Qt::PenStyle>(i));
			if (const TiXmlElement * c = e->FirstChildElement("ContourPenColor"))
				m_contourPen.setColor(QColor(QString::fromUtf8(ZEP::GetText(c))));
			xmlReadChild(e, "ContourLabelPlacement", m_contourLabelPlacement, FUNC_ID_READ);
			m_colorMap.readXML(e);
		}
		catch (ZEP::Exception & ex) {
			// Settings read before the failing element stay changed; nothing is rolled back.
			throw ZEP::Exception(ex, "Error reading color grid properties.", "[AbstractColorGridSeriesModel::readXML]");
		}
	}
	// Runs even when the colour grid element is missing, and outside the try block, so errors from
	// here do not carry the colour grid message.
	AbstractCartesianChartModel::readXML(element);
}

} // namespace LMP
