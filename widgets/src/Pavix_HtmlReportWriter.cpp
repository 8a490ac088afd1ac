/*
 * Turns a report document into an XHTML page with its pictures in a folder beside it. write()
 * walks the frames in order and gives each a section with a title and its blocks; the helpers
 * choose the title and write tables and figures into the same XML stream. The page is built in
 * memory while embedded pictures are staged through one ReportExportFiles object. The staged
 * pictures are put in place only after the page file has been written, and a failure at an earlier
 * step ends the export with false.
 */
#include "Pavix_HtmlReportWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <QXmlStreamWriter>

#include "Pavix_ReportWriterUtils.h"
#include "Pavix_SemanticDocument.h"

namespace Pavix {

namespace {

// Goes out as escaped XML text, so keep angle brackets, ampersands and quotes out of it: an HTML
// parser does not decode entities inside a style element. It is also read as Latin-1.
const char * const STYLE_SHEET =
	"body{font-family:Segoe UI,Arial,sans-serif;margin:2rem;line-height:1.45;}h1,h2{color:#1f2d3d;}"
	".exported{color:#667;}.report-frame{margin-bottom:2rem;}.report-text{white-space:pre-wrap;}"
	".report-table{border-collapse:collapse;width:100%;margin:1rem 0;}"
	".report-table th,.report-table td{border:1px solid #9aa5b1;padding:0.35rem;vertical-align:top;}"
	".report-image{margin:1rem 0;width:100%;}"
	".report-image img{display:block;max-width:100%;height:auto;width:auto;}"
	".page-break{page-break-before:always;border:0;margin:2rem 0;}";

bool ensureDirectory(const QDir & dir, ReportExportFiles & files, QString * errorText) {
	// Created through files, so that a new folder counts among the things a failed export takes
	// away again.
	if (files.makeFolder(dir.absolutePath()))
		return true;
	setReportError(errorText, QObject::tr("Cannot create directory '%1'.").arg(dir.absolutePath()));
	return false;
}

/*! Returns the frame's title; consumed receives the index of the block that holds nothing but the
	title, or the block count when none does.
*/
QString frameTitle(const SemanticFrame & frame, int frameNumber, int & consumed) {
	const int count = static_cast<int>(frame.blocks.size());
	// An index past the last block, which matches none in the loop of write().
	consumed = count;
	for (int i = 0; i < count; ++i) {
		const SemanticBlock & b = frame.blocks[static_cast<size_t>(i)];
		const QString candidate = (b.html.isEmpty() ? documentText(b.text) : reportPlainText(b.html)).trimmed();
		if (candidate.isEmpty())
			continue;
		// Only a block of a single line is used up by the title. "Walls" alone is left out of the
		// body; "Walls" followed by a second line gives the title "Walls" and stays in the body in
		// full, so that the second line is not lost.
		const QString title = firstTextLine(candidate);
		if (title == candidate)
			consumed = i;
		return title;
	}
	// Reached only when no block yields any text.
	return tableFrameTitle(frame, frameNumber);
}

void writeHtmlTable(QXmlStreamWriter & xml, const TableExportModel & t) {
	if (t.rows <= 0 || t.cols <= 0)
		return;
	xml.writeStartElement(QStringLiteral("table"));
	xml.writeAttribute(QStringLiteral("class"), QStringLiteral("report-table"));
	for (int r = 0; r < t.rows; ++r) {
		// The row is written even when cells has no entry for it, so that row spans from above
		// still find the rows they count.
		xml.writeStartElement(QStringLiteral("tr"));
		if (r < static_cast<int>(t.cells.size())) {
			const std::vector<TableExportCell> & row = t.cells[static_cast<size_t>(r)];
			for (int c = 0; c < t.cols && c < static_cast<int>(row.size()); ++c) {
				const TableExportCell & cell = row[static_cast<size_t>(c)];
				// Lies under the span of another cell: with colSpan 2 in column 0, column 1 is
				// skipped, since a cell of its own would push the rest of the row to the right.
				if (cell.covered)
					continue;
				xml.writeStartElement(r < t.headerRows ? QStringLiteral("th") : QStringLiteral("td"));
				if (cell.colSpan > 1)
					xml.writeAttribute(QStringLiteral("colspan"), QString::number(cell.colSpan));
				if (cell.rowSpan > 1)
					xml.writeAttribute(QStringLiteral("rowspan"), QString::number(cell.rowSpan));
				// Attributes have to be written before the cell's text. HexRgb drops the alpha
				// value, so a half transparent colour turns opaque, while a fully transparent one
				// is left out.
				if (cell.backgroundColor.isValid() && cell.backgroundColor.alpha() > 0)
					xml.writeAttribute(QStringLiteral("style"),
						QStringLiteral("background-color:%1;").arg(cell.backgroundColor.name(QColor::HexRgb)));
				if (!cell.text.isEmpty())
					xml.writeCharacters(reportPlainText(cell.text));
				xml.writeEndElement();
			}
		}
		xml.writeEndElement(); // tr
	}
	xml.writeEndElement(); // table
}

/*! Writes the figure of a chart or image block; false (with a message) when its image file fails. */
bool writeFigure(QXmlStreamWriter & xml, const SemanticBlock & b, int frameNumber, int blockNumber,
				 int & imageNumber, const QDir & imageDir, const QString & imageDirName, ReportExportFiles & files,
				 QString * errorText)
{
	QString source;
	// A path is used as it stands and wins over embedded data; a block with neither is left out
	// and does not count as a failure.
	if (!b.imagePath.isEmpty())
		source = b.imagePath;
	else if (b.imageData.isEmpty())
		return true;
	else {
		// Runs on through the whole document but counts only pictures with embedded data: the
		// fifth of them, in frame 2 and block 3, becomes frame_2_block_3_5.png.
		++imageNumber;
		const QString fileName = QStringLiteral("frame_%1_block_%2_%3.png")
			.arg(frameNumber).arg(blockNumber).arg(imageNumber);
		const QString absPath = QFileInfo(imageDir.filePath(fileName)).absoluteFilePath();
		if (!files.stageImage(absPath, b.imageData, errorText))
			return false;
		// Relative to the page, so that page and folder can be moved together.
		source = imageDirName + QLatin1Char('/') + fileName;
	}
	const QString caption = documentText(b.caption).trimmed();
	xml.writeStartElement(QStringLiteral("figure"));
	xml.writeAttribute(QStringLiteral("class"), QStringLiteral("report-image"));
	xml.writeEmptyElement(QStringLiteral("img"));
	xml.writeAttribute(QStringLiteral("src"), source);
	xml.writeAttribute(QStringLiteral("alt"), caption.isEmpty() ? QObject::tr("Figure") : caption);
	if (!caption.isEmpty())
		xml.writeTextElement(QStringLiteral("figcaption"), caption);
	xml.writeEndElement(); // figure
	return true;
}

} // namespace


HtmlReportWriter::~HtmlReportWriter() = default;

// Not translated, unlike the display name and the file filter, so it is the same in every
// language.
QString HtmlReportWriter::formatId() const {
	return QStringLiteral("html");
}

QString HtmlReportWriter::displayName() const {
	return QObject::tr("HTML");
}

QString HtmlReportWriter::fileFilter() const {
	return QObject::tr("HTML file (*.html *.htm)");
}

QStringList HtmlReportWriter::fileExtensions() const {
	return QStringList() << QStringLiteral("html") << QStringLiteral("htm");
}

bool HtmlReportWriter::write(const SemanticDocument & document, const QString & filePath, QString * errorText) const {
	const QFileInfo info(filePath);
	const QDir targetDir = info.absoluteDir();
	// a failure takes away what this export made and leaves an earlier one as it was
	ReportExportFiles files;
	if (!ensureDirectory(targetDir, files, errorText))
		return false;
	const QString imageDirName = reportImageFolderName(filePath);
	const QDir imageDir(targetDir.filePath(imageDirName));
	if (!ensureDirectory(imageDir, files, errorText))
		return false;

	// the whole page in memory, then one checked write: a failed export leaves an existing file as it was
	QByteArray page;
	QXmlStreamWriter xml(&page);
	xml.setAutoFormatting(true);
	xml.writeStartDocument();
	xml.writeDTD(QStringLiteral("<!DOCTYPE html>"));
	xml.writeStartElement(QStringLiteral("html"));
	// The page is written as XML, where elements count as HTML only through this namespace.
	xml.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/1999/xhtml"));

	xml.writeStartElement(QStringLiteral("head"));
	xml.writeEmptyElement(QStringLiteral("meta"));
	// After writeEmptyElement() attributes still go to that element until something else is
	// written.
	xml.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
	xml.writeTextElement(QStringLiteral("title"), QObject::tr("Report Export"));
	xml.writeTextElement(QStringLiteral("style"), QString::fromLatin1(STYLE_SHEET));
	xml.writeEndElement(); // head

	xml.writeStartElement(QStringLiteral("body"));
	xml.writeTextElement(QStringLiteral("h1"), QObject::tr("Report Export"));
	xml.writeTextElement(QStringLiteral("p"),
		QObject::tr("Exported: %1").arg(QDateTime::currentDateTime().toString(Qt::ISODate)));

	int imageNumber = 0;
	for (size_t fi = 0; fi < document.frames.size(); ++fi) {
		const SemanticFrame & frame = document.frames[fi];
		const int frameNumber = static_cast<int>(fi) + 1;
		int consumed = 0;
		const QString title = frameTitle(frame, frameNumber, consumed);
		xml.writeStartElement(QStringLiteral("section"));
		xml.writeAttribute(QStringLiteral("class"), QStringLiteral("report-frame"));
		xml.writeTextElement(QStringLiteral("h%1").arg(frameTitleLevel(frame, consumed)), title);
		for (int bi = 0; bi < static_cast<int>(frame.blocks.size()); ++bi) {
			// Already written as the section's title.
			if (bi == consumed)
				continue;
			const SemanticBlock & b = frame.blocks[static_cast<size_t>(bi)];
			switch (b.kind) {
				case SemanticBlock::Text : {
					// a heading within the frame stays a heading, one level below its level on the
					// page (h3 for h2), under the document's own title
					QString heading;
					const int level = blockHeadingLevel(b, heading);
					if (level > 0) {
						xml.writeTextElement(QStringLiteral("h%1").arg(documentHeadingLevel(level)), heading);
						// Leaves the switch, so that the heading is not repeated as body text.
						break;
					}
					xml.writeStartElement(QStringLiteral("div"));
					xml.writeAttribute(QStringLiteral("class"), QStringLiteral("report-text"));
					// Rich text is reduced to plain text and then escaped by writeCharacters(), so
					// the block's own markup does not reach the page; the report-text style keeps
					// the line breaks.
					xml.writeCharacters(b.html.isEmpty() ? documentText(b.text) : reportPlainText(b.html));
					xml.writeEndElement();
				} break;
				case SemanticBlock::Table : {
					const QString caption = documentText(b.caption).trimmed();
					if (!caption.isEmpty())
						xml.writeTextElement(QStringLiteral("p"), caption);
					writeHtmlTable(xml, b.table);
				} break;
				case SemanticBlock::Chart :
				case SemanticBlock::Image :
					// Block numbers in file names start at 1 and count the title block too.
					// Returning while elements are still open is possible because the page so far
					// exists only in memory.
					if (!writeFigure(xml, b, frameNumber, bi + 1, imageNumber, imageDir, imageDirName, files, errorText))
						return false;
					break;
				case SemanticBlock::PageBreak :
					// The style class hides the rule's border and starts a new page before it in
					// print.
					xml.writeEmptyElement(QStringLiteral("hr"));
					xml.writeAttribute(QStringLiteral("class"), QStringLiteral("page-break"));
					break;
				default:
					break;
			}
		}
		xml.writeEndElement(); // section
	}

	xml.writeEndElement(); // body
	xml.writeEndElement(); // html
	xml.writeEndDocument();
	// Errors gather in the stream writer instead of being returned by each call, so they are
	// checked once here, before the target file is touched.
	if (xml.hasError()) {
		setReportError(errorText, QObject::tr("Cannot write file '%1'.").arg(filePath));
		return false;
	}
	// the images replace those of an earlier export only beside a page that refers to them
	return writeReportFile(filePath, page, errorText) && files.putInPlace(errorText);
}

} // namespace Pavix
