#ifndef Pavix_ConstructionViewHoverToSelectH
#define Pavix_ConstructionViewHoverToSelectH

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QGraphicsScene>

#include "Pavix_ConstructionView.h"

class QGraphicsItem;

namespace Pavix {

/*! Construction cross-section that lays a coloured veil and an edit icon over the drawing while
	hovered and reports clicks.
*/
class ConstructionViewHoverToSelect : public ConstructionView {
	Q_OBJECT
public:
	explicit ConstructionViewHoverToSelect(QWidget * parent = nullptr);

	void setHoverProperties(const QPixmap & editIcon, QColor hoverColor);
	/*! An empty, enabled view with a scene shows the edit icon alone. */
	void updateEditIcon();

	QGraphicsItem * iconItem() const { return m_iconItem; }
	QGraphicsItem * veilItem() const { return m_veilItem; }

	/*! Hovering shows a grey veil without icon and clicks are not reported. */
	bool	m_readOnly = false;

signals:
	void sceneClicked();

protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	void enterEvent(QEnterEvent * event) override;
#else
	void enterEvent(QEvent * event) override;
#endif
	void leaveEvent(QEvent * event) override;
	void mouseReleaseEvent(QMouseEvent * event) override;

private:
	QGraphicsItem * addCenteredIcon(const QRectF & r);
	void removeItem(QGraphicsItem *& item);
	/*! Forgets item pointers that died with a replaced scene. */
	void checkScene();

	QPixmap			m_editIcon;
	QColor			m_hoverColor;
	QGraphicsItem *	m_iconItem = nullptr;
	QGraphicsItem *	m_veilItem = nullptr;
	/*! Scene that holds the two items. */
	QPointer<QGraphicsScene>	m_itemScene;
};

} // namespace Pavix

#endif // Pavix_ConstructionViewHoverToSelectH
