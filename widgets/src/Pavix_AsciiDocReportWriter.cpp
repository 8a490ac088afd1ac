#include "Pavix_AsciiDocReportWriter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextStream>

#include "Pavix_ReportWriterUtils.h"
#include "Pavix_SemanticDocument.h"

namespace Pavix {

namespace {

/*! State of one write() call. */
struct AsciiDocExportState {
	QDir					imageDir;
	QString					imageDirName;
	/*! Shared by block images and swatches. */
	int						imageNumber = 0;
	/*! Swatch key -> relative path of the swatch written in this call. */
	std::map<QString, QString>	swatchCache;
	/*! Message of the first image or swatch file that could not be written (empty when all went fine). */
	QString					firstFailure;
	/*! The image folder this call made and its images, put in place once the document is written. */
	ReportExportFiles		files;
};

QString blockPlainText(const SemanticBlock & b) {
	return b.html.isEmpty() ? documentText(b.text) : reportPlainText(b.html);
}

/*! Returns the title of the frame; consumed receives the index of the block that holds nothing but
	the title, or the block count when none does.
*/
QString asciiDocFrameTitle(const SemanticFrame & frame, int frameNumber, int & consumed) {
	static const QRegularExpression headingRx(QStringLiteral("<h([1-6])[^>]*>(.*?)</h\\1>"),
		QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
	const int count = static_cast<int>(frame.blocks.size());
	consumed = count;
	for (int i = 0; i < count; ++i) {
		const SemanticBlock & b = frame.blocks[static_cast<size_t>(i)];
		if (b.kind != SemanticBlock::Text)
			continue;
		const QString t = blockPlainText(b).trimmed();
		if (!b.html.isEmpty()) {
			// on the text a document takes: a lone surrogate makes the whole text no match
			QRegularExpressionMatch m = headingRx.match(documentText(b.html));
			if (m.hasMatch()) {
				const QString h = reportPlainText(m.captured(2)).trimmed();
				if (!h.isEmpty()) {
					if (h == t)
						consumed = i;
					return h;
				}
			}
		}
		if (t.isEmpty())
			continue;
		const QString title = firstTextLine(t);
		if (title == t)
			consumed = i;
		return title;
	}
	return tableFrameTitle(frame, frameNumber);
}

/*! Writes an image file; the first failure is kept for the report. */
void writeImageFile(const QString & path, const QByteArray & data, AsciiDocExportState & state) {
	QString message;
	if (!state.files.stageImage(path, data, &message) && state.firstFailure.isEmpty())
		state.firstFailure = message;
}

/*! Returns the relative path of a swatch file of the colour and size, written once per call. */
QString colorSwatchImage(const QColor & color, int w, int h, AsciiDocExportState & state) {
	const QString key = QStringLiteral("%1_%2_%3_%4_%5_%6")
		.arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha()).arg(w).arg(h);
	auto it = state.swatchCache.find(key);
	if (it != state.swatchCache.end())
		return it->second;
	++state.imageNumber;
	const QString fileName = QStringLiteral("swatch_%1_%2_%3_%4_%5_%6_%7.png")
		.arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha()).arg(w).arg(h)
		.arg(state.imageNumber);
	const QString absPath = state.imageDir.filePath(fileName);
	QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
	QByteArray png;
	if (!img.isNull()) {
		img.fill(Qt::transparent);
		{
			QPainter p(&img);
			p.setRenderHint(QPainter::Antialiasing, false);
			p.setPen(Qt::NoPen);
			p.setBrush(QBrush(color, Qt::SolidPattern));
			p.drawRect(QRect(0, 0, w, h));
		}
		QBuffer buffer(&png);
		if (!buffer.open(QIODevice::WriteOnly) || !img.save(&buffer, "PNG"))
			png.clear();
	}
	if (png.isEmpty()) {
		if (state.firstFailure.isEmpty())
			state.firstFailure = QObject::tr("Cannot write file '%1'.").arg(absPath);
	}
	else
		writeImageFile(absPath, png, state);
	const QString rel = state.imageDirName + QLatin1Char('/') + fileName;
	state.swatchCache[key] = rel;
	return rel;
}

/*! Pixel extent of cells [start, start+span) from their formats, else an equal share of the total.
	A span reaching beyond the table is cut at its edge (count = number of columns or rows).
*/
double spannedSize(const std::vector<TableExportSizeFormat> & formats, int start, int span, int count, double share) {
	double s = 0;
	const int end = start + std::min(span, count - start);
	for (int i = start; i < end; ++i) {
		if (i >= 0 && i < static_cast<int>(formats.size()))
			s += formats[static_cast<size_t>(i)].size;
		else
			s += share;
	}
	return s;
}

bool needsSwatch(const QColor & c, const QColor & tableBackground) {
	return c.isValid() && c.alpha() > 0 && c != QColor(Qt::transparent) && c != tableBackground;
}

void writeAsciiDocTable(QTextStream & out, const TableExportModel & t, AsciiDocExportState & state) {
	if (t.rows <= 0 || t.cols <= 0)
		return;

	QString colsAttr = QStringLiteral("%1*").arg(t.cols);
	if (!t.columnFormats.empty() && static_cast<int>(t.columnFormats.size()) == t.cols) {
		double total = 0;
		for (const TableExportSizeFormat & f : t.columnFormats)
			total += std::max(0.0, f.size);
		if (total > 0) {
			QStringList parts;
			for (const TableExportSizeFormat & f : t.columnFormats) {
				const double pct = f.size > 0 ? 100.0 * f.size / total : 0.0;
				parts << QStringLiteral("%1%").arg(std::max(1, static_cast<int>(std::round(pct))));
			}
			colsAttr = parts.join(QLatin1Char(','));
		}
	}
	out << "[cols=\"" << colsAttr << "\"]\n" << "|===\n";

	const double colShare = double(t.size.width()) / t.cols;
	const double rowShare = double(t.size.height()) / t.rows;
	for (int r = 0; r < t.rows; ++r) {
		if (t.headerRows != 0 && r == t.headerRows)
			out << "\n";
		if (r >= static_cast<int>(t.cells.size()))
			continue;
		const std::vector<TableExportCell> & row = t.cells[static_cast<size_t>(r)];
		for (int c = 0; c < t.cols && c < static_cast<int>(row.size()); ++c) {
			const TableExportCell & cell = row[static_cast<size_t>(c)];
			if (cell.covered)
				continue;
			QString specifier;
			if (cell.colSpan < 2)
				specifier = cell.rowSpan < 2 ? QStringLiteral("|") : QStringLiteral(".%1+|").arg(cell.rowSpan);
			else if (cell.rowSpan < 2)
				specifier = QStringLiteral("%1+|").arg(cell.colSpan);
			else
				specifier = QStringLiteral("%1.%2+|").arg(cell.colSpan).arg(cell.rowSpan);

			QString text = reportPlainText(cell.text);
			const bool empty = text.trimmed().isEmpty();
			QString image;
			if (empty && needsSwatch(cell.backgroundColor, t.background)) {
				double w = spannedSize(t.columnFormats, c, cell.colSpan, t.cols, colShare);
				double h = spannedSize(t.rowFormats, r, cell.rowSpan, t.rows, rowShare);
				const int wi = std::max(1, static_cast<int>(std::round(w - (cell.leftMargin + cell.rightMargin))));
				const int hi = std::max(1, static_cast<int>(std::round(h - (cell.topMargin + cell.bottomMargin))));
				const QString path = colorSwatchImage(cell.backgroundColor, wi, hi, state);
				image = QStringLiteral("image:%1[\"\",width=%2,height=%3]").arg(path).arg(wi).arg(hi);
			}
			text.replace(QLatin1Char('\n'), QLatin1Char(' '));
			text.replace(QLatin1Char('\r'), QLatin1Char(' '));
			text.replace(QLatin1String("|"), QLatin1String("\\|"));
			out << specifier << image;
			if (empty)
				out << " ";
			out << text.trimmed() << "\n";
		}
	}
	out << "|===\n\n";
}

void writeBlockImage(QTextStream & out, const SemanticBlock & b, int frameNumber, int blockNumber,
					 AsciiDocExportState & state)
{
	QString ref;
	if (!b.imagePath.isEmpty())
		ref = b.imagePath;
	else if (b.imageData.isEmpty())
		return;
	else {
		++state.imageNumber;
		const QString fileName = QStringLiteral("frame_%1_block_%2_%3.png")
			.arg(frameNumber).arg(blockNumber).arg(state.imageNumber);
		const QString absPath = state.imageDir.filePath(fileName);
		writeImageFile(absPath, b.imageData, state);
		ref = state.imageDirName + QLatin1Char('/') + fileName;
	}
	QString caption = documentText(b.caption).trimmed();
	if (caption.isEmpty())
		caption = QObject::tr("Figure");
	out << "image::" << ref << "[" << caption << "]\n\n";
}

} // namespace


AsciiDocReportWriter::~AsciiDocReportWriter() = default;

QString AsciiDocReportWriter::formatId() const {
	return QStringLiteral("asciidoc");
}

QString AsciiDocReportWriter::displayName() const {
	return QObject::tr("AsciiDoc");
}

QString AsciiDocReportWriter::fileFilter() const {
	return QObject::tr("AsciiDoc file (*.adoc)");
}

QStringList AsciiDocReportWriter::fileExtensions() const {
	return QStringList() << QStringLiteral("adoc");
}

bool AsciiDocReportWriter::write(const SemanticDocument & document, const QString & filePath, QString * errorText) const {
	const QFileInfo info(filePath);
	QDir targetDir = info.absoluteDir();
	// a failure takes away what this export made and leaves an earlier one as it was
	AsciiDocExportState state;
	if (!state.files.makeFolder(targetDir.absolutePath())) {
		setReportError(errorText, QObject::tr("Cannot create directory '%1'.").arg(targetDir.absolutePath()));
		return false;
	}

	state.imageDirName = reportImageFolderName(filePath);
	state.imageDir = QDir(targetDir.filePath(state.imageDirName));
	if (!state.files.makeFolder(state.imageDir.absolutePath())) {
		setReportError(errorText, QObject::tr("Cannot create image directory '%1'.").arg(state.imageDir.absolutePath()));
		return false;
	}

	// the whole document in memory, then one checked write: a failed export never leaves a
	// truncated document behind
	QByteArray text;
	QTextStream out(&text, QIODevice::WriteOnly);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
	out.setCodec("UTF-8");
#endif
	out << "= " << QObject::tr("Report Export") << "\n" << ":toc:\n\n";
	out << QObject::tr("Exported: %1").arg(QDateTime::currentDateTime().toString(Qt::ISODate)) << "\n\n";

	for (size_t fi = 0; fi < document.frames.size(); ++fi) {
		const SemanticFrame & frame = document.frames[fi];
		const int frameNumber = static_cast<int>(fi) + 1;
		int consumed = 0;
		const QString title = asciiDocFrameTitle(frame, frameNumber, consumed);
		out << QString(frameTitleLevel(frame, consumed), QLatin1Char('=')) << " " << title << "\n\n";
		for (int bi = 0; bi < static_cast<int>(frame.blocks.size()); ++bi) {
			if (bi == consumed)
				continue;
			const SemanticBlock & b = frame.blocks[static_cast<size_t>(bi)];
			const int blockNumber = bi + 1;
			switch (b.kind) {
				case SemanticBlock::Text : {
					// a heading within the frame stays a heading, one level below its level on the
					// page ("===" for h2)
					QString heading;
					const int level = blockHeadingLevel(b, heading);
					if (level > 0) {
						heading.replace(QLatin1Char('\n'), QLatin1Char(' '));
						out << QString(documentHeadingLevel(level), QLatin1Char('=')) << " " << heading << "\n\n";
						break;
					}
					QString t = blockPlainText(b);
					if (t.trimmed().isEmpty())
						break;
					t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
					t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
					out << t << "\n\n";
				} break;
				case SemanticBlock::Table :
					writeAsciiDocTable(out, b.table, state);
					break;
				case SemanticBlock::Chart :
				case SemanticBlock::Image :
					writeBlockImage(out, b, frameNumber, blockNumber, state);
					break;
				case SemanticBlock::PageBreak :
					out << "<<<\n\n";
					break;
				default:
					break;
			}
		}
	}

	out.flush();
	if (out.status() != QTextStream::Ok) {
		setReportError(errorText, QObject::tr("Cannot write file '%1'.").arg(filePath));
		return false;
	}
	// an image that could not be written fails the export before the document replaces an
	// earlier one that still has all its images
	if (!state.firstFailure.isEmpty()) {
		setReportError(errorText, state.firstFailure);
		return false;
	}
	// the images replace those of an earlier export only beside a document that refers to them
	return writeReportFile(filePath, text, errorText) && state.files.putInPlace(errorText);
}

} // namespace Pavix
