/*
 * Shows a caption followed by an information icon, composed as rich text, and opens a help bubble
 * on hover. The bare caption is kept in m_text; the first showEvent() builds the decoration, and
 * later changes of caption or help text rebuild it.
 */
#include "Pavix_TooltipLabel.h"

#include <QCursor>
#include <QEvent>

namespace Pavix {

QString TooltipLabel::m_iconResource = "qrc:/gfx/tooltiplabel_info_light.png";


TooltipLabel::TooltipLabel(QWidget * parent) :
	QLabel(parent)
{
}


TooltipLabel::TooltipLabel(const QString & text, QWidget * parent) :
	QLabel(text, parent)
{
}


void TooltipLabel::setIconResource(const QString & resource) {
	m_iconResource = resource;
}


void TooltipLabel::setText(const QString & text) {
	m_text = text;
	if (!m_initialized)
		QLabel::setText(text);
	else
		updateDecoration();
}


void TooltipLabel::setTooltipText(const QString & text) {
	m_popupController.setContent(text);
	if (m_initialized)
		updateDecoration();
}


QString TooltipLabel::decoratedText(const QString & text) const {
	QString icon = m_iconResource;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
	// Qt 5 loads rich-text images from ":/" resource paths only; a "qrc:" URL shows its placeholder
	if (icon.startsWith(QLatin1String("qrc:")))
		icon.remove(0, 3);
#endif
	if (text.isEmpty())
		return QString("<img src=\"%1\" width=\"16\" height=\"16\">").arg(icon);
	// The two-argument arg() replaces both markers in one pass, so a "%2" inside the caption is
	// not mistaken for the icon.
	return QString("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td style=\"vertical-align: middle;\">%1</td>"
				   "<td style=\"vertical-align: middle; padding-left: 6px;\" width=\"16\">"
				   "<img src=\"%2\" width=\"16\" height=\"16\"></td></tr></table>").arg(text, icon);
}


void TooltipLabel::updateDecoration() {
	// Starts from m_text and not from QLabel::text(), which may already hold the table and would
	// end up nested in another one.
	setTextFormat(Qt::RichText);
	if (m_popupController.content().isEmpty())
		QLabel::setText(m_text);
	else
		QLabel::setText(decoratedText(m_text));
}


bool TooltipLabel::event(QEvent * event) {
	if (event->type() == QEvent::Enter)
		m_popupController.scheduleShow(this, QCursor::pos(), 50);
	else if (event->type() == QEvent::Leave)
		m_popupController.hide();
	return QLabel::event(event);
}


void TooltipLabel::showEvent(QShowEvent * event) {
	if (!m_initialized) {
		m_initialized = true;
		// The text constructor fills only the QLabel, so its caption must be fetched before
		// updateDecoration() overwrites it.
		if (m_text.isEmpty())
			m_text = QLabel::text();
		setTextFormat(Qt::RichText);
		updateDecoration();
	}
	QLabel::showEvent(event);
}

} // namespace Pavix
