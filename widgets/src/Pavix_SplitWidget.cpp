/*
 * Keeps a binary tree of widgets in which inner nodes are two-child QSplitters and the root alone
 * sits in the zero-margin layout. split() puts a new splitter where a leaf was, and removeWidget()
 * undoes that by moving the sibling into the parent splitter's place. Both treat the root
 * separately, because there m_rootWidget and the layout must change together, while deeper nodes
 * only need the right index in their parent splitter.
 */
#include "Pavix_SplitWidget.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace Pavix {

SplitWidget::SplitWidget(QWidget * parent) :
	QWidget(parent),
	m_rootWidget(nullptr)
{
	m_mainLayout = new QVBoxLayout(this);
	m_mainLayout->setContentsMargins(0, 0, 0, 0);
}


// w must not be the current root or lie inside it, since the old root is destroyed before w is
// used.
void SplitWidget::setRootWidget(QWidget * w) {
	Q_ASSERT(w != nullptr);
	releaseRootWidget(); // the old root goes with the pointer returned
	m_rootWidget = w;
	w->setParent(this);
	m_mainLayout->addWidget(w);
}


std::unique_ptr<QWidget> SplitWidget::releaseRootWidget() {
	if (m_rootWidget == nullptr)
		return nullptr;
	std::unique_ptr<QWidget> w(m_rootWidget);
	m_mainLayout->removeWidget(w.get());
	w->setParent(nullptr);
	m_rootWidget = nullptr;
	return w;
}


void SplitWidget::split(QWidget * w, QWidget * newWidget, Qt::Orientation orientation, bool insertBefore) {
	w->hide();
	QSplitter * parentSplitter = qobject_cast<QSplitter *>(w->parentWidget());
	bool isSecond = false;
	if (parentSplitter != nullptr) {
		Q_ASSERT(parentSplitter->count() == 2);
		// The side is read now, because s->addWidget(w) takes w out of this splitter.
		isSecond = (parentSplitter->widget(1) == w);
	}
	// A horizontal dividing line needs a vertical QSplitter, which stacks its children.
	Qt::Orientation splitterOrientation = (orientation == Qt::Horizontal) ? Qt::Vertical : Qt::Horizontal;
	QSplitter * s = new QSplitter(splitterOrientation, w->parentWidget());
	s->setChildrenCollapsible(false);
	bool wasRoot = (w == m_rootWidget);
	if (wasRoot)
		m_mainLayout->removeWidget(w);
	s->addWidget(w);
	if (insertBefore)
		s->insertWidget(0, newWidget);
	else
		s->addWidget(newWidget);

	if (wasRoot) {
		m_rootWidget = s;
		m_mainLayout->addWidget(s);
	}
	else {
		Q_ASSERT(parentSplitter != nullptr);
		parentSplitter->insertWidget(isSecond ? 1 : 0, s);
	}
	w->show();
	// Equal weights; QSplitter scales them to the real space, so both sides get the same share.
	s->setSizes(QList<int>() << 1 << 1);
}


void SplitWidget::removeWidget(QWidget * w) {
	Q_ASSERT(w != m_rootWidget);
	QSplitter * parentSplitter = qobject_cast<QSplitter *>(w->parentWidget());
	Q_ASSERT(parentSplitter != nullptr && parentSplitter->count() == 2);
	QWidget * sibling = parentSplitter->widget(0) == w ? parentSplitter->widget(1) : parentSplitter->widget(0);
	if (parentSplitter == m_rootWidget) {
		m_mainLayout->removeWidget(parentSplitter);
		// The sibling must leave the splitter first: the delete destroys whatever is still a
		// child, which is how w goes.
		sibling->setParent(this);
		m_mainLayout->addWidget(sibling);
		delete parentSplitter;
		m_rootWidget = sibling;
	}
	else {
		QSplitter * grandParent = qobject_cast<QSplitter *>(parentSplitter->parentWidget());
		Q_ASSERT(grandParent != nullptr);
		// The index is taken while the old splitter still holds its place.
		bool isSecond = (grandParent->widget(1) == parentSplitter);
		sibling->setParent(grandParent);
		delete parentSplitter;
		grandParent->insertWidget(isSecond ? 1 : 0, sibling);
	}
	// re-parenting hides a widget
	sibling->show();
}


QWidget * SplitWidget::neighbor(QWidget * w) {
	if (w == m_rootWidget)
		return nullptr;
	QSplitter * parentSplitter = qobject_cast<QSplitter *>(w->parentWidget());
	if (parentSplitter == nullptr)
		return nullptr;
	int idx = parentSplitter->indexOf(w);
	QWidget * sibling = parentSplitter->widget(idx == 0 ? 1 : 0);
	if (sibling == nullptr)
		return nullptr;
	QSplitter * s = qobject_cast<QSplitter *>(sibling);
	if (s != nullptr)
		return searchWidget(s);
	return sibling;
}


QWidget * SplitWidget::searchWidget(QSplitter * s) {
	QWidget * w = s;
	while (QSplitter * sp = qobject_cast<QSplitter *>(w)) {
		w = sp->widget(0);
		if (w == nullptr)
			return nullptr;
	}
	return w;
}


QWidget * SplitWidget::child(QSplitter * s, bool first) {
	Q_ASSERT(s->count() == 2);
	return s->widget(first ? 0 : 1);
}


bool SplitWidget::hasChilds(const QWidget * w) const {
	const QSplitter * s = qobject_cast<const QSplitter *>(w);
	if (s == nullptr)
		return false;
	Q_ASSERT(s->count() > 0);
	return true;
}

} // namespace Pavix
