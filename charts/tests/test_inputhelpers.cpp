// The small input helpers: month of a day, value pairs, positive number input.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QToolButton>

#include <Lmp_InputHelpers.h>

#include "../../base/tests/common/PendingModals.h"

namespace {

// Closes the next message box with OK and remembers that one was shown.
struct BoxCloser {
	// Stays false when no message box was the active modal widget at the moment the callback ran.
	bool shown = false;
	QString text;
	// Has to be called before the code that may open the box: a modal box blocks its caller, so
	// the click must come from an event handled while the box is open.
	void arm() {
		testsupport::runLater(0, [this]() {
			if (auto * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
				shown = true;
				text = box->text();
				box->button(QMessageBox::Ok)->click();
			}
		});
	}
};

struct LocaleGuard {
	// Default construction copies the current default locale, and members are initialised before
	// the constructor body runs, so this holds the previous default.
	QLocale old;
	explicit LocaleGuard(const QLocale & loc) { QLocale::setDefault(loc); }
	~LocaleGuard() { QLocale::setDefault(old); }
};

} // namespace

TEST(InputHelpers, MonthOfDay) {
	// Pairs of day and expected zero-based month for a 365 day year. Day 59 = 31 + 28 is still
	// month 1 and day 60 starts month 2; days past 365 give 12.
	const unsigned int cases[][2] = {
		{0, 0}, {1, 0}, {31, 0}, {32, 1}, {59, 1}, {60, 2}, {90, 2}, {91, 3}, {181, 5}, {182, 6},
		{304, 9}, {305, 10}, {334, 10}, {335, 11}, {365, 11}, {366, 12}, {100000, 12}};
	for (const auto & c : cases)
		EXPECT_EQ(LMP::month(c[0]), c[1]) << "day " << c[0];
}

TEST(InputHelpers, ReadValuePair) {
	struct Case { const char * text; bool ok; double first; double second; };
	// A single number fills both values, as "7" shows.
	const Case cases[] = {
		{"1.5 2", true, 1.5, 2},
		{"7", true, 7, 7},
		{"a 2", false, -1, -1},		// both unchanged
		{"1 2 3", false, 1, -1},	// first read, second not
		{"1,5 2", false, -1, -1},	// C conventions only
		{"nan 2", false, -1, -1},
		{"1 inf", false, 1, -1},
		{"", false, -1, -1},
	};
	for (const Case & c : cases) {
		// The start value -1 reveals which outputs were left untouched.
		double a = -1, b = -1;
		EXPECT_EQ(LMP::readValuePair(c.text, a, b), c.ok) << c.text;
		EXPECT_EQ(a, c.first) << c.text;
		EXPECT_EQ(b, c.second) << c.text;
	}
}

TEST(InputHelpers, CheckPositiveInput) {
	struct Case { QLocale::Language lang; const char * text; bool allowZero; bool ok; double value; };
	const Case cases[] = {
		{QLocale::C, "0", true, true, 0},
		{QLocale::C, "0", false, false, 0},
		{QLocale::C, "2.5", false, true, 2.5},
		{QLocale::C, "-1", true, false, -1},
		{QLocale::C, "abc", true, false, 0},
		{QLocale::C, "inf", true, false, 0},
		{QLocale::German, "2,5", false, true, 2.5},
		{QLocale::German, "2.5", false, false, 0},
	};
	for (const Case & c : cases) {
		// Set before the widget exists and restored at the end of each pass, so no case inherits
		// the locale of the one before.
		LocaleGuard guard(QLocale(c.lang));
		QLineEdit edit;
		edit.setText(c.text);
		BoxCloser closer;
		closer.arm();
		double v = -99;
		EXPECT_EQ(LMP::checkPositiveInput(&edit, v, c.allowZero), c.ok) << c.text;
		EXPECT_EQ(closer.shown, !c.ok) << c.text;
		if (!c.ok) {
			EXPECT_EQ(closer.text, QString("This is not a valid input."));
			// A refused text ends up fully selected, so typing replaces it.
			EXPECT_EQ(edit.selectedText(), edit.text());
		}
		else
			EXPECT_EQ(v, c.value) << c.text;
	}
}

TEST(InputHelpers, SetupToolButton) {
	QToolButton b;
	LMP::setupToolButton(&b, ":/no/such/icon.png", "Add item");
	EXPECT_EQ(b.iconSize(), QSize(32, 32));
	EXPECT_TRUE(b.autoRaise());
	EXPECT_EQ(b.toolTip(), QString("Add item"));
}
