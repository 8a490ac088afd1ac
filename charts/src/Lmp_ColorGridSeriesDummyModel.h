#ifndef Lmp_ColorGridSeriesDummyModelH
#define Lmp_ColorGridSeriesDummyModelH

#include "Lmp_AbstractColorGridSeriesModel.h"

namespace LMP {

/*! Colour-grid model without data: carries the settings of a chart style file. */
class ColorGridSeriesDummyModel : public AbstractColorGridSeriesModel {
	Q_OBJECT
public:
	explicit ColorGridSeriesDummyModel(QObject * parent = nullptr) : AbstractColorGridSeriesModel(parent) {}

	int seriesCount() const override { return 1; }
	void calculateGlobalMinMax() override {}
};

} // namespace LMP

#endif // Lmp_ColorGridSeriesDummyModelH
