#ifndef Pavix_ReportUtilsH
#define Pavix_ReportUtilsH

#include <QString>

namespace Pavix {

/*! Heading levels of report captions. */
enum FormatTags : int {
	Normal		= 0,
	Heading1	= 1,
	Heading2	= 2,
	Heading3	= 3,
	Heading4	= 4,
	Small		= 5
};

/*! text wrapped in the HTML tag of the level; Normal and unknown values give text unchanged. */
QString htmlCaptionFormat(const QString & text, FormatTags tag);
/*! Next smaller level (Small < Normal < Heading4 < ... < Heading1), staying at Small. */
FormatTags smallerFormatTag(FormatTags tag);
/*! Next bigger level, staying at Heading1. */
FormatTags biggerFormatTag(FormatTags tag);

} // namespace Pavix

#endif // Pavix_ReportUtilsH
