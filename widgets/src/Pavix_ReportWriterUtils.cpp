#include "Pavix_ReportWriterUtils.h"

#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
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
	return folder.empty() ? plain : QFileInfo(QFile::decodeName(folder.c_str())).fileName();
}


QString reportPlainText(const QString & richText) {
	if (richText.isEmpty())
		return QString();
	QTextDocument doc;
	doc.setHtml(richText);
	return doc.toPlainText();
}


QString firstTextLine(const QString & t) {
	return t.section(QLatin1Char('\n'), 0, 0).trimmed();
}


QString tableFrameTitle(const SemanticFrame & frame, int frameNumber) {
	for (const SemanticBlock & b : frame.blocks) {
		if (b.kind != SemanticBlock::Table)
			continue;
		for (const std::vector<TableExportCell> & row : b.table.cells)
			for (const TableExportCell & cell : row) {
				if (cell.covered)
					continue;
				const QString t = reportPlainText(cell.text).trimmed();
				if (!t.isEmpty())
					return firstTextLine(t);
			}
	}
	return QObject::tr("Frame %1").arg(frameNumber);
}

} // namespace Pavix
