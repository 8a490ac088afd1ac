#include "Lmp_Chart.h"

namespace LMP {

Chart::Chart(QWidget * parent) :
	QwtPlot(parent)
{
}


Chart::~Chart() {
}

} // namespace LMP
