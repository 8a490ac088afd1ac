#ifndef ScheduleInputWidgetH
#define ScheduleInputWidgetH

#include <memory>
#include <vector>

#include <QWidget>

namespace Ui {
	class ScheduleInputWidget;
}

namespace MV {
	class Schedule;
}

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTableWidget;
class DailyCycleInputWidget;
class SchedulePlot;

/*! Editor of one schedule of the room, edited in place: a constant value, winter and
	summer day cycles with their start days, week-day and weekend day cycles with the
	choice of weekend days, or hourly values of the year pasted from the clipboard.
*/
class ScheduleInputWidget : public QWidget {
	Q_OBJECT
public:
	explicit ScheduleInputWidget(QWidget * parent = nullptr);
	~ScheduleInputWidget() override;

	ScheduleInputWidget(const ScheduleInputWidget &) = delete;
	ScheduleInputWidget & operator=(const ScheduleInputWidget &) = delete;

	/*! Attaches the schedule (kept for the editor's life) and configures the fields:
		label and unit name the quantity, toolTip names the range minimum..maximum of the
		constant value, currentMaximum is the first upper end of the scales. A
		currentMaximum that is not above minimum (bad settings) is replaced by maximum. */
	void setup(const QString & label, const QString & unit, const QString & toolTip,
			   MV::Schedule * schedule, double minimum, double maximum, double currentMaximum);
	/*! Shows the attached schedule in every field. */
	void updateInput();
	/*! true: the kind can be chosen and the constant value edited; false: both locked
		on the constant page (the schedule keeps its kind). */
	void setScheduleEnabled(bool enabled);
	/*! The upper end of the scales as last set up or accepted. */
	double maximumValue() const { return m_maximum; }

	/*! The edited schedule; null before setup(). */
	const MV::Schedule * schedule() const { return m_schedule; }
	/*! A constant value of the schedule as the constant page names it ("Set point [°C]: 20"). */
	QString constantValueText(double value) const;

	SchedulePlot * schedulePlot() const { return m_schedulePlot; }
	QTableWidget * annualTable() const { return m_annualTable; }
	QTabWidget * tabWidget() const { return m_tabWidget; }
	/*! The annual page's note that the constant value stands in for missing hourly values. */
	QLabel * annualNote() const { return m_annualNote; }

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_lineEditConstantEdit_editingFinished();
	void on_spinBoxWinterStart_valueChanged(int day);
	void on_spinBoxSummerStart_valueChanged(int day);
	void on_listWidgetWeekDays_itemChanged(QListWidgetItem * item);
	void on_listWidgetWeekEndDays_itemChanged(QListWidgetItem * item);
	void onDailyCycleChanged();
	void maximumChanged();
	void onPushButtonImportDayClicked();
	void onPushButtonImportHourClicked();
	void onPushButtonImportHourlyClicked();

private:
	void buildAnnualPage();
	/*! Shows the hourly values of the year in plot and table, or none when the schedule lacks
		them, with the note that the constant value is used then. */
	void showAnnualValues();
	void updateAnnualNote();
	/*! Reads (time, value) pairs; time in hours is factor * time. */
	void pasteTimeValuePairs(double factor);
	void showStartDate(QLineEdit * edit, int day);
	/*! The clipboard text with decimal commas made points; false (after the error box) when empty. */
	bool clipboardText(QString & text);
	/*! Shows the paste error box. */
	void pasteError(const QString & message);
	/*! True when every value lies in the schedule's range, else false after the error box. */
	bool valuesInRange(const std::vector<double> & values);

	std::unique_ptr<Ui::ScheduleInputWidget>	m_ui;
	SchedulePlot			*m_schedulePlot;
	QTableWidget			*m_annualTable;
	QTabWidget				*m_tabWidget;
	QLabel					*m_annualNote;
	MV::Schedule			*m_schedule;
	/*! True while the table shows hourly values. */
	bool					m_annualTableFilled;
	double					m_maximum;
};

#endif // ScheduleInputWidgetH
