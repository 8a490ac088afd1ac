#ifndef ModalScriptH
#define ModalScriptH

// Scripted answers to the modal widgets (file dialogs, message boxes) that a tested
// action opens.

#include <cstddef>
#include <functional>
#include <vector>

#include <QMessageBox>
#include <QString>
#include <QTimer>

class QFileDialog;
class QWidget;

namespace apptest {

/*! Acts, in order, on each modal widget that appears while it lives (each action
	must close its widget); a modal widget beyond the list is counted and rejected. */
class ModalScript {
public:
	using Action = std::function<void(QWidget *)>;

	explicit ModalScript(std::vector<Action> actions = std::vector<Action>());

	/*! Number of the actions that ran. */
	std::size_t done() const;
	std::size_t expected() const { return m_actions.size(); }
	int unexpected() const { return m_unexpected; }

private:
	void poll();

	std::vector<Action>	m_actions;
	std::size_t			m_next = 0;
	int					m_unexpected = 0;
	QTimer				m_timer;
};

/*! What a message box showed. */
struct BoxText {
	QString		title;
	QString		text;
	QString		details;
	bool		shown = false;
};

/*! Records a message box and presses button; with a screenshot name, the box is saved
	as screenshot first. */
ModalScript::Action answerBox(BoxText & record, QMessageBox::StandardButton button = QMessageBox::Ok,
							  const QString & screenshot = QString());

/*! Records the question before a removal and clicks its Remove (destructive) button. */
ModalScript::Action confirmRemoval(BoxText * record = nullptr);

/*! Types path into the file dialog and accepts it (empty: cancel). */
void typeIntoFileDialog(QFileDialog * dialog, const QString & path);

/*! Chooses path in a file dialog, typed as the user would. */
ModalScript::Action chooseFile(const QString & path, QString * caption = nullptr);

} // namespace apptest

#endif // ModalScriptH
