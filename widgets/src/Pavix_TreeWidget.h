#ifndef Pavix_TreeWidgetH
#define Pavix_TreeWidgetH

#include <QTreeWidget>

namespace Pavix {

/*! Tree widget that makes the row height of an item available to its owner. */
class TreeWidget : public QTreeWidget {
	Q_OBJECT
public:
	explicit TreeWidget(QWidget * parent = nullptr) : QTreeWidget(parent) {}

	int rowHeight(const QModelIndex & index) const { return QTreeWidget::rowHeight(index); }
	int rowHeight(const QTreeWidgetItem * item) const { return QTreeWidget::rowHeight(indexFromItem(item, 0)); }
};

} // namespace Pavix

#endif // Pavix_TreeWidgetH
