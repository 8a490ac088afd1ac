#include "PageScrollArea.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>

PageScrollArea::PageScrollArea(QWidget * parent) :
	QScrollArea(parent),
	m_parts(nullptr)
{
	setObjectName("pageScrollArea");
	setFrameShape(QFrame::NoFrame);
	setWidgetResizable(true);
	// no stop of its own in the tab chain, and the page's background shows through
	setFocusPolicy(Qt::NoFocus);
	viewport()->setAutoFillBackground(false);
}


PageScrollArea * PageScrollArea::wrapContents(QWidget * page) {
	QLayout * contentLayout = page->layout();
	if (contentLayout == nullptr)
		return nullptr;
	PageScrollArea * area = new PageScrollArea(page);
	QWidget * content = new QWidget;
	content->setObjectName("pageContent");
	// a layout that belongs to a widget moves to another one with the widgets it arranges
	content->setLayout(contentLayout);
	area->setWidget(content);
	QVBoxLayout * pageLayout = new QVBoxLayout(page);
	pageLayout->setContentsMargins(0, 0, 0, 0);
	pageLayout->addWidget(area);

	QBoxLayout * box = qobject_cast<QBoxLayout *>(contentLayout);
	if (box != nullptr && box->direction() == QBoxLayout::LeftToRight) {
		area->m_parts = box;
		// what the parts need changes with what they show (another schedule type, a note)
		content->installEventFilter(area);
	}
	return area;
}


QSize PageScrollArea::sizeHint() const {
	// QScrollArea bounds its hint to a few dozen lines of text; a page asks for all it shows
	if (widget() == nullptr)
		return QScrollArea::sizeHint();
	const int f = 2 * frameWidth();
	QSize s = widget()->sizeHint();
	if (m_parts != nullptr)
		s = s.expandedTo(QSize(sideBySideMinimum().width(), 0));
	return s + QSize(f, f);
}


bool PageScrollArea::eventFilter(QObject * watched, QEvent * event) {
	if (watched == widget() && event->type() == QEvent::LayoutRequest)
		arrangeParts();
	return QScrollArea::eventFilter(watched, event);
}


void PageScrollArea::resizeEvent(QResizeEvent * event) {
	arrangeParts();
	QScrollArea::resizeEvent(event);
}


QSize PageScrollArea::sideBySideMinimum() const {
	int w = 0;
	int h = 0;
	int shown = 0;
	for (int i = 0; i < m_parts->count(); ++i) {
		QLayoutItem * item = m_parts->itemAt(i);
		if (item->isEmpty())
			continue;
		const QSize m = item->minimumSize();
		w += m.width();
		h = qMax(h, m.height());
		++shown;
	}
	int spacing = m_parts->spacing();
	if (spacing < 0)
		spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
	const QMargins margins = m_parts->contentsMargins();
	return QSize(w + qMax(0, shown - 1) * qMax(0, spacing) + margins.left() + margins.right(),
				 h + margins.top() + margins.bottom());
}


void PageScrollArea::arrangeParts() {
	if (m_parts == nullptr)
		return;
	const QSize need = sideBySideMinimum();
	// side by side the parts may still be higher than the area: then a scroll bar takes width
	int room = width() - 2 * frameWidth();
	if (need.height() > height() - 2 * frameWidth())
		room -= verticalScrollBar()->sizeHint().width();
	const QBoxLayout::Direction direction = room >= need.width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
	if (m_parts->direction() != direction)
		m_parts->setDirection(direction);
}
