// The ranges of the typed values: every hourly schedule value keeps to the range of its
// quantity, and every number field's refusal names the range its check accepts, in English
// and in German.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTableWidget>

#include <Pavix_Locale.h>
#include <Pavix_ValidatingLineEdit.h>

#include <MV_Room.h>

#include "AppGuiTestUtils.h"
#include "common/MainWindowTestUtils.h"
#include "CalculationInputWidget.h"
#include "CoolingModelInputWidget.h"
#include "DailyCycleInputWidget.h"
#include "HeatingModelInputWidget.h"
#include "MaterialDBWidget.h"
#include "RefusedInputs.h"
#include "RoomModelDialog.h"
#include "ScheduleInputWidget.h"
#include "StructuralShadingInputDialog.h"

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

/*! Bounds beyond this count as none (1e30, the largest double). */
const double UNBOUNDED = 1e29;

/*! One end of the range a message names, in the unit of its field. */
struct End {
	bool	named = false;
	double	value = 0;
	bool	inclusive = true;
};

struct NamedRange {
	End			lower;
	End			upper;
	QString		problem;	// why the message could not be read, empty when it could
};

/*! The factor from a unit written after a number to the unit of the field (names a size in
	mm, a power in kW, ...); 1 for the field's own unit or none. */
double unitFactor(const QString & unit) {
	const std::pair<const char *, double> factors[] = {
		{"mm²", 1e-6}, {"mm", 1e-3}, {"kJ/kgK", 1e3}, {"kW", 1e3}, {"MW", 1e6}, {"tons", 1e3}, {"Tonnen", 1e3}};
	for (const auto & f : factors)
		if (unit == QString::fromUtf8(f.first))
			return f.second;
	return 1;
}

/*! Reads the range text names: its numbers (not those inside units such as "m2" or "1/h"),
	scaled by the unit after them; numbers in parentheses only when there are no others
	(those restate the range in other units). Two numbers are the ends; one number is the
	lower or upper end by the words before it, and "positive" names 0 as an excluded lower end.
	An end is excluded when ">", "<", "than", "below", "above" (or the German words) stand
	right before it. */
NamedRange readRange(const QString & message) {
	NamedRange r;
	// read as shown: "m<sup>2</sup>" is "m2"
	QString text = message;
	text.remove(QRegularExpression(QStringLiteral("</?[A-Za-z][^>]*>")));
	const QRegularExpression number(QStringLiteral(
		"(?<![A-Za-z0-9-])(?<![0-9][.,])-?[0-9]+(?:[.,][0-9]+)?(?:[eE][-+]?[0-9]+)?(?![0-9])(?![.,][0-9])(?!/)"));
	const QRegularExpression unit(QStringLiteral("^\\s*\\[?([^\\s\\]\\),;]+)"));
	struct Found { double value; int at; bool inParentheses; };
	std::vector<Found> found;
	QRegularExpressionMatchIterator it = number.globalMatch(text);
	while (it.hasNext()) {
		const QRegularExpressionMatch m = it.next();
		QString digits = m.captured(0);
		digits.replace(',', '.');
		bool ok = false;
		double v = digits.toDouble(&ok);
		if (!ok) {
			r.problem = "unreadable number " + m.captured(0);
			return r;
		}
		QString after = text.mid(m.capturedEnd());
		const QRegularExpressionMatch u = unit.match(after);
		if (u.hasMatch()) {
			QString token = u.captured(1);
			// a sentence's full stop is no part of the unit
			while (token.endsWith('.'))
				token.chop(1);
			v *= unitFactor(token);
		}
		const QString before = text.left(m.capturedStart());
		found.push_back({v, m.capturedStart(), before.count('(') > before.count(')')});
	}
	const bool outside = std::any_of(found.begin(), found.end(), [](const Found & f) { return !f.inParentheses; });
	std::vector<Found> used;
	for (const Found & f : found)
		if (!(outside && f.inParentheses))
			used.push_back(f);
	auto excludedBy = [&](int at) {
		const QString before = text.left(at).trimmed().right(8);
		return before.contains(QRegularExpression(QStringLiteral("(>|<|than|below|above|als|unter|über)$")));
	};
	const bool positive = text.contains(QRegularExpression(QStringLiteral("\\bpositiv")));
	if (positive) {
		r.lower.named = true;
		r.lower.value = 0;
		r.lower.inclusive = false;
	}
	std::vector<Found> ends;
	for (const Found & f : used)
		if (std::none_of(ends.begin(), ends.end(), [&](const Found & e) { return e.value == f.value; }))
			ends.push_back(f);
	if (ends.size() > 2) {
		r.problem = "more than two numbers";
		return r;
	}
	if (ends.size() == 2) {
		const Found & lo = ends[0].value < ends[1].value ? ends[0] : ends[1];
		const Found & hi = ends[0].value < ends[1].value ? ends[1] : ends[0];
		r.lower = {true, lo.value, !excludedBy(lo.at)};
		r.upper = {true, hi.value, !excludedBy(hi.at)};
	}
	else if (ends.size() == 1) {
		// the nearest word before the number says which end it is
		const QString before = text.left(ends[0].at).toLower();
		int lowerAt = -1;
		int upperAt = -1;
		for (const char * w : {">", "at least", "higher", "larger", "above", "mindestens", "größer", "höher", "über"})
			lowerAt = std::max(lowerAt, before.lastIndexOf(QString::fromUtf8(w)));
		for (const char * w : {"<", "at most", "below", "lower", "smaller", "höchstens", "kleiner", "unter"})
			upperAt = std::max(upperAt, before.lastIndexOf(QString::fromUtf8(w)));
		if (lowerAt < 0 && upperAt < 0) {
			r.problem = "one number, but not which end it is";
			return r;
		}
		(upperAt > lowerAt ? r.upper : r.lower) = {true, ends[0].value, !excludedBy(ends[0].at)};
	}
	return r;
}

/*! Whether the field takes v typed as the user would, in the interface locale. */
bool accepts(Pavix::ValidatingLineEdit * field, double v) {
	field->setText(Pavix::Locale().toString(v, 'g', 15));
	return field->isValid();
}

/*! A step past a bound that a hand can type and that a moved bound does not hide. */
double step(double v) {
	return v == 0 ? 1e-9 : std::fabs(v) * 1e-6;
}

/*! Checks that the field accepts and refuses exactly at the ends its refusal names: at and
	just past a named end, and far out where the message names no end. */
void expectRangeAsNamed(Pavix::ValidatingLineEdit * field, const QString & where) {
	const QString text = field->invalidToolTip();
	SCOPED_TRACE((where + " " + field->objectName() + ": " + text).toStdString());
	// a tool tip is shown as rich text only when Qt takes it for one: else its markup shows
	if (text.contains(QRegularExpression(QStringLiteral("</?[A-Za-z]+>")))) {
		EXPECT_TRUE(Qt::mightBeRichText(text)) << "markup shown as it is";
	}
	const bool placeholder = text.contains("%%") || text.contains(QRegularExpression(QStringLiteral("%[0-9L]")));
	EXPECT_FALSE(placeholder) << "a placeholder shown as it is";
	const NamedRange r = readRange(text);
	ASSERT_TRUE(r.problem.isEmpty()) << r.problem.toStdString();
	const QString before = field->text();
	const struct { const End & end; double outward; } sides[] = {{r.lower, -1}, {r.upper, 1}};
	for (const auto & s : sides) {
		const char * side = s.outward < 0 ? "lower end " : "upper end ";
		if (!s.end.named) {
			EXPECT_TRUE(accepts(field, s.outward * 1e300)) << side << "named nowhere, but " << s.outward * 1e300
															 << " is refused";
			continue;
		}
		const double v = s.end.value;
		const double past = v + s.outward * step(v);
		const double inside = v - s.outward * step(v);
		if (s.end.inclusive) {
			EXPECT_TRUE(accepts(field, v)) << side << v << " named as included, but refused";
			EXPECT_FALSE(accepts(field, past)) << side << v << " named, but " << past << " is accepted";
		}
		else {
			EXPECT_FALSE(accepts(field, v)) << side << v << " named as excluded, but accepted";
			EXPECT_TRUE(accepts(field, inside)) << side << v << " named, but " << inside << " is refused";
		}
	}
	field->setText(before);
}

} // namespace


// Typed into the day tables, a value outside the range of the schedule's quantity stays in its
// cell, red and with the field's tool tip, and the schedule keeps its value; the ends are
// accepted. All schedule pages of the window, whatever their quantity.
TEST(ScheduleRanges, HourlyValuesKeepToTheRangeOfTheirQuantity) {
	mainwindowtest::clearSettings();
	std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
	const QList<ScheduleInputWidget *> editors = w->findChildren<ScheduleInputWidget *>();
	ASSERT_EQ(editors.size(), 10);
	for (ScheduleInputWidget * editor : editors) {
		const Pavix::ValidatingLineEdit * constant = editor->findChild<Pavix::ValidatingLineEdit *>("lineEditConstantEdit");
		const QString unit = editor->findChild<QLabel *>("labelConstantText")->text();
		SCOPED_TRACE(unit.toStdString());
		const double lo = constant->minimum();
		const double hi = constant->maximum();
		ASSERT_LT(hi, UNBOUNDED);
		// temperatures lie above absolute zero, fractions and flows are not negative
		if (unit.contains("[°C]")) {
			EXPECT_GT(lo, -273.15);
		}
		else {
			EXPECT_GE(lo, 0);
		}
		if (unit.contains("[-]")) {
			EXPECT_EQ(hi, 1);
		}
		const Pavix::Locale locale;
		for (DailyCycleInputWidget * day : editor->findChildren<DailyCycleInputWidget *>()) {
			SCOPED_TRACE(day->objectName().toStdString());
			QTableWidgetItem * cell = day->table()->item(5, 1);
			const double before = day->values()[5];
			const double outside[] = {lo - 0.01 * (hi - lo), hi + 0.01 * (hi - lo)};
			for (double x : outside) {
				cell->setText(locale.shortText(x));
				EXPECT_EQ(day->values()[5], before) << x;
				EXPECT_TRUE(RefusedInputs::isMarked(cell));
				EXPECT_EQ(cell->text(), locale.shortText(x));
				EXPECT_EQ(cell->toolTip(), constant->invalidToolTip());
			}
			for (double x : {lo, hi}) {
				cell->setText(locale.shortText(x));
				EXPECT_EQ(day->values()[5], x);
				EXPECT_FALSE(RefusedInputs::isMarked(cell));
				EXPECT_TRUE(cell->toolTip().isEmpty());
			}
		}
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// A refusal names the range that is accepted: for every number field of the window and of
// the structural shading dialog, the ends its message names are read from the message, and the
// field must accept and refuse exactly there. In English and in German.
TEST(RangeMessages, EveryFieldNamesTheRangeItAccepts) {
	mainwindowtest::clearSettings();
	MV::StructuralShading shading;
	shading.m_windowArea = 2;
	for (const QString & lang : {QString("en"), QString("de")}) {
		SCOPED_TRACE(lang.toStdString());
		apptest::LanguageScope language(lang);
		const apptest::LocaleScope locale(lang == "de" ? QLocale::German : QLocale::C, QLocale::OmitGroupSeparator);
		// the texts follow the language when the pages are made
		std::unique_ptr<RoomModelDialog> window = mainwindowtest::openWindow();
		int checked = 0;
		for (Pavix::ValidatingLineEdit * f : window->findChildren<Pavix::ValidatingLineEdit *>()) {
			// a field without message is one the program fills (the room volume)
			if (f->invalidToolTip().isEmpty()) {
				EXPECT_TRUE(f->isReadOnly()) << f->objectName().toStdString();
				continue;
			}
			expectRangeAsNamed(f, "window");
			++checked;
		}
		EXPECT_GT(checked, 60);
		StructuralShadingInputDialog dialog(&shading);
		for (Pavix::ValidatingLineEdit * f : dialog.findChildren<Pavix::ValidatingLineEdit *>())
			expectRangeAsNamed(f, "structural shading");
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*window));
	}
}
