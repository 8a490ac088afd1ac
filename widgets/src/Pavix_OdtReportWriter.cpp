/*
 * Turns a report held as a SemanticDocument into an OpenDocument text package. write() walks the
 * frames, appends each block to one QTextDocument through the helpers below, has Qt serialise it
 * into a byte array in memory and then stores that array. The helpers share an OdtBuild: its
 * cursor returns to the document end after each item, its image counter names the pictures, and
 * its patch gathers what Qt's writer cannot express. The patch goes to two virtual hooks, one
 * before and one after the file is stored; here both do nothing, so a derived writer decides what
 * to apply. Block format indices are collected last, since each earlier format change may give a
 * block a new index.
 */
#include "Pavix_OdtReportWriter.h"

#include <algorithm>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFragment>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamWriter>

#include <ZEP_messages.h>

#include "Pavix_ReportWriterUtils.h"
#include "Pavix_SemanticDocument.h"

namespace Pavix {

namespace {

/*! Marks the empty paragraphs around tables; only the patch collection reads it. */
const int EMPTY_PARAGRAPH_PROPERTY = QTextFormat::UserProperty + 1;

/*! Everything one write() call builds. */
struct OdtBuild {
	// Keeps a reference to the report and the caller's error pointer, so both must outlive the
	// build. The cursor stays unattached until write() binds it to the text.
	OdtBuild(const SemanticDocument & doc, QString * err) : sdoc(doc), errorText(err) {}

	const SemanticDocument	&sdoc;
	QString					*errorText;
	QTextDocument			text;
	QTextCursor				cursor;
	// Points per device pixel. The default is 72 / 96, and write() replaces it with the value for
	// the report's resolution.
	double					pointsPerPixel = 0.75;
	// Printable width in points, the page less its margins; tables and images are limited to it.
	double					contentWidth = 0;
	double					contentHeight = 0;
	// Counts pictures and colour swatches together and is raised before use, so numbers start at 1
	// and the numbers of report images may have gaps.
	int						imageNumber = 0;
	OdtPackagePatch			patch;
};

// Rejects only invalid and fully transparent colours; an alpha of 1 out of 255 already counts as
// visible.
bool isOpaqueEnough(const QColor & c) {
	return c.isValid() && c.alpha() > 0;
}

bool isPicture(const SemanticBlock & b) {
	return b.kind == SemanticBlock::Chart || b.kind == SemanticBlock::Image;
}

// A font defined in pixels reports a point size of -1, and 10 points are used for it.
double baseSize(const SemanticDocument & doc) {
	return doc.font.pointSizeF() > 0 ? doc.font.pointSizeF() : 10.0;
}

/*! Block spacing in 1/96 inch from device pixels, capped at 18 points. */
double spacing(double pixels, double pointsPerPixel) {
	// At 0.75 points per pixel, 12 pixels are 9 points and give 12 units, while 30 pixels are 22.5
	// points and give the cap of 24.
	const double p = pixels * pointsPerPixel;
	if (p <= 0)
		return 0;
	// The cap joins without a jump, because 18 points * 4 / 3 is 24.
	if (p < 18)
		return p * 4.0 / 3.0;
	return 24;
}

// Moving to the end first takes the cursor out of any table it was left in. The empty character
// format keeps the look of the preceding text from running on into the new paragraph.
void newBlock(OdtBuild & b, const QTextBlockFormat & format) {
	b.cursor.movePosition(QTextCursor::End);
	b.cursor.insertBlock(format, QTextCharFormat());
}

/*! Text with mark-up or entities goes in as HTML, anything else verbatim; the break marks of
	the page and characters XML cannot hold stay out. A level above 0 makes its paragraphs
	headings of that level: only a block that is a heading of the report has one
	(blockHeadingLevel()), never a table cell. */
void insertTextOrHtml(QTextCursor & cursor, const QString & rawText, int level = 0) {
	const QString text = documentText(rawText);
	// Remembered before the insertion, because HTML can add paragraphs and leave the cursor in a
	// later one.
	const int first = cursor.block().blockNumber();
	if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('&')))
		cursor.insertHtml(text);
	else
		cursor.insertText(text);
	if (level <= 0)
		return;
	const QTextDocument * doc = cursor.document();
	// Covers every paragraph the insertion touched: text that starts in block 5 and leaves the
	// cursor in block 6 has both made headings. The level is set on a copy of each block's own
	// format, so alignment and margins stay.
	for (int n = first; n <= cursor.block().blockNumber(); ++n) {
		const QTextBlock block = doc->findBlockByNumber(n);
		QTextBlockFormat bf = block.blockFormat();
		bf.setHeadingLevel(level);
		QTextCursor(block).setBlockFormat(bf);
	}
}

// Does nothing for a missing block or one that holds text. Merging keeps the other properties,
// such as a page break, and the extra property gives the block a format index that unmarked
// paragraphs do not share.
void markEmptyParagraph(const QTextBlock & block) {
	if (!block.isValid() || !block.text().isEmpty())
		return;
	QTextBlockFormat f;
	f.setProperty(EMPTY_PARAGRAPH_PROPERTY, true);
	QTextCursor(block).mergeBlockFormat(f);
}

/*! Collapses the margins between neighbouring blocks from firstBlock on and applies the outer spacing. */
void applyOuterSpacing(QTextDocument & doc, int firstBlock, double top, double bottom) {
	QTextBlock first = doc.findBlockByNumber(firstBlock);
	if (!first.isValid())
		return;
	// Runs to the end of the document, so the paragraphs inside the cells of a new table are
	// included.
	for (QTextBlock cur = first; cur.isValid(); cur = cur.next()) {
		QTextBlock next = cur.next();
		if (!next.isValid())
			break;
		QTextBlockFormat cf = cur.blockFormat();
		QTextBlockFormat nf = next.blockFormat();
		// The larger of the two margins is kept as the bottom margin of the upper block: a bottom
		// of 12 above a top of 8 becomes 12 and 0 instead of adding up to 20.
		cf.setBottomMargin(std::max(cf.bottomMargin(), nf.topMargin()));
		nf.setTopMargin(0);
		QTextCursor(cur).setBlockFormat(cf);
		QTextCursor(next).setBlockFormat(nf);
	}
	// The format is fetched again because the loop may have changed the first block's bottom
	// margin.
	QTextBlockFormat ff = first.blockFormat();
	ff.setTopMargin(top);
	QTextCursor(first).setBlockFormat(ff);
	QTextBlock last = doc.lastBlock();
	// Read only after the first block was written: with a single new block both are the same one,
	// and an older copy would undo its top margin.
	QTextBlockFormat lf = last.blockFormat();
	lf.setBottomMargin(bottom);
	QTextCursor(last).setBlockFormat(lf);
}

/*! Width contribution of column i in device pixels (negative counts as 0). */
double columnContribution(const TableExportModel & t, int i) {
	// Without a format for the column, the table's pixel width is shared evenly: 400 pixels over 4
	// columns give 100 each. Callers must have at least one column.
	double w = i < static_cast<int>(t.columnFormats.size()) ? t.columnFormats[static_cast<size_t>(i)].size
															 : double(t.size.width()) / t.cols;
	return std::max(0.0, w);
}

/*! Table width in points, at most the content width. */
double tableWidth(const OdtBuild & b, const TableExportModel & t) {
	if (t.cols <= 0)
		return b.contentWidth;
	double sum = 0;
	for (int i = 0; i < t.cols; ++i)
		sum += columnContribution(t, i);
	// A table whose columns give no width at all takes the full content width.
	if (sum <= 0)
		return b.contentWidth;
	// Columns of 200, 100 and 100 pixels at 0.75 give 300 points, which is kept unless the content
	// is narrower.
	return std::min(sum * b.pointsPerPixel, b.contentWidth);
}

// Appends the table at the build's cursor, fills its cells and records their backgrounds for the
// patch. A table without rows or columns inserts nothing and records nothing, so the recorded list
// stays in step with the tables in the document.
void insertExportTable(OdtBuild & b, const TableExportModel & t) {
	if (t.rows <= 0 || t.cols <= 0)
		return;
	const double W = tableWidth(b, t);
	QTextTableFormat tf;
	tf.setBorder(std::max(0.0, t.outerFrameWidth));
	tf.setCellPadding(3);
	tf.setCellSpacing(0);
	tf.setHeaderRowCount(std::max(0, t.headerRows));
	tf.setWidth(QTextLength(QTextLength::FixedLength, W));
	if (isOpaqueEnough(t.background))
		tf.setBackground(QBrush(t.background, Qt::SolidPattern));
	double s = 0;
	for (int i = 0; i < t.cols; ++i)
		s += columnContribution(t, i);
	QVector<QTextLength> widths;
	for (int i = 0; i < t.cols; ++i) {
		const double wi = columnContribution(t, i);
		// Scales each column to its share of the final width: 200, 100 and 100 pixels in 300
		// points become 150, 75 and 75. A column without a width of its own gets the even share W
		// / cols, which also avoids dividing by a zero sum.
		const double w = (s > 0 && wi > 0) ? wi * W / s : W / t.cols;
		widths.append(QTextLength(QTextLength::FixedLength, w));
	}
	tf.setColumnWidthConstraints(widths);

	QTextTable * table = b.cursor.insertTable(t.rows, t.cols, tf);

	// Holds one entry per grid position, covered and missing cells included, so position (r, c) is
	// found at r * cols + c; row 1, column 2 of a three-column table is entry 5.
	std::vector<QString> colors;
	colors.reserve(static_cast<size_t>(t.rows) * static_cast<size_t>(t.cols));
	for (int r = 0; r < t.rows; ++r)
		for (int c = 0; c < t.cols; ++c) {
			const TableExportCell * cell = nullptr;
			if (r < static_cast<int>(t.cells.size()) && c < static_cast<int>(t.cells[static_cast<size_t>(r)].size()))
				cell = &t.cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
			colors.push_back(cell != nullptr && isOpaqueEnough(cell->backgroundColor)
								 ? cell->backgroundColor.name(QColor::HexRgb) : QString());
		}

	// Bounded by the model's rows as well as the declared count, so short or missing rows leave
	// empty cells instead of reading past the data.
	for (int r = 0; r < t.rows && r < static_cast<int>(t.cells.size()); ++r) {
		const std::vector<TableExportCell> & row = t.cells[static_cast<size_t>(r)];
		for (int c = 0; c < t.cols && c < static_cast<int>(row.size()); ++c) {
			const TableExportCell & cell = row[static_cast<size_t>(c)];
			// Merging the spanning cell has already taken in this position; writing here would
			// land in that merged cell and change its alignment and text.
			if (cell.covered)
				continue;
			// A row span of 3 starting in row 4 of a five-row table is cut to 1. The merge comes
			// before the cell's cursor is taken.
			if (cell.rowSpan > 1 || cell.colSpan > 1)
				// spans reaching beyond the table are cut at its edge
				table->mergeCells(r, c, std::min(std::max(1, cell.rowSpan), t.rows - r),
								  std::min(std::max(1, cell.colSpan), t.cols - c));
			QTextCursor cc = table->cellAt(r, c).firstCursorPosition();
			QTextBlockFormat bf = cc.blockFormat();
			// The flags are tested in this order, so centre wins over right and right over
			// justify; without any of them the text is left aligned. Vertical flags are not
			// carried over.
			if (cell.alignment & Qt::AlignHCenter)
				bf.setAlignment(Qt::AlignHCenter);
			else if (cell.alignment & Qt::AlignRight)
				bf.setAlignment(Qt::AlignRight);
			else if (cell.alignment & Qt::AlignJustify)
				bf.setAlignment(Qt::AlignJustify);
			else
				bf.setAlignment(Qt::AlignLeft);
			cc.setBlockFormat(bf);
			if (!cell.text.isEmpty())
				insertTextOrHtml(cc, cell.text);
		}
	}
	b.patch.tableCellBackgrounds.push_back(colors);
	// insertTable() left the cursor in the first cell; later content has to follow the table
	// instead.
	b.cursor.movePosition(QTextCursor::End);
}

/*! Writes a table as lines of text at the cursor (used beside an image, where a nested table would not fit). */
void insertCompactTable(OdtBuild & b, QTextCursor & cursor, const TableExportModel & t) {
	// Each row becomes one line with two spaces between its uncovered cells. No table is created,
	// so nothing is added to the recorded cell backgrounds.
	for (size_t r = 0; r < t.cells.size(); ++r) {
		bool firstInRow = true;
		for (const TableExportCell & cell : t.cells[r]) {
			if (cell.covered)
				continue;
			if (!firstInRow)
				cursor.insertText(QStringLiteral("  "));
			firstInRow = false;
			const QColor & bg = cell.backgroundColor;
			// A cell without visible text but with a colour different from the table's, such as
			// the key of a chart legend, would vanish in plain lines, so a small square of that
			// colour stands in for it.
			if (reportPlainText(cell.text).trimmed().isEmpty() && isOpaqueEnough(bg) && bg != t.background) {
				++b.imageNumber;
				QImage swatch(12, 12, QImage::Format_ARGB32_Premultiplied);
				swatch.fill(bg);
				// The shared counter keeps resource names distinct; a repeated name would replace
				// the earlier swatch.
				const QString name = QStringLiteral("report-swatch-%1").arg(b.imageNumber);
				b.text.addResource(QTextDocument::ImageResource, QUrl(name), swatch);
				QTextImageFormat f;
				f.setName(name);
				f.setWidth(12);
				f.setHeight(12);
				cursor.insertImage(f);
			}
			else if (!cell.text.isEmpty())
				insertTextOrHtml(cursor, cell.text);
		}
		// The line separator breaks the line without starting a new paragraph. It goes between
		// rows only, so three rows get two of them.
		if (r + 1 < t.cells.size())
			cursor.insertText(QString(QChar(0x2028)));
	}
}

// Embedded data takes precedence over a path. A block with neither inserts nothing and still
// succeeds; a picture that cannot be decoded or loaded sets the error text and returns false,
// which makes write() give up.
bool insertImageBlock(OdtBuild & b, QTextCursor & cursor, const SemanticBlock & block, int imageNumber,
					  bool withCaption)
{
	QImage img;
	if (!block.imageData.isEmpty()) {
		if (!img.loadFromData(block.imageData, "PNG")) {
			setReportError(b.errorText, QObject::tr("Cannot decode embedded PNG image."));
			return false;
		}
	}
	else if (block.imagePath.isEmpty())
		return true;
	else if (!img.load(block.imagePath)) {
		setReportError(b.errorText, QObject::tr("Cannot load image '%1'.").arg(block.imagePath));
		return false;
	}
	const QString name = QStringLiteral("report-image-%1").arg(imageNumber);
	b.text.addResource(QTextDocument::ImageResource, QUrl(name), img);

	double w, h;
	if (block.width > 0 && block.height > 0) {
		w = block.width * b.pointsPerPixel;
		h = block.height * b.pointsPerPixel;
	}
	else {
		// Without a size from the report, the image's pixels count as 1/96 inch: 800 pixels become
		// 600 points.
		w = img.width() * 0.75;
		h = img.height() * 0.75;
	}
	// Both limits keep the aspect ratio, and the second can only shrink further, so the width
	// still fits. With 480 by 700 points available, 600 by 1200 first becomes 480 by 960 and then
	// 350 by 700.
	if (w > b.contentWidth) {
		const double f = b.contentWidth / w;
		w *= f;
		h *= f;
	}
	if (h > b.contentHeight) {
		const double f = b.contentHeight / h;
		w *= f;
		h *= f;
	}
	QTextImageFormat f;
	f.setName(name);
	// The image format expects units of 1/96 inch, so 480 points are stored as 640.
	f.setWidth(w * 4.0 / 3.0);
	f.setHeight(h * 4.0 / 3.0);
	cursor.insertImage(f);

	const QString caption = documentText(block.caption).trimmed();
	if (withCaption && !caption.isEmpty()) {
		QTextBlockFormat cf;
		cf.setAlignment(Qt::AlignHCenter);
		cursor.insertBlock(cf, QTextCharFormat());
		cursor.insertText(caption);
	}
	return true;
}

// The part carries the number of the raster picture "report-image-N", which lets the patch pair
// the two. Blocks without vector data add neither a part nor a map entry.
void addVectorImagePart(OdtBuild & b, const SemanticBlock & block, int imageNumber) {
	if (block.vectorData.isEmpty())
		return;
	const QString name = QStringLiteral("Pictures/vector%1.svg").arg(imageNumber);
	b.patch.parts.push_back(OdtPackagePart{name, QStringLiteral("image/svg+xml"), block.vectorData});
	b.patch.vectorImages[imageNumber] = name;
}

/*! Places a chart or image and the following block side by side in a borderless two-column table. */
bool insertLayoutTable(OdtBuild & b, const SemanticBlock & first, const SemanticBlock & second,
					   const QTextBlockFormat & prepared, int firstNewBlock, double top)
{
	newBlock(b, prepared);
	// The paragraph before the table carries a page break if there is one. It is found again by
	// number once the table is filled, since only blocks behind it are added.
	const int spacerBlock = b.cursor.block().blockNumber();

	double left = first.width * b.pointsPerPixel;
	double right = second.kind == SemanticBlock::Table ? tableWidth(b, second.table) : second.width * b.pointsPerPixel;
	// A picture without a width gets three quarters of the content width, and a second block
	// without one gets what remains.
	if (left <= 0)
		left = 0.75 * b.contentWidth;
	if (right <= 0)
		right = b.contentWidth - left;
	// Adds the cell padding of 3 on both sides, so the contents keep their own width.
	left += 6;
	right += 6;
	// With 480 points available, 366 and 234 add up to 600, are scaled by 0.8 and become 292.8 and
	// 187.2.
	if (left + right > b.contentWidth) {
		const double f = b.contentWidth / (left + right);
		left *= f;
		right *= f;
	}
	QTextTableFormat tf;
	tf.setBorder(0);
	tf.setCellPadding(3);
	tf.setCellSpacing(0);
	tf.setWidth(QTextLength(QTextLength::FixedLength, left + right));
	tf.setColumnWidthConstraints(QVector<QTextLength>() << QTextLength(QTextLength::FixedLength, left)
														<< QTextLength(QTextLength::FixedLength, right));
	QTextTable * table = b.cursor.insertTable(1, 2, tf);
	// Two empty entries, because the recorded backgrounds need one list for each table in the
	// document, layout tables included.
	b.patch.tableCellBackgrounds.push_back(std::vector<QString>(2));

	const SemanticBlock * blocks[2] = {&first, &second};
	for (int k = 0; k < 2; ++k) {
		QTextCursor cc = table->cellAt(0, k).firstCursorPosition();
		// Images are inserted by a cursor of their own cell; a table is written as lines of text
		// in its cell.
		if (blocks[k]->kind == SemanticBlock::Table)
			insertCompactTable(b, cc, blocks[k]->table);
		else {
			const int number = ++b.imageNumber;
			if (!insertImageBlock(b, cc, *blocks[k], number, false))
				return false;
			addVectorImagePart(b, *blocks[k], number);
		}
	}
	b.cursor.movePosition(QTextCursor::End);
	markEmptyParagraph(b.text.findBlockByNumber(spacerBlock));
	markEmptyParagraph(b.text.lastBlock());
	// The pair counts as one item: the space above comes from the first block, the space below
	// from the second.
	applyOuterSpacing(b.text, firstNewBlock, top, spacing(second.spaceBelow, b.pointsPerPixel));
	return true;
}

/*! Gives every fragment an explicit point size and a family, so that Qt's writer stores them. */
void normalizeCharFormats(OdtBuild & b) {
	// Indexed by the HTML size adjustment plus 2, so an adjustment of +1 picks 1.2 and turns a
	// base of 10 points into 12. The index is clamped to the table.
	static const double FACTORS[7] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
	const double base = baseSize(b.sdoc);
	struct Range { int pos; int len; QTextCharFormat merge; };
	std::vector<Range> ranges;
	for (QTextBlock block = b.text.begin(); block.isValid(); block = block.next()) {
		for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
			const QTextFragment frag = it.fragment();
			if (!frag.isValid())
				continue;
			const QTextCharFormat cf = frag.charFormat();
			double pt;
			// An explicit point size wins, then a pixel size (16 pixels at 0.75 are 12 points),
			// then the base size with its adjustment.
			if (cf.hasProperty(QTextFormat::FontPointSize) && cf.fontPointSize() > 0)
				pt = cf.fontPointSize();
			else if (cf.hasProperty(QTextFormat::FontPixelSize))
				pt = cf.intProperty(QTextFormat::FontPixelSize) * b.pointsPerPixel;
			else {
				pt = base;
				if (cf.hasProperty(QTextFormat::FontSizeAdjustment))
					pt *= FACTORS[std::min(6, std::max(0, cf.intProperty(QTextFormat::FontSizeAdjustment) + 2))];
			}
			// Holds only the size and, where missing, the family, so that merging leaves bold,
			// colour and other properties of the fragment alone.
			QTextCharFormat m;
			m.setFontPointSize(pt);
			bool hasFamily = cf.hasProperty(QTextFormat::FontFamily);
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
			hasFamily = hasFamily || cf.hasProperty(QTextFormat::FontFamilies);
#endif
			if (!hasFamily)
				m.setFontFamily(b.sdoc.font.family());
			// Stored as plain positions, which stay valid during the merges because these change
			// formats and not the text.
			ranges.push_back(Range{frag.position(), frag.length(), m});
		}
	}
	// applied afterwards: merging may join fragments and would disturb the iteration
	for (const Range & r : ranges) {
		QTextCursor c(&b.text);
		c.setPosition(r.pos);
		c.setPosition(r.pos + r.len, QTextCursor::KeepAnchor);
		c.mergeCharFormat(r.merge);
	}
}

/*! Takes out what an entity of inserted HTML (&#1;) brought in that documents leave out: Qt's
	writer would put a character XML cannot hold into content.xml, which no reader could read
	then. */
void removeWhatDocumentsLeaveOut(QTextDocument & text) {
	// Positions are gathered first and are in ascending order; deleting during the walk would
	// shift the text under the iterators.
	std::vector<int> positions;
	for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
		for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
			const QTextFragment frag = it.fragment();
			const QString t = frag.text();
			for (int i = 0; i < t.size(); ++i)
				if (leftOutOfDocuments(t, i))
					positions.push_back(frag.position() + i);
		}
	// from the end, so that the positions before stay valid
	for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
		QTextCursor c(&text);
		c.setPosition(*it);
		c.setPosition(*it + 1, QTextCursor::KeepAnchor);
		c.removeSelectedText();
	}
}

// QString::number() ignores the locale, so the lengths get a decimal point as the XML requires:
// 8.5 becomes "8.5pt".
QString pt1(double v) { return QString::number(v, 'f', 1) + QStringLiteral("pt"); }
QString pt2(double v) { return QString::number(v, 'f', 2) + QStringLiteral("pt"); }
QString mm2(double v) { return QString::number(v, 'f', 2) + QStringLiteral("mm"); }

// The "_20_" in the style name is the encoded space of the display name. Attributes belong to the
// element opened last, so each must directly follow its own start or empty element call.
void writeHeadingStyle(QXmlStreamWriter & xml, int level, double size) {
	xml.writeStartElement(QStringLiteral("style:style"));
	xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Heading_20_%1").arg(level));
	xml.writeAttribute(QStringLiteral("style:display-name"), QStringLiteral("Heading %1").arg(level));
	xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
	xml.writeAttribute(QStringLiteral("style:parent-style-name"), QStringLiteral("Standard"));
	xml.writeAttribute(QStringLiteral("style:default-outline-level"), QString::number(level));
	xml.writeAttribute(QStringLiteral("style:class"), QStringLiteral("text"));
	xml.writeEmptyElement(QStringLiteral("style:paragraph-properties"));
	xml.writeAttribute(QStringLiteral("fo:margin-top"), QStringLiteral("4mm"));
	xml.writeAttribute(QStringLiteral("fo:margin-bottom"), QStringLiteral("2mm"));
	xml.writeAttribute(QStringLiteral("fo:keep-with-next"), QStringLiteral("always"));
	xml.writeEmptyElement(QStringLiteral("style:text-properties"));
	xml.writeAttribute(QStringLiteral("fo:font-size"), pt1(size));
	xml.writeAttribute(QStringLiteral("fo:font-weight"), QStringLiteral("bold"));
	xml.writeEndElement();
}

// Writes one header or footer line. Tabs place the parts at the centre and right stops that
// buildStylesXml() defines for the given style.
void writeDecorationParagraph(QXmlStreamWriter & xml, const SemanticPageDecoration & deco, const QString & style) {
	const QString left = reportPlainText(deco.leftText).trimmed();
	const QString center = reportPlainText(deco.centerText).trimmed();
	const QString right = reportPlainText(deco.rightText).trimmed();
	xml.writeStartElement(QStringLiteral("text:p"));
	xml.writeAttribute(QStringLiteral("text:style-name"), style);
	if (!left.isEmpty())
		xml.writeCharacters(left);
	if (!center.isEmpty()) {
		xml.writeEmptyElement(QStringLiteral("text:tab"));
		xml.writeCharacters(center);
	}
	if (!deco.logoPng.isEmpty() && deco.logoHeightMm > 0) {
		const QImage logo = QImage::fromData(deco.logoPng, "PNG");
		// A logo of 300 by 100 pixels with a height of 10 mm becomes 30 mm wide. Data that cannot
		// be decoded has no height, and a ratio of 1 avoids the division by zero.
		const double ratio = logo.height() > 0 ? double(logo.width()) / logo.height() : 1.0;
		xml.writeEmptyElement(QStringLiteral("text:tab"));
		// Without centre text the first tab only reaches the centre stop, so a second one is
		// needed to get to the right edge.
		if (center.isEmpty())
			xml.writeEmptyElement(QStringLiteral("text:tab"));
		xml.writeStartElement(QStringLiteral("draw:frame"));
		xml.writeAttribute(QStringLiteral("draw:name"), QStringLiteral("headerLogo"));
		xml.writeAttribute(QStringLiteral("text:anchor-type"), QStringLiteral("as-char"));
		xml.writeAttribute(QStringLiteral("svg:width"), mm2(ratio * deco.logoHeightMm));
		xml.writeAttribute(QStringLiteral("svg:height"), mm2(deco.logoHeightMm));
		xml.writeEmptyElement(QStringLiteral("draw:image"));
		// Must equal the name under which write() adds the logo to the patch.
		xml.writeAttribute(QStringLiteral("xlink:href"), QStringLiteral("Pictures/header-logo.png"));
		xml.writeAttribute(QStringLiteral("xlink:type"), QStringLiteral("simple"));
		xml.writeAttribute(QStringLiteral("xlink:show"), QStringLiteral("embed"));
		xml.writeAttribute(QStringLiteral("xlink:actuate"), QStringLiteral("onLoad"));
		xml.writeEndElement(); // draw:frame
	}
	// Page numbers take the place of the right text, which is written only when there is no logo
	// data either. The "1" texts are initial field contents that a word processor replaces with
	// its own count.
	if (deco.showPageNumbers) {
		xml.writeEmptyElement(QStringLiteral("text:tab"));
		xml.writeStartElement(QStringLiteral("text:page-number"));
		xml.writeAttribute(QStringLiteral("text:select-page"), QStringLiteral("current"));
		xml.writeCharacters(QStringLiteral("1"));
		xml.writeEndElement();
		xml.writeCharacters(QStringLiteral(" / "));
		xml.writeTextElement(QStringLiteral("text:page-count"), QStringLiteral("1"));
	}
	else if (!right.isEmpty() && deco.logoPng.isEmpty()) {
		xml.writeEmptyElement(QStringLiteral("text:tab"));
		xml.writeCharacters(right);
	}
	xml.writeEndElement(); // text:p
}

} // namespace


OdtReportWriter::~OdtReportWriter() = default;

QString OdtReportWriter::formatId() const {
	return QStringLiteral("odt");
}

QString OdtReportWriter::displayName() const {
	return QObject::tr("OpenDocument Text");
}

QString OdtReportWriter::fileFilter() const {
	return QObject::tr("OpenDocument Text file (*.odt)");
}

QStringList OdtReportWriter::fileExtensions() const {
	return QStringList() << QStringLiteral("odt");
}

// Hook called with the finished package before anything is stored. This default leaves the package
// as Qt wrote it; an override that returns false stops write() before the target file is touched.
bool OdtReportWriter::patchPackageData(QByteArray & /*package*/, const OdtPackagePatch & /*patch*/,
									   const QString & /*filePath*/, QString * /*errorText*/) const
{
	return true;
}

// Hook called after the file was stored. Its result becomes the result of write(), so a false here
// reports failure although the file is already in place.
bool OdtReportWriter::patchPackage(const QString & /*filePath*/, const OdtPackagePatch & /*patch*/,
								   QString * /*errorText*/) const
{
	return true;
}

// Works in four steps: prepare the target directory, build the text document, serialise it in
// memory, then patch and store it. Each failure returns false at once, and those up to the
// patching leave an existing target file as it was.
bool OdtReportWriter::write(const SemanticDocument & document, const QString & filePath, QString * errorText) const {
	const char * const FUNC_ID = "[OdtReportWriter::write]";

	const QDir targetDir = QFileInfo(filePath).absoluteDir();
	if (!targetDir.exists() && !QDir().mkpath(targetDir.absolutePath())) {
		setReportError(errorText, QObject::tr("Cannot create directory '%1'.").arg(targetDir.absolutePath()));
		return false;
	}

	OdtBuild b(document, errorText);
	// Has to come before any content, since Qt applies the default style sheet only to HTML
	// inserted afterwards.
	if (!document.defaultStyleSheet.isEmpty())
		b.text.setDefaultStyleSheet(document.defaultStyleSheet);
	b.text.setDefaultFont(document.font);
	b.cursor = QTextCursor(&b.text);
	// a zero resolution would turn every size into infinity
	b.pointsPerPixel = document.resolution > 0 ? 72.0 / document.resolution : 0.75;
	const QSizeF & page = document.pageSizeMm;
	const QMarginsF & m = document.marginsMm;
	// Millimetres to points: a page 210 mm wide with margins of 20 mm leaves 170 mm, about 481.9
	// points.
	b.contentWidth = (page.width() - m.left() - m.right()) * 72.0 / 25.4;
	b.contentHeight = (page.height() - m.top() - m.bottom()) * 72.0 / 25.4;

	// Becomes true after the first frame with blocks, so a frame that starts on a new page causes
	// no empty page at the beginning.
	bool frameWritten = false;
	for (const SemanticFrame & frame : document.frames) {
		if (frame.blocks.empty())
			continue;
		const size_t n = frame.blocks.size();
		// The index is advanced in the body, by one for a single block and by two for a pair
		// placed side by side.
		for (size_t j = 0; j < n; ) {
			const SemanticBlock & block = frame.blocks[j];
			QTextBlockFormat prepared;
			if (j == 0 && frame.startsOnNewPage && frameWritten)
				prepared.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
			// Block numbers start at 0, so the current count is the number the next appended block
			// will get.
			const int firstNewBlock = b.text.blockCount();
			const double top = spacing(block.spaceAbove, b.pointsPerPixel);
			const double bottom = spacing(block.spaceBelow, b.pointsPerPixel);

			// A picture that does not move the page position down shares its row with the next
			// block, provided that is a table or another picture; before anything else it is
			// written as a single item.
			if (block.noYStep && j + 1 < n && isPicture(block)) {
				const SemanticBlock & next = frame.blocks[j + 1];
				if (next.kind == SemanticBlock::Table || isPicture(next)) {
					if (!insertLayoutTable(b, block, next, prepared, firstNewBlock, top))
						return false;
					j += 2;
					continue;
				}
			}

			switch (block.kind) {
				case SemanticBlock::Text : {
					newBlock(b, prepared);
					const QString & t = block.html.isEmpty() ? block.text : block.html;
					// the level of the page's mark-up, not one guessed from the font size
					QString heading;
					if (!t.isEmpty())
						insertTextOrHtml(b.cursor, t, blockHeadingLevel(block, heading));
				} break;
				case SemanticBlock::Table : {
					const QString caption = documentText(block.caption).trimmed();
					if (!caption.isEmpty()) {
						newBlock(b, prepared);
						b.cursor.insertText(caption);
						// The caption has taken the page break; keeping it for the next paragraph
						// would separate the caption from its table.
						prepared = QTextBlockFormat();
					}
					newBlock(b, prepared);
					// The table is inserted into this paragraph, leaving an empty one before it
					// and one behind it; both are marked for the patch.
					const int spacerBlock = b.cursor.block().blockNumber();
					insertExportTable(b, block.table);
					markEmptyParagraph(b.text.findBlockByNumber(spacerBlock));
					markEmptyParagraph(b.text.lastBlock());
				} break;
				case SemanticBlock::Chart :
				case SemanticBlock::Image : {
					newBlock(b, prepared);
					const int number = ++b.imageNumber;
					if (!insertImageBlock(b, b.cursor, block, number, true))
						return false;
					addVectorImagePart(b, block, number);
				} break;
				case SemanticBlock::PageBreak : {
					// An empty paragraph of its own carries the break, and the following item
					// starts after it.
					QTextBlockFormat pb;
					pb.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
					newBlock(b, pb);
				} break;
				default:
					ZEP::ZEP_Message(ZEP::FormatString("Report item '%1' has no ODT representation and was skipped.")
									 .arg(block.sourceType.toUtf8().toStdString()), ZEP::MT_WARNING, FUNC_ID, 2);
					break;
			}
			// For a skipped item no block with this number exists, and the call returns without
			// changing anything.
			applyOuterSpacing(b.text, firstNewBlock, top, bottom);
			++j;
		}
		frameWritten = true;
	}

	// Both clean-up steps need the complete text and must finish before Qt serialises it.
	normalizeCharFormats(b);
	removeWhatDocumentsLeaveOut(b.text);

	// Built and patched in memory, then stored through a temporary file: a failure never leaves a
	// broken or half-patched package in place of an earlier file.
	QByteArray package;
	QBuffer buffer(&package);
	buffer.open(QIODevice::WriteOnly);
	QTextDocumentWriter writer(&buffer, QByteArrayLiteral("ODF"));
	if (!writer.write(&b.text)) {
		setReportError(errorText, QObject::tr("Cannot write file '%1'.").arg(filePath));
		return false;
	}
	buffer.close();

	// The patch is completed only after serialising: the vector images were added during the
	// build, and the styles and the logo follow them.
	b.patch.parts.push_back(OdtPackagePart{QStringLiteral("styles.xml"), QStringLiteral("text/xml"),
										   buildStylesXml(document)});
	if (!document.header.logoPng.isEmpty() && document.header.logoHeightMm > 0)
		b.patch.parts.push_back(OdtPackagePart{QStringLiteral("Pictures/header-logo.png"), QStringLiteral("image/png"),
											   document.header.logoPng});
	// Indices are read after all formatting is done, because they must match the formats that Qt's
	// writer has just turned into style names. Paragraphs with equal formats share one entry.
	for (QTextBlock block = b.text.begin(); block.isValid(); block = block.next()) {
		const QTextBlockFormat bf = block.blockFormat();
		if (bf.headingLevel() > 0)
			b.patch.headingLevels[block.blockFormatIndex()] = bf.headingLevel();
		if (bf.boolProperty(EMPTY_PARAGRAPH_PROPERTY))
			b.patch.emptyParagraphFormats.insert(block.blockFormatIndex());
	}
	// The order matters: the file is written only if the package was patched successfully.
	if (!patchPackageData(package, b.patch, filePath, errorText) || !writeReportFile(filePath, package, errorText))
		return false;
	return patchPackage(filePath, b.patch, errorText);
}

// Builds the styles part from the report's font, page and decorations alone, so it does not depend
// on the text document. Elements are closed in reverse order of opening, and each
// writeEndElement() must match its start.
QByteArray OdtReportWriter::buildStylesXml(const SemanticDocument & document) const {
	const double b = baseSize(document);
	const QString f = document.font.family();
	const QSizeF & page = document.pageSizeMm;
	const QMarginsF & m = document.marginsMm;
	// The printable width in points, needed for the tab stops of the header and footer.
	const double w = (page.width() - m.left() - m.right()) * 72.0 / 25.4;

	QByteArray bytes;
	QXmlStreamWriter xml(&bytes);
	xml.setAutoFormatting(true);
	xml.writeStartDocument(QStringLiteral("1.0"));
	xml.writeStartElement(QStringLiteral("office:document-styles"));
	xml.writeAttribute(QStringLiteral("xmlns:office"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0"));
	xml.writeAttribute(QStringLiteral("xmlns:style"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0"));
	xml.writeAttribute(QStringLiteral("xmlns:text"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0"));
	xml.writeAttribute(QStringLiteral("xmlns:fo"),
					   QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"));
	xml.writeAttribute(QStringLiteral("xmlns:svg"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"));
	xml.writeAttribute(QStringLiteral("xmlns:draw"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"));
	xml.writeAttribute(QStringLiteral("xmlns:xlink"), QStringLiteral("http://www.w3.org/1999/xlink"));
	xml.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));

	xml.writeStartElement(QStringLiteral("office:font-face-decls"));
	xml.writeEmptyElement(QStringLiteral("style:font-face"));
	xml.writeAttribute(QStringLiteral("style:name"), f);
	xml.writeAttribute(QStringLiteral("svg:font-family"), f);
	xml.writeAttribute(QStringLiteral("style:font-family-generic"), QStringLiteral("swiss"));
	xml.writeAttribute(QStringLiteral("style:font-pitch"), QStringLiteral("variable"));
	xml.writeEndElement();

	xml.writeStartElement(QStringLiteral("office:styles"));
	xml.writeStartElement(QStringLiteral("style:default-style"));
	xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
	xml.writeEmptyElement(QStringLiteral("style:text-properties"));
	xml.writeAttribute(QStringLiteral("style:font-name"), f);
	xml.writeAttribute(QStringLiteral("fo:font-family"), f);
	xml.writeAttribute(QStringLiteral("fo:font-size"), pt1(b));
	xml.writeEndElement();

	// The parent of the heading, header and footer styles; it sets nothing itself, so the font and
	// size come from the default style above.
	xml.writeEmptyElement(QStringLiteral("style:style"));
	xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Standard"));
	xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
	xml.writeAttribute(QStringLiteral("style:class"), QStringLiteral("text"));

	// A base size of 10 points gives headings of 20, 15, 12 and 10 points, so level 4 differs from
	// body text by weight and spacing only.
	const double headingSizes[4] = {2 * b, 1.5 * b, 1.2 * b, b};
	for (int level = 1; level <= 4; ++level)
		writeHeadingStyle(xml, level, headingSizes[level - 1]);

	for (const QString & name : {QStringLiteral("Header"), QStringLiteral("Footer")}) {
		xml.writeStartElement(QStringLiteral("style:style"));
		xml.writeAttribute(QStringLiteral("style:name"), name);
		xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("paragraph"));
		xml.writeAttribute(QStringLiteral("style:parent-style-name"), QStringLiteral("Standard"));
		xml.writeAttribute(QStringLiteral("style:class"), QStringLiteral("extra"));
		xml.writeStartElement(QStringLiteral("style:paragraph-properties"));
		// Only the header gets a line below it; both styles share the tab stops and the smaller
		// font.
		if (name == QLatin1String("Header")) {
			xml.writeAttribute(QStringLiteral("fo:border-bottom"), QStringLiteral("0.5pt solid #000000"));
			xml.writeAttribute(QStringLiteral("fo:padding-bottom"), QStringLiteral("1mm"));
		}
		xml.writeStartElement(QStringLiteral("style:tab-stops"));
		xml.writeEmptyElement(QStringLiteral("style:tab-stop"));
		// For a width of 481.89 points the stops are at about 240.94, centred, and 481.89, right
		// aligned. writeDecorationParagraph() relies on this order.
		xml.writeAttribute(QStringLiteral("style:position"), pt2(w * 0.5));
		xml.writeAttribute(QStringLiteral("style:type"), QStringLiteral("center"));
		xml.writeEmptyElement(QStringLiteral("style:tab-stop"));
		xml.writeAttribute(QStringLiteral("style:position"), pt2(w));
		xml.writeAttribute(QStringLiteral("style:type"), QStringLiteral("right"));
		xml.writeEndElement(); // style:tab-stops
		xml.writeEndElement(); // style:paragraph-properties
		xml.writeEmptyElement(QStringLiteral("style:text-properties"));
		// A base size of 10 points gives 8.5 points.
		xml.writeAttribute(QStringLiteral("fo:font-size"), pt1(0.85 * b));
		xml.writeEndElement(); // style:style
	}
	xml.writeEndElement(); // office:styles

	xml.writeStartElement(QStringLiteral("office:automatic-styles"));
	xml.writeStartElement(QStringLiteral("style:page-layout"));
	// The master page below refers to the layout by this name, so both must change together.
	xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("pm1"));
	xml.writeEmptyElement(QStringLiteral("style:page-layout-properties"));
	// Width and height are written as given and not swapped for landscape; the orientation
	// attribute only describes them, so the report must supply a landscape page size itself.
	xml.writeAttribute(QStringLiteral("fo:page-width"), mm2(page.width()));
	xml.writeAttribute(QStringLiteral("fo:page-height"), mm2(page.height()));
	xml.writeAttribute(QStringLiteral("style:print-orientation"),
					   document.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
	xml.writeAttribute(QStringLiteral("fo:margin-top"), mm2(m.top()));
	xml.writeAttribute(QStringLiteral("fo:margin-bottom"), mm2(m.bottom()));
	xml.writeAttribute(QStringLiteral("fo:margin-left"), mm2(m.left()));
	xml.writeAttribute(QStringLiteral("fo:margin-right"), mm2(m.right()));
	// The header's area is declared here and its content in the master page; both depend on the
	// same visible flag, as do those of the footer.
	if (document.header.visible) {
		xml.writeStartElement(QStringLiteral("style:header-style"));
		xml.writeEmptyElement(QStringLiteral("style:header-footer-properties"));
		xml.writeAttribute(QStringLiteral("fo:min-height"), QStringLiteral("8mm"));
		xml.writeAttribute(QStringLiteral("fo:margin-bottom"), QStringLiteral("4mm"));
		xml.writeEndElement();
	}
	if (document.footer.visible) {
		xml.writeStartElement(QStringLiteral("style:footer-style"));
		xml.writeEmptyElement(QStringLiteral("style:header-footer-properties"));
		xml.writeAttribute(QStringLiteral("fo:min-height"), QStringLiteral("6mm"));
		xml.writeAttribute(QStringLiteral("fo:margin-top"), QStringLiteral("4mm"));
		xml.writeEndElement();
	}
	xml.writeEndElement(); // style:page-layout
	xml.writeEndElement(); // office:automatic-styles

	xml.writeStartElement(QStringLiteral("office:master-styles"));
	xml.writeStartElement(QStringLiteral("style:master-page"));
	// The master page ties the page layout to the header and footer content.
	xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("Standard"));
	xml.writeAttribute(QStringLiteral("style:page-layout-name"), QStringLiteral("pm1"));
	if (document.header.visible) {
		xml.writeStartElement(QStringLiteral("style:header"));
		writeDecorationParagraph(xml, document.header, QStringLiteral("Header"));
		xml.writeEndElement();
	}
	if (document.footer.visible) {
		xml.writeStartElement(QStringLiteral("style:footer"));
		writeDecorationParagraph(xml, document.footer, QStringLiteral("Footer"));
		xml.writeEndElement();
	}
	xml.writeEndElement(); // style:master-page
	xml.writeEndElement(); // office:master-styles

	xml.writeEndElement(); // office:document-styles
	xml.writeEndDocument();
	return bytes;
}

} // namespace Pavix
