#ifndef Lmp_LineSeriesDummyModelH
#define Lmp_LineSeriesDummyModelH

#include "Lmp_AbstractLineSeriesModel.h"

namespace LMP {

/*! Line model without data: carries the settings of a chart style file. */
class LineSeriesDummyModel : public AbstractLineSeriesModel {
	Q_OBJECT
public:
	explicit LineSeriesDummyModel(QObject * parent = nullptr) : AbstractLineSeriesModel(parent) {}

	/*! The number of series settings held. */
	int seriesCount() const override { return m_lineInformation.size(); }
	const double * xValues(unsigned int) const override { return nullptr; }
	const double * yValues(unsigned int) const override { return nullptr; }
};

} // namespace LMP

#endif // Lmp_LineSeriesDummyModelH
