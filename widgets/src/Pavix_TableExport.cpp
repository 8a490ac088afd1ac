/*
 * Moves a painted table through two steps in either direction: Table to TableExportModel, and
 * model to JSON. Reading JSON is strict about structure (row and column counts, array lengths,
 * format keys) but lenient about single values, which fall back to defaults. Both readers check
 * counts before they change their target. The model stores cells as [row][column] while the table
 * stores them as [column][row], so each copy between the two swaps the indices.
 */
#include "Pavix_Table.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextDocument>

#include "Pavix_TableExportModel.h"

namespace Pavix {

namespace {

// JSON values of another type than expected count as missing.

int jsonInt(const QJsonObject & obj, const char * key, int missing) {
	const QJsonValue v = obj.value(QLatin1String(key));
	if (!v.isDouble())
		return missing;
	const double d = v.toDouble();
	// fractions and values outside the int range are no integers
	if (!std::isfinite(d) || d != std::floor(d)
		|| d < double(std::numeric_limits<int>::min()) || d > double(std::numeric_limits<int>::max()))
		return missing;
	// The checks above keep this cast exact, since converting a double outside the int range is
	// undefined behaviour. 3.0 gives 3, while 2.5 and 3e9 give the missing value.
	return int(d);
}

double jsonDouble(const QJsonObject & obj, const char * key) {
	const QJsonValue v = obj.value(QLatin1String(key));
	return v.isDouble() ? v.toDouble() : 0.0;
}

bool jsonBool(const QJsonObject & obj, const char * key) {
	const QJsonValue v = obj.value(QLatin1String(key));
	return v.isBool() ? v.toBool() : false;
}

QString jsonString(const QJsonObject & obj, const char * key, const QString & missing = QString()) {
	const QJsonValue v = obj.value(QLatin1String(key));
	return v.isString() ? v.toString() : missing;
}

QColor jsonColor(const QJsonObject & obj, const char * key) {
	// A missing key gives full transparency, but a string that QColor cannot parse gives an
	// invalid colour, which is not the same thing.
	return QColor(jsonString(obj, key, QStringLiteral("#00000000")));
}

QJsonArray jsonArray(const QJsonObject & obj, const char * key) {
	return obj.value(QLatin1String(key)).toArray();
}

QString colorText(const QColor & c) {
	// Plain name() would drop the alpha channel. HexArgb writes #AARRGGBB, which the QColor
	// constructor in jsonColor reads back unchanged.
	return c.name(QColor::HexArgb);
}

// The numbers are the values of CellSizeFormater::FormatType, cast to int by the caller.
// formatFromName is the inverse and must change together with this function; there any unlisted
// name becomes 3.
const char * formatName(int format) {
	switch (format) {
		case 0 : return "TableWidth";
		case 1 : return "AutoMinimum";
		case 2 : return "Fixed";
		default: return "Unknown";
	}
}

int formatFromName(const QString & name) {
	if (name == QLatin1String("TableWidth"))	return 0;
	if (name == QLatin1String("AutoMinimum"))	return 1;
	if (name == QLatin1String("Fixed"))			return 2;
	return 3;
}

QJsonArray sizeFormatsToJson(const std::vector<TableExportSizeFormat> & formats) {
	QJsonArray arr;
	for (const TableExportSizeFormat & f : formats) {
		QJsonObject o;
		o.insert(QStringLiteral("size"), f.size);
		o.insert(QStringLiteral("fixedSize"), f.fixedSize);
		o.insert(QStringLiteral("format"), QLatin1String(formatName(int(f.format))));
		arr.append(o);
	}
	return arr;
}

bool sizeFormatsFromJson(const QJsonArray & arr, std::vector<TableExportSizeFormat> & formats) {
	formats.clear();
	formats.reserve(std::size_t(arr.size()));
	for (const QJsonValue & v : arr) {
		const QJsonObject o = v.toObject();
		// An array element that is no object turns into an empty one and fails here, so format is
		// the one required key; absent sizes become 0. After a failure formats holds just the
		// entries read so far, which exportModelFromJson throws away with its local model.
		if (!o.contains(QLatin1String("format")))
			return false;
		TableExportSizeFormat f;
		f.size = jsonDouble(o, "size");
		f.fixedSize = jsonDouble(o, "fixedSize");
		f.format = static_cast<CellSizeFormater::FormatType>(formatFromName(jsonString(o, "format")));
		formats.push_back(f);
	}
	return true;
}

QJsonObject cellToJson(const TableExportCell & c) {
	QJsonObject o;
	o.insert(QStringLiteral("text"), c.text);
	o.insert(QStringLiteral("alignment"), c.alignment);
	o.insert(QStringLiteral("backgroundColor"), colorText(c.backgroundColor));
	o.insert(QStringLiteral("verticalText"), c.verticalText);
	o.insert(QStringLiteral("leftMargin"), c.leftMargin);
	o.insert(QStringLiteral("rightMargin"), c.rightMargin);
	o.insert(QStringLiteral("topMargin"), c.topMargin);
	o.insert(QStringLiteral("bottomMargin"), c.bottomMargin);
	o.insert(QStringLiteral("verticalOffset"), c.verticalOffset);
	o.insert(QStringLiteral("leftBorderWidth"), c.leftBorderWidth);
	o.insert(QStringLiteral("rightBorderWidth"), c.rightBorderWidth);
	o.insert(QStringLiteral("topBorderWidth"), c.topBorderWidth);
	o.insert(QStringLiteral("bottomBorderWidth"), c.bottomBorderWidth);
	o.insert(QStringLiteral("covered"), c.covered);
	o.insert(QStringLiteral("isMergeOrigin"), c.isMergeOrigin);
	o.insert(QStringLiteral("rowSpan"), c.rowSpan);
	o.insert(QStringLiteral("colSpan"), c.colSpan);
	return o;
}

// Every field of c is assigned, so nothing of its former content survives. The keys must match
// those of cellToJson exactly: a misspelt one raises no error and silently yields the default.
void cellFromJson(const QJsonObject & o, TableExportCell & c) {
	c.text = jsonString(o, "text");
	c.alignment = jsonInt(o, "alignment", int(Qt::AlignLeft));
	c.backgroundColor = jsonColor(o, "backgroundColor");
	c.verticalText = jsonBool(o, "verticalText");
	c.leftMargin = jsonDouble(o, "leftMargin");
	c.rightMargin = jsonDouble(o, "rightMargin");
	c.topMargin = jsonDouble(o, "topMargin");
	c.bottomMargin = jsonDouble(o, "bottomMargin");
	c.verticalOffset = jsonDouble(o, "verticalOffset");
	c.leftBorderWidth = jsonDouble(o, "leftBorderWidth");
	c.rightBorderWidth = jsonDouble(o, "rightBorderWidth");
	c.topBorderWidth = jsonDouble(o, "topBorderWidth");
	c.bottomBorderWidth = jsonDouble(o, "bottomBorderWidth");
	c.covered = jsonBool(o, "covered");
	c.isMergeOrigin = jsonBool(o, "isMergeOrigin");
	// A span counts the cell itself, so 0 or -2 in the document becomes 1, meaning not merged in
	// that direction.
	c.rowSpan = std::max(1, jsonInt(o, "rowSpan", 1));
	c.colSpan = std::max(1, jsonInt(o, "colSpan", 1));
}

} // namespace


// *** JSON form ***

QJsonObject Table::exportModelToJson(const TableExportModel & model) {
	QJsonObject o;
	o.insert(QStringLiteral("version"), 1);
	o.insert(QStringLiteral("rows"), model.rows);
	o.insert(QStringLiteral("cols"), model.cols);
	o.insert(QStringLiteral("headerRows"), model.headerRows);
	o.insert(QStringLiteral("sizeWidth"), model.size.width());
	o.insert(QStringLiteral("sizeHeight"), model.size.height());
	o.insert(QStringLiteral("spacing"), model.spacing);
	o.insert(QStringLiteral("margin"), model.margin);
	o.insert(QStringLiteral("outerFrameWidth"), model.outerFrameWidth);
	o.insert(QStringLiteral("innerFrameWidth"), model.innerFrameWidth);
	o.insert(QStringLiteral("background"), colorText(model.background));
	o.insert(QStringLiteral("defaultFont"), model.defaultFont.toString());
	o.insert(QStringLiteral("defaultStyleSheet"), model.defaultStyleSheet);
	o.insert(QStringLiteral("columnFormats"), sizeFormatsToJson(model.columnFormats));
	o.insert(QStringLiteral("rowFormats"), sizeFormatsToJson(model.rowFormats));
	QJsonArray rows;
	// The arrays follow model.cells, whereas "rows" and "cols" were written from the separate
	// counts. exportModelFromJson compares the two, so a model whose counts and cells disagree
	// produces JSON that cannot be read back.
	for (const std::vector<TableExportCell> & row : model.cells) {
		QJsonArray arr;
		for (const TableExportCell & c : row)
			arr.append(cellToJson(c));
		rows.append(arr);
	}
	o.insert(QStringLiteral("cells"), rows);
	return o;
}


QByteArray Table::exportModelToJsonBytes(const TableExportModel & model, bool compact) {
	return QJsonDocument(exportModelToJson(model)).toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
}


bool Table::exportModelFromJson(const QJsonObject & object, TableExportModel & model) {
	// Everything is read into a local model and moved out at the very end, so the caller's model
	// stays unchanged on every failure.
	TableExportModel m;
	// The fallback of -1 makes an absent, fractional or non-numeric count fail the test below,
	// while 0 remains a valid size.
	m.rows = jsonInt(object, "rows", -1);
	m.cols = jsonInt(object, "cols", -1);
	if (m.rows < 0 || m.cols < 0)
		return false;
	m.headerRows = std::max(0, jsonInt(object, "headerRows", 0));
	m.size = QSize(jsonInt(object, "sizeWidth", 0), jsonInt(object, "sizeHeight", 0));
	m.spacing = jsonDouble(object, "spacing");
	m.margin = jsonDouble(object, "margin");
	m.outerFrameWidth = jsonDouble(object, "outerFrameWidth");
	m.innerFrameWidth = jsonDouble(object, "innerFrameWidth");
	m.background = jsonColor(object, "background");
	const QString fontText = jsonString(object, "defaultFont");
	// Unreadable font text costs only the font, not the whole document. The reset discards
	// whatever a failed fromString may have left behind.
	if (!fontText.isEmpty() && !m.defaultFont.fromString(fontText))
		m.defaultFont = QFont();
	m.defaultStyleSheet = jsonString(object, "defaultStyleSheet");

	// A missing array reads as empty and passes. The number of formats is not compared with the
	// column count here; setFromExportModel does that.
	if (!sizeFormatsFromJson(jsonArray(object, "columnFormats"), m.columnFormats))
		return false;
	if (!sizeFormatsFromJson(jsonArray(object, "rowFormats"), m.rowFormats))
		return false;

	const QJsonArray rows = jsonArray(object, "cells");
	if (rows.size() != m.rows)
		return false;
	// each row is allocated only after its length was checked, so a huge "cols" costs nothing
	m.cells.reserve(std::size_t(m.rows));
	for (const QJsonValue & rowValue : rows) {
		// A row that is no array becomes an empty one, which passes the length check only when
		// there are 0 columns.
		const QJsonArray row = rowValue.toArray();
		if (row.size() != m.cols)
			return false;
		// Constructs the row in place with m.cols default cells, which the loop then fills by
		// index.
		m.cells.emplace_back(std::size_t(m.cols));
		std::vector<TableExportCell> & cells = m.cells.back();
		for (int j = 0; j < m.cols; ++j)
			cellFromJson(row.at(j).toObject(), cells[std::size_t(j)]);
	}

	model = std::move(m);
	return true;
}


bool Table::exportModelFromJsonBytes(const QByteArray & bytes, TableExportModel & model) {
	QJsonParseError err;
	const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
	// Valid JSON is not enough: a document whose top level is an array is refused as well.
	if (err.error != QJsonParseError::NoError || !doc.isObject())
		return false;
	return exportModelFromJson(doc.object(), model);
}


// *** Conversion of the table ***

TableExportModel Table::exportModel() const {
	TableExportModel m;
	m.rows = int(m_rows);
	m.cols = int(m_cols);
	m.headerRows = int(m_headerRows);
	m.size = m_tableSize;
	m.spacing = m_spacing;
	m.margin = m_margin;
	m.outerFrameWidth = m_outerFrameWidth;
	m.innerFrameWidth = m_innerFrameWidth;
	m.background = m_backgroundColor;
	m.defaultFont = m_document->defaultFont();
	m.defaultStyleSheet = m_document->defaultStyleSheet();

	m.columnFormats.reserve(std::size_t(m_columnFormats.size()));
	// Sizes are taken as they stand in the table; nothing in this method runs the layout first.
	for (const CellSizeFormater & f : m_columnFormats)
		m.columnFormats.push_back(TableExportSizeFormat{f.size, f.fixedSize, f.type});
	m.rowFormats.reserve(std::size_t(m_rowFormats.size()));
	for (const CellSizeFormater & f : m_rowFormats)
		m.rowFormats.push_back(TableExportSizeFormat{f.size, f.fixedSize, f.type});

	m.cells.resize(m_rows);
	for (unsigned r = 0; r < m_rows; ++r) {
		std::vector<TableExportCell> & row = m.cells[r];
		row.resize(m_cols);
		for (unsigned c = 0; c < m_cols; ++c) {
			const TableCell & cell = m_cells[c][r];
			TableExportCell & e = row[c];
			// The model has no field for the text colour. text() returns the text already wrapped
			// in its colour span, so the colour travels inside the string, and setFromExportModel
			// stores that string without setting a text colour on the cell.
			e.text = cell.text();
			e.alignment = int(cell.alignment());
			e.backgroundColor = cell.backgroundColor();
			e.verticalText = cell.verticalText();
			e.leftMargin = cell.leftMargin();
			e.rightMargin = cell.rightMargin();
			e.topMargin = cell.topMargin();
			e.bottomMargin = cell.bottomMargin();
			e.verticalOffset = cell.verticalOffset();
			e.leftBorderWidth = cell.borderWidth(TableCell::Left);
			e.rightBorderWidth = cell.borderWidth(TableCell::Right);
			e.topBorderWidth = cell.borderWidth(TableCell::Top);
			e.bottomBorderWidth = cell.borderWidth(TableCell::Bottom);
			// cellSpan fills unsigned references while the model holds int, hence the two locals.
			// It also receives the covered and isMergeOrigin flags directly.
			unsigned rowSpan = 1;
			unsigned colSpan = 1;
			cellSpan(c, r, rowSpan, colSpan, e.covered, e.isMergeOrigin);
			e.rowSpan = int(rowSpan);
			e.colSpan = int(colSpan);
		}
	}
	return m;
}


// The result has two meanings on failure. False from the count checks leaves the table as it was;
// false from the merge loop at the end comes when the contents have already been replaced.
bool Table::setFromExportModel(const TableExportModel & model) {
	// refuse inconsistent counts before anything is touched
	if (model.rows < 0 || model.cols < 0 || model.cells.size() != std::size_t(model.rows))
		return false;
	for (const std::vector<TableExportCell> & row : model.cells)
		if (row.size() != std::size_t(model.cols))
			return false;
	// Formats are all or nothing: an empty list leaves the formats the table has after
	// setColumnsRows, a full list overrides them, and 2 formats for 3 columns are refused.
	if (!model.columnFormats.empty() && model.columnFormats.size() != std::size_t(model.cols))
		return false;
	if (!model.rowFormats.empty() && model.rowFormats.size() != std::size_t(model.rows))
		return false;

	const unsigned cols = unsigned(model.cols);
	const unsigned rows = unsigned(model.rows);
	// Old contents go first, then the grid takes its new dimensions. All loops below index m_cells
	// and the format lists by these counts, so nothing may be copied before this point.
	clear();
	setColumnsRows(cols, rows, unsigned(std::max(0, model.headerRows)));

	// taken over directly: the cells get their own border widths below
	m_tableSize = model.size;
	m_spacing = model.spacing;
	m_margin = model.margin;
	m_outerFrameWidth = model.outerFrameWidth;
	m_innerFrameWidth = model.innerFrameWidth;
	m_backgroundColor = model.background;

	m_document->setDefaultFont(model.defaultFont);
	m_document->setDefaultStyleSheet(model.defaultStyleSheet);

	auto copyFormat = [](const TableExportSizeFormat & src, CellSizeFormater & dst) {
		dst.size = src.size;
		dst.fixedSize = src.fixedSize;
		// values outside the enumeration are treated as what they are: unknown
		const int t = int(src.format);
		dst.type = (t >= CellSizeFormater::TableWidth && t <= CellSizeFormater::Unknown)
				? src.format : CellSizeFormater::Unknown;
	};
	if (!model.columnFormats.empty())
		for (unsigned c = 0; c < cols; ++c)
			copyFormat(model.columnFormats[c], m_columnFormats[int(c)]);
	if (!model.rowFormats.empty())
		for (unsigned r = 0; r < rows; ++r)
			copyFormat(model.rowFormats[r], m_rowFormats[int(r)]);

	for (unsigned r = 0; r < rows; ++r) {
		for (unsigned c = 0; c < cols; ++c) {
			const TableExportCell & e = model.cells[r][c];
			TableCell & cell = m_cells[c][r];
			cell.setText(e.text);
			cell.setAlignment(Qt::Alignment(e.alignment));
			cell.setBackgroundColor(e.backgroundColor);
			cell.setVerticalText(e.verticalText);
			cell.setLeftMargin(e.leftMargin);
			cell.setRightMargin(e.rightMargin);
			cell.setTopMargin(e.topMargin);
			cell.setBottomMargin(e.bottomMargin);
			cell.setVerticalOffset(e.verticalOffset);
			cell.setBorderWidth(TableCell::Left, e.leftBorderWidth);
			cell.setBorderWidth(TableCell::Right, e.rightBorderWidth);
			cell.setBorderWidth(TableCell::Top, e.topBorderWidth);
			cell.setBorderWidth(TableCell::Bottom, e.bottomBorderWidth);
			// Covered flags from the model are not applied; merges are rebuilt from their origins
			// in a second pass. Merging inside this loop would not work, because later iterations
			// would reset the merged flag of cells belonging to a block already merged.
			cell.setMerged(false);
		}
	}

	for (unsigned r = 0; r < rows; ++r) {
		for (unsigned c = 0; c < cols; ++c) {
			const TableExportCell & e = model.cells[r][c];
			// spans below 1 are read as 1, as in the JSON form; they must never reach mergeCells as huge unsigned values
			const unsigned rowSpan = unsigned(std::max(1, e.rowSpan));
			const unsigned colSpan = unsigned(std::max(1, e.colSpan));
			// Covered cells are skipped here, as is an origin of 1 x 1, which has nothing to
			// merge.
			if (!e.isMergeOrigin || (rowSpan < 2 && colSpan < 2))
				continue;
			// The block must end inside the grid: with 4 columns and c = 2, a colSpan of 2 fits
			// and 3 is refused. Adding as size_t keeps a very large span from wrapping round to a
			// small sum where size_t is wider than unsigned.
			if (std::size_t(c) + colSpan > cols || std::size_t(r) + rowSpan > rows)
				return false;
			// The order here is column, row, colSpan, rowSpan, whereas cellSpan takes rowSpan
			// before colSpan. All are unsigned, so a swap would compile without complaint.
			if (!mergeCells(c, r, colSpan, rowSpan))
				return false;
		}
	}

	// Cleared before the signal, because TableWidget repaints synchronously inside changed() and
	// drawTable must already see the new state.
	m_adjusted = false;
	emit changed();
	return true;
}

} // namespace Pavix
