#ifndef Pavix_TextFrameH
#define Pavix_TextFrameH

#include <memory>

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "Pavix_TextFrameUtils.h"

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace Pavix {

/*! One block of HTML text with colours, measured and drawn through a QTextDocument.
	The document is a scratch layout engine, usually shared by many frames: every
	measurement or drawing sets its content, text width and margin again, so frames
	sharing a document must be used one after the other.
	Margins and alignment are only stored for callers.
*/
class TextFrame : public QObject {
	Q_OBJECT
public:
	/*! Uses textDocument; when it is null, creates and owns a document of its own. */
	explicit TextFrame(QTextDocument * textDocument = nullptr, QObject * parent = nullptr);
	~TextFrame() override;

	void setText(const QString & html);
	QString text() const { return m_text; }

	void setLeftMargin(double margin);
	double leftMargin() const { return m_leftMargin; }
	void setRightMargin(double margin);
	double rightMargin() const { return m_rightMargin; }

	void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
	Qt::Alignment alignment() const { return m_alignment; }

	void setBackgroundColor(const QColor & color) { m_backgroundColor = color; }
	QColor backgroundColor() const { return m_backgroundColor; }
	void setFontColor(const QColor & color) { m_fontColor = color; }
	QColor fontColor() const { return m_fontColor; }

	/*! Sets the default font of the document (affects every frame sharing it). */
	void setDefaultFont(const QFont & font);
	/*! Font of the character format of the document's first block. */
	QFont fontOfCurrentBlock() const;

	/*! Rectangle at (0,0) that html needs when laid out at the given width
		(ideal width x document height); null rectangle for an empty text. */
	QRectF textRect(const QString & html, double width) const;
	/*! Measures the frame's text on device; a width <= 0 means the device's width.
		Null rectangle without a device. */
	QRectF frameRect(QPaintDevice * device, double width);
	/*! Draws the text with its top left corner at pos. Does nothing when the painter has no device. */
	void drawFrame(QPainter * painter, const QPointF & pos, double width);

	/*! New frame with the same parent and document (not owned by the clone) and copies
		of all settings. The clone must not outlive the document (nor a parent). */
	std::unique_ptr<TextFrame> clone() const;

	QTextDocument * textDocument() const { return m_textDocument; }

signals:
	void changed();

private:
	/*! The document made here when none was given. */
	std::unique_ptr<QTextDocument>	m_ownDocument;
	QTextDocument	*m_textDocument;
	double			m_leftMargin = 0;
	double			m_rightMargin = 0;
	Qt::Alignment	m_alignment = Qt::Alignment();
	QString			m_text;
	QColor			m_backgroundColor = QColor(Qt::transparent);
	QColor			m_fontColor = QColor(Qt::black);
};

} // namespace Pavix

#endif // Pavix_TextFrameH
