#ifndef Pavix_ReportWriterUtilsH
#define Pavix_ReportWriterUtilsH

#include <QByteArray>
#include <QString>

namespace Pavix {

struct SemanticFrame;

/*! Stores msg in *errorText unless errorText is null. */
void setReportError(QString * errorText, const QString & msg);

/*! Writes data to path with ZEP::write_string_to_file(), so that an earlier file stays as it
	was unless the new one is complete. False on failure, with a message that names the file
	and the cause in *errorText (unless null).
*/
bool writeReportFile(const QString & path, const QByteArray & data, QString * errorText);

/*! Name of the folder beside the document filePath that holds its images:
	"<document's name without extension>_images", shortened (ZEP::name_beside()) where
	that would pass the file system's limit of name length. */
QString reportImageFolderName(const QString & filePath);

/*! text without the zero-width spaces that only tell the page where a long word (a path) may
	break: in a document they would stay in the text that is copied or searched. */
QString withoutBreakMarks(const QString & text);

/*! Plain text of rich (HTML) text, without break marks; empty input gives an empty string. */
QString reportPlainText(const QString & richText);

/*! Level (1 to 6) of a rich text that holds nothing but one heading, which heading receives as
	plain text; 0 for any other text. */
int reportHeadingLevel(const QString & richText, QString & heading);

/*! Level of a heading in a document: the level it has on the page (1 to 6), at least 2, as 1 is
	the document's own title. */
int documentHeadingLevel(int pageLevel);

/*! Level of a frame's title in a document: that of the heading the consumed block holds, so that
	a frame that continues a section (its heading an h3) stays within it; 2 for any other title. */
int frameTitleLevel(const SemanticFrame & frame, int consumed);

/*! First line of t, trimmed. */
QString firstTextLine(const QString & t);

/*! Frame title when no text block gives one: the first line of the first non-empty uncovered
	table cell, else "Frame <frameNumber>".
*/
QString tableFrameTitle(const SemanticFrame & frame, int frameNumber);

} // namespace Pavix

#endif // Pavix_ReportWriterUtilsH
