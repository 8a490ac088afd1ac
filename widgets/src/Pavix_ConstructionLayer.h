#ifndef Pavix_ConstructionLayerH
#define Pavix_ConstructionLayerH

#include <QColor>
#include <QString>

namespace Pavix {

/*! Hatching drawn over a layer's fill; values above HT_INSULATION draw nothing. */
enum HatchingType {
	HT_NONE = 0,
	HT_LINES_HORIZONTAL = 1,
	HT_LINES_VERTICAL = 2,
	HT_LINES_OBLIQUE_LEFT_TO_RIGHT = 3,
	HT_LINES_OBLIQUE_RIGHT_TO_LEFT = 4,
	HT_CROSS_OBLIQUE = 5,
	HT_CROSS_RECTANGULAR = 6,
	HT_INSULATION = 7
};

/*! One layer of a construction sketch. */
struct ConstructionLayer {
	/*! Layer thickness in m. */
	double			m_width = 0;
	/*! Text written into the layer. */
	QString			m_name;
	QColor			m_color = QColor(Qt::green);
	/*! Material id; only compared, never drawn. */
	int				m_id = -1;
	HatchingType	m_hatch = HT_NONE;
};

} // namespace Pavix

#endif // Pavix_ConstructionLayerH
