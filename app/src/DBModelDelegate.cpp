/*
 * Gives the cells of marked rows their own background and text colour, and leaves the drawing of
 * the contents to QItemDelegate.
 */
#include "DBModelDelegate.h"

#include <QColor>
#include <QPainter>

#include <Pavix_Style.h>

DBModelDelegate::DBModelDelegate(QObject * parent) :
	QItemDelegate(parent)
{
}


void DBModelDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	const bool builtin = index.model() != nullptr && index.data(Qt::UserRole + 1).toBool();
	if (!builtin) {
		QItemDelegate::paint(painter, option, index);
		return;
	}
	const bool alternate = option.features & QStyleOptionViewItem::Alternate;
	painter->fillRect(option.rect, QColor(alternate ? Pavix::Style::AlternativeBackgroundDark
												 : Pavix::Style::AlternativeBackgroundBright));
	// The option is const, so the text colour goes into a copy; the fill comes first because it
	// would cover the text.
	QStyleOptionViewItem opt(option);
	opt.palette.setColor(QPalette::Text, QColor(Pavix::Style::AlternativeBackgroundText));
	QItemDelegate::paint(painter, opt, index);
}
