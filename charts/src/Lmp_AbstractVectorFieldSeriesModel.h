#ifndef Lmp_AbstractVectorFieldSeriesModelH
#define Lmp_AbstractVectorFieldSeriesModelH

#include <iosfwd>
#include <utility>

#include <QColor>

#include "Lmp_AbstractCartesianChartModel.h"
#include "Lmp_ColorMap.h"

namespace LMP {

/*! Abstract model of a vector-field chart: the display settings of its one field of
	arrows. A concrete model supplies positions and vector components.
*/
class AbstractVectorFieldSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	/*! Series roles of seriesData(), setSeriesData() and seriesViewChanged(). */
	enum SeriesDataRole {
		VF_POINT_COUNT				= 0,
		VF_X_POSITIONS				= 1,
		VF_Y_POSITIONS				= 2,
		VF_X_COMPONENTS				= 3,
		VF_Y_COMPONENTS				= 4,
		VF_COLOR_MAP				= 5,
		VF_AUTO_SCALE				= 6,
		VF_MINIMUM_Z				= 7,
		VF_MAXIMUM_Z				= 8,
		VF_MINIMUM_MAGNITUDE		= 9,
		VF_MAXIMUM_MAGNITUDE		= 10,
		VF_MAGNITUDE_RANGE			= 11,
		VF_COLOR_BAR_VISIBLE		= 12,
		VF_RASTER_ENABLED			= 13,
		VF_RASTER_SIZE				= 14,
		VF_COLORED_ARROWS_ENABLED	= 15,
		VF_UNIFORM_ARROW_COLOR		= 16,
		VF_INDICATOR_ORIGIN			= 17,
		VF_SLIM_ARROW				= 18,
		VF_MAXIMUM_ARROW_LENGTH		= 19,
		VF_MINIMUM_ARROW_LENGTH		= 20,
		VF_ARROW_SCALE_FACTOR		= 21
	};

	/*! Magnitude range (minimum, maximum) of role VF_MAGNITUDE_RANGE. */
	typedef std::pair<double, double> Range;

	explicit AbstractVectorFieldSeriesModel(QObject * parent);

	int chartType() const override { return 6; }
	QVariant seriesData(int seriesIndex, int role) const override;
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;
	using AbstractCartesianChartModel::setAxisData;
	/*! A unit change also tells the view to redo its arrow raster. */
	bool setAxisData(const QVariant & value, AxisPosition position, int role) override;

	/*! Reads "VectorPlotProperties", then the cartesian blocks; throws ZEP::Exception. */
	void readXML(const TiXmlElement * parent) override;
	/*! Appends "VectorPlotProperties" to parent, then the cartesian blocks. */
	void writeXML(TiXmlElement * parent) const override;

	void beginInsertSeries(int first, int last) override;
	void beginRemoveSeries(int first, int last) override;
	/*! Resets axes and chart settings; the vector-field settings stay. */
	void clearCachedData() override;

	virtual void writeSeriesBinary(std::ostream & out) const;
	virtual void readSeriesBinary(std::istream & in);
	/*! Recomputes the global magnitude minimum and maximum a derived model keeps. */
	virtual void calculateGlobalMinMax() = 0;

protected:
	ColorMap	m_colorMap;
	bool		m_autoScale;
	double		m_minimumZ;
	double		m_maximumZ;
	bool		m_colorBarVisible;
	bool		m_rasterEnabled;
	int			m_rasterSize;
	bool		m_coloredArrowsEnabled;
	QColor		m_uniformArrowColor;
	/*! A QwtPlotVectorField::IndicatorOrigin code (2: centre). */
	int			m_indicatorOrigin;
	bool		m_thinArrow;
	double		m_maximumArrowLength;
	double		m_minimumArrowLength;
	double		m_arrowScaleFactor;

private:
	/*! Smallest (or largest) squared vector length of the data, NaN values ignored;
		false without data. */
	bool squaredMagnitude(bool largest, double & result) const;
};

} // namespace LMP

#endif // Lmp_AbstractVectorFieldSeriesModelH
