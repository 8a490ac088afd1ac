// Number inputs: locale-aware reading, range settings, the validating line edit
// and the value input combo box.

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QToolTip>
#include <QTimer>
#include <QPalette>
#include <QThread>

#include <ZEP_Exception.h>
#include <ZEP_Parameter.h>
#include <ZEP_Unit.h>

#include <Pavix_CoordinateIndexEdit.h>
#include <Pavix_DoubleSpinBox.h>
#include <Pavix_FormatterBase.h>
#include <Pavix_Locale.h>
#include <Pavix_SpinBox.h>
#include <Pavix_Style.h>
#include <Pavix_ValidatingInputBase.h>
#include <Pavix_ValidatingLineEdit.h>
#include <Pavix_ValidatorBase.h>
#include <Pavix_ValueInputComboBox.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using apptest::LocaleGuard;

/*! Accepts only even integers; counts its own destruction. */
class EvenValidator : public Pavix::ValidatorBase {
public:
	// The counter belongs to the test and must outlive the validator, which writes to it in its
	// destructor. Null switches the counting off.
	explicit EvenValidator(int * deleted = nullptr, QString tip = QString()) : m_deleted(deleted), m_tip(tip) {}
	~EvenValidator() override { if (m_deleted) ++*m_deleted; }
	// fmod(3, 2) is 1 and fails. For -4 it is -0.0, which compares equal to 0 and passes; NaN
	// compares unequal and fails.
	bool isValid(double v) override { return std::fmod(v, 2.0) == 0.0; }
	QString toolTip() override { return m_tip; }
private:
	int		*m_deleted;
	QString	m_tip;
};

// Puts the number in brackets, 2 becoming "[2]", so that text from a formatter cannot be mistaken
// for that of the ordinary number format.
class BracketFormatter : public Pavix::FormatterBase {
public:
	explicit BracketFormatter(int * deleted = nullptr) : m_deleted(deleted) {}
	~BracketFormatter() override { if (m_deleted) ++*m_deleted; }
	QString formatted(double v) override { return QString("[%1]").arg(v); }
private:
	int *m_deleted;
};

QString baseColor(const QWidget & w) {
	// The Active group is named explicitly, so the result does not hinge on whether the widget's
	// window has the focus or the widget is enabled.
	return w.palette().color(QPalette::Active, QPalette::Base).name();
}

QString defaultBaseColor() {
	// The colour a disabled field is expected to fall back to, read from the application so that
	// no theme colour is hard-coded.
	return QApplication::palette().color(QPalette::Active, QPalette::Base).name();
}

/*! Counts emissions of one signal (QtTest is not linked). */
class Counter {
public:
	template <typename Sender, typename Signal>
	Counter(Sender * sender, Signal signal) {
		// m_ctx is the context of the connection: when the Counter goes, Qt drops the connection
		// and the lambda cannot run with a dangling this. The lambda takes no arguments, which Qt
		// allows for signals that carry some.
		QObject::connect(sender, signal, &m_ctx, [this]() { ++m_count; });
	}
	int count() const { return m_count; }
private:
	QObject	m_ctx;
	int		m_count = 0;
};

void waitMs(int ms) {
	QElapsedTimer t;
	t.start();
	// Events are handled throughout the wait, so timers of the widgets under test can fire. The
	// short sleep keeps the loop from using a full processor core.
	while (t.elapsed() < ms) {
		QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
		QThread::msleep(2);
	}
}

/*! Whether done() holds within 5 s, the events handled meanwhile. */
bool waitFor(const std::function<bool()> & done) {
	QElapsedTimer t;
	t.start();
	// Ends as soon as the condition holds; the 5 s are spent in full only when it does not come
	// true.
	while (!done() && t.elapsed() < 5000) {
		QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
		QThread::msleep(1);
	}
	// The last round of events may have met the condition just as the time ran out, so it is asked
	// once more.
	return done();
}

// Both events are delivered before the function returns. A line edit inserts what the event
// carries as text, so printable characters need the text and keys such as Return need the key
// code.
void sendKey(QWidget * w, int key, const QString & text = QString()) {
	QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
	QApplication::sendEvent(w, &press);
	QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
	QApplication::sendEvent(w, &release);
}

void typeText(QWidget * w, const QString & text) {
	// Key code 0 is enough here because the character travels in the event's text. One event per
	// character makes the widget see each intermediate state, as with real typing.
	for (QChar c : text)
		sendKey(w, 0, QString(c));
}

} // namespace


// ---- Locale ----

TEST(NumberLocale, toDoubleWithFallback) {
	// value is what the call must return; refused texts are expected to give 0 along with ok =
	// false.
	struct Case { QLocale::Language lang; const char * text; bool ok; double value; };
	const Case cases[] = {
		{ QLocale::German,  "1,5",     true,  1.5 },
		{ QLocale::German,  "1.5",     true,  1.5 },	// via the C locale
		{ QLocale::German,  "1.000,5", false, 0 },
		{ QLocale::German,  "abc",     false, 0 },
		{ QLocale::English, "1,5",     false, 0 },
		{ QLocale::English, "1,000.5", false, 0 },		// group separators are rejected
		{ QLocale::English, "-2.5e3",  true,  -2500 },
		// a point that can be a German thousands separator has two readings: refused
		{ QLocale::German,  "1.800",   false, 0 },
		{ QLocale::German,  "12.500",  false, 0 },
		{ QLocale::German,  "-1.800",  false, 0 },
		{ QLocale::German,  " 123.456 ", false, 0 },
		{ QLocale::German,  "1.800.000", false, 0 },
		{ QLocale::German,  "1.8",     true,  1.8 },
		{ QLocale::German,  "1.8000",  true,  1.8 },
		{ QLocale::German,  "1234.567", true, 1234.567 },	// no grouping puts a point there
		{ QLocale::German,  "0.500",   true,  0.5 },		// nor a leading zero group
		{ QLocale::German,  "-0.125",  true,  -0.125 },
		{ QLocale::German,  "1800",    true,  1800 },
		{ QLocale::German,  "1,800",   true,  1.8 },
		{ QLocale::English, "1.800",   true,  1.8 },
		{ QLocale::English, "1,800",   false, 0 },
	};
	for (const Case & c : cases) {
		// The guard comes before the Pavix::Locale object, so that the object is created under the
		// language of the row.
		LocaleGuard g(c.lang);
		// Starts as the opposite of what is expected, so a call that forgets to write the flag
		// fails the test.
		bool ok = !c.ok;
		double v = Pavix::Locale().toDoubleWithFallback(c.text, &ok);
		EXPECT_EQ(ok, c.ok) << c.text;
		EXPECT_DOUBLE_EQ(v, c.value) << c.text;
	}
}

TEST(NumberLocale, refusalNamesBothReadings) {
	struct Case { QLocale::Language lang; const char * text; const char * reason; };
	const Case cases[] = {
		{ QLocale::German,  "1.800",   "'1.800' may mean 1800 or 1,8. Type the number without thousands separators "
									   "and with ',' as decimal separator." },
		{ QLocale::German,  "12.500 ", "'12.500' may mean 12500 or 12,5. Type the number without thousands separators "
									   "and with ',' as decimal separator." },
		{ QLocale::German,  "1.800,5", "'1.800,5' contains thousands separators. Type it as 1800,5." },
		{ QLocale::English, "1,800",   "'1,800' contains thousands separators. Type it as 1800." },
		{ QLocale::German,  "1,5",     "" },
		{ QLocale::German,  "1.5",     "" },
		{ QLocale::German,  "0.500",   "" },
		{ QLocale::German,  "abc",     "" },
	};
	for (const Case & c : cases) {
		LocaleGuard g(c.lang);
		// A reason is expected for separator trouble alone: "abc" is no number in any reading and
		// gets an empty one, like texts that are accepted. The blank in "12.500 " is not repeated
		// in the message.
		EXPECT_EQ(Pavix::Locale().refusalReason(c.text), QString(c.reason)) << c.text;
	}
	LocaleGuard g(QLocale::German);
	// True for text that German cannot read but the C locale can. "1.800" is refused as ambiguous,
	// so it does not count as a C number either.
	EXPECT_TRUE(Pavix::Locale().readsOnlyAsC("1.5"));
	EXPECT_FALSE(Pavix::Locale().readsOnlyAsC("1,5"));
	EXPECT_FALSE(Pavix::Locale().readsOnlyAsC("1.800"));
}

TEST(NumberLocale, editValuesReadTextAsTypedAndNumbersAsTheyAre) {
	LocaleGuard g(QLocale::German);
	// Strings follow the rules for typed text, numbers are taken by value. That matters for 1.125:
	// turned into text and read again, it would be refused as ambiguous.
	struct Case { QVariant value; bool ok; double number; };
	const Case cases[] = {
		{ QVariant(QString("1,125")), true, 1.125 },
		{ QVariant(QString("1.125")), false, 0 },	// two readings
		{ QVariant(1.125), true, 1.125 },			// its own text "1.125" is not read
		{ QVariant(7), true, 7 },
		{ QVariant(std::numeric_limits<double>::infinity()), false, 0 },
		{ QVariant(), false, 0 },
	};
	for (const Case & c : cases) {
		bool ok = !c.ok;
		EXPECT_DOUBLE_EQ(Pavix::Locale().editValueToDouble(c.value, &ok), c.number) << c.value.toString().toStdString();
		EXPECT_EQ(ok, c.ok) << c.value.toString().toStdString();
	}
}

TEST(NumberLocale, writesWithoutGroupSeparators) {
	LocaleGuard g(QLocale::German);
	// Group separators would make the output unreadable for the number reader, which refuses
	// "1.234.567,25".
	EXPECT_EQ(Pavix::Locale().toString(1234567.25, 'f', 2), QString("1234567,25"));
}


// ---- ValidatingInputBase ----

TEST(ValidatingInputBase, rangeChecks) {
	const double big = std::numeric_limits<double>::max();
	struct Case { double lo, hi; bool loInc, hiInc; double v; bool valid; };
	const Case cases[] = {
		{ -big, big, false, false, 0,      true },
		{ -big, big, false, false, -1e308, true },
		{ -big, big, false, false, 1e308,  true },
		{ -big, big, false, false, big,    false },
		{ -big, big, false, false, -big,   false },
		{ -big, big, false, false, std::numeric_limits<double>::quiet_NaN(), false },
		{ 0, 100, true, false, 0,       true },
		{ 0, 100, true, false, 100,     false },
		{ 0, 100, true, false, -0.0001, false },
		{ 0, 100, false, true, 0,       false },
		{ 0, 100, false, true, 100,     true },
		{ 5, 5,   true, true,  5,       true },
		{ 5, 5,   true, true,  5.0001,  false },
		{ 5, 5,   true, true,  4.9999,  false },
	};
	for (const Case & c : cases) {
		Pavix::ValidatingInputBase b;
		// Rows with the full range skip setup and so test the limits of a freshly built object:
		// everything between the largest negative and positive double, both ends excluded. NaN
		// fails as well.
		if (c.lo != -big || c.hi != big || c.loInc || c.hiInc)
			b.setup(c.lo, c.hi, "tip", c.loInc, c.hiInc);
		EXPECT_EQ(b.isValidImpl(c.v), c.valid) << c.lo << ".." << c.hi << " v=" << c.v;
	}
}

TEST(ValidatingInputBase, failedCheckKeepsLastValue) {
	Pavix::ValidatingInputBase b;
	b.setup(0, 10, "tip", true, true);
	EXPECT_TRUE(b.isValidImpl(3));
	EXPECT_FALSE(b.isValidImpl(11));
	// The refused 11 must not overwrite the 3 recorded by the last successful check.
	EXPECT_EQ(b.value(), 3);
	// With the limit raised to 20 the same 11 passes and becomes the recorded value. The false
	// excludes the limit itself, so 20 fails.
	b.setMaximum(20, false);
	EXPECT_TRUE(b.isValidImpl(11));
	EXPECT_FALSE(b.isValidImpl(20));
	// 11 is now an excluded lower limit and is refused, yet it stays recorded from the check
	// before.
	b.setMinimum(11, false);
	EXPECT_FALSE(b.isValidImpl(11));
	EXPECT_EQ(b.value(), 11);
}

TEST(ValidatingInputBase, validatorReplacesRangeAndIsOwned) {
	// Counts destructor calls of validators and formatters alike. It is declared outside the inner
	// block because the last two objects are deleted when that block ends.
	int deleted = 0;
	{
		Pavix::ValidatingInputBase b;
		b.setup(0, 10, "tip", true, true);
		EvenValidator * first = new EvenValidator(&deleted);
		b.setValidator(first);
		EXPECT_EQ(b.validator(), first);
		EXPECT_TRUE(b.isValidImpl(100));	// outside the bounds, accepted
		EXPECT_FALSE(b.isValidImpl(3));		// inside, rejected
		b.setValidator(first);				// same object: kept
		EXPECT_EQ(deleted, 0);
		b.setValidator(new EvenValidator(&deleted));
		EXPECT_EQ(deleted, 1);
		// Null deletes the second validator and brings the range back into force: 3 is odd but
		// lies within 0 to 10.
		b.setValidator(nullptr);
		EXPECT_EQ(deleted, 2);
		EXPECT_TRUE(b.isValidImpl(3));
		// This validator and the second formatter are still held at the end of the block.
		// Replacing the first formatter brings the count to 3, and these two make it 5.
		b.setValidator(new EvenValidator(&deleted));
		b.setFormatter(new BracketFormatter(&deleted));
		b.setFormatter(new BracketFormatter(&deleted));
		EXPECT_EQ(deleted, 3);
	}
	EXPECT_EQ(deleted, 5);	// destructor deletes formatter and validator
}

TEST(ValidatingInputBase, setFormat) {
	struct Case { char in; int prec; char format; };
	// Letters outside the accepted set, here 'F' and 'x', turn into 'a'. The precision is stored
	// in either case.
	const Case cases[] = { {'F', 3, 'a'}, {'e', 2, 'e'}, {'E', 1, 'E'}, {'f', 4, 'f'}, {'g', 5, 'g'},
						   {'G', 6, 'G'}, {'x', 7, 'a'} };
	for (const Case & c : cases) {
		Pavix::ValidatingInputBase b;
		b.setFormat(c.in, c.prec);
		EXPECT_EQ(b.format(), c.format) << c.in;
		EXPECT_EQ(b.precision(), c.prec) << c.in;
	}
}


// ---- ValidatingLineEdit ----

TEST(ValidatingLineEdit, stateColours) {
	LocaleGuard g(QLocale::English);
	Pavix::ValidatingLineEdit e;
	EXPECT_EQ(baseColor(e), Pavix::Style::EditFieldBackground);
	EXPECT_TRUE(e.alignment() & Qt::AlignRight);
	// Both limits are excluded, so the text "1" is an error and "0.5" is not.
	e.setup(0, 1, "Between 0 and 1", false, false);
	e.setText("1");
	EXPECT_EQ(baseColor(e), QString("#ff7777"));
	EXPECT_EQ(e.toolTip(), QString("Between 0 and 1"));
	e.setText("0.5");
	EXPECT_EQ(baseColor(e), QString("#f9f6c8"));
	EXPECT_TRUE(e.toolTip().isEmpty());
	EXPECT_EQ(e.value(), 0.5);

	e.setText("7");
	// Read-only takes precedence over the error: the field turns blue and loses its tool tip
	// although 7 is out of range. Lifting it must check the unchanged text again and bring the
	// error colour back.
	e.setReadOnly(true);
	EXPECT_EQ(baseColor(e), QString("#d6e9ff"));
	EXPECT_TRUE(e.toolTip().isEmpty());
	e.setReadOnly(false);
	EXPECT_EQ(baseColor(e), QString("#ff7777"));

	// A disabled field looks like any other disabled widget and shows no error; enabling it
	// colours it anew without a change of text.
	e.setEnabled(false);
	EXPECT_EQ(baseColor(e), defaultBaseColor());
	EXPECT_TRUE(e.toolTip().isEmpty());
	e.setEnabled(true);
	EXPECT_EQ(baseColor(e), QString("#ff7777"));

	// recolouring also follows an enabled change through the parent
	QWidget parent;
	Pavix::ValidatingLineEdit child(&parent);
	child.setText("x");
	// The child gets no setEnabled call of its own here. Qt disables it along with its parent, and
	// the field has to notice that change too.
	parent.setEnabled(false);
	EXPECT_EQ(baseColor(child), defaultBaseColor());
	parent.setEnabled(true);
	EXPECT_EQ(baseColor(child), QString("#ff7777"));
}

TEST(ValidatingLineEdit, validatorToolTip) {
	Pavix::ValidatingLineEdit e;
	e.setup(0, 10, "range tip", true, true);
	e.setValidator(new EvenValidator(nullptr, "even numbers only"));
	e.setText("3");
	EXPECT_EQ(e.toolTip(), QString("even numbers only"));
	// Replaces the first validator. Its empty tip makes the field use the tip given to setup.
	e.setValidator(new EvenValidator(nullptr, QString()));
	e.setText("5");
	EXPECT_EQ(e.toolTip(), QString("range tip"));
	// 12 lies outside 0 to 10 but is even: with a validator set, the range is not consulted.
	e.setText("12");
	EXPECT_TRUE(e.isValid());
}

TEST(ValidatingLineEdit, parsingModes) {
	LocaleGuard g(QLocale::German);
	struct Case { bool integer; bool emptyAllowed; const char * text; bool valid; };
	const Case cases[] = {
		{ false, false, "2,5",  true },
		{ false, false, "2.5",  true },	// C-locale fallback
		{ true,  false, "2,5",  false },
		{ true,  false, "2.5",  false },
		{ true,  false, "3",    true },
		{ false, false, "",     false },
		{ false, false, "  ",   false },
		{ false, true,  "",     true },
		{ false, false, "nan",  false },
		{ false, false, "inf",  false },
	};
	for (const Case & c : cases) {
		Pavix::ValidatingLineEdit e;
		// Both modes are set before the text, so that the text is checked under the rules of its
		// row.
		e.setAcceptOnlyInteger(c.integer);
		e.setEmptyAllowed(c.emptyAllowed, "empty");
		e.setText(c.text);
		EXPECT_EQ(e.isValid(), c.valid) << c.text;
		EXPECT_EQ(baseColor(e), c.valid ? Pavix::Style::EditFieldBackground : Pavix::Style::ErrorEditFieldBackground) << c.text;
	}
	Pavix::ValidatingLineEdit e;
	e.setEmptyAllowed(true, "optional");
	EXPECT_EQ(e.placeholderText(), QString("optional"));
	// Set to 1 so that the 0 seen afterwards must have been written by the failed call.
	double v = 1;
	e.setText("zz");
	EXPECT_FALSE(e.isValidNumber(v));
	EXPECT_EQ(v, 0);
	// "1e400" has the form of a number but exceeds the range of a double, and is refused like the
	// infinities and nan.
	for (const char * t : {"inf", "-inf", "nan", "1e400"}) {
		v = 1;
		e.setText(t);
		EXPECT_FALSE(e.isValidNumber(v)) << t;
		EXPECT_EQ(v, 0) << t;
	}
}

// What the user typed is read as meant or refused with the reason, and an accepted
// number is shown again the German way.
TEST(ValidatingLineEdit, finishedEditShowsNumberInLocaleOrWhyItIsRefused) {
	LocaleGuard g(QLocale::German);
	// refused marks text turned down for its separators, whose reason also pops up at once. "2e5"
	// is a clear number that is merely out of range: it is invalid but has refused = false.
	struct Case { const char * typed; bool valid; const char * shown; double value; const char * toolTip; bool refused; };
	const Case cases[] = {
		{ "1.800", false, "1.800", 0,    "'1.800' may mean 1800 or 1,8. Type the number without thousands "
										 "separators and with ',' as decimal separator.", true },
		{ "1.5",   true,  "1,5",   1.5,  "", false },
		{ "1,5",   true,  "1,5",   1.5,  "", false },
		{ "1800",  true,  "1800",  1800, "", false },
		{ "0.05",  true,  "0,05",  0.05, "", false },
		{ "2e5",   false, "2e5",   0,    "up to 10000", false },	// out of range: shown as typed
	};
	for (const Case & c : cases) {
		Pavix::ValidatingLineEdit e;
		e.setup(0, 10000, "up to 10000", true, true);
		e.show();
		// The field is shown, active and focused, so that the keys and the tool tip work as they
		// do for a user.
		QApplication::setActiveWindow(&e);
		e.setFocus();
		Counter finished(&e, &Pavix::ValidatingLineEdit::editingFinishedSuccessfully);
		typeText(&e, c.typed);
		// Return ends the edit. That is the moment at which an accepted "1.5" is rewritten as
		// "1,5"; refused text stays as typed so that it can be corrected.
		sendKey(&e, Qt::Key_Return);
		EXPECT_EQ(e.text(), QString(c.shown)) << c.typed;
		EXPECT_EQ(e.isValid(), c.valid) << c.typed;
		EXPECT_EQ(finished.count(), c.valid ? 1 : 0) << c.typed;
		EXPECT_EQ(e.toolTip(), QString(c.toolTip)) << c.typed;
		// the reason is shown at once, not only when the pointer rests on the field
		if (c.refused) {
			EXPECT_EQ(QToolTip::text(), QString(c.toolTip)) << c.typed;
		}
		// the pages ask whether the user changed the text: showing it again keeps that
		EXPECT_TRUE(e.isModified()) << c.typed;
		if (c.valid) {
			EXPECT_DOUBLE_EQ(e.value(), c.value) << c.typed;
		}
		e.hide();
	}
}

TEST(ValidatingLineEdit, setTextTrimsSilently) {
	Pavix::ValidatingLineEdit e;
	Counter changed(&e, &QLineEdit::textChanged);
	Counter finished(&e, &Pavix::ValidatingLineEdit::editingFinishedSuccessfully);
	// The blanks and the tab are cut off and the value is recorded, all without textChanged or a
	// finished edit. Callers can fill a field without setting off their own handlers.
	e.setText("  42 \t");
	EXPECT_EQ(e.text(), QString("42"));
	EXPECT_EQ(changed.count(), 0);
	EXPECT_EQ(finished.count(), 0);
	EXPECT_EQ(e.value(), 42);
}

TEST(ValidatingLineEdit, setValueFormats) {
	struct Case { QLocale::Language lang; char format; int prec; double v; const char * text; };
	const Case cases[] = {
		{ QLocale::English, 'a', 0, 0.1,          "0.1" },
		{ QLocale::German,  'a', 0, 1234567.125,  "1234567,125" },
		{ QLocale::English, 'f', 2, 3,            "3.00" },
		{ QLocale::English, 'e', 1, 1500,         "1.5e+03" },
	};
	for (const Case & c : cases) {
		LocaleGuard g(c.lang);
		Pavix::ValidatingLineEdit e;
		e.setFormat(c.format, c.prec);
		e.setValue(c.v);
		EXPECT_EQ(e.text(), QString(c.text));
		EXPECT_EQ(e.value(), c.v);
	}
	Pavix::ValidatingLineEdit e;
	// A formatter takes the place of the number format. The field owns it, so the test does not
	// delete it.
	e.setFormatter(new BracketFormatter);
	e.setValue(2);
	EXPECT_EQ(e.text(), QString("[2]"));
}

TEST(ValidatingLineEdit, setValueRecordsWhenNotChecked) {
	Pavix::ValidatingLineEdit e;
	e.setup(0, 1, "tip", true, true);
	e.setValue(0.5);
	e.setValue(7);				// editable: out of range, not recorded
	EXPECT_EQ(e.value(), 0.5);
	// A read-only or disabled field is not checked, so setValue records even a number outside 0 to
	// 1.
	e.setReadOnly(true);
	e.setValue(7);
	EXPECT_EQ(e.value(), 7);
	e.setReadOnly(false);
	e.setEnabled(false);
	e.setValue(9);
	EXPECT_EQ(e.value(), 9);
}

TEST(ValidatingLineEdit, finishedEditsAreReportedOncePerBurst) {
	Pavix::ValidatingLineEdit e;
	Counter finished(&e, &Pavix::ValidatingLineEdit::editingFinishedSuccessfully);
	e.setText("5");
	// The two signals arrive back to back and count as one finished edit. After the 150 ms pause
	// the next one is reported again.
	emit e.editingFinished();
	emit e.editingFinished();
	EXPECT_EQ(finished.count(), 1);
	waitMs(150);
	emit e.editingFinished();
	EXPECT_EQ(finished.count(), 2);
	waitMs(150);
	// The pause before this line matters: without it the missing report could come from the burst
	// rule instead of from the invalid text.
	e.setText("bad");
	emit e.editingFinished();
	EXPECT_EQ(finished.count(), 2);
}

TEST(ValidatingLineEdit, delayedUpdate) {
	Pavix::ValidatingLineEdit e;
	Counter finished(&e, &Pavix::ValidatingLineEdit::editingFinishedSuccessfully);
	Counter delayed(&e, &Pavix::ValidatingLineEdit::delayedEditingFinishedSuccessfully);
	// without delayed update, typing starts nothing
	typeText(&e, "1");
	waitMs(300);
	EXPECT_EQ(delayed.count(), 0);

	e.setDelayedUpdateEnabled(true);
	// Negative intervals are raised to 0.
	e.setDelayedUpdateInterval(-5);
	EXPECT_EQ(e.delayedUpdateInterval(), 0);
	e.setDelayedUpdateInterval(250);
	typeText(&e, "2");
	EXPECT_EQ(e.text(), QString("12"));
	// 100 ms is well short of the 250 ms interval, so the typed character must not have been
	// reported yet.
	waitMs(100);
	EXPECT_EQ(delayed.count(), 0);
	EXPECT_TRUE(waitFor([&]() { return delayed.count() == 1; })) << delayed.count();

	// Return before the pause ends: delayed first, then the finished edit, once each
	QList<int> order;
	QObject::connect(&e, &Pavix::ValidatingLineEdit::delayedEditingFinishedSuccessfully, [&order]() { order << 1; });
	QObject::connect(&e, &Pavix::ValidatingLineEdit::editingFinishedSuccessfully, [&order]() { order << 2; });
	// Starts the 250 ms delay, and the edit is finished while it still runs. The pending delayed
	// signal must come before the finished one and must not fire a second time.
	typeText(&e, "3");
	emit e.editingFinished();
	EXPECT_TRUE(waitFor([&]() { return order.size() >= 2; }));
	EXPECT_EQ(order, (QList<int>{1, 2}));
	EXPECT_EQ(finished.count(), 1);

	// programmatic changes do not start the timer; switching off stops it
	e.setText("4");
	typeText(&e, "5");
	// Drops the delay that typing "5" has just started. The count stays at 2, one for the "2" and
	// one for the "3" typed above.
	e.setDelayedUpdateEnabled(false);
	waitMs(300);
	EXPECT_EQ(delayed.count(), 2);
}

TEST(ValidatingLineEdit, parameters) {
	ZEP::Parameter unset;
	ZEP::Parameter len("Thickness", 15, "cm");
	ZEP::Parameter temp("T", 20, "C");
	ZEP::Parameter defaultLen("Default", 2, "mm");

	Pavix::ValidatingLineEdit e;
	// An unset parameter gives way to the default, shown in the default's own unit: 2 mm is "2".
	// The set one is converted to that unit, so 15 cm becomes "150".
	e.setFromParameterOrDefault(unset, defaultLen);
	EXPECT_EQ(e.text(), QString("2"));
	e.setFromParameterOrDefault(len, defaultLen);
	EXPECT_EQ(e.text(), QString("150"));

	e.setFromParameterOrClear(len, ZEP::Unit("m"));
	EXPECT_EQ(e.text(), QString("0.15"));
	// A temperature cannot be turned into metres. This call clears the field, whereas
	// setFromParameter below throws in that case.
	e.setFromParameterOrClear(temp, ZEP::Unit("m"));
	EXPECT_TRUE(e.text().isEmpty());
	e.setText("1");
	e.setFromParameterOrClear(unset, ZEP::Unit("m"));
	EXPECT_TRUE(e.text().isEmpty());

	e.setFromParameter(len, ZEP::Unit("cm"));
	EXPECT_EQ(e.text(), QString("15"));
	e.setFromParameter(unset, ZEP::Unit("cm"));
	EXPECT_TRUE(e.text().isEmpty());
	// Leaves a known text in the field, so the check after the exception can tell that the failed
	// call did not touch it.
	e.setText("3");
	try {
		e.setFromParameter(len, ZEP::Unit("C"));
		// Reached only if no exception was thrown, so a silent acceptance fails the test.
		FAIL() << "mismatching units accepted";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()),
				  "Mismatching units, cannot relate unit if parameter 'cm' to requested target unit 'C'.");
		EXPECT_EQ(ex.messages().back().location, "[ValidatingLineEdit::setFromParameter]");
	}
	EXPECT_EQ(e.text(), QString("3"));
}


// ---- ValueInputComboBox ----

namespace {

// Index 0 holds 0.82 and index 1 holds 0.2; the tests pick items by these positions.
void addGroundItems(Pavix::ValueInputComboBox & b) {
	b.addItem("Fresh snow", 0.82);
	b.addItem("Grass", 0.2);
}

} // namespace

TEST(ValueInputComboBox, pickedItemShowsItsNumber) {
	for (QLocale::Language lang : {QLocale::English, QLocale::German}) {
		LocaleGuard g(lang);
		Pavix::ValueInputComboBox b;
		addGroundItems(b);
		b.setup(0, 1, "albedo", true, true);
		// Stands for the user picking the first item. The label "Fresh snow" gives way to its
		// number, written with the decimal separator of the current language.
		emit b.activated(0);
		EXPECT_EQ(b.currentText(), QString(lang == QLocale::German ? "0,82" : "0.82"));
		EXPECT_DOUBLE_EQ(b.value(), 0.82);
		EXPECT_TRUE(b.isValid());
		emit b.activated(5);	// beyond the items: ignored
		EXPECT_EQ(b.currentText(), QString(lang == QLocale::German ? "0,82" : "0.82"));
	}
}

TEST(ValueInputComboBox, returnKeepsTypedNumber) {
	Pavix::ValueInputComboBox b;
	addGroundItems(b);
	b.setup(0, 1, "albedo", true, true);
	b.show();
	QApplication::setActiveWindow(&b);
	b.lineEdit()->setFocus();
	Counter finished(&b, &Pavix::ValueInputComboBox::editingFinishedSuccessfully);
	// The box starts out with an item's text, which would otherwise mix with the typed characters.
	b.lineEdit()->clear();
	typeText(b.lineEdit(), "0.35");
	sendKey(b.lineEdit(), Qt::Key_Return);
	// Return in an editable combo box can also activate an item; the typed 0.35 must not be
	// replaced by that item's number.
	EXPECT_EQ(b.currentText(), QString("0.35"));
	EXPECT_GE(finished.count(), 1);
	// the flag is used up: a later pick shows the item's number again
	emit b.activated(1);
	EXPECT_EQ(b.currentText(), QString("0.2"));
	b.hide();
}

TEST(ValueInputComboBox, finishedEditShowsNumberInLocaleOrWhyItIsRefused) {
	LocaleGuard g(QLocale::German);
	Pavix::ValueInputComboBox b;
	b.setup(0, 10000, "up to 10000", true, true);
	b.show();
	QApplication::setActiveWindow(&b);
	b.lineEdit()->setFocus();
	Counter finished(&b, &Pavix::ValueInputComboBox::editingFinishedSuccessfully);
	typeText(b.lineEdit(), "0.35");
	sendKey(b.lineEdit(), Qt::Key_Return);
	EXPECT_EQ(b.currentText(), QString("0,35"));
	const int accepted = finished.count();	// Return may finish the edit twice
	EXPECT_GE(accepted, 1);
	b.lineEdit()->clear();
	typeText(b.lineEdit(), "2.400");
	sendKey(b.lineEdit(), Qt::Key_Return);
	EXPECT_EQ(b.currentText(), QString("2.400"));
	EXPECT_FALSE(b.isValid());
	// Compared with the count saved after the first edit, since that may be more than 1. The
	// refused text must add nothing.
	EXPECT_EQ(finished.count(), accepted);
	EXPECT_EQ(b.toolTip(), QString("'2.400' may mean 2400 or 2,4. Type the number without thousands separators "
								   "and with ',' as decimal separator."));
	EXPECT_EQ(QToolTip::text(), b.toolTip());	// shown at once
	b.hide();
}

TEST(ValueInputComboBox, coloursAndParsing) {
	LocaleGuard g(QLocale::German);
	Pavix::ValueInputComboBox b;
	EXPECT_EQ(baseColor(b), Pavix::Style::EditFieldBackground);
	b.setup(0, 1, "albedo tip", true, true);
	struct Case { bool integer; const char * text; bool valid; };
	const Case cases[] = { {false, "0,5", true}, {false, "0.5", true}, {false, "1,5", false},
						   {false, "x", false}, {true, "1", true}, {true, "0,5", false}, {false, "", false} };
	for (const Case & c : cases) {
		// Comes before the text, which is then checked under the new mode. In German "0,5" is fine
		// as a decimal number and refused as an integer.
		b.setAcceptOnlyInteger(c.integer);
		b.setCurrentText(c.text);
		EXPECT_EQ(b.isValid(), c.valid) << c.text;
		EXPECT_EQ(baseColor(b), c.valid ? Pavix::Style::EditFieldBackground : Pavix::Style::ErrorEditFieldBackground) << c.text;
		EXPECT_EQ(b.toolTip(), c.valid ? QString() : QString("albedo tip")) << c.text;
	}
	b.setAcceptOnlyInteger(false);
	b.setCurrentText("no number");
	// Text that cannot be read gives 0, so value() alone does not tell it from a typed zero.
	EXPECT_EQ(b.value(), 0);
	b.setEnabled(false);
	EXPECT_EQ(baseColor(b), defaultBaseColor());
	EXPECT_TRUE(b.toolTip().isEmpty());
	EXPECT_TRUE(b.check(0, 1, true, true, "never shown"));	// disabled box passes
}

TEST(ValueInputComboBox, setValueAndFinishedEdit) {
	LocaleGuard g(QLocale::English);
	Pavix::ValueInputComboBox b;
	Counter changed(&b, &QComboBox::currentTextChanged);
	b.setValue(1250000.5);
	// The default format rounds: the trailing .5 of 1250000.5 is lost in the text.
	EXPECT_EQ(b.currentText(), QString("1.25e+06"));
	// Setting a value from code sends no currentTextChanged.
	EXPECT_EQ(changed.count(), 0);
	b.setFormat('f', 1);
	b.setValue(0.24);
	EXPECT_EQ(b.currentText(), QString("0.2"));

	b.setup(0, 1, "tip", true, true);
	Counter finished(&b, &Pavix::ValueInputComboBox::editingFinishedSuccessfully);
	emit b.lineEdit()->editingFinished();
	emit b.lineEdit()->editingFinished();	// no duplicate suppression here
	EXPECT_EQ(finished.count(), 2);
	// 3 lies outside 0 to 1, so finishing the edit must not raise the count.
	b.setCurrentText("3");
	emit b.lineEdit()->editingFinished();
	EXPECT_EQ(finished.count(), 2);

	b.setEnabled(false);
	b.setValue(5);
	// The qualified call asks the base for its recorded number. 5 is out of range, but a disabled
	// box is not checked and records it.
	EXPECT_EQ(b.ValidatingInputBase::value(), 5);
}

TEST(ValueInputComboBox, setFromParameter) {
	LocaleGuard g(QLocale::English);
	Pavix::ValueInputComboBox b;
	// An unset parameter makes the box show the third argument instead.
	b.setFromParameter(ZEP::Parameter(), "-", 0.2);
	EXPECT_EQ(b.currentText(), QString("0.2"));
	ZEP::Parameter len("Length", 15, "cm");
	b.setFromParameter(len, "mm", 0);
	EXPECT_EQ(b.currentText(), QString("150"));
	// An unknown unit name leads to the value in metres: 15 cm is 0.15.
	b.setFromParameter(len, "no such unit", 0);
	EXPECT_EQ(b.currentText(), QString("0.15"));
	b.setFromParameter(len, "C", 0);			// not convertible
	EXPECT_EQ(b.currentText(), QString("0.15"));
}

TEST(ValueInputComboBox, interactiveCheck) {
	LocaleGuard g(QLocale::English);
	struct Case { const char * text; double lo, hi; bool loInc, hiInc; bool ok; const char * message; };
	const Case cases[] = {
		{ "0.5", 0, 1, false, false, true,  "" },
		{ "x",   0, 1, true,  true,  false, "A valid numeric number is needed." },
		{ "2",   0, 1, true,  true,  false, "out of range" },
		{ "1",   0, 1, true,  false, false, "out of range" },
		{ "0",   0, 1, false, true,  false, "out of range" },
		{ "1",   0, 1, true,  true,  true,  "" },
	};
	for (const Case & c : cases) {
		Pavix::ValueInputComboBox b;
		b.setup(5, 6, "ignored", true, true);	// the base's settings play no part
		b.setCurrentText(c.text);
		QString shown;
		QString title;
		// check() blocks while its message box is open. The timer keeps firing in that box's event
		// loop, notes the text and title and closes it; it has to be started before the call.
		QTimer closer;
		closer.setInterval(10);
		QObject::connect(&closer, &QTimer::timeout, [&]() {
			if (QMessageBox * m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
				shown = m->text();
				title = m->windowTitle();
				m->accept();
			}
		});
		closer.start();
		EXPECT_EQ(b.check(c.lo, c.hi, c.loInc, c.hiInc, "out of range"), c.ok) << c.text;
		// shown stays empty when no box was opened, so the passing rows also prove that the user
		// is not bothered.
		EXPECT_EQ(shown, QString(c.message)) << c.text;
		if (!c.ok) {
			EXPECT_EQ(title, QString("Input error"));
		}
	}
}


// ---- DoubleSpinBox ----

// The spin box of the construction table reads typed text as the number fields do; a
// plain QDoubleSpinBox takes the point for a group separator ("1.5" became 15).
TEST(DoubleSpinBox, readsTypedTextAsTheNumberFields) {
	struct Case { QLocale::Language lang; const char * typed; double value; const char * text; bool refused; };
	const Case cases[] = {
		{ QLocale::German,  "1,5",   1.5,  "1,50",    false },
		{ QLocale::German,  "1.5",   1.5,  "1,50",    false },
		{ QLocale::German,  "12",    12,   "12,00",   false },
		{ QLocale::German,  "1.800", 7,    "7,00",    true },	// two readings: the box keeps its value
		{ QLocale::German,  "20000", 2000, "2000,00", false },	// the digit beyond the range is refused
		{ QLocale::English, "1.5",   1.5,  "1.50",    false },
		{ QLocale::English, "1,5",   7,    "7.00",    false },
	};
	for (const Case & c : cases) {
		LocaleGuard g(c.lang);
		QWidget window;
		Pavix::DoubleSpinBox box(&window);
		// Gives the box the default locale, which the guard has set to the language of the row.
		box.setLocale(QLocale());
		box.setDecimals(2);
		box.setRange(0, 10000);
		// The starting value differs from what a wrong reading would give, so a refused text is
		// recognised by the 7 that remains.
		box.setValue(7);
		window.show();
		QApplication::setActiveWindow(&window);
		box.setFocus();
		// The typed text has to replace the "7,00" in the box instead of being inserted into it.
		box.selectAll();
		typeText(&box, c.typed);
		// Reads the text without ending the edit, so the value is checked before Return rewrites
		// the text with two decimals.
		box.interpretText();
		EXPECT_DOUBLE_EQ(box.value(), c.value) << c.typed;
		sendKey(&box, Qt::Key_Return);
		EXPECT_EQ(box.text(), QString(c.text)) << c.typed;
		if (c.refused) {
			// The expected tool tip comes from Pavix::Locale, which ties the spin box to the same
			// wording as the number fields.
			EXPECT_EQ(QToolTip::text(), Pavix::Locale().refusalReason(c.typed)) << c.typed;
		}
	}
}


// ---- SpinBox ----

// Whole numbers: a text with a decimal or group separator is refused with its reason (a
// plain QSpinBox read "1.5" and "1,5" as 15 in German), and values are shown without
// group separators, so that what is shown reads back.
TEST(SpinBox, typedTextIsAWholeNumberOrRefused) {
	struct Case { QLocale::Language lang; const char * typed; int value; bool refused; };
	const Case cases[] = {
		{ QLocale::German,  "1.5",   7,   true },
		{ QLocale::German,  "1.500", 7,   true },
		{ QLocale::German,  "15",    15,  false },
		{ QLocale::German,  "1,5",   7,   true },
		{ QLocale::German,  "-3",    -3,  false },
		{ QLocale::German,  "6000",  600, false },	// the digit beyond the range is refused
		{ QLocale::English, "1.5",   7,   true },
		{ QLocale::English, "1,500", 7,   true },
		{ QLocale::English, "15",    15,  false },
		{ QLocale::English, "1,5",   7,   true },
	};
	for (const Case & c : cases) {
		LocaleGuard g(c.lang);
		QWidget window;
		Pavix::SpinBox box(&window);
		// The negative lower limit lets "-3" through. At the upper end "6000" stops at 600,
		// because the last zero would pass 5000.
		box.setRange(-5, 5000);
		box.setValue(7);
		window.show();
		QApplication::setActiveWindow(&window);
		// Tool tips belong to the application, not to the box. One left from an earlier row would
		// spoil the check that accepted text shows none.
		QToolTip::hideText();
		box.setFocus();
		box.selectAll();
		typeText(&box, c.typed);
		// the value follows only when the edit ends
		EXPECT_EQ(box.value(), 7) << c.typed;
		sendKey(&box, Qt::Key_Return);
		EXPECT_EQ(box.value(), c.value) << c.typed;
		// QString::number writes no group separators in any language, so this also checks that the
		// box shows none.
		EXPECT_EQ(box.text(), QString::number(c.value)) << c.typed;
		EXPECT_EQ(QToolTip::text(), c.refused ? Pavix::SpinBox::refusalReason(c.typed) : QString()) << c.typed;
	}
	LocaleGuard g(QLocale::German);
	Pavix::SpinBox box;
	box.setRange(0, 5000);
	box.setValue(1500);
	EXPECT_EQ(box.text(), "1500");
	// Surrounding blanks are left out of the message.
	EXPECT_EQ(Pavix::SpinBox::refusalReason(" 1.500 "),
			  "'1.500' is not a whole number. Type it without decimal and thousands separators.");
	// Other text gets no reason, even if it is not a whole number: "1.5x" and "1e3" are not plain
	// numbers with separators.
	for (const char * other : {"", "-", "15", "abc", "1.5x", ".", "1e3"})
		EXPECT_EQ(Pavix::SpinBox::refusalReason(other), QString()) << other;
}


TEST(SpinBox, coordinateIndexEditRefusesADecimalIndex) {
	LocaleGuard g(QLocale::German);
	QWidget window;
	Pavix::CoordinateIndexEdit e(&window);
	QList<double> coordinates;
	// Each coordinate equals its index, 0 to 19. Index 15 therefore exists, and "1.5" misread as
	// 15 would show up as a changed index.
	for (int i = 0; i < 20; ++i)
		coordinates << i;
	e.set(coordinates);
	e.setIndex(12);
	window.show();
	// Found by object name and as a plain QSpinBox, so renaming that child breaks the test at the
	// check below.
	QSpinBox * spin = e.findChild<QSpinBox *>("spinBox");
	ASSERT_NE(spin, nullptr);
	spin->setFocus();
	spin->selectAll();
	typeText(spin, "1.5");
	sendKey(spin, Qt::Key_Return);
	// The refused text leaves the index at 12. The "15" typed next shows that the same box does
	// accept a whole number.
	EXPECT_EQ(e.index(), 12);
	spin->selectAll();
	typeText(spin, "15");
	sendKey(spin, Qt::Key_Return);
	EXPECT_EQ(e.index(), 15);
}
