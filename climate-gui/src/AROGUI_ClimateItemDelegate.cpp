/*
 * Draws the bit array in a cell's decoration role as coloured bars in place of the normal content;
 * cells without a decoration, or too flat for a picture, go to QItemDelegate.
 */
#include "AROGUI_ClimateItemDelegate.h"

#include <algorithm>

#include <QBitArray>
#include <QPainter>

namespace AROGUI {

ClimateItemDelegate::ClimateItemDelegate(Settings settings, QObject * parent) :
	QItemDelegate(parent),
	m_settings(settings)
{
}


ClimateItemDelegate::~ClimateItemDelegate() = default;


QPixmap ClimateItemDelegate::createTypePixmap(const QBitArray & markers, const QRect & rect) const {
	// QRect::bottom() is top + height - 1, so a cell 20 pixels high gives h = 19 and a picture 18
	// pixels high, with bars on rows 0 to 17.
	const int h = rect.bottom() - rect.top();
	if (h - 1 <= 0)
		return QPixmap();
	QPixmap pixmap(36, h - 1);
	pixmap.fill(Qt::transparent);
	QPainter p(&pixmap);
	p.setPen(Qt::NoPen);
	const int count = std::min(5, markers.size());
	for (int i = 0; i < count; ++i) {
		if (!markers.testBit(i))
			continue;
		p.setBrush(QBrush(m_settings.m_dataTypeColors[i], Qt::SolidPattern));
		p.drawRect(QRect(QPoint(6 * i, 0), QPoint(6 * i + 5, h - 2)));
	}
	return pixmap;
}


void ClimateItemDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option,
								const QModelIndex & index) const
{
	const QVariant deco = index.isValid() ? index.model()->data(index, Qt::DecorationRole) : QVariant();
	if (deco.isValid()) {
		const QPixmap pixmap = createTypePixmap(deco.toBitArray(), option.rect);
		if (!pixmap.isNull()) {
			// The picture is stretched to the full cell height and squeezed when the cell is
			// narrower than its 36 pixels.
			const QRect target(option.rect.left(), option.rect.top(),
							   std::min(option.rect.width(), pixmap.width()), option.rect.height());
			painter->drawPixmap(target, pixmap);
			return;
		}
	}
	QItemDelegate::paint(painter, option, index);
}

} // namespace AROGUI
