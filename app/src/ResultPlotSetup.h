#ifndef ResultPlotSetupH
#define ResultPlotSetupH

#include <initializer_list>
#include <vector>

#include <QColor>
#include <QString>

#include <qwt_text.h>

class QObject;
class QwtColumnSymbol;
class QwtLegend;
class QwtLegendLabel;
class QwtPlot;
class QwtPlotGrid;
class QwtPlotItem;
class QwtPlotPanner;
class PlotCurveWithFramedLegendIcon;
class PlotZoomer;
class TimePlotPicker;

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

/*! The set-up that all result plots share (fonts, canvas, legend, grid, time axis and
	mouse interaction), and the output settings they read. */
class ResultPlotSetup {
public:
	/*! Factor from J to kWh. */
	static constexpr double J_TO_KWH = 2.7777777777777776e-7;
	/*! Background of canvas and legend. */
	static const QColor CanvasColor;

	/*! Auto replot off, contents margins 5, canvas background, the context menu that
		exports the plot (PlotExportMenu). */
	static void initPlot(QwtPlot * plot);
	/*! A title text of 10 points in the given format. */
	static QwtText titleText(const QString & text, QwtText::TextFormat format = QwtText::AutoText);
	/*! Sets the plot title (10 points). */
	static void setTitle(QwtPlot * plot, const QString & text);
	/*! Bottom axis title (10 points, plain) and left axis title (10 points, rich text). */
	static void setAxisTitles(QwtPlot * plot, const QString & bottom, const QString & left);
	/*! Replaces the text of an axis title, keeping its font. */
	static void setAxisTitleText(QwtPlot * plot, int axis, const QString & text);
	/*! Tick labels of 8 points on the given axes. */
	static void setAxisFonts(QwtPlot * plot, std::initializer_list<int> axes);
	/*! Day-of-year time axis on the bottom axis, from 0 to 365. */
	static void installTimeAxis(QwtPlot * plot);

	/*! A boxed, sunken legend at the right with the canvas colour, black text (unless
		keepText) and 8-point font; checkable entries on request. */
	static QwtLegend * createLegend(QwtPlot * plot, bool checkable, bool keepTextColor = false);
	/*! The legend entry of an item, or null. */
	static QwtLegendLabel * legendLabel(const QwtPlot * plot, const QwtLegend * legend, const QwtPlotItem * item);

	/*! Index of the curve whose legend entry is sender, or -1. */
	static int curveOfLegendEntry(const QwtPlot * plot, const QwtLegend * legend,
								  const std::vector<PlotCurveWithFramedLegendIcon *> & curves, const QObject * sender);
	/*! A hidden curve on the left axis with a solid pen of width 1 and z 1, attached. */
	static PlotCurveWithFramedLegendIcon * createLoadCurve(QwtPlot * plot, const QString & title, const QColor & color);

	/*! Dotted cosmetic grid, attached. */
	static QwtPlotGrid * createGrid(QwtPlot * plot, bool verticalLines, const QColor & major = Qt::gray,
									const QColor & minor = Qt::lightGray);

	/*! Zoomer with the unit and a gray tracker pen, the middle-button panner and the
		always-on time picker (tracker pen #000040) of the hourly plots. */
	static void createInteraction(QwtPlot * plot, const QString & zoomerUnit, const QString & pickerUnit,
								  PlotZoomer *& zoomer, QwtPlotPanner *& panner, TimePlotPicker *& picker);

	/*! Extremes of the curves of an hourly plot (see curveExtremes). */
	struct CurveExtremes {
		double		m_minValue = 0;		// smallest value after output 0, at most 0
		double		m_maxValue = 0;		// largest value after output 0, at least 0
		std::size_t	m_minIndex = 0;
		std::size_t	m_maxIndex = 0;
		int			m_minCurve = 0;
		int			m_maxCurve = 0;
		double		m_low = 0;			// range of the visible curves, output 0 included
		double		m_high = 0;
	};
	/*! Scans the first n samples of the attached curves, output by output and curve by curve
		(the first occurrence of an extreme wins). The start value is no extreme of the run,
		but it widens the visible range. */
	static CurveExtremes curveExtremes(const std::vector<PlotCurveWithFramedLegendIcon *> & curves, std::size_t n);
	/*! Gives the curve the points (x[i], y[i] * factor) for i below n and both lengths. */
	static void setScaledSamples(PlotCurveWithFramedLegendIcon * curve, const std::vector<double> & x,
								 const std::vector<double> & y, double factor);
	/*! Zoom base from the extremes of all curves, value axis from the visible ones, each
		widened by margin; replots. */
	static void applyValueRange(PlotZoomer * zoomer, const CurveExtremes & e, double margin);

	/*! Makes base the only zoom level and scales the axes to it (no replot); unlike
		QwtPlotZoomer::setZoomBase the current axes are not merged into the base. */
	static void setZoomBase(PlotZoomer * zoomer, const QRectF & base);

	/*! Shows item with complete results and returns true; without, hides it at once and
		gives the left axis back the automatic range of a plot before its first run
		(replotted, so that no picture or scale of an earlier run stays) and returns false. */
	static bool showWithResults(QwtPlot * plot, QwtPlotItem * item, const MV::MorvaneModel * model,
								const MV::OutputManager * outputs);

	/*! The value picker of the bar plots: a vertical line, the value and its unit. */
	static TimePlotPicker * createValuePicker(QwtPlot * plot);
	/*! A box column with a plain black frame of width 1, filled with the colour. */
	static QwtColumnSymbol * createColumnSymbol(const QColor & color);

	/*! Days at the end of every hour of the year: hour k of a climate is drawn at (k + 1) / 24. */
	static std::vector<double> hourEndDays();
	/*! Index of the last output that annual figures count: n - 1, at most 8760; -1 without outputs. */
	static long lastAnnualIndex(const MV::OutputManager & outputs);
	/*! I[last] - I[0] of a cumulative series, limited to its own length; 0 when it is empty. */
	static double difference(const std::vector<double> & integral, long last);

	/*! The setting "OutputHeatLoadsPerFloorArea" (default false). */
	static bool perFloorAreaSetting();
	/*! The setting "OutputENPlotWithoutOccupancy" (default false). */
	static bool comfortPlotWithoutOccupancySetting();
	/*! True when the values of this model are shown per floor area: the setting is on
		and the room has a positive floor area. */
	static bool showPerFloorArea(const MV::MorvaneModel * model);
};

#endif // ResultPlotSetupH
