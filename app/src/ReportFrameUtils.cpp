/*
 * Gives the report frames their common building blocks: checked access to report data, text
 * conversion, table layouts, stacked drawing and chart setup. Nothing is kept here between calls;
 * the functions work on the tables, text frames and chart models passed in. A table is first
 * shaped by a prepare function, then filled, and then passed to fitColumnsToWords(), which needs
 * the final texts. Measured parts are wrapped by textPart() or tablePart() and drawn by
 * printStack(), which moves a running y downwards.
 */
#include "ReportFrameUtils.h"

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QTextDocument>

#include <ZEP_Unit.h>

#include <Pavix_Report.h>
#include <Pavix_ReportFrameBase.h>
#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_ReportWriterUtils.h>
#include <Pavix_MergedCells.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

#include <Lmp_Chart.h>
#include <Lmp_LineSeriesContentModel.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportSettings.h"

namespace ReportFrameUtils {

const Report & appReport(const Pavix::Report * report) {
	// static_cast does not check the type, so the caller must pass a report that really is the
	// application's Report. The test below catches null pointers: the report itself, its model and
	// its database.
	const Report * r = static_cast<const Report *>(report);
	if (r == nullptr || r->m_model == nullptr || r->m_db == nullptr)
		qFatal("ReportFrameUtils::appReport: assertion 'report data set' failed");
	return *r;
}


const ReportSettings & reportSettings(const Pavix::Report * report) {
	// The cast gives null for missing settings as well as for settings of another class, and both
	// end the program here.
	const ReportSettings * derivedSettings = dynamic_cast<const ReportSettings *>(report->settings());
	if (derivedSettings == nullptr)
		qFatal("ReportFrameUtils::reportSettings: assertion 'derivedSettings != nullptr' failed");
	return *derivedSettings;
}


const Pavix::TextProperties & metrics(const Pavix::Report * report) {
	return report->textProperties();
}


QString plain(const QString & text) {
	// Filtering comes before escaping, so that reportText() sees the characters themselves and not
	// HTML entities.
	return Pavix::reportText(text).toHtmlEscaped();
}


QString userText(const QString & text) {
	const QString shown = Pavix::reportText(text);
	// Qt decides by a quick look for tags whether the text is rich. Text it takes for rich text is
	// passed on unescaped, so its markup takes effect.
	if (shown.isEmpty() || Qt::mightBeRichText(shown))
		return shown;
	return Qt::convertFromPlainText(shown, Qt::WhiteSpaceNormal);
}


QString number(double value, int prec) {
	// The L in the placeholder selects the default locale: 1234.5 with two decimals reads 1,234.50
	// in US English and 1.234,50 in German.
	return QString("%L1").arg(value, 0, 'f', prec);
}


void setText(Pavix::TextFrame & frame, const QString & html) {
	frame.setText(html);
	frame.setBackgroundColor(Qt::white);
}


void prepareBorderlessTable(Pavix::Table & table, unsigned int cols, unsigned int rows, double width,
							const std::vector<double> & fractions)
{
	table.clear();
	table.setColumnsRows(cols, rows, 0);
	table.setOuterFrameWidth(0);
	table.setInnerFrameWidth(0);
	table.setSpacing(0);
	table.setMargin(0);
	table.setBackgroundColor(Qt::white, true);
	for (unsigned int r = 0; r < rows; ++r)
		table.setRowMargins(r, 4.0, 4.0);
	// A fraction of 0, or a list shorter than the columns, leaves the column without a fixed
	// width.
	for (unsigned int c = 0; c < cols && c < fractions.size(); ++c)
		if (fractions[c] > 0)
			table.setColumnSizeFormat(c, Pavix::CellSizeFormater::Fixed, width * fractions[c]);
}


void prepareHeaderUnitTable(Pavix::Table & table, const ReportSettings & settings, unsigned int cols,
							unsigned int dataRows, double width, const std::vector<double> & fractions,
							const QString & emptyText)
{
	Pavix::TablePrepare prepare = settings.m_tablePrepare;
	prepare.cols = cols;
	// Two rows are added for header and units, and a third for emptyText when there is no data: 5
	// data rows give 7 rows, 0 give 3.
	prepare.rows = dataRows + 2 + (dataRows == 0 ? 1 : 0);
	prepare.headerRows = 1;
	prepare.width = width;
	table.set(prepare);
	// The arguments are column, row, column span and row span. Both merges need a table of at
	// least two columns.
	table.mergeCells(0, 0, 1, 2);
	table.mergeCells(1, 0, 1, 2);
	for (unsigned int c = 0; c < cols; ++c)
		table.cell(c, 1).setBorderWidth(Pavix::TableCell::Bottom, settings.m_outerFrameWidth);
	for (unsigned int c = 0; c < cols && c < fractions.size(); ++c)
		table.setColumnSizeFormat(c, Pavix::CellSizeFormater::Fixed, width * fractions[c]);
	if (dataRows == 0) {
		// Row 2 is the extra row counted above; it is merged over the full width so that the text
		// is not squeezed into the first column.
		table.mergeCells(0, 2, cols, 1);
		table.setCellText(0, 2, emptyText, Qt::AlignCenter);
	}
}


void prepareTemplateTable(Pavix::Table & table, const ReportSettings & settings, unsigned int cols,
						  unsigned int rows, double width, const std::vector<double> & percents)
{
	Pavix::TablePrepare prepare = settings.m_tablePrepare;
	prepare.cols = cols;
	prepare.rows = rows;
	prepare.headerRows = 1;
	prepare.width = width;
	table.set(prepare);
	// The values here are percentages, where prepareHeaderUnitTable() takes fractions: a quarter
	// of the width is 25 here and 0.25 there.
	table.setFixedColumnSizes(percents);
}


void addTableSection(Pavix::ReportFrameBase & frame, const ReportSettings & settings, Pavix::TextFrame & heading,
					 Pavix::Table & table, QPaintDevice * paintDevice, double width, const QString & title,
					 const QStringList & headers, const std::vector<double> & percents, const std::vector<QStringList> & rows,
					 const QString & emptyText, double headingAfter, double headingBefore, double tableAfter)
{
	setText(heading, QString("<h3>%1</h3>").arg(title));
	frame.addItem(new Pavix::ReportFrameItemTextFrame(&heading, paintDevice, width, headingAfter, headingBefore,
													  false));
	const unsigned int cols = (unsigned int)headers.size();
	// At least two rows are made so that row 1 exists for emptyText: no entries give 2 rows, one
	// entry also 2, three entries 4.
	prepareTemplateTable(table, settings, cols,
						 (unsigned int)std::max<std::size_t>(2, rows.size() + 1), width, percents);
	for (unsigned int c = 0; c < cols; ++c)
		table.setCellText(c, 0, headers[(int)c]);
	// A row with fewer entries than headers leaves its last cells without text; surplus entries
	// are dropped.
	for (unsigned int r = 0; r < rows.size(); ++r)
		for (unsigned int c = 0; c < cols && c < (unsigned int)rows[r].size(); ++c)
			table.setCellText(c, r + 1, rows[r][(int)c]);
	if (rows.empty())
		table.setCellText(0, 1, emptyText);
	frame.addItem(new Pavix::ReportFrameItemTable(&table, paintDevice, width, tableAfter, 0, false));
}


std::vector<unsigned int> constructionsOfType(const Report & report, int type) {
	std::vector<unsigned int> positions;
	// The result holds indices into m_constructions in ascending order and is empty when no type
	// matches. It becomes invalid once the model's list is reordered or shortened.
	const std::vector<MV::RoomConstruction> & list = report.m_model->m_constructions;
	for (unsigned int i = 0; i < list.size(); ++i)
		if (list[i].m_type == type)
			positions.push_back(i);
	return positions;
}


QString constructionName(const Report & report, unsigned int position) {
	// position is not checked against the list; it has to come from the current model, for example
	// from constructionsOfType().
	const MV::RoomConstruction & c = report.m_model->m_constructions[position];
	const MV::ConstructionType * ct = report.m_db->constructionById(c.m_constructionId);
	const QString name = ct != nullptr ? ct->name() : QString();
	return QString("%1 [ID&nbsp;%2]").arg(plain(name)).arg(c.m_constructionId);
}


void setUValueCell(Pavix::Table & table, unsigned int col, unsigned int row, const Report & report,
				   unsigned int position)
{
	const MV::RoomConstruction & c = report.m_model->m_constructions[position];
	const MV::ConstructionType * ct = report.m_db->constructionById(c.m_constructionId);
	double U = 0;
	// U is read only after the type was found and the calculation reported success, so the initial
	// 0 never reaches the table.
	if (ct != nullptr && ct->calculateUValue(U, report.m_db, c.m_Rsi, c.m_Rsi))
		table.setCellText(col, row, number(U, 3), Qt::AlignRight);
	else
		table.setCellText(col, row, "-", Qt::AlignCenter);
}


void fitColumnsToWords(Pavix::Table & table, QPaintDevice * device, const std::vector<unsigned int> & flexible) {
	const unsigned int cols = table.columnCount();
	// The table has to be laid out first, because the text rectangles and column sizes read below
	// come from that layout.
	table.adjust(device);
	// per column: how much wider its widest word is than its room, and what it can spare
	std::vector<double> deficit(cols, 0.0);
	// -1 marks a column in which no cell has been measured. It keeps columns that are not fixed
	// from being asked to give width away.
	std::vector<double> spare(cols, -1.0);
	const QList<Pavix::MergedCells> & blocks = table.mergedCells();
	for (unsigned int col = 0; col < cols; ++col) {
		if (table.columnSizeFormat(col) != Pavix::CellSizeFormater::Fixed)
			continue;
		for (unsigned int row = 0; row < table.rowCount(); ++row) {
			QRectF room;
			const int block = table.mergeIndex(col, row);
			// A cell outside any merged block is measured directly. A block within a single column
			// is measured once, at its first row, with the room of the whole block.
			if (block < 0)
				room = table.cell(col, row).maxTextRect();
			else if (blocks[block].firstCol == col && blocks[block].lastCol == col && blocks[block].firstRow == row)
				room = blocks[block].maxTextRect;
			else
				continue; // blocks across columns are measured by their columns' other cells
			const QString text = table.cell(col, row).text();
			// laid out at the smallest width, the text breaks wherever it can
			const double needed = text.trimmed().isEmpty() ? 0.0 : std::ceil(table.textRect(text, 1).width());
			// The deficit is the worst case over the rows, and the spare width below is the
			// tightest. With a room of 50 and words of 30 and 62, the deficit is 12 and the spare
			// width 0.
			deficit[col] = std::max(deficit[col], needed - room.width());
			const double left = room.width() - needed;
			spare[col] = spare[col] < 0 ? std::max(0.0, left) : std::min(spare[col], std::max(0.0, left));
		}
	}
	double missing = 0;
	for (unsigned int col = 0; col < cols; ++col)
		if (deficit[col] > 0)
			missing += deficit[col];
	if (missing <= 0)
		return;

	std::vector<double> width(cols);
	std::vector<bool> isFlexible(cols, false);
	for (unsigned int col = 0; col < cols; ++col)
		width[col] = table.columnSize(col);
	for (unsigned int col : flexible)
		if (col < cols)
			isFlexible[col] = true;
	// Takes the missing width from one group of donor columns, each in proportion to what it can
	// spare. With 30 missing and 20 and 40 to spare, the share is 0.5 and the columns give 10 and
	// 20. With just 15 to spare the share is 1 and 15 stay missing for the next group. Columns
	// with a deficit of their own never give.
	auto takeFrom = [&](bool flexibleOnly) {
		double available = 0;
		for (unsigned int col = 0; col < cols; ++col)
			if (deficit[col] <= 0 && spare[col] > 0 && isFlexible[col] == flexibleOnly)
				available += spare[col];
		if (available <= 0)
			return;
		const double share = std::min(1.0, missing / available);
		for (unsigned int col = 0; col < cols; ++col) {
			if (deficit[col] <= 0 && spare[col] > 0 && isFlexible[col] == flexibleOnly) {
				const double taken = spare[col] * share;
				width[col] -= taken;
				spare[col] -= taken;
				missing -= taken;
			}
		}
	};
	const double wanted = missing;
	takeFrom(true);
	// The tolerance keeps a rounding remainder from touching the columns that are not flexible.
	if (missing > 1e-9)
		takeFrom(false);
	// what could be found is shared out in proportion to the deficits
	const double found = wanted - std::max(0.0, missing);
	// The columns gain together what the donors lost, so the table keeps its total width. With 15
	// found for deficits of 10 and 20, they grow by 5 and 10.
	for (unsigned int col = 0; col < cols; ++col)
		if (deficit[col] > 0)
			width[col] += found * deficit[col] / wanted;
	for (unsigned int col = 0; col < cols; ++col)
		if (width[col] != table.columnSize(col))
			table.setColumnSizeFormat(col, Pavix::CellSizeFormater::Fixed, width[col]);
	// The new widths need another layout pass before the table is measured or drawn.
	table.adjust(device);
}


void centreRowsVertically(Pavix::Table & table, unsigned int firstRow) {
	for (unsigned int row = firstRow; row < table.rowCount(); ++row)
		for (unsigned int col = 0; col < table.columnCount(); ++col) {
			Pavix::TableCell & cell = table.cell(col, row);
			// The mask keeps the horizontal bits and drops the old vertical ones; otherwise two
			// vertical flags could be set at once. Right and top becomes right and centred.
			cell.setAlignment((cell.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
		}
}


void setHeaderUnitTexts(Pavix::Table & table, const std::vector<QString> & headers,
						const std::vector<QString> & units)
{
	for (unsigned int c = 0; c < headers.size(); ++c)
		table.setCellText(c, 0, headers[c], Qt::AlignCenter);
	// A null string leaves the unit cell untouched, while an empty but non-null one is written.
	// Null therefore suits columns whose header cell spans both rows.
	for (unsigned int c = 0; c < units.size(); ++c)
		if (!units[c].isNull())
			table.setCellText(c, 1, units[c], Qt::AlignCenter);
}


void drawText(QPainter * painter, Pavix::TextFrame & frame, const QRectF & rect, double x, double & y) {
	// Just the size of rect counts; its own position is ignored in favour of x and y.
	frame.drawFrame(painter, QPointF(x, y), rect.width());
	y += rect.height();
}


void drawTable(QPainter * painter, Pavix::Table & table, const QRectF & rect, double x, double & y) {
	table.drawTable(painter, QPointF(x, y));
	y += rect.height();
}

// Adds up the same gaps and heights that printStack() steps through, so a height taken from here
// matches what is drawn. Gaps of 10 and 5 with parts 20 and 100 high give 135.
double stackHeight(const std::vector<StackPart> & parts) {
	double h = 0;
	for (const StackPart & p : parts)
		h += p.spaceBefore + p.rect->height();
	return h;
}


void printStack(QPainter * painter, const QRectF & frame, const std::vector<StackPart> & parts) {
	double y = frame.top();
	for (const StackPart & p : parts) {
		y += p.spaceBefore;
		// A part holds either a text or a table, as textPart() and tablePart() build it; a null
		// text means that the table pointer must be set.
		if (p.text != nullptr)
			drawText(painter, *p.text, *p.rect, frame.left(), y);
		else
			drawTable(painter, *p.table, *p.rect, frame.left(), y);
	}
}


void fillUValueComponentRows(Pavix::Table & table, const Report & report, const std::vector<unsigned int> & rows,
							 bool zoneTemperature)
{
	for (unsigned int k = 0; k < rows.size(); ++k) {
		// Rows 0 and 1 hold headers and units, so entry k goes to row k + 2. The table needs at
		// least six columns and rows.size() + 2 rows beforehand.
		const unsigned int r = k + 2;
		const MV::RoomConstruction & c = report.m_model->m_constructions[rows[k]];
		// The first column shows the position in the model's list, whereas the ID in the name
		// column belongs to the construction type.
		table.setCellText(0, r, QString("%1").arg(rows[k]), Qt::AlignCenter);
		table.setCellText(1, r, constructionName(report, rows[k]), Qt::AlignLeft);
		// The window area is added to m_area: 12.5 and 2.5 are shown as 15.00.
		table.setCellText(2, r, number(c.m_area + c.m_windowArea, 2), Qt::AlignRight);
		// The model value is in kelvin and is shown in °C: 293.15 becomes 20.0.
		if (zoneTemperature)
			table.setCellText(3, r, number(c.m_adjacentTemperature - 273.15, 1), Qt::AlignRight);
		table.setCellText(4, r, number(c.m_Rsi, 3), Qt::AlignRight);
		setUValueCell(table, 5, r, report, rows[k]);
	}
	centreRowsVertically(table, 2);
}


QDateTime chartDateZero() {
	// UTC keeps the zero the same in every time zone and free of daylight-saving shifts.
	return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
}


double chartDateZeroMs() {
	return (double)chartDateZero().toMSecsSinceEpoch();
}


void setupReportChart(LMP::Chart & chart) {
	// Without automatic replotting, whoever changes the chart's data has to call replot() before
	// rendering.
	chart.setAutoReplot(false);
	chart.setContentsMargins(5, 5, 5, 5);
	chart.setCanvasBackground(QBrush(Qt::white));
}


void setDateAxis(LMP::LineSeriesContentModel & model, const QStringList & formats, double minimum,
				 double maximum)
{
	typedef LMP::AbstractCartesianChartModel CM;
	if (formats.size() != 8)
		qFatal("ReportFrameUtils::setDateAxis: assertion 'dateTimeFormats.size() == 8' failed");
	// Callers give limits relative to the zero, but the axis gets absolute times. A minimum of
	// -DAY_MS becomes 946,684,800,000 - 86,400,000 = 946,598,400,000 ms.
	const double zero = chartDateZeroMs();
	model.setAxisData(true, CM::AXIS_X, CM::AXIS_DATE_TIME);
	model.setAxisData(chartDateZero(), CM::AXIS_X, CM::AXIS_DATE_TIME_ZERO);
	model.setAxisData(formats, CM::AXIS_X, CM::AXIS_DATE_TIME_FORMATS);
	model.setAxisData(false, CM::AXIS_X, CM::AXIS_AUTOSCALE);
	model.setAxisData(zero + minimum, CM::AXIS_X, CM::AXIS_MINIMUM);
	model.setAxisData(zero + maximum, CM::AXIS_X, CM::AXIS_MAXIMUM);
	model.setAxisData(ZEP::Unit("ms").id(), CM::AXIS_X, CM::AXIS_UNIT);
}


QPen gridPen(const QColor & color, double width) {
	// In Qt a width of 0 means a cosmetic pen, drawn one pixel wide whatever the scale.
	QPen pen(QBrush(color), width, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
	return pen;
}


void setAxisFonts(LMP::LineSeriesContentModel & model, const QFont & font) {
	typedef LMP::AbstractCartesianChartModel CM;
	// The right y axis is left out, so a chart that enables it has to set its fonts separately.
	for (CM::AxisPosition a : {CM::AXIS_X, CM::AXIS_Y1}) {
		model.setAxisData(font, a, CM::AXIS_TITLE_FONT);
		model.setAxisData(font, a, CM::AXIS_LABEL_FONT);
	}
}


QPen seriesPen(const QColor & color, double width) {
	return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace ReportFrameUtils
