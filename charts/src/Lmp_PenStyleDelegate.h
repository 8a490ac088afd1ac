#ifndef Lmp_PenStyleDelegateH
#define Lmp_PenStyleDelegateH

#include <QItemDelegate>

namespace LMP {

/*! Draws row n of a list as a sample line in pen style n. */
class PenStyleDelegate : public QItemDelegate {
	Q_OBJECT
public:
	explicit PenStyleDelegate(QObject * parent);

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
};

} // namespace LMP

#endif // Lmp_PenStyleDelegateH
