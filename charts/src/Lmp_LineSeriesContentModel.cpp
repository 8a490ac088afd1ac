/*
 * Holds the data sets of a line chart and keeps them in the units of the axes. Three vectors run
 * in step, one entry per data set: x as given, x as drawn, and y. addDataSet() picks the axis and
 * settles the units, while convertXValues() derives the drawn x values from the given ones. When
 * setAxisData() changes a unit or a date-time setting, it converts the data and the fixed ranges
 * before it signals the change. Changes to the stored data are bracketed by the base class's begin
 * and end calls, which must stay paired.
 */
#include "Lmp_LineSeriesContentModel.h"

#include <QDateTime>
#include <QTimeZone>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_UnitList.h>

namespace LMP {

namespace {

// Position 0 is the x axis, 1 the left and 2 the right y axis. An axis without a stored unit gives
// id 0, which the code below treats as undefined.
ZEP::Unit axisUnit(const AbstractChartModel & m, int position) {
	return ZEP::Unit(m.axisData(static_cast<AbstractChartModel::AxisPosition>(position),
								AbstractCartesianChartModel::AXIS_UNIT).toUInt());
}

bool dateTimeMode(const AbstractChartModel & m) {
	return m.axisData(AbstractChartModel::AxisPosition(0), AbstractCartesianChartModel::AXIS_DATE_TIME).toBool();
}

} // namespace


LineSeriesContentModel::LineSeriesContentModel(QObject * parent) :
	AbstractLineSeriesModel(parent)
{
}


LineSeriesContentModel::~LineSeriesContentModel() = default;


// Drops only the stored vectors and announces nothing; the callers wrap it in their begin and end
// calls.
void LineSeriesContentModel::deleteAll() {
	m_xValues.clear();
	m_xValuesConverted.clear();
	m_yValues.clear();
}


// Counts the y vectors, so in addDataSet() the number goes up only when the y values are pushed.
int LineSeriesContentModel::seriesCount() const {
	return static_cast<int>(m_yValues.size());
}


QVariant LineSeriesContentModel::seriesData(int seriesIndex, int role) const {
	Q_ASSERT_X(seriesIndex >= 0 && seriesIndex < static_cast<int>(m_xValues.size()),
			   "[LineSeriesContentModel::seriesData]",
			   "seriesIndex >= 0 && seriesIndex < static_cast<int>(m_xValues.size())");
	if (seriesIndex < 0 || seriesIndex >= static_cast<int>(m_xValues.size()))
		return QVariant();
	// The size is taken from the stored vector and is not a setting, which is why setSeriesData()
	// refuses this role.
	if (role == LS_SERIES_SIZE)
		return static_cast<int>(m_xValues[seriesIndex]->size());
	return AbstractLineSeriesModel::seriesData(seriesIndex, role);
}


bool LineSeriesContentModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	Q_ASSERT_X(seriesIndex >= 0 && seriesIndex <= static_cast<int>(m_xValues.size()),
			   "[LineSeriesContentModel::setSeriesData]",
			   "seriesIndex >= 0 && seriesIndex <= static_cast<int>(m_xValues.size())");
	if (role == LS_SERIES_SIZE)
		return false;
	return AbstractLineSeriesModel::setSeriesData(value, seriesIndex, role);
}


void LineSeriesContentModel::setSeriesData(int seriesIndex, const AbstractLineSeriesModel::LineInformation & info) {
	AbstractLineSeriesModel::setSeriesData(seriesIndex, info);
}


// Returns the converted values, not those the caller passed. The pointer refers to the vector's
// own storage, so it becomes invalid when appendData() makes that storage grow or the data set is
// removed.
const double * LineSeriesContentModel::xValues(unsigned int index) const {
	Q_ASSERT_X(index < m_xValuesConverted.size(), "[LineSeriesContentModel::xValues]",
			   "index<m_xValuesConverted.size()");
	return m_xValuesConverted[index]->m_data.data();
}


const double * LineSeriesContentModel::yValues(unsigned int index) const {
	Q_ASSERT_X(index < m_yValues.size(), "[LineSeriesContentModel::yValues]", "index<m_yValues.size()");
	return m_yValues[index]->m_data.data();
}


// In date-time mode x values are spans of time counted from a zero date; they become milliseconds,
// to which the zero date is added as offset. Otherwise the x-axis unit applies, with no offset.
void LineSeriesContentModel::xTarget(ZEP::Unit & unit, double & offset) const {
	offset = 0;
	if (dateTimeMode(*this)) {
		unit = ZEP::Unit("ms");
		QDateTime zero = axisData(AxisPosition(0), AXIS_DATE_TIME_ZERO).toDateTime();
		// Keeps date and clock time and only reads them as UTC, so the result does not depend on
		// the local time zone: 1970-01-02 00:00 gives 86400000.
		zero.setTimeZone(QTimeZone::utc());
		offset = static_cast<double>(zero.toMSecsSinceEpoch());
	}
	else {
		unit = axisUnit(*this, 0);
	}
}


// Works in two parts: first the target units are settled in local variables, with all unit checks,
// then axes and data are changed. A unit mismatch therefore throws before anything is stored.
void LineSeriesContentModel::addDataSet(const ZEP::UnitVector & x, const ZEP::UnitVector & y, const QString & title) {
	const char * const FUNC_ID = "[LineSeriesContentModel::addDataSet]";
	if (x.m_unit.id() == 0)
		throw ZEP::Exception("Undefined x-unit in xvalues vector.", FUNC_ID);
	if (y.m_unit.id() == 0)
		throw ZEP::Exception("Undefined y-unit in yvalues vector.", FUNC_ID);

	ZEP::Unit xUnit = dateTimeMode(*this) ? ZEP::Unit("ms") : axisUnit(*this, 0);
	ZEP::Unit leftUnit = axisUnit(*this, 1);
	ZEP::Unit rightUnit = axisUnit(*this, 2);

	// An undefined x axis takes the unit of the data; a defined one only has to share its base
	// unit, as the values can then be converted.
	if (xUnit.id() == 0)
		xUnit = x.m_unit;
	else if (xUnit.base_id() != x.m_unit.base_id())
		throw ZEP::Exception(ZEP::FormatString("Incompatible x units: x-value unit = %1, x-axis unit = %2")
								 .arg(x.m_unit.name()).arg(xUnit.name()), FUNC_ID);

	// The left axis is preferred, the right one is used only if the left does not fit. With K on
	// the left and nothing on the right, y values in W define the right axis as W; a third set in
	// m would then fit neither and throws.
	bool left = true;
	if (leftUnit.id() == 0)
		leftUnit = y.m_unit;
	else if (leftUnit.base_id() == y.m_unit.base_id())
		left = true;
	else if (rightUnit.id() == 0) {
		rightUnit = y.m_unit;
		left = false;
	}
	else if (rightUnit.base_id() == y.m_unit.base_id())
		left = false;
	else
		throw ZEP::Exception(ZEP::FormatString("Incompatible y unit: y-value unit = %1 cannot be converted to "
											   "either of the left y axis (unit = %2) or right y axis (unit = %3)")
								 .arg(y.m_unit.name()).arg(leftUnit.name()).arg(rightUnit.name()), FUNC_ID);

	const bool dateTime = dateTimeMode(*this);
	// the first data set defines the axis units
	AbstractCartesianChartModel::setAxisData(xUnit.id(), AxisPosition(0), AXIS_UNIT);
	// Calls the base version on purpose of its effect: the override would convert all data sets
	// again.
	AbstractCartesianChartModel::setAxisData(leftUnit.id(), AxisPosition(1), AXIS_UNIT);
	AbstractCartesianChartModel::setAxisData(rightUnit.id(), AxisPosition(2), AXIS_UNIT);

	const unsigned int n = static_cast<unsigned int>(m_yValues.size());
	beginInsertSeries(static_cast<int>(n), static_cast<int>(n));

	m_xValues.push_back(std::make_unique<ZEP::UnitVector>(x));
	// Starts as a copy in the caller's unit. Both x vectors need their new entry before
	// convertXValues(n) may be called.
	m_xValuesConverted.push_back(std::make_unique<ZEP::UnitVector>(x));
	if (dateTime)
		convertXValues(n);
	else if (xUnit.id() != x.m_unit.id())
		m_xValuesConverted.back()->convert(xUnit);

	m_yValues.push_back(std::make_unique<ZEP::UnitVector>(y));
	// y values are converted in place, without a copy in the caller's unit.
	const ZEP::Unit & sideUnit = left ? leftUnit : rightUnit;
	if (sideUnit.id() != y.m_unit.id())
		m_yValues.back()->convert(sideUnit);

	// Signals are off while title, axis side, colour and line style are set, so no change is
	// announced for a series whose insertion has not ended.
	blockSignals(true);
	setSeriesData(title, static_cast<int>(n), LS_TITLE_TEXT);
	setSeriesData(left, static_cast<int>(n), LS_LEFT_AXIS);
	setSeriesData(colorFromIndex(n), static_cast<int>(n), LS_PEN_COLOR);
	setSeriesData(0, static_cast<int>(n), LS_LINE_STYLE);
	blockSignals(false);

	endInsertSeries();
}


// Starts from the values as given each time, so repeated unit changes do not add up rounding
// errors. Example in date-time mode: one hour with the zero date 1970-01-02 becomes 3600000 ms,
// plus 86400000 gives 90000000.
void LineSeriesContentModel::convertXValues(unsigned int index) {
	Q_ASSERT_X(index < m_xValues.size(), "[LineSeriesContentModel::convertXValues]", "index < m_xValues.size()");
	if (index >= m_xValues.size() || m_xValues[index]->empty())
		return;
	ZEP::Unit unit;
	double offset;
	xTarget(unit, offset);
	Q_ASSERT_X(unit.id() != 0, "[LineSeriesContentModel::convertXValues]", "unit.id() != 0");
	ZEP::UnitVector & conv = *m_xValuesConverted[index];
	conv.m_data = m_xValues[index]->m_data;
	conv.m_unit = m_xValues[index]->m_unit;
	try {
		conv.convert(unit);
	}
	catch (ZEP::Exception &) {
		return; // stays in the unit the caller gave
	}
	// Added only after the conversion, as the offset is in milliseconds.
	if (offset != 0) {
		for (double & v : conv.m_data)
			v += offset;
	}
}


// Takes only the numbers; the units of the arguments are ignored and those already stored stay in
// force.
void LineSeriesContentModel::setValues(unsigned int index, const ZEP::UnitVector & x, const ZEP::UnitVector & y) {
	Q_ASSERT_X(index < m_yValues.size(), "[LineSeriesContentModel::setValues]", "index<m_yValues.size()");
	if (index >= m_yValues.size())
		return;
	beginChangeSeries(static_cast<int>(index), static_cast<int>(index));
	m_xValues[index]->m_data = x.m_data;
	// Also needed because convertXValues() returns early for an empty data set: without these two
	// lines the old drawn values would remain.
	m_xValuesConverted[index]->m_data = x.m_data;
	m_xValuesConverted[index]->m_unit = m_xValues[index]->m_unit;
	convertXValues(index);
	m_yValues[index]->m_data = y.m_data;
	endChangeSeries();
}


void LineSeriesContentModel::setYValues(unsigned int index, const double * values) {
	Q_ASSERT_X(index < m_yValues.size(), "[LineSeriesContentModel::setYValues]", "index<m_yValues.size()");
	if (index >= m_yValues.size() || values == nullptr)
		return;
	beginChangeSeries(static_cast<int>(index), static_cast<int>(index));
	std::vector<double> & d = m_yValues[index]->m_data;
	// The count comes from the stored vector, so the caller's array must hold at least that many
	// values.
	std::copy(values, values + d.size(), d.begin());
	endChangeSeries();
}


// Converts and checks the new point completely before the first vector changes, so a throw leaves
// the data set as it was.
void LineSeriesContentModel::appendData(unsigned int index, double x, const ZEP::Unit & xUnit,
										double y, const ZEP::Unit & yUnit)
{
	const char * const FUNC_ID = "[LineSeriesContentModel::appendData]";
	Q_ASSERT_X((int)m_yValues.size() == seriesCount(), FUNC_ID, "(int)m_yValues.size() == seriesCount()");
	if (index >= m_yValues.size())
		throw ZEP::Exception(ZEP::FormatString("Series index %1 out of range [seriesCount=%2]")
								 .arg(index).arg(seriesCount()), FUNC_ID);
	ZEP::UnitVector & xs = *m_xValues[index];
	ZEP::UnitVector & xc = *m_xValuesConverted[index];
	ZEP::UnitVector & ys = *m_yValues[index];
	if (xUnit.base_id() != xs.m_unit.base_id())
		throw ZEP::Exception("X value unit not compatible", FUNC_ID);
	if (yUnit.base_id() != ys.m_unit.base_id())
		throw ZEP::Exception("Y value unit not compatible", FUNC_ID);

	// keep both x arrays consistent with convertXValues(): the value as given goes in the
	// data set's own unit, the drawn value in the unit of the converted array
	double xOwn = x;
	double xDrawn = x;
	double yOwn = y;
	try {
		// The point is converted twice for x: xOwn for the values as given, xDrawn for those the
		// chart draws.
		ZEP::UnitList::convert(xUnit, xs.m_unit, xOwn);
		ZEP::UnitList::convert(xUnit, xc.m_unit, xDrawn);
		ZEP::UnitList::convert(yUnit, ys.m_unit, yOwn);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "X or Y value unit not compatible", FUNC_ID);
	}
	if (dateTimeMode(*this)) {
		QDateTime zero = axisData(AxisPosition(0), AXIS_DATE_TIME_ZERO).toDateTime();
		zero.setTimeZone(QTimeZone::utc());
		// The same shift that convertXValues() applies to whole data sets.
		xDrawn += static_cast<double>(zero.toMSecsSinceEpoch());
	}
	// Compared in the data set's own unit, without the date offset. An equal value is refused too:
	// after 5 the next x has to be above 5.
	if (!xs.empty() && xs.m_data.back() >= xOwn)
		throw ZEP::Exception(ZEP::FormatString("X value is not monotonically increasing "
											   "(last x value = %1, new value = %2)")
								 .arg(xs.m_data.back()).arg(xOwn), FUNC_ID);

	beginChangeSeries(static_cast<int>(index), static_cast<int>(index));
	// All three vectors grow together. Growing may move the arrays, so pointers fetched earlier
	// through xValues() and yValues() have to be fetched again.
	xs.m_data.push_back(xOwn);
	xc.m_data.push_back(xDrawn);
	ys.m_data.push_back(yOwn);
	endChangeSeries();
}


void LineSeriesContentModel::removeDataSet(unsigned int index) {
	Q_ASSERT_X((int)m_yValues.size() == seriesCount(), "[LineSeriesContentModel::removeDataSet]",
			   "(int)m_yValues.size() == seriesCount()");
	if (index >= m_yValues.size())
		throw ZEP::Exception(ZEP::FormatString("Series index %1 out of range [seriesCount=%2]")
								 .arg(index).arg(seriesCount()), "[LineSeriesContentModel::removeDataSet]");
	beginRemoveSeries(static_cast<int>(index), static_cast<int>(index));
	// The same index goes from all three vectors, and later data sets move down by one. Their
	// arrays stay at their addresses, as only the owning pointers move.
	m_xValues.erase(m_xValues.begin() + index);
	m_xValuesConverted.erase(m_xValuesConverted.begin() + index);
	m_yValues.erase(m_yValues.begin() + index);
	endRemoveSeries();
}


void LineSeriesContentModel::removeAllDataSets() {
	const int scount = seriesCount();
	// Without this check the range announced for an empty model would be 0 to -1.
	if (scount == 0)
		return;
	Q_ASSERT_X((int)m_yValues.size() == scount, "[LineSeriesContentModel::removeAllDataSets]",
			   "(int)m_yValues.size() == scount");
	beginRemoveSeries(0, scount - 1);
	deleteAll();
	endRemoveSeries();
}


void LineSeriesContentModel::clear() {
	beginResetModel();
	// This call is what sets clear() apart from removeAllDataSets(), which drops only the data
	// sets.
	clearCachedData();
	deleteAll();
	endResetModel();
}


// Stores the value through the base class, then brings data and fixed ranges into the new units.
// One axisChanged for the caller's own setting follows at the end.
bool LineSeriesContentModel::setAxisData(const QVariant & value, AbstractChartModel::AxisPosition position, int role) {
	// the unit the fixed x range is given in (read before it changes)
	const ZEP::Unit oldXAxisUnit = (position >= 0 && position <= 2) ? axisUnit(*this, 0) : ZEP::Unit();
	// Listeners must not react to the new unit while the data are still in the old one, so the
	// base class stores it silently.
	const bool wasBlocked = blockSignals(true);
	const bool ok = AbstractCartesianChartModel::setAxisData(value, position, role);
	blockSignals(wasBlocked);
	if (!ok)
		return false;
	if (m_yValues.empty())
		return false;

	if (role == AXIS_UNIT || role == AXIS_DATE_TIME || role == AXIS_DATE_TIME_ZERO) {
		const ZEP::Unit newUnits[3] = { axisUnit(*this, 0), axisUnit(*this, 1), axisUnit(*this, 2) };
		const bool dateTime = dateTimeMode(*this);
		ZEP::Unit oldUnits[3];
		// If the x axis had no unit, its range is taken to be in the unit of the first data set.
		oldUnits[0] = oldXAxisUnit.id() != 0 ? oldXAxisUnit : m_xValues[0]->m_unit;

		// stage 1: data and x range
		try {
			for (unsigned int i = 0; i < m_yValues.size(); ++i) {
				const int side = m_lineInformation[static_cast<int>(i)].leftAxis ? 1 : 2;
				// Has to be noted before convert() overwrites the unit. A side without data sets
				// keeps an undefined old unit, and its range is then left alone.
				oldUnits[side] = m_yValues[i]->m_unit;
				convertXValues(i);
				m_yValues[i]->convert(newUnits[side]);
			}
			// Only a fixed range needs converting: 0 to 2 in h becomes 0 to 120 in min. Autoscaled
			// axes and date-time mode are skipped.
			if (oldUnits[0].id() != 0 && !dateTime &&
				!axisData(AxisPosition(0), AXIS_AUTOSCALE).toBool())
			{
				double mi = axisData(AxisPosition(0), AXIS_MINIMUM).toDouble();
				double ma = axisData(AxisPosition(0), AXIS_MAXIMUM).toDouble();
				ZEP::UnitList::convert(oldUnits[0], newUnits[0], mi);
				ZEP::UnitList::convert(oldUnits[0], newUnits[0], ma);
				// Calls this method again, but with a role that is no unit role, so it only stores
				// the limit and emits its own axisChanged.
				setAxisData(mi, AxisPosition(0), AXIS_MINIMUM);
				setAxisData(ma, AxisPosition(0), AXIS_MAXIMUM);
			}
		}
		catch (ZEP::Exception &) {}

		// stages 2 and 3: y ranges
		for (int side = 1; side <= 2; ++side) {
			// Each side has its own try block, so a failed conversion on one axis does not keep
			// the other from being handled.
			try {
				if (oldUnits[side].id() != 0 && !axisData(AxisPosition(side), AXIS_AUTOSCALE).toBool()) {
					double mi = axisData(AxisPosition(side), AXIS_MINIMUM).toDouble();
					double ma = axisData(AxisPosition(side), AXIS_MAXIMUM).toDouble();
					ZEP::UnitList::convert(oldUnits[side], newUnits[side], mi);
					ZEP::UnitList::convert(oldUnits[side], newUnits[side], ma);
					setAxisData(mi, AxisPosition(side), AXIS_MINIMUM);
					setAxisData(ma, AxisPosition(side), AXIS_MAXIMUM);
				}
			}
			catch (ZEP::Exception &) {}
		}
	}
	// Sent last, when listeners can already read the converted values and ranges.
	emit axisChanged(position, role);
	return true;
}

} // namespace LMP
