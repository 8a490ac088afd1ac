// Project files of the main window: open, save, save as, new and closing.
#include "RoomModelDialog.h"
#include "SimulationRun.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedLayout>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <cstring>
#include <utility>

#include <ZEP_FileUtils.h>
#include <ZEP_messages.h>

#include <Pavix_Locale.h>

#include <MV_Constants.h>
#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>

#include "ButtonBar.h"
#include "ConstructionDBWidget.h"
#include "ConstructionTableModel.h"
#include "FileErrorText.h"
#include "ListedItemsNote.h"
#include "MaterialDBWidget.h"
#include "ProjectDatabaseImport.h"
#include "RefusedInputs.h"
#include "RefusedInputsQuestion.h"
#include "ReportSettings.h"
#include "ShadingDBWidget.h"
#include "WindowDBWidget.h"

namespace {

QString projectFileFilter() {
	return RoomModelDialog::tr("Room model projects (*.rmxml);;All files(*.*)");
}

/*! The project the next start opens, in one form whoever writes it (an absolute path, so that
	a start in another folder finds it); written as soon as a project is opened or saved, so
	that a crash does not bring back an older one. */
void rememberLastProject(const QString & path) {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	settings.setValue("LastOpenedProject", path.isEmpty() ? path : QFileInfo(path).absoluteFilePath());
}

/*! What the room read otherwise than its file gives it (MV::Room::m_areaReadings), one
	paragraph per construction, named as the room's table shows it; empty when nothing. */
ListedItemsNote areaReadingsNote(const MV::Room & room, const MV::Database & db, const QString & path) {
	QStringList lines;
	const Pavix::Locale locale;
	for (const MV::Room::AreaReading & r : room.m_areaReadings) {
		if (r.m_construction >= room.m_constructions.size())
			continue;
		const MV::RoomConstruction & c = room.m_constructions[r.m_construction];
		const MV::ConstructionType * ct = db.constructionById(c.m_constructionId);
		const QString name = RoomModelDialog::tr("Construction %1 of the room (%2, %3, %4)").arg(r.m_construction)
			.arg(ct != nullptr ? ct->name() : ConstructionTableModel::unknownConstructionTypeText(),
				 ConstructionTableModel::typeText(c.m_type), ConstructionTableModel::compassText(c.m_orientation));
		const QString window = locale.toString(r.m_windowArea, 'f', 2);
		const QString wall = locale.toString(c.m_area, 'f', 2);
		if (r.m_kind == MV::Room::AreaReading::WINDOW_AREA_AS_WALL)
			lines << name + ":\n" + RoomModelDialog::tr("a window area of %1 m² without window type is wall, as "
				"choosing no window in the table makes it: %2 m² of wall, no window.").arg(window, wall);
		else
			lines << name + ":\n" + RoomModelDialog::tr("a window area of %1 m² is left out: only outside "
				"constructions have windows. The wall keeps its %2 m².").arg(window, wall);
	}
	ListedItemsNote note;
	note.m_parts = {ListedItemsNote::plain(RoomModelDialog::tr("The project '%1' has window areas that the room model "
		"counts neither as wall nor as window. They are read as the construction table makes such a row:").arg(path)
		+ "\n\n"),
		ListedItemsNote::around("%1\n\n", lines, "\n\n"),
		ListedItemsNote::plain(RoomModelDialog::tr("The table, the simulation, the report and the exports count these "
												  "areas; saving the project stores them so."))};
	return note;
}

/*! Items of all four kinds; storing project items only adds. */
std::size_t itemCount(const MV::Database & db) {
	return db.m_materials.size() + db.m_constructions.size() + db.m_windows.size() + db.m_shadingTypes.size();
}

} // namespace


bool RoomModelDialog::loadProject(const QString & path, bool silent) {
	const char * const FUNC_ID = "[RoomModelDialog::loadProject]";
	// nothing of the window changes before the file has been read completely
	MV::Room room;
	MV::Database db(*m_db);
	// why the reading stopped; the reader still says where
	SimulationRun::ProjectReadFailure failure;
	if (!SimulationRun::readProjectFile(path, room, db, failure)) {
		if (failure.opened)
			ZEP::ZEP_Message(QString("Cannot read project file '%1' (line %2, column %3): %4")
							 .arg(path, QString::number(failure.line), QString::number(failure.column), failure.reason)
							 .toStdString(), ZEP::MT_ERROR, FUNC_ID, -1);
		if (!silent)
			QMessageBox::critical(this, tr("Read Error"), SimulationRun::projectReadErrorText(path, failure));
		return false;
	}

	m_buttonBar->toolButtonExport->setEnabled(false);
	m_lastPath = QFileInfo(path).absoluteFilePath();
	*m_db = db;
	*m_room = room;
	showNewProject(path);
	rememberLastProject(path);
	// said once as the project opens, over the window (at the start, once it is shown)
	const ListedItemsNote readings = areaReadingsNote(*m_room, *m_db, path);
	if (!readings.isEmpty()) {
		auto say = [this, readings]() { readings.exec(this, QMessageBox::Information, tr("Project"), "areaReadingsNote"); };
		if (isVisible())
			say();
		else
			QTimer::singleShot(0, this, say);
	}
	return true;
}


void RoomModelDialog::showNewProject(const QString & path) {
	m_room->m_projectFile = path;
	m_projectFilePath = path;
	// the results belong to the project before
	clearResults();
	setCurrentPage(0);
	m_materialDBWidget->updateFromDatabase();
	m_constructionDBWidget->updateFromDatabase();
	m_windowDBWidget->updateFromDatabase();
	m_shadingDBWidget->updateFromDatabase();
	showProjectFileInTitle();
	updateInput();
	// a project counts as unchanged until it is edited
	m_savedState = projectState();
	m_backedUpFiles.clear();
}


QByteArray RoomModelDialog::projectState() const {
	return m_room->projectXml(m_db.get());
}


bool RoomModelDialog::isModified() const {
	return projectState() != m_savedState;
}


QByteArray RoomModelDialog::runInputState() const {
	MV::Room room = *m_room;
	room.m_projectInformation = MV::ProjectInformation();
	return room.projectXml(m_db.get());
}


void RoomModelDialog::onToolButtonLoadClicked() {
	// the current project is replaced: unsaved edits are offered for saving first
	const int answer = askSaveProject();
	if (answer == QMessageBox::Cancel)
		return;
	if (answer == QMessageBox::Save && !(m_projectFilePath.isEmpty() ? saveAs() : saveCurrent()))
		return;
	const QString file = QFileDialog::getOpenFileName(this, tr("Open Room-Model Project"), m_lastPath,
		projectFileFilter(), nullptr, QFileDialog::DontUseNativeDialog);
	if (!file.isEmpty())
		loadProject(file, false);
}


bool RoomModelDialog::writeProjectFile(const QString & path) {
	QString errorText;
	int error = 0;
	if (!m_room->writeProjectFile(path, m_db.get(), errorText, &error)) {
		ZEP::ZEP_Message(QString("Couldn't write the project file '%1': %2").arg(path, errorText).toStdString(),
						 ZEP::MT_ERROR, "[RoomModelDialog::writeProjectFile]", -1);
		// the project stays as modified as it was: the close question still comes
		// without a system error the project holds a value its file cannot hold, which the text names
		QMessageBox::critical(this, tr("Write Error"),
			tr("Couldn't write the project file '%1': %2.\nThe project has not been saved.")
				.arg(path, error == 0 && !errorText.isEmpty() ? errorText : FileErrorText::reasonOfErrno(error)));
		return false;
	}
	m_room->m_projectFile = path;
	m_projectFilePath = path;
	m_savedState = projectState();
	showProjectFileInTitle();
	rememberLastProject(path);
	return true;
}


void RoomModelDialog::showProjectFileInTitle() {
	// the file name alone, whichever way the project got its file
	setWindowTitle(windowTitleText(QFileInfo(m_projectFilePath).fileName()));
}


QString RoomModelDialog::proposedFileName() const {
	if (!m_projectFilePath.isEmpty())
		return m_projectFilePath;
	// a project without file gets a name of its own in the last folder, never another project's file
	const QFileInfo last(m_lastPath);
	const QString dir = m_lastPath.isEmpty() ? QDir::homePath()
											 : (last.isDir() ? last.absoluteFilePath() : last.absolutePath());
	// no blanks: the model export builds Modelica names from the file name
	const QString base = tr("new_project");
	QString file = QDir(dir).filePath(base + ".rmxml");
	for (int i = 2; QFileInfo::exists(file); ++i)
		file = QDir(dir).filePath(QString("%1_%2.rmxml").arg(base).arg(i));
	return file;
}


QString RoomModelDialog::askSaveFileName() {
	QString file = QFileDialog::getSaveFileName(this, tr("Select Room-Model Project File"), proposedFileName(),
		projectFileFilter(), nullptr, QFileDialog::DontUseNativeDialog);
	if (file.isEmpty())
		return file;
	if (QFileInfo(file).suffix() != "rmxml")
		file += ".rmxml";
	m_lastPath = QFileInfo(file).absoluteFilePath();
	return file;
}


bool RoomModelDialog::makeBackup(const QString & file) {
	// the backup keeps the file as it was before this project was opened: later saves keep it
	const QString key = QFileInfo(file).absoluteFilePath();
	if (m_backedUpFiles.contains(key))
		return true;
	if (QFileInfo::exists(file)) {
		// a name that leaves no room for ".bak" gets a shortened one of its own
		int error = 0;
		const std::string backupName = ZEP::name_beside(QFile::encodeName(file).toStdString(), ".bak", &error);
		const QString backup = backupName.empty() ? file + ".bak" : QFile::decodeName(backupName.c_str());
		// an earlier backup stays whole until the new one is complete
		if (error == 0)
			ZEP::copy_file_whole(QFile::encodeName(file).toStdString(), backupName, &error);
		if (error != 0) {
			ZEP::ZEP_Message(QString("Couldn't write the backup copy '%1': %2").arg(backup,
							 QString::fromLocal8Bit(std::strerror(error))).toStdString(),
							 ZEP::MT_ERROR, "[RoomModelDialog::makeBackup]", -1);
			QMessageBox box(QMessageBox::Warning, tr("Backup Error"),
				tr("Couldn't write the backup copy '%1': %2.\n\nSave the project anyway?")
					.arg(backup, FileErrorText::reasonOfErrno(error)),
				QMessageBox::Save | QMessageBox::Cancel, this);
			box.setDefaultButton(QMessageBox::Cancel);
			if (box.exec() != QMessageBox::Save)
				return false;
		}
	}
	m_backedUpFiles.insert(key);
	return true;
}


void RoomModelDialog::onToolButtonSaveClicked() {
	saveAs();
}


bool RoomModelDialog::refusedInputsConfirmed(RefusedInputs::Use use) {
	// an input field being edited commits its value first
	QWidget * button = use == RefusedInputs::Use::Save ? m_buttonBar->toolButtonSave : m_buttonBar->toolButtonUpdate;
	button->setFocus();
	RefusedInputs::Fields project;
	for (int i = 0; i < m_tabWidget->count(); ++i)
		project += RefusedInputs::describe(m_tabWidget->widget(i), m_tabWidget->tabText(i), tr("the project holds %1"));
	// the database pages store into the database, not into the project file
	RefusedInputs::Fields database;
	const std::pair<QWidget *, QString> databasePages[] = {
		{m_materialDBWidget, tr("Material database")}, {m_constructionDBWidget, tr("Construction database")},
		{m_windowDBWidget, tr("Window database")}, {m_shadingDBWidget, tr("Shading type database")}};
	for (const auto & page : databasePages)
		database += RefusedInputs::describe(page.first, page.second, tr("the database holds %1"));
	const RefusedInputs::Question question(use, project, database);
	if (!question.needed())
		return true;
	const RefusedInputs::Question::Answer answer = question.ask(this);
	if (answer == RefusedInputs::Question::GoThere) {
		const RefusedInputs::Place place = question.firstPlace();
		// the room's pages or the database page that holds the field
		for (int page = 0; page < m_stackedLayout->count() && place.field != nullptr; ++page)
			if (m_stackedLayout->widget(page)->isAncestorOf(place.field))
				setCurrentPage(page);
		RefusedInputs::reveal(place);
	}
	return answer == RefusedInputs::Question::Anyway;
}


bool RoomModelDialog::saveAs() {
	if (!refusedInputsConfirmed(RefusedInputs::Use::Save))
		return false;
	const QString file = askSaveFileName();
	if (file.isEmpty())
		return false;
	return saveTo(file);
}


bool RoomModelDialog::storeProjectDatabaseItems() {
	const std::size_t before = itemCount(*m_db);
	const bool stored = ProjectDatabaseImport::storeEmbeddedDatabaseItems(*m_db, *m_room, this,
		[this](const MV::Database::MergeResult & merged) { showMergedUserDatabase(merged); });
	// the pages' lists were told nothing of the user copies
	if (itemCount(*m_db) != before && m_materialDBWidget != nullptr) {
		m_materialDBWidget->showAddedItems();
		m_constructionDBWidget->showAddedItems();
		m_windowDBWidget->showAddedItems();
		m_shadingDBWidget->showAddedItems();
	}
	return stored;
}


bool RoomModelDialog::storeAndWrite(const QString & file) {
	return storeProjectDatabaseItems() && makeBackup(file) && writeProjectFile(file);
}


bool RoomModelDialog::saveTo(const QString & file) {
	if (!storeAndWrite(file))
		return false;
	QMessageBox::information(this, tr("Room-Model"), tr("Wrote project file '%1'.").arg(file));
	return true;
}


void RoomModelDialog::save() {
	if (m_projectFilePath.isEmpty())
		saveAs();
	else
		saveCurrent();
}


bool RoomModelDialog::saveCurrent() {
	// the title follows the write, in the form that opening gives it
	return refusedInputsConfirmed(RefusedInputs::Use::Save) && saveTo(m_projectFilePath);
}


void RoomModelDialog::storeSettings(bool withRejectedVersion) {
	rememberLastProject(m_room->m_projectFile);
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	if (withRejectedVersion)
		settings.setValue("NewestRejectedVersion", m_newestRejectedVersion);
	m_reportSettings->writeSettings(settings);
}


int RoomModelDialog::askSaveProject(bool runGoing) {
	// nothing to lose: the project is as its file holds it
	if (!isModified())
		return QMessageBox::Discard;
	QString text = tr("Would you like to save the project file?");
	if (runGoing)
		text = tr("Closing the window stops the running calculation, even if you cancel here.") + "\n\n" + text;
	QMessageBox box(QMessageBox::Question, tr("Save Project File"), text,
					QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
	box.setDefaultButton(static_cast<QPushButton *>(nullptr));
	return box.exec();
}


void RoomModelDialog::resetToNewProject() {
	m_db->clearProjectData();
	MV::Room room;
	room.setTestData();
	*m_room = room;
	showNewProject(QString());
}


void RoomModelDialog::onToolButtonNewClicked() {
	storeSettings(false);
	const int answer = askSaveProject();
	if (answer == QMessageBox::Cancel)
		return;
	// the project is dropped only once it is safely on disk
	if (answer == QMessageBox::Save && !saveAs())
		return;
	resetToNewProject();
}


void RoomModelDialog::closeEvent(QCloseEvent * event) {
	const bool runGoing = m_runGoing;
	// a running simulation stops at its next step, even when the close is cancelled
	m_modelInterface->m_abort = true;
	const bool close = m_calculationInputWidget == nullptr || closeConfirmed(runGoing);
	if (runGoing)
		m_closedDuringRun = close;
	event->setAccepted(close);
}


bool RoomModelDialog::closeConfirmed(bool runGoing) {
	storeSettings(true);
	const int answer = askSaveProject(runGoing);
	if (answer == QMessageBox::Cancel)
		return false;
	if (answer == QMessageBox::Save) {
		if (!refusedInputsConfirmed(RefusedInputs::Use::Save))
			return false;
		QString file = m_projectFilePath;
		if (file.isEmpty()) {
			file = askSaveFileName();
			if (file.isEmpty())
				return false;
		}
		if (!storeAndWrite(file))
			return false;
	}
	else if (!storeProjectDatabaseItems()) {
		return false;
	}
	return ProjectDatabaseImport::saveUserDatabase(*m_db, this,
		[this](const MV::Database::MergeResult & merged) { showMergedUserDatabase(merged); });
}
