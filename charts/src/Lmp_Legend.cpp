/*
 * A plot legend that installs itself in its plot on construction. The stored spacing reaches
 * entries on two paths: setSpacing updates the labels already in the layout, and createWidget
 * applies it to those made later.
 */
#include "Lmp_Legend.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QScrollBar>

#include <qwt_legend_label.h>

namespace LMP {

Legend::Legend(QwtPlot * plot, QwtPlot::LegendPosition position) :
	QwtLegend(plot),
	m_spacing(5)
{
	Q_ASSERT_X(plot != nullptr, "[Legend::Legend]", "parent != nullptr");
	horizontalScrollBar()->hide();
	verticalScrollBar()->hide();
	if (QAbstractScrollArea * area = findChild<QAbstractScrollArea*>()) {
		area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	}
	// Release builds drop the assertion above, so this check still keeps a null plot from being
	// used below.
	if (plot == nullptr)
		return;
	plot->insertLegend(this, position, -1.0);
	connect(plot, &QwtPlot::legendDataChanged, this, &Legend::sortLegend);
}


void Legend::setSpacing(int spacing) {
	m_spacing = spacing;
	QLayout * l = contentsWidget()->layout();
	if (l == nullptr)
		return;
	// Entries that are not a QwtLegendLabel fail the cast and are skipped.
	for (int i = 0; i < l->count(); ++i) {
		if (QwtLegendLabel * label = qobject_cast<QwtLegendLabel*>(l->itemAt(i)->widget()))
			label->setSpacing(spacing);
	}
}


void Legend::setMaxColumns(unsigned int columns) {
	QwtLegend::setMaxColumns(columns);
	// Drops the layout's cached arrangement, which was made for the old column count;
	// updateGeometry then tells the surrounding layout that the size hint may differ.
	if (QLayout * l = contentsWidget()->layout())
		l->invalidate();
	updateGeometry();
}


void Legend::sortLegend() {
	// the plot delivers its entries in item order, which is the order wanted
}


QWidget * Legend::createWidget(const QwtLegendData & data) const {
	QWidget * w = QwtLegend::createWidget(data);
	if (QwtLegendLabel * label = qobject_cast<QwtLegendLabel*>(w))
		label->setSpacing(m_spacing);
	return w;
}

} // namespace LMP
