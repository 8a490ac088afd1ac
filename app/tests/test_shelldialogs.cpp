// The earlier single-page DIN 4108-2 form (only valid values are stored), the confirmation
// box with "Do not show again", the description and construction view dialogs and the
// combo box delegate.
#include "AppGuiTestUtils.h"

#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolBar>

#include <Pavix_ConstructionView.h>
#include <Pavix_ConstructionViewWidget.h>
#include <Pavix_ValidatingLineEdit.h>

#include <ZEP_Path.h>

#include <MV_Database.h>
#include <MV_Room.h>

#include "common/ModalScript.h"

#include "ComboBoxDelegate.h"
#include "ConfirmationMessageBox.h"
#include "ConstructionViewDialog.h"
#include "DIN4108_2InputWidget.h"
#include "DescriptionEditDialog.h"

// Drives Qt widgets with simulated clicks and key presses and compares what arrives in the model,
// the settings file or the signals with the expected values. The page tests hand the address of a
// fixture room to the page, so results are read straight from the room's assessment. A modal box
// blocks its caller, so the code that answers it is queued with apptest::onNextModal before the
// box opens. Widgets are found by object name, which ties the tests to the names used in the
// forms. GoogleTest takes ownership of the environment registered here and sets it up before the
// first test runs.
static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

namespace {

// Searches the whole widget tree below w. The ASSERT macros need a void function, so a wrong name
// is reported with EXPECT_NE and null is still returned.
template <typename T>
T * child(QWidget & w, const char * name) {
	T * c = w.findChild<T *>(name);
	EXPECT_NE(c, nullptr) << name;
	return c;
}

/*! Replaces the field's text by typing and finishes the edit with Return. */
void enter(Pavix::ValidatingLineEdit * edit, const QString & text) {
	// The old text goes through a real Delete key press. With an empty new text keyClicks sends
	// nothing, so the field is still empty when Return arrives; the "empty" case depends on this.
	edit->selectAll();
	QTest::keyClick(edit, Qt::Key_Delete);
	QTest::keyClicks(edit, text);
	QTest::keyClick(edit, Qt::Key_Return);
}

// Recognises a rejected entry only by its background colour. The colour has to match the one the
// line edit sets: after a change there, checks for a marked field would fail, while checks for an
// unmarked one would go on passing.
bool markedInvalid(const Pavix::ValidatingLineEdit * edit) {
	return edit->palette().color(QPalette::Base) == QColor("#ff7777");
}

/*! A room whose assessment starts from known values. */
class DINPage : public ::testing::Test {
protected:
	// Runs before each test on a new fixture object, so changes made by one test do not reach the
	// next.
	void SetUp() override {
		m_room.m_height = 2.5;
		MV::DIN4108_2Assessment & a = m_room.m_DIN4108_2Assessment;
		a.m_residential = true;
		a.m_enhancedDayVentilation = false;
		a.m_enhancedNightVentilation = false;
		a.m_shadingControlType = MV::DIN4108_2Assessment::AUTOMATED_SHADING;
		a.m_maximumHeatingPower = 1000;
		// Air changes are stored per second but shown and typed per hour: 2.0 / 3600 appears in
		// the field as "2", and the night value below as "1".
		a.setEnhancedDayVentilationValue(2.0 / 3600);
		a.setEnhancedNightVentilationValue(1.0 / 3600);
		a.setNightVentilationType(MV::DIN4108_2Assessment::NORMAL_VENTILATION);
		a.m_shadingControlExplanation = "Blinds close above 200 W/m2";
		a.m_enhancedDayVentilationExplanation = "Windows opened by the users";
		a.m_enhancedNightVentilationExplanation = "Tilted windows at night";
	}
	MV::DIN4108_2Assessment & assessment() { return m_room.m_DIN4108_2Assessment; }

	// Pages keep working on this object after construction, so it has to outlive them. As a
	// fixture member it does, since the pages are locals of the test bodies.
	MV::Room	m_room;
};

} // namespace


// Checks the change in both directions, because the computed fields must follow each click without
// the page being rebuilt.
TEST_F(DINPage, BuildingTypeRefreshesTheBasicVentilationAtOnce) {
	DIN4108_2InputWidget page(&m_room, nullptr);
	auto * occ = child<Pavix::ValidatingLineEdit>(page, "lineEditVentComOcc");
	auto * nonOcc = child<Pavix::ValidatingLineEdit>(page, "lineEditVentComNonOcc");
	EXPECT_TRUE(occ->isReadOnly());
	EXPECT_TRUE(child<QRadioButton>(page, "radioButtonResidential")->isChecked());
	EXPECT_EQ(occ->text(), QString("0.5"));
	EXPECT_EQ(nonOcc->text(), QString("0.5"));

	child<QRadioButton>(page, "radioButtonCommercial")->click();
	EXPECT_FALSE(assessment().m_residential);
	EXPECT_EQ(occ->text(), QString("1.6"));		// 4 / 2.5 m
	EXPECT_EQ(nonOcc->text(), QString("0.24"));

	child<QRadioButton>(page, "radioButtonResidential")->click();
	EXPECT_TRUE(assessment().m_residential);
	EXPECT_EQ(occ->text(), QString("0.5"));

	// without a valid room height there is no commercial air change: empty fields, no exception
	m_room.m_height = 0;
	// The page is not told about the new height. The click has to read it from the room again,
	// where the commercial value of 4 / height would now divide by zero.
	child<QRadioButton>(page, "radioButtonCommercial")->click();
	EXPECT_FALSE(assessment().m_residential);
	EXPECT_TRUE(occ->text().isEmpty());
	// A null QString compares equal to an empty one, so this demands an empty field just like the
	// check above.
	EXPECT_EQ(nonOcc->text(), QString());
}


TEST_F(DINPage, FillsFromTheAssessmentAndShowsStoredValues) {
	assessment().m_enhancedDayVentilation = true;
	assessment().m_enhancedNightVentilation = true;
	assessment().setNightVentilationType(MV::DIN4108_2Assessment::CROSS_VENTILATION);
	// 4 per hour is too much for normal ventilation, whose limit is 2. The field can stay unmarked
	// only if the page sets the range of the stored ventilation type while it loads.
	assessment().setEnhancedNightVentilationValue(4.0 / 3600);
	DIN4108_2InputWidget page(&m_room, nullptr);
	// Index and enum value correspond: 2 stands for AUTOMATED_SHADING here, while the next test
	// pairs 0 with ALWAYS_SHADED and 3 with USER_DEFINED_SHADING.
	EXPECT_EQ(child<QComboBox>(page, "comboBoxShadingControlType")->currentIndex(), 2);
	EXPECT_EQ(child<QComboBox>(page, "comboBoxShadingControlType")->count(), 4);
	EXPECT_EQ(child<Pavix::ValidatingLineEdit>(page, "lineEditMaximumHeatingLoad")->text(), QString("1000"));
	EXPECT_EQ(child<QPlainTextEdit>(page, "plainTextEditShadingExplanation")->toPlainText(),
			  assessment().m_shadingControlExplanation);
	EXPECT_TRUE(child<QCheckBox>(page, "checkBoxEnhancedDayVentilation")->isChecked());
	EXPECT_EQ(child<Pavix::ValidatingLineEdit>(page, "lineEditEnhancedDayVentilation")->text(), QString("2"));
	EXPECT_TRUE(child<QRadioButton>(page, "radioButtonEnhancedCrossVentilation")->isChecked());
	auto * night = child<Pavix::ValidatingLineEdit>(page, "lineEditEnhancedNightVentilation");
	EXPECT_EQ(night->text(), QString("4"));
	EXPECT_FALSE(markedInvalid(night));		// within the cross ventilation limit of 5
	// Filling the form also sets the combo box, whose change signal could write an index back. The
	// stored type must come through construction unchanged.
	EXPECT_EQ(assessment().m_shadingControlType, MV::DIN4108_2Assessment::AUTOMATED_SHADING);

	page.resize(1103, 693);
	page.show();
	// The screenshot needs a window that is really on screen, so the test stops here if it does
	// not appear in time.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
	apptest::saveScreenshot(&page, "din4108_2_inputwidget");
}


TEST_F(DINPage, ShadingTypeOutsideTheItemsIsReplacedByZero) {
	DIN4108_2InputWidget page(&m_room, nullptr);
	// The spy is created after the page, so signals sent during construction are not counted.
	QSignalSpy spy(&page, &DIN4108_2InputWidget::shadingTypeChanged);
	// The four items cover the indexes 0 to 3, so 7 matches none of them.
	assessment().m_shadingControlType = static_cast<MV::DIN4108_2Assessment::ShadingControlType>(7);
	page.updateInput();
	// Display and model differ on purpose here: the box shows no selection (-1), while the
	// assessment falls back to value 0.
	EXPECT_EQ(child<QComboBox>(page, "comboBoxShadingControlType")->currentIndex(), -1);
	EXPECT_EQ(assessment().m_shadingControlType, MV::DIN4108_2Assessment::ALWAYS_SHADED);
	// Reloading may report more than one change, so only the last report is compared. The
	// assertion also keeps last() from being called on an empty list.
	ASSERT_GE(spy.count(), 1);
	EXPECT_EQ(spy.last().at(0).toInt(), 0);

	spy.clear();
	child<QComboBox>(page, "comboBoxShadingControlType")->setCurrentIndex(3);
	EXPECT_EQ(assessment().m_shadingControlType, MV::DIN4108_2Assessment::USER_DEFINED_SHADING);
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.front().at(0).toInt(), 3);
}


// All cases run one after the other on the same page, so a rejected entry is compared with
// whatever the earlier cases left in the assessment, not with the fixture's values.
TEST_F(DINPage, StoresOnlyValidFiniteNumbers) {
	DIN4108_2InputWidget page(&m_room, nullptr);
	page.show();
	// The fixture starts with both enhanced ventilations switched off, which hides their input
	// fields. These clicks open the two groups before anything is typed.
	child<QCheckBox>(page, "checkBoxEnhancedDayVentilation")->click();
	child<QCheckBox>(page, "checkBoxEnhancedNightventilation")->click();

	// The values serve as indexes into names[] in the loop, so both lists must keep the same
	// order.
	enum Field { HeatingLoad, Day, Night };
	struct Case {
		const char *	name;
		Field			field;
		const char *	nightType;	// radio button clicked first (night cases)
		const char *	text;
		bool			stored;
		double			expected;	// stored value (W or 1/s) when stored
	};
	// Fills the expected column of rejected entries, which is not read for them. As NaN equals
	// nothing, comparing with it by mistake would fail rather than pass.
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// The limits are tested from both sides: for the day value 3 is stored and 3.5 is not. 1e400
	// and 1e309 lie above the largest double, about 1.8e308, so they cannot become finite numbers
	// even where the range has no practical upper limit.
	const Case cases[] = {
		{"heating load", HeatingLoad, nullptr, "2500", true, 2500},
		{"zero heating load", HeatingLoad, nullptr, "0", true, 0},
		{"negative heating load", HeatingLoad, nullptr, "-1", false, nan},
		{"text", HeatingLoad, nullptr, "abc", false, nan},
		{"empty", HeatingLoad, nullptr, "", false, nan},
		{"infinite", HeatingLoad, nullptr, "inf", false, nan},
		{"not a number", HeatingLoad, nullptr, "nan", false, nan},
		{"overflow", HeatingLoad, nullptr, "1e400", false, nan},
		{"day air change", Day, nullptr, "2.5", true, 2.5 / 3600},
		{"day at its limit", Day, nullptr, "3", true, 3.0 / 3600},
		{"day above its limit", Day, nullptr, "3.5", false, nan},
		{"negative day", Day, nullptr, "-0.1", false, nan},
		{"infinite day", Day, nullptr, "inf", false, nan},
		{"window ventilation", Night, "radioButtonEnhancedNormal", "1.5", true, 1.5 / 3600},
		{"window ventilation above 2", Night, "radioButtonEnhancedNormal", "2.5", false, nan},
		{"window ventilation nan", Night, "radioButtonEnhancedNormal", "nan", false, nan},
		{"cross ventilation", Night, "radioButtonEnhancedCrossVentilation", "4.5", true, 4.5 / 3600},
		{"cross ventilation above 5", Night, "radioButtonEnhancedCrossVentilation", "5.5", false, nan},
		{"mechanical ventilation", Night, "radioButtonEnhancedmechanicalVentilation", "50", true, 50.0 / 3600},
		{"mechanical infinite", Night, "radioButtonEnhancedmechanicalVentilation", "inf", false, nan},
		{"mechanical overflow", Night, "radioButtonEnhancedmechanicalVentilation", "1e309", false, nan},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		if (c.nightType != nullptr)
			child<QRadioButton>(page, c.nightType)->click();
		const char * names[] = {"lineEditMaximumHeatingLoad", "lineEditEnhancedDayVentilation",
								"lineEditEnhancedNightVentilation"};
		auto * edit = child<Pavix::ValidatingLineEdit>(page, names[c.field]);
		// Reads the assessment anew on each call, so the same lambda gives the value before and
		// after typing.
		auto stored = [&]() {
			switch (c.field) {
				case HeatingLoad : return assessment().m_maximumHeatingPower;
				case Day : return assessment().enhancedDayVentilationValue();
				default : return assessment().enhancedNightVentilationValue();
			}
		};
		// Taken after the radio button click, because changing the ventilation type rechecks the
		// text still in the field. Only the effect of the typed text is measured this way.
		const double before = stored();
		enter(edit, c.text);
		if (c.stored) {
			EXPECT_DOUBLE_EQ(stored(), c.expected);
			EXPECT_FALSE(markedInvalid(edit));
		}
		else {
			EXPECT_EQ(stored(), before);
			// Equality alone would accept an infinity that an earlier case had stored, since
			// infinity equals itself.
			EXPECT_TRUE(std::isfinite(stored()));
			EXPECT_TRUE(markedInvalid(edit));
		}
	}
}


// One text is judged by different ranges as the type changes: 4 is too high for normal ventilation
// (limit 2) but fits cross ventilation (limit 5), without being typed again.
TEST_F(DINPage, NightVentilationTypeSetsTheRangeAndRechecksTheText) {
	assessment().m_enhancedNightVentilation = true;
	DIN4108_2InputWidget page(&m_room, nullptr);
	page.show();
	auto * night = child<Pavix::ValidatingLineEdit>(page, "lineEditEnhancedNightVentilation");
	enter(night, "4");
	EXPECT_TRUE(markedInvalid(night));
	// The refused 4 leaves the fixture's value of 1 per hour in place.
	EXPECT_DOUBLE_EQ(assessment().enhancedNightVentilationValue(), 1.0 / 3600);

	child<QRadioButton>(page, "radioButtonEnhancedCrossVentilation")->click();
	EXPECT_EQ(assessment().nightVentilationType(), MV::DIN4108_2Assessment::CROSS_VENTILATION);
	EXPECT_FALSE(markedInvalid(night));
	EXPECT_DOUBLE_EQ(night->maximum(), 5);

	child<QRadioButton>(page, "radioButtonEnhancedmechanicalVentilation")->click();
	EXPECT_EQ(assessment().nightVentilationType(), MV::DIN4108_2Assessment::MECHANICAL_VENTILATION);
	// The largest double means no practical limit while infinity stays excluded. Hence 1e300 is
	// accepted below, and its value per second is finite too.
	EXPECT_EQ(night->maximum(), std::numeric_limits<double>::max());
	enter(night, "1e300");
	EXPECT_DOUBLE_EQ(assessment().enhancedNightVentilationValue(), 1e300 / 3600);

	child<QRadioButton>(page, "radioButtonEnhancedNormal")->click();
	EXPECT_EQ(assessment().nightVentilationType(), MV::DIN4108_2Assessment::NORMAL_VENTILATION);
	// The field still holds 1e300, so going back to the limit of 2 has to mark it at once.
	EXPECT_TRUE(markedInvalid(night));
}


TEST_F(DINPage, UncheckingHidesTheGroupAndKeepsValueAndExplanation) {
	DIN4108_2InputWidget page(&m_room, nullptr);
	// isVisible() is true only when the parents are visible as well. Without show() the groups
	// would count as hidden whatever the check boxes say.
	page.show();
	struct Case { const char * check; const char * group; const char * edit; const char * text; QString shown; };
	const Case cases[] = {
		{"checkBoxEnhancedDayVentilation", "groupBoxEnhancedDayVentilation", "lineEditEnhancedDayVentilation",
		 "plainTextEditIEnhancedDayVentilation", "2"},
		{"checkBoxEnhancedNightventilation", "groupBoxEnhancedNightVentilation", "lineEditEnhancedNightVentilation",
		 "plainTextEditEnhancedNightVentilation", "1"},
	};
	// Three clicks per group show it, hide it and show it again. The last click leaves the option
	// switched on, which the checks after the loop rely on.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.check);
		auto * box = child<QCheckBox>(page, c.check);
		auto * group = child<QGroupBox>(page, c.group);
		EXPECT_FALSE(group->isVisible());
		box->click();
		EXPECT_TRUE(group->isVisible());
		EXPECT_EQ(child<Pavix::ValidatingLineEdit>(page, c.edit)->text(), c.shown);
		const QString explanation = child<QPlainTextEdit>(page, c.text)->toPlainText();
		EXPECT_FALSE(explanation.isEmpty());
		box->click();
		EXPECT_FALSE(group->isVisible());
		box->click();
		EXPECT_EQ(child<Pavix::ValidatingLineEdit>(page, c.edit)->text(), c.shown);
		EXPECT_EQ(child<QPlainTextEdit>(page, c.text)->toPlainText(), explanation);
	}
	EXPECT_TRUE(assessment().m_enhancedDayVentilation);
	EXPECT_TRUE(assessment().m_enhancedNightVentilation);
	EXPECT_DOUBLE_EQ(assessment().enhancedDayVentilationValue(), 2.0 / 3600);
	EXPECT_EQ(assessment().m_enhancedNightVentilationExplanation, QString("Tilted windows at night"));
}


TEST_F(DINPage, EnteredAirChangeIsShownAgainByANewPage) {
	assessment().m_enhancedNightVentilation = true;
	// Typed values are divided by 3600 for storage and must come back as the same text, although
	// the conversion can leave a tiny binary remainder, for example with 1.1. All three lie within
	// the normal limit of 2.
	for (const char * value : {"1.5", "1.1", "0.7"}) {
		SCOPED_TRACE(value);
		{
			// The first page is destroyed at the end of this block, so the second one can take the
			// value only from the room.
			DIN4108_2InputWidget page(&m_room, nullptr);
			page.show();
			enter(child<Pavix::ValidatingLineEdit>(page, "lineEditEnhancedNightVentilation"), value);
		}
		EXPECT_DOUBLE_EQ(assessment().enhancedNightVentilationValue(), QString(value).toDouble() / 3600);
		DIN4108_2InputWidget again(&m_room, nullptr);
		EXPECT_EQ(child<Pavix::ValidatingLineEdit>(again, "lineEditEnhancedNightVentilation")->text(), QString(value));
	}
}


TEST_F(DINPage, ExplanationsAreStoredWithEveryKeystroke) {
	assessment().m_enhancedDayVentilation = true;
	assessment().m_enhancedNightVentilation = true;
	DIN4108_2InputWidget page(&m_room, nullptr);
	page.show();
	// The pointer to member names the assessment text that belongs to each edit field, so one loop
	// can check all three pairs.
	struct Case { const char * edit; QString MV::DIN4108_2Assessment::* text; };
	const Case cases[] = {
		{"plainTextEditShadingExplanation", &MV::DIN4108_2Assessment::m_shadingControlExplanation},
		{"plainTextEditIEnhancedDayVentilation", &MV::DIN4108_2Assessment::m_enhancedDayVentilationExplanation},
		{"plainTextEditEnhancedNightVentilation", &MV::DIN4108_2Assessment::m_enhancedNightVentilationExplanation},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.edit);
		auto * edit = child<QPlainTextEdit>(page, c.edit);
		// Clearing counts as a change of its own: the stored text has to be empty before the first
		// key is pressed.
		edit->clear();
		EXPECT_TRUE((assessment().*c.text).isEmpty());
		// The field is checked after each single key, with neither Return nor a change of focus in
		// between. Key_A without Shift types a small "a".
		QTest::keyClick(edit, Qt::Key_A);
		EXPECT_EQ(assessment().*c.text, QString("a"));
		QTest::keyClick(edit, Qt::Key_B);
		EXPECT_EQ(assessment().*c.text, QString("ab"));
	}
}


// --- confirmation box ---

namespace {

// Carries what the callback saw in the box, together with the returned code, out to the test. If
// no box appears, shown stays false and the fields read from the box keep their defaults.
struct BoxRun {
	int		result = -1;
	bool	shown = false;
	QString	title;
	QString	text;
	QString	okText;
	bool	cancelVisible = false;
	QFont	font;
	QSize	size;
};

// The answers starting with Tick set the check box first. runBox decides this by excluding the two
// others, so a further answer without a tick has to be added to that condition.
enum Answer { TickAndOk, Ok, TickAndCancel, TickAndEscape, TickAndClose, TypeThenOk };

// Queues the answer first and then makes the blocking call, which returns only once the callback
// has closed the box.
BoxRun runBox(const QString & file, QSettings & settings, const QString & okText, bool showCancel, Answer answer) {
	BoxRun run;
	// run is captured by reference, which works because the callback is executed inside the
	// showConfirmation call below, while run still exists.
	apptest::onNextModal([&run, answer](QWidget * w) {
		run.shown = true;
		run.title = w->windowTitle();
		run.size = w->size();
		auto * edit = w->findChild<QPlainTextEdit *>("plainTextEdit");
		auto * box = w->findChild<QDialogButtonBox *>("buttonBox");
		auto * check = w->findChild<QCheckBox *>("checkBoxDontShowAgain");
		// Closing the box here keeps the test from hanging in the modal loop when a widget has
		// been renamed. The text then stays empty and the comparisons in the test fail.
		if (edit == nullptr || box == nullptr || check == nullptr) {
			w->close();
			return;
		}
		run.text = edit->toPlainText();
		// what the program asks for; which face the font system then picks depends on the
		// fonts and configuration of the machine
		run.font = edit->font();
		run.okText = box->button(QDialogButtonBox::Ok)->text();
		// Asks whether the button is shown within the dialog, independently of whether the dialog
		// itself is on screen.
		run.cancelVisible = box->button(QDialogButtonBox::Cancel)->isVisibleTo(w);
		EXPECT_FALSE(check->isChecked());
		if (answer != Ok && answer != TypeThenOk)
			check->setChecked(true);
		switch (answer) {
			case TickAndOk : case Ok :
				box->button(QDialogButtonBox::Ok)->click(); break;
			case TypeThenOk :
				// run.text was read before these keys are sent, so it cannot show their effect.
				// The test compares the file on disk at its end instead.
				QTest::keyClicks(edit, "typed");
				box->button(QDialogButtonBox::Ok)->click(); break;
			case TickAndCancel :
				box->button(QDialogButtonBox::Cancel)->click(); break;
			case TickAndEscape :
				// The key goes to the dialog itself. QDialog rejects on Escape even when there is
				// no Cancel button, and one case covers exactly that.
				QTest::keyClick(w, Qt::Key_Escape); break;
			case TickAndClose :
				w->close(); break;
		}
	});
	run.result = ConfirmationMessageBox::showConfirmation(ZEP::Path(file.toStdString()), settings, "Confirmed/Terms",
														  "Terms of use", okText, showCancel);
	return run;
}

} // namespace


TEST(ConfirmationMessageBox, StoresTheChoiceOnlyForOkWithTheBoxTicked) {
	QTemporaryDir tmp;
	const QString file = tmp.path() + "/terms.txt";
	// The literal is split before the "e" because a hex escape takes in all hex digits that
	// follow; joined together, the last escape would read as 9fe. The non-ASCII letters show
	// whether the file is read as UTF-8.
	const QString content = QString::fromUtf8("Gr\xc3\xb6\xc3\x9f" "e  | columns\nsecond line\n");
	{
		// The inner block closes the file, and so flushes it, before the first box reads it.
		QFile f(file);
		ASSERT_TRUE(f.open(QFile::WriteOnly));
		f.write(content.toUtf8());
	}
	// An ini file in the temporary directory keeps the user's own settings out of the test. Being
	// declared after tmp, it is destroyed before the directory is removed.
	QSettings settings(tmp.path() + "/settings.ini", QSettings::IniFormat);

	struct Case {
		const char *	name;
		Answer			answer;
		QString			okText;
		bool			showCancel;
		int				result;
		bool			stored;
		QString			expectedOkText;
	};
	const Case cases[] = {
		{"Ok ticked", TickAndOk, "Accept", true, QDialog::Accepted, true, "Accept"},
		{"Ok unticked", Ok, "", true, QDialog::Accepted, false, "OK"},
		{"Cancel ticked", TickAndCancel, "", true, QDialog::Rejected, false, "OK"},
		{"Escape ticked", TickAndEscape, "", true, QDialog::Rejected, false, "OK"},
		{"Escape without Cancel button", TickAndEscape, "", false, QDialog::Rejected, false, "OK"},
		{"window closed", TickAndClose, "", true, QDialog::Rejected, false, "OK"},
		{"typed text", TypeThenOk, "", false, QDialog::Accepted, false, "OK"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// A true value left by the first case would suppress the box in the next ones, so each
		// case starts without the key.
		settings.remove("Confirmed/Terms");
		const BoxRun run = runBox(file, settings, c.okText, c.showCancel, c.answer);
		ASSERT_TRUE(run.shown);
		EXPECT_EQ(run.result, c.result);
		EXPECT_EQ(settings.value("Confirmed/Terms").toBool(), c.stored);
		// toBool() also gives false for a missing key. This line shows that the key is written in
		// each case, also after Cancel or Escape.
		EXPECT_TRUE(settings.contains("Confirmed/Terms"));
		EXPECT_EQ(run.title, QString("Terms of use"));
		EXPECT_EQ(run.text, content);
		EXPECT_EQ(run.okText, c.expectedOkText);
		EXPECT_EQ(run.cancelVisible, c.showCancel);
		EXPECT_EQ(run.font.family(), QString("Monospace"));
		EXPECT_EQ(run.font.styleHint(), QFont::TypeWriter);
		EXPECT_EQ(run.font.pointSize(), 9);
		EXPECT_EQ(run.size, QSize(600, 600));
	}
	// the text file is never written
	QFile f(file);
	ASSERT_TRUE(f.open(QFile::ReadOnly));
	EXPECT_EQ(QString::fromUtf8(f.readAll()), content);
}


TEST(ConfirmationMessageBox, ConfirmedTextIsNotShownAgain) {
	QTemporaryDir tmp;
	QSettings settings(tmp.path() + "/settings.ini", QSettings::IniFormat);
	// confirmed once: later calls return at once and leave the key as it is
	settings.setValue("Confirmed/Terms", "yes");
	{
		// a box shown would be counted and closed; nothing waits beyond the call
		apptest::ModalScript none;
		EXPECT_EQ(ConfirmationMessageBox::showConfirmation(ZEP::Path("missing.txt"), settings, "Confirmed/Terms",
														   "Terms", "", true), int(QDialog::Accepted));
		EXPECT_EQ(none.unexpected(), 0);
	}
	// "yes" counts as true when read as a bool, but it is not how a stored bool is written.
	// Finding it unchanged shows that the call did not write the key again.
	EXPECT_EQ(settings.value("Confirmed/Terms").toString(), QString("yes"));

	// a missing file shows an empty text; Ok with the box ticked silences it
	settings.remove("Confirmed/Terms");
	const BoxRun run = runBox(tmp.path() + "/missing.txt", settings, "", true, TickAndOk);
	ASSERT_TRUE(run.shown);
	EXPECT_TRUE(run.text.isEmpty());
	EXPECT_EQ(run.result, int(QDialog::Accepted));
	EXPECT_TRUE(settings.value("Confirmed/Terms").toBool());
}


// --- small dialogs ---

TEST(DescriptionEditDialog, TextIsReadAfterOkAndAfterCancel) {
	struct Case { const char * name; QDialogButtonBox::StandardButton button; int result; };
	const Case cases[] = {
		{"Ok", QDialogButtonBox::Ok, QDialog::Accepted},
		{"Cancel", QDialogButtonBox::Cancel, QDialog::Rejected},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		DescriptionEditDialog dlg(nullptr);
		EXPECT_EQ(dlg.windowTitle(), QString("Dialog"));
		dlg.setDescription("First line\nsecond");
		EXPECT_EQ(dlg.description(), QString("First line\nsecond"));
		apptest::onNextModal([&c](QWidget * w) {
			auto * edit = w->findChild<QPlainTextEdit *>("plainTextEditDescription");
			auto * box = w->findChild<QDialogButtonBox *>("buttonBox");
			if (edit == nullptr || box == nullptr) {
				w->close();
				return;
			}
			// After setting the text the cursor stands at the start, so without this move "
			// edited" would be inserted before "First line".
			edit->moveCursor(QTextCursor::End);
			QTest::keyClicks(edit, " edited");
			box->button(c.button)->click();
		});
		EXPECT_EQ(dlg.exec(), c.result);
		// the caller decides by the result whether to take the text over
		EXPECT_EQ(dlg.description(), QString("First line\nsecond edited"));
	}
}


TEST(DescriptionEditDialog, LanguageChangeRestoresTheTitle) {
	DescriptionEditDialog description(nullptr);
	ConstructionViewDialog construction(nullptr);
	// The two dialogs have different types, so the list type is spelled out to turn both addresses
	// into QDialog pointers.
	for (QDialog * dlg : std::initializer_list<QDialog *>{&description, &construction}) {
		dlg->setWindowTitle("Something else");
		QEvent change(QEvent::LanguageChange);
		// sendEvent delivers at once instead of queueing, so the event may live on the stack and
		// the title can be checked right after.
		QCoreApplication::sendEvent(dlg, &change);
		EXPECT_EQ(dlg->windowTitle(), QString("Dialog"));
	}
}


namespace {

/*! A database with materials 1..n named "Material <id>". */
MV::Database databaseWithMaterials(unsigned int n) {
	MV::Database db;
	for (unsigned int id = 1; id <= n; ++id) {
		MV::Material m(QString("Material %1").arg(id), 1.0, 1000, 1000);
		db.addMaterial(m, id);
	}
	return db;
}

// Material ids and thicknesses are parallel lists and must stay equally long. The thickness grows
// with the position, 0.01 for the first layer and 0.02 for the second, so layers in the wrong
// order are noticed.
MV::ConstructionType constructionOf(const std::vector<unsigned int> & ids) {
	MV::ConstructionType ct;
	for (size_t i = 0; i < ids.size(); ++i) {
		ct.m_materialIds.push_back(ids[i]);
		ct.m_d.push_back(0.01 * (i + 1));
	}
	return ct;
}

// Returns a reference, not a copy. The tests call this again after each setConstructionType rather
// than rely on a reference taken earlier.
const QList<Pavix::ConstructionLayer> & shownLayers(ConstructionViewDialog & dlg) {
	return dlg.findChild<Pavix::ConstructionViewWidget *>("widgetConstructionView")->view()->layers();
}

} // namespace


TEST(ConstructionViewDialog, ShowsTheLayersOfAConstructionType) {
	// Thirteen layers are one more than the twelve list colours compared below, so the last layer
	// has to show the default colour of a ConstructionLayer.
	const MV::Database db = databaseWithMaterials(13);
	ConstructionViewDialog dlg(nullptr);
	auto * widget = dlg.findChild<Pavix::ConstructionViewWidget *>("widgetConstructionView");
	ASSERT_NE(widget, nullptr);

	std::vector<unsigned int> ids;
	for (unsigned int id = 1; id <= 13; ++id)
		ids.push_back(id);
	const MV::ConstructionType thirteen = constructionOf(ids);
	dlg.setConstructionType(&thirteen, db);
	const QList<Pavix::ConstructionLayer> & layers = shownLayers(dlg);
	ASSERT_EQ(layers.size(), 13);
	for (int i = 0; i < 13; ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(layers[i].m_name, QString("Material %1").arg(i + 1));
		EXPECT_DOUBLE_EQ(layers[i].m_width, 0.01 * (i + 1));
		EXPECT_EQ(layers[i].m_color, i < 12 ? Pavix::ConstructionView::ColorList[i] : Pavix::ConstructionLayer().m_color);
	}
	EXPECT_EQ(widget->view()->m_firstLabel, QString("Outside"));
	EXPECT_EQ(widget->view()->m_secondLabel, QString("Inside"));
	EXPECT_FALSE(widget->toolBar()->isEnabled());

	// a missing material in the second layer leaves the view as it was
	const MV::ConstructionType broken = constructionOf({1, 99, 2});
	dlg.setConstructionType(&broken, db);
	// Ids run from 1 to 13, so 99 is not found although the first layer is. Still seeing 13 layers
	// shows that the construction is taken over completely or not at all.
	EXPECT_EQ(shownLayers(dlg).size(), 13);

	const MV::ConstructionType empty;
	dlg.setConstructionType(&empty, db);
	EXPECT_TRUE(shownLayers(dlg).isEmpty());

	// The view is filled again first; otherwise it would already be empty from the step before and
	// the null pointer would prove nothing.
	dlg.setConstructionType(&thirteen, db);
	dlg.setConstructionType(nullptr, db);
	EXPECT_TRUE(shownLayers(dlg).isEmpty());
}


namespace {

struct DelegateFixture {
	DelegateFixture() : model(6, 1), delegate(nullptr, {"North", "East", "South", "West"}) {
		// The rows cover exact matches, a match that differs in case ("south") and an empty cell.
		// Tests address them by number, so the order matters.
		const char * texts[] = {"East", "North", "south", "West", "", "South"};
		for (int r = 0; r < 6; ++r)
			model.setItem(r, 0, new QStandardItem(texts[r]));
	}
	QComboBox * editorFor(int row) {
		QWidget * w = delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(row, 0));
		// Gives null if the delegate returns some other kind of widget.
		return qobject_cast<QComboBox *>(w);
	}
	QWidget				parent;
	QStandardItemModel	model;
	ComboBoxDelegate	delegate;
};

} // namespace


TEST(ComboBoxDelegate, EditorOpensOnTheCellTextOrTheFirstItem) {
	struct Case { int row; int index; int emissions; };
	// exact, case-sensitive match; no match (also an empty cell) opens on the first item
	const Case cases[] = { {0, 1, 1}, {1, 0, 0}, {2, 0, 0}, {3, 3, 1}, {4, 0, 0}, {5, 2, 1} };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.row);
		// The delegate remembers the row of its latest editor, so each case gets a new one.
		DelegateFixture f;
		QSignalSpy spy(&f.delegate, &ComboBoxDelegate::currentIndexChanged);
		QComboBox * combo = f.editorFor(c.row);
		ASSERT_NE(combo, nullptr);
		EXPECT_EQ(combo->count(), 4);
		f.delegate.setEditorData(combo, f.model.index(c.row, 0));
		EXPECT_EQ(combo->currentIndex(), c.index);
		// filling reports the cell's item once, the first item not at all
		ASSERT_EQ(spy.count(), c.emissions);
		if (c.emissions == 1) {
			EXPECT_EQ(spy.front().at(0).toString(), combo->currentText());
			EXPECT_EQ(spy.front().at(1).toInt(), c.row);
		}
		// committing without a change writes the editor's item
		f.delegate.setModelData(combo, &f.model, f.model.index(c.row, 0));
		// For the rows without a match this means that the cell is overwritten: "south" and the
		// empty cell both become "North".
		EXPECT_EQ(f.model.item(c.row)->text(), combo->currentText());
	}
}


TEST(ComboBoxDelegate, ChoicesAreReportedWithTheRowBeforeTheyAreCommitted) {
	DelegateFixture f;
	QComboBox * combo = f.editorFor(5);
	f.delegate.setEditorData(combo, f.model.index(5, 0));
	QStringList cellAtSignal;
	// Connected after setEditorData, so the report from loading "South" is not recorded. The
	// lambda notes what the cell holds at the moment of the signal.
	QObject::connect(&f.delegate, &ComboBoxDelegate::currentIndexChanged, [&](QString, int row) {
		cellAtSignal << f.model.item(row)->text();
	});
	QSignalSpy spy(&f.delegate, &ComboBoxDelegate::currentIndexChanged);
	combo->setCurrentIndex(3);
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.front().at(0).toString(), QString("West"));
	EXPECT_EQ(spy.front().at(1).toInt(), 5);
	// The model still has the old text while the signal is sent. Receivers have to use the text
	// passed along, as the cell changes only with setModelData.
	EXPECT_EQ(cellAtSignal, QStringList{"South"});
	f.delegate.setModelData(combo, &f.model, f.model.index(5, 0));
	EXPECT_EQ(f.model.item(5)->text(), QString("West"));

	// the row is that of the latest editor, for every editor
	QComboBox * second = f.editorFor(2);
	spy.clear();
	combo->setCurrentIndex(0);
	second->setCurrentIndex(1);
	ASSERT_EQ(spy.count(), 2);
	// The first box was created for row 5 but reports 2, since creating the second editor replaced
	// the row for both.
	EXPECT_EQ(spy[0].at(1).toInt(), 2);
	EXPECT_EQ(spy[1].at(1).toInt(), 2);

	QStyleOptionViewItem option;
	option.rect = QRect(10, 20, 120, 24);
	f.delegate.updateEditorGeometry(combo, option, f.model.index(5, 0));
	EXPECT_EQ(combo->geometry(), option.rect);
}
