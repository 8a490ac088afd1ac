#ifndef AROGUI_ClimateItemDelegateH
#define AROGUI_ClimateItemDelegateH

#include <QItemDelegate>
#include <QPixmap>

#include "AROGUI_Settings.h"

class QBitArray;

namespace AROGUI {

/*! Paints the data-type markers of a station (a QBitArray in the decoration role)
	as coloured bars; every other cell is painted as usual.
*/
class ClimateItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	ClimateItemDelegate(Settings settings, QObject * parent = nullptr);
	~ClimateItemDelegate() override;

	/*! Marker picture for a cell: one 6 pixel wide bar per set bit (at least five bits). */
	QPixmap createTypePixmap(const QBitArray & markers, const QRect & rect) const;

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

private:
	Settings	m_settings;
};

} // namespace AROGUI

#endif // AROGUI_ClimateItemDelegateH
