/*
 * Shows a header button that opens and closes a frame by animating the frame's maximum height. The
 * inner widgets are built once, on the first title, content or show, so that a layout set before
 * then can be moved into the frame. From then on the button's checked state is in charge: a change
 * runs the toggle slot, which starts an animation, and its end settles the frame and emits the
 * signal. A spacer takes up the free height while the frame is closed.
 */
#include "Pavix_ExpandableWidget.h"

#include <memory>

#include <QFrame>
#include <QGridLayout>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace Pavix {

namespace {

// Qt's own upper limit for widget sizes; as a maximum height it means no limit.
const int MAX_HEIGHT = 16777215;

// Window colour lightened by 14 per channel; invalid when a channel would overflow.
QColor lightened(const QColor & c) {
	if (c.red() + 14 > 255 || c.green() + 14 > 255 || c.blue() + 14 > 255)
		return QColor();
	return QColor(c.red() + 14, c.green() + 14, c.blue() + 14);
}

} // namespace


ExpandableWidget::ExpandableWidget(QWidget * parent) :
	QWidget(parent),
	m_headerLayout(nullptr),
	m_mainLayout(nullptr),
	m_toolButton(nullptr),
	m_contentFrame(nullptr),
	m_animation(nullptr),
	m_animationDuration(250),
	m_expanded(false),
	m_layoutBuilt(false)
{
}


ExpandableWidget::~ExpandableWidget() {
	// the layout only borrows the spacer: taken back, it cannot be deleted twice
	if (m_spacer != nullptr)
		m_mainLayout->removeItem(m_spacer.get());
}


void ExpandableWidget::setTitle(const QString & title) {
	m_title = title;
	initLayout();
	m_toolButton->setText(title);
}


void ExpandableWidget::setExpanded(bool expanded) {
	m_expanded = expanded;
	// Before the layout is built only the flag is kept, and initLayout() reads it; afterwards the
	// button's toggled signal starts the animation.
	if (m_layoutBuilt && m_toolButton->isChecked() != expanded)
		m_toolButton->setChecked(expanded);
}


void ExpandableWidget::setContentWidget(QWidget * w) {
	initLayout();
	QLayout * lay = m_contentFrame->layout();
	// takeAt() gives null once the layout is empty, which ends the loop. A container that took
	// over an earlier layout goes here too, with the widgets it holds.
	while (std::unique_ptr<QLayoutItem> item{lay->takeAt(0)})
		delete item->widget(); // the old content, a child of the frame
	if (w != nullptr)
		lay->addWidget(w);
}


bool ExpandableWidget::eventFilter(QObject * watched, QEvent * event) {
	return QObject::eventFilter(watched, event);
}


void ExpandableWidget::showEvent(QShowEvent * event) {
	initLayout();
	QWidget::showEvent(event);
}


void ExpandableWidget::initLayout() {
	if (m_layoutBuilt)
		return;
	m_layoutBuilt = true;

	QWidget * container = nullptr;
	// A widget can hold one layout only, so the items of an existing one move to a container
	// first. Adding them to its layout also makes their widgets children of the container.
	if (QLayout * old = layout()) {
		container = new QWidget(this);
		if (QGridLayout * grid = qobject_cast<QGridLayout *>(old)) {
			QGridLayout * newGrid = new QGridLayout(container);
			newGrid->setContentsMargins(0, 0, 0, 0);
			while (grid->count() > 0) {
				int row, col, rowSpan, colSpan;
				// The cell must be read before takeAt(), which drops the item; index 0 serves each
				// time because the rest move up.
				grid->getItemPosition(0, &row, &col, &rowSpan, &colSpan);
				std::unique_ptr<QLayoutItem> item(grid->takeAt(0));
				if (QWidget * w = item->widget())
					newGrid->addWidget(w, row, col, rowSpan, colSpan);
				else if (QLayout * l = item->layout()) {
					item.release(); // a layout is its own item
					l->setParent(nullptr);
					newGrid->addLayout(l, row, col, rowSpan, colSpan);
				}
				else
					newGrid->addItem(item.release(), row, col, rowSpan, colSpan);
			}
		}
		else {
			QVBoxLayout * vbox = new QVBoxLayout(container);
			vbox->setContentsMargins(0, 0, 0, 0);
			vbox->setSpacing(0);
			while (std::unique_ptr<QLayoutItem> item{old->takeAt(0)}) {
				if (QWidget * w = item->widget())
					vbox->addWidget(w);
				else if (QLayout * l = item->layout()) {
					item.release(); // a layout is its own item
					l->setParent(nullptr);
					vbox->addLayout(l);
				}
				else
					vbox->addItem(item.release());
			}
		}
		delete old; // a child of this widget; it must go before the new layout is set
	}

	m_toolButton = new QToolButton(this);
	m_toolButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
	m_toolButton->setArrowType(m_expanded ? Qt::DownArrow : Qt::RightArrow);
	m_toolButton->setCheckable(true);
	m_toolButton->setChecked(m_expanded);
	m_toolButton->setAutoRaise(true);
	m_toolButton->setText(m_title);

	m_contentFrame = new QFrame(this);
	m_contentFrame->setFrameShape(QFrame::NoFrame);
	m_contentFrame->setAutoFillBackground(true);
	QColor background = lightened(palette().color(QPalette::Window));
	QColor border = palette().color(QPalette::Shadow);
	// Style sheets write the namespace separator :: as --, and the child selector keeps the style
	// to direct QFrame children.
	m_contentFrame->setStyleSheet(QString("Pavix--ExpandableWidget > QFrame {  border: 0px solid %2;  border-radius: 5px;  background-color: %1;}")
								  .arg(background.name(), border.name()));
	m_contentFrame->setVisible(m_expanded);
	QVBoxLayout * frameLayout = new QVBoxLayout(m_contentFrame);
	frameLayout->setContentsMargins(6, 6, 6, 6);
	m_contentFrame->setMaximumHeight(m_expanded ? MAX_HEIGHT : 0);

	m_headerLayout = new QHBoxLayout;
	m_headerLayout->addWidget(m_toolButton);
	m_headerLayout->addStretch();
	m_mainLayout = new QVBoxLayout(this);
	m_mainLayout->addLayout(m_headerLayout);
	m_mainLayout->addWidget(m_contentFrame, 1);
	m_mainLayout->setContentsMargins(0, 0, 0, 0);
	m_mainLayout->setSpacing(5);

	m_spacer.reset(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
	if (!m_expanded)
		m_mainLayout->addItem(m_spacer.get());

	// Connected after setChecked() above, so building an already expanded widget starts no
	// animation.
	connect(m_toolButton, &QToolButton::toggled, this, &ExpandableWidget::onToggled);

	if (container != nullptr)
		frameLayout->addWidget(container);
}


void ExpandableWidget::onToggled(bool checked) {
	// The flag changes at once, while expanded() and collapsed() follow only when the animation
	// ends.
	m_expanded = checked;
	int startHeight, endHeight;
	if (checked) {
		m_toolButton->setArrowType(Qt::DownArrow);
		if (m_animation != nullptr) {
			// A closing animation may still be running. Its handler is cut off first, so that it
			// cannot hide the frame that is being opened.
			m_animation->disconnect(this);
			m_animation->stop();
			m_mainLayout->removeItem(m_spacer.get());
			m_animation->deleteLater();
			m_animation = nullptr;
		}
		m_contentFrame->show();
		startHeight = 0;
		endHeight = m_contentFrame->sizeHint().height();
	}
	else {
		m_toolButton->setArrowType(Qt::RightArrow);
		if (m_animation != nullptr) {
			m_animation->disconnect(this);
			m_animation->stop();
			m_contentFrame->setMaximumHeight(0);
			m_animation->deleteLater();
			m_animation = nullptr;
		}
		// An interrupted opening may have left the spacer in place; removing it first keeps it in
		// the layout just once.
		m_mainLayout->removeItem(m_spacer.get());
		m_mainLayout->addItem(m_spacer.get());
		startHeight = m_contentFrame->sizeHint().height();
		endHeight = 0;
	}

	QPropertyAnimation * anim = new QPropertyAnimation(m_contentFrame, "maximumHeight", this);
	m_animation = anim;
	anim->setDuration(m_animationDuration);
	anim->setEasingCurve(QEasingCurve::InOutQuad);
	anim->setStartValue(startHeight);
	anim->setEndValue(endHeight);
	connect(anim, &QPropertyAnimation::finished, this, [this, checked]() {
		// The end value was the size hint at the start, so the limit is lifted for content that
		// grows later. The pointer is cleared because the animation deletes itself when stopped.
		if (checked) {
			m_contentFrame->setMaximumHeight(MAX_HEIGHT);
			m_mainLayout->removeItem(m_spacer.get());
			m_animation = nullptr;
			emit expanded();
		}
		else {
			m_contentFrame->hide();
			m_animation = nullptr;
			emit collapsed();
		}
	});
	anim->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace Pavix
