#ifndef Pavix_ChartSceneH
#define Pavix_ChartSceneH

#include <QGraphicsScene>
#include <QRectF>

class QPaintDevice;

namespace Pavix {

/*! Graphics scene base that knows the device and resolution it is drawn for and scales pen widths
	for high-resolution output.
*/
class ChartScene : public QGraphicsScene {
	Q_OBJECT
public:
	ChartScene(bool flag, QPaintDevice * device, QObject * parent = nullptr);

	/*! Stores device and resolution; device must not be null. */
	void setup(QRect rect, QPaintDevice * device, double resolution);

	/*! width at screen resolution, at least resolution * minimum otherwise. */
	double penWidth(double width, double minimum) const;

	double resolution() const { return m_res; }
	QPaintDevice * device() const { return m_device; }
	QRectF sceneRectangle() const { return m_sceneRect; }

protected:
	// presets for derived scenes
	double			m_leftFraction = 0.05;
	double			m_topFraction = 0.1;
	double			m_rightFraction = 0.1;
	double			m_bottomFraction = 0.05;
	double			m_factor = 1.0;
	QRectF			m_sceneRect = QRectF(0, 0, 0, 0);
	double			m_value1 = 0;
	double			m_value2 = 0;
	double			m_value3 = 0;
	void *			m_object = nullptr;
	bool			m_flag;
	double			m_res = 1.0;
	QPaintDevice *	m_device;
};

} // namespace Pavix

#endif // Pavix_ChartSceneH
