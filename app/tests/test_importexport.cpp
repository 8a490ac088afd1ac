// Storing a project's embedded database items into the user database (by the import
// policy, with the selection dialog) and the model export dialog: the Orvalis project
// written in-process, the Modelica package and the FMU through the solver program,
// here a stand-in of ours beside the test program that records how it was called.
#include "AppGuiTestUtils.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTreeWidget>

#include <MV_ClimateLocationData.h>
#include <MV_Constants.h>
#include <MV_Database.h>
#include <MV_Room.h>

#include <Pavix_Style.h>

#include "../../base/tests/common/EnvironmentScope.h"
#include "../../base/tests/common/PrivateDisk.h"
#include "../../base/tests/common/ProcessState.h"
#include "common/ModalScript.h"
#include "ExportModelDialog.h"
#include "FileErrorText.h"
#include "ProjectDatabaseImport.h"
#include "ProjectDatabaseImportDialog.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

using apptest::answerBox;
using apptest::BoxText;
using apptest::chooseFile;
using apptest::fileBytes;
using apptest::ModalScript;

namespace {

template <typename T>
T * child(QWidget & w, const char * name) {
	T * c = w.findChild<T *>(name);
	EXPECT_NE(c, nullptr) << name;
	return c;
}

bool writeFile(const QString & path, const QByteArray & content) {
	QFile f(path);
	return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

QVariant setting(const QString & key) {
	return QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).value(key);
}

void setSetting(const QString & key, const QVariant & value) {
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue(key, value);
}

void removeSetting(const QString & key) {
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).remove(key);
}

// --- storing embedded database items -------------------------------------------

const char * const POLICY_KEY = "ProjectDatabaseImportPolicy";

QString userFile(const char * name) {
	return Pavix::Directories::userDataDir() + "/" + name;
}

const char * const USER_FILES[] = {"db_materials.xml", "db_constructions.xml", "db_windows.xml", "db_shadingTypes.xml"};

/*! A database with three project items (a construction type with its project material
	and a window type) that the room uses, and the user data directory emptied. */
class StoreEmbeddedItems : public testing::Test {
protected:
	void SetUp() override {
		m_db = MV::Database();
		m_room = MV::Room();
		MV::Material clay;
		clay.setNameString("en:Project clay");
		clay.m_lambda = 0.8;
		clay.m_rho = 1500;
		clay.m_cT = 1000;
		const unsigned int clayId = m_db.importProjectMaterial(clay, 20001);
		MV::ConstructionType wall;
		wall.setNameString("en:Project wall");
		wall.m_materialIds = {clayId};
		wall.m_d = {0.3};
		const unsigned int wallId = m_db.importProjectConstructionType(wall, 20002);
		MV::WindowType window("en:Project window", 0.7, 0.6, 1.3);
		const unsigned int windowId = m_db.importProjectWindowType(window, 20003);
		m_db.m_modified = false;

		m_room.m_constructions.clear();
		MV::RoomConstruction c;
		c.m_constructionId = wallId;
		c.m_windowId = windowId;
		m_room.m_constructions.push_back(c);

		for (const char * f : USER_FILES)
			QFile::remove(userFile(f));
		removeSetting(POLICY_KEY);
	}
	void TearDown() override {
		removeSetting(POLICY_KEY);
	}

	/*! Names of the user items (neither built-in nor project items), sorted. */
	QStringList userItemNames() const {
		QStringList names;
		auto collect = [&](const auto & items, const QSet<unsigned int> & projectIds) {
			for (const auto & p : items)
				if (p.first >= MV::USER_ID_START && !projectIds.contains(p.first))
					names << p.second.name();
		};
		collect(m_db.m_materials, m_db.m_projectMaterialIds);
		collect(m_db.m_constructions, m_db.m_projectConstructionIds);
		collect(m_db.m_windows, m_db.m_projectWindowIds);
		collect(m_db.m_shadingTypes, m_db.m_projectShadingTypeIds);
		names.sort();
		return names;
	}

	static QByteArray writtenUserFiles() {
		QByteArray all;
		for (const char * f : USER_FILES)
			all += fileBytes(userFile(f));
		return all;
	}

	MV::Database	m_db;
	MV::Room		m_room;
};

} // namespace


TEST(ProjectDatabaseImportDialog, ListsItemsAndReturnsTheCheckedRows) {
	QList<MV::ProjectDatabaseItemInfo> items;
	items << MV::ProjectDatabaseItemInfo(MV::ProjectDatabaseItemInfo::IT_ConstructionType, 20002, "Project wall")
		  << MV::ProjectDatabaseItemInfo(MV::ProjectDatabaseItemInfo::IT_Material, 20001, "Project clay")
		  << MV::ProjectDatabaseItemInfo(MV::ProjectDatabaseItemInfo::IT_WindowType, 20003, "Project window")
		  << MV::ProjectDatabaseItemInfo(MV::ProjectDatabaseItemInfo::IT_ShadingType, 20004, "Project blind")
		  << MV::ProjectDatabaseItemInfo(MV::ProjectDatabaseItemInfo::ItemType(7), 20005, "Unknown kind");
	ProjectDatabaseImportDialog dlg(items, 1);
	EXPECT_EQ(dlg.windowTitle(), "Store Project Database Items");
	EXPECT_EQ(dlg.size(), QSize(700, 420));

	QTreeWidget * tree = child<QTreeWidget>(dlg, "treeWidget");
	ASSERT_NE(tree, nullptr);
	EXPECT_EQ(tree->headerItem()->text(0), "Store");
	EXPECT_EQ(tree->headerItem()->text(1), "Type");
	EXPECT_EQ(tree->headerItem()->text(2), "Name");
	ASSERT_EQ(tree->topLevelItemCount(), 5);
	const char * const types[] = {"Construction Type", "Material", "Window Type", "Shading Type", ""};
	for (int i = 0; i < 5; ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(tree->topLevelItem(i)->checkState(0), Qt::Checked);
		EXPECT_TRUE(tree->topLevelItem(i)->flags() & Qt::ItemIsUserCheckable);
		EXPECT_EQ(tree->topLevelItem(i)->text(1), types[i]);
		EXPECT_EQ(tree->topLevelItem(i)->text(2), items[i].m_name);
	}
	EXPECT_EQ(dlg.selectedItems().size(), 5);

	// the user unchecks two rows: the others come back in row order
	tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
	tree->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
	QList<MV::ProjectDatabaseItemInfo> selected = dlg.selectedItems();
	ASSERT_EQ(selected.size(), 3);
	EXPECT_EQ(selected[0].m_id, 20002u);
	EXPECT_EQ(selected[1].m_id, 20003u);
	EXPECT_EQ(selected[2].m_id, 20005u);

	child<QPushButton>(dlg, "pushButtonSelectNone")->click();
	EXPECT_TRUE(dlg.selectedItems().isEmpty());
	child<QPushButton>(dlg, "pushButtonSelectAll")->click();
	EXPECT_EQ(dlg.selectedItems().size(), 5);

	QComboBox * policy = child<QComboBox>(dlg, "comboBoxPolicy");
	ASSERT_EQ(policy->count(), 3);
	EXPECT_EQ(policy->itemText(0), "Do Nothing");
	EXPECT_EQ(policy->itemText(1), "Ask User");
	EXPECT_EQ(policy->itemText(2), "Save Automatically");
	EXPECT_EQ(dlg.importPolicy(), 1);
	policy->setCurrentIndex(2);
	EXPECT_EQ(dlg.importPolicy(), 2);
	EXPECT_EQ(ProjectDatabaseImportDialog(items, 0).importPolicy(), 0);

	tree->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
	policy->setCurrentIndex(1);
	dlg.show();
	apptest::saveScreenshot(&dlg, "ProjectDatabaseImportDialog");
}


// The check boxes stand in the middle of the German "Speichern" column, and a click there
// toggles them; nothing is left as an empty stripe beside them.
TEST(ProjectDatabaseImportDialog, CheckBoxesStandInTheMiddleOfTheirColumn) {
	const apptest::LanguageScope german("de");
	const QList<MV::ProjectDatabaseItemInfo> items = {
		{MV::ProjectDatabaseItemInfo::IT_Material, 20001, "Projektlehm"},
		{MV::ProjectDatabaseItemInfo::IT_WindowType, 20003, "Projektfenster"}};
	ProjectDatabaseImportDialog dlg(items, 1);
	dlg.show();
	QApplication::processEvents();
	QTreeWidget * tree = child<QTreeWidget>(dlg, "treeWidget");
	ASSERT_EQ(tree->headerItem()->text(0), "Speichern");
	const QRect cell = tree->visualItemRect(tree->topLevelItem(0)).intersected(
		QRect(tree->header()->sectionViewportPosition(0), 0, tree->header()->sectionSize(0), 100000));
	const int indicator = tree->style()->pixelMetric(QStyle::PM_IndicatorWidth);
	ASSERT_GT(cell.width(), 2 * indicator);
	QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
	EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Unchecked);
	// the left edge, where the box used to be, is only the row
	QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + indicator / 2 + 2, cell.center().y()));
	EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Unchecked);
	EXPECT_EQ(dlg.selectedItems().size(), 1);
	apptest::saveScreenshot(&dlg, "ProjectDatabaseImportDialog_de");
}


TEST_F(StoreEmbeddedItems, FollowsThePolicy) {
	enum DialogAction { NO_DIALOG, OK_AS_IS, OK_WITHOUT_WINDOW, OK_NONE, OK_NONE_SAVE_ALL, OK_DO_NOTHING, CANCEL };
	const QStringList all = {"Project clay", "Project wall", "Project window"};
	struct Case {
		const char *	name;
		int				policy;				// -1: no setting stored
		bool			roomUsesItems;
		bool			modifiedBefore;
		DialogAction	action;
		bool			result;
		QStringList		stored;
		int				policyAfter;
		bool			written;
	};
	const Case cases[] = {
		{"missing setting asks; OK stores the checked rows",	-1, true, false, OK_AS_IS,	true, all, 1, true},
		{"ask; an unchecked row stays a project item",			1, true, false, OK_WITHOUT_WINDOW, true,
		 {"Project clay", "Project wall"}, 1, true},
		{"ask; nothing checked still writes a modified database", 1, true, true, OK_NONE, true, {}, 1, true},
		{"ask; nothing checked, unmodified: nothing written",	1, true, false, OK_NONE, true, {}, 1, false},
		{"ask; Save Automatically stores unchecked rows too",	1, true, false, OK_NONE_SAVE_ALL, true, all, 2, true},
		{"ask; Do Nothing stores checked rows neither",			1, true, false, OK_DO_NOTHING, true, {}, 0, false},
		{"ask; Cancel stores and writes nothing",				1, true, true, CANCEL, false, {}, 1, false},
		{"no project items in use: no dialog",					1, false, true, NO_DIALOG, true, {}, 1, true},
		{"do nothing; a modified database is written",			0, true, true, NO_DIALOG, true, {}, 0, true},
		{"save automatically",									2, true, false, NO_DIALOG, true, all, 2, true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		TearDown();
		SetUp();
		if (c.policy >= 0)
			ProjectDatabaseImport::setProjectDatabaseImportPolicy(c.policy);
		if (!c.roomUsesItems)
			m_room.m_constructions.clear();
		m_db.m_modified = c.modifiedBefore;

		std::vector<ModalScript::Action> actions;
		if (c.action != NO_DIALOG) {
			actions.push_back([&c](QWidget * w) {
				ProjectDatabaseImportDialog * dlg = qobject_cast<ProjectDatabaseImportDialog *>(w);
				ASSERT_NE(dlg, nullptr) << w->metaObject()->className();
				EXPECT_EQ(dlg->importPolicy(), 1);
				QTreeWidget * tree = dlg->findChild<QTreeWidget *>("treeWidget");
				EXPECT_EQ(tree->topLevelItemCount(), 3);
				QComboBox * policy = dlg->findChild<QComboBox *>("comboBoxPolicy");
				switch (c.action) {
					case OK_WITHOUT_WINDOW :
						for (int i = 0; i < tree->topLevelItemCount(); ++i)
							if (tree->topLevelItem(i)->text(1) == "Window Type")
								tree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
						break;
					case OK_NONE :			dlg->selectNone(); break;
					case OK_NONE_SAVE_ALL :	dlg->selectNone(); policy->setCurrentIndex(policy->findData(2)); break;
					case OK_DO_NOTHING :	policy->setCurrentIndex(policy->findData(0)); break;
					default : ;
				}
				if (c.action == CANCEL)
					dlg->reject();
				else
					dlg->accept();
			});
		}
		ModalScript script(actions);
		EXPECT_EQ(ProjectDatabaseImport::storeEmbeddedDatabaseItems(m_db, m_room, nullptr), c.result);
		EXPECT_EQ(script.done(), script.expected());
		EXPECT_EQ(script.unexpected(), 0);

		EXPECT_EQ(userItemNames(), c.stored);
		EXPECT_EQ(ProjectDatabaseImport::projectDatabaseImportPolicy(), c.policyAfter);
		EXPECT_EQ(QFile::exists(userFile("db_constructions.xml")), c.written);
		const QByteArray files = writtenUserFiles();
		for (const QString & name : c.stored)
			EXPECT_TRUE(files.contains(name.toUtf8())) << name.toStdString();
		// a written database is no longer marked; a cancelled one keeps its mark
		EXPECT_EQ(m_db.m_modified, c.modifiedBefore && !c.written);
	}
}


TEST_F(StoreEmbeddedItems, FailedUserDatabaseWriteIsReported) {
	// a directory where a database file belongs: the write fails even for root
	ASSERT_TRUE(QDir().mkpath(userFile("db_windows.xml")));
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(2);

	BoxText box;
	{
		ModalScript script({answerBox(box)});
		EXPECT_FALSE(ProjectDatabaseImport::storeEmbeddedDatabaseItems(m_db, m_room, nullptr));
		EXPECT_EQ(script.unexpected(), 0);
	}
	ASSERT_TRUE(box.shown);
	EXPECT_EQ(box.title, "Error saving user database");
	// the folder, then the file that was not written and why
	EXPECT_EQ(box.text, "Couldn't save database to directory: " + Pavix::Directories::userDataDir() + "\n\n'"
			  + userFile("db_windows.xml") + "': the name belongs to a folder (" + QString::fromLocal8Bit(std::strerror(EISDIR))
			  + ")");
	EXPECT_TRUE(m_db.m_modified);

	// once the directory is writable again the next attempt writes without a box
	ASSERT_TRUE(QDir(userFile("db_windows.xml")).removeRecursively());
	{
		ModalScript script;
		EXPECT_TRUE(ProjectDatabaseImport::saveUserDatabase(m_db, nullptr));
		EXPECT_EQ(script.unexpected(), 0);
	}
	EXPECT_FALSE(m_db.m_modified);
	EXPECT_TRUE(fileBytes(userFile("db_windows.xml")).contains("Project window"));
}


// A chosen item for which the user database has no id left stays the project's, and so does a
// type whose material could not be added: the save names them in the interface language and
// writes the others.
TEST_F(StoreEmbeddedItems, ItemsWithoutAnIdLeftStayTheProjectsAndAreNamed) {
	struct Case {
		const char *					name;
		const char *					lang;
		unsigned int MV::Database::*	full;		// the counter at the top of the range
		QStringList						stored;
		QString							said;		// the lines that name what stays the project's
	};
	const Case cases[] = {
		{"no window id left", "en", &MV::Database::m_lastWindowId, {"Project clay", "Project wall"},
		 "Window type 'Project window' [Id 20003]"},
		{"no material id left, in German", "de", &MV::Database::m_lastMaterialId, {"Project window"},
		 "Konstruktionstyp 'Project wall' [Id 20002]\nMaterial 'Project clay' [Id 20001]"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		TearDown();
		SetUp();
		const apptest::LanguageScope language(c.lang);
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(2);
		m_db.*c.full = MV::MAX_ITEM_ID;
		BoxText box;
		{
			ModalScript script({answerBox(box)});
			EXPECT_TRUE(ProjectDatabaseImport::storeEmbeddedDatabaseItems(m_db, m_room, nullptr));
			EXPECT_EQ(script.unexpected(), 0);
		}
		ASSERT_TRUE(box.shown);
		EXPECT_TRUE(box.text.contains("2147483647")) << box.text.toStdString();
		EXPECT_TRUE(box.text.contains("\n\n" + c.said + "\n\n")) << box.text.toStdString();
		EXPECT_TRUE(box.text.startsWith(QString(c.lang) == "de" ? "Diese Einträge wurden nicht"
																  : "These items were not added")) << box.text.toStdString();
		EXPECT_EQ(userItemNames(), c.stored);
		const QByteArray files = writtenUserFiles();
		for (const char * name : {"Project clay", "Project wall", "Project window"})
			EXPECT_EQ(files.contains(name), c.stored.contains(name)) << name;
		EXPECT_FALSE(m_db.m_modified);
	}
}


// --- model export ----------------------------------------------------------------

namespace {

/*! A saved demonstration project in a folder whose name needs quoting in a shell, the
	built-in database and a location record; no export settings stored. */
class ModelExport : public testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		const QString projectDir = m_tmp.path() + "/Tom's project";
		m_exportDir = m_tmp.path() + "/exports $HOME";
		ASSERT_TRUE(QDir().mkpath(projectDir));
		ASSERT_TRUE(QDir().mkpath(m_exportDir));
		m_db.init();
		m_projectFile = projectDir + "/office.v2.rmxml";
		m_room.m_projectFile = m_projectFile;
		QString errorText;
		ASSERT_TRUE(m_room.writeProjectFile(m_projectFile, &m_db, errorText)) << errorText.toStdString();
		m_savedProject = fileBytes(m_projectFile);
		m_location.m_latitude = 52.38;
		m_location.m_longitude = 13.06;
		removeSetting("ModelExportOption");
		removeSetting("LastExportDirectory");
	}

	void TearDown() override {
		// also after a failed assertion: the next test starts the stand-in as it is
		qunsetenv("MV_STANDIN_MODE");
		qunsetenv("MV_STANDIN_RECORD");
	}

	static QString lastExportDirectory() {
		return setting("LastExportDirectory").toString();
	}

	/*! The file the stand-in solver records its arguments in from now on. */
	QString recordSolverArguments() const {
		const QString record = m_tmp.path() + "/arguments.txt";
		qputenv("MV_STANDIN_RECORD", QFile::encodeName(record));
		return record;
	}

	/*! Sets dlg up on the project and shows it; the solver gets 4 s, long enough for a loaded
		machine to start the stand-in. */
	void showForExport(ExportModelDialog & dlg) {
		dlg.setup(&m_room, &m_db, &m_location);
		dlg.setSolverTimeout(4000);
		dlg.show();
	}

	QTemporaryDir				m_tmp;
	QString						m_exportDir;
	QString						m_projectFile;
	QByteArray					m_savedProject;
	MV::Database				m_db;
	MV::Room					m_room;
	MV::ClimateLocationData		m_location;
};

} // namespace


TEST_F(ModelExport, ModelTypeChoiceAndConnectors) {
	m_room.m_interfaceDefinition = 48;
	{
		// first use: Modelica; moisture balance off disables and clears the connectors
		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		EXPECT_EQ(dlg.windowTitle(), "Model export");
		QRadioButton * modelica = child<QRadioButton>(dlg, "radioButtonModelica");
		QRadioButton * fmu = child<QRadioButton>(dlg, "radioButtonFMU");
		QRadioButton * orvalis = child<QRadioButton>(dlg, "radioButtonOrvalis");
		QLineEdit * name = child<QLineEdit>(dlg, "lineEditModelName");
		QWidget * connectors = child<QWidget>(dlg, "groupBoxConnectorConfigs");
		QCheckBox * vapour = child<QCheckBox>(dlg, "checkBoxVaporSource");
		QCheckBox * liquid = child<QCheckBox>(dlg, "checkBoxLiquid");
		EXPECT_TRUE(modelica->isChecked());
		EXPECT_EQ(name->text(), "modelica_office");
		EXPECT_FALSE(connectors->isEnabled());
		EXPECT_FALSE(vapour->isEnabled() || vapour->isChecked() || liquid->isEnabled() || liquid->isChecked());

		orvalis->click();
		EXPECT_TRUE(name->text().isEmpty());
		EXPECT_FALSE(name->isEnabled());
		EXPECT_EQ(setting("ModelExportOption").toInt(), 2);
		fmu->click();
		EXPECT_TRUE(name->isEnabled());
		EXPECT_TRUE(connectors->isEnabled());
		EXPECT_EQ(name->text(), "MorvaneFMUv2_office");
		EXPECT_EQ(setting("ModelExportOption").toInt(), 1);

		// Modelica without a name: asked for one, no file dialog
		modelica->click();
		name->clear();
		BoxText box;
		ModalScript script({answerBox(box)});
		child<QPushButton>(dlg, "pushButtonExport")->click();
		EXPECT_EQ(box.title, "Export error");
		EXPECT_EQ(box.text, "Please select a name for the exported model!");
		EXPECT_EQ(script.unexpected(), 0);
	}
	{
		// the stored choice; with the moisture balance on the connector bits show
		setSetting("ModelExportOption", 1);
		m_room.m_moistureBalanceEnabled = true;
		m_room.m_interfaceDefinition = 32;
		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		EXPECT_TRUE(child<QRadioButton>(dlg, "radioButtonFMU")->isChecked());
		QCheckBox * vapour = child<QCheckBox>(dlg, "checkBoxVaporSource");
		QCheckBox * liquid = child<QCheckBox>(dlg, "checkBoxLiquid");
		EXPECT_TRUE(vapour->isEnabled() && liquid->isEnabled());
		EXPECT_FALSE(vapour->isChecked());
		EXPECT_TRUE(liquid->isChecked());
		dlg.show();
		apptest::saveScreenshot(&dlg, "ExportModelDialog");

		child<QPushButton>(dlg, "pushButtonCancel")->click();
		EXPECT_FALSE(dlg.isVisible());
		EXPECT_EQ(dlg.result(), QDialog::Rejected);
	}
	EXPECT_EQ(fileBytes(m_projectFile), m_savedProject);
}


// The save dialogs open in the last export folder, else (first use, or that folder is gone)
// in the project's folder, never in the folder the program was started from.
TEST_F(ModelExport, FileDialogsStartInTheLastExportOrTheProjectFolder) {
	const QString projectDir = QFileInfo(m_projectFile).absolutePath();
	struct Case {
		const char *	name;
		int				option;		// 0 Modelica, 1 FMU, 2 Orvalis
		QString			lastDir;	// stored; empty: none
		QString			expected;
	};
	const Case cases[] = {
		{"Modelica, first use", 0, QString(), projectDir},
		{"FMU, first use", 1, QString(), projectDir},
		{"Orvalis, first use", 2, QString(), projectDir},
		{"FMU, earlier export folder", 1, m_exportDir, m_exportDir},
		{"Orvalis, earlier folder removed", 2, m_tmp.path() + "/gone", projectDir},
	};
	ASSERT_NE(QDir::currentPath(), projectDir);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		setSetting("ModelExportOption", c.option);
		if (c.lastDir.isEmpty())
			removeSetting("LastExportDirectory");
		else
			setSetting("LastExportDirectory", c.lastDir);
		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		dlg.show();
		QString seen;
		ModalScript script({[&seen](QWidget * w) {
			QFileDialog * fd = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(fd, nullptr) << w->metaObject()->className();
			seen = fd->directory().absolutePath();
			fd->reject();
		}});
		child<QPushButton>(dlg, "pushButtonExport")->click();
		EXPECT_EQ(script.done(), 1u);
		EXPECT_EQ(seen, c.expected);
		// cancelled: nothing stored
		EXPECT_EQ(lastExportDirectory(), c.lastDir);
	}
}


TEST_F(ModelExport, OrvalisProjectWithItsFolders) {
	struct Case {
		const char *	name;
		const char *	chosen;
		const char *	blockingFile;	// a plain file where a subdirectory belongs
		bool			withLocation;
		QString			boxTitle;
		QString			boxText;
		const char *	written;		// project file expected, or null
	};
	const Case cases[] = {
		{"suffix in capitals gets the suffix once more", "x.ORVALIS", nullptr, true,
		 "Export complete", "ORVALIS project was exported successfully.", "x.ORVALIS.orvalis"},
		{"a subdirectory cannot be created", "room.orvalis", "constructions", true,
		 "Export error", "Could not create export directory '%1/constructions': %2.", nullptr},
		{"the project file cannot be written", "room", nullptr, true,
		 "Export error", "The file '%1/room.orvalis' could not be written: %3.", nullptr},
		// the climate the export names and copies is the project's: said before a file is chosen
		{"no location record of the climate file", "room.orvalis", nullptr, false,
		 "Export error", "The climate data '%4' of the project is not in the climate database.", nullptr},
	};
	// the export takes the room as edited, not as saved
	m_room.m_height = 3.75;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const QString dir = m_exportDir + "/" + c.name;
		ASSERT_TRUE(QDir().mkpath(dir));
		if (c.blockingFile != nullptr) {
			ASSERT_TRUE(writeFile(dir + "/" + c.blockingFile, "in the way"));
		}
		// a folder where the project file belongs (the chosen name gets its suffix)
		if (c.boxText.contains("%3")) {
			ASSERT_TRUE(QDir().mkpath(dir + "/" + c.chosen + ".orvalis"));
		}
		setSetting("ModelExportOption", 2);
		removeSetting("LastExportDirectory");

		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, c.withLocation ? &m_location : nullptr);
		dlg.show();
		QString caption;
		BoxText box;
		ModalScript script(c.withLocation ? std::vector<ModalScript::Action>{chooseFile(dir + "/" + c.chosen, &caption),
																			 answerBox(box)}
										  : std::vector<ModalScript::Action>{answerBox(box)});
		child<QPushButton>(dlg, "pushButtonExport")->click();
		EXPECT_EQ(script.done(), c.withLocation ? 2u : 1u);
		EXPECT_EQ(script.unexpected(), 0);
		EXPECT_EQ(caption, c.withLocation ? "Select ORVALIS project file" : "");
		EXPECT_EQ(box.title, c.boxTitle);
		const auto reason = [](int error) {
			return FileErrorText::reason(ZEP::fileErrorKind(error), QString::fromLocal8Bit(std::strerror(error)));
		};
		QString expected = c.boxText;
		expected.replace("%1", dir).replace("%2", reason(ENOTDIR)).replace("%3", reason(EISDIR))
			.replace("%4", m_room.m_climateLocation);
		EXPECT_EQ(box.text, expected);

		if (c.written != nullptr) {
			const QByteArray project = fileBytes(dir + "/" + c.written);
			EXPECT_TRUE(project.contains("3.75"));
			for (const char * sub : {"materials", "constructions", "climate"})
				EXPECT_FALSE(QDir(dir + "/" + sub).entryList(QDir::Files).isEmpty()) << sub;
			EXPECT_EQ(lastExportDirectory(), dir);
			EXPECT_FALSE(dlg.isVisible());
			EXPECT_EQ(dlg.result(), QDialog::Accepted);
		}
		else {
			EXPECT_TRUE(lastExportDirectory().isEmpty());
			EXPECT_TRUE(dlg.isVisible());
		}
	}
	EXPECT_EQ(fileBytes(m_projectFile), m_savedProject);
}


TEST_F(ModelExport, SolverProgramOutcomesAreReported) {
	const QString solver = ExportModelDialog::solverExecutable();
	ASSERT_TRUE(QFileInfo(solver).isExecutable()) << solver.toStdString();
	EXPECT_EQ(QFileInfo(solver).absolutePath(), QCoreApplication::applicationDirPath());
	const QString record = recordSolverArguments();

	enum Replace { NO_FILE, REPLACE_YES, REPLACE_NO };
	struct Case {
		const char *	name;
		bool			fmu;
		const char *	mode;			// of the stand-in; null: the program is missing
		const char *	chosen;
		Replace			existingFmu;	// an FMU file at the derived path, and the answer
		bool			success;
		QString			text;			// part of the last box's text
		const char *	fmuContent;		// afterwards; null: no file
		bool			existingPackage = false;	// the Modelica folder exists with a file in it
	};
	// "%dir" in a text stands for the case's folder
	const Case cases[] = {
		{"Modelica completes", false, "exit:0", "pkg.mo", NO_FILE, true,
		 "Export of model 'pkg' completed.", nullptr},
		{"FMU completes", true, "exit:0", "m.txt", NO_FILE, true,
		 "Export of the FMU file '%dir/m.fmu' completed.", "new fmu"},
		{"FMU replaces an earlier file after asking", true, "exit:0", "m.txt", REPLACE_YES, true,
		 "Export of the FMU file '%dir/m.fmu' completed.", "new fmu"},
		{"FMU declined keeps the earlier file", true, "exit:0", "m.txt", REPLACE_NO, false, QString(), "old fmu"},
		{"exit code 3 keeps the earlier file", true, "exit:3", "m.txt", REPLACE_YES, false,
		 "ended with exit code 3", "old fmu"},
		{"crash", false, "crash", "pkg.mo", NO_FILE, false, "crashed", nullptr},
		{"exit code 2 into an existing package folder", false, "exit:2", "pkg.mo", NO_FILE, false,
		 "ended with exit code 2", nullptr, true},
		{"stopped while writing into an existing package folder", false, "partial-sleep:30000", "pkg.mo", NO_FILE, false,
		 "did not finish within 4 s and was stopped", nullptr, true},
		{"stopped while writing a new package", false, "partial-sleep:30000", "pkg.mo", NO_FILE, false,
		 "did not finish within 4 s and was stopped", nullptr},
		{"still running after the wait", true, "sleep:30000", "m.fmu", NO_FILE, false,
		 "did not finish within 4 s and was stopped", nullptr},
		{"still running after the wait over an earlier file", true, "sleep:30000", "m.txt", REPLACE_YES, false,
		 "did not finish within 4 s and was stopped", "old fmu"},
		{"completed without an FMU file", true, "sleep:1", "m.fmu", NO_FILE, false,
		 "ended without writing the FMU file", nullptr},
		{"completed without writing over the earlier file", true, "sleep:1", "m.txt", REPLACE_YES, false,
		 "ended without writing the FMU file", "old fmu"},
		{"missing program", false, nullptr, "pkg.mo", NO_FILE, false,
		 "Could not start solver executable '" + solver + "'.", nullptr},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const QString dir = m_exportDir + "/" + c.name;
		ASSERT_TRUE(QDir().mkpath(dir));
		const QString chosen = dir + "/" + c.chosen;
		const QString fmuFile = dir + "/m.fmu";
		if (c.existingFmu != NO_FILE) {
			ASSERT_TRUE(writeFile(fmuFile, "old fmu"));
		}
		if (c.existingPackage) {
			ASSERT_TRUE(QDir().mkpath(dir + "/pkg"));
			ASSERT_TRUE(writeFile(dir + "/pkg/notes.txt", "mine"));
		}
		QFile::remove(record);
		QFile::remove(record + ".project");
		QFile::remove(record + ".fmu-at-start");
		qputenv("MV_STANDIN_MODE", c.mode != nullptr ? c.mode : "");
		setSetting("ModelExportOption", c.fmu ? 1 : 0);
		removeSetting("LastExportDirectory");
		m_room.m_moistureBalanceEnabled = true;
		m_room.m_interfaceDefinition = 0;
		// the missing program: for this case the program's folder is an empty disk of the test's
		// own, which only this thread and the programs it starts see
		const bool hide = c.mode == nullptr;
		std::unique_ptr<PrivateDisk::Mount> emptyProgramFolder;
		if (hide) {
			emptyProgramFolder = std::make_unique<PrivateDisk::Mount>(
				QFile::encodeName(QFileInfo(solver).absolutePath()).toStdString(), 64);
			if (emptyProgramFolder->refused())
				FAIL() << "the small private file system is refused: " << emptyProgramFolder->whyNot();
			if (!emptyProgramFolder->mounted())
				GTEST_SKIP() << "the missing program needs a small private file system: " << emptyProgramFolder->whyNot();
			ASSERT_FALSE(QFileInfo::exists(solver));
		}

		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		// long enough for a loaded machine to start the stand-in; the sleeping case is stopped after it
		dlg.setSolverTimeout(4000);
		child<QCheckBox>(dlg, "checkBoxVaporSource")->setChecked(true);
		child<QCheckBox>(dlg, "checkBoxLiquid")->setChecked(true);
		dlg.show();

		BoxText question, box;
		std::vector<ModalScript::Action> actions = {chooseFile(chosen)};
		if (c.existingFmu != NO_FILE)
			actions.push_back(answerBox(question, c.existingFmu == REPLACE_YES ? QMessageBox::Yes : QMessageBox::No));
		if (c.existingFmu != REPLACE_NO)
			actions.push_back(answerBox(box));
		ModalScript script(actions);
		QElapsedTimer clock;
		clock.start();
		child<QPushButton>(dlg, "pushButtonExport")->click();
		const qint64 elapsed = clock.elapsed();
		emptyProgramFolder.reset();

		EXPECT_EQ(script.done(), script.expected());
		EXPECT_EQ(script.unexpected(), 0);
		if (c.existingFmu != NO_FILE) {
			EXPECT_EQ(question.text, "The file '" + fmuFile + "' exists already. Do you want to replace it?");
		}
		if (c.existingFmu != REPLACE_NO) {
			EXPECT_EQ(box.title, c.success ? "Export completed" : "Export error");
			EXPECT_TRUE(box.text.contains(QString(c.text).replace("%dir", dir))) << box.text.toStdString();
		}
		if (c.mode == nullptr) {
			// our own words, not the system's ("execvp: No such file or directory")
			EXPECT_EQ(box.details, "The program file does not exist or cannot be executed.");
		}
		if (!c.success && c.mode != nullptr && c.existingFmu != REPLACE_NO) {
			// only a program that could not be started is reported as such
			EXPECT_FALSE(box.text.startsWith("Could not start"));
			EXPECT_TRUE(box.details.contains("stand-in error text\n\n---\n")) << box.details.toStdString();
			EXPECT_FALSE(box.details.contains('\x1b'));
		}
		EXPECT_LT(elapsed, 10000);

		// the arguments: plain paths without quotes, the project last
		const QStringList args = QString::fromUtf8(fileBytes(record)).split('\n', Qt::SkipEmptyParts);
		const bool called = c.mode != nullptr && c.existingFmu != REPLACE_NO;
		EXPECT_EQ(QFile::exists(record), called);
		if (called && !c.fmu) {
			EXPECT_EQ(args, QStringList({"--modelica-export=" + chosen, m_projectFile}));
		}
		// the package folder that the dialog made stays only with a package in it
		if (!c.fmu) {
			EXPECT_EQ(QFileInfo(dir + "/pkg").isDir(), c.success || c.existingPackage);
			// what a failed or stopped solver wrote into an earlier folder is gone again
			if (c.existingPackage) {
				EXPECT_EQ(QDir(dir + "/pkg").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
						  QStringList("notes.txt"));
				EXPECT_EQ(fileBytes(dir + "/pkg/notes.txt"), QByteArray("mine"));
			}
		}
		if (called && c.fmu) {
			ASSERT_EQ(args.size(), 3);
			EXPECT_EQ(args[0], "--fmu-export=" + fmuFile);
			EXPECT_EQ(args[1], "--fmu-result-root=" + dir + "/m_FMU");
			// a temporary copy of the room as edited, removed afterwards; the user's file stays
			EXPECT_NE(args[2], m_projectFile);
			EXPECT_TRUE(args[2].endsWith("/office.v2.rmxml"));
			EXPECT_FALSE(QFile::exists(args[2]));
			EXPECT_TRUE(fileBytes(record + ".project").contains("<InterfaceDefinition>48</InterfaceDefinition>"));
			// the earlier FMU keeps its name while the solver runs
			EXPECT_EQ(fileBytes(record + ".fmu-at-start"), QByteArray(c.existingFmu == REPLACE_YES ? "old fmu" : ""));
		}
		EXPECT_EQ(fileBytes(m_projectFile), m_savedProject);

		if (c.fmuContent != nullptr) {
			EXPECT_EQ(fileBytes(fmuFile), QByteArray(c.fmuContent));
		}
		else if (c.fmu && !c.success) {
			EXPECT_FALSE(QFile::exists(fmuFile));
		}
		EXPECT_TRUE(QDir(dir).entryList({"*.previous*"}).isEmpty());

		EXPECT_EQ(m_room.m_interfaceDefinition, c.success && c.fmu ? 48 : 0);
		EXPECT_EQ(lastExportDirectory(), c.success ? dir : QString());
		EXPECT_EQ(dlg.isVisible(), !c.success);
	}
}


// A file the solver program could not write, named in its file error line: the export box says
// which and why in the interface language, for an FMU as for a Modelica package; an earlier FMU
// stays.
TEST_F(ModelExport, FileTheSolverCouldNotWriteIsNamedInTheInterfaceLanguage) {
	qputenv("MV_STANDIN_MODE", "file-error:no-space");
	apptest::LanguageScope language("de");
	for (const bool fmu : {true, false}) {
		SCOPED_TRACE(fmu ? "FMU" : "Modelica");
		const QString dir = m_exportDir + (fmu ? "/fmu" : "/modelica");
		ASSERT_TRUE(QDir().mkpath(dir));
		const QString target = dir + (fmu ? "/m.fmu" : "/pkg.mo");
		if (fmu) {
			ASSERT_TRUE(writeFile(target, "old fmu"));
		}
		setSetting("ModelExportOption", fmu ? 1 : 0);
		ExportModelDialog dlg;
		showForExport(dlg);
		BoxText box;
		// the FMU is chosen by another name, so that the replacement is asked by the dialog alone
		std::vector<ModalScript::Action> actions = {chooseFile(fmu ? dir + "/m.txt" : target)};
		BoxText question;
		if (fmu)
			actions.push_back(answerBox(question, QMessageBox::Yes));
		actions.push_back(answerBox(box));
		ModalScript script(actions);
		child<QPushButton>(dlg, "pushButtonExport")->click();
		EXPECT_EQ(script.done(), script.expected());
		EXPECT_EQ(box.title, "Exportfehler");
		EXPECT_TRUE(box.text.endsWith("\n\nDie Datei '" + target + "' konnte nicht geschrieben werden: der Datenträger "
									  "ist voll.")) << box.text.toStdString();
		if (fmu) {
			EXPECT_EQ(fileBytes(target), QByteArray("old fmu"));
		}
	}
}


// The Modelica name: proposed valid from any project file name, and a typed or chosen name that
// the solver would refuse is refused here first, with the rule, and the field is marked.
TEST_F(ModelExport, ModelicaNameIsProposedValidAndRefusedBeforeTheSolverStarts) {
	const QString record = recordSolverArguments();
	qputenv("MV_STANDIN_MODE", "exit:0");
	setSetting("ModelExportOption", 0);
	const QString projectDir = QFileInfo(m_projectFile).absolutePath();
	const struct { const char * file; const char * proposed; } proposals[] = {
		{"Büro ärger.rmxml", "modelica_Buero_aerger"},
		{"Straße Öl Über.v2.rmxml", "modelica_Strasse_Oel_Ueber"},
		{"2024-plan.rmxml", "modelica_2024_plan"},
		{"café €.rmxml", "modelica_caf___"},
	};
	for (const auto & p : proposals) {
		SCOPED_TRACE(p.file);
		m_room.m_projectFile = projectDir + "/" + QString::fromUtf8(p.file);
		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		QLineEdit * name = child<QLineEdit>(dlg, "lineEditModelName");
		EXPECT_EQ(name->text(), QString::fromUtf8(p.proposed));
		EXPECT_FALSE(name->property("invalidName").toBool());
	}

	const QColor marked(Pavix::Style::ErrorEditFieldBackground);
	auto refused = [&](ExportModelDialog & dlg, const QString & chosen) {
		BoxText box;
		std::vector<ModalScript::Action> actions;
		if (!chosen.isEmpty())
			actions.push_back(chooseFile(chosen));
		actions.push_back(answerBox(box));
		ModalScript script(actions);
		child<QPushButton>(dlg, "pushButtonExport")->click();
		EXPECT_EQ(script.done(), actions.size());
		EXPECT_EQ(script.unexpected(), 0);
		EXPECT_EQ(box.title, "Export error");
		EXPECT_TRUE(dlg.isVisible());
		return box.text;
	};
	// typed: the box comes before the file dialog; the solver is not started
	m_room.m_projectFile = projectDir + "/" + QString::fromUtf8("Büro ärger.rmxml");
	for (const char * typed : {"modelica_Büro ärger", "1st", "model", "a.b", "x-y"}) {
		SCOPED_TRACE(typed);
		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		dlg.show();
		QLineEdit * name = child<QLineEdit>(dlg, "lineEditModelName");
		name->setText(QString::fromUtf8(typed));
		EXPECT_TRUE(name->property("invalidName").toBool());
		EXPECT_EQ(name->palette().color(QPalette::Base), marked);
		EXPECT_TRUE(name->toolTip().contains("must start with a letter or '_'"));
		const QString text = refused(dlg, QString());
		EXPECT_TRUE(text.startsWith("The name '" + QString::fromUtf8(typed) + "' cannot be the name of a Modelica package: "
									"it must start with a letter or '_'")) << text.toStdString();
		EXPECT_FALSE(QFile::exists(record));
		// a valid name clears the mark
		name->setText("Room_2");
		EXPECT_FALSE(name->property("invalidName").toBool());
		EXPECT_NE(name->palette().color(QPalette::Base), marked);
	}
	{
		// chosen: the package is named after the file, which the field does not decide
		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		dlg.show();
		const QString text = refused(dlg, m_exportDir + "/" + QString::fromUtf8("Büro.mo"));
		EXPECT_TRUE(text.startsWith("The name '" + QString::fromUtf8("Büro") + "' cannot be the name")) << text.toStdString();
		EXPECT_FALSE(QFileInfo::exists(m_exportDir + "/" + QString::fromUtf8("Büro")));
		EXPECT_FALSE(QFile::exists(record));
	}
	for (const QString lang : {"en", "de"}) {
		// as the user sees it, the German text checked
		apptest::LanguageScope language(lang);
		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		dlg.show();
		apptest::saveScreenshot(&dlg, "ExportModelDialog_Modelica_proposed_" + lang);
		QLineEdit * name = child<QLineEdit>(dlg, "lineEditModelName");
		name->setText(QString::fromUtf8("modelica_Büro ärger"));
		apptest::saveScreenshot(&dlg, "ExportModelDialog_Modelica_refused_name_" + lang);
		BoxText box;
		ModalScript script({answerBox(box, QMessageBox::Ok, "ExportModelDialog_Modelica_refused_name_box_" + lang)});
		child<QPushButton>(dlg, "pushButtonExport")->click();
		EXPECT_EQ(script.done(), 1u);
		// the rule whole: "without umlauts" must not read as "without digits and '_'" too
		if (lang == "de") {
			EXPECT_EQ(box.title, "Exportfehler");
			EXPECT_EQ(box.text, QString::fromUtf8("Der Name 'modelica_Büro ärger' kann kein Modelica-Paket benennen: Er "
				"muss mit einem Buchstaben oder '_' beginnen und darf nur Ziffern, '_' und die Buchstaben a bis z und A bis "
				"Z (ohne Umlaute) enthalten, also keine Leerzeichen, Punkte oder anderen Zeichen, und er darf kein "
				"Modelica-Schlüsselwort wie 'model' oder 'package' sein."));
		}
		else {
			EXPECT_EQ(box.text, QString::fromUtf8("The name 'modelica_Büro ärger' cannot be the name of a Modelica package: "
				"it must start with a letter or '_' and may hold only digits, '_' and the letters a to z and A to Z (no "
				"umlauts), so no blanks, dots or other characters, and it must not be a Modelica keyword such as 'model' "
				"or 'package'."));
		}
	}
}


// A project of the detailed room model: the Modelica package, which holds the standard model
// only, is refused before a file is asked for or the solver starts, with the setting named in
// the interface language; the FMU, which carries the project, is exported with the model.
TEST_F(ModelExport, DetailedRoomModelIsRefusedForModelicaAndCarriedByTheFMU) {
	m_room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
	const QString record = recordSolverArguments();
	qputenv("MV_STANDIN_MODE", "exit:0");
	const struct { const char * lang; const char * title; const char * text; } languages[] = {
		{"en", "Export error", "The Modelica package export writes only the standard room model; the project uses the "
							   "detailed room model (advanced settings, 'Room model')."},
		{"de", "Exportfehler", "Der Export als Modelica-Paket schreibt nur das Standard-Raummodell; das Projekt verwendet "
							   "das detaillierte Raummodell (Erweiterte Einstellungen, \u201eRaummodell\u201c)."},
	};
	for (const auto & l : languages) {
		SCOPED_TRACE(l.lang);
		apptest::LanguageScope language(l.lang);
		setSetting("ModelExportOption", 0);
		ExportModelDialog dlg;
		showForExport(dlg);
		BoxText box;
		ModalScript script({answerBox(box, QMessageBox::Ok, QString("ExportModelDialog_Modelica_detailed_") + l.lang)});
		child<QPushButton>(dlg, "pushButtonExport")->click();
		EXPECT_EQ(script.done(), 1u);
		EXPECT_EQ(script.unexpected(), 0);
		EXPECT_EQ(box.title, l.title);
		EXPECT_EQ(box.text, QString::fromUtf8(l.text));
		EXPECT_TRUE(dlg.isVisible());
		EXPECT_FALSE(QFile::exists(record));
		EXPECT_TRUE(QDir(m_exportDir).isEmpty());
		EXPECT_EQ(lastExportDirectory(), QString());
	}

	setSetting("ModelExportOption", 1);
	ExportModelDialog dlg;
	showForExport(dlg);
	BoxText done;
	ModalScript script({chooseFile(m_exportDir + "/detailed.fmu"), answerBox(done)});
	child<QPushButton>(dlg, "pushButtonExport")->click();
	EXPECT_EQ(script.done(), 2u);
	EXPECT_EQ(done.title, "Export completed");
	// the solver read the project with its model
	EXPECT_TRUE(fileBytes(record + ".project").contains("<RoomModel>Detailed</RoomModel>"));
}


// Each refusal line of the solver program is said in the interface language; a line of a kind
// the dialog does not know falls back to the exit code with the hint to the log. The project is
// the user's file, also where the solver read a copy of it.
TEST_F(ModelExport, SolverRefusalsAreSaidInTheInterfaceLanguage) {
	apptest::LanguageScope language("de");
	const QString lead = QString::fromUtf8("Der Export ist fehlgeschlagen.\n\n");
	const struct { bool fmu; const char * mode; QString text; } cases[] = {
		{false, "refuse:invalid-name:1st", lead + QString::fromUtf8("Der Name '1st' kann kein Modelica-Paket benennen: ")},
		{true, "refuse:project-unreadable:/p/office.rmxml",
		 lead + QString::fromUtf8("Die Projektdatei '%1' konnte nicht gelesen werden.").arg(m_projectFile)},
		{false, "refuse:climate-missing:Europe/none.kvb",
		 lead + QString::fromUtf8("Die Klimadaten 'Europe/none.kvb' des Projekts sind nicht in der Klimadatenbank enthalten.")},
		// a file that is nowhere, as the run says it; one of the user's database, which an FMU cannot carry
		{true, "refuse:climate-missing:Europe/none.kvb",
		 lead + QString::fromUtf8("Für den Standort 'Europe/none.kvb' fehlen Klimadaten.")},
		{true, "refuse:climate-not-carried:Europe/own.kvb",
		 lead + QString::fromUtf8("Eine FMU kann nur Klimadaten der Standard-Klimadatenbank mitführen; die Klimadaten "
								  "'Europe/own.kvb' des Projekts sind nicht darin enthalten.")},
		{true, "refuse:climate-unreadable:Europe/broken.kvb",
		 lead + QString::fromUtf8("Die Klimadaten 'Europe/broken.kvb' des Projekts konnten nicht gelesen werden.")},
		{true, "refuse:model-invalid:/p/office.rmxml",
		 lead + QString::fromUtf8("Das Raummodell des Projekts '%1' konnte nicht aufgebaut werden.").arg(m_projectFile)},
		{false, "refuse:strange-kind:x", QString::fromUtf8("Das Solver-Programm '%1' wurde mit dem Exitcode 1 beendet. Der "
			"Export ist fehlgeschlagen, Einzelheiten finden Sie in der Protokolldatei.").arg(ExportModelDialog::solverExecutable())},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.mode);
		qputenv("MV_STANDIN_MODE", c.mode);
		setSetting("ModelExportOption", c.fmu ? 1 : 0);
		ExportModelDialog dlg;
		showForExport(dlg);
		BoxText box;
		const QString kind = QString(c.mode).section(':', 1, 1);
		ModalScript script({chooseFile(m_exportDir + (c.fmu ? "/r.fmu" : "/pkg.mo")),
							answerBox(box, QMessageBox::Ok, "ExportModelDialog_refusal_" + kind + (c.fmu ? "_FMU" : "") + "_de")});
		child<QPushButton>(dlg, "pushButtonExport")->click();
		EXPECT_EQ(script.done(), 2u);
		EXPECT_EQ(box.title, "Exportfehler");
		EXPECT_TRUE(box.text.startsWith(c.text)) << box.text.toStdString();
		// the solver's own words stay in the details
		const QString line = QString(c.mode + 7).replace(QRegularExpression("^([a-z-]+):"), "MorvaneSolver: \\1: ");
		EXPECT_TRUE(box.details.contains(line)) << box.details.toStdString();
	}
}


// FMU file names up to the longest a file system takes: the export writes them, and a second
// export replaces the first; nothing the export derives from the name is longer.
TEST_F(ModelExport, LongFMUNamesExportAndAreReplaced) {
	const QString record = recordSolverArguments();
	qputenv("MV_STANDIN_MODE", "exit:0");
	setSetting("ModelExportOption", 1);
	// the limit of the file system the folder lies on (255 bytes on most)
	const int limit = apptest::nameLimit(m_exportDir);
	ASSERT_GE(limit, 80);
	for (const int bytes : {limit - 55, limit - 11, limit - 5, limit}) {
		SCOPED_TRACE(bytes);
		const QString dir = m_exportDir + "/" + QString::number(bytes);
		ASSERT_TRUE(QDir().mkpath(dir));
		// umlauts, so that bytes and not characters are counted
		const QString base = QString::fromUtf8("ü").repeated(10) + QString("x").repeated(bytes - 4 - 20);
		ASSERT_EQ(QFile::encodeName(base + ".fmu").size(), bytes);
		const QString fmuFile = dir + "/" + base + ".fmu";
		for (const bool second : {false, true}) {
			SCOPED_TRACE(second ? "over the first" : "first");
			ExportModelDialog dlg;
			showForExport(dlg);
			BoxText question, box;
			// the second one by another suffix, so that the replacement is asked by the dialog alone
			std::vector<ModalScript::Action> actions = {chooseFile(second ? dir + "/" + base + ".txt" : fmuFile)};
			if (second)
				actions.push_back(answerBox(question, QMessageBox::Yes));
			actions.push_back(answerBox(box));
			ModalScript script(actions);
			child<QPushButton>(dlg, "pushButtonExport")->click();
			EXPECT_EQ(script.done(), actions.size());
			EXPECT_EQ(box.text, "Export of the FMU file '" + fmuFile + "' completed.") << box.details.toStdString();
			EXPECT_EQ(fileBytes(fmuFile), QByteArray("new fmu"));
			EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList(base + ".fmu"));
			const QStringList args = QString::fromUtf8(fileBytes(record)).split('\n', Qt::SkipEmptyParts);
			ASSERT_EQ(args.size(), 3);
			for (const QString & part : args[1].mid(QString("--fmu-result-root=").size()).split('/'))
				EXPECT_LE(QFile::encodeName(part).size(), limit);
			// written again by the second export
			ASSERT_TRUE(writeFile(fmuFile, "old fmu"));
		}
	}
}


// A name longer than the folder takes, in bytes: typed into the field (the package folder, or the
// FMU with its suffix) it is marked and refused before the file dialog; chosen in the file dialog,
// which counts characters and knows nothing of the suffix the FMU gets, it is refused before the
// solver starts. The reason is said in the interface language.
TEST_F(ModelExport, NamesTooLongForTheFolderAreRefusedBeforeTheSolverStarts) {
	const QString record = recordSolverArguments();
	qputenv("MV_STANDIN_MODE", "exit:0");
	setSetting("LastExportDirectory", m_exportDir);
	// the limit of the file system the folder lies on (255 bytes on most)
	const int limit = apptest::nameLimit(m_exportDir);
	ASSERT_GE(limit, 16);
	// one byte too many with ".fmu", in two-byte characters, fewer characters than the limit
	const QString umlauts = QString::fromUtf8("ö").repeated((limit - 4) / 2 + 1);
	const struct { const char * name; bool fmu; QString typed; QString chosen; QString tooLong; } cases[] = {
		{"package name typed", false, QString(limit + 1, 'a'), QString(), QString(limit + 1, 'a')},
		{"FMU name typed, too long with its suffix", true, QString(limit - 3, 'b'), QString(),
		 QString(limit - 3, 'b') + ".fmu"},
		{"FMU chosen with umlauts", true, QString(), umlauts + ".fmu", umlauts + ".fmu"},
		{"FMU chosen with another suffix", true, QString(), QString(limit - 3, 'c') + ".x", QString(limit - 3, 'c') + ".fmu"},
	};
	for (const QString lang : {"en", "de"}) {
		apptest::LanguageScope language(lang);
		for (const auto & c : cases) {
			SCOPED_TRACE((lang + ": " + c.name).toStdString());
			setSetting("ModelExportOption", c.fmu ? 1 : 0);
			ExportModelDialog dlg;
			showForExport(dlg);
			QLineEdit * field = child<QLineEdit>(dlg, "lineEditModelName");
			if (!c.typed.isEmpty()) {
				field->setText(c.typed);
				EXPECT_TRUE(field->property("invalidName").toBool());
				EXPECT_TRUE(field->toolTip().contains(QString::number(QFile::encodeName(c.tooLong).size())))
					<< field->toolTip().toStdString();
			}
			BoxText box;
			std::vector<ModalScript::Action> actions;
			if (!c.chosen.isEmpty())
				actions.push_back(chooseFile(m_exportDir + "/" + c.chosen));
			actions.push_back(answerBox(box, QMessageBox::Ok, QString("ExportModelDialog_name_too_long_%1_%2")
											.arg(c.chosen.isEmpty() ? "typed" : "chosen", lang)));
			ModalScript script(actions);
			child<QPushButton>(dlg, "pushButtonExport")->click();
			EXPECT_EQ(script.done(), actions.size());
			EXPECT_EQ(script.unexpected(), 0);
			const QString text = lang == "de"
				? QString::fromUtf8("Der Name '%1' ist zu lang: Er hat %2 Bytes, im Ordner '%3' sind aber Namen von "
									"höchstens %4 Bytes möglich.")
				: QString("The name '%1' is too long: it has %2 bytes, but the folder '%3' takes names of at most "
						  "%4 bytes.");
			EXPECT_EQ(box.text, text.arg(c.tooLong).arg(QFile::encodeName(c.tooLong).size()).arg(m_exportDir).arg(limit));
			EXPECT_FALSE(QFile::exists(record));
			EXPECT_TRUE(dlg.isVisible());
		}
	}
	// a name that fits passes
	setSetting("ModelExportOption", 1);
	ExportModelDialog dlg;
	showForExport(dlg);
	QLineEdit * field = child<QLineEdit>(dlg, "lineEditModelName");
	field->setText(QString(limit - 4, 'b'));
	EXPECT_FALSE(field->property("invalidName").toBool());
	BoxText box;
	const QString fits = umlauts.chopped(1) + ".fmu";
	ASSERT_LE(QFile::encodeName(fits).size(), limit);
	ModalScript script({chooseFile(m_exportDir + "/" + fits), answerBox(box)});
	child<QPushButton>(dlg, "pushButtonExport")->click();
	EXPECT_EQ(box.text, "Export of the FMU file '" + m_exportDir + "/" + fits + "' completed.");
}


namespace {

using testsupport::isRunning;

/*! Lets a child process of another user (and group) make the folder name, with a file
	"kept.rmxml" in it, in the folder dir, so that the folder really is another user's. Empty
	when done (a failure on the way fails the test), else why this machine cannot do it. */
QString makeFolderOfAnotherUser(const QString & dir, const QString & name) {
	if (::geteuid() != 0)
		return "only root can act as another user here";
	const uid_t other = 65534;
	const QByteArray entry = QFile::encodeName(name);
	const int folder = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (folder < 0) {
		ADD_FAILURE() << "the folder '" << dir.toStdString() << "' cannot be opened: " << std::strerror(errno);
		return QString();
	}
	// the other user may write into the folder only while the child runs
	struct stat st;
	if (::fstat(folder, &st) != 0 || ::fchmod(folder, 0777) != 0) {
		ADD_FAILURE() << "the folder '" << dir.toStdString() << "' cannot be opened to another user: "
					  << std::strerror(errno);
		::close(folder);
		return QString();
	}
	const pid_t child = ::fork();
	if (child == 0) {
		// only calls that are safe after fork in a program with threads
		if (::setgroups(0, nullptr) != 0 || ::setgid(other) != 0 || ::setuid(other) != 0)
			::_exit(2);
		if (::mkdirat(folder, entry.constData(), 0755) != 0)
			::_exit(1);
		const int made = ::openat(folder, entry.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		const int fd = made >= 0 ? ::openat(made, "kept.rmxml", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644) : -1;
		::_exit(fd >= 0 && ::write(fd, "kept", 4) == 4 && ::close(fd) == 0 ? 0 : 1);
	}
	int status = 0;
	const bool ended = child > 0 && ::waitpid(child, &status, 0) == child;
	::fchmod(folder, st.st_mode & 07777);
	::close(folder);
	if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 2)
		return "this machine does not let a process switch to user " + QString::number(other);
	EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0)
		<< "the child of another user could not make '" << name.toStdString() << "'";
	return QString();
}

} // namespace


// Started as a child of the test below: an FMU export over m.fmu in MV_EXPORT_CHILD_DIR through
// the slow stand-in, during which the test kills this program.
TEST(ModelExportChild, ExportsUntilKilled) {
	const QString dir = qEnvironmentVariable("MV_EXPORT_CHILD_DIR");
	if (dir.isEmpty())
		GTEST_SKIP() << "runs only as a child of ModelExport.AKilledProgramEndsItsSolverAndItsFolderGoesAtTheNextExport";
	// the test environment gave this process a temporary folder of its own HOME; the parent
	// looks for the staging folder in its own
	qputenv("TMPDIR", qgetenv("MV_EXPORT_CHILD_TMPDIR"));
	MV::Database db;
	db.init();
	MV::Room room;
	room.m_projectFile = dir + "/office.rmxml";
	QString errorText;
	ASSERT_TRUE(room.writeProjectFile(room.m_projectFile, &db, errorText)) << errorText.toStdString();
	setSetting("ModelExportOption", 1);
	MV::ClimateLocationData location;
	ExportModelDialog dlg;
	dlg.setup(&room, &db, &location);
	dlg.setSolverTimeout(120000);
	dlg.show();
	BoxText question, box;
	ModalScript script({chooseFile(dir + "/m.txt"), answerBox(question, QMessageBox::Yes), answerBox(box)});
	child<QPushButton>(dlg, "pushButtonExport")->click();
	ADD_FAILURE() << "the export ended: " << box.text.toStdString();
}


// A program killed while its solver writes an FMU: the solver ends with it and the earlier FMU
// stays as it was. The staging folder with the project copy that the killed program left in the
// system's temporary folder (here a folder of the test's own) goes at the next export; what is not
// ours, or belongs to a running program, stays.
TEST_F(ModelExport, AKilledProgramEndsItsSolverAndItsFolderGoesAtTheNextExport) {
	const QString tmpDir = m_tmp.path() + "/system tmp";
	const QString dir = m_exportDir + "/killed";
	ASSERT_TRUE(QDir().mkpath(tmpDir));
	ASSERT_TRUE(QDir().mkpath(dir));
	ASSERT_TRUE(writeFile(dir + "/m.fmu", "old fmu"));
	const QString record = m_tmp.path() + "/child arguments.txt";

	QProcess program;
	QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
	e.insert("MV_EXPORT_CHILD_TMPDIR", tmpDir);
	e.insert("MV_EXPORT_CHILD_DIR", dir);
	e.insert("MV_STANDIN_MODE", "slow:30000");
	e.insert("MV_STANDIN_RECORD", record);
	program.setProcessEnvironment(e);
	program.setProcessChannelMode(QProcess::MergedChannels);
	program.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ModelExportChild.ExportsUntilKilled"});
	ASSERT_TRUE(program.waitForStarted(10000));
	const pid_t programPid = static_cast<pid_t>(program.processId());
	pid_t solverPid = 0;
	const bool started = apptest::waitUntil([&]() {
		const QByteArray pid = fileBytes(record + ".pid");
		solverPid = pid.endsWith('\n') ? pid.trimmed().toInt() : 0;
		return solverPid > 0 || program.state() == QProcess::NotRunning;
	}, "the solver to start", 60000);
	ASSERT_TRUE(started && solverPid > 0) << program.readAll().toStdString();
	// a stand-in that runs on (the fault) is ended here, whatever fails below
	const testsupport::ProcessEnder ender{solverPid, ExportModelDialog::solverExecutable()};
	// the project copy, in a folder named after the program
	const QStringList staging = QDir(tmpDir).entryList({"MorvaneApp-" + QString::number(programPid) + "-*"},
													   QDir::Dirs | QDir::Hidden);
	ASSERT_EQ(staging.size(), 1) << QDir(tmpDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
	const QString killedFolder = tmpDir + "/" + staging[0];
	EXPECT_TRUE(QFileInfo(killedFolder + "/office.rmxml").isFile());

	ASSERT_EQ(::kill(programPid, SIGKILL), 0);
	ASSERT_TRUE(program.waitForFinished(10000));
	apptest::waitUntil([&]() { return !isRunning(solverPid); }, "the solver to end with the program that started it",
					   10000);
	EXPECT_EQ(fileBytes(dir + "/m.fmu"), QByteArray("old fmu"));
	EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
			  QStringList({"m.fmu", "office.rmxml"}));
	ASSERT_TRUE(QFileInfo(killedFolder).isDir());

	// folders that must stay: a running program's, another user's, a link, a file, another naming
	const QString ended = QString::number(programPid);
	const QString running = tmpDir + "/MorvaneApp-" + QString::number(::getppid()) + "-aaaaaa";
	const QString otherUser = tmpDir + "/MorvaneApp-" + ended + "-bbbbbb";
	const QString link = tmpDir + "/MorvaneApp-" + ended + "-cccccc";
	const QString file = tmpDir + "/MorvaneApp-" + ended + "-dddddd";
	const QString otherNaming = tmpDir + "/MorvaneApp-eeeeee";
	for (const QString & folder : {running, otherNaming, tmpDir + "/linked"}) {
		ASSERT_TRUE(QDir().mkpath(folder));
		ASSERT_TRUE(writeFile(folder + "/kept.rmxml", "kept"));
	}
	ASSERT_TRUE(QFile::link(tmpDir + "/linked", link));
	ASSERT_TRUE(writeFile(file, "kept"));
	const QString noOtherUser = makeFolderOfAnotherUser(tmpDir, QFileInfo(otherUser).fileName());
	if (noOtherUser.isEmpty()) {
		struct stat st;
		ASSERT_EQ(::lstat(QFile::encodeName(otherUser).constData(), &st), 0) << std::strerror(errno);
		ASSERT_NE(st.st_uid, ::geteuid());
	}
	{
		const testsupport::EnvironmentScope scope("TMPDIR", QFile::encodeName(tmpDir));
		qputenv("MV_STANDIN_MODE", "exit:0");
		setSetting("ModelExportOption", 1);
		ExportModelDialog dlg;
		showForExport(dlg);
		BoxText box;
		ModalScript script({chooseFile(dir + "/next.fmu"), answerBox(box)});
		child<QPushButton>(dlg, "pushButtonExport")->click();
		EXPECT_EQ(box.text, "Export of the FMU file '" + dir + "/next.fmu' completed.");
	}
	EXPECT_FALSE(QFileInfo::exists(killedFolder));
	for (const QString & kept : {running, otherNaming, tmpDir + "/linked"})
		EXPECT_EQ(fileBytes(kept + "/kept.rmxml"), QByteArray("kept")) << kept.toStdString();
	if (noOtherUser.isEmpty()) {
		EXPECT_EQ(fileBytes(otherUser + "/kept.rmxml"), QByteArray("kept"));
	}
	EXPECT_TRUE(QFileInfo(link).isSymLink());
	EXPECT_EQ(fileBytes(file), QByteArray("kept"));
	// nothing else of ours left
	EXPECT_TRUE(QDir(tmpDir).entryList({"MorvaneApp-" + QString::number(::getpid()) + "-*"}, QDir::AllEntries).isEmpty());
	if (!noOtherUser.isEmpty())
		GTEST_SKIP() << "the row of another user's folder is left out: " << noOtherUser.toStdString();
}
