/*
 * Keeps the target device, resolution and area for derived scenes. setup() supplies the resolution
 * that penWidth() then works with.
 */
#include "Pavix_ChartScene.h"

#include <QtGlobal>

namespace Pavix {

ChartScene::ChartScene(bool flag, QPaintDevice * device, QObject * parent) :
	QGraphicsScene(parent),
	m_flag(flag),
	m_device(device)
{
}


void ChartScene::setup(QRect rect, QPaintDevice * device, double resolution) {
	Q_ASSERT_X(device != nullptr, "ChartScene::setup", "device");
	m_res = resolution;
	m_device = device;
	QRectF r(rect);
	// fuzzy comparison written out: qFuzzyCompare fails for values at zero
	auto same = [](double a, double b) { return qFuzzyCompare(1.0 + a, 1.0 + b); };
	if (!(same(r.x(), m_sceneRect.x()) && same(r.y(), m_sceneRect.y()) &&
		  same(r.width(), m_sceneRect.width()) && same(r.height(), m_sceneRect.height())))
		m_sceneRect = r;
}


double ChartScene::penWidth(double width, double minimum) const {
	// Above resolution 1 the minimum grows with it: at resolution 4, width 1.5 and minimum 0.8
	// give max(1.5, 3.2) = 3.2.
	if (m_res <= 1)
		return width;
	return qMax(width, m_res * minimum);
}

} // namespace Pavix
