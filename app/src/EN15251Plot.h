#ifndef EN15251PlotH
#define EN15251PlotH

#include <vector>

#include <qwt_plot.h>

class QwtLegend;
class QwtPlotCurve;

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

/*! Adaptive comfort of DIN EN 15251: the operative temperature of every hourly output
	over the running mean outdoor temperature, the limits of the categories I to III, and
	in the legend the share of hours outside each category and the best category met. */
class EN15251Plot : public QwtPlot {
	Q_OBJECT
public:
	explicit EN15251Plot(QWidget * parent = nullptr);

	/*! Classifies the run by the counts of the output manager (model is not used); without
		complete results, or with too few outputs to judge, the plot returns to its
		"not computed" state. */
	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);

	/*! Upper I, lower I, upper II, lower II, upper III, lower III. */
	const std::vector<QwtPlotCurve *> & limitCurves() const { return m_limitCurves; }
	QwtPlotCurve * pointsCurve() const { return m_pointsCurve; }
	QwtLegend * legend() const { return m_legend; }

private:
	/*! Empty point cloud, the initial legend texts and the occupancy title. */
	void resetClassification();

	std::vector<QwtPlotCurve *>	m_limitCurves;
	QwtPlotCurve				*m_pointsCurve;
	QwtLegend					*m_legend;
};

#endif // EN15251PlotH
