#include "Pavix_ClickableLabel.h"

#include <QMouseEvent>

#include "Pavix_FontWeight.h"

namespace Pavix {

ClickableLabel::ClickableLabel(QWidget * parent) :
	QLabel(parent)
{
}


ClickableLabel::ClickableLabel(const QString & text, QWidget * parent) :
	QLabel(text, parent)
{
}


ClickableLabel::ClickableLabel(int id, const QString & text, QWidget * parent) :
	QLabel(text, parent),
	m_id(id)
{
}


void ClickableLabel::setActive(bool active) {
	m_active = active;
	updateStyle();
}


void ClickableLabel::setWeight(int weight) {
	QFont f = font();
	setFontWeight(f, weight);
	setFont(f);
}


void ClickableLabel::updateStyle() {
	setWeight(m_active ? 700 : 400);
}


void ClickableLabel::mousePressEvent(QMouseEvent * event) {
	if (event->button() == Qt::LeftButton)
		emit clicked();
	QLabel::mousePressEvent(event);
}


#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void ClickableLabel::enterEvent(QEnterEvent * event) {
#else
void ClickableLabel::enterEvent(QEvent * event) {
#endif
	QLabel::enterEvent(event);
	if (!m_active)
		setWeight(700);
}


void ClickableLabel::leaveEvent(QEvent * event) {
	QLabel::leaveEvent(event);
	updateStyle();
}

} // namespace Pavix
