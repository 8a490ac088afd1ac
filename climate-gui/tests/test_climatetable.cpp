/*
 * Exercises the editable table of climate series at three levels: the model alone, the zooming
 * view on top of it, and the dialog that shows a complete table. The model works directly on a
 * loader held by the test, so edits and pastes are checked in the loader's vectors. Cyclic loaders
 * have no time points, and their 8760 rows and time column are fixed; loaders with time points
 * allow times to be edited and rows to be added or removed. Pasted text travels through the
 * clipboard, and a refusal comes back as the text of a message box.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <ARO_ClimateDataLoader.h>
#include <ZEP_Exception.h>

#include <AROGUI_ClimateDataTableModel.h>
#include <AROGUI_ClimateTableViewDialog.h>
#include <AROGUI_ZoomingTableView.h>

#include "../../widgets/tests/AppSupportTestUtils.h"

using namespace AROGUI;
typedef ARO::ClimateDataLoader L;

namespace {

// Marks a missing value inside a series; the table shows it as "---".
const double NA = ARO::DATA_NOT_VALID;

/*! Hourly cyclic data, every value 5. */
L cyclicLoader(int startYear = 0) {
	// The time points stay empty, and that is what makes the data cyclic.
	L c;
	c.m_startYear = startYear;
	for (int i = 0; i < L::NUM_COMPONENTS; ++i)
		c.m_data[i].assign(8760, 5);
	c.updateCheckBits();
	return c;
}

/*! Data with the given time points, every value 5. */
L timePointLoader(const std::vector<double> & t) {
	L c;
	c.m_startYear = 2007;
	c.m_timePoints = t;
	// Each series gets one value per time point, so all columns have the same number of rows. The
	// 5 makes cells that no edit has touched easy to recognize.
	for (int i = 0; i < L::NUM_COMPONENTS; ++i)
		c.m_data[i].assign(t.size(), 5);
	c.updateCheckBits();
	return c;
}

/*! Runs f and returns the text of the message box it shows (empty when none). */
QString messageBoxText(const std::function<void()> & f) {
	// A modal box runs its own event loop inside f, and the timer fires from that loop to read and
	// close it. The timer must therefore be started before f is called. If f returns without
	// running an event loop, the timer has no chance to fire and the text stays empty.
	QString text;
	QTimer timer;
	timer.setInterval(10);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		// The cast gives null when there is no modal widget or when it is not a message box; the
		// timer then simply tries again 10 ms later.
		if (QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
			text = box->text();
			box->done(QMessageBox::Ok);
		}
	});
	timer.start();
	f();
	return text;
}

// A variant without a colour gives an invalid QColor, which differs from the expected colours
// below, so a missing colour fails the comparison.
QColor color(const QVariant & v) {
	return v.value<QColor>();
}

} // namespace


TEST(ClimateDataTableModel, withoutLoader) {
	ClimateDataTableModel m;
	EXPECT_EQ(m.rowCount(), 0);
	// The columns do not depend on the data: one for the time and nine for the components.
	EXPECT_EQ(m.columnCount(), 10);
	// With no rows, index() returns an invalid index, so this also checks that data() copes with
	// one.
	EXPECT_FALSE(m.data(m.index(0, 1)).isValid());
	EXPECT_FALSE(m.headerData(1, Qt::Horizontal).isValid());
	EXPECT_FALSE(m.headerData(0, Qt::Vertical).isValid());
	EXPECT_FALSE(m.removeRows(0, 1));
	m.copyFromMatrix(0, 0, ZEP::matrix<double>(2, 2)); // nothing to write, no crash
}

TEST(ClimateDataTableModel, cyclicTimeColumn) {
	// A start year of 0 is displayed like 2007.
	for (int year : { 0, 2007 }) {
		L c = cyclicLoader(year);
		ClimateDataTableModel m;
		m.setClimateDataLoader(&c);
		ASSERT_EQ(m.rowCount(), 8760);
		// A row stands for the end of its hour, so the first one reads 1:00. Row 8759 lies 8760
		// hours after the start, which is midnight of the next new year.
		EXPECT_EQ(m.data(m.index(0, 0)).toString(), "01.01.2007  1:00:00");
		EXPECT_EQ(m.data(m.index(8759, 0)).toString(), "01.01.2008  0:00:00");
		EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
		EXPECT_TRUE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
		EXPECT_EQ(color(m.data(m.index(0, 0), Qt::BackgroundRole)), QColor(224, 224, 224));
		// The text is a well-formed time stamp; it is refused because cyclic data have no times to
		// store.
		EXPECT_FALSE(m.setData(m.index(0, 0), "02.01.2007 1:00:00"));
		EXPECT_EQ(m.data(m.index(0, 1), Qt::TextAlignmentRole).toInt(), 0x86);

		// Switches the same column from date and time to a number in the given unit; row 0 then
		// reads 1 hour.
		m.setTimeColumnType(false, "h");
		EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Time [h]");
		EXPECT_EQ(m.data(m.index(0, 0)), QVariant(1));
		EXPECT_EQ(m.data(m.index(0, 0), Qt::TextAlignmentRole).toInt(), 0x82);
	}
}

TEST(ClimateDataTableModel, valuesAndColours) {
	// The third time point goes back from 3600 to 1800, which is the error looked for at the end
	// of this test.
	L c = timePointLoader({ 0, 3600, 1800, 7200 });
	// 100 is still accepted and 100.5 is flagged, so the upper limit belongs to the valid range.
	// The rain series does the same with 10000 and 10000.5.
	c.m_data[L::TEMPERATURE] = { NA, 100, 100.5, -3.25 };
	c.m_data[L::RAIN] = { 5000, 10000, 10000.5, 0 };
	c.updateCheckBits();
	ClimateDataTableModel m;
	m.setClimateDataLoader(&c);
	ASSERT_EQ(m.rowCount(), 4);

	EXPECT_EQ(m.data(m.index(0, 1)).toString(), "---");
	// An editor opened on a missing value starts with 0, as "---" could not be read back as a
	// number.
	EXPECT_EQ(m.data(m.index(0, 1), Qt::EditRole).toString(), "0");
	EXPECT_EQ(color(m.data(m.index(0, 1), Qt::ForegroundRole)), QColor(224, 224, 224));
	EXPECT_EQ(m.data(m.index(3, 1)).toString(), "-3.25");
	EXPECT_FALSE(m.data(m.index(1, 1), Qt::ForegroundRole).isValid());
	EXPECT_EQ(color(m.data(m.index(2, 1), Qt::ForegroundRole)), QColor(Qt::red));
	EXPECT_FALSE(m.data(m.index(0, 9), Qt::ForegroundRole).isValid());
	EXPECT_FALSE(m.data(m.index(1, 9), Qt::ForegroundRole).isValid());
	EXPECT_EQ(color(m.data(m.index(2, 9), Qt::ForegroundRole)), QColor(Qt::red));

	// decreasing time point
	EXPECT_FALSE(m.data(m.index(1, 0), Qt::ForegroundRole).isValid());
	EXPECT_EQ(color(m.data(m.index(2, 0), Qt::ForegroundRole)), QColor(Qt::red));
	// A single decreasing time also marks the header of the time column, so the error can be seen
	// without scrolling to its row.
	EXPECT_EQ(color(m.headerData(0, Qt::Horizontal, Qt::ForegroundRole)), QColor(Qt::red));
	EXPECT_TRUE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
	// The row header counts from 0, while the tool tips of the column headers count rows from 1.
	EXPECT_EQ(m.headerData(3, Qt::Vertical).toString(), "3");
}

// A series missing as a whole is shown in grey without a tool tip, whereas a single gap or
// implausible value turns the header red and names the row.
TEST(ClimateDataTableModel, headerStates) {
	L c = cyclicLoader();
	c.m_data[L::RELATIVE_HUMIDITY].assign(8760, NA);	// all missing
	c.m_data[L::TEMPERATURE][4] = NA;					// one missing
	c.m_data[L::WIND_DIRECTION][9] = 400;				// out of range
	c.updateCheckBits();
	ClimateDataTableModel m;
	m.setClimateDataLoader(&c);

	EXPECT_FALSE(m.headerData(0, Qt::Horizontal, Qt::ForegroundRole).isValid());
	EXPECT_FALSE(m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
	EXPECT_EQ(color(m.headerData(2, Qt::Horizontal, Qt::ForegroundRole)), QColor(80, 80, 80));
	EXPECT_FALSE(m.headerData(2, Qt::Horizontal, Qt::ToolTipRole).isValid());
	EXPECT_EQ(color(m.headerData(1, Qt::Horizontal, Qt::ForegroundRole)), QColor(Qt::red));
	// Index 4 is reported as row #5, and the wind direction at index 9 as row #10.
	EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), "A value is missing in row #5");
	EXPECT_EQ(m.headerData(5, Qt::Horizontal, Qt::ToolTipRole).toString(), "Invalid value found in row #10");
	EXPECT_FALSE(m.headerData(3, Qt::Horizontal, Qt::ForegroundRole).isValid());
	EXPECT_EQ(m.headerData(9, Qt::Horizontal).toString(), "Rain [l/m2h]");
	EXPECT_FALSE(m.headerData(10, Qt::Horizontal).isValid());
}

TEST(ClimateDataTableModel, setData) {
	L c = timePointLoader({ 0, 3600 });
	ClimateDataTableModel m;
	m.setClimateDataLoader(&c);

	{
		// The guard is limited to this block, so the edits after it are read in the previous
		// locale again.
		apptest::LocaleGuard german(QLocale::German);
		EXPECT_TRUE(m.setData(m.index(0, 1), "12,5"));
		// 12500 or 12,5: refused, not read as 12.5; a number value is no text to read
		EXPECT_FALSE(m.setData(m.index(0, 1), "12.500"));
		// As text, 1.125 would be ambiguous under the German locale, just like 12.500. A value
		// that is already a double needs no reading and is stored as it is.
		EXPECT_TRUE(m.setData(m.index(1, 1), QVariant(1.125)));
		EXPECT_DOUBLE_EQ(c.m_data[L::TEMPERATURE][1], 1.125);
	}
	EXPECT_DOUBLE_EQ(c.m_data[L::TEMPERATURE][0], 12.5);
	EXPECT_TRUE(m.setData(m.index(1, 1), QVariant(7.25)));
	EXPECT_DOUBLE_EQ(c.m_data[L::TEMPERATURE][1], 7.25);
	EXPECT_FALSE(m.setData(m.index(0, 1), "abc"));
	// Only the edit role writes; a value for the display role is turned down even though the text
	// is valid.
	EXPECT_FALSE(m.setData(m.index(0, 1), "1", Qt::DisplayRole));
	EXPECT_DOUBLE_EQ(c.m_data[L::TEMPERATURE][0], 12.5);

	// implausible values are stored and flagged
	EXPECT_TRUE(m.setData(m.index(0, 2), "150"));
	// The test does not call updateCheckBits here, so setData itself has to renew the bits of the
	// changed series.
	EXPECT_EQ(c.m_checkBits[L::RELATIVE_HUMIDITY] & 4, 4);

	EXPECT_TRUE(m.setData(m.index(1, 0), "15.01.2007 15:00:00"));
	// 14 days of 86400 s plus 15 hours of 3600 s give 1209600 + 54000 = 1263600, counted from the
	// start of 2007.
	EXPECT_DOUBLE_EQ(c.m_timePoints[1], 1263600);
	EXPECT_FALSE(m.setData(m.index(1, 0), "yesterday"));
	EXPECT_DOUBLE_EQ(c.m_timePoints[1], 1263600);

	m.setTimeColumnType(false, "h");
	EXPECT_TRUE(m.setData(m.index(1, 0), "2"));
	// The typed number is in the unit of the column while the loader keeps seconds: 2 h become
	// 7200.
	EXPECT_DOUBLE_EQ(c.m_timePoints[1], 7200);
	EXPECT_EQ(m.data(m.index(1, 0)).toString(), "2");

	EXPECT_THROW(m.setTimeColumnType(false, "no-such-unit"), ZEP::Exception);
	// The first unit is unknown, while this one exists but measures no time. Both must throw
	// before anything changes, as the header check below confirms.
	EXPECT_THROW(m.setTimeColumnType(false, "W/m2"), ZEP::Exception);
	EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Time [h]");
	m.setTimeColumnType(true, "");
	EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Date/Time");
}

TEST(ClimateDataTableModel, copyFromMatrix) {
	{
		// cyclic data: a block reaching beyond the last row is cut
		L c = cyclicLoader();
		ClimateDataTableModel m;
		m.setClimateDataLoader(&c);
		// The constructor takes columns before rows, but an element is addressed by row and then
		// column: this block has two columns and three rows.
		ZEP::matrix<double> b(2, 3);
		for (unsigned int r = 0; r < 3; ++r) { b(r, 0) = 10 + r; b(r, 1) = 20 + r; }
		// Rows 8758 and 8759 take 10 and 11. The third row would fall on 8760, past the end, and
		// is dropped.
		m.copyFromMatrix(8758, 1, b);
		EXPECT_EQ(c.m_data[L::TEMPERATURE][8757], 5);
		EXPECT_EQ(c.m_data[L::TEMPERATURE][8758], 10);
		EXPECT_EQ(c.m_data[L::TEMPERATURE][8759], 11);
		EXPECT_EQ(c.m_data[L::RELATIVE_HUMIDITY][8759], 21);
		EXPECT_EQ(c.m_data[L::TEMPERATURE].size(), 8760u);
		// a time column on cyclic data does not shorten the series
		m.copyFromMatrix(0, 0, b);
		EXPECT_EQ(c.m_data[L::TEMPERATURE].size(), 8760u);
		EXPECT_TRUE(c.m_timePoints.empty());
		// The first matrix column falls on the fixed time column and is ignored; the second,
		// starting with 20, goes to the temperature.
		EXPECT_EQ(c.m_data[L::TEMPERATURE][0], 20);
	}
	{
		// block with time column at the last row extends all series
		L c = timePointLoader({ 0, 3600, 7200 });
		ClimateDataTableModel m;
		m.setClimateDataLoader(&c);
		ZEP::matrix<double> b(2, 2);
		b(0, 0) = 7200; b(0, 1) = 1;
		b(1, 0) = 10800; b(1, 1) = 2;
		// The first matrix row overwrites row 2 and the second adds row 3. Series without a column
		// in the block get a missing value there, so that all stay equally long.
		m.copyFromMatrix(2, 0, b);
		ASSERT_EQ(m.rowCount(), 4);
		EXPECT_EQ(c.m_timePoints, (std::vector<double>{ 0, 3600, 7200, 10800 }));
		EXPECT_EQ(c.m_data[L::TEMPERATURE], (std::vector<double>{ 5, 5, 1, 2 }));
		EXPECT_EQ(c.m_data[L::RAIN], (std::vector<double>{ 5, 5, 5, NA }));
		EXPECT_EQ(c.m_checkBits[L::RAIN] & 2, 2);

		// time column inside the data: times are written, nothing is added
		ZEP::matrix<double> t(1, 1);
		t(0, 0) = 1800;
		m.copyFromMatrix(1, 0, t);
		EXPECT_EQ(c.m_timePoints, (std::vector<double>{ 0, 1800, 7200, 10800 }));

		// without time column no rows are added; columns beyond the table are dropped
		ZEP::matrix<double> v(3, 2);
		v(0, 0) = 8; v(1, 0) = 9; v(0, 1) = 8; v(1, 1) = 9; v(0, 2) = 99; v(1, 2) = 99;
		m.copyFromMatrix(3, 8, v);
		EXPECT_EQ(m.rowCount(), 4);
		EXPECT_EQ(c.m_data[L::AIR_PRESSURE][3], 8);
		EXPECT_EQ(c.m_data[L::RAIN][3], 8);

		// Takes out rows 1 and 2 from the times and all series together, leaving 0 and 10800.
		EXPECT_TRUE(m.removeRows(1, 2));
		EXPECT_EQ(c.m_timePoints, (std::vector<double>{ 0, 10800 }));
		EXPECT_EQ(c.m_data[L::TEMPERATURE], (std::vector<double>{ 5, 2 }));
		// Two rows are left, so five from row 1 on do not exist. The call is refused as a whole
		// instead of removing what it can.
		EXPECT_FALSE(m.removeRows(1, 5));
	}
}


// Connects a loader, the model and the view for the tests of copy, paste and keys. The loader is
// declared first and so destroyed last, after the model and view that work on it.
class ZoomingTableViewTest : public testing::Test {
protected:
	void setData(L && loader) {
		// Moving into the member keeps its address, but the content is new, so the model is set
		// again each time. This lets one test change from one kind of data to another.
		m_loader = std::move(loader);
		m_model.setClimateDataLoader(&m_loader);
		m_view.setModel(&m_model);
		m_view.setSelectionMode(QAbstractItemView::ContiguousSelection);
	}
	void select(int top, int left, int bottom, int right) {
		// The current cell is moved without touching the selection, and the block is selected
		// afterwards. The current cell thus ends up at the bottom right of the block.
		m_view.selectionModel()->setCurrentIndex(m_model.index(bottom, right), QItemSelectionModel::NoUpdate);
		m_view.selectionModel()->select(QItemSelection(m_model.index(top, left), m_model.index(bottom, right)),
										QItemSelectionModel::ClearAndSelect);
	}
	// An empty result means that no message box appeared and the paste was accepted.
	QString paste(const QString & text) {
		QApplication::clipboard()->setText(text);
		return messageBoxText([this]() { m_view.copyFromClipBoard(); });
	}

	L						m_loader;
	ClimateDataTableModel	m_model;
	ZoomingTableView		m_view;
};

TEST_F(ZoomingTableViewTest, pasteValues) {
	setData(timePointLoader({ 0, 3600, 7200 }));
	// One selected cell is enough: it gives the top left corner, and the size follows from the
	// text. The line feed at the end does not count as another row.
	select(1, 1, 1, 1);
	EXPECT_EQ(paste("1.5\t60\n"), "");
	EXPECT_EQ(m_loader.m_data[L::TEMPERATURE], (std::vector<double>{ 5, 1.5, 5 }));
	EXPECT_EQ(m_loader.m_data[L::RELATIVE_HUMIDITY], (std::vector<double>{ 5, 60, 5 }));
	EXPECT_EQ(m_model.rowCount(), 3);
	EXPECT_EQ(m_loader.m_data[L::DIRECT_RADIATION], (std::vector<double>{ 5, 5, 5 }));
}

TEST_F(ZoomingTableViewTest, pasteErrorsWriteNothing) {
	setData(timePointLoader({ 0, 3600, 7200 }));
	const std::vector<double> before = m_loader.m_data[L::TEMPERATURE];
	const std::vector<double> times = m_loader.m_timePoints;
	// The column is where the paste starts. From column 0 the first field of a row is read as a
	// time, and the first row settles whether numbers or time stamps are expected in the rows
	// after it.
	const struct { int column; const char * text; const char * message; } cases[] = {
		{ 1, "1\t2\t3\n4\t5\t6\n7\t8\n", "Row #3 contains 2 colums, but previous row(s) contained 3." },
		{ 1, "x\t2\n", "Value x in column 1 of row #1 is not a valid number." },
		{ 1, "1\t2\n3\ty\n", "Value y in column 2 of row #2 is not a valid number." },
		{ 0, "1\t2\n01.01.2007 02:00:00\t3\n",
		  "Time value 01.01.2007 02:00:00 in row #2 is a date/time stamp, but previous rows had a number value." },
		{ 0, "01.01.2007 02:00:00\t3\n2\t3\n",
		  "Time value 2 in row #2 is a value, but previous rows had a date/time stamp." },
		{ 0, "soon\t3\n", "Time value soon in row #1 is neither a number nor a value date/time stamp "
						  "(expected format is 'dd.MM.yyyy hh:mm:ss')." },
		{ 0, "1\tz\n", "Value z in column 2 of row #1 is not a valid number." },
	};
	for (const auto & c : cases) {
		select(0, c.column, 0, c.column);
		EXPECT_EQ(paste(c.text), c.message) << c.text;
		// Several cases fail only in a later row, after valid ones. The old values show that the
		// whole text is checked before the first cell is written.
		EXPECT_EQ(m_loader.m_data[L::TEMPERATURE], before) << c.text;
		EXPECT_EQ(m_loader.m_timePoints, times) << c.text;
	}
}

TEST_F(ZoomingTableViewTest, germanPasteWithTwoReadingsSaysWhy) {
	setData(timePointLoader({ 0, 3600, 7200 }));
	const std::vector<double> before = m_loader.m_data[L::TEMPERATURE];
	apptest::LocaleGuard german(QLocale::German);
	select(0, 1, 0, 1);
	// A dot followed by exactly three digits could separate thousands or decimals, so 1.125 is
	// refused. The 2.5 pasted below has only one reading and is accepted.
	EXPECT_EQ(paste("1,5\n1.125\n"), "Value 1.125 in column 1 of row #2 is not a valid number.\n"
									 "'1.125' may mean 1125 or 1,125. Type the number without thousands "
									 "separators and with ',' as decimal separator.");
	EXPECT_EQ(m_loader.m_data[L::TEMPERATURE], before);
	EXPECT_EQ(paste("1,5\n2.5\n"), "");
	EXPECT_EQ(m_loader.m_data[L::TEMPERATURE], (std::vector<double>{ 1.5, 2.5, 5 }));
}

TEST_F(ZoomingTableViewTest, pasteTimeColumn) {
	setData(timePointLoader({ 0, 3600, 7200 }));
	select(0, 0, 0, 0);
	EXPECT_EQ(paste("1\t10\n2\t11\n3\t12\n"), "");
	// Plain numbers in the time column are taken as hours even though the column displays dates: 1
	// becomes 3600 s.
	EXPECT_EQ(m_loader.m_timePoints, (std::vector<double>{ 3600, 7200, 10800 }));
	EXPECT_EQ(m_loader.m_data[L::TEMPERATURE], (std::vector<double>{ 10, 11, 12 }));

	// two-digit year; a time stamp block at the end adds a row
	select(2, 0, 2, 0);
	EXPECT_EQ(paste("02.01.07 00:00:00\n03.01.07 00:00:00\n"), "");
	// 2 January is one day after the start of the year, 86400 s, and replaces the last row; 3
	// January, 172800 s, becomes a new one.
	EXPECT_EQ(m_loader.m_timePoints, (std::vector<double>{ 3600, 7200, 86400, 172800 }));
	EXPECT_EQ(m_model.rowCount(), 4);

	// cyclic data have no editable time column
	setData(cyclicLoader());
	select(0, 0, 0, 0);
	EXPECT_EQ(paste("1\t2\n"), "Cannot paste into disabled column. Please select editable column, first!");
	// The temperature column is editable, but a paste that starts in a disabled column must not
	// write there either.
	EXPECT_EQ(m_loader.m_data[L::TEMPERATURE][0], 5);
}

TEST_F(ZoomingTableViewTest, copy) {
	L c = timePointLoader({ 0, 3600, 7200 });
	c.m_data[L::TEMPERATURE] = { 1, 2.5, NA };
	setData(std::move(c));
	select(1, 0, 2, 2);
	m_view.copyToClipBoard(ZoomingTableView::COPY_VALUES);
	// The copied text is the displayed one: two decimals, "---" for the missing value, tabs
	// between the cells and a line feed after every row.
	EXPECT_EQ(QApplication::clipboard()->text(),
			  "01.01.2007  1:00:00\t2.50\t5.00\n01.01.2007  2:00:00\t---\t5.00\n");
	// with a time column no time stamps are added
	m_view.copyToClipBoard(ZoomingTableView::COPY_WITH_HEADER_AND_TIME_STAMPS);
	EXPECT_EQ(QApplication::clipboard()->text(),
			  "Date/Time\tTemperature [\u00b0C]\tRelativeHumidity [%]\n"
			  "01.01.2007  1:00:00\t2.50\t5.00\n01.01.2007  2:00:00\t---\t5.00\n");

	// copy and paste shortcuts
	QApplication::clipboard()->clear();
	// Emptied first, so that the text checked below can only come from the shortcut.
	select(0, 1, 0, 1);
	QKeyEvent copyKey(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
	QApplication::sendEvent(&m_view, &copyKey);
	EXPECT_EQ(QApplication::clipboard()->text(), "1.00\n");
	select(2, 1, 2, 1);
	QKeyEvent pasteKey(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
	QApplication::sendEvent(&m_view, &pasteKey);
	// The "1.00" copied from row 0 replaces the missing value in row 2, so copied text can be
	// pasted back.
	EXPECT_EQ(m_loader.m_data[L::TEMPERATURE][2], 1);
}

TEST(ZoomingTableView, copyWithTimeStampsWithoutTimeColumn) {
	// A plain Qt model instead of the climate model: the view has to work out by itself that there
	// is no time column. Each cell holds its row and column digits, so "10" is row 1, column 0.
	QStandardItemModel model(3, 9);
	model.setHorizontalHeaderLabels({ "A", "B" });
	for (int r = 0; r < 3; ++r)
		for (int c = 0; c < 9; ++c)
			model.setItem(r, c, new QStandardItem(QString("%1%2").arg(r).arg(c)));
	ZoomingTableView view;
	view.setModel(&model);
	EXPECT_FALSE(view.hasNonCyclicData());
	view.selectionModel()->select(QItemSelection(model.index(1, 0), model.index(2, 1)), QItemSelectionModel::Select);
	view.copyToClipBoard(ZoomingTableView::COPY_WITH_HEADER_AND_TIME_STAMPS);
	// The added stamp is the row number plus one hour, counted in the table and not in the
	// selection: row 1 reads 02:00.
	EXPECT_EQ(QApplication::clipboard()->text(),
			  "Date/Time\tA\tB\n01.01.7000 02:00\t10\t11\n01.01.7000 03:00\t20\t21\n");
	view.copyToClipBoard(ZoomingTableView::COPY_WITH_HEADER);
	EXPECT_EQ(QApplication::clipboard()->text(), "A\tB\n10\t11\n20\t21\n");
}

TEST_F(ZoomingTableViewTest, wheelZoomLimits) {
	setData(cyclicLoader());
	EXPECT_EQ(m_view.font().pointSize(), 9);
	// A delta of 120 is one notch of a usual wheel. The event goes to the viewport, which is where
	// a scroll area receives wheel input.
	auto wheel = [this](int delta, Qt::KeyboardModifiers mods) {
		QWheelEvent ev(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
					   Qt::NoScrollPhase, false);
		QApplication::sendEvent(m_view.viewport(), &ev);
	};
	wheel(120, Qt::ControlModifier);
	EXPECT_EQ(m_view.font().pointSize(), 10);
	wheel(-120, Qt::ControlModifier);
	wheel(-120, Qt::ControlModifier);
	EXPECT_EQ(m_view.font().pointSize(), 8);
	wheel(-120, Qt::NoModifier);
	EXPECT_EQ(m_view.font().pointSize(), 8);

	QFont f = m_view.font();
	// Setting the font directly puts it on the limit, where one more notch must change nothing;
	// the same is done below for the upper limit of 100.
	f.setPointSize(4);
	m_view.setFont(f);
	wheel(-120, Qt::ControlModifier);
	EXPECT_EQ(m_view.font().pointSize(), 4);
	f.setPointSize(100);
	m_view.setFont(f);
	wheel(120, Qt::ControlModifier);
	EXPECT_EQ(m_view.font().pointSize(), 100);
	// the time column is fitted to a date/time text
	EXPECT_GT(m_view.columnWidth(0), m_view.columnWidth(5) / 2);
}

TEST_F(ZoomingTableViewTest, ctrlArrowNavigation) {
	setData(timePointLoader({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
	auto key = [this](int k, Qt::KeyboardModifiers mods) {
		QKeyEvent ev(QEvent::KeyPress, k, mods);
		QApplication::sendEvent(&m_view, &ev);
	};
	// The current cell is at the bottom of this block, in row 7. Extending down must keep the top
	// at row 5, giving rows 5 to 9 and not 7 to 9.
	select(5, 2, 7, 2);
	key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
	EXPECT_EQ(m_view.currentIndex(), m_model.index(9, 2));
	const QItemSelection sel = m_view.selectionModel()->selection();
	ASSERT_EQ(sel.size(), 1);
	EXPECT_EQ(sel.first().top(), 5);
	EXPECT_EQ(sel.first().bottom(), 9);
	EXPECT_EQ(sel.first().left(), 2);
	EXPECT_EQ(sel.first().right(), 2);

	// Without Shift the current cell jumps to the edge in the direction of the key and keeps its
	// other coordinate.
	key(Qt::Key_Up, Qt::ControlModifier);
	EXPECT_EQ(m_view.currentIndex(), m_model.index(0, 2));
	key(Qt::Key_Right, Qt::ControlModifier);
	EXPECT_EQ(m_view.currentIndex(), m_model.index(0, 9));
	key(Qt::Key_Left, Qt::ControlModifier);
	EXPECT_EQ(m_view.currentIndex(), m_model.index(0, 0));
}

TEST(ClimateTableViewDialog, copyButtonCopiesWholeTable) {
	L c = cyclicLoader();
	c.m_city = "Potsdam";
	ClimateTableViewDialog dlg;
	QToolButton * button = dlg.findChild<QToolButton *>("toolButtonCopyToClipboard");
	ASSERT_NE(button, nullptr);
	EXPECT_EQ(button->toolTip(), "Copy values to clipboard");
	EXPECT_FALSE(button->icon().isNull());
	EXPECT_EQ(dlg.objectName(), "AROGUI__ClimateTableViewDialog");
	QString title;
	// show() returns only after the dialog is closed, so the steps are queued beforehand and run
	// from its event loop. Without accept() the test would not get any further.
	QTimer::singleShot(0, &dlg, [&]() {
		title = dlg.windowTitle();
		button->click();
		dlg.accept();
	});
	dlg.show(&c);
	EXPECT_EQ(title, "Climate table view Potsdam");
	const QStringList lines = QApplication::clipboard()->text().split('\n');
	// Every line ends with a line feed, so splitting gives 1 + 8760 lines and an empty last part.
	ASSERT_EQ(lines.size(), 8762); // header, 8760 rows, empty part after the last line feed
	EXPECT_TRUE(lines[0].startsWith("Date/Time\tTemperature [\u00b0C]\t"));
	EXPECT_EQ(lines[1].split('\t').size(), 10);
	EXPECT_TRUE(lines.last().isEmpty());
}
