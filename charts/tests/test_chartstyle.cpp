// Chart styles: the style file, the group selection dialog and which settings a
// style carries into another chart; bad files and charts without a model.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <tinyxml.h>

#include <ZEP_TinyXMLUtils.h>
#include <ZEP_Unit.h>

#include <Lmp_AbstractColorGridSeriesModel.h>
#include <Lmp_BarSeriesContentModel.h>
#include <Lmp_Chart.h>
#include <Lmp_ChartFormatSelectionDialog.h>
#include <Lmp_ColorMap.h>

#include "ChartWidgetTestUtils.h"
#include "ChartsGuiTestUtils.h"
#include "ChartsTestUtils.h"

using namespace charttest;
using CM = LMP::AbstractCartesianChartModel;
using A = LMP::AbstractChartModel;
using L = LMP::AbstractLineSeriesModel;
using G = LMP::AbstractColorGridSeriesModel;
using D = LMP::ChartFormatSelectionDialog;

namespace {

/*! A colour grid without data, enough for its settings. */
class GridSettingsModel : public G {
public:
	// The parent is null, so the object is owned by whoever declares it. The tests keep it on the
	// stack and declare it before the chart that shows it, which means the chart is destroyed
	// first.
	GridSettingsModel() : G(nullptr) {}
	// Reports one series although there are no values, so that index 0 is there for the colour
	// map, contour interval and display mode that the tests set and read.
	int seriesCount() const override { return 1; }
	void calculateGlobalMinMax() override {}
};

// Finds a child check box by its object name, at any depth. A missing box is a non-fatal failure,
// because the ASSERT macros need a function returning void, so the caller still gets null and must
// not dereference it unchecked.
QCheckBox * box(QWidget * dialog, const char * name) {
	QCheckBox * b = dialog->findChild<QCheckBox *>(name);
	EXPECT_NE(b, nullptr) << name;
	return b;
}

/*! Closes the next selection dialog: unchecks the named boxes, then Ok (or Cancel). */
void answerDialog(std::vector<const char *> uncheck, bool ok = true, std::function<void(QWidget *)> look = nullptr) {
	// Must be called before the code that opens the dialog, since that code blocks until the
	// dialog is closed. The arguments are captured by value because this function has returned by
	// then. The names are bare pointers, so pass string literals.
	onNextModal([uncheck, ok, look](QWidget * w) {
		for (const char * name : uncheck)
			if (QCheckBox * b = box(w, name))
				b->setChecked(false);
		// The look callback runs after the boxes are unchecked and before the dialog closes, so it
		// sees the state that is about to be accepted or rejected.
		if (look)
			look(w);
		QDialog * d = qobject_cast<QDialog *>(w);
		// Leaves only this callback, not the test that called answerDialog.
		ASSERT_NE(d, nullptr);
		if (ok)
			d->accept();
		else
			d->reject();
	});
}

/*! A line chart of two series with a distinct look. */
void styleLines(TestLineModel & m) {
	// Two series on purpose: the copy test applies this look to a chart with three, which shows
	// what happens to a series that the style doesn't cover.
	m.append({0, 1}, {1, 2}, "a");
	m.append({0, 1}, {2, 3}, "b");
	QFont title("DejaVu Serif", 17);
	m.setData(title, A::CHART_TITLE_FONT);
	// The chart title and the x axis title are set so that a test can prove they stay behind when
	// the style is applied to a chart with titles of its own.
	m.setData("Style title", A::CHART_TITLE_TEXT);
	m.setData(true, A::CHART_AXIS_SCALES_INSIDE);
	m.setData(true, A::CHART_LEGEND_VISIBLE);
	m.setData(4, A::CHART_LEGEND_POSITION);
	m.setData(7, A::CHART_LEGEND_ALIGNMENT);
	m.setData(3, A::CHART_LEGEND_MAX_COLUMNS);
	m.setAxisData("Style x", A::AXIS_X, CM::AXIS_TITLE_TEXT);
	// Each axis gets fixed limits that no other axis shares: -5 to 50, -1 to 9 and 100 to 900. A
	// mix-up between axes would therefore show up in the checked values.
	m.setAxisData(false, A::AXIS_X, CM::AXIS_AUTOSCALE);
	m.setAxisData(-5.0, A::AXIS_X, CM::AXIS_MINIMUM);
	m.setAxisData(50.0, A::AXIS_X, CM::AXIS_MAXIMUM);
	m.setAxisData(13, A::AXIS_X, CM::AXIS_LABEL_SPACING);
	m.setAxisData(false, A::AXIS_Y1, CM::AXIS_AUTOSCALE);
	m.setAxisData(-1.0, A::AXIS_Y1, CM::AXIS_MINIMUM);
	m.setAxisData(9.0, A::AXIS_Y1, CM::AXIS_MAXIMUM);
	m.setAxisData(false, A::AXIS_Y2, CM::AXIS_AUTOSCALE);
	m.setAxisData(100.0, A::AXIS_Y2, CM::AXIS_MINIMUM);
	m.setAxisData(900.0, A::AXIS_Y2, CM::AXIS_MAXIMUM);
	// Series 0 gets a pen and a marker, series 1 only a different pen, so formats applied to the
	// wrong index are noticed.
	m.setSeriesData(QPen(Qt::darkGreen, 3, Qt::DashLine), 0, L::LS_PEN);
	m.setSeriesData(2, 0, L::LS_MARKER_STYLE);
	m.setSeriesData(QPen(Qt::magenta, 2), 1, L::LS_PEN);
}

/*! Runs f, recording and closing a message box it shows; the closer lives only while f
	runs, so that it cannot catch a later box. */
MessageBoxRecord closingBoxes(std::function<void()> f) {
	// Declared before the timer, so it is destroyed after it and the reference held by the timer's
	// callback stays valid. If no message box appears, it is returned as it was constructed.
	MessageBoxRecord rec;
	QTimer closer;
	// The timer keeps firing inside the event loop of a modal dialog, which is what lets it close
	// a box while f is still blocked. It repeats, so several boxes in a row are closed too, and
	// the record then holds the last one.
	closer.setInterval(20);
	QObject::connect(&closer, &QTimer::timeout, [&rec]() {
		QWidget * w = QApplication::activeModalWidget();
		if (QMessageBox * b = qobject_cast<QMessageBox *>(w)) {
			rec.shown = true;
			rec.text = b->text();
			rec.icon = b->icon();
		}
		// A message box is also a QDialog, so this closes it as well. Any other modal dialog is
		// rejected without being recorded, which keeps an unexpected selection dialog from hanging
		// the test.
		if (QDialog * d = qobject_cast<QDialog *>(w))
			d->reject();
	});
	closer.start();
	f();
	return rec;
}

// Gives each test its own temporary directory. GoogleTest builds a new fixture object per test, so
// files with the same name in two tests can't meet, and the directory is removed with the fixture.
class ChartStyleTest : public testing::Test {
protected:
	QString path(const char * name) const { return m_dir.filePath(name); }
	void writeFile(const char * name, const std::string & text) const {
		// The file is closed and flushed when f goes out of scope, so it is complete once this
		// function returns. An empty text still creates the file, which makes it a different case
		// from a missing one.
		QFile f(path(name));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(text.c_str());
	}
	QTemporaryDir m_dir;
};

} // namespace


TEST_F(ChartStyleTest, SavedFileHoldsTheModelsLook) {
	TestLineModel lines;
	styleLines(lines);
	LMP::Chart chart;
	chart.setModel(&lines);
	ASSERT_TRUE(chart.saveChartStyle(path("lines.xml")));
	TiXmlDocument doc;
	// Reads the file back with the XML loader instead of comparing text, so the checks don't
	// depend on white space or indentation.
	ASSERT_TRUE(ZEP::loadXmlDocument(doc, path("lines.xml").toStdString()));
	// The declaration must be the very first node; for another kind of node ToDeclaration returns
	// null.
	const TiXmlDeclaration * decl = doc.FirstChild()->ToDeclaration();
	ASSERT_NE(decl, nullptr);
	EXPECT_STREQ(decl->Version(), "1.0");
	EXPECT_STREQ(decl->Encoding(), "UTF-8");
	const TiXmlElement * root = doc.RootElement();
	EXPECT_EQ(root->ValueStr(), "GraphonStyle");
	// Joins the attribute names in document order, so one comparison covers a missing, an
	// additional and a misplaced attribute.
	std::string attributes;
	for (const TiXmlAttribute * a = root->FirstAttribute(); a; a = a->Next())
		attributes += std::string(attributes.empty() ? "" : " ") + a->Name();
	EXPECT_EQ(attributes, "xmlns xmlns:xsi xmlns:ZEP xsi:schemaLocation fileVersion");
	EXPECT_EQ(std::string(root->Attribute("xmlns:ZEP")), std::string(root->Attribute("xmlns")) + "/ZEP");
	EXPECT_EQ(std::string(root->Attribute("xsi:schemaLocation")), std::string(root->Attribute("xmlns")) + " Graphon.xsd");
	EXPECT_STREQ(root->Attribute("fileVersion"), "1.0");
	const TiXmlElement * cm = root->FirstChildElement("ChartModel");
	ASSERT_NE(cm, nullptr);
	EXPECT_STREQ(cm->Attribute("chartType"), "2D");
	EXPECT_EQ(childNames(cm), "SeriesProperties AxisProperties ChartProperties");

	GridSettingsModel grid;
	LMP::Chart gridChart;
	gridChart.setModel(&grid);
	ASSERT_TRUE(gridChart.saveChartStyle(path("grid.xml")));
	TiXmlDocument gridDoc;
	ASSERT_TRUE(ZEP::loadXmlDocument(gridDoc, path("grid.xml").toStdString()));
	cm = gridDoc.RootElement()->FirstChildElement("ChartModel");
	EXPECT_STREQ(cm->Attribute("chartType"), "3D");
	// The prefix is the 19 characters of "ColorGridProperties". It fixes which group comes first
	// and leaves open what follows it.
	EXPECT_EQ(childNames(cm).substr(0, 19), "ColorGridProperties");

	// bar charts and charts without a model have no style: nothing written, no failure
	LMP::BarSeriesContentModel bars;
	LMP::Chart barChart;
	barChart.setModel(&bars);
	EXPECT_TRUE(barChart.saveChartStyle(path("bars.xml")));
	EXPECT_TRUE(LMP::Chart().saveChartStyle(path("none.xml")));
	EXPECT_FALSE(QFile::exists(path("bars.xml")));
	EXPECT_FALSE(QFile::exists(path("none.xml")));
	// A path that can't be written gives false, whereas having nothing to write, as for the bar
	// chart above, counts as success.
	EXPECT_FALSE(chart.saveChartStyle(path("missing/dir/lines.xml")));
}


TEST_F(ChartStyleTest, ChosenGroupsAreCopiedInto) {
	TestLineModel style;
	styleLines(style);
	LMP::Chart source;
	source.setModel(&style);
	ASSERT_TRUE(source.saveChartStyle(path("lines.xml")));

	// Three series against the two of the style, with titles of their own, so that both the
	// uncovered third series and the kept titles can be checked.
	TestLineModel m;
	m.append({0, 1}, {5, 6}, "one");
	m.append({0, 1}, {5, 6}, "two");
	m.append({0, 1}, {5, 6}, "three");
	m.setData("My title", A::CHART_TITLE_TEXT);
	m.setAxisData("My x", A::AXIS_X, CM::AXIS_TITLE_TEXT);
	// Remembered before the style is applied, as the reference for the series that must stay
	// untouched.
	const QPen thirdPen = m.seriesData(2, L::LS_PEN).value<QPen>();
	LMP::Chart chart;
	chart.setModel(&m);
	// Created after the chart is filled, so that the signals of the set-up don't end up in the
	// log.
	SignalLog log(&m);
	// the plot's own polish replot comes first
	QApplication::processEvents();

	// cancelled: nothing changes and nothing is repainted
	const int replots = chart.replotCount();
	answerDialog({}, false);
	chart.applyChartStyle(path("lines.xml"));
	EXPECT_EQ(log.take(), "");
	EXPECT_EQ(chart.replotCount(), replots);

	// the legend left out, and a line style offers line formats, not the colour map
	bool mapEnabled = true;
	// Both flags start with the opposite of the expected value, so the checks fail if the callback
	// never runs.
	bool linesEnabled = false;
	answerDialog({"checkBoxLegendOptions"}, true, [&](QWidget * w) {
		mapEnabled = box(w, "checkBoxColorMap")->isEnabled();
		linesEnabled = box(w, "checkBoxLineFormats")->isEnabled() && box(w, "checkBoxLineFormats")->isChecked();
	});
	chart.applyChartStyle(path("lines.xml"));
	EXPECT_FALSE(mapEnabled);
	EXPECT_TRUE(linesEnabled);
	// One replot for the whole style, however many settings it changes. The count is still the one
	// taken before the cancelled attempt.
	EXPECT_EQ(chart.replotCount(), replots + 1);
	// general
	EXPECT_EQ(m.data(A::CHART_TITLE_FONT).value<QFont>().pointSize(), 17);
	EXPECT_TRUE(m.data(A::CHART_AXIS_SCALES_INSIDE).toBool());
	EXPECT_EQ(m.data(A::CHART_TITLE_TEXT).toString(), "My title");
	// legend not chosen
	EXPECT_NE(m.data(A::CHART_LEGEND_ALIGNMENT).toInt(), 7);
	// 7 and 3 are the values in the style file; finding them here would mean that the unchecked
	// legend group was applied after all.
	EXPECT_NE(m.data(A::CHART_LEGEND_MAX_COLUMNS).toInt(), 3);
	// axes, without their titles
	EXPECT_DOUBLE_EQ(m.axisData(A::AXIS_X, CM::AXIS_MINIMUM).toDouble(), -5);
	EXPECT_FALSE(m.axisData(A::AXIS_X, CM::AXIS_AUTOSCALE).toBool());
	EXPECT_EQ(m.axisData(A::AXIS_X, CM::AXIS_LABEL_SPACING).toInt(), 13);
	EXPECT_EQ(m.axisData(A::AXIS_X, CM::AXIS_TITLE_TEXT).toString(), "My x");
	EXPECT_DOUBLE_EQ(m.axisData(A::AXIS_Y1, CM::AXIS_MAXIMUM).toDouble(), 9);
	EXPECT_DOUBLE_EQ(m.axisData(A::AXIS_Y2, CM::AXIS_MAXIMUM).toDouble(), 900);
	// line formats of the two series the style has; the third keeps its own
	EXPECT_EQ(m.seriesData(0, L::LS_PEN).value<QPen>(), QPen(Qt::darkGreen, 3, Qt::DashLine));
	EXPECT_EQ(m.seriesData(0, L::LS_MARKER_STYLE).toInt(), 2);
	EXPECT_EQ(m.seriesData(1, L::LS_PEN).value<QPen>(), QPen(Qt::magenta, 2));
	EXPECT_EQ(m.seriesData(2, L::LS_PEN).value<QPen>(), thirdPen);
	EXPECT_EQ(m.seriesData(0, L::LS_TITLE).toString(), "one");
	// the chart follows its model
	EXPECT_DOUBLE_EQ(chart.axisInterval(QwtPlot::xBottom).minValue(), -5);
	// the dialog stays and keeps its boxes
	ASSERT_NE(chart.formatDialog(), nullptr);
	// The legend box was unchecked in the last run, and the dialog object still reports it that
	// way after it was closed.
	EXPECT_FALSE(chart.formatDialog()->selectedOptions().contains(D::LEGEND_SETTINGS));
}


TEST_F(ChartStyleTest, UnitsDecideWhatAnAxisTakesOver) {
	// Each row gives the style's units for x and the right axis, then what the chart is expected
	// to take over. The left axis is the same in every row.
	struct Case {
		const char *	styleX;
		const char *	styleY2;
		bool			xUnitCopied;
		bool			dateTimeCopied;
		bool			y2RangeCopied;
	};
	// the chart: x in seconds, y2 in W
	const Case cases[] = {
		{ "h", "kW", true, true, true },	// time units relate: unit and date-time mode
		{ "m", "kW", false, false, true },	// a length is no time
		{ "h", "C", true, true, false },	// another quantity on the right keeps its range
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.styleX << " " << c.styleY2);
		// The left axis is in K here and in C in the target chart, to set it against the right
		// axis, where a different quantity blocks the range.
		TestLineModel style(c.styleX, "K", c.styleY2);
		style.append({0, 1}, {1, 2}, "a");
		style.setAxisData(true, A::AXIS_X, CM::AXIS_DATE_TIME);
		style.setAxisData(false, A::AXIS_Y1, CM::AXIS_AUTOSCALE);
		style.setAxisData(false, A::AXIS_Y2, CM::AXIS_AUTOSCALE);
		style.setAxisData(7.0, A::AXIS_Y1, CM::AXIS_MAXIMUM);
		style.setAxisData(70.0, A::AXIS_Y2, CM::AXIS_MAXIMUM);
		// Set only to show that it is not carried over; the last check of the loop expects false
		// in every row.
		style.setAxisData(true, A::AXIS_Y2, CM::AXIS_DATE_TIME);
		LMP::Chart source;
		source.setModel(&style);
		ASSERT_TRUE(source.saveChartStyle(path("units.xml")));

		TestLineModel m("s", "C", "W");
		m.append({0, 1}, {1, 2}, "a");
		// The chart's own right-hand range ends at 3, the style's at 70. With kW against W the
		// result is 70, the plain number and not 70000; with C against W it stays 3.
		m.setAxisData(false, A::AXIS_Y2, CM::AXIS_AUTOSCALE);
		m.setAxisData(3.0, A::AXIS_Y2, CM::AXIS_MAXIMUM);
		LMP::Chart chart;
		chart.setModel(&m);
		answerDialog({});
		chart.applyChartStyle(path("units.xml"));
		// When the units are unrelated, as with m against s, the axis keeps its seconds.
		EXPECT_EQ(m.axisData(A::AXIS_X, CM::AXIS_UNIT).toUInt(), ZEP::Unit(c.xUnitCopied ? c.styleX : "s").id());
		EXPECT_EQ(m.axisData(A::AXIS_X, CM::AXIS_DATE_TIME).toBool(), c.dateTimeCopied);
		// the left axis takes the range even in another quantity (K and C share none here)
		EXPECT_DOUBLE_EQ(m.axisData(A::AXIS_Y1, CM::AXIS_MAXIMUM).toDouble(), 7);
		EXPECT_DOUBLE_EQ(m.axisData(A::AXIS_Y2, CM::AXIS_MAXIMUM).toDouble(), c.y2RangeCopied ? 70 : 3);
		// the right axis of a line chart never takes the date-time mode
		EXPECT_FALSE(m.axisData(A::AXIS_Y2, CM::AXIS_DATE_TIME).toBool());
	}
}


TEST_F(ChartStyleTest, ColourGridStyleOffersOnlyTheColourMap) {
	GridSettingsModel style;
	LMP::ColorMap map;
	// A map made with 4 has five colour stops, the count checked after the transfer.
	map.setLinearMap(Qt::black, Qt::white, 4);
	style.setSeriesData(QVariant::fromValue(map), 0, G::CG_COLOR_MAP);
	style.setSeriesData(0.5, 0, G::CG_CONTOUR_INTERVAL);
	style.setSeriesData(3, 0, G::CG_DISPLAY_MODE);
	// A general setting that has nothing to do with colours; it shows later that a grid style
	// still reaches a line chart in part.
	style.setData(true, A::CHART_AXIS_SCALES_INSIDE);
	LMP::Chart source;
	source.setModel(&style);
	ASSERT_TRUE(source.saveChartStyle(path("grid.xml")));

	// into another colour grid: the colour group arrives
	GridSettingsModel grid;
	LMP::Chart gridChart;
	gridChart.setModel(&grid);
	answerDialog({});
	gridChart.applyChartStyle(path("grid.xml"));
	EXPECT_EQ(grid.seriesData(0, G::CG_COLOR_MAP).value<LMP::ColorMap>().m_colorStops.size(), 5);
	EXPECT_DOUBLE_EQ(grid.seriesData(0, G::CG_CONTOUR_INTERVAL).toDouble(), 0.5);
	EXPECT_EQ(grid.seriesData(0, G::CG_DISPLAY_MODE).toInt(), 3);

	// into a line chart: no line formats, the colour map has nowhere to go, the rest applies
	TestLineModel lines;
	lines.append({0, 1}, {1, 2}, "a");
	const QPen pen = lines.seriesData(0, L::LS_PEN).value<QPen>();
	LMP::Chart chart;
	chart.setModel(&lines);
	// Each flag starts opposite to what is expected, so a dialog that never opened can't pass
	// unnoticed.
	bool linesEnabled = true, linesChecked = true, mapChecked = false;
	answerDialog({}, true, [&](QWidget * w) {
		linesEnabled = box(w, "checkBoxLineFormats")->isEnabled();
		linesChecked = box(w, "checkBoxLineFormats")->isChecked();
		mapChecked = box(w, "checkBoxColorMap")->isChecked();
	});
	chart.applyChartStyle(path("grid.xml"));
	EXPECT_FALSE(linesEnabled);
	EXPECT_FALSE(linesChecked);
	EXPECT_TRUE(mapChecked);
	EXPECT_TRUE(lines.data(A::CHART_AXIS_SCALES_INSIDE).toBool());
	EXPECT_EQ(lines.seriesData(0, L::LS_PEN).value<QPen>(), pen);
}


TEST_F(ChartStyleTest, BadFilesReportAndChangeNothing) {
	// Apart from the root name the content is acceptable, with a ChartModel and its type, so only
	// the root can cause the error.
	writeFile("wrongroot.xml", "<?xml version=\"1.0\"?>\n<GraphonColorMap fileVersion=\"1.0\"><ChartModel chartType=\"2D\"/></GraphonColorMap>\n");
	writeFile("nomodel.xml", "<?xml version=\"1.0\"?>\n<GraphonStyle fileVersion=\"1.0\"><Other/></GraphonStyle>\n");
	writeFile("notype.xml", "<?xml version=\"1.0\"?>\n<GraphonStyle><ChartModel/></GraphonStyle>\n");
	// ChartModel is never closed, so this fails while parsing, before any element is looked at.
	writeFile("broken.xml", "<?xml version=\"1.0\"?>\n<GraphonStyle>\n<ChartModel chartType=\"2D\">\n</GraphonStyle>\n");
	// Well-formed XML with a known structure; the failure comes only from a pen width that is not
	// a number.
	writeFile("badvalue.xml", "<?xml version=\"1.0\"?>\n<GraphonStyle><ChartModel chartType=\"2D\"><SeriesProperties>"
						  "<Series index=\"0\"><PenWidth>wide</PenWidth></Series></SeriesProperties></ChartModel></GraphonStyle>\n");
	writeFile("empty.xml", "");
	struct Case {
		const char *	file;
		const char *	logged;		// null: no message, no box
	};
	const Case cases[] = {
		{ "wrongroot.xml", "Expected GraphonStyle as root node in XML file." },
		{ "nomodel.xml", nullptr },
		{ "notype.xml", "Expected 'chartType' attribute in ChartModel tag." },
		{ "broken.xml", "Error in line " },
		{ "missing.xml", "Error in line " },
		{ "badvalue.xml", "" },
		{ "empty.xml", "Error in line " },
	};
	TestLineModel m;
	m.append({0, 1}, {1, 2}, "a");
	LMP::Chart chart;
	chart.setModel(&m);
	SignalLog log(&m);
	// The same chart and model go through every file, so anything left behind by one failure would
	// show in the log or the dialog check of a later pass.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.file);
		// A new handler for each pass, so that messages from the previous file can't satisfy the
		// search below.
		CapturingMessageHandler messages;
		const MessageBoxRecord rec = closingBoxes([&]() { chart.applyChartStyle(path(c.file)); });
		if (c.logged == nullptr) {
			EXPECT_FALSE(rec.shown);
			EXPECT_TRUE(messages.m_entries.empty());
		}
		else {
			EXPECT_TRUE(rec.shown);
			EXPECT_EQ(rec.text, "Error applying chart style from file");
			EXPECT_EQ(rec.icon, QMessageBox::Critical);
			bool found = false;
			// Text and type must match in the same entry; further entries are allowed.
			for (const CapturingMessageHandler::Entry & e : messages.m_entries)
				found = found || (e.text.find(c.logged) != std::string::npos && e.type == ZEP::MT_ERROR);
			EXPECT_TRUE(found);
		}
		EXPECT_EQ(log.take(), "");
		// no dialog was ever needed
		EXPECT_EQ(chart.formatDialog(), nullptr);
	}

	// a parse error names the file
	{
		CapturingMessageHandler messages;
		// The record is not needed here, but the call is: without it the error box would block the
		// test.
		closingBoxes([&]() { chart.applyChartStyle(path("broken.xml")); });
		ASSERT_FALSE(messages.m_entries.empty());
		EXPECT_NE(messages.m_entries.front().text.find("broken.xml"), std::string::npos);
		EXPECT_EQ(messages.m_entries.front().functionId, "[Project::readXML]");
	}

	// without a model there is nothing to apply to: no dialog, no box, no message
	LMP::Chart empty;
	CapturingMessageHandler messages;
	// The same file gives an error box when a model is set, so the silence here comes from the
	// absent model and not from the file.
	const MessageBoxRecord rec = closingBoxes([&]() { empty.applyChartStyle(path("wrongroot.xml")); });
	EXPECT_FALSE(rec.shown);
	EXPECT_TRUE(messages.m_entries.empty());
	EXPECT_EQ(empty.formatDialog(), nullptr);
}


TEST(ChartFormatSelectionDialog, BoxesOfTheGroups) {
	LMP::ChartFormatSelectionDialog d;
	EXPECT_EQ(d.objectName(), "LMP__ChartFormatSelectionDialog");
	EXPECT_EQ(d.windowTitle(), "Select settings to apply to current chart");
	EXPECT_EQ(d.size(), QSize(697, 300));
	const char * const names[] = { "checkBoxGeneralOptions", "checkBoxLegendOptions", "checkBoxAxisX",
								   "checkBoxAxisYLeft", "checkBoxAxisYRight", "checkBoxLineFormats",
								   "checkBoxColorMap" };
	// every group starts checked
	EXPECT_TRUE(box(&d, "checkBoxAll")->isChecked());
	// One option for each of the seven group boxes; "All settings" is not an option itself.
	EXPECT_EQ(d.selectedOptions().size(), 7);

	// one group off: "All settings" off, the others stay
	box(&d, "checkBoxLegendOptions")->setChecked(false);
	EXPECT_FALSE(box(&d, "checkBoxAll")->isChecked());
	EXPECT_EQ(d.selectedOptions(), (QSet<D::SettingsToTransfer>{D::GENERAL_SETTINGS, D::X_AXIS_SETTINGS,
		D::LEFT_Y_AXIS_SETTINGS, D::RIGHT_Y_AXIS_SETTINGS, D::LINE_FORMAT_SETTINGS, D::COLOR_MAP_SETTINGS}));

	// line formats and colour map exclude each other
	d.setLineFormatOptionEnabled(true);
	EXPECT_TRUE(box(&d, "checkBoxLineFormats")->isEnabled());
	EXPECT_FALSE(box(&d, "checkBoxColorMap")->isEnabled());
	EXPECT_FALSE(box(&d, "checkBoxColorMap")->isChecked());
	// "All settings" again checks every enabled box
	box(&d, "checkBoxAll")->setChecked(true);
	for (const char * n : names)
		EXPECT_EQ(box(&d, n)->isChecked(), std::string(n) != "checkBoxColorMap") << n;
	// Unchecking "All settings" by hand clears every group, unlike above, where it went off as a
	// result of one group and left the others checked.
	box(&d, "checkBoxAll")->setChecked(false);
	EXPECT_TRUE(d.selectedOptions().isEmpty());
	// Switching the mode also checks the box it enables: nothing was selected before, and now the
	// colour map alone is.
	d.setLineFormatOptionEnabled(false);
	EXPECT_EQ(d.selectedOptions(), (QSet<D::SettingsToTransfer>{D::COLOR_MAP_SETTINGS}));
	EXPECT_FALSE(box(&d, "checkBoxLineFormats")->isEnabled());
	EXPECT_NE(d.findChild<QDialogButtonBox *>("buttonBox"), nullptr);
}
