#ifndef NodeH
#define NodeH

#include <QGraphicsItem>

/*! Round drag handle of one hour in the daily cycle editor. It moves only vertically,
	stays inside the plot frame of its own editor and reports user drags to it.
*/
class Node : public QGraphicsItem {
public:
	explicit Node(int index);

	QRectF boundingRect() const override;
	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

	/*! Hour 0..23. */
	int		m_index;
	bool	m_hovered;
	/*! Set while the editor places the node itself: such moves are no user edits. */
	bool	m_positioning;

protected:
	void hoverEnterEvent(QGraphicsSceneHoverEvent * event) override;
	void hoverLeaveEvent(QGraphicsSceneHoverEvent * event) override;
	QVariant itemChange(GraphicsItemChange change, const QVariant & value) override;
};

#endif // NodeH
