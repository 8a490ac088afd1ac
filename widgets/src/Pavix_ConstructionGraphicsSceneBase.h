#ifndef Pavix_ConstructionGraphicsSceneBaseH
#define Pavix_ConstructionGraphicsSceneBaseH

#include <vector>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QString>

#include "Pavix_ConstructionLayer.h"

class QGraphicsItem;
class QGraphicsTextItem;
class QPaintDevice;

namespace Pavix {

class GraphicsRectItemWithHatch;
class GraphicsTextItemInRect;

/*! Cross-section sketch of a layered construction. Owns the data, pens and fonts and runs
	the drawing sequence; the orientations are the subclasses. Used on screen (resolution
	factor 1) and for print output. Only setup() draws; every redraw starts from an empty
	scene, so item pointers handed out earlier become invalid.
*/
class ConstructionGraphicsSceneBase : public QGraphicsScene {
	Q_OBJECT
public:
	/*! A marker line at a depth measured from the outer face of the first layer. */
	struct LineMarker {
		/*! Depth in m. */
		double	m_pos = 0;
		/*! Width is multiplied by the resolution factor when drawn. */
		QPen	m_pen;
		/*! Drawn in a framed box next to the line when not empty. */
		QString	m_name;
	};

	/*! Highlighted depth range; both depths 0 means no area. */
	struct AreaMarker {
		double	m_startPos = 0;
		double	m_endPos = 0;
		QPen	m_pen;
		QBrush	m_brush;
	};

	/*! Working record of the dimension drawing. */
	struct LabelProperties {
		QString				m_text;
		QRectF				m_rect;
		bool				m_fits = true;
		QGraphicsTextItem	*m_item = nullptr;
		int					m_index = -1;
	};

	/*! The scene's pen set. */
	struct InternalPens {
		explicit InternalPens(ConstructionGraphicsSceneBase * scene) : m_scene(scene) {}
		/*! Rebuilds all four pens for the background colour. */
		void setPens(const QColor & background);

		ConstructionGraphicsSceneBase	*m_scene;
		QPen							m_dimensionPen;
		QPen							m_boundaryPen;
		QPen							m_cutEdgePen;
		QPen							m_hatchPen;
	};

	/*! The scene's unit legend. */
	struct InternalStringItems {
		explicit InternalStringItems(ConstructionGraphicsSceneBase * scene) : m_scene(scene) {}
		/*! Creates the hidden unit legend item. */
		void setStrings(const QColor & background);

		ConstructionGraphicsSceneBase	*m_scene;
		/*! Owned by the scene's item tree. */
		QGraphicsTextItem				*m_unitText = nullptr;
	};

	/*! device must not be null; it is used for font metrics and text layout (not owned). */
	ConstructionGraphicsSceneBase(bool onScreen, QPaintDevice * device, QObject * parent);
	~ConstructionGraphicsSceneBase() override;

	/*! Stores everything and redraws, unless nothing changed since the last call.
		visibleParts: bit 0 dimensions, bit 1 layer names, bit 2 boundary labels.
		firstLabel belongs beside the first layer of the list, secondLabel beside the last.
	*/
	void setup(QRect frame, QPaintDevice * device, double resolution, const QList<ConstructionLayer> & layers,
			   const QString & firstLabel, const QString & secondLabel, int visibleParts);

	/*! Stores the colour (the next setup redraws when it differs). */
	void setBackground(const QColor & color);
	/*! Stores the marked layer (the next setup redraws when it differs). */
	void markLayer(int index);
	/*! Does not force a redraw. */
	void setAreaMarker(const AreaMarker & marker);
	/*! Does not force a redraw. */
	void removeAreaMarker();
	void addLinemarker(double pos, const QPen & pen, const QString & name);
	void addLinemarker(const LineMarker & marker);
	void clearLineMarkers();

	/*! Text item laid out on the scene's device, in the contrast colour of the background. */
	QGraphicsTextItem * addText(const QString & text, const QFont & font);
	/*! Framed text item: white box, black frame. */
	GraphicsTextItemInRect * addTextInRect(const QString & text, const QFont & font);
	/*! Layer rectangle; when wider than high, line kinds 1 and 2 are exchanged and the
		insulation symbol is drawn rotated. */
	GraphicsRectItemWithHatch * addHatchedRect(double x, double y, double w, double h, HatchingType hatch,
											   int distance, const QPen & hatchPen, const QPen & pen,
											   const QBrush & brush);

	/*! Metres into the unit of the dimension texts. */
	double convertUnit(double metres) const;
	/*! Dimension text: whole number when the fraction is below 0.1, else one decimal. */
	QString dimLabel(double metres) const;

	// Data of the sketch; the view and the report item set the boundary label flag,
	// the tests read the geometry.
	bool						m_verticalBoundaryLabels = false;
	QList<ConstructionLayer>	m_layers;
	QList<LineMarker>			m_lineMarkers;
	AreaMarker					m_areaMarker;
	QFont						m_smallFont;
	QFont						m_largeFont;
	QFont						m_screenSmallFont;
	QFont						m_printSmallFont;
	QFont						m_screenLargeFont;
	QFont						m_printLargeFont;
	/*! Drawing area in scene coordinates; also the scene rectangle. */
	QRectF						m_frame;
	/*! n+1 layer boundaries in pixels (x horizontal, y vertical). */
	std::vector<double>			m_layerPositions;
	int							m_boundaryLabelSize = 0;
	double						m_totalThickness = 0;
	double						m_charHeight = 15;
	double						m_tickSize = 3;
	bool						m_onScreen;
	double						m_resolution = 1;
	/*! Pixels per metre of layer thickness. */
	double						m_scale = 1;
	QPaintDevice				*m_device;
	QColor						m_backgroundColor = QColor(Qt::white);
	InternalPens				m_pens;
	InternalStringItems			m_stringItems;
	QString						m_leadingLabel;
	QString						m_trailingLabel;
	bool						m_showDimensions = true;
	bool						m_showLayerNames = true;
	bool						m_showBoundaryLabels = true;
	int							m_markedLayer = -1;
	/*! Forces the next setup to redraw. */
	bool						m_changed = false;
	/*! 0 mm, 1 cm, 2 m. */
	int							m_unit = 1;

public slots:
	/*! Removes all items, rebuilds pens and unit legend and empties the layers. */
	void clear();

protected:
	virtual void calculatePositions() = 0;
	virtual void drawDimensions() = 0;
	virtual void drawWall() = 0;
	virtual void drawMarkerLines() = 0;
	virtual void drawMarkerArea() = 0;

	/*! Contrast colour of the background for texts and lines. */
	QColor contrast() const;
	/*! "mm", "cm" or "m", the unit of the dimension texts. */
	QString unitName() const;
	/*! Line distance of a layer's own hatching (a marked layer has its own). */
	int hatchDistance(HatchingType hatch) const;
	/*! Tool tip of a layer rectangle: name and thickness. */
	void setLayerToolTip(QGraphicsItem * item, const ConstructionLayer & layer) const;
	/*! Room kept between a face's extension line and a dimension text moved beyond it:
		just clear of the tick strokes. */
	double faceGap() const;
	/*! Adds the thickness texts of all layers (small font) and sorts them into those that fit
		between their layer's dimension lines and the rest; returns the tallest text's height. */
	double addDimensionLabels(QList<LabelProperties> & fitting, QList<LabelProperties> & nonFitting);
};

} // namespace Pavix

#endif // Pavix_ConstructionGraphicsSceneBaseH
