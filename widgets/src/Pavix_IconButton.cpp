#include "Pavix_IconButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace Pavix {

IconButton::IconButton(QWidget * parent) :
	QWidget(parent)
{
	// QShortcut needs a widget parent: without a parent widget the button itself serves
	m_shortcut = new QShortcut(parent != nullptr ? parent : this);
	m_shortcut->setContext(Qt::WidgetWithChildrenShortcut);
	connect(m_shortcut, &QShortcut::activated, this, &IconButton::shortcutClicked);

	resize(16, 16);
	setMinimumSize(16, 16);
	setMaximumSize(16, 16);
	setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	setVisible(true);
	setFocusPolicy(Qt::StrongFocus);
}


void IconButton::setNormalIcons(const QPixmap & normal, const QPixmap & hover, const QPixmap & disabled) {
	m_normalIcons[0] = normal;
	m_normalIcons[1] = hover;
	m_normalIcons[2] = disabled;
	resize(normal.size());
}


void IconButton::setCheckedIcons(const QPixmap & normal, const QPixmap & hover, const QPixmap & disabled) {
	m_checkedIcons[0] = normal;
	m_checkedIcons[1] = hover;
	m_checkedIcons[2] = disabled;
}


void IconButton::setEnabled(bool enabled) {
	if (enabled == isEnabled())
		return;
	QWidget::setEnabled(enabled);
	m_shortcut->setEnabled(enabled);
	update();
}


void IconButton::setChecked(bool checked) {
	m_checked = checked;
	update();
}


void IconButton::setCheckable(bool checkable) {
	m_checkable = checkable;
	if (!checkable && m_checked)
		setChecked(false);
}


void IconButton::setShortCut(QKeySequence keySequence) {
	m_shortcut->setKey(keySequence);
}


void IconButton::toggleOrClick() {
	if (!m_checkable) {
		emit clicked();
	}
	else {
		setChecked(!m_checked);
		emit clicked(m_checked);
	}
}


void IconButton::shortcutClicked() {
	toggleOrClick();
}


const QPixmap & IconButton::currentPixmap() const {
	const QPixmap * own = m_checked ? m_checkedIcons : m_normalIcons;
	const QPixmap * other = m_checked ? m_normalIcons : m_checkedIcons;
	if (!isEnabled())
		return own[2];
	if (m_pressed)
		return m_hovered ? other[1] : own[0];
	return m_hovered ? own[1] : own[0];
}


void IconButton::paintEvent(QPaintEvent * /*event*/) {
	const QPixmap & pm = currentPixmap();
	if (pm.isNull())
		return;
	QPainter p(this);
	p.drawPixmap(0, 0, pm);
}


#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void IconButton::enterEvent(QEnterEvent * /*event*/) {
#else
void IconButton::enterEvent(QEvent * /*event*/) {
#endif
	m_hovered = true;
	update();
}


void IconButton::leaveEvent(QEvent * /*event*/) {
	m_hovered = false;
	update();
}


void IconButton::mousePressEvent(QMouseEvent * event) {
	if (event->button() != Qt::LeftButton)
		return;
	m_pressed = true;
	update();
}


void IconButton::mouseMoveEvent(QMouseEvent * event) {
	bool inside = rect().contains(event->pos());
	if (inside != m_hovered) {
		m_hovered = inside;
		update();
	}
}


void IconButton::mouseReleaseEvent(QMouseEvent * event) {
	if (event->button() != Qt::LeftButton)
		return;
	m_pressed = false;
	update();
	if (m_hovered)
		toggleOrClick();
}

} // namespace Pavix
