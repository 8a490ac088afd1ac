/*
 * Stacks pages in a vertical layout, each a clickable header above a content widget that opens and
 * closes. addPage() builds a page and uses its index as the id of its labels, so that
 * onLabelClicked() can tell from the sender which page is meant. A click on another page goes to
 * setCurrentIndex(), a click on the current one toggles it in place. Both adjust the arrow, the
 * stretch factors and the filler widget, which takes up the free height after a click has closed
 * the current page.
 */
#include "Pavix_ToolBox.h"

#include <memory>
#include <utility>

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

#include "Pavix_ClickableLabel.h"
#include "Pavix_FontWeight.h"
#include "Pavix_TooltipLabel.h"

namespace Pavix {

namespace {

// 16 x 16 logical pixels at the widget's device pixel ratio, mode normal, state off.
QPixmap labelPixmap(const QIcon & icon, qreal dpr) {
	// At a ratio of 1.5 a size of 24 x 24 is requested; the ratio set on the result makes the
	// label count it in logical pixels.
	QPixmap pm = icon.pixmap(QSize(qRound(16 * dpr), qRound(16 * dpr)), QIcon::Normal, QIcon::Off);
	pm.setDevicePixelRatio(dpr);
	return pm;
}

} // namespace

// m_currentIndex starts at the largest unsigned value, which stands for no page. m_filler is null
// until the first addPage(), and setCurrentIndex() uses it without a test, so a page must exist
// before that call.
ToolBox::ToolBox(QWidget * parent) :
	QWidget(parent),
	m_enableMultiplePages(false),
	m_currentIndex(static_cast<unsigned int>(-1)),
	m_arrowRight(":/gfx/tool-box/arrow-right.svg"),
	m_arrowDown(":/gfx/tool-box/arrow-down.svg"),
	m_filler(nullptr)
{
	m_layout = new QVBoxLayout(this);
	m_layout->setSpacing(2);
}


ToolBox::~ToolBox() = default;


void ToolBox::setArrow(ClickableLabel * label, bool expanded) {
	const QIcon & icon = expanded ? m_arrowDown : m_arrowRight;
	label->setPixmap(labelPixmap(icon, devicePixelRatioF()));
}


// The index n goes into the label ids, the object names and the check box handler, so a page must
// keep its position in m_pages for good. widget must not be null and ends up as a child of the
// page's frame, which then deletes it. icon may be null; it is only read during the call and stays
// with the caller.
void ToolBox::addPage(const QString & title, QWidget * widget, QIcon * icon) {
	unsigned int n = static_cast<unsigned int>(m_pages.size());
	std::unique_ptr<Page> ownedPage(new Page);
	Page * page = ownedPage.get();

	QVBoxLayout * pageLayout = new QVBoxLayout;
	pageLayout->setContentsMargins(0, 0, 0, 0);
	pageLayout->setSpacing(0);
	QHBoxLayout * headerLayout = new QHBoxLayout;
	headerLayout->setContentsMargins(6, 6, 2, 6);

	page->m_arrowLabel = new ClickableLabel(int(n), QString(), this);
	setArrow(page->m_arrowLabel, false);
	page->m_arrowLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	headerLayout->addWidget(page->m_arrowLabel);

	if (icon != nullptr) {
		page->m_iconLabel = new ClickableLabel(int(n), QString(), this);
		page->m_iconLabel->setPixmap(labelPixmap(*icon, devicePixelRatioF()));
		page->m_iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
		headerLayout->addWidget(page->m_iconLabel);
	}

	page->m_checkBox = new QCheckBox(this);
	page->m_checkBox->setFocusPolicy(Qt::NoFocus);
	page->m_checkBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	page->m_checkBox->hide();
	headerLayout->addWidget(page->m_checkBox, 0, Qt::AlignVCenter);

	page->m_colorStripe = new QFrame(this);
	page->m_colorStripe->setObjectName(QString("ColorStripe%1").arg(n));
	page->m_colorStripe->setFrameShape(QFrame::NoFrame);
	page->m_colorStripe->setFixedSize(4, 16);
	page->m_colorStripe->hide();
	headerLayout->addWidget(page->m_colorStripe, 0, Qt::AlignVCenter);

	page->m_label = new ClickableLabel(int(n), title, this);
	QFont f = page->m_label->font();
	f.setPointSize(10);
	setFontWeight(f, 700);
	page->m_label->setFont(f);
	page->m_label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
	headerLayout->addWidget(page->m_label);

	page->m_tooltipLabel = new TooltipLabel(this);
	page->m_tooltipLabel->setContentsMargins(0, 0, 0, 0);
	page->m_tooltipLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	page->m_tooltipLabel->hide();
	headerLayout->addWidget(page->m_tooltipLabel);
	headerLayout->addStretch();

	// Created without a parent: setLayout() makes the header's labels its children, and the later
	// setLayout() on m_verticalFrame adopts this frame together with the content widget.
	page->m_headerFrame = new QFrame;
	page->m_headerFrame->setFrameShape(QFrame::Box);
	page->m_headerFrame->setObjectName("Header");
	page->m_headerFrame->setLayout(headerLayout);
	pageLayout->addWidget(page->m_headerFrame);

	// Replaces the margins of the content's own layout, so that layout must be set before the page
	// is added.
	if (QLayout * wl = widget->layout())
		wl->setContentsMargins(9, 2, 9, 9);
	pageLayout->addWidget(widget);

	page->m_verticalFrame = new QFrame(this);
	page->m_verticalFrame->setObjectName(QString("vFrame%1").arg(n));
	page->m_verticalFrame->setFrameShape(QFrame::Box);
	page->m_verticalFrame->setLayout(pageLayout);
	m_layout->addWidget(page->m_verticalFrame);

	// earlier fillers stay in the layout, hidden
	m_filler = new QWidget(this);
	m_filler->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
	m_layout->addWidget(m_filler);
	m_filler->hide();

	page->m_widget = widget;
	page->m_toolBox = this;
	page->m_label->setActive(false);
	// Only the owning pointer moves, so page stays usable below. The entry must exist before
	// setCurrentIndex() looks it up.
	m_pages.push_back(std::move(ownedPage));

	connect(page->m_arrowLabel, &ClickableLabel::clicked, this, &ToolBox::onLabelClicked);
	connect(page->m_label, &ClickableLabel::clicked, this, &ToolBox::onLabelClicked);
	if (page->m_iconLabel != nullptr)
		connect(page->m_iconLabel, &ClickableLabel::clicked, this, &ToolBox::onLabelClicked);
	// Runs for clicks and for setPageChecked() alike, and keeps the enabled state of the content
	// in step with the box.
	connect(page->m_checkBox, &QCheckBox::toggled, this, [this, n](bool checked) {
		m_pages[n]->m_widget->setEnabled(checked);
		emit pageCheckedChanged(n, checked);
	});

	updatePageBackgroundColorFromStyle();
	// With one open page at a time, this hides the new content and selects page 0 again, whichever
	// page was current, and emits indexChanged(0) for each page added.
	setCurrentIndex(0);
}


// index must be below the number of pages; here and in the other methods Q_ASSERT tests this only
// in builds with assertions enabled.
QWidget * ToolBox::widget(unsigned int index) const {
	Q_ASSERT(index < static_cast<unsigned int>(m_pages.size()));
	return m_pages[index]->m_widget;
}


// In single-page mode all pages are closed first and then the given one is opened, so it does not
// matter which were open. With multiple pages enabled the call toggles the given page and leaves
// the others alone. indexChanged() is emitted even if the index stays the same.
void ToolBox::setCurrentIndex(unsigned int index) {
	Q_ASSERT(index < static_cast<unsigned int>(m_pages.size()));
	m_currentIndex = index;
	Page * current = m_pages[index].get();
	if (!m_enableMultiplePages) {
		for (const std::unique_ptr<Page> & p : m_pages) {
			p->m_widget->hide();
			setArrow(p->m_arrowLabel, false);
			p->m_label->setActive(false);
		}
		current->m_widget->show();
		setArrow(current->m_arrowLabel, true);
		current->m_label->setActive(true);
	}
	else {
		bool open = current->m_widget->isVisibleTo(this);
		current->m_widget->setVisible(!open);
		setArrow(current->m_arrowLabel, !open);
		current->m_label->setActive(!open);
	}
	m_filler->hide();
	updatePageBackgroundColorFromStyle();
	updateStretchFactors();
	emit indexChanged(m_currentIndex);
}


// Works only as a slot, since it needs sender(). Suppose page 0 is open in single-page mode and
// the title of page 2 is clicked: 2 differs from m_currentIndex, so setCurrentIndex(2) opens it. A
// second click closes page 2, which remains current and emits nothing; a third opens it again and
// emits indexChanged(2).
void ToolBox::onLabelClicked() {
	ClickableLabel * label = qobject_cast<ClickableLabel *>(sender());
	if (label == nullptr)
		return;
	unsigned int index = static_cast<unsigned int>(label->id());
	if (index != m_currentIndex) {
		setCurrentIndex(index);
		return;
	}
	Page * p = m_pages[index].get();
	// relative to the tool box, so that the toggle works before it is shown, too
	bool becomesVisible = !p->m_widget->isVisibleTo(this);
	p->m_widget->setVisible(becomesVisible);
	setArrow(p->m_arrowLabel, becomesVisible);
	m_filler->setVisible(!becomesVisible);
	updateStretchFactors();
	if (becomesVisible)
		emit indexChanged(m_currentIndex);
}


// Hides or shows the whole page including its header. The current index and the open state of the
// content stay as they are.
void ToolBox::setPageVisibility(int index, bool visible) {
	Q_ASSERT(index >= 0 && index < static_cast<int>(m_pages.size()));
	m_pages[index]->m_verticalFrame->setVisible(visible);
}


void ToolBox::setPageToolTip(unsigned int index, const QString & text) {
	Q_ASSERT(index < static_cast<unsigned int>(m_pages.size()));
	TooltipLabel * l = m_pages[index]->m_tooltipLabel;
	l->setVisible(!text.isEmpty());
	l->setTooltipText(text);
}


void ToolBox::setPageCheckable(unsigned int index, bool checkable, const QString & toolTip) {
	Q_ASSERT(index < static_cast<unsigned int>(m_pages.size()));
	Page * p = m_pages[index].get();
	p->m_checkBox->setToolTip(toolTip);
	p->m_checkBox->setVisible(checkable);
	// A page that is not checkable is always enabled. The box starts unchecked, so making a new
	// page checkable disables its content until the box is checked. No pageCheckedChanged() is
	// emitted here.
	p->m_widget->setEnabled(!checkable || p->m_checkBox->isChecked());
}


void ToolBox::setPageChecked(unsigned int index, bool checked) {
	Q_ASSERT(index < static_cast<unsigned int>(m_pages.size()));
	// The toggled() handler from addPage() does the rest; as Qt emits it only on a change, setting
	// the same state again has no effect.
	m_pages[index]->m_checkBox->setChecked(checked);
}


bool ToolBox::isPageChecked(unsigned int index) const {
	Q_ASSERT(index < static_cast<unsigned int>(m_pages.size()));
	return m_pages[index]->m_checkBox->isChecked();
}


void ToolBox::setPageColor(unsigned int index, const QColor & colour) {
	Q_ASSERT(index < static_cast<unsigned int>(m_pages.size()));
	QFrame * stripe = m_pages[index]->m_colorStripe;
	if (colour.isValid()) {
		// The object name limits the rule to this stripe. name() has the form #rrggbb, so an alpha
		// value in colour is dropped.
		stripe->setStyleSheet(QString("QFrame#%1 { background-color: %2; border-radius: 2px; }")
							  .arg(stripe->objectName(), colour.name()));
		stripe->show();
	}
	else {
		stripe->hide();
		stripe->setStyleSheet(QString());
	}
}


// Reads the application palette anew on each call, so a changed palette shows after the next
// addPage() or setCurrentIndex(). Style sheets also apply to child widgets; the selectors by
// object name keep frame rules off the page content.
void ToolBox::updatePageBackgroundColorFromStyle() {
	QPalette pal = QGuiApplication::palette();
	QColor window = pal.color(QPalette::Window);
	QColor background;
	if (window.red() + 14 <= 255 && window.green() + 14 <= 255 && window.blue() + 14 <= 255)
		background = QColor(window.red() + 14, window.green() + 14, window.blue() + 14);
	QColor border = pal.color(QPalette::Shadow);
	for (const std::unique_ptr<Page> & p : m_pages) {
		p->m_verticalFrame->setStyleSheet(QString("QFrame#%1 {border-radius: 5px; background-color: %2; border: 0px solid %3}")
										  .arg(p->m_verticalFrame->objectName(), background.name(), border.name()));
		p->m_headerFrame->setStyleSheet(QString("QFrame#Header {border-radius: 5px; background-color: %1; border: 0px solid %3}")
										.arg(background.name(), border.name()));
	}
}


// Open pages get stretch 1 and share the spare height, closed ones get 0. It reads the visibility
// of the content widgets, so it must run after they have been shown or hidden.
void ToolBox::updateStretchFactors() {
	for (const std::unique_ptr<Page> & p : m_pages)
		m_layout->setStretchFactor(p->m_verticalFrame, p->m_widget->isVisible() ? 1 : 0);
}

} // namespace Pavix
