#include "Pavix_TooltipCheckBox.h"

#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

namespace Pavix {

QString TooltipCheckBox::m_iconResource = "qrc:/gfx/tooltiplabel_info_light.png";


TooltipCheckBox::TooltipCheckBox(QWidget * parent) :
	QCheckBox(parent)
{
}


TooltipCheckBox::TooltipCheckBox(const QString & text, QWidget * parent) :
	QCheckBox(text, parent),
	m_text(text)
{
}


void TooltipCheckBox::setIconResource(const QString & resource) {
	m_iconResource = resource;
}


void TooltipCheckBox::setText(const QString & text) {
	m_text = text;
	QCheckBox::setText(text);
	update();
}


void TooltipCheckBox::setTooltipText(const QString & text) {
	m_popupController.setContent(text);
	if (!text.isEmpty() && m_iconPixmap.isNull())
		refreshIconPixmap();
	updateGeometry();
	update();
}


int TooltipCheckBox::iconAreaWidth() const {
	return (!m_popupController.content().isEmpty() && !m_iconPixmap.isNull()) ? 22 : 0;
}


QSize TooltipCheckBox::sizeHint() const {
	return QCheckBox::sizeHint() + QSize(iconAreaWidth(), 0);
}


QSize TooltipCheckBox::minimumSizeHint() const {
	return QCheckBox::minimumSizeHint() + QSize(iconAreaWidth(), 0);
}


void TooltipCheckBox::refreshIconPixmap() {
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


QRect TooltipCheckBox::iconRect() const {
	if (m_popupController.content().isEmpty() || m_iconPixmap.isNull())
		return QRect();
	QStyleOptionButton opt;
	initStyleOption(&opt);
	QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
	int left = contents.left() + fontMetrics().horizontalAdvance(text()) + 6;
	int top = contents.top() + (contents.height() - 16) / 2;
	return QRect(left, top, 16, 16);
}


bool TooltipCheckBox::event(QEvent * event) {
	if (event->type() == QEvent::Enter)
		m_popupController.scheduleShow(this, QCursor::pos(), 50);
	else if (event->type() == QEvent::Leave)
		m_popupController.hide();
	return QCheckBox::event(event);
}


void TooltipCheckBox::paintEvent(QPaintEvent * event) {
	QCheckBox::paintEvent(event);
	QRect r = iconRect();
	if (r.isNull())
		return;
	QPainter p(this);
	p.setRenderHint(QPainter::SmoothPixmapTransform);
	p.drawPixmap(r, m_iconPixmap);
}


void TooltipCheckBox::showEvent(QShowEvent * event) {
	if (!m_initialized) {
		m_initialized = true;
		if (m_text.isEmpty())
			m_text = QCheckBox::text();
		if (!m_popupController.content().isEmpty() && m_iconPixmap.isNull())
			refreshIconPixmap();
	}
	QCheckBox::showEvent(event);
}

} // namespace Pavix
