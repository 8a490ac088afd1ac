/*
 * Drives the material selection widget the way a page and a user do: through its setters, its
 * named child widgets and mouse events sent to the table, then checks the rows, label, remarks,
 * signals and stored column widths. What the widget shows is read through the view's model, so
 * filtering and sorting are part of what is checked. The widget tests share one settings store,
 * which the fixture empties around each test, and each widget writes under a key prefix of its own
 * choice. Column widths are written when a widget is hidden and read when it is shown, so the
 * order of show, change and hide matters. The last test needs no widget: it paints single cells
 * with the item delegate and looks at the pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <Pavix_Colors.h>
#include <Pavix_MaterialDBItemDelegate.h>
#include <Pavix_MaterialDatabaseSelectionWidget.h>
#include <Pavix_MaterialTableModel.h>
#include <Pavix_MaterialTableProxyModel.h>

#include "AppSupportTestUtils.h"
#include "MaterialTestUtils.h"

using Pavix::MaterialBase;
using Pavix::MaterialCategory;
using Pavix::MaterialDatabaseSelectionWidget;
using mattest::TextMaterial;

namespace {

// Registered during static initialisation, so it is in place before the tests run. GoogleTest
// takes ownership of the object, so it must not be deleted here. Widgets, fonts and pixmaps need a
// living QApplication.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

// The widget and the tests' own QSettings objects get the same pair of names. That lets a test
// read what a widget has stored, or plant values before a widget opens.
const char * const ORG = "ZEPTest";
const char * const APP = "MaterialSelectionTest";

// The numbers are cast without a range check. As the result is a set, the order given has no
// influence on the column order, and a number given twice counts once.
QSet<MaterialBase::parameter_t> params(std::initializer_list<int> ps) {
	QSet<MaterialBase::parameter_t> s;
	for (int p : ps)
		s.insert(static_cast<MaterialBase::parameter_t>(p));
	return s;
}

/*! The set the application's pages use. */
const QSet<MaterialBase::parameter_t> APP_PARAMS = params({0, 1, 2, 3, 5, 7, 8, 9});

// Keeps the event loop turning for at least the given time, so that timers can fire; a plain sleep
// would block them. With nothing pending processEvents returns at once, and the loop simply spins
// until the time is over.
void processEventsFor(int ms) {
	QElapsedTimer t;
	t.start();
	while (t.elapsed() < ms)
		QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Returns new heap objects on every call, so two widgets never share a material. Three are
// building bricks and one is timber, the ids are unique, and only the first has remarks. The
// category, remarks and fallback checks count on this mix.
std::vector<MaterialBase*> sampleMaterials() {
	TextMaterial * a = new TextMaterial(1, "Solid brick", 1800, MaterialCategory::MC_BUILDING_BRICK);
	// The empty line in the middle is needed: the remarks are expected to show three paragraphs,
	// the second one blank.
	a->m_notes = "a\n\nb";
	TextMaterial * b = new TextMaterial(2, "Hollow brick", 900, MaterialCategory::MC_BUILDING_BRICK);
	TextMaterial * c = new TextMaterial(3, "Spruce", 450, MaterialCategory::MC_TIMBER);
	TextMaterial * d = new TextMaterial(10004, "Brick (mine)", 1500, MaterialCategory::MC_BUILDING_BRICK);
	return {a, b, c, d};
}

// Gives each test an empty settings store and short ways to reach the widget's children. The
// children are found by object name and type, so these names must match those the widget gives
// them.
class MaterialSelectionWidgetTest : public testing::Test {
protected:
	// Widths left over from an aborted run would be restored by the next widget and change the
	// computed ones.
	void SetUp() override {
		QSettings(ORG, APP).clear();
	}
	// Runs after the widgets local to the test body are destroyed, so whatever they stored on
	// hiding is removed as well.
	void TearDown() override {
		QSettings(ORG, APP).clear();
	}
	static QTableView * view(MaterialDatabaseSelectionWidget & w) { return w.findChild<QTableView*>("tableView"); }
	// The result is null when either the name or the type does not match. The callers use it
	// without a check.
	template <typename T>
	static T * child(MaterialDatabaseSelectionWidget & w, const char * name) { return w.findChild<T*>(name); }
	// Walks the view's own model, so the names come in the order shown and hidden rows are absent.
	// The column depends on the parameter set: with APP_PARAMS the name is column 2, with {2, 3,
	// 7} it is column 0.
	static QStringList visibleNames(MaterialDatabaseSelectionWidget & w, int nameColumn) {
		QStringList names;
		QAbstractItemModel * m = view(w)->model();
		for (int r = 0; r < m->rowCount(); ++r)
			names << m->index(r, nameColumn).data().toString();
		return names;
	}
};

} // namespace


// These texts also occur in the settings keys: the persistence test below finds "MaterialID" again
// as "Persist/MaterialIDColumn". A changed text therefore changes the key as well.
TEST_F(MaterialSelectionWidgetTest, ParameterDescriptions) {
	const char * const expected[16] = {
		"MaterialID", "MaterialParaView", "MaterialName", "MaterialCategory", "MaterialProductID", "MaterialProducer",
		"MaterialSource", "MaterialRho", "MaterialCet", "MaterialLambda", "MaterialMew", "MaterialW80",
		"MaterialWSat", "MaterialAw", "MaterialSd", "MaterialKair"
	};
	for (int p = 0; p < 16; ++p)
		EXPECT_EQ(MaterialDatabaseSelectionWidget::parameterDescription(static_cast<MaterialBase::parameter_t>(p)),
				  expected[p]);
	// 16 and -1 lie just outside the valid range 0 to 15 on either side. Both have to give an
	// empty text.
	EXPECT_EQ(MaterialDatabaseSelectionWidget::parameterDescription(static_cast<MaterialBase::parameter_t>(16)),
			  QString());
	EXPECT_EQ(MaterialDatabaseSelectionWidget::parameterDescription(static_cast<MaterialBase::parameter_t>(-1)),
			  QString());
}


// Covers what the constructor with a parameter set prepares, first with the full set of the
// application, then with sets that lack the producer or the name.
TEST_F(MaterialSelectionWidgetTest, SetupBuildsTableAndFilters) {
	MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Sel");
	QTableView * v = view(w);
	ASSERT_NE(v, nullptr);
	// One column for each parameter, by ascending parameter number. A column index is therefore
	// not a parameter number: the producer is parameter 5 but column 4, as parameter 4 is not in
	// the set.
	EXPECT_EQ(v->model()->columnCount(), 8);
	EXPECT_TRUE(v->verticalHeader()->isHidden());
	EXPECT_EQ(v->horizontalHeader()->sectionResizeMode(2), QHeaderView::Stretch);
	EXPECT_EQ(v->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
	// The initial sort is by the capability column, whose cells have no text. All rows of equal
	// standing keep the order of the model, which the selection test relies on.
	EXPECT_EQ(v->horizontalHeader()->sortIndicatorSection(), 1);
	EXPECT_EQ(v->horizontalHeader()->minimumSectionSize(), 30);

	// The row is one text line plus a fifth of it, at least 3 pixels. A line spacing of 14 gives
	// 14 / 5 = 2, so 3 is used and the row is 17 high; a spacing of 20 gives 20 + 4 = 24.
	const int l = QFontMetrics(QApplication::font()).lineSpacing();
	EXPECT_EQ(v->verticalHeader()->defaultSectionSize(), l + std::max(3, l / 5));
	// the capability pictures are as high as the rows
	w.setMaterials(sampleMaterials());
	EXPECT_EQ(v->model()->index(0, 1).data(Qt::DecorationRole).value<QPixmap>().height(),
			  v->verticalHeader()->defaultSectionSize());

	QComboBox * combo = child<QComboBox>(w, "comboBoxCategories");
	// Thirteen categories and the leading "All" make 14 entries, so the last category, number 12,
	// is found at index 13.
	ASSERT_EQ(combo->count(), 14);
	EXPECT_EQ(combo->itemText(0), "All");
	EXPECT_EQ(combo->itemText(8), "Timber");
	EXPECT_EQ(combo->itemText(13), "Miscellaneous");
	EXPECT_EQ(child<QLabel>(w, "labelSelectedMaterial")->text(), "Nothing");

	// isHidden() is asked, not isVisible(): the widget is never shown in this test, so isVisible()
	// would be false for every child.
	EXPECT_FALSE(child<QLineEdit>(w, "lineEditProducerFilter")->isHidden());

	// without the producer column, its filter goes; the others stay
	MaterialDatabaseSelectionWidget noProducer(params({2, 3, 7}), ORG, APP, "Sel2");
	EXPECT_TRUE(child<QLineEdit>(noProducer, "lineEditProducerFilter")->isHidden());
	EXPECT_TRUE(child<QLabel>(noProducer, "labelProducerFilterCaption")->isHidden());
	EXPECT_FALSE(child<QLineEdit>(noProducer, "lineEditSourceFilter")->isHidden());
	EXPECT_FALSE(child<QLineEdit>(noProducer, "lineEditCommentFilter")->isHidden());
	// Without id and capabilities the name moves to column 0. The stretching has to follow the
	// parameter, not a fixed column index.
	EXPECT_EQ(view(noProducer)->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
	noProducer.setMaterials(sampleMaterials());
	// The data source is not a column of this set, yet its filter still works. A single blank is
	// not an empty filter: it hides every row.
	child<QLineEdit>(noProducer, "lineEditSourceFilter")->setText(" ");
	EXPECT_EQ(view(noProducer)->model()->rowCount(), 0);

	// a set without the name: no column stretches
	MaterialDatabaseSelectionWidget noName(params({0, 7}), ORG, APP, "Sel3");
	// Qt counts the sections in stretch mode here, so this covers both columns at once.
	EXPECT_EQ(view(noName)->horizontalHeader()->stretchSectionCount(), 0);
}


// The name filter waits for a pause in the typing, while the category, producer and comment
// filters act at once. That is why only the name checks are followed by a wait.
TEST_F(MaterialSelectionWidgetTest, FiltersFromTheForm) {
	MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Sel");
	w.setMaterials(sampleMaterials());
	QAbstractItemModel * proxy = view(w)->model();
	ASSERT_EQ(proxy->rowCount(), 4);

	// typing within the delay filters once, by the last text
	int filterRuns = 0;
	// Each layoutChanged signal of the proxy is taken as one filter run. Three typed texts and one
	// setter call must add up to a single run.
	QObject::connect(proxy, &QAbstractItemModel::layoutChanged, [&filterRuns]() { ++filterRuns; });
	QLineEdit * name = child<QLineEdit>(w, "lineEditMaterialNameFilter");
	name->setText("bri");
	name->setText("bric");
	name->setText("spr");
	EXPECT_EQ(proxy->rowCount(), 4);
	// The setter takes the same delayed path as typing, so the row count is still 4 right after
	// it. It also replaces the waiting "spr": in the end three rows match "brick", where "spr"
	// would have left one.
	w.setMaterialNameFilter("brick");
	EXPECT_EQ(proxy->rowCount(), 4);
	// Must be longer than the delay of the name filter, or the old rows would still be there.
	processEventsFor(400);
	EXPECT_EQ(filterRuns, 1);
	EXPECT_EQ(proxy->rowCount(), 3);

	// the category combo box: index 0 is "All", index i is category i - 1
	QComboBox * combo = child<QComboBox>(w, "comboBoxCategories");
	// The emptied name filter has to take effect before the category is tested. With "brick" still
	// active, the timber category would leave no row at all.
	name->clear();
	processEventsFor(300);
	combo->setCurrentIndex(8);
	EXPECT_EQ(visibleNames(w, 2), QStringList{"Spruce"});
	combo->setCurrentIndex(0);
	EXPECT_EQ(proxy->rowCount(), 4);

	// The setter also writes its text into the line edit, so form and filter stay in step.
	w.setProducerFilter("nobody");
	EXPECT_EQ(child<QLineEdit>(w, "lineEditProducerFilter")->text(), "nobody");
	EXPECT_EQ(proxy->rowCount(), 0);
	w.setProducerFilter(QString());
	// Only the first sample has remarks, and the "b" stands in their third line, so the filter has
	// to search beyond the first line.
	child<QLineEdit>(w, "lineEditCommentFilter")->setText("b");
	EXPECT_EQ(visibleNames(w, 2), QStringList{"Solid brick"});
}


// Follows one widget through selection by id, by fallback, by filter and by mouse. The signal list
// grows along the way, so the order of the steps matters.
TEST_F(MaterialSelectionWidgetTest, SelectionSignalsLabelAndRemarks) {
	MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Sel");
	// The mouse events further down aim at the rectangle of a cell, which needs a view that has
	// been sized and laid out.
	w.resize(900, 500);
	w.show();
	w.setMaterials(sampleMaterials());
	QTableView * v = view(w);
	std::vector<int> selected, doubleClicked;
	QObject::connect(&w, &MaterialDatabaseSelectionWidget::materialSelected, [&](int id) { selected.push_back(id); });
	QObject::connect(&w, &MaterialDatabaseSelectionWidget::doubleClickMaterials,
					 [&](int id) { doubleClicked.push_back(id); });

	// sorted by the capability column: order of the model
	w.selectMaterial(1);
	// An assertion, as everything below builds on this row being selected. Exactly one signal is
	// allowed for one selection.
	ASSERT_EQ(selected, std::vector<int>{1});
	EXPECT_EQ(child<QLabel>(w, "labelSelectedMaterial")->text(), "1 - Solid brick");
	QTextEdit * remarks = child<QTextEdit>(w, "textEditAdditional");
	QTextDocument * doc = remarks->document();
	ASSERT_EQ(doc->blockCount(), 3);
	EXPECT_EQ(doc->findBlockByNumber(0).text(), "a");
	EXPECT_EQ(doc->findBlockByNumber(1).text(), "");
	EXPECT_EQ(doc->findBlockByNumber(2).text(), "b");
	// Filling the text must leave cursor and scroll bar at the top, so that long remarks are shown
	// from their beginning.
	EXPECT_EQ(remarks->textCursor().position(), 0);
	EXPECT_EQ(remarks->verticalScrollBar()->value(), remarks->verticalScrollBar()->minimum());

	// unknown and hidden ids select the first visible row
	w.selectMaterial(10004);
	EXPECT_EQ(selected.back(), 10004);
	EXPECT_EQ(child<QLabel>(w, "labelSelectedMaterial")->text(), "10004 - Brick (mine)");
	// This material has no remarks, so those of the row selected before must not stay behind.
	EXPECT_TRUE(doc->toPlainText().isEmpty());
	// Qt::UserRole + 1 gives the material id from any column of a row. The first id is read from
	// the table so that the check does not depend on the sort order.
	const int firstId = v->model()->index(0, 0).data(Qt::UserRole + 1).toInt();
	w.selectMaterial(-1);
	EXPECT_EQ(selected.back(), firstId);
	w.selectMaterial(4711);
	EXPECT_EQ(selected.back(), firstId); // no change, no signal
	// The three signals are 1, 10004 and the first visible id. The call with 4711 falls back to
	// the row that is already selected and adds none.
	EXPECT_EQ(selected.size(), 3u);

	// a category change keeps the remarks of a row still selected
	w.selectMaterial(1);
	QComboBox * combo = child<QComboBox>(w, "comboBoxCategories");
	combo->setCurrentIndex(3); // building brick
	EXPECT_EQ(doc->blockCount(), 3);
	// filtering the selected row away ends the selection and clears the remarks
	combo->setCurrentIndex(8); // timber
	EXPECT_FALSE(v->selectionModel()->hasSelection());
	EXPECT_TRUE(doc->toPlainText().isEmpty());
	// All rows have to be back before the double click. Under timber only one row is left, and the
	// index of row 1 below would be invalid.
	combo->setCurrentIndex(0);

	// double click: the click selects first, then the double-click signal follows
	const QModelIndex idx = v->model()->index(1, 2);
	const int id = idx.data(Qt::UserRole + 1).toInt();
	// A cell outside the visible area would put the click position outside the viewport.
	v->scrollTo(idx);
	const QPoint pos = v->visualRect(idx).center();
	// Drops the signals of the steps above, so that what follows stems from the click alone.
	selected.clear();
	// Qt reports a double click as press, release and then the double-click event. Sending them
	// one by one shows that the first click already selects while the double-click signal is still
	// silent. They go to the viewport because an item view takes its mouse input there.
	QMouseEvent press(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
	QMouseEvent release(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
	QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(v->viewport(), &press);
	QApplication::sendEvent(v->viewport(), &release);
	ASSERT_FALSE(selected.empty());
	EXPECT_EQ(selected.back(), id);
	EXPECT_TRUE(doubleClicked.empty());
	QApplication::sendEvent(v->viewport(), &dbl);
	EXPECT_EQ(doubleClicked, std::vector<int>{id});
}


// Without rows there is no first row to fall back to, so neither -1 nor an id may select or report
// anything.
TEST_F(MaterialSelectionWidgetTest, EmptyTableSelectsNothing) {
	MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Sel");
	int signals_ = 0;
	QObject::connect(&w, &MaterialDatabaseSelectionWidget::materialSelected, [&](int) { ++signals_; });
	w.selectMaterial(-1);
	w.selectMaterial(3);
	EXPECT_EQ(signals_, 0);
	EXPECT_FALSE(view(w)->selectionModel()->hasSelection());
}


// Checks that the widget passes the return values and the ownership rules of its table model on to
// the caller.
TEST_F(MaterialSelectionWidgetTest, ContentForwarding) {
	MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Sel");
	w.setMaterials(sampleMaterials());
	QAbstractItemModel * proxy = view(w)->model();
	// A refused material stays with the caller, so it may live on the stack. Its id 2 is taken by
	// "Hollow brick"; were it accepted, the model would later delete a stack object.
	TextMaterial dup(2, "dup");
	EXPECT_FALSE(w.addMaterial(&dup));
	TextMaterial unknown(77, "x");
	EXPECT_FALSE(w.changeMaterial(&unknown));
	// An accepted material belongs to the model, so it has to be a heap object that nobody else
	// deletes.
	EXPECT_TRUE(w.addMaterial(new TextMaterial(5, "Oak", 700, MaterialCategory::MC_TIMBER)));
	EXPECT_EQ(proxy->rowCount(), 5);
	// Replaces the material with the same id 5 in place. "Oak" is deleted and the number of rows
	// stays at 5.
	EXPECT_TRUE(w.changeMaterial(new TextMaterial(5, "Beech", 700, MaterialCategory::MC_TIMBER)));
	EXPECT_TRUE(visibleNames(w, 2).contains("Beech"));
	w.removeMaterial(5);
	// Removing an unknown id does nothing: the count below is 4, not 3.
	w.removeMaterial(99);
	EXPECT_EQ(proxy->rowCount(), 4);

	// before setup there is no table to take anything
	MaterialDatabaseSelectionWidget bare;
	// A widget made without a parameter set refuses the material, and the calls after it, show and
	// hide included, must return without a table to work on.
	EXPECT_FALSE(bare.addMaterial(&dup));
	bare.setMaterials(sampleMaterials());
	bare.selectMaterial(1);
	bare.show();
	bare.hide();
}


// Fixes the usable width at 1000 pixels, so that shares of the width become plain numbers, and
// adds one material whose texts are too long for such a share.
TEST_F(MaterialSelectionWidgetTest, ComputedColumnWidths) {
	MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Sel");
	std::vector<MaterialBase*> materials = sampleMaterials();
	// The concrete category has a much longer name than brick or timber, and the numbers have more
	// digits than those of the samples.
	TextMaterial * wide = new TextMaterial(10005, "Concrete", 2400.5, MaterialCategory::MC_CONCRETE);
	wide->m_cp = 12000;
	wide->m_lambda = 2.3;
	materials.push_back(wide);
	w.setMaterials(materials);
	w.resize(1100, 500);
	w.show();
	QApplication::processEvents();
	QTableView * v = view(w);
	// make the available width exactly 1000 pixels
	const int avail = v->viewport()->width() - v->verticalScrollBar()->sizeHint().width();
	// The viewport is taken to grow pixel by pixel with the window: with 960 available the window
	// gets 40 wider. The assertion below confirms it before any width is compared.
	w.resize(w.width() + 1000 - avail, 500);
	QApplication::processEvents();
	ASSERT_EQ(v->viewport()->width() - v->verticalScrollBar()->sizeHint().width(), 1000);
	w.updateColumnSizes(false);

	// the widest text of a column as the item delegate lays it out, and its header
	const QFontMetrics fm(v->font());
	// The delegate leaves the focus frame margin plus one pixel free on both sides of a text.
	const int textMargin = 2*(v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
	// Starts from what the header needs, so the result is right for an empty table and for columns
	// with short cells too.
	auto contentWidth = [&](int column) {
		int width = v->horizontalHeader()->sectionSizeHint(column);
		for (int r = 0; r < v->model()->rowCount(); ++r)
			width = std::max(width, fm.horizontalAdvance(v->model()->index(r, column).data().toString()) + textMargin);
		return width;
	};
	// columns: id, capabilities, name, category, producer, rho, cp, lambda
	// shares of the width, but never less than the id, the category and the numbers need
	EXPECT_GE(v->columnWidth(0), std::max(44, contentWidth(0)));
	// 36 pixels is exactly the width of a capability picture, so this column neither shrinks nor
	// grows with the table.
	EXPECT_EQ(v->columnWidth(1), 36);
	EXPECT_GE(v->columnWidth(3), std::max(116, contentWidth(3)));
	EXPECT_GT(v->columnWidth(3), 116); // the concrete category's name is longer
	EXPECT_EQ(v->columnWidth(4), 179);
	for (int c = 5; c < 8; ++c) {
		EXPECT_GE(v->columnWidth(c), contentWidth(c)) << "column " << c;
		EXPECT_GT(v->columnWidth(c), 30) << "column " << c;
	}
	// numbers are right-aligned
	EXPECT_EQ(v->model()->index(0, 6).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
	w.hide();
}


// Runs several widgets one after the other on the same stored keys, changing the keys in between.
// Each block depends on what the one before has left.
TEST_F(MaterialSelectionWidgetTest, ColumnWidthsPersist) {
	{
		MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Persist");
		w.resize(1000, 400);
		w.show();
		// Set after show(), since opening the widget sets the widths itself and would overwrite
		// these.
		view(w)->setColumnWidth(0, 61);
		view(w)->setColumnWidth(3, 150);
		view(w)->setColumnWidth(7, 77);
		w.hide();
	}
	QSettings s(ORG, APP);
	EXPECT_EQ(s.value("Persist/MaterialIDColumn").toInt(), 61);
	// The keys name the parameter, not the column number: column 3 is stored as the category.
	EXPECT_EQ(s.value("Persist/MaterialCategoryColumn").toInt(), 150);
	EXPECT_EQ(s.value("Persist/MaterialLambdaColumn").toInt(), 77);
	EXPECT_FALSE(s.contains("Persist/MaterialSourceColumn"));
	s.sync();
	{
		MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Persist");
		w.resize(1000, 400);
		w.show();
		EXPECT_EQ(view(w)->columnWidth(0), 61);
		EXPECT_EQ(view(w)->columnWidth(3), 150);
		EXPECT_EQ(view(w)->columnWidth(7), 77);
		w.hide();
	}
	// without the id key the widths are computed again
	{
		// The id key decides whether stored widths are used at all. With it gone the stored 150
		// would be ignored just like the broken value put in its place.
		QSettings s2(ORG, APP);
		s2.remove("Persist/MaterialIDColumn");
		s2.setValue("Persist/MaterialCategoryColumn", "not a number");
	}
	{
		MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Persist");
		w.resize(1000, 400);
		w.show();
		QTableView * v = view(w);
		const int avail = v->viewport()->width() - v->verticalScrollBar()->sizeHint().width();
		// shares of the width, widened to what the headers need
		QHeaderView * header = v->horizontalHeader();
		// The shares are cut to whole pixels. With 980 available the id gets 43.9, so 43, and the
		// category 114.17, so 114, unless the header or the lower limit of 30 for the id asks for
		// more.
		EXPECT_EQ(v->columnWidth(0), std::max({30, (int)(0.0448 * avail), header->sectionSizeHint(0)}));
		EXPECT_EQ(v->columnWidth(3), std::max((int)(0.1165 * avail), header->sectionSizeHint(3)));
		w.hide();
	}
	// a broken value reads as 0, too narrow to be taken: the computed width instead
	{
		QSettings s3(ORG, APP);
		// The id key is back, so stored widths count again and each is judged by itself: 55 is
		// taken while the category falls back.
		s3.setValue("Persist/MaterialIDColumn", 55);
		s3.setValue("Persist/MaterialCategoryColumn", "not a number");
	}
	{
		MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Persist");
		w.show();
		EXPECT_EQ(view(w)->columnWidth(0), 55);
		EXPECT_GE(view(w)->columnWidth(3), view(w)->horizontalHeader()->sectionSizeHint(3));
		w.hide();
	}
}


// The name column never opens narrower than a few words: in a narrow table it stops
// stretching and the table scrolls sideways; a squeezed width stored once is not taken again.
TEST_F(MaterialSelectionWidgetTest, NameColumnKeepsItsMinimum) {
	const int nameColumn = 2;
	// Depends on the font of the view, so it is set inside the loop and used again after it.
	int minimum = 0;
	{
		QSettings s(ORG, APP);
		// The id key has to be there, or the other stored widths would not be looked at.
		s.setValue("Narrow/MaterialIDColumn", 40);
		s.setValue("Narrow/MaterialNameColumn", 31);
		s.setValue("Narrow/MaterialCategoryColumn", 12);	// below any readable width
		s.setValue("Narrow/MaterialProducerColumn", 400);
	}
	struct Case { const char * name; int width; bool stretches; };
	// At 500 pixels the stored id and producer take 40 + 400, which leaves less than 60 for the
	// other six columns. At 1400 some 960 remain, enough for the name to stretch.
	const Case cases[] = {{"narrow", 500, false}, {"wide", 1400, true}};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Narrow");
		w.setMaterials(sampleMaterials());
		w.resize(c.width, 400);
		w.show();
		QApplication::processEvents();
		QTableView * v = view(w);
		// The least width is 20 average characters: with 7 pixels each, 140 pixels.
		minimum = 20 * v->fontMetrics().averageCharWidth();
		EXPECT_GE(v->columnWidth(nameColumn), minimum);
		EXPECT_EQ(v->horizontalHeader()->sectionResizeMode(nameColumn) == QHeaderView::Stretch, c.stretches);
		// A wide stored value is taken as it is, even where the table then has to scroll.
		EXPECT_EQ(v->columnWidth(4), 400);
		EXPECT_GE(v->columnWidth(3), v->horizontalHeader()->sectionSizeHint(3));
		w.hide();
		EXPECT_GE(QSettings(ORG, APP).value("Narrow/MaterialNameColumn").toInt(), minimum);
		// Hiding has just stored the corrected width. The squeezed one is put back so that the
		// next widget starts from it again.
		QSettings(ORG, APP).setValue("Narrow/MaterialNameColumn", 31);
	}
	// a narrow table that is widened lets the name fill the width again
	MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Narrow");
	w.resize(500, 400);
	w.show();
	QApplication::processEvents();
	EXPECT_EQ(view(w)->horizontalHeader()->sectionResizeMode(nameColumn), QHeaderView::Interactive);
	// Only the window grows here, with no new show(), so the change back to stretching has to come
	// from the resize itself.
	w.resize(1400, 400);
	QApplication::processEvents();
	EXPECT_EQ(view(w)->horizontalHeader()->sectionResizeMode(nameColumn), QHeaderView::Stretch);
	EXPECT_GT(view(w)->columnWidth(nameColumn), minimum);
}


// A filter that hides the selected row ends the selection: the label says "Nothing" and
// the page hears of it, as when the user clears the selection.
TEST_F(MaterialSelectionWidgetTest, FilterHidingTheSelectionSelectsNothing) {
	MaterialDatabaseSelectionWidget w(APP_PARAMS, ORG, APP, "Sel");
	w.resize(900, 500);
	w.show();
	w.setMaterials(sampleMaterials());
	std::vector<int> selected;
	QObject::connect(&w, &MaterialDatabaseSelectionWidget::materialSelected, [&](int id) { selected.push_back(id); });
	QLabel * label = child<QLabel>(w, "labelSelectedMaterial");
	// Each case hides the brick with another filter and takes that filter back again. The name
	// filter waits out its delay both times, otherwise a late run would reach into the next case.
	struct Case { const char * name; std::function<void()> hide; std::function<void()> undo; };
	const Case cases[] = {
		{"name", [&]() { w.setMaterialNameFilter("Spruce"); processEventsFor(400); },
				 [&]() { w.setMaterialNameFilter(QString()); processEventsFor(400); }},
		{"producer", [&]() { w.setProducerFilter("nobody"); }, [&]() { w.setProducerFilter(QString()); }},
		{"category", [&]() { child<QComboBox>(w, "comboBoxCategories")->setCurrentIndex(8); },
					 [&]() { child<QComboBox>(w, "comboBoxCategories")->setCurrentIndex(0); }},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// Taking a filter back does not bring the selection back, so every round selects anew.
		w.selectMaterial(1);
		ASSERT_EQ(label->text(), "1 - Solid brick");
		// Removes the signal of the selection just made, so that only what the filter causes is
		// left to compare.
		selected.clear();
		c.hide();
		EXPECT_FALSE(view(w)->selectionModel()->hasSelection());
		EXPECT_EQ(label->text(), "Nothing");
		// -1 stands for no selection, and it has to be sent exactly once.
		EXPECT_EQ(selected, std::vector<int>{-1});
		EXPECT_TRUE(child<QTextEdit>(w, "textEditAdditional")->toPlainText().isEmpty());
		c.undo();
		// a filter change while nothing is selected says nothing
		EXPECT_EQ(selected, std::vector<int>{-1});
	}
}


// Writing needs no id column, but reading does, as the id key marks stored widths as usable.
TEST_F(MaterialSelectionWidgetTest, WidthsWithoutIdColumnAreWrittenButNotRestored) {
	const auto set = params({2, 3, 7});
	{
		MaterialDatabaseSelectionWidget w(set, ORG, APP, "NoId");
		w.resize(1000, 400);
		w.show();
		// In this set column 1 is the category, the same parameter that is column 3 elsewhere.
		view(w)->setColumnWidth(1, 222);
		w.hide();
	}
	QSettings s(ORG, APP);
	EXPECT_EQ(s.value("NoId/MaterialCategoryColumn").toInt(), 222);
	EXPECT_FALSE(s.contains("NoId/MaterialIDColumn"));
	MaterialDatabaseSelectionWidget w(set, ORG, APP, "NoId");
	w.resize(1000, 400);
	w.show();
	EXPECT_NE(view(w)->columnWidth(1), 222);
	w.hide();
}


// Paints cells without a view and compares colours. The set {1, 2} makes column 0 the capabilities
// and column 1 the name.
TEST(MaterialDBItemDelegateTest, RowBackgrounds) {
	Pavix::MaterialTableModel model(params({1, 2}), nullptr);
	// The empty name keeps text off the pixel that is sampled.
	TextMaterial * builtIn = new TextMaterial(1, QString());
	builtIn->m_capabilities = 1;
	model.addMaterial(builtIn);
	model.addMaterial(new TextMaterial(10001, QString()));
	Pavix::MaterialDBItemDelegate delegate;

	const QColor untouched(Qt::magenta);
	// Fills the image with a colour that none of the tested backgrounds uses, paints one cell and
	// returns a pixel well inside it. Getting magenta back therefore means that nothing was
	// painted there.
	auto paintCell = [&](int row, int column, bool alternate) {
		QImage img(60, 20, QImage::Format_ARGB32);
		img.fill(untouched);
		QPainter painter(&img);
		QStyleOptionViewItem opt;
		opt.rect = QRect(0, 0, 60, 20);
		opt.state = QStyle::State_Enabled;
		if (alternate)
			opt.features |= QStyleOptionViewItem::Alternate;
		delegate.paint(&painter, opt, model.index(row, column));
		painter.end();
		return img.pixelColor(50, 10);
	};
	struct Case { int row; bool alternate; QColor color; };
	// A row with a low id switches between two shades with the alternate flag, while the row with
	// id 10001 stays white either way.
	const Case defaults[] = {
		{ 0, false, QColor("#fff4b8") },
		{ 0, true, QColor("#ffe49d") },
		{ 1, false, QColor(Qt::white) },
		{ 1, true, QColor(Qt::white) },
	};
	for (const Case & c : defaults)
		EXPECT_EQ(paintCell(c.row, 1, c.alternate).rgb(), c.color.rgb()) << c.row << " " << c.alternate;

	// Despite its name this pair colours row 0, the low id: the first for plain rows, the second
	// for alternate ones. The row with id 10001 takes the single colour of setUserColor.
	delegate.setUserDefinedColors(Qt::red, Qt::blue);
	delegate.setUserColor(Qt::green);
	EXPECT_EQ(paintCell(0, 1, false).rgb(), QColor(Qt::red).rgb());
	EXPECT_EQ(paintCell(0, 1, true).rgb(), QColor(Qt::blue).rgb());
	EXPECT_EQ(paintCell(1, 1, true).rgb(), QColor(Qt::green).rgb());
	delegate.setDefaultColors();
	EXPECT_EQ(paintCell(0, 1, true).rgb(), QColor("#ffe49d").rgb());

	delegate.setAlternatingColors(false);
	// Switched off, the delegate leaves the background alone for both kinds of material, and the
	// colours set before play no part.
	EXPECT_EQ(paintCell(0, 1, true).rgb(), untouched.rgb());
	EXPECT_EQ(paintCell(1, 1, false).rgb(), untouched.rgb());

	// capability column: the bars, never a row background
	delegate.setAlternatingColors(true);
	QImage img(60, 20, QImage::Format_ARGB32);
	img.fill(untouched);
	QPainter painter(&img);
	QStyleOptionViewItem opt;
	opt.rect = QRect(0, 0, 60, 20);
	delegate.paint(&painter, opt, model.index(0, 0));
	painter.end();
	// Capability 1 fills only the first bar, which covers x = 0 to 5. Pixel 50 lies beyond the 36
	// pixels of the picture and has to keep its colour.
	EXPECT_EQ(img.pixelColor(2, 10).rgb(), Pavix::ColorHeat.rgb());
	EXPECT_EQ(img.pixelColor(50, 10).rgb(), untouched.rgb());
}
