#ifndef Pavix_OdtReportWriterH
#define Pavix_OdtReportWriterH

#include <QByteArray>

#include "Pavix_ReportDocumentWriter.h"
#include "Pavix_OdtPackagePatch.h"

namespace Pavix {

struct SemanticPageDecoration;

/*! Writes a report document as OpenDocument Text through Qt's ODF writer and collects a package
	patch (styles, header logo, vector images, cell colours, heading levels, spacer paragraphs) that
	Qt's writer cannot express. This class hands the patch to patchPackage(), which applies nothing;
	a derived writer may merge it into the written package.
*/
class OdtReportWriter : public ReportDocumentWriter {
public:
	~OdtReportWriter() override;

	QString formatId() const override;
	QString displayName() const override;
	QString fileFilter() const override;
	QStringList fileExtensions() const override;
	bool write(const SemanticDocument & document, const QString & filePath, QString * errorText) const override;

	/*! Called after the file at filePath was written; its result becomes the result of write().
		This implementation changes nothing and returns true.
	*/
	virtual bool patchPackage(const QString & filePath, const OdtPackagePatch & patch, QString * errorText) const;

	/*! The package's styles document (page layout, fonts, paragraph styles, header and footer), UTF-8. */
	QByteArray buildStylesXml(const SemanticDocument & document) const;
};

} // namespace Pavix

#endif // Pavix_OdtReportWriterH
