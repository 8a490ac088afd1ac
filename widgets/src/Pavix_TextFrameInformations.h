#ifndef Pavix_TextFrameInformationsH
#define Pavix_TextFrameInformationsH

#include <vector>

#include <QString>

class QTextDocument;

namespace Pavix {

/*! Measurement of one HTML text at many widths: a table from available width to line
	count and size, ordered from the widest range to the narrowest. Built once per text
	and reused; the document is a scratch layout engine and is not owned.
*/
class TextFrameInformations {
public:
	/*! Result of a measurement, also one entry of the width table. */
	struct TextFrameInfo {
		TextFrameInfo() = default;
		TextFrameInfo(int lineCount, double height, double width, double widthMax) :
			m_lineCount(lineCount), m_height(height), m_width(width), m_widthMax(widthMax),
			m_valid(lineCount != 0)
		{}
		bool isValid() const { return m_valid; }

		int		m_lineCount = 0;
		/*! Height in pixels. */
		double	m_height = 0;
		/*! Width the text uses; in the table also the inclusive lower bound of the width range. */
		double	m_width = 0;
		/*! Exclusive upper bound of the width range; 0 when measured directly. */
		double	m_widthMax = 0;
		bool	m_valid = false;
	};

	TextFrameInformations() = default;
	TextFrameInformations(QTextDocument * textDocument, const QString & html, bool withWidthTable);
	TextFrameInformations(const TextFrameInformations & other) = default;
	TextFrameInformations & operator=(TextFrameInformations other);
	~TextFrameInformations() = default;

	void Swap(TextFrameInformations & other);

	/*! Measures html (textDocument must not be null). Setting the stored text again keeps
		the table; an empty text gives an empty table. */
	void set(QTextDocument * textDocument, const QString & html, bool withWidthTable);
	/*! Rebuilds the table for the stored document and text. */
	void setInternal(bool withWidthTable);

	/*! Size of the text for the available width; a negative width means unwrapped.
		With measureDirectly the text is laid out now, otherwise taken from the table. */
	TextFrameInfo sizeForMaximumWidth(double maxWidth, bool measureDirectly);

	const std::vector<TextFrameInfo> & infoVect() const { return m_infoVect; }
	QString text() const { return m_text; }

	/*! First step (pixels) of the threshold search in the width table. */
	static int m_pixelStep;

	QTextDocument				*m_textDocument = nullptr;
	std::vector<TextFrameInfo>	m_infoVect;

private:
	QString						m_text;
};

} // namespace Pavix

#endif // Pavix_TextFrameInformationsH
