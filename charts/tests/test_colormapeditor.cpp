// The built-in colour-map files and preset pictures, and the colour-map editor:
// display, edits, presets from files, loading and saving.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QDoubleValidator>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <tinyxml.h>

#include <ZEP_TinyXMLUtils.h>

#include <Lmp_AbstractColorGridSeriesModel.h>
#include <Lmp_AbstractVectorFieldSeriesModel.h>
#include <Lmp_ColorMap.h>
#include <Lmp_ColorMapCreator.h>
#include <Lmp_ColorMapEditWidget.h>
#include <Lmp_StopPointDelegate.h>

#include <qwt_color_map.h>

#include "ChartsGuiTestUtils.h"
#include "ChartsTestUtils.h"

using LMP::ColorMap;
using LMP::ColorMapEditWidget;
using LMP::AbstractColorGridSeriesModel;
using LMP::AbstractVectorFieldSeriesModel;
using namespace charttest;

namespace {

typedef AbstractColorGridSeriesModel CG;
typedef AbstractVectorFieldSeriesModel VF;

/*! Colour grid with one series; counts calculateGlobalMinMax() calls. */
class GridModel : public AbstractColorGridSeriesModel {
public:
	// The null argument is the parent, so each test owns its model on the stack.
	GridModel() : AbstractColorGridSeriesModel(nullptr) {}
	int seriesCount() const override { return 1; }
	void calculateGlobalMinMax() override { ++m_minMaxCalls; }
	// Starts at 0 for each model, so a test can demand that one click on the calculate button
	// makes exactly one call.
	int m_minMaxCalls = 0;
};

// The vector field counterpart of GridModel. Its roles are numbered separately, so tests that read
// or set its values must use the VF constants.
class VectorModel : public AbstractVectorFieldSeriesModel {
public:
	VectorModel() : AbstractVectorFieldSeriesModel(nullptr) {}
	int seriesCount() const override { return 1; }
	void calculateGlobalMinMax() override { ++m_minMaxCalls; }
	int m_minMaxCalls = 0;
};

// Reads the colour map of series 0 as a copy, so a map taken before an edit still holds the old
// stops afterwards. The default role fits colour grids only; a vector field needs VF_COLOR_MAP
// passed in.
ColorMap mapOf(const LMP::AbstractChartModel & m, int role = CG::CG_COLOR_MAP) {
	return m.seriesData(0, role).value<ColorMap>();
}

/*! A map with defining stops red, green (0.5) and blue, drawn with 5 stops. */
ColorMap definedMap() {
	ColorMap m;
	m.m_originalColorStops << ColorMap::ColorStop(0, Qt::red) << ColorMap::ColorStop(0.5, Qt::green)
						   << ColorMap::ColorStop(1, Qt::blue);
	// The argument counts intervals, not stops: 4 intervals give stops at 0, 0.25, 0.5, 0.75 and
	// 1, so the green defining stop is hit exactly.
	m.interpolateColorMap(4);
	return m;
}

/*! A colour-map file with the given colour stops. */
QString colorMapFileText(const QList<ColorMap::ColorStop> & stops) {
	// Only a ColorStops section is written and no OriginalColorStops, so a map read from this text
	// has no defining stops to resample. name() yields #rrggbb, which drops any alpha value.
	QString text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<GraphonColorMap fileVersion=\"1.0\">\n"
				   "\t<ColorMap>\n\t\t<Type>LinearMap</Type>\n\t\t<ColorStops>\n";
	for (int i = 0; i < stops.size(); ++i)
		text += QString("\t\t\t<ColorStop index=\"%1\" position=\"%2\" color=\"%3\" />\n")
					.arg(i).arg(stops[i].m_pos).arg(stops[i].m_color.name());
	return text + "\t\t</ColorStops>\n\t</ColorMap>\n</GraphonColorMap>\n";
}

// The assertion needs a void function and leaves only this helper, not the calling test. The file
// is flushed and closed when f goes out of scope, so it can be read as soon as the call returns.
void writeFile(const QString & path, const QString & text) {
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
	f.write(text.toUtf8());
}

/*! The editor under test with its form children. */
struct Editor {
	// The children are looked up by object name, so renaming one in the form leaves a null pointer
	// here. The directory is handed to the constructor because the editor fills its preset slots
	// from it while it is being built.
	explicit Editor(const QString & dir = QString()) : w(new ColorMapEditWidget(nullptr, dir)) {
		table = w->findChild<QTableWidget *>("stopPointTable");
		spin = w->findChild<QSpinBox *>("spinBoxCount");
	}
	QPushButton * button(const char * name) const { return w->findChild<QPushButton *>(name); }
	// Buttons are numbered from 1, whereas colorMapFromPreset() counts from 0: slot 6 is preset(6)
	// here and index 5 there.
	QToolButton * preset(int k) const { return w->findChild<QToolButton *>(QString("toolButtonPreset%1").arg(k)); }
	// Rows run against the stop order: with n stops, row r shows stop n - 1 - r. The colour sits
	// in the background role, not in the item's text.
	QColor rowColor(int row) const { return table->item(row, 0)->data(Qt::BackgroundRole).value<QColor>(); }

	// Owns the whole form; table and spin point into it and must not be used once it is gone.
	std::unique_ptr<ColorMapEditWidget>	w;
	QTableWidget	*table;
	QSpinBox		*spin;
};

/*! Accepts the next file dialog with the given file (absolute path); records its
	start directory and then runs after (which may wait for the next modal box). */
void chooseFileInNextDialog(const QString & path, QString * startDir = nullptr,
							std::function<void()> after = std::function<void()>())
{
	// Has to be armed before the click that opens the dialog, because that click does not return
	// until the dialog is closed. The path is captured by value, but startDir is a bare pointer
	// and must outlive the dialog.
	onNextModal([path, startDir, after](QWidget * w) {
		QFileDialog * d = qobject_cast<QFileDialog *>(w);
		ASSERT_NE(d, nullptr);
		// Read before the name is entered, so it shows where the editor opened the dialog and not
		// where the chosen path leads.
		if (startDir != nullptr)
			*startDir = d->directory().absolutePath();
		// typed into the name field: selectFile() leaves a focused field unchanged
		QLineEdit * name = d->findChild<QLineEdit *>("fileNameEdit");
		// The field exists only in Qt's own file dialog; a native one has no such child.
		ASSERT_NE(name, nullptr);
		name->setText(path);
		// accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
		// virtual, so the file dialog's own checks still run.
		static_cast<QDialog *>(d)->accept();
		if (after)
			after();
	});
}

} // namespace


// Runs six maps through five file variants each, checking first the raw bytes, then the parsed
// map, then the Qwt map made from it. Variant k pairs suffixes[k] with counts[k], so both arrays
// must keep the same order.
TEST(BuiltInColorMaps, AllThirtyLoadWithTheirFormat) {
	struct Map {
		const char * name;
		const char * first;
		const char * last;
	};
	const Map maps[] = {
		{ "jet", "#000080", "#800000" },
		{ "viridis", "#440154", "#fde725" },
		{ "plasma", "#0d0887", "#f0f921" },
		{ "turbo", "#30123b", "#7a0403" },
		{ "rainbow", "#8000ff", "#ff0000" },
		{ "Spectral", "#9e0142", "#5e4fa2" },
	};
	const char * suffixes[] = { "", "_30", "_50", "_100", "_300" };
	const int counts[] = { 300, 30, 50, 100, 300 };
	// Matches a whole stop line: three tabs, a position with exactly five decimals and a
	// lower-case colour.
	const QRegularExpression stopLine("^\t\t\t<ColorStop index=\"\\d+\" position=\"[01]\\.\\d{5}\" color=\"#[0-9a-f]{6}\" />$");

	// Collects messages from here on, so the check at the end proves that none of the files caused
	// one.
	CapturingMessageHandler messages;
	int loaded = 0;
	for (const Map & m : maps) {
		for (int k = 0; k < 5; ++k) {
			const QString path = QString(":/GraphonColormaps/%1%2.grcolormap").arg(m.name, suffixes[k]);
			SCOPED_TRACE(path.toStdString());
			QFile f(path);
			ASSERT_TRUE(f.open(QIODevice::ReadOnly));
			const QByteArray bytes = f.readAll();
			// The name without a suffix must be a byte-for-byte duplicate of the 300-stop file.
			if (k == 0) {
				QFile f300(QString(":/GraphonColormaps/%1_300.grcolormap").arg(m.name));
				ASSERT_TRUE(f300.open(QIODevice::ReadOnly));
				EXPECT_EQ(bytes, f300.readAll());
			}
			// CRLF everywhere, tab indentation, five-decimal positions
			EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
			EXPECT_FALSE(bytes.contains("\n "));
			int stopLines = 0;
			for (const QByteArray & line : bytes.split('\n')) {
				if (line.contains("<ColorStop ")) {
					++stopLines;
					// Splitting at the line feed leaves the carriage return at the end of each
					// line; chopped(1) removes it, or the pattern's end anchor would fail.
					EXPECT_TRUE(stopLine.match(QString::fromUtf8(line).chopped(1)).hasMatch()) << line.toStdString();
				}
			}
			EXPECT_EQ(stopLines, counts[k]);

			TiXmlDocument doc;
			ZEP::initXmlParsing();
			doc.Parse(bytes.constData(), nullptr, TIXML_ENCODING_UTF8);
			ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
			ASSERT_EQ(doc.RootElement()->ValueStr(), "GraphonColorMap");
			EXPECT_STREQ(doc.RootElement()->Attribute("fileVersion"), "1.0");
			ColorMap map;
			map.readXML(doc.RootElement()->FirstChildElement("ColorMap"));
			EXPECT_EQ(map.m_type, ColorMap::LinearMap);
			EXPECT_EQ(map.m_alphaColor, QColor("#000000"));
			// These files hold finished stops only. That decides what loading one does in the
			// editor: without defining stops it is blended anew from its end colours.
			EXPECT_TRUE(map.m_originalColorStops.isEmpty());
			const int n = map.m_colorStops.size();
			ASSERT_EQ(n, counts[k]);
			for (int i = 0; i < n; ++i) {
				// Rounding to five decimals shifts a position by up to 5e-6, and the extra 0.1e-6
				// covers floating-point error. With 300 stops, stop 1 lies at 1/299 = 0.0033445
				// and is stored as 0.00334, which is 4.5e-6 off.
				EXPECT_NEAR(map.m_colorStops[i].m_pos, double(i) / (n - 1), 5.1e-6) << i;
				if (i > 0) {
					EXPECT_GT(map.m_colorStops[i].m_pos, map.m_colorStops[i - 1].m_pos);
				}
			}
			// The ends are compared exactly, since 0 and 1 survive the rounding unchanged.
			EXPECT_EQ(map.m_colorStops.front().m_pos, 0.0);
			EXPECT_EQ(map.m_colorStops.back().m_pos, 1.0);
			EXPECT_EQ(map.m_colorStops.front().m_color.name(), m.first);
			EXPECT_EQ(map.m_colorStops.back().m_color.name(), m.last);

			// The creator hands over a raw pointer, which the unique_ptr deletes at the end of
			// each round.
			std::unique_ptr<QwtColorMap> qwtMap(LMP::ColorMapCreator::createColorMap(map, false));
			ASSERT_NE(qwtMap, nullptr);
			EXPECT_EQ(QColor(qwtMap->rgb(QwtInterval(0, 1), 1.0)).name(), m.last);
			++loaded;
		}
	}
	// Six maps times five variants; the count shows that the loops really ran over all of them.
	EXPECT_EQ(loaded, 30);
	EXPECT_TRUE(messages.m_entries.empty());
}


// Compares corner pixels with the end colours, and the two ends of row 16 with each other, since a
// vertical gradient has one colour per row.
TEST(BuiltInColorMaps, PresetPicturesAreTopToBottomGradients) {
	struct Case {
		const char * name;
		QColor top;
		QColor bottom;
	};
	const Case cases[] = {
		{ "red_yellow_blue", Qt::red, Qt::blue },
		{ "red_purple_blue", Qt::red, Qt::blue },
		{ "black_gray_white", Qt::black, Qt::white },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		QImage img(QString(":/ColorMapPresets/%1.png").arg(c.name));
		ASSERT_EQ(img.size(), QSize(32, 32));
		EXPECT_EQ(img.pixelColor(5, 0), c.top);
		EXPECT_EQ(img.pixelColor(30, 31), c.bottom);
		EXPECT_EQ(img.pixelColor(0, 16), img.pixelColor(31, 16));
	}
	QImage ryb(":/ColorMapPresets/red_yellow_blue.png");
	const QColor mid = ryb.pixelColor(0, 8);		// a quarter of the way: yellowish
	// Together the three bounds accept yellow but not a straight RGB blend from red to blue, which
	// would contain no green at all.
	EXPECT_GT(mid.red(), 200);
	EXPECT_GT(mid.green(), 200);
	EXPECT_LT(mid.blue(), 60);
}


// Follows the table from an editor without a model, through a map with a fixed range in several
// locales, to a detached editor and a refused model.
TEST(ColorMapEditor, ShowsStopsTopDownWithValues) {
	Editor e;
	EXPECT_EQ(e.table->rowCount(), 0);
	GridModel model;
	e.w->setModel(&model);
	// The default map has 11 stops and therefore 10 intervals; the spin box shows the intervals,
	// so it is always one less than the row count here.
	ASSERT_EQ(e.table->rowCount(), 11);
	EXPECT_EQ(e.spin->value(), 10);
	EXPECT_EQ(e.rowColor(0), QColor(Qt::blue));		// position 1 on top
	EXPECT_EQ(e.rowColor(10), QColor(Qt::red));
	EXPECT_TRUE(e.table->item(0, 0)->flags() & Qt::ItemIsEditable);
	// The value column is derived from the range and the stop position, so it can be neither
	// edited nor selected.
	EXPECT_EQ(e.table->item(0, 1)->flags(), Qt::NoItemFlags);

	ColorMap quarters;
	quarters.setLinearMap(Qt::red, Qt::blue, 4);
	// Autoscaling goes off because the cases below set the range by hand.
	model.setSeriesData(false, 0, CG::CG_AUTO_SCALE);
	model.setSeriesData(QVariant::fromValue(quarters), 0, CG::CG_COLOR_MAP);

	struct Case {
		const char *	name;
		QLocale::Language language;
		double			min, max;
		const char *	text;
		double			value;
	};
	// The text is that of the stop at 0.25, minimum + 0.25 * (maximum - minimum): 10 + 0.25 * 20 =
	// 15, 10 + 0.25 * 10 = 12.5 and -1 + 0.25 * 2 = -0.5.
	const Case cases[] = {
		{ "plain", QLocale::C, 10, 30, "15", 15 },
		{ "german decimal comma", QLocale::German, 10, 20, "12,5", 12.5 },
		{ "english", QLocale::English, -1, 1, "-0.5", -0.5 },
	};
	// A default-constructed QLocale holds the current default. It is put back after the loop
	// because the default locale applies to the whole process and would change number texts in
	// other tests.
	const QLocale before;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		QLocale loc(c.language);
		loc.setNumberOptions(QLocale::OmitGroupSeparator);
		// Set before the range, because it is the range change that makes the editor write its
		// texts again, now in this locale.
		QLocale::setDefault(loc);
		model.setSeriesData(c.min, 0, CG::CG_MINIMUM_Z);
		model.setSeriesData(c.max, 0, CG::CG_MAXIMUM_Z);
		ASSERT_EQ(e.table->rowCount(), 5);
		EXPECT_EQ(e.spin->value(), 4);
		// Row 3 of 5 is stop 4 - 3 = 1. The text follows the locale, while the user role keeps the
		// plain number.
		EXPECT_EQ(e.table->item(3, 1)->text(), c.text);		// the stop at 0.25
		EXPECT_DOUBLE_EQ(e.table->item(3, 1)->data(Qt::UserRole).toDouble(), c.value);
	}
	QLocale::setDefault(before);

	// detaching keeps the table; later model changes no longer reach it
	e.w->setModel(nullptr);
	// The default map would bring 11 rows, so the 5 rows still there show that the editor no
	// longer listens.
	model.setSeriesData(QVariant::fromValue(ColorMap()), 0, CG::CG_COLOR_MAP);
	EXPECT_EQ(e.table->rowCount(), 5);

	// a line chart has no colour map: refused, the editor stays detached
	class LineModel : public LMP::AbstractColorGridSeriesModel {
	public:
		// Derives from the colour grid model and overrides only the chart type. The map behind it
		// can thus still be read below, to show that the invert button left it alone.
		LineModel() : AbstractColorGridSeriesModel(nullptr) {}
		int chartType() const override { return 1; }
		int seriesCount() const override { return 1; }
		void calculateGlobalMinMax() override {}
	} line;
	CapturingMessageHandler messages;
	e.w->setModel(&line);
	EXPECT_EQ(e.table->rowCount(), 5);
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].type, ZEP::MT_ERROR);
	e.button("pushButtonInvertColorMap")->click();		// no model: nothing happens
	// The default map starts red; had the click inverted it, blue would be first.
	EXPECT_EQ(mapOf(line).m_colorStops.front().m_color, QColor(Qt::red));
}


// Emits the change signal by hand for single roles without changing any data, so the role number
// alone decides whether the table is rebuilt. Both chart types are covered because their roles are
// numbered differently.
TEST(ColorMapEditor, RedisplaysOnlyForRolesThatConcernTheMap) {
	GridModel grid;
	VectorModel vector;
	struct Case {
		LMP::AbstractChartModel * model;
		int role;
		bool redisplayed;
	};
	const Case cases[] = {
		{ &grid, CG::CG_X_GRID, false }, { &grid, CG::CG_Z_VALUES, false },
		{ &grid, CG::CG_COLOR_MAP, true }, { &grid, CG::CG_Z_RANGE, true }, { &grid, CG::CG_CONTOUR_PEN, true },
		{ &vector, VF::VF_POINT_COUNT, false }, { &vector, VF::VF_Y_COMPONENTS, false },
		{ &vector, VF::VF_RASTER_ENABLED, false }, { &vector, VF::VF_INDICATOR_ORIGIN, false },
		{ &vector, VF::VF_COLOR_MAP, true }, { &vector, VF::VF_MAGNITUDE_RANGE, true },
		{ &vector, VF::VF_SLIM_ARROW, true },
	};
	Editor e;
	// a redisplay replaces the items and so drops a mark set on one
	const int MARK = Qt::UserRole + 7;
	auto mark = [&e, MARK]() {
		// Setting data on an item makes the table signal a change, which the editor would treat as
		// a user's edit and write to the model. The blocker keeps the mark from causing the
		// redisplay it is meant to detect.
		const QSignalBlocker block(e.table);
		e.table->item(0, 0)->setData(MARK, true);
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << "chart type " << c.model->chartType() << ", role " << c.role);
		// Switches the one editor between both models; the mark is set only afterwards, since
		// showing a new model replaces the items as well.
		e.w->setModel(c.model);
		mark();
		emit c.model->seriesViewChanged(0, 0, c.role);
		// A surviving mark means the items were kept, so its validity must be the opposite of
		// redisplayed.
		EXPECT_EQ(e.table->item(0, 0)->data(MARK).isValid(), !c.redisplayed);
	}
	// a reset always redisplays
	mark();
	vector.beginResetModel();
	vector.endResetModel();
	EXPECT_FALSE(e.table->item(0, 0)->data(MARK).isValid());

	// the vector field's roles: colour map 5, autoscale 6, range 11
	vector.setSeriesData(true, 0, VF::VF_AUTO_SCALE);
	// Autoscaling was switched on just before, so finding it off proves that the button cleared
	// it.
	e.button("buttonCalculate")->click();
	EXPECT_EQ(vector.m_minMaxCalls, 1);
	EXPECT_FALSE(vector.seriesData(0, VF::VF_AUTO_SCALE).toBool());
	e.button("pushButtonInvertColorMap")->click();
	EXPECT_EQ(mapOf(vector, VF::VF_COLOR_MAP).m_colorStops.front().m_color, QColor(Qt::blue));
	// Row 0 shows the last stop, which is red once the default red-to-blue map is inverted.
	EXPECT_EQ(e.rowColor(0), QColor(Qt::red));
}


// Takes each way of editing in turn and reads the result back from the model. The steps build on
// each other: the model keeps the map left by the previous step, so their order matters.
TEST(ColorMapEditor, EditsGoIntoTheModel) {
	Editor e;
	e.w->show();
	GridModel model;
	e.w->setModel(&model);

	// a stop colour set in the table; row 2 of 11 is stop 8
	e.table->item(2, 0)->setData(Qt::BackgroundRole, QColor(Qt::green));
	// Row 2 of 11 is stop 10 - 2 = 8, at position 8/10. Only the colour may change, not the
	// position.
	EXPECT_EQ(mapOf(model).m_colorStops[8].m_color, QColor(Qt::green));
	EXPECT_DOUBLE_EQ(mapOf(model).m_colorStops[8].m_pos, 0.8);

	// the same through the delegate's colour dialog
	e.table->setCurrentCell(9, 0);
	// Opens the delegate's dialog without blocking, so the test goes on and has to find the dialog
	// among the top-level windows.
	e.table->edit(e.table->model()->index(9, 0));
	QColorDialog * dlg = nullptr;
	for (QWidget * w : QApplication::topLevelWidgets()) {
		if (QColorDialog * d = qobject_cast<QColorDialog *>(w))
			dlg = d->isVisible() ? d : dlg;
	}
	ASSERT_NE(dlg, nullptr);
	// Row 9 is stop 1. rgb() is compared because == on QColor also compares the colour model, and
	// an HSV colour differs from an equal RGB one.
	EXPECT_EQ(dlg->currentColor().rgb(), mapOf(model).m_colorStops[1].m_color.rgb());
	dlg->setCurrentColor(QColor("#123456"));
	dlg->accept();
	EXPECT_EQ(mapOf(model).m_colorStops[1].m_color, QColor("#123456"));
	EXPECT_EQ(e.rowColor(9), QColor("#123456"));
	// a cancelled dialog changes nothing
	e.table->edit(e.table->model()->index(4, 0));
	dlg = nullptr;
	// The search is repeated for the new dialog. The visibility check matters here, as the
	// accepted dialog may not have been deleted yet.
	for (QWidget * w : QApplication::topLevelWidgets()) {
		if (QColorDialog * d = qobject_cast<QColorDialog *>(w))
			dlg = d->isVisible() ? d : dlg;
	}
	ASSERT_NE(dlg, nullptr);
	const ColorMap beforeCancel = mapOf(model);
	dlg->setCurrentColor(Qt::yellow);
	dlg->reject();
	// Row 4 of 11 is stop 10 - 4 = 6.
	EXPECT_EQ(mapOf(model).m_colorStops[6].m_color, beforeCancel.m_colorStops[6].m_color);

	// HSV blend between the bottom and top rows with the interval count
	e.table->item(0, 0)->setData(Qt::BackgroundRole, QColor(Qt::yellow));
	// This map has no defining stops, so a new count builds it afresh from its end colours, red at
	// the bottom and yellow on top. Stops edited in between, such as the green one, are lost.
	e.spin->setValue(20);
	ColorMap m = mapOf(model);
	ASSERT_EQ(m.m_colorStops.size(), 21);
	EXPECT_EQ(m.m_colorStops.front().m_color, QColor(Qt::red));
	EXPECT_EQ(m.m_colorStops.back().m_color, QColor(Qt::yellow));
	// Stop 10 of 0 to 20 is the middle, so its hue is half of yellow's 1/6, about 0.083. The
	// tolerance allows for the limited precision with which QColor stores a hue.
	EXPECT_NEAR(m.m_colorStops[10].m_color.hueF(), QColor(Qt::yellow).hueF() / 2, 1e-3);
	EXPECT_EQ(e.table->rowCount(), 21);
	// A black inner stop, which must not leave a trace in the blend generated next.
	e.table->item(5, 0)->setData(Qt::BackgroundRole, QColor(Qt::black));
	e.spin->setValue(4);
	e.button("pushButtonGenerateHSVMap")->click();
	ColorMap expected;
	expected.setLinearMap(Qt::red, Qt::yellow, 4);
	m = mapOf(model);
	ASSERT_EQ(m.m_colorStops.size(), 5);
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(m.m_colorStops[i].m_color, expected.m_colorStops[i].m_color) << i;

	// with defining stops the count resamples them
	model.setSeriesData(QVariant::fromValue(definedMap()), 0, CG::CG_COLOR_MAP);
	// The spin box follows the model: 5 stops, 4 intervals.
	EXPECT_EQ(e.spin->value(), 4);
	e.spin->setValue(20);
	m = mapOf(model);
	ASSERT_EQ(m.m_colorStops.size(), 21);
	// Stop 10 lies at 10/20 = 0.5, exactly on the green defining stop. The three defining stops
	// stay as they are, so further changes of the count lose nothing.
	EXPECT_EQ(m.m_colorStops[10].m_color, QColor(Qt::green));
	EXPECT_EQ(m.m_originalColorStops.size(), 3);

	// inverting reverses both lists; twice gives the map back
	const ColorMap original = mapOf(model);
	e.button("pushButtonInvertColorMap")->click();
	m = mapOf(model);
	EXPECT_EQ(m.m_colorStops.front().m_color, QColor(Qt::blue));
	// Stop 1 of the inverted map is the old stop 19 at 0.95, so it moves to 1 - 0.95 = 0.05.
	EXPECT_DOUBLE_EQ(m.m_colorStops[1].m_pos, 1 - original.m_colorStops[19].m_pos);
	EXPECT_EQ(m.m_originalColorStops.front().m_color, QColor(Qt::blue));
	EXPECT_DOUBLE_EQ(m.m_originalColorStops[1].m_pos, 0.5);
	EXPECT_EQ(e.rowColor(0), QColor(Qt::red));
	e.button("pushButtonInvertColorMap")->click();
	m = mapOf(model);
	ASSERT_EQ(m.m_colorStops.size(), original.m_colorStops.size());
	for (int i = 0; i < m.m_colorStops.size(); ++i) {
		EXPECT_EQ(m.m_colorStops[i].m_color, original.m_colorStops[i].m_color);
		// Inverting twice computes 1 - (1 - p), which may differ from p in the last digits, so
		// exact equality would be too strict.
		EXPECT_NEAR(m.m_colorStops[i].m_pos, original.m_colorStops[i].m_pos, 1e-12);
	}

	// global minimum and maximum switch autoscaling off
	e.button("buttonCalculate")->click();
	EXPECT_EQ(model.m_minMaxCalls, 1);
	EXPECT_FALSE(model.seriesData(0, CG::CG_AUTO_SCALE).toBool());
}


// Fills a directory with more maps than there are free slots and checks the slots by their map,
// their picture and a click.
TEST(ColorMapEditor, PresetSlots) {
	QTemporaryDir dir;
	// ten files: slots 6 to 14 take the first nine in path order
	const QColor colors[] = { "#010101", "#020202", "#030303", "#040404", "#050505", "#060606", "#070707",
							  "#080808", "#090909", "#0a0a0a" };
	// The names map0 to map9 sort in the order of the colours, so slot s holds colors[s - 6] and
	// map9 is left without a slot.
	for (int i = 0; i < 10; ++i) {
		const QList<ColorMap::ColorStop> stops = { ColorMap::ColorStop(0, colors[i]),
			ColorMap::ColorStop(0.5, Qt::white), ColorMap::ColorStop(1, Qt::black) };
		writeFile(dir.filePath(QString("map%1.grcolormap").arg(i)), colorMapFileText(stops));
	}
	// Lacks the map suffix, so it must not take up a slot.
	writeFile(dir.filePath("notes.txt"), "not a map");
	Editor e(dir.path());
	GridModel model;
	e.w->setModel(&model);

	for (int slot = 6; slot <= 14; ++slot) {
		SCOPED_TRACE(slot);
		// The index is one less than the slot number. The 10 intervals asked for have no effect,
		// as the file holds no defining stops.
		const ColorMap m = e.w->colorMapFromPreset(slot - 1, 10);
		ASSERT_EQ(m.m_colorStops.size(), 3);		// stored stops, no resampling
		EXPECT_EQ(m.m_colorStops.front().m_color, colors[slot - 6]);
		// the picture: one row per stop from the top, the last colour repeated
		const QImage icon = e.preset(slot)->icon().pixmap(32, 32).toImage();
		EXPECT_EQ(icon.pixelColor(16, 0), colors[slot - 6]);
		EXPECT_EQ(icon.pixelColor(16, 1), QColor(Qt::white));
		// With three stops, row 0 has the first colour, row 1 is white and rows 2 to 31 are all
		// black.
		EXPECT_EQ(icon.pixelColor(16, 31), QColor(Qt::black));
	}

	// a built-in slot with the spin box's interval count
	e.spin->setValue(10);
	e.preset(1)->click();
	ColorMap m = mapOf(model);
	ASSERT_EQ(m.m_colorStops.size(), 11);
	EXPECT_EQ(m.m_colorStops.front().m_color, QColor("#4c00e5"));
	EXPECT_EQ(m.m_colorStops.back().m_color, QColor("#ff1900"));
	const QImage icon4 = e.preset(4)->icon().pixmap(32, 32).toImage();
	EXPECT_EQ(icon4.pixelColor(0, 0), QColor(Qt::white));
	e.preset(7)->click();
	EXPECT_EQ(mapOf(model).m_colorStops.front().m_color, colors[1]);
}


// The prefixes a_, b_ and c_ fix the path order: the single stop gets slot 6, the broken file slot
// 7, and the alpha map none.
TEST(ColorMapEditor, UnusedPresetSlotAndOddFiles) {
	QTemporaryDir dir;
	// one defining stop cannot be resampled; a broken file gives the default map
	writeFile(dir.filePath("a_single.grcolormap"),
			  "<GraphonColorMap fileVersion=\"1.0\"><ColorMap><OriginalColorStops>"
			  "<ColorStop index=\"0\" position=\"0\" color=\"#00ff00\"/></OriginalColorStops></ColorMap></GraphonColorMap>");
	writeFile(dir.filePath("b_broken.grcolormap"), "<GraphonColorMap><ColorMap>");
	writeFile(dir.filePath("c_alpha.grcolormap"),
			  "<GraphonColorMap><ColorMap><Type>AlphaMap</Type><ColorStops/></ColorMap></GraphonColorMap>");
	// files in the working directory are not scanned when no directory is given
	const QString oldCwd = QDir::currentPath();
	// Qt takes an empty path for the current directory, so a scan without a check would find the
	// files just written. The old directory is restored at once because it belongs to the whole
	// process.
	QDir::setCurrent(dir.path());
	Editor noDir;
	QDir::setCurrent(oldCwd);

	Editor e(dir.path());
	GridModel model;
	e.w->setModel(&model);
	e.spin->setValue(6);
	e.preset(6)->click();
	ColorMap m = mapOf(model);
	// The spin box asks for 6 intervals, but the single stop comes through as it is.
	ASSERT_EQ(m.m_colorStops.size(), 1);
	EXPECT_EQ(m.m_colorStops.front().m_color, QColor(Qt::green));
	// Index 6 is slot 7, the broken file: the default map keeps its 11 stops although 6 intervals
	// are asked for.
	EXPECT_EQ(e.w->colorMapFromPreset(6, 6).m_colorStops.size(), 11);

	struct Case {
		Editor *		editor;
		int				slot;
		const char *	dir;
	};
	const QString dirText = dir.path();
	// A null dir stands for the temporary directory, whose path is known only at run time; the
	// editor built without a directory shows an empty one in its message.
	Case cases[] = {
		{ &e, 8, nullptr },			// the stopless alpha map took no slot
		{ &noDir, 6, "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.slot);
		c.editor->w->setModel(&model);
		const ColorMap before = mapOf(model);
		MessageBoxRecord box;
		// Armed before the click, which returns only after the modal box has been closed.
		closeNextMessageBox(box);
		c.editor->preset(c.slot)->click();
		ASSERT_TRUE(box.shown);
		EXPECT_EQ(box.icon, QMessageBox::Critical);
		EXPECT_TRUE(box.title.isEmpty());
		EXPECT_EQ(box.text, QString("This preset is currently unused. You may save a color map in directory %1 "
									"to fill this slot.").arg(c.dir == nullptr ? dirText : QString(c.dir)));
		EXPECT_EQ(mapOf(model).m_colorStops.size(), before.m_colorStops.size());
	}

	// a file ending in a UTF-8 lead byte is read as any broken one (the parser must not
	// step past its text): the default map in the first free slot
	QTemporaryDir leadDir;
	{
		// Written as raw bytes, since a lone lead byte is not valid text and could not pass
		// through writeFile(). The enclosing block closes the file before the editor reads it.
		QFile f(leadDir.filePath("lead_byte.grcolormap"));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		// 0xF0 announces a character of four bytes but is the last byte, so a parser that trusts
		// it would step three bytes beyond the end.
		f.write(QByteArray("<GraphonColorMap b=\"") + char(0xF0));
	}
	Editor lead(leadDir.path());
	EXPECT_FALSE(lead.preset(6)->icon().isNull());
	EXPECT_TRUE(lead.preset(7)->icon().isNull());
	EXPECT_EQ(lead.w->colorMapFromPreset(5, 6).m_colorStops.size(), 11);
}


// Saves a map under several names, provokes a failing save, then loads maps with and without
// defining stops. The files saved first are used again by the later steps.
TEST(ColorMapEditor, SavesAndLoadsMapFiles) {
	QTemporaryDir dir;
	Editor e;
	GridModel model;
	e.w->setModel(&model);
	model.setSeriesData(QVariant::fromValue(definedMap()), 0, CG::CG_COLOR_MAP);

	struct SaveCase {
		const char * chosen;
		const char * written;
	};
	// The suffix is added unless the name already ends in it, and the comparison is
	// case-sensitive: the upper-case name gets a second suffix.
	const SaveCase saves[] = {
		{ "plain", "plain.grcolormap" },
		{ "with.grcolormap", "with.grcolormap" },
		{ "upper.GRCOLORMAP", "upper.GRCOLORMAP.grcolormap" },
	};
	for (const SaveCase & c : saves) {
		SCOPED_TRACE(c.chosen);
		chooseFileInNextDialog(dir.filePath(c.chosen));
		e.button("buttonSaveMap")->click();
		TiXmlDocument doc;
		ASSERT_TRUE(ZEP::loadXmlDocument(doc, dir.filePath(c.written).toStdString()));
		EXPECT_EQ(doc.RootElement()->ValueStr(), "GraphonColorMap");
		EXPECT_STREQ(doc.RootElement()->Attribute("fileVersion"), "1.0");
		EXPECT_EQ(childNames(doc.RootElement()->FirstChildElement("ColorMap")),
				  "Type ColorStops OriginalColorStops AlphaColor");
	}
	// nothing but the saved files: the temporary files were renamed
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);

	// a save that cannot be written is reported; the dialog then starts in the last directory
	const QString tooLong = dir.filePath(QString(250, 'x'));
	QString startDir;
	MessageBoxRecord box;
	// The handler for the message box is armed only after the file dialog has been accepted; armed
	// earlier, it would be waiting for the same modal window. box is captured by reference and
	// must live until the click returns.
	chooseFileInNextDialog(tooLong, &startDir, [&box]() { closeNextMessageBox(box); });
	e.button("buttonSaveMap")->click();
	EXPECT_EQ(startDir, QDir(dir.path()).absolutePath());
	ASSERT_TRUE(box.shown);
	EXPECT_EQ(box.icon, QMessageBox::Critical);
	EXPECT_EQ(box.title, "File error");
	EXPECT_TRUE(box.text.contains(tooLong)) << box.text.toStdString();
	// Still the three saved files, so the failed save left no temporary file behind.
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);

	// loading a map with defining stops resamples them to the interval count shown
	model.setSeriesData(QVariant::fromValue(ColorMap()), 0, CG::CG_COLOR_MAP);
	// The file was saved with 5 stops, so the 9 found after loading come from this count of 8
	// intervals.
	e.spin->setValue(8);
	chooseFileInNextDialog(dir.filePath("plain.grcolormap"));
	e.button("buttonLoadMap")->click();
	ColorMap m = mapOf(model);
	ASSERT_EQ(m.m_colorStops.size(), 9);
	EXPECT_EQ(m.m_originalColorStops.size(), 3);
	// Stop 4 lies at 4/8 = 0.5, on the green defining stop.
	EXPECT_EQ(m.m_colorStops[4].m_color, QColor(Qt::green));
	EXPECT_EQ(e.table->rowCount(), 9);

	// a map without them becomes the HSV blend of its end colours with that count
	QFile jet(":/GraphonColormaps/jet_30.grcolormap");
	ASSERT_TRUE(jet.open(QIODevice::ReadOnly));
	// Copied out of the resources, so that it can be chosen in the dialog like an ordinary file.
	writeFile(dir.filePath("jet.grcolormap"), QString::fromUtf8(jet.readAll()));
	chooseFileInNextDialog(dir.filePath("jet.grcolormap"));
	e.button("buttonLoadMap")->click();
	m = mapOf(model);
	ColorMap blend;
	// The first and last colour of the 30-stop file; the 28 stops in between play no part in the
	// result.
	blend.setLinearMap(QColor("#000080"), QColor("#800000"), 8);
	ASSERT_EQ(m.m_colorStops.size(), 9);
	for (int i = 0; i < 9; ++i)
		EXPECT_EQ(m.m_colorStops[i].m_color, blend.m_colorStops[i].m_color) << i;
}


// Each case loads one faulty file and checks three things: the message box, the first logged
// message and the unchanged map in the model.
TEST(ColorMapEditor, LoadErrorsAreLoggedAndShown) {
	QTemporaryDir dir;
	struct Case {
		const char * name;
		const char * content;
		// Only the beginning of the first logged message, because the rest may depend on the
		// parser or the path.
		const char * logged;
	};
	const Case cases[] = {
		{ "wrong root", "<ColorMap><ColorStops/></ColorMap>", "Expected GraphonColorMap as root node in XML file." },
		{ "no map element", "<GraphonColorMap fileVersion=\"1.0\"><Other/></GraphonColorMap>",
		  "Expected top-level 'ColorMap' element." },
		{ "truncated", "<?xml version=\"1.0\"?>\n<GraphonColorMap>\n<ColorMap>\n<ColorStops>\n<ColorStop index=\"0\"",
		  "Error in line " },
		{ "stop without colour", "<GraphonColorMap><ColorMap><ColorStops><ColorStop index=\"0\" position=\"0\"/>"
		  "</ColorStops></ColorMap></GraphonColorMap>", "Expected 'color' attribute in Series." },
		{ "position no number", "<GraphonColorMap><ColorMap><ColorStops><ColorStop index=\"0\" position=\"a\" "
		  "color=\"#ffffff\"/></ColorStops></ColorMap></GraphonColorMap>", "Could not convert 'a' into value." },
	};
	Editor e;
	GridModel model;
	e.w->setModel(&model);
	// Has 5 stops and 3 defining ones, unlike the default map with its 11 and none, so a silent
	// fall back to the default would be noticed.
	const ColorMap before = definedMap();
	model.setSeriesData(QVariant::fromValue(before), 0, CG::CG_COLOR_MAP);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const QString path = dir.filePath(QString(c.name).replace(' ', '_') + ".grcolormap");
		writeFile(path, c.content);
		CapturingMessageHandler messages;
		MessageBoxRecord box;
		chooseFileInNextDialog(path, nullptr, [&box]() { closeNextMessageBox(box); });
		e.button("buttonLoadMap")->click();
		ASSERT_TRUE(box.shown);
		EXPECT_EQ(box.icon, QMessageBox::Critical);
		EXPECT_EQ(box.title, "File error");
		EXPECT_TRUE(box.text.startsWith("Error reading color map from file. See logfile '")) << box.text.toStdString();
		ASSERT_FALSE(messages.m_entries.empty());
		// find() returning 0 means that the message starts with the expected text.
		EXPECT_EQ(messages.m_entries.front().text.find(c.logged), 0u) << messages.m_entries.front().text;
		EXPECT_EQ(messages.m_entries.front().type, ZEP::MT_ERROR);
		// A parse error also names the file, whose path is known only at run time and so cannot
		// stand in the table.
		if (std::string(c.name) == "truncated") {
			EXPECT_NE(messages.m_entries.front().text.find(" of file '" + path.toStdString() + "':\n"), std::string::npos);
		}
		EXPECT_EQ(mapOf(model).m_colorStops.size(), before.m_colorStops.size());
		EXPECT_EQ(mapOf(model).m_originalColorStops.size(), 3);
	}
}


// Calls the delegate's methods directly in the order a view would: create the editor, fill it,
// write it back. Column 3 gets a line edit, column 0 a colour dialog.
TEST(ColorMapEditor, StopPointDelegate) {
	LMP::StopPointDelegate delegate(nullptr);
	QLocale german(QLocale::German);
	// Numbers are shown with two decimals in the given locale, while other values pass through
	// unchanged.
	EXPECT_EQ(delegate.displayText(QVariant(1234.5678), german), german.toString(1234.5678, 'f', 2));
	EXPECT_EQ(delegate.displayText(QVariant(0.126), QLocale::c()), "0.13");
	EXPECT_EQ(delegate.displayText(QVariant(QString("x")), QLocale::c()), "x");

	// column 3 edits numbers as text
	QTableWidget table(1, 4);
	table.setItem(0, 3, new QTableWidgetItem);
	table.item(0, 3)->setData(Qt::EditRole, 2.0 / 3);
	const QModelIndex idx = table.model()->index(0, 3);
	QStyleOptionViewItem option;
	option.rect = QRect(3, 4, 50, 18);
	// The table is the editor's parent, yet the unique_ptr deletes it. This works because the
	// editor is declared after the table and so is destroyed first, which removes it from its
	// parent.
	std::unique_ptr<QWidget> editor(delegate.createEditor(&table, option, idx));
	QLineEdit * edit = qobject_cast<QLineEdit *>(editor.get());
	ASSERT_NE(edit, nullptr);
	ASSERT_NE(qobject_cast<const QDoubleValidator *>(edit->validator()), nullptr);
	delegate.setEditorData(edit, idx);
	// Six significant digits, more than the two decimals shown in the cell.
	EXPECT_EQ(edit->text(), "0.666667");
	edit->setText("4.5");
	delegate.setModelData(edit, table.model(), idx);
	EXPECT_EQ(table.item(0, 3)->text(), "4.5");
	delegate.updateEditorGeometry(edit, option, idx);
	EXPECT_EQ(edit->geometry(), option.rect);

	// column 0: the dialog's colour goes into the background role
	table.setItem(0, 0, new QTableWidgetItem);
	table.item(0, 0)->setData(Qt::BackgroundRole, QColor(Qt::red));
	const QModelIndex cidx = table.model()->index(0, 0);
	std::unique_ptr<QWidget> dlgEditor(delegate.createEditor(&table, option, cidx));
	QColorDialog * dlg = qobject_cast<QColorDialog *>(dlgEditor.get());
	ASSERT_NE(dlg, nullptr);
	// Must remain a window of its own despite its parent, or it would be drawn inside the table.
	EXPECT_TRUE(dlg->isWindow());
	delegate.setEditorData(dlg, cidx);
	EXPECT_EQ(dlg->currentColor(), QColor(Qt::red));
	dlg->setCurrentColor(Qt::cyan);
	delegate.setModelData(dlg, table.model(), cidx);
	EXPECT_EQ(table.item(0, 0)->data(Qt::BackgroundRole).value<QColor>().rgb(), QColor(Qt::cyan).rgb());
}


TEST(ColorMapEditor, Screenshot) {
	Editor e;
	GridModel model;
	QFile f(":/GraphonColormaps/viridis_30.grcolormap");
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	TiXmlDocument doc;
	// The temporary byte array lives until the end of this statement, which is long enough for the
	// parser to read it.
	doc.Parse(f.readAll().constData());
	ColorMap viridis;
	viridis.readXML(doc.RootElement()->FirstChildElement("ColorMap"));
	model.setSeriesData(false, 0, CG::CG_AUTO_SCALE);
	model.setSeriesData(18.0, 0, CG::CG_MINIMUM_Z);
	model.setSeriesData(26.0, 0, CG::CG_MAXIMUM_Z);
	model.setSeriesData(QVariant::fromValue(viridis), 0, CG::CG_COLOR_MAP);
	// The model is attached after it has been filled, so the picture shows the 30 stops with
	// values from 18 to 26.
	e.w->setModel(&model);
	e.w->resize(438, 393);
	e.w->show();
	// Gives the pending layout and paint events a chance to run before the picture is taken.
	QApplication::processEvents();
	const QImage shot(saveScreenshot(e.w.get(), "colormap_editor"));
	// The picture is measured in device pixels, so on a scaled display it is larger than the
	// widget's size by the pixel ratio.
	ASSERT_EQ(shot.size(), e.w->size() * e.w->devicePixelRatioF());
}
