// The model export dialog with the real solver program (found beside this test, as
// beside the program): the FMU and the Modelica package of the demonstration room
// land where the dialog says, in English and in German, and a full or read-only disk is
// said in both. The other failure cases run with a stand-in in test_importexport.cpp.
#include "AppGuiTestUtils.h"

#include <cerrno>
#include <cstring>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include <quazip.h>
#include <quazipfile.h>

#include <Pavix_Directories.h>
#include <Pavix_LanguageHandler.h>

#include <MV_ClimateLocationData.h>
#include <MV_Constants.h>
#include <MV_Database.h>
#include <MV_Room.h>

#include "common/ModalScript.h"
#include "ExportModelDialog.h"
#include "../../base/tests/common/PrivateDisk.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

namespace {

QByteArray zipEntry(const QString & zipFile, const QString & name) {
	QuaZip zip(zipFile);
	if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
		return QByteArray();
	QuaZipFile f(&zip);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/*! The saved demonstration project and the built-in database. */
class ExportEndToEnd : public testing::TestWithParam<const char *> {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		m_lang = GetParam();
		Pavix::LanguageHandler::instance().installTranslator(m_lang);
		const QString projectDir = m_tmp.path() + "/Tom's project";
		m_exportDir = m_tmp.path() + "/exports $HOME";
		ASSERT_TRUE(QDir().mkpath(projectDir));
		ASSERT_TRUE(QDir().mkpath(m_exportDir));
		m_db.init();
		m_room.m_projectFile = projectDir + "/office.rmxml";
		QString errorText;
		ASSERT_TRUE(m_room.writeProjectFile(m_room.m_projectFile, &m_db, errorText)) << errorText.toStdString();
		QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
		settings.remove("LastExportDirectory");
	}
	void TearDown() override {
		Pavix::LanguageHandler::instance().installTranslator("en");
	}

	/*! Runs one export through the dialog; returns the box shown afterwards. */
	apptest::BoxText runExport(int option, const QString & chosen) {
		QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("ModelExportOption", option);
		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		// a loaded machine may need longer than the default wait
		dlg.setSolverTimeout(60000);
		dlg.show();
		const QString name = QString("ExportModelDialog_%1_%2").arg(option == 1 ? "FMU" : "Modelica", m_lang);
		apptest::saveScreenshot(&dlg, name);
		apptest::BoxText box;
		apptest::ModalScript script({apptest::chooseFile(chosen), apptest::answerBox(box, QMessageBox::Ok, name + "_completed")});
		dlg.findChild<QPushButton *>("pushButtonExport")->click();
		EXPECT_EQ(script.done(), 2u);
		EXPECT_EQ(script.unexpected(), 0);
		EXPECT_EQ(dlg.result(), QDialog::Accepted) << box.text.toStdString() << "\n" << box.details.toStdString();
		return box;
	}

	QTemporaryDir				m_tmp;
	QString						m_lang;
	QString						m_exportDir;
	MV::Database				m_db;
	MV::Room					m_room;
	MV::ClimateLocationData		m_location;
};

} // namespace


TEST_P(ExportEndToEnd, FMUWhereTheDialogSaysIt) {
	ASSERT_TRUE(QFileInfo(ExportModelDialog::solverExecutable()).isExecutable());
	const QString fmu = m_exportDir + "/MorvaneFMUv2_office.fmu";
	const apptest::BoxText box = runExport(1, fmu);
	// the box names the file written
	if (m_lang == "de") {
		EXPECT_EQ(box.title, "Export abgeschlossen");
		EXPECT_EQ(box.text, "Der Export der FMU-Datei '" + fmu + "' ist abgeschlossen.");
	}
	else {
		EXPECT_EQ(box.title, "Export completed");
		EXPECT_EQ(box.text, "Export of the FMU file '" + fmu + "' completed.");
	}

	// a complete FMU of the initialised room at the chosen path, and nothing else beside it
	ASSERT_TRUE(QFileInfo(fmu).isFile());
	EXPECT_EQ(QDir(m_exportDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("MorvaneFMUv2_office.fmu"));
	EXPECT_TRUE(zipEntry(fmu, "binaries/linux64/MorvaneFMI2.so").startsWith("\x7f" "ELF"));
	const QByteArray description = zipEntry(fmu, "modelDescription.xml");
	EXPECT_TRUE(description.contains("name=\"x[0]\""));
	EXPECT_TRUE(description.contains(("<String start=\"" + m_exportDir + "/MorvaneFMUv2_office_FMU\" />").toUtf8()))
		<< description.toStdString();
	EXPECT_TRUE(zipEntry(fmu, "resources/morvane_project.rmxml").contains("<RoomModelProject"));
	EXPECT_EQ(QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).value("LastExportDirectory").toString(), m_exportDir);
}


TEST_P(ExportEndToEnd, ModelicaPackageWhereTheDialogSaysIt) {
	const QString chosen = m_exportDir + "/modelica_office.mo";
	const apptest::BoxText box = runExport(0, chosen);
	EXPECT_EQ(box.title, m_lang == "de" ? "Export abgeschlossen" : "Export completed");
	EXPECT_EQ(box.text, m_lang == "de" ? "Der Export des Modells 'modelica_office' ist abgeschlossen."
									   : "Export of model 'modelica_office' completed.");
	// the package directory named after the chosen file's base name, beside it
	const QString package = m_exportDir + "/modelica_office";
	for (const char * f : {"package.mo", "Morvane.mo", "Room.mo", "Wall1.mo", "Climate.mo", "climate_data.txt"})
		EXPECT_TRUE(QFileInfo(package + "/" + f).isFile()) << f;
	QFile top(package + "/package.mo");
	ASSERT_TRUE(top.open(QIODevice::ReadOnly));
	EXPECT_TRUE(top.readAll().contains("package modelica_office"));
}


// A room that the solver refuses to export as FMU: the box names the user's project file, not the
// copy the solver read, and says why in the interface language.
TEST_P(ExportEndToEnd, FMURefusalNamesTheProjectAndTheCause) {
	const bool de = m_lang == "de";
	const QString lead = de ? QString::fromUtf8("Der Export ist fehlgeschlagen.\n\n") : "The export failed.\n\n";
	const QString file = m_room.m_projectFile;
	// a climate file of the user's climate database, which an FMU cannot carry
	const QString userClimate = Pavix::Directories::userDataDir() + "/DB_climate/My climate/own.kvb";
	ASSERT_TRUE(QDir().mkpath(QFileInfo(userClimate).absolutePath()));
	ASSERT_TRUE(QFile::copy(Pavix::Directories::databasesDir() + "/DB_climate/" + MV::Room().m_climateLocation, userClimate));
	const struct { const char * name; double tInitial; const char * climate; QString text; } cases[] = {
		{"model", -300, nullptr, de
			? QString::fromUtf8("Das Raummodell des Projekts '%1' konnte nicht aufgebaut werden. Das Modell meldet:\n"
								"Die Anfangstemperatur des Raums muss über dem absoluten Nullpunkt liegen.\n"
								"Fehler bei der Initialisierung des Modells.").arg(file)
			: QString("The room model of the project '%1' could not be set up. The model reports:\n"
					  "Initial room temperature must be above absolute zero.\nError during model initialization.").arg(file)},
		// the user's own climate data: in no database that the FMU carries
		{"climate", 20, "My climate/own.kvb", de
			? QString::fromUtf8("Eine FMU kann nur Klimadaten der Standard-Klimadatenbank mitführen; die Klimadaten "
								"'My climate/own.kvb' des Projekts sind nicht darin enthalten.")
			: QString("An FMU can carry only climate data of the standard climate database; the climate data "
					  "'My climate/own.kvb' of the project is not in it.")},
		// a climate file that is nowhere: what the run says
		{"missingclimate", 20, "My climate/gone.kvb", de
			? QString::fromUtf8("Für den Standort 'My climate/gone.kvb' fehlen Klimadaten.")
			: QString("Missing climate data for location 'My climate/gone.kvb'.")},
	};
	const MV::Room saved = m_room;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		m_room = saved;
		m_room.m_TInitial = c.tInitial;
		if (c.climate != nullptr)
			m_room.m_climateLocation = c.climate;
		QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("ModelExportOption", 1);
		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		dlg.setSolverTimeout(60000);
		dlg.show();
		apptest::BoxText box;
		apptest::ModalScript script({apptest::chooseFile(m_exportDir + "/office.fmu"),
									 apptest::answerBox(box, QMessageBox::Ok,
														QString("ExportModelDialog_FMU_refused_%1_%2").arg(c.name, m_lang))});
		dlg.findChild<QPushButton *>("pushButtonExport")->click();
		EXPECT_EQ(script.done(), 2u);
		EXPECT_NE(dlg.result(), QDialog::Accepted);
		EXPECT_EQ(box.text, lead + c.text) << box.details.toStdString();
		EXPECT_FALSE(QFileInfo::exists(m_exportDir + "/office.fmu"));
	}
}


// A small disk of the test's own, full or read-only while a package or an FMU is made: the box says
// which file or folder could not be made and why, in the interface language; what was there
// before stays byte for byte.
TEST_P(ExportEndToEnd, ModelExportOnAFullOrReadOnlyDiskSaysWhy) {
	const QString dir = m_exportDir + "/disk";
	ASSERT_TRUE(QDir().mkpath(dir));
	MV_MOUNT_PRIVATE_DISK(disk, QFile::encodeName(dir).toStdString(), 1024);
	const int SOLVER_LIMIT_MS = PrivateDisk::Mount::WATCHDOG_SECONDS * 1000 / 6;
	const bool de = m_lang == "de";
	// an FMU (option 1) of that name exists already: the dialog asks before it replaces it; the box is
	// saved as screenshot with its details shown, too
	auto failedExport = [&](const QString & chosen, const QString & screenshot, int option = 0) {
		QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("ModelExportOption", option);
		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		// four runs fit into the private disk's watchdog with room to spare, so that a solver
		// that hangs fails here and does not end the program
		dlg.setSolverTimeout(SOLVER_LIMIT_MS);
		dlg.show();
		apptest::BoxText replace, box;
		std::vector<apptest::ModalScript::Action> steps{apptest::chooseFile(chosen)};
		if (option == 1)
			steps.push_back(apptest::answerBox(replace, QMessageBox::Yes));
		steps.push_back([&box, screenshot](QWidget * w) {
			QMessageBox * shown = qobject_cast<QMessageBox *>(w);
			for (QAbstractButton * b : shown != nullptr ? shown->buttons() : QList<QAbstractButton *>())
				if (shown->buttonRole(b) == QMessageBox::ActionRole) {
					b->click();
					apptest::saveScreenshot(shown, screenshot + "_details");
					b->click();
				}
			apptest::answerBox(box, QMessageBox::Ok, screenshot)(w);
		});
		apptest::ModalScript script(steps);
		dlg.findChild<QPushButton *>("pushButtonExport")->click();
		EXPECT_EQ(script.done(), steps.size());
		EXPECT_NE(dlg.result(), QDialog::Accepted);
		EXPECT_FALSE(box.text.contains(de ? "wurde nicht innerhalb von" : "did not finish within"))
			<< "the solver program did not end within " << SOLVER_LIMIT_MS / 1000 << " s: " << box.text.toStdString();
		return box;
	};

	// full: the solver names the first file of the package that it could not write
	const QString package = dir + "/modelica_full";
	ASSERT_TRUE(QDir().mkpath(package));
	{
		QFile earlier(package + "/package.mo");
		ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
		earlier.write("package of an earlier export");
	}
	ASSERT_TRUE(disk.fill());
	apptest::BoxText box = failedExport(package + ".mo", "ExportModelDialog_full_disk_" + m_lang);
	const QString why = de ? "\n\nDie Datei '%1/[^']+' konnte nicht geschrieben werden: der Datenträger ist voll\\.$"
						   : "\n\nThe file '%1/[^']+' could not be written: the disk is full\\.$";
	EXPECT_TRUE(box.text.contains(QRegularExpression(why.arg(QRegularExpression::escape(package)))))
		<< box.text.toStdString();
	// the solver's own words stay in the details
	EXPECT_TRUE(box.details.contains("No space left on device")) << box.details.toStdString();
	EXPECT_EQ(QDir(package).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList("package.mo"));
	QFile earlier(package + "/package.mo");
	ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
	EXPECT_EQ(earlier.readAll(), QByteArray("package of an earlier export"));

	// an FMU over an earlier one: the archive cannot be written, the earlier one stays
	disk.unfill();
	const QString fmu = dir + "/office.fmu";
	{
		QFile earlierFmu(fmu);
		ASSERT_TRUE(earlierFmu.open(QIODevice::WriteOnly));
		earlierFmu.write("FMU of an earlier export");
	}
	ASSERT_TRUE(disk.fill());
	// chosen without its extension, so that the file dialog has nothing to ask
	box = failedExport(dir + "/office", "ExportModelDialog_FMU_full_disk_" + m_lang, 1);
	const QString fmuWhy = de ? "\n\nDie Datei '%1' konnte nicht geschrieben werden: der Datenträger ist voll\\.$"
							  : "\n\nThe file '%1' could not be written: the disk is full\\.$";
	EXPECT_TRUE(box.text.contains(QRegularExpression(fmuWhy.arg(QRegularExpression::escape(fmu))))) << box.text.toStdString();
	// the details, what the solver said, in the interface language too (the kind lines and the
	// system's own words aside)
	EXPECT_TRUE(box.details.contains(de ? QString::fromUtf8("Das FMU-Archiv '%1' kann nicht erstellt werden.\n").arg(fmu)
										: QString("Cannot create FMU archive: '%1'\n").arg(fmu))) << box.details.toStdString();
	EXPECT_TRUE(box.details.contains(de ? QString::fromUtf8("Die FMU '%1' konnte nicht geschrieben werden: ").arg(fmu)
										: QString("Could not write the FMU '%1': ").arg(fmu))) << box.details.toStdString();
	if (de) {
		const QRegularExpression english("Cannot |Could not |Reading |Importing |Initializing |Parsing |writing |Created |"
										 "defined|finished|calculated|Mesh generated|nknowns|Moisture");
		EXPECT_FALSE(box.details.contains(english)) << english.match(box.details).captured().toStdString() << " in\n"
													<< box.details.toStdString();
	}
	QFile earlierFmu(fmu);
	ASSERT_TRUE(earlierFmu.open(QIODevice::ReadOnly));
	EXPECT_EQ(earlierFmu.readAll(), QByteArray("FMU of an earlier export"));
	disk.unfill();

	// read-only: the folder of the package cannot be made
	ASSERT_TRUE(disk.setReadOnly(true));
	box = failedExport(dir + "/modelica_office.mo", "ExportModelDialog_read_only_" + m_lang);
	const QString system = QString::fromLocal8Bit(std::strerror(EROFS));
	const QString text = de ? "Das Exportverzeichnis '%1' konnte nicht erstellt werden: das Dateisystem ist "
							  "schreibgeschützt (%2)."
							: "Could not create export directory '%1': the file system is read-only (%2).";
	EXPECT_EQ(box.text, text.arg(dir + "/modelica_office", system));
	EXPECT_FALSE(QFileInfo::exists(dir + "/modelica_office"));

	// read-only: the new FMU cannot be written, the earlier one stays
	box = failedExport(dir + "/office", "ExportModelDialog_FMU_read_only_" + m_lang, 1);
	const QString fmuText = de ? "Der Export ist fehlgeschlagen.\n\nDie Datei '%1' konnte nicht geschrieben werden: "
								 "das Dateisystem ist schreibgeschützt."
							   : "The export failed.\n\nThe file '%1' could not be written: the file system is read-only.";
	EXPECT_EQ(box.text, fmuText.arg(fmu));
	QFile stillThere(fmu);
	ASSERT_TRUE(stillThere.open(QIODevice::ReadOnly));
	EXPECT_EQ(stillThere.readAll(), QByteArray("FMU of an earlier export"));
	EXPECT_TRUE(disk.setReadOnly(false));
}


// A project whose file name is as long as the folder takes (255 bytes on most file systems):
// the dialog proposes an FMU and a Modelica package whose names fit into the folder's names (cut
// between characters, the package name a valid Modelica name), and the proposals, taken as they
// stand, are written.
TEST_P(ExportEndToEnd, ProposalsForAProjectWithTheLongestNameAreWritten) {
	const bool de = m_lang == "de";
	const QString projectDir = QFileInfo(m_room.m_projectFile).absolutePath();
	const int limit = apptest::nameLimit(projectDir);
	ASSERT_GE(limit, 64);
	// 13 + pad + 2 * umlauts + 2 bytes of base name, with ".rmxml" the limit; the pad makes the
	// room left after "MorvaneFMUv2_" and "Entwurf Büro" odd, so that the cut falls into an 'ä'
	const int pad = (limit - 21) % 2;
	const int umlauts = (limit - 21 - pad) / 2;
	const QString start = QString::fromUtf8("Entwurf Büro") + QString(pad, 'x');
	const QString base = start + QString::fromUtf8("ä").repeated(umlauts) + "xx";
	const QString project = projectDir + "/" + base + ".rmxml";
	ASSERT_EQ(QFile::encodeName(QFileInfo(project).fileName()).size(), limit);
	QString errorText;
	ASSERT_TRUE(m_room.writeProjectFile(project, &m_db, errorText)) << errorText.toStdString();
	m_room.m_projectFile = project;
	const QString fmuName = "MorvaneFMUv2_" + start + QString::fromUtf8("ä").repeated((limit - 31 - pad) / 2) + ".fmu";
	const QString packageName = ("modelica_Entwurf_Buero" + QString(pad, 'x') + QString("ae").repeated(umlauts))
		.left(limit - 3);
	ASSERT_EQ(QFile::encodeName(fmuName).size(), limit - 1);

	for (const int option : {1, 0}) {
		const bool fmu = option == 1;
		SCOPED_TRACE(fmu ? "FMU" : "Modelica");
		QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("ModelExportOption", option);
		ExportModelDialog dlg;
		dlg.setup(&m_room, &m_db, &m_location);
		dlg.setSolverTimeout(60000);
		dlg.show();
		QLineEdit * field = dlg.findChild<QLineEdit *>("lineEditModelName");
		EXPECT_EQ(field->text(), fmu ? fmuName.chopped(4) : packageName);
		EXPECT_FALSE(field->property("invalidName").toBool()) << field->toolTip().toStdString();
		const QString shot = QString("ExportModelDialog_%1_longest_name_%2").arg(fmu ? "FMU" : "Modelica", m_lang);
		apptest::saveScreenshot(&dlg, shot);
		// the file dialog's proposal, saved as it stands
		QString proposed;
		apptest::BoxText box;
		apptest::ModalScript script({[&](QWidget * w) {
			QFileDialog * fd = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(fd, nullptr) << w->metaObject()->className();
			QLineEdit * name = fd->findChild<QLineEdit *>("fileNameEdit");
			QDialogButtonBox * buttons = fd->findChild<QDialogButtonBox *>("buttonBox");
			ASSERT_TRUE(name != nullptr && buttons != nullptr);
			proposed = name->text();
			apptest::saveScreenshot(fd, shot + "_file_dialog");
			QPushButton * save = buttons->button(QDialogButtonBox::Save);
			if (save == nullptr || !save->isEnabled()) {
				ADD_FAILURE() << "the file dialog does not let the proposal " << proposed.toStdString() << " ("
							  << QFile::encodeName(proposed).size() << " bytes) be saved";
				fd->reject();
				return;
			}
			save->click();
		}, apptest::answerBox(box, QMessageBox::Ok, shot + "_completed")});
		dlg.findChild<QPushButton *>("pushButtonExport")->click();
		EXPECT_EQ(script.done(), 2u);
		EXPECT_EQ(script.unexpected(), 0);
		EXPECT_EQ(dlg.result(), QDialog::Accepted) << box.text.toStdString() << "\n" << box.details.toStdString();
		EXPECT_EQ(proposed, fmu ? fmuName : packageName);
		if (fmu) {
			const QString file = projectDir + "/" + fmuName;
			EXPECT_EQ(box.text, (de ? QString::fromUtf8("Der Export der FMU-Datei '%1' ist abgeschlossen.")
								   : QString("Export of the FMU file '%1' completed.")).arg(file));
			EXPECT_TRUE(zipEntry(file, "resources/morvane_project.rmxml").contains("<RoomModelProject"));
		}
		else {
			EXPECT_EQ(box.text, (de ? QString::fromUtf8("Der Export des Modells '%1' ist abgeschlossen.")
								   : QString("Export of model '%1' completed.")).arg(packageName));
			QFile top(projectDir + "/" + packageName + "/package.mo");
			ASSERT_TRUE(top.open(QIODevice::ReadOnly));
			EXPECT_TRUE(top.readAll().contains(("package " + packageName).toUtf8()));
		}
	}
}


INSTANTIATE_TEST_SUITE_P(Languages, ExportEndToEnd, testing::Values("en", "de"),
	[](const testing::TestParamInfo<const char *> & info) { return std::string(info.param); });
