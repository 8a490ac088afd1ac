/*
 * Stores the values of a bar chart: one x position or label per set, and one vector of y values
 * per set. Both setValues() overloads check the units first, then announce a change or an
 * insertion, store the data in the axis units and finally set the title. setAxisData() works the
 * other way round and converts stored data when an axis unit changes. The y values are converted
 * in place, while the x values stay as given beside a converted copy.
 */
#include "Lmp_BarSeriesContentModel.h"

#include <QDateTime>
#include <QSignalBlocker>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_UnitList.h>

namespace LMP {

namespace {

const char * const FUNC_ID_SET = "[BarSeriesContentModel::setValues]";

} // namespace


BarSeriesContentModel::BarSeriesContentModel(QObject * parent) :
	AbstractBarSeriesModel(parent)
{
}


QVariant BarSeriesContentModel::seriesData(int seriesIndex, int role) const {
	Q_ASSERT_X(seriesIndex == 0, "[BarSeriesContentModel::seriesData]", "seriesIndex == 0");
	// The size is the number of sets, not the number of bars in a set, which yValuesCount() gives.
	if (role == BS_SERIES_SIZE)
		return static_cast<unsigned int>(m_xValues.size());
	return AbstractBarSeriesModel::seriesData(seriesIndex, role);
}


bool BarSeriesContentModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	Q_ASSERT_X(seriesIndex == 0, "[BarSeriesContentModel::setSeriesData]", "seriesIndex == 0");
	// The size follows from the stored values, so it cannot be set.
	if (role == BS_SERIES_SIZE)
		return false;
	return AbstractBarSeriesModel::setSeriesData(value, seriesIndex, role);
}


QVariant BarSeriesContentModel::axisData(AxisPosition position, int role) const {
	// The bottom and left axes are on whatever the base class has stored; for other positions the
	// invalid QVariant reads as false.
	if (role == AXIS_ENABLED) {
		if (position == AXIS_X || position == AXIS_Y1)
			return true;
		return QVariant();
	}
	return AbstractBarSeriesModel::axisData(position, role);
}


// The first set speaks for all of them, so callers need sets of equal length.
unsigned int BarSeriesContentModel::yValuesCount() const {
	return m_yValues.empty() ? 0u : static_cast<unsigned int>(m_yValues.front().size());
}


// The pointer leads into the model's own vector and is valid only until the values are replaced or
// cleared.
const double * BarSeriesContentModel::xValues() const {
	Q_ASSERT_X(!m_xValues.empty(), "[BarSeriesContentModel::xValues]", "!m_xValues.empty()");
	return m_xValues.empty() ? nullptr : m_xValues.m_data.data();
}


const double * BarSeriesContentModel::yValues(unsigned int index) const {
	Q_ASSERT_X(index < m_yValues.size(), "[BarSeriesContentModel::yValues]", "index<m_yValues.size()");
	if (index >= m_yValues.size())
		return nullptr;
	Q_ASSERT_X(!m_yValues[index].empty(), "[BarSeriesContentModel::yValues]", "!m_yValues[index].empty()");
	return m_yValues[index].empty() ? nullptr : m_yValues[index].m_data.data();
}


// yUnit is both input and result: an axis without a unit (id 0) takes the unit of the first set,
// otherwise the axis unit stays. yvalues must not be empty, since front() is read at once.
void BarSeriesContentModel::checkYUnits(ZEP::Unit & yUnit, const std::vector<ZEP::UnitVector> & yvalues) {
	const ZEP::Unit & first = yvalues.front().m_unit;
	if (yUnit.id() == 0)
		yUnit = first;
	// every set is converted later, so every set must fit the axis
	for (const ZEP::UnitVector & v : yvalues) {
		if (v.m_unit.base_id() != yUnit.base_id())
			throw ZEP::Exception(ZEP::FormatString("Incompatible x units: y-value unit = %1, y-axis unit = %2")
								 .arg(v.m_unit.name()).arg(yUnit.name()), FUNC_ID_SET);
	}
}


void BarSeriesContentModel::resizeSymbols(std::size_t n) {
	m_barChartInformation.m_barSymbolInformations.resize(n);
}


// Converts the model's own copy, so the caller's vectors keep their units. Afterwards every set is
// in yUnit, which setAxisData() relies on when it takes the old unit from the first set.
void BarSeriesContentModel::storeYValues(const ZEP::Unit & yUnit, const std::vector<ZEP::UnitVector> & yvalues) {
	m_yValues = yvalues;
	for (ZEP::UnitVector & v : m_yValues) {
		if (v.m_unit.id() != yUnit.id())
			v.convert(yUnit);
	}
}


void BarSeriesContentModel::setValues(const ZEP::UnitVector & xvalues, const std::vector<ZEP::UnitVector> & yvalues,
									  const QString & title)
{
	Q_ASSERT_X(!yvalues.empty(), FUNC_ID_SET, "!yvalues.empty()");
	if (yvalues.empty())
		return;
	// Has to be read before m_xValues is overwritten. It selects the begin call as well as the
	// matching end call.
	const bool hadX = !m_xValues.empty();

	const bool dateTime = axisData(AXIS_X, AXIS_DATE_TIME).toBool();
	// A date axis counts in milliseconds, so the x values must then be of a time unit, whatever
	// unit the axis had stored.
	ZEP::Unit xUnit = dateTime ? ZEP::Unit("ms") : ZEP::Unit(axisData(AXIS_X, AXIS_UNIT).toUInt());
	ZEP::Unit yUnit(axisData(AXIS_Y1, AXIS_UNIT).toUInt());
	if (xUnit.id() != 0) {
		if (xUnit.base_id() != xvalues.m_unit.base_id())
			throw ZEP::Exception(ZEP::FormatString("Incompatible x units: x-value unit = %1, x-axis unit = %2")
								 .arg(xvalues.m_unit.name()).arg(xUnit.name()), FUNC_ID_SET);
	}
	else
		xUnit = xvalues.m_unit;
	// The unit checks throw, so they come before the begin call; an exception after it would leave
	// the announced change without its end.
	checkYUnits(yUnit, yvalues);

	Q_ASSERT_X(xvalues.size() == yvalues.size(), FUNC_ID_SET, "xvalues.size() == yvalues.size()");
	// Sets without values count as no data, so the whole model is reset.
	if (yvalues.front().empty()) {
		clear();
		return;
	}

	if (hadX)
		beginChangeSeries(0, 0);
	else
		beginInsertSeries(0, 0);
	// Calls the base class directly, because the override in this class would convert the old
	// values, which are still stored at this point.
	AbstractCartesianChartModel::setAxisData(xUnit.id(), AXIS_X, AXIS_UNIT);
	AbstractCartesianChartModel::setAxisData(yUnit.id(), AXIS_Y1, AXIS_UNIT);
	resizeSymbols(yvalues.front().size());

	m_xValues = xvalues;
	// Starts as a plain copy, so the converted values are defined even where convertXValues()
	// returns early.
	m_xValuesConverted = xvalues;
	if (dateTime)
		convertXValues();
	else if (xUnit.id() != xvalues.m_unit.id())
		m_xValuesConverted.convert(xUnit);
	storeYValues(yUnit, yvalues);

	if (hadX)
		endChangeSeries();
	else
		endInsertSeries();
	AbstractBarSeriesModel::setSeriesData(title, 0, BS_TITLE_TEXT);
}


// Labels take the place of x values: the sets stand at 0, 1, 2 and so on, so that the rounded
// position of a tick is the index of its label.
void BarSeriesContentModel::setValues(const QStringList & xLabels, const std::vector<ZEP::UnitVector> & yvalues,
									  const QString & title)
{
	Q_ASSERT_X(!yvalues.empty(), FUNC_ID_SET, "!yvalues.empty()");
	if (yvalues.empty())
		return;
	const bool hadX = !m_xValues.empty();

	ZEP::Unit yUnit(axisData(AXIS_Y1, AXIS_UNIT).toUInt());
	checkYUnits(yUnit, yvalues);

	Q_ASSERT_X(xLabels.size() == (int)yvalues.size(), FUNC_ID_SET, "xLabels.size() == (int)yvalues.size()");
	if (yvalues.front().empty()) {
		clear();
		return;
	}

	if (hadX)
		beginChangeSeries(0, 0);
	else
		beginInsertSeries(0, 0);
	AbstractCartesianChartModel::setAxisData(yUnit.id(), AXIS_Y1, AXIS_UNIT);
	resizeSymbols(yvalues.front().size());

	m_xLabels = xLabels;
	m_xValues.clear();
	for (int i = 0; i < xLabels.size(); ++i)
		m_xValues.m_data.push_back(i);
	storeYValues(yUnit, yvalues);

	if (hadX)
		endChangeSeries();
	else
		endInsertSeries();
	AbstractBarSeriesModel::setSeriesData(title, 0, BS_TITLE_TEXT);
}


// Settings and values are dropped between the two reset calls, so views do not read a half-emptied
// model.
void BarSeriesContentModel::clear() {
	beginResetModel();
	clearCachedData();
	m_xValues.clear();
	m_yValues.clear();
	endResetModel();
}


// Recomputes the converted copy from the original values, so repeated unit changes do not add up
// rounding errors. On an early return the previous copy stays.
void BarSeriesContentModel::convertXValues() {
	if (m_xValues.empty())
		return;
	// positions without unit (labels) have nothing to convert into
	if (m_xValues.m_unit.id() == 0)
		return;

	ZEP::Unit target;
	double offset = 0;
	if (axisData(AXIS_X, AXIS_DATE_TIME).toBool()) {
		target = ZEP::Unit("ms");
		QDateTime zero = axisData(AXIS_X, AXIS_DATE_TIME_ZERO).toDateTime();
		// The date and time of the zero point are taken as they read and declared UTC, so no local
		// time shift enters. With zero at 2 January 1970, 00:00, the offset is 86400000, and an x
		// value of 5 s becomes 86405000.
		offset = static_cast<double>(QDateTime(zero.date(), zero.time(), Qt::UTC).toMSecsSinceEpoch());
	}
	else
		target = ZEP::Unit(axisData(AXIS_X, AXIS_UNIT).toUInt());
	if (target.id() == 0)
		return;

	// Works on a local copy, so a failed conversion cannot leave the member half changed.
	ZEP::UnitVector converted = m_xValues;
	try {
		converted.convert(target);
	}
	catch (ZEP::Exception &) {
		return;
	}
	if (offset != 0) {
		for (double & v : converted.m_data)
			v += offset;
	}
	m_xValuesConverted = converted;
}


bool BarSeriesContentModel::setAxisData(const QVariant & value, AxisPosition position, int role) {
	if (position != AXIS_X && position != AXIS_Y1)
		return false;
	{
		// Signals from the base class are dropped inside this block. The method emits
		// axisChanged() itself once the stored values fit the new setting.
		QSignalBlocker blocker(this);
		if (!AbstractCartesianChartModel::setAxisData(value, position, role))
			return false;
	}
	if (m_xValues.empty())
		return false;
	if (role != AXIS_UNIT && role != AXIS_DATE_TIME && role != AXIS_DATE_TIME_ZERO) {
		emit axisChanged(position, role);
		return true;
	}

	const ZEP::Unit axisUnit(axisData(position, AXIS_UNIT).toUInt());
	// a fixed axis range follows the data into the new unit; failures leave it alone
	auto convertRange = [this, position, &axisUnit](const ZEP::Unit & from) {
		// Both limits are converted before either is stored, so a failure cannot leave them in
		// different units. For example, 0 to 2 m becomes 0 to 200 cm.
		double minimum = axisData(position, AXIS_MINIMUM).toDouble();
		double maximum = axisData(position, AXIS_MAXIMUM).toDouble();
		try {
			ZEP::UnitList::convert(from, axisUnit, minimum);
			ZEP::UnitList::convert(from, axisUnit, maximum);
		}
		catch (ZEP::Exception &) {
			return;
		}
		// This calls the method again, but with a role that returns before any conversion, so it
		// goes no deeper.
		setAxisData(minimum, position, AXIS_MINIMUM);
		setAxisData(maximum, position, AXIS_MAXIMUM);
	};

	if (position == AXIS_X) {
		if (axisUnit.base_id() != m_xValues.m_unit.base_id())
			return false;
		const bool dateTime = axisData(AXIS_X, AXIS_DATE_TIME).toBool();
		const bool autoscale = axisData(AXIS_X, AXIS_AUTOSCALE).toBool();
		convertXValues();
		// Only a fixed range on an axis without dates is converted, and only if the x values have
		// a unit to convert from.
		if (!dateTime && !autoscale && m_xValues.m_unit.id() != 0)
			convertRange(m_xValues.m_unit);
		emit axisChanged(AXIS_X, role);
		return true;
	}

	ZEP::Unit oldUnit;
	bool first = true;
	for (ZEP::UnitVector & v : m_yValues) {
		if (v.m_unit.base_id() != axisUnit.base_id())
			return false;
		// The unit is noted before the conversion below overwrites it; convertRange() needs it as
		// the unit the fixed range was given in.
		if (first)
			oldUnit = v.m_unit;
		first = false;
		if (v.m_unit.id() != axisUnit.id())
			v.convert(axisUnit);
	}
	if (oldUnit.id() != 0 && !axisData(AXIS_Y1, AXIS_AUTOSCALE).toBool())
		convertRange(oldUnit);
	emit axisChanged(AXIS_Y1, role);
	return true;
}

} // namespace LMP
