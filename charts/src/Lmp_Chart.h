#ifndef Lmp_ChartH
#define Lmp_ChartH

#include <qwt_plot.h>

namespace LMP {

/*! The chart widget that renders a chart model on a Qwt plot. */
class Chart : public QwtPlot {
	Q_OBJECT
public:
	explicit Chart(QWidget * parent = nullptr);
	~Chart() override;
};

} // namespace LMP

#endif // Lmp_ChartH
