/*
 * Builds a panel from a title bar and a content widget and opens or closes it by showing or hiding
 * the content. The open state lives in three places, the content's visibility, the shade button's
 * check mark and a flag, and expand() and collapse() change them together with the maximum height.
 * Clicks on the shade button and on the title reach the same slot, which picks one of the two. An
 * exclusive panel that opens walks its parent's layout and collapses the other exclusive ones,
 * while the action buttons merely pass their clicks on as signals.
 */
#include "Pavix_FeatureWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QSettings>
#include <QVBoxLayout>

#include "Pavix_ActiveLabel.h"
#include "Pavix_IconButton.h"

namespace Pavix {

namespace {

const int TITLE_HEIGHT = 20;

QPixmap pic(const char * name) {
	if (*name == '\0')
		return QPixmap();
	return QPixmap(QString(":/gfx/featureWidget/") + name);
}

IconButton * makeButton(QWidget * parent, const char * normal, const char * hover, const char * disabled,
						const char * checkedNormal, const char * checkedHover, const char * checkedDisabled)
{
	IconButton * b = new IconButton(parent);
	b->setNormalIcons(pic(normal), pic(hover), pic(disabled));
	b->setCheckedIcons(pic(checkedNormal), pic(checkedHover), pic(checkedDisabled));
	return b;
}

// The three action-button picture sets share one naming scheme.
IconButton * makeActionButton(QWidget * parent, const QString & folder, const QString & name) {
	// The name replaces %1: folder "copy_16x16/circular" and name "copy" turn the hover pattern
	// into copy_16x16/circular/04_copy_hover_background_16x16.png.
	auto p = [&](const char * pattern) { return QPixmap(":/gfx/featureWidget/" + folder + "/" + QString(pattern).arg(name)); };
	IconButton * b = new IconButton(parent);
	b->setNormalIcons(p("03_%1_enabled_background_16x16.png"), p("04_%1_hover_background_16x16.png"),
					  p("01_%1_disabled_background_16x16.png"));
	b->setCheckedIcons(QPixmap(), p("05_%1_enabled_checked_background_16x16.png"),
					   p("06_%1_hover_checked_background_16x16.png"));
	return b;
}

} // namespace


FeatureWidget::FeatureWidget(QWidget * parent, QWidget * contentWidget, int visibleButtons) :
	QWidget(parent),
	m_exclusive(false),
	m_expanded(false)
{
	// Lets the panel pointer that collapsed() and expanded() carry travel through queued
	// connections.
	qRegisterMetaType<Pavix::FeatureWidget*>("Pavix::FeatureWidget*");

	m_shadeButton = makeButton(this,
		"arrow_16x16/right/background/arrow_right_middle.png", "arrow_16x16/right/background/arrow_right_light.png",
		"arrow_16x16/right/background/arrow_right_light.png",
		"arrow_16x16/down/background/arrow_down_middle_background.png",
		"arrow_16x16/down/background/arrow_down_light_background.png",
		"arrow_16x16/down/background/arrow_down_light_background.png");
	m_shadeButton->setCheckable(true);
	// The clicked signal is overloaded; the cast picks the version with the bool, and PlainClick
	// below the one without.
	connect(m_shadeButton, static_cast<void (IconButton::*)(bool)>(&IconButton::clicked),
			this, &FeatureWidget::onShadeButtonClicked);

	m_recycleButton = makeActionButton(this, "recycle_16x16", "recycle");
	m_copyButton = makeActionButton(this, "copy_16x16/circular", "copy");
	m_plusButton = makeActionButton(this, "plus_16x16", "plus");
	m_minusButton = makeActionButton(this, "minus_16x16", "minus");
	m_minusButton->setShortCut(QKeySequence(Qt::Key_Delete));
	m_moveUpButton = makeButton(this, "moveButtons_16x16/up.png", "moveButtons_16x16/up.png", "moveButtons_16x16/up-disabled.png",
								"moveButtons_16x16/up.png", "moveButtons_16x16/up.png", "moveButtons_16x16/up-disabled.png");
	m_moveUpButton->setShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up));
	m_moveDownButton = makeButton(this, "moveButtons_16x16/down.png", "moveButtons_16x16/down.png", "moveButtons_16x16/down-disabled.png",
								  "moveButtons_16x16/down.png", "moveButtons_16x16/down.png", "moveButtons_16x16/down-disabled.png");
	m_moveDownButton->setShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down));

	typedef void (IconButton::*PlainClick)();
	const PlainClick click = &IconButton::clicked;
	connect(m_recycleButton, click, this, &FeatureWidget::recycleClicked);
	connect(m_copyButton, click, this, &FeatureWidget::copyClicked);
	connect(m_plusButton, click, this, &FeatureWidget::plusClicked);
	connect(m_minusButton, click, this, &FeatureWidget::minusClicked);
	connect(m_moveUpButton, click, this, &FeatureWidget::moveUpClicked);
	connect(m_moveDownButton, click, this, &FeatureWidget::moveDownClicked);

	m_titleLabel = new ActiveLabel(this);
	m_titleLabel->setMaximumHeight(TITLE_HEIGHT);
	// A title click does not toggle the button, so the slot goes by the content's visibility, and
	// expand() or collapse() sets the check mark.
	connect(m_titleLabel, &ActiveLabel::clicked, this, &FeatureWidget::onShadeButtonClicked);

	if (contentWidget != nullptr) {
		m_contentWidget = contentWidget;
		m_contentWidget->setParent(this);
	}
	else {
		m_contentWidget = new QWidget(this);
		QVBoxLayout * lay = new QVBoxLayout(m_contentWidget);
		lay->setObjectName("Layout");
		QLabel * label = new QLabel("content\nplaceholder", m_contentWidget);
		label->setObjectName("Label");
		lay->addWidget(label);
		m_contentWidget->setMinimumSize(16, 16);
		m_contentWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	}

	QWidget * titleBar = new QWidget(this);
	titleBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
	titleBar->setMinimumHeight(TITLE_HEIGHT);
	titleBar->setMaximumHeight(TITLE_HEIGHT);
	QPalette pal = titleBar->palette();
	pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(73, 73, 73)));
	titleBar->setPalette(pal);
	titleBar->setAutoFillBackground(true);
	QHBoxLayout * titleLayout = new QHBoxLayout(titleBar);
	titleLayout->setSpacing(4);
	titleLayout->setContentsMargins(0, 0, 2, 0);
	titleLayout->addWidget(m_shadeButton);
	titleLayout->addSpacing(5);
	titleLayout->addWidget(m_titleLabel);
	titleLayout->addStretch();
	titleLayout->addWidget(m_moveUpButton);
	titleLayout->addWidget(m_moveDownButton);
	titleLayout->addWidget(m_plusButton);
	titleLayout->addWidget(m_minusButton);
	titleLayout->addWidget(m_copyButton);
	titleLayout->addWidget(m_recycleButton);

	m_mainLayout = new QVBoxLayout(this);
	m_mainLayout->addWidget(titleBar, 0);
	m_mainLayout->addWidget(m_contentWidget, 1);
	m_mainLayout->setSpacing(0);
	m_mainLayout->setContentsMargins(0, 0, 0, 0);

	setVisibleButtons(visibleButtons);
	// A child counts as visible to its parent until it is hidden explicitly. Without this hide()
	// the early return in expand() would leave the button unchecked and m_expanded false.
	m_contentWidget->hide();
	expand();
	setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
}


FeatureWidget::~FeatureWidget() = default;


void FeatureWidget::setVisibleButtons(int visibleButtons) {
	// Each bit is tested on its own: 7 = 1 + 2 + 4 shows the shade, plus and minus buttons and
	// hides the other four. Without the shade button a title click does nothing either, see
	// onShadeButtonClicked().
	m_shadeButton->setVisible(visibleButtons & ShadeButton);
	m_plusButton->setVisible(visibleButtons & PlusButton);
	m_minusButton->setVisible(visibleButtons & MinusButton);
	m_copyButton->setVisible(visibleButtons & CopyButton);
	m_recycleButton->setVisible(visibleButtons & RecycleButton);
	m_moveUpButton->setVisible(visibleButtons & MoveUpButton);
	m_moveDownButton->setVisible(visibleButtons & MoveDownButton);
}


// Hides QWidget::setEnabled(), which is not virtual: a call through a QWidget pointer takes Qt's
// version, which acts on the whole panel, shade button included.
void FeatureWidget::setEnabled(bool enabled) {
	m_plusButton->setEnabled(enabled);
	m_minusButton->setEnabled(enabled);
	m_copyButton->setEnabled(enabled);
	m_recycleButton->setEnabled(enabled);
	m_moveUpButton->setEnabled(enabled);
	m_moveDownButton->setEnabled(enabled);
	m_contentWidget->setEnabled(enabled);
}


void FeatureWidget::setContentWidget(QWidget * w) {
	Q_ASSERT(w != nullptr);
	// Deleting the widget also takes it out of the layout. w must be neither the present content
	// nor a child of it, as it would be gone before it is added.
	delete m_contentWidget;
	m_contentWidget = w;
	w->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
	m_mainLayout->addWidget(w, 1);
	// a new content widget is hidden until expand() shows it
	w->hide();
	expand();
}


void FeatureWidget::setTitle(const QString & title) {
	m_titleLabel->setText(title);
}


QString FeatureWidget::title() const {
	return m_titleLabel->text();
}


bool FeatureWidget::isCollapsed() const {
	return m_shadeButton->isChecked();
}


void FeatureWidget::writeSettings(QSettings & settings) {
	// The title is part of the key, "Plot" gives "Plotchecked": it has to be set before settings
	// are read or written, and panels that share a settings group need different titles.
	settings.setValue(QString("%1checked").arg(title()), m_shadeButton->isChecked());
}


void FeatureWidget::readSettings(QSettings & settings) {
	// With no stored value the button's present state is the default, so the button stays as it
	// is.
	bool checked = settings.value(QString("%1checked").arg(title()), m_shadeButton->isChecked()).toBool();
	m_shadeButton->setChecked(checked);
	m_contentWidget->setVisible(checked);
}


void FeatureWidget::collapse() {
	if (!m_contentWidget->isVisibleTo(this))
		return;
	m_contentWidget->hide();
	if (m_shadeButton->isChecked())
		m_shadeButton->setChecked(false);
	m_expanded = false;
	// Keeps the closed panel from taking more height than its title bar. The label is itself
	// capped at TITLE_HEIGHT in the constructor, so this gives 20.
	setMaximumHeight(qMax(TITLE_HEIGHT, m_titleLabel->height()));
	emit collapsed(this);
}


void FeatureWidget::expand() {
	if (m_contentWidget->isVisibleTo(this))
		return;
	// Undoes the cap set by collapse(), which would leave the content no room.
	setMaximumHeight(20000);
	m_contentWidget->show();
	// Siblings are found through the parent's layout; without one nothing else closes. Spacers and
	// other kinds of widget give null in the cast and are passed over. The others emit collapsed()
	// before this panel emits expanded().
	if (m_exclusive) {
		QWidget * p = parentWidget();
		QLayout * lay = p != nullptr ? p->layout() : nullptr;
		if (lay != nullptr) {
			for (int i = 0; i < lay->count(); ++i) {
				FeatureWidget * other = qobject_cast<FeatureWidget *>(lay->itemAt(i)->widget());
				if (other != nullptr && other != this && other->isExclusive())
					other->collapse();
			}
		}
	}
	if (!m_shadeButton->isChecked())
		m_shadeButton->setChecked(true);
	m_expanded = true;
	emit expanded(this);
}


void FeatureWidget::onShadeButtonClicked(bool) {
	if (!m_shadeButton->isVisibleTo(this))
		return;
	// A click cannot close an open exclusive panel; it closes when another exclusive one in its
	// layout opens, or on a direct collapse().
	if (m_expanded && m_exclusive) {
		// the button has toggled itself already: keep the open arrow
		m_shadeButton->setChecked(true);
		return;
	}
	if (m_contentWidget->isVisibleTo(this))
		collapse();
	else
		expand();
}


// Emits the same signal that the constructor connects the recycle button to directly.
void FeatureWidget::on_recycleButton_clicked() {
	emit recycleClicked();
}

} // namespace Pavix
