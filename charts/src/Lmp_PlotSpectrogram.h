#ifndef Lmp_PlotSpectrogramH
#define Lmp_PlotSpectrogramH

#include <QBrush>
#include <QFont>
#include <QPen>

#include <qwt_plot_spectrogram.h>

#include <ZEP_math.h>

#include "Lmp_ConstructionLines2D.h"
#include "Lmp_GeoFile.h"

class QwtScaleMap;

namespace LMP {

class ColorGrid3DData;

/*! Draws a colour grid cell by cell: the colour image, contour lines searched on the
	data grid itself with rotated value labels, and construction lines on top.
	Values are flat per cell (nearest point when the x grid holds value points) or,
	with interpolation, bilinear between the grid nodes.
*/
class PlotSpectrogram : public QwtPlotSpectrogram {
public:
	/*! A point of a contour triangle. */
	struct Contour3DPoint {
		Contour3DPoint() : x(0), y(0), z(0) {}
		Contour3DPoint(double px, double py, double pz) : x(px), y(py), z(pz) {}
		double x;
		double y;
		double z;
	};

	/*! The plane z = level that the triangles of a cell are cut with. */
	class ContourPlane {
	public:
		explicit ContourPlane(double z) : m_z(z) {}
		/*! Cuts the triangle (A, M, B); true with the segment in line[0..1]. */
		bool intersect(const Contour3DPoint vertex[3], QPointF line[2], bool ignoreOnPlane) const;
		double z() const { return m_z; }
	private:
		QPointF intersection(const Contour3DPoint & p1, const Contour3DPoint & p2) const;
		double m_z;
	};

	explicit PlotSpectrogram(const QString & title = QString());
	~PlotSpectrogram() override;

	/*! Takes the data (deleting the previous one), sets the interpolation and prepares
		the values at the grid nodes. */
	void setData(LMP::ColorGrid3DData * data, bool interpolated);
	LMP::ColorGrid3DData * data();
	const LMP::ColorGrid3DData * data() const;

	bool isInterpolated() const { return m_interpolated; }
	/*! No redraw. */
	void setInterpolated(bool interpolated) { m_interpolated = interpolated; }

	/*! The value shown at the plot position; NaN without data. */
	double value(double x, double y) const;
	/*! The value shown at the plot position inside the cell of the value index. */
	double value(int index, double x, double y) const;

	void setConstructionLines(const TABULA::ConstructionLines2D & lines) { m_constructionLines = lines; }
	const TABULA::ConstructionLines2D & constructionLines() const { return m_constructionLines; }
	void setConstructionLinePen(const QPen & pen) { m_constructionLinePen = pen; }
	const QPen & constructionLinePen() const { return m_constructionLinePen; }
	/*! Template of the per-level contour pens. */
	void setContourPen(const QPen & pen) { m_contourPen = pen; }
	void setLabelFont(const QFont & font) { m_labelFont = font; }
	const QFont & labelFont() const { return m_labelFont; }
	void setLabelBackground(const QBrush & brush) { m_labelBackground = brush; }
	void setLabelsPerContourLevel(int n) { m_labelsPerContourLevel = n; }
	int labelsPerContourLevel() const { return m_labelsPerContourLevel; }
	void setLabelMargin(int margin) { m_labelMargin = margin; }
	/*! Every n-th level gets labels; below 1 no level does. */
	void setLabelStep(int step) { m_labelStep = step; }
	int labelStep() const { return m_labelStep; }
	/*! 0x01 spread along the level, 0x02 leftmost, 0x04 rightmost, 0x08 lowest,
		0x10 highest point of the level. */
	void setLabelPlacement(unsigned int flags) { m_labelPlacement = flags; }
	unsigned int labelPlacement() const { return m_labelPlacement; }

	/*! The construction lines clipped to rect (pixels); outer lines twice as wide. */
	void drawBoundaryLines(QPainter * painter, const QRectF & rect, const QwtScaleMap & xMap,
						   const QwtScaleMap & yMap) const;
	/*! Contour segments (point pairs in plot coordinates) per level, searched on the
		data grid; rect and raster only decide whether there is anything to do. */
	QwtRasterData::ContourLines contourLines(const QRectF & rect, const QSize & raster,
											 const QList<double> & levels) const;

	/*! The value at (x, y) of the plane through the three element centres and values. */
	static double triangleInterpolate(const TABULA::GeoFile::Element & ea, const TABULA::GeoFile::Element & eb,
									  const TABULA::GeoFile::Element & ec, double za, double zb, double zc,
									  double x, double y);

	/*! The grid's extent; the base's without data. */
	QRectF boundingRect() const override;
	/*! The template pen in the colour map's colour of the level, opaque. */
	QPen contourPen(double level) const override;

	/*! The node matrix (value rows + 1 by x grid size), for tests. */
	const ZEP::matrix<double> & nodeMatrix() const { return m_nodeMatrix; }

protected:
	QImage renderImage(const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & area,
					   const QSize & imageSize) const override;
	QwtRasterData::ContourLines renderContourLines(const QRectF & rect, const QSize & raster) const override;
	void drawContourLines(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						  const QwtRasterData::ContourLines & lines) const override;

private:
	/*! True when the x grid holds cell boundaries (one more than columns). */
	bool xGridIsCells() const { return m_xGridSize == m_columns + 1; }
	void drawLabels(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
					const QwtRasterData::ContourLines & lines) const;

	unsigned int					m_xGridSize;
	const double *					m_xGrid;
	unsigned int					m_yGridSize;
	const double *					m_yGrid;
	unsigned int					m_columns;
	unsigned int					m_rows;
	unsigned int					m_valueCount;
	const double *					m_values;
	/*! Value rows by x grid size: each row's values at the x grid coordinates. */
	ZEP::matrix<double>				m_rowMatrix;
	/*! y grid size by x grid size: values at the grid nodes. */
	ZEP::matrix<double>				m_nodeMatrix;
	bool							m_interpolated;
	TABULA::ConstructionLines2D		m_constructionLines;
	QPen							m_constructionLinePen;
	QPen							m_contourPen;
	QFont							m_labelFont;
	QBrush							m_labelBackground;
	int								m_labelsPerContourLevel;
	int								m_labelMargin;
	int								m_labelStep;
	unsigned int					m_labelPlacement;
};

} // namespace LMP

#endif // Lmp_PlotSpectrogramH
