// Series list model and delegate, series and pen-style combo boxes, colour chooser.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QColorDialog>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>

#include <qwt_symbol.h>

#include <ZEP_UnitVector.h>

#include <Lmp_AbstractColorGridSeriesModel.h>
#include <Lmp_ColorEditWidget.h>
#include <Lmp_LineSeriesContentModel.h>
#include <Lmp_LineSeriesSelectionComboBox.h>
#include <Lmp_PenStyleComboBox.h>
#include <Lmp_PenStyleDelegate.h>
#include <Lmp_SeriesListDelegate.h>
#include <Lmp_SeriesListModel.h>

#include "ChartsGuiTestUtils.h"
#include "ChartsTestUtils.h"

using LMP::AbstractLineSeriesModel;
using LMP::SeriesListModel;
using namespace charttest;

namespace {

// Checks the widgets with which a user picks and styles a chart series, by driving them with
// in-memory models and by reading pixels of what they paint. TestLineModel supplies series that
// come and go in ranges and counts queries outside its range, so a stale row in a view shows up as
// a number. ModelTesterLog gathers the complaints of Qt's model tester, which runs alongside the
// list model tests. The drawing tests paint into small white images or grab a widget, then sort
// pixels into dark, light or red. The last test puts the widgets into one panel and saves a
// picture.
typedef AbstractLineSeriesModel L;

/*! Line model whose series are inserted and removed in ranges; counts queries for
	series that do not exist. */
class TestLineModel : public AbstractLineSeriesModel {
public:
	TestLineModel() : AbstractLineSeriesModel(nullptr) {}
	// An index outside the current series is counted before an invalid value goes back, so a test
	// can tell whether a view asked for a row that is gone. Valid queries go on to the base class.
	// The method is const, hence the mutable counter.
	QVariant seriesData(int seriesIndex, int role) const override {
		if (seriesIndex < 0 || seriesIndex >= seriesCount()) {
			++m_badQueries;
			return QVariant();
		}
		return AbstractLineSeriesModel::seriesData(seriesIndex, role);
	}
	const double * xValues(unsigned int) const override { return nullptr; }
	const double * yValues(unsigned int) const override { return nullptr; }

	// Both ends are inclusive: insert(0, 3) adds four series, "Series 0" to "Series 3". The titles
	// are set after the insertion is closed, and only for the new range; series moved up by it
	// keep their old titles.
	void insert(int first, int last) {
		beginInsertSeries(first, last);
		endInsertSeries();
		for (int i = first; i <= last; ++i)
			setSeriesData(QString("Series %1").arg(i), i, LS_TITLE_TEXT);
	}
	void remove(int first, int last) {
		beginRemoveSeries(first, last);
		endRemoveSeries();
	}
	// The series are cleared between the two reset calls, so a listener that reacts to the end of
	// the reset finds the model already empty.
	void reset() {
		beginResetModel();
		m_lineInformation.clear();
		endResetModel();
	}

	mutable int m_badQueries = 0;
};

/*! Collects the failure reports of QAbstractItemModelTester. */
struct ModelTesterLog {
	// A Qt message handler is a plain function without an object, so the list it fills has to be
	// static; it is emptied here to keep reports of an earlier test out. Declare the log before
	// the tester, so that the tester is destroyed while the handler is still installed.
	ModelTesterLog() { s_failures.clear(); m_previous = qInstallMessageHandler(&handler); }
	~ModelTesterLog() { qInstallMessageHandler(m_previous); }
	// Messages of other categories, and debug messages, are dropped while a log exists; they are
	// not passed on to m_previous.
	static void handler(QtMsgType type, const QMessageLogContext & ctx, const QString & msg) {
		if (type != QtDebugMsg && ctx.category != nullptr && QByteArray(ctx.category) == "qt.modeltest")
			s_failures.append(msg);
	}
	static QStringList s_failures;
	QtMessageHandler m_previous;
};
QStringList ModelTesterLog::s_failures;

ZEP::UnitVector vec(std::vector<double> v, const char * unit) {
	ZEP::UnitVector u;
	u.m_data = v;
	u.m_unit = ZEP::Unit(unit);
	return u;
}

QImage whiteImage(int w, int h) {
	QImage img(w, h, QImage::Format_RGB32);
	// The pixels of a new QImage are uninitialised, so without the fill the searches for dark or
	// red pixels would read garbage.
	img.fill(Qt::white);
	return img;
}

bool dark(const QImage & img, int x, int y) {
	return qGray(img.pixel(x, y)) < 128;
}

/*! Columns where the image has reddish pixels, as (first, last); (-1, -1) for none. */
std::pair<int, int> redColumns(const QImage & img) {
	int first = -1, last = -1;
	for (int x = 0; x < img.width(); ++x) {
		for (int y = 0; y < img.height(); ++y) {
			const QColor c = img.pixelColor(x, y);
			if (c.red() > 150 && c.green() < 120 && c.blue() < 120) {
				if (first == -1)
					first = x;
				last = x;
			}
		}
	}
	return std::make_pair(first, last);
}

} // namespace


TEST(SeriesListModel, PassesTheModelTesterThroughInsertRemoveAndReset) {
	ModelTesterLog log;
	LMP::LineSeriesContentModel chart;
	SeriesListModel list(&chart, nullptr);
	// In Warning mode a broken model rule becomes a log message instead of ending the program,
	// which is why the log is checked at the end of the test.
	QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Warning);
	QSignalSpy resets(&list, &QAbstractItemModel::modelReset);

	EXPECT_EQ(list.rowCount(), 0);
	chart.addDataSet(vec({0, 1}, "h"), vec({20, 21}, "C"), "Air");
	chart.addDataSet(vec({0, 1}, "h"), vec({18, 19}, "C"), "Surface");
	chart.addDataSet(vec({0, 1}, "h"), vec({5, 6}, "C"), "Outside");
	ASSERT_EQ(list.rowCount(), 3);
	// A row gives its title only as a tooltip and leaves the display role empty; the visible title
	// is painted by the delegate, which takes it from the chart model.
	EXPECT_EQ(list.data(list.index(1, 0), Qt::ToolTipRole), QVariant("Surface"));
	EXPECT_FALSE(list.data(list.index(1, 0), Qt::DisplayRole).isValid());
	EXPECT_FALSE(list.index(3, 0).isValid());
	EXPECT_FALSE(list.index(0, 1).isValid());
	EXPECT_EQ(list.rowCount(list.index(0, 0)), 0);

	// Removing "Surface" moves "Outside" from row 2 up to row 1.
	chart.removeDataSet(1);
	ASSERT_EQ(list.rowCount(), 2);
	EXPECT_EQ(list.data(list.index(1, 0), Qt::ToolTipRole), QVariant("Outside"));

	// a cleared chart model drops its series without removal signals
	chart.clear();
	EXPECT_EQ(list.rowCount(), 0);
	// The spy has been counting since before the first data set, so 1 also shows that the three
	// additions and the removal were passed on without a reset.
	EXPECT_EQ(resets.count(), 1);
	chart.addDataSet(vec({0, 1}, "d"), vec({1, 2}, "W"), "Heat");
	EXPECT_EQ(list.rowCount(), 1);

	list.setModel(nullptr);
	EXPECT_EQ(list.rowCount(), 0);
	EXPECT_FALSE(list.index(0, 0).isValid());
	chart.addDataSet(vec({0, 1}, "d"), vec({1, 2}, "W"), "More");		// no longer followed
	list.setModel(&chart);
	// "Heat" and the series added while the list was detached: setting the model again reads its
	// present state.
	EXPECT_EQ(list.rowCount(), 2);
	EXPECT_TRUE(log.s_failures.isEmpty()) << log.s_failures.join("\n").toStdString();

	// a model that is not a line chart has no rows
	class OtherType : public TestLineModel {
	public:
		// The class still derives from the line model and holds two series, so the empty list must
		// come from the value of chartType() and not from the C++ type.
		int chartType() const override { return 5; }
	} other;
	other.insert(0, 1);
	list.setModel(&other);
	EXPECT_EQ(list.rowCount(), 0);
	EXPECT_FALSE(list.index(0, 0).isValid());
}


TEST(LineSeriesSelectionComboBox, FollowsTheChartModel) {
	ModelTesterLog log;
	TestLineModel chart;
	chart.insert(0, 3);
	LMP::LineSeriesSelectionComboBox box(nullptr);
	EXPECT_FALSE(box.isEnabled());
	box.setModel(&chart);
	EXPECT_TRUE(box.isEnabled());
	EXPECT_EQ(box.count(), 4);
	EXPECT_EQ(box.currentIndex(), 0);
	EXPECT_FALSE(box.isEditable());
	SeriesListModel * list = qobject_cast<SeriesListModel *>(box.model());
	ASSERT_NE(list, nullptr);
	QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::Warning);

	QSignalSpy aboutToRemove(list, &QAbstractItemModel::rowsAboutToBeRemoved);
	QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
	box.setCurrentIndex(3);
	// Row 3 is selected and the two rows before it go, so the selection has to follow its series
	// to row 3 - 2 = 1. The range must arrive as one signal pair, not as one pair per row;
	// arguments 1 and 2 of the signals are the first and last row.
	chart.remove(1, 2);
	ASSERT_EQ(aboutToRemove.count(), 1);
	ASSERT_EQ(removed.count(), 1);
	EXPECT_EQ(aboutToRemove[0][1].toInt(), 1);
	EXPECT_EQ(aboutToRemove[0][2].toInt(), 2);
	EXPECT_EQ(removed[0][1].toInt(), 1);
	EXPECT_EQ(removed[0][2].toInt(), 2);
	EXPECT_EQ(box.count(), 2);
	EXPECT_EQ(box.currentIndex(), 1);		// the old series 3

	// a reset empties the list; painting then asks for no missing series
	chart.reset();
	EXPECT_EQ(box.count(), 0);
	// The box is never shown, so it gets its size by hand. grab() renders at once, which runs the
	// paint code inside the test, first for the closed box and then for the popup list.
	box.resize(200, 30);
	box.grab();
	box.view()->grab();
	EXPECT_EQ(chart.m_badQueries, 0);
	chart.insert(0, 1);
	EXPECT_EQ(box.count(), 2);
	EXPECT_EQ(box.currentIndex(), 0);
	box.grab();
	EXPECT_EQ(chart.m_badQueries, 0);
	EXPECT_TRUE(log.s_failures.isEmpty()) << log.s_failures.join("\n").toStdString();

	// another kind of model, or none, empties and disables the box
	TestLineModel second;
	second.insert(0, 0);
	box.setModel(&second);
	EXPECT_EQ(box.count(), 1);
	// A QPointer turns null when its object is destroyed, which lets the test see later whether
	// setModel() deleted the list model it replaced.
	QPointer<QAbstractItemModel> previous = box.model();
	class Grid : public LMP::AbstractColorGridSeriesModel {
	public:
		Grid() : AbstractColorGridSeriesModel(nullptr) {}
		// One series is reported, so that an empty box can only be due to the kind of model and
		// not to a lack of series.
		int seriesCount() const override { return 1; }
		void calculateGlobalMinMax() override {}
	} grid;
	// The casts give both elements the same pointer type, without which no initializer list could
	// be deduced.
	for (LMP::AbstractChartModel * m : { static_cast<LMP::AbstractChartModel *>(&grid),
										 static_cast<LMP::AbstractChartModel *>(nullptr) }) {
		box.setModel(m);
		EXPECT_EQ(box.count(), 0);
		EXPECT_FALSE(box.isEnabled());
		EXPECT_EQ(box.currentIndex(), -1);
		box.grab();
	}
	EXPECT_TRUE(previous.isNull());		// the replaced list model was deleted
	second.insert(1, 1);					// no longer connected
	EXPECT_EQ(box.count(), 0);
}


TEST(SeriesListDelegate, DrawsLineMarkerAndTitle) {
	TestLineModel chart;
	chart.insert(0, 0);
	// A one-pixel black pen, an empty title and marker style -1 (no symbol) leave nothing but the
	// line to be found in the image.
	chart.setSeriesData(QPen(Qt::black, 1), 0, L::LS_PEN);
	chart.setSeriesData(QString(), 0, L::LS_TITLE_TEXT);
	chart.setSeriesData(-1, 0, L::LS_MARKER_STYLE);

	struct LineCase {
		const char *name;
		int width;
		int lineFirst, lineLast;
	};
	// The two numbers are the first and last dark column, both inclusive, in row 8 of the 16-pixel
	// image. The line starts at column 2 in each case; it ends at 20 when there is room and at 5
	// when the row is only 20 wide.
	const LineCase lines[] = {
		{ "wide", 100, 2, 20 },
		{ "narrow", 20, 2, 5 },
		{ "line only", 5, 2, 3 },		// right edge 4 is left of the line end 5
	};
	for (const LineCase & c : lines) {
		SCOPED_TRACE(c.name);
		QImage img = whiteImage(c.width, 16);
		QPainter p(&img);
		LMP::SeriesListDelegate::paintLineSymbolText(&p, QRect(0, 0, c.width, 16), &chart, 0);
		p.end();
		// Columns outside the line are checked too, so a line that is too long fails just as one
		// that is too short.
		for (int x = 0; x < c.width; ++x)
			EXPECT_EQ(dark(img, x, 8), x >= c.lineFirst && x <= c.lineLast) << "x = " << x;
	}

	// the title starts at the line end + 4
	chart.setSeriesData(QString("Wall surface"), 0, L::LS_TITLE_TEXT);
	QImage img = whiteImage(100, 16);
	QPainter p(&img);
	LMP::SeriesListDelegate::paintLineSymbolText(&p, QRect(0, 0, 100, 16), &chart, 0);
	p.end();
	int firstText = -1;
	// The search begins right of the line's last column, 20, and leaves out row 8, where the line
	// runs. The limit of 200 is more generous than that of dark(), so that the faint edge of a
	// smoothed letter counts.
	for (int x = 21; x < 100 && firstText == -1; ++x) {
		for (int y = 0; y < 16; ++y) {
			if (y != 8 && qGray(img.pixel(x, y)) < 200) {
				firstText = x;
				break;
			}
		}
	}
	// The line end 20 plus 4 gives 24; up to three more columns are allowed for the blank space a
	// font puts before its first letter.
	EXPECT_GE(firstText, 24);
	EXPECT_LE(firstText, 27);

	// markers: at least 4 pixels, at most the row height - 2, centred over the line
	chart.setSeriesData(QString(), 0, L::LS_TITLE_TEXT);
	chart.setSeriesData(static_cast<int>(QwtSymbol::Rect), 0, L::LS_MARKER_STYLE);
	chart.setSeriesData(true, 0, L::LS_MARKER_FILLED);
	chart.setSeriesData(QColor(Qt::red), 0, L::LS_MARKER_COLOR);
	struct MarkerCase {
		const char *name;
		unsigned int size;
		int height;
		int drawn;
	};
	// Size 2 is raised to 4, size 8 is kept, and size 12 in a row 10 high is cut to 10 - 2 = 8.
	const MarkerCase markers[] = {
		{ "small raised", 2, 16, 4 },
		{ "as set", 8, 16, 8 },
		{ "limited by the row", 12, 10, 8 },
	};
	for (const MarkerCase & c : markers) {
		SCOPED_TRACE(c.name);
		chart.setSeriesData(c.size, 0, L::LS_MARKER_SIZE);
		QImage mimg = whiteImage(100, c.height);
		QPainter mp(&mimg);
		LMP::SeriesListDelegate::paintLineSymbolText(&mp, QRect(0, 0, 100, c.height), &chart, 0);
		mp.end();
		const std::pair<int, int> cols = redColumns(mimg);
		ASSERT_NE(cols.first, -1);
		EXPECT_NEAR(cols.second - cols.first + 1, c.drawn, 1);
		EXPECT_NEAR((cols.first + cols.second) / 2.0, 11, 1.5);		// middle of the line 2..20
	}
	// Marker colour and size stay set, so this shows that the style alone switches the marker off.
	chart.setSeriesData(-1, 0, L::LS_MARKER_STYLE);
	QImage none = whiteImage(100, 16);
	QPainter np(&none);
	LMP::SeriesListDelegate::paintLineSymbolText(&np, QRect(0, 0, 100, 16), &chart, 0);
	np.end();
	EXPECT_EQ(redColumns(none).first, -1);
}


TEST(PenStyleComboBox, ItemsSignalAndDrawing) {
	LMP::PenStyleComboBox box(nullptr);
	ASSERT_EQ(box.count(), 7);
	for (int i = 0; i < 7; ++i) {
		// The row number equals the Qt::PenStyle value, from 0 for NoPen to 6 for CustomDashLine.
		// The code below relies on this when it uses a style as a row.
		EXPECT_EQ(box.itemData(i).toInt(), i);
		EXPECT_TRUE(box.itemText(i).isEmpty());
	}
	EXPECT_FALSE(box.isEditable());
	QList<Qt::PenStyle> emitted;
	QObject::connect(&box, QOverload<Qt::PenStyle>::of(&LMP::PenStyleComboBox::currentIndexChanged),
					 [&emitted](Qt::PenStyle s) { emitted.append(s); });
	box.setCurrentStyle(Qt::DotLine);
	EXPECT_EQ(box.currentStyle(), Qt::DotLine);
	// Imitates a choice in the popup: row 4 becomes current in the view and is then handed to the
	// box. Row 4 is DashDotLine, and each of the two changes must emit exactly one signal.
	box.view()->setCurrentIndex(box.model()->index(4, 0));
	box.setCurrentIndex(box.view()->currentIndex().row());
	EXPECT_EQ(emitted, (QList<Qt::PenStyle>{ Qt::DotLine, Qt::DashDotLine }));

	// the closed box and the popup rows draw sample lines in their styles
	box.resize(160, 30);
	struct Case {
		Qt::PenStyle style;
		bool gaps;
	};
	const Case cases[] = { { Qt::SolidLine, false }, { Qt::DotLine, true }, { Qt::DashLine, true } };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.style);
		box.setCurrentStyle(c.style);
		const QImage shot = box.grab().toImage();
		const int y = shot.height() / 2;
		int darkCount = 0, lightCount = 0;
		// Samples 80 columns of the middle row, away from both ends of the 160-pixel box, where
		// frame and arrow would disturb the count. A solid line may leave at most 10 of them
		// light; a broken one must leave more.
		for (int x = 20; x < 100; ++x)
			(qGray(shot.pixel(x, y)) < 100 ? darkCount : lightCount) += 1;
		EXPECT_GT(darkCount, 20);
		EXPECT_EQ(lightCount > 10, c.gaps);

		LMP::PenStyleDelegate delegate(nullptr);
		QImage row = whiteImage(100, 12);
		QPainter p(&row);
		QStyleOptionViewItem option;
		option.rect = QRect(0, 0, 100, 12);
		delegate.paint(&p, option, box.model()->index(c.style, 0));
		p.end();
		EXPECT_TRUE(dark(row, 2, 6));
		// A dot or dash pattern may end in a gap, so only the solid line has to be dark at the
		// right end.
		EXPECT_TRUE(dark(row, 97, 6) || c.gaps);
		EXPECT_FALSE(dark(row, 0, 6));		// the square cap of the 2-pixel pen reaches x = 1
		EXPECT_FALSE(dark(row, 99, 6));
	}
}


TEST(ColorEditWidget, SetsAndChoosesColours) {
	LMP::ColorEditWidget w("Line colour", nullptr);
	EXPECT_EQ(w.findChild<QLabel *>()->text(), "Line colour");
	EXPECT_EQ(w.maximumHeight(), 30);
	w.setColor(QColor("#336699"));
	EXPECT_EQ(w.color(), QColor("#336699"));
	w.setLabel("Fill");
	EXPECT_EQ(w.findChild<QLabel *>()->text(), "Fill");

	QList<QColor> selected;
	QObject::connect(&w, &LMP::ColorEditWidget::colorSelected, [&selected](QColor c) { selected.append(c); });
	QPushButton * button = w.findChild<QPushButton *>();
	ASSERT_NE(button, nullptr);

	QColor startColor;
	// The action is registered before the click, because click() returns only after the modal
	// dialog has been closed. Here yellow is chosen but the dialog rejected: the widget must keep
	// its colour and emit nothing.
	onNextModal([&startColor](QWidget * dlg) {
		QColorDialog * d = qobject_cast<QColorDialog *>(dlg);
		ASSERT_NE(d, nullptr);
		startColor = d->currentColor();
		d->setCurrentColor(Qt::yellow);
		d->reject();
	});
	button->click();
	// rgb() compares the 8-bit channels only; QColor's own comparison also looks at the colour
	// model, which may differ for a colour that went through the dialog.
	EXPECT_EQ(startColor.rgb(), QColor("#336699").rgb());
	EXPECT_TRUE(selected.isEmpty());
	EXPECT_EQ(w.color(), QColor("#336699"));

	onNextModal([](QWidget * dlg) {
		QColorDialog * d = qobject_cast<QColorDialog *>(dlg);
		ASSERT_NE(d, nullptr);
		d->setCurrentColor(QColor("#a0b0c0"));
		d->accept();
	});
	button->click();
	ASSERT_EQ(selected.size(), 1);
	EXPECT_EQ(selected[0].rgb(), QColor("#a0b0c0").rgb());
	EXPECT_EQ(w.color().rgb(), QColor("#a0b0c0").rgb());
}


TEST(SeriesEditWidgets, Screenshot) {
	TestLineModel chart;
	chart.insert(0, 3);
	// The last title is much longer than the 320-pixel panel can show, so the picture includes a
	// text that does not fit.
	const char * titles[] = { "Air temperature", "Operative temperature", "Outside air",
							  "Surface temperature of the north wall behind the cupboard" };
	const QColor colors[] = { QColor("#c0392b"), QColor("#2471a3"), QColor("#229954"), QColor("#7d3c98") };
	const int styles[] = { -1, QwtSymbol::Ellipse, QwtSymbol::Rect, QwtSymbol::Triangle };
	for (int i = 0; i < 4; ++i) {
		chart.setSeriesData(QString(titles[i]), i, L::LS_TITLE_TEXT);
		chart.setSeriesData(QPen(colors[i], 2, i == 2 ? Qt::DashLine : Qt::SolidLine), i, L::LS_PEN);
		chart.setSeriesData(styles[i], i, L::LS_MARKER_STYLE);
		chart.setSeriesData(8u, i, L::LS_MARKER_SIZE);
		chart.setSeriesData(i != 3, i, L::LS_MARKER_FILLED);
		chart.setSeriesData(colors[i], i, L::LS_MARKER_COLOR);
	}
	// Declared after the chart, the panel and its child widgets are destroyed first, while the
	// model they show still exists.
	QWidget panel;
	QFormLayout * form = new QFormLayout(&panel);
	LMP::LineSeriesSelectionComboBox * series = new LMP::LineSeriesSelectionComboBox(&panel);
	series->setModel(&chart);
	series->setCurrentIndex(1);
	form->addRow("Series:", series);
	SeriesListModel * list = new SeriesListModel(&chart, &panel);
	QListView * view = new QListView(&panel);
	view->setModel(list);
	// A view does not take ownership of its delegate; the view is passed as parent so that it gets
	// deleted.
	view->setItemDelegate(new LMP::SeriesListDelegate(list, view));
	view->setFixedHeight(90);
	form->addRow("All series:", view);
	LMP::PenStyleComboBox * pen = new LMP::PenStyleComboBox(&panel);
	pen->setCurrentStyle(Qt::DashDotLine);
	form->addRow("Pen style:", pen);
	LMP::ColorEditWidget * color = new LMP::ColorEditWidget("Marker colour", &panel);
	color->setColor(colors[1]);
	form->addRow(color);
	panel.resize(320, 220);
	panel.show();
	QApplication::processEvents();
	// The picture is not compared with a reference. The test requires only that an image was
	// produced and that painting asked for no series that does not exist.
	const QImage shot(saveScreenshot(&panel, "series_edit_widgets"));
	EXPECT_FALSE(shot.isNull());
	EXPECT_EQ(chart.m_badQueries, 0);
}
