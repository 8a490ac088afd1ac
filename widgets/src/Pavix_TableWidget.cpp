/*
 * Paints a Table at the widget's top-left corner and keeps its size equal to the widget's;
 * changed() triggers an immediate repaint, so the table must outlive this widget while it can
 * paint.
 */
#include "Pavix_TableWidget.h"

#include <QPainter>
#include <QResizeEvent>

#include "Pavix_Table.h"

namespace Pavix {

TableWidget::TableWidget(Pavix::Table * table, QWidget * parent) :
	QWidget(parent),
	m_table(table)
{
	m_table->setTableSize(size());
	connect(m_table, &Table::changed, this, &TableWidget::repaintTable);
}


void TableWidget::repaintTable() {
	repaint();
}


void TableWidget::paintEvent(QPaintEvent * event) {
	QWidget::paintEvent(event);
	QPainter p(this);
	m_table->drawTable(&p, QPointF(0, 0));
}


void TableWidget::resizeEvent(QResizeEvent * event) {
	QWidget::resizeEvent(event);
	m_table->setTableSize(event->size());
}

} // namespace Pavix
