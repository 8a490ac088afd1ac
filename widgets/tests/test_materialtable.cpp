/*
 * Checks the data side of the material table from the bottom up: the category names, the table
 * model that owns the materials, and the proxy that filters and sorts them. A material put into
 * the model appears as texts, raw values, pictures and change signals, and the proxy then decides
 * which rows are visible and in what order. Ownership is followed by counting destructor calls.
 * The proxy tests share a fixture that builds a new model for each test and detaches the proxy
 * before deleting it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QBrush>
#include <QImage>
#include <QLocale>
#include <QPixmap>

#include <Pavix_Colors.h>
#include <Pavix_MaterialCategory.h>
#include <Pavix_MaterialTableModel.h>
#include <Pavix_MaterialTableProxyModel.h>

#include "AppSupportTestUtils.h"
#include "MaterialTestUtils.h"

using Pavix::MaterialBase;
using Pavix::MaterialCategory;
using Pavix::MaterialTableModel;
using Pavix::MaterialTableProxyModel;
using mattest::TestMaterial;
using mattest::TextMaterial;

namespace {

// The model draws its capability pictures as pixmaps, which need a running application object.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

// Nothing is checked here, so a test can pass numbers that are no parameters and see how the model
// treats them.
QSet<MaterialBase::parameter_t> params(std::initializer_list<int> ps) {
	QSet<MaterialBase::parameter_t> s;
	for (int p : ps)
		s.insert(static_cast<MaterialBase::parameter_t>(p));
	return s;
}

// With all 16 parameters the column number equals the parameter number, which the tests using this
// set rely on when they address cells.
const QSet<MaterialBase::parameter_t> ALL_PARAMS =
	params({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});

// Without the option 1234.6 would come out as "1,234.6" in English and "1.234,6" in German.
QLocale withoutGroupSeparator(QLocale::Language lang, QLocale::Country country) {
	QLocale l(lang, country);
	l.setNumberOptions(QLocale::OmitGroupSeparator);
	return l;
}

// An invalid value becomes an empty string here. Where the difference matters, the tests ask
// data() for isValid() instead.
QString cell(const QAbstractItemModel & m, int row, int col, int role = Qt::DisplayRole) {
	return m.data(m.index(row, col), role).toString();
}

} // namespace


// Values below or above the known range have to end up as unknown, both when a category is built
// and when a name is looked up.
TEST(MaterialCategoryTest, ValuesNamesAndLookup) {
	EXPECT_EQ(MaterialCategory().category(), MaterialCategory::MC_UNKNOWN);
	EXPECT_EQ(MaterialCategory(static_cast<MaterialCategory::category_t>(20)).category(), MaterialCategory::MC_UNKNOWN);
	EXPECT_EQ(MaterialCategory(static_cast<MaterialCategory::category_t>(-1)).category(), MaterialCategory::MC_UNKNOWN);
	EXPECT_EQ(MaterialCategory(MaterialCategory::MC_TIMBER).category(), MaterialCategory::MC_TIMBER);
	EXPECT_EQ(MaterialCategory(MaterialCategory::MC_UNKNOWN).category(), MaterialCategory::MC_UNKNOWN);

	EXPECT_EQ(MaterialCategory::name(MaterialCategory::MC_UNKNOWN), "Unknown");
	EXPECT_EQ(MaterialCategory::name(static_cast<MaterialCategory::category_t>(99)), "Unknown");
	EXPECT_EQ(MaterialCategory::name(static_cast<MaterialCategory::category_t>(-5)), "Unknown");
	EXPECT_EQ(MaterialCategory::name(MaterialCategory::MC_CONCRETE), "Concrete containing building materials");

	// -1 stands for "Unknown" as well as for a text that is not found, and the lookup
	// distinguishes upper and lower case.
	EXPECT_EQ(MaterialCategory::getIndex("Unknown"), -1);
	EXPECT_EQ(MaterialCategory::getIndex("Timber"), 7);
	EXPECT_EQ(MaterialCategory::getIndex("timber"), -1);
	EXPECT_EQ(MaterialCategory::getIndex("Coating"), 0);
	EXPECT_EQ(MaterialCategory::getIndex("Miscellaneous"), 12);

	const QStringList cats = MaterialCategory::getCategories();
	ASSERT_EQ(cats.size(), 13);
	EXPECT_EQ(cats.first(), "Coating");
	EXPECT_EQ(cats.last(), "Miscellaneous");
	// The position in the list must equal the index of the name, because the list is used to
	// translate between the two.
	for (int i = 0; i < cats.size(); ++i)
		EXPECT_EQ(MaterialCategory::getIndex(cats[i]), i);
}


TEST(MaterialTableModelTest, ColumnsInAscendingParameterOrder) {
	// The set carries no order, so the model has to sort: {9, 2, 0} becomes id, name, lambda.
	MaterialTableModel m(params({9, 2, 0}), nullptr);
	ASSERT_EQ(m.columnCount(), 3);
	EXPECT_EQ(m.columnParameter(0), MaterialBase::MP_ID);
	EXPECT_EQ(m.columnParameter(1), MaterialBase::MP_NAME);
	EXPECT_EQ(m.columnParameter(2), MaterialBase::MP_LAMBDA);

	MaterialTableModel empty(params({}), nullptr);
	EXPECT_EQ(empty.columnCount(), 0);

	// Numbers outside 0 to 15 are dropped without a word, so of -1, 16, 40 and 3 only the category
	// remains.
	MaterialTableModel bad(params({-1, 16, 40, 3}), nullptr);
	ASSERT_EQ(bad.columnCount(), 1);
	EXPECT_EQ(bad.columnParameter(0), MaterialBase::MP_CATEGORY);

	m.addMaterial(new TestMaterial(1, "a"));
	EXPECT_EQ(m.rowCount(), 1);
	// A table has no children. Qt expects zero rows and columns below a valid index, or a view
	// would treat the cells as branches of a tree.
	EXPECT_EQ(m.rowCount(m.index(0, 0)), 0);
	EXPECT_EQ(m.columnCount(m.index(0, 0)), 0);
	EXPECT_FALSE(m.index(1, 0).isValid());
	EXPECT_FALSE(m.index(-1, 0).isValid());
	EXPECT_FALSE(m.parent(m.index(0, 0)).isValid());
	// The cells can be selected but not edited.
	EXPECT_EQ(m.flags(m.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}


TEST(MaterialTableModelTest, HeaderTexts) {
	MaterialTableModel m(ALL_PARAMS, nullptr);
	// The second entry is empty because the capability column has no title. The text for Aw holds
	// a line break, so this header is two lines high.
	const QString expected[16] = {
		"ID", QString(), "Name", "Category", "ProductName", "Producer", "DataSource",
		QString::fromUtf8("ρ [kg/m³]"), "cp [J/kgK]", QString::fromUtf8("λ [W/mK]"), QString::fromUtf8("μ [-]"),
		QString::fromUtf8("W80 [kg/m³]"), QString::fromUtf8("WSat [kg/m³]"), QString::fromUtf8("Aw\n[kg/m²s½]"),
		"sd [m]", "Kair [s/m]"
	};
	for (int c = 0; c < 16; ++c)
		EXPECT_EQ(m.headerData(c, Qt::Horizontal).toString(), expected[c]) << "column " << c;
	// The loop above cannot tell an empty text from no value at all; this line requires that there
	// is none.
	EXPECT_FALSE(m.headerData(1, Qt::Horizontal).isValid());
	EXPECT_FALSE(m.headerData(0, Qt::Vertical).isValid());
	EXPECT_FALSE(m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}


TEST(MaterialTableModelTest, DisplayTextsFollowTheLocale) {
	struct Case { QLocale::Language lang; QLocale::Country country; const char * rho; const char * lambda; };
	// Density is shown with one decimal and lambda with three, and the decimal sign comes from the
	// locale.
	const Case cases[] = {
		{ QLocale::English, QLocale::UnitedStates, "800.0", "0.040" },
		{ QLocale::German, QLocale::Germany, "800,0", "0,040" },
	};
	for (const Case & c : cases) {
		// Declared before the model, so the locale stays in force for as long as the model exists
		// and is given up at the end of each round.
		apptest::LocaleGuard guard(withoutGroupSeparator(c.lang, c.country));
		MaterialTableModel m(ALL_PARAMS, nullptr);
		TestMaterial * mat = new TestMaterial(12345, "Brick", 800, MaterialCategory::MC_BUILDING_BRICK);
		mat->m_lambda = 0.04;
		mat->m_cp = 1234.56;
		m.addMaterial(mat);
		EXPECT_EQ(cell(m, 0, 0), "12345");
		EXPECT_EQ(cell(m, 0, 7), c.rho);
		EXPECT_EQ(cell(m, 0, 9), c.lambda);
		// no group separator in large numbers
		EXPECT_EQ(cell(m, 0, 8), QString(c.rho).replace("800", "1234").replace("0", "6"));
	}
}


// Compares two materials role by role. The first one keeps its defaults; the second one fills the
// text fields and brings its own number formatter.
TEST(MaterialTableModelTest, CellRoles) {
	apptest::LocaleGuard guard(withoutGroupSeparator(QLocale::English, QLocale::UnitedStates));
	MaterialTableModel m(ALL_PARAMS, nullptr);
	// a material that keeps every default
	TestMaterial * plain = new TestMaterial(5, "Plain", 500, MaterialCategory::MC_TIMBER);
	plain->m_capabilities = 3;
	m.addMaterial(plain);
	TextMaterial * user = new TextMaterial(10001, "User", 20);
	user->m_producer = "Acme";
	user->m_source = "Lab";
	user->m_product = "P-1";
	user->m_sd = 0.25;
	user->m_kair = 1.5;
	// Puts the parameter number into the text, so the checks also show that the formatter is told
	// which value it formats.
	user->m_valueFormatter = [](MaterialBase::parameter_t p, double v) { return QString("f%1:%2").arg(p).arg(v); };
	m.addMaterial(user);

	// defaults: empty texts, zero sd and Kair
	for (int c : {4, 5, 6})
		EXPECT_EQ(cell(m, 0, c), QString()) << c;
	EXPECT_EQ(cell(m, 0, 14), "0.000");
	EXPECT_EQ(cell(m, 0, 15), "0.000");
	EXPECT_EQ(cell(m, 0, 3), "Timber");
	EXPECT_EQ(cell(m, 0, 2, Qt::EditRole), "Plain");
	// The capability column offers a picture only. A text here would be drawn next to it.
	EXPECT_FALSE(m.data(m.index(0, 1)).isValid());

	// the formatter takes over every number, and only numbers
	EXPECT_EQ(cell(m, 1, 7), "f7:20");
	EXPECT_EQ(cell(m, 1, 14), "f14:0.25");
	// The id is a number too, but it does not pass through the formatter.
	EXPECT_EQ(cell(m, 1, 0), "10001");
	EXPECT_EQ(cell(m, 1, 4), "P-1");
	EXPECT_EQ(cell(m, 1, 5), "Acme");
	EXPECT_EQ(cell(m, 1, 6), "Lab");

	// raw values
	EXPECT_EQ(m.data(m.index(0, 0), Qt::UserRole), QVariant(5));
	EXPECT_EQ(m.data(m.index(0, 1), Qt::UserRole), QVariant(3));
	// The raw value of the category is its number, 7 for timber, not the name shown in the cell.
	EXPECT_EQ(m.data(m.index(0, 3), Qt::UserRole), QVariant(7));
	EXPECT_EQ(m.data(m.index(1, 5), Qt::UserRole).toString(), "Acme");
	// The type is checked as well, since the proxy has to compare numbers and not texts.
	EXPECT_EQ(m.data(m.index(1, 14), Qt::UserRole).type(), QVariant::Double);
	EXPECT_DOUBLE_EQ(m.data(m.index(1, 14), Qt::UserRole).toDouble(), 0.25);
	EXPECT_DOUBLE_EQ(m.data(m.index(1, 15), Qt::UserRole).toDouble(), 1.5);
	EXPECT_DOUBLE_EQ(m.data(m.index(0, 7), Qt::UserRole).toDouble(), 500);

	for (int c = 0; c < 16; ++c) {
		const Qt::Alignment a(m.data(m.index(0, c), Qt::TextAlignmentRole).toInt());
		// Columns 7 to 15 hold the numbers and are right-aligned. The id in column 0 counts as
		// text here.
		EXPECT_EQ(a, c > 6 ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter)) << c;
		EXPECT_EQ(m.data(m.index(0, c), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
		// The id can be read from every column, so a caller needs no id column to find out which
		// material a row shows.
		EXPECT_EQ(m.data(m.index(1, c), Qt::UserRole + 1).toInt(), 10001);
		EXPECT_EQ(m.data(m.index(1, c), Qt::UserRole + 3).toInt(), c);
		EXPECT_EQ(m.data(m.index(0, c), Qt::DecorationRole).isValid(), c == 1) << c;
	}
	// Tells the two kinds of material apart: true for id 5, false for id 10001.
	EXPECT_TRUE(m.data(m.index(0, 2), Qt::UserRole + 2).toBool());
	EXPECT_FALSE(m.data(m.index(1, 2), Qt::UserRole + 2).toBool());
	EXPECT_FALSE(m.data(m.index(0, 2), Qt::ToolTipRole).isValid());
	EXPECT_FALSE(m.data(QModelIndex()).isValid());
}


// Six materials are made, and the counter has to reach six at the end. The steps build on each
// other, and each expected count includes those before it.
TEST(MaterialTableModelTest, ContentChangesAndOwnership) {
	// Lives outside the inner block, so it can still be read after the model has been destroyed.
	int deleted = 0;
	auto make = [&deleted](int id, const QString & name) {
		TestMaterial * t = new TestMaterial(id, name);
		t->m_deleted = &deleted;
		return t;
	};
	{
		// Three columns, so a change of a whole row has to reach from column 0 to column 2.
		MaterialTableModel m(params({0, 1, 2}), nullptr);
		// (first, last) of each announced insertion and removal, (topLeft, bottomRight) of changes
		std::vector<std::pair<int, int> > inserted, removed;
		std::vector<std::pair<QModelIndex, QModelIndex> > changed;
		int reset = 0;
		QObject::connect(&m, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int a, int b) {
			inserted.emplace_back(a, b); });
		QObject::connect(&m, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int a, int b) {
			removed.emplace_back(a, b); });
		QObject::connect(&m, &QAbstractItemModel::dataChanged, [&](const QModelIndex & a, const QModelIndex & b) {
			changed.emplace_back(a, b); });
		QObject::connect(&m, &QAbstractItemModel::modelReset, [&]() { ++reset; });

		EXPECT_TRUE(m.addMaterial(make(1, "a")));
		EXPECT_TRUE(m.addMaterial(make(2, "b")));
		ASSERT_EQ(inserted.size(), 2u);
		// The second material is announced as row 1 alone: new materials go to the end.
		EXPECT_EQ(inserted[1], std::make_pair(1, 1));

		// duplicate id: refused, caller keeps the object
		TestMaterial * dup = make(2, "dup");
		// The refused object is not deleted, as it is used again below as a valid replacement.
		EXPECT_FALSE(m.addMaterial(dup));
		EXPECT_EQ(m.rowCount(), 2);
		EXPECT_EQ(deleted, 0);
		EXPECT_EQ(m.materialById(2)->name(), "b");

		// unknown id: refused, caller keeps the object
		TestMaterial * unknown = make(9, "x");
		EXPECT_FALSE(m.changeMaterial(unknown));
		m.removeMaterial(9);
		EXPECT_EQ(m.rowCount(), 2);
		EXPECT_TRUE(removed.empty());
		EXPECT_TRUE(changed.empty());

		// replacing deletes the old object and reports the whole row
		EXPECT_TRUE(m.changeMaterial(dup));
		// The first deletion is that of "b". From here on "dup" belongs to the model.
		EXPECT_EQ(deleted, 1);
		EXPECT_EQ(cell(m, 1, 2), "dup");
		ASSERT_EQ(changed.size(), 1u);
		EXPECT_EQ(changed[0].first, m.index(1, 0));
		EXPECT_EQ(changed[0].second, m.index(1, 2));

		// handing back the object already shown keeps it alive
		EXPECT_TRUE(m.changeMaterial(dup));
		EXPECT_EQ(deleted, 1);
		EXPECT_EQ(cell(m, 1, 2), "dup");

		m.removeMaterial(1);
		EXPECT_EQ(deleted, 2);
		ASSERT_EQ(removed.size(), 1u);
		// "a" was in row 0, so "dup" moves up from row 1 to row 0.
		EXPECT_EQ(removed[0], std::make_pair(0, 0));
		EXPECT_EQ(m.rowCount(), 1);
		EXPECT_EQ(m.materialById(1), nullptr);

		// reset: old objects deleted; a pointer given twice is kept once
		TestMaterial * c = make(3, "c");
		// Unlike addMaterial, a reset accepts two materials with the same id: two rows remain, c
		// and "same id". Only the pointer given twice is dropped, as it would otherwise be deleted
		// twice.
		m.setMaterials({c, make(3, "same id"), c});
		EXPECT_EQ(reset, 1);
		EXPECT_EQ(deleted, 3);
		EXPECT_EQ(m.rowCount(), 2);
		// With two materials of id 3 the first one is found.
		EXPECT_EQ(m.materialById(3), c);
		// the current objects may be given again
		MaterialBase * keep = m.materialById(3);
		// The model has to notice that it already owns this object: only "same id" is deleted,
		// which makes 4.
		m.setMaterials({keep});
		EXPECT_EQ(deleted, 4);
		EXPECT_EQ(cell(m, 0, 2), "c");
		// Never accepted by the model, so the test has to delete it itself.
		delete unknown;
		EXPECT_EQ(deleted, 5);
	}
	EXPECT_EQ(deleted, 6); // the model deleted its last material
}


TEST(MaterialTableModelTest, CapabilityPictures) {
	MaterialTableModel m(params({1, 2}), nullptr);
	// Sets the height of the pictures and must come before they are read.
	m.m_rowHeight = 24;
	struct Case { int caps; QColor bars[4]; };
	const QColor none(Qt::transparent);
	// The bits and the bars do not run in the same order: 1 is heat and 2 vapor, so 3 fills the
	// first and the third bar, while 4 is water and fills the second.
	const Case cases[] = {
		{ 3, { Pavix::ColorHeat, none, Pavix::ColorVapor, none } },
		{ 0, { none, none, none, none } },
		{ 4, { none, Pavix::ColorWater, none, none } },
		{ 15, { Pavix::ColorHeat, Pavix::ColorWater, Pavix::ColorVapor, Pavix::ColorAir } },
	};
	int id = 1;
	for (const Case & c : cases) {
		TestMaterial * t = new TestMaterial(id++);
		t->m_capabilities = c.caps;
		m.addMaterial(t);
	}
	// The model keeps the order of insertion, so row r shows case r.
	for (int r = 0; r < (int)(sizeof(cases) / sizeof(cases[0])); ++r) {
		const QPixmap pix = m.data(m.index(r, 0), Qt::DecorationRole).value<QPixmap>();
		ASSERT_EQ(pix.size(), QSize(36, 24));
		const QImage img = pix.toImage();
		for (int x = 0; x < 36; ++x) {
			// Four bars of 6 pixels take up 24 of the 36, and the rest stays transparent. x = 13
			// gives 13 / 6 = 2, the vapor bar. The test for x < 24 also keeps the index within the
			// four entries.
			const QColor expected = x < 24 ? cases[r].bars[x / 6] : none;
			// The top and the bottom line are sampled to show that a bar fills the whole height.
			for (int y : {0, 23}) {
				const QColor got = img.pixelColor(x, y);
				if (expected.alpha() == 0)
					EXPECT_EQ(got.alpha(), 0) << "caps " << cases[r].caps << " x " << x;
				else
					EXPECT_EQ(got.rgb(), expected.rgb()) << "caps " << cases[r].caps << " x " << x;
			}
		}
	}
	// pictures follow removals
	m.removeMaterial(1);
	const QImage first = m.data(m.index(0, 0), Qt::DecorationRole).value<QPixmap>().toImage();
	// Row 0 now shows the material with no capabilities, so the heat bar that was at this pixel
	// must be gone.
	EXPECT_EQ(first.pixelColor(2, 2).alpha(), 0);
}


namespace {

/*! Model with a few named materials and a proxy on top. */
class MaterialProxyTest : public testing::Test {
protected:
	void SetUp() override {
		m_model = new MaterialTableModel(ALL_PARAMS, nullptr);
		m_proxy.setSourceModel(m_model);
	}
	void TearDown() override {
		// The proxy is a member and outlives this method, so it lets go of the model before that
		// is deleted.
		m_proxy.setSourceModel(nullptr);
		delete m_model;
	}
	// The returned object already belongs to the model, so the id must be new. Fields set through
	// the pointer are not announced, so they have to be set before the filter or sort that is to
	// see them.
	TextMaterial * add(int id, const QString & name, double rho = 1000,
					   MaterialCategory::category_t cat = MaterialCategory::MC_MISCELLANEOUS) {
		TextMaterial * t = new TextMaterial(id, name, rho, cat);
		m_model->addMaterial(t);
		return t;
	}
	// Producer, source and remarks are each filled in just one material, so a filter on one of
	// these fields can leave a single, known row.
	void addNamed() {
		add(1, "Solid Brick", 1800, MaterialCategory::MC_BUILDING_BRICK)->m_producer = "Brickworks";
		add(2, "Hollow brick masonry", 900, MaterialCategory::MC_BUILDING_BRICK);
		add(3, "Insulation mineral wool", 60, MaterialCategory::MC_INSULATION)->m_source = "Lab/Test";
		add(4, "Concrete", 2400, MaterialCategory::MC_CONCRETE)->m_notes = "line one\nreinforced";
		add(5, "Spruce", 450, MaterialCategory::MC_TIMBER);
	}
	/*! Names of the visible rows in view order. */
	QStringList visible() const {
		// Column 2 is the name because the model has all parameters.
		QStringList names;
		for (int r = 0; r < m_proxy.rowCount(); ++r)
			names << m_proxy.index(r, 2).data().toString();
		return names;
	}
	// For comparisons where only the set of names counts and not their order.
	QStringList sortedNames(QStringList l) const { l.sort(); return l; }

	MaterialTableModel			*m_model = nullptr;
	MaterialTableProxyModel		m_proxy;
};

} // namespace


// The empty filter passes everything, while blanks alone pass nothing. Star and question mark are
// wildcards, other signs such as "(" and "." stand for themselves, and case is ignored.
TEST_F(MaterialProxyTest, NameFilterWords) {
	addNamed();
	struct Case { const char * filter; QStringList names; };
	// The words may be single letters and match inside a name: "o r" keeps every name with both an
	// o and an r, which leaves out "Spruce" for its missing o.
	const Case cases[] = {
		{ "", { "Solid Brick", "Hollow brick masonry", "Insulation mineral wool", "Concrete", "Spruce" } },
		{ "brick", { "Solid Brick", "Hollow brick masonry" } },
		{ "BRICK", { "Solid Brick", "Hollow brick masonry" } },
		// a name holds every word, somewhere and in any order
		{ "brick concrete", {} },
		{ "brick hollow", { "Hollow brick masonry" } },
		{ "  brick   solid ", { "Solid Brick" } },
		{ "o r", { "Solid Brick", "Hollow brick masonry", "Insulation mineral wool", "Concrete" } },
		{ "ins*wool mineral", { "Insulation mineral wool" } },
		{ "brick brick", { "Solid Brick", "Hollow brick masonry" } },
		{ "ins*wool", { "Insulation mineral wool" } },
		{ "spr?ce", { "Spruce" } },
		{ "s?lid", { "Solid Brick" } },
		{ "(", {} },
		{ ".", {} },
		{ " ", {} },
		{ "   ", {} },
	};
	for (const Case & c : cases) {
		m_proxy.setNameFilter(c.filter);
		EXPECT_EQ(sortedNames(visible()), sortedNames(c.names)) << "filter '" << c.filter << "'";
	}
}


TEST_F(MaterialProxyTest, TextFiltersOnOtherFields) {
	addNamed();
	// blanks only hide every row, in every text filter
	using Setter = void (MaterialTableProxyModel::*)(QString);
	// The three setters have the same signature, so one loop can check the rule for blanks on all
	// of them.
	const Setter setters[] = { &MaterialTableProxyModel::setProducerFilter, &MaterialTableProxyModel::setSourceFilter,
							   &MaterialTableProxyModel::setCommentFilter };
	for (Setter s : setters) {
		(m_proxy.*s)("  ");
		EXPECT_EQ(m_proxy.rowCount(), 0);
		(m_proxy.*s)(QString());
		// Each filter has to be taken back completely, or it would hide rows from the next one.
		EXPECT_EQ(m_proxy.rowCount(), 5);
	}

	// empty producer texts: pass the empty filter and a lone star, fail a word
	m_proxy.setProducerFilter("brick");
	EXPECT_EQ(visible(), QStringList{"Solid Brick"});
	// here any word will do
	m_proxy.setProducerFilter("stone works");
	// "stone" does not occur in "Brickworks" but "works" does, which is enough here. The name
	// filter would demand both words.
	EXPECT_EQ(visible(), QStringList{"Solid Brick"});
	m_proxy.setProducerFilter("*");
	// Four of the five producers are empty, so the star has to match an empty text as well.
	EXPECT_EQ(m_proxy.rowCount(), 5);
	m_proxy.setProducerFilter(QString());

	// wildcards match a slash too
	m_proxy.setSourceFilter("lab?test");
	// The question mark stands for the slash in "Lab/Test", which common file name wildcards would
	// not allow.
	EXPECT_EQ(visible(), QStringList{"Insulation mineral wool"});
	m_proxy.setSourceFilter(QString());

	// remarks match on any line
	m_proxy.setCommentFilter("REINFORCED");
	// The word is in the second line of the remarks.
	EXPECT_EQ(visible(), QStringList{"Concrete"});
	m_proxy.setCommentFilter(QString());

	// filters combine
	m_proxy.setNameFilter("brick");
	m_proxy.setProducerFilter("works");
	// The name alone would keep two bricks; the producer then removes the one without a producer
	// text.
	EXPECT_EQ(visible(), QStringList{"Solid Brick"});
}


TEST_F(MaterialProxyTest, CategoryAndCapabilityFilters) {
	addNamed();
	struct Case { int category; int rows; };
	// Numbers outside 0 to 12 switch the filter off and show all 5 rows. 0 is a real category,
	// though no sample belongs to it, so it leaves none.
	const Case cases[] = { {-1, 5}, {13, 5}, {99, 5}, {2, 2}, {7, 1}, {0, 0} };
	for (const Case & c : cases) {
		m_proxy.setCategoryFilter(c.category);
		EXPECT_EQ(m_proxy.rowCount(), c.rows) << "category " << c.category;
	}
	m_proxy.setCategoryFilter(-1);

	// Starts over with an empty model; the five named materials are deleted.
	m_model->setMaterials({});
	for (int caps = 0; caps < 16; ++caps) {
		TextMaterial * t = new TextMaterial(caps + 1, QString("m%1").arg(caps));
		t->m_capabilities = caps;
		m_model->addMaterial(t);
	}
	// A row needs all the bits asked for and may have more: 3 keeps 3, 7, 11 and 15 but not 1 or
	// 2.
	m_proxy.setCapabilityFilter(3);
	QList<int> caps;
	for (int r = 0; r < m_proxy.rowCount(); ++r)
		caps << m_proxy.index(r, 1).data(Qt::UserRole).toInt();
	// The order of the rows is not the point here, so the values are sorted before they are
	// compared.
	std::sort(caps.begin(), caps.end());
	EXPECT_EQ(caps, (QList<int>{3, 7, 11, 15}));
	m_proxy.setCapabilityFilter(0);
	// Zero asks for no bit and passes all rows; a negative value is treated the same way.
	EXPECT_EQ(m_proxy.rowCount(), 16);
	m_proxy.setCapabilityFilter(-4);
	EXPECT_EQ(m_proxy.rowCount(), 16);
	// the flag is stored only
	m_proxy.setShowDeprecatedFilter(false);
	EXPECT_EQ(m_proxy.rowCount(), 16);
}


// A row of very low density is kept apart from the others whatever the sort column. Among the
// samples only the density 0 counts as such, 90 does not.
TEST_F(MaterialProxyTest, SortOrder) {
	add(1, "Zinc sheet", 7130)->m_source = "b-source";
	add(2, "air layer", 0)->m_source = "C-source";
	add(3, "brick", 1800)->m_source = "A-source";
	add(4, "Brick", 90)->m_source = "a-source";
	add(5, "aerated concrete", 400)->m_source = "d";

	m_proxy.sort(2, Qt::AscendingOrder);
	// names ignore case, equal names keep model order; the low-density partition comes last
	EXPECT_EQ(visible(), (QStringList{"aerated concrete", "brick", "Brick", "Zinc sheet", "air layer"}));
	m_proxy.sort(2, Qt::DescendingOrder);
	// Descending order turns the partition round as well, so the low-density row moves from the
	// end to the front.
	EXPECT_EQ(visible().first(), "air layer");
	EXPECT_EQ(visible().last(), "aerated concrete");

	// equal texts keep their order, the partition still holds
	m_proxy.sort(6, Qt::AscendingOrder);
	// By text alone the source "C-source" would come between "b-source" and "d", but the partition
	// moves its row to the end. "A-source" and "a-source" count as equal and stay in model order.
	EXPECT_EQ(visible(), (QStringList{"brick", "Brick", "Zinc sheet", "aerated concrete", "air layer"}));
	// capability texts are all empty: only the density partition orders
	m_proxy.sort(1, Qt::DescendingOrder);
	EXPECT_EQ(visible(), (QStringList{"air layer", "brick", "Brick", "Zinc sheet", "aerated concrete"}));

	// numbers compare as numbers, not texts
	m_proxy.sort(7, Qt::AscendingOrder);
	// As texts "1800.0" would come before "400.0" and "7130.0" before "90.0". As numbers the order
	// is 90, 400, 1800, 7130, with 0 last because of the partition.
	EXPECT_EQ(visible(), (QStringList{"Brick", "aerated concrete", "brick", "Zinc sheet", "air layer"}));
	m_proxy.sort(0, Qt::DescendingOrder);
	// The ids run 5, 4, 3, 1; id 2 is the low-density row and stands in front of them.
	EXPECT_EQ(visible(), (QStringList{"air layer", "aerated concrete", "Brick", "brick", "Zinc sheet"}));
}


TEST_F(MaterialProxyTest, RowLookupAndHeaders) {
	addNamed();
	m_proxy.sort(2, Qt::AscendingOrder);
	// -1 is the answer for an id that is not in the table, so callers have to check it before they
	// use the row.
	EXPECT_EQ(m_proxy.getRow(-1), -1);
	EXPECT_EQ(m_proxy.getRow(77), -1);
	const int row = m_proxy.getRow(5);
	ASSERT_GE(row, 0);
	// The row number depends on the sort order, so the name in that row is compared instead.
	EXPECT_EQ(m_proxy.index(row, 2).data().toString(), "Spruce");
	m_proxy.setNameFilter("brick");
	// A material hidden by a filter gets the same answer as an unknown id.
	EXPECT_EQ(m_proxy.getRow(5), -1);
	EXPECT_GE(m_proxy.getRow(1), 0);

	EXPECT_EQ(m_proxy.headerData(0, Qt::Vertical).toString(), "1");
	// The vertical header counts from 1 by position alone: two rows are visible here, yet section
	// 9 still gives "10".
	EXPECT_EQ(m_proxy.headerData(9, Qt::Vertical).toString(), "10");
	EXPECT_EQ(m_proxy.headerData(2, Qt::Horizontal).toString(), "Name");
	EXPECT_FALSE(m_proxy.headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());
}
