/*
 * Sets up an empty year plot that repaints only on an explicit replot().
 */
#include "SunPlot.h"

SunPlot::SunPlot(QWidget * parent) :
	QwtPlot(parent)
{
	setAutoReplot(false);
	setContentsMargins(5, 5, 5, 5);
	setAxisScale(QwtPlot::xBottom, 0, 365);
	setMinimumHeight(200);
}
