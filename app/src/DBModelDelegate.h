#ifndef DBModelDelegateH
#define DBModelDelegateH

#include <QItemDelegate>

/*! Paints the rows of built-in database items (role Qt::UserRole + 1 true) yellow
	with dark red text, so they stand out from the user's own items. Every other
	cell is painted as by QItemDelegate. */
class DBModelDelegate : public QItemDelegate {
	Q_OBJECT
public:
	explicit DBModelDelegate(QObject * parent);

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
};

#endif // DBModelDelegateH
