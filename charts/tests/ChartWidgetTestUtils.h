#ifndef ChartWidgetTestUtilsH
#define ChartWidgetTestUtilsH

// Fixtures of the chart widget tests (header only): a small line model whose series can
// be inserted anywhere, unit vectors, showing, mouse events and screenshots.

#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>

#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <Lmp_AbstractLineSeriesModel.h>
#include <Lmp_ConstructionLines2D.h>

#include "ChartsGuiTestUtils.h"

namespace charttest {

/*! Pixels that are not white, in area (the whole image for a null rectangle). */
inline int inkPixels(const QImage & img, const QRect & area = QRect()) {
	const QRect r = area.isNull() ? img.rect() : area.intersected(img.rect());
	int n = 0;
	for (int y = r.top(); y <= r.bottom(); ++y)
		for (int x = r.left(); x <= r.right(); ++x)
			if ((img.pixel(x, y) & 0xffffff) != 0xffffff)
				++n;
	return n;
}

inline bool isRed(const QColor & c) {
	return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

/*! Number of clearly red pixels (curves and bars drawn in red). */
inline int redPixels(const QImage & img) {
	int n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (isRed(img.pixelColor(x, y)))
				++n;
	return n;
}

/*! Bounding box of the clearly red pixels. */
inline QRect redArea(const QImage & img) {
	QRect r;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (isRed(img.pixelColor(x, y)))
				r |= QRect(x, y, 1, 1);
	return r;
}


inline ZEP::UnitVector uv(const std::vector<double> & values, const char * unit) {
	ZEP::UnitVector v;
	v.m_data = values;
	v.m_unit = ZEP::Unit(unit);
	return v;
}


/*! Line model holding its arrays; series are inserted and removed at any index. */
class TestLineModel : public LMP::AbstractLineSeriesModel {
public:
	explicit TestLineModel(const char * xUnit = "h", const char * yUnit = "C", const char * y2Unit = "W") :
		AbstractLineSeriesModel(nullptr)
	{
		using M = LMP::AbstractCartesianChartModel;
		M::setAxisData(ZEP::Unit(xUnit).id(), AXIS_X, AXIS_UNIT);
		M::setAxisData(ZEP::Unit(yUnit).id(), AXIS_Y1, AXIS_UNIT);
		M::setAxisData(ZEP::Unit(y2Unit).id(), AXIS_Y2, AXIS_UNIT);
	}

	QVariant seriesData(int seriesIndex, int role) const override {
		if (role == LS_SERIES_SIZE)
			return static_cast<int>(m_x[static_cast<size_t>(seriesIndex)].size());
		return AbstractLineSeriesModel::seriesData(seriesIndex, role);
	}
	const double * xValues(unsigned int i) const override { return m_x[i].data(); }
	const double * yValues(unsigned int i) const override { return m_y[i].data(); }
	const TABULA::ConstructionLines2D * constructionLines() const override { return m_lines; }

	void insert(int index, std::vector<double> x, std::vector<double> y, const QString & title, bool left = true) {
		beginInsertSeries(index, index);
		m_x.insert(m_x.begin() + index, x);
		m_y.insert(m_y.begin() + index, y);
		blockSignals(true);
		setSeriesData(title, index, LS_TITLE_TEXT);
		setSeriesData(left, index, LS_LEFT_AXIS);
		blockSignals(false);
		endInsertSeries();
	}
	void append(std::vector<double> x, std::vector<double> y, const QString & title, bool left = true) {
		insert(static_cast<int>(m_x.size()), x, y, title, left);
	}
	void remove(int first, int last) {
		beginRemoveSeries(first, last);
		m_x.erase(m_x.begin() + first, m_x.begin() + last + 1);
		m_y.erase(m_y.begin() + first, m_y.begin() + last + 1);
		endRemoveSeries();
	}
	/*! New arrays for a series, announced as a change. */
	void replace(int index, std::vector<double> x, std::vector<double> y) {
		beginChangeSeries(index, index);
		m_x[static_cast<size_t>(index)] = x;
		m_y[static_cast<size_t>(index)] = y;
		endChangeSeries();
	}
	/*! The same data announced as a model reset. */
	void reset() {
		beginResetModel();
		endResetModel();
	}
	/*! Announces the removal of markers first..last, then removes them. */
	void removeMarkers(int first, int last) {
		emit markerAboutToBeRemoved(first, last);
		m_markerProperties.erase(m_markerProperties.begin() + first, m_markerProperties.begin() + last + 1);
	}
	/*! Connections to a signal given with SIGNAL(). */
	int connections(const char * signal) const { return receivers(signal); }

	std::vector<std::vector<double>>	m_x;
	std::vector<std::vector<double>>	m_y;
	const TABULA::ConstructionLines2D *	m_lines = nullptr;
};


/*! Shows the chart at the size and lets it lay out and paint. */
template <class Plot>
void showAt(Plot & plot, int width, int height) {
	plot.resize(width, height);
	plot.show();
	plot.replot();
	QApplication::processEvents();
}


inline void sendMouse(QWidget * w, QEvent::Type type, const QPoint & pos, Qt::MouseButton button,
					  Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
	QMouseEvent e(type, QPointF(pos), w->mapToGlobal(pos), button, buttons, modifiers);
	QApplication::sendEvent(w, &e);
}

/*! Press at from, move in steps to to, release there. */
inline void drag(QWidget * w, const QPoint & from, const QPoint & to, Qt::MouseButton button = Qt::LeftButton,
				 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
	sendMouse(w, QEvent::MouseButtonPress, from, button, button, modifiers);
	for (int i = 1; i <= 4; ++i)
		sendMouse(w, QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, button, modifiers);
	sendMouse(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
}

} // namespace charttest

#endif // ChartWidgetTestUtilsH
