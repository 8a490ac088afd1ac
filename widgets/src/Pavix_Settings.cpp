/*
 * Holds preferences in public members and moves them to and from a QSettings store, which each
 * method that needs it opens anew by organization and application name. The order that works is
 * setDefaults(), read(), then applyCommandLineArgs(): read() uses current members as fallback for
 * several keys and replaces the language ID, so command-line values have to come last. The two
 * message boxes share maps keyed by dialog ID. A ticked check box changes only these maps; write()
 * carries them to the store.
 */
#include "Pavix_Settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QProcess>
#include <QSettings>

#include "ZEP_ArgParser.h"

namespace Pavix {

namespace {

// The explicit size keeps the conversion from stopping at an embedded null character.
QString fromUtf8(const std::string & s) {
	return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

} // namespace


Settings::Settings(const QString & organization, const QString & appName) :
	m_organization(organization),
	m_appName(appName),
	m_noSplashScreen(false),
	m_maxRecentProjects(10),
	m_undoSize(50),
	// defined values, though callers run setDefaults() before using them
	m_dontUseNativeDialogs(true),
	m_userLogLevelConsole(1),
	m_userLogLevelLogfile(2)
{
}


Settings::~Settings() {
}


// The recent projects, language ID, initial project and remembered dialog answers are not touched,
// so a reset keeps them.
void Settings::setDefaults() {
	// Needs an existing application object; without one Qt cannot tell the directory.
	m_installDir = QCoreApplication::applicationDirPath();
	m_noSplashScreen = false;
	m_maxRecentProjects = 10;
	m_undoSize = 10000;
	m_lastProjectFile.clear();
	m_textEditorExecutable = "geany";
	m_dontUseNativeDialogs = true;
	m_userLogLevelConsole = 1;
	m_userLogLevelLogfile = 2;
}


void Settings::updateArgParser(ZEP::ArgParser & argParser) {
	argParser.addOption(0, "no-splash", "Disables splash screen.", "true|false", "false");
	argParser.addOption(0, "lang", "Specify the program language using a 2 character language ID.",
						"en;de;it;...", "en");
}


void Settings::applyCommandLineArgs(const ZEP::ArgParser & argParser) {
	// The switch can only turn the splash screen off; any other value leaves the member as it is.
	if (argParser.option("no-splash") == "true")
		m_noSplashScreen = true;
	if (argParser.hasOption("lang"))
		m_langId = fromUtf8(argParser.option("lang"));
	// Index 1 is the project file, so at least two entries are needed; further ones are ignored.
	if (argParser.m_args.size() > 1) {
		m_initialProjectFile = fromUtf8(argParser.m_args[1]);
		if (m_initialProjectFile.startsWith("file://", Qt::CaseSensitive))
			m_initialProjectFile = m_initialProjectFile.mid(7);
	}
}


void Settings::read() {
	QSettings settings(m_organization, m_appName);
	m_lastProjectFile = settings.value("LastProjectFile", QString()).toString();
	m_recentProjects = settings.value("RecentProjects", QStringList()).toStringList();
	// The member itself is the fallback here and for the other numbers and flags below, so a key
	// that was never stored leaves the value set by setDefaults().
	m_maxRecentProjects = settings.value("MaxRecentProjects", m_maxRecentProjects).toUInt();
	m_undoSize = settings.value("UndoSize", m_undoSize).toUInt();
	QString editor = settings.value("TextEditorExecutable", m_textEditorExecutable).toString();
	// A stored empty name does not replace the current editor, since openFileInTextEditor()
	// refuses to work without one.
	if (!editor.isEmpty())
		m_textEditorExecutable = editor;
	m_langId = settings.value("LangID", QString()).toString();
	m_userLogLevelConsole = settings.value("UserLogLevelConsole", m_userLogLevelConsole).toInt();
	m_userLogLevelLogfile = settings.value("UserLogLevelLogfile", m_userLogLevelLogfile).toInt();
	m_dontUseNativeDialogs = settings.value("DontUseNativeDialogs", m_dontUseNativeDialogs).toBool();

	// Returns the stored number of entries, 0 when the array does not exist, so that the loop is
	// then skipped.
	int count = settings.beginReadArray("DoNotShowAgainDialogs");
	for (int i = 0; i < count; ++i) {
		settings.setArrayIndex(i);
		QString id = settings.value("DialogID").toString();
		bool checked = settings.value("Checked", false).toBool();
		// Entries are merged into the map, not swapped for it: IDs known only in memory survive a
		// read(), and IDs in both take the stored value.
		if (!id.isEmpty())
			m_doNotShowAgainDialogs[id] = checked;
	}
	// Closes the key prefix of this array; otherwise the next array would be looked up inside it.
	settings.endArray();

	// Answers have an array of their own and are matched to the flags by dialog ID, not by index,
	// so the two arrays may differ in length.
	count = settings.beginReadArray("DoNotShowAgainDialogsAnswer");
	for (int i = 0; i < count; ++i) {
		settings.setArrayIndex(i);
		QString id = settings.value("DialogID").toString();
		int answer = settings.value("Answer", 0).toInt();
		if (!id.isEmpty())
			m_doNotShowAgainDialogAnswers[id] = static_cast<QMessageBox::StandardButton>(answer);
	}
	settings.endArray();
}


// Both results are overwritten, with empty arrays when nothing has been stored yet.
void Settings::readMainWindowSettings(QByteArray & geometry, QByteArray & state) {
	QSettings settings(m_organization, m_appName);
	geometry = settings.value("MainWindowGeometry", QByteArray()).toByteArray();
	state = settings.value("MainWindowState", QByteArray()).toByteArray();
}


// Geometry and state are stored as passed, so empty arguments replace a layout saved before.
void Settings::write(QByteArray geometry, QByteArray state) {
	QSettings settings(m_organization, m_appName);
	settings.setValue("LastProjectFile", m_lastProjectFile);
	settings.setValue("RecentProjects", m_recentProjects);
	settings.setValue("MaxRecentProjects", m_maxRecentProjects);
	settings.setValue("UndoSize", m_undoSize);
	settings.setValue("TextEditorExecutable", m_textEditorExecutable);
	settings.setValue("LangID", m_langId);
	settings.setValue("UserLogLevelConsole", m_userLogLevelConsole);
	settings.setValue("UserLogLevelLogfile", m_userLogLevelLogfile);
	settings.setValue("DontUseNativeDialogs", m_dontUseNativeDialogs);
	settings.setValue("MainWindowGeometry", geometry);
	settings.setValue("MainWindowState", state);

	// without a size announced; an empty map still writes an (empty) array
	settings.beginWriteArray("DoNotShowAgainDialogs");
	// The index drives the array size that endArray() records: three entries use indices 0 to 2
	// and give size 3. When the map has shrunk, read() stops at the new size and does not reach
	// older entries behind it.
	int i = 0;
	for (auto it = m_doNotShowAgainDialogs.constBegin(); it != m_doNotShowAgainDialogs.constEnd(); ++it, ++i) {
		settings.setArrayIndex(i);
		settings.setValue("DialogID", it.key());
		settings.setValue("Checked", it.value());
	}
	settings.endArray();

	settings.beginWriteArray("DoNotShowAgainDialogsAnswer");
	i = 0;
	for (auto it = m_doNotShowAgainDialogAnswers.constBegin(); it != m_doNotShowAgainDialogAnswers.constEnd(); ++it, ++i) {
		settings.setArrayIndex(i);
		settings.setValue("DialogID", it.key());
		// Stored as the button's number, for example 16384 for QMessageBox::Yes, which read()
		// casts back.
		settings.setValue("Answer", static_cast<int>(it.value()));
	}
	settings.endArray();
}


bool Settings::openFileInTextEditor(QWidget * parent, const QString & filepath) const {
	if (m_textEditorExecutable.isEmpty()) {
		QMessageBox::critical(parent, QCoreApplication::translate("Settings", "Missing user preferences"),
							  QCoreApplication::translate("Settings", "Please open the preferences dialog and specify a text editor first!"),
							  QMessageBox::Ok);
		return false;
	}
	// no shell: the file path is a single argument, whatever characters it holds
	bool started = QProcess::startDetached(m_textEditorExecutable, QStringList() << filepath);
	// Only a failed launch is noticed here. The editor runs detached, so its exit code and what it
	// makes of the file stay unknown.
	if (!started) {
		QMessageBox::critical(parent, QCoreApplication::translate("Settings", "Error starting external application"),
							  QCoreApplication::translate("Settings", "Text editor '%1' could not be started.").arg(m_textEditorExecutable),
							  QMessageBox::Ok);
		return false;
	}
	return true;
}


void Settings::showDoNotShowAgainMessage(QWidget * parent, const QString & doNotShowAgainDialogID,
										 const QString & title, const QString & msg)
{
	// contains() comes first because operator[] on this map would insert an entry for every ID
	// merely asked about.
	if (m_doNotShowAgainDialogs.contains(doNotShowAgainDialogID) && m_doNotShowAgainDialogs[doNotShowAgainDialogID])
		return;
	QMessageBox msgBox(QMessageBox::Information, title, msg, QMessageBox::Ok, parent);
	// The box is the parent and lives on the stack, so the check box can still be read after
	// exec() and is deleted together with the box.
	QCheckBox * checkBox = new QCheckBox(QCoreApplication::translate("Settings", "Do not show this dialog again."), &msgBox);
	msgBox.setCheckBox(checkBox);
	msgBox.exec();
	if (checkBox->isChecked())
		m_doNotShowAgainDialogs[doNotShowAgainDialogID] = true;
}


QMessageBox::StandardButton Settings::showDoNotShowAgainQuestion(QWidget * parent, const QString & doNotShowAgainDialogID,
																 const QString & title, const QString & question,
																 QMessageBox::StandardButtons buttons)
{
	// A dialog is skipped only if its flag is true; an entry stored as false still shows the
	// question.
	if (m_doNotShowAgainDialogs.contains(doNotShowAgainDialogID) && m_doNotShowAgainDialogs[doNotShowAgainDialogID])
		return m_doNotShowAgainDialogAnswers[doNotShowAgainDialogID]; // inserts NoButton when missing
	QMessageBox msgBox(QMessageBox::Question, title, question, buttons, parent);
	QCheckBox * checkBox = new QCheckBox(QCoreApplication::translate("Settings", "Do not show this dialog again."), &msgBox);
	msgBox.setCheckBox(checkBox);
	QMessageBox::StandardButton result = static_cast<QMessageBox::StandardButton>(msgBox.exec());
	// Flag and answer are set together, so that a silenced question has an answer to return.
	// Whatever button ended the box is remembered, also one chosen by Escape.
	if (checkBox->isChecked()) {
		m_doNotShowAgainDialogs[doNotShowAgainDialogID] = true;
		m_doNotShowAgainDialogAnswers[doNotShowAgainDialogID] = result;
	}
	return result;
}

} // namespace Pavix
