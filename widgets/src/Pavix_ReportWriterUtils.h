#ifndef Pavix_ReportWriterUtilsH
#define Pavix_ReportWriterUtilsH

#include <vector>

#include <QByteArray>
#include <QString>

#include <ZEP_FileUtils.h>

namespace Pavix {

struct SemanticBlock;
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

/*! Whether the code unit at i of text is no character a report shows: a control character but
	tab, line feed and carriage return, a lone surrogate, U+FFFE or U+FFFF, which a name or remark
	may have got by pasting (XML 1.0 cannot hold them either). The page leaves them out as the
	documents do (see reportText()). */
bool leftOutOfReports(const QString & text, int i);

/*! text without the characters a report does not show (see leftOutOfReports()): what the page
	draws of a name or remark. The zero-width spaces that tell the page where a long word may
	break stay. */
QString reportText(const QString & text);

/*! Whether the code unit at i of text stays out of documents (see documentText()). */
bool leftOutOfDocuments(const QString & text, int i);

/*! text as a document takes it: without the zero-width spaces that only tell the page where a
	long word (a path) may break, which a document would keep in the text that is copied or
	searched, and without the characters that no report shows (see leftOutOfReports()). */
QString documentText(const QString & text);

/*! Plain text of rich (HTML) text as documentText() gives it; empty input gives an empty string. */
QString reportPlainText(const QString & richText);

/*! Level (1 to 6) of a rich text that holds nothing but one heading, which heading receives as
	plain text; 0 for any other text. The characters that documents leave out (documentText())
	do not count: a pasted control character or a lone surrogate leaves a heading a heading. */
int reportHeadingLevel(const QString & richText, QString & heading);

/*! Level (1 to 6) of a block that is a heading of the report: a text block whose rich text holds
	nothing but one heading (reportHeadingLevel()), which heading receives; 0 for every other
	block. The writers of every format make headings of these blocks alone, never of a table
	cell, whatever its mark-up. */
int blockHeadingLevel(const SemanticBlock & block, QString & heading);

/*! Level of a heading in an HTML or AsciiDoc document, whose own title ("Report Export") is
	level 1: one below the level it has on the page (1 to 6), at most 6. The report's title (h1)
	becomes 2, its sections (h2) 3, their subsections (h3) 4, as the OpenDocument Text outline,
	which has no title of its own, keeps the page's levels. */
int documentHeadingLevel(int pageLevel);

/*! Level of a frame's title in a document: that of the heading the consumed block holds
	(documentHeadingLevel()), so that a frame that continues a section (its heading an h3) stays
	within it; 2 for any other title. */
int frameTitleLevel(const SemanticFrame & frame, int consumed);

/*! First line of t, trimmed. */
QString firstTextLine(const QString & t);

/*! Frame title when no text block gives one: the first line of the first non-empty uncovered
	table cell, else "Frame <frameNumber>".
*/
QString tableFrameTitle(const SemanticFrame & frame, int frameNumber);

/*! The folders and images one export makes beside its document. Images are written whole
	under temporary names beside their targets and put in place only by putInPlace(), once the
	document is written: until then the images of an earlier export stay as they were. Unless
	putInPlace() was called, the temporary files and the folders this object made (when empty)
	are removed with it, so that a failed export leaves nothing of its own behind.
*/
class ReportExportFiles {
public:
	ReportExportFiles() = default;
	~ReportExportFiles();
	ReportExportFiles(const ReportExportFiles &) = delete;
	ReportExportFiles & operator=(const ReportExportFiles &) = delete;

	/*! The folder with its missing parents; those made are remembered. False when one cannot
		be made. */
	bool makeFolder(const QString & folder);
	/*! Writes data for the image file path under a temporary name; false with a message that
		names the file and the cause in *errorText (unless null). */
	bool stageImage(const QString & path, const QByteArray & data, QString * errorText);
	/*! Renames every staged image over its target; false with a message naming the first file
		that could not be put in place (the others are put in place all the same). */
	bool putInPlace(QString * errorText);

private:
	/*! An image written under a temporary name, for its target path. */
	struct StagedImage {
		QString				path;
		ZEP::StagedFile		file;
	};
	std::vector<QString>		m_madeFolders;	///< in the order made
	std::vector<StagedImage>	m_images;
	bool						m_done = false;
};

} // namespace Pavix

#endif // Pavix_ReportWriterUtilsH
