/*
 * Shows the climate data of a loader as an editable table, with a time column followed by nine
 * component columns. The model works directly on the loader's vectors, so the loader has to stay
 * alive while it is set. An empty m_timePoints means cyclic data with a fixed number of hourly
 * rows and a read-only time column; otherwise the time points determine the rows. setData,
 * removeRows and copyFromMatrix write to the loader and then call updateCheckBits, whose results
 * headerData turns into header colours and tool tips.
 */
#include "AROGUI_ClimateDataTableModel.h"

#include <algorithm>

#include <QColor>

#include <ARO_ClimateDataLoader.h>
#include <ARO_Constants.h>

#include <ZEP_Exception.h>
#include <ZEP_Time.h>
#include <ZEP_UnitList.h>

#include <Pavix_Locale.h>

namespace AROGUI {

namespace {

// One row for each hour of a 365-day year: 365 * 24 = 8760.
const int NUM_ROWS_CYCLIC = 8760;
// The time column plus nine components. Table column c belongs to index c - 1 in m_data,
// m_checkBits and the range tables.
const int NUM_COLUMNS = 10;

// Plausible ranges of the component columns 1..9 (inclusive).
const double MIN_VALUES[9] = { -100, 0, 0, 0, 0, 0, 0, 0, 0 };
const double MAX_VALUES[9] = { 100, 100, 1500, 1500, 360, 120, 1500, 200000, 10000 };

const QColor LIGHT_GREY(224, 224, 224);
const QColor DARK_GREY(80, 80, 80);

// The exact comparison is intended: the value is a marker that is stored as it is, not a computed
// result.
bool isMissing(double v) {
	return v == ARO::DATA_NOT_VALID;
}

} // namespace


ClimateDataTableModel::ClimateDataTableModel(QObject * parent) :
	QAbstractTableModel(parent),
	m_timeUnit("h")
{
	m_headers << tr("Date/Time")
			  << tr("Temperature [°C]")
			  << tr("RelativeHumidity [%]")
			  << tr("DirectRadiationNormal [W/m2]")
			  << tr("DiffuseRadiationHorizontal [W/m2]")
			  << tr("WindDirection [Deg]")
			  << tr("WindVelocity [m/s]")
			  << tr("LongWaveCounterRadiation [W/m2]")
			  << tr("AirPressure [Pa]")
			  << tr("Rain [l/m2h]");
}


ClimateDataTableModel::~ClimateDataTableModel() {
}


// Accepts null, which leaves the table without rows and header texts.
void ClimateDataTableModel::setClimateDataLoader(ARO::ClimateDataLoader * loader) {
	beginResetModel();
	m_climateDataLoader = loader;
	endResetModel();
}


void ClimateDataTableModel::setTimeColumnType(bool showDateTime, const QString & unitName) {
	// Works on a copy, so that a unit name that is unknown or not a time unit throws before the
	// model has changed or a reset has begun.
	ZEP::Unit unit = m_timeUnit;
	if (!showDateTime) {
		unit.set(unitName.toStdString()); // throws for unknown names
		// Units convert into each other only with the same base unit, so a valid name such as "m"
		// is refused here.
		if (unit.base_id() != ZEP::Unit("s").base_id())
			throw ZEP::Exception(ZEP::FormatString("Unit '%1' is not a time unit.").arg(unitName.toStdString()),
								 "[ClimateDataTableModel::setTimeColumnType]");
	}
	beginResetModel();
	if (showDateTime)
		m_headers[0] = tr("Date/Time");
	else {
		m_headers[0] = tr("Time [%1]").arg(unitName);
		m_timeUnit = unit;
	}
	m_showDateTime = showDateTime;
	endResetModel();
}


// Changes no data; the reset makes attached views read row count, values and headers again after
// the loader was changed from outside.
void ClimateDataTableModel::update() {
	beginResetModel();
	endResetModel();
}


int ClimateDataTableModel::rowCount(const QModelIndex & parent) const {
	// The table is flat, so no cell has child rows.
	if (parent.isValid() || m_climateDataLoader == nullptr)
		return 0;
	if (m_climateDataLoader->m_timePoints.empty())
		return NUM_ROWS_CYCLIC;
	return static_cast<int>(m_climateDataLoader->m_timePoints.size());
}


int ClimateDataTableModel::columnCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : NUM_COLUMNS;
}


// The year from which time points are counted; a start year of 0 counts as not set and gives 2007.
int ClimateDataTableModel::referenceYear() const {
	if (m_climateDataLoader == nullptr || m_climateDataLoader->m_startYear == 0)
		return 2007;
	return m_climateDataLoader->m_startYear;
}


// Seconds since the start of the reference year. Cyclic rows stand for the end of their hour: row
// 0 gives 3600 s, row 23 gives 86400 s. The caller must have checked that a loader is set and that
// the row exists.
double ClimateDataTableModel::timePoint(int row) const {
	if (m_climateDataLoader->m_timePoints.empty())
		return (row + 1) * 3600.0;
	return m_climateDataLoader->m_timePoints[static_cast<std::size_t>(row)];
}


QVariant ClimateDataTableModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid() || m_climateDataLoader == nullptr)
		return QVariant();
	const int row = index.row();
	const int col = index.column();
	const bool cyclic = m_climateDataLoader->m_timePoints.empty();
	if (row < 0 || row >= rowCount())
		return QVariant();

	if (col == 0) {
		switch (role) {
			case Qt::DisplayRole:
			case Qt::EditRole: {
				// Time points are stored in seconds and converted for display only: with the unit
				// h, 7200 is shown as 2.
				const double t = timePoint(row);
				if (m_showDateTime)
					return QString::fromStdString(ZEP::Time(referenceYear(), t).toDateTimeFormat('.'));
				if (cyclic)
					return row + 1;
				double v = t;
				try {
					ZEP::UnitList::convert(ZEP::Unit("s"), m_timeUnit, v);
				}
				catch (ZEP::Exception &) {}
				return QString("%L1").arg(v);
			}
			case Qt::TextAlignmentRole:
				return m_showDateTime ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
			case Qt::BackgroundRole:
				// The grey background marks the time column of cyclic data as not editable.
				if (cyclic)
					return LIGHT_GREY;
				return QVariant();
			case Qt::ForegroundRole:
				// Marks a time point that lies before its predecessor: of 3600, 7200, 7000 the
				// third is red. Equal neighbours are not marked.
				if (!cyclic && row > 0 && timePoint(row) < timePoint(row - 1))
					return QColor(Qt::red);
				return QVariant();
			default:
				return QVariant();
		}
	}

	if (col < 1 || col >= NUM_COLUMNS)
		return QVariant();
	const std::vector<double> & series = m_climateDataLoader->m_data[col - 1];
	// A series may be shorter than the table has rows; the cells beyond its end stay empty.
	if (static_cast<std::size_t>(row) >= series.size())
		return QVariant();
	const double v = series[static_cast<std::size_t>(row)];
	switch (role) {
		case Qt::DisplayRole:
			if (isMissing(v))
				return QStringLiteral("---");
			return Pavix::Locale().toString(v, 'f', 2);
		case Qt::EditRole:
			if (isMissing(v))
				return QStringLiteral("0");
			// The editor gets more digits than the display: 12.3456 is shown with two decimals but
			// edited in full.
			return Pavix::Locale().toString(v, 'g', 6);
		case Qt::TextAlignmentRole:
			return int(Qt::AlignCenter | Qt::AlignRight);
		case Qt::ForegroundRole:
			if (isMissing(v))
				return LIGHT_GREY;
			// Both limits belong to the range: a relative humidity of 100 keeps the normal colour,
			// 100.5 turns red. Such values are marked, not rejected.
			if (v < MIN_VALUES[col - 1] || v > MAX_VALUES[col - 1])
				return QColor(Qt::red);
			return QVariant();
		default:
			return QVariant();
	}
}


// number is overwritten even when the text cannot be read, so it may be used only when the result
// is true.
bool ClimateDataTableModel::readNumber(const QVariant & value, double & number) {
	bool ok = false;
	number = Pavix::Locale().editValueToDouble(value, &ok);
	return ok;
}


bool ClimateDataTableModel::setData(const QModelIndex & index, const QVariant & value, int role) {
	if (!index.isValid() || m_climateDataLoader == nullptr)
		return false;
	const int row = index.row();
	const int col = index.column();
	if (row < 0 || row >= rowCount() || col < 0 || col >= NUM_COLUMNS)
		return false;

	if (col == 0) {
		// Cyclic rows take their time from the row number, so there is nothing to store.
		if (m_climateDataLoader->m_timePoints.empty())
			return false;
		double t = 0;
		if (m_showDateTime) {
			ZEP::Time time = ZEP::Time::fromDateTimeFormat(value.toString().toStdString());
			if (!time.isValid())
				return false;
			// The reverse of the display in data(): the entered date becomes seconds since the
			// start of the reference year.
			t = ZEP::Time(referenceYear(), 0).secondsUntil(time);
		}
		else {
			if (!readNumber(value, t))
				return false;
			try {
				ZEP::UnitList::convert(m_timeUnit, ZEP::Unit("s"), t);
			}
			catch (ZEP::Exception &) {
				return false;
			}
		}
		m_climateDataLoader->m_timePoints[static_cast<std::size_t>(row)] = t;
		m_climateDataLoader->updateCheckBits();
		return true;
	}

	if (role != Qt::EditRole)
		return false;
	double v = 0;
	if (!readNumber(value, v))
		return false;
	std::vector<double> & series = m_climateDataLoader->m_data[col - 1];
	// Editing does not lengthen a series; a cell beyond its end is refused.
	if (static_cast<std::size_t>(row) >= series.size())
		return false;
	series[static_cast<std::size_t>(row)] = v;
	// Brought up to date before the signal, so that views reacting to it find current header
	// states.
	m_climateDataLoader->updateCheckBits();
	emit dataChanged(index, index);
	return true;
}


QVariant ClimateDataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (m_climateDataLoader == nullptr)
		return QVariant();
	if (orientation == Qt::Vertical) {
		if (role == Qt::DisplayRole)
			return QString("%1").arg(section);
		return QVariant();
	}
	if (section < 0 || section >= NUM_COLUMNS)
		return QVariant();
	switch (role) {
		case Qt::DisplayRole:
			return m_headers[section];
		case Qt::ToolTipRole: {
			if (section == 0)
				return QVariant();
			const int f = m_climateDataLoader->m_checkBits[section - 1];
			// Bit 1 takes precedence over the other bits, so such a column gets no problem text.
			if (f == 0 || (f & 1))
				return QVariant();
			const std::pair<unsigned int, unsigned int> & idx = m_climateDataLoader->m_firstProblemIndex[section - 1];
			// With several problems the invalid value is named first: a state of 6 (4 and 2)
			// reports the invalid row, not the missing one. The two cases use different halves of
			// the index pair.
			if (f & 4)
				return tr("Invalid value found in row #%1").arg(qulonglong(idx.second) + 1);
			if (f & 2)
				return tr("A value is missing in row #%1").arg(qulonglong(idx.first) + 1);
			return QVariant();
		}
		case Qt::ForegroundRole: {
			if (section == 0) {
				if (!m_climateDataLoader->hasValidTimePoints(nullptr))
					return QColor(Qt::red);
				return QVariant();
			}
			const int f = m_climateDataLoader->m_checkBits[section - 1];
			if (f == 0)
				return QVariant();
			// Tested before the red case, so a state of 3 still gives dark grey.
			if (f & 1)
				return DARK_GREY;
			return QColor(Qt::red);
		}
		default:
			return QVariant();
	}
}


bool ClimateDataTableModel::removeRows(int row, int count, const QModelIndex & parent) {
	if (m_climateDataLoader == nullptr || parent.isValid())
		return false;
	// cyclic data have a fixed number of rows
	if (m_climateDataLoader->m_timePoints.empty() || count <= 0 || row < 0 || row + count > rowCount())
		return false;
	// Qt expects the last row inclusively: row 10 with count 3 announces 10 to 12.
	beginRemoveRows(parent, row, row + count - 1);
	auto eraseRange = [row, count](std::vector<double> & v) {
		// Clamped to the length of each vector, as a series may be shorter than the time points:
		// removing rows 5 to 7 from six values erases only the last one.
		const std::size_t first = std::min(v.size(), static_cast<std::size_t>(row));
		const std::size_t last = std::min(v.size(), static_cast<std::size_t>(row + count));
		v.erase(v.begin() + static_cast<std::ptrdiff_t>(first), v.begin() + static_cast<std::ptrdiff_t>(last));
	};
	eraseRange(m_climateDataLoader->m_timePoints);
	for (std::vector<double> & series : m_climateDataLoader->m_data)
		eraseRange(series);
	// Must come before endRemoveRows, after which views may ask for the header states again.
	m_climateDataLoader->updateCheckBits();
	endRemoveRows();
	return true;
}


Qt::ItemFlags ClimateDataTableModel::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	if (index.column() == 0) {
		Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
		// Matches setData, which refuses time edits for cyclic data.
		if (m_climateDataLoader != nullptr && !m_climateDataLoader->m_timePoints.empty())
			f |= Qt::ItemIsEditable;
		return f;
	}
	return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}


// Writes a block with its upper left cell at the given row and column. Only a block that includes
// the time column of non-cyclic data can add rows; in other cases values past the end are dropped.
// A negative row or column changes nothing.
void ClimateDataTableModel::copyFromMatrix(int row, int column, const ZEP::matrix<double> & block) {
	if (m_climateDataLoader == nullptr)
		return;
	beginResetModel();
	if (row < 0 || column < 0) {
		endResetModel();
		return;
	}
	ARO::ClimateDataLoader & loader = *m_climateDataLoader;
	const std::size_t R = static_cast<std::size_t>(row);
	const std::size_t m = block.rows();
	const unsigned int n = block.cols();

	// The block is written into copies, which are swapped into the loader together at the end.
	std::vector<double> series[ARO::ClimateDataLoader::NUM_COMPONENTS];
	for (int i = 0; i < ARO::ClimateDataLoader::NUM_COMPONENTS; ++i)
		series[i] = loader.m_data[i];
	// cyclic data have no time points to write: the time column of a block is ignored there
	const bool withTime = (column == 0 && !loader.m_timePoints.empty());
	std::vector<double> timePoints = loader.m_timePoints;

	if (withTime) {
		if (R + m >= timePoints.size()) {
			// Time points and series grow together, and cells the block does not cover count as
			// missing. With 100 rows, a block of 5 rows at row 98 gives 103 rows.
			timePoints.resize(R + m, ARO::DATA_NOT_VALID);
			for (std::vector<double> & s : series)
				s.resize(R + m, ARO::DATA_NOT_VALID);
		}
		for (std::size_t r = 0; r < m && n > 0; ++r)
			timePoints[R + r] = block(static_cast<unsigned int>(r), 0);
	}
	// Upper row limit for the component values: the possibly extended time points, the fixed row
	// count for a cyclic block starting at column 0, or else the length of the first series.
	const std::size_t leadingSize = withTime ? timePoints.size()
											 : (column == 0 ? rowCount() : series[0].size());
	for (unsigned int c = 0; c < n; ++c) {
		const int target = column + static_cast<int>(c);
		// Skips the time column, handled above, and block columns that reach past the right edge
		// of the table.
		if (target < 1 || target >= NUM_COLUMNS)
			continue;
		std::vector<double> & s = series[target - 1];
		for (std::size_t r = 0; r < m && R + r < leadingSize && R + r < s.size(); ++r)
			s[R + r] = block(static_cast<unsigned int>(r), c);
	}

	for (int i = 0; i < ARO::ClimateDataLoader::NUM_COMPONENTS; ++i)
		loader.m_data[i].swap(series[i]);
	loader.m_timePoints.swap(timePoints);
	// Has to follow the swaps, since it must see the new data, and precede the end of the reset,
	// when views read the headers again.
	loader.updateCheckBits();
	endResetModel();
}

} // namespace AROGUI
