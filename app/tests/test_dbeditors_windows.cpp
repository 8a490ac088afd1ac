// Window type and shading type pages in detail: the built-in row delegate, the window
// type model and filters, both window type editors, the window type chooser, and the
// shading type model and editor.
#include "AppGuiTestUtils.h"

#include <functional>
#include <memory>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <Pavix_ValidatingLineEdit.h>

#include <MV_Database.h>

#include "DBModelDelegate.h"
#include "ShadingDBModel.h"
#include "ShadingDBWidget.h"
#include "ShadingEditWidget.h"
#include "WindowDBModel.h"
#include "WindowDBProxyModel.h"
#include "WindowEditWidget.h"
#include "WindowEditWidget_2.h"
#include "WindowSelectionWidget.h"
#include "common/DBPagesFixture.h"

// Works the window and shading type pages the way a user would: entries go in through child
// widgets found by object name, and results are read from the database object, the model's roles
// and the widgets' text, colours and pixels. Apart from the row delegate's test, the cases fill a
// local MV::Database, put a model on it and hand both to an editor, page or filter. An accepted
// edit ends in the database, sets m_modified and is announced by the model. As that flag stays
// set, a test clears it before checking that a later step changes nothing.
static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);
// The comma expression calls initResources() while this file's statics are initialised, before a
// test body runs; the bool merely gives the call a place to stand. Statics in one file are
// initialised top to bottom, so the environment above is registered first.
static const bool resources = (dbpages::initResources(), true);

namespace {

using dbpages::child;

/*! The curve of a window type editor's plot. */
QwtPlotCurve * curveOf(QWidget * editor) {
	// The list is already filtered to Rtti_PlotCurve, which is what the static_cast relies on. A
	// plot without a curve gives nullptr, so callers assert on the result before they read
	// samples.
	const QwtPlotItemList items = editor->findChild<QwtPlot *>("shgcPlot")->itemList(QwtPlotItem::Rtti_PlotCurve);
	return items.isEmpty() ? nullptr : static_cast<QwtPlotCurve *>(items.first());
}

/*! The decoration of column 1 (validity) of the row of index, as an image. */
QImage validityIcon(const QModelIndex & index) {
	// QIcon has no comparison operator, so icons are compared as pixels at a fixed size of 16.
	return index.sibling(index.row(), 1).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
}

// Takes the same route to 16 pixels as validityIcon(), which makes the two images comparable. A
// path that cannot be loaded gives a null image, and two null images are equal.
QImage iconFile(const char * path) {
	return QIcon(path).pixmap(16).toImage();
}

std::vector<double> column(QTableWidget * table, int c) {
	std::vector<double> v;
	for (int r = 0; r < table->rowCount(); ++r)
		v.push_back(table->item(r, c)->text().toDouble());
	return v;
}

} // namespace


// --- built-in row delegate ----------------------------------------------------

TEST(DBModelDelegate, BuiltInRowsAreYellowWithDarkRedText) {
	QStandardItemModel model(2, 1);
	model.setData(model.index(0, 0), "WWWWWWWW");
	// UserRole + 1 is the role that marks a row as built-in; the delegate is expected to colour by
	// it alone, as both rows carry the same text.
	model.setData(model.index(0, 0), true, Qt::UserRole + 1);
	model.setData(model.index(1, 0), "WWWWWWWW");
	model.setData(model.index(1, 0), false, Qt::UserRole + 1);
	DBModelDelegate delegate(nullptr);
	QItemDelegate plain;

	// Paints one row straight into an image, so no view is needed. The option carries what a view
	// would normally supply: the rectangle, the enabled state, the font and the alternate-row
	// flag.
	auto paint = [&](const QAbstractItemDelegate & d, int row, bool alternate) {
		QImage img(160, 30, QImage::Format_RGB32);
		img.fill(Qt::white);
		QPainter p(&img);
		QStyleOptionViewItem opt;
		opt.rect = img.rect();
		opt.state = QStyle::State_Enabled;
		opt.font = QFont("DejaVu Sans", 14);
		if (alternate)
			opt.features |= QStyleOptionViewItem::Alternate;
		d.paint(&p, opt, model.index(row, 0));
		return img;
	};
	// Needs one pixel of exactly this colour; blended pixels at the edges of the letters do not
	// count.
	auto hasColour = [](const QImage & img, QColor c) {
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x)
				if (img.pixelColor(x, y) == c)
					return true;
		return false;
	};
	const QImage even = paint(delegate, 0, false);
	// Pixel (155, 2) lies near the top right corner of the 160 x 30 image, where the row's
	// background is expected rather than its text.
	EXPECT_EQ(even.pixelColor(155, 2), QColor("#fff4b8"));
	EXPECT_TRUE(hasColour(even, QColor("#760000")));
	EXPECT_EQ(paint(delegate, 0, true).pixelColor(155, 2), QColor("#ffe49d"));
	// a user row, and a model that does not answer the role, look as plain painting
	EXPECT_EQ(paint(delegate, 1, false), paint(plain, 1, false));
	// Nothing is stored under UserRole + 1 here, so data() returns an invalid QVariant and
	// toBool() turns that into false: a model that does not know the role reads like one with user
	// rows.
	QStandardItemModel other(1, 1);
	other.setData(other.index(0, 0), "WWWWWWWW");
	EXPECT_FALSE(other.index(0, 0).data(Qt::UserRole + 1).toBool());
}


// --- window type model and filters --------------------------------------------

// The data source text of the built-in window types is ours and shown translated; a user's
// own text stays as typed, even when it reads the same.
TEST(WindowDBModel, BuiltInDataSourceInGerman) {
	MV::Database db;
	dbpages::fillDatabase(db);
	// Both types get the same text, so a difference in what is shown can come only from one being
	// built-in.
	db.m_windows[dbpages::DOUBLE_GLAZING].m_dataSource = "Typical values";
	db.m_windows[dbpages::USER_WINDOW].m_dataSource = "Typical values";
	// Set up before the model and the editor are built, and held in a named object so that it
	// lives until the end of the test.
	const apptest::LanguageScope german("de");
	WindowDBModel model(nullptr, &db);
	const QModelIndex builtin = model.indexById(dbpages::DOUBLE_GLAZING);
	const QModelIndex user = model.indexById(dbpages::USER_WINDOW);
	EXPECT_EQ(builtin.sibling(builtin.row(), 6).data().toString(), "Typische Werte");
	EXPECT_EQ(user.sibling(user.row(), 6).data().toString(), "Typical values");
	WindowEditWidget_2 editor(nullptr, &db, &model);
	editor.updateInput(int(dbpages::DOUBLE_GLAZING));
	EXPECT_EQ(child<QLineEdit>(&editor, "lineEditDataSource")->text(), "Typische Werte");
	// the stored text stays as the database file has it
	EXPECT_EQ(db.m_windows[dbpages::DOUBLE_GLAZING].m_dataSource, "Typical values");
}


TEST(WindowDBModel, NewTypeRowHeadersAndRoles) {
	MV::Database db;
	dbpages::fillDatabase(db);
	WindowDBModel model(nullptr, &db);
	// Returns the index of the new row, whose UserRole holds the id. Later steps go from that
	// index to the other columns with sibling().
	const QModelIndex added = model.addWindowType();
	EXPECT_EQ(added.data(Qt::UserRole).toUInt(), unsigned(dbpages::NEXT_USER_ID));
	// One entry for each of the columns 0 to 8. Column 1 has no text because it carries the
	// validity icon; the three numbers are the new type's defaults, shown with two decimals.
	const QStringList expected = {"10002", "", "<New Window Type>", "1.80", "0.65", "0.90", "", "", ""};
	for (int c = 0; c < 9; ++c) {
		SCOPED_TRACE(c);
		EXPECT_EQ(added.sibling(added.row(), c).data().toString(), expected[c]);
		EXPECT_FALSE(added.sibling(added.row(), c).data(Qt::UserRole + 1).toBool());
		EXPECT_EQ(added.sibling(added.row(), c).data(Qt::DecorationRole).isValid(), c == 1);
	}
	EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Id"));
	EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).isValid()); // the validity icon
	EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Name"));
	EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Uw [W/m²K]"));
	// sibling() takes an absolute row, so this reads column 5 of the first row, not of the row
	// indexById() found. It shows that the built-in role is answered outside the name column too.
	EXPECT_TRUE(model.indexById(dbpages::DOUBLE_GLAZING).sibling(0, 5).data(Qt::UserRole + 1).toBool());
	EXPECT_FALSE(model.indexById(4711).isValid());
	EXPECT_TRUE(db.m_modified);
}


// The producer filter is split at blanks into words, and a row passes if one word matches its
// whole producer text without regard to case. The glazing filter applies in addition.
TEST(WindowDBProxyModel, WildcardWordsAndGlazingKind) {
	MV::Database db;
	dbpages::fillDatabase(db);
	db.windowById(dbpages::DOUBLE_GLAZING)->m_producer = "ACME Windows";
	WindowDBModel model(nullptr, &db);
	WindowDBProxyModel proxy(nullptr);
	proxy.setSourceModel(&model);
	struct Case {
		const char *		name;
		QString				producer;
		int					glazing;
		QList<unsigned int>	ids;
	};
	// The producers are "ACME Windows" (5), "ACME" (6) and "Zeta windows" (10001). So "acme" finds
	// 6 alone, "acme*" finds 5 and 6, and "zeta* acme" finds 6 and 10001. An empty filter lets
	// everything through, while one made of blanks holds no word that could match. For the glazing
	// kind, 5 and -1 both let every row pass.
	const Case cases[] = {
		{"no filter", "", 5, {5, 6, 10001, 20000}},
		{"case does not matter, whole text only", "acme", 5, {6}},
		{"a star extends the word", "acme*", 5, {5, 6}},
		{"either word", "zeta* acme", 5, {6, 10001}},
		{"a star alone matches an empty producer", "*", 5, {5, 6, 10001, 20000}},
		{"blanks only hide everything", "   ", 5, {}},
		{"triple glazing only", "", 2, {6}},
		{"-1 means every kind", "", -1, {5, 6, 10001, 20000}},
	};
	// The proxy is reused, so both filters are set in each round; otherwise a case would inherit
	// the one before.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		proxy.setProducerFilter(c.producer);
		proxy.setGlazingKindFilter(c.glazing);
		QList<unsigned int> ids;
		for (int r = 0; r < proxy.rowCount(); ++r)
			ids << proxy.index(r, 0).data(Qt::UserRole).toUInt();
		EXPECT_EQ(ids, c.ids);
	}
	// sorting goes by name in code unit order, whatever the column
	proxy.setProducerFilter(QString());
	// The last case left the glazing filter at -1, so with the producer filter cleared all four
	// rows take part.
	proxy.sort(7, Qt::AscendingOrder);
	QStringList names;
	for (int r = 0; r < proxy.rowCount(); ++r)
		names << proxy.index(r, 2).data().toString();
	// Capitals come before small letters in code unit order, which puts "my window" after "Triple
	// glazing".
	EXPECT_EQ(names, (QStringList() << "Double glazing" << "Project window" << "Triple glazing" << "my window"));
}


// --- window type editors ------------------------------------------------------

namespace {

// Holds a filled database, a model on it and an editor on both, with a count of the model's
// dataChanged signals. The members are built in the order they are declared, whatever the
// initialiser list says: db must come before model and model before editor. The comma expression
// fills db just before the model is built on it.
struct WindowEditorFixture {
	WindowEditorFixture() : model((dbpages::fillDatabase(db), nullptr), &db), editor(nullptr, &db, &model) {
		table = editor.findChild<QTableWidget *>("tableWidget");
		spin = editor.findChild<QSpinBox *>("spinBox");
		// The lambda keeps the fixture's address, so the fixture must stay where it was built. The
		// connection ends with the model, which is a member too.
		QObject::connect(&model, &QAbstractItemModel::dataChanged, [this]() { ++announced; });
	}
	// The pointer is dereferenced unchecked, so the id must exist in the database.
	MV::WindowType & type(unsigned int id) { return *db.windowById(id); }

	MV::Database		db;
	WindowDBModel		model;
	WindowEditWidget_2	editor;
	// Both widgets belong to the editor; the fixture only points at them.
	QTableWidget		*table;
	QSpinBox			*spin;
	int					announced = 0;
};

} // namespace


TEST(WindowEditWidget_2, NewTypeCurvePointsAndNumbers) {
	WindowEditorFixture f;
	const unsigned int id = f.model.addWindowType().data(Qt::UserRole).toUInt();
	// addWindowType() has set the flag. Cleared here, it can show that merely displaying a type
	// does not modify the database.
	f.db.setModified(false);
	f.editor.updateInput(static_cast<int>(id));
	EXPECT_EQ(child<QLineEdit>(&f.editor, "lineEditNameDe")->text(), QString("<Neuer Fenstertyp>"));
	EXPECT_EQ(child<QLineEdit>(&f.editor, "lineEditU")->text(), QString("1.8"));
	EXPECT_EQ(child<QComboBox>(&f.editor, "comboBoxGlazingType")->currentText(), QString("Miscellaneous"));
	EXPECT_EQ(column(f.table, 0), (std::vector<double>{0, 90}));
	EXPECT_EQ(f.spin->value(), 2);
	ASSERT_NE(curveOf(&f.editor), nullptr);
	// The curve plots the relative value times g: 1 x 0.65 for a new type. Once g is 0.5, the same
	// relative 1 is drawn at 0.5.
	EXPECT_DOUBLE_EQ(curveOf(&f.editor)->sample(0).y(), 0.65);
	EXPECT_FALSE(f.db.m_modified);

	// g moves the curve, not the relative values in the table
	dbpages::enterText(child<QLineEdit>(&f.editor, "lineEditg"), "0.5");
	EXPECT_DOUBLE_EQ(curveOf(&f.editor)->sample(1).y(), 0.5);
	EXPECT_EQ(column(f.table, 1), (std::vector<double>{1, 1}));

	// Growing from 2 to 4 adds two points, each halfway between the last inner angle and 90: first
	// 45, then (45 + 90) / 2 = 67.5. Shrinking drops the point just before 90, so 0 and 90 stay.
	f.spin->setValue(4);
	EXPECT_EQ(column(f.table, 0), (std::vector<double>{0, 45, 67.5, 90}));
	f.spin->setValue(3);
	EXPECT_EQ(column(f.table, 0), (std::vector<double>{0, 45, 90}));
	f.spin->setValue(2);
	EXPECT_EQ(column(f.table, 0), (std::vector<double>{0, 90}));
	EXPECT_TRUE(f.db.m_modified);

	// a U-value below the tolerance is unchanged, -2 is refused: the type keeps its value
	QLineEdit * u = child<QLineEdit>(&f.editor, "lineEditU");
	// This differs from the stored 1.8 by about 1e-14.
	dbpages::enterText(u, "1.80000000000001");
	EXPECT_DOUBLE_EQ(f.type(id).m_uValue, 1.8);
	dbpages::waitMs(120);
	dbpages::enterText(u, "-2");
	EXPECT_DOUBLE_EQ(f.type(id).m_uValue, 1.8);
	EXPECT_EQ(u->palette().color(QPalette::Base), QColor("#ff7777"));
	// The refused -2 colours the field but never reaches the type, so the row keeps its valid
	// icon.
	EXPECT_EQ(validityIcon(f.model.indexById(id)), iconFile(":/gfx/ok_16x16.png"));
}


// Each new point halves the last gap before 90 degrees; from 55 points on the new angle
// would equal 90 and be dropped, so the editor refuses with a message and changes nothing.
TEST(WindowEditWidget_2, PointCountBeyondWhatTheCurveCanHoldIsRefused) {
	WindowEditorFixture f;
	const unsigned int id = f.model.addWindowType().data(Qt::UserRole).toUInt();
	f.editor.updateInput(static_cast<int>(id));
	// The 53 new angles run 45, 67.5, 78.75 and so on towards 90. Doubles just below 90 are 2^-46
	// apart, about 1.4e-14. With 55 points the last inner angle is one such step below 90, and the
	// next midpoint rounds to 90 itself.
	f.spin->setValue(55);
	ASSERT_EQ(f.type(id).m_relativeSHGC.size(), 55u);
	f.db.setModified(false);
	f.announced = 0;

	// 56 is the first count past the limit, 99 one far beyond it; in both cases the spin box,
	// table, curve, flag and signal count must stay as they were.
	for (int count : {56, 99}) {
		SCOPED_TRACE(count);
		QString message;
		// Must be registered before setValue(), which does not return until the modal box is
		// closed. ASSERT_NE leaves the function it stands in with a plain return, so this lambda
		// has to return void.
		apptest::onNextModal([&message](QWidget * w) {
			auto * box = qobject_cast<QMessageBox *>(w);
			ASSERT_NE(box, nullptr);
			message = box->text();
			box->accept();
		});
		f.spin->setValue(count);
		EXPECT_TRUE(message.startsWith("The curve cannot take more than 55 points here")) << message.toStdString();
		EXPECT_EQ(f.spin->value(), 55);
		EXPECT_EQ(f.table->rowCount(), 55);
		EXPECT_EQ(f.type(id).m_relativeSHGC.size(), 55u);
		EXPECT_FALSE(f.db.m_modified);
		EXPECT_EQ(f.announced, 0);
	}

	// two points that are stored already: nothing to mark modified
	f.spin->setValue(2);
	EXPECT_TRUE(f.db.m_modified);
	f.db.setModified(false);
	f.announced = 0;
	f.editor.updateInput(static_cast<int>(id));
	// Emitted by hand because setValue(2) on a box that already holds 2 sends no signal, and the
	// editor's handler would not run.
	emit f.spin->valueChanged(2);
	EXPECT_FALSE(f.db.m_modified);
	EXPECT_EQ(f.announced, 0);
}


// German cells: "0.500" is 0.5 (a leading zero is no thousands group), "1.000" has two
// readings and is refused, its reason in the cell's tool tip
TEST(WindowEditWidget_2, GermanCellsAreReadAsMeant) {
	// Set before the fixture so that the editor is built and filled under the German locale.
	const apptest::LocaleScope german(QLocale::German);
	WindowEditorFixture f;
	MV::WindowType & t = f.type(dbpages::USER_WINDOW);
	// Written directly into the type, past the editor, so updateInput() has to follow for the
	// table to show these points.
	t.m_relativeSHGC.setValues({0, 45, 90}, {1, 0.8, 0.8});
	f.editor.updateInput(dbpages::USER_WINDOW);
	f.table->item(1, 1)->setText("0.500");
	EXPECT_EQ(t.m_relativeSHGC.y(), (std::vector<double>{1, 0.5, 0.8}));
	// The accepted entry is written back in the locale's own form, with a decimal comma and no
	// trailing zeros.
	EXPECT_EQ(f.table->item(1, 1)->text(), "0,5");
	f.table->item(2, 1)->setText("1.000");
	EXPECT_EQ(t.m_relativeSHGC.y(), (std::vector<double>{1, 0.5, 0.8}));
	EXPECT_EQ(f.table->item(2, 1)->background().color(), QColor(Qt::red));
	EXPECT_TRUE(f.table->item(2, 1)->toolTip().startsWith("'1.000' may mean 1000 or 1"))
		<< f.table->item(2, 1)->toolTip().toStdString();
}


// Each case changes one cell of a four-point curve. An entry that is not taken turns its cell red
// and leaves curve, flag and signal count alone. The angles must start at 0, end at 90 and not
// fall below the one before.
TEST(WindowEditWidget_2, TableCellsKeepTheCurveFrom0To90Degrees) {
	struct Case {
		const char *		name;
		int					row, col;
		QString				text;
		std::vector<double>	angles;		// after the edit
		std::vector<double>	values;
		bool				red;
	};
	const std::vector<double> a0 = {0, 45, 67.5, 90};
	const std::vector<double> v0 = {1, 0.8, 0.8, 0.8};
	// In the last case 67.5 becomes 90, giving 0, 45, 90, 90. A curve cannot hold the same angle
	// twice, so one of the two points goes and three remain, with the values 1, 0.8, 0.8.
	const Case cases[] = {
		{"relative value", 1, 1, "0.5", a0, {1, 0.5, 0.8, 0.8}, false},
		{"relative value above 1", 1, 1, "1.2", a0, v0, true},
		{"relative value not finite", 1, 1, "inf", a0, v0, true},
		{"relative value not a number", 1, 1, "nan", a0, v0, true},
		{"same value written differently", 1, 1, "0.80", a0, v0, true},
		{"first angle must stay 0", 0, 0, "30", a0, v0, true},
		{"last angle must stay 90", 3, 0, "80", a0, v0, true},
		{"middle angle", 1, 0, "22.5", {0, 22.5, 67.5, 90}, v0, false},
		{"angle not finite", 1, 0, "inf", a0, v0, true},
		{"angle below the previous one", 2, 0, "30", a0, v0, true},
		{"angle equal to the next collapses two points", 2, 0, "90", {0, 45, 90}, {1, 0.8, 0.8}, false},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// A new fixture per case starts with a clear flag and a signal count of 0, which the
		// checks for refused entries depend on.
		WindowEditorFixture f;
		MV::WindowType & t = f.type(dbpages::USER_WINDOW);
		t.m_relativeSHGC.setValues(a0, v0);
		f.editor.updateInput(dbpages::USER_WINDOW);
		f.table->item(c.row, c.col)->setText(c.text);
		EXPECT_EQ(t.m_relativeSHGC.x(), c.angles);
		EXPECT_EQ(t.m_relativeSHGC.y(), c.values);
		if (c.red) {
			EXPECT_EQ(f.table->item(c.row, c.col)->background().color(), QColor(Qt::red));
			EXPECT_EQ(f.announced, 0);
			EXPECT_FALSE(f.db.m_modified);
		}
		else {
			// Looks at the first cell, which exists even when the edit has changed the number of
			// rows. NoBrush means no background was set.
			EXPECT_EQ(f.table->item(0, 0)->background().style(), Qt::NoBrush);
			EXPECT_TRUE(f.db.m_modified);
		}
	}
}


TEST(WindowEditWidget_2, BuiltInTypeIsReadOnlyInEveryField) {
	WindowEditorFixture f;
	f.editor.updateInput(dbpages::TRIPLE_GLAZING);
	for (const char * name : {"lineEditNameEn", "lineEditNameDe", "lineEditU", "lineEditg", "lineEditf",
							  "lineEditProducer", "lineEditProductID", "lineEditDataSource"}) {
		QLineEdit * e = child<QLineEdit>(&f.editor, name);
		EXPECT_TRUE(e->isReadOnly()) << name;
		// The entry is tried although the field is read-only: the handlers behind it must not
		// write to a built-in type either.
		dbpages::enterText(e, "0.3");
	}
	EXPECT_FALSE(child<QComboBox>(&f.editor, "comboBoxGlazingType")->isEnabled());
	EXPECT_FALSE(child<QComboBox>(&f.editor, "comboBoxUserKey")->isEnabled());
	EXPECT_TRUE(f.spin->isReadOnly());
	EXPECT_FALSE(f.table->item(0, 1)->flags() & Qt::ItemIsEditable);
	EXPECT_EQ(f.table->item(0, 1)->text(), QString("1.00"));
	// Clearing ItemIsEditable stops the user but not setText(), so this reaches the editor's cell
	// handling and shows that it leaves the type unchanged.
	f.table->item(0, 1)->setText("0.5");
	EXPECT_EQ(f.type(dbpages::TRIPLE_GLAZING).m_producer, QString("ACME"));
	EXPECT_DOUBLE_EQ(f.type(dbpages::TRIPLE_GLAZING).m_shgc, 0.5);
	EXPECT_FALSE(f.db.m_modified);

	// a user type afterwards is editable with the default colours
	f.editor.updateInput(dbpages::USER_WINDOW);
	// The same editor instance is reused, so updateInput() must undo the read-only state and
	// colours left by the built-in type.
	EXPECT_FALSE(child<QLineEdit>(&f.editor, "lineEditProducer")->isReadOnly());
	EXPECT_EQ(f.spin->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
	dbpages::enterText(child<QLineEdit>(&f.editor, "lineEditProducer"), "Zeta windows");
	// This is the producer the type already has, so finishing the edit must not count as a change.
	EXPECT_FALSE(f.db.m_modified);
	dbpages::enterText(child<QLineEdit>(&f.editor, "lineEditProducer"), "Office");
	EXPECT_EQ(f.type(dbpages::USER_WINDOW).m_producer, QString("Office"));
	// Counted since the fixture was built: none of the attempts on the built-in type and not the
	// unchanged producer was announced, just "Office".
	EXPECT_EQ(f.announced, 1);

	// a typed user key joins the database's known keys
	QComboBox * key = child<QComboBox>(&f.editor, "comboBoxUserKey");
	key->lineEdit()->setText("south");
	// QLineEdit::setText() does not send editingFinished, so it is emitted here as if the user had
	// left the field.
	emit key->lineEdit()->editingFinished();
	EXPECT_EQ(f.type(dbpages::USER_WINDOW).m_userKey, QString("south"));
	EXPECT_TRUE(f.db.m_windowUserKeys.contains("south"));

	f.editor.updateInput(-1);
	EXPECT_TRUE(child<QLineEdit>(&f.editor, "lineEditNameEn")->text().isEmpty());
	EXPECT_TRUE(child<QLineEdit>(&f.editor, "lineEditU")->isReadOnly());
	EXPECT_EQ(child<QLineEdit>(&f.editor, "lineEditProducer")->text(), QString("Office"));
}


// Emptied (no row current, or the type deleted elsewhere), an editor shows nothing of the type
// it showed: no curve on the plot, no rows and no count of support points. A type shown again
// gets its count back, from the smallest one on.
TEST(WindowEditors, EmptiedEditorShowsNoCurveAndNoSupportPoints) {
	MV::Database db;
	dbpages::fillDatabase(db);
	MV::WindowType & type = *db.windowById(dbpages::USER_WINDOW);
	type.m_relativeSHGC.setValues({0, 30, 60, 90}, {1, 0.9, 0.7, 0.2});
	WindowDBModel model(nullptr, &db);
	// The two editors take different arguments in updateInput(), an int id and a QModelIndex.
	// These functions hide that: show() turns id 0 into -1 for one and into an invalid index for
	// the other. Its static_cast relies on the widget coming from make() in the same row.
	struct Case {
		const char * editor;
		std::function<QWidget *()> make;
		std::function<void(QWidget *, unsigned int)> show;	// 0: empty
	};
	const Case cases[] = {
		{"window type page's editor", [&]() -> QWidget * { return new WindowEditWidget_2(nullptr, &db, &model); },
		 [](QWidget * w, unsigned int id) { static_cast<WindowEditWidget_2 *>(w)->updateInput(id == 0 ? -1 : int(id)); }},
		{"earlier editor", [&]() -> QWidget * { return new WindowEditWidget(nullptr, &db, &model); },
		 [&](QWidget * w, unsigned int id) {
			 static_cast<WindowEditWidget *>(w)->updateInput(id == 0 ? QModelIndex() : model.indexById(id)); }},
	};
	// what the plot's canvas shows
	const auto canvas = [](QWidget * editor) {
		return editor->findChild<QwtPlot *>("shgcPlot")->canvas()->grab().toImage();
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.editor);
		// The editors are made without a parent, so the unique_ptr is their owner and deletes one
		// before the next case begins.
		std::unique_ptr<QWidget> editor(c.make());
		editor->resize(900, 500);
		editor->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
		QTableWidget * table = child<QTableWidget>(editor.get(), "tableWidget");
		QSpinBox * spin = child<QSpinBox>(editor.get(), "spinBox");
		// The reference image has to be taken before a type is shown. Later grabs are compared
		// with it pixel by pixel, so the editor must keep its size.
		const QImage nothing = canvas(editor.get());
		c.show(editor.get(), dbpages::USER_WINDOW);
		QCoreApplication::processEvents();
		ASSERT_EQ(table->rowCount(), 4);
		ASSERT_EQ(spin->text(), QString("4"));
		// Guards the comparison further down: if the curve left no trace on the canvas, an emptied
		// plot would look right without having been cleared.
		ASSERT_NE(canvas(editor.get()), nothing) << "the test sees no curve to go";

		c.show(editor.get(), 0);
		QCoreApplication::processEvents();
		EXPECT_EQ(table->rowCount(), 0);
		EXPECT_TRUE(spin->text().trimmed().isEmpty()) << spin->text().toStdString();
		EXPECT_TRUE(spin->isReadOnly());
		EXPECT_TRUE(canvas(editor.get()) == nothing) << "the plot still draws the curve";
		ASSERT_NE(curveOf(editor.get()), nullptr);
		// The curve item stays attached to the plot and merely loses its samples.
		EXPECT_EQ(curveOf(editor.get())->dataSize(), 0u);

		// a two-point type shows its count, and the count box its smallest value again
		c.show(editor.get(), dbpages::DOUBLE_GLAZING);
		QCoreApplication::processEvents();
		EXPECT_EQ(table->rowCount(), 2);
		EXPECT_EQ(spin->text(), QString("2"));
		EXPECT_EQ(spin->minimum(), 2);
		EXPECT_NE(canvas(editor.get()), nothing);
		// Both editors work on the same database, so showing, emptying and showing again must not
		// modify it in either round.
		EXPECT_FALSE(db.m_modified);
	}
}


TEST(WindowEditWidget, ComparesExactlyAndKeepsItsWidth) {
	MV::Database db;
	dbpages::fillDatabase(db);
	WindowDBModel model(nullptr, &db);
	WindowEditWidget editor(nullptr, &db, &model);
	editor.updateInput(QModelIndex());
	EXPECT_TRUE(child<QLineEdit>(&editor, "lineEditNameEn")->isReadOnly());
	EXPECT_TRUE(child<QSpinBox>(&editor, "spinBox")->isReadOnly());

	editor.updateInput(model.indexById(dbpages::USER_WINDOW));
	// Differs from the stored 1.1 by 1e-12 and must still be written. EXPECT_DOUBLE_EQ allows 4
	// units in the last place, far less than this difference, so the next two checks do tell the
	// values apart.
	dbpages::enterText(child<QLineEdit>(&editor, "lineEditU"), "1.100000000001");
	EXPECT_DOUBLE_EQ(db.windowById(dbpages::USER_WINDOW)->m_uValue, 1.100000000001);
	EXPECT_NE(db.windowById(dbpages::USER_WINDOW)->m_uValue, 1.1);
	EXPECT_TRUE(db.m_modified);
	editor.resize(900, 500);
	// The editor holds its width at 400, whatever resize() asks for.
	EXPECT_EQ(editor.width(), 400);
}


// --- window type chooser ------------------------------------------------------

TEST(WindowSelectionWidget, ChoicesAndFilters) {
	MV::Database db;
	dbpages::fillDatabase(db);
	struct Case {
		const char *	name;
		int				preselect;
		const char *	button;		// "OK", "Cancel", "No Window", "double"
		int				result;
	};
	// The result is the id of the chosen type, -1 for cancel or for OK without a choice, and -2
	// for the button that asks for no window.
	const Case cases[] = {
		{"ok keeps the current type", dbpages::TRIPLE_GLAZING, "OK", dbpages::TRIPLE_GLAZING},
		{"ok without a choice", -1, "OK", -1},
		{"no window", dbpages::TRIPLE_GLAZING, "No Window", -2},
		{"cancel", dbpages::TRIPLE_GLAZING, "Cancel", -1},
		{"double click chooses and closes", -1, "double", dbpages::USER_WINDOW},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		WindowSelectionWidget chooser(nullptr, &db);
		chooser.show();
		chooser.setSelectedWindow(c.preselect);
		QTableView * view = child<QTableView>(&chooser, "tableView");
		if (std::string(c.button) == "double") {
			// Row 2 of the view is expected to be the user window; the signal is sent directly,
			// without a mouse event.
			emit view->doubleClicked(view->model()->index(2, 0));
		}
		else {
			// The mnemonic's ampersand is removed before the texts are compared. If no button
			// matches, nothing is clicked and the visibility check below fails, as the chooser is
			// still open.
			for (QAbstractButton * b : child<QDialogButtonBox>(&chooser, "buttonBox")->buttons())
				if (b->text().remove('&') == c.button)
					b->click();
		}
		EXPECT_EQ(chooser.m_selectedId, c.result);
		EXPECT_FALSE(chooser.isVisible());
	}

	WindowSelectionWidget chooser(nullptr, &db);
	QTableView * view = child<QTableView>(&chooser, "tableView");
	QLineEdit * producer = child<QLineEdit>(&chooser, "lineEditProducer");
	// Same rule as in the proxy test: "z" would have to be the whole producer text, while "z*"
	// finds "Zeta windows".
	producer->setText("z");
	EXPECT_EQ(view->model()->rowCount(), 0);
	producer->setText("z*");
	EXPECT_EQ(view->model()->rowCount(), 1);
	producer->clear();
	QComboBox * key = child<QComboBox>(&chooser, "comboBoxUserKey");
	// The key box starts with nothing selected; its entry 0 lifts the key filter, which brings all
	// four rows back.
	EXPECT_EQ(key->currentIndex(), -1);
	key->setCurrentIndex(key->findText("office"));
	EXPECT_EQ(view->model()->rowCount(), 1);
	key->setCurrentIndex(0);
	EXPECT_EQ(view->model()->rowCount(), 4);
	child<QComboBox>(&chooser, "comboBoxGlazingType")->setCurrentIndex(3);	// triple glazing
	EXPECT_EQ(view->model()->rowCount(), 1);
}


// --- shading types ------------------------------------------------------------

TEST(ShadingDBModel, FactorColumnAndValidityIcon) {
	MV::Database db;
	dbpages::fillDatabase(db);
	ShadingDBModel model(nullptr, &db);
	const QModelIndex broken = model.indexById(dbpages::BROKEN_BLIND);
	EXPECT_EQ(broken.sibling(broken.row(), 3).data().toString(), QString("1.20"));
	// Without this check a missing resource could go unnoticed, since two null images compare
	// equal.
	EXPECT_FALSE(iconFile(":/gfx/error_16x16.png").isNull());
	EXPECT_EQ(validityIcon(broken), iconFile(":/gfx/error_16x16.png"));
	EXPECT_EQ(validityIcon(model.indexById(dbpages::BLIND)), iconFile(":/gfx/ok_16x16.png"));
	// Compares the first ten characters only, which is exactly the length of "Percentage".
	EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString().left(10), QString("Percentage"));
}


TEST(ShadingEditWidget, FactorEntries) {
	struct Case {
		QString	text;
		double	stored;
		bool	modified;
		bool	validIcon;
	};
	// The type starts at 0.5. A refused entry leaves that factor and the modified flag alone, so
	// the type stays valid in every row; a factor above 1, like the 1.20 of the broken blind,
	// would not be.
	const Case cases[] = {
		{"0.35", 0.35, true, true},
		{"1.5", 0.5, false, true},		// refused, the type keeps its factor
		{"inf", 0.5, false, true},
		{"nan", 0.5, false, true},
		{"abc", 0.5, false, true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text.toStdString());
		MV::Database db;
		dbpages::fillDatabase(db);
		ShadingDBWidget page(nullptr, &db);
		ShadingDBModel * model = page.findChild<ShadingDBModel *>();
		QTableView * view = child<QTableView>(&page, "tableView");
		// The view shows the model without a proxy between them, so the model's own index can be
		// made current. That selection is what fills the editor.
		view->setCurrentIndex(model->indexById(dbpages::USER_SHADING));
		QLineEdit * z = child<QLineEdit>(&page, "lineEditZconstant");
		EXPECT_EQ(z->text(), QString("0.5"));
		dbpages::enterText(z, c.text);
		EXPECT_DOUBLE_EQ(db.shadingTypeById(dbpages::USER_SHADING)->m_shadingFactor, c.stored);
		EXPECT_EQ(db.m_modified, c.modified);
		EXPECT_EQ(db.shadingTypeById(dbpages::USER_SHADING)->isValid(), c.validIcon);
	}
}


TEST(ShadingDBWidget, UntouchedReturnRefillAndRemoval) {
	MV::Database db;
	dbpages::fillDatabase(db);
	// Has more digits than the table's two decimals. If the editor showed a rounded number,
	// pressing Return would write it back and change the type, so the field must hold the full
	// value.
	db.shadingTypeById(dbpages::USER_SHADING)->m_shadingFactor = 0.123456789;
	ShadingDBWidget page(nullptr, &db);
	page.show();
	ShadingDBModel * model = page.findChild<ShadingDBModel *>();
	QTableView * view = child<QTableView>(&page, "tableView");
	view->setCurrentIndex(model->indexById(dbpages::USER_SHADING));
	QLineEdit * z = child<QLineEdit>(&page, "lineEditZconstant");
	EXPECT_EQ(z->text(), QString("0.123456789"));
	dbpages::pressReturn(z);
	EXPECT_DOUBLE_EQ(db.shadingTypeById(dbpages::USER_SHADING)->m_shadingFactor, 0.123456789);
	EXPECT_FALSE(db.m_modified);

	child<QToolButton>(&page, "toolButtonRemove")->click();
	EXPECT_EQ(db.shadingTypeById(dbpages::USER_SHADING), nullptr);
	// the editor shows the row that became current
	const QModelIndex now = view->currentIndex();
	ASSERT_TRUE(now.isValid());
	EXPECT_EQ(child<QLineEdit>(&page, "lineEditNameEn")->text(), now.sibling(now.row(), 2).data().toString());

	// Refilling leaves no row current, so the page falls back to its empty state: nothing to
	// remove, an empty name and a read-only factor field.
	page.updateFromDatabase();
	EXPECT_FALSE(view->currentIndex().isValid());
	EXPECT_FALSE(child<QToolButton>(&page, "toolButtonRemove")->isEnabled());
	EXPECT_TRUE(child<QLineEdit>(&page, "lineEditNameEn")->text().isEmpty());
	EXPECT_TRUE(z->isReadOnly());
}
