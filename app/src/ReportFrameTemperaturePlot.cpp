/*
 * Plots a year of outdoor and operative temperatures against a horizontal assessment line. The
 * constructor sets up axes, legend and three data sets once; update() then replaces the values of
 * the two temperature curves, sets the y range and measures the frame. Drawing and the semantic
 * blocks rely on the rectangles from update(), so it has to come first. The height of m_chartRect
 * is the switch they share: above zero they use the chart, otherwise the notice.
 */
#include "ReportFrameTemperaturePlot.h"

#include <algorithm>
#include <cmath>

#include <QDebug>

#include <ZEP_messages.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <ARO_ClimateDataLoader.h>

#include <Lmp_Chart.h>
#include <Lmp_LineSeriesContentModel.h>

#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameBlockStack.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;
typedef LMP::AbstractCartesianChartModel CM;
typedef LMP::AbstractChartModel AM;
typedef LMP::AbstractLineSeriesModel LM;

namespace {

ZEP::UnitVector unitVector(const char * unit, const std::vector<double> & values) {
	ZEP::UnitVector v;
	v.m_unit = ZEP::Unit(unit);
	v.m_data = values;
	return v;
}

} // namespace


ReportFrameTemperaturePlot::ReportFrameTemperaturePlot(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_headingSpace(0),
	m_topSpace(0),
	m_chartModel(new LMP::LineSeriesContentModel),
	m_chart(new LMP::Chart),
	m_notice(textDocument, nullptr)
{
	setupReportChart(*m_chart);
	LMP::LineSeriesContentModel & m = *m_chartModel;
	m.setData(QString(), AM::CHART_TITLE_TEXT);
	m.setAxisData(QString(), CM::AXIS_X, CM::AXIS_TITLE_TEXT);
	m.setAxisData(tr("temperature [°C]"), CM::AXIS_Y1, CM::AXIS_TITLE_TEXT);
	m.setAxisData(false, CM::AXIS_Y2, CM::AXIS_ENABLED);
	QFont legendFont = m_chart->font();
	legendFont.setPointSize(8);
	m.setData(true, AM::CHART_LEGEND_VISIBLE);
	m.setData(4, AM::CHART_LEGEND_POSITION);
	m.setData(6, AM::CHART_LEGEND_ALIGNMENT);
	m.setData(legendFont, AM::CHART_LEGEND_FONT);
	QFont axisFont = m_chart->font();
	axisFont.setPointSize(10);
	setAxisFonts(m, axisFont);
	// The model's own date formats are kept except for the last two, which are set to month names.
	// The size check protects the writes to entries 6 and 7 and meets the demand of setDateAxis()
	// for 8 entries.
	QStringList formats = m.axisData(CM::AXIS_X, CM::AXIS_DATE_TIME_FORMATS).toStringList();
	if (formats.size() != 8)
		qFatal("ReportFrameTemperaturePlot: assertion 'dateTimeFormats.size() == 8' failed");
	formats[6] = "MMM";
	formats[7] = "MMM";
	// One spare day on either side keeps the ends of the curves, at 0 and YEAR_MS, off the edges
	// of the plot.
	setDateAxis(m, formats, -DAY_MS, YEAR_MS + DAY_MS);
	m.setAxisData(false, CM::AXIS_Y1, CM::AXIS_AUTOSCALE);
	m.setAxisData(ZEP::Unit("C").id(), CM::AXIS_Y1, CM::AXIS_UNIT);
	m.setAxisData(gridPen(Qt::gray, 0), CM::AXIS_X, CM::AXIS_GRID_PEN);
	m.setAxisData(gridPen(Qt::lightGray, 0), CM::AXIS_X, CM::AXIS_MINOR_GRID_PEN);
	m_chart->setModel(m_chartModel.get());

	// The frame can be constructed before a model is set; a default-constructed assessment then
	// supplies the reference temperature. The value is read once here, and update() does not
	// refresh the line.
	const double ref = report->m_model != nullptr
			? report->m_model->m_room.m_DIN4108_2Assessment.referenceRoomTemperature()
			: MV::DIN4108_2Assessment().referenceRoomTemperature();
	// The order of the addDataSet() calls fixes the series indices: 0 is the assessment line, 1
	// the outdoor and 2 the operative temperature. update() and the pens address the series by
	// these numbers. Two points are enough for a horizontal line over the year.
	m.addDataSet(unitVector("ms", {0, YEAR_MS}), unitVector("C", {ref, ref}),
				 tr("%1 °C assessment value").arg((int)ref));
	m.setSeriesData(QPen(QBrush(QColor(127, 255, 0)), 3), 0, LM::LS_PEN);
	m.addDataSet(unitVector("ms", {0, YEAR_MS}), unitVector("C", {20, 20}), tr("Ambient temperature"));
	m.setSeriesData(QPen(QBrush(QColor(0, 0, 139)), 1), 1, LM::LS_PEN);
	m_chart->prepareForVectorExport(true, false);
	m.addDataSet(unitVector("ms", {0, YEAR_MS}), unitVector("C", {20, 20}), tr("Operative indoor temperature"));
	m.setSeriesData(QPen(QBrush(Qt::red), 1), 2, LM::LS_PEN);
}


ReportFrameTemperaturePlot::~ReportFrameTemperaturePlot() = default;


void ReportFrameTemperaturePlot::update(QPaintDevice * paintDevice, double width) {
	// Unlike the constructor, this needs a model and a database: appReport() ends the program when
	// either is missing.
	const MV::MorvaneModelInterface & model = *appReport(m_report).m_model;
	const MV::OutputManager & om = model.m_outputManager;
	m_topSpace = metrics(m_report).m_h1Height;
	m_headingSpace = metrics(m_report).m_h2Descent;
	setText(m_heading, QString("<h2>%1</h2>").arg(tr("Temperatures")));
	m_headingRect = m_heading.frameRect(paintDevice, width);
	// A notice from an earlier update() is cleared first, since the climate data may be complete
	// this time.
	m_notice.setText(QString());
	m_noticeRect = QRectF();

	if (om.m_resultsComplete) {
		const std::vector<double> & outdoor =
				model.m_climate.m_solarRadiationModel.m_climateDataLoader.m_data[ARO::ClimateDataLoader::TEMPERATURE];
		// 8760 is 365 days of 24 hourly values; a leap year's 8784 values are turned down too.
		if (outdoor.size() != 8760) {
			ZEP::ZEP_Message(tr("Missing temperature climate data.").toStdString(), ZEP::MT_WARNING,
							 "[ReportFrameTemperaturePlot::update]", 1);
			// a notice in the chart's place keeps the frame's height true to what it draws
			setText(m_notice, tr("The temperature chart is not available: the climate data of the run "
								 "do not hold a complete year of hourly temperatures."));
			m_noticeRect = m_notice.frameRect(paintDevice, width);
			m_chartRect = QRectF();
			m_frameRect = QRectF(0, 0, width, m_topSpace + m_headingRect.height() + m_headingSpace
								 + m_noticeRect.height());
			// The empty chart rectangle set above makes print() and appendSemanticBlocks() choose
			// the notice. The chart model is left as it was.
			return;
		}
		std::vector<double> x(8760);
		// Each hourly value is placed at the end of its hour: index 0 at 3,600,000 ms, index 8759
		// at exactly YEAR_MS.
		for (unsigned int i = 0; i < 8760; ++i)
			x[i] = (i + 1) * 3600.0 * 1000.0;
		m_chartModel->setValues(1, unitVector("ms", x), unitVector("C", outdoor));

		const std::vector<double> & time = om.m_stateSeries[MV::OutputManager::SQ_Time];
		const std::vector<double> & operative = om.m_stateSeries[MV::OutputManager::SQ_OperativeTemperature];
		// Times and temperatures are paired by index, so the shorter series sets the number of
		// points.
		const std::size_t n = std::min(time.size(), operative.size());
		std::vector<double> tx(n);
		// The factors turn days into milliseconds: 1.5 days become 129,600,000 ms.
		for (std::size_t i = 0; i < n; ++i)
			tx[i] = time[i] * 24 * 3600 * 1000;
		m_chartModel->setValues(2, unitVector("ms", tx),
								unitVector("C", std::vector<double>(operative.begin(), operative.begin() + n)));

		// The y range starts at -20 to 60 °C and the data can just widen it, so ordinary runs
		// share the same scale.
		double lo = -20, hi = 60;
		for (double v : outdoor) {
			lo = std::min(lo, v);
			hi = std::max(hi, v);
		}
		for (std::size_t i = 0; i < n; ++i) {
			lo = std::min(lo, operative[i]);
			hi = std::max(hi, operative[i]);
		}
		// The margin is a tenth of the limit's absolute value, so a negative minimum moves down,
		// not up: -20 gives -22, and 60 gives 66.
		m_chartModel->setAxisData(lo - std::fabs(lo) * 0.1, CM::AXIS_Y1, CM::AXIS_MINIMUM);
		m_chartModel->setAxisData(hi + std::fabs(hi) * 0.1, CM::AXIS_Y1, CM::AXIS_MAXIMUM);
	}
	else {
		// Without complete results the range is centred on the flat 20 °C lines that the
		// constructor put in.
		m_chartModel->setAxisData(10.0, CM::AXIS_Y1, CM::AXIS_MINIMUM);
		m_chartModel->setAxisData(30.0, CM::AXIS_Y1, CM::AXIS_MAXIMUM);
	}

	// setupReportChart() turned automatic replotting off, so the new values and limits need this
	// call.
	m_chart->replot();
	const int w = (int)width;
	const int h = (int)(width * 0.5);
	// A QRect built from two corner points includes both, hence the -1: a width of 600 gives the
	// corner (599, 299) and a size of 600 x 300.
	m_chart->setGeometry(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)));
	m_chartRect = QRectF(0, 0, width, width * 0.5);
	m_frameRect = QRectF(0, 0, width, m_topSpace + m_headingRect.height() + m_headingSpace + width * 0.5);
}


void ReportFrameTemperaturePlot::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	BlockStack stack(blocks);
	stack.text(m_heading, m_headingRect, m_topSpace);
	// This has to be the same test as in print(), or the blocks would describe something other
	// than what is drawn.
	if (m_chartRect.height() > 0)
		stack.chart(*m_chart, m_chartRect, m_headingSpace, layoutDevice(m_textDocument));
	else
		stack.text(m_notice, m_noticeRect, m_headingSpace);
}


void ReportFrameTemperaturePlot::print(QPainter * painter, const QRectF & frame) {
	const QPointF p(frame.x(), frame.y() + m_topSpace);
	m_heading.drawFrame(painter, p, m_headingRect.width());
	const double y = p.y() + m_headingRect.height() + m_headingSpace;
	if (m_chartRect.height() > 0)
		m_chart->render(painter, QPointF(m_chartRect.x(), y), true, QwtPlotRenderer::FrameWithScales,
						QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
	else
		m_notice.drawFrame(painter, QPointF(frame.x(), y), m_noticeRect.width());
}
