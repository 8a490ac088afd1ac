#ifndef ReportFrameUtilsH
#define ReportFrameUtilsH

#include <vector>

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QPaintDevice;

namespace LMP {
	class Chart;
	class LineSeriesContentModel;
}

namespace Pavix {
	class Report;
	class ReportFrameBase;
	class Table;
	class TextFrame;
	class TextProperties;
}

class Report;
class ReportSettings;

/*! Helpers shared by the assessment report's frames. */
namespace ReportFrameUtils {

/*! The application report a frame belongs to (frames are only created by it). */
const Report & appReport(const Pavix::Report * report);
/*! The report's settings; anything but ReportSettings is a programming error. */
const ReportSettings & reportSettings(const Pavix::Report * report);
const Pavix::TextProperties & metrics(const Pavix::Report * report);

/*! Plain text (names, catalogue texts, file names) made safe for a rich-text cell, without the
	characters that no report shows (Pavix::reportText(): a pasted control character), so that
	the page draws what the documents hold. */
QString plain(const QString & text);
/*! A user text that may be rich text (remarks, explanations): rich text as entered, plain
	text escaped with its line breaks kept; both without the characters no report shows. */
QString userText(const QString & text);
/*! value in the locale's form with prec decimals, e.g. "1.50". */
QString number(double value, int prec);

/*! Sets the text and the white background of a heading or text block. */
void setText(Pavix::TextFrame & frame, const QString & html);

/*! A table without lines, spacing or margin, white, with 4 above and below every row.
	Columns get fixed widths of fraction * width where a fraction is given. */
void prepareBorderlessTable(Pavix::Table & table, unsigned int cols, unsigned int rows, double width,
							const std::vector<double> & fractions);

/*! A framed table from the settings' template with a header and a unit row: the first two
	columns span both rows, the unit row closes with the outer frame width, column i is fixed
	at fractions[i] * width. dataRows 0 gives one merged row for emptyText. */
void prepareHeaderUnitTable(Pavix::Table & table, const ReportSettings & settings, unsigned int cols,
							unsigned int dataRows, double width, const std::vector<double> & fractions,
							const QString & emptyText);
/*! A framed table from the settings' template, width wide, with one header row and the
	columns fixed at percents[i] % of the width. */
void prepareTemplateTable(Pavix::Table & table, const ReportSettings & settings, unsigned int cols,
						  unsigned int rows, double width, const std::vector<double> & percents);
/*! Heading (level 3) and a template table of one header row and one row per entry of rows
	(cells left-aligned); without rows, one row with emptyText in column 0. Adds both as items
	of frame: the heading with (space after headingAfter, before headingBefore), the table with
	(tableAfter, 0). */
void addTableSection(Pavix::ReportFrameBase & frame, const ReportSettings & settings, Pavix::TextFrame & heading,
					 Pavix::Table & table, QPaintDevice * paintDevice, double width, const QString & title,
					 const QStringList & headers, const std::vector<double> & percents, const std::vector<QStringList> & rows,
					 const QString & emptyText, double headingAfter, double headingBefore, double tableAfter);

/*! Positions in the model's construction list of the constructions of one kind. */
std::vector<unsigned int> constructionsOfType(const Report & report, int type);
/*! "name [ID&nbsp;id]" of a component's construction type; the name is empty when the type is
	no longer in the database.
	The frames look items up by id in the report's database instead of using the model's
	resolved pointers: a report of an earlier run may meet a database whose items were deleted
	since, and those pointers would dangle. */
QString constructionName(const Report & report, unsigned int position);
/*! U-value cell of a component with its inside surface resistance on both sides: the value
	with three decimals, or "-" when it cannot be computed. */
void setUValueCell(Pavix::Table & table, unsigned int col, unsigned int row, const Report & report,
				   unsigned int position);

/*! Widens fixed columns whose longest unbreakable text (an id, a word of a heading) is wider
	than the room the column gives it on the device, as far as other columns have room to
	spare; the width is taken first from the flexible columns (names, comments), then from any
	other. Call it when all texts are set. */
void fitColumnsToWords(Pavix::Table & table, QPaintDevice * device, const std::vector<unsigned int> & flexible);

/*! Centres the cells of the rows from firstRow on vertically, keeping their horizontal
	alignment: a row whose name wraps has its numbers and ids beside the middle of it. */
void centreRowsVertically(Pavix::Table & table, unsigned int firstRow);

/*! Writes header and unit texts into rows 0 and 1, centred. */
void setHeaderUnitTexts(Pavix::Table & table, const std::vector<QString> & headers,
						const std::vector<QString> & units);

/*! Draws a text frame at (x, y) with the width of its rectangle and moves y below it. */
void drawText(QPainter * painter, Pavix::TextFrame & frame, const QRectF & rect, double x, double & y);
/*! Draws a table at (x, y) and moves y below it. */
void drawTable(QPainter * painter, Pavix::Table & table, const QRectF & rect, double x, double & y);

/*! One measured part of a frame that draws itself, with the space above it. */
struct StackPart {
	Pavix::TextFrame	*text;
	Pavix::Table		*table;
	const QRectF		*rect;
	double				spaceBefore;
};
inline StackPart textPart(Pavix::TextFrame & f, const QRectF & r, double spaceBefore) {
	return StackPart{&f, nullptr, &r, spaceBefore};
}
inline StackPart tablePart(Pavix::Table & t, const QRectF & r, double spaceBefore) {
	return StackPart{nullptr, &t, &r, spaceBefore};
}
/*! Sum of the spaces and heights. */
double stackHeight(const std::vector<StackPart> & parts);
/*! Draws the parts top-down at the frame's left edge. */
void printStack(QPainter * painter, const QRectF & frame, const std::vector<StackPart> & parts);

/*! Rows 2.. of a component table whose last column is the U-value: ID, construction, area,
	column 3 (temperature of the other side when zoneTemperature, else empty), Rsi, U. */
void fillUValueComponentRows(Pavix::Table & table, const Report & report, const std::vector<unsigned int> & rows,
							 bool zoneTemperature);

// *** charts rendered into the report ***

/*! Zero of the report's date axes: 2000-01-01 00:00 UTC. */
QDateTime chartDateZero();
/*! The zero in milliseconds since the epoch. */
double chartDateZeroMs();
/*! Milliseconds of the 365-day year. */
const double YEAR_MS = 31536000000.0;
const double DAY_MS = 86400000.0;

/*! A chart that is never shown: no automatic replot, margins 5, white canvas. */
void setupReportChart(LMP::Chart & chart);
/*! x axis as date axis from the report's zero with the given label formats, fixed range
	[minimum, maximum] in ms after the zero, unit ms. Formats must hold 8 entries. */
void setDateAxis(LMP::LineSeriesContentModel & model, const QStringList & formats, double minimum,
				 double maximum);
/*! Dotted grid pen with square caps and bevel joins. */
QPen gridPen(const QColor & color, double width);
/*! Title and label font of the x axis and the left y axis. */
void setAxisFonts(LMP::LineSeriesContentModel & model, const QFont & font);
/*! Solid pen with square cap and bevel join. */
QPen seriesPen(const QColor & color, double width);

} // namespace ReportFrameUtils

#endif // ReportFrameUtilsH
