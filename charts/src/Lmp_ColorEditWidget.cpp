#include "Lmp_ColorEditWidget.h"

#include <QColorDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace LMP {

ColorEditWidget::ColorEditWidget(QWidget * parent) :
	QWidget(parent),
	m_label(nullptr),
	m_colorFrame(nullptr),
	m_button(nullptr)
{
	setupUi();
}


ColorEditWidget::ColorEditWidget(const QString & label, QWidget * parent) :
	ColorEditWidget(parent)
{
	setLabel(label);
}


void ColorEditWidget::setLabel(const QString & text) {
	m_label->setText(text);
}


void ColorEditWidget::setColor(const QColor & color) {
	QPalette pal = m_colorFrame->palette();
	pal.setBrush(QPalette::All, QPalette::Window, QBrush(color, Qt::SolidPattern));
	m_colorFrame->setPalette(pal);
}


QColor ColorEditWidget::color() const {
	return m_colorFrame->palette().brush(QPalette::Window).color();
}


void ColorEditWidget::onSelectColor() {
	QColorDialog dlg(color(), this);
	if (dlg.exec() != QDialog::Accepted)
		return;
	const QColor c = dlg.selectedColor();
	setColor(c);
	emit colorSelected(c);
}


void ColorEditWidget::setupUi() {
	m_label = new QLabel(this);
	m_colorFrame = new QFrame(this);
	m_colorFrame->setFrameShape(QFrame::Box);
	m_colorFrame->setMinimumSize(48, 24);
	m_colorFrame->setMaximumSize(48, 24);
	m_colorFrame->setAutoFillBackground(true);
	m_button = new QPushButton(tr("..."), this);
	m_button->setMaximumWidth(48);
	connect(m_button, SIGNAL(clicked()), this, SLOT(onSelectColor()));
	// a new child widget is still 30 pixels high here: the row keeps that height
	setMaximumHeight(m_button->height());
	QHBoxLayout * layout = new QHBoxLayout;
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_label);
	layout->addWidget(m_colorFrame);
	layout->addWidget(m_button);
	setLayout(layout);
}

} // namespace LMP
