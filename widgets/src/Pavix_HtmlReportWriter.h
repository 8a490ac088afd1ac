#ifndef Pavix_HtmlReportWriterH
#define Pavix_HtmlReportWriterH

#include "Pavix_ReportDocumentWriter.h"

namespace Pavix {

/*! Writes a report document as one HTML file in XML syntax plus a folder "<base name>_images"
	beside it that holds the block images.
*/
class HtmlReportWriter : public ReportDocumentWriter {
public:
	~HtmlReportWriter() override;

	QString formatId() const override;
	QString displayName() const override;
	QString fileFilter() const override;
	QStringList fileExtensions() const override;
	bool write(const SemanticDocument & document, const QString & filePath, QString * errorText) const override;
};

} // namespace Pavix

#endif // Pavix_HtmlReportWriterH
