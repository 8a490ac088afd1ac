#include "Pavix_ActiveLabel.h"

#include <QMouseEvent>

namespace Pavix {

ActiveLabel::ActiveLabel(QWidget * parent) :
	QLabel(parent)
{
	initColors();
}


ActiveLabel::ActiveLabel(const QString & text) :
	QLabel(text)
{
	initColors();
}


void ActiveLabel::initColors() {
	m_hoverColor = QColor(Qt::white);
	m_normalColor = QColor(Qt::lightGray);
	applyTextColor(m_normalColor);
}


void ActiveLabel::applyTextColor(const QColor & color) {
	QPalette pal = palette();
	pal.setBrush(QPalette::All, QPalette::WindowText, QBrush(color));
	setPalette(pal);
}


void ActiveLabel::setHoverColor(const QColor & color) {
	m_hoverColor = color;
}


void ActiveLabel::setNormalColor(const QColor & color) {
	m_normalColor = color;
	applyTextColor(m_normalColor);
}


void ActiveLabel::reset() {
	applyTextColor(m_normalColor);
}


void ActiveLabel::click() {
	emit clicked(true);
}


void ActiveLabel::mousePressEvent(QMouseEvent * event) {
	if (event->button() == Qt::LeftButton)
		click();
}


#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void ActiveLabel::enterEvent(QEnterEvent * event) {
#else
void ActiveLabel::enterEvent(QEvent * event) {
#endif
	applyTextColor(m_hoverColor);
	QLabel::enterEvent(event);
}


void ActiveLabel::leaveEvent(QEvent * event) {
	applyTextColor(m_normalColor);
	QLabel::leaveEvent(event);
}

} // namespace Pavix
