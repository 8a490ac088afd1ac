// Unit-aware number inputs: the unit-label edit and its manager, the parameter edit
// with its unit combo, the coordinate index edit and the text/parameter conversions.

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>

#include <ZEP_Exception.h>
#include <ZEP_Parameter.h>
#include <ZEP_Unit.h>

#include <Pavix_Conversions.h>
#include <Pavix_CoordinateIndexEdit.h>
#include <Pavix_ParameterEdit.h>
#include <Pavix_ValidatingLineEdit.h>
#include <Pavix_ValidatingLineEditUnit.h>
#include <Pavix_ValidatingLineEditUnitManager.h>

#include "AppSupportTestUtils.h"

namespace {

// Widgets need a QApplication, which this environment supplies to all tests. GoogleTest owns and
// deletes it.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using apptest::LocaleGuard;

// Looks up the label by object name. A renamed label would make findChild() return null and crash
// here.
QString unitLabel(Pavix::ValidatingLineEditUnit & e) {
	return e.findChild<QLabel*>("labelUnit")->text();
}

/*! Counts emissions of an argument-less signal. */
template <typename Obj, typename Sig>
std::shared_ptr<int> countSignal(Obj * obj, Sig sig) {
	// The lambda keeps its own shared reference, so the counter stays valid even if the connection
	// outlives the caller's copy.
	auto n = std::make_shared<int>(0);
	QObject::connect(obj, sig, [n]() { ++*n; });
	return n;
}

const ZEP::Unit M("m"), CM("cm"), MM("mm"), S("s");

} // namespace


// ---- unit-label edit ----

TEST(ValidatingLineEditUnit, ConvertsOnUnitChangeAndValue) {
	Pavix::ValidatingLineEditUnit e;
	EXPECT_EQ(unitLabel(e), "unknown");
	e.setText("2.5");
	e.changeUnit(M); // first unit: nothing converted
	EXPECT_EQ(e.edit()->text(), "2.5");
	EXPECT_EQ(unitLabel(e), "m");

	e.changeUnit(CM);
	EXPECT_EQ(e.edit()->text(), "250");
	EXPECT_EQ(unitLabel(e), "cm");
	EXPECT_DOUBLE_EQ(e.value(MM), 2500);
	// An undefined unit means no conversion: the number comes back as shown.
	EXPECT_DOUBLE_EQ(e.value(ZEP::Unit()), 250);
	EXPECT_THROW(e.value(S), ZEP::Exception);

	try {
		// Metres and seconds have no common base unit, so the change throws. It must do so before
		// touching anything: text, label and value are checked afterwards and still belong to cm.
		e.changeUnit(S);
		FAIL() << "unit of another base unit accepted";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("'cm'"), std::string::npos) << ex.what();
	}
	EXPECT_EQ(e.edit()->text(), "250");
	EXPECT_EQ(unitLabel(e), "cm");
	EXPECT_DOUBLE_EQ(e.value(CM), 250);
}

TEST(ValidatingLineEditUnit, ToParameter) {
	Pavix::ValidatingLineEditUnit e;
	e.setup(CM, 0, 100, "out of range", true, true);
	// The range affects isValid() only. A number outside it is still turned into a parameter.
	e.setText("250"); // above the range: still a parameter
	EXPECT_FALSE(e.isValid());
	ZEP::Parameter p = e.toParameter("Thickness");
	EXPECT_EQ(p.name, "Thickness");
	// A parameter stores its value in the base unit and keeps the shown unit beside it: 250 cm
	// becomes 2.5 m with IO_unit cm.
	EXPECT_DOUBLE_EQ(p.value, 2.5);
	EXPECT_EQ(p.IO_unit, CM);

	// An empty name marks "no parameter". It is expected for blank text and for text that is no
	// number, with or without a placeholder.
	struct { const char * text; const char * placeholder; } emptyCases[] = {
		{"", "default"}, {"", ""}, {"abc", ""}, {"  ", "default"}
	};
	for (const auto & c : emptyCases) {
		e.setEmptyAllowed(true, c.placeholder);
		e.setText(c.text);
		EXPECT_TRUE(e.toParameter("x").name.empty()) << c.text << "/" << c.placeholder;
	}
}

TEST(ValidatingLineEditUnit, EmptyFieldStaysEmptyOnUnitChange) {
	Pavix::ValidatingLineEditUnit e;
	e.setup(M, 0, 10, "range");
	e.setValue(2);
	e.setEmptyAllowed(true, "default");
	e.setText("");
	// There is no number to convert, but the unit label still has to follow.
	e.changeUnit(CM);
	EXPECT_TRUE(e.edit()->text().isEmpty());
	EXPECT_EQ(unitLabel(e), "cm");
}

TEST(ValidatingLineEditUnit, FromParameter) {
	Pavix::ValidatingLineEditUnit e;
	e.setup(CM, 0, 1000, "range");
	e.setFromParameter(ZEP::Parameter("d", 2.5, "m"));
	EXPECT_EQ(e.edit()->text(), "250");
	// The plain setter throws on a unit with another base, while the "OrClear" variant empties the
	// field instead.
	EXPECT_THROW(e.setFromParameter(ZEP::Parameter("t", 3, "s")), ZEP::Exception);
	e.setFromParameterOrClear(ZEP::Parameter("t", 3, "s"));
	EXPECT_TRUE(e.edit()->text().isEmpty());
	// The first parameter is empty, so the default is used and converted to the unit of the edit:
	// 12 mm is 1.2 cm.
	e.setFromParameterOrDefault(ZEP::Parameter(), ZEP::Parameter("d", 12, "mm"));
	EXPECT_EQ(e.edit()->text(), "1.2");
}

TEST(ValidatingLineEditUnitManager, ChangesAllUntilMismatchAndForgetsDestroyed) {
	Pavix::ValidatingLineEditUnitManager mgr;
	std::vector<std::unique_ptr<Pavix::ValidatingLineEditUnit>> edits;
	for (int i = 0; i < 3; ++i) {
		edits.emplace_back(new Pavix::ValidatingLineEditUnit);
		// The middle edit uses seconds, so a change to a length unit cannot succeed for the whole
		// group.
		edits.back()->setup(i == 1 ? S : M, 0, 1e6, "range");
		edits.back()->setValue(2);
		mgr.registerEdit(edits.back().get());
		mgr.registerEdit(edits.back().get()); // twice: still one entry
	}
	mgr.changeUnit(CM); // must not throw
	int converted = 0;
	// How many edits are reached before the mismatch stops the change is left open. Each one must
	// be either fully converted (2 m to 200 cm) or untouched, never half changed.
	for (auto & e : edits) {
		if (unitLabel(*e) == "cm") {
			EXPECT_EQ(e->edit()->text(), "200");
			++converted;
		}
		else
			EXPECT_EQ(e->edit()->text(), "2");
	}
	EXPECT_LE(converted, 2);
	EXPECT_EQ(unitLabel(*edits[1]), "s");

	// a destroyed edit leaves the group; the others still follow
	edits[1].reset();
	// With the edit in seconds gone the change reaches both others. Whether an edit stood at 2 m
	// or at 200 cm, the result is 2000 mm.
	mgr.changeUnit(MM);
	EXPECT_EQ(unitLabel(*edits[0]), "mm");
	EXPECT_EQ(unitLabel(*edits[2]), "mm");
	EXPECT_EQ(edits[0]->edit()->text(), "2000");
}


// ---- parameter edit ----

TEST(ParameterEdit, ComboSelectionConverts) {
	QComboBox combo;
	Pavix::ParameterEdit e;
	e.setup(&combo, M, 0, 10, "range", true, true);
	QStringList items;
	for (int i = 0; i < combo.count(); ++i)
		items << combo.itemText(i);
	// The base unit comes first, followed by the units related to it. Each item carries its unit
	// id as data, so a selection need not be parsed from the text.
	EXPECT_EQ(items, (QStringList{"m", "mm", "cm", "dm"}));
	EXPECT_EQ(combo.itemData(2).toUInt(), CM.id());
	EXPECT_EQ(e.currentUnit(), ZEP::Unit());

	e.setFromParameter(ZEP::Parameter("d", 250, CM)); // 2.5 m given in cm
	EXPECT_EQ(combo.currentText(), "cm");
	EXPECT_EQ(e.currentUnit(), CM);
	EXPECT_EQ(e.text(), "250");
	// The range applies to the number as shown and not to the base value: 250 fails 0..10 although
	// it means 2.5 m. After the switch to metres the text 2.5 passes.
	EXPECT_TRUE(e.toParameter("d").name.empty()); // 250 outside 0..10

	// Connected after the first parameter is set, so it counts only what the combo selection
	// triggers.
	auto spy = countSignal(&e, &Pavix::ValidatingLineEdit::editingFinishedSuccessfully);
	combo.setCurrentIndex(0); // m
	EXPECT_EQ(e.text(), "2.5");
	EXPECT_EQ(e.currentUnit(), M);
	EXPECT_EQ(*spy, 1);
	ZEP::Parameter p = e.toParameter("d");
	EXPECT_EQ(p.name, "d");
	EXPECT_DOUBLE_EQ(p.value, 2.5);
	EXPECT_EQ(p.IO_unit, M);

	// a text that is no number is left alone, but the unit follows the combo
	e.setText("abc");
	combo.setCurrentIndex(1); // mm
	EXPECT_EQ(e.text(), "abc");
	EXPECT_EQ(*spy, 1);
	e.setText("5");
	// The edit has taken over mm although "abc" could not be converted, so 5 is read as 0.005 m.
	EXPECT_DOUBLE_EQ(e.toParameter("d").value, 0.005);
}

TEST(ParameterEdit, SetUnitErrors) {
	Pavix::ParameterEdit e;
	try {
		e.setUnit(M);
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "UnitCombo buddy not set.");
	}
	QComboBox combo;
	e.setup(&combo, M, 0, 1e6, "range");
	e.setFromParameter(ZEP::Parameter("d", 2, M));
	try {
		e.setUnit(S);
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid unit, does not match list of possible units.");
	}
	// The failed call must leave the combo and the remembered unit as they were; otherwise the
	// next conversion would start from the wrong unit.
	EXPECT_EQ(combo.currentText(), "m");
	combo.setCurrentText("mm"); // still converts
	EXPECT_EQ(e.text(), "2000");
	EXPECT_EQ(e.currentUnit(), MM);
}

TEST(ParameterEdit, SetFromParameterVariants) {
	QComboBox combo;
	Pavix::ParameterEdit e;
	e.setup(&combo, M, 0, 1e6, "range");

	// The parameter has no name and counts as missing, so the default 7 is shown in cm.
	e.setFromParameter(ZEP::Parameter(), 7, CM); // default in unit
	EXPECT_EQ(e.text(), "7");
	EXPECT_EQ(combo.currentText(), "cm");
	EXPECT_EQ(e.currentUnit(), CM);

	// a named parameter is shown in the unit that gets selected
	e.setFromParameter(ZEP::Parameter("d", 3, MM), 7, CM);
	EXPECT_EQ(combo.currentText(), "mm");
	EXPECT_EQ(e.text(), "3");
	EXPECT_DOUBLE_EQ(e.toParameter("d").value, 0.003);

	// unrelated parameter: the default, in unit
	e.setFromParameter(ZEP::Parameter("t", 3, S), 7, CM);
	EXPECT_EQ(e.text(), "7");
	EXPECT_EQ(e.currentUnit(), CM);
	EXPECT_EQ(combo.currentText(), "cm");

	// This overload has no default to fall back on, so an unrelated or empty parameter clears the
	// field.
	e.setFromParameter(ZEP::Parameter("t", 3, S));
	EXPECT_TRUE(e.text().isEmpty());
	e.setFromParameter(ZEP::Parameter());
	EXPECT_TRUE(e.text().isEmpty());

	Pavix::ParameterEdit noCombo;
	// A default with a unit needs a combo to select that unit in. The overload below works without
	// one and converts to the given unit: 25 cm becomes 0.25 m.
	EXPECT_THROW(noCombo.setFromParameter(ZEP::Parameter(), 1, M), ZEP::Exception);
	noCombo.setFromParameter(ZEP::Parameter("d", 25, CM), M);
	EXPECT_EQ(noCombo.text(), "0.25");
	EXPECT_DOUBLE_EQ(noCombo.toParameter("d").value, 0.25);
}

TEST(ParameterEdit, UnitChangeBeforeAnyParameterDoesNotThrow) {
	QComboBox combo;
	Pavix::ParameterEdit e;
	e.setup(&combo, M, 0, 1e6, "range");
	e.setText("4");
	// No unit has been in use yet, so there is nothing to convert from: the text stays 4 and is
	// from now on read as cm.
	EXPECT_NO_THROW(combo.setCurrentText("cm"));
	EXPECT_EQ(e.text(), "4");
	EXPECT_EQ(e.currentUnit(), CM);
	e.setEmptyAllowed(true, "default");
	e.setText("");
	EXPECT_TRUE(e.toParameter("d").name.empty());
}


// ---- coordinate index edit ----

TEST(CoordinateIndexEdit, NearestCoordinate) {
	struct Case { QList<double> coords; double typed; int index; };
	// The index of the nearest coordinate is expected, for ascending and descending lists, and
	// values outside select the nearest end. Halfway values in the four-entry lists go to the
	// larger coordinate: 2 lies between 1 and 3 and selects 3. In the list {0, 2} the value 1
	// selects the first entry.
	const Case cases[] = {
		{{0, 1, 3, 6}, 2, 2}, {{0, 1, 3, 6}, 1.9, 1}, {{0, 1, 3, 6}, 10, 3}, {{0, 1, 3, 6}, -1, 0},
		{{0, 1, 3, 6}, 0.4, 0}, {{0, 1, 3, 6}, 6, 3},
		{{6, 3, 1, 0}, 3.5, 1}, {{6, 3, 1, 0}, 4.5, 0}, {{6, 3, 1, 0}, 2, 1}, {{6, 3, 1, 0}, 0.6, 2},
		{{6, 3, 1, 0}, -5, 3}, {{6, 3, 1, 0}, 9, 0}, {{6, 3, 1, 0}, 3, 1},
		{{0, 2}, 1, 0}, {{0, 2}, 1.1, 1}, {{2, 0}, 0.9, 1}
	};
	for (const Case & c : cases) {
		Pavix::CoordinateIndexEdit e;
		e.set(c.coords);
		e.setValue(c.typed);
		EXPECT_EQ(e.index(), c.index) << "typed " << c.typed << " first " << c.coords.first();
		EXPECT_DOUBLE_EQ(e.value(), c.coords[c.index]);
	}
}

TEST(CoordinateIndexEdit, TypingSelectsAndRange) {
	Pavix::CoordinateIndexEdit e;
	EXPECT_FALSE(e.isValid());
	e.set({6, 3, 1, 0});
	QSpinBox * spin = e.findChild<QSpinBox*>("spinBox");
	Pavix::ValidatingLineEdit * line = e.findChild<Pavix::ValidatingLineEdit*>("lineEdit");
	EXPECT_EQ(spin->maximum(), 3);
	line->setText("3.5");
	// setText() does not send editingFinished, so the end of typing is signalled by hand. The
	// typed 3.5 then snaps to coordinate 3 at index 1.
	emit line->editingFinished();
	EXPECT_EQ(e.index(), 1);
	EXPECT_EQ(line->text(), "3");
	EXPECT_TRUE(e.isValid());

	double v;
	// Any number from the smallest to the largest coordinate is valid, both ends included, even if
	// it is not itself a coordinate. The list is descending, so the limits cannot simply be taken
	// as first and last.
	for (const char * t : {"0", "6", "2.5"}) {
		line->setText(t);
		EXPECT_TRUE(e.isValidNumber(v)) << t;
	}
	for (const char * t : {"7", "-0.1", "x"}) {
		line->setText(t);
		EXPECT_FALSE(e.isValidNumber(v)) << t;
	}
}

TEST(CoordinateIndexEdit, SortCheck) {
	// The first two break their direction at the last value; the third begins with a repeated
	// value. A list of two equal values is accepted further down.
	const QList<double> bad[] = {{0, 3, 2}, {6, 3, 4}, {0, 0, 1}};
	for (const QList<double> & c : bad) {
		Pavix::CoordinateIndexEdit e;
		try {
			e.set(c);
			FAIL() << "unsorted list accepted";
		}
		catch (ZEP::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Coordinate vector not sorted");
		}
		// A rejected list must not remain in use, so the edit reports no valid coordinates after
		// the exception.
		EXPECT_FALSE(e.validCoordinates());
		EXPECT_FALSE(e.isValid());
	}
	Pavix::CoordinateIndexEdit e;
	EXPECT_NO_THROW(e.set({2, 2}));
	EXPECT_TRUE(e.validCoordinates());
	e.set({5});
	EXPECT_TRUE(e.validCoordinates());
	e.setValue(9); // single coordinate: nothing
	EXPECT_EQ(e.findChild<QLineEdit*>("lineEdit")->text(), "");
	e.setIndex(0);
	EXPECT_EQ(e.findChild<QLineEdit*>("lineEdit")->text(), "5");
}

TEST(CoordinateIndexEdit, SignalsAndEmptyList) {
	Pavix::CoordinateIndexEdit e;
	e.set({0, 1, 3, 6});
	auto spy = countSignal(&e, &Pavix::CoordinateIndexEdit::editingFinishedSuccessfully);
	// The index is clamped to the last one, 3. A call that changes the index sends the signal
	// twice, and one that keeps it sends it once.
	e.setIndex(10);
	EXPECT_EQ(e.index(), 3);
	EXPECT_EQ(*spy, 2);
	e.setIndex(3);
	EXPECT_EQ(*spy, 3);
	// A change made in the spin box itself sends one signal and updates the line edit.
	e.findChild<QSpinBox*>("spinBox")->setValue(1);
	EXPECT_EQ(*spy, 4);
	EXPECT_EQ(e.findChild<QLineEdit*>("lineEdit")->text(), "1");

	e.set({});
	EXPECT_FALSE(e.isEnabled());
	EXPECT_FALSE(e.validCoordinates());
	// With an empty list setIndex() does nothing, so the count stays at 4.
	e.setIndex(0);
	EXPECT_EQ(*spy, 4);
}


// ---- conversions ----

TEST(Conversions, QString2Double) {
	struct Case { QLocale::Language lang; const char * text; bool ok; double value; };
	// German input accepts both the comma and the point as decimal separator. Group separators are
	// refused, so "1,000.5" fails rather than being misread, and a failure returns 0.
	const Case cases[] = {
		{QLocale::German, "2,5", true, 2.5}, {QLocale::German, "2.5", true, 2.5},
		{QLocale::English, "2.5", true, 2.5}, {QLocale::English, "1,000.5", false, 0},
		{QLocale::English, "", false, 0}, {QLocale::English, "abc", false, 0}
	};
	for (const Case & c : cases) {
		LocaleGuard guard(c.lang);
		// Starts as the opposite of the expected result, so the test passes only if the function
		// really writes the flag.
		bool ok = !c.ok;
		EXPECT_DOUBLE_EQ(Pavix::QString2Double(c.text, &ok), c.value) << c.text;
		EXPECT_EQ(ok, c.ok) << c.text;
		EXPECT_DOUBLE_EQ(Pavix::QString2Double(c.text, nullptr), c.value);
	}
}

TEST(Conversions, ParameterToStringAndBack) {
	LocaleGuard guard(QLocale::English);
	ZEP::Parameter t("T", 20, "C");
	// The value is held in kelvin, 20 + 273.15 = 293.15, but is written out in the unit it was
	// given in.
	EXPECT_DOUBLE_EQ(t.value, 293.15);
	EXPECT_EQ(Pavix::parameter2String(t), "20 C");
	ZEP::Parameter u;
	u.set("n", 3);
	EXPECT_EQ(Pavix::parameter2String(u), "3 -");
	// Six significant digits are written, so 1234567 switches to exponent form while 12345.6 fits
	// as it is.
	EXPECT_EQ(Pavix::parameter2String(ZEP::Parameter("l", 1234567, "m")), "1.23457e+06 m");
	EXPECT_EQ(Pavix::parameter2String(ZEP::Parameter("l", 12345.6, "m")), "12345.6 m");

	for (const char * text : {"20 C", "20\tC", "  20 \t C  "}) {
		ZEP::Parameter p;
		ASSERT_TRUE(Pavix::QString2Parameter(text, "Temp", p)) << text;
		EXPECT_EQ(p.name, "Temp");
		EXPECT_DOUBLE_EQ(p.value, 293.15);
		EXPECT_EQ(p.IO_unit, ZEP::Unit("C"));
	}
	for (const char * text : {"20", "20 C x", "abc C", "20 furlong", ""}) {
		// Filled beforehand to show that a failed conversion leaves the target as it was. The
		// texts cover a missing unit, an extra word, a bad number, an unknown unit and empty
		// input.
		ZEP::Parameter p("keep", 1, "m");
		EXPECT_FALSE(Pavix::QString2Parameter(text, "Temp", p)) << text;
		EXPECT_EQ(p.name, "keep");
		EXPECT_DOUBLE_EQ(p.value, 1);
	}

	LocaleGuard de(QLocale::German);
	ZEP::Parameter orig("d", 0.1234567, "m"), back;
	const QString txt = Pavix::parameter2String(orig);
	EXPECT_EQ(txt, "0,123457 m");
	ASSERT_TRUE(Pavix::QString2Parameter(txt, "d", back));
	// Writing rounds 0.1234567 to 0.123457, an error of 3e-7, so the round trip is exact only
	// within the tolerance of 1e-6.
	EXPECT_NEAR(back.value, orig.value, 1e-6);
	EXPECT_EQ(back.IO_unit, orig.IO_unit);
}
