/*
 * Draws one climate data set as five Qwt line plots and works out the mean temperature and rain
 * load from the same samples. The constructor builds plots, curves and units once from a table and
 * leaves the plots hidden. setClimate then copies the loader's values into member vectors, hands
 * the curves pointers to them and replots. Since the curves read those vectors in place, a change
 * to m_time or m_data must be followed by setRawSamples before the next paint.
 */
#include "AROGUI_ClimateViewWidget.h"
#include "ui_AROGUI_ClimateViewWidget.h"

#include <algorithm>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPen>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_text.h>

#include <Pavix_FontWeight.h>

#include "AROGUI_StationInformation.h"

namespace AROGUI {

namespace {

typedef ARO::ClimateDataLoader L;

/*! Number of samples a curve can show: never more than there are values. */
size_t sampleCount(const ZEP::UnitVector & time, const ZEP::UnitVector & values) {
	// With 8760 time points and 8000 values only 8000 samples are drawn, so neither array is read
	// past its end.
	return std::min(time.m_data.size(), values.m_data.size());
}

} // namespace


ClimateViewWidget::ClimateViewWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_ClimateViewWidget)
{
	m_ui->setupUi(this);
	m_ui->labelMeanTemperature->clear();
	m_ui->labelRainLoad->clear();
	m_time.m_unit = ZEP::Unit("d");
	// The array has no initialiser, so components missing from the table below would otherwise
	// hold indeterminate pointers.
	for (QwtPlotCurve *& c : m_curves)
		c = nullptr;

	QwtText axisTitle(tr("Time [d]"));
	QFont axisFont = axisTitle.font();
	axisFont.setPointSize(10);
	axisTitle.setFont(axisFont);
	QFont titleFont;
	titleFont.setPointSize(14);
	Pavix::setFontWeight(titleFont, 700);

	struct CurveDef { int component; QString title; QColor color; };
	struct PlotDef { QwtPlot * plot; QString title; std::vector<CurveDef> curves; };
	const PlotDef plots[] = {
		{ m_ui->widgetChartTemperature, tr("Temperature [°C]"),
		  { { L::TEMPERATURE, tr("Temperature"), QColor("#ee0000") } } },
		{ m_ui->widgetChartRelativeHumidity, tr("Relative Humidity [%]"),
		  { { L::RELATIVE_HUMIDITY, tr("relative Humidity"), QColor("#81b0f7") } } },
		{ m_ui->widgetChartShortwaveRadiation, tr("Shortwave Radiation [W/m2]"),
		  { { L::DIRECT_RADIATION, tr("direct Radiation"), QColor(255, 204, 0) },
			{ L::DIFFUSE_RADIATION, tr("diffuse Radiation"), QColor(255, 230, 0) } } },
		{ m_ui->widgetChartLongwaveRadiation, tr("Longwave Counter Radiation [W/m2]"),
		  { { L::LONGWAVE_COUNTER_RADIATION, tr("Longwave counter radiation"), QColor("#8d1fd2") } } },
		{ m_ui->widgetChartRain, tr("Rain flow density [L/m2h]"),
		  { { L::RAIN, tr("Rain"), QColor("#1010b6") } } }
	};
	for (const PlotDef & p : plots) {
		p.plot->setVisible(false);
		setPlotWidget(p.plot);
		p.plot->setAxisTitle(QwtPlot::xBottom, axisTitle);
		QwtText title(p.title);
		if (p.plot == m_ui->widgetChartTemperature)
			title.setFont(titleFont);
		p.plot->setTitle(title);
		for (const CurveDef & c : p.curves) {
			QwtPlotCurve * curve = new QwtPlotCurve(c.title);
			curve->setTitle(c.title);
			curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
			curve->setPen(QPen(c.color, 2.0, Qt::SolidLine));
			curve->attach(p.plot);
			m_curves[c.component] = curve;
			m_data[c.component].m_unit = ZEP::Unit(L::DEFAULT_UNITS[c.component]);
		}
	}
}


ClimateViewWidget::~ClimateViewWidget() = default;


void ClimateViewWidget::setPlotWidget(QwtPlot * plot) {
	QwtPlotCanvas * canvas = new QwtPlotCanvas(plot);
	canvas->setPalette(QPalette(Qt::white));
	canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
	canvas->setLineWidth(1);
	plot->setCanvas(canvas);
	QwtPlotGrid * grid = new QwtPlotGrid;
	grid->setMajorPen(QPen(Qt::DotLine));
	grid->attach(plot);
}


void ClimateViewWidget::setClimate(const StationInformation & station) {
	const QString path = station.m_fileInfo.absoluteFilePath();
	// The path alone is compared, so other data under the same path does not redraw the plots.
	if (path == m_climateFilePath)
		return;
	m_climateFilePath = path;

	QwtPlot * const plots[] = { m_ui->widgetChartTemperature, m_ui->widgetChartRelativeHumidity,
								m_ui->widgetChartShortwaveRadiation, m_ui->widgetChartLongwaveRadiation,
								m_ui->widgetChartRain };
	const L * loader = station.loader();
	m_time.m_data.clear();
	if (!loader->m_timePoints.empty()) {
		m_time.m_data = loader->m_timePoints;
		// Loader times are in seconds, the axis is in days: 43200 becomes 0.5.
		for (double & t : m_time.m_data)
			t /= 86400;
	}
	else {
		// Without time points the values count as hourly over 365 * 24 = 8760 hours, each placed
		// at the end of its hour: the first at 1/24 d, the last at 365 d.
		m_time.m_data.resize(8760);
		for (size_t i = 0; i < 8760; ++i)
			m_time.m_data[i] = (i + 1) / 24.0;
		for (QwtPlot * plot : plots)
			plot->setAxisScale(QwtPlot::xBottom, 0, 365);
	}

	// Row p belongs to plots[p], so both arrays must keep the same order; -1 marks an unused
	// second slot.
	const int components[][2] = { { L::TEMPERATURE, -1 }, { L::RELATIVE_HUMIDITY, -1 },
								  { L::DIRECT_RADIATION, L::DIFFUSE_RADIATION },
								  { L::LONGWAVE_COUNTER_RADIATION, -1 }, { L::RAIN, -1 } };
	bool plotted[L::NUM_COMPONENTS] = { false };
	for (int p = 0; p < 5; ++p) {
		plots[p]->setVisible(true);
		for (int c : components[p]) {
			if (c < 0)
				continue;
			plotted[c] = station.hasData() && loader->m_checkBits[c] == 0;
			if (plotted[c]) {
				// setRawSamples keeps only the pointers, so the values are copied into a member
				// that outlives the station passed in.
				m_data[c].m_data = loader->m_data[c];
				m_curves[c]->setRawSamples(m_time.m_data.data(), m_data[c].m_data.data(),
										   (int)sampleCount(m_time, m_data[c]));
			}
			else {
				m_data[c].m_data.clear();
				// Without this the curve would keep pointing at the samples of the climate shown
				// before.
				m_curves[c]->setRawSamples(nullptr, nullptr, 0);
			}
		}
		plots[p]->replot();
	}

	// trapezoidal time averages over the samples shown
	const std::vector<double> & t = m_time.m_data;
	QString meanText = QString("%L1 %2").arg(0.0, 0, 'f', 2).arg(L::DEFAULT_UNITS[L::TEMPERATURE]);
	if (plotted[L::TEMPERATURE]) {
		const std::vector<double> & T = m_data[L::TEMPERATURE].m_data;
		const size_t n = sampleCount(m_time, m_data[L::TEMPERATURE]);
		double sum = 0;
		double duration = 0;
		for (size_t i = 1; i < n; ++i) {
			// Weighting by interval length keeps uneven time points right: 0, 10, 10 at days 0, 1,
			// 3 gives 5 * 1 + 10 * 2 = 25 over 3 days, a mean of 8.33.
			sum += (T[i - 1] + T[i]) / 2 * (t[i] - t[i - 1]);
			duration += t[i] - t[i - 1];
		}
		if (duration > 0)
			meanText = QString("%L1 %2").arg(sum / duration, 0, 'f', 2).arg(L::DEFAULT_UNITS[L::TEMPERATURE]);
		else
			meanText = QStringLiteral("---"); // no time span to average over
	}
	m_ui->labelMeanTemperature->setText(meanText);

	double load = 0;
	if (plotted[L::RAIN]) {
		const std::vector<double> & r = m_data[L::RAIN].m_data;
		const size_t n = sampleCount(m_time, m_data[L::RAIN]);
		// Rain is a rate per hour while t is in days, hence the factor 24: a constant 0.5 over one
		// day adds 12 l/m2.
		for (size_t i = 1; i < n; ++i)
			load += (r[i - 1] + r[i]) / 2 * (t[i] - t[i - 1]) * 24;
	}
	m_ui->labelRainLoad->setText(QString("%L1 l/m2a").arg(load, 0, 'f', 0));
}

} // namespace AROGUI
