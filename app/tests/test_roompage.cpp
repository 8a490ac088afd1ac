// The room and climate page with its construction table: the table model's rows, cell
// rules, area bookkeeping and texts, the construction type chooser, the table's editors,
// calculation modes and climate locations, the climate data dialog, and a project that is
// edited, saved and opened again.
#include "AppGuiTestUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QToolButton>
#include <QXmlStreamReader>

#include <ARO_ClimateDataLoader.h>

#include <AROGUI_AddClimateDataDialog.h>
#include <AROGUI_ClimateTreeSelector.h>

#include <Pavix_BrowseFilenameWidget.h>

#include <Pavix_LanguageHandler.h>
#include <Pavix_ValidatingLineEdit.h>

#include <ZEP_Exception.h>

#include <MV_Climate.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>

#include "CalculationInputWidget.h"
#include "ClimateDataDialog.h"
#include "ConstructionSelectionWidget.h"
#include "ConstructionTableDelegate.h"
#include "ConstructionTableModel.h"
#include "WindowSelectionWidget.h"
#include "common/DBPagesFixture.h"
#include "common/RoomSolverComparison.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

using CTM = ConstructionTableModel;
using dbpages::child;

namespace {

const QString REGION_A = "Europe/Germany/DIN4108_2/Region_A.kvb";
const QString REGION_B = "Europe/Germany/DIN4108_2/Region_B.kvb";
const QString REGION_C = "Europe/Germany/DIN4108_2/Region_C.kvb";
const QString POTSDAM = "Europe/Germany/TRY2011/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.kvb";

/*! Closes every modal message box while it lives and keeps their titles and texts. */
struct BoxCloser {
	BoxCloser() {
		QObject::connect(&timer, &QTimer::timeout, [this]() {
			if (auto * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
				titles << box->windowTitle();
				texts << box->text();
				box->close();
			}
		});
		timer.start(10);
	}
	/*! Titles seen so far, then forgets them. */
	QStringList take() {
		QStringList t = titles;
		titles.clear();
		texts.clear();
		return t;
	}
	QTimer		timer;
	QStringList	titles;
	QStringList	texts;
};

MV::RoomConstruction construction(MV::RoomConstruction::Type type, unsigned int ct, unsigned int window,
								  double area, double windowArea) {
	MV::RoomConstruction c;
	c.m_type = type;
	c.m_constructionId = ct;
	c.m_windowId = window;
	c.m_area = area;
	c.m_windowArea = windowArea;
	return c;
}

/*! The fixture database and a room with four constructions: an outside wall with window
	(row 0), an outside wall without window (1), an inside wall (2), a wall to a zone of
	fixed temperature (3); one structural shading each. */
struct Table {
	Table() {
		dbpages::fillDatabase(db);
		room.m_constructions = {
			construction(MV::RoomConstruction::OUTSIDE, dbpages::BRICK_WALL, dbpages::DOUBLE_GLAZING, 10, 2),
			construction(MV::RoomConstruction::OUTSIDE, dbpages::BRICK_WALL, 0, 6, 0),
			construction(MV::RoomConstruction::INSIDE, dbpages::USER_WALL, 0, 12, 0),
			construction(MV::RoomConstruction::FIXED_TEMPERATURE, dbpages::USER_WALL, 0, 9, 0)
		};
		room.m_shadingControlModel.m_structuralShading.assign(4, MV::StructuralShading());
		room.m_projectFile.clear();
	}
	MV::RoomConstruction & c(int row) { return room.m_constructions[static_cast<std::size_t>(row)]; }
	QString text(int row, int col) { return model.data(model.index(row, col)).toString(); }
	bool set(int row, int col, const QVariant & v) { return model.setData(model.index(row, col), v, Qt::EditRole); }

	MV::Database			db;
	MV::Room				room;
	ConstructionTableModel	model{nullptr, &room, &db};
};

/*! '1' for every column whose cell is enabled, '.' otherwise. */
QString enabledMask(const ConstructionTableModel & model, int row) {
	QString mask;
	for (int col = 0; col < CTM::NUM_COLUMNS; ++col)
		mask += model.isCellEnabled(model.index(row, col)) ? '1' : '.';
	return mask;
}

} // namespace


// --- construction table model ---------------------------------------------------------

TEST(ConstructionTableModel, RowsAndCellRules) {
	Table t;
	EXPECT_EQ(t.model.rowCount(), 50);
	EXPECT_EQ(t.model.columnCount(), 14);
	t.c(1).m_windowId = 0;
	t.room.m_constructions.push_back(construction(MV::RoomConstruction::OUTSIDE, 0, 0, 10, 0));	// row 4: no type
	t.room.m_constructions.push_back(construction(MV::RoomConstruction::OUTSIDE, 999, 0, 10, 0));	// row 5: unknown type

	struct Case { int row; const char * mask; };
	const Case cases[] = {
		{0, "1111111111111."},	// outside with window: all but 13
		{1, "11111111..111."},	// outside without window: no window area, no shading
		{2, "11111.......1."},	// inside: 0..4 and Rsi
		{3, "11111......111"},	// fixed temperature: 0..4 and 11..13
		{4, "..1..........."},	// no construction type
		{5, "11111111..111."},	// unknown construction type: a construction all the same
		{6, "..1..........."},	// the empty row after the list
		{49, "..1..........."}
	};
	for (const Case & c : cases)
		EXPECT_EQ(enabledMask(t.model, c.row), QString::fromLatin1(c.mask)) << c.row;
	// disabled cells give nothing, enabled cells from column 2 on are editable
	EXPECT_FALSE(t.model.data(t.model.index(2, CTM::COL_ORIENTATION)).isValid());
	EXPECT_FALSE(t.model.data(t.model.index(1, CTM::COL_WINDOW_AREA)).isValid());
	EXPECT_FALSE(t.model.data(t.model.index(0, CTM::COL_OPPOSITE_TEMPERATURE), Qt::UserRole).isValid());
	EXPECT_TRUE(t.model.flags(t.model.index(0, CTM::COL_AREA)) & Qt::ItemIsEditable);
	EXPECT_FALSE(t.model.flags(t.model.index(0, CTM::COL_ID)) & Qt::ItemIsEditable);
	EXPECT_FALSE(t.model.flags(t.model.index(2, CTM::COL_ORIENTATION)) & Qt::ItemIsEditable);
	EXPECT_TRUE(t.model.flags(t.model.index(20, CTM::CONSTRUCTION_TYPE)) & Qt::ItemIsEditable);
	EXPECT_EQ(t.text(4, CTM::CONSTRUCTION_TYPE), MV::Database::invalidConstructionText());
	EXPECT_EQ(t.text(20, CTM::CONSTRUCTION_TYPE), MV::Database::invalidConstructionText());
	EXPECT_EQ(t.text(5, CTM::CONSTRUCTION_TYPE), "<unknown construction type>");

	t.room.m_constructions.resize(60);
	EXPECT_EQ(t.model.rowCount(), 61);
}


TEST(ConstructionTableModel, RowWhoseConstructionTypeLeftTheDatabase) {
	Table t;
	ASSERT_TRUE(t.db.deleteConstructionType(dbpages::USER_WALL));	// rows 2 and 3

	// the row shows its Id, what is wrong, and the values it keeps
	EXPECT_EQ(t.text(2, CTM::COL_ID), "2");
	EXPECT_EQ(t.text(2, CTM::CONSTRUCTION_TYPE), "<unknown construction type>");
	EXPECT_EQ(t.text(2, CTM::COL_TYPE), "Inside construction");
	EXPECT_EQ(t.text(2, CTM::COL_AREA), "12.00");
	EXPECT_EQ(t.text(3, CTM::COL_OPPOSITE_TEMPERATURE), "12.00");
	EXPECT_TRUE(t.model.data(t.model.index(2, CTM::COL_VALID), Qt::DecorationRole).isValid());
	EXPECT_EQ(t.model.data(t.model.index(2, CTM::COL_VALID), Qt::ToolTipRole).toString(),
			  "Missing or invalid construction type Id. Please select a valid construction type!");
	EXPECT_EQ(t.model.data(t.model.index(2, CTM::CONSTRUCTION_TYPE), Qt::EditRole).toUInt(),
			  unsigned(dbpages::USER_WALL));

	// choosing another type keeps the row's values
	EXPECT_TRUE(t.set(2, CTM::CONSTRUCTION_TYPE, dbpages::BRICK_WALL));
	EXPECT_EQ(t.text(2, CTM::CONSTRUCTION_TYPE), "Brick wall");
	EXPECT_DOUBLE_EQ(t.c(2).m_area, 12);
	EXPECT_EQ(t.c(2).m_type, MV::RoomConstruction::INSIDE);
}


TEST(ConstructionTableModel, DisplayTexts) {
	Table t;
	t.c(0).m_inclination = 45;
	t.c(0).m_shadingTypeId = dbpages::BLIND;
	t.c(0).m_Rse = 0.04;
	t.c(1).m_windowId = 4711;	// unknown window type: shown as such, still a window
	t.c(1).m_shadingTypeId = 4712;
	t.c(1).m_inclination = 12.25;
	t.c(1).m_absorption = 0.655;

	struct Case { int row; int col; QString text; };
	const Case cases[] = {
		{0, CTM::COL_ID, "0"},
		{3, CTM::COL_ID, "3"},
		{0, CTM::CONSTRUCTION_TYPE, "Brick wall"},
		{0, CTM::COL_TYPE, "Outside construction"},
		{2, CTM::COL_TYPE, "Inside construction"},
		{3, CTM::COL_TYPE, "Construction to fixed-temperature zone"},
		{0, CTM::COL_AREA, "12.00"},	// 10 m2 wall and its 2 m2 window
		{1, CTM::COL_AREA, "6.00"},
		{0, CTM::COL_ORIENTATION, "270 - West"},
		{0, CTM::COL_INCLINATION, "45 - Tilted"},
		{1, CTM::COL_INCLINATION, "12.25"},
		{0, CTM::COL_WINDOW, "Double glazing"},
		{1, CTM::COL_WINDOW, "<unknown window type>"},
		{0, CTM::COL_WINDOW_AREA, "2.00"},
		{0, CTM::COL_SHADING, "Blind"},
		{1, CTM::COL_SHADING, "<unknown shading type>"},
		{1, CTM::COL_ABSORPTION, "0.66"},
		{0, CTM::COL_RSE, "0.040"},
		{2, CTM::COL_RSI, "0.130"},
		{3, CTM::COL_OPPOSITE_TEMPERATURE, "12.00"},
	};
	for (const Case & c : cases)
		EXPECT_EQ(t.text(c.row, c.col), c.text) << c.row << "/" << c.col;

	t.c(0).m_inclination = 0;
	EXPECT_EQ(t.text(0, CTM::COL_INCLINATION), " 0 - Horizontal");
	t.c(0).m_inclination = 90;
	EXPECT_EQ(t.text(0, CTM::COL_INCLINATION), "90 - Vertical");
	t.c(3).m_adjacentTemperatureFile = ZEP::Path("zone.tsv");
	EXPECT_EQ(t.text(3, CTM::COL_OPPOSITE_TEMPERATURE), "zone.tsv");
	EXPECT_EQ(t.model.data(t.model.index(3, CTM::COL_OPPOSITE_TEMPERATURE), Qt::UserRole).toInt(), 2);
	EXPECT_EQ(t.model.data(t.model.index(0, CTM::COL_AREA), Qt::TextAlignmentRole).toInt(),
			  int(Qt::AlignRight | Qt::AlignVCenter));
	EXPECT_EQ(t.model.data(t.model.index(0, CTM::COL_AREA), Qt::EditRole).toDouble(), 12.0);

	// validity column: icon, and the reason as tool tip
	EXPECT_TRUE(t.model.data(t.model.index(0, CTM::COL_VALID), Qt::DecorationRole).isValid());
	EXPECT_FALSE(t.model.data(t.model.index(0, CTM::COL_VALID), Qt::ToolTipRole).isValid());
	EXPECT_EQ(t.model.data(t.model.index(1, CTM::COL_VALID), Qt::ToolTipRole).toString(),
			  "Unknown or undefined window type. Please select a different window for this construction!");

	// headers: texts and tool tips, nothing for column 1 and beyond 13
	EXPECT_EQ(t.model.headerData(4, Qt::Horizontal).toString(), "Area [m2]");
	EXPECT_TRUE(t.model.headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith("<html>"));
	EXPECT_FALSE(t.model.headerData(1, Qt::Horizontal).isValid());
	EXPECT_FALSE(t.model.headerData(14, Qt::Horizontal).isValid());

	// numbers follow the interface language
	apptest::LocaleScope german(QLocale::German);
	EXPECT_EQ(t.text(0, CTM::COL_AREA), "12,00");
	EXPECT_EQ(t.text(1, CTM::COL_INCLINATION), "12,25");
}


TEST(ConstructionTableModel, CompassTexts) {
	struct Case { double orientation; QString text; };
	const Case cases[] = {
		{0, "0 - North"}, {22.4, "22.4 - North"}, {22.5, "22.5 - North-East"}, {67.5, "67.5 - East"},
		{112.5, "112.5 - South-East"}, {180, "180 - South"}, {202.5, "202.5 - South-West"},
		{292.4, "292.4 - West"}, {292.5, "292.5 - North-West"}, {337.5, "337.5 - North"}, {350, "350 - North"},
		{-90, "270 - West"}, {-720, "0 - North"}, {-22.5, "337.5 - North"},
		{360, ""}, {725, ""}, {std::numeric_limits<double>::quiet_NaN(), ""}
	};
	for (const Case & c : cases)
		EXPECT_EQ(ConstructionTableModel::compassText(c.orientation), c.text) << c.orientation;
}


// The area column shows and takes the surface's total; the room keeps the wall without its
// windows, which the room model conducts through, and the window area beside it.
TEST(ConstructionTableModel, AreaBookkeeping) {
	const MV::RoomConstruction demo = MV::Room().m_constructions.at(0);
	ASSERT_EQ(demo.m_area, 6.5);
	ASSERT_EQ(demo.m_windowArea, 2.5);
	{
		Table t;
		t.c(0).m_area = demo.m_area;
		t.c(0).m_windowArea = demo.m_windowArea;
		EXPECT_EQ(t.text(0, CTM::COL_AREA), "9.00");
		EXPECT_EQ(t.model.data(t.model.index(0, CTM::COL_AREA), Qt::EditRole).toDouble(), 9.0);
		EXPECT_EQ(t.text(0, CTM::COL_WINDOW_AREA), "2.50");
	}

	// edits of the demonstration wall, one after the other; the last one is looked at
	struct Edit { int col; QVariant value; };
	struct Case { const char * what; std::vector<Edit> edits; bool stored; double wall; double window; };
	const Case cases[] = {
		{"total typed", {{CTM::COL_AREA, 10.0}}, true, 7.5, 2.5},
		{"same total", {{CTM::COL_AREA, 9.0}}, false, 6.5, 2.5},
		{"total below the window", {{CTM::COL_AREA, 2.0}}, true, 0, 2},
		{"total equal to the window", {{CTM::COL_AREA, 2.5}}, true, 0, 2.5},
		{"window area, the total stays", {{CTM::COL_AREA, 10.0}, {CTM::COL_WINDOW_AREA, 3.0}}, true, 7, 3},
		{"same window", {{CTM::COL_WINDOW_AREA, 2.5}}, false, 6.5, 2.5},
		{"window above the total", {{CTM::COL_WINDOW_AREA, 12.0}}, true, 0, 12},
		{"no window", {{CTM::COL_AREA, 10.0}, {CTM::COL_WINDOW_AREA, 3.0}, {CTM::COL_WINDOW, 0u}}, true, 10, 0},
		{"inside", {{CTM::COL_TYPE, 1u}}, true, 6.5, 0},
		{"fixed temperature", {{CTM::COL_TYPE, 2u}}, true, 6.5, 0},
		{"same type", {{CTM::COL_TYPE, 0u}}, false, 6.5, 2.5},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		Table t;
		t.c(0).m_area = demo.m_area;
		t.c(0).m_windowArea = demo.m_windowArea;
		for (std::size_t i = 0; i + 1 < c.edits.size(); ++i)
			ASSERT_TRUE(t.set(0, c.edits[i].col, c.edits[i].value)) << i;
		QSignalSpy changed(&t.model, &QAbstractItemModel::dataChanged);
		EXPECT_EQ(t.set(0, c.edits.back().col, c.edits.back().value), c.stored);
		EXPECT_DOUBLE_EQ(t.c(0).m_area, c.wall);
		EXPECT_DOUBLE_EQ(t.c(0).m_windowArea, c.window);
		EXPECT_EQ(t.text(0, CTM::COL_AREA), QString::number(c.wall + c.window, 'f', 2));
		ASSERT_EQ(changed.size(), c.stored ? 1 : 0);
		if (c.stored) {
			// the whole row is announced, and the structural shading follows the window
			EXPECT_EQ(changed[0][0].toModelIndex(), t.model.index(0, 0));
			EXPECT_EQ(changed[0][1].toModelIndex(), t.model.index(0, 13));
			EXPECT_DOUBLE_EQ(t.room.m_shadingControlModel.m_structuralShading[0].m_windowArea, c.window);
		}
	}

	// orientation and inclination reach the structural shading as well
	Table t;
	EXPECT_TRUE(t.set(0, CTM::COL_ORIENTATION, 180.0));
	EXPECT_TRUE(t.set(0, CTM::COL_INCLINATION, 60.0));
	EXPECT_FALSE(t.set(0, CTM::COL_INCLINATION, 60.0));
	EXPECT_DOUBLE_EQ(t.room.m_shadingControlModel.m_structuralShading[0].m_orientation, 180);
	EXPECT_DOUBLE_EQ(t.room.m_shadingControlModel.m_structuralShading[0].m_inclination, 60);
}


// The total typed into the table is the room that is simulated: the demonstration room with
// 10 m2 typed for its west wall heats as the same room with the wall written as 7.5 m2 beside
// its 2.5 m2 window, and clearly less than with 10 m2 of wall and the window on top.
TEST(ConstructionTableModel, ATypedTotalIsTheRoomThatIsSimulated) {
	auto withWall = [](double wall) {
		return [wall](MV::MorvaneModelInterface & m, MV::Database &) {
			m.m_room.m_shadingControlModel.m_structuralShading.resize(m.m_room.m_constructions.size());
			m.m_room.m_constructions.at(0).m_area = wall;
		};
	};
	auto typed = [](MV::MorvaneModelInterface & m, MV::Database & db) {
		m.m_room.m_shadingControlModel.m_structuralShading.resize(m.m_room.m_constructions.size());
		ConstructionTableModel model(nullptr, &m.m_room, &db);
		if (!model.setData(model.index(0, CTM::COL_AREA), 10.0, Qt::EditRole))
			throw ZEP::Exception("The total area was not taken.", "[typed]");
	};
	// a week of January: the heating runs all the time
	const double tEnd = 7 * 86400;
	roomsolvers::RunResult fromTable, written, largerWall;
	try {
		fromTable = roomsolvers::runRoom(typed, "", 0, tEnd);
		written = roomsolvers::runRoom(withWall(7.5), "", 0, tEnd);
		largerWall = roomsolvers::runRoom(withWall(10), "", 0, tEnd);
	}
	catch (ZEP::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	ASSERT_GT(written.heatingEnergy, 0);
	EXPECT_NEAR(fromTable.heatingEnergy, written.heatingEnergy, 1e-9 * written.heatingEnergy);
	EXPECT_GT(largerWall.heatingEnergy, 1.01 * written.heatingEnergy);
}


TEST(ConstructionTableModel, ConstructionTypeOfNewAndEmptiedRows) {
	Table t;
	t.room.m_constructions.resize(3);
	t.room.m_shadingControlModel.m_structuralShading.resize(3);
	t.c(0).m_area = 7;

	// choosing a type in row 7 of 3 constructions makes rows 3..6 default constructions
	EXPECT_FALSE(t.set(7, CTM::CONSTRUCTION_TYPE, 0u));
	EXPECT_FALSE(t.set(7, CTM::COL_AREA, 5.0));
	EXPECT_TRUE(t.model.setData(t.model.index(7, CTM::CONSTRUCTION_TYPE), dbpages::USER_WALL, Qt::DisplayRole));
	ASSERT_EQ(t.room.m_constructions.size(), 8u);
	EXPECT_EQ(t.room.m_shadingControlModel.m_structuralShading.size(), 8u);
	EXPECT_EQ(t.c(7).m_constructionId, dbpages::USER_WALL);
	for (int row = 3; row < 7; ++row) {
		EXPECT_EQ(t.c(row).m_constructionId, 0u) << row;
		EXPECT_EQ(t.text(row, CTM::CONSTRUCTION_TYPE), "No Construction") << row;
	}

	// the same id again stores nothing and announces nothing
	QSignalSpy changed(&t.model, &QAbstractItemModel::dataChanged);
	EXPECT_FALSE(t.set(0, CTM::CONSTRUCTION_TYPE, dbpages::BRICK_WALL));
	EXPECT_EQ(changed.size(), 0);

	// removing the type keeps the row's values; a new type starts from the defaults
	EXPECT_TRUE(t.set(0, CTM::CONSTRUCTION_TYPE, 0u));
	EXPECT_DOUBLE_EQ(t.c(0).m_area, 7);
	EXPECT_TRUE(t.set(0, CTM::CONSTRUCTION_TYPE, dbpages::USER_WALL));
	EXPECT_DOUBLE_EQ(t.c(0).m_area, 10);
	EXPECT_DOUBLE_EQ(t.c(0).m_orientation, 270);
	EXPECT_DOUBLE_EQ(t.c(0).m_inclination, 90);

	// a room whose structural shading list is shorter than its constructions is padded
	t.room.m_shadingControlModel.m_structuralShading.clear();
	EXPECT_TRUE(t.set(1, CTM::COL_ORIENTATION, 90.0));
	EXPECT_EQ(t.room.m_shadingControlModel.m_structuralShading.size(), 8u);

	// growing beyond 50 rows announces the new rows
	t.room.m_constructions.resize(49);
	t.room.m_shadingControlModel.m_structuralShading.resize(49);
	EXPECT_EQ(t.model.rowCount(), 50);
	QSignalSpy inserted(&t.model, &QAbstractItemModel::rowsInserted);
	EXPECT_TRUE(t.set(49, CTM::CONSTRUCTION_TYPE, dbpages::BRICK_WALL));
	EXPECT_EQ(t.model.rowCount(), 51);
	ASSERT_EQ(inserted.size(), 1);
	EXPECT_EQ(inserted[0][1].toInt(), 50);
	EXPECT_EQ(inserted[0][2].toInt(), 50);
}


TEST(ConstructionTableModel, ImpossibleAndNonFiniteValuesAreRefused) {
	const double inf = std::numeric_limits<double>::infinity();
	const double nan = std::numeric_limits<double>::quiet_NaN();
	struct Case { int col; QVariant value; bool stored; };
	const Case cases[] = {
		{CTM::COL_ABSORPTION, 0.0, true}, {CTM::COL_ABSORPTION, 1.0, true},
		{CTM::COL_ABSORPTION, 1.01, false}, {CTM::COL_ABSORPTION, -0.01, false}, {CTM::COL_ABSORPTION, nan, false},
		{CTM::COL_INCLINATION, 0.0, true}, {CTM::COL_INCLINATION, 180.0, true},
		{CTM::COL_INCLINATION, 180.5, false}, {CTM::COL_INCLINATION, -1.0, false}, {CTM::COL_INCLINATION, inf, false},
		{CTM::COL_ORIENTATION, -inf, false}, {CTM::COL_ORIENTATION, 400.0, true},
		{CTM::COL_AREA, nan, false}, {CTM::COL_AREA, inf, false}, {CTM::COL_WINDOW_AREA, inf, false},
		{CTM::COL_RSE, nan, false}, {CTM::COL_RSI, inf, false}, {CTM::COL_RSI, 0.2, true},
		{CTM::COL_TYPE, 3u, false}, {CTM::COL_TYPE, -1, false}, {CTM::COL_WINDOW, -2, false},
		{CTM::COL_AREA, QString("abc"), false},
	};
	for (const Case & c : cases) {
		Table t;
		const MV::RoomConstruction before = t.c(0);
		EXPECT_EQ(t.set(0, c.col, c.value), c.stored) << c.col << " " << c.value.toString().toStdString();
		if (!c.stored) {
			EXPECT_EQ(t.c(0).m_absorption, before.m_absorption);
			EXPECT_EQ(t.c(0).m_inclination, before.m_inclination);
			EXPECT_EQ(t.c(0).m_orientation, before.m_orientation);
			EXPECT_EQ(t.c(0).m_area, before.m_area);
			EXPECT_EQ(t.c(0).m_windowArea, before.m_windowArea);
			EXPECT_EQ(t.c(0).m_Rsi, before.m_Rsi);
		}
	}
	// only the edit role stores in an existing row
	Table t;
	EXPECT_FALSE(t.model.setData(t.model.index(0, CTM::COL_AREA), 3.0, Qt::DisplayRole));
	EXPECT_TRUE(t.set(0, CTM::COL_ID, 1));
}


TEST(ConstructionTableModel, OppositeTemperatureNumberOrFile) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	QFile zone(dir.filePath("zone.tsv"));
	ASSERT_TRUE(zone.open(QIODevice::WriteOnly));
	zone.write("0\t20\n");
	zone.close();

	apptest::LocaleScope german(QLocale::German);
	Table t;
	t.c(3).m_adjacentTemperatureFile = ZEP::Path("old.tsv");

	// German interface: "21,5" is a number and replaces the file
	EXPECT_TRUE(t.set(3, CTM::COL_OPPOSITE_TEMPERATURE, QString("21,5")));
	EXPECT_NEAR(t.c(3).m_adjacentTemperature, 294.65, 1e-9);
	EXPECT_FALSE(t.c(3).m_adjacentTemperatureFile.isValid());
	EXPECT_FALSE(t.set(3, CTM::COL_OPPOSITE_TEMPERATURE, QString("21,5")));

	// texts that are no numbers name files; missing files are reported and change nothing
	struct Case { QString text; QString project; bool stored; QString shownPath; };
	const QString project = dir.filePath("room.rmxml");
	const Case cases[] = {
		{"20.500", QString(), false, "20.500"},		// 20500 or 20,5: refused with both readings
		{"inf", QString(), false, "inf"},				// non-finite is no temperature
		{"/no/such/file.tsv", project, false, "/no/such/file.tsv"},
		{"missing.tsv", project, false, dir.filePath("missing.tsv")},
		{"", QString(), false, ""},						// no project: an empty name is no path
		{"zone.tsv", project, true, QString()},			// relative to the project, kept relative
		{dir.filePath("zone.tsv"), QString(), true, QString()},
		{"", project, true, QString()},					// saved project: an empty name clears the file
	};
	BoxCloser boxes;
	for (const Case & c : cases) {
		t.room.m_projectFile = c.project;
		t.c(3).m_adjacentTemperatureFile = ZEP::Path("previous.tsv");
		EXPECT_EQ(t.set(3, CTM::COL_OPPOSITE_TEMPERATURE, c.text), c.stored) << c.text.toStdString();
		const QStringList texts = boxes.texts;
		const QStringList titles = boxes.take();
		if (c.stored) {
			EXPECT_EQ(QString::fromStdString(t.c(3).m_adjacentTemperatureFile.str()), c.text) << c.text.toStdString();
			EXPECT_TRUE(titles.isEmpty()) << c.text.toStdString();
		}
		else {
			EXPECT_EQ(t.c(3).m_adjacentTemperatureFile.str(), "previous.tsv") << c.text.toStdString();
			ASSERT_EQ(titles, QStringList{"Invalid input"}) << c.text.toStdString();
			EXPECT_TRUE(texts.front().contains("'" + c.shownPath + "'")) << texts.front().toStdString();
		}
	}
	EXPECT_NEAR(t.c(3).m_adjacentTemperature, 294.65, 1e-9);
	// read as every number field reads: a plain decimal point stays one
	t.c(3).m_adjacentTemperatureFile = ZEP::Path("previous.tsv");
	EXPECT_TRUE(t.set(3, CTM::COL_OPPOSITE_TEMPERATURE, QString("21.5")));
	EXPECT_NEAR(t.c(3).m_adjacentTemperature, 294.65, 1e-9);
	EXPECT_FALSE(t.c(3).m_adjacentTemperatureFile.isValid());
	EXPECT_TRUE(boxes.take().isEmpty());
}


// --- construction type chooser ----------------------------------------------------------

TEST(ConstructionSelection, ListOrderAndFilters) {
	MV::Database db;
	dbpages::fillDatabase(db);
	db.m_constructions[dbpages::BRICK_WALL].m_userKey1 = "Office";
	db.m_constructions[dbpages::USER_WALL].m_userKey1 = "office";
	db.rebuildUserKeySets();
	ConstructionSelectionWidget w(nullptr, &db);
	QListView * list = child<QListView>(&w, "listViewConstruction");
	auto ids = [list]() {
		QList<unsigned int> r;
		for (int i = 0; i < list->model()->rowCount(); ++i)
			r << list->model()->index(i, 0).data(Qt::UserRole).toUInt();
		return r;
	};
	// ascending ids, whatever the names
	EXPECT_EQ(ids(), (QList<unsigned int>{dbpages::BRICK_WALL, dbpages::EMPTY_BUILTIN, dbpages::USER_WALL,
										 dbpages::PROJECT_ITEM}));
	EXPECT_TRUE(list->model()->index(0, 0).data(Qt::UserRole + 1).toBool());
	EXPECT_FALSE(list->model()->index(2, 0).data(Qt::UserRole + 1).toBool());

	QComboBox * kind = child<QComboBox>(&w, "comboBoxConstructionKind");
	ASSERT_EQ(kind->count(), 10);
	EXPECT_EQ(kind->itemText(0), "All");
	kind->setCurrentIndex(kind->findData(int(MV::ConstructionType::CK_INNER_WALL)) == 0 ? -1
						  : kind->findText("Inner wall"));
	EXPECT_EQ(ids(), QList<unsigned int>{dbpages::USER_WALL});
	kind->setCurrentIndex(kind->findText("Miscellaneous"));		// the last kind lets everything through
	EXPECT_EQ(ids().size(), 4);
	kind->setCurrentIndex(0);

	QComboBox * key1 = child<QComboBox>(&w, "comboBoxUserKey1");
	EXPECT_EQ(key1->currentIndex(), -1);
	key1->setCurrentIndex(key1->findText("Office"));
	EXPECT_EQ(ids(), QList<unsigned int>{dbpages::BRICK_WALL});	// whole text, case-sensitive
	key1->setCurrentIndex(0);										// the empty item clears the filter
	EXPECT_EQ(ids().size(), 4);
}


TEST(ConstructionSelection, LayersAndResult) {
	MV::Database db;
	dbpages::fillDatabase(db);
	MV::ConstructionType three;
	three.setNameString("en:Three layers");
	three.m_materialIds = {dbpages::BRICK, dbpages::INSULATION, 999};
	three.m_d = {0.015, 0.175, 0.01};
	const unsigned int threeId = db.addConstructionType(three, 0);

	ConstructionSelectionWidget w(nullptr, &db);
	QTableWidget * layers = child<QTableWidget>(&w, "tableWidgetLayers");
	EXPECT_EQ(w.m_selectedId, -1);
	w.setSelectedConstruction(12345);	// unknown: nothing
	EXPECT_EQ(w.m_selectedId, -1);
	w.setSelectedConstruction(static_cast<int>(threeId));
	EXPECT_EQ(w.m_selectedId, static_cast<int>(threeId));
	ASSERT_EQ(layers->rowCount(), 5);
	auto cell = [layers](int r, int c) { return layers->item(r, c) ? layers->item(r, c)->text() : QString(); };
	EXPECT_EQ(cell(0, 1), "outside");
	EXPECT_EQ(cell(1, 0), "1.5");
	EXPECT_EQ(cell(1, 1), "Brick");
	EXPECT_EQ(cell(2, 0), "17.5");
	EXPECT_EQ(cell(2, 1), "Mineral wool");
	EXPECT_EQ(cell(3, 0) + cell(3, 1), QString());	// material missing from the database
	EXPECT_EQ(cell(4, 1), "inside");
	EXPECT_EQ(layers->horizontalHeaderItem(0)->text(), "Width [cm]");

	QDialogButtonBox * buttons = child<QDialogButtonBox>(&w, "buttonBox");
	QPushButton * none = nullptr;
	for (QAbstractButton * b : buttons->buttons())
		if (b->text() == "No construction")
			none = static_cast<QPushButton *>(b);
	ASSERT_NE(none, nullptr);
	w.show();
	buttons->button(QDialogButtonBox::Ok)->click();
	EXPECT_EQ(w.m_selectedId, static_cast<int>(threeId));
	EXPECT_FALSE(w.isVisible());
	none->click();
	EXPECT_EQ(w.m_selectedId, -2);
	buttons->button(QDialogButtonBox::Cancel)->click();
	EXPECT_EQ(w.m_selectedId, -1);
	QListView * list = child<QListView>(&w, "listViewConstruction");
	emit list->doubleClicked(list->model()->index(0, 0));
	EXPECT_EQ(w.m_selectedId, static_cast<int>(dbpages::BRICK_WALL));
}


// --- construction table delegate ------------------------------------------------------

namespace {

/*! The table of Table shown with the delegate (not on the room page). */
struct DelegateTable : Table {
	DelegateTable() {
		view.setModel(&model);
		view.setItemDelegate(&delegate);
		view.resize(1000, 600);
	}
	QWidget * editor(int row, int col) {
		QWidget * e = delegate.createEditor(view.viewport(), QStyleOptionViewItem(), model.index(row, col));
		delegate.setEditorData(e, model.index(row, col));
		return e;
	}
	void commit(QWidget * e, int row, int col) { delegate.setModelData(e, &model, model.index(row, col)); }

	QTableView					view;
	ConstructionTableDelegate	delegate{nullptr, &db};
};

} // namespace


TEST(ConstructionTableDelegate, AngleEditors) {
	struct Case { int col; double stored; QString shown; QString typed; double expected; };
	const Case cases[] = {
		{CTM::COL_ORIENTATION, 270, "270", "135", 135},
		{CTM::COL_ORIENTATION, 270, "270", "abc", 270},
		{CTM::COL_ORIENTATION, 270, "270", "1,5", 270},		// no number in the C interface locale
		{CTM::COL_ORIENTATION, 270, "270", "inf", 270},
		{CTM::COL_ORIENTATION, 89.6, "89.6", "", 89.6},		// never rounded to the preset 90
		{CTM::COL_ORIENTATION, 22.123456789, "22.123456789", "", 22.123456789},
		{CTM::COL_INCLINATION, 30, "30", "", 30},
		{CTM::COL_INCLINATION, 90, "90", "180", 180},
		{CTM::COL_INCLINATION, 90, "90", "190", 90},		// no inclination beyond 180 degrees
		{CTM::COL_INCLINATION, 90, "90", "-5", 90},
	};
	for (const Case & c : cases) {
		DelegateTable t;
		(c.col == CTM::COL_ORIENTATION ? t.c(0).m_orientation : t.c(0).m_inclination) = c.stored;
		std::unique_ptr<QWidget> e(t.editor(0, c.col));
		auto * box = qobject_cast<QComboBox *>(e.get());
		ASSERT_NE(box, nullptr);
		EXPECT_TRUE(box->isEditable());
		EXPECT_EQ(box->currentText(), c.shown) << c.stored;
		if (!c.typed.isEmpty())
			box->setEditText(c.typed);
		t.commit(e.get(), 0, c.col);
		EXPECT_EQ(c.col == CTM::COL_ORIENTATION ? t.c(0).m_orientation : t.c(0).m_inclination, c.expected)
			<< c.typed.toStdString();
	}
	DelegateTable t;
	std::unique_ptr<QWidget> e(t.editor(0, CTM::COL_ORIENTATION));
	auto * box = static_cast<QComboBox *>(e.get());
	EXPECT_EQ(box->count(), 4);
	box->setCurrentIndex(2);
	t.commit(e.get(), 0, CTM::COL_ORIENTATION);
	EXPECT_EQ(t.c(0).m_orientation, 180);
}


// In German the table's editors show and read numbers the German way; a text with two
// readings changes nothing ("12.5" was 125 m2 in the area's spin box, angles took no comma).
TEST(ConstructionTableDelegate, GermanNumbersAreReadAsMeant) {
	apptest::LocaleScope german(QLocale::German);
	struct Angle { double stored; QString shown; QString typed; double expected; };
	const Angle angles[] = {
		{89.6, "89,6", "", 89.6},
		{270, "270", "22,5", 22.5},
		{270, "270", "22.5", 22.5},
		{270, "270", "22.500", 270},
	};
	for (const Angle & c : angles) {
		DelegateTable t;
		t.c(0).m_orientation = c.stored;
		std::unique_ptr<QWidget> e(t.editor(0, CTM::COL_ORIENTATION));
		auto * box = qobject_cast<QComboBox *>(e.get());
		ASSERT_NE(box, nullptr);
		EXPECT_EQ(box->currentText(), c.shown) << c.stored;
		if (!c.typed.isEmpty())
			box->setEditText(c.typed);
		t.commit(e.get(), 0, CTM::COL_ORIENTATION);
		EXPECT_EQ(t.c(0).m_orientation, c.expected) << c.typed.toStdString();
	}
	struct Area { QString typed; double expected; };
	const Area areas[] = { {"12,5", 12.5}, {"12.5", 12.5}, {"1.800", 20}, {"1800", 1800} };
	for (const Area & c : areas) {
		DelegateTable t;
		t.c(0).m_area = 20;
		t.c(0).m_windowArea = 0;
		std::unique_ptr<QWidget> e(t.editor(0, CTM::COL_AREA));
		auto * box = qobject_cast<QDoubleSpinBox *>(e.get());
		ASSERT_NE(box, nullptr);
		box->selectAll();
		dbpages::typeText(box, c.typed);
		t.commit(e.get(), 0, CTM::COL_AREA);
		EXPECT_DOUBLE_EQ(t.c(0).m_area + t.c(0).m_windowArea, c.expected) << c.typed.toStdString();
	}
	// text given to the model itself is read the same way
	DelegateTable t;
	t.c(0).m_absorption = 0.5;
	EXPECT_TRUE(t.set(0, CTM::COL_ABSORPTION, QString("0.700")));	// a leading zero is no thousands group
	EXPECT_FALSE(t.set(0, CTM::COL_ABSORPTION, QString("1.000")));	// 1000 or 1,0
	EXPECT_EQ(t.c(0).m_absorption, 0.7);
	EXPECT_TRUE(t.set(0, CTM::COL_ABSORPTION, QString("0,25")));
	EXPECT_EQ(t.c(0).m_absorption, 0.25);
}


// The number editors show two or three decimals: opened and closed without a change they
// store nothing, so that the row keeps every digit it has; a change is stored.
TEST(ConstructionTableDelegate, AnEditorLeftAsShownKeepsEveryDigit) {
	struct Case { int col; double MV::RoomConstruction::* member; double stored; double typed; };
	const Case cases[] = {
		{CTM::COL_AREA, &MV::RoomConstruction::m_area, 12.3456, 12.5},
		{CTM::COL_WINDOW_AREA, &MV::RoomConstruction::m_windowArea, 2.345678, 2.5},
		{CTM::COL_ABSORPTION, &MV::RoomConstruction::m_absorption, 0.6543, 0.7},
		{CTM::COL_RSE, &MV::RoomConstruction::m_Rse, 0.04321, 0.05},
		{CTM::COL_RSI, &MV::RoomConstruction::m_Rsi, 0.13000000000000001 + 1e-9, 0.125},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.col);
		DelegateTable t;
		t.c(0).m_type = MV::RoomConstruction::OUTSIDE;
		t.c(0).m_area = 20;
		t.c(0).m_windowArea = 0;	// the total that the area editor shows is then the wall
		t.c(0).*c.member = c.stored;
		std::unique_ptr<QWidget> e(t.editor(0, c.col));
		auto * box = qobject_cast<QDoubleSpinBox *>(e.get());
		ASSERT_NE(box, nullptr);
		ASSERT_NE(box->value(), c.stored);		// shown rounded
		t.commit(e.get(), 0, c.col);
		EXPECT_EQ(t.c(0).*c.member, c.stored);
		box->setValue(c.typed);
		t.commit(e.get(), 0, c.col);
		EXPECT_EQ(t.c(0).*c.member, c.typed);
	}
}


TEST(ConstructionTableDelegate, NumberAndListEditors) {
	DelegateTable t;
	struct Spin { int col; int decimals; double minimum; double maximum; };
	const Spin spins[] = {
		{CTM::COL_AREA, 2, 0, 1e9}, {CTM::COL_WINDOW_AREA, 2, 0, 1e9}, {CTM::COL_ABSORPTION, 2, 0, 1},
		{CTM::COL_RSE, 3, 0.001, 1e9}, {CTM::COL_RSI, 3, 0.001, 1e9}
	};
	for (const Spin & s : spins) {
		std::unique_ptr<QWidget> e(t.editor(0, s.col));
		auto * box = qobject_cast<QDoubleSpinBox *>(e.get());
		ASSERT_NE(box, nullptr) << s.col;
		EXPECT_EQ(box->decimals(), s.decimals) << s.col;
		EXPECT_EQ(box->minimum(), s.minimum) << s.col;
		EXPECT_EQ(box->maximum(), s.maximum) << s.col;
	}
	std::unique_ptr<QWidget> a(t.editor(0, CTM::COL_ABSORPTION));
	static_cast<QDoubleSpinBox *>(a.get())->setValue(5);	// clamped by the editor
	t.commit(a.get(), 0, CTM::COL_ABSORPTION);
	EXPECT_EQ(t.c(0).m_absorption, 1.0);

	t.c(0).m_shadingTypeId = dbpages::USER_SHADING;
	std::unique_ptr<QWidget> s(t.editor(0, CTM::COL_SHADING));
	auto * shading = static_cast<QComboBox *>(s.get());
	QStringList items;
	for (int i = 0; i < shading->count(); ++i)
		items << shading->itemText(i);
	EXPECT_EQ(items, (QStringList{"No Shading", "Blind [2]", "Broken blind [3]", "My awning [10001]",
								  "Project shutter [20000]"}));
	EXPECT_EQ(shading->currentIndex(), 3);
	EXPECT_FALSE(shading->itemIcon(2).isNull());
	shading->setCurrentIndex(0);
	t.commit(s.get(), 0, CTM::COL_SHADING);
	EXPECT_EQ(t.c(0).m_shadingTypeId, 0u);

	std::unique_ptr<QWidget> k(t.editor(3, CTM::COL_TYPE));
	auto * kind = static_cast<QComboBox *>(k.get());
	EXPECT_EQ(kind->currentIndex(), 2);
	kind->setCurrentIndex(1);
	t.commit(k.get(), 3, CTM::COL_TYPE);
	EXPECT_EQ(t.c(3).m_type, MV::RoomConstruction::INSIDE);

	std::unique_ptr<QWidget> o(t.editor(3, CTM::COL_OPPOSITE_TEMPERATURE));
	auto * text = qobject_cast<QLineEdit *>(o.get());
	ASSERT_NE(text, nullptr);
	EXPECT_TRUE(text->text().isEmpty());
}


TEST(ConstructionTableDelegate, ChoosersStoreTheirResult) {
	DelegateTable t;
	struct Case { int selected; unsigned int expected; };
	const Case cases[] = {{-1, dbpages::BRICK_WALL}, {int(dbpages::USER_WALL), dbpages::USER_WALL}, {-2, 0}};
	for (const Case & c : cases) {
		t.c(0).m_constructionId = dbpages::BRICK_WALL;
		std::unique_ptr<QWidget> e(t.editor(0, CTM::CONSTRUCTION_TYPE));
		auto * chooser = qobject_cast<ConstructionSelectionWidget *>(e.get());
		ASSERT_NE(chooser, nullptr);
		EXPECT_EQ(chooser->m_selectedId, int(dbpages::BRICK_WALL));	// the row's type is preselected
		chooser->m_selectedId = c.selected;
		t.commit(e.get(), 0, CTM::CONSTRUCTION_TYPE);
		EXPECT_EQ(t.c(0).m_constructionId, c.expected) << c.selected;
	}
	t.c(0).m_constructionId = dbpages::BRICK_WALL;
	std::unique_ptr<QWidget> w(t.editor(0, CTM::COL_WINDOW));
	auto * windows = qobject_cast<WindowSelectionWidget *>(w.get());
	ASSERT_NE(windows, nullptr);
	EXPECT_EQ(windows->m_selectedId, int(dbpages::DOUBLE_GLAZING));
	windows->m_selectedId = -2;
	t.commit(w.get(), 0, CTM::COL_WINDOW);
	EXPECT_EQ(t.c(0).m_windowId, 0u);
	EXPECT_DOUBLE_EQ(t.c(0).m_area, 12);	// the window area went to the wall
	EXPECT_DOUBLE_EQ(t.c(0).m_windowArea, 0);

	// without the room page the choosers get a fixed size at the cell
	QStyleOptionViewItem option;
	option.rect = QRect(40, 60, 100, 20);
	std::unique_ptr<QWidget> e(t.editor(0, CTM::CONSTRUCTION_TYPE));
	t.delegate.updateEditorGeometry(e.get(), option, t.model.index(0, CTM::CONSTRUCTION_TYPE));
	EXPECT_EQ(e->geometry(), QRect(40, 60, 1200, 600));
}


TEST(ConstructionTableDelegate, FileButtonOfFixedTemperatureRows) {
	QTemporaryDir dir;
	const QString file = dir.filePath("zone.tsv");
	QFile f(file);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write("0\t20\n");
	f.close();

	DelegateTable t;
	QStyleOptionViewItem option;
	option.rect = QRect(500, 40, 120, 20);
	const QRect button = ConstructionTableDelegate::fileButtonRect(option.rect);
	EXPECT_EQ(button, QRect(600, 40, 20, 20));
	auto release = [&](int row, QPoint p) {
		QMouseEvent e(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
		return static_cast<QAbstractItemDelegate &>(t.delegate).editorEvent(&e, &t.model, option, t.model.index(row, CTM::COL_OPPOSITE_TEMPERATURE));
	};
	// a click beside the square is taken, but opens nothing
	EXPECT_TRUE(release(3, QPoint(550, 50)));
	EXPECT_EQ(t.text(3, CTM::COL_OPPOSITE_TEMPERATURE), "12.00");

	bool opened = false;
	apptest::onNextModal([&](QWidget * w) {
		opened = true;
		EXPECT_EQ(w->windowTitle(), "Other side temperature");
		w->close();		// cancelled: the cell stays
	}, 3000);
	EXPECT_TRUE(release(3, QPoint(610, 50)));
	EXPECT_TRUE(opened);
	EXPECT_EQ(t.text(3, CTM::COL_OPPOSITE_TEMPERATURE), "12.00");

	apptest::onNextModal([&](QWidget * w) {
		auto * dialog = qobject_cast<QFileDialog *>(w);
		ASSERT_NE(dialog, nullptr);
		// typed as a user does: selecting would wait for the directory listing
		QLineEdit * name = dialog->findChild<QLineEdit *>("fileNameEdit");
		ASSERT_NE(name, nullptr);
		name->setText(file);
		static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
	}, 3000);
	EXPECT_TRUE(release(3, QPoint(610, 50)));
	EXPECT_EQ(t.text(3, CTM::COL_OPPOSITE_TEMPERATURE), file);

	// other rows: the event goes to the base delegate
	EXPECT_FALSE(release(0, QPoint(610, 50)));
}


// --- room and climate page ------------------------------------------------------------

namespace {

/*! The room page with the built-in climate database, answering loadsChanged() as the
	main window does: the loaded file becomes the room's location, in mode 1 its region. */
struct RoomPage {
	explicit RoomPage(bool builtinDatabase = false) {
		if (builtinDatabase)
			db.init();
		else
			dbpages::fillDatabase(db);
		page.reset(new CalculationInputWidget(nullptr, &db, &climate, &room));
		QObject::connect(page.get(), &CalculationInputWidget::loadsChanged, [this]() {
			// as the main window: without a loaded file (a missing climate) the room keeps its own
			if (climate.m_currentClimateDataFilePath.isEmpty())
				return;
			room.m_climateLocation = climate.m_currentClimateDataFilePath;
			if (room.m_DIN4108_2Assessment.m_calculationMode == MV::DIN4108_2Assessment::DIN_ASSESSMENT) {
				const QString p = room.m_climateLocation;
				room.m_DIN4108_2Assessment.m_climateRegion =
					p.contains("Region_A") ? MV::DIN4108_2Assessment::REGION_A
					: p.contains("Region_B") ? MV::DIN4108_2Assessment::REGION_B
					: p.contains("Region_C") ? MV::DIN4108_2Assessment::REGION_C
					: MV::DIN4108_2Assessment::OTHER_REGION;
			}
		});
	}
	template <typename T> T * w(const char * name) { return child<T>(page.get(), name); }
	QStringList locations() {
		QComboBox * box = w<QComboBox>("comboBoxLocation");
		QStringList r;
		for (int i = 0; i < box->count(); ++i)
			r << box->itemData(i).toString();
		return r;
	}
	QString currentLocation() { return w<QComboBox>("comboBoxLocation")->currentData().toString(); }

	MV::Database								db;
	MV::Climate									climate;
	MV::Room									room;
	std::unique_ptr<CalculationInputWidget>		page;
};

QString standardClimateDir() {
	return Pavix::Directories::databasesDir() + "/DB_climate";
}

QString userClimateDir() {
	return Pavix::Directories::userDataDir() + "/DB_climate";
}

} // namespace


TEST(CalculationInputWidget, CalculationModeSwitchesTheClimateList) {
	RoomPage p;
	p.page->updateInput();
	const QStringList all = p.locations();
	ASSERT_EQ(all.size(), 5);
	EXPECT_EQ(p.currentLocation(), POTSDAM);
	EXPECT_EQ(p.room.m_climateLocation, POTSDAM);

	QSignalSpy mode(p.page.get(), &CalculationInputWidget::calculationMode4108Standard);
	QSignalSpy loads(p.page.get(), &CalculationInputWidget::loadsChanged);
	QComboBox * modes = p.w<QComboBox>("comboBoxCalculationMode");
	QToolButton * manage = p.w<QToolButton>("toolButtonManageClimate");
	EXPECT_EQ(modes->itemData(2, Qt::UserRole).toInt(), 2);
	EXPECT_TRUE(manage->isEnabled());

	// 0 -> 1: the three region files, the room's region preselected
	p.room.m_DIN4108_2Assessment.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
	modes->setCurrentIndex(1);
	EXPECT_EQ(p.locations(), (QStringList{REGION_A, REGION_B, REGION_C}));
	EXPECT_EQ(p.currentLocation(), REGION_B);
	EXPECT_EQ(p.climate.m_currentClimateDataFilePath, REGION_B);
	EXPECT_EQ(p.room.m_climateLocation, REGION_B);
	EXPECT_EQ(p.room.m_DIN4108_2Assessment.m_climateRegion, MV::DIN4108_2Assessment::REGION_B);
	EXPECT_EQ(p.room.m_DIN4108_2Assessment.m_calculationMode, MV::DIN4108_2Assessment::DIN_ASSESSMENT);
	EXPECT_TRUE(p.room.m_DIN4108_2Assessment.m_active);
	EXPECT_FALSE(manage->isEnabled());
	EXPECT_TRUE(manage->toolTip().startsWith("Climate data management is not available"));
	EXPECT_EQ(p.w<QGroupBox>("groupBox")->toolTip(), manage->toolTip());
	ASSERT_EQ(mode.size(), 1);
	EXPECT_TRUE(mode[0][0].toBool());
	EXPECT_EQ(loads.size(), 1);

	// choosing region C sets the region from the file's city
	p.w<QComboBox>("comboBoxLocation")->setCurrentIndex(2);
	EXPECT_EQ(p.room.m_DIN4108_2Assessment.m_climateRegion, MV::DIN4108_2Assessment::REGION_C);
	EXPECT_EQ(loads.size(), 2);

	// 1 -> 0: all files again, the climate chosen before mode 1 comes back
	modes->setCurrentIndex(0);
	EXPECT_EQ(p.locations(), all);
	EXPECT_EQ(p.currentLocation(), POTSDAM);
	EXPECT_EQ(p.room.m_climateLocation, POTSDAM);
	EXPECT_EQ(p.room.m_DIN4108_2Assessment.m_climateRegion, MV::DIN4108_2Assessment::REGION_C);
	EXPECT_FALSE(p.room.m_DIN4108_2Assessment.m_active);
	EXPECT_TRUE(manage->isEnabled());
	EXPECT_EQ(manage->toolTip(), "Open climate data management.");
	EXPECT_TRUE(p.w<QGroupBox>("groupBox")->toolTip().isEmpty());
	ASSERT_EQ(mode.size(), 2);
	EXPECT_FALSE(mode[1][0].toBool());
	EXPECT_EQ(loads.size(), 3);

	// mode 2 marks a custom climate; mode 1 with that region preselects the first file
	modes->setCurrentIndex(2);
	EXPECT_EQ(p.room.m_DIN4108_2Assessment.m_climateRegion, MV::DIN4108_2Assessment::OTHER_REGION);
	EXPECT_TRUE(mode[2][0].toBool());
	EXPECT_TRUE(manage->toolTip().contains("not a normative assessment"));
	modes->setCurrentIndex(1);
	EXPECT_EQ(p.currentLocation(), REGION_A);

	// a refresh applies the room's mode and emits both signals again
	p.room.m_DIN4108_2Assessment.m_calculationMode = MV::DIN4108_2Assessment::USER_DEFINED;
	p.room.m_climateLocation = POTSDAM;
	mode.clear();
	p.page->updateInput();
	EXPECT_EQ(modes->currentIndex(), 0);
	ASSERT_FALSE(mode.isEmpty());
	EXPECT_FALSE(mode.last()[0].toBool());
	EXPECT_EQ(p.currentLocation(), POTSDAM);
	EXPECT_EQ(p.room.m_climateLocation, POTSDAM);
}


// The assessment mode offers only the region files; the climate chosen before it comes back
// with the mode that was left, also after a save and reopen in the assessment mode, and is
// what the next file holds. A climate that is gone by then is named, and the region's stays.
TEST(CalculationInputWidget, TheClimateChosenBeforeTheAssessmentModeComesBack) {
	typedef MV::DIN4108_2Assessment D;
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString file = dir.filePath("modes.rmxml");
	const QString sanFrancisco = "North America/United States/California/San Francisco/"
								 "USA_CA_San.Francisco.Intl.AP.724940_TMY3.kvb";
	RoomPage p(true);
	// the project as a later start reads it
	auto saveAndReopen = [&]() {
		QString error;
		ASSERT_TRUE(p.room.writeProjectFile(file, &p.db, error)) << error.toStdString();
		QFile f(file);
		ASSERT_TRUE(f.open(QIODevice::ReadOnly));
		QXmlStreamReader reader(&f);
		MV::Room read;
		read.readXML(reader, p.db);
		ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
		p.room = read;
		p.page->updateInput();
	};
	const struct Case {
		const char *	name;
		int				chosenIn;		// the mode the climate was chosen in
		int				back;			// the mode after the assessment
		bool			reopen;			// saved and reopened in the assessment mode
	} cases[] = {
		{"user-defined and back", D::USER_DEFINED, D::USER_DEFINED, false},
		{"user-defined, reopened, back", D::USER_DEFINED, D::USER_DEFINED, true},
		{"custom climate and back", D::DIN_CUSTOM_CLIMATE, D::DIN_CUSTOM_CLIMATE, false},
		{"user-defined, reopened, then custom climate", D::USER_DEFINED, D::DIN_CUSTOM_CLIMATE, true},
	};
	QComboBox * modes = p.w<QComboBox>("comboBoxCalculationMode");
	QComboBox * locations = p.w<QComboBox>("comboBoxLocation");
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		p.room = MV::Room();
		p.room.m_DIN4108_2Assessment.m_calculationMode = static_cast<D::CalculationMode>(c.chosenIn);
		p.page->updateInput();
		locations->setCurrentIndex(p.locations().indexOf(sanFrancisco));
		ASSERT_EQ(p.room.m_climateLocation, sanFrancisco);

		modes->setCurrentIndex(D::DIN_ASSESSMENT);
		const QString region = p.room.m_climateLocation;
		EXPECT_TRUE(region.startsWith("Europe/Germany/DIN4108_2/Region_")) << region.toStdString();
		if (c.reopen) {
			saveAndReopen();
			EXPECT_EQ(p.room.m_DIN4108_2Assessment.m_calculationMode, D::DIN_ASSESSMENT);
			EXPECT_EQ(p.room.m_climateLocation, region);
		}
		modes->setCurrentIndex(c.back);
		EXPECT_EQ(p.currentLocation(), sanFrancisco);
		EXPECT_EQ(p.room.m_climateLocation, sanFrancisco);
		EXPECT_EQ(p.climate.m_currentClimateDataFilePath, sanFrancisco);
		saveAndReopen();
		EXPECT_EQ(p.room.m_climateLocation, sanFrancisco);
		EXPECT_EQ(p.currentLocation(), sanFrancisco);
	}

	// the climate before is gone: said, and it comes back as the missing climate it is
	BoxCloser boxes;
	p.room = MV::Room();
	p.room.m_DIN4108_2Assessment.m_calculationMode = D::DIN_ASSESSMENT;
	p.room.m_climateLocation = REGION_C;
	p.room.m_DIN4108_2Assessment.m_climateRegion = D::REGION_C;
	p.room.m_DIN4108_2Assessment.m_userClimateLocation = "Nowhere/none.kvb";
	p.page->updateInput();
	EXPECT_TRUE(boxes.take().isEmpty());
	modes->setCurrentIndex(D::USER_DEFINED);
	EXPECT_EQ(boxes.titles, QStringList{"Missing climate data"});
	EXPECT_TRUE(boxes.texts.value(0).contains("'Nowhere/none.kvb'"));
	EXPECT_EQ(p.room.m_climateLocation, "Nowhere/none.kvb");
	EXPECT_EQ(p.currentLocation(), "Nowhere/none.kvb");
	EXPECT_TRUE(p.climate.m_currentClimateDataFilePath.isEmpty());
}


// In German the location box reads "Längengrad: 13,07°": German labels and numbers, the degree sign.
TEST(CalculationInputWidget, LocationBoxInGerman) {
	const apptest::LanguageScope german("de");
	RoomPage p;
	p.room.m_climateLocation = POTSDAM;
	p.page->updateInput();
	const QString text = p.w<QTextBrowser>("textBrowserClimateDataInfo")->toPlainText();
	EXPECT_TRUE(text.contains(QRegularExpression("L\u00E4ngengrad: 13,[0-9]{2}\u00B0, Breitengrad: 52,[0-9]{2}\u00B0")))
		<< text.toStdString();
	EXPECT_FALSE(text.contains("Deg")) << text.toStdString();
	// the built-in file's source and comment in German
	EXPECT_TRUE(text.contains("Testreferenzjahr 2015 des Deutschen Wetterdienstes")) << text.toStdString();
	EXPECT_TRUE(text.contains("mittleres Jahr")) << text.toStdString();
	EXPECT_FALSE(text.contains("test reference year")) << text.toStdString();
}


TEST(CalculationInputWidget, ClimateDescriptionAndMissingLocation) {
	// a user climate file whose city names two languages and whose comment holds markup
	ARO::ClimateDataLoader loader;
	loader.readClimateData(ZEP::Path((standardClimateDir() + "/" + REGION_C).toStdString()), false);
	loader.m_city = "en:Berlin town|de:Berlin Stadt";
	loader.m_comment = "<b>not bold</b>";
	const QString userDir = userClimateDir() + "/Test";
	QDir().mkpath(userDir);
	loader.writeClimateDataZEP(ZEP::Path((userDir + "/twolanguages.kvb").toStdString()));
	const QString relative = "Test/twolanguages.kvb";

	RoomPage p;
	p.room.m_climateLocation = relative;
	p.room.m_DIN4108_2Assessment.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
	p.page->updateInput();
	EXPECT_EQ(p.currentLocation(), relative);
	QTextBrowser * info = p.w<QTextBrowser>("textBrowserClimateDataInfo");
	EXPECT_TRUE(info->toPlainText().contains("City/Country: Berlin town/")) << info->toPlainText().toStdString();
	EXPECT_TRUE(info->toPlainText().contains("<b>not bold</b>"));	// shown as text
	EXPECT_TRUE(info->toPlainText().contains(QRegularExpression("Longitude: [0-9]+\\.[0-9]{2}\u00B0, Latitude: [0-9]+\\.[0-9]{2}\u00B0")))
		<< info->toPlainText().toStdString();
	EXPECT_EQ(p.room.m_DIN4108_2Assessment.m_climateRegion, MV::DIN4108_2Assessment::REGION_B);	// mode 0

	Pavix::LanguageHandler::setLangId("de");
	p.w<QComboBox>("comboBoxLocation")->setCurrentIndex(0);
	p.w<QComboBox>("comboBoxLocation")->setCurrentIndex(p.locations().indexOf(relative));
	Pavix::LanguageHandler::setLangId("en");
	EXPECT_TRUE(info->toPlainText().contains("Berlin Stadt")) << info->toPlainText().toStdString();

	// a location that no database holds: reported and kept, offered first as not found, no file loaded
	BoxCloser boxes;
	p.room.m_climateLocation = "Nowhere/none.kvb";
	p.page->updateInput();
	EXPECT_EQ(boxes.titles, QStringList{"Missing climate data"});
	EXPECT_TRUE(boxes.texts.front().contains("'Nowhere/none.kvb'"));
	EXPECT_EQ(p.room.m_climateLocation, "Nowhere/none.kvb");
	EXPECT_EQ(p.locations().front(), "Nowhere/none.kvb");
	EXPECT_EQ(p.w<QComboBox>("comboBoxLocation")->currentText(), "Nowhere/none.kvb (climate data not found)");
	EXPECT_TRUE(p.climate.m_currentClimateDataFilePath.isEmpty());

	// in mode 1 a non-DIN location is missing as well: the room's region (B) is the climate then
	boxes.take();
	p.room.m_climateLocation = POTSDAM;
	p.room.m_DIN4108_2Assessment.m_calculationMode = MV::DIN4108_2Assessment::DIN_ASSESSMENT;
	p.page->updateInput();
	EXPECT_EQ(boxes.take(), QStringList{"Missing climate data"});
	EXPECT_EQ(p.room.m_climateLocation, REGION_B);
	EXPECT_EQ(p.room.m_DIN4108_2Assessment.m_climateRegion, MV::DIN4108_2Assessment::REGION_B);

	QDir(userDir).removeRecursively();
}


TEST(CalculationInputWidget, NumberFields) {
	RoomPage p;
	p.room.m_additionalMass = 123.456;
	p.room.m_additionalMassHeatCapacity = 780.04;
	p.page->updateInput();
	Pavix::ValidatingLineEdit * height = p.w<Pavix::ValidatingLineEdit>("lineEditHeight");
	Pavix::ValidatingLineEdit * area = p.w<Pavix::ValidatingLineEdit>("lineEditArea");
	Pavix::ValidatingLineEdit * volume = p.w<Pavix::ValidatingLineEdit>("lineEditVolume");
	Pavix::ValidatingLineEdit * mass = p.w<Pavix::ValidatingLineEdit>("lineEditExtraMass");
	Pavix::ValidatingLineEdit * albedo = p.w<Pavix::ValidatingLineEdit>("lineEditAlbedo");
	EXPECT_EQ(volume->text(), "45.0");
	EXPECT_TRUE(volume->isReadOnly());
	EXPECT_EQ(mass->text(), "123.456");

	struct Case { Pavix::ValidatingLineEdit * edit; QString typed; double expected; };
	const double h0 = p.room.m_height;
	const Case cases[] = {
		{height, "0.000001", 1e-6}, {height, "1000", 1000}, {height, "0", 1000}, {height, "-2", 1000},
		{height, "1000.01", 1000}, {height, "inf", 1000}, {height, "nan", 1000}, {height, "3", h0},
		{albedo, "0", 0}, {albedo, "1", 1}, {albedo, "1.2", 1}, {albedo, "abc", 1},
		{mass, "1000000", 1e6}, {mass, "-1", 1e6},
	};
	for (const Case & c : cases) {
		dbpages::enterText(c.edit, c.typed);
		const double stored = c.edit == height ? p.room.m_height : c.edit == albedo ? p.room.m_albedo
							  : p.room.m_additionalMass;
		EXPECT_EQ(stored, c.expected) << c.edit->objectName().toStdString() << " " << c.typed.toStdString();
	}
	EXPECT_EQ(volume->text(), "45.0");

	// the same area leaves the volume text alone, a new one shows it as entered
	volume->setText("untouched");
	dbpages::enterText(area, "15");
	EXPECT_EQ(volume->text(), "untouched");
	dbpages::enterText(area, "20.5");
	EXPECT_EQ(volume->text(), "61.5");

	// Return on a field that shows a rounded value stores nothing
	p.room.m_additionalMass = 123.456;
	p.page->updateInput();
	dbpages::pressReturn(mass);
	dbpages::pressReturn(p.w<Pavix::ValidatingLineEdit>("lineEditCapacity"));
	EXPECT_EQ(p.room.m_additionalMass, 123.456);
	EXPECT_EQ(p.room.m_additionalMassHeatCapacity, 780.04);
	dbpages::enterText(mass, "200");
	dbpages::pressReturn(mass);
	EXPECT_EQ(p.room.m_additionalMass, 200);
	EXPECT_EQ(mass->text(), "200");

	// German: "1.800" may be 1800 or 1,8 and changes nothing; "1,8" and "1.8" are 1.8
	{
		apptest::LocaleScope german(QLocale::German);
		p.room.m_area = 15;
		p.room.m_height = 3;
		p.page->updateInput();
		dbpages::enterText(area, "1.800");
		EXPECT_EQ(p.room.m_area, 15);
		EXPECT_EQ(area->text(), "1.800");
		EXPECT_FALSE(area->isValid());
		EXPECT_TRUE(area->toolTip().contains("1800") && area->toolTip().contains("1,8")) << area->toolTip().toStdString();
		EXPECT_EQ(volume->text(), "45,0");
		dbpages::enterText(area, "1800");
		EXPECT_EQ(p.room.m_area, 1800);
		EXPECT_EQ(volume->text(), "5400,0");
		dbpages::enterText(area, "1.8");
		EXPECT_EQ(p.room.m_area, 1.8);
		EXPECT_EQ(area->text(), "1,8");
		dbpages::enterText(height, "2,75");
		EXPECT_EQ(p.room.m_height, 2.75);
	}

	QCheckBox * perez = p.w<QCheckBox>("checkBoxUsePerezModel");
	perez->setChecked(!p.room.m_usePerezModel);
	EXPECT_EQ(p.room.m_usePerezModel, perez->isChecked());
}


TEST(CalculationInputWidget, ConstructionChooserOverTheTable) {
	RoomPage p;
	p.page->resize(1200, 700);
	p.page->show();
	p.page->updateInput();
	p.page->resizeTableColumns();
	EXPECT_FALSE(p.w<QWidget>("lineEditExtraMass")->isVisible());
	p.w<QToolButton>("toolButtonToggleAdvancedRoomProperties")->setChecked(true);
	EXPECT_TRUE(p.w<QWidget>("lineEditExtraMass")->isVisible());

	QTableView * table = p.w<QTableView>("tableViewConstruction");
	EXPECT_GE(table->columnWidth(2), 160);
	EXPECT_EQ(table->columnWidth(0), 30);
	EXPECT_EQ(p.page->constructionTableViewportRect(), table->viewport()->geometry());

	// the demonstration room has 4 constructions: row 4 is the first empty one
	const QModelIndex cell = p.page->m_constructionTableModel->index(4, CTM::CONSTRUCTION_TYPE);
	table->setCurrentIndex(cell);
	table->edit(cell);
	auto * chooser = table->viewport()->findChild<ConstructionSelectionWidget *>();
	ASSERT_NE(chooser, nullptr);
	const QRect r = table->visualRect(cell);
	const QRect viewport = p.page->constructionTableViewportRect();
	// a window of its own over the cell, 70 % of the viewport's width right of the cell and
	// down to the viewport's bottom at least, as far as the screen has room, never less than
	// it needs
	EXPECT_TRUE(chooser->isWindow());
	const QRect area = chooser->screen()->availableGeometry();
	EXPECT_GE(chooser->width(), std::min(int(0.7 * (viewport.width() - r.left())), area.width()));
	EXPECT_GE(chooser->height(), std::min(viewport.height() - r.top(), area.height()));
	EXPECT_GE(chooser->width(), chooser->minimumSizeHint().width());
	EXPECT_GE(chooser->height(), chooser->minimumSizeHint().height());
	EXPECT_LE(chooser->geometry().left(), table->viewport()->mapToGlobal(r.topLeft()).x());
	EXPECT_EQ(chooser->m_selectedId, -1);

	// OK commits at once: the row becomes a construction
	chooser->setSelectedConstruction(int(dbpages::USER_WALL));
	child<QDialogButtonBox>(chooser, "buttonBox")->button(QDialogButtonBox::Ok)->click();
	ASSERT_EQ(p.room.m_constructions.size(), 5u);
	EXPECT_EQ(p.room.m_constructions[4].m_constructionId, dbpages::USER_WALL);
	EXPECT_EQ(p.room.m_shadingControlModel.m_structuralShading.size(), 5u);
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_EQ(table->viewport()->findChild<ConstructionSelectionWidget *>(), nullptr);

	// the window chooser sits at a tenth of the viewport; it lies over the page
	const QModelIndex windowCell = p.page->m_constructionTableModel->index(0, CTM::COL_WINDOW);
	table->edit(windowCell);
	auto * windows = p.page->findChild<WindowSelectionWidget *>();
	ASSERT_NE(windows, nullptr);
	EXPECT_EQ(windows->parentWidget(), p.page.get());
	const int left = int(0.1 * viewport.width() + viewport.left());
	const QRect inPage = p.page->constructionTableViewportInPage();
	EXPECT_EQ(windows->geometry().left(), inPage.left() + left);
	EXPECT_EQ(windows->geometry().width(), int(0.9 * (viewport.width() - left)));
	EXPECT_EQ(windows->geometry().bottom(), inPage.bottom());
	child<QDialogButtonBox>(windows, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
	EXPECT_EQ(p.room.m_constructions[0].m_windowId, 5u);
}


// In a low table the window chooser reaches up over the page until its list shows every
// window type, up to 15; it never leaves the page and ends at the table's bottom.
TEST(CalculationInputWidget, WindowChooserListShowsUpTo15TypesInALowTable) {
	for (int pageHeight : {600, 380}) {
		SCOPED_TRACE(pageHeight);
		RoomPage p(true);
		p.page->resize(1300, pageHeight);
		p.page->show();
		p.page->updateInput();
		p.page->resizeTableColumns();
		QCoreApplication::processEvents();
		QTableView * table = p.w<QTableView>("tableViewConstruction");
		const QRect inPage = p.page->constructionTableViewportInPage();
		const QModelIndex cell = p.page->m_constructionTableModel->index(0, CTM::COL_WINDOW);
		table->setCurrentIndex(cell);
		table->edit(cell);
		auto * chooser = p.page->findChild<WindowSelectionWidget *>();
		ASSERT_NE(chooser, nullptr);
		chooser->layout()->activate();
		QTableView * list = chooser->findChild<QTableView *>("tableView");
		ASSERT_NE(list, nullptr);
		const int rows = std::min(15, list->model()->rowCount());
		ASSERT_GE(rows, 8);
		// the table alone leaves room for a few rows only
		ASSERT_LT(inPage.height(), chooser->heightForRows(rows));
		EXPECT_EQ(chooser->geometry().bottom(), inPage.bottom());
		const int rowHeight = list->verticalHeader()->defaultSectionSize();
		if (p.page->height() >= chooser->heightForRows(rows)) {
			EXPECT_GT(chooser->geometry().top(), 0);
			EXPECT_GE(list->viewport()->height(), rows * rowHeight);
		}
		else {
			EXPECT_EQ(chooser->geometry().top(), 0);
		}
		child<QDialogButtonBox>(chooser, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}
}


// The name columns are wide enough for the texts the table shows in them besides the
// database's names, in either language.
TEST(CalculationInputWidget, NameColumnsFitTheTextsForNoAndForUnknownTypes) {
	for (const char * lang : {"en", "de"}) {
		SCOPED_TRACE(lang);
		const apptest::LanguageScope language(lang);
		RoomPage p;
		p.page->resize(900, 600);
		p.page->show();
		p.page->updateInput();
		p.page->resizeTableColumns();
		QTableView * table = p.w<QTableView>("tableViewConstruction");
		const QFontMetrics fm(table->font());
		// the delegate keeps a margin on either side of the text
		const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
		const struct { int column; QString text; } cases[] = {
			{CTM::CONSTRUCTION_TYPE, MV::Database::invalidConstructionText()},
			{CTM::CONSTRUCTION_TYPE, CTM::unknownConstructionTypeText()},
			{CTM::COL_WINDOW, MV::Database::noWindowText()},
			{CTM::COL_WINDOW, CTM::unknownWindowTypeText()},
			{CTM::COL_SHADING, MV::Database::noShadingText()},
			{CTM::COL_SHADING, CTM::unknownShadingTypeText()},
		};
		for (const auto & c : cases) {
			SCOPED_TRACE(c.text.toStdString());
			EXPECT_GE(table->columnWidth(c.column) - margins, fm.horizontalAdvance(c.text));
		}
		if (QString(lang) == "de") {
			EXPECT_EQ(CTM::unknownWindowTypeText(), "<unbekannter Fenstertyp>");
		}
	}
}


namespace {

/*! One notch of the wheel as the window system delivers it: spontaneous, so that Qt passes it
	on to the parents while nobody takes it. */
void wheelNotch(QWidget * target) {
	QWheelEvent ev(QPointF(5, 5), QPointF(target->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120), Qt::NoButton,
				   Qt::NoModifier, Qt::NoScrollPhase, false);
	QSpontaneKeyEvent::setSpontaneous(&ev);
	qApp->notify(target, &ev);
}

} // namespace


// Turning the wheel over an open chooser, on its labels or past the end of its list, leaves
// the room table where it is; the chooser stays in view.
TEST(CalculationInputWidget, WheelOverAChooserLeavesTheRoomTable) {
	RoomPage p;
	p.page->resize(1200, 500);
	p.page->show();
	p.page->updateInput();
	QTableView * table = p.w<QTableView>("tableViewConstruction");
	ASSERT_GT(table->verticalScrollBar()->maximum(), 0);
	// the wheel works on the table itself
	wheelNotch(table->viewport());
	EXPECT_GT(table->verticalScrollBar()->value(), 0);
	table->verticalScrollBar()->setValue(0);

	for (int column : {int(CTM::COL_WINDOW), int(CTM::CONSTRUCTION_TYPE)}) {
		SCOPED_TRACE(column);
		const QModelIndex cell = p.page->m_constructionTableModel->index(0, column);
		table->setCurrentIndex(cell);
		table->edit(cell);
		QWidget * chooser = column == CTM::COL_WINDOW
				? static_cast<QWidget *>(p.page->findChild<WindowSelectionWidget *>())
				: static_cast<QWidget *>(table->viewport()->findChild<ConstructionSelectionWidget *>());
		ASSERT_NE(chooser, nullptr);
		const QRect where = chooser->geometry();
		QTableView * list = chooser->findChild<QTableView *>();
		ASSERT_NE(list, nullptr);
		QLabel * label = chooser->findChild<QLabel *>();
		ASSERT_NE(label, nullptr);
		for (int i = 0; i < 20; ++i) {
			wheelNotch(list->viewport());
			wheelNotch(label);
			wheelNotch(chooser);
		}
		EXPECT_EQ(table->verticalScrollBar()->value(), 0);
		EXPECT_EQ(chooser->geometry(), where);
		// the chooser's own list still scrolls
		EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
		child<QDialogButtonBox>(chooser, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}
}


// --- climate data dialog --------------------------------------------------------------

TEST(ClimateDataDialog, CatalogueOnlyFromTheConfiguredAddress) {
	QTcpServer server;
	ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
	QStringList requests;
	QObject::connect(&server, &QTcpServer::newConnection, [&]() {
		QTcpSocket * s = server.nextPendingConnection();
		QObject::connect(s, &QTcpSocket::readyRead, [s, &requests]() {
			const QByteArray head = s->readAll();
			requests << QString::fromLatin1(head.left(head.indexOf('\r')));
			s->write("HTTP/1.0 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n[]");
			s->disconnectFromHost();
		});
	});

	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	settings.remove(ClimateDataDialog::CATALOGUE_ADDRESS_KEY);
	const AROGUI::Settings off = ClimateDataDialog::climateSettings();
	EXPECT_TRUE(off.m_remoteBaseUrl.isEmpty());
	EXPECT_EQ(off.m_climateDatabaseDir, standardClimateDir());
	EXPECT_EQ(off.m_userClimateDatabaseDir, userClimateDir());
	EXPECT_EQ(off.m_langId, "en");
	{
		ClimateDataDialog dialog(off, nullptr);
		dbpages::waitMs(300);
	}
	EXPECT_TRUE(requests.isEmpty());

	settings.setValue(ClimateDataDialog::CATALOGUE_ADDRESS_KEY, QString("http://127.0.0.1:%1").arg(server.serverPort()));
	settings.sync();
	{
		ClimateDataDialog dialog(ClimateDataDialog::climateSettings(), nullptr);
		for (int i = 0; i < 100 && requests.isEmpty(); ++i)
			dbpages::waitMs(20);
		EXPECT_EQ(dialog.windowTitle(), "Climate data management");
	}
	EXPECT_EQ(requests, QStringList{"GET /complete_climate.json HTTP/1.1"});
	settings.remove(ClimateDataDialog::CATALOGUE_ADDRESS_KEY);
}


TEST(ClimateDataDialog, ChosenFileBecomesTheLocation) {
	RoomPage p;
	p.page->updateInput();
	QSignalSpy loads(p.page.get(), &CalculationInputWidget::loadsChanged);
	const AROGUI::Settings settings = ClimateDataDialog::climateSettings();
	auto absolute = [](const QString & rel) { return QDir::cleanPath(standardClimateDir() + "/" + rel); };

	// Cancel changes nothing
	QString preselected;
	apptest::onNextModal([&](QWidget * w) {
		auto * dialog = qobject_cast<ClimateDataDialog *>(w);
		ASSERT_NE(dialog, nullptr);
		preselected = dialog->selectedClimate().m_fileInfo.absoluteFilePath();
		dialog->reject();
	});
	p.w<QToolButton>("toolButtonManageClimate")->click();
	EXPECT_EQ(QDir::cleanPath(preselected), absolute(POTSDAM));
	EXPECT_EQ(loads.size(), 0);

	// a chosen file is loaded and becomes the location
	auto choose = [&](const QString & rel) {
		apptest::onNextModal([rel, absolute](QWidget * w) {
			auto * selector = w->findChild<AROGUI::ClimateTreeSelector *>();
			ASSERT_NE(selector, nullptr);
			EXPECT_TRUE(selector->selectClimateFile(ZEP::Path(absolute(rel).toStdString()), AROGUI::UNDEFINED_SOURCE,
													false));
			static_cast<QDialog *>(w)->accept();
		});
		p.w<QToolButton>("toolButtonManageClimate")->click();
	};
	choose(REGION_B);
	EXPECT_EQ(p.currentLocation(), REGION_B);
	EXPECT_EQ(p.room.m_climateLocation, REGION_B);
	EXPECT_EQ(loads.size(), 1);
	choose(REGION_B);	// the current file once more: loaded again
	EXPECT_EQ(loads.size(), 2);

	// in the DIN 4108-2 assessment mode the slot does nothing
	p.w<QComboBox>("comboBoxCalculationMode")->setCurrentIndex(1);
	loads.clear();
	auto opened = std::make_shared<bool>(false);
	apptest::onNextModal([opened](QWidget * w) { *opened = true; w->close(); }, 300);
	QMetaObject::invokeMethod(p.page.get(), "on_toolButtonManageClimate_clicked");
	dbpages::waitMs(400);
	EXPECT_FALSE(*opened);
	EXPECT_EQ(loads.size(), 0);
}


// A climate imported in the climate data management is offered by the location chooser as soon
// as the dialog closes, whether it was then left with OK or with Cancel.
TEST(ClimateDataDialog, ImportedClimateIsListedAfterTheDialogCloses) {
	const QString source = QStringLiteral(MV_SHARED_DIR "/data/climate/USA_CA_San.Francisco.Intl.AP.724940_TMY3.epw");
	struct Case { const char * name; bool accept; };
	const Case cases[] = {{"Imported by Cancel", false}, {"Imported by OK", true}};
	RoomPage p;
	p.page->updateInput();
	const QString before = p.currentLocation();
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const QString relative = QString("Test import/%1.kvb").arg(c.name);
		QFile::remove(userClimateDir() + "/" + relative);
		ASSERT_FALSE(p.locations().contains(relative));
		BoxCloser boxes;
		bool imported = false;
		apptest::onNextModal([&](QWidget * w) {
			auto * dialog = qobject_cast<ClimateDataDialog *>(w);
			ASSERT_NE(dialog, nullptr);
			apptest::onNextModalOf<AROGUI::AddClimateDataDialog>([&](AROGUI::AddClimateDataDialog * add) {
				auto * chooser = add->findChild<Pavix::BrowseFilenameWidget *>("editClimatePath");
				chooser->setFilename(source);
				emit chooser->editingFinished();
				add->findChild<QComboBox *>("comboBoxCategory1")->setEditText("Test import");
				add->findChild<QComboBox *>("comboBoxCategory2")->setEditText(QString());
				auto * name = add->findChild<QLineEdit *>("lineEditFileName");
				name->setText(c.name);
				emit name->editingFinished();
				add->findChild<QPushButton *>("pushButtonAdd")->click();
				imported = QFileInfo::exists(userClimateDir() + "/" + relative);
				add->reject();
			});
			dialog->findChild<QToolButton *>("toolButtonAddClimateFile")->click();
			// OK keeps the preselected current climate
			if (c.accept)
				dialog->accept();
			else
				dialog->reject();
		});
		p.w<QToolButton>("toolButtonManageClimate")->click();
		ASSERT_TRUE(imported);
		EXPECT_TRUE(boxes.texts.contains("Climate data written to user database")) << boxes.texts.join("|").toStdString();
		EXPECT_TRUE(p.locations().contains(relative)) << p.locations().join("|").toStdString();
		EXPECT_EQ(p.currentLocation(), before);
		QFile::remove(userClimateDir() + "/" + relative);
	}
}


// --- a project edited and saved ----------------------------------------------------------

TEST(RoomPageEndToEnd, ChosenConstructionAndClimateSurviveSavingAndReopening) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString file = dir.filePath("demo.rmxml");
	QString error;

	RoomPage p(true);
	ASSERT_FALSE(p.db.m_constructions.empty());
	{
		const MV::Room demo;
		ASSERT_TRUE(demo.writeProjectFile(file, &p.db, error)) << error.toStdString();
	}
	auto open = [&p](const QString & name, MV::Room & room) {
		QFile f(name);
		EXPECT_TRUE(f.open(QIODevice::ReadOnly));
		QXmlStreamReader reader(&f);
		MV::Room read;
		read.readXML(reader, p.db);
		EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
		read.m_projectFile = name;
		room = read;
	};
	open(file, p.room);
	const std::size_t before = p.room.m_constructions.size();
	p.page->resize(1200, 700);
	p.page->show();
	p.page->updateInput();
	EXPECT_EQ(p.currentLocation(), POTSDAM);

	// a construction type for the first empty row, through the table's chooser
	const unsigned int chosenType = p.db.m_constructions.rbegin()->first;
	QTableView * table = p.w<QTableView>("tableViewConstruction");
	const QModelIndex cell = p.page->m_constructionTableModel->index(int(before), CTM::CONSTRUCTION_TYPE);
	table->edit(cell);
	auto * chooser = table->viewport()->findChild<ConstructionSelectionWidget *>();
	ASSERT_NE(chooser, nullptr);
	chooser->setSelectedConstruction(int(chosenType));
	child<QDialogButtonBox>(chooser, "buttonBox")->button(QDialogButtonBox::Ok)->click();
	ASSERT_EQ(p.room.m_constructions.size(), before + 1);

	// another climate
	QComboBox * locations = p.w<QComboBox>("comboBoxLocation");
	const QString sanFrancisco = p.locations().filter("San.Francisco").value(0);
	ASSERT_FALSE(sanFrancisco.isEmpty());
	locations->setCurrentIndex(p.locations().indexOf(sanFrancisco));
	EXPECT_EQ(p.room.m_climateLocation, sanFrancisco);

	ASSERT_TRUE(p.room.writeProjectFile(file, &p.db, error)) << error.toStdString();
	MV::Room reopened;
	open(file, reopened);
	ASSERT_EQ(reopened.m_constructions.size(), before + 1);
	EXPECT_EQ(reopened.m_constructions.back().m_constructionId, chosenType);
	EXPECT_DOUBLE_EQ(reopened.m_constructions.back().m_area, 10);
	EXPECT_EQ(reopened.m_climateLocation, sanFrancisco);
	EXPECT_EQ(reopened.m_shadingControlModel.m_structuralShading.size(), before + 1);

	// and the page shows it
	p.room = reopened;
	p.page->updateInput();
	EXPECT_EQ(p.currentLocation(), sanFrancisco);
	EXPECT_EQ(p.page->m_constructionTableModel->data(p.page->m_constructionTableModel->index(int(before), 2)).toString(),
			  p.db.constructionById(chosenType)->name());
}


TEST(RoomPageScreens, RoomAndClimatePage) {
	RoomPage p(true);
	p.page->resize(1280, 720);
	p.page->show();
	p.page->updateInput();
	p.page->resizeTableColumns();
	dbpages::waitMs(50);
	const QString file = apptest::saveScreenshot(p.page.get(), "room_and_climate_page");
	EXPECT_TRUE(QFile::exists(file));

	// the construction type chooser, a window of its own over the table
	QTableView * table = p.w<QTableView>("tableViewConstruction");
	table->edit(p.page->m_constructionTableModel->index(0, CTM::CONSTRUCTION_TYPE));
	dbpages::waitMs(50);
	auto * chooser = table->viewport()->findChild<ConstructionSelectionWidget *>();
	ASSERT_NE(chooser, nullptr);
	EXPECT_TRUE(QFile::exists(apptest::saveScreenshot(chooser, "room_page_construction_chooser")));
}


TEST(RoomPageScreens, RowWhoseConstructionTypeLeftTheDatabase) {
	for (const char * lang : {"en", "de"}) {
		SCOPED_TRACE(lang);
		const apptest::LanguageScope language(lang);
		RoomPage p;
		MV::RoomConstruction wall = construction(MV::RoomConstruction::OUTSIDE, dbpages::BRICK_WALL,
												 dbpages::DOUBLE_GLAZING, 12, 3);
		MV::RoomConstruction gone = construction(MV::RoomConstruction::OUTSIDE, dbpages::USER_WALL, 0, 8, 0);
		gone.m_orientation = 180;
		MV::RoomConstruction windowGone = construction(MV::RoomConstruction::OUTSIDE, dbpages::BRICK_WALL,
													   dbpages::USER_WINDOW, 10, 2);
		p.room.m_constructions = {wall, gone, windowGone};
		p.room.m_shadingControlModel.m_structuralShading.assign(3, MV::StructuralShading());
		ASSERT_TRUE(p.db.deleteConstructionType(dbpages::USER_WALL));
		ASSERT_TRUE(p.db.deleteWindowType(dbpages::USER_WINDOW));
		p.page->resize(1280, 720);
		p.page->show();
		p.page->updateInput();
		p.page->resizeTableColumns();
		dbpages::waitMs(50);
		const QString unknown = p.page->m_constructionTableModel->data(
			p.page->m_constructionTableModel->index(1, CTM::CONSTRUCTION_TYPE)).toString();
		EXPECT_EQ(unknown, QString(lang) == "de" ? "<unbekannter Konstruktionstyp>" : "<unknown construction type>");
		EXPECT_TRUE(QFile::exists(apptest::saveScreenshot(p.page.get(),
			QString("room_page_unknown_construction_type_%1").arg(lang))));
	}
}
