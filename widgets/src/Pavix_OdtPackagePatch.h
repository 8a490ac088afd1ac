#ifndef Pavix_OdtPackagePatchH
#define Pavix_OdtPackagePatchH

#include <map>
#include <set>
#include <vector>

#include <QByteArray>
#include <QString>

namespace Pavix {

/*! One entry to be placed into an OpenDocument package. */
struct OdtPackagePart {
	/*! Path inside the package, e.g. "styles.xml" or "Pictures/header-logo.png". */
	QString		name;
	/*! "text/xml", "image/png" or "image/svg+xml". */
	QString		mediaType;
	QByteArray	data;
};

/*! What the OpenDocument writer collects beyond the package that Qt's writer produces. */
struct OdtPackagePatch {
	/*! Vector image parts in document order, then "styles.xml", then the header logo if any. */
	std::vector<OdtPackagePart>			parts;
	/*! Block format index of a heading paragraph -> heading level 1..4. */
	std::map<int, int>					headingLevels;
	/*! Image number -> name of its vector image part. */
	std::map<int, QString>				vectorImages;
	/*! Per inserted table (layout tables included), the background of every cell position row by row,
		as "#rrggbb" or empty.
	*/
	std::vector<std::vector<QString> >	tableCellBackgrounds;
	/*! Block format indices of the empty paragraphs that surround tables. */
	std::set<int>						emptyParagraphFormats;
};

} // namespace Pavix

#endif // Pavix_OdtPackagePatchH
