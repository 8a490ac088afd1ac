/*
 * Keeps the display settings of one arrow field and derives from them, and from the data of a
 * concrete model, the magnitude range used for scaling. seriesData() reads the settings and
 * computes magnitudes on demand through the virtual roles for point count and components, so
 * nothing is cached here. setSeriesData() stores a setting and then reports it through
 * seriesViewChanged() for series 0. writeXML() and readXML() carry the same members to and from
 * one XML element and then hand over to the cartesian base class.
 */
#include "Lmp_AbstractVectorFieldSeriesModel.h"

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

const char * const FUNC_ID_SET = "[AbstractVectorPlotSeriesModel::setSeriesData]";
// Marks a Z limit as not set. NaN is unequal even to itself, so test for it with std::isnan() and
// not with ==.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Spells NaN in one fixed way, because readXML() compares the text of the Z limits with exactly
// this word.
std::string doubleText(double v) {
	return std::isnan(v) ? std::string("NaN") : ZEP::val2string<double>(v);
}

// Returning a std::string lets callers compare the content with ==, which on plain char pointers
// would compare addresses.
std::string text(const TiXmlElement * e) {
	return std::string(ZEP::GetText(e));
}

} // namespace


// These defaults are repeated as conditions in writeXML(), which leaves out values equal to them.
// Change both places together, or a file without the element will be read back with a different
// setting.
AbstractVectorFieldSeriesModel::AbstractVectorFieldSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent),
	m_autoScale(true),
	m_minimumZ(NaN),
	m_maximumZ(NaN),
	m_colorBarVisible(true),
	m_rasterEnabled(true),
	m_rasterSize(15),
	m_coloredArrowsEnabled(true),
	m_uniformArrowColor(Qt::black),
	m_indicatorOrigin(2),
	m_thinArrow(true),
	m_maximumArrowLength(50),
	m_minimumArrowLength(0),
	m_arrowScaleFactor(1.0)
{
	setData(false, CHART_LEGEND_VISIBLE);
}


// Works on squared lengths, so the loop needs no square root; callers take the root once at the
// end. For the vectors (1,1) and (2,3) it gives 2 as the smallest and 13 as the largest value.
// result is written only when the method returns true.
bool AbstractVectorFieldSeriesModel::squaredMagnitude(bool largest, double & result) const {
	unsigned int n = seriesData(0, VF_POINT_COUNT).toUInt();
	// The arrays travel through QVariant as void *, so a concrete model has to wrap its pointers
	// in that type, and both arrays must hold at least n values.
	const double * vx = static_cast<const double *>(seriesData(0, VF_X_COMPONENTS).value<void *>());
	const double * vy = static_cast<const double *>(seriesData(0, VF_Y_COMPONENTS).value<void *>());
	if (n == 0 || vx == nullptr || vy == nullptr)
		return false;
	// Starting from NaN makes the first usable value win without a comparison, so no artificial
	// start value such as 0 can end up as the minimum.
	double m = NaN;
	for (unsigned int i = 0; i < n; ++i) {
		double v = vx[i] * vx[i] + vy[i] * vy[i];
		if (std::isnan(v))
			continue;
		if (std::isnan(m) || (largest ? v > m : v < m))
			m = v;
	}
	result = m;
	return true;
}


// A concrete model has to answer the roles for point count, positions and components itself; here
// they fall to the default branch and give an invalid QVariant.
QVariant AbstractVectorFieldSeriesModel::seriesData(int seriesIndex, int role) const {
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	switch (role) {
		case VF_COLOR_MAP :					return QVariant::fromValue(m_colorMap);
		case VF_AUTO_SCALE :				return m_autoScale;
		case VF_MINIMUM_Z :					return m_minimumZ;
		case VF_MAXIMUM_Z :					return m_maximumZ;
		case VF_MINIMUM_MAGNITUDE : {
			double m;
			if (!squaredMagnitude(false, m))
				return 0;
			// Rounding down here and up for the maximum makes the whole-number range enclose the
			// data: squared lengths 2 and 13 have the roots 1.41 and 3.61 and give 1 and 4.
			return std::floor(std::sqrt(m));
		}
		case VF_MAXIMUM_MAGNITUDE : {
			double m;
			if (!squaredMagnitude(true, m))
				return 0;
			return std::ceil(std::sqrt(m));
		}
		case VF_MAGNITUDE_RANGE : {
			double minimum, maximum;
			// Auto scale ignores the stored limits without erasing them. Otherwise each limit
			// stands alone, and one left at NaN comes from the data: with a minimum of 2, no
			// maximum and a longest vector of 3.61 the range is 2 to 4.
			if (m_autoScale) {
				minimum = seriesData(seriesIndex, VF_MINIMUM_MAGNITUDE).toDouble();
				maximum = seriesData(seriesIndex, VF_MAXIMUM_MAGNITUDE).toDouble();
			}
			else {
				minimum = std::isnan(m_minimumZ) ? seriesData(seriesIndex, VF_MINIMUM_MAGNITUDE).toDouble() : m_minimumZ;
				maximum = std::isnan(m_maximumZ) ? seriesData(seriesIndex, VF_MAXIMUM_MAGNITUDE).toDouble() : m_maximumZ;
			}
			// Keeps the range from being empty or reversed: 5 to 5 becomes 5 to 6, and limits of 8
			// and 3 become 8 to 9.
			if (minimum >= maximum)
				maximum = minimum + 1;
			return QVariant::fromValue(Range(minimum, maximum));
		}
		case VF_COLOR_BAR_VISIBLE :			return m_colorBarVisible;
		case VF_RASTER_ENABLED :			return m_rasterEnabled;
		case VF_RASTER_SIZE :				return m_rasterSize;
		case VF_COLORED_ARROWS_ENABLED :	return m_coloredArrowsEnabled;
		case VF_UNIFORM_ARROW_COLOR :		return m_uniformArrowColor;
		case VF_INDICATOR_ORIGIN :			return m_indicatorOrigin;
		case VF_SLIM_ARROW :				return m_thinArrow;
		case VF_MAXIMUM_ARROW_LENGTH :		return m_maximumArrowLength;
		case VF_MINIMUM_ARROW_LENGTH :		return m_minimumArrowLength;
		case VF_ARROW_SCALE_FACTOR :		return m_arrowScaleFactor;
		default :							return QVariant();
	}
}


// Indexes 0 and 1 write the same members, since there is one set of settings, and the change is
// reported for series 0 in both cases.
bool AbstractVectorFieldSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	if (seriesIndex != 0 && seriesIndex != 1) {
		ZEP::ZEP_Message(ZEP::FormatString("Invalid series index #%1.").arg(seriesIndex), ZEP::MT_ERROR, FUNC_ID_SET, -1);
		return false;
	}
	// Auto scale and the two limits have an effect only through the magnitude range, so their
	// cases replace the reported role by VF_MAGNITUDE_RANGE.
	int signalRole = role;
	switch (role) {
		case VF_COLOR_MAP :
			if (value.canConvert<ColorMap>())
				m_colorMap = value.value<ColorMap>();
			break;
		case VF_AUTO_SCALE :			m_autoScale = value.toBool(); signalRole = VF_MAGNITUDE_RANGE; break;
		case VF_MINIMUM_Z :				m_minimumZ = value.toDouble(); signalRole = VF_MAGNITUDE_RANGE; break;
		case VF_MAXIMUM_Z :				m_maximumZ = value.toDouble(); signalRole = VF_MAGNITUDE_RANGE; break;
		// The member is stored before axisChanged() goes out, so a directly connected slot that
		// reads the setting back gets the new value. The series signal still follows below.
		case VF_COLOR_BAR_VISIBLE :
		case VF_COLORED_ARROWS_ENABLED :
			(role == VF_COLOR_BAR_VISIBLE ? m_colorBarVisible : m_coloredArrowsEnabled) = value.toBool();
			// the colour bar lives on the right axis
			emit axisChanged(AXIS_Y2, AXIS_ENABLED);
			break;
		case VF_RASTER_ENABLED :		m_rasterEnabled = value.toBool(); break;
		case VF_SLIM_ARROW :			m_thinArrow = value.toBool(); break;
		// The fraction is cut off, not rounded: 15.9 gives 15.
		case VF_RASTER_SIZE :			m_rasterSize = static_cast<int>(value.toDouble()); break;
		case VF_INDICATOR_ORIGIN :		m_indicatorOrigin = value.toInt(); break;
		case VF_MAXIMUM_ARROW_LENGTH :	m_maximumArrowLength = value.toDouble(); break;
		case VF_MINIMUM_ARROW_LENGTH :	m_minimumArrowLength = value.toDouble(); break;
		case VF_ARROW_SCALE_FACTOR :	m_arrowScaleFactor = value.toDouble(); break;
		case VF_UNIFORM_ARROW_COLOR :
			// A value that is no colour is refused before anything is stored or signalled.
			if (!value.canConvert<QColor>())
				return false;
			m_uniformArrowColor = value.value<QColor>();
			break;
		default :
			ZEP::ZEP_Message(ZEP::FormatString("Invalid data role #%1.").arg(role), ZEP::MT_ERROR, FUNC_ID_SET, -1);
			return false;
	}
	// Without a series there is nothing to announce, but the setting is stored and the call counts
	// as successful.
	if (seriesCount() > 0)
		emit seriesViewChanged(0, 0, signalRole);
	return true;
}


bool AbstractVectorFieldSeriesModel::setAxisData(const QVariant & value, AxisPosition position, int role) {
	bool res = AbstractCartesianChartModel::setAxisData(value, position, role);
	// The raster size itself has not changed; its role is used as the request to redo the raster.
	// This has to wait until the base class has accepted the new unit.
	if (res && role == AXIS_UNIT && seriesCount() > 0)
		emit seriesViewChanged(0, 0, VF_RASTER_SIZE);
	return res;
}


void AbstractVectorFieldSeriesModel::beginInsertSeries(int first, int last) {
	AbstractCartesianChartModel::beginInsertSeries(first, last);
}


void AbstractVectorFieldSeriesModel::beginRemoveSeries(int first, int last) {
	AbstractCartesianChartModel::beginRemoveSeries(first, last);
}


void AbstractVectorFieldSeriesModel::clearCachedData() {
	AbstractCartesianChartModel::clearCachedData();
}


void AbstractVectorFieldSeriesModel::writeSeriesBinary(std::ostream & /*out*/) const {
}


void AbstractVectorFieldSeriesModel::readSeriesBinary(std::istream & /*in*/) {
}


// Unless m_writeAllProperties is set, a value is written only if it differs from its constructor
// default. The raster size and the colour map are written in either case.
void AbstractVectorFieldSeriesModel::writeXML(TiXmlElement * parent) const {
	TiXmlElement * e = new TiXmlElement("VectorPlotProperties");
	// The parent owns the element from here on, so it must not be deleted in this method.
	parent->LinkEndChild(e);
	const bool all = m_writeAllProperties;

	if (all || !m_colorBarVisible)
		xmlAppendText(e, "ColorBarVisible", xmlBoolText(m_colorBarVisible));
	if (all || !m_autoScale)
		xmlAppendText(e, "AutoScale", xmlBoolText(m_autoScale));
	if (all || !std::isnan(m_minimumZ))
		xmlAppendText(e, "MinimumZ", doubleText(m_minimumZ));
	if (all || !std::isnan(m_maximumZ))
		xmlAppendText(e, "MaximumZ", doubleText(m_maximumZ));
	if (all || !m_rasterEnabled)
		xmlAppendText(e, "RasterEnabled", xmlBoolText(m_rasterEnabled));
	xmlAppendText(e, "RasterSize", ZEP::val2string(m_rasterSize));
	if (all || !m_coloredArrowsEnabled)
		xmlAppendText(e, "ColoredArrowsEnabled", xmlBoolText(m_coloredArrowsEnabled));
	if (all || m_uniformArrowColor != QColor(Qt::black))
		xmlAppendText(e, "UniformArrowColor", m_uniformArrowColor.name().toStdString());
	if (all || m_indicatorOrigin != 2)
		xmlAppendText(e, "IndicatorOrigin", ZEP::val2string(m_indicatorOrigin));
	if (all || !m_thinArrow)
		xmlAppendText(e, "ThinArrow", xmlBoolText(m_thinArrow));
	if (all || m_maximumArrowLength != 50)
		xmlAppendText(e, "MaximumArrowLength", doubleText(m_maximumArrowLength));
	if (all || m_minimumArrowLength != 0)
		xmlAppendText(e, "MinimumArrowLength", doubleText(m_minimumArrowLength));
	if (all || m_arrowScaleFactor != 1)
		xmlAppendText(e, "ArrowScaleFactor", doubleText(m_arrowScaleFactor));
	m_colorMap.writeXML(e);

	AbstractCartesianChartModel::writeXML(parent);
}


// An element that is missing leaves its member as it is, so reading does not by itself restore
// defaults. The cartesian blocks are read even if the vector settings are absent.
void AbstractVectorFieldSeriesModel::readXML(const TiXmlElement * parent) {
	if (const TiXmlElement * e = parent->FirstChildElement("VectorPlotProperties")) {
		auto readBool = [e](const char * name, bool & field) {
			if (const TiXmlElement * c = e->FirstChildElement(name))
				field = ZEP::string2val<bool>(text(c));
		};
		auto readDouble = [e](const char * name, double & field) {
			if (const TiXmlElement * c = e->FirstChildElement(name))
				field = ZEP::string2val<double>(text(c));
		};
		// The limits need their own reader because the word written for an unset limit has to
		// become NaN again.
		auto readZ = [e](const char * name, double & field) {
			if (const TiXmlElement * c = e->FirstChildElement(name))
				field = (text(c) == "NaN") ? NaN : ZEP::string2val<double>(text(c));
		};
		// The handler adds the context to a conversion error and throws it on. Members read before
		// the failing element keep their new values.
		try {
			// the writer's name first; "ColorBar" is accepted from older files
			if (e->FirstChildElement("ColorBarVisible"))
				readBool("ColorBarVisible", m_colorBarVisible);
			else
				readBool("ColorBar", m_colorBarVisible);
			readBool("AutoScale", m_autoScale);
			readZ("MinimumZ", m_minimumZ);
			readZ("MaximumZ", m_maximumZ);
			readBool("RasterEnabled", m_rasterEnabled);
			if (const TiXmlElement * c = e->FirstChildElement("RasterSize"))
				m_rasterSize = ZEP::string2val<int>(text(c));
			readBool("ColoredArrowsEnabled", m_coloredArrowsEnabled);
			if (const TiXmlElement * c = e->FirstChildElement("UniformArrowColor")) {
				QString s = QString::fromUtf8(ZEP::GetText(c));
				// An unknown colour name stores an invalid QColor; it does not keep the previous
				// colour.
				m_uniformArrowColor = QColor::isValidColor(s) ? QColor(s) : QColor();
			}
			if (const TiXmlElement * c = e->FirstChildElement("IndicatorOrigin"))
				m_indicatorOrigin = ZEP::string2val<int>(text(c));
			readBool("ThinArrow", m_thinArrow);
			readDouble("MaximumArrowLength", m_maximumArrowLength);
			readDouble("MinimumArrowLength", m_minimumArrowLength);
			readDouble("ArrowScaleFactor", m_arrowScaleFactor);
			m_colorMap.readXML(e);
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, "Error reading chart settings.", "[AbstractVectorPlotSeriesModel::readXML]");
		}
	}
	AbstractCartesianChartModel::readXML(parent);
}

} // namespace LMP
