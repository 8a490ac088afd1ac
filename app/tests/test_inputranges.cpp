// The ranges of the typed values: every hourly schedule value keeps to the range of its
// quantity, and every number field's refusal names the range its check accepts, in English
// and in German.

#include <cmath>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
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

/*! The ways a message may write v: the interface locale's and the C form, with or without a
	leading zero in the exponent ("1e-06", "1e-6"). */
QStringList spellings(double v) {
	QStringList s;
	for (const QString & t : {Pavix::Locale().shortText(v), QString::number(v, 'g', 15)}) {
		s << t;
		QString shortExponent = t;
		shortExponent.replace(QRegularExpression("e([+-])0(\\d)"), "e\\1\\2");
		shortExponent.remove("e+");
		s << shortExponent;
	}
	s.removeDuplicates();
	return s;
}

/*! How text names one bound: found, and whether the words before it make it exclusive. */
struct Named {
	bool	found = false;
	bool	exclusive = false;
};

Named findBound(const QString & text, const QStringList & spelled) {
	Named n;
	for (const QString & sp : spelled) {
		// the whole number, not a part of a longer one
		const QRegularExpression number("(?<!\\d)(?<!\\d[.,])" + QRegularExpression::escape(sp) + "(?!\\d)(?![.,]\\d)");
		const QRegularExpressionMatch m = number.match(text);
		if (!m.hasMatch())
			continue;
		n.found = true;
		const QString before = text.left(m.capturedStart()).right(16);
		n.exclusive = before.contains(QRegularExpression("(>|<)\\s*$|than\\s*$|below\\s*$|above\\s*$"));
		return n;
	}
	return n;
}

/*! A bound written in other units or words than its number. */
struct Spelled {
	QStringList	lower;
	QStringList	upper;
	bool		lowerExclusive = false;		// the words for an inclusive bound just above a round number
};

/*! Checks that the refusal of field names its range: each finite bound is written (lower
	0 exclusive may read "positive"), an exclusive one with "<", ">", "than", "below" or
	"above" before it, an inclusive one without. Only the numbers are checked in German. */
void expectRangeNamed(const Pavix::ValidatingLineEdit * field, const QString & where, const Spelled * spelled,
					  bool wording)
{
	SCOPED_TRACE((where + " " + field->objectName()).toStdString());
	const QString text = field->invalidToolTip();
	const struct { double v; bool inclusive; bool lower; } bounds[] = {
		{field->minimum(), field->minimumInclusive(), true}, {field->maximum(), field->maximumInclusive(), false}};
	for (const auto & b : bounds) {
		if (std::fabs(b.v) >= UNBOUNDED)
			continue;
		const QStringList & other = spelled == nullptr ? QStringList() : (b.lower ? spelled->lower : spelled->upper);
		const bool positive = b.lower && b.v == 0 && !b.inclusive && text.contains("positive");
		const Named n = findBound(text, other.isEmpty() ? spellings(b.v) : other);
		EXPECT_TRUE(n.found || positive) << (b.lower ? "lower " : "upper ") << b.v << " not named in: "
										 << text.toStdString();
		if (!wording || !n.found)
			continue;
		const bool exclusive = !b.inclusive || (b.lower && spelled != nullptr && spelled->lowerExclusive);
		EXPECT_EQ(n.exclusive, exclusive) << (b.lower ? "lower " : "upper ") << b.v << " in: " << text.toStdString();
	}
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


// A refusal names the range that is accepted: every number field of the window and of the
// structural shading dialog, with its bounds and whether they are included.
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
		const QString mm = lang == "de" ? "0,001 mm" : "0.001 mm";
		const std::map<const QObject *, Spelled> other = {
			{window->m_calculationInputWidget->findChild<QObject *>("lineEditArea"), {{"1 mm"}, {}}},
			{window->m_calculationInputWidget->findChild<QObject *>("lineEditHeight"), {{mm}, {}}},
			{window->m_calculationInputWidget->findChild<QObject *>("lineEditCapacity"), {{}, {"1000 kJ/kgK"}}},
			{window->m_heatingModelInputWidget->findChild<QObject *>("lineEditMaxLoad"), {{}, {"1000000 [kW]"}}},
			{window->m_coolingModelInputWidget->findChild<QObject *>("lineEditMaxLoad"), {{}, {"1000 MW"}}},
			{window->m_materialDBWidget->findChild<QObject *>("lineEditRho"), {{"1"}, {}, true}},
		};
		const QList<Pavix::ValidatingLineEdit *> fields = window->findChildren<Pavix::ValidatingLineEdit *>();
		EXPECT_GT(fields.size(), 60);
		for (const Pavix::ValidatingLineEdit * f : fields) {
			const auto o = other.find(f);
			expectRangeNamed(f, "window", o == other.end() ? nullptr : &o->second, lang == "en");
		}
		StructuralShadingInputDialog dialog(&shading);
		for (const Pavix::ValidatingLineEdit * f : dialog.findChildren<Pavix::ValidatingLineEdit *>())
			expectRangeNamed(f, "structural shading", nullptr, lang == "en");
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*window));
	}
}
