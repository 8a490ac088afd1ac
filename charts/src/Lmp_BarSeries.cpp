/*
 * Wraps a Qwt multi-bar chart item and fills it from a bar model. The constructor puts a
 * label-writing scale draw on the bottom axis, setData() hands it the label texts along with the
 * samples, and the destructor replaces it. Appearance setters pass straight to the Qwt item,
 * except those for single bars, which go through replaceSymbol().
 */
#include "Lmp_BarSeries.h"

#include <memory>

#include <QVector>

#include <qwt_series_data.h>
#include <qwt_text.h>

#include "Lmp_AbstractBarSeriesModel.h"
#include "Lmp_BarLabelScaleDraw.h"
#include "Lmp_Chart.h"
#include "Lmp_ScaleDraw.h"

namespace LMP {

BarSeries::BarSeries(LMP::Chart * chart, const QString & title) :
	ChartSeries(std::make_unique<QwtPlotMultiBarChart>(title), chart),
	m_sampleCount(0),
	m_valueCount(0)
{
	// Without a chart there is no axis to prepare; the bar item itself is already complete.
	if (chart == nullptr)
		return;
	// The unique_ptr owns the draw while it is being set up and gives it up only in the call that
	// passes it to the axis.
	std::unique_ptr<BarLabelScaleDraw> scaleDraw(new BarLabelScaleDraw);
	scaleDraw->setTickLength(QwtScaleDiv::MinorTick, 0);
	scaleDraw->setTickLength(QwtScaleDiv::MediumTick, 0);
	scaleDraw->setTickLength(QwtScaleDiv::MajorTick, 2.0);
	scaleDraw->enableComponent(QwtAbstractScaleDraw::Backbone, false);
	scaleDraw->setLabelRotation(-90);
	scaleDraw->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
	chart->setAxisScaleDraw(QwtPlot::xBottom, scaleDraw.release()); // the axis takes it
}


BarSeries::~BarSeries() {
	// the label draw would otherwise label the next model's x axis with bar labels
	if (m_chart != nullptr && dynamic_cast<BarLabelScaleDraw *>(m_chart->axisScaleDraw(QwtPlot::xBottom)) != nullptr)
		m_chart->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw);
}


QwtPlotMultiBarChart * BarSeries::barChart() const {
	// The static cast holds because the constructor always creates this item type.
	return static_cast<QwtPlotMultiBarChart *>(m_ser.get());
}


// Each model row becomes one set of bars at one x position. Every row must hold at least
// yValuesCount() values, because that many are copied from each pointer.
bool BarSeries::setData(LMP::AbstractBarSeriesModel * model) {
	if (model == nullptr)
		return false;
	int n = model->seriesData(0, AbstractBarSeriesModel::BS_SERIES_SIZE).toInt();
	if (n <= 0)
		return false;
	m_sampleCount = n;
	m_valueCount = static_cast<int>(model->yValuesCount());
	const double * xs = model->xValues();
	if (xs == nullptr || m_valueCount == 0)
		return false;

	// Samples are collected in a local list first, so a missing row halfway through leaves the
	// item with its previous samples.
	QVector<QwtSetSample> samples;
	samples.reserve(n);
	for (int i = 0; i < n; ++i) {
		const double * ys = model->yValues(static_cast<unsigned int>(i));
		if (ys == nullptr)
			return false;
		QVector<double> set(ys, ys + m_valueCount);
		samples.append(QwtSetSample(xs[i], set));
	}
	barChart()->setSamples(samples);

	if (m_chart != nullptr) {
		// The labels are copied, so a later change in the model shows up only after another
		// setData() call.
		BarLabelScaleDraw * scaleDraw = dynamic_cast<BarLabelScaleDraw *>(m_chart->axisScaleDraw(QwtPlot::xBottom));
		if (scaleDraw != nullptr)
			scaleDraw->m_labels = model->xLabels();
	}
	return true;
}


void BarSeries::setLayoutPolicy(QwtPlotAbstractBarChart::LayoutPolicy policy) {
	barChart()->setLayoutPolicy(policy);
}


void BarSeries::setLayoutHint(double hint) {
	barChart()->setLayoutHint(hint);
}


void BarSeries::setSpacing(int spacing) {
	barChart()->setSpacing(spacing);
}


void BarSeries::setMargin(int margin) {
	barChart()->setMargin(margin);
}


void BarSeries::setBaseline(double baseline) {
	barChart()->setBaseline(baseline);
}


void BarSeries::setBarChartStyle(QwtPlotMultiBarChart::ChartStyle style) {
	barChart()->setStyle(style);
}


void BarSeries::setOrientation(Qt::Orientation orientation) {
	barChart()->setOrientation(orientation);
}


// Null arguments mean "keep": the value then comes from the current symbol, or from a default
// (plain frame, width 1, default palette) if there is none. Here i is Qwt's value index, which
// counts the bars inside a set and not the sets.
void BarSeries::replaceSymbol(unsigned int i, const int * frameStyle, const int * lineWidth, const QPalette * palette) {
	const QwtPlotMultiBarChart * item = barChart();
	const QwtColumnSymbol * current = item->symbol(static_cast<int>(i));
	QwtColumnSymbol * s = new QwtColumnSymbol(QwtColumnSymbol::Box);
	s->setFrameStyle(static_cast<QwtColumnSymbol::FrameStyle>(
		frameStyle ? *frameStyle : (current ? current->frameStyle() : QwtColumnSymbol::Plain)));
	s->setLineWidth(lineWidth ? *lineWidth : (current ? current->lineWidth() : 1));
	s->setPalette(palette ? *palette : (current ? current->palette() : QPalette()));
	// The item takes ownership of the new symbol and deletes the old one, so current must not be
	// used after this call.
	barChart()->setSymbol(static_cast<int>(i), s);
}


void BarSeries::setBarFrameStyle(unsigned int i, QwtColumnSymbol::FrameStyle style) {
	int v = style;
	replaceSymbol(i, &v, nullptr, nullptr);
}


void BarSeries::setBarLineWidth(unsigned int i, int width) {
	replaceSymbol(i, nullptr, &width, nullptr);
}


void BarSeries::setBarPalette(unsigned int i, const QPalette & palette) {
	replaceSymbol(i, nullptr, nullptr, &palette);
}


void BarSeries::setBarColor(unsigned int i, const QColor & color) {
	const QwtPlotMultiBarChart * item = barChart();
	const QwtColumnSymbol * current = item->symbol(static_cast<int>(i));
	// Starts from the existing palette so that roles other than the two set below survive.
	QPalette palette = current ? current->palette() : QPalette();
	palette.setBrush(QPalette::All, QPalette::Window, QBrush(color, Qt::SolidPattern));
	palette.setBrush(QPalette::All, QPalette::Dark, QBrush(Qt::black, Qt::SolidPattern));
	replaceSymbol(i, nullptr, nullptr, &palette);
}


void BarSeries::setBarTitles(const QStringList & titles) {
	QList<QwtText> texts;
	// Titles are matched to bars by order, and AutoText lets Qwt detect rich text in them.
	for (const QString & t : titles)
		texts.append(QwtText(t, QwtText::AutoText));
	barChart()->setBarTitles(texts);
}

} // namespace LMP
