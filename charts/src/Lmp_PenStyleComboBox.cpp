/*
 * Offers the pen styles as items whose index equals the numeric Qt::PenStyle value, so that index
 * and style convert by a plain cast. An index change of the base class passes through
 * translateCurrentIndex(), which emits it again as a style.
 */
#include "Lmp_PenStyleComboBox.h"

#include <QPainter>
#include <QStyleOptionComboBox>

#include "Lmp_ComboBoxFrame.h"
#include "Lmp_PenStyleDelegate.h"

namespace LMP {

PenStyleComboBox::PenStyleComboBox(QWidget * parent) :
	QComboBox(parent)
{
	clear();
	setEditable(false);
	// Adding in enum order, NoPen (0) to CustomDashLine (6), keeps row and style equal; an item
	// inserted in between would shift the later ones.
	for (int style = Qt::NoPen; style <= Qt::CustomDashLine; ++style)
		addItem(QIcon(), QString(), style);
	setItemDelegate(new PenStyleDelegate(this));
	connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(translateCurrentIndex(int)));
}


Qt::PenStyle PenStyleComboBox::currentStyle() const {
	return static_cast<Qt::PenStyle>(currentIndex());
}


void PenStyleComboBox::setCurrentStyle(Qt::PenStyle style) {
	setCurrentIndex(static_cast<int>(style));
}


void PenStyleComboBox::translateCurrentIndex(int index) {
	emit currentIndexChanged(static_cast<Qt::PenStyle>(index));
}


void PenStyleComboBox::paintEvent(QPaintEvent *) {
	QPainter painter(this);
	QStyleOptionComboBox opt;
	initStyleOption(&opt);
	const QRect r = paintComboBoxFrame(this, painter, opt);
	// Without a selection the index is -1, which is no pen style.
	if (currentIndex() < 0)
		return;
	const int yMid = r.top() + r.height() / 2;
	painter.setPen(QPen(Qt::black, 2, currentStyle()));
	painter.drawLine(r.left() + 2, yMid, r.right() - 2, yMid);
}

} // namespace LMP
