#ifndef MainWindowTestUtilsH
#define MainWindowTestUtilsH

// Helpers of the main window's tests: a fresh window, answers to its message boxes and file
// dialogs, and small project files.

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QMessageBox>
#include <QString>

class QAbstractButton;
class QTableView;
class QWidget;
class RoomModelDialog;

namespace MV {
	class Database;
	class Room;
}

namespace mainwindowtest {

QString readFile(const QString & path);
QByteArray fileHash(const QString & path);

/*! A fresh start: no last project, no rejected version, automatic saving off. */
void clearSettings();

/*! The window once its set-up and initial sizing have run; waited for up to waitMs (a window
	whose start fails never shows). */
std::unique_ptr<RoomModelDialog> openWindow(int waitMs = 30000);

/*! Text and title of the next message box, closed with the given button. */
struct SeenBox {
	QString title;
	QString text;
};
std::shared_ptr<SeenBox> closeNextBox(QMessageBox::StandardButton button = QMessageBox::Ok);

/*! Answers the next file dialog with path (empty: cancel). */
void answerFileDialog(const QString & path);
/*! An answer for modalsDuring(): file dialogs get path, message boxes the button. */
std::function<void(QWidget *)> answerWith(const QString & path, QMessageBox::StandardButton button = QMessageBox::Ok);

QAbstractButton * buttonWithText(QWidget * parent, const QString & text);

/*! Writes the demonstration room as a project file, ending after days (0: the whole year);
	prepare, when given, changes the room before it is written. */
QString writeDemoProject(const QString & path, MV::Database & db, double days,
						 const std::function<void(MV::Room &)> & prepare = nullptr);

/*! Gives the room's first construction a user copy of its type, named "Wall of our own" (its
	layers can be edited), and lists it on the construction page; returns the copy's id. */
unsigned int giveFirstConstructionAnOwnType(RoomModelDialog & w);
/*! The construction page's list of types, with type id made the current row when it is
	listed; null when the page has no list. */
QTableView * selectConstructionType(RoomModelDialog & w, unsigned int id);

/*! One modal widget that appeared while an action ran. */
struct SeenModal {
	QString className;
	QString title;
	QString text;		// message boxes only
	QMessageBox::Icon icon = QMessageBox::NoIcon;
};

/*! Runs action; every modal widget that appears meanwhile is recorded and handed to answer,
	which must close it (a message box without answer is closed with Cancel, else rejected).
	Nothing is left waiting afterwards, so a box that does not come cannot catch a later one. */
std::vector<SeenModal> modalsDuring(const std::function<void()> & action,
									const std::function<void(QWidget *)> & answer = nullptr);

/*! Presses key with Ctrl (and the further modifiers) in focus, as the user does, with window
	active; the modal widgets that appear meanwhile are handed to answer as by modalsDuring().
	None when focus does not get the focus. The buttons click after a short animation, which is
	waited for. */
std::vector<SeenModal> pressCtrl(QWidget & window, QWidget * focus, Qt::Key key,
								 const std::function<void(QWidget *)> & answer = nullptr,
								 Qt::KeyboardModifiers further = Qt::NoModifier);

/*! Closes the window, answering a save question with Discard; true when it closed. */
bool closeDiscarding(QWidget & window);

/*! Clicks the message box's button (rejects the box without one). */
void clickBoxButton(QWidget * box, QMessageBox::StandardButton button);

} // namespace mainwindowtest

#endif // MainWindowTestUtilsH
