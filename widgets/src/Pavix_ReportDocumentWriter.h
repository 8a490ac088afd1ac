#ifndef Pavix_ReportDocumentWriterH
#define Pavix_ReportDocumentWriterH

#include <QString>
#include <QStringList>

namespace Pavix {

struct SemanticDocument;

/*! Interface of the exporters that write a report's format-neutral document into a file of one format.
	Writers hold no data, so write() may be called any number of times with any document and path.
*/
class ReportDocumentWriter {
public:
	virtual ~ReportDocumentWriter();

	/*! Fixed lower-case identifier of the format, e.g. "asciidoc" (not translated). */
	virtual QString formatId() const = 0;
	/*! Name of the format for messages (translated). */
	virtual QString displayName() const = 0;
	/*! Name filter for file dialogs, e.g. "AsciiDoc files (*.adoc *.asciidoc)" (translated). */
	virtual QString fileFilter() const = 0;
	/*! File extensions without dot; never empty, the preferred one first. */
	virtual QStringList fileExtensions() const = 0;
	/*! Writes the document to filePath. On failure returns false and, when errorMessage is not null,
		stores a translated message there.
	*/
	virtual bool write(const SemanticDocument & document, const QString & filePath, QString * errorMessage) const = 0;
};

} // namespace Pavix

#endif // Pavix_ReportDocumentWriterH
