#ifndef ReportFrameSectionItemsH
#define ReportFrameSectionItemsH

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>

class QPaintDevice;
class QTextDocument;
class Report;
class ReportFrameHelperSchedule;

namespace MV {
	class Schedule;
}

namespace Pavix {
	class ReportFrameBase;
	class ReportFrameItemBase;
	class Table;
	class TextFrame;
}

namespace ReportFrameUtils {

/*! One row of a table of label, value and unit, as the DIN 4108-2 tables show them: the
	value right-aligned, the unit beside it. A row without unit (a null text) gives its value
	the value and unit columns, left-aligned (a kind, a time window); a row without value is
	its label alone across the table (a note). */
struct ValueRow {
	QString	label;
	QString	value;
	QString	unit;
};
inline ValueRow valueRow(const QString & label, const QString & value, const QString & unit) {
	return ValueRow{label, value, unit};
}
inline ValueRow textRow(const QString & label, const QString & text) {
	return ValueRow{label, text, QString()};
}
inline ValueRow noteRow(const QString & text) {
	return ValueRow{text, QString(), QString()};
}
/*! Makes table a borderless table of the rows (columns at a half and a quarter of width). */
void setValueTable(Pavix::Table & table, const std::vector<ValueRow> & rows, double width);

/*! A range of values as the tables give it: lowest and highest joined by an en dash. */
QString rangeText(const QString & lowest, const QString & highest);

/*! Smallest and largest value of the schedule over the hours of the year, as the model
	evaluates it (a time series: its points). */
std::pair<double, double> scheduleRange(const MV::Schedule & schedule);
/*! The schedule's value as a table cell: one number when it does not change, else the range
	of its values; a time series, which no chart shows, says so. prec decimals. */
QString scheduleValue(const MV::Schedule & schedule, int prec);
/*! Whether the report draws charts of the schedule (day profiles or hourly values). */
bool scheduleHasCharts(const MV::Schedule & schedule);

/*! The items of the sections of an item frame: headings, value tables, schedule charts and
	texts, built anew at every update from parts that the object keeps and reuses, so that
	no item of an earlier layout points to a part that is gone. A page breaks only before a
	heading, so that every part of the frame on a page, and every document section the
	exports make of it, begins with its heading. The frame clears its items before begin()
	and calls end() when all are given; the object must outlive the frame's items. */
class SectionItems {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameSectionItems)
public:
	SectionItems(Report * report, QTextDocument * textDocument);
	~SectionItems();

	/*! Starts the items of an update of frame for the device and width. */
	void begin(Pavix::ReportFrameBase * frame, QPaintDevice * device, double width);
	/*! Adds the items given since begin() to the frame. */
	void end();
	/*! A heading (rich text such as "<h3>...</h3>"), kept on the page of what follows it. */
	void heading(const QString & html, double spaceAfter, double spaceBefore);
	/*! A heading in a text frame of the frame's own. */
	void heading(Pavix::TextFrame & frame, const QString & html, double spaceAfter, double spaceBefore);
	/*! A borderless table of label, value and unit (columns at a half and a quarter of the
		width). */
	void table(const std::vector<ValueRow> & rows, double spaceAfter);
	/*! A text (rich text allowed). */
	void text(const QString & html, double spaceAfter);
	/*! For a schedule the report draws: a level-4 heading with title, then the schedule's
		charts with the value axis axisTitle in the unit unitName. Nothing for other
		schedules. */
	void schedule(const MV::Schedule & schedule, const QString & title, const QString & axisTitle,
				  const char * unitName, double spaceAfterHeading);

private:
	Pavix::TextFrame & nextText();
	Pavix::Table & nextTable();

	/*! An item to be made, given whether a page may break after it. */
	struct Pending {
		bool												heading;
		std::function<Pavix::ReportFrameItemBase *(bool)>	make;
	};

	Report											*m_report;
	QTextDocument									*m_textDocument;
	Pavix::ReportFrameBase							*m_frame;
	QPaintDevice									*m_device;
	double											m_width;
	std::vector<std::unique_ptr<Pavix::TextFrame> >	m_texts;
	std::vector<std::unique_ptr<Pavix::Table> >		m_tables;
	std::vector<std::unique_ptr<ReportFrameHelperSchedule> >	m_schedules;
	std::size_t										m_textsUsed;
	std::size_t										m_tablesUsed;
	std::size_t										m_schedulesUsed;
	std::vector<Pending>							m_pending;
};

} // namespace ReportFrameUtils

#endif // ReportFrameSectionItemsH
