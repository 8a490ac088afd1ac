#ifndef Pavix_TableCellIconH
#define Pavix_TableCellIconH

#include <QWidget>

#include "Pavix_TooltipPopupController.h"

class QTableWidget;

namespace Pavix {

/*! Icon for a table cell that switches its picture while its row is selected and shows a
	help bubble on hover.
*/
class TableCellIcon : public QWidget {
	Q_OBJECT
public:
	explicit TableCellIcon(QWidget * parent = nullptr);

	void setTooltipText(const QString & text);
	bool isRowSelected() const;

	/*! Resource path or "qrc:" URL of the picture for all cell icons. */
	static void setNormalIcon(const QString & resource);
	static void setSelectedIcon(const QString & resource);

	QTableWidget * tableWidget() const { return m_tableWidget; }
	/*! The picture painted now (null when nothing is painted), and where. */
	QPixmap currentPixmap(QPoint * topLeft = nullptr) const;

	TooltipPopupController & popupController() { return m_popupController; }

protected:
	void paintEvent(QPaintEvent * event) override;
	void showEvent(QShowEvent * event) override;
	bool event(QEvent * event) override;

private:
	TooltipPopupController	m_popupController;
	QTableWidget *			m_tableWidget = nullptr;

	static QString			m_normalIcon;
	static QString			m_selectedIcon;
};

} // namespace Pavix

#endif // Pavix_TableCellIconH
