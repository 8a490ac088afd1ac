#ifndef Pavix_OdtHeadingsReportWriterH
#define Pavix_OdtHeadingsReportWriterH

#include "Pavix_OdtReportWriter.h"

namespace Pavix {

/*! The OpenDocument writer of the report preview: Qt's writer stores every paragraph as a plain
	paragraph, so this writer makes the paragraphs that the patch names as headings real headings
	of the package (with their outline level), for the navigator and tables of contents of the
	word processors. The rest of the patch is not applied.
*/
class OdtHeadingsReportWriter : public OdtReportWriter {
public:
	~OdtHeadingsReportWriter() override;

	/*! Gives the package its headings before it is written; false, the package unchanged, with a
		message naming filePath when the package cannot be read or packed again. */
	bool patchPackageData(QByteArray & package, const OdtPackagePatch & patch, const QString & filePath,
						  QString * errorText) const override;

	/*! content.xml with the paragraphs of the heading formats (automatic style "p<format index>",
		as Qt's writer names them) turned into headings; false when the XML cannot be read. */
	static bool applyHeadings(const QByteArray & contentXml, const std::map<int, int> & headingLevels,
							  QByteArray & result);
};

} // namespace Pavix

#endif // Pavix_OdtHeadingsReportWriterH
