/*
 * Measures the line height, ascent and descent that one font gives normal, heading and small text.
 * The constructor sets font and mode and then calls update(), which loads the same sample text
 * into a private document once per style and reads the first line of the result. Calling update()
 * again with another device replaces all values.
 */
#include "Pavix_TextProperties.h"

#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextLine>

namespace Pavix {

TextProperties::TextProperties(const QString & fontFamily, int pointSize, QTextDocument * textDocument,
							   QPaintDevice * device, HeightMeasurementMode mode) :
	m_font(fontFamily, pointSize),
	m_heightMeasurementMode(mode)
{
	m_font.setKerning(false);
	update(textDocument, device);
}


void TextProperties::update(QTextDocument * textDocument, QPaintDevice * device) {
	Q_ASSERT(textDocument != nullptr);
	if (textDocument == nullptr) {
		// Reached only where Q_ASSERT is compiled out: the metrics become zero instead of keeping
		// values from an earlier device.
		m_normalHeight = m_normalAscent = m_normalDescent = 0;
		m_h1Height = m_h1Ascent = m_h1Descent = 0;
		m_h2Height = m_h2Ascent = m_h2Descent = 0;
		m_h3Height = m_h3Ascent = m_h3Descent = 0;
		m_h4Height = m_h4Ascent = m_h4Descent = 0;
		m_smallHeight = m_smallAscent = m_smallDescent = 0;
		return;
	}
	// measure on a copy so that the caller's document keeps its content and settings
	std::unique_ptr<QTextDocument> doc(textDocument->clone());
	if (device != nullptr)
		doc->documentLayout()->setPaintDevice(device);
	// Set after cloning, so that m_font replaces the default font copied from the caller's
	// document.
	doc->setDefaultFont(m_font);

	const QString sample = QString::fromUtf8("QWERTZUIOP\u00dcASDFGHJKL\u00d6\u00c4YXCVBNM;:_"
											 "qwertzuiop\u00fcasdfghjkl\u00f6\u00e4yxcvbnm,.-");
	struct Style {
		const char	*html;
		int			*height;
		int			*ascent;
		int			*descent;
	};
	// Each row pairs an HTML template with the members it fills, so one loop serves all styles.
	const Style styles[] = {
		{"%1",					&m_normalHeight,	&m_normalAscent,	&m_normalDescent},
		{"<h1>%1</h1>",			&m_h1Height,		&m_h1Ascent,		&m_h1Descent},
		{"<h2>%1</h2>",			&m_h2Height,		&m_h2Ascent,		&m_h2Descent},
		{"<h3>%1</h3>",			&m_h3Height,		&m_h3Ascent,		&m_h3Descent},
		{"<h4>%1</h4>",			&m_h4Height,		&m_h4Ascent,		&m_h4Descent},
		{"<small>%1</small>",	&m_smallHeight,		&m_smallAscent,		&m_smallDescent},
	};
	for (const Style & s : styles) {
		doc->setHtml(QString::fromLatin1(s.html).arg(sample));
		doc->idealWidth(); // forces the layout
		*s.height = 0;
		*s.ascent = 0;
		*s.descent = 0;
		QTextBlock block = doc->begin();
		QTextLayout * layout = block.layout();
		// A style without a laid-out line keeps the zeros.
		if (layout == nullptr || layout->lineCount() < 1)
			continue;
		QTextLine line = layout->lineAt(0);
		*s.ascent = static_cast<int>(line.ascent());
		*s.descent = static_cast<int>(line.descent());
		// The casts cut off the fraction, so 14.6 is stored as 14.
		if (m_heightMeasurementMode == LineHeight)
			*s.height = static_cast<int>(line.height());
		else
			*s.height = static_cast<int>(doc->documentLayout()->blockBoundingRect(block).height());
	}
}

} // namespace Pavix
