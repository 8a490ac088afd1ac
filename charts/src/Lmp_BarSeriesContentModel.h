#ifndef Lmp_BarSeriesContentModelH
#define Lmp_BarSeriesContentModelH

#include <vector>

#include <QStringList>

#include <ZEP_UnitVector.h>

#include "Lmp_AbstractBarSeriesModel.h"

namespace LMP {

/*! Bar chart model holding its data: numeric x positions with a unit or text labels,
	and one value set per x position, kept in the units of the x and left y axes.
*/
class BarSeriesContentModel : public AbstractBarSeriesModel {
	Q_OBJECT
public:
	explicit BarSeriesContentModel(QObject * parent = nullptr);

	/*! 1 while value sets are held, else 0. */
	int seriesCount() const override { return m_yValues.empty() ? 0 : 1; }
	QVariant seriesData(int seriesIndex, int role) const override;
	using AbstractBarSeriesModel::setSeriesData;
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;

	/*! The x and left y axes are always on, the right axis does not exist. */
	QVariant axisData(AxisPosition position, int role) const override;
	using AbstractCartesianChartModel::setAxisData;
	/*! Only the x and left y axes; a unit change converts the data and a fixed range. */
	bool setAxisData(const QVariant & value, AxisPosition position, int role) override;

	unsigned int yValuesCount() const override;
	const double * xValues() const override;
	const double * yValues(unsigned int index) const override;
	QStringList xLabels() const override { return m_xLabels; }

	/*! Numeric x positions, one value set each; throws ZEP::Exception for units that do
		not match the axes (nothing changes then). */
	void setValues(const ZEP::UnitVector & xvalues, const std::vector<ZEP::UnitVector> & yvalues,
				   const QString & title);
	/*! Labelled x positions 0, 1, 2, ...; throws ZEP::Exception for a y unit that does
		not match the left axis. */
	void setValues(const QStringList & xLabels, const std::vector<ZEP::UnitVector> & yvalues,
				   const QString & title);
	/*! Empties data and settings (the labels stay), bracketed by the reset signals. */
	void clear();
	/*! Rebuilds the copy of the x positions in the x-axis unit (or date-time milliseconds). */
	void convertXValues();

private:
	/*! Throws unless every set converts into yUnit; an undefined yUnit takes the first set's unit. */
	static void checkYUnits(ZEP::Unit & yUnit, const std::vector<ZEP::UnitVector> & yvalues);
	void resizeSymbols(std::size_t n);
	void storeYValues(const ZEP::Unit & yUnit, const std::vector<ZEP::UnitVector> & yvalues);

protected:
	ZEP::UnitVector					m_xValues;
	ZEP::UnitVector					m_xValuesConverted;
	std::vector<ZEP::UnitVector>	m_yValues;
	QStringList						m_xLabels;
};

} // namespace LMP

#endif // Lmp_BarSeriesContentModelH
