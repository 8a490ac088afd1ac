#ifndef Pavix_GraphicsTextItemInRectH
#define Pavix_GraphicsTextItemInRectH

#include <QColor>
#include <QGraphicsTextItem>
#include <QPen>

namespace Pavix {

/*! Text item drawn inside a framed box (the texts of marker lines). */
class GraphicsTextItemInRect : public QGraphicsTextItem {
public:
	explicit GraphicsTextItemInRect(const QString & text, QGraphicsItem * parent = nullptr);
	~GraphicsTextItemInRect() override;

	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

	QColor		m_boxColor = QColor(Qt::white);
	QPen		m_framePen = QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
	/*! Distance between the text's bounding rectangle and the box, in pixels. */
	double		m_margin = 2;
};

} // namespace Pavix

#endif // Pavix_GraphicsTextItemInRectH
