/*
 * Helpers for writing reports to files: they clean text of characters a document cannot take, find
 * headings and frame titles in rich text, and write the files. Text is cleaned before it is
 * matched or parsed, so the heading and title functions build on documentText() and
 * reportPlainText(). ReportExportFiles handles the images of one export in order: make the folder,
 * stage the images, and put them in place at the end, or undo it all in the destructor.
 */
#include "Pavix_ReportWriterUtils.h"

#include <algorithm>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QTextDocument>

#include <ZEP_FileUtils.h>

#include "Pavix_FileErrorText.h"
#include "Pavix_SemanticDocument.h"

namespace Pavix {

void setReportError(QString * errorText, const QString & msg) {
	if (errorText != nullptr)
		*errorText = msg;
}


bool writeReportFile(const QString & path, const QByteArray & data, QString * errorText) {
	int error = 0;
	if (ZEP::write_string_to_file(path.toStdString(), std::string_view(data.constData(), data.size()), &error))
		return true;
	setReportError(errorText, QObject::tr("Cannot write file '%1': %2.").arg(path, FileErrorText::reasonOfErrno(error)));
	return false;
}


QString reportImageFolderName(const QString & filePath) {
	const QFileInfo info(filePath);
	const QString plain = info.completeBaseName() + QStringLiteral("_images");
	// a long document name leaves no room for the suffix: a shortened name of its own
	const std::string folder = ZEP::name_beside(QFile::encodeName(info.absoluteDir().filePath(info.completeBaseName()))
												.toStdString(), "_images");
	// An empty result of name_beside() falls back to the plain name. The base name keeps inner
	// dots: "a.b.odt" gives "a.b_images".
	return folder.empty() ? plain : QFileInfo(QFile::decodeName(folder.c_str())).fileName();
}


bool leftOutOfReports(const QString & text, int i) {
	const QChar c = text.at(i);
	const ushort u = c.unicode();
	if (u < 0x20)
		return u != '\t' && u != '\n' && u != '\r';
	if (u == 0xFFFE || u == 0xFFFF)
		return true;
	// Each half of a pair looks at its neighbour, so a complete pair stays. In high, high, low
	// only the first unit is left out; in high, low, low only the last.
	if (c.isHighSurrogate())
		return !(i + 1 < text.size() && text.at(i + 1).isLowSurrogate());
	if (c.isLowSurrogate())
		return !(i > 0 && text.at(i - 1).isHighSurrogate());
	return false;
}


bool leftOutOfDocuments(const QString & text, int i) {
	return text.at(i).unicode() == 0x200B || leftOutOfReports(text, i);
}


namespace {

// leftOut is asked about the input, not the growing result, so a unit already dropped still counts
// as a neighbour.
QString without(const QString & text, bool (*leftOut)(const QString &, int)) {
	QString t;
	t.reserve(text.size());
	for (int i = 0; i < text.size(); ++i)
		if (!leftOut(text, i))
			t += text.at(i);
	return t;
}

} // namespace


QString reportText(const QString & text) {
	return without(text, leftOutOfReports);
}


QString documentText(const QString & text) {
	return without(text, leftOutOfDocuments);
}


QString reportPlainText(const QString & richText) {
	if (richText.isEmpty())
		return QString();
	QTextDocument doc;
	doc.setHtml(documentText(richText));
	// an entity (&#1;) may still bring such a character
	return documentText(doc.toPlainText());
}


int reportHeadingLevel(const QString & richText, QString & heading) {
	// The closing tag must have the level of the opening one, and the match must span the whole
	// text. "<h2>A</h2><h2>B</h2>" therefore matches with the inside "A</h2><h2>B", which the
	// check for inner tags below turns down.
	static const QRegularExpression headingRx(QStringLiteral("^\\s*<h([1-6])[^>]*>(.*)</h\\1>\\s*$"),
		QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption
		| QRegularExpression::InvertedGreedinessOption);
	// on the text a document takes: a lone surrogate makes the whole text no match
	const QRegularExpressionMatch m = headingRx.match(documentText(richText));
	if (!m.hasMatch())
		return 0;
	// a second heading or a paragraph inside makes it more than a heading
	const QString inner = m.captured(2);
	if (inner.contains(QRegularExpression(QStringLiteral("<(h[1-6]|p|div|table)\\b"),
										  QRegularExpression::CaseInsensitiveOption)))
		return 0;
	heading = reportPlainText(inner).trimmed();
	// A heading without visible text counts as none, though heading has then been set to an empty
	// string; the earlier returns leave it untouched.
	return heading.isEmpty() ? 0 : m.captured(1).toInt();
}


int blockHeadingLevel(const SemanticBlock & block, QString & heading) {
	return block.kind == SemanticBlock::Text ? reportHeadingLevel(block.html, heading) : 0;
}


QString firstTextLine(const QString & t) {
	return t.section(QLatin1Char('\n'), 0, 0).trimmed();
}


int documentHeadingLevel(int pageLevel) {
	// A page level below 1 is taken as 1: 0 gives 2, 3 gives 4, 6 stays 6.
	return std::min(6, std::max(1, pageLevel) + 1);
}


int frameTitleLevel(const SemanticFrame & frame, int consumed) {
	// An index outside the blocks, negative or past the end, is allowed and means the default
	// level.
	if (consumed < 0 || consumed >= static_cast<int>(frame.blocks.size()))
		return 2;
	QString heading;
	const int level = blockHeadingLevel(frame.blocks[static_cast<size_t>(consumed)], heading);
	return level > 0 ? documentHeadingLevel(level) : 2;
}


QString tableFrameTitle(const SemanticFrame & frame, int frameNumber) {
	for (const SemanticBlock & b : frame.blocks) {
		if (b.kind != SemanticBlock::Table)
			continue;
		for (const std::vector<TableExportCell> & row : b.table.cells)
			for (const TableExportCell & cell : row) {
				if (cell.covered)
					continue;
				// A cell may hold mark-up alone, so emptiness is judged on the plain text.
				const QString t = reportPlainText(cell.text).trimmed();
				if (!t.isEmpty())
					return firstTextLine(t);
			}
	}
	return QObject::tr("Frame %1").arg(frameNumber);
}


ReportExportFiles::~ReportExportFiles() {
	if (m_done)
		return;
	// The images go first, because a folder that still holds a temporary file could not be
	// removed; the folders then go in reverse order, children before parents.
	m_images.clear(); // removes the temporary files
	for (auto it = m_madeFolders.rbegin(); it != m_madeFolders.rend(); ++it)
		QDir().rmdir(*it); // only when empty: what another program put there stays
}


bool ReportExportFiles::makeFolder(const QString & folder) {
	const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
	if (QFileInfo(target).isDir())
		return true;
	// the missing folders from the top down
	std::vector<QString> missing;
	// For /a/b/c where only /a exists this collects /a/b/c, then /a/b, and the loop below makes
	// them in reverse. The inner check ends the walk at a root, which is its own parent.
	for (QString f = target; !QFileInfo(f).exists(); f = QFileInfo(f).absolutePath()) {
		missing.push_back(f);
		if (QFileInfo(f).absolutePath() == f)
			break;
	}
	for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
		if (!QDir().mkdir(*it))
			return QFileInfo(target).isDir(); // made meanwhile by another program: fine
		// Only folders made by this call are noted, one by one, so after a later failure the
		// destructor still removes the earlier ones and leaves existing folders alone.
		m_madeFolders.push_back(*it);
	}
	return QFileInfo(target).isDir();
}


bool ReportExportFiles::stageImage(const QString & path, const QByteArray & data, QString * errorText) {
	StagedImage image{path, ZEP::StagedFile()};
	int error = 0;
	if (!image.file.write(QFile::encodeName(path).toStdString(), std::string_view(data.constData(), data.size()), &error)) {
		setReportError(errorText, QObject::tr("Cannot write file '%1': %2.").arg(path, FileErrorText::reasonOfErrno(error)));
		return false;
	}
	m_images.push_back(std::move(image));
	return true;
}


bool ReportExportFiles::putInPlace(QString * errorText) {
	// Set before the first rename, so the destructor then keeps the folders even when a file
	// fails: they may hold images already in place.
	m_done = true;
	bool ok = true;
	for (StagedImage & image : m_images) {
		int error = 0;
		// The call stands before ok in the condition; the other way round, the images after a
		// first failure would not be tried. Later errors do not replace the first message.
		if (!image.file.putInPlace(&error) && ok) {
			setReportError(errorText, QObject::tr("Cannot write file '%1': %2.")
						   .arg(image.path, FileErrorText::reasonOfErrno(error)));
			ok = false;
		}
	}
	m_images.clear();
	return ok;
}

} // namespace Pavix
