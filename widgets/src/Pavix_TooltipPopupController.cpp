/*
 * Shows a help bubble shortly after the pointer enters a widget. scheduleShow() records the anchor
 * and position, creates window and timer together on first use and starts the timer, whose timeout
 * runs showNow(). hide() stops the timer as well as closing the window, so a pending bubble does
 * not appear later.
 */
#include "Pavix_TooltipPopupController.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "Pavix_TooltipPopup.h"

namespace Pavix {

TooltipPopupController::TooltipPopupController(QObject * parent) :
	QObject(parent)
{
}


// Defined here because unique_ptr needs the complete TooltipPopup type to delete it, and the
// header only declares that class.
TooltipPopupController::~TooltipPopupController() = default;


void TooltipPopupController::setContent(const QString & content) {
	m_content = content;
	// A hidden bubble can wait, as showNow() fills in the text anyway.
	if (m_popup != nullptr && m_popup->isVisible())
		m_popup->m_label->setText(m_content);
}


void TooltipPopupController::scheduleShow(QWidget * anchor, const QPoint & globalPos, int delay) {
	if (m_content.isEmpty())
		return;
	m_anchor = anchor;
	m_anchorPos = globalPos;
	if (m_popup == nullptr) {
		m_popup.reset(new TooltipPopup(nullptr, Qt::ToolTip | Qt::FramelessWindowHint));
		m_popup->setAttribute(Qt::WA_TranslucentBackground, true);
		m_popup->setAttribute(Qt::WA_ShowWithoutActivating, true);
		m_popup->m_label = new QLabel(m_popup.get());
		m_popup->m_label->setTextFormat(Qt::RichText);
		m_popup->m_label->setWordWrap(true);
		m_popup->m_label->setMaximumWidth(360);
		QVBoxLayout * lay = new QVBoxLayout(m_popup.get());
		// The popup keeps 6 px on each side for its shadow, so the text has 10 px to the bubble
		// edge at the sides and 8 px above and below.
		lay->setContentsMargins(16, 14, 16, 14);
		lay->addWidget(m_popup->m_label);

		m_timer = new QTimer(this);
		m_timer->setSingleShot(true);
		connect(m_timer, &QTimer::timeout, this, &TooltipPopupController::showNow);
	}
	// An open bubble gets the new text at once but stays where it is.
	if (m_popup->isVisible()) {
		m_popup->m_label->setText(m_content);
		return;
	}
	m_timer->stop();
	m_timer->setInterval(delay);
	m_timer->start();
}


void TooltipPopupController::hide() {
	if (m_timer != nullptr)
		m_timer->stop();
	if (m_popup != nullptr)
		m_popup->hide();
}


QPoint TooltipPopupController::popupPosition(const QPoint & anchorPos, const QSize & popupSize,
											 const QRect * available, const QWidget * anchor)
{
	QPoint pos = anchorPos + QPoint(0, 20);
	if (available == nullptr)
		return pos;
	// With right() at 1919 and a width of 300, an x of 1800 moves back to 1619.
	if (pos.x() + popupSize.width() > available->right())
		pos.setX(available->right() - popupSize.width());
	if (pos.y() + popupSize.height() > available->bottom() && anchor != nullptr)
		pos = anchor->mapToGlobal(QPoint(0, -popupSize.height() - 4));
	return pos;
}


void TooltipPopupController::showNow() {
	// The content may have been cleared while the timer was running.
	if (m_popup == nullptr || m_content.isEmpty())
		return;
	m_popup->m_label->setText(m_content);

	const QPalette pal = QApplication::palette();
	m_popup->m_backgroundColor = pal.color(QPalette::Window);
	m_popup->m_borderColor = pal.color(QPalette::Mid);
	m_popup->m_label->setStyleSheet(QString("QLabel { color: %1; background: transparent; }")
									.arg(pal.color(QPalette::WindowText).name()));
	m_popup->update();
	// The size must be settled after text and style sheet are set and before placing, since
	// popupPosition() calculates with it.
	m_popup->adjustSize();

	QPoint below = m_anchorPos + QPoint(0, 20);
	// The screen is chosen by the point 20 px below the pointer, where the bubble goes. Outside
	// all screens this is null and the position stays unlimited.
	QScreen * screen = QGuiApplication::screenAt(below);
	QPoint pos;
	if (screen != nullptr) {
		QRect avail = screen->availableGeometry();
		pos = popupPosition(m_anchorPos, m_popup->size(), &avail, m_anchor.data());
	}
	else
		pos = popupPosition(m_anchorPos, m_popup->size(), nullptr, nullptr);
	m_popup->move(pos);
	m_popup->show();
}

} // namespace Pavix
