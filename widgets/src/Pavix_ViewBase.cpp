#include "Pavix_ViewBase.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include "Pavix_PanelButton.h"
#include "Pavix_PushButton.h"
#include "Pavix_Style.h"

namespace Pavix {

ViewBase::ViewBase(QWidget * parent, QKeySequence keySequence) :
	QWidget(parent)
{
	m_viewButton = new PushButton(this);
	// QShortcut needs a widget parent: without a parent widget the view itself serves
	m_viewShortcut = new QShortcut(keySequence, parent != nullptr ? parent : this);
	m_viewShortcut->setContext(Qt::WindowShortcut);
}


void ViewBase::initPanels(QWidget * centerPanel, QWidget * westPanel, QWidget * eastPanel, QWidget * southPanel,
						  bool spEastButtonEnabled, bool spWestButtonEnabled)
{
	Q_ASSERT_X(centerPanel != nullptr, "ViewBase::initPanels", "centerPanel != NULL");
	m_centerPanel = centerPanel;
	m_westPanel = westPanel;
	m_eastPanel = eastPanel;
	m_southPanel = southPanel;

	m_upperArea = new QWidget(this);
	m_southArea = new QWidget(this);
	QVBoxLayout * mainLayout = new QVBoxLayout;
	QHBoxLayout * upperLayout = new QHBoxLayout(m_upperArea);
	m_horizontalSplitter = new QSplitter(Qt::Horizontal, m_upperArea);

	m_westButton = new PanelButton(m_upperArea, PanelButton::West);
	upperLayout->addWidget(m_westButton);
	if (m_westPanel != nullptr) {
		m_horizontalSplitter->addWidget(m_westPanel);
		m_westWidth = m_westPanel->sizeHint().width();
		connect(m_westButton, &QToolButton::clicked, this, &ViewBase::on_westPanelButton_Clicked);
	}
	else
		m_westButton->setEnabled(false);

	m_horizontalSplitter->addWidget(m_centerPanel);
	m_horizontalSplitter->setChildrenCollapsible(false);
	upperLayout->addWidget(m_horizontalSplitter);

	m_eastButton = new PanelButton(m_upperArea, PanelButton::East);
	if (m_eastPanel != nullptr) {
		m_horizontalSplitter->addWidget(m_eastPanel);
		m_eastWidth = m_eastPanel->sizeHint().width();
		connect(m_eastButton, &QToolButton::clicked, this, &ViewBase::on_eastPanelButton_Clicked);
	}
	else
		m_eastButton->setEnabled(false);
	upperLayout->addWidget(m_eastButton);

	m_southButton = new PanelButton(this, PanelButton::South);
	m_southButton->setShortcut(QKeySequence());

	if (m_southPanel != nullptr) {
		m_southEastButton = new PanelButton(m_southArea, PanelButton::East);
		m_southWestButton = new PanelButton(m_southArea, PanelButton::West);
		for (PanelButton * b : {m_southEastButton, m_southWestButton}) {
			b->setShortcut(QKeySequence());
			b->setMaximumWidth(Style::PANEL_BUTTON_SIZE);
			b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
		}
		if (spEastButtonEnabled)
			connect(m_southEastButton, &QToolButton::clicked, this, &ViewBase::on_spEastButton_Clicked);
		else
			m_southEastButton->setEnabled(false);
		if (spWestButtonEnabled)
			connect(m_southWestButton, &QToolButton::clicked, this, &ViewBase::on_spWestButton_Clicked);
		else
			m_southWestButton->setEnabled(false);

		m_southArea->setSizePolicy(m_southPanel->sizePolicy());
		m_southArea->resize(m_southPanel->width(), Style::SOUTH_PANEL_HEIGHT);
		QVBoxLayout * southLayout = new QVBoxLayout(m_southArea);
		southLayout->setContentsMargins(0, 0, 0, 0);
		QFrame * line = new QFrame(m_southArea);
		line->setFrameShape(QFrame::HLine);
		line->setFrameShadow(QFrame::Sunken);
		southLayout->addWidget(line);
		QHBoxLayout * row = new QHBoxLayout;
		row->setContentsMargins(0, 0, 0, 0);
		row->setSpacing(1);
		row->addWidget(m_southWestButton);
		row->addWidget(m_southPanel);
		row->addWidget(m_southEastButton);
		southLayout->addLayout(row);

		m_verticalSplitter = new QSplitter(Qt::Vertical, this);
		m_verticalSplitter->setChildrenCollapsible(false);
		m_verticalSplitter->addWidget(m_upperArea);
		m_verticalSplitter->addWidget(m_southArea);
		m_verticalSplitter->setStretchFactor(0, 1);
		mainLayout->addWidget(m_verticalSplitter);
		connect(m_southButton, &QToolButton::clicked, this, &ViewBase::on_southPanelButton_Clicked);
	}
	else {
		m_southButton->setEnabled(false);
		m_southArea->hide();
		mainLayout->addWidget(m_upperArea);
	}

	mainLayout->addWidget(m_southButton);
	upperLayout->setContentsMargins(0, 0, 0, 0);
	upperLayout->setSpacing(1);
	mainLayout->setContentsMargins(0, 0, 0, 0);
	mainLayout->setSpacing(1);
	setLayout(mainLayout);

	if (m_eastPanel != nullptr)
		setPanelVisible(m_eastPanel, m_eastPanel->isVisibleTo(this));
	if (m_westPanel != nullptr)
		setPanelVisible(m_westPanel, m_westPanel->isVisibleTo(this));
	if (m_southPanel != nullptr)
		setPanelVisible(m_southPanel, m_southPanel->isVisibleTo(this));

	m_horizontalSplitter->setStretchFactor(m_westPanel != nullptr ? 1 : 0, 1);
}


void ViewBase::setPanelVisible(QWidget * w, bool visible) {
	Q_ASSERT_X(w != nullptr, "ViewBase::setPanelVisible", "w != NULL");
	if (w == m_westPanel) {
		m_westButton->setChecked(visible);
		on_westPanelButton_Clicked();
	}
	else if (w == m_eastPanel) {
		m_eastButton->setChecked(visible);
		on_eastPanelButton_Clicked();
	}
	else if (w == m_southPanel) {
		m_southArea->setVisible(visible);
		m_southButton->setChecked(visible);
	}
}


void ViewBase::setPanelButtonEnabled(QWidget * w, bool enabled) {
	Q_ASSERT_X(w != nullptr, "ViewBase::setPanelButtonEnabled", "w != NULL");
	if (w == m_westPanel)
		m_westButton->setEnabled(enabled);
	else if (w == m_eastPanel)
		m_eastButton->setEnabled(enabled);
	else if (w == m_southPanel) {
		m_southEastButton->setEnabled(enabled);
		m_southWestButton->setEnabled(enabled);
		m_southButton->setEnabled(enabled);
	}
}


void ViewBase::saveAllOpenSubContents() {
}


void ViewBase::on_westPanelButton_Clicked() {
	Q_ASSERT_X(m_westPanel != nullptr, "ViewBase::on_westPanelButton_Clicked", "m_westPanel != NULL");
	const int east = (m_eastPanel != nullptr && m_eastButton->isChecked()) ? m_eastPanel->width() : 0;
	int west = 0;
	if (m_westButton->isChecked()) {
		m_westPanel->show();
		west = m_westWidth;
	}
	else {
		m_westWidth = m_westPanel->width();
		m_westPanel->hide();
	}
	int centre = m_horizontalSplitter->width() - m_horizontalSplitter->handleWidth() - west - east - 1;
	centre = qMax(centre, 10);
	QList<int> sizes;
	sizes << west << centre;
	if (m_eastPanel != nullptr)
		sizes << east;
	m_horizontalSplitter->setSizes(sizes);
}


void ViewBase::on_eastPanelButton_Clicked() {
	Q_ASSERT_X(m_eastPanel != nullptr, "ViewBase::on_eastPanelButton_Clicked", "m_eastPanel != NULL");
	const int west = (m_westPanel != nullptr && m_westButton->isChecked()) ? m_westPanel->width() : 0;
	int east = 0;
	if (m_eastButton->isChecked()) {
		m_eastPanel->show();
		east = m_eastWidth;
	}
	else {
		m_eastWidth = m_eastPanel->width();
		m_eastPanel->hide();
	}
	const int centre = m_horizontalSplitter->width() - m_horizontalSplitter->handleWidth() - west - east - 1;
	QList<int> sizes;
	if (m_westPanel != nullptr)
		sizes << west;
	sizes << centre << east;
	m_horizontalSplitter->setSizes(sizes);
}


void ViewBase::on_southPanelButton_Clicked() {
	Q_ASSERT_X(m_southPanel != nullptr, "ViewBase::on_southPanelButton_Clicked", "m_southPanel != NULL");
	m_southArea->setVisible(m_southButton->isChecked());
}


void ViewBase::on_spEastButton_Clicked() {
	emit spEastButtonChecked(m_southEastButton->isChecked());
}


void ViewBase::on_spWestButton_Clicked() {
	emit spWestButtonChecked(m_southWestButton->isChecked());
}


void ViewBase::writeSettings(QSettings & settings) {
	settings.beginGroup(objectName());
	if (m_westPanel != nullptr)
		settings.setValue("wPV", m_westPanel->isVisibleTo(this));
	if (m_eastPanel != nullptr)
		settings.setValue("ePV", m_eastPanel->isVisibleTo(this));
	if (m_southPanel != nullptr)
		settings.setValue("sPV", m_southArea->isVisibleTo(this));
	settings.endGroup();
}


void ViewBase::readSettings(QSettings & settings) {
	settings.beginGroup(objectName());
	if (m_westPanel != nullptr) {
		bool v = settings.value("wPV", m_westPanel->isVisibleTo(this)).toBool();
		m_westPanel->setVisible(v);
		m_westButton->setEnabled(true);
		m_westButton->setChecked(v);
	}
	else if (m_westButton != nullptr)
		m_westButton->setEnabled(false);
	if (m_eastPanel != nullptr) {
		bool v = settings.value("ePV", m_eastPanel->isVisibleTo(this)).toBool();
		m_eastPanel->setVisible(v);
		m_eastButton->setEnabled(true);
		m_eastButton->setChecked(v);
	}
	if (m_southPanel != nullptr) {
		bool v = settings.value("sPV", m_southPanel->isVisibleTo(this)).toBool();
		m_southArea->setVisible(v);
		m_southEastButton->setEnabled(true);
		m_southWestButton->setEnabled(true);
		m_southButton->setEnabled(true);
		m_southButton->setChecked(m_southPanel->isVisibleTo(this));
	}
	settings.endGroup();
}

} // namespace Pavix
