/*
 * Takes a table's export model to JSON and back through static functions of the table class, so no
 * table object is needed. A filled model is written, read and compared field by field, and the
 * written keys, names and colour strings are checked on their own. Reading has two levels of
 * strictness: a missing or mistyped detail falls back to its default, while a wrong grid or a
 * malformed format entry makes the whole read fail with the target model unchanged.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <Pavix_Table.h>
#include <Pavix_TableExportModel.h>

#include "AppSupportTestUtils.h"
#include "TableExportTestUtils.h"

using Pavix::Table;
using Pavix::TableExportModel;
using Pavix::TableExportCell;
using Pavix::TableExportSizeFormat;
using tableexporttest::expectSameModel;

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QGuiApplication>);

// The format is passed as the plain enum number; the names checked further down show 0 as
// TableWidth, 1 as AutoMinimum and 2 as Fixed.
TableExportSizeFormat sizeFormat(double size, double fixedSize, int format) {
	TableExportSizeFormat f;
	f.size = size;
	f.fixedSize = fixedSize;
	f.format = static_cast<Pavix::CellSizeFormater::FormatType>(format);
	return f;
}

/*! A 2 x 3 model with every field away from its default, a merged block and a half-transparent colour. */
TableExportModel richModel() {
	TableExportModel m;
	m.rows = 2;
	m.cols = 3;
	m.headerRows = 1;
	m.size = QSize(300, 57);
	m.spacing = 1.5;
	m.margin = 2.25;
	m.outerFrameWidth = 2;
	m.innerFrameWidth = 0.5;
	m.background = QColor(10, 20, 30, 128);
	m.defaultFont = QFont("DejaVu Sans", 11);
	m.defaultFont.setItalic(true);
	m.defaultFont.setBold(true);
	m.defaultStyleSheet = "td { color: navy; }";
	m.columnFormats = { sizeFormat(100, 0, 0), sizeFormat(80.5, 30, 2), sizeFormat(40, 0, 1) };
	m.rowFormats = { sizeFormat(20, 0, 1), sizeFormat(37, 0, 1) };
	m.cells.assign(2, std::vector<TableExportCell>(3));
	int k = 0;
	for (auto & row : m.cells)
		for (TableExportCell & c : row) {
			// Counts 1 to 6 across the grid, so that swapped cells or swapped fields show up as
			// different values. The colour parts stay in range: 6 * 20 = 120 and 255 - 120 = 135.
			++k;
			// Markup, an entity, quotes and a two-byte UTF-8 character have to come through the
			// JSON escaping unchanged.
			c.text = QString("<b>c%1</b> &amp; \"q\" \xc3\xa4").arg(k);
			c.alignment = int(Qt::AlignRight | Qt::AlignVCenter);
			c.backgroundColor = QColor(k * 20, 255 - k * 20, 7, 200);
			c.verticalText = (k % 2 == 0);
			c.leftMargin = k; c.rightMargin = k + 0.5; c.topMargin = 2 * k; c.bottomMargin = 0.25;
			c.verticalOffset = 0.1 * k;
			c.leftBorderWidth = 1; c.rightBorderWidth = 2; c.topBorderWidth = 3; c.bottomBorderWidth = 4.5;
		}
	// block of two columns in row 0
	m.cells[0][0].isMergeOrigin = true;
	m.cells[0][1].covered = true;
	// A covered cell repeats the span of its block, in the same way as a model exported from a
	// table does.
	m.cells[0][0].colSpan = m.cells[0][1].colSpan = 2;
	return m;
}

// Holds values that differ from a default model, so a reader that wrongly keeps or wrongly
// overwrites the target is noticed.
TableExportModel sentinelModel() {
	TableExportModel m;
	m.rows = 1;
	m.cols = 1;
	m.headerRows = 7;
	m.cells.assign(1, std::vector<TableExportCell>(1));
	m.cells[0][0].text = "keep";
	return m;
}

} // namespace


TEST(TableExportJson, RoundTripInBothFormsReproducesTheModel) {
	const TableExportModel src = richModel();
	for (bool compact : {true, false}) {
		SCOPED_TRACE(compact ? "compact" : "indented");
		const QByteArray bytes = Table::exportModelToJsonBytes(src, compact);
		// A line break in a text would be escaped in JSON, so a raw one can come from indentation
		// alone.
		EXPECT_EQ(compact, !bytes.contains('\n'));
		TableExportModel back;
		ASSERT_TRUE(Table::exportModelFromJsonBytes(bytes, back));
		expectSameModel(src, back);
	}
}

TEST(TableExportJson, WrittenObjectUsesDocumentedKeysAndForms) {
	TableExportModel m = richModel();
	// Brings in the fourth format name, which the filled model does not use.
	m.columnFormats[2].format = Pavix::CellSizeFormater::Unknown;
	const QJsonObject o = Table::exportModelToJson(m);
	EXPECT_EQ(o.value("version").toInt(), 1);
	EXPECT_EQ(o.value("sizeWidth").toInt(), 300);
	EXPECT_EQ(o.value("sizeHeight").toInt(), 57);
	// Colours are written as #AARRGGBB, alpha first: 128, 10, 20, 30 gives 80, 0a, 14, 1e.
	EXPECT_EQ(o.value("background").toString(), QString("#800a141e"));
	EXPECT_EQ(o.value("defaultFont").toString(), m.defaultFont.toString());
	const QJsonArray cf = o.value("columnFormats").toArray();
	ASSERT_EQ(cf.size(), 3);
	EXPECT_EQ(cf.at(0).toObject().value("format").toString(), QString("TableWidth"));
	EXPECT_EQ(cf.at(1).toObject().value("format").toString(), QString("Fixed"));
	EXPECT_EQ(cf.at(2).toObject().value("format").toString(), QString("Unknown"));
	EXPECT_EQ(o.value("rowFormats").toArray().at(0).toObject().value("format").toString(), QString("AutoMinimum"));
	const QJsonArray cells = o.value("cells").toArray();
	ASSERT_EQ(cells.size(), 2);
	ASSERT_EQ(cells.at(0).toArray().size(), 3);
	const QJsonObject c0 = cells.at(0).toArray().at(0).toObject();
	// A cell is written with its full set of keys, including those that hold a default, such as
	// rowSpan here.
	EXPECT_EQ(c0.size(), 17);
	EXPECT_TRUE(c0.value("isMergeOrigin").toBool());
	EXPECT_EQ(c0.value("colSpan").toInt(), 2);
	// For the first cell the counter is 1, so alpha 200, red 20, green 235 and blue 7 give c8, 14,
	// eb, 07.
	EXPECT_EQ(c0.value("backgroundColor").toString(), QString("#c814eb07"));
}

TEST(TableExportJson, EmptyModelRoundTrips) {
	const TableExportModel empty;
	// Starting from a filled target proves that reading replaces old content: its 7 header rows
	// and its one cell must be gone.
	TableExportModel back = sentinelModel();
	ASSERT_TRUE(Table::exportModelFromJson(Table::exportModelToJson(empty), back));
	EXPECT_EQ(back.rows, 0);
	EXPECT_EQ(back.cols, 0);
	EXPECT_TRUE(back.cells.empty());
	EXPECT_TRUE(back.columnFormats.empty());
	EXPECT_TRUE(back.rowFormats.empty());
	EXPECT_EQ(back.headerRows, 0);
	EXPECT_EQ(back.background.rgba(), QColor(Qt::transparent).rgba());
}

TEST(TableExportJson, MissingAndMistypedValuesReadAsDefaults) {
	const QByteArray json =
		"{\"rows\":2,\"cols\":3,\"headerRows\":-1,\"spacing\":\"1\",\"background\":5,\"defaultFont\":\"\","
		"\"columnFormats\":[{\"format\":\"TableWidth\"},{\"format\":\"AutoMinimum\",\"size\":4},"
		"{\"format\":\"Fixed\",\"fixedSize\":25},{\"format\":\"Sideways\"}],"
		"\"cells\":[[{},{\"rowSpan\":0,\"colSpan\":-4,\"alignment\":2.5},7],"
		"[{\"alignment\":\"4\",\"covered\":1,\"text\":3},{\"alignment\":4,\"rowSpan\":3.0},{}]]}";
	TableExportModel m;
	ASSERT_TRUE(Table::exportModelFromJsonBytes(json, m));
	EXPECT_EQ(m.rows, 2);
	EXPECT_EQ(m.cols, 3);
	EXPECT_EQ(m.headerRows, 0);
	EXPECT_EQ(m.size, QSize(0, 0));
	EXPECT_DOUBLE_EQ(m.spacing, 0);
	EXPECT_EQ(m.background.rgba(), QColor(Qt::transparent).rgba());
	EXPECT_EQ(m.defaultFont.toString(), QFont().toString());
	EXPECT_TRUE(m.rowFormats.empty());

	// Four formats for three columns are accepted here, since the reader does not hold the list
	// against the column count. Table::setFromExportModel does, and refuses such a model.
	ASSERT_EQ(m.columnFormats.size(), 4u);
	const int formats[] = {0, 1, 2, 3};
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(int(m.columnFormats[std::size_t(i)].format), formats[i]) << i;
	EXPECT_DOUBLE_EQ(m.columnFormats[1].size, 4);
	EXPECT_DOUBLE_EQ(m.columnFormats[2].fixedSize, 25);
	// an unknown name is written back as "Unknown"
	EXPECT_EQ(Table::exportModelToJson(m).value("columnFormats").toArray().at(3).toObject().value("format").toString(),
			  QString("Unknown"));

	ASSERT_EQ(m.cells.size(), 2u);
	// These defaults also cover the bare 7 that stands in place of a cell object, the number given
	// as text and the 1 given for the boolean "covered".
	for (const auto & row : m.cells) {
		ASSERT_EQ(row.size(), 3u);
		for (const TableExportCell & c : row) {
			EXPECT_TRUE(c.text.isEmpty());
			EXPECT_FALSE(c.covered);
			EXPECT_EQ(c.colSpan, 1);
			EXPECT_EQ(c.backgroundColor.rgba(), QColor(Qt::transparent).rgba());
		}
	}
	// Spans below 1 are raised to 1. An alignment must be a whole number: 2.5 and the string "4"
	// both give the default 1, while 4 is taken. A rowSpan of 3.0 counts as 3, because JSON does
	// not tell whole numbers from fractions by their notation.
	EXPECT_EQ(m.cells[0][1].rowSpan, 1);
	EXPECT_EQ(m.cells[0][1].alignment, 1);
	EXPECT_EQ(m.cells[1][0].alignment, 1);
	EXPECT_EQ(m.cells[1][1].alignment, 4);
	EXPECT_EQ(m.cells[1][1].rowSpan, 3);
}

// The row and column counts are required and must be whole, non-negative numbers that match the
// cell arrays. A format entry must be an object with a "format" key, although an unknown name
// under that key is accepted.
TEST(TableExportJson, InvalidDocumentsFailAndLeaveTheModelUntouched) {
	const char * const cases[] = {
		"{\"cols\":1,\"cells\":[[{}]]}",									// rows missing
		"{\"rows\":\"1\",\"cols\":1,\"cells\":[[{}]]}",						// rows as string
		"{\"rows\":1.5,\"cols\":1,\"cells\":[[{}]]}",						// rows as fraction
		"{\"rows\":-1,\"cols\":1,\"cells\":[]}",							// negative rows
		"{\"rows\":1,\"cells\":[[{}]]}",									// cols missing
		"{\"rows\":2,\"cols\":1,\"cells\":[[{}]]}",							// one row too few
		"{\"rows\":1,\"cols\":2,\"cells\":[[{}]]}",							// row too short
		"{\"rows\":1,\"cols\":1,\"cells\":[{}]}",							// row is no array
		"{\"rows\":1,\"cols\":2000000000,\"cells\":[[{}]]}",				// absurd column count
		"{\"rows\":0,\"cols\":0,\"columnFormats\":[{\"size\":3}]}",			// format without "format"
		"{\"rows\":0,\"cols\":0,\"rowFormats\":[{\"format\":\"Fixed\"},1]}",	// non-object format
		"[{\"rows\":0,\"cols\":0}]",										// top level array
		"{\"rows\":0,\"cols\":0",											// broken JSON
		"",
	};
	for (const char * c : cases) {
		SCOPED_TRACE(c);
		// A fresh target for each case keeps damage done by one document from showing up under
		// another.
		TableExportModel m = sentinelModel();
		EXPECT_FALSE(Table::exportModelFromJsonBytes(QByteArray(c), m));
		expectSameModel(sentinelModel(), m);
	}
}
