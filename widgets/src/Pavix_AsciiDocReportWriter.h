#ifndef Pavix_AsciiDocReportWriterH
#define Pavix_AsciiDocReportWriterH

#include "Pavix_ReportDocumentWriter.h"

namespace Pavix {

/*! Writes a report document as one AsciiDoc file plus a folder "<base name>_images" beside it
	that holds the block images and the colour swatches of empty coloured table cells.
*/
class AsciiDocReportWriter : public ReportDocumentWriter {
public:
	~AsciiDocReportWriter() override;

	QString formatId() const override;
	QString displayName() const override;
	QString fileFilter() const override;
	QStringList fileExtensions() const override;
	bool write(const SemanticDocument & document, const QString & filePath, QString * errorText) const override;
};

} // namespace Pavix

#endif // Pavix_AsciiDocReportWriterH
