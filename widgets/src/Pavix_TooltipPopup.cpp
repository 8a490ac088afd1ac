/*
 * Paints the help bubble as a soft shadow, a translucent rounded background and a border, in the
 * colours held by its public members.
 */
#include "Pavix_TooltipPopup.h"

#include <QPainter>
#include <QPainterPath>

namespace Pavix {

TooltipPopup::TooltipPopup(QWidget * parent, Qt::WindowFlags flags) :
	QWidget(parent, flags)
{
}


void TooltipPopup::paintEvent(QPaintEvent * /*event*/) {
	QPainter p(this);
	p.setRenderHint(QPainter::Antialiasing);
	p.setPen(Qt::NoPen);
	QRectF bubble(6, 6, width() - 12, height() - 12);
	// soft shadow: rings getting darker towards the bubble
	for (int n = 6; n >= 1; --n) {
		// Alpha rises from 8 for the outermost ring (n = 6) to 48 for the innermost, and
		// overlapping rings add up.
		p.setBrush(QColor(0, 0, 0, 8 * (7 - n)));
		p.drawRoundedRect(bubble.adjusted(-n, -n, n, n).translated(0, 1), 6 + n, 6 + n);
	}
	QPainterPath path;
	path.addRoundedRect(bubble, 6, 6);
	QColor bg = m_backgroundColor;
	bg.setAlpha(204);
	p.fillPath(path, bg);
	p.setPen(QPen(m_borderColor, 1, Qt::SolidLine));
	p.setBrush(Qt::NoBrush);
	p.drawPath(path);
}

} // namespace Pavix
