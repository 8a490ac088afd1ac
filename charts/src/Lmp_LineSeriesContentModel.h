#ifndef Lmp_LineSeriesContentModelH
#define Lmp_LineSeriesContentModelH

#include <memory>
#include <vector>

#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include "Lmp_AbstractLineSeriesModel.h"

namespace LMP {

/*! Line chart model filled with pairs of unit vectors. The data are kept in the units
	of the axes (milliseconds since the epoch for a date-time x axis), so the chart can
	draw the stored arrays directly.
*/
class LineSeriesContentModel : public AbstractLineSeriesModel {
	Q_OBJECT
public:
	explicit LineSeriesContentModel(QObject * parent = nullptr);
	~LineSeriesContentModel() override;

	int seriesCount() const override;
	/*! Role 0 gives the number of points; other roles come from the base. */
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! Role 0 cannot be set. */
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;
	/*! Stores an axis setting; unit and date-time changes convert the data and keep
		fixed axis ranges. False (value stored, no signal) without data sets. */
	bool setAxisData(const QVariant & value, AbstractChartModel::AxisPosition position, int role) override;
	void setSeriesData(int seriesIndex, const AbstractLineSeriesModel::LineInformation & info) override;
	const double * xValues(unsigned int index) const override;
	const double * yValues(unsigned int index) const override;

	/*! Appends a data set; the first one defines undefined axis units. Throws
		ZEP::Exception for undefined or incompatible units (model unchanged). */
	void addDataSet(const ZEP::UnitVector & x, const ZEP::UnitVector & y, const QString & title);
	/*! Replaces the values of a data set: x in the unit the data set was added with,
		y in the unit of its axis. */
	void setValues(unsigned int index, const ZEP::UnitVector & x, const ZEP::UnitVector & y);
	/*! Overwrites the y values of a data set with as many values as it holds. */
	void setYValues(unsigned int index, const double * values);
	/*! Appends one point; throws ZEP::Exception for a bad index, incompatible units or
		an x value not above the last one. */
	void appendData(unsigned int index, double x, const ZEP::Unit & xUnit, double y, const ZEP::Unit & yUnit);
	/*! Throws ZEP::Exception for an index out of range. */
	void removeDataSet(unsigned int index);
	void removeAllDataSets();
	/*! Resets the model completely (axis units undefined again). */
	void clear();
	/*! Recomputes the converted x values of a data set from the values as given. */
	void convertXValues(unsigned int index);

private:
	void deleteAll();
	/*! Target unit and offset (ms) of the converted x values. */
	void xTarget(ZEP::Unit & unit, double & offset) const;

	// One vector per data set, each on the heap so that the arrays the chart draws stay
	// where they are while data sets come and go.
	/*! x values as the caller passed them. */
	std::vector<std::unique_ptr<ZEP::UnitVector>>	m_xValues;
	/*! x values in the x-axis unit or in ms since the epoch; drawn by the chart. */
	std::vector<std::unique_ptr<ZEP::UnitVector>>	m_xValuesConverted;
	/*! y values in the unit of their axis. */
	std::vector<std::unique_ptr<ZEP::UnitVector>>	m_yValues;
};

} // namespace LMP

#endif // Lmp_LineSeriesContentModelH
