#ifndef Lmp_ColorGridSeriesH
#define Lmp_ColorGridSeriesH

#include <QPen>
#include <QString>

#include <qwt_interval.h>

#include "Lmp_ChartSeries.h"

namespace LMP {

class PlotSpectrogram;

/*! The one series of a colour-grid chart: a spectrogram over the model's grid and
	value arrays (not copied), with the contour settings of the model.
*/
class ColorGridSeries : public ChartSeries {
	Q_OBJECT
public:
	ColorGridSeries();
	ColorGridSeries(LMP::Chart * chart, const QString & title);

	int type() const override { return 4; }

	/*! The x grid holds the value points (xSize == columns) or the cell boundaries
		(xSize == columns + 1); the y grid the cell boundaries (ySize == rows + 1).
		Throws ZEP::Exception for other sizes or missing arrays, keeping the previous data. */
	void setData(unsigned int xSize, const double * x, unsigned int ySize, const double * y,
				 unsigned int columns, unsigned int rows, const double * values);

	/*! Replots the chart. */
	void setInterpolation(bool interpolated);
	bool isInterpolated() const;
	/*! With contour interval colour on, each level takes the colour map's colour. */
	void setContourPen(const QPen & pen);
	void setContourIntervalColor(bool on);
	/*! Levels from the z minimum in steps of the interval below the z maximum; NaN
		keeps the current interval. Intervals of 0 or less, not finite ones or more
		than 1000 levels give no levels. */
	void setContourInterval(double interval);
	/*! 1 image, 2 contour lines, 3 or more both; 0 or less changes nothing. */
	void setDisplayMode(int mode);
	/*! The z range of the colours and contour levels; needs data. */
	void setZValueRange(const QwtInterval & range);
	void setLabelPlacement(unsigned int flags);
	/*! Sets (on) or clears the given placement flags. */
	void setLabelPlacement(bool on, unsigned int flags);
	void setNPerLevel(int n);
	void setLabelStep(int step);

	double contourInterval() const { return m_contourInterval; }
	bool contourIntervalColor() const { return m_contourIntervalColor; }
	LMP::PlotSpectrogram * spectrogram() const;

private:
	void updateContourLevels();

	double	m_contourInterval;
	bool	m_contourIntervalColor;
	QPen	m_contourPen;
};

} // namespace LMP

#endif // Lmp_ColorGridSeriesH
