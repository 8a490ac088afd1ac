#ifndef Pavix_ConstructionViewSetup1DH
#define Pavix_ConstructionViewSetup1DH

#include <QColor>
#include <QList>
#include <QString>

#include "Pavix_ConstructionGraphicsSceneBase.h"
#include "Pavix_ConstructionLayer.h"

namespace Pavix {

/*! Everything needed to draw one construction sketch for print output. */
struct ConstructionViewSetup1D {
	QList<ConstructionLayer>							m_layers;
	/*! Label beside the first layer. */
	QString												m_leftLabel;
	/*! Label beside the last layer. */
	QString												m_rightLabel;
	/*! Visible parts of the sketch (see ConstructionGraphicsSceneBase::setup). */
	int													m_visibleItems = 0;
	/*! Height of the sketch in device pixels; 0 or less means half the width. */
	double												m_height = 0;
	/*! Resolution factor handed to the scene. */
	double												m_resolution = 1;
	QColor												m_background = QColor(Qt::white);
	QList<ConstructionGraphicsSceneBase::LineMarker>	m_lineMarkers;
	ConstructionGraphicsSceneBase::AreaMarker			m_areaMarker;
};

} // namespace Pavix

#endif // Pavix_ConstructionViewSetup1DH
