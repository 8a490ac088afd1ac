#ifndef SunPlotH
#define SunPlotH

#include <QList>

#include <qwt_plot.h>

/*! An empty year plot, kept for a future sun position view; nothing shows it yet. */
class SunPlot : public QwtPlot {
	Q_OBJECT
public:
	explicit SunPlot(QWidget * parent = nullptr);

private:
	QList<double>	m_values;
};

#endif // SunPlotH
