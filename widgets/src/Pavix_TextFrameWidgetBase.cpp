/*
 * Gives subclasses a ready text document and calls their drawFrame() with a painter on each paint
 * event.
 */
#include "Pavix_TextFrameWidgetBase.h"

#include <QPainter>
#include <QPaintEvent>
#include <QTextDocument>

namespace Pavix {

TextFrameWidgetBase::TextFrameWidgetBase(QWidget * parent) :
	QWidget(parent),
	m_textDocument(new QTextDocument)
{
	m_textDocument->setDefaultFont(font());
}


TextFrameWidgetBase::~TextFrameWidgetBase() = default;


void TextFrameWidgetBase::paintEvent(QPaintEvent * event) {
	QPainter painter(this);
	// Leaves 10 pixels free on the left only: a width of 200 gives x from 10 to 200.
	drawFrame(&painter, QRectF(10, 0, width() - 10, height()));
	event->accept();
}

} // namespace Pavix
