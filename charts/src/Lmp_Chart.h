#ifndef Lmp_ChartH
#define Lmp_ChartH

#include <memory>
#include <vector>

#include <QList>
#include <QPen>
#include <QPointF>
#include <QSet>
#include <QString>

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include <ZEP_Time.h>

#include "Lmp_ChartAxis.h"

class QwtPlotGrid;
class QwtPlotLegendItem;
class QwtPlotMarker;
class QwtScaleWidget;

namespace ZEP {
	class Unit;
}

namespace LMP {

class AbstractChartModel;
class ChartFormatSelectionDialog;
class ChartSeries;
class CurveTracker;
class Legend;
class PlotMarker;
class PlotPanner;
class PlotRescaler;
class PlotScaleItem;
class PlotZoomer;

/*! The chart widget: a Qwt plot that shows one chart model and follows its change
	signals. The model holds every setting and the data; the chart holds only view
	objects built from it. A model reset or a new model rebuilds them all. Line series
	draw the model's arrays in place, so the chart drops them when its model is
	destroyed.
*/
class Chart : public QwtPlot {
	Q_OBJECT
public:
	explicit Chart(QWidget * parent = nullptr);
	~Chart() override;

	/*! Shows the model (not owned), or nothing with null. */
	void setModel(LMP::AbstractChartModel * model);
	LMP::AbstractChartModel * model() { return m_model; }
	const LMP::AbstractChartModel * model() const { return m_model; }

	/*! Series wrapper at index; null outside the list. */
	LMP::ChartSeries * seriesAt(unsigned int index) const;
	int seriesCount() const { return static_cast<int>(m_series.size()); }

	/*! Rebuilds series, axes, series looks, chart properties and markers from the model. */
	void resetView();

	// *** series from the model ***

	/*! Creates the line series of model series index at that place; false when the
		model cannot describe it. */
	bool insertLineSeriesFromModel(int index);
	/*! Creates the one bar series of a bar model; false for an undefined y unit or a
		series count other than 1. */
	bool insertBarSeriesFromModel();
	/*! Creates the one colour-grid series of a colour-grid model and switches the
		colour bar on; false for undefined units or a series count other than 1. */
	bool insertColorGridSeriesFromModel();
	/*! Creates the one vector-field series of a vector-field model and switches the
		colour bar on; false for undefined units or a series count other than 1. */
	bool insertVectorFieldSeriesFromModel();
	/*! Deletes the wrapper (and its plot item); no replot. */
	bool removeSeries(unsigned int index);

	// *** rendering and export ***

	/*! Paints the chart at pos in the widget's size, prepared for vector output; turned
		counter-clockwise into the same area when upright is false. Leaves the chart in
		its screen state. */
	void render(QPainter * painter, const QPointF & pos, bool upright, QwtPlotRenderer::LayoutFlag layoutFlag,
				QwtPlotRenderer::DiscardFlags discardFlags);
	/*! Hair lines, white background, optional data reduction of line series, the
		in-canvas legend only when wanted and switched on in the model. */
	void prepareForVectorExport(bool showLegend, bool dataReduction);
	/*! Back to the screen settings taken from the model, whatever came before. */
	void resetAfterVectorExport();
	void prepareForBitmapExport(bool showLegend);
	void resetAfterBitmapExport();
	/*! The widget as pixmap on the clipboard, confirmed by a message box. */
	void copyToClipboardAsPixmap();

	// *** chart and axis properties ***

	/*! The axis object of the type; null for other values. */
	LMP::ChartAxis * axis(ChartAxis::AxisType type);
	const LMP::ChartAxis * axis(ChartAxis::AxisType type) const;
	/*! Minimum extent of the left y axis scale, in pixels. */
	void setYAxisWidth(int width);
	/*! Minimum extent of the bottom x axis scale, in pixels. */
	void setXAxisHeight(int height);
	/*! Shows the scales inside the canvas or outside, as the model says. */
	void updateInternalAxisConfiguration();
	/*! Frame, palette, canvas margins and tick lengths of the chart. */
	void configureChartFormat();

	// *** chart styles ***

	/*! Writes the look of a line or colour-grid model (without data) into a chart
		style file; true without writing for other charts. False when the file cannot
		be written, with the errno of the failing call in errorNumber (when given). */
	bool saveChartStyle(const QString & fileName, int * errorNumber = nullptr) const;
	/*! Reads a chart style file, asks which groups to take over and writes them into
		the model. Errors are logged and shown; nothing happens without a model. */
	void applyChartStyle(const QString & fileName);
	/*! The group selection of applyChartStyle; null before its first use. */
	LMP::ChartFormatSelectionDialog * formatDialog() const { return m_formatDialog; }

	// *** markers and construction lines ***

	/*! Creates the plot marker of model marker index at that place; false without a
		cartesian model. */
	bool insertMarkerFromModel(unsigned int index);
	bool removeMarker(unsigned int index);
	int markerCount() const { return static_cast<int>(m_markers.size()); }
	LMP::PlotMarker * markerAt(unsigned int index) const;

	void addVerticalConstructionLine(double x, const QPen & pen);
	void removeVerticalConstructionLines();
	/*! Rebuilds the construction lines from the model; no replot. */
	void updateConstructionLines();
	QList<QwtPlotMarker *> constructionLineMarkers() const;

	// *** time frame ***

	void setTimeFrame(const std::vector<double> & timePoints, const ZEP::Time & startTime);
	ZEP::Time startDate() const { return m_startTime; }
	/*! Needs at least one time point. */
	ZEP::Time endDate() const;
	/*! Needs a current index below the number of time points. */
	ZEP::Time currentDate() const;
	unsigned int nTimePoints() const { return static_cast<unsigned int>(m_timePoints.size()); }
	unsigned int currentTimeIndex() const { return m_currentTimeIdx; }
	void setCurrentTimeIndex(unsigned int index) { m_currentTimeIdx = index; }

	// *** view objects (for report items, export and tests) ***

	LMP::Legend * legendWidget() const { return m_legend; }
	QwtPlotLegendItem * legendItem() const { return m_legendItem.get(); }
	QwtPlotGrid * grid() const { return m_grid; }
	QwtPlotMarker * currentTimeMarker() const { return m_currentTimeMarker.get(); }
	LMP::PlotZoomer * zoomer() const { return m_zoomer; }
	LMP::PlotPanner * panner() const { return m_panner; }
	LMP::CurveTracker * curveTracker() const { return m_curveTracker; }
	LMP::PlotRescaler * rescaler() const { return m_rescaler; }
	/*! Inside scale items with the scale alignments top, bottom, right and left (i = 0..3);
		each is drawn along the opposite canvas edge with inward ticks. */
	LMP::PlotScaleItem * scaleItem(int i) const { return m_scaleItems[i]; }
	/*! Number of replots that painted (the ones the update suppression let through). */
	int replotCount() const { return m_replotCount; }

public slots:
	/*! Repaints only while updates are not suppressed. */
	void replot() override;
	void prohibitUpdate();
	void allowUpdate();
	void allowUpdateAndReplot();

	void onChartChanged(int role);
	void onAxisChanged(int axisPosition, int role);
	void onSeriesViewChanged(int start, int end, int role);
	void onSeriesInserted(int start, int end);
	void onSeriesAboutToBeRemoved(int start, int end);
	void onSeriesAboutToBeChanged(int start, int end);
	void onSeriesChanged(int start, int end);
	void onMarkerDataChanged(unsigned int start, unsigned int end, int role);
	void onMarkerInserted(unsigned int start, unsigned int end);
	void onMarkerAboutToBeRemoved(unsigned int start, unsigned int end);
	void onMarkerChanged(unsigned int start, unsigned int end);
	void onModelAboutToBeDeleted();
	void onModelAboutToBeReset();
	void onSeriesModelReset();

private:
	/*! The model's change brackets, counted apart so that a model that goes away in
		the middle of one cannot leave the chart suppressed. */
	void onModelAboutToBeChanged();
	void onModelChanged();
	void connectModel();
	void disconnectModel();
	void deleteSeriesAndMarkers();
	void removeLegendWidget();
	void deleteLegendItem();
	/*! Pen width of the scale draws of the three model axes and the inside scales. */
	void setScalePenWidths(qreal width);
	/*! Data reduction of the line series (vector export only). */
	void setCurvesFitted(bool fitted);
	void updateCurrentTimeMarker();
	/*! The x, y and value units of a colour-grid or vector-field model; false, with
		the error message, for an undefined one. */
	bool fieldUnits(const char * modelName, const char * functionId, ZEP::Unit units[3]) const;
	/*! Hands the model's grid or field arrays to the series; errors are logged. */
	void loadFieldData(LMP::ChartSeries * series, const char * functionId);
	/*! Colour bar on, unit texts of the zoomer, series appended. */
	void addFieldSeries(std::unique_ptr<LMP::ChartSeries> series, const ZEP::Unit units[3]);
	/*! Colour bar and series colours from the colour map and z range of the model. */
	void updateColorGridColors();
	/*! Arrow colours and colour bar of a vector field. */
	void updateVectorFieldColors();
	void applyColorGridLook(int role);
	void applyVectorFieldLook(int role);
	/*! Takes the chosen groups of the style model over into the chart's model. */
	void transferChartStyle(const LMP::AbstractChartModel * style, const QSet<int> & groups);

	// Plot items attached to the chart are deleted by the plot unless owned here: the series,
	// markers, legend item, current-time marker and construction lines are owned here (each
	// detaches itself when it goes); the grid and the inside scales are left to the plot.
	LMP::AbstractChartModel *		m_model;
	int								m_noUpdateCounter;
	std::vector<std::unique_ptr<LMP::ChartSeries>>	m_series;
	std::vector<std::unique_ptr<LMP::PlotMarker>>	m_markers;
	LMP::ChartAxis					m_leftAxis;
	LMP::ChartAxis					m_rightAxis;
	LMP::ChartAxis					m_topAxis;
	LMP::ChartAxis					m_bottomAxis;
	/*! Inside scales, alignments top, bottom, right and left. */
	LMP::PlotScaleItem *			m_scaleItems[4];
	QwtPlotGrid *					m_grid;
	LMP::Legend *					m_legend;
	std::unique_ptr<QwtPlotLegendItem>	m_legendItem;
	QwtScaleWidget *				m_rightAxisWidget;
	ZEP::Time						m_startTime;
	unsigned int					m_currentTimeIdx;
	std::vector<double>				m_timePoints;
	LMP::PlotZoomer *				m_zoomer;
	LMP::PlotPanner *				m_panner;
	LMP::CurveTracker *				m_curveTracker;
	std::unique_ptr<QwtPlotMarker>	m_currentTimeMarker;
	LMP::PlotRescaler *				m_rescaler;
	/*! Chart style selection, created on first use. */
	LMP::ChartFormatSelectionDialog *	m_formatDialog;
	std::vector<std::unique_ptr<QwtPlotMarker>>	m_constructionLines;
	int								m_replotCount;
	int								m_openModelBrackets;
};

} // namespace LMP

#endif // Lmp_ChartH
