/*
 * Adds an information icon and a hover bubble to a Qt button whose class and caption style element
 * are template parameters. Setting a help text hands it to the popup controller and loads the icon
 * pixmap if there is none yet. From then on the size hints include the icon area and painting
 * draws the icon behind the caption. Enter and leave events start and cancel the bubble.
 */
#include "Pavix_TooltipButtonBase.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <cmath>

namespace Pavix {

template <typename ButtonT, QStyle::SubElement ContentsElement>
QString TooltipButtonBase<ButtonT, ContentsElement>::m_iconResource = "qrc:/gfx/tooltiplabel_info_light.png";


template <typename ButtonT, QStyle::SubElement ContentsElement>
TooltipButtonBase<ButtonT, ContentsElement>::TooltipButtonBase(QWidget * parent) :
	ButtonT(parent)
{
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
TooltipButtonBase<ButtonT, ContentsElement>::TooltipButtonBase(const QString & text, QWidget * parent) :
	ButtonT(text, parent),
	m_text(text)
{
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
void TooltipButtonBase<ButtonT, ContentsElement>::setIconResource(const QString & resource) {
	// Pixmaps that are already loaded keep the old icon, because refreshIconPixmap() runs only
	// while a button has none.
	m_iconResource = resource;
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
void TooltipButtonBase<ButtonT, ContentsElement>::setText(const QString & text) {
	m_text = text;
	ButtonT::setText(text);
	this->update();
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
void TooltipButtonBase<ButtonT, ContentsElement>::setTooltipText(const QString & text) {
	m_popupController.setContent(text);
	// The pixmap has to be loaded before updateGeometry(), since iconAreaWidth() gives 0 without
	// it and the layout would reserve no room.
	if (!text.isEmpty() && m_iconPixmap.isNull())
		refreshIconPixmap();
	this->updateGeometry();
	this->update();
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
int TooltipButtonBase<ButtonT, ContentsElement>::iconAreaWidth() const {
	// Tests the same two conditions as iconRect(), so room is reserved exactly when there is an
	// icon to paint.
	return (!m_popupController.content().isEmpty() && !m_iconPixmap.isNull()) ? 22 : 0;
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
QSize TooltipButtonBase<ButtonT, ContentsElement>::sizeHint() const {
	return ButtonT::sizeHint() + QSize(iconAreaWidth(), 0);
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
QSize TooltipButtonBase<ButtonT, ContentsElement>::minimumSizeHint() const {
	return ButtonT::minimumSizeHint() + QSize(iconAreaWidth(), 0);
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
void TooltipButtonBase<ButtonT, ContentsElement>::refreshIconPixmap() {
	QString res = m_iconResource;
	// Cutting three characters turns "qrc:/gfx/a.png" into ":/gfx/a.png", the resource path form
	// that QIcon reads.
	if (res.startsWith("qrc:"))
		res = res.mid(3);
	QIcon icon(res);
	if (icon.isNull()) {
		m_iconPixmap = QPixmap();
		return;
	}
	const qreal dpr = this->devicePixelRatioF();
	// At a device pixel ratio of 1.5 the 16 logical pixels need 24 device pixels, which keeps the
	// icon sharp on scaled screens.
	const int side = int(std::lround(16 * dpr));
	m_iconPixmap = icon.pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
	if (!m_iconPixmap.isNull())
		m_iconPixmap.setDevicePixelRatio(dpr);
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
QRect TooltipButtonBase<ButtonT, ContentsElement>::iconRect() const {
	if (m_popupController.content().isEmpty() || m_iconPixmap.isNull())
		return QRect();
	QStyleOptionButton opt;
	this->initStyleOption(&opt);
	QRect contents = this->style()->subElementRect(ContentsElement, &opt, this);
	// With contents starting at x 20 and a caption 50 px wide, the icon starts at 76. In contents
	// 20 px high it sits 2 px below their top.
	int left = contents.left() + this->fontMetrics().horizontalAdvance(this->text()) + 6;
	int top = contents.top() + (contents.height() - 16) / 2;
	return QRect(left, top, 16, 16);
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
bool TooltipButtonBase<ButtonT, ContentsElement>::event(QEvent * event) {
	if (event->type() == QEvent::Enter)
		m_popupController.scheduleShow(this, QCursor::pos(), 50);
	else if (event->type() == QEvent::Leave)
		m_popupController.hide();
	// The event goes on to the button in every case, as Qt needs enter and leave for its own hover
	// state.
	return ButtonT::event(event);
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
void TooltipButtonBase<ButtonT, ContentsElement>::paintEvent(QPaintEvent * event) {
	// The button paints itself first, otherwise it would cover the icon.
	ButtonT::paintEvent(event);
	QRect r = iconRect();
	if (r.isNull())
		return;
	QPainter p(this);
	p.setRenderHint(QPainter::SmoothPixmapTransform);
	p.drawPixmap(r, m_iconPixmap);
}


template <typename ButtonT, QStyle::SubElement ContentsElement>
void TooltipButtonBase<ButtonT, ContentsElement>::showEvent(QShowEvent * event) {
	if (!m_initialized) {
		m_initialized = true;
		// A caption set through the Qt base class bypasses setText(), which is not virtual there,
		// so it is fetched once here.
		if (m_text.isEmpty())
			m_text = ButtonT::text();
		// Gives the icon a second try when setTooltipText() could not load it.
		if (!m_popupController.content().isEmpty() && m_iconPixmap.isNull())
			refreshIconPixmap();
	}
	ButtonT::showEvent(event);
}


// The member definitions live in this source file, so other units can link only the instantiations
// listed here. Another button type needs its own line.
template class TooltipButtonBase<QCheckBox, QStyle::SE_CheckBoxContents>;
template class TooltipButtonBase<QRadioButton, QStyle::SE_RadioButtonContents>;

} // namespace Pavix
