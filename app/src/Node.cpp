/*
 * Draws a red ball with a grey shadow that can be dragged up and down. Qt asks itemChange() before
 * a move, and the position returned there is the one the node takes. While m_positioning is set,
 * positions pass unchanged; otherwise x is kept and the editor found through the scene's first
 * view limits y and has the last word in nodeMoved().
 */
#include "Node.h"

#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QRadialGradient>

#include "DailyCycleInputWidget.h"

namespace {

bool nearlyEqual(double a, double b) {
	// qFuzzyCompare alone fails next to zero
	if (std::fabs(a - b) <= 1e-12)
		return true;
	return qFuzzyCompare(a, b);
}

}


Node::Node(int index) :
	m_index(index),
	m_hovered(false),
	m_positioning(true)
{
	setFlag(QGraphicsItem::ItemIsMovable);
	// Without this flag Qt does not report position changes to itemChange(), and drags would go
	// unchecked.
	setFlag(QGraphicsItem::ItemSendsGeometryChanges);
	setCacheMode(QGraphicsItem::DeviceCoordinateCache);
	setZValue(5);
	setAcceptHoverEvents(true);
}


QRectF Node::boundingRect() const {
	// Must enclose the ball (-6 to 6) and its shadow (-4 to 8), or parts would be cut off or left
	// behind.
	return QRectF(-8, -8, 16, 16);
}


void Node::paint(QPainter * painter, const QStyleOptionGraphicsItem * /*option*/, QWidget * /*widget*/) {
	painter->setPen(Qt::NoPen);
	painter->setBrush(Qt::darkGray);
	painter->drawEllipse(QRectF(-4, -4, 12, 12));

	QRadialGradient gradient(-2, -2, 6);
	if (m_hovered) {
		gradient.setFocalPoint(0, 0);
		gradient.setColorAt(0, QColor(Qt::red).lighter(160));
		gradient.setColorAt(1, QColor(Qt::darkRed).lighter(160));
	}
	else {
		gradient.setColorAt(0, Qt::red);
		gradient.setColorAt(1, Qt::darkRed);
	}
	painter->setBrush(gradient);
	painter->setPen(QPen(Qt::black, 0));
	painter->drawEllipse(QRectF(-6, -6, 12, 12));
}


void Node::hoverEnterEvent(QGraphicsSceneHoverEvent * event) {
	m_hovered = true;
	update();
	QGraphicsItem::hoverEnterEvent(event);
}


void Node::hoverLeaveEvent(QGraphicsSceneHoverEvent * event) {
	m_hovered = false;
	update();
	QGraphicsItem::hoverLeaveEvent(event);
}


QVariant Node::itemChange(GraphicsItemChange change, const QVariant & value) {
	if (change != QGraphicsItem::ItemPositionChange || scene() == nullptr)
		return QGraphicsItem::itemChange(change, value);
	if (m_positioning)
		return value;
	QPointF newPos = value.toPointF();
	if (nearlyEqual(newPos.x(), pos().x()) && nearlyEqual(newPos.y(), pos().y()))
		return value;
	DailyCycleInputWidget * editor = nullptr;
	if (!scene()->views().isEmpty())
		editor = qobject_cast<DailyCycleInputWidget *>(scene()->views().first()->parentWidget());
	if (editor == nullptr)
		return QPointF(pos().x(), newPos.y());
	// the frame of this node's own editor: editors of other sizes have other frames
	QRectF frame = editor->frameRect();
	// With a frame from 10 to 210, a drag to 250 ends at 210 and one to -5 at 10.
	QPointF adjusted(pos().x(), std::max(frame.top(), std::min(frame.top() + frame.height(), newPos.y())));
	return editor->nodeMoved(this, adjusted);
}
