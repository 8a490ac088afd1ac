/*
 * Paints a row in two layers: the base class draws the item, then a sample line goes on top.
 */
#include "Lmp_PenStyleDelegate.h"

#include <QPainter>

namespace LMP {

PenStyleDelegate::PenStyleDelegate(QObject * parent) :
	QItemDelegate(parent)
{
}


void PenStyleDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	QItemDelegate::paint(painter, option, index);
	const QRect & r = option.rect;
	const int yMid = r.top() + r.height() / 2;
	// The painter belongs to the caller, so its pen is put back afterwards.
	painter->save();
	painter->setPen(QPen(Qt::black, 2, static_cast<Qt::PenStyle>(index.row())));
	painter->drawLine(r.left() + 2, yMid, r.right() - 2, yMid);
	painter->restore();
}

} // namespace LMP
