#include "Pavix_ElidedLabel.h"

#include <algorithm>

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace Pavix {

namespace {

/*! Widths in average characters: the label asks for no more than this, and needs no more
	than the smaller one. */
const int PREFERRED_CHARACTERS = 40;
const int MINIMUM_CHARACTERS = 8;

} // namespace


ElidedLabel::ElidedLabel(QWidget * parent) :
	QLabel(parent)
{
	// names are shown as typed, never read as markup
	setTextFormat(Qt::PlainText);
	setWordWrap(false);
}


QRect ElidedLabel::textRect() const {
	const int m = margin();
	return contentsRect().adjusted(m, m, -m, -m);
}


QString ElidedLabel::shownText() const {
	return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, textRect().width()));
}


bool ElidedLabel::isElided() const {
	return shownText() != text();
}


QString ElidedLabel::toolTipText() const {
	if (!toolTip().isEmpty())
		return toolTip();
	return isElided() ? text() : QString();
}


QSize ElidedLabel::sizeHint() const {
	QSize s = QLabel::sizeHint();
	s.setWidth(std::min(s.width(), fontMetrics().averageCharWidth() * PREFERRED_CHARACTERS));
	return s;
}


QSize ElidedLabel::minimumSizeHint() const {
	QSize s = QLabel::minimumSizeHint();
	s.setWidth(std::min(s.width(), fontMetrics().averageCharWidth() * MINIMUM_CHARACTERS));
	return s;
}


bool showToolTipOfElidedText(QWidget * widget, QEvent * e, const QString & tip) {
	if (e->type() != QEvent::ToolTip)
		return false;
	if (tip.isEmpty())
		QToolTip::hideText();
	else
		QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), tip, widget);
	return true;
}


bool ElidedLabel::event(QEvent * e) {
	if (e->type() == QEvent::ToolTip)
		return showToolTipOfElidedText(this, e, toolTipText());
	return QLabel::event(e);
}


void ElidedLabel::paintEvent(QPaintEvent * event) {
	if (text().isEmpty()) {
		QLabel::paintEvent(event);
		return;
	}
	QPainter p(this);
	drawFrame(&p);
	style()->drawItemText(&p, textRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
						  isEnabled(), shownText(), foregroundRole());
}

} // namespace Pavix
