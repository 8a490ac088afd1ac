// What the main window tells the user when something cannot be done as asked: a run whose
// integrator gives up or whose material lacks its moisture storage, a save while fields hold
// refused text (and that opening a project leaves no such text behind), a model export of a
// project without file, and files that cannot be written; in English and in German.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>

#include <Pavix_ValidatingLineEdit.h>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Time.h>

#include <Pavix_Directories.h>

#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_Material.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>
#include <MV_ShadingType.h>

#include "AppGuiTestUtils.h"
#include "common/DBPagesFixture.h"
#include "common/MainWindowTestUtils.h"
#include "common/RoomSolverComparison.h"
#include "ButtonBar.h"
#include "CalculationInputWidget.h"
#include "ConstructionDBWidget.h"
#include "ConstructionTableModel.h"
#include "DBItemUsage.h"
#include "DailyCycleInputWidget.h"
#include "EditedValue.h"
#include "FileErrorText.h"
#include "HeatingModelInputWidget.h"
#include "DIN4108_2InputWidget2.h"
#include "ListedItemsNote.h"
#include "ProjectDatabaseImport.h"
#include "RefusedInputs.h"
#include "RoomModelDialog.h"
#include "RunDialog.h"
#include "SolverControlFramework.h"
#include "../../base/tests/common/PrivateDisk.h"

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

using apptest::fileBytes;
using mainwindowtest::SeenModal;
using mainwindowtest::buttonWithText;
using mainwindowtest::clearSettings;
using mainwindowtest::fileHash;
using mainwindowtest::modalsDuring;
using mainwindowtest::openWindow;
using mainwindowtest::pressCtrl;
using mainwindowtest::writeDemoProject;

/*! The answer to the save question: its text, then Cancel. */
std::function<void(QWidget *)> cancelRecording(QString & text) {
	return [&text](QWidget * box) {
		if (QMessageBox * mb = qobject_cast<QMessageBox *>(box))
			text = mb->text();
		mainwindowtest::clickBoxButton(box, QMessageBox::Cancel);
	};
}

/*! The answer to the question about refused inputs, in English or German: Save anyway; any
	other box: OK. */
void saveAnyway(QWidget * box) {
	QAbstractButton * anyway = buttonWithText(box, "Save anyway");
	if (anyway == nullptr)
		anyway = buttonWithText(box, "Trotzdem speichern");
	if (anyway != nullptr)
		anyway->click();
	else
		mainwindowtest::clickBoxButton(box, QMessageBox::Ok);
}

/*! A fresh window on a saved demonstration project of the given length. */
std::unique_ptr<RoomModelDialog> windowOnProject(const QString & file, double days) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	EXPECT_TRUE(w->loadProject(writeDemoProject(file, *w->m_db, days), false));
	return w;
}

/*! Opens in w the demonstration project of two days, saved as file with its west wall
	(construction 0) of the type, without its window type unless window, and the areas; the
	boxes shown on the way (each answered with OK), loaded whether it opened. */
std::vector<SeenModal> openWithWestWall(RoomModelDialog & w, const QString & file, MV::RoomConstruction::Type type,
										bool window, double wall, double windowArea, bool & loaded)
{
	writeDemoProject(file, *w.m_db, 2, [&](MV::Room & room) {
		MV::RoomConstruction & west = room.m_constructions.at(0);
		west.m_type = type;
		if (!window)
			west.m_windowId = 0;
		west.m_area = wall;
		west.m_windowArea = windowArea;
	});
	loaded = false;
	return modalsDuring([&]() { loaded = w.loadProject(file, false); }, mainwindowtest::answerWith(QString()));
}

} // namespace


// A floor area that cannot be meant makes the integrator give up: the box says what that
// means and how far the run came, in the interface language, instead of the engine's words.
TEST(RunFailure, IntegratorGivingUpIsExplainedWithTheTimeReached) {
	QTemporaryDir tmp;
	std::unique_ptr<RoomModelDialog> w = windowOnProject(tmp.path() + "/tiny.rmxml", 0);
	w->m_room->m_area = 1e-4;
	const QString log = tmp.path() + "/tiny/log/screenlog.txt";
	// the numbers come from the failed run; the words around them are fixed
	const struct { const char * lang; QString text; } cases[] = {
		{"en", "Error while running solver:\n\nThe integrator reduced its step size to %1 s and could still not "
			   "meet its error and convergence tests: the room's equations cannot be solved with these inputs. Check the "
			   "room's dimensions (floor area, height) and the loads.\nSimulated time reached: %2 d.\n\n"
			   "Details are in the log file '" + log + "'."},
		{"de", "Fehler während der Berechnung:\n\nDer Integrator hat seine Schrittweite auf %1 s verkleinert und "
			   "konnte seine Fehler- und Konvergenztests trotzdem nicht erfüllen: Die Gleichungen des Raums sind mit diesen "
			   "Eingaben nicht lösbar. Prüfen Sie die Abmessungen des Raums (Grundfläche, Höhe) und die Lasten.\n"
			   "Erreichte simulierte Zeit: %2 d.\n\nDetails stehen in der Protokolldatei '" + log + "'."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.lang);
		apptest::LanguageScope language(c.lang);
		const apptest::LocaleScope locale(QString(c.lang) == "de" ? QLocale::German : QLocale::C, QLocale::OmitGroupSeparator);
		bool ok = true;
		const std::vector<SeenModal> boxes = modalsDuring([&]() { ok = w->runSimulation(); },
			mainwindowtest::answerWith(QString(), QMessageBox::Ok));
		EXPECT_FALSE(ok);
		ASSERT_EQ(boxes.size(), 1u);
		const VELOX::SolverControlFramework & fw = *w->m_solverFramework;
		EXPECT_EQ(fw.m_stepFailure, VELOX::IntegratorInterface::SF_STEP_SIZE_TOO_SMALL);
		// the run came some days into the year with steps far below a second
		const double days = fw.m_stepFailureTime / 86400;
		const double h = fw.m_integrator->failedStepSize();
		EXPECT_GT(days, 1);
		EXPECT_LT(days, 365);
		EXPECT_GT(h, 0);
		EXPECT_LT(h, 1);
		EXPECT_EQ(boxes[0].text, c.text.arg(QLocale().toString(h, 'g', 2), QLocale().toString(days, 'f', 3)));
	}
	// a run that goes through leaves no failure behind
	w->m_room->m_area = 20;
	w->m_room->m_simulationEndTime = 86400;
	EXPECT_TRUE(w->runSimulation());
	EXPECT_EQ(w->m_solverFramework->m_stepFailure, VELOX::IntegratorInterface::SF_NONE);
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// A material of the user file without moisture storage stops a run with the moisture balance: the
// box names the material, what it lacks and what the user can do, in the interface language. A
// copy of the built-in material, which keeps its storage, then runs.
TEST(RunFailure, MaterialWithoutMoistureStorageSaysWhatIsMissing) {
	QTemporaryDir tmp;
	std::unique_ptr<RoomModelDialog> w = windowOnProject(tmp.path() + "/wall.rmxml", 1);
	MV::Database & db = *w->m_db;
	// as the user file holds it: no "w80", no "wsat"
	MV::Material foam;
	QXmlStreamReader reader(QString("<Material id='0' name='en:Foam board|de:Schaumplatte' lambda='0.035' rho='30' "
									"cT='1400' mu='50'/>"));
	ASSERT_TRUE(reader.readNextStartElement());
	foam.readXML(reader);
	ASSERT_FALSE(foam.m_sorptionIsotherm.valid());
	const unsigned int foamId = db.addMaterial(foam, 0);
	const unsigned int ctId = mainwindowtest::giveFirstConstructionAnOwnType(*w);
	MV::ConstructionType & ct = db.m_constructions.at(ctId);
	const auto eps = std::find(ct.m_materialIds.begin(), ct.m_materialIds.end(), 11u);
	ASSERT_NE(eps, ct.m_materialIds.end()); // the demonstration wall's polystyrene
	*eps = foamId;
	w->m_room->m_moistureBalanceEnabled = true;
	const QString log = tmp.path() + "/wall/log/screenlog.txt";
	const struct { const char * lang; QString text; } cases[] = {
		{"en", "Error during solver initialization:\n\nThe material 'Foam board' has no moisture storage: its moisture "
			   "content at 80 % relative humidity (w80) and at saturation (wsat) are missing, and the moisture balance "
			   "needs both. Use a material that has them in this construction type, such as a copy of a built-in "
			   "material, or switch the moisture balance off.\nError initializing construction with Id '%1'.\n\n"
			   "Details are in the log file '" + log + "'."},
		{"de", QString::fromUtf8("Fehler bei der Initialisierung des Rechenkerns:\n\nDem Material 'Schaumplatte' fehlt "
			   "die Feuchtespeicherung: Sein Feuchtegehalt bei 80 % relativer Luftfeuchte (w80) und bei Sättigung "
			   "(wsat) ist nicht angegeben, die Feuchtebilanz braucht beide. Verwenden Sie in diesem Konstruktionstyp "
			   "ein Material, das sie hat, etwa eine Kopie eines mitgelieferten Materials, oder schalten Sie die "
			   "Feuchtebilanz aus.\nFehler beim Initialisieren der Konstruktion mit der Id '%1'.\n\n"
			   "Details stehen in der Protokolldatei '") + log + "'."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.lang);
		apptest::LanguageScope language(c.lang);
		bool ok = true;
		const std::vector<SeenModal> boxes = modalsDuring([&]() { ok = w->runSimulation(); },
			mainwindowtest::answerWith(QString(), QMessageBox::Ok));
		EXPECT_FALSE(ok);
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0].text, c.text.arg(ctId));
	}
	// what the box proposes: a copy of the built-in material
	MV::Material copy = db.m_materials.at(11);
	copy.m_builtin = false;
	*eps = db.addMaterial(copy, 0);
	bool ok = false;
	const std::vector<SeenModal> boxes = modalsDuring([&]() { ok = w->runSimulation(); },
		mainwindowtest::answerWith(QString(), QMessageBox::Ok));
	EXPECT_TRUE(ok);
	EXPECT_TRUE(boxes.empty());
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// Saving while fields hold refused text names them first and says that the values from before
// that text are stored (by the project file, or for the database pages by the database); Cancel
// is the default and writes nothing. Number fields, layer cells of the database pages and hours
// of the day schedules alike.
TEST(SaveWithRefusedInputs, NamesTheFieldsAndAsksFirst) {
	QTemporaryDir tmp;
	const QString file = tmp.path() + "/room.rmxml";
	struct Case {
		const char *	name;
		bool			german;		// the interface reads numbers the German way
		std::function<void(RoomModelDialog &)>	refuse;
		QString			line;		// the line of the refused field in the question
		bool			database;	// a field of a database page, which the database keeps
	};
	const Case cases[] = {
		{"floor area with two readings in German", true, [](RoomModelDialog & w) {
			dbpages::enterText(w.m_calculationInputWidget->findChild<Pavix::ValidatingLineEdit *>("lineEditArea"), "1.800");
		}, "Geometry and Climate – Internal net area [m²]: \"1.800\" (the project holds 15)", false},
		{"day schedule value above the set point range", false, [](RoomModelDialog & w) {
			// the seasonal schedule shown, whose winter day is edited
			w.m_heatingModelInputWidget->findChild<QComboBox *>("comboBoxType")->setCurrentIndex(1);
			w.m_heatingModelInputWidget->findChild<DailyCycleInputWidget *>("dailyCycleWinter")->table()->item(5, 1)->setText("45");
		}, "Heating – Set point, Winter schedule, 05:00: \"45\"", false},
		{"layer thinner than 1 mm", false, [](RoomModelDialog & w) {
			// the room's first construction gets a type of the user's own, whose layers can be edited
			const unsigned int id = mainwindowtest::giveFirstConstructionAnOwnType(w);
			w.setCurrentPage(2);
			mainwindowtest::selectConstructionType(w, id);
			QTableWidget * layers = w.m_constructionDBWidget->findChild<QTableWidget *>("tableWidget");
			ASSERT_NE(layers, nullptr);
			ASSERT_NE(layers->item(1, 1), nullptr);
			layers->item(1, 1)->setText("0.05");
		}, "Construction database – Wall of our own, width of layer 1 (", true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const apptest::LocaleScope locale(c.german ? QLocale::German : QLocale::C, QLocale::OmitGroupSeparator);
		std::unique_ptr<RoomModelDialog> w = windowOnProject(file, 2);
		const double area = w->m_room->m_area;
		// nothing refused: no question
		std::vector<SeenModal> boxes = modalsDuring([&]() { w->save(); });
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0].title, "Room-Model");

		c.refuse(*w);
		const QByteArray before = fileHash(file);
		bool cancelIsDefault = false;
		boxes = modalsDuring([&]() { w->save(); }, [&](QWidget * box) {
			QMessageBox * mb = qobject_cast<QMessageBox *>(box);
			cancelIsDefault = mb != nullptr && mb->defaultButton() == mb->button(QMessageBox::Cancel);
			mainwindowtest::clickBoxButton(box, QMessageBox::Cancel);
		});
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0].title, "Refused inputs");
		EXPECT_TRUE(boxes[0].text.startsWith(c.database ? "These database fields hold text that was refused:\n\n"
														: "These fields hold text that was refused:\n\n"))
			<< boxes[0].text.toStdString();
		EXPECT_TRUE(boxes[0].text.contains(c.line)) << boxes[0].text.toStdString();
		EXPECT_TRUE(boxes[0].text.endsWith(c.database ? "\n\nThe database keeps the values these fields had before "
														"that text was typed."
													  : "\n\nThe project file will hold the values these fields had "
														"before that text was typed.")) << boxes[0].text.toStdString();
		EXPECT_TRUE(cancelIsDefault);
		EXPECT_EQ(fileHash(file), before);

		// Save anyway: the values from before go into the file, and the box says it was written
		boxes = modalsDuring([&]() { w->save(); }, saveAnyway);
		ASSERT_EQ(boxes.size(), 2u);
		EXPECT_EQ(boxes[0].title, "Refused inputs");
		EXPECT_EQ(boxes[1].text, "Wrote project file '" + file + "'.");
		MV::Database db(*w->m_db);
		MV::Room stored;
		QFile f(file);
		ASSERT_TRUE(f.open(QIODevice::ReadOnly));
		QXmlStreamReader reader(&f);
		stored.readXML(reader, db);
		EXPECT_EQ(stored.m_area, area);
		EXPECT_EQ(stored.m_heatingModel.m_setpointSchedule.m_winterSchedule[5],
				  w->m_room->m_heatingModel.m_setpointSchedule.m_winterSchedule[5]);

		// closing asks the same before it writes
		boxes = modalsDuring([&]() { w->m_room->m_area += 1; EXPECT_FALSE(w->close()); }, [](QWidget * box) {
			QMessageBox * mb = qobject_cast<QMessageBox *>(box);
			mainwindowtest::clickBoxButton(box, mb != nullptr && mb->button(QMessageBox::Save) != nullptr
											   ? QMessageBox::Save : QMessageBox::Cancel);
		});
		ASSERT_EQ(boxes.size(), 2u);
		EXPECT_EQ(boxes[1].title, "Refused inputs");
		EXPECT_TRUE(w->isVisible());
		w->m_room->m_area -= 1;
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
	}
}


// A value read from the project file outside its field's range (a floor area of -5) is no text of
// the user's: the save question says that the file keeps it unchanged, and it does, under a title
// that calls it no refused input. Text typed over it leaves that value in the file too, which the
// question says in its own words. Each field is named with its unit as its label shows it. English
// and German.
TEST(SaveWithRefusedInputs, AValueReadFromTheFileIsSaidToStayUnchanged) {
	QTemporaryDir tmp;
	const QString file = tmp.path() + "/negative.rmxml";
	const struct {
		const char * lang;
		QString storedTitle, bothTitle, typedTitle;
		QString stored, heightLine, typed;
	} cases[] = {
		{"en", "Values outside their range", "Refused inputs and values outside their range", "Refused inputs",
			   "These fields show values read from the project file that are outside their range:\n\n"
			   "Geometry and Climate – Internal net area [m²]: \"-5\"\n\nThe project file will hold them unchanged.",
			   "Geometry and Climate – Internal net height [m]: \"abc\" (the project holds 3)",
			   "These fields hold text that was refused:\n\nGeometry and Climate – Internal net area [m²]: \"abc\" "
			   "(the project holds -5)\n\n"
			   "The project file will hold the values these fields had before that text was typed."},
		{"de", "Werte außerhalb ihres Bereichs", "Abgelehnte Eingaben und Werte außerhalb ihres Bereichs",
			   "Abgelehnte Eingaben",
			   "Diese Felder zeigen Werte aus der Projektdatei, die außerhalb ihres Bereichs liegen:\n\n"
			   "Geometrie und Klima – Nettogrundfläche [m²]: „-5“\n\nDie Projektdatei enthält sie unverändert.",
			   "Geometrie und Klima – Lichte Raumhöhe [m]: „abc“ (das Projekt enthält 3)",
			   "Diese Felder enthalten abgelehnten Text:\n\nGeometrie und Klima – Nettogrundfläche [m²]: „abc“ "
			   "(das Projekt enthält -5)\n\n"
			   "Die Projektdatei enthält die Werte, die diese Felder vor der Eingabe dieses Textes hatten."},
	};
	const auto storedRoom = [&file](MV::Database & db) {
		MV::Database copy(db);
		MV::Room stored;
		QFile f(file);
		EXPECT_TRUE(f.open(QIODevice::ReadOnly));
		QXmlStreamReader reader(&f);
		stored.readXML(reader, copy);
		return stored;
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.lang);
		apptest::LanguageScope language(c.lang);
		const apptest::LocaleScope locale(QString(c.lang) == "de" ? QLocale::German : QLocale::C, QLocale::OmitGroupSeparator);
		clearSettings();
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
		std::unique_ptr<RoomModelDialog> w = openWindow();
		writeDemoProject(file, *w->m_db, 2, [](MV::Room & room) { room.m_area = -5; });
		bool loaded = false;
		EXPECT_TRUE(modalsDuring([&]() { loaded = w->loadProject(file, false); }).empty());
		ASSERT_TRUE(loaded);
		const double height = w->m_room->m_height;

		std::vector<SeenModal> boxes = modalsDuring([&]() { w->save(); }, saveAnyway);
		ASSERT_EQ(boxes.size(), 2u);
		EXPECT_EQ(boxes[0].title, c.storedTitle);
		EXPECT_EQ(boxes[0].text, c.stored);
		EXPECT_EQ(storedRoom(*w->m_db).m_area, -5);

		// refused text in another field beside the value read from the file
		w->setCurrentPage(0);
		w->m_tabWidget->setCurrentWidget(w->m_calculationInputWidget);
		Pavix::ValidatingLineEdit * heightEdit = w->m_calculationInputWidget->findChild<Pavix::ValidatingLineEdit *>("lineEditHeight");
		dbpages::enterText(heightEdit, "abc");
		boxes = modalsDuring([&]() { w->save(); }, saveAnyway);
		ASSERT_EQ(boxes.size(), 2u);
		EXPECT_EQ(boxes[0].title, c.bothTitle);
		EXPECT_TRUE(boxes[0].text.startsWith(c.typed.left(c.typed.indexOf('\n')))) << boxes[0].text.toStdString();
		EXPECT_TRUE(boxes[0].text.contains(c.heightLine)) << boxes[0].text.toStdString();
		EXPECT_TRUE(boxes[0].text.contains(c.stored)) << boxes[0].text.toStdString();
		EXPECT_EQ(storedRoom(*w->m_db).m_height, height);

		// only refused text
		dbpages::enterText(heightEdit, QLocale().toString(height));
		dbpages::enterText(w->m_calculationInputWidget->findChild<Pavix::ValidatingLineEdit *>("lineEditArea"), "abc");
		boxes = modalsDuring([&]() { w->save(); }, saveAnyway);
		ASSERT_EQ(boxes.size(), 2u);
		EXPECT_EQ(boxes[0].title, c.typedTitle);
		EXPECT_EQ(boxes[0].text, c.typed);
		EXPECT_EQ(storedRoom(*w->m_db).m_area, -5);
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
	}
}


// The save question lists what the user can see and edit: no field of a switched-off option,
// of another page of a stack or of a disabled page; the pages of a tab widget count as shown.
// Nor a setting of the program, which the project does not hold.
// A number that its field keeps as typed is listed apart, with its note.
TEST(SaveWithRefusedInputs, ListsOnlyFieldsTheUserCanSeeAndEdit) {
	QWidget page;
	QFormLayout * form = new QFormLayout(&page);
	auto field = [](QWidget * parent, QFormLayout * layout, const QString & label) {
		Pavix::ValidatingLineEdit * edit = new Pavix::ValidatingLineEdit(parent);
		edit->setup(0, 2, "Must lie from 0 to 2", true, true);
		layout->addRow(label, edit);
		return edit;
	};
	QGroupBox * option = new QGroupBox(&page);
	QFormLayout * optionForm = new QFormLayout(option);
	QTabWidget * tabs = new QTabWidget(&page);
	QWidget * tab1 = new QWidget;
	QWidget * tab2 = new QWidget;
	QFormLayout * tab1Form = new QFormLayout(tab1);
	QFormLayout * tab2Form = new QFormLayout(tab2);
	tabs->addTab(tab1, "One");
	tabs->addTab(tab2, "Two");
	QStackedWidget * stack = new QStackedWidget(&page);
	QWidget * shownKind = new QWidget;
	QWidget * otherKind = new QWidget;
	QFormLayout * shownKindForm = new QFormLayout(shownKind);
	QFormLayout * otherKindForm = new QFormLayout(otherKind);
	stack->addWidget(shownKind);
	stack->addWidget(otherKind);
	form->addRow(option);
	form->addRow(tabs);
	form->addRow(stack);

	const struct Case {
		const char *	label;
		Pavix::ValidatingLineEdit *	edit;
		bool			listed;
	} cases[] = {
		{"Shown", field(&page, form, "Shown"), true},
		{"Hidden", field(&page, form, "Hidden"), false},
		{"In a switched-off option", field(option, optionForm, "In a switched-off option"), false},
		{"On the tab shown", field(tab1, tab1Form, "On the tab shown"), true},
		{"On another tab", field(tab2, tab2Form, "On another tab"), true},
		{"On the kind shown", field(shownKind, shownKindForm, "On the kind shown"), true},
		{"On another kind", field(otherKind, otherKindForm, "On another kind"), false},
		{"Disabled", field(&page, form, "Disabled"), false},
		{"Read-only", field(&page, form, "Read-only"), false},
		{"A setting of the program", field(&page, form, "A setting of the program"), false},
	};
	page.show();
	cases[1].edit->hide();
	option->hide();
	cases[7].edit->setEnabled(false);
	cases[8].edit->setReadOnly(true);
	RefusedInputs::markAsProgramSetting(cases[9].edit);
	// as typed by the user
	auto type = [](Pavix::ValidatingLineEdit * edit, const QString & text) {
		edit->setText(text);
		edit->setModified(true);
	};
	QStringList expected;
	for (const Case & c : cases) {
		type(c.edit, "abc");
		if (c.listed)
			expected << QString("Page – %1: \"abc\"").arg(c.label);
	}
	QApplication::processEvents();
	RefusedInputs::Fields fields = RefusedInputs::describe(&page, "Page");
	fields.refused.sort();
	expected.sort();
	EXPECT_EQ(fields.refused, expected);
	EXPECT_TRUE(fields.kept.isEmpty());
	EXPECT_TRUE(fields.stored.isEmpty());

	// a text the page set itself is a value of the project, listed apart
	cases[0].edit->setText("-5");
	fields = RefusedInputs::describe(&page, "Page");
	EXPECT_EQ(fields.stored, QStringList{"Page – Shown: \"-5\""});
	EXPECT_FALSE(fields.refused.contains("Page – Shown: \"-5\""));

	// a field that keeps numbers from 0 up as typed: such a number is kept, other text refused
	Pavix::ValidatingLineEdit * kept = cases[0].edit;
	RefusedInputs::keepNumbersAsTyped(kept, 0, "the calculation uses 2");
	const struct { const char * text; bool kept; } texts[] = {{"7", true}, {"-1", false}, {"abc", false}, {"inf", false}};
	for (const auto & t : texts) {
		SCOPED_TRACE(t.text);
		type(kept, t.text);
		fields = RefusedInputs::describe(&page, "Page");
		const QString line = QString("Page – Shown: \"%1\"").arg(t.text);
		EXPECT_EQ(fields.kept, t.kept ? QStringList{line + " (the calculation uses 2)"} : QStringList());
		EXPECT_EQ(fields.refused.contains(line), !t.kept);
	}
	RefusedInputs::keepNumbersAsTyped(kept, 0, QString());
	type(kept, "7");
	EXPECT_TRUE(RefusedInputs::describe(&page, "Page").kept.isEmpty());
}


// A field is named as its label reads: raised units stay raised, plain ones stay plain.
TEST(SaveWithRefusedInputs, FieldsAreNamedWithTheUnitsTheirLabelsShow) {
	const struct { const char * label; const char * listed; } cases[] = {
		{"Internal net area [m<sup>2</sup>]:", "Internal net area [m²]"},
		{"Volume [m<sup>3</sup>]:", "Volume [m³]"},
		{"U-Value [W/m<sup>2</sup>K]:", "U-Value [W/m²K]"},
		{"Air change rate [h<sup>-1</sup>]:", "Air change rate [h⁻¹]"},
		{"Density [kg/m<span style=\"vertical-align:super;\">3</span>]:", "Density [kg/m³]"},
		{"<b>Flow</b> [m<sup>3</sup>/h]", "Flow [m³/h]"},
		{"Set point [°C]:", "Set point [°C]"},
		{"West [W/m2]:", "West [W/m2]"},
		{"Air change rate in [1/h]", "Air change rate in [1/h]"},
		{"Height h<sub>win</sub> [m]", "Height hwin [m]"},
		{"Level x<sup>a</sup>", "Level xa"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.label);
		QWidget page;
		QFormLayout * form = new QFormLayout(&page);
		Pavix::ValidatingLineEdit * edit = new Pavix::ValidatingLineEdit(&page);
		edit->setup(0, 2, "Must lie from 0 to 2", true, true);
		form->addRow(QString::fromUtf8(c.label), edit);
		page.show();
		edit->setText("abc");
		edit->setModified(true);
		EXPECT_EQ(RefusedInputs::describe(&page, "Page").refused,
				  QStringList{QString("Page – %1: \"abc\"").arg(QString::fromUtf8(c.listed))});
	}
}


// In the DIN 4108-2 mode the save question lists no field of a switched-off ventilation, no
// text of the project opened before, and says what the file holds of an air change above its
// limit: the number as entered. Refused text keeps the value from before it.
TEST(SaveWithRefusedInputs, DinPageFieldsAreListedWithWhatTheFileHolds) {
	typedef MV::DIN4108_2Assessment D;
	QTemporaryDir tmp;
	const QString file = tmp.path() + "/din.rmxml";
	const QString other = tmp.path() + "/other.rmxml";
	const QString head = "These fields hold text that was refused:\n\n";
	const QString keptHead = "These fields hold numbers outside their range:\n\n";
	struct Case {
		const char *	name;
		std::function<void(RoomModelDialog &, DIN4108_2InputWidget2 &)>	edit;
		QString			question;		// empty: saved without a question
		double			night;			// the night air change the file holds [1/h]
	};
	auto night = [](DIN4108_2InputWidget2 & din) {
		return din.findChild<Pavix::ValidatingLineEdit *>("lineEditEnhancedNightVentilation");
	};
	// the tab of the box shown, as the user sees it, and the box switched on
	auto switchOn = [](DIN4108_2InputWidget2 & din, const char * box) {
		QCheckBox * b = din.findChild<QCheckBox *>(box);
		QTabWidget * tabs = din.findChild<QTabWidget *>("tabWidgetDIN4108_2");
		for (int i = 0; i < tabs->count(); ++i)
			if (tabs->widget(i)->isAncestorOf(b))
				tabs->setCurrentIndex(i);
		if (!b->isChecked())
			b->click();
	};
	const Case cases[] = {
		{"ventilation switched off", [](RoomModelDialog &, DIN4108_2InputWidget2 &) {}, QString(), 1},
		{"refused text in the switched-off night field", [&](RoomModelDialog &, DIN4108_2InputWidget2 & din) {
			night(din)->setText("abc");
		}, QString(), 1},
		{"refused text of the project opened before", [&](RoomModelDialog & w, DIN4108_2InputWidget2 & din) {
			switchOn(din, "checkBoxEnhancedNightventilation");
			dbpages::enterText(night(din), "abc");
			bool loaded = false;
			EXPECT_TRUE(modalsDuring([&]() { loaded = w.loadProject(other, false); }).empty());
			ASSERT_TRUE(loaded);
		}, QString(), 1},
		{"refused text in the night field", [&](RoomModelDialog &, DIN4108_2InputWidget2 & din) {
			switchOn(din, "checkBoxEnhancedNightventilation");
			dbpages::enterText(night(din), "-1");
		}, head + "DIN 4108-2 – Air change rate in [1/h]: \"-1\" (the project holds 1)\n\nThe project file will hold "
				  "the values these fields had before that text was typed.", 1},
		{"night air change above the limit of cross ventilation", [&](RoomModelDialog &, DIN4108_2InputWidget2 & din) {
			switchOn(din, "checkBoxEnhancedNightventilation");
			din.findChild<QRadioButton *>("radioButtonEnhancedCrossVentilation")->click();
			dbpages::enterText(night(din), "5.1");
		}, keptHead + "DIN 4108-2 – Air change rate in [1/h]: \"5.1\" (the calculation uses 5 1/h)\n\nThe project file "
					  "will hold them as entered.", 5.1},
		{"day air change above its limit, night text refused", [&](RoomModelDialog &, DIN4108_2InputWidget2 & din) {
			switchOn(din, "checkBoxEnhancedDayVentilation");
			dbpages::enterText(din.findChild<Pavix::ValidatingLineEdit *>("lineEditEnhancedDayVentilation"), "3.5");
			switchOn(din, "checkBoxEnhancedNightventilation");
			dbpages::enterText(night(din), "abc");
		}, head + "DIN 4108-2 – Air change rate in [1/h]: \"abc\" (the project holds 1)\n\nThe project file will hold "
				  "the values these fields had before that text was typed.\n\n" + keptHead + "DIN 4108-2 – Air change rate in [1/h]: \"3.5\" (the calculation "
				  "uses 3 1/h)\n\nThe project file will hold them as entered.", 1},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		clearSettings();
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
		std::unique_ptr<RoomModelDialog> w = openWindow();
		// a stored night air change of 1 1/h, both ventilations off; the other project's is 1 as well
		auto din = [](MV::Room & room) {
			room.m_climateLocation = "Europe/Germany/DIN4108_2/Region_B.kvb";
			room.m_DIN4108_2Assessment.m_calculationMode = D::DIN_ASSESSMENT;
			room.m_DIN4108_2Assessment.m_active = true;
			room.m_DIN4108_2Assessment.setEnhancedNightVentilationValue(1.0 / 3600);
		};
		writeDemoProject(other, *w->m_db, 2, din);
		writeDemoProject(file, *w->m_db, 2, din);
		bool loaded = false;
		// a box here would be a fault: closed, it fails the test instead of waiting
		EXPECT_TRUE(modalsDuring([&]() { loaded = w->loadProject(file, false); }).empty());
		ASSERT_TRUE(loaded);
		w->m_tabWidget->setCurrentWidget(w->m_din4108_2InputWidget);
		c.edit(*w, *w->m_din4108_2InputWidget);
		const QString saved = w->m_projectFilePath;
		QString question;
		std::vector<SeenModal> boxes = modalsDuring([&]() { w->save(); }, cancelRecording(question));
		ASSERT_FALSE(boxes.empty());
		if (c.question.isEmpty()) {
			EXPECT_EQ(boxes[0].title, "Room-Model") << question.toStdString();
		}
		else {
			EXPECT_EQ(question, c.question);
			// Save anyway: the file holds what the question said
			boxes = modalsDuring([&]() { w->save(); }, saveAnyway);
			ASSERT_EQ(boxes.size(), 2u);
		}
		MV::Database db(*w->m_db);
		MV::Room stored;
		QFile f(saved);
		ASSERT_TRUE(f.open(QIODevice::ReadOnly));
		QXmlStreamReader reader(&f);
		stored.readXML(reader, db);
		EXPECT_NEAR(stored.m_DIN4108_2Assessment.enhancedNightVentilationValue() * 3600, c.night, 1e-4);
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
	}
}


namespace refusedbeforeuse {

/*! What a use of the inputs did: whether it went, and with which floor area [m²] and winter
	set point at 05:00 [°C]. */
struct Went {
	bool	went = false;
	double	area = 0;
	double	setPoint = 0;
};

Went wentWith(const MV::Room & room) {
	return {true, room.m_area, room.m_heatingModel.m_setpointSchedule.m_winterSchedule[5]};
}

bool seenClass(const std::vector<SeenModal> & seen, const QString & className) {
	return std::any_of(seen.begin(), seen.end(), [&](const SeenModal & m) { return m.className == className; });
}

/*! The question about refused inputs among seen; null when it was not asked. */
const SeenModal * question(const std::vector<SeenModal> & seen) {
	for (const SeenModal & m : seen)
		if (m.title == "Refused inputs" || m.title == "Abgelehnte Eingaben")
			return &m;
	return nullptr;
}

/*! One use of the inputs: how it starts, the button of the question that goes on with the
	values held, what the question says of them, and what the use did. */
struct Use {
	const char *	name;
	std::function<void(RoomModelDialog &)>	start;
	QString			anyway;
	QString			ending;
	std::function<Went(RoomModelDialog &, const MV::MorvaneModelInterface * modelBefore,
					   const std::vector<SeenModal> & seen, const QString & file)>	went;
};

Went ranNewModel(RoomModelDialog & w, const MV::MorvaneModelInterface * before) {
	if (&*w.m_modelInterface == before || !w.m_modelInterface->m_outputManager.m_resultsComplete)
		return Went();
	return wentWith(w.m_modelInterface->m_room);
}

/*! An answer for modalsDuring(): the run dialog runs, the question is answered with the button
	choice (empty: Cancel), report preview and export dialog are closed, other boxes get OK. */
std::function<void(QWidget *)> answering(const QString & choice) {
	return [choice](QWidget * m) {
		if (RunDialog * run = qobject_cast<RunDialog *>(m)) {
			run->accept();
			return;
		}
		if (m->objectName() == "refusedInputsQuestion") {
			QAbstractButton * b = choice.isEmpty() ? nullptr : buttonWithText(m, choice);
			EXPECT_TRUE(choice.isEmpty() || b != nullptr) << choice.toStdString();
			if (b != nullptr)
				b->click();
			else
				mainwindowtest::clickBoxButton(m, QMessageBox::Cancel);
			return;
		}
		QDialog * dlg = qobject_cast<QDialog *>(m);
		if (dlg != nullptr && qobject_cast<QMessageBox *>(m) == nullptr)
			dlg->reject();
		else
			mainwindowtest::clickBoxButton(m, QMessageBox::Ok);
	};
}

Pavix::ValidatingLineEdit * areaField(RoomModelDialog & w) {
	return w.m_calculationInputWidget->findChild<Pavix::ValidatingLineEdit *>("lineEditArea");
}

/*! The heating page's winter day, the seasonal schedule shown. */
QTableWidget * winterDay(RoomModelDialog & w) {
	w.m_heatingModelInputWidget->findChild<QComboBox *>("comboBoxType")->setCurrentIndex(1);
	return w.m_heatingModelInputWidget->findChild<DailyCycleInputWidget *>("dailyCycleWinter")->table();
}

} // namespace refusedbeforeuse


// Before a run, a report's run, a save and a model export, text that a field of any page
// refused is named, with its page, the text shown and the value the project holds, which the
// use would take. Cancel (the default) does nothing; "go to the field" shows the first one
// listed, with the focus in it; going on takes the values held. Once the fields are corrected
// the use goes without a question, with their values.
TEST(RefusedInputsBeforeUse, NamedOnEveryPageAndTheUseGoesOnlyWithWhatTheFieldsShow) {
	using namespace refusedbeforeuse;
	QTemporaryDir tmp;
	const QString file = tmp.path() + "/room.rmxml";
	const Use uses[] = {
		{"run", [](RoomModelDialog & w) { w.m_buttonBar->toolButtonUpdate->click(); }, "Run with the previous values",
		 "The simulation would run with the values the project holds.",
		 [](RoomModelDialog & w, const MV::MorvaneModelInterface * before, const std::vector<SeenModal> &,
			const QString &) { return ranNewModel(w, before); }},
		{"report", [](RoomModelDialog & w) { w.m_buttonBar->toolButtonReport->click(); }, "Run with the previous values",
		 "The simulation would run with the values the project holds.",
		 [](RoomModelDialog & w, const MV::MorvaneModelInterface * before, const std::vector<SeenModal> & seen,
			const QString &) {
			const Went ran = ranNewModel(w, before);
			EXPECT_EQ(ran.went, seenClass(seen, "Pavix::ReportPreview"));
			return ran;
		}},
		{"save", [](RoomModelDialog & w) { w.save(); }, "Save anyway",
		 "The project file will hold the values these fields had before that text was typed.",
		 [](RoomModelDialog & w, const MV::MorvaneModelInterface *, const std::vector<SeenModal> & seen,
			const QString & file) {
			if (std::none_of(seen.begin(), seen.end(), [](const SeenModal & m) { return m.title == "Room-Model"; }))
				return Went();
			MV::Database db(*w.m_db);
			MV::Room stored;
			QFile f(file);
			EXPECT_TRUE(f.open(QIODevice::ReadOnly));
			QXmlStreamReader reader(&f);
			stored.readXML(reader, db);
			return wentWith(stored);
		}},
		{"model export", [](RoomModelDialog & w) { w.onToolButtonExportModelClicked(); },
		 "Export with the previous values", "The exported model would hold the values the project holds.",
		 [](RoomModelDialog & w, const MV::MorvaneModelInterface *, const std::vector<SeenModal> & seen,
			const QString &) {
			// the dialog exports the window's room
			return seenClass(seen, "ExportModelDialog") ? wentWith(*w.m_room) : Went();
		}},
	};
	for (const Use & u : uses) {
		SCOPED_TRACE(u.name);
		std::unique_ptr<RoomModelDialog> w = windowOnProject(file, 2);
		const double area = w->m_room->m_area;
		const double setPoint = w->m_room->m_heatingModel.m_setpointSchedule.m_winterSchedule[5];
		QTableWidget * day = winterDay(*w);
		// a field of the room page and an hour of the heating page's schedule
		dbpages::enterText(areaField(*w), "0");
		day->item(5, 1)->setText("45");
		const QString areaLine = QString("Geometry and Climate – Internal net area [m²]: \"0\" (the project holds %1)")
			.arg(EditedValue::text(area));
		const QString hourLine = QString("Heating – Set point, Winter schedule, 05:00: \"45\" (the project holds %1)")
			.arg(EditedValue::text(setPoint));
		const QString head = "These fields hold text that was refused:\n\n";
		const auto use = [&](const QString & choice, Went & went) {
			const MV::MorvaneModelInterface * before = &*w->m_modelInterface;
			std::vector<SeenModal> seen = modalsDuring([&]() { u.start(*w); }, answering(choice));
			went = u.went(*w, before, seen, file);
			const SeenModal * q = question(seen);
			return q != nullptr ? q->text : QString();
		};

		Went went;
		EXPECT_EQ(use(QString(), went), head + areaLine + "\n" + hourLine + "\n\n" + u.ending);
		EXPECT_FALSE(went.went);

		// to the first field listed
		EXPECT_FALSE(use("Go to the first field", went).isEmpty());
		EXPECT_FALSE(went.went);
		EXPECT_EQ(w->m_tabWidget->currentWidget(), w->m_calculationInputWidget);
		EXPECT_EQ(w->focusWidget(), areaField(*w));

		// on with the values the project holds
		EXPECT_FALSE(use(u.anyway, went).isEmpty());
		EXPECT_TRUE(went.went);
		EXPECT_EQ(went.area, area);
		EXPECT_EQ(went.setPoint, setPoint);

		// one field corrected: the other is the one to go to
		dbpages::enterText(areaField(*w), "20");
		EXPECT_EQ(use("Go to the field", went), head + hourLine + "\n\n" + u.ending);
		EXPECT_FALSE(went.went);
		EXPECT_EQ(w->m_tabWidget->currentWidget(), w->m_heatingModelInputWidget);
		EXPECT_EQ(w->focusWidget(), day);
		EXPECT_EQ(day->currentItem(), day->item(5, 1));

		// both corrected: no question, their values go
		day->item(5, 1)->setText("21");
		EXPECT_EQ(use(QString(), went), QString());
		EXPECT_TRUE(went.went);
		EXPECT_EQ(went.area, 20);
		EXPECT_EQ(went.setPoint, 21);
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
	}
}


// The question in German, with fields of two pages, as the user sees it before a run (the
// screenshot goes into build/screenshots).
TEST(RefusedInputsBeforeUse, TheQuestionInGerman) {
	using namespace refusedbeforeuse;
	const apptest::LanguageScope language("de");
	const apptest::LocaleScope locale(QLocale::German, QLocale::OmitGroupSeparator);
	QTemporaryDir tmp;
	std::unique_ptr<RoomModelDialog> w = windowOnProject(tmp.path() + "/raum.rmxml", 2);
	const double setPoint = w->m_room->m_heatingModel.m_setpointSchedule.m_winterSchedule[5];
	QTableWidget * day = winterDay(*w);
	dbpages::enterText(areaField(*w), "0");
	day->item(5, 1)->setText("45");
	const MV::MorvaneModelInterface * before = &*w->m_modelInterface;
	QStringList buttons;
	const std::vector<SeenModal> seen = modalsDuring([&]() { w->m_buttonBar->toolButtonUpdate->click(); },
													 [&](QWidget * m) {
		if (m->objectName() == "refusedInputsQuestion") {
			apptest::processPendingEvents();
			apptest::saveScreenshot(m, "refused_inputs_question_de");
			for (const QAbstractButton * b : m->findChildren<QAbstractButton *>())
				if (b->isVisible())
					buttons << b->text();
		}
		answering(QString())(m);
	});
	const SeenModal * q = question(seen);
	ASSERT_NE(q, nullptr);
	EXPECT_EQ(q->title, "Abgelehnte Eingaben");
	EXPECT_EQ(q->text, QString("Diese Felder enthalten abgelehnten Text:\n\n"
							   "Geometrie und Klima – Nettogrundfläche [m²]: „0“ (das Projekt enthält 15)\n"
							   "Heizung – Sollwert, Winterzeitplan, 05:00: „45“ (das Projekt enthält %1)\n\n"
							   "Die Simulation würde mit den Werten rechnen, die das Projekt enthält.")
						   .arg(EditedValue::text(setPoint)));
	buttons.sort();
	EXPECT_EQ(buttons, QStringList({"Abbrechen", "Mit den bisherigen Werten rechnen", "Zum ersten Feld"}));
	EXPECT_EQ(&*w->m_modelInterface, before);
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// Opening a project refreshes every number field of the input pages from it, also those of a
// switched-off option or of a page not shown: none keeps text typed for the project before
// (but the settings of the program, which no project holds).
TEST(OpenProject, EveryNumberFieldShowsTheProjectsValue) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	for (const bool din : {false, true}) {
		SCOPED_TRACE(din ? "DIN 4108-2 mode" : "user-defined mode");
		const QString file = writeDemoProject(tmp.path() + "/fields.rmxml", *w->m_db, 2, [din](MV::Room & room) {
			room.m_DIN4108_2Assessment.m_calculationMode = din ? MV::DIN4108_2Assessment::DIN_ASSESSMENT
															   : MV::DIN4108_2Assessment::USER_DEFINED;
			room.m_DIN4108_2Assessment.m_active = din;
			if (din)
				room.m_climateLocation = "Europe/Germany/DIN4108_2/Region_B.kvb";
		});
		QList<Pavix::ValidatingLineEdit *> fields;
		for (int i = 0; i < w->m_tabWidget->count(); ++i)
			fields << w->m_tabWidget->widget(i)->findChildren<Pavix::ValidatingLineEdit *>();
		ASSERT_GT(fields.size(), 30);
		for (Pavix::ValidatingLineEdit * f : fields)
			f->setText("typed before");
		bool loaded = false;
		EXPECT_TRUE(modalsDuring([&]() { loaded = w->loadProject(file, false); }).empty());
		ASSERT_TRUE(loaded);
		QStringList kept;
		for (const Pavix::ValidatingLineEdit * f : fields)
			if (f->text() == "typed before" && !RefusedInputs::isProgramSetting(f))
				kept << f->objectName();
		EXPECT_TRUE(kept.isEmpty()) << kept.join(", ").toStdString();
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// The model export starts from the project file: for a project without one the window says so
// first, then proposes a new name in the last folder, never the file of the project before.
// Ctrl+E works from a line edit as well (on X11, where a line edit binds it to the end of the
// line, this test runs a second time on a virtual display).
TEST(ExportUnsavedProject, SaysWhyAndProposesANewName) {
	QTemporaryDir tmp;
	std::unique_ptr<RoomModelDialog> w = windowOnProject(tmp.path() + "/previous.rmxml", 2);
	std::vector<SeenModal> seen = modalsDuring([&]() { w->onToolButtonNewClicked(); });
	EXPECT_TRUE(seen.empty());
	ASSERT_TRUE(w->m_projectFilePath.isEmpty());
	QLineEdit * area = w->m_calculationInputWidget->findChild<QLineEdit *>("lineEditArea");

	for (const QString & expected : {QString("new_project.rmxml"), QString("new_project_2.rmxml")}) {
		SCOPED_TRACE(expected.toStdString());
		QString proposed;
		seen = pressCtrl(*w, area, Qt::Key_E, [&](QWidget * m) {
			if (QFileDialog * fd = qobject_cast<QFileDialog *>(m)) {
				// what Return would choose: the folder and the name shown
				proposed = fd->directory().absoluteFilePath(fd->findChild<QLineEdit *>("fileNameEdit")->text());
				fd->reject();
			}
			else
				mainwindowtest::clickBoxButton(m, QMessageBox::Ok);
		});
		ASSERT_EQ(seen.size(), 2u);
		EXPECT_EQ(seen[0].title, "Model export");
		EXPECT_EQ(seen[0].text, "The model export starts from the project file. Please save the project first.");
		EXPECT_EQ(seen[1].className, "QFileDialog");
		EXPECT_EQ(proposed, QDir(tmp.path()).filePath(expected));
		// a file of that name exists now: the next proposal is another name
		QFile(QDir(tmp.path()).filePath(expected)).open(QIODevice::WriteOnly);
	}

	// Cancel at the note: nothing else opens; a saved project goes on to the export dialog
	seen = pressCtrl(*w, area, Qt::Key_E, [](QWidget * m) { mainwindowtest::clickBoxButton(m, QMessageBox::Cancel); });
	ASSERT_EQ(seen.size(), 1u);
	const QString saved = tmp.path() + "/mine.rmxml";
	seen = pressCtrl(*w, area, Qt::Key_E, mainwindowtest::answerWith(saved, QMessageBox::Ok));
	ASSERT_EQ(seen.size(), 4u);
	EXPECT_EQ(seen[2].text, "Wrote project file '" + saved + "'.");
	EXPECT_EQ(seen[3].className, "ExportModelDialog");
	EXPECT_EQ(w->m_projectFilePath, saved);
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// A project file that cannot be written: the box says why in the interface language, with the
// system's text in brackets.
TEST(WriteErrors, TheReasonIsInTheInterfaceLanguage) {
	QTemporaryDir tmp;
	std::unique_ptr<RoomModelDialog> w = windowOnProject(tmp.path() + "/room.rmxml", 2);
	const QString file = tmp.path() + "/missing/room.rmxml";
	const struct { const char * lang; QString text; } cases[] = {
		{"en", "Couldn't write the project file '" + file + "': the folder or file does not exist "
			   "(No such file or directory).\nThe project has not been saved."},
		{"de", "Die Projektdatei '" + file + "' konnte nicht geschrieben werden: der Ordner oder die Datei "
			   "existiert nicht (No such file or directory).\nDas Projekt wurde nicht gespeichert."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.lang);
		apptest::LanguageScope language(c.lang);
		bool written = true;
		const std::vector<SeenModal> boxes = modalsDuring([&]() { written = w->writeProjectFile(file); });
		EXPECT_FALSE(written);
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0].text, c.text);
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// Saving over an earlier project on a disk that is full: one error box names the file and says
// that the disk is full, in the interface language; the project file and its backup stay byte
// for byte with nothing left beside them, the title stays, and the project counts as unsaved,
// so closing still asks about it.
TEST(WriteErrors, SaveOnAFullDiskKeepsTheEarlierFileAndTheProjectUnsaved) {
	QTemporaryDir tmp;
	const QString disk = tmp.path() + "/disk";
	ASSERT_TRUE(QDir().mkpath(disk));
	MV_MOUNT_PRIVATE_DISK(privateDisk, QFile::encodeName(disk).toStdString(), 512);
	const QString system = QString::fromLocal8Bit(std::strerror(ENOSPC));
	const struct { const char * lang; QString text; QString question; } cases[] = {
		{"en", "Couldn't write the project file '%1': the disk is full (" + system + ").\n"
			   "The project has not been saved.", "Would you like to save the project file?"},
		{"de", "Die Projektdatei '%1' konnte nicht geschrieben werden: der Datenträger ist voll (" + system + ").\n"
			   "Das Projekt wurde nicht gespeichert.", "Möchten Sie die Projektdatei speichern?"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.lang);
		apptest::LanguageScope language(c.lang);
		const QString dir = disk + "/" + c.lang;
		ASSERT_TRUE(QDir().mkpath(dir));
		const QString file = dir + "/good.rmxml";
		std::unique_ptr<RoomModelDialog> w = windowOnProject(file, 0);
		// a save of this session has made the backup already
		w->m_room->m_area = 21;
		EXPECT_EQ(modalsDuring([&]() { w->save(); }, mainwindowtest::answerWith(QString())).size(), 1u);
		const QByteArray earlier = fileBytes(file);
		const QByteArray backup = fileBytes(file + ".bak");
		// below the 16 KiB that a buffered writer may hold back until its last flush
		EXPECT_GT(earlier.size(), 10000);
		EXPECT_LT(earlier.size(), 16384);
		const QString title = w->windowTitle();

		w->m_room->m_area = 22;
		ASSERT_TRUE(privateDisk.fill());
		const std::vector<SeenModal> boxes = modalsDuring([&]() { w->save(); }, [&](QWidget * box) {
			apptest::processPendingEvents();
			apptest::saveScreenshot(box, QString("save_full_disk_%1_%2").arg(c.lang, QGuiApplication::platformName()));
			mainwindowtest::clickBoxButton(box, QMessageBox::Ok);
		});
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
		EXPECT_EQ(boxes[0].text, c.text.arg(file));
		EXPECT_EQ(fileBytes(file), earlier);
		EXPECT_EQ(fileBytes(file + ".bak"), backup);
		EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
				  QStringList({"good.rmxml", "good.rmxml.bak"}));
		EXPECT_EQ(w->windowTitle(), title);
		EXPECT_TRUE(w->isModified());
		// closing asks about the unsaved project; Cancel keeps the window
		bool closed = true;
		const std::vector<SeenModal> asked = modalsDuring([&]() { closed = w->close(); },
			mainwindowtest::answerWith(QString(), QMessageBox::Cancel));
		EXPECT_FALSE(closed);
		ASSERT_EQ(asked.size(), 1u);
		EXPECT_EQ(asked[0].text, c.question);

		privateDisk.unfill();
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
	}
}


// Every kind of file error has German words of its own; the system's text follows in
// brackets, and a text of no known kind is shown as it is.
TEST(WriteErrors, GermanWordsForEveryKind) {
	apptest::LanguageScope language("de");
	const struct { int error; const char * words; } cases[] = {
		{ENOSPC, "der Datenträger ist voll"},
		{EDQUOT, "das Speicherkontingent ist aufgebraucht"},
		{EROFS, "das Dateisystem ist schreibgeschützt"},
		{EACCES, "das Schreiben ist dort nicht erlaubt"},
		{EPERM, "das Schreiben ist dort nicht erlaubt"},
		{ENOENT, "der Ordner oder die Datei existiert nicht"},
		{ENOTDIR, "ein Teil des Pfades ist kein Ordner"},
		{EISDIR, "der Name gehört zu einem Ordner"},
		{ENAMETOOLONG, "der Dateiname ist zu lang"},
		{EFBIG, "die Datei ist zu groß"},
		{EIO, "der Datenträger meldet einen Ein-/Ausgabefehler"},
	};
	for (const auto & c : cases) {
		const QString system = QString::fromLocal8Bit(std::strerror(c.error));
		SCOPED_TRACE(system.toStdString());
		EXPECT_EQ(FileErrorText::reasonOfSystemText(system), QString(c.words) + " (" + system + ")");
		EXPECT_EQ(FileErrorText::reason(ZEP::fileErrorKind(c.error)), QString(c.words));
	}
	EXPECT_EQ(FileErrorText::reasonOfSystemText("Filename refers to a directory"), QString("Filename refers to a directory"));
	EXPECT_EQ(FileErrorText::reason(ZEP::FE_OTHER), QString("die Ursache ist unbekannt"));
}


// A project whose construction has a window area that the room model counts neither as wall
// nor as window (no window type on an outside wall; a window on an inside wall) is read as the
// construction table makes such a row, and the window says so once as the project opens,
// naming the construction, in the interface language. The demonstration room with window type
// 0 on its west wall shows and simulates 9 m2 of wall: the same year as a file with 9 m2 of
// wall and no window, and clearly not the 6.5 m2 that the room model conducted through before.
TEST(OpenProject, AWindowAreaTheRoomCannotHaveIsReadAsTheTableMakesIt) {
	const MV::RoomConstruction demo = MV::Room().m_constructions.at(0);
	ASSERT_EQ(demo.m_area, 6.5);
	ASSERT_EQ(demo.m_windowArea, 2.5);
	ASSERT_NE(demo.m_windowId, 0u);
	const struct Case {
		const char *					what;
		MV::RoomConstruction::Type		type;
		bool							window;
		double							wall, windowArea;
		double							readWall, readWindow;
		const char *					shown;		// the table's area, in German
		const char *					said;		// the note's line on the construction, none: no note
	} cases[] = {
		{"a window area without window type", MV::RoomConstruction::OUTSIDE, false, 6.5, 2.5, 9, 0, "9,00",
		 "eine Fensterfläche von 2,50 m² ohne Fenstertyp ist Wand, wie es die Wahl „Kein Fenster“ in der Tabelle "
		 "macht: 9,00 m² Wand, kein Fenster."},
		{"a window type", MV::RoomConstruction::OUTSIDE, true, 6.5, 2.5, 6.5, 2.5, "9,00", nullptr},
		{"all wall", MV::RoomConstruction::OUTSIDE, false, 9, 0, 9, 0, "9,00", nullptr},
		{"an inside wall with a window area", MV::RoomConstruction::INSIDE, false, 6.5, 2.5, 6.5, 0, "6,50",
		 "eine Fensterfläche von 2,50 m² fällt weg: nur Außenbauteile haben Fenster. Die Wand behält ihre 6,50 m²."},
		{"a negative window area, which the table's check names", MV::RoomConstruction::OUTSIDE, false, 9, -1, 9, -1,
		 "8,00", nullptr},
	};
	const apptest::LanguageScope language("de");
	const apptest::LocaleScope locale(QLocale::German, QLocale::OmitGroupSeparator);
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		const QString file = tmp.path() + "/west.rmxml";
		bool loaded = false;
		const std::vector<SeenModal> seen = openWithWestWall(*w, file, c.type, c.window, c.wall, c.windowArea, loaded);
		ASSERT_TRUE(loaded);
		const MV::RoomConstruction & west = w->m_room->m_constructions.at(0);
		EXPECT_EQ(west.m_area, c.readWall);
		EXPECT_EQ(west.m_windowArea, c.readWindow);
		const ConstructionTableModel * table = w->m_calculationInputWidget->m_constructionTableModel;
		EXPECT_EQ(table->data(table->index(0, ConstructionTableModel::COL_AREA)).toString(), QString(c.shown));
		if (c.said == nullptr) {
			EXPECT_TRUE(seen.empty()) << seen.front().text.toStdString();
			continue;
		}
		EXPECT_EQ(seen.size(), 1u);
		if (seen.size() != 1)
			continue;
		EXPECT_EQ(seen[0].title, "Projekt");
		EXPECT_TRUE(seen[0].text.startsWith("Das Projekt '" + file + "' hat Fensterflächen")) << seen[0].text.toStdString();
		EXPECT_TRUE(seen[0].text.contains("\n\nKonstruktion 0 des Raums (")) << seen[0].text.toStdString();
		EXPECT_TRUE(seen[0].text.contains(QString("):\n") + c.said + "\n\n")) << seen[0].text.toStdString();
		// the project counts as unchanged: opening it changed nothing the user did
		EXPECT_FALSE(w->isModified());
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));

	// the year that is simulated
	const QString noWindowType = writeDemoProject(tmp.path() + "/no-window-type.rmxml", *w->m_db, 0,
		[](MV::Room & room) { room.m_constructions.at(0).m_windowId = 0; });
	const QString allWall = writeDemoProject(tmp.path() + "/all-wall.rmxml", *w->m_db, 0, [](MV::Room & room) {
		MV::RoomConstruction & west = room.m_constructions.at(0);
		west.m_windowId = 0;
		west.m_area = 9;
		west.m_windowArea = 0;
	});
	auto read = [](const QString & path, double wallBefore) {
		return [path, wallBefore](MV::MorvaneModelInterface & m, MV::Database & db) {
			m.m_room.readProjectFile(path, db);
			// what the room model conducted through before this project was read as the table shows it
			if (wallBefore > 0)
				m.m_room.m_constructions.at(0).m_area = wallBefore;
		};
	};
	roomsolvers::RunResult fromTheTable, written, conductedBefore;
	try {
		fromTheTable = roomsolvers::runRoom(read(noWindowType, 0), "", 0, ZEP::SECONDS_PER_YEAR);
		written = roomsolvers::runRoom(read(allWall, 0), "", 0, ZEP::SECONDS_PER_YEAR);
		conductedBefore = roomsolvers::runRoom(read(noWindowType, 6.5), "", 0, ZEP::SECONDS_PER_YEAR);
	}
	catch (ZEP::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	ASSERT_GT(written.heatingEnergy, 0);
	EXPECT_NEAR(fromTheTable.heatingEnergy, written.heatingEnergy, 1e-9 * written.heatingEnergy);
	EXPECT_GT(fromTheTable.heatingEnergy, 1.05 * conductedBefore.heatingEnergy);
}


// Wall and window area of a construction that are each a number but add up past the largest
// one: the reader refuses the project, naming the construction and both elements in the
// interface language, instead of making the wall infinite (which a save would write and the
// reader refuse: the project could not be opened again). Areas that add up to a number open;
// no edit of the table then makes one infinite, and what a save writes opens again as it was.
TEST(OpenProject, AreasThatAddUpPastTheLargestNumberAreRefusedNamingTheConstruction) {
	const double MAX = std::numeric_limits<double>::max();
	struct Edit { int col; QVariant value; bool stored; };
	const struct Case {
		const char *					what;
		MV::RoomConstruction::Type		type;
		bool							window;
		double							wall, windowArea;
		const char *					said;		// the refusal's numbers; none: opens
		std::vector<Edit>				edits;		// on the construction table, in turn
		double							editedWall, editedWindow;
	} cases[] = {
		{"no window type, whose window area the reader adds to the wall", MV::RoomConstruction::OUTSIDE, false,
		 1.5e308, 1e308, "(Element „AW“, 1.5e+308 m²) und Fensterfläche (Element „AF“, 1e+308 m²)", {}, 0, 0},
		{"a window type, whose total the table shows", MV::RoomConstruction::OUTSIDE, true, 1.5e308, 1e308,
		 "(Element „AW“, 1.5e+308 m²) und Fensterfläche (Element „AF“, 1e+308 m²)", {}, 0, 0},
		{"an inside wall", MV::RoomConstruction::INSIDE, false, 1.5e308, 1e308,
		 "(Element „AW“, 1.5e+308 m²) und Fensterfläche (Element „AF“, 1e+308 m²)", {}, 0, 0},
		{"negative areas", MV::RoomConstruction::OUTSIDE, false, -1.5e308, -1e308,
		 "(Element „AW“, -1.5e+308 m²) und Fensterfläche (Element „AF“, -1e+308 m²)", {}, 0, 0},
		{"the largest wall", MV::RoomConstruction::OUTSIDE, true, MAX, 0, nullptr,
		 {{ConstructionTableModel::COL_WINDOW_AREA, 2.0, true}}, MAX, 2},
		{"the largest wall beside its negative", MV::RoomConstruction::OUTSIDE, true, MAX, -MAX, nullptr,
		 {{ConstructionTableModel::COL_AREA, MAX, false}, {ConstructionTableModel::COL_WINDOW, 0u, true}}, 0, 0},
		{"two large parts", MV::RoomConstruction::OUTSIDE, true, 8e307, 8e307, nullptr,
		 {{ConstructionTableModel::COL_WINDOW_AREA, -1e308, false}, {ConstructionTableModel::COL_WINDOW, 0u, true}},
		 1.6e308, 0},
	};
	const apptest::LanguageScope language("de");
	const apptest::LocaleScope locale(QLocale::German, QLocale::OmitGroupSeparator);
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		const QString file = tmp.path() + "/west.rmxml";
		bool loaded = false;
		std::vector<SeenModal> seen = openWithWestWall(*w, file, c.type, c.window, c.wall, c.windowArea, loaded);
		if (c.said != nullptr) {
			EXPECT_FALSE(loaded);
			ASSERT_EQ(seen.size(), 1u);
			EXPECT_EQ(seen[0].title, "Lesefehler");
			EXPECT_TRUE(seen[0].text.startsWith("Die Projektdatei '" + file + "' kann nicht gelesen werden (Zeile "))
				<< seen[0].text.toStdString();
			EXPECT_TRUE(seen[0].text.contains(QString("Konstruktion 0 des Raums: ihre Wandfläche ") + c.said
				+ " ergeben zusammen mehr als die größte Zahl; die Gesamtfläche einer Konstruktion muss eine endliche "
				"Zahl sein.")) << seen[0].text.toStdString();
			EXPECT_FALSE(seen[0].text.contains("inf")) << seen[0].text.toStdString();
			continue;
		}
		ASSERT_TRUE(loaded);
		EXPECT_TRUE(seen.empty()) << seen.front().text.toStdString();
		MV::RoomConstruction & west = w->m_room->m_constructions.at(0);
		EXPECT_EQ(west.m_area, c.wall);
		EXPECT_EQ(west.m_windowArea, c.windowArea);
		ConstructionTableModel * table = w->m_calculationInputWidget->m_constructionTableModel;
		for (const Edit & e : c.edits) {
			EXPECT_EQ(table->setData(table->index(0, e.col), e.value, Qt::EditRole), e.stored) << e.col;
			EXPECT_TRUE(std::isfinite(west.m_area) && std::isfinite(west.m_windowArea)
						&& std::isfinite(west.m_area + west.m_windowArea)) << e.col;
		}
		EXPECT_EQ(west.m_area, c.editedWall);
		EXPECT_EQ(west.m_windowArea, c.editedWindow);
		modalsDuring([&]() { w->save(); }, saveAnyway);
		seen = modalsDuring([&]() { loaded = w->loadProject(file, false); }, mainwindowtest::answerWith(QString()));
		EXPECT_TRUE(loaded);
		EXPECT_TRUE(seen.empty()) << seen.front().text.toStdString();
		EXPECT_EQ(w->m_room->m_constructions.at(0).m_area, c.editedWall);
		EXPECT_EQ(w->m_room->m_constructions.at(0).m_windowArea, c.editedWindow);
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


namespace {

bool writeBytes(const QString & path, const QByteArray & bytes) {
	QFile f(path);
	return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace


// User items that are not read do not vanish without a word: the window says once after the
// start, in the interface language, which items of which file were not read, why, and the
// backup copy that keeps the file as it was; the log file has each warning. The next start
// names the same copy and makes no second one; once the user database was written, the files
// hold what was read, and the next start says nothing.
TEST(UnreadUserItems, TheWindowSaysOnceAfterTheStartWhatWasNotReadAndWhereItIsKept) {
	const QString userDir = Pavix::Directories::userDataDir();
	const QString materials = userDir + "/db_materials.xml";
	const QString windows = userDir + "/db_windows.xml";
	const QByteArray materialsContent = "<MaterialList>\n"
		"<Material id='10001' name='Gut' lambda='1' rho='1' cT='1'/>\n"
		"<Material id='4294967295' name='Ziegel alt' lambda='0.8' rho='1800' cT='1000'/>\n"
		"<Material id='10002' name='Leicht' lambda='0.04' rho='-30' cT='1500'/>\n"
		"</MaterialList>";
	const QByteArray windowsContent = "<WindowList>\n<WindowType id='0' name='Ohne Id' f='1' g='0.5' U='1'/>\n"
		"</WindowList>";
	const struct Case {
		const char *	lang;
		const char *	title;
		QStringList		lines;	// in the order of the note, each on a line of its own
	} cases[] = {
		{"en", "User database", {
			"These items of the user database were not read:",
			"In the file '" + materials + "':",
			"Line 3: Material 'Ziegel alt' [Id 4294967295]: the id lies above 2147483647, the highest id the program "
			"gives.",
			"Line 4: Material 'Leicht' [Id 10002]: the density is negative.",
			"The file as it is now is kept in the backup copy '%1'.",
			"In the file '" + windows + "':",
			"Line 2: Window type 'Ohne Id' [Id 0]: the id 0 is no valid id.",
			"The file as it is now is kept in the backup copy '%2'."}},
		{"de", "Benutzerdatenbank", {
			"Diese Einträge der Benutzerdatenbank wurden nicht gelesen:",
			"In der Datei '" + materials + "':",
			"Zeile 3: Material 'Ziegel alt' [Id 4294967295]: die Id liegt über 2147483647, der höchsten Id, die "
			"das Programm vergibt.",
			"Zeile 4: Material 'Leicht' [Id 10002]: die Rohdichte ist negativ.",
			"Die Datei, wie sie jetzt ist, bleibt in der Sicherungskopie '%1' erhalten.",
			"In der Datei '" + windows + "':",
			"Zeile 2: Fenstertyp 'Ohne Id' [Id 0]: die Id 0 ist keine gültige Id.",
			"Die Datei, wie sie jetzt ist, bleibt in der Sicherungskopie '%2' erhalten."}},
	};
	ZEP::MessageHandler * handler = ZEP::MessageHandlerRegistry::instance().messageHandler();
	struct LogScope {
		ZEP::MessageHandler * handler;
		~LogScope() { handler->closeLogFile(); }
	} logScope{handler};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.lang);
		const apptest::LanguageScope language(c.lang);
		clearSettings();
		QDir(userDir).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(userDir));
		ASSERT_TRUE(writeBytes(materials, materialsContent));
		ASSERT_TRUE(writeBytes(windows, windowsContent));
		// the program's log: warnings of any verbosity
		const QString log = apptest::GuiEnvironment::home() + "/Morvane.log";
		std::string error;
		handler->setLogfileVerbosityLevel(2);
		ASSERT_TRUE(handler->openLogFile(log.toStdString(), false, error)) << error;

		for (int start = 0; start < 2; ++start) {
			SCOPED_TRACE(start == 0 ? "first start" : "second start");
			std::unique_ptr<RoomModelDialog> w;
			const std::vector<SeenModal> seen = modalsDuring([&]() { w = openWindow(); apptest::processPendingEvents(); },
				mainwindowtest::answerWith(QString()));
			ASSERT_EQ(seen.size(), 1u);
			EXPECT_EQ(seen[0].title, c.title);
			EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
			const QStringList materialBackups = QDir(userDir).entryList({"db_materials.xml.*.bak"}, QDir::Files);
			const QStringList windowBackups = QDir(userDir).entryList({"db_windows.xml.*.bak"}, QDir::Files);
			ASSERT_EQ(materialBackups.size(), 1);
			ASSERT_EQ(windowBackups.size(), 1);
			EXPECT_EQ(apptest::fileBytes(userDir + "/" + materialBackups[0]), materialsContent);
			EXPECT_EQ(apptest::fileBytes(userDir + "/" + windowBackups[0]), windowsContent);
			const QString expected = c.lines.join("\n").arg(userDir + "/" + materialBackups[0],
															userDir + "/" + windowBackups[0]);
			EXPECT_TRUE(seen[0].text.contains(expected.section('\n', 0, 0) + "\n\n" + expected.section('\n', 1, 4)))
				<< seen[0].text.toStdString();
			EXPECT_TRUE(seen[0].text.contains(expected.section('\n', 5, 7))) << seen[0].text.toStdString();
			EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
		}
		const QString logged = mainwindowtest::readFile(log);
		EXPECT_TRUE(logged.contains("[Warning ]")) << logged.toStdString();
		EXPECT_TRUE(logged.contains("Material with ID 4294967295 ('Ziegel alt') in database file '" + materials
									+ "' near line 3 has an id above 2147483647")) << logged.toStdString();
		EXPECT_TRUE(logged.contains("User database file '" + materials + "' was not read completely"));

		// a change of the user database writes the files without them; then nothing is said
		{
			std::unique_ptr<RoomModelDialog> w;
			modalsDuring([&]() { w = openWindow(); apptest::processPendingEvents(); }, mainwindowtest::answerWith(QString()));
			MV::ShadingType blind("Blind", 0.3);
			w->m_db->addShadingType(blind, 0);
			ASSERT_TRUE(ProjectDatabaseImport::saveUserDatabase(*w->m_db, w.get()));
			EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
		}
		std::unique_ptr<RoomModelDialog> w;
		EXPECT_TRUE(modalsDuring([&]() { w = openWindow(); apptest::processPendingEvents(); }).empty());
		EXPECT_NE(w->m_db->materialById(10001), nullptr);
		EXPECT_EQ(QDir(userDir).entryList({"*.bak"}, QDir::Files).size(), 2);
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
		handler->closeLogFile();
	}
}


// A user window type whose angle table lacks the unit of its values, and a material whose
// conductivity is no number, stop neither the start nor the reading of the items after them:
// the window starts, says (in German) which items were left out and why, and works with the
// rest, a construction type on a material after the bad one included.
TEST(UnreadUserItems, AnItemThatCannotBeReadIsNamedAndTheWindowStartsWithTheRest) {
	const QString userDir = Pavix::Directories::userDataDir();
	const QString windows = userDir + "/db_windows.xml";
	const QString materials = userDir + "/db_materials.xml";
	const QByteArray windowsContent = "<?xml version='1.0' encoding='UTF-8'?>\n<WindowList>\n"
		"<WindowType id='10001' name='Ohne Einheit' f='0.7' g='0.5' U='1.1' GlazingKind='2'>\n"
		"<LinearSpline name='RelativeSHGC'><X unit='Deg'>0 45 90</X><Y>100 95 0</Y></LinearSpline>\n"
		"</WindowType>\n"
		"<WindowType id='10002' name='Danach' f='0.7' g='0.5' U='1.1' GlazingKind='2'/>\n</WindowList>";
	const QByteArray materialsContent = "<MaterialList>\n"
		"<Material id='10001' name='Tippfehler' lambda='abc' rho='1800' cT='1000'/>\n"
		"<Material id='10002' name='Kalkputz' lambda='0.7' rho='1600' cT='1000'/>\n</MaterialList>";
	const QByteArray constructionsContent = "<ConstructionTypeList>\n<ConstructionType id='10001' name='Putzwand'>"
		"<Layers><Layer materialId='10002' d='0.02'/><Layer materialId='1' d='0.2'/></Layers></ConstructionType>\n"
		"</ConstructionTypeList>";
	const apptest::LanguageScope language("de");
	clearSettings();
	QDir(userDir).removeRecursively();
	ASSERT_TRUE(QDir().mkpath(userDir));
	ASSERT_TRUE(writeBytes(windows, windowsContent));
	ASSERT_TRUE(writeBytes(materials, materialsContent));
	ASSERT_TRUE(writeBytes(userDir + "/db_constructions.xml", constructionsContent));

	std::unique_ptr<RoomModelDialog> w;
	// a start that fails shows no window: not waited for long
	const std::vector<SeenModal> seen = modalsDuring([&]() { w = openWindow(10000); apptest::processPendingEvents(); },
		mainwindowtest::answerWith(QString()));
	ASSERT_NE(w, nullptr);
	ASSERT_EQ(seen.size(), 1u);
	ASSERT_EQ(seen[0].title, "Benutzerdatenbank") << seen[0].text.toStdString();
	const QStringList windowBackups = QDir(userDir).entryList({"db_windows.xml.*.bak"}, QDir::Files);
	const QStringList materialBackups = QDir(userDir).entryList({"db_materials.xml.*.bak"}, QDir::Files);
	ASSERT_EQ(windowBackups.size(), 1);
	ASSERT_EQ(materialBackups.size(), 1);
	EXPECT_EQ(apptest::fileBytes(userDir + "/" + windowBackups[0]), windowsContent);
	for (const QString & part : {
			"In der Datei '" + materials + "':\nZeile 2: Material 'Tippfehler' [Id 10001]: der Eintrag lässt sich "
			"nicht lesen: Ungültiger Wert für das Attribut 'lambda'.\nDie Datei, wie sie jetzt ist, bleibt in der "
			"Sicherungskopie '" + userDir + "/" + materialBackups[0] + "' erhalten.",
			"In der Datei '" + windows + "':\nZeile 5: Fenstertyp 'Ohne Einheit' [Id 10001]: der Eintrag lässt sich "
			"nicht lesen: Ungültige Einheit der y-Werte der Tabelle RelativeSHGC.\nDie Datei, wie sie jetzt ist, "
			"bleibt in der Sicherungskopie '" + userDir + "/" + windowBackups[0] + "' erhalten."})
		EXPECT_TRUE(seen[0].text.contains(part)) << seen[0].text.toStdString() << "\n---\n" << part.toStdString();
	EXPECT_EQ(w->m_db->windowById(10001), nullptr);
	EXPECT_NE(w->m_db->windowById(10002), nullptr);
	EXPECT_EQ(w->m_db->materialById(10001), nullptr);
	EXPECT_NE(w->m_db->materialById(10002), nullptr);
	EXPECT_NE(w->m_db->constructionById(10001), nullptr);
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


namespace {

/*! The project file's climate reference as it stands in the file, element tags included. */
QByteArray climateElement(const QByteArray & file) {
	const int from = file.indexOf("<ClimateLocation>");
	const int to = file.indexOf("</ClimateLocation>");
	if (from < 0 || to < from)
		return QByteArray();
	return file.mid(from, to + 18 - from);
}

/*! Answers the model export dialog with an Orvalis export, its boxes with OK, and closes the
	dialog when it comes back. */
std::function<void(QWidget *)> exportingOrvalis() {
	auto started = std::make_shared<bool>(false);
	return [started](QWidget * w) {
		QRadioButton * orvalis = w->findChild<QRadioButton *>("radioButtonOrvalis");
		QPushButton * start = w->findChild<QPushButton *>("pushButtonExport");
		if (orvalis == nullptr || start == nullptr) {
			mainwindowtest::clickBoxButton(w, QMessageBox::Ok);
			return;
		}
		if (*started) {
			static_cast<QDialog *>(w)->reject();
			return;
		}
		*started = true;
		orvalis->setChecked(true);
		// from the event loop: the box it opens is answered as the next modal widget
		QTimer::singleShot(0, start, &QPushButton::click);
	};
}

} // namespace


// A project whose climate file no climate database holds (moved, renamed, a project of another
// machine) keeps its climate: opening it says so, the page shows the name as not found, a run,
// the report and the export refuse naming it, a save writes the reference back as it was; only the
// user's choice of another climate changes it. In German.
TEST(OpenProject, AClimateNoDatabaseHoldsStaysTheProjectsUntilTheUserChoosesAnother) {
	typedef MV::DIN4108_2Assessment D;
	const QString potsdam = "Europe/Germany/TRY2011/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.kvb";
	const QString regionB = "Europe/Germany/DIN4108_2/Region_B.kvb";
	const struct Case {
		const char *	what;
		QString			location;
		int				mode;
		QString			chosen;		// the climate the user chooses afterwards
	} cases[] = {
		{"a user climate file of another machine", QString::fromUtf8("Eigene/Zürich Süd & Nord.kvb"), D::USER_DEFINED,
		 potsdam},
		{"a standard file that was renamed", potsdam + ".alt", D::USER_DEFINED, potsdam},
		{"DIN 4108-2 settings with a custom climate", "Nowhere/none.kvb", D::DIN_CUSTOM_CLIMATE, potsdam},
		{"the assessment on a region file that is gone", "Europe/Germany/DIN4108_2/Region_D.kvb", D::DIN_ASSESSMENT,
		 regionB},
	};
	const apptest::LanguageScope language("de");
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QComboBox * locations = w->m_calculationInputWidget->findChild<QComboBox *>("comboBoxLocation");
	QTextBrowser * info = w->m_calculationInputWidget->findChild<QTextBrowser *>("textBrowserClimateDataInfo");
	ASSERT_NE(locations, nullptr);
	ASSERT_NE(info, nullptr);
	QTemporaryDir tmp;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		const QString file = writeDemoProject(tmp.path() + "/climate.rmxml", *w->m_db, 2, [&c](MV::Room & room) {
			room.m_climateLocation = c.location;
			room.m_DIN4108_2Assessment.m_calculationMode = static_cast<D::CalculationMode>(c.mode);
			room.m_DIN4108_2Assessment.m_active = c.mode != D::USER_DEFINED;
		});
		const QByteArray element = climateElement(fileBytes(file));
		ASSERT_FALSE(element.isEmpty());

		bool loaded = false;
		std::vector<SeenModal> seen = modalsDuring([&]() { loaded = w->loadProject(file, false); },
			mainwindowtest::answerWith(QString()));
		ASSERT_TRUE(loaded);
		ASSERT_EQ(seen.size(), 1u);
		EXPECT_EQ(seen[0].title, "Fehlende Klimadaten");
		EXPECT_TRUE(seen[0].text.contains("'" + c.location + "'")) << seen[0].text.toStdString();
		EXPECT_EQ(w->m_room->m_climateLocation, c.location);
		EXPECT_FALSE(w->isModified());
		// the page: the name and that it was not found; no other climate's data loaded
		EXPECT_EQ(locations->currentText(), c.location + " (Klimadaten nicht gefunden)");
		EXPECT_TRUE(info->toPlainText().startsWith("Klimadaten nicht gefunden: ")) << info->toPlainText().toStdString();
		EXPECT_TRUE(info->toPlainText().contains("'" + c.location + "'")) << info->toPlainText().toStdString();
		EXPECT_TRUE(w->m_climate->m_currentClimateDataFilePath.isEmpty());
		EXPECT_TRUE(w->m_climate->m_solarRadiationModel.m_climateDataLoader.m_data[0].empty());

		// a run refuses, naming the climate; so do the report and the Orvalis export
		bool ran = true;
		seen = modalsDuring([&]() { ran = w->runSimulation(); }, mainwindowtest::answerWith(QString()));
		EXPECT_FALSE(ran);
		ASSERT_EQ(seen.size(), 1u);
		EXPECT_EQ(seen[0].title, "Fehler des Rechenkerns");
		EXPECT_TRUE(seen[0].text.contains(QString::fromUtf8("Für den Standort '") + c.location + "' fehlen Klimadaten."))
			<< seen[0].text.toStdString();
		seen = modalsDuring([&]() { w->onToolButtonReportClicked(); }, [](QWidget * box) {
			if (QDialog * d = qobject_cast<QDialog *>(box); d != nullptr && qobject_cast<QMessageBox *>(box) == nullptr)
				d->accept();
			else
				mainwindowtest::clickBoxButton(box, QMessageBox::Ok);
		});
		ASSERT_EQ(seen.size(), 3u);
		EXPECT_EQ(seen[0].className, "RunDialog");
		EXPECT_TRUE(seen[1].text.contains("'" + c.location + "'")) << seen[1].text.toStdString();
		EXPECT_EQ(seen[2].title, "Berichtsfehler");
		seen = modalsDuring([&]() { w->onToolButtonExportModelClicked(); }, exportingOrvalis());
		ASSERT_EQ(seen.size(), 3u);
		EXPECT_EQ(seen[1].title, "Exportfehler");
		EXPECT_EQ(seen[1].text, "Die Klimadaten '" + c.location + "' des Projekts sind nicht in der Klimadatenbank "
				  "enthalten.");

		// a save writes the reference back as it was
		seen = modalsDuring([&]() { w->save(); }, mainwindowtest::answerWith(QString()));
		ASSERT_EQ(seen.size(), 1u);
		EXPECT_EQ(seen[0].text, "Die Projektdatei '" + file + "' wurde geschrieben.");
		EXPECT_EQ(climateElement(fileBytes(file)), element);
		EXPECT_FALSE(w->isModified());

		// the user's own choice: that climate, loaded and run, and saved
		const int chosen = locations->findData(c.chosen);
		ASSERT_GE(chosen, 0);
		locations->setCurrentIndex(chosen);
		EXPECT_EQ(w->m_room->m_climateLocation, c.chosen);
		EXPECT_EQ(w->m_climate->m_currentClimateDataFilePath, c.chosen);
		EXPECT_FALSE(info->toPlainText().contains("nicht gefunden")) << info->toPlainText().toStdString();
		EXPECT_TRUE(modalsDuring([&]() { ran = w->runSimulation(); }).empty());
		EXPECT_TRUE(ran);
		seen = modalsDuring([&]() { w->save(); }, mainwindowtest::answerWith(QString()));
		EXPECT_EQ(climateElement(fileBytes(file)), "<ClimateLocation>" + c.chosen.toUtf8() + "</ClimateLocation>");
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// A project file the reader refuses is named with the cause in the interface language: a
// control character (from another tool, a paste) is named visibly where the message quotes it,
// any other character is quoted as it is; the reader's own checks of values speak German too.
TEST(OpenProject, TheReadersRefusalShowsItsCauseVisiblyInGerman) {
	const struct Case {
		const char *	what;
		QByteArray		from, to;		// the demonstration file's text and what stands there instead
		QString			said;			// the end of the box's text
	} cases[] = {
		{"the control character U+0001 in the project name", "<ProjectName>Haus West", "<ProjectName>Haus\x01West",
		 QString::fromUtf8("Unerwartet ''. In Zeile 5, Spalte 30 steht in der Datei das Steuerzeichen U+0001, das XML "
		 "nicht zulässt.")},
		{"the control character U+001F", "<ProjectName>Haus West", "<ProjectName>Haus West\x1F",
		 QString::fromUtf8("Unerwartet ''. In Zeile 5, Spalte 35 steht in der Datei das Steuerzeichen U+001F, das XML "
		 "nicht zulässt.")},
		{"a control character in an element name, before the place the parser names", "<ProjectName>Haus West",
		 "<Project\x02Name>Haus West", QString::fromUtf8("Ungültiger XML-Name. In Zeile 5, Spalte 21 steht in der Datei "
		 "das Steuerzeichen U+0002, das XML nicht zulässt.")},
		{"a tab in a number", "<Height>3</Height>", "<Height>3\t5</Height>",
		 QString::fromUtf8("Ungültige Zahl '3[Steuerzeichen U+0009]5' im Element 'Height'.")},
		{"a line break in a number", "<Height>3</Height>", "<Height>3\n5</Height>",
		 QString::fromUtf8("Ungültige Zahl '3[Steuerzeichen U+000A]5' im Element 'Height'.")},
		{"a visible character, quoted as it is", "<Height>3</Height>", "<Height>3,5</Height>",
		 QString::fromUtf8("Ungültige Zahl '3,5' im Element 'Height'.")},
		{"a start time beyond 1000 years", "<SimulationEndTime>", "<SimulationStartTime>1e300</SimulationStartTime>"
		 "<SimulationEndTime>", QString::fromUtf8("Ungültiger Wert für den Parameter 'SimulationStartTime'. Die "
		 "Startzeit darf höchstens 31536000000 Sekunden (1000 Jahre) betragen.")},
		{"an end time of 0 s", "<SimulationEndTime>172800<", "<SimulationEndTime>0<",
		 QString::fromUtf8("Ungültiger Wert für den Parameter 'SimulationEndTime'. Die Endzeit muss größer als "
		 "0 Sekunden sein.")},
		{"an output step below 1 s", "<TInitial>", "<OutputTimeSteps>0.5</OutputTimeSteps><TInitial>",
		 QString::fromUtf8("Ungültiger Wert für den Parameter 'OutputTimeSteps'. Der Ausgabezeitschritt muss "
		 "mindestens 1 Sekunde betragen.")},
		{"a calculation mode the program does not have", "<CalculationMode>0<", "<CalculationMode>7<",
		 QString::fromUtf8("Ungültiger Wert für 'CalculationMode'. Der Wert muss 0, 1 oder 2 sein. \n"
		 "Fehler beim Lesen des Abschnitts zur DIN 4108-2.")},
	};
	const apptest::LanguageScope language("de");
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString demo = writeDemoProject(tmp.path() + "/demo.rmxml", *w->m_db, 2, [](MV::Room & room) {
		room.m_projectInformation.m_projectName = "Haus West";
	});
	const QByteArray bytes = fileBytes(demo);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		ASSERT_EQ(bytes.count(c.from), 1);
		const QString file = tmp.path() + "/refused.rmxml";
		ASSERT_TRUE(writeBytes(file, QByteArray(bytes).replace(c.from, c.to)));
		bool loaded = true;
		const std::vector<SeenModal> seen = modalsDuring([&]() { loaded = w->loadProject(file, false); },
			mainwindowtest::answerWith(QString()));
		EXPECT_FALSE(loaded);
		ASSERT_EQ(seen.size(), 1u);
		EXPECT_EQ(seen[0].title, "Lesefehler");
		EXPECT_TRUE(seen[0].text.startsWith("Die Projektdatei '" + file + "' kann nicht gelesen werden (Zeile "))
			<< seen[0].text.toStdString();
		EXPECT_TRUE(seen[0].text.endsWith("):\n" + c.said)) << seen[0].text.toStdString();
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// A note that lists items shows what fits and keeps its buttons on a small screen however many
// items there are: at most 1280 x 680, also with its details shown, its OK inside. It lists the
// first items and counts the rest; its details hold them all. A note of few items says them all.
TEST(ListedItemsNote, ANoteOfManyItemsFitsWithItsButtonsAndHoldsEveryItem) {
	const QString userDir = Pavix::Directories::userDataDir();
	const QString materials = userDir + "/db_materials.xml";
	const QString longName = QString("Lehmputz mit Strohhaecksel ").repeated(8);
	QTemporaryDir tmp;
	ZEP::MessageHandler * handler = ZEP::MessageHandlerRegistry::instance().messageHandler();
	struct LogScope {
		ZEP::MessageHandler * handler;
		~LogScope() { handler->closeLogFile(); }
	} logScope{handler};
	const QString log = apptest::GuiEnvironment::home() + "/Morvane.log";
	std::unique_ptr<RoomModelDialog> w;
	const struct Case {
		const char *			what;
		std::function<void()>	open;
		QStringList				items;		// each as the note names it
		bool					cut;
		int						shown;		// the items the box shows, when it shows fewer than fit
	} cases[] = {
		{"40 unread materials, said at the start", [&]() {
			QByteArray content = "<MaterialList>\n";
			for (int i = 0; i < 40; ++i)
				content += QString("<Material id='%1' name='Old brick %2' lambda='0.8' rho='1800' cT='1000'/>\n")
					.arg(3000000000u + i).arg(i).toUtf8();
			content += "</MaterialList>";
			QFile f(materials);
			ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
			f.close();
			w = openWindow();
		}, [&]() {
			QStringList items;
			for (int i = 0; i < 40; ++i)
				items << QString("Line %1: Material 'Old brick %2' [Id %3]").arg(i + 2).arg(i).arg(3000000000u + i);
			return items;
		}(), true, -1},
		{"window areas of 40 constructions read as wall", [&]() {
			const QString file = writeDemoProject(tmp.path() + "/forty.rmxml", *w->m_db, 2, [](MV::Room & room) {
				MV::RoomConstruction wall = room.m_constructions.at(0);
				wall.m_windowId = 0;
				room.m_constructions.assign(40, wall);
				room.m_shadingControlModel.m_structuralShading.resize(40);
			});
			EXPECT_TRUE(w->loadProject(file, false));
		}, [&]() {
			QStringList items;
			for (int i = 0; i < 40; ++i)
				items << QString("Construction %1 of the room (").arg(i);
			return items;
		}(), true, -1},
		{"a material in 12 construction types of very long names", [&]() {
			MV::Material clay("Clay", 0.9, 1600, 1000);
			QStringList uses;
			for (int i = 0; i < 12; ++i)
				uses << QString("Construction type %1 %2 [Id %3]").arg(i).arg(longName).arg(10001 + i);
			DBItemUsage::confirmRemoval(w.get(), DBItemUsage::MATERIAL, &clay, uses);
		}, [&]() {
			QStringList items;
			for (int i = 0; i < 12; ++i)
				items << QString("Construction type %1 %2 [Id %3]").arg(i).arg(longName).arg(10001 + i);
			return items;
		}(), true, -1},
		{"three items", [&]() {
			ListedItemsNote note;
			note.m_parts = {ListedItemsNote::plain("These:\n\n"),
							ListedItemsNote::around("%1\n\n", {"first", "second", "third"}), ListedItemsNote::plain("End.")};
			note.exec(w.get(), QMessageBox::Information, "Three", "threeItems");
		}, {"first", "second", "third"}, false, -1},
		// short enough that twice as many would fit: the box lists twelve all the same
		{"40 short items", [&]() {
			QStringList items;
			for (int i = 0; i < 40; ++i)
				items << QString("Item %1").arg(i + 1);
			ListedItemsNote note;
			note.m_parts = {ListedItemsNote::around("These:\n\n%1", items)};
			note.exec(w.get(), QMessageBox::Information, "Forty", "fortyItems");
		}, [&]() {
			QStringList items;
			for (int i = 0; i < 40; ++i)
				items << QString("Item %1").arg(i + 1);
			return items;
		}(), true, 12},
	};
	std::string error;
	handler->setLogfileVerbosityLevel(2);
	ASSERT_TRUE(handler->openLogFile(log.toStdString(), false, error)) << error;
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		int boxes = 0;
		modalsDuring(c.open, [&](QWidget * modal) {
			++boxes;
			QMessageBox * box = qobject_cast<QMessageBox *>(modal);
			ASSERT_NE(box, nullptr) << modal->metaObject()->className();
			QAbstractButton * ok = box->button(QMessageBox::Ok);
			ASSERT_NE(ok, nullptr);
			auto fits = [&](const char * how) {
				SCOPED_TRACE(how);
				apptest::processPendingEvents();
				EXPECT_LE(box->frameGeometry().width(), 1280);
				EXPECT_LE(box->frameGeometry().height(), 680);
				EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size())))
					<< "box " << box->width() << "x" << box->height() << ", OK at " << ok->mapTo(box, QPoint(0, 0)).y();
			};
			fits("as opened");
			EXPECT_TRUE(box->text().contains(c.items.first())) << box->text().toStdString();
			EXPECT_EQ(box->text().contains(c.items.last()), !c.cut);
			EXPECT_EQ(box->detailedText().isEmpty(), !c.cut);
			if (c.shown >= 0) {
				const QStringList lines = box->text().split('\n');
				EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const QString & l) { return c.items.contains(l); }),
						  c.shown) << box->text().toStdString();
				EXPECT_TRUE(box->text().endsWith(QString("\nand %1 more (all of them under Details)")
												 .arg(c.items.size() - c.shown))) << box->text().toStdString();
			}
			if (c.cut) {
				EXPECT_TRUE(box->text().contains(QRegularExpression("and \\d+ more \\(all of them under Details\\)")))
					<< box->text().toStdString();
				for (const QString & item : c.items)
					EXPECT_TRUE(box->detailedText().contains(item)) << item.toStdString();
				for (QAbstractButton * b : box->buttons())
					if (box->buttonRole(b) == QMessageBox::ActionRole)
						b->click();
				fits("with its details");
			}
			ok->click();
		});
		EXPECT_EQ(boxes, 1);
	}
	// the log has each item that was not read
	const QString logged = mainwindowtest::readFile(log);
	for (int i = 0; i < 40; ++i)
		EXPECT_TRUE(logged.contains(QString("Material with ID %1 ('Old brick %2')").arg(3000000000u + i).arg(i))) << i;
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}
