#ifndef Pavix_TextPropertiesH
#define Pavix_TextPropertiesH

#include <QFont>
#include <QString>

class QPaintDevice;
class QTextDocument;

namespace Pavix {

/*! Line metrics (height, ascent, descent in device pixels) of normal text, headings
	h1 to h4 and small text for one font on one paint device.
*/
class TextProperties {
public:
	enum HeightMeasurementMode {
		/*! A style's height is the height of its first line. */
		LineHeight,
		/*! A style's height is the height of the first block's bounding rectangle. */
		BoundingRectHeight
	};

	TextProperties(const QString & fontFamily, int pointSize, QTextDocument * textDocument,
				   QPaintDevice * device, HeightMeasurementMode mode = LineHeight);

	/*! Remeasures all styles on device (may be null) using a copy of textDocument (must not be null). */
	void update(QTextDocument * textDocument, QPaintDevice * device);

	QFont	m_font;
	int		m_normalHeight = 0;
	int		m_normalAscent = 0;
	int		m_normalDescent = 0;
	int		m_h1Height = 0;
	int		m_h1Ascent = 0;
	int		m_h1Descent = 0;
	int		m_h2Height = 0;
	int		m_h2Ascent = 0;
	int		m_h2Descent = 0;
	int		m_h3Height = 0;
	int		m_h3Ascent = 0;
	int		m_h3Descent = 0;
	int		m_h4Height = 0;
	int		m_h4Ascent = 0;
	int		m_h4Descent = 0;
	int		m_smallHeight = 0;
	int		m_smallAscent = 0;
	int		m_smallDescent = 0;
	HeightMeasurementMode	m_heightMeasurementMode = LineHeight;
};

} // namespace Pavix

#endif // Pavix_TextPropertiesH
