// The daily cycle editor and the schedule editor: drags, table entries, clipboard pastes,
// week-day lists, maxima and the shown kinds.
#include "AppGuiTestUtils.h"

#include <cmath>
#include <limits>

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <MV_Schedule.h>
#include <MV_UserLoads.h>
#include <Pavix_ValidatingLineEdit.h>

#include "DailyCycleInputWidget.h"
#include "Node.h"
#include "OccupancyLoadModelInputWidget.h"
#include "ScheduleInputWidget.h"
#include "SchedulePlot.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

namespace {

void sendMouse(QWidget * w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
	QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
	QApplication::sendEvent(w, &e);
}

/*! Drags the node of the hour with the left button to the scene height y (in steps, as a hand would). */
void dragNode(DailyCycleInputWidget & w, int hour, double sceneY) {
	QGraphicsView * view = w.view();
	QPoint from = view->mapFromScene(w.node(hour)->scenePos());
	QPoint to = view->mapFromScene(QPointF(w.node(hour)->scenePos().x(), sceneY));
	QWidget * vp = view->viewport();
	sendMouse(vp, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
	for (int k = 1; k <= 4; ++k)
		sendMouse(vp, QEvent::MouseMove, from + (to - from) * k / 4, Qt::NoButton, Qt::LeftButton);
	sendMouse(vp, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

/*! A shown editor of the given size with the range 10..20 and all values 18. */
struct CycleEditor {
	CycleEditor(int width, int height) {
		w.setup("C", 10, 20);
		w.resize(width, height);
		w.show();
		QApplication::processEvents();
		w.setValues(std::vector<double>(24, 18));
	}
	DailyCycleInputWidget w;
};

/*! A schedule editor set up as a temperature schedule of 0 (or minimum) to 30 with a current
	maximum of 40, the range named in the tool tip. */
struct Editor {
	explicit Editor(double minimum = 0) {
		w.setup("Set point", "C", QString("A temperature between %1 and 30 degree C.").arg(minimum), &schedule,
				minimum, 30, 40);
		w.updateInput();
	}
	template <class T> T * child(const char * name) { return w.findChild<T *>(name); }
	/*! Copies text into the system clipboard and presses the paste button; returns the
		text of the error box, empty when none appeared. */
	QString paste(const char * button, const QString & text) {
		QApplication::clipboard()->setText(text);
		QString message;
		apptest::onNextModal([&message](QWidget * box) {
			auto * mb = qobject_cast<QMessageBox *>(box);
			if (mb == nullptr)
				return;
			message = mb->text();
			EXPECT_EQ(mb->windowTitle(), "Cannot paste schedule data");
			mb->button(QMessageBox::Ok)->click();
		}, 2000);
		child<QPushButton>(button)->click();
		QApplication::processEvents();
		return message;
	}
	/*! Types text into a number field and finishes the edit. */
	void finish(Pavix::ValidatingLineEdit * edit, const QString & text) {
		edit->setText(text);
		// as typing leaves it
		edit->setModified(true);
		emit edit->editingFinished();
	}
	MV::Schedule			schedule;
	ScheduleInputWidget		w;
};

/*! Counts the valueChanged signals of a daily cycle editor. */
struct ChangeCounter {
	explicit ChangeCounter(DailyCycleInputWidget * w) {
		QObject::connect(w, &DailyCycleInputWidget::valueChanged, w, [this]() { ++m_count; });
	}
	int count() const { return m_count; }
	void clear() { m_count = 0; }
	int m_count = 0;
};

QString hoursText(int count) {
	QString s;
	for (int i = 0; i < count; ++i)
		s += QString::number(i % 10) + ((i % 24 == 23) ? "\n" : " ");
	return s;
}

} // namespace


TEST(DailyCycle, ShownRangeCoversLimitsAndValues) {
	struct Case {
		const char *		name;
		double				lo, hi;		// limits
		std::vector<double>	values;
		double				shownMin, shownMax;
	};
	std::vector<double> one25(24, 18);
	one25[7] = 25;
	std::vector<double> narrow(24, 18.05);
	narrow[3] = 18.95;
	std::vector<double> wide(24, 12.3);
	wide[0] = 23.7;
	const Case cases[] = {
		{"all inside the limits", 10, 20, std::vector<double>(24, 18), 10, 20},
		{"one value above: step 0.5", 10, 20, one25, 10, 25},
		{"span of one or less: step 0.1", 18.3, 18.4, narrow, 18.0, 19.0},
		{"step 1", 15, 16, wide, 12, 24},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		DailyCycleInputWidget w;
		w.setup("C", c.lo, c.hi);
		w.setValues(c.values);
		EXPECT_NEAR(w.minValue(), c.shownMin, 1e-9);
		EXPECT_NEAR(w.maxValue(), c.shownMax, 1e-9);
		EXPECT_EQ(w.axisLabel(0)->text(), QLocale().toString(c.shownMax, 'g', 6));
	}
	// a wrong number of values is not taken
	DailyCycleInputWidget w;
	w.setValues(std::vector<double>(23, 5));
	EXPECT_EQ(w.values(), std::vector<double>(24, 18));
}


TEST(DailyCycle, DragsReachBothEndsOfTheRange) {
	CycleEditor e(700, 300);
	DailyCycleInputWidget & w = e.w;
	ChangeCounter changed(&w);
	QRectF frame = w.frameRect();
	ASSERT_GT(frame.height(), 50);

	// a hand never hits the edge to the pixel: a drag just past it gives the end value
	dragNode(w, 5, frame.top() - 1);
	EXPECT_EQ(w.values()[5], 20);
	EXPECT_EQ(w.table()->item(5, 1)->text(), "20");
	EXPECT_DOUBLE_EQ(w.node(5)->pos().y(), frame.top());
	dragNode(w, 6, frame.top() - 200);	// far beyond the frame: the node stops at its edge
	EXPECT_EQ(w.values()[6], 20);
	EXPECT_DOUBLE_EQ(w.node(6)->pos().y(), frame.top());
	dragNode(w, 7, frame.bottom() + 200);
	EXPECT_EQ(w.values()[7], 10);
	EXPECT_DOUBLE_EQ(w.node(7)->pos().y(), frame.bottom());
	EXPECT_GE(changed.count(), 3);

	// a drag further out at the edge leaves the value and sends nothing
	changed.clear();
	dragNode(w, 7, frame.bottom() + 50);
	EXPECT_EQ(changed.count(), 0);
	// values are rounded to two decimals; the table shows the stored value
	dragNode(w, 8, frame.top() + frame.height() / 3);
	double v = w.values()[8];
	EXPECT_NEAR(v, 16.67, 0.2);
	EXPECT_DOUBLE_EQ(std::round(v * 100) / 100, v);
	EXPECT_EQ(w.table()->item(8, 1)->text(), QLocale().toString(v, 'g', 6));
	EXPECT_GE(changed.count(), 1);
}


TEST(DailyCycle, EachEditorKeepsItsNodesInItsOwnFrame) {
	// once all editors shared the frame of the one laid out last, so the bottom of a taller
	// editor could not be reached when a shorter one was laid out after it
	CycleEditor tall(700, 400);
	CycleEditor shortOne(700, 160);
	ASSERT_GT(tall.w.frameRect().height(), shortOne.w.frameRect().height() + 100);
	dragNode(tall.w, 0, tall.w.frameRect().bottom() + 100);
	EXPECT_EQ(tall.w.values()[0], 10);
	EXPECT_DOUBLE_EQ(tall.w.node(0)->pos().y(), tall.w.frameRect().bottom());
	dragNode(shortOne.w, 0, shortOne.w.frameRect().bottom() + 100);
	EXPECT_EQ(shortOne.w.values()[0], 10);
	EXPECT_DOUBLE_EQ(shortOne.w.node(0)->pos().y(), shortOne.w.frameRect().bottom());
}


TEST(DailyCycle, HourLabelsThinOutOnNarrowFrames) {
	CycleEditor narrow(600, 200);
	CycleEditor wide(1300, 200);
	ASSERT_LT(narrow.w.frameRect().width() / 24, 40);
	ASSERT_GE(wide.w.frameRect().width() / 24, 40);
	for (int i = 0; i <= 24; ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(narrow.w.hourLabel(i)->isVisible(), i % 4 == 0 || i == 24);
		EXPECT_TRUE(wide.w.hourLabel(i)->isVisible());
	}
	EXPECT_EQ(wide.w.hourLabel(0)->text(), " 0:00");
	EXPECT_EQ(wide.w.hourLabel(9)->text(), " 9:00");
	EXPECT_EQ(wide.w.hourLabel(24)->text(), "24:00");
}


namespace {

/*! The unit text reads upwards left of the range labels, whole inside the view and beside the
	frame's height, overlapping neither the labels nor the frame. */
void expectUnitBesideTheRangeLabels(const DailyCycleInputWidget & w, const QString & unit) {
	const QRectF title = w.unitLabel()->sceneBoundingRect();
	const QRectF top = w.axisLabel(0)->sceneBoundingRect();
	const QRectF bottom = w.axisLabel(1)->sceneBoundingRect();
	const QRectF frame = w.frameRect();
	const QRectF shown = w.view()->mapToScene(w.view()->viewport()->rect()).boundingRect();
	EXPECT_EQ(w.unitLabel()->text().replace('\n', ' '), unit);
	EXPECT_EQ(w.unitLabel()->rotation(), -90);
	EXPECT_FALSE(title.intersects(top)) << "over the upper range label";
	EXPECT_FALSE(title.intersects(bottom)) << "over the lower range label";
	EXPECT_LE(title.right(), std::min(top.left(), bottom.left()));
	EXPECT_LE(std::max(top.right(), bottom.right()), frame.left());
	EXPECT_GE(title.top(), frame.top() - 0.5);
	EXPECT_LE(title.bottom(), frame.bottom() + 0.5);
	EXPECT_TRUE(shown.contains(title)) << "cut: " << title.x() << "," << title.y() << " " << title.width() << "x"
		<< title.height() << " in " << shown.width() << "x" << shown.height();
}

} // namespace


// The axis text of the occupancy, "Anzahl der Personen", once ran over the range labels and out
// of the view: it fits beside them, on two lines where the frame is too low for one.
TEST(DailyCycle, UnitTextFitsBesideTheRangeLabels) {
	struct Case { QString unit; int height; double maximum; int lines; };
	const Case cases[] = {
		{"Anzahl der Personen", 130, 10, 2},
		{"Anzahl der Personen", 400, 10, 1},
		{"Anzahl der Personen", 130, 1000000, 2},
		{QString::fromUtf8("°C"), 130, 20, 1},
		{QString::fromUtf8("W/m²"), 300, 12.5, 1},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.unit.toStdString() + " at " + std::to_string(c.height));
		DailyCycleInputWidget w;
		w.setup(c.unit, 0, c.maximum);
		w.resize(700, c.height);
		w.show();
		apptest::processPendingEvents();
		expectUnitBesideTheRangeLabels(w, c.unit);
		EXPECT_EQ(w.unitLabel()->text().count('\n') + 1, c.lines);
		// the nodes still span the frame
		EXPECT_NEAR(w.node(0)->scenePos().x(), w.frameRect().left() + w.frameRect().width() / 48, 0.5);
	}

	// the occupancy page in German, as a user sees it
	const apptest::LanguageScope german("de");
	MV::UserLoads loads;
	loads.m_occupancySchedule.m_type = MV::Schedule::DAILY_WEEK;
	OccupancyLoadModelInputWidget page(nullptr, &loads);
	page.updateInput();
	page.resize(965, 540);
	page.show();
	apptest::processPendingEvents();
	int shown = 0;
	for (DailyCycleInputWidget * w : page.findChildren<DailyCycleInputWidget *>()) {
		if (!w->isVisible())
			continue;
		++shown;
		expectUnitBesideTheRangeLabels(*w, "Anzahl der Personen");
	}
	EXPECT_GE(shown, 1);
	apptest::saveScreenshot(&page, "occupancy_schedule_de");
}


TEST(DailyCycle, TypedValuesGoToAllSelectedRows) {
	CycleEditor e(700, 300);
	DailyCycleInputWidget & w = e.w;
	QTableWidget * t = w.table();
	ChangeCounter changed(&w);

	// not a number (or not finite): the previous value comes back, nothing is sent
	for (const char * text : {"abc", "inf", "nan", ""}) {
		SCOPED_TRACE(text);
		t->item(2, 1)->setText(text);
		EXPECT_EQ(t->item(2, 1)->text(), "18");
		EXPECT_EQ(w.values()[2], 18);
	}
	EXPECT_EQ(changed.count(), 0);

	t->clearSelection();
	for (int r : {3, 4, 5})
		t->item(r, 1)->setSelected(true);
	t->item(3, 1)->setText("21");
	EXPECT_EQ(changed.count(), 3);
	for (int r : {3, 4, 5}) {
		EXPECT_EQ(w.values()[r], 21);
		EXPECT_EQ(t->item(r, 1)->text(), "21");
	}
	EXPECT_EQ(w.values()[6], 18);
	EXPECT_TRUE(t->selectedItems().isEmpty());
	EXPECT_EQ(w.maxValue(), 21);	// the range widens instead of limiting the entry

	// an unchanged value sends nothing, but still reaches the other selected rows
	for (int r : {3, 4, 6})
		t->item(r, 1)->setSelected(true);
	changed.clear();
	t->item(3, 1)->setText("21.0");
	EXPECT_EQ(changed.count(), 1);	// only row 6 changed
	EXPECT_EQ(w.values()[6], 21);
}


// German: "1.5" is 1.5 and shown as 1,5; "12.500" (12500 or 12,5) changes nothing
TEST(DailyCycle, GermanCellsAreReadAsMeant) {
	const apptest::LocaleScope german(QLocale::German);
	CycleEditor e(700, 300);
	QTableWidget * t = e.w.table();
	t->item(2, 1)->setText("19.5");
	EXPECT_EQ(e.w.values()[2], 19.5);
	EXPECT_EQ(t->item(2, 1)->text(), "19,5");
	t->item(3, 1)->setText("12.500");
	EXPECT_EQ(e.w.values()[3], 18);
	EXPECT_EQ(t->item(3, 1)->text(), "18");
	t->item(4, 1)->setText("20,25");
	EXPECT_EQ(e.w.values()[4], 20.25);
}


TEST(ScheduleEditor, ClipboardPastes) {
	struct Check { unsigned int from, to; double value; };
	struct Case {
		const char *		name;
		const char *		button;
		QString				text;
		QString				error;
		std::vector<Check>	checks;
		double				minimum = 0;	// of the schedule's range; the maximum is 30
	};
	const char * DAY = "pushButtonImportDay";
	const char * HOUR = "pushButtonImportHour";
	const char * HOURLY = "pushButtonImportHourly";
	const QString pairsError = "Invalid format, expected table with two columns of numbers, separated by white-space character(s).";
	const QString hourlyError = "Invalid format, expected 8760 hourly values.";
	const Case cases[] = {
		{"day pairs", DAY, "0 20\n0.25 25", "", {{0, 5, 20}, {6, 8759, 25}}},
		{"hour pairs, first value fills the hours before", HOUR, "6 20\n12 25", "", {{0, 11, 20}, {12, 8759, 25}}},
		{"decimal comma", HOUR, "0 1,5", "", {{0, 8759, 1.5}}},
		{"a word ends the reading", DAY, "0 20\nabc 30\n100 40", "", {{0, 8759, 20}}},
		{"a time point not after the previous one", HOUR, "10 1\n5 2\n20 3", "", {{0, 9, 1}, {10, 19, 2}, {20, 8759, 3}}},
		// once -1000000 marked "no value yet" and was overwritten by the next value
		{"-1000000 is an ordinary value", HOUR, "0 -1000000\n10 5", "", {{0, 9, -1000000}, {10, 8759, 5}}, -1e7},
		// the values have the range of the schedule's quantity
		{"a value above the range", HOUR, "0 20\n5 31", "The value 31 at hour 5 of the year is refused: "
			"A temperature between 0 and 30 degree C.", {}},
		{"a value below the range", HOURLY, hoursText(8000) + " -0.5 " + hoursText(759), "The value -0.5 at hour 8000 "
			"of the year is refused: A temperature between 0 and 30 degree C.", {}},
		{"both ends of the range", HOUR, "0 0\n7 30", "", {{0, 6, 0}, {7, 8759, 30}}},
		// once the time was converted to an integer hour before it was limited
		{"huge time ends the year", HOUR, "0 1\n1e300 2", "", {{0, 8759, 1}}},
		{"negative time", HOUR, "-5 3\n2 4", "", {{0, 1, 3}, {2, 8759, 4}}},
		{"time beyond the year", DAY, "0 7\n400 8", "", {{0, 8759, 7}}},
		{"infinite value ends the reading", HOUR, "0 1\n5 inf", "", {{0, 8759, 1}}},
		{"empty clipboard", DAY, "", "No data on clipboard", {}},
		{"first pair unreadable", HOUR, "abc def", pairsError, {}},
		{"first pair incomplete", DAY, "0", pairsError, {}},
		{"first value not a number", DAY, "0 nan", pairsError, {}},
		{"8759 hourly values", HOURLY, hoursText(8759), hourlyError, {}},
		{"a word among the hourly values", HOURLY, hoursText(100) + " x " + hoursText(8700), hourlyError, {}},
		{"8761 hourly values: the first 8760", HOURLY, hoursText(8761), "", {{0, 0, 0}, {9, 9, 9}, {8759, 8759, 9}}},
		{"hourly with decimal commas", HOURLY, QString("2,5\n").repeated(8760), "", {{0, 8759, 2.5}}},
		{"empty clipboard, hourly", HOURLY, "", "No data on clipboard", {}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Editor e(c.minimum);
		e.schedule.m_annualSchedule.assign(8760, -3);
		e.schedule.m_type = MV::Schedule::CONSTANT;
		EXPECT_EQ(e.paste(c.button, c.text), c.error);
		ASSERT_EQ(e.schedule.m_annualSchedule.size(), 8760u);
		if (!c.error.isEmpty()) {
			EXPECT_EQ(e.schedule.m_annualSchedule, std::vector<double>(8760, -3));
			continue;
		}
		for (const Check & k : c.checks)
			for (unsigned int h = k.from; h <= k.to; ++h)
				ASSERT_EQ(e.schedule.m_annualSchedule[h], k.value) << "hour " << h;
		// the kind stays; plot and table show the new values
		EXPECT_EQ(e.schedule.m_type, MV::Schedule::CONSTANT);
		EXPECT_EQ(e.w.schedulePlot()->curve()->dataSize(), 8760u);
		EXPECT_EQ(e.w.schedulePlot()->curve()->sample(8759).y(), e.schedule.m_annualSchedule[8759]);
		EXPECT_EQ(e.w.annualTable()->item(364, 24)->text(),
				  QLocale().toString(e.schedule.m_annualSchedule[8759], 'g', 6));
	}
}


// Without the values of the whole year the run uses the constant value: the annual page then
// draws no values, neither of this schedule nor of one shown before, and says what is used.
TEST(ScheduleEditor, AnnualScheduleWithoutTheYearShowsNoValuesAndNamesTheConstantValue) {
	const QString note = "No hourly values: the calculation uses the constant value instead (Set point [C]: %1).";
	const struct Case {
		const char *	name;
		std::size_t		before;		// values shown first
		std::size_t		count;
	} cases[] = {
		{"no values", 0, 0},
		{"no values after a year of values", 8760, 0},
		{"100 values after a year of values", 8760, 100},
		{"8759 values", 0, 8759},
		{"8761 values after a year of values", 8760, 8761},
		{"a year of values", 0, 8760},
		{"a year of values after another", 8760, 8760},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Editor e;
		e.schedule.m_type = MV::Schedule::ANNUAL;
		e.schedule.m_constantValue = 20;
		e.schedule.m_annualSchedule.assign(c.before, 4);
		e.w.updateInput();
		e.schedule.m_annualSchedule.assign(c.count, 9);
		e.w.updateInput();
		const bool year = c.count == 8760;
		EXPECT_EQ(e.w.schedulePlot()->curve()->dataSize(), year ? 8760u : 0u);
		EXPECT_EQ(e.w.annualTable()->item(0, 1)->text(), year ? "9" : "");
		EXPECT_EQ(e.w.annualTable()->item(364, 24)->text(), year ? "9" : "");
		EXPECT_EQ(e.w.annualNote()->isHidden(), year);
		if (!year) {
			EXPECT_EQ(e.w.annualNote()->text(), note.arg(20));
		}
		EXPECT_EQ(e.w.annualTable()->item(0, 0)->text(), "Jan 01");
		EXPECT_EQ(e.w.annualTable()->item(59, 0)->text(), "Mar 01");
		EXPECT_EQ(e.w.annualTable()->horizontalHeaderItem(24)->text(), "24");
	}

	// the note follows the constant value, and a pasted year takes its place
	Editor e;
	e.schedule.m_type = MV::Schedule::ANNUAL;
	e.w.updateInput();
	e.finish(e.child<Pavix::ValidatingLineEdit>("lineEditConstantEdit"), "21.5");
	EXPECT_EQ(e.w.annualNote()->text(), note.arg("21.5"));
	EXPECT_EQ(e.paste("pushButtonImportHour", "0 7"), "");
	EXPECT_TRUE(e.w.annualNote()->isHidden());
	EXPECT_EQ(e.w.schedulePlot()->curve()->dataSize(), 8760u);
}


TEST(ScheduleEditor, WeekDayAndWeekendListsMirrorEachOther) {
	struct Case {
		const char *	name;
		const char *	list;
		int				row;
		Qt::CheckState	state;
		bool			weekEndFlag;
	};
	const Case cases[] = {
		{"Saturday off the weekend", "listWidgetWeekEndDays", 5, Qt::Unchecked, false},
		{"Monday onto the weekend", "listWidgetWeekEndDays", 0, Qt::Checked, true},
		{"Tuesday off the week days", "listWidgetWeekDays", 1, Qt::Unchecked, true},
		{"Sunday back to the week days", "listWidgetWeekDays", 6, Qt::Checked, false},
		{"a partly checked weekend day is a week day", "listWidgetWeekEndDays", 6, Qt::PartiallyChecked, false},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Editor e;
		e.schedule.m_weekEndDays[1] = false;
		e.schedule.m_weekEndDays[5] = e.schedule.m_weekEndDays[6] = true;
		e.w.updateInput();
		QListWidget * days = e.child<QListWidget>("listWidgetWeekDays");
		QListWidget * ends = e.child<QListWidget>("listWidgetWeekEndDays");
		e.child<QListWidget>(c.list)->item(c.row)->setCheckState(c.state);
		EXPECT_EQ(e.schedule.m_weekEndDays[c.row], c.weekEndFlag);
		EXPECT_EQ(ends->item(c.row)->checkState() == Qt::Checked, c.weekEndFlag);
		EXPECT_EQ(days->item(c.row)->checkState() == Qt::Checked, !c.weekEndFlag);
		for (int i = 0; i < 7; ++i) {
			if (i != c.row) {
				EXPECT_EQ(e.schedule.m_weekEndDays[i], i >= 5) << i;
			}
		}
	}
}


TEST(ScheduleEditor, MaximumFieldsMirrorEachOtherAndScaleEverything) {
	Editor e;
	auto * season = e.child<Pavix::ValidatingLineEdit>("lineEditMaximumValueSeason");
	auto * week = e.child<Pavix::ValidatingLineEdit>("lineEditMaximumValueWeekday");
	auto * summer = e.child<DailyCycleInputWidget>("dailyCycleSummer");
	EXPECT_EQ(e.w.maximumValue(), 40);
	EXPECT_EQ(season->text(), "40");
	EXPECT_EQ(e.child<QLabel>("labelMaximumValueSeason")->text(), "Maximum value in C");
	EXPECT_EQ(e.child<QLabel>("labelConstantText")->text(), "Set point [C]:");

	struct Case {
		const char *				name;
		Pavix::ValidatingLineEdit *	edit;
		const char *				text;
		double						maximum;	// afterwards
	};
	const Case cases[] = {
		{"season field", season, "55", 55},
		{"week-day field", week, "35.5", 35.5},
		{"the minimum itself is refused", season, "0", 35.5},
		{"below the minimum", week, "-1", 35.5},
		{"not a number", season, "abc", 35.5},
		{"infinite", week, "inf", 35.5},
		{"just above the minimum", week, "0.5", 0.5},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		e.finish(c.edit, c.text);
		EXPECT_EQ(e.w.maximumValue(), c.maximum);
		Pavix::ValidatingLineEdit * other = c.edit == season ? week : season;
		if (c.edit->isValid()) {
			EXPECT_EQ(other->text(), QLocale().toString(c.maximum, 'g', 15));
		}
		EXPECT_EQ(e.w.schedulePlot()->axisScaleDiv(QwtPlot::yLeft).upperBound(), c.maximum);
		if (c.maximum > 18) { // else the day values widen the range
			EXPECT_EQ(summer->maxValue(), c.maximum);
		}
		// the guard of the field against one edit reported twice
		QElapsedTimer t;
		t.start();
		while (t.elapsed() < 120)
			QApplication::processEvents();
	}
}


TEST(ScheduleEditor, ConstantValueRangeAndKindSelection) {
	Editor e;
	auto * constant = e.child<Pavix::ValidatingLineEdit>("lineEditConstantEdit");
	auto * combo = e.child<QComboBox>("comboBoxType");
	auto * stack = e.child<QStackedWidget>("stackedWidgetSchedules");
	struct Case { const char * text; bool stored; double value; };
	const Case cases[] = {{"0", true, 0}, {"30", true, 30}, {"30.5", false, 30}, {"-0.5", false, 30},
						  {"1e400", false, 30}, {"nan", false, 30}, {"12.25", true, 12.25}};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		e.finish(constant, c.text);
		EXPECT_EQ(e.schedule.m_constantValue, c.value);
		EXPECT_EQ(constant->isValid(), c.stored);
	}

	combo->setCurrentIndex(2);
	EXPECT_EQ(e.schedule.m_type, MV::Schedule::DAILY_WEEK);
	EXPECT_EQ(stack->currentIndex(), 2);
	e.w.setScheduleEnabled(false);
	EXPECT_FALSE(combo->isEnabled());
	EXPECT_FALSE(constant->isEnabled());
	EXPECT_EQ(stack->currentIndex(), 0);
	EXPECT_EQ(e.schedule.m_type, MV::Schedule::DAILY_WEEK);
	// a refresh shows the schedule's kind but does not write it
	e.schedule.m_type = MV::Schedule::ANNUAL;
	e.w.updateInput();
	EXPECT_EQ(stack->currentIndex(), 3);
	EXPECT_FALSE(combo->isEnabled());
	EXPECT_EQ(e.schedule.m_type, MV::Schedule::ANNUAL);
	e.w.setScheduleEnabled(true);
	EXPECT_TRUE(combo->isEnabled());
	EXPECT_EQ(combo->currentIndex(), 3);

	// a time series has no entry: shown, never changed
	e.schedule.m_type = MV::Schedule::DATLINEAR;
	e.w.updateInput();
	EXPECT_EQ(combo->currentIndex(), -1);
	EXPECT_EQ(e.schedule.m_type, MV::Schedule::DATLINEAR);
}


TEST(ScheduleEditor, SeasonDaysAndDayCyclesReachTheSchedule) {
	Editor e;
	auto * summerStart = e.child<QSpinBox>("spinBoxSummerStart");
	EXPECT_EQ(summerStart->maximum(), 364);
	summerStart->setValue(59);
	EXPECT_EQ(e.schedule.m_summerStartDay, 59u);
	EXPECT_EQ(e.child<QLineEdit>("lineEditSummerStart")->text(), "March 01");
	e.child<QSpinBox>("spinBoxWinterStart")->setValue(273);
	EXPECT_EQ(e.schedule.m_winterStartDay, 273u);

	e.child<QComboBox>("comboBoxType")->setCurrentIndex(1);
	e.w.resize(965, 539);
	e.w.show();
	QApplication::processEvents();
	auto * winter = e.child<DailyCycleInputWidget>("dailyCycleWinter");
	winter->table()->item(13, 1)->setText("22.5");
	EXPECT_EQ(e.schedule.m_winterSchedule[13], 22.5);
	dragNode(*winter, 2, winter->frameRect().top());
	// the scale reaches 40, a set point only the range's end
	EXPECT_EQ(winter->maxValue(), 40);
	EXPECT_EQ(e.schedule.m_winterSchedule[2], 30);
	EXPECT_EQ(e.schedule.m_summerSchedule[2], MV::Schedule().m_summerSchedule[2]);
}


// A dragged node is drawn where the value it stored is: at an end of the accepted range
// that lies inside the shown one, and at the value rounded to two decimals.
TEST(ScheduleEditor, DraggedNodesSitAtTheStoredValue) {
	struct Case {
		const char *	name;
		double			minimum, maximum;	// accepted
		double			shownMaximum;		// the maximum field
		double			otherHour;			// value of hour 20, from a file; may widen the shown range
	};
	const Case cases[] = {
		{"shading fraction with maximum 2", 0, 1, 2, 0.5},
		{"set point below its shown maximum", 0, 30, 40, 20},
		{"shown range inside the accepted one", -80, 100, 40, 20},
		{"value of a file below the minimum", 0, 1, 2, -0.7},
		{"negative minimum, value below it", -10, 5, 8, -25},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MV::Schedule schedule;
		schedule.m_winterSchedule[20] = c.otherHour;
		ScheduleInputWidget w;
		w.setup("Quantity", "u", "refused", &schedule, c.minimum, c.maximum, c.shownMaximum);
		w.updateInput();
		w.findChild<QComboBox *>("comboBoxType")->setCurrentIndex(1);
		w.resize(965, 539);
		w.show();
		QApplication::processEvents();
		auto * winter = w.findChild<DailyCycleInputWidget *>("dailyCycleWinter");
		const QRectF frame = winter->frameRect();
		ASSERT_GT(frame.height(), 50);
		// where the scale draws v
		auto yOf = [&](double v) {
			return frame.bottom() - (v - winter->minValue()) / (winter->maxValue() - winter->minValue()) * frame.height();
		};
		const struct { const char * where; double y; double value; } drags[] = {
			{"past the top", frame.top() - 100, std::min(c.maximum, winter->maxValue())},
			{"past the bottom", frame.bottom() + 100, std::max(c.minimum, winter->minValue())},
			{"a third from the top", frame.top() + frame.height() / 3 + 0.37, NAN},
		};
		for (const auto & d : drags) {
			SCOPED_TRACE(d.where);
			dragNode(*winter, 2, d.y);
			const double v = winter->values()[2];
			if (!std::isnan(d.value)) {
				EXPECT_DOUBLE_EQ(v, d.value);
			}
			EXPECT_EQ(schedule.m_winterSchedule[2], v);
			EXPECT_EQ(winter->table()->item(2, 1)->text(), QLocale().toString(v, 'g', 6));
			EXPECT_NEAR(winter->node(2)->pos().y(), yOf(v), 1e-6) << "value " << v;
		}
	}
}


TEST(ScheduleEditor, MonthNamesFollowTheInterfaceLanguage) {
	QLocale german(QLocale::German, QLocale::Germany);
	german.setNumberOptions(QLocale::OmitGroupSeparator);
	const apptest::LocaleScope locale(german);
	Editor e;
	e.child<QSpinBox>("spinBoxSummerStart")->setValue(59);
	EXPECT_EQ(e.child<QLineEdit>("lineEditSummerStart")->text(), "März 01");
	EXPECT_EQ(e.w.annualTable()->item(59, 0)->text(), german.toString(QDate(2007, 3, 1), "MMM dd"));
	EXPECT_NE(e.w.annualTable()->item(59, 0)->text(), "Mar 01");
	EXPECT_EQ(e.w.annualTable()->item(300, 0)->text(), german.toString(QDate(2007, 10, 28), "MMM dd"));
}


TEST(ScheduleEditor, MaximumFromBadSettingsFallsBackToTheFieldMaximum) {
	for (double stored : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
		SCOPED_TRACE(stored);
		MV::Schedule s;
		ScheduleInputWidget w;
		w.setup("Set point", "C", "tip", &s, 0, 30, stored);
		EXPECT_EQ(w.maximumValue(), 30);
		EXPECT_EQ(w.findChild<DailyCycleInputWidget *>("dailyCycleSummer")->maxValue() >= 30, true);
	}
}


TEST(ScheduleEditor, ScreenshotOfTheAnnualTab) {
	Editor e;
	std::vector<double> year(8760);
	for (int h = 0; h < 8760; ++h)
		year[h] = 20 + 4 * std::sin(2 * M_PI * h / 8760.0 - M_PI / 2) + ((h % 24 >= 7 && h % 24 < 22) ? 2 : -1);
	e.schedule.m_annualSchedule = year;
	e.schedule.m_type = MV::Schedule::ANNUAL;
	e.w.updateInput();
	e.w.resize(965, 539);
	e.w.show();
	QApplication::processEvents();
	QString file = apptest::saveScreenshot(&e.w, "schedule_editor_annual");
	EXPECT_TRUE(QFileInfo(file).size() > 0);
	e.w.tabWidget()->setCurrentIndex(1);
	QApplication::processEvents();
	apptest::saveScreenshot(&e.w, "schedule_editor_annual_table");
	e.child<QComboBox>("comboBoxType")->setCurrentIndex(1);
	QApplication::processEvents();
	apptest::saveScreenshot(&e.w, "schedule_editor_seasons");
}
