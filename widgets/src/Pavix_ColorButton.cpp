/*
 * Paints a button as a filled circle and opens a colour dialog when it is clicked. Changes go
 * through setColor(), which repaints, while colorChanged() is emitted only for a different colour
 * accepted in the dialog.
 */
#include "Pavix_ColorButton.h"

#include <algorithm>

#include <QColorDialog>
#include <QPainter>

namespace Pavix {

ColorButton::ColorButton(QWidget * parent) :
	QPushButton(parent)
{
	connect(this, &QPushButton::clicked, this, &ColorButton::onClicked);
}


void ColorButton::setColor(const QColor & color) {
	m_color = color;
	update();
}


// Hides the non-virtual QWidget::setEnabled(); a call through a base-class pointer skips it and
// leaves the read-only flag as it was.
void ColorButton::setEnabled(bool enabled) {
	m_readOnly = false;
	QPushButton::setEnabled(enabled);
}


void ColorButton::setReadOnly(bool readOnly) {
	QPushButton::setEnabled(!readOnly);
	m_readOnly = readOnly;
}


void ColorButton::onClicked() {
	QColorDialog dlg(m_color, this);
	if (m_dontUseNativeDialog)
		dlg.setOption(QColorDialog::DontUseNativeDialog, true);
	if (dlg.exec() != QDialog::Accepted)
		return;
	const QColor c = dlg.selectedColor();
	if (c == m_color)
		return;
	// Stored before the signal, so receivers already read the new colour from color().
	setColor(c);
	emit colorChanged();
}


void ColorButton::paintEvent(QPaintEvent * /*event*/) {
	QPainter painter(this);
	painter.setRenderHint(QPainter::Antialiasing, true);

	QColor fill = m_color;
	// a disabled button shows no colour, unless it is only read-only
	if (!isEnabled() && !m_readOnly)
		fill = palette().brush(backgroundRole()).color();

	const QColor outline = palette().color(QPalette::Window).lightnessF() < 0.5 ? QColor("#8c8c8c") : QColor("#a0a0a0");
	painter.setPen(QPen(QBrush(outline), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	painter.setBrush(fill.isValid() ? QBrush(fill, Qt::SolidPattern) : QBrush(Qt::NoBrush));

	// The diameter follows the shorter side: a 40 x 24 button gets 22, or 20 while pressed.
	double d = std::min(width(), height()) - 2;
	if (isDown())
		d -= 2;
	painter.drawEllipse(QPointF(width()/2.0, height()/2.0), d/2, d/2);
}

} // namespace Pavix
