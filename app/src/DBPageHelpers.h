#ifndef DBPageHelpersH
#define DBPageHelpersH

#include <QList>
#include <QModelIndex>
#include <QString>

class QHBoxLayout;
class QItemSelectionModel;
class QTableView;
class QToolButton;
class QWidget;

/*! What the database pages share in building their list and acting on its selection. */
class DBPageHelpers {
public:
	DBPageHelpers() = delete;

	/*! A tool button with a 32 x 32 icon from ":/gfx/" and a tool tip. */
	static QToolButton * toolButton(QWidget * parent, const char * objectName, const char * iconFile,
									const QString & toolTip);
	/*! The buttons left-aligned in a row without margins. */
	static QHBoxLayout * buttonRow(const QList<QToolButton *> & buttons);

	/*! Whole rows, one at a time, 19 pixel rows without vertical header, alternating
		colours; columns 0 (id) and 1 (icon) fixed at 60 and 22 pixels, column 2 (name)
		stretching from 120 pixels; the other columns resize to their contents. */
	static void setupItemTable(QTableView * view);

	/*! Clears the selection and makes the range from first to last (one row) current and selected. */
	static void selectRow(QItemSelectionModel * selection, const QModelIndex & first, const QModelIndex & last);
	/*! Clears the selection and the current index (the page's editor empties). */
	static void clearCurrent(QItemSelectionModel * selection);
};

#endif // DBPageHelpersH
