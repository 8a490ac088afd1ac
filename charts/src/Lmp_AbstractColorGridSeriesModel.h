#ifndef Lmp_AbstractColorGridSeriesModelH
#define Lmp_AbstractColorGridSeriesModelH

#include <iosfwd>
#include <utility>

#include <QPen>

#include "Lmp_AbstractCartesianChartModel.h"
#include "Lmp_ColorMap.h"

namespace LMP {

/*! Model of a colour-grid chart: one grid of z values over x and y coordinates, drawn
	as a spectrogram with a colour bar on the right y axis. Keeps the display settings;
	a derived model answers the grid data (roles 0 to 6).
*/
class AbstractColorGridSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	/*! Minimum and maximum. */
	typedef std::pair<double, double> Range;

	/*! Roles of seriesData(), setSeriesData() and seriesViewChanged(). */
	enum SeriesDataRole {
		CG_X_GRID					= 0,
		CG_X_GRID_SIZE				= 1,
		CG_Y_GRID					= 2,
		CG_Y_GRID_SIZE				= 3,
		CG_Z_DIMENSION_1			= 4,
		CG_Z_DIMENSION_2			= 5,
		CG_Z_VALUES					= 6,
		CG_COLOR_MAP				= 7,
		CG_AUTO_SCALE				= 8,
		CG_MINIMUM_Z				= 9,
		CG_MAXIMUM_Z				= 10,
		CG_DATA_MINIMUM				= 11,
		CG_DATA_MAXIMUM				= 12,
		CG_Z_RANGE					= 13,
		CG_INTERPOLATION_MODE		= 14,
		CG_DISPLAY_MODE				= 15,
		CG_COLOR_BAR_VISIBLE		= 16,
		CG_CONTOUR_INTERVAL_COLOR	= 17,
		CG_CONTOUR_INTERVAL			= 18,
		CG_CONTOUR_PEN				= 19,
		CG_CONTOUR_LABEL_PLACEMENT	= 20,
		NUM_CG_ROLES
	};

	explicit AbstractColorGridSeriesModel(QObject * parent);

	int chartType() const override { return 4; }

	/*! Display settings and computed values (roles 7 to 20); invalid QVariant for
		other roles and for series indices outside the series count. */
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! Stores a display setting; emits seriesViewChanged(0, 0, role) when the model
		has a series. */
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;

	/*! Reads "ColorGridProperties", then the cartesian model's elements. */
	void readXML(const TiXmlElement * element) override;
	/*! Appends "ColorGridProperties", then the cartesian model's elements. */
	void writeXML(TiXmlElement * parent) const override;

	void beginInsertSeries(int first, int last) override;
	void beginRemoveSeries(int first, int last) override;

	/*! Resets axes, markers and chart properties; the colour-grid settings stay. */
	void clearCachedData() override;

	virtual void writeSeriesBinary(std::ostream & out) const;
	virtual void readSeriesBinary(std::istream & in);
	/*! Recomputes the global z minimum and maximum a derived model keeps. */
	virtual void calculateGlobalMinMax() = 0;

protected:
	ColorMap		m_colorMap;
	bool			m_autoScale;
	/*! NaN: no user minimum. */
	double			m_minimumZ;
	/*! NaN: no user maximum. */
	double			m_maximumZ;
	int				m_interpolationMode;
	int				m_displayMode;
	bool			m_colorBarVisible;
	/*! NaN: derived from range and colour map. */
	double			m_contourInterval;
	QPen			m_contourPen;
	unsigned int	m_contourLabelPlacement;
	bool			m_contourIntervalColor;

private:
	/*! Smallest (or largest) z value of series 0, rounded outwards; 0 without data. */
	double dataExtreme(bool maximum) const;
	Range zRange() const;
	double contourInterval() const;
};

} // namespace LMP

#endif // Lmp_AbstractColorGridSeriesModelH
