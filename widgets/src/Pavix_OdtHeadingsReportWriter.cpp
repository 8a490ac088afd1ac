/*
 * Turns chosen paragraphs of an OpenDocument text into headings by rewriting the finished package
 * in memory. patchPackageData() unpacks all entries, sends content.xml through applyHeadings() and
 * packs everything again in the same order. The caller's package is replaced only after every step
 * has succeeded; otherwise it stays as it was and an error text is set.
 */
#include "Pavix_OdtHeadingsReportWriter.h"

#include <vector>

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include "Pavix_ReportWriterUtils.h"

namespace Pavix {

namespace {

// One file of the zip package, with its data uncompressed.
struct PackageEntry {
	QString		name;
	QByteArray	data;
};

/*! The entries of the package in their order; false when it cannot be read whole. */
bool readPackage(const QByteArray & package, std::vector<PackageEntry> & entries) {
	QBuffer buffer;
	buffer.setData(package);
	QuaZip zip(&buffer);
	if (!zip.open(QuaZip::mdUnzip))
		return false;
	for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
		PackageEntry e;
		e.name = zip.getCurrentFileName();
		QuaZipFile file(&zip);
		if (!file.open(QIODevice::ReadOnly))
			return false;
		e.data = file.readAll();
		file.close();
		// Checked after close() because a checksum mismatch only shows up there.
		if (file.getZipError() != UNZ_OK)
			return false;
		entries.push_back(e);
	}
	// The loop ends both after the last entry and on an error; only the error code tells the two
	// apart.
	return zip.getZipError() == UNZ_OK;
}

/*! The entries packed in memory; the "mimetype" entry stays first and uncompressed, as the
	format asks. */
bool packPackage(const std::vector<PackageEntry> & entries, QByteArray & package) {
	package.clear();
	QBuffer buffer(&package);
	QuaZip zip(&buffer);
	if (!zip.open(QuaZip::mdCreate))
		return false;
	bool packed = true;
	for (const PackageEntry & e : entries) {
		QuaZipFile file(&zip);
		const bool stored = e.name == QLatin1String("mimetype");
		// Method 0 stores the data as it is. Being first is not enforced here: the entry keeps the
		// place it has in entries.
		if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(e.name), nullptr, 0, stored ? 0 : Z_DEFLATED)) {
			packed = false;
			break;
		}
		const bool written = file.write(e.data) == e.data.size();
		file.close();
		if (!written || file.getZipError() != ZIP_OK) {
			packed = false;
			break;
		}
	}
	// Closing writes the zip directory, without which the package is unreadable, so the error code
	// is read only afterwards.
	zip.close();
	return packed && zip.getZipError() == ZIP_OK;
}

} // namespace


OdtHeadingsReportWriter::~OdtHeadingsReportWriter() = default;


// Copies the document token by token and changes only the paragraphs whose style is listed. With
// headingLevels {12: 2}, a text:p of style "p12" becomes a text:h with outline level 2.
bool OdtHeadingsReportWriter::applyHeadings(const QByteArray & contentXml, const std::map<int, int> & headingLevels,
											QByteArray & result)
{
	result.clear();
	QXmlStreamReader in(contentXml);
	QXmlStreamWriter out(&result);
	// the names as they stand: the prefixes are those of the document's own declarations
	while (!in.atEnd()) {
		switch (in.readNext()) {
			case QXmlStreamReader::StartDocument:
				out.writeStartDocument(in.documentVersion().toString());
				break;
			case QXmlStreamReader::StartElement: {
				// Level 0 means that the element is copied unchanged.
				int level = 0;
				if (in.qualifiedName() == QLatin1String("text:p")) {
					const QString style = in.attributes().value(QStringLiteral("text:style-name")).toString();
					bool ok = false;
					// For a style such as "page" toInt() returns 0 and clears ok; without the test
					// of ok it would be taken for style 0.
					const int index = style.startsWith(QLatin1Char('p')) ? style.mid(1).toInt(&ok) : -1;
					const auto it = headingLevels.find(index);
					if (ok && it != headingLevels.end())
						level = it->second;
				}
				out.writeStartElement(level > 0 ? QStringLiteral("text:h") : in.qualifiedName().toString());
				// The reader reports namespace declarations apart from the attributes; if they
				// were not written here, the prefixes would be undeclared in the result.
				for (const QXmlStreamNamespaceDeclaration & ns : in.namespaceDeclarations())
					out.writeAttribute(ns.prefix().isEmpty() ? QStringLiteral("xmlns")
															 : QStringLiteral("xmlns:") + ns.prefix().toString(),
									   ns.namespaceUri().toString());
				// Default attributes were added by the parser from a DTD and do not stand in the
				// source text.
				for (const QXmlStreamAttribute & a : in.attributes())
					if (!a.isDefault())
						out.writeAttribute(a.qualifiedName().toString(), a.value().toString());
				if (level > 0)
					out.writeAttribute(QStringLiteral("text:outline-level"), QString::number(level));
			} break;
			case QXmlStreamReader::EndElement:
				// The writer closes the element under the name it was opened with, so a changed
				// paragraph ends as text:h without further bookkeeping.
				out.writeEndElement();
				break;
			case QXmlStreamReader::Characters:
				out.writeCharacters(in.text().toString());
				break;
			case QXmlStreamReader::Comment:
				out.writeComment(in.text().toString());
				break;
			case QXmlStreamReader::ProcessingInstruction:
				out.writeProcessingInstruction(in.processingInstructionTarget().toString(),
											   in.processingInstructionData().toString());
				break;
			case QXmlStreamReader::EndDocument:
				out.writeEndDocument();
				break;
			default:
				break;
		}
	}
	// atEnd() is also true after a parse error, so malformed XML ends the loop and is detected
	// only here.
	return !in.hasError() && !out.hasError();
}


bool OdtHeadingsReportWriter::patchPackageData(QByteArray & package, const OdtPackagePatch & patch,
											   const QString & filePath, QString * errorText) const
{
	// With nothing to change the package is not even unpacked.
	if (patch.headingLevels.empty())
		return true;
	std::vector<PackageEntry> entries;
	bool found = false;
	bool ok = readPackage(package, entries);
	for (PackageEntry & e : entries) {
		// After a failed read the entries may be incomplete, so none is patched. A package without
		// content.xml leaves found false and fails below.
		if (ok && e.name == QLatin1String("content.xml")) {
			QByteArray patched;
			ok = applyHeadings(e.data, patch.headingLevels, patched);
			e.data = patched;
			found = true;
		}
	}
	QByteArray patchedPackage;
	if (!ok || !found || !packPackage(entries, patchedPackage)) {
		setReportError(errorText, QObject::tr("Cannot write file '%1': its headings could not be put into the "
											  "document.").arg(filePath));
		return false;
	}
	package = patchedPackage;
	return true;
}

} // namespace Pavix
