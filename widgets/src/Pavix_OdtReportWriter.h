#ifndef Pavix_OdtReportWriterH
#define Pavix_OdtReportWriterH

#include <QByteArray>

#include "Pavix_ReportDocumentWriter.h"
#include "Pavix_OdtPackagePatch.h"

namespace Pavix {

struct SemanticPageDecoration;

/*! Writes a report document as OpenDocument Text through Qt's ODF writer and collects a package
	patch (styles, header logo, vector images, cell colours, heading levels, spacer paragraphs) that
	Qt's writer cannot express. This class hands the patch to patchPackageData() and patchPackage(),
	which apply nothing; a derived writer may merge it into the package.
*/
class OdtReportWriter : public ReportDocumentWriter {
public:
	~OdtReportWriter() override;

	QString formatId() const override;
	QString displayName() const override;
	QString fileFilter() const override;
	QStringList fileExtensions() const override;
	bool write(const SemanticDocument & document, const QString & filePath, QString * errorText) const override;

	/*! Called with the package that Qt's writer produced, before anything is written to filePath:
		a patch that fails here leaves an earlier file as it was. False ends write() with false and
		nothing written. This implementation changes nothing and returns true.
	*/
	virtual bool patchPackageData(QByteArray & package, const OdtPackagePatch & patch, const QString & filePath,
								  QString * errorText) const;

	/*! Called after the file at filePath was written; its result becomes the result of write().
		A patch that can fail belongs in patchPackageData(). This implementation changes nothing
		and returns true.
	*/
	virtual bool patchPackage(const QString & filePath, const OdtPackagePatch & patch, QString * errorText) const;

	/*! The package's styles document (page layout, fonts, paragraph styles, header and footer), UTF-8. */
	QByteArray buildStylesXml(const SemanticDocument & document) const;
};

} // namespace Pavix

#endif // Pavix_OdtReportWriterH
