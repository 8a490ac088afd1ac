/*
 * Answers the modal widgets of a tested action from a prepared list. A timer looks for the active
 * modal widget every 20 ms, and poll() hands it to the next action or, past the end of the list,
 * counts and closes it. The builder functions make such actions; a failed ASSERT leaves only the
 * action, so its widget stays open for the following poll.
 */
#include "ModalScript.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>

#include "AppGuiTestUtils.h"

namespace apptest {

ModalScript::ModalScript(std::vector<Action> actions) : m_actions(std::move(actions)) {
	m_timer.setInterval(20);
	QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
	m_timer.start();
}


std::size_t ModalScript::done() const {
	return std::min(m_next, m_actions.size());
}


void ModalScript::poll() {
	QWidget * w = QApplication::activeModalWidget();
	if (w == nullptr || !w->isVisible())
		return;
	if (m_next < m_actions.size()) {
		// The index moves on before the call, so an action that fails is not repeated and done()
		// already counts it.
		m_actions[m_next++](w);
		return;
	}
	++m_unexpected;
	if (QDialog * dlg = qobject_cast<QDialog *>(w))
		dlg->reject();
	else
		w->close();
}


namespace {

void keep(BoxText & record, const QMessageBox * box) {
	record.title = box->windowTitle();
	record.text = box->text();
	record.details = box->detailedText();
	record.shown = true;
}

} // namespace


ModalScript::Action answerBox(BoxText & record, QMessageBox::StandardButton button, const QString & screenshot) {
	// record is held by reference and must outlive the script.
	return [&record, button, screenshot](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr) << w->metaObject()->className();
		// Everything is recorded before the click, which closes the box.
		keep(record, box);
		if (!screenshot.isEmpty())
			saveScreenshot(box, screenshot);
		ASSERT_NE(box->button(button), nullptr);
		box->button(button)->click();
	};
}


ModalScript::Action confirmRemoval(BoxText * record) {
	return [record](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr) << w->metaObject()->className();
		if (record != nullptr)
			keep(*record, box);
		QAbstractButton * remove = nullptr;
		for (QAbstractButton * b : box->buttons())
			if (box->buttonRole(b) == QMessageBox::DestructiveRole)
				remove = b;
		ASSERT_NE(remove, nullptr);
		remove->click();
	};
}


void typeIntoFileDialog(QFileDialog * fd, const QString & path) {
	if (path.isEmpty()) {
		fd->reject();
		return;
	}
	// typed as the user would: selectFile leaves a focused name field unchanged
	QLineEdit * name = fd->findChild<QLineEdit *>("fileNameEdit");
	if (name == nullptr) {
		ADD_FAILURE() << "file dialog without name field";
		fd->reject();
		return;
	}
	name->setText(path);
	// accept() is virtual, so the file dialog's own version still runs.
	static_cast<QDialog *>(fd)->accept();	// protected in QFileDialog
}


ModalScript::Action chooseFile(const QString & path, QString * caption) {
	return [path, caption](QWidget * w) {
		QFileDialog * fd = qobject_cast<QFileDialog *>(w);
		ASSERT_NE(fd, nullptr) << w->metaObject()->className();
		if (caption != nullptr)
			*caption = fd->windowTitle();
		typeIntoFileDialog(fd, path);
	};
}

} // namespace apptest
