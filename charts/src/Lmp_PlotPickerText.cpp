/*
 * Builds the text shown for a mouse position: the position is mapped back to axis values, these
 * are formatted with their units, and the rubber band decides which of them appear. The unit
 * strings have to be set beforehand, as they also switch the right axis and the grid value on or
 * off.
 */
#include "Lmp_PlotPickerText.h"

#include <cmath>

#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include "Lmp_Chart.h"
#include "Lmp_ChartAxis.h"
#include "Lmp_ColorGridSeries.h"
#include "Lmp_PlotSpectrogram.h"

namespace LMP {

namespace {

QString valueText(double v, const QString & unit) {
	return QString("%L1 %2").arg(v, 0, 'g', -1).arg(unit);
}

} // namespace


PlotPickerText::PlotPickerText(const LMP::ChartAxis * xAxis) :
	m_enabled(true),
	m_xAxis(xAxis)
{
}


bool PlotPickerText::rightAxisInUse() const {
	return !m_yRightUnit.isEmpty() && m_yRightUnit != "undefined";
}


bool PlotPickerText::valueInUse() const {
	return !m_valueUnit.isEmpty() && m_valueUnit != "undefined";
}


QBrush PlotPickerText::labelBackground() {
	// Alpha 180 of 255 makes the white about 71 percent opaque.
	return QBrush(QColor(255, 255, 255, 180), Qt::SolidPattern);
}


QwtText PlotPickerText::labelledTrackerText(const QwtPlot * plot, QwtPicker::RubberBand rubberBand,
											const QPoint & pos) const
{
	QwtText text = composeTrackerText(plot, rubberBand, pos);
	// An empty text gets no background, so there is nothing to draw.
	if (!text.isEmpty())
		text.setBackgroundBrush(labelBackground());
	return text;
}


QwtText PlotPickerText::composeTrackerText(const QwtPlot * plot, QwtPicker::RubberBand rubberBand,
										   const QPoint & pos) const
{
	if (!m_enabled || plot == nullptr)
		return QwtText();
	const double x = plot->canvasMap(QwtPlot::xBottom).invTransform(pos.x());
	const double yL = plot->canvasMap(QwtPlot::yLeft).invTransform(pos.y());
	const double yR = plot->canvasMap(QwtPlot::yRight).invTransform(pos.y());

	QString xs = valueText(x, m_xUnit);
	// On a date-time axis the axis's own label replaces number and unit.
	if (m_xAxis != nullptr && m_xAxis->isDateTime())
		xs = m_xAxis->label(x, 1).text();
	const QString ys = valueText(yL, m_yLeftUnit);
	const QString rs = valueText(yR, m_yRightUnit);
	const bool right = rightAxisInUse();

	QString text;
	switch (rubberBand) {
		case QwtPicker::HLineRubberBand :
			text = xs;
			break;
		case QwtPicker::VLineRubberBand :
			// The arg() overload with several strings fills all markers in one pass, so a percent
			// sign in a unit text is not taken for a marker.
			text = right ? QString("%1, %2").arg(ys, rs) : ys;
			break;
		default :
			text = right ? QString("%1, %2, %3").arg(xs, ys, rs) : QString("%1, %2").arg(xs, ys);
			break;
	}

	// the value under the mouse of a colour grid
	if (valueInUse()) {
		const Chart * chart = dynamic_cast<const Chart *>(plot);
		// A grid as first series overrides the text chosen above, whatever the rubber band, and
		// the right y value is left out. The lookup uses the left axis value.
		const ColorGridSeries * grid = chart ? dynamic_cast<const ColorGridSeries *>(chart->seriesAt(0)) : nullptr;
		if (grid != nullptr) {
			const double v = grid->spectrogram()->value(x, yL);
			if (std::isnan(v))
				text = QString("%1, %2").arg(xs, ys);
			else
				text = QString("%1, %2, %3").arg(xs, ys, valueText(v, m_valueUnit));
		}
	}
	return QwtText(text, QwtText::RichText);
}

} // namespace LMP
