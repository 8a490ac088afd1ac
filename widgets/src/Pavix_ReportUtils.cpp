/*
 * Wraps captions in HTML tags and moves a caption level one step down or up in size.
 */
#include "Pavix_ReportUtils.h"

namespace Pavix {

QString htmlCaptionFormat(const QString & text, FormatTags tag) {
	switch (tag) {
		case Heading1:	return QString("<h1>%1</h1>").arg(text);
		case Heading2:	return QString("<h2>%1</h2>").arg(text);
		case Heading3:	return QString("<h3>%1</h3>").arg(text);
		case Heading4:	return QString("<h4>%1</h4>").arg(text);
		case Small:		return QString("<small>%1</small>").arg(text);
		default:		return text;
	}
}


// The enum's numbers do not follow size (Normal is 0, Small 5), so the steps are spelled out
// instead of computed.
FormatTags smallerFormatTag(FormatTags tag) {
	switch (tag) {
		case Normal:	return Small;
		case Heading1:	return Heading2;
		case Heading2:	return Heading3;
		case Heading3:	return Heading4;
		case Heading4:	return Normal;
		case Small:		return Small;
		default:		return Normal;
	}
}


// Undoes smallerFormatTag() for every level but Small, which stays Small there and becomes Normal
// here.
FormatTags biggerFormatTag(FormatTags tag) {
	switch (tag) {
		case Normal:	return Heading4;
		case Heading1:	return Heading1;
		case Heading2:	return Heading1;
		case Heading3:	return Heading2;
		case Heading4:	return Heading3;
		case Small:		return Normal;
		default:		return Normal;
	}
}

} // namespace Pavix
