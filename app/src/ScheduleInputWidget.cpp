/*
 * Edits one schedule as a constant, as a pair of daily cycles or as 8760 hourly values, and writes
 * each accepted edit straight into the MV::Schedule given to setup(). That object is not owned and
 * must live as long as the widget uses it. Call setup() first for labels, ranges and scales, then
 * updateInput() to show the stored values; after that the slots carry edits back. Pasted data is
 * parsed into a local vector and checked before it replaces the annual values, so a refused paste
 * changes nothing.
 */
#include "ScheduleInputWidget.h"
#include "ui_ScheduleInputWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <MV_Schedule.h>

#include <Pavix_Locale.h>

#include "EditedValue.h"
#include "RefusedInputs.h"
#include "SchedulePlot.h"

namespace {

// The annual table has 365 rows of 24 hours and is filled from vectors of this length, so the two
// must agree.
const unsigned int HOURS = MV::Schedule::HOURS_PER_YEAR;

/*! Reads white-space separated C-locale numbers one at a time, without splitting the
	whole (possibly huge) text first. A token that is no finite number ends the reading. */
class NumberScanner {
public:
	// Keeps a reference, not a copy: the text must outlive the scanner, so never pass a temporary.
	explicit NumberScanner(const QString & text) : m_text(text), m_pos(0) {}
	bool next(double & value) {
		int n = m_text.size();
		while (m_pos < n && m_text.at(m_pos).isSpace())
			++m_pos;
		int start = m_pos;
		while (m_pos < n && !m_text.at(m_pos).isSpace())
			++m_pos;
		if (start == m_pos)
			return false;
		bool ok = false;
		value = m_text.mid(start, m_pos - start).toDouble(&ok);
		return ok && std::isfinite(value);
	}
private:
	const QString &	m_text;
	int				m_pos;
};

// The source must hold at least 24 values, one for each hour of the day; whatever the target held
// before is replaced.
void copyDay(const double * source, std::vector<double> & target) {
	target.assign(source, source + 24);
}

}


ScheduleInputWidget::ScheduleInputWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::ScheduleInputWidget),
	m_schedulePlot(nullptr),
	m_annualTable(nullptr),
	m_tabWidget(nullptr),
	m_annualNote(nullptr),
	m_schedule(nullptr),
	m_annualTableFilled(false),
	m_maximum(0)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	// The order of these entries is fixed: the index is used as the page number of the stacked
	// widget and is cast to MV::Schedule::Type. A new entry needs its page and its enum value at
	// the same position. No schedule is set yet, so selecting the first entry here stores nothing.
	m_ui->comboBoxType->addItem(tr("Constant"));
	m_ui->comboBoxType->addItem(tr("Daily cycle (Winter/Summer)"));
	m_ui->comboBoxType->addItem(tr("Daily cycle (Weekday/Weekend)"));
	m_ui->comboBoxType->addItem(tr("Annual hourly schedule"));

	for (QListWidget * list : {m_ui->listWidgetWeekDays, m_ui->listWidgetWeekEndDays}) {
		// Changing the flags emits itemChanged, which would look like an edit by the user.
		QSignalBlocker block(list);
		for (int i = 0; i < list->count(); ++i)
			list->item(i)->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
	}

	buildAnnualPage();

	// One slot serves all four editors and finds the day array to write from sender().
	for (DailyCycleInputWidget * w : {m_ui->dailyCycleWinter, m_ui->dailyCycleSummer,
									  m_ui->dailyCycleWeekDay, m_ui->dailyCycleWeekEnds})
		connect(w, &DailyCycleInputWidget::valueChanged, this, &ScheduleInputWidget::onDailyCycleChanged);
	connect(m_ui->lineEditMaximumValueSeason, &Pavix::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &ScheduleInputWidget::maximumChanged);
	connect(m_ui->lineEditMaximumValueWeekday, &Pavix::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &ScheduleInputWidget::maximumChanged);
	// the scale's maximum is kept in the settings, not in the project
	RefusedInputs::markAsProgramSetting(m_ui->lineEditMaximumValueSeason);
	RefusedInputs::markAsProgramSetting(m_ui->lineEditMaximumValueWeekday);

	// Runs after buildAnnualPage(), because page_4 gets its layout only there.
	for (int i = 0; i < m_ui->stackedWidgetSchedules->count(); ++i) {
		QLayout * l = m_ui->stackedWidgetSchedules->widget(i)->layout();
		if (l != nullptr)
			l->setContentsMargins(0, 0, 0, 0);
	}
}


ScheduleInputWidget::~ScheduleInputWidget() = default;


// Builds the annual page in code and is called once, from the constructor. The widgets have the
// page or the tab widget as parent, so Qt deletes them and the member pointers must not be
// deleted.
void ScheduleInputWidget::buildAnnualPage() {
	QWidget * page = m_ui->page_4;
	QHBoxLayout * row = new QHBoxLayout;
	row->setContentsMargins(0, 0, 0, 0);
	QLabel * hint = new QLabel(tr("Copy the schedule into the clipboard, then press the matching import button!"), page);
	hint->setWordWrap(true);
	row->addWidget(hint);

	auto addButton = [this, page, row](const QString & text, const char * name, const QString & toolTip,
									   void (ScheduleInputWidget::*slot)()) {
		QPushButton * b = new QPushButton(text, page);
		b->setObjectName(name);
		b->setToolTip(toolTip);
		connect(b, &QPushButton::clicked, this, slot);
		row->addWidget(b);
	};
	addButton(tr("Paste (day,value)"), "pushButtonImportDay",
			  tr("Expects a table with two columns, where columns are separated by whitespace characters. "
				 "First column holds time points in days since midnight January 1st, second column holds "
				 "corresponding values. Time points must be strictly monotonic increasing and should only "
				 "reference each hour once."), &ScheduleInputWidget::onPushButtonImportDayClicked);
	addButton(tr("Paste (hour,value)"), "pushButtonImportHour",
			  tr("Expects a table with two columns, where columns are separated by whitespace characters. "
				 "First column holds time points in hours since midnight January 1st, second column holds "
				 "corresponding values. Time points must be strictly monotonic increasing and should only "
				 "reference each hour once."), &ScheduleInputWidget::onPushButtonImportHourClicked);
	addButton(tr("Paste (hourly values)"), "pushButtonImportHourly",
			  tr("Expects 8760 hourly values, separated by whitespace/endline characters."),
			  &ScheduleInputWidget::onPushButtonImportHourlyClicked);

	m_annualNote = new QLabel(page);
	m_annualNote->setObjectName("labelAnnualNote");
	m_annualNote->setWordWrap(true);
	// Hidden until updateAnnualNote() finds a schedule without its hourly values.
	m_annualNote->hide();

	m_tabWidget = new QTabWidget(page);
	m_tabWidget->setObjectName("tabWidgetAnnual");
	m_tabWidget->setTabPosition(QTabWidget::West);
	m_schedulePlot = new SchedulePlot(m_tabWidget);
	m_schedulePlot->setObjectName("schedulePlot");
	m_annualTable = new QTableWidget(m_tabWidget);
	m_annualTable->setObjectName("annualTable");
	m_tabWidget->addTab(m_schedulePlot, tr("Schedule Plot"));
	m_tabWidget->addTab(m_annualTable, tr("Tabulated Values"));

	QVBoxLayout * lay = new QVBoxLayout(page);
	// The row was created without a parent; from here on the page's layout owns it.
	lay->addLayout(row);
	lay->addWidget(m_annualNote);
	lay->addWidget(m_tabWidget);

	m_annualTable->verticalHeader()->setDefaultSectionSize(20);
	m_annualTable->verticalHeader()->setVisible(false);
	// Column 0 holds the date and column h + 1 the hour with index h, so the headers 01 to 24
	// stand for the indices 0 to 23.
	m_annualTable->setColumnCount(25);
	m_annualTable->horizontalHeader()->setVisible(true);
	m_annualTable->setAlternatingRowColors(true);
	m_annualTable->setRowCount(365);
	QStringList headers;
	headers << tr("Date/Time");
	for (int h = 1; h <= 24; ++h)
		headers << QString("%1").arg(h, 2, 10, QChar('0'));
	m_annualTable->setHorizontalHeaderLabels(headers);
	// month names in the language of the interface
	QLocale loc;
	QString dateFormat = tr("MMM dd");
	// A year without a leap day, so that the 365 rows end on December 31st; row 59 is March 1st.
	// The year itself is not displayed.
	QDate start(2007, 1, 1);
	// Every cell gets its item here, once. showAnnualValues() only changes texts and relies on
	// item() never being null. With nothing but the enabled flag, cells can be neither selected
	// nor edited.
	for (int d = 0; d < 365; ++d) {
		for (int c = 0; c < 25; ++c) {
			QTableWidgetItem * item = new QTableWidgetItem(c == 0 ? loc.toString(start.addDays(d), dateFormat) : QString());
			item->setFlags(Qt::ItemIsEnabled);
			m_annualTable->setItem(d, c, item);
		}
	}
	m_annualTable->horizontalHeader()->setStretchLastSection(false);
	m_annualTable->resizeColumnsToContents();
	m_annualTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
	m_annualTable->setColumnWidth(0, 100);
}


// Prepares labels, ranges and scales for a schedule but does not show its values; updateInput()
// does that. minimum and maximum limit the values that are accepted, while currentMaximum is only
// the upper end of the scales, so it may lie below maximum.
void ScheduleInputWidget::setup(const QString & label, const QString & unit, const QString & toolTip,
								MV::Schedule * schedule, double minimum, double maximum, double currentMaximum)
{
	m_schedule = schedule;
	// the day cycle scales need a maximum above their minimum
	if (!std::isfinite(currentMaximum) || !(currentMaximum > minimum))
		currentMaximum = maximum;
	m_maximum = currentMaximum;
	QString unitLabel = tr("Maximum value in %1").arg(unit);
	for (Pavix::ValidatingLineEdit * edit : {m_ui->lineEditMaximumValueSeason, m_ui->lineEditMaximumValueWeekday}) {
		// the minimum itself is refused: a scale from minimum to minimum is empty
		edit->setup(minimum, std::numeric_limits<double>::max(),
					tr("Maximum value allowed for input; it must be larger than %1.").arg(Pavix::Locale().shortText(minimum)),
					false, true);
		edit->setValue(currentMaximum);
	}
	m_ui->labelMaximumValueSeason->setText(unitLabel);
	m_ui->labelMaximumValueWeekday->setText(unitLabel);
	m_ui->labelConstantText->setText(tr("%1 [%2]:").arg(label, unit));
	// valuesInRange() reads its limits and its refusal text from this field, so this call also
	// sets the rule for pasted values.
	m_ui->lineEditConstantEdit->setup(minimum, maximum, toolTip, true, true);
	const std::pair<DailyCycleInputWidget *, QLabel *> cycles[] = {
		{m_ui->dailyCycleWinter, m_ui->label_5}, {m_ui->dailyCycleSummer, m_ui->label_4},
		{m_ui->dailyCycleWeekDay, m_ui->label_6}, {m_ui->dailyCycleWeekEnds, m_ui->label_7}};
	for (const auto & c : cycles) {
		c.first->setup(unit, minimum, currentMaximum);
		// the hourly values have the constant value's range
		c.first->setAcceptedRange(minimum, maximum, toolTip, QString("%1, %2").arg(label, c.second->text()));
	}
	m_schedulePlot->setValueAxis(label, unit, minimum, currentMaximum);
}


// Brings all controls in line with the schedule; without a schedule it does nothing. Call it again
// whenever the schedule was changed from outside the controls, as the paste methods do.
void ScheduleInputWidget::updateInput() {
	if (m_schedule == nullptr)
		return;
	m_ui->lineEditConstantEdit->setText(EditedValue::text(m_schedule->m_constantValue));
	{
		// Both lists show the one array m_weekEndDays with opposite check marks. Filling them must
		// not run the slots that treat a changed mark as an edit.
		QSignalBlocker b1(m_ui->listWidgetWeekDays);
		QSignalBlocker b2(m_ui->listWidgetWeekEndDays);
		for (int i = 0; i < 7; ++i) {
			bool weekEnd = m_schedule->m_weekEndDays[i];
			m_ui->listWidgetWeekDays->item(i)->setCheckState(weekEnd ? Qt::Unchecked : Qt::Checked);
			m_ui->listWidgetWeekEndDays->item(i)->setCheckState(weekEnd ? Qt::Checked : Qt::Unchecked);
		}
	}
	std::vector<double> day;
	copyDay(m_schedule->m_summerSchedule, day);
	m_ui->dailyCycleSummer->setValues(day);
	copyDay(m_schedule->m_winterSchedule, day);
	m_ui->dailyCycleWinter->setValues(day);
	copyDay(m_schedule->m_weekDaySchedule, day);
	m_ui->dailyCycleWeekDay->setValues(day);
	copyDay(m_schedule->m_weekEndSchedule, day);
	m_ui->dailyCycleWeekEnds->setValues(day);

	{
		// shown only: the handlers would store the (possibly clamped) days again
		QSignalBlocker b1(m_ui->spinBoxSummerStart);
		QSignalBlocker b2(m_ui->spinBoxWinterStart);
		// Day numbers count from 0, so 364 is the last day of the year. A stored 400 is passed on
		// as 364 and stays 400 in the schedule until the user edits the field.
		m_ui->spinBoxSummerStart->setValue(static_cast<int>(std::min(m_schedule->m_summerStartDay, 364u)));
		m_ui->spinBoxWinterStart->setValue(static_cast<int>(std::min(m_schedule->m_winterStartDay, 364u)));
		// The blocked slots would have refreshed the date texts, so this is done by hand.
		showStartDate(m_ui->lineEditSummerStart, m_ui->spinBoxSummerStart->value());
		showStartDate(m_ui->lineEditWinterStart, m_ui->spinBoxWinterStart->value());
	}

	showAnnualValues();

	int kind = m_schedule->m_type;
	if (kind >= 0 && kind < m_ui->comboBoxType->count()) {
		m_ui->comboBoxType->setCurrentIndex(kind);
		// setCurrentIndex() emits nothing when the index stays the same, so the slot is called
		// directly to make sure the right page is shown. If it runs twice, the second call repeats
		// the same assignments.
		on_comboBoxType_currentIndexChanged(kind);
	}
	else {
		// a kind without an entry (time series) is shown, never changed
		QSignalBlocker block(m_ui->comboBoxType);
		m_ui->comboBoxType->setCurrentIndex(-1);
		// The page is set directly because the slot would store index 0 as the type of the
		// schedule.
		m_ui->stackedWidgetSchedules->setCurrentIndex(0);
	}
}


// Shows either the whole year or nothing. It uses m_schedule unchecked, so the caller has to make
// sure that one is set, as updateInput() does.
void ScheduleInputWidget::showAnnualValues() {
	const std::vector<double> & annual = m_schedule->m_annualSchedule;
	// without the whole year the run uses the constant value: no values of another
	// schedule or of an earlier project may stay on the page
	const bool complete = m_schedule->hasAnnualValues();
	if (complete) {
		std::vector<double> x(HOURS);
		// The plot's time axis is in days: hour 36 lies at 1.5.
		for (unsigned int h = 0; h < HOURS; ++h)
			x[h] = h / 24.0;
		m_schedulePlot->setData(x, annual);
	}
	else
		m_schedulePlot->setData(std::vector<double>(), std::vector<double>());
	// Touching 8760 cells is slow, so an incomplete schedule gets here only if texts of an earlier
	// one still have to be cleared.
	if (complete || m_annualTableFilled) {
		Pavix::Locale loc;
		m_annualTable->setUpdatesEnabled(false);
		// The row is the day and the column the hour plus one: row 1, column 3 shows value 24 * 1
		// + 2 = 26, and the last cell shows value 24 * 364 + 23 = 8759.
		for (unsigned int d = 0; d < 365; ++d)
			for (unsigned int h = 0; h < 24; ++h)
				m_annualTable->item(int(d), int(h) + 1)->setText(complete ? loc.toString(annual[24 * d + h], 'g', 6) : QString());
		m_annualTable->resizeColumnsToContents();
		m_annualTable->setUpdatesEnabled(true);
		m_annualTableFilled = complete;
	}
	updateAnnualNote();
}


// The note quotes the constant value, so it has to be refreshed after a change of that value as
// well as after a change of the annual values.
void ScheduleInputWidget::updateAnnualNote() {
	const bool missing = m_schedule != nullptr && !m_schedule->hasAnnualValues();
	if (missing)
		m_annualNote->setText(tr("No hourly values: the calculation uses the constant value instead (%1).")
							  .arg(constantValueText(m_schedule->m_constantValue)));
	m_annualNote->setVisible(missing);
}


// Reuses the label that setup() composed, so the text reads like the input line: label, unit in
// brackets, colon, value. The main window uses it too, to name schedules in its run note.
QString ScheduleInputWidget::constantValueText(double value) const {
	return m_ui->labelConstantText->text() + " " + EditedValue::text(value);
}


void ScheduleInputWidget::setScheduleEnabled(bool enabled) {
	if (enabled) {
		// Enabled before the index changes, the reverse of the branch below, because the slot
		// takes a selection as an edit only while the box is enabled.
		m_ui->comboBoxType->setEnabled(true);
		if (m_schedule != nullptr) {
			int kind = m_schedule->m_type;
			if (kind >= 0 && kind < m_ui->comboBoxType->count()) {
				m_ui->comboBoxType->setCurrentIndex(kind);
				on_comboBoxType_currentIndexChanged(kind);
			}
		}
	}
	else {
		// Disabling comes first: the slot then switches to the constant page without storing that
		// type. m_type thus survives and selects the former page when the schedule is enabled
		// again.
		m_ui->comboBoxType->setEnabled(false);
		m_ui->comboBoxType->setCurrentIndex(0);
		on_comboBoxType_currentIndexChanged(0);
	}
	m_ui->lineEditConstantEdit->setEnabled(enabled);
	m_ui->lineEditMaximumValueSeason->setEnabled(true);
	m_ui->lineEditMaximumValueWeekday->setEnabled(true);
}


void ScheduleInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	// Index -1 arrives when the box has no selection; it belongs to no page and must not become a
	// type.
	if (index < 0 || index >= m_ui->stackedWidgetSchedules->count())
		return;
	m_ui->stackedWidgetSchedules->setCurrentIndex(index);
	// isEnabledTo(this) looks no further than this widget. A disabled parent therefore does not
	// stop the type from being stored, but setScheduleEnabled(false) does.
	if (m_schedule != nullptr && m_ui->comboBoxType->isEnabledTo(this))
		m_schedule->m_type = static_cast<MV::Schedule::Type>(index);
}


void ScheduleInputWidget::on_lineEditConstantEdit_editingFinished() {
	double v = 0;
	// When take() delivers no value, the schedule keeps its former constant.
	if (m_schedule == nullptr || !EditedValue::take(m_ui->lineEditConstantEdit, v))
		return;
	m_schedule->m_constantValue = v;
	updateAnnualNote();
}


void ScheduleInputWidget::on_spinBoxWinterStart_valueChanged(int day) {
	showStartDate(m_ui->lineEditWinterStart, day);
	if (m_schedule != nullptr)
		m_schedule->m_winterStartDay = static_cast<unsigned int>(day);
}


void ScheduleInputWidget::on_spinBoxSummerStart_valueChanged(int day) {
	showStartDate(m_ui->lineEditSummerStart, day);
	if (m_schedule != nullptr)
		m_schedule->m_summerStartDay = static_cast<unsigned int>(day);
}


// Day 0 is January 1st. The year 2001 has no leap day, so 59 gives March 1st and 364 gives
// December 31st.
void ScheduleInputWidget::showStartDate(QLineEdit * edit, int day) {
	// month names in the language of the interface
	edit->setText(QLocale().toString(QDate(2001, 1, 1).addDays(day), tr("MMMM dd")));
}


// A day belongs to exactly one of the two lists. Unticking row 5 here stores m_weekEndDays[5] =
// true and ticks row 5 in the other list, whose slot stores true again and sets the mark here to
// the state it already has. An unchanged mark emits no signal, so the exchange ends there.
void ScheduleInputWidget::on_listWidgetWeekDays_itemChanged(QListWidgetItem * item) {
	if (m_schedule == nullptr)
		return;
	int i = m_ui->listWidgetWeekDays->row(item);
	if (i < 0 || i >= 7)
		return;
	bool weekDay = item->checkState() != Qt::Unchecked;
	m_schedule->m_weekEndDays[i] = !weekDay;
	m_ui->listWidgetWeekEndDays->item(i)->setCheckState(weekDay ? Qt::Unchecked : Qt::Checked);
}


void ScheduleInputWidget::on_listWidgetWeekEndDays_itemChanged(QListWidgetItem * item) {
	if (m_schedule == nullptr)
		return;
	// row() is -1 for an item that is not in the list, and the array has an entry for seven days
	// only.
	int i = m_ui->listWidgetWeekEndDays->row(item);
	if (i < 0 || i >= 7)
		return;
	bool weekEnd = item->checkState() == Qt::Checked;
	m_schedule->m_weekEndDays[i] = weekEnd;
	m_ui->listWidgetWeekDays->item(i)->setCheckState(weekEnd ? Qt::Unchecked : Qt::Checked);
}


void ScheduleInputWidget::onDailyCycleChanged() {
	if (m_schedule == nullptr)
		return;
	// sender() is only set while a signal is being delivered, so this slot cannot be called
	// directly to store values.
	DailyCycleInputWidget * w = qobject_cast<DailyCycleInputWidget *>(sender());
	double * target = nullptr;
	if (w == m_ui->dailyCycleSummer)
		target = m_schedule->m_summerSchedule;
	else if (w == m_ui->dailyCycleWinter)
		target = m_schedule->m_winterSchedule;
	else if (w == m_ui->dailyCycleWeekDay)
		target = m_schedule->m_weekDaySchedule;
	else if (w == m_ui->dailyCycleWeekEnds)
		target = m_schedule->m_weekEndSchedule;
	if (target == nullptr)
		return;
	// The length is not checked here: values() must not hold more than the 24 hours of a day
	// array.
	std::copy(w->values().begin(), w->values().end(), target);
}


// The season page and the weekday page each have a field for the same maximum. A valid entry in
// either one goes to all four day editors, the plot and the other field; an invalid one changes
// nothing.
void ScheduleInputWidget::maximumChanged() {
	Pavix::ValidatingLineEdit * edit = qobject_cast<Pavix::ValidatingLineEdit *>(sender());
	if (edit == nullptr)
		return;
	double x;
	if (!edit->isValidNumber(x))
		return;
	m_maximum = x;
	for (DailyCycleInputWidget * w : {m_ui->dailyCycleWinter, m_ui->dailyCycleSummer,
									  m_ui->dailyCycleWeekDay, m_ui->dailyCycleWeekEnds})
		w->setMaximum(x);
	m_schedulePlot->setMaximum(x);
	Pavix::ValidatingLineEdit * other = edit == m_ui->lineEditMaximumValueSeason ?
											m_ui->lineEditMaximumValueWeekday : m_ui->lineEditMaximumValueSeason;
	// Blocked so that setting the twin field cannot start this slot again.
	QSignalBlocker block(other);
	other->setValue(x);
}


void ScheduleInputWidget::onPushButtonImportDayClicked() {
	// 24 turns days into hours: a time of 1.5 becomes hour 36.
	pasteTimeValuePairs(24);
}


void ScheduleInputWidget::onPushButtonImportHourClicked() {
	pasteTimeValuePairs(1);
}


// Takes the first 8760 numbers and ignores whatever follows them. Fewer numbers, or an unreadable
// token among them, refuse the whole paste.
void ScheduleInputWidget::onPushButtonImportHourlyClicked() {
	QString text;
	if (m_schedule == nullptr || !clipboardText(text))
		return;
	NumberScanner scanner(text);
	std::vector<double> values(HOURS);
	for (unsigned int h = 0; h < HOURS; ++h) {
		if (!scanner.next(values[h])) {
			pasteError(tr("Invalid format, expected 8760 hourly values."));
			return;
		}
	}
	if (!valuesInRange(values))
		return;
	// Swapped in only after every value was read and checked; updateInput() then refreshes plot,
	// table and note.
	m_schedule->m_annualSchedule.swap(values);
	updateInput();
}


// Stops at the first value outside the range and reports it with its index, which counts from 0.
// The limits themselves are accepted.
bool ScheduleInputWidget::valuesInRange(const std::vector<double> & values) {
	// the constant value's field holds the range and the text that names it
	const Pavix::ValidatingLineEdit * range = m_ui->lineEditConstantEdit;
	for (std::size_t h = 0; h < values.size(); ++h) {
		if (values[h] < range->minimum() || values[h] > range->maximum()) {
			pasteError(tr("The value %1 at hour %2 of the year is refused: %3").arg(Pavix::Locale().shortText(values[h]))
					   .arg(h).arg(range->invalidToolTip()));
			return false;
		}
	}
	return true;
}


// Expands time/value pairs to hourly values: each value holds from its own time until the next
// one. With factor 1, the pairs (2, 5) and (4, 7) give 5 for hours 0 to 3 and 7 from hour 4 to the
// end of the year.
void ScheduleInputWidget::pasteTimeValuePairs(double factor) {
	QString text;
	if (m_schedule == nullptr || !clipboardText(text))
		return;
	NumberScanner scanner(text);
	double t, v;
	bool ok = scanner.next(t) && scanner.next(v);
	if (!ok) {
		pasteError(tr("Invalid format, expected table with two columns of numbers, separated by white-space character(s)."));
		return;
	}
	std::vector<double> values(HOURS, 0.0);
	unsigned int h = 0;
	bool haveValue = false;	// a flag, not a marker value: every number is a valid value
	double carried = 0;
	while (ok) {
		// The year is full, so later pairs have no hour left to set.
		if (h >= HOURS)
			break;
		// clamped before the conversion: a huge or negative time has no integer hour
		double end = std::max(0.0, std::min(double(HOURS), factor * t));
		// The fraction is cut off: 2.9 becomes hour 2. If a time does not go beyond the hour
		// already reached, the loop below writes nothing and the newer value simply replaces the
		// carried one.
		unsigned int endHour = static_cast<unsigned int>(end);
		for (; h < endHour; ++h)
			values[h] = carried;
		// Up to here the loop has written only the initial 0 to these hours. For a first time
		// point of 0 the range is empty.
		if (!haveValue) {
			// the first value also covers the hours before the first time point
			std::fill(values.begin(), values.begin() + h, v);
			haveValue = true;
		}
		carried = v;
		// Both numbers of a pair are needed; a last time without a value is dropped.
		ok = scanner.next(t) && scanner.next(v);
	}
	for (; h < HOURS; ++h)
		values[h] = carried;
	if (!valuesInRange(values))
		return;
	m_schedule->m_annualSchedule.swap(values);
	updateInput();
}


// Reports an empty clipboard itself, so callers just return. NumberScanner knows only the decimal
// point, hence the replacement: "0,5" becomes "0.5", and columns have to be separated by white
// space.
bool ScheduleInputWidget::clipboardText(QString & text) {
	text = QApplication::clipboard()->text();
	if (text.isEmpty()) {
		pasteError(tr("No data on clipboard"));
		return false;
	}
	// a comma is a decimal comma, never a separator
	text.replace(',', '.');
	return true;
}


// Each paste method ends after this message without having touched the schedule.
void ScheduleInputWidget::pasteError(const QString & message) {
	QMessageBox::critical(this, tr("Cannot paste schedule data"), message, QMessageBox::Ok);
}
