// The structural shading dialog: shown values, edits of window, overhang and fins,
// Cancel, the marked dimensions, the north arrow and the zoom of the drawings.
#include "AppGuiTestUtils.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGraphicsItemGroup>
#include <QGraphicsPolygonItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_StructuralShading.h>

#include <ZEP_Exception.h>

#include <Pavix_Directories.h>
#include <Pavix_ValidatingLineEdit.h>

#include "RoomModelDialog.h"
#include "StructuralShadingInputDialog.h"
#include "common/MainWindowTestUtils.h"

// Registered during static initialisation, so it is in place before the tests are run. GoogleTest
// takes ownership of the object; the variable exists only to make the call happen.
static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

namespace {

/*! A south window of 3 m2 without stored height, overhang or fins. */
MV::StructuralShading plainWindow() {
	MV::StructuralShading s;
	s.m_windowArea = 3;
	// Zero stands for no stored height. The dialog then shows 1.5 and, from the area of 3, a width
	// of 2, while the object keeps its 0 until something is edited or ticked.
	s.m_windowHeight = 0;
	s.m_orientation = 180;
	s.m_inclination = 90;
	return s;
}

// Finds the field by its Qt object name, so the names used in the tests have to match those in the
// dialog. An unknown name gives a null pointer.
Pavix::ValidatingLineEdit * field(QDialog & d, const char * name) {
	return d.findChild<Pavix::ValidatingLineEdit *>(name);
}

void type(QDialog & d, const char * name, const QString & text) {
	Pavix::ValidatingLineEdit * e = field(d, name);
	// setText() clears the modified mark, so the mark has to be set after it and not before.
	e->setText(text);
	// as typing leaves it
	e->setModified(true);
	// Setting text from code does not finish an edit the way Return or a change of focus does, so
	// the signal is sent by hand. The dialog's reaction has run when type() returns.
	emit e->editingFinished();
}

/*! Ticks an element's check box as a click does. */
void check(QDialog & d, const char * box, bool checked) {
	QGroupBox * g = d.findChild<QGroupBox *>(box);
	// setChecked() emits toggled() but not clicked(), which comes only from the user, so the
	// second signal is added by hand.
	g->setChecked(checked);
	emit g->clicked(checked);
}

// Delivers the press directly to the widget, without a real mouse and without a matching release.
// sendEvent() returns after the event has been handled, so the effect can be checked at once.
void press(QWidget * w) {
	QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPoint(2, 2)), Qt::LeftButton,
				  Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(w, &e);
}

// The click is handled before this returns. If OK opens a message box, the call blocks until the
// box is closed, so its answer has to be registered beforehand.
void clickOk(QDialog & d) {
	d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Flattens the object into numbers so that two states compare with one ==. Flags become 0 or 1,
// and of the shading factors only the number of entries is included. A new member of the object
// has to be added here, or the tests built on this will not notice it changing.
std::vector<double> values(const MV::StructuralShading & s) {
	return {s.m_windowArea, s.m_windowHeight, s.m_orientation, s.m_inclination, double(s.m_hasOverhang),
			s.m_overhangWidth, s.m_overhangLength, s.m_overhangOffset, s.m_overhangDistance, double(s.m_hasSideFinA),
			s.m_sideFinAWidth, s.m_sideFinAHeight, s.m_sideFinAOffset, s.m_sideFinADistance, double(s.m_hasSideFinB),
			s.m_sideFinBWidth, s.m_sideFinBHeight, s.m_sideFinBOffset, s.m_sideFinBDistance, s.m_gridSize,
			double(s.m_shadingFactors.size())};
}

} // namespace

// the application library is static: its drawings are registered by hand
static int initDrawings() {
	// A linker leaves out resource code of a static library that nothing refers to, and this macro
	// creates the reference. It must stand outside any namespace, which is why the function is not
	// with the helpers above.
	Q_INIT_RESOURCE(MorvaneAppDrawings);
	return 0;
}
// Initialising this variable runs the registration before main(), so the :/svg paths exist for the
// first test.
static int drawingsRegistered = initDrawings();


TEST(StructuralShadingDrawings, EighteenPicturesOnOneCanvas) {
	const char * names[] = {"Window_MK2", "M_WinWidth", "M_WinHeight", "Overhang_MK2", "M_OverhangWidth",
							"M_OverhangLength", "M_OverhangDistance", "M_OverhangOffset", "FinA_MK2", "M_FinAWidth",
							"M_FinAHeight", "M_FinADistance", "M_FinAOffset", "FinB_MK2", "M_FinBWidth",
							"M_FinBHeight", "M_FinBDistance", "M_FinBOffset"};
	for (const char * n : names) {
		SCOPED_TRACE(n);
		QSvgRenderer r(QString(":/svg/%1.svg").arg(n));
		ASSERT_TRUE(r.isValid());
		// All pictures are laid over each other, so they need the same view box; a different one
		// would shift or scale a part against the rest.
		EXPECT_NEAR(r.viewBoxF().width(), 609.932, 1e-3);
		EXPECT_NEAR(r.viewBoxF().height(), 595.279, 1e-3);
	}
	MV::StructuralShading s = plainWindow();
	StructuralShadingInputDialog d(&s);
	// The main picture plus the marks for width and height. A device has its main picture and four
	// marks, which gives 3 + 3 * 5 = 18 pictures.
	EXPECT_EQ(d.groupWindow()->childItems().size(), 3);
	for (QGraphicsItemGroup * g : {d.groupOverhang(), d.groupSideFinA(), d.groupSideFinB()})
		EXPECT_EQ(g->childItems().size(), 5);
	EXPECT_EQ(d.groupNorthSign()->childItems().size(), 2);
	for (QGraphicsItemGroup * g : {d.groupWindow(), d.groupOverhang(), d.groupSideFinA(), d.groupSideFinB()}) {
		// Child 0 is the main picture and the others are the dimension marks.
		// PressOnAFieldMarksItsDimension relies on this order.
		QList<QGraphicsItem *> items = g->childItems();
		// Asks for visibility relative to the group. The groups of unticked devices are hidden as
		// a whole, so a plain isVisible() would be false for their main pictures too.
		EXPECT_TRUE(items[0]->isVisibleTo(g));
		for (int i = 1; i < items.size(); ++i)
			EXPECT_FALSE(items[i]->isVisibleTo(g));
	}
}


TEST(StructuralShadingDialog, OpeningShowsDefaultsWithoutWritingThem) {
	MV::StructuralShading s = plainWindow();
	StructuralShadingInputDialog d(&s);
	EXPECT_EQ(d.windowTitle(), "Structural shading");
	EXPECT_EQ(field(d, "lineEditWindowHeight")->text(), "1.5");
	EXPECT_EQ(field(d, "lineEditWindowWidth")->text(), "2");
	EXPECT_EQ(field(d, "lineEditWindowArea")->text(), "3");
	EXPECT_TRUE(field(d, "lineEditWindowArea")->isReadOnly());
	EXPECT_EQ(s.m_windowHeight, 0);
	const std::pair<const char *, const char *> shown[] = {
		{"lineEditOverhangWidth", "1"}, {"lineEditOverhangLength", "4"}, {"lineEditOverhangDistance", "1"},
		{"lineEditOverhangOffset", "0"}, {"lineEditFinAWidth", "1"}, {"lineEditFinAHeight", "4"},
		{"lineEditFinBDistance", "1"}, {"lineEditFinBOffset", "0"}};
	for (const auto & f : shown) {
		EXPECT_EQ(field(d, f.first)->text(), f.second) << f.first;
		// An unticked device shows its default sizes but does not let them be edited.
		EXPECT_FALSE(field(d, f.first)->isEnabled()) << f.first;
	}
	EXPECT_FALSE(d.groupOverhang()->isVisible());
	EXPECT_FALSE(d.groupSideFinA()->isVisible());
	// Compares the whole object, so a default written into any of the listed members during
	// opening would show up.
	EXPECT_EQ(values(s), values(plainWindow()));

	// checking an element stores the flag and what its fields show; edits follow field by field
	check(d, "groupBoxOverhang", true);
	EXPECT_TRUE(s.m_hasOverhang);
	EXPECT_TRUE(field(d, "lineEditOverhangWidth")->isEnabled());
	EXPECT_TRUE(d.groupOverhang()->isVisible());
	EXPECT_EQ(s.m_overhangWidth, 1);
	// The length changes alone; the width stored by ticking the box has to survive the edit of
	// another field.
	type(d, "lineEditOverhangLength", "3.5");
	EXPECT_EQ(s.m_overhangLength, 3.5);
	EXPECT_EQ(s.m_overhangWidth, 1);
}


TEST(StructuralShadingDialog, EditsWindowOverhangAndFinsAndOkKeepsThem) {
	MV::StructuralShading s = plainWindow();
	StructuralShadingInputDialog d(&s);
	check(d, "groupBoxOverhang", true);
	check(d, "groupBoxSideFinA", true);
	check(d, "groupBoxSideFinB", true);
	// Pairs a field with the member it writes, as a pointer to member, so that one loop covers all
	// fields.
	struct Edit { const char * field; const char * text; double MV::StructuralShading::* member; double stored; };
	// The first entry differs from the rest: a width is not stored as such but as the height it
	// gives, 3 / 2 = 1.5. The fin B entries include two limits that are still allowed, a distance
	// of 0 and an offset of -100.
	const Edit edits[] = {
		{"lineEditWindowWidth", "2", &MV::StructuralShading::m_windowHeight, 1.5},
		{"lineEditOverhangWidth", "0.8", &MV::StructuralShading::m_overhangWidth, 0.8},
		{"lineEditOverhangLength", "3", &MV::StructuralShading::m_overhangLength, 3},
		{"lineEditOverhangDistance", "0.25", &MV::StructuralShading::m_overhangDistance, 0.25},
		{"lineEditOverhangOffset", "-0.5", &MV::StructuralShading::m_overhangOffset, -0.5},
		{"lineEditFinAWidth", "0.4", &MV::StructuralShading::m_sideFinAWidth, 0.4},
		{"lineEditFinAHeight", "2.5", &MV::StructuralShading::m_sideFinAHeight, 2.5},
		{"lineEditFinADistance", "0.3", &MV::StructuralShading::m_sideFinADistance, 0.3},
		{"lineEditFinAOffset", "0.2", &MV::StructuralShading::m_sideFinAOffset, 0.2},
		{"lineEditFinBWidth", "0.6", &MV::StructuralShading::m_sideFinBWidth, 0.6},
		{"lineEditFinBHeight", "2", &MV::StructuralShading::m_sideFinBHeight, 2},
		{"lineEditFinBDistance", "0", &MV::StructuralShading::m_sideFinBDistance, 0},
		{"lineEditFinBOffset", "-100", &MV::StructuralShading::m_sideFinBOffset, -100},
	};
	for (const Edit & e : edits) {
		SCOPED_TRACE(e.field);
		type(d, e.field, e.text);
		EXPECT_EQ(s.*e.member, e.stored);
	}
	EXPECT_EQ(field(d, "lineEditWindowHeight")->text(), "1.5");
	type(d, "lineEditWindowHeight", "1.2");
	EXPECT_EQ(s.m_windowHeight, 1.2);
	// The width follows from the typed height: 3 / 1.2 = 2.5.
	EXPECT_EQ(field(d, "lineEditWindowWidth")->text(), "2.5");
	d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	EXPECT_EQ(d.result(), QDialog::Accepted);
	EXPECT_TRUE(s.m_hasOverhang && s.m_hasSideFinA && s.m_hasSideFinB);
	EXPECT_EQ(s.m_windowHeight, 1.2);
	EXPECT_EQ(s.m_sideFinAHeight, 2.5);
	EXPECT_EQ(s.m_windowArea, 3);
}


// The demonstration room's window in the DIN 4108-2 mode, each device ticked and OK pressed
// at once: the room's shading holds what the fields showed and the sketch drew, and the model
// sets up with it (no shading calculation that fails on a device of depth or length 0).
TEST(StructuralShadingDialog, TickedDeviceHoldsWhatItShowsAndTheRoomSetsUp) {
	struct Shown { const char * field; double MV::StructuralShading::* member; double value; };
	// shades: the device shades the west window in some hours of the year (the fin on the north
	// side, A, meets the sun only beyond the azimuths of Potsdam)
	struct Case { const char * box; bool MV::StructuralShading::* flag; std::vector<Shown> shown; bool shades; };
	using S = MV::StructuralShading;
	// The values are the defaults that the fields show at opening. They have to arrive in the
	// object through the tick alone, as nothing is typed in this test.
	const Case cases[] = {
		{"groupBoxOverhang", &S::m_hasOverhang, {{"lineEditOverhangWidth", &S::m_overhangWidth, 1},
			{"lineEditOverhangLength", &S::m_overhangLength, 4}, {"lineEditOverhangDistance", &S::m_overhangDistance, 1},
			{"lineEditOverhangOffset", &S::m_overhangOffset, 0}}, true},
		{"groupBoxSideFinA", &S::m_hasSideFinA, {{"lineEditFinAWidth", &S::m_sideFinAWidth, 1},
			{"lineEditFinAHeight", &S::m_sideFinAHeight, 4}, {"lineEditFinADistance", &S::m_sideFinADistance, 1},
			{"lineEditFinAOffset", &S::m_sideFinAOffset, 0}}, false},
		{"groupBoxSideFinB", &S::m_hasSideFinB, {{"lineEditFinBWidth", &S::m_sideFinBWidth, 1},
			{"lineEditFinBHeight", &S::m_sideFinBHeight, 4}, {"lineEditFinBDistance", &S::m_sideFinBDistance, 1},
			{"lineEditFinBOffset", &S::m_sideFinBOffset, 0}}, true},
	};
	MV::Database db;
	db.init();
	for (const Case & c : cases) {
		SCOPED_TRACE(c.box);
		// A new model for each case, so that a device ticked in one case cannot shade the window
		// in the next.
		MV::MorvaneModelInterface m;
		MV::Room & room = m.m_room;
		room.m_DIN4108_2Assessment.m_active = true;
		room.m_simulationEndTime = 86400;
		// as the shading page prepares the list
		std::vector<S> & shadings = room.m_shadingControlModel.m_structuralShading;
		// One shading entry per construction under the same index; the search below uses k for
		// both lists.
		shadings.resize(room.m_constructions.size());
		// The size of the list means that no window was found, which the assertion after the loop
		// turns into a failure before the index is used.
		std::size_t window = room.m_constructions.size();
		for (std::size_t k = 0; k < room.m_constructions.size(); ++k) {
			shadings[k].initShadingDevice(room.m_constructions[k]);
			if (room.m_constructions[k].m_windowId != 0 && room.m_constructions[k].m_type == MV::RoomConstruction::OUTSIDE)
				window = k;
		}
		ASSERT_LT(window, shadings.size());
		S & s = shadings[window];
		ASSERT_FALSE(s.hasShadingDevice());
		// Remembered because the window already has a height here, and ticking a device must not
		// replace it with the dialog's default.
		const double height = s.m_windowHeight;
		ASSERT_GT(height, 0);
		{
			StructuralShadingInputDialog d(&s);
			check(d, c.box, true);
			clickOk(d);
			EXPECT_EQ(d.result(), QDialog::Accepted);
		}
		EXPECT_TRUE(s.*c.flag);
		for (const Shown & f : c.shown)
			EXPECT_EQ(s.*f.member, f.value) << f.field;
		EXPECT_EQ(s.m_windowHeight, height);
		try {
			m.initClimate(Pavix::Directories::databasesDir() + "/DB_climate", QString());
			m.init(db);
		}
		catch (ZEP::Exception & ex) {
			// Reports the whole message stack, which would be lost if the exception left the test.
			// The check of the factors afterwards ends the test if none were calculated.
			ADD_FAILURE() << ex.msgStack();
		}
		// One factor for each hour of a year, 365 * 24 = 8760, although the simulation itself ends
		// after one day.
		ASSERT_EQ(shadings[window].m_shadingFactors.size(), 8760u);
		const std::vector<double> & f = shadings[window].m_shadingFactors.y();
		// A factor below 1 means shade in that hour, so the minimum over the year tells whether
		// the device shades at all. For fin A it must not.
		EXPECT_EQ(*std::min_element(f.begin(), f.end()) < 1.0, c.shades);
	}
}


// A device the model cannot use, or a window it needs without a size, is refused at OK: a box
// names the group and the field in the interface language, the dialog stays open; a window
// without a stored height takes the one shown when a device is ticked.
TEST(StructuralShadingDialog, OkRefusesAFieldThatATickedDeviceCannotUse) {
	// stored changes the object before the dialog opens, as a loaded project would, while edit
	// acts on the open dialog. Either can be null, which skips that step.
	struct Case {
		const char *	name;
		const char *	lang;
		std::function<void(MV::StructuralShading &)> stored;
		std::function<void(QDialog &)> edit;
		const char *	text;	// empty: accepted
	};
	// The refusal names group, field and permitted range. The last two cases are accepted: a
	// window height of 0 does not stop OK while no device is ticked, and an overhang without
	// dimensions does no harm once it is unticked.
	const Case cases[] = {
		{"overhang stored without dimensions", "en", [](MV::StructuralShading & s) { s.m_hasOverhang = true; },
		 nullptr, "Overhang: the field \"Width w<sub>over</sub> [m]\" holds no valid value.<br>Depth of Overhang  in [m]: "
				  "a value greater than 0 and at most 100.<br>Correct the value, or untick \"Overhang\"."},
		{"overhang length typed 0", "de", nullptr, [](QDialog & d) {
			check(d, "groupBoxOverhang", true);
			type(d, "lineEditOverhangLength", "0");
		 }, "Überstand: Das Feld „Länge l<sub>over</sub> [m]“ hat keinen gültigen Wert.<br>Länge des Überstands in [m]: "
			"ein Wert größer als 0 und höchstens 100.<br>Korrigieren Sie den Wert oder entfernen Sie den Haken bei "
			"„Überstand“."},
		{"fin A height emptied", "en", nullptr, [](QDialog & d) {
			check(d, "groupBoxSideFinA", true);
			type(d, "lineEditFinAHeight", "");
		 }, "Sidefin A: the field \"Height h<sub>FinA</sub> [m]\" holds no valid value.<br>Height of left Fin in [m]: "
			"a value greater than 0 and at most 100.<br>Correct the value, or untick \"Sidefin A\"."},
		{"fin B width typed 0", "de", nullptr, [](QDialog & d) {
			check(d, "groupBoxSideFinB", true);
			type(d, "lineEditFinBWidth", "0");
		 }, "Seitenblende B: Das Feld „Tiefe w<sub>FinB</sub> [m]“ hat keinen gültigen Wert.<br>Tiefe der rechten "
			"Seitenblende in [m]: ein Wert größer als 0 und höchstens 100.<br>Korrigieren Sie den Wert oder entfernen Sie "
			"den Haken bei „Seitenblende B“."},
		{"window height typed 0 with a fin", "en", nullptr, [](QDialog & d) {
			check(d, "groupBoxSideFinB", true);
			type(d, "lineEditWindowHeight", "0");
		 }, "Window: the field \"Height h<sub>win</sub> [m]\" holds no valid value.<br>Height of Window in [m]: a value "
			"greater than 0 and at most 100.<br>The shading devices need the window's size: correct the value."},
		{"window height typed 0 without devices", "en", nullptr, [](QDialog & d) {
			type(d, "lineEditWindowHeight", "0");
		 }, ""},
		{"ticked and unticked again", "en", [](MV::StructuralShading & s) { s.m_hasOverhang = true; }, [](QDialog & d) {
			check(d, "groupBoxOverhang", false);
		 }, ""},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		apptest::LanguageScope language(c.lang);
		// Language and number format are set separately, and both have to be in place before the
		// dialog is built.
		const apptest::LocaleScope locale(QString(c.lang) == "de" ? QLocale::German : QLocale::C, QLocale::OmitGroupSeparator);
		MV::StructuralShading s = plainWindow();
		if (c.stored)
			c.stored(s);
		StructuralShadingInputDialog d(&s);
		if (c.edit)
			c.edit(d);
		QString text;
		bool boxSeen = false;
		// The answer is registered only where a box is expected, and before OK is pressed, since
		// the box runs its own event loop inside that click.
		if (*c.text != 0)
			apptest::onNextModalOf<QMessageBox>([&](QMessageBox * box) {
				boxSeen = true;
				text = box->text();
				EXPECT_EQ(box->icon(), QMessageBox::Warning);
				box->button(QMessageBox::Ok)->click();
			});
		clickOk(d);
		if (*c.text == 0) {
			EXPECT_EQ(d.result(), QDialog::Accepted);
			continue;
		}
		// Tells a box that did not appear from one with a wrong text.
		EXPECT_TRUE(boxSeen);
		EXPECT_EQ(text, QString(c.text));
		EXPECT_NE(d.result(), QDialog::Accepted);
	}
	// a window without a stored height keeps the one shown once a device is ticked
	MV::StructuralShading s = plainWindow();
	StructuralShadingInputDialog d(&s);
	check(d, "groupBoxSideFinA", true);
	// The tick alone stores the height shown, because the device needs a window size to work with.
	EXPECT_EQ(s.m_windowHeight, 1.5);
	clickOk(d);
	EXPECT_EQ(d.result(), QDialog::Accepted);
}


// Focus passing through every field (Tab) stores nothing: not the height shown for a window
// without one, nor a dimension of seventeen digits, nor the height of the width shown.
TEST(StructuralShadingDialog, PassingThroughTheFieldsStoresNothing) {
	MV::StructuralShading s = plainWindow();
	// The next double above 3. A field showing fewer digits would turn it into a plain 3 if its
	// text were written back.
	s.m_windowArea = 3.0000000000000004;
	s.m_hasOverhang = s.m_hasSideFinA = s.m_hasSideFinB = true;
	// Each member gets its own value with more digits than a short display holds, so writing back
	// a shown text or mixing up two members changes the result of values().
	double seventeen = 0.12345678901234566;
	for (double * v : {&s.m_overhangWidth, &s.m_overhangLength, &s.m_overhangOffset, &s.m_overhangDistance,
					   &s.m_sideFinAWidth, &s.m_sideFinAHeight, &s.m_sideFinAOffset, &s.m_sideFinADistance,
					   &s.m_sideFinBWidth, &s.m_sideFinBHeight, &s.m_sideFinBOffset, &s.m_sideFinBDistance}) {
		*v = seventeen;
		seventeen += 1.0000000000000002;
	}
	const std::vector<double> before = values(s);
	StructuralShadingInputDialog d(&s);
	int fields = 0;
	for (Pavix::ValidatingLineEdit * e : d.findChildren<Pavix::ValidatingLineEdit *>()) {
		SCOPED_TRACE(e->objectName().toStdString());
		// The window area is read-only and takes no input, so it is left out here and in the count
		// below.
		if (e->isReadOnly())
			continue;
		ASSERT_TRUE(e->isEnabled() && e->isValid());
		++fields;
		apptest::passFocusThrough(e);
		// Checked after every field, so a failure names the field that wrote something.
		EXPECT_EQ(values(s), before);
	}
	// Two window fields and four for each of the three devices. The count guards against a loop
	// that passes because it found too few fields.
	EXPECT_EQ(fields, 14);
	EXPECT_EQ(s.m_windowHeight, 0);
}


TEST(StructuralShadingDialog, RangesOfTheFields) {
	struct Case { const char * field; const char * text; bool stored; };
	// Offsets run from -100 to 100 with both ends allowed, and distances may be 0. Widths, lengths
	// and heights must be above 0, with 100 still allowed. The texts nan and inf are refused as
	// well.
	const Case cases[] = {
		{"lineEditOverhangOffset", "-100", true}, {"lineEditOverhangOffset", "-100.1", false},
		{"lineEditOverhangOffset", "100", true}, {"lineEditOverhangDistance", "0", true},
		{"lineEditOverhangDistance", "-0.01", false}, {"lineEditOverhangWidth", "0", false},
		{"lineEditOverhangWidth", "100", true}, {"lineEditOverhangLength", "100.5", false},
		{"lineEditFinAHeight", "0", false}, {"lineEditFinBWidth", "nan", false},
		{"lineEditWindowHeight", "0", false}, {"lineEditWindowHeight", "-1", false},
		{"lineEditWindowWidth", "0", false}, {"lineEditWindowWidth", "inf", false},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.field << " " << c.text);
		MV::StructuralShading s = plainWindow();
		s.m_hasOverhang = s.m_hasSideFinA = s.m_hasSideFinB = true;
		for (double * v : {&s.m_overhangWidth, &s.m_overhangLength, &s.m_overhangOffset, &s.m_overhangDistance,
						   &s.m_sideFinAHeight, &s.m_sideFinBWidth})
			*v = 0.5;	// none of the typed values, so that every write shows
		StructuralShadingInputDialog d(&s);
		std::vector<double> before = values(s);
		type(d, c.field, c.text);
		// A refused text must leave the whole object as it was, and not just the member behind the
		// field.
		EXPECT_EQ(values(s) != before, c.stored);
		EXPECT_EQ(field(d, c.field)->isValid(), c.stored);
	}
}


// Height and width of the window give each other through its area. A typed width whose height
// would be infinite, or beyond the height field's range, is refused as the field's range refuses
// a value: the field turns invalid, says why in the interface language, and the object keeps
// its height; so does a typed height whose width would be infinite. A save after such an entry
// writes a project that opens again, and a height that is no finite number, from wherever it
// came, is not written at all: the save names the element and the earlier file stays.
TEST(StructuralShadingDialog, AWindowSizeThatGivesNoUsableHeightIsRefusedAndTheProjectOpensAgain) {
	struct Case {
		const char *	name;
		const char *	lang;
		double			area;
		const char *	field;
		const char *	typed;
		double			height;		// stored afterwards; the stored 1.25 stays where the entry is refused
		const char *	reason;		// empty: accepted
	};
	// The limits follow from area / width: 2.5 / 0.02 = 125 is too high, while 2.5 / 0.025 = 100
	// is just allowed. 2.5 / 1e-308 exceeds the largest double and becomes infinite, as does 2.5 /
	// 1e-310 in the other direction. Without area the height is 0 / 2 = 0, which is not above 0
	// either.
	const Case cases[] = {
		{"a width giving an infinite height", "en", 2.5, "lineEditWindowWidth", "1e-308", 1.25,
		 "Width of Window in [m]: a width of 1e-308 m would make the window of 2.5 m2 higher than any number; its "
		 "height must be greater than 0 and at most 100 m."},
		{"a width giving a height beyond the range", "en", 2.5, "lineEditWindowWidth", "0.02", 1.25,
		 "Width of Window in [m]: a width of 0.02 m would make the window of 2.5 m2 125 m high; its height must be "
		 "greater than 0 and at most 100 m."},
		{"the same in German", "de", 2.5, "lineEditWindowWidth", "0,02", 1.25,
		 "Breite des Fensters in [m]: Eine Breite von 0,02 m würde das Fenster von 2,5 m2 125 m hoch machen; seine "
		 "Höhe muss größer als 0 und höchstens 100 m sein."},
		{"a width of a window without area", "en", 0, "lineEditWindowWidth", "2", 1.25,
		 "Width of Window in [m]: a width of 2 m would make the window of 0 m2 0 m high; its height must be greater "
		 "than 0 and at most 100 m."},
		{"a height giving an infinite width", "de", 2.5, "lineEditWindowHeight", "1e-310", 1.25,
		 "Höhe des Fensters in [m]: Eine Höhe von 1e-310 m würde das Fenster von 2,5 m2 breiter als jede Zahl "
		 "machen."},
		{"a width giving the highest height", "en", 2.5, "lineEditWindowWidth", "0.025", 100, ""},
		{"the highest height, whose width reads back a little above it", "en", 13.7, "lineEditWindowHeight", "100",
		 100, ""},
		{"a usual width", "en", 2.5, "lineEditWindowWidth", "2.5", 1, ""},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		apptest::LanguageScope language(c.lang);
		const apptest::LocaleScope locale(QString(c.lang) == "de" ? QLocale::German : QLocale::C,
										  QLocale::OmitGroupSeparator);
		MV::StructuralShading s = plainWindow();
		s.m_windowArea = c.area;
		// Differs from the results of the accepted cases, 100 and 1, so an entry that was not
		// stored cannot be mistaken for a stored one.
		s.m_windowHeight = 1.25;
		StructuralShadingInputDialog d(&s);
		d.show();
		Pavix::ValidatingLineEdit * e = field(d, c.field);
		// typed as the user types: key by key, then Return, which is OK as well; a refused size is
		// named there, also without a device
		QString text;
		bool boxSeen = false;
		if (*c.reason != 0)
			apptest::onNextModalOf<QMessageBox>([&](QMessageBox * box) {
				boxSeen = true;
				text = box->text();
				box->button(QMessageBox::Ok)->click();
			});
		e->clear();
		QTest::keyClicks(e, c.typed);
		// Return both finishes the edit and triggers OK, so this one key stores or refuses the
		// value and, where it is refused, brings up the box. The handler therefore had to be
		// registered above.
		QTest::keyClick(e, Qt::Key_Return);
		EXPECT_TRUE(std::isfinite(s.m_windowHeight));
		EXPECT_EQ(s.m_windowHeight, c.height);
		EXPECT_EQ(e->isValid(), *c.reason == 0);
		// An accepted entry must leave an empty tooltip, and a refused one the complete reason.
		EXPECT_EQ(e->toolTip(), QString(c.reason));
		EXPECT_EQ(d.result() == QDialog::Accepted, *c.reason == 0);
		// An accepted size also rewrites the other field, and that calculated text has to pass its
		// own range check. For 13.7 m2 and a height of 100 the width is 0.137, the case where
		// rounding could push the height back over the limit.
		for (const char * other : {"lineEditWindowHeight", "lineEditWindowWidth"}) {
			if (*c.reason == 0) {
				EXPECT_TRUE(field(d, other)->isValid()) << other;
			}
		}
		if (*c.reason != 0) {
			EXPECT_TRUE(boxSeen);
			// The box shows rich text, so the reason appears in it in escaped form.
			EXPECT_TRUE(text.contains(QString(c.reason).toHtmlEscaped())) << text.toStdString();
			EXPECT_FALSE(d.isHidden());
		}
	}

	// in the window: the refused width, then a save, and the project opens again
	mainwindowtest::clearSettings();
	std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString file = mainwindowtest::writeDemoProject(dir.filePath("room.rmxml"), *w->m_db, 0);
	ASSERT_TRUE(w->loadProject(file, false));
	std::size_t windowRow = 0;
	// Finds the first construction with a window. Its row is also the index into the list of
	// shadings, which the assertion checks before the access.
	while (windowRow < w->m_room->m_constructions.size() && w->m_room->m_constructions[windowRow].m_windowId == 0)
		++windowRow;
	ASSERT_LT(windowRow, w->m_room->m_shadingControlModel.m_structuralShading.size());
	// A reference into the open room's own list, so the changes below act directly on what save()
	// writes. It holds only as long as that list is neither resized nor reloaded.
	MV::StructuralShading & shading = w->m_room->m_shadingControlModel.m_structuralShading[windowRow];
	const double height = shading.m_windowHeight;
	{
		StructuralShadingInputDialog d(&shading);
		d.show();
		Pavix::ValidatingLineEdit * e = field(d, "lineEditWindowWidth");
		apptest::onNextModalOf<QMessageBox>([](QMessageBox * box) { box->button(QMessageBox::Ok)->click(); });
		e->clear();
		QTest::keyClicks(e, "1e-308");
		QTest::keyClick(e, Qt::Key_Return);
		EXPECT_FALSE(d.isHidden());
		// After the refused entry the dialog is still open and has to be left by Cancel, which
		// keeps the stored height.
		d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
	}
	EXPECT_EQ(shading.m_windowHeight, height);
	w->m_room->m_area += 1; // an edit of its own, so that the save writes
	std::vector<mainwindowtest::SeenModal> boxes = mainwindowtest::modalsDuring([&]() { w->save(); },
		mainwindowtest::answerWith(QString(), QMessageBox::Ok));
	for (const mainwindowtest::SeenModal & b : boxes)
		EXPECT_NE(b.icon, QMessageBox::Critical) << b.text.toStdString();
	EXPECT_FALSE(w->isModified());
	{
		// A copy of the database, so that reading the project back cannot change the one the main
		// window works with.
		MV::Database db(*w->m_db);
		MV::Room back;
		ASSERT_NO_THROW(back.readProjectFile(file, db));
		EXPECT_EQ(back.m_shadingControlModel.m_structuralShading[windowRow].m_windowHeight, height);
	}

	// a height that is no number reaches no file: the save says where, the file stays
	const QByteArray saved = mainwindowtest::fileHash(file);
	// Set directly in the object, because the dialog refuses such a value. This checks the barrier
	// in the save itself.
	shading.m_windowHeight = std::numeric_limits<double>::infinity();
	boxes = mainwindowtest::modalsDuring([&]() { w->save(); }, mainwindowtest::answerWith(QString(), QMessageBox::Ok));
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].title, "Write Error");
	const QByteArray xml = w->m_room->projectXml(w->m_db.get());
	// Works out the expected line from the same XML text: the newlines before the element plus
	// one.
	const int line = xml.left(xml.indexOf("<WindowHeight>inf</WindowHeight>")).count('\n') + 1;
	EXPECT_EQ(boxes[0].text, QString("Couldn't write the project file '%1': the value of element 'WindowHeight', line %2 "
									 "is not a finite number (inf), which the project file cannot hold.\nThe project "
									 "has not been saved.").arg(file).arg(line));
	EXPECT_EQ(mainwindowtest::fileHash(file), saved);
	// The failed save must not mark the project as saved, or the edits could be lost on closing
	// without a question.
	EXPECT_TRUE(w->isModified());
	shading.m_windowHeight = height;
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


TEST(StructuralShadingDialog, CancelAndEscapeRestoreTheObject) {
	MV::StructuralShading original = plainWindow();
	// Unlike the plain window this object has a height, a fin, a grid size and calculated factors,
	// so a Cancel that resets to defaults would be noticed.
	original.m_windowHeight = 1.25;
	original.m_hasSideFinA = true;
	original.m_sideFinAWidth = 0.5;
	original.m_gridSize = 0.1;
	original.m_shadingFactors.setValues({0, 3600}, {1, 0.5});
	for (const char * how : {"Cancel", "Escape"}) {
		SCOPED_TRACE(how);
		MV::StructuralShading s = original;
		StructuralShadingInputDialog d(&s);
		// exec() returns only after the dialog has closed, so the edits and the closing are
		// registered first and run while it is open.
		apptest::onNextModal([&d, how](QWidget * w) {
			EXPECT_EQ(w, &d);
			check(d, "groupBoxOverhang", true);
			// Ticks one device and unticks another, so the flags have to be restored in both
			// directions, together with the dimensions typed below.
			check(d, "groupBoxSideFinA", false);
			type(d, "lineEditOverhangWidth", "2");
			type(d, "lineEditWindowHeight", "2");
			type(d, "lineEditFinBHeight", "3");
			if (QString(how) == "Cancel") {
				d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
			}
			else {
				// Sent to the dialog itself, which treats Escape as a rejection; no button is
				// involved on this path.
				QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
				QApplication::sendEvent(&d, &esc);
			}
		});
		EXPECT_EQ(d.exec(), QDialog::Rejected);
		EXPECT_EQ(values(s), values(original));
		EXPECT_EQ(s.m_shadingFactors.size(), 2u);
	}
}


TEST(StructuralShadingDialog, PressOnAFieldMarksItsDimension) {
	MV::StructuralShading s = plainWindow();
	s.m_hasOverhang = s.m_hasSideFinA = s.m_hasSideFinB = true;
	StructuralShadingInputDialog d(&s);
	d.show();
	QApplication::processEvents();
	auto mainOpacity = [](QGraphicsItemGroup * g) { return g->childItems()[0]->opacity(); };
	// Counts the marks over all four groups. A result of 1 therefore also shows that the mark of
	// the field pressed before has disappeared.
	auto visibleMarks = [&d]() {
		int n = 0;
		for (QGraphicsItemGroup * g : {d.groupWindow(), d.groupOverhang(), d.groupSideFinA(), d.groupSideFinB()}) {
			QList<QGraphicsItem *> items = g->childItems();
			for (int i = 1; i < items.size(); ++i)
				n += items[i]->isVisibleTo(g) ? 1 : 0;
		}
		return n;
	};

	press(field(d, "lineEditFinBOffset"));
	// The marks follow the main picture in the order width, height, distance, offset, so the
	// offset is child 4.
	EXPECT_TRUE(d.groupSideFinB()->childItems()[4]->isVisibleTo(d.groupSideFinB()));
	EXPECT_EQ(visibleMarks(), 1);
	EXPECT_EQ(mainOpacity(d.groupSideFinB()), 1.0);
	for (QGraphicsItemGroup * g : {d.groupWindow(), d.groupOverhang(), d.groupSideFinA()})
		EXPECT_EQ(mainOpacity(g), 0.3);

	// releases, keys and focus change nothing
	QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
	// A press on this box clears the marks, as shown further down, so a release treated like a
	// press would be seen in the count.
	QApplication::sendEvent(d.findChild<QGroupBox *>("groupBoxWindow"), &release);
	QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
	QApplication::sendEvent(field(d, "lineEditOverhangWidth"), &key);
	QFocusEvent focus(QEvent::FocusIn);
	QApplication::sendEvent(field(d, "lineEditWindowWidth"), &focus);
	EXPECT_EQ(visibleMarks(), 1);

	press(field(d, "lineEditWindowHeight"));
	// The window group has only width and height after its main picture, so the height is child 2.
	EXPECT_TRUE(d.groupWindow()->childItems()[2]->isVisibleTo(d.groupWindow()));
	EXPECT_EQ(visibleMarks(), 1);
	EXPECT_EQ(mainOpacity(d.groupWindow()), 1.0);
	EXPECT_EQ(mainOpacity(d.groupOverhang()), 0.3);

	// Pressing the box instead of a field removes the mark and brings all groups back to full
	// opacity.
	press(d.findChild<QGroupBox *>("groupBoxWindow"));
	EXPECT_EQ(visibleMarks(), 0);
	for (QGraphicsItemGroup * g : {d.groupWindow(), d.groupOverhang(), d.groupSideFinA(), d.groupSideFinB()})
		EXPECT_EQ(mainOpacity(g), 1.0);
	// The area has no dimension of its own in the drawing, so nothing is marked.
	press(field(d, "lineEditWindowArea"));
	EXPECT_EQ(visibleMarks(), 0);
}


TEST(StructuralShadingDialog, NorthArrowFollowsTheOrientation) {
	struct Case { double orientation; QPointF tip; };
	// tip (0, 30) rotated by 270 - orientation, moved by (800, 300), then (x - y, (x + y) / 2)
	const Case cases[] = {{270, QPointF(470, 565)}, {180, QPointF(470, 535)}, {90, QPointF(530, 535)},
						  {0, QPointF(530, 565)}};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.orientation);
		MV::StructuralShading s = plainWindow();
		s.m_orientation = c.orientation;
		StructuralShadingInputDialog d(&s);
		auto * outline = qgraphicsitem_cast<QGraphicsPolygonItem *>(d.groupNorthSign()->childItems()[0]);
		// The cast gives null if the first item is not a polygon, and the next line would then use
		// that null pointer.
		ASSERT_NE(outline, nullptr);
		QPolygonF p = outline->polygon();
		ASSERT_EQ(p.size(), 4);
		// Point 1 of the outline is the tip; points 0 and 2 lie on either side of it and give the
		// centre below.
		EXPECT_NEAR(p[1].x(), c.tip.x(), 1e-9);
		EXPECT_NEAR(p[1].y(), c.tip.y(), 1e-9);
		// the centre lands at (500, 550), inside the pictures' canvas
		QPointF centre = (p[0] + p[2]) / 2;
		// A loose check with the tip counted twice: for a tip at 470, the centre may lie between
		// 500 and 620.
		EXPECT_NEAR((centre.x() + p[1].x() * 2) / 3, 500, 20);
		auto * half = qgraphicsitem_cast<QGraphicsPolygonItem *>(d.groupNorthSign()->childItems()[1]);
		EXPECT_EQ(half->brush().color(), QColor(Qt::black));
	}
}


TEST(StructuralShadingDialog, WheelStepsZoomAndReturn) {
	MV::StructuralShading s = plainWindow();
	StructuralShadingInputDialog d(&s);
	d.show();
	QApplication::processEvents();
	QGraphicsView * view = d.findChild<QGraphicsView *>("graphicsView");
	// Read after the dialog is shown and its events are handled, since layout can still change the
	// scale before that. Later values are compared with this one and not with a fixed number.
	double scale0 = view->transform().m11();
	auto wheel = [&d](int delta) {
		// The second of the two QPoint arguments is the angle delta, and its vertical part decides
		// the step. The pixel delta stays empty.
		QWheelEvent e(QPointF(5, 5), d.mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
					  Qt::NoModifier, Qt::NoScrollPhase, false);
		QApplication::sendEvent(&d, &e);
	};
	wheel(120);
	// One step enlarges the drawing by the factor 1.05.
	EXPECT_NEAR(view->transform().m11(), scale0 * 1.05, 1e-9);
	wheel(1200);	// one step, whatever the delta
	wheel(15);
	EXPECT_NEAR(view->transform().m11(), scale0 * 1.05 * 1.05 * 1.05, 1e-9);
	wheel(-120);
	wheel(-120);
	// A delta of 0 counts as a step back as well. Together with the two before it, it undoes the
	// three steps up, so the scale returns to its starting value; this needs a division by 1.05,
	// as a factor of 0.95 would miss it.
	wheel(0);
	EXPECT_NEAR(view->transform().m11(), scale0, 1e-9);
}


TEST(StructuralShadingDialog, Screenshot) {
	MV::StructuralShading s = plainWindow();
	s.m_windowHeight = 1.5;
	s.m_orientation = 200;
	s.m_hasOverhang = s.m_hasSideFinA = s.m_hasSideFinB = true;
	s.m_overhangWidth = 0.8;
	s.m_overhangLength = 2.4;
	s.m_sideFinAWidth = s.m_sideFinBWidth = 0.4;
	s.m_sideFinAHeight = s.m_sideFinBHeight = 2;
	StructuralShadingInputDialog d(&s);
	// A fixed size, so that pictures from different runs can be compared.
	d.resize(971, 532);
	d.show();
	QApplication::processEvents();
	// The first picture shows the state with one dimension marked and the other groups dimmed.
	press(field(d, "lineEditOverhangWidth"));
	QApplication::processEvents();
	QString file = apptest::saveScreenshot(&d, "structural_shading_dialog");
	// Checks only that a picture was written, not what it shows.
	EXPECT_GT(QFileInfo(file).size(), 0);
	// Removes the mark again, so the second picture shows all groups at full opacity.
	press(d.findChild<QGroupBox *>("groupBoxWindow"));
	QApplication::processEvents();
	apptest::saveScreenshot(&d, "structural_shading_dialog_all");
}
