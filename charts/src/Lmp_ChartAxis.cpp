/*
 * Maps the chart model's axis positions to Qwt axis ids and back, and implements a thin handle
 * that configures one Qwt axis of a chart. The plot holds nearly all state: range, fonts, title,
 * scale draw and engine are read from it and written to it, while the handle keeps only the tick
 * limits, its orientation and a date-time flag. Range setters end in applyScale, which makes Qwt
 * divide the scale at once so that the bounds can be read back. Engine changes pass through
 * setDateTime, which keeps the flag in step with the installed draw and engine. The date setters
 * do nothing until that mode is on.
 */
#include "Lmp_ChartAxis.h"

#include <cmath>

#include <qwt_date_scale_engine.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>

#include "Lmp_AbstractLineSeriesModel.h"
#include "Lmp_Chart.h"
#include "Lmp_DateScaleDraw.h"
#include "Lmp_DateScaleEngine.h"
#include "Lmp_ScaleDraw.h"

namespace LMP {

int axisModelTypeToAxisid(AbstractChartModel::AxisPosition position) {
	switch (position) {
		case AbstractChartModel::AXIS_X :	return QwtPlot::xBottom;
		case AbstractChartModel::AXIS_Y1 :	return QwtPlot::yLeft;
		case AbstractChartModel::AXIS_Y2 :	return QwtPlot::yRight;
	}
	return -1;
}


AbstractChartModel::AxisPosition axisIdToAxisModelType(int axisId) {
	switch (axisId) {
		case QwtPlot::yLeft :	return AbstractChartModel::AXIS_Y1;
		case QwtPlot::yRight :	return AbstractChartModel::AXIS_Y2;
		case QwtPlot::xBottom :	return AbstractChartModel::AXIS_X;
	}
	// The top axis, id 3, has no model position and ends here too, whereas the opposite mapping
	// reports an unknown value with -1.
	throw ZEP::Exception("Unknown axis type", "[AbstractChartModel::AxisPosition]");
}


// Only stores values and leaves the plot untouched. Ids 0 and 1 are Qwt's y axes, hence the test
// against 2.
ChartAxis::ChartAxis(LMP::Chart * chart, int axisId) :
	m_chart(chart),
	m_axisId(axisId),
	m_axisMaxMinor(5),
	m_axisMaxMajor(8),
	m_verticalAxis(axisId < 2),
	m_dateTime(false)
{
	Q_ASSERT_X(chart != nullptr, "[ChartAxis::ChartAxis]", "chart != nullptr");
	Q_ASSERT_X(axisId >= 0 && axisId < QwtPlot::axisCnt, "[ChartAxis::ChartAxis]", "axisId >= 0 && axisId < 4");
}


bool ChartAxis::isVisible() const {
	return m_chart->axisEnabled(m_axisId);
}


void ChartAxis::setVisible(bool visible) {
	m_chart->enableAxis(m_axisId, visible);
}


QString ChartAxis::title() const {
	return m_chart->axisTitle(m_axisId).text();
}


QFont ChartAxis::titleFont() const {
	return m_chart->axisTitle(m_axisId).font();
}


// setAxisTitle replaces the whole text object, font included, so the present title font is carried
// over first.
void ChartAxis::setTitle(const QString & title) {
	QwtText t(title, QwtText::RichText);
	t.setFont(titleFont());
	t.setPaintAttribute(QwtText::PaintUsingTextFont);
	m_chart->setAxisTitle(m_axisId, t);
}


void ChartAxis::setTitleFont(const QFont & font) {
	QwtText t = m_chart->axisTitle(m_axisId);
	t.setFont(font);
	t.setPaintAttribute(QwtText::PaintUsingTextFont);
	m_chart->setAxisTitle(m_axisId, t);
}


QFont ChartAxis::labelFont() const {
	return m_chart->axisFont(m_axisId);
}


void ChartAxis::setLabelFont(const QFont & font) {
	m_chart->setAxisFont(m_axisId, font);
}


double ChartAxis::minimum() const {
	return m_chart->axisScaleDiv(m_axisId).lowerBound();
}


double ChartAxis::maximum() const {
	return m_chart->axisScaleDiv(m_axisId).upperBound();
}


void ChartAxis::setMinimum(double minimum) {
	if (std::fabs(minimum - this->minimum()) <= ZEP::NEAR_ZERO)
		return;
	applyScale(minimum, maximum());
}


void ChartAxis::setMaximum(double maximum) {
	if (std::fabs(maximum - this->maximum()) <= ZEP::NEAR_ZERO)
		return;
	applyScale(minimum(), maximum);
}


void ChartAxis::setMinMax(double minimum, double maximum) {
	// a logarithmic axis compares decades, clamped so that zero or negative limits stay finite
	const bool log = isLogarithmic();
	// The argument order of std::max matters: a NaN comes back as NaN, the test below fails, and a
	// missing limit is not taken for a repeated range. Comparing decades keeps small limits apart:
	// 1e-12 and 1e-11 differ by only 9e-12 but by one full decade.
	auto cmp = [log](double v) { return log ? std::log10(std::max(v, 1e-300)) : v; };
	if (std::fabs(cmp(minimum) - cmp(this->minimum())) <= ZEP::NEAR_ZERO &&
		std::fabs(cmp(maximum) - cmp(this->maximum())) <= ZEP::NEAR_ZERO)
		return;

	// Missing or equal limits are widened by a tenth of the value's magnitude; scaling
	// by 0.9 and 1.1 would turn the range round for negative values.
	const bool noMin = std::isnan(minimum);
	const bool noMax = std::isnan(maximum);
	// For example, NaN and -20 give -22 to -20, and 50 and NaN give 50 to 55. A single limit of 0
	// gains no width here and becomes 0 to 1 in the equality step below.
	if (noMin && noMax) {
		minimum = 0;
		maximum = 1;
	}
	else if (noMin)
		minimum = maximum - 0.1 * std::fabs(maximum);
	else if (noMax)
		maximum = minimum + 0.1 * std::fabs(minimum);

	// Equal limits grow to both sides, so -20 and -20 become -22 to -18. Zero has no magnitude to
	// take a tenth of and gets the range 0 to 1.
	if (minimum == maximum) {
		if (minimum == 0) {
			maximum = 1;
		}
		else {
			const double d = 0.1 * std::fabs(minimum);
			minimum -= d;
			maximum += d;
		}
	}
	applyScale(minimum, maximum);
}


// A fixed scale ends Qwt's autoscaling of this axis.
void ChartAxis::applyScale(double minimum, double maximum) {
	m_chart->setAxisScale(m_axisId, minimum, maximum);
	// Qwt divides the scale only when it updates its axes; the bounds are read back at once
	m_chart->updateAxes();
	// Replots only if the plot's auto-replot is on; otherwise the caller has to replot.
	m_chart->autoRefresh();
}


bool ChartAxis::isAutoScaleEnabled() const {
	return m_chart->axisAutoScale(m_axisId);
}


void ChartAxis::setAutoScaleEnabled(bool enabled) {
	// Switching off assigns the current division as a fixed one, which ends autoscaling and keeps
	// bounds and ticks as they are.
	if (enabled)
		m_chart->setAxisAutoScale(m_axisId, true);
	else
		m_chart->setAxisScaleDiv(m_axisId, m_chart->axisScaleDiv(m_axisId));
}


// Asks the installed engine instead of a stored flag, so the answer also holds after setDateTime
// has replaced the engine.
bool ChartAxis::isLogarithmic() const {
	return dynamic_cast<const QwtLogScaleEngine *>(m_chart->axisScaleEngine(m_axisId)) != nullptr;
}


void ChartAxis::setLogarithmic() {
	if (isLogarithmic())
		return;
	// Must come before the new engine is set: leaving date-time mode installs a linear engine,
	// which would otherwise replace the logarithmic one.
	setDateTime(false);
	m_chart->setAxisScaleEngine(m_axisId, new QwtLogScaleEngine(10));
	m_chart->autoRefresh();
}


void ChartAxis::setLinear() {
	setDateTime(false);
	m_chart->setAxisScaleEngine(m_axisId, new QwtLinearScaleEngine(10));
	m_chart->autoRefresh();
}


// The gap held by Qwt, not the extent passed to setTitleSpacing.
int ChartAxis::titleSpacing() const {
	const QwtScaleWidget * w = m_chart->axisWidget(m_axisId);
	return w ? w->spacing() : 0;
}


void ChartAxis::setTitleSpacing(int extent) {
	QwtScaleWidget * w = m_chart->axisWidget(m_axisId);
	Q_ASSERT_X(w != nullptr, "[ChartAxis::setTitleSpacing]", "axisWidget != nullptr");
	if (w == nullptr)
		return;
	// The widget is measured without any title gap, after a layout pass because its geometry is
	// stale until then. With an extent of 80 and a measured size of 55, the spacing becomes 25.
	w->setSpacing(0);
	m_chart->updateLayout();
	const QRect g = w->geometry();
	const int measure = (m_axisId == QwtPlot::xBottom) ? g.bottom() - g.top() + 1 : g.right() - g.left() + 1;
	w->setSpacing(extent - measure);
}


void ChartAxis::setTitleInverted(bool inverted) {
	QwtScaleWidget * w = m_chart->axisWidget(m_axisId);
	Q_ASSERT_X(w != nullptr, "[ChartAxis::setTitleInverted]", "axisWidget != nullptr");
	if (w != nullptr)
		w->setLayoutFlag(QwtScaleWidget::TitleInverted, inverted);
}


// Qwt keeps this spacing as a double; the cast drops the fraction.
int ChartAxis::labelSpacing() const {
	const QwtScaleDraw * d = m_chart->axisScaleDraw(m_axisId);
	return d ? static_cast<int>(d->spacing()) : 0;
}


void ChartAxis::setLabelSpacing(int spacing) {
	QwtScaleDraw * d = m_chart->axisScaleDraw(m_axisId);
	Q_ASSERT_X(d != nullptr, "[ChartAxis::setLabelSpacing]", "scaleDraw != nullptr");
	if (d == nullptr)
		return;
	d->setSpacing(spacing);
	updateAxisWidget();
}


void ChartAxis::setAxisMaxMajor(int maxMajor) {
	m_axisMaxMajor = maxMajor;
	m_chart->setAxisMaxMajor(m_axisId, maxMajor);
	m_chart->autoRefresh();
}


void ChartAxis::setAxisMaxMinor(int maxMinor) {
	m_axisMaxMinor = maxMinor;
	m_chart->setAxisMaxMinor(m_axisId, maxMinor);
	m_chart->autoRefresh();
}


// Values outside 0 to 2 add no flag for their direction. For example, 1 and 2 give right-aligned,
// vertically centred labels.
void ChartAxis::setAxisLabelAlignment(int horizontal, int vertical) {
	Qt::Alignment a;
	switch (horizontal) {
		case 0 : a |= Qt::AlignLeft; break;
		case 1 : a |= Qt::AlignRight; break;
		case 2 : a |= Qt::AlignHCenter; break;
		default : break;
	}
	switch (vertical) {
		case 0 : a |= Qt::AlignTop; break;
		case 1 : a |= Qt::AlignBottom; break;
		case 2 : a |= Qt::AlignVCenter; break;
		default : break;
	}
	if (QwtScaleWidget * w = m_chart->axisWidget(m_axisId))
		w->setLabelAlignment(a);
}


void ChartAxis::setAxisLabelRotation(double degrees) {
	m_chart->setAxisLabelRotation(m_axisId, degrees);
}


bool ChartAxis::hasSeriesAttached() const {
	const AbstractChartModel * model = m_chart->model();
	if (model == nullptr)
		return false;
	if (!m_verticalAxis)
		return model->seriesCount() > 0;
	// A series belongs to exactly one y axis: a true flag matches the left axis, a false one the
	// right.
	for (int i = 0; i < model->seriesCount(); ++i) {
		const bool left = model->seriesData(i, AbstractLineSeriesModel::LS_LEFT_AXIS).toBool();
		if (left == (m_axisId == QwtPlot::yLeft))
			return true;
	}
	return false;
}


void ChartAxis::setDateTime(bool dateTime) {
	// Without a mode change the engine stays, so calling this with false keeps a logarithmic axis
	// logarithmic.
	if (dateTime == m_dateTime)
		return;
	// The plot takes ownership of the new draw and engine and deletes the old ones. Time spec,
	// formats and label spacing set on the old objects are lost, so set them after switching.
	if (dateTime) {
		m_chart->setAxisScaleDraw(m_axisId, new DateScaleDraw);
		m_chart->setAxisScaleEngine(m_axisId, new DateScaleEngine);
	}
	else {
		// only a date draw is replaced: a bar chart's label draw stays on its axis
		if (dynamic_cast<const QwtDateScaleDraw *>(m_chart->axisScaleDraw(m_axisId)) != nullptr)
			m_chart->setAxisScaleDraw(m_axisId, new ScaleDraw);
		m_chart->setAxisScaleEngine(m_axisId, new QwtLinearScaleEngine(10));
	}
	m_dateTime = dateTime;
}


void ChartAxis::setDateTimeSpec(Qt::TimeSpec spec) {
	if (!m_dateTime)
		return;
	DateScaleDraw * d = dynamic_cast<DateScaleDraw *>(m_chart->axisScaleDraw(m_axisId));
	QwtDateScaleEngine * e = dynamic_cast<QwtDateScaleEngine *>(m_chart->axisScaleEngine(m_axisId));
	Q_ASSERT_X(d != nullptr, "[ChartAxis::setDateTimeSpec]", "scaleDraw != nullptr");
	Q_ASSERT_X(e != nullptr, "[ChartAxis::setDateTimeSpec]", "scaleEngine != nullptr");
	if (d == nullptr || e == nullptr)
		return;
	// Draw and engine need the same spec: ticks placed at midnight local time, one hour ahead of
	// UTC, would be labelled 23:00 by a draw still using UTC.
	d->setTimeSpec(spec);
	e->setTimeSpec(spec);
	updateAxisWidget();
}


void ChartAxis::setDateTimeFormats(const QList<QString> & formats) {
	if (!m_dateTime)
		return;
	DateScaleDraw * d = dynamic_cast<DateScaleDraw *>(m_chart->axisScaleDraw(m_axisId));
	Q_ASSERT_X(d != nullptr, "[ChartAxis::setDateTimeFormats]", "scaleDraw != nullptr");
	if (d == nullptr)
		return;
	d->setDateFormats(formats);
	updateAxisWidget();
}


// The date draw is tried first because only it can use finer; for other draws that argument has no
// effect.
QwtText ChartAxis::label(double value, int finer) const {
	const QwtScaleDraw * d = m_chart->axisScaleDraw(m_axisId);
	if (const DateScaleDraw * dd = dynamic_cast<const DateScaleDraw *>(d))
		return dd->dateLabel(value, finer);
	if (d != nullptr)
		return d->label(value);
	// Reached only without a scale draw; the L in the placeholder formats the number by the
	// default locale.
	return QwtText(QString("%L1").arg(value, 0, 'g', -1));
}


void ChartAxis::updateAxisWidget() {
	// new label texts or spacings change the extent of the axis, not only its pixels
	if (QwtScaleWidget * w = m_chart->axisWidget(m_axisId))
		w->update();
	m_chart->updateLayout();
}

} // namespace LMP
