/*
 * Fills the cell background or draws the capability bars first and then leaves the text and
 * selection to QItemDelegate, which paints over them. The model steers this through two roles of
 * each index: Qt::UserRole + 3 names the column's parameter, Qt::UserRole + 2 tells whether the
 * material is built in.
 */
#include "Pavix_MaterialDBItemDelegate.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>

#include "Pavix_MaterialBase.h"
#include "Pavix_Style.h"

namespace Pavix {

MaterialDBItemDelegate::MaterialDBItemDelegate(QObject * parent) :
	QItemDelegate(parent),
	m_userColor(Qt::white)
{
	setDefaultColors();
}


void MaterialDBItemDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option,
								   const QModelIndex & index) const
{
	QStyleOptionViewItem opt(option);
	const int p = index.data(Qt::UserRole + 3).toInt();
	if (p == MaterialBase::MP_PARA_VIEW) {
		const QPixmap pix = index.data(Qt::DecorationRole).value<QPixmap>();
		if (!pix.isNull()) {
			// drawPixmap() scales to this rectangle: a pixmap 36 pixels wide is squeezed to 30 in
			// a 30 pixel cell.
			const QRect target(opt.rect.topLeft(), QSize(std::min(opt.rect.width(), pix.width()), opt.rect.height()));
			painter->drawPixmap(target, pix);
		}
	}
	else if (m_alternatingColors) {
		const bool builtIn = index.data(Qt::UserRole + 2).toBool();
		if (builtIn) {
			const bool alternate = opt.features & QStyleOptionViewItem::Alternate;
			painter->fillRect(opt.rect, alternate ? m_colorDark : m_colorBright);
		}
		else {
			painter->fillRect(opt.rect, m_userColor);
		}
	}
	// Comes last, since a background filled after it would cover the text.
	QItemDelegate::paint(painter, opt, index);
}


void MaterialDBItemDelegate::setDefaultColors() {
	m_colorBright = QColor(Style::AlternativeBackgroundBright);
	m_colorDark = QColor(Style::AlternativeBackgroundDark);
}


void MaterialDBItemDelegate::setUserDefinedColors(const QColor & bright, const QColor & dark) {
	m_colorBright = bright;
	m_colorDark = dark;
}


void MaterialDBItemDelegate::setUserColor(const QColor & color) {
	m_userColor = color;
}


void MaterialDBItemDelegate::setAlternatingColors(bool alternating) {
	m_alternatingColors = alternating;
}

} // namespace Pavix
