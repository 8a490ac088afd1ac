#include "Pavix_TooltipRadioButton.h"

#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

namespace Pavix {

QString TooltipRadioButton::m_iconResource = "qrc:/gfx/tooltiplabel_info_light.png";


TooltipRadioButton::TooltipRadioButton(QWidget * parent) :
	QRadioButton(parent)
{
}


TooltipRadioButton::TooltipRadioButton(const QString & text, QWidget * parent) :
	QRadioButton(text, parent),
	m_text(text)
{
}


void TooltipRadioButton::setIconResource(const QString & resource) {
	m_iconResource = resource;
}


void TooltipRadioButton::setText(const QString & text) {
	m_text = text;
	QRadioButton::setText(text);
	update();
}


void TooltipRadioButton::setTooltipText(const QString & text) {
	m_popupController.setContent(text);
	if (!text.isEmpty() && m_iconPixmap.isNull())
		refreshIconPixmap();
	updateGeometry();
	update();
}


int TooltipRadioButton::iconAreaWidth() const {
	return (!m_popupController.content().isEmpty() && !m_iconPixmap.isNull()) ? 22 : 0;
}


QSize TooltipRadioButton::sizeHint() const {
	return QRadioButton::sizeHint() + QSize(iconAreaWidth(), 0);
}


QSize TooltipRadioButton::minimumSizeHint() const {
	return QRadioButton::minimumSizeHint() + QSize(iconAreaWidth(), 0);
}


void TooltipRadioButton::refreshIconPixmap() {
	QString res = m_iconResource;
	if (res.startsWith("qrc:"))
		res = res.mid(3);
	QIcon icon(res);
	if (icon.isNull()) {
		m_iconPixmap = QPixmap();
		return;
	}
	const qreal dpr = devicePixelRatioF();
	const int side = int(std::lround(16 * dpr));
	m_iconPixmap = icon.pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
	if (!m_iconPixmap.isNull())
		m_iconPixmap.setDevicePixelRatio(dpr);
}


QRect TooltipRadioButton::iconRect() const {
	if (m_popupController.content().isEmpty() || m_iconPixmap.isNull())
		return QRect();
	QStyleOptionButton opt;
	initStyleOption(&opt);
	QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
	int left = contents.left() + fontMetrics().horizontalAdvance(text()) + 6;
	int top = contents.top() + (contents.height() - 16) / 2;
	return QRect(left, top, 16, 16);
}


bool TooltipRadioButton::event(QEvent * event) {
	if (event->type() == QEvent::Enter)
		m_popupController.scheduleShow(this, QCursor::pos(), 50);
	else if (event->type() == QEvent::Leave)
		m_popupController.hide();
	return QRadioButton::event(event);
}


void TooltipRadioButton::paintEvent(QPaintEvent * event) {
	QRadioButton::paintEvent(event);
	QRect r = iconRect();
	if (r.isNull())
		return;
	QPainter p(this);
	p.setRenderHint(QPainter::SmoothPixmapTransform);
	p.drawPixmap(r, m_iconPixmap);
}


void TooltipRadioButton::showEvent(QShowEvent * event) {
	if (!m_initialized) {
		m_initialized = true;
		if (m_text.isEmpty())
			m_text = QRadioButton::text();
		if (!m_popupController.content().isEmpty() && m_iconPixmap.isNull())
			refreshIconPixmap();
	}
	QRadioButton::showEvent(event);
}

} // namespace Pavix
