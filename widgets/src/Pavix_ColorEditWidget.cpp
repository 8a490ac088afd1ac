/*
 * Shows a label, a colour swatch and a button that opens a colour dialog. The colour has no member
 * of its own: setColor() writes it into the swatch's palette and color() reads it back from there.
 */
#include "Pavix_ColorEditWidget.h"

#include <QColorDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Pavix {

ColorEditWidget::ColorEditWidget(QWidget * parent) :
	QWidget(parent)
{
	build();
}


ColorEditWidget::ColorEditWidget(const QString & label, QWidget * parent) :
	QWidget(parent)
{
	build();
	setLabel(label);
}


void ColorEditWidget::build() {
	m_label = new QLabel(this);
	m_colorFrame = new QFrame(this);
	m_colorFrame->setFrameShape(QFrame::Box);
	m_colorFrame->setMinimumSize(48, 24);
	m_colorFrame->setMaximumSize(48, 24);
	// Without this the frame would not paint its Window brush, which is where setColor() puts the
	// colour.
	m_colorFrame->setAutoFillBackground(true);

	m_button = new QPushButton(tr("..."), this);
	m_button->setMaximumWidth(48);
	connect(m_button, &QPushButton::clicked, this, &ColorEditWidget::onSelectColor);

	setMaximumHeight(m_button->height());

	QHBoxLayout * lay = new QHBoxLayout;
	lay->setContentsMargins(0, 0, 0, 0);
	lay->addWidget(m_label);
	lay->addWidget(m_colorFrame);
	lay->addWidget(m_button);
	setLayout(lay);
}


void ColorEditWidget::setLabel(const QString & text) {
	m_label->setText(text);
}


void ColorEditWidget::setColor(const QColor & color) {
	QPalette pal = m_colorFrame->palette();
	// Set for all colour groups, so the swatch looks the same when the widget is disabled or its
	// window inactive.
	pal.setBrush(QPalette::All, QPalette::Window, QBrush(color));
	m_colorFrame->setPalette(pal);
}


QColor ColorEditWidget::color() const {
	return m_colorFrame->palette().color(QPalette::Window);
}


void ColorEditWidget::onSelectColor() {
	QColorDialog dlg(color(), this);
	if (dlg.exec() != QDialog::Accepted)
		return;
	QColor c = dlg.selectedColor();
	setColor(c);
	// Emitted for each accepted dialog, even if the colour is unchanged; setColor() alone emits
	// nothing.
	emit colorSelected(c);
}

} // namespace Pavix
