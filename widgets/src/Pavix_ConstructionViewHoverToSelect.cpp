#include "Pavix_ConstructionViewHoverToSelect.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLinearGradient>
#include <QMouseEvent>

namespace Pavix {

namespace {
const int VIEW_MARGIN = 5; // the construction view's margin
}


ConstructionViewHoverToSelect::ConstructionViewHoverToSelect(QWidget * parent) :
	ConstructionView(parent),
	m_editIcon(":/gfx/master/editscene_green.png"),
	m_hoverColor("#a08918")
{
}


void ConstructionViewHoverToSelect::setHoverProperties(const QPixmap & editIcon, QColor hoverColor) {
	m_editIcon = editIcon;
	m_hoverColor = hoverColor;
}


QGraphicsItem * ConstructionViewHoverToSelect::addCenteredIcon(const QRectF & r) {
	checkScene();
	QGraphicsPixmapItem * item = constructionScene()->addPixmap(m_editIcon);
	QSizeF s = QSizeF(m_editIcon.size()) / m_editIcon.devicePixelRatio();
	item->setPos(r.center() - QPointF(s.width() / 2, s.height() / 2));
	return item;
}


void ConstructionViewHoverToSelect::checkScene() {
	// setData() replaces the scene, which takes our items with it
	if (m_itemScene.isNull() || m_itemScene.data() != constructionScene()) {
		m_iconItem = nullptr;
		m_veilItem = nullptr;
		m_itemScene = constructionScene();
	}
}


void ConstructionViewHoverToSelect::removeItem(QGraphicsItem *& item) {
	checkScene();
	// a relayout clears the scene and deletes the items with it: only touch what is still there
	QGraphicsScene * scene = constructionScene();
	if (item != nullptr && scene != nullptr && scene->items().contains(item)) {
		scene->removeItem(item);
		delete item;
	}
	item = nullptr;
}


void ConstructionViewHoverToSelect::updateEditIcon() {
	QGraphicsScene * scene = constructionScene();
	if (!layers().isEmpty() || scene == nullptr || !isEnabled())
		return;
	scene->setSceneRect(QRectF(VIEW_MARGIN, VIEW_MARGIN, width() - 2 * VIEW_MARGIN, height() - 2 * VIEW_MARGIN));
	removeItem(m_iconItem); // never more than one icon
	m_iconItem = addCenteredIcon(scene->sceneRect());
}


#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void ConstructionViewHoverToSelect::enterEvent(QEnterEvent * event) {
#else
void ConstructionViewHoverToSelect::enterEvent(QEvent * event) {
#endif
	QGraphicsScene * scene = constructionScene();
	if (scene != nullptr && isEnabled()) {
		// a leave that never arrived must not leave items behind
		removeItem(m_iconItem);
		removeItem(m_veilItem);
		QColor veil = m_readOnly ? QColor("#727571") : m_hoverColor;
		veil.setAlpha(200);
		QRectF r = scene->sceneRect();
		QLinearGradient grad(r.topLeft(), r.bottomRight());
		QColor white("#ffffff");
		white.setAlpha(0);
		grad.setColorAt(0, white);
		grad.setColorAt(1, veil);
		const double dx = r.width() * 0.1;
		const double dy = r.height() * 0.1;
		checkScene();
		m_veilItem = scene->addRect(r.adjusted(-dx, -dy, dx, dy), Qt::NoPen, QBrush(grad));
		if (!m_readOnly)
			m_iconItem = addCenteredIcon(r);
		viewport()->update();
	}
	ConstructionView::enterEvent(event);
}


void ConstructionViewHoverToSelect::leaveEvent(QEvent * event) {
	if (constructionScene() != nullptr && isEnabled()) {
		removeItem(m_iconItem);
		removeItem(m_veilItem);
	}
	ConstructionView::leaveEvent(event);
}


void ConstructionViewHoverToSelect::mouseReleaseEvent(QMouseEvent * event) {
	if (!m_readOnly)
		emit sceneClicked();
	QGraphicsView::mouseReleaseEvent(event);
}

} // namespace Pavix
