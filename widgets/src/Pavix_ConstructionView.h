#ifndef Pavix_ConstructionViewH
#define Pavix_ConstructionViewH

#include <memory>

#include <QColor>
#include <QGraphicsView>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "Pavix_ConstructionGraphicsSceneBase.h"
#include "Pavix_ConstructionLayer.h"

class QIODevice;
class QPrinter;

namespace Pavix {

/*! Shows a construction sketch on screen, lays it out for its own size, lets the user
	select a layer by clicking it, and prints or exports the sketch.
	Every setData() replaces the scene, so item pointers and the selection do not survive it.
*/
class ConstructionView : public QGraphicsView {
	Q_OBJECT
public:
	/*! Standard colours the application gives to the first twelve layers. */
	static const QColor ColorList[12];

	explicit ConstructionView(QWidget * parent = nullptr);
	~ConstructionView() override;

	/*! Replaces the scene and lays it out. device (not null) is used for text layout.
		Set m_firstLabel and m_secondLabel before. */
	void setData(QPaintDevice * device, const QList<ConstructionLayer> & layers, double resolution,
				 int visibleParts, bool horizontal);
	/*! Lays the scene out for the current size and shows the view. */
	void updateView();
	void clear();

	// forwarded to the scene without redrawing
	void setBackground(const QColor & color);
	void markLayer(int index);
	void setAreaMarker(const ConstructionGraphicsSceneBase::AreaMarker & marker);
	void removeAreaMarker();

	// forwarded to the scene, then redrawn
	void clearLineMarkers();
	void addLinemarker(double pos, const QPen & pen, const QString & name);
	/*! Ignored for an index outside the layer list. */
	void changeLayerColor(int index, const QColor & color);

	void deselectItems();

	/*! Prints on an A4 page of the printer. */
	void print(QPrinter * printer);
	/*! The sketch at the printable width of an A4 page at screen resolution. */
	QPixmap createPixmap();
	/*! Writes the sketch as SVG, sized as createPixmap(). */
	void createSvg(QIODevice * device);

	const QList<ConstructionLayer> & layers() const { return m_layers; }
	int selectedLayer() const { return m_selectedLayer; }
	ConstructionGraphicsSceneBase * constructionScene() const { return m_scene.get(); }

	QString		m_firstLabel;
	QString		m_secondLabel;
	/*! Copied into the scene before every layout. */
	bool		m_verticalBoundaryLabels = false;

signals:
	void layerSelected(int index);
	void layerDoubleClicked(int index);
	void resized(QRect rect);

public slots:
	void selectLayer(int index);
	void sceneSelectionChanged();
	void sceneDoubleClicked();

protected:
	void mousePressEvent(QMouseEvent * event) override;
	void mouseDoubleClickEvent(QMouseEvent * event) override;
	void paintEvent(QPaintEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;

private:
	std::unique_ptr<ConstructionGraphicsSceneBase> createScene(bool onScreen, QPaintDevice * device) const;
	/*! Frame for a view of the given size, m_margin pixels free on every side. */
	QRect frameFor(const QSize & size) const;
	/*! Selectable layer rectangle under a view position, or null. */
	QGraphicsItem * layerItemAt(const QPoint & pos) const;
	void selectItem(QGraphicsItem * item);
	/*! Size of the output of the exports for an A4 page of the printer. */
	QSize exportSize(QPrinter & printer) const;
	void renderSketch(QPainter & painter, QPaintDevice * device, const QSize & size);

	QList<ConstructionLayer>		m_layers;
	std::unique_ptr<ConstructionGraphicsSceneBase>	m_scene;
	int								m_margin = 5;
	QPaintDevice					*m_device = nullptr;
	double							m_resolution = 1;
	int								m_selectedLayer = -1;
	int								m_visibleParts = 7;
	bool							m_horizontal = true;
	/*! Viewport size at the last layout; the resize threshold is measured against it. */
	QSize							m_layoutSize;
};

} // namespace Pavix

#endif // Pavix_ConstructionViewH
