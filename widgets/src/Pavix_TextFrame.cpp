/*
 * Lays out HTML text in a QTextDocument to measure or draw it. The text and margin setters store a
 * value and emit changed(); content reaches the document when textRect(), frameRect() or
 * drawFrame() runs, and each of these loads it again because another frame may have used the
 * document in between. frameRect() and drawFrame() first bind the layout to the target device, so
 * that measuring and drawing use the same font metrics.
 */
#include "Pavix_TextFrame.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPaintDevice>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>

namespace Pavix {

TextFrame::TextFrame(QTextDocument * textDocument, QObject * parent) :
	QObject(parent),
	m_textDocument(textDocument)
{
	// m_ownDocument stays empty for a document passed in, so the destructor deletes only one
	// created here.
	if (m_textDocument == nullptr) {
		m_ownDocument.reset(new QTextDocument);
		m_textDocument = m_ownDocument.get();
	}
}


// Defined here because deleting m_ownDocument needs the complete QTextDocument type, which the
// header only forward-declares.
TextFrame::~TextFrame() = default;


void TextFrame::setText(const QString & html) {
	m_text = html;
	emit changed();
}


void TextFrame::setLeftMargin(double margin) {
	m_leftMargin = margin;
	emit changed();
}


void TextFrame::setRightMargin(double margin) {
	m_rightMargin = margin;
	emit changed();
}


void TextFrame::setDefaultFont(const QFont & font) {
	m_textDocument->setDefaultFont(font);
}


// Reads whatever content the last measurement or drawing left in the document, which may be
// another frame's.
QFont TextFrame::fontOfCurrentBlock() const {
	return m_textDocument->begin().charFormat().font();
}


QRectF TextFrame::textRect(const QString & html, double width) const {
	if (html.isEmpty())
		return QRectF();
	m_textDocument->setTextWidth(width);
	m_textDocument->setDocumentMargin(0);
	m_textDocument->setHtml(html);
	double w = m_textDocument->idealWidth();
	double h = m_textDocument->documentLayout()->documentSize().height();
	return QRectF(0, 0, w, h);
}


QRectF TextFrame::frameRect(QPaintDevice * device, double width) {
	if (device == nullptr)
		return QRectF();
	if (width <= 0)
		width = device->width();
	m_textDocument->documentLayout()->setPaintDevice(device);
	return textRect(m_text, width);
}


void TextFrame::drawFrame(QPainter * painter, const QPointF & pos, double width) {
	if (painter == nullptr || painter->device() == nullptr)
		return;
	m_textDocument->documentLayout()->setPaintDevice(painter->device());
	m_textDocument->setTextWidth(width);
	m_textDocument->setDocumentMargin(0);
	m_textDocument->setHtml(m_text);
	m_textDocument->idealWidth();

	painter->save();
	painter->setBackgroundMode(Qt::OpaqueMode);
	painter->setBackground(QBrush(m_backgroundColor));
	painter->setPen(m_fontColor);
	// The layout draws from (0,0), so the origin is moved to pos; restore() undoes this.
	painter->translate(pos);
	QAbstractTextDocumentLayout::PaintContext context;
	// text without a colour of its own is drawn black, whatever the widget palette says
	context.palette.setColor(QPalette::Text, Qt::black);
	m_textDocument->documentLayout()->draw(painter, context);
	painter->restore();
}


std::unique_ptr<TextFrame> TextFrame::clone() const {
	std::unique_ptr<TextFrame> frame(new TextFrame(m_textDocument, parent()));
	frame->m_leftMargin = m_leftMargin;
	frame->m_rightMargin = m_rightMargin;
	frame->m_alignment = m_alignment;
	frame->m_text = m_text;
	frame->m_backgroundColor = m_backgroundColor;
	frame->m_fontColor = m_fontColor;
	return frame;
}

} // namespace Pavix
