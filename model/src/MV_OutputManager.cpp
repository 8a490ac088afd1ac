/*
 * Collects the results of a room simulation and turns them into text tables and summary figures.
 * After initOutputs has sized the per-construction arrays, integrateOutputs adds the fluxes of
 * each finished time step to running integrals, and appendOutputs adds one entry per output time
 * to the stored series. Once the run is over, updateAggregatedOutputs derives hour counts and
 * degree hours from these series, and writeOutputFiles and writeLECOutputs print them. The series
 * share one index, so entry r of each belongs to entry r of the time series. Values are read from
 * the model in its own units, and the series hold degrees Celsius, percent and days where their
 * names say so.
 */
#include "MV_OutputManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLocale>

#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>
#include <ZEP_UnitList.h>

#include "MV_MorvaneModel.h"
#include "MV_WindowType.h"

namespace MV {

namespace {

// 365 days of 86400 s; the simulated year has no leap day.
const double SECONDS_PER_YEAR = 31536000;
// One year of hourly outputs plus the entry for the start, 8760 + 1.
const unsigned int SERIES_CAPACITY = 8761;

// initOutputs copies these by index, so the order has to follow the SQ_ constants. The moisture
// quantities form the tail of the list, which includedState relies on when it cuts the columns.
const char * const STATE_NAMES[OutputManager::NUM_SQ] = {
	"Time [d]",
	"Ambient temperature [C]",
	"Gliding (2-day) average of outside temperature [C]",
	"Local mean time [d]",
	"Apparent solar time [d]",
	"Sun elevation angle [Deg]",
	"Sun azimuth angle [Deg]",
	"Declination angle [Deg]",
	"Global Radiation on horizontal surface (wrt to horizontal unit surface) [W/m2]",
	"Diffuse Radiation on horizontal surface (wrt to horizontal unit surface) [W/m2]",
	"Direct Radiation on horizontal surface (wrt to horizontal unit surface) [W/m2]",
	"Direct Radiation in sun's normal direction (wrt to unit surface) [W/m2]",
	"Room air temperature [C]",
	"Room radiant temperature [C]",
	"Operative temperature [C]",
	"Occupancy schedule based on presence of occupants (1 room populated, 0 - empty) [---]",
	"Overtemperature hours [Kh]",
	"Relative humidity [%]",
	"Absolute humidity (mass vapor/volume gas) [kg/m3]",
	"Vapor pressure [Pa]",
	"Ambient relative humidity [%]",
	"Ambient absolute humidity (mass vapor/volume gas) [kg/m3]",
	"Ambient vapor pressure [Pa]",
	"Room air water content (mass vapor/mass dry air) [kg/kg]"
};

// The order has to follow the FQ_ constants, with the moisture quantities at the tail for
// includedFlux. The text "[W]" is more than a label: writeOutputFiles looks for it to decide which
// monthly integrals are converted to kWh, so changing a unit here changes numbers there.
const char * const FLUX_NAMES[OutputManager::NUM_FQ] = {
	"Natural ventilation heat loss/gain [W]",
	"Heating loads [W]",
	"Active cooling loads [W]",
	"Mechanical ventilation loads [W]",
	"Equipment loads [W]",
	"Usage (Person) loads [W]",
	"Supply flow rate for AC cooling system [m3/s]",
	"Total transmission loads through inside of all walls (convection/conduction only) [W]",
	"Total convective heat transmission loads through all windows [W]",
	"Total radiation loads through all windows [W]",
	"Radiation loads through all windows (fraction that is applied to room balance) [W]",
	"Energy consumption of A/C (not applied to room balance) [W]",
	"Ventilation rate (infiltration) [1/h]",
	"Total vapor loads through inside of all walls (water vapor diffusion) [kg/s]",
	"Moisture source/production rate [kg/s]",
	"Enthalpy of moisture source/production rate in [W]",
	"Moisture removal rate from in ideal cooling/dehumidification in [kg/s]",
	"Enthalpy of moisture removal rate from in ideal cooling/dehumidification in [W]",
	"Energy used for dehumidification in ideal cooling in [W]",
	"Mechanical ventilation moisture loss/gain [kg/s]",
	"Natural ventilation moisture loss/gain [kg/s]"
};

// The surface humidity has to stay last, because writeOutputFiles drops the last wall state when
// the moisture balance is off.
const char * const WALL_STATE_NAMES[OutputManager::NUM_WSQ] = {
	"Wall inside surface temperatures [C]",
	"Window inside surface temperatures calculated based on given U-Value [C]",
	"Wall outside surface temperatures [C]",
	"Solar incidence angle on wall/window surface [Deg]",
	"Solar heat gain coefficient [---]",
	"Structural shading coefficient (file) [---]",
	"Structural shading coefficient (calculated) [---]",
	"Shading coefficient [---]",
	"Wall inside surface relative humidity [%]"
};

// several names end in a blank after the bracket; they are kept that way
const char * const WALL_FLUX_NAMES[OutputManager::NUM_WFQ] = {
	"Convective heat transfer flux through inside of wall (wrt to wall area), positive from room to wall [W/m2]",
	"Convective heat transfer flux through outside of wall (wrt to wall area), positive from ambient to wall [W/m2] ",
	"Direct radiation flux on outside of walls (wrt to wall area), gross value, not yet multiplied with adsorption coefficient [W/m2]",
	"Diffuse radiation flux on outside of walls (wrt to wall area), gross value, not yet multiplied with adsorption coefficient [W/m2] ",
	"Global radiation flux on outside of walls (wrt to wall area), gross value, not yet multiplied with adsorption coefficient [W/m2] ",
	"Global radiation flux on outside of walls (wrt to wall area), already multiplied with adsorption coefficient [W/m2] ",
	"Global radiation flux on inside of walls (wrt to wall area), wall-fraction of radiation gains through windows into room [W/m2] ",
	"Radiation flux through window in wall (wrt to wall area) [W/m2] ",
	"Convective heat transfer flux through window in wall (wrt to wall area) [W/m2] "
};

// Lets the model leave a per-construction vector empty or short: an index past its end reads as 0.
double element(const std::vector<double> & v, unsigned int i) {
	return i < v.size() ? v[i] : 0.0;
}

// With room for a whole year reserved up front, an hourly run does not have to reallocate and copy
// the series while it grows.
void reserveSeries(std::vector<double> & v) {
	if (v.capacity() <= 8760)
		v.reserve(SERIES_CAPACITY);
}

// Shortens the series to its newest entry; an empty one stays empty.
void keepLast(std::vector<double> & v) {
	if (v.empty())
		return;
	// Copied first, because assign must not be given a reference to an element of the vector it
	// overwrites.
	const double last = v.back();
	v.assign(1, last);
}

/*! Calls f on every series of one group of quantities. */
template <std::size_t N, typename F>
void forEachSeries(std::vector<double> (&series)[N], F f) {
	// The series is passed by reference, so f may change it, as reserveSeries and keepLast do.
	for (std::vector<double> & s : series)
		f(s);
}

/*! Calls f on every series of one group of quantities with a series per construction. */
template <std::size_t N, typename F>
void forEachSeries(std::vector<std::vector<double> > (&series)[N], F f) {
	for (std::vector<std::vector<double> > & walls : series)
		for (std::vector<double> & s : walls)
			f(s);
}

/*! Appends the current value of each of the first nc constructions to its series. */
template <std::size_t N>
void appendWallValues(std::vector<std::vector<double> > (&series)[N], const std::vector<double> (&values)[N],
					  unsigned int nc)
{
	// Both arrays need at least nc entries for every quantity; initOutputs provides them, and
	// there is no check here.
	for (unsigned int j = 0; j < N; ++j)
		for (unsigned int i = 0; i < nc; ++i)
			series[j][i].push_back(values[j][i]);
}

/*! Gives the series the length n with 0 as last entry. */
void setLastToZero(std::vector<double> & s, std::size_t n) {
	// Adds one entry at most, which is enough because it runs once per output. At the first output
	// n is 1 and the 0 from initOutputs is already there, so that entry is overwritten; a second
	// output before any step has n = 2 and gets a new 0. n must be at least 1, or back() would be
	// called on an empty series.
	if (s.size() < n)
		s.push_back(0.0);
	else
		s.back() = 0.0;
}

/*! Series of construction i, empty when there is none. */
const std::vector<double> & wallSeries(const std::vector<std::vector<double> > & series, unsigned int i) {
	// Static, so that the returned reference stays valid after the call. appendSeriesValue finds
	// no row in it and prints "NaN".
	static const std::vector<double> none;
	return i < series.size() ? series[i] : none;
}

// Time and the thermal states come before SQ_RelativeHumidity and the moisture states from there
// on. A new thermal state therefore has to be inserted before that constant, or it vanishes from
// runs without moisture balance.
bool includedState(unsigned int k, bool moisture) {
	return moisture || k < OutputManager::SQ_RelativeHumidity;
}

// Same split as for the states: from FQ_WallVaporGainTotal on, the fluxes exist only with a
// moisture balance.
bool includedFlux(unsigned int k, bool moisture) {
	return moisture || k < OutputManager::FQ_WallVaporGainTotal;
}

/*! The number as printf's "%.*g" writes it in the C locale: with a point, also where the
	process's locale has a decimal comma. */
QByteArray gNumber(double v, int digits) {
	// Room enough for the 6 and 10 digits used here, with sign, point and exponent. to_chars
	// writes no terminating zero, so the length is taken from the returned pointer.
	char buf[40];
	const std::to_chars_result res = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::general, digits);
	return QByteArray(buf, static_cast<int>(res.ptr - buf));
}

/*! Number as gNumber(); "NaN" for NaN. */
void appendNumber(QByteArray & out, double v, int digits) {
	// NaN is handled apart so that it has one spelling in all tables, whatever its sign bit.
	out += std::isnan(v) ? QByteArray("NaN") : gNumber(v, digits);
}

// A row missing from the series prints "NaN" instead of nothing, which keeps later columns under
// their headings. The scale is applied to the printed number only; the stored series is left
// alone.
void appendSeriesValue(QByteArray & out, const std::vector<double> & s, unsigned int r, double scale = 1.0) {
	if (r < s.size())
		appendNumber(out, s[r] * scale, 6);
	else
		out += "NaN";
	// Each value ends with a tab, also the last of a row, just as each heading does.
	out += '\t';
}

// Time needs more digits than the other values: 364.9583333 d cut to six digits would read
// 364.958, about 29 s too early.
void appendTime(QByteArray & out, const std::vector<double> & time, unsigned int r) {
	if (r < time.size())
		appendNumber(out, time[r], 10);
	else
		out += "NaN";
	out += '\t';
}

/*! Writes data via a temporary file that replaces path on success; failures are reported
	and appended with their errno to failed (when given). */
void writeFile(const QString & path, const QByteArray & data,
			   const char * functionId = "[OutputManager::writeOutputFiles]",
			   std::vector<ZEP::FileWriteFailure> * failed = nullptr)
{
	// Filled by the write call on failure. The function returns normally in that case, so the
	// caller goes on with its next file.
	int error = 0;
	if (!ZEP::write_string_to_file(path.toStdString(), std::string_view(data.constData(), data.size()), &error)) {
		ZEP::ZEP_Message(ZEP::FormatString("Cannot write file: '%1' (%2).").arg(path.toStdString()).arg(std::strerror(error)),
						 ZEP::MT_ERROR, functionId, 1);
		if (failed != nullptr)
			failed->push_back(ZEP::FileWriteFailure{ path.toStdString(), error });
	}
}

/*! One column heading of a table. */
void appendColumn(QByteArray & out, const std::string & name) {
	out += name.c_str();
	out += '\t';
}

/*! One column heading of a table with a column per construction. */
void appendWallColumn(QByteArray & out, unsigned int i, const std::string & name) {
	// Constructions are numbered from 0, which gives headings such as "Wall 0.Wall inside surface
	// temperatures [C]".
	out += "Wall " + QByteArray::number(i) + "." + name.c_str();
	out += '\t';
}

// The suffix tells the reader that the numbers below were multiplied by 1e-6. The callers do that
// scaling separately when they print the values, so both have to change together.
std::string integralName(const std::string & name) {
	return ZEP::UnitList::replaceUnitWithIntegralUnit(name) + " * 1e-6";
}

// Builds the whole file in memory: a head with title, type, keyword and unit, then one line per
// output with day, clock time and value. The state at the start, entry 0, is left out.
QByteArray kvdFile(const char * title, const char * type, const char * keyword, const char * unit,
				   const std::vector<double> & time, const std::vector<double> & values)
{
	QByteArray out;
	out += "# "; out += title; out += '\n';
	out += "# Type: "; out += type; out += '\n';
	out += keyword; out += '\t'; out += unit; out += '\n';
	out += '\n';
	const std::size_t n = std::min(time.size(), values.size());
	char buf[80];
	for (std::size_t r = 1; r < n; ++r) {
		const double t = time[r];
		const double h = 24 * t;
		// Times are in days and may come out a hair below the full hour after the multiplication.
		// Day, hour and minute therefore get one second added before they are cut, and the second
		// is rounded. For t = 1.25 the hours are 30, which gives day 1 and 06:00:00.
		const long long day = static_cast<long long>(std::floor(t + 1.0 / 86400));
		const long long hour = static_cast<long long>(std::floor(h + 0.000277778)) % 24;
		const long long minute = static_cast<long long>(std::floor(60 * h + 0.016666667)) % 60;
		const long long second = static_cast<long long>(std::floor(3600 * h + 0.5)) % 60;
		std::snprintf(buf, sizeof(buf), "%3lld\t%02lld:%02lld:%02lld\t", day, hour, minute, second);
		out += buf;
		const QByteArray value = std::isnan(values[r]) ? QByteArray("NaN") : gNumber(values[r], 6);
		// Right-aligned to ten characters. A longer number such as -1.23457e-05 has twelve, so the
		// padding is held at 0 instead of going negative.
		out += QByteArray(std::max(0, 10 - value.size()), ' ') + value;
		out += "         \n";
	}
	return out;
}

} // namespace


// Without a model the object can still aggregate and write the series it holds, since those
// methods test for null. initOutputs, updateOutputQuantities and appendOutputs read the model
// without a test and need one.
OutputManager::OutputManager() :
	OutputManager(nullptr)
{
}


// Keeps the pointer and reads through it at each later update, so the model has to live as long as
// outputs are taken. The two times start at -1, which means that no such moment was found; 0 would
// be a valid time.
OutputManager::OutputManager(const MorvaneModel * model) :
	m_model(model),
	m_constructionCount(0),
	m_tStepCompleted(0),
	m_resultsComplete(false),
	m_minRoomAirTemperature(0),
	m_maxRoomAirTemperature(0),
	m_minAirChangeRate(0),
	m_maxAirChangeRate(0),
	m_occupiedHours(0),
	m_din4108DegreeHours(0),
	m_din4108DegreeHours2K(0),
	m_din4108DegreeHours4K(0),
	m_din4108RequirementMet(false),
	m_degreeHoursAbove26(0),
	m_maxOperativeTemperature(0),
	m_saturationHours(0),
	m_firstSaturationTime(-1),
	m_maxRelativeHumidity(0),
	m_maxRelativeHumidityTime(-1),
	m_secondYearStarted(false)
{
	std::fill(m_states, m_states + NUM_SQ, 0.0);
	std::fill(m_fluxes, m_fluxes + NUM_FQ, 0.0);
	std::fill(m_fluxIntegrals, m_fluxIntegrals + NUM_FQ, 0.0);
	std::fill(m_fluxesAtStepCompleted, m_fluxesAtStepCompleted + NUM_FQ, 0.0);
	std::fill(m_comfortExceedanceHours, m_comfortExceedanceHours + 3, 0u);
	std::fill(m_comfortExceedanceHoursOccupied, m_comfortExceedanceHoursOccupied + 3, 0u);
}


// Has to run before the first integrateOutputs or appendOutputs of a run, because these index the
// per-construction arrays without a check. It reads the number of constructions from the model, so
// the model must be set up by then.
void OutputManager::initOutputs() {
	const unsigned int nc = m_model->m_constructionCount;
	m_constructionCount = nc;
	for (unsigned int j = 0; j < NUM_WSQ; ++j) {
		// The current values start at 0, while the series only get one slot per construction here;
		// their entries come from appendOutputs.
		m_wallStates[j].assign(nc, 0.0);
		m_wallStateSeries[j].resize(nc);
	}
	for (unsigned int j = 0; j < NUM_WFQ; ++j) {
		m_wallFluxes[j].assign(nc, 0.0);
		m_wallFluxIntegrals[j].assign(nc, 0.0);
		m_wallFluxesAtStepCompleted[j].assign(nc, 0.0);
		m_wallFluxSeries[j].resize(nc);
		m_wallFluxIntegralSeries[j].resize(nc);
	}
	// Comes after the resizing above: the per-construction series must exist before memory can be
	// reserved in them.
	forEachSeries(m_stateSeries, reserveSeries);
	forEachSeries(m_fluxSeries, reserveSeries);
	forEachSeries(m_fluxIntegralSeries, reserveSeries);
	forEachSeries(m_wallStateSeries, reserveSeries);
	forEachSeries(m_wallFluxSeries, reserveSeries);
	forEachSeries(m_wallFluxIntegralSeries, reserveSeries);

	// writeOutputFiles takes its headings from these members and not from the constant tables.
	for (unsigned int k = 0; k < NUM_SQ; ++k)
		m_stateNames[k] = STATE_NAMES[k];
	for (unsigned int k = 0; k < NUM_FQ; ++k)
		m_fluxNames[k] = FLUX_NAMES[k];
	for (unsigned int k = 0; k < NUM_WSQ; ++k)
		m_wallStateNames[k] = WALL_STATE_NAMES[k];
	for (unsigned int k = 0; k < NUM_WFQ; ++k)
		m_wallFluxNames[k] = WALL_FLUX_NAMES[k];

	// 0 also serves as the mark that no step has been integrated yet; integrateOutputs and
	// appendOutputs both test for it.
	m_tStepCompleted = 0;
	std::fill(m_states, m_states + NUM_SQ, 0.0);
	std::fill(m_fluxes, m_fluxes + NUM_FQ, 0.0);
	std::fill(m_fluxIntegrals, m_fluxIntegrals + NUM_FQ, 0.0);
	std::fill(m_fluxesAtStepCompleted, m_fluxesAtStepCompleted + NUM_FQ, 0.0);

	// The integrals are 0 at the start of the run. The first appendOutputs overwrites this entry
	// instead of adding a second one, so the integral series keep the length of the time series.
	for (unsigned int k = 0; k < NUM_FQ; ++k)
		m_fluxIntegralSeries[k].push_back(0.0);
	for (unsigned int j = 0; j < NUM_WFQ; ++j)
		for (unsigned int i = 0; i < nc; ++i)
			m_wallFluxIntegralSeries[j][i].push_back(0.0);

	// The exceedance counters must be cleared here, because updateAggregatedOutputs only counts
	// them up. Calling it twice within one run would count each hour twice.
	m_occupiedHours = 0;
	std::fill(m_comfortExceedanceHours, m_comfortExceedanceHours + 3, 0u);
	std::fill(m_comfortExceedanceHoursOccupied, m_comfortExceedanceHoursOccupied + 3, 0u);
	m_secondYearStarted = false;
	m_saturationHours = 0;
	m_firstSaturationTime = -1;
	m_maxRelativeHumidity = 0;
	m_maxRelativeHumidityTime = -1;
}


// Takes a snapshot of the model at its current time and converts it to output units: seconds to
// days, Kelvin to Celsius, radians to degrees, fractions to percent. It fills the current values
// only; appendOutputs copies them into the series.
void OutputManager::updateOutputQuantities() {
	const MorvaneModel & m = *m_model;
	const bool moisture = m.m_room.m_moistureBalanceEnabled;
	const ARO::SolarRadiationModel & srm = m.m_climate.m_solarRadiationModel;

	m_states[SQ_Time] = m.m_t / 86400;
	m_states[SQ_AmbientTemperature] = m.m_ambientTemperature - 273.15;
	const std::vector<double> & gliding = m.m_climate.m_glidingAverageTemperature;
	// The fractional hour is cut to the index of the running hour, so 5.75 reads entry 5. An hour
	// outside the series leaves the value from the previous call in place.
	const double hour = m.m_hourOfYear;
	if (hour >= 0 && hour < gliding.size())
		m_states[SQ_GlidingAverageTemperature] = gliding[static_cast<unsigned int>(hour)] - 273.15;
	m_states[SQ_LocalMeanTime] = srm.m_localMeanTime / 86400;
	m_states[SQ_ApparentSolarTime] = srm.m_apparentSolarTime / 86400;
	m_states[SQ_SunElevation] = srm.m_sunPositionModel.m_elevation * RAD2DEG;
	m_states[SQ_SunAzimuth] = srm.m_sunPositionModel.m_azimuth * RAD2DEG;
	m_states[SQ_Declination] = srm.m_sunPositionModel.m_declination * RAD2DEG;
	// Surface 0 of the radiation model is taken as the horizontal one, so it has to remain the
	// first surface there. Without any surface the three values stay as they were.
	if (!srm.m_surfaces.empty()) {
		double qDir = 0, qDiff = 0, angle = 0;
		srm.radiationLoad(0, qDir, qDiff, angle);
		m_states[SQ_GlobalRadiationHorizontal] = qDir + qDiff;
		m_states[SQ_DiffuseRadiationHorizontal] = qDiff;
		m_states[SQ_DirectRadiationHorizontal] = qDir;
	}
	m_states[SQ_DirectRadiationNormal] = srm.m_climateDataLoader.m_currentData[ARO::ClimateDataLoader::DIRECT_RADIATION];
	m_states[SQ_RoomAirTemperature] = m.m_roomTemperature - 273.15;
	m_states[SQ_RoomRadiantTemperature] = m.m_radiantTemperature - 273.15;
	m_states[SQ_OperativeTemperature] = m.m_operativeTemperature - 273.15;
	// The schedule value is reduced to 0 or 1, because updateAggregatedOutputs sums this series to
	// count occupied outputs.
	const double occ = m.m_room.m_userLoads.m_occupancySchedule.value(static_cast<unsigned int>(hour), m.m_t);
	m_states[SQ_Occupancy] = (occ != 0) ? 1 : 0; // NaN compares unequal and counts as occupied
	// Without a moisture balance these entries keep the 0 from initOutputs, and the output files
	// leave their columns out.
	if (moisture) {
		m_states[SQ_RelativeHumidity] = m.m_roomRelativeHumidity * 100;
		m_states[SQ_AbsoluteHumidity] = m.m_roomVaporDensity;
		m_states[SQ_VaporPressure] = m.m_roomVaporPressure;
		m_states[SQ_AmbientRelativeHumidity] = m.m_ambientRelativeHumidity * 100;
		m_states[SQ_AmbientAbsoluteHumidity] = m.m_ambientVaporDensity;
		m_states[SQ_AmbientVaporPressure] = m.m_ambientVaporPressure;
		// Mass of vapor per mass of dry air: 0.0096 kg/m3 over 1.2 kg/m3 gives 0.008 kg/kg. A dry
		// air density of 0 yields 0 instead of a division by zero.
		m_states[SQ_RoomAirWaterContent] = m.m_dryAirDensity != 0 ? m.m_roomVaporDensity / m.m_dryAirDensity : 0;
	}

	// The arrays were sized by initOutputs, but the solvers belong to the model; the smaller count
	// keeps both within bounds.
	const unsigned int nc = std::min<unsigned int>(m_constructionCount,
		static_cast<unsigned int>(m.m_constructionSolvers.size()));
	for (unsigned int i = 0; i < nc; ++i) {
		const ConstructionSolver & s = m.m_constructionSolvers[i];
		m_wallStates[WSQ_InsideSurfaceTemperature][i] = s.roomSurfaceTemperature() - 273.15;
		m_wallStates[WSQ_WindowInsideSurfaceTemperature][i] = element(m.m_windowSurfaceTemperatures, i) - 273.15;
		m_wallStates[WSQ_OutsideSurfaceTemperature][i] = s.outsideSurfaceTemperature() - 273.15;
		m_wallStates[WSQ_IncidenceAngle][i] = element(m.m_incidenceAngles, i);
		m_wallStates[WSQ_SHGC][i] = element(m.m_windowSHGC, i);
		m_wallStates[WSQ_StructuralShadingFile][i] = element(m.m_structuralShadingFileFactors, i);
		m_wallStates[WSQ_StructuralShadingCalculated][i] = element(m.m_structuralShadingFactors, i);
		m_wallStates[WSQ_ShadingFactor][i] = element(m.m_shadingFactors, i);
		if (moisture)
			m_wallStates[WSQ_InsideSurfaceRelativeHumidity][i] = s.roomSurfaceRelativeHumidity() * 100;
	}

	// Kept as a function of its own because integrateOutputs needs the fluxes at every step, but
	// not the states above.
	updateFluxQuantities();
}


// Overwrites the current fluxes with those the model holds now. Both the integration and the
// outputs call it, so m_fluxes belongs to whichever ran last.
void OutputManager::updateFluxQuantities() {
	const MorvaneModel & m = *m_model;
	// Turned from 1/h into 1/s, because the integration multiplies by seconds: 0.5 1/h over 3600 s
	// then adds 0.5 air changes. appendOutputs turns the value back for the series.
	m_fluxes[FQ_VentilationRate] = m.m_ventilationRate / 3600;
	m_fluxes[FQ_MoistureSourceVaporFlow] = m.m_moistureSourceVaporFlow;
	m_fluxes[FQ_NaturalVentilationHeatFlow] = m.m_naturalVentilationHeatFlow;
	m_fluxes[FQ_HeatingLoad] = m.m_heatingLoad;
	m_fluxes[FQ_CoolingLoad] = m.m_coolingLoad;
	m_fluxes[FQ_MechanicalVentilationHeatFlow] = m.m_mechanicalVentilationHeatFlow;
	m_fluxes[FQ_EquipmentLoad] = m.m_equipmentLoad;
	m_fluxes[FQ_PersonLoad] = m.m_personLoad;
	m_fluxes[FQ_SupplyFlowRate] = m.m_supplyFlowRate;
	m_fluxes[FQ_WallTransmissionTotal] = m.m_wallConvectiveGainTotal;
	m_fluxes[FQ_WindowTransmissionTotal] = m.m_windowTransmissionTotal;
	m_fluxes[FQ_WindowSolarGainsTotal] = m.m_windowSolarGainsTotal;
	// the detailed model's windows also let sun out again: the air's share is its own value
	m_fluxes[FQ_WindowSolarGainsRoom] = m.m_detailedModel.m_active ? m.m_windowSolarGainsAir
																	: m.m_windowSolarGainsTotal * m.m_room.m_gammaRad;
	m_fluxes[FQ_AirConditioningPower] = m.m_airConditioningPower;
	m_fluxes[FQ_WallVaporGainTotal] = m.m_wallVaporGainTotal;
	m_fluxes[FQ_MoistureSourceEnthalpyFlow] = m.m_moistureSourceEnthalpyFlow;
	m_fluxes[FQ_DehumidificationVaporFlow] = m.m_dehumidificationVaporFlow;
	m_fluxes[FQ_DehumidificationEnthalpyFlow] = m.m_dehumidificationEnthalpyFlow;
	m_fluxes[FQ_DehumidificationLatentLoad] = m.m_dehumidificationLatentLoad;
	m_fluxes[FQ_MechanicalVentilationVaporFlow] = m.m_mechanicalVentilationVaporFlow;
	m_fluxes[FQ_NaturalVentilationVaporFlow] = m.m_naturalVentilationVaporFlow;

	const unsigned int nc = std::min<unsigned int>(m_constructionCount,
		static_cast<unsigned int>(m.m_constructionSolvers.size()));
	// This loop also reads the construction data, so their number limits it as well.
	const unsigned int ncc = std::min<unsigned int>(nc, static_cast<unsigned int>(m.m_constructions.size()));
	for (unsigned int i = 0; i < ncc; ++i) {
		const ConstructionSolver & s = m.m_constructionSolvers[i];
		const RoomConstruction & c = m.m_constructions[i];
		m_wallFluxes[WFQ_InsideConvective][i] = s.m_heatFluxRoomConvective;
		m_wallFluxes[WFQ_OutsideConvective][i] = s.m_heatFluxOutside;
		m_wallFluxes[WFQ_DirectRadiation][i] = element(m.m_directRadiation, i);
		m_wallFluxes[WFQ_DiffuseRadiation][i] = element(m.m_diffuseRadiation, i);
		m_wallFluxes[WFQ_GlobalRadiation][i] = element(m.m_globalRadiation, i);
		m_wallFluxes[WFQ_AbsorbedRadiation][i] = element(m.m_absorbedRadiation, i);
		m_wallFluxes[WFQ_InsideRadiation][i] = s.m_heatFluxRoomRadiation;
		if (c.m_type == RoomConstruction::OUTSIDE && c.m_windowType != nullptr) {
			// Related to the window's area: 300 W through 2 m2 give 150 W/m2. A window with area 0
			// gets 0.
			m_wallFluxes[WFQ_WindowRadiation][i] = c.m_windowArea != 0 ? element(m.m_windowSolarGains, i) / c.m_windowArea : 0;
			// the detailed model's inner pane convects to the air; the standard's window conducts U dT
			if (m.m_detailedModel.m_active)
				m_wallFluxes[WFQ_WindowConvective][i] = c.m_windowArea != 0
						? element(m.m_windowTransmissionHeatFlows, i) / c.m_windowArea : 0;
			else
				m_wallFluxes[WFQ_WindowConvective][i] = (m.m_ambientTemperature - m.m_roomTemperature) * c.m_windowType->m_uValue;
		}
		else {
			// Walls inside the building and walls without a window carry no window flux, and
			// writing the 0 each time keeps their integrals from growing.
			m_wallFluxes[WFQ_WindowRadiation][i] = 0;
			m_wallFluxes[WFQ_WindowConvective][i] = 0;
		}
	}
}


// To be called once after each finished step, with t as the step's end in seconds and rising from
// call to call. The flux found now is taken as constant over the whole step: 500 W over a step of
// 600 s adds 300000 J.
void OutputManager::integrateOutputs(double t) {
	// the states are taken at the output times only
	updateFluxQuantities();
	// the first step of a run that does not start at 0 begins at the start time
	const double tPrevious = (m_tStepCompleted == 0 && m_model != nullptr) ? m_model->m_room.m_simulationStartTime
																		   : m_tStepCompleted;
	const double dt = t - tPrevious;
	for (unsigned int k = 0; k < NUM_FQ; ++k) {
		// A copy is needed because appendOutputs refreshes m_fluxes for the output time before it
		// corrects the integral, and by then the value used for this step would be gone.
		m_fluxesAtStepCompleted[k] = m_fluxes[k];
		m_fluxIntegrals[k] += m_fluxes[k] * dt;
	}
	for (unsigned int j = 0; j < NUM_WFQ; ++j) {
		for (unsigned int i = 0; i < m_constructionCount; ++i) {
			const double v = m_wallFluxes[j][i];
			m_wallFluxesAtStepCompleted[j][i] = v;
			m_wallFluxIntegrals[j][i] += v * dt;
		}
	}
	// Set last, since the step length above is measured from the old value.
	m_tStepCompleted = t;
}


// Adds one entry to every series for the model's current time. The output time may lie before the
// end of the last integrated step, so the integrals are corrected back to it. The steps up to that
// time must have been integrated before.
void OutputManager::appendOutputs() {
	const char * const FUNC_ID = "[OutputManager::appendOutputs]";
	updateOutputQuantities();
	const double t = m_model->m_t;
	const bool cyclic = m_model->m_room.m_cyclicTwoYearSimulation;
	// In the second year of a cyclic run the time axis starts again: 31539600 s is stored as 3600
	// s, or 0.0417 d. Exactly at the year's end the entry still reads 365 and is set to 0 further
	// below.
	if (cyclic && t > SECONDS_PER_YEAR)
		m_states[SQ_Time] = (t - SECONDS_PER_YEAR) / 86400;

	for (unsigned int k = 0; k < NUM_SQ; ++k)
		m_stateSeries[k].push_back(m_states[k]);
	for (unsigned int k = 0; k < NUM_FQ; ++k)
		m_fluxSeries[k].push_back(m_fluxes[k]);
	// Only the stored entry goes back to 1/h; m_fluxes keeps 1/s.
	m_fluxSeries[FQ_VentilationRate].back() *= 3600;

	appendWallValues(m_wallStateSeries, m_wallStates, m_constructionCount);
	appendWallValues(m_wallFluxSeries, m_wallFluxes, m_constructionCount);

	// Read after the push above, so it already counts this output and is never 0.
	const std::size_t n = m_stateSeries[SQ_Time].size();
	if (m_tStepCompleted == 0) {
		// no step integrated yet: the integral is 0, the series keeps the length of the time axis
		for (unsigned int k = 0; k < NUM_FQ; ++k)
			setLastToZero(m_fluxIntegralSeries[k], n);
		for (unsigned int j = 0; j < NUM_WFQ; ++j)
			for (unsigned int i = 0; i < m_constructionCount; ++i)
				setLastToZero(m_wallFluxIntegralSeries[j][i], n);
	}
	else {
		// move the integral back from the end of the last step to the output time
		const double back = m_tStepCompleted - t;
		// Suppose the last step ended at 3900 s and the output is due at 3600 s. Then back is 300
		// s, and with 500 W and an integral of 1950000 J the entry becomes 1950000 - 150000 =
		// 1800000 J. This undoes exactly what was added, provided the output time lies within the
		// last step.
		for (unsigned int k = 0; k < NUM_FQ; ++k)
			m_fluxIntegralSeries[k].push_back(m_fluxIntegrals[k] - m_fluxesAtStepCompleted[k] * back);
		for (unsigned int j = 0; j < NUM_WFQ; ++j)
			for (unsigned int i = 0; i < m_constructionCount; ++i)
				m_wallFluxIntegralSeries[j][i].push_back(m_wallFluxIntegrals[j][i]
														 - m_wallFluxesAtStepCompleted[j][i] * back);
	}

	// The fold keeps the entry appended at the first output of the second year, whatever
	// the output interval; it happens once.
	if (cyclic && !m_secondYearStarted && t >= SECONDS_PER_YEAR && t < 2 * SECONDS_PER_YEAR) {
		ZEP::ZEP_Message("Starting second year of calculation.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		// Runs after this output has been appended everywhere, so the entry that survives is the
		// one which opens the second year.
		foldSecondYear();
		// The surviving time entry may still read 365 or a little after the year's change; the new
		// time axis has to begin at 0.
		m_stateSeries[SQ_Time][0] = 0;
		m_secondYearStarted = true;
	}
}


// Drops the first year and keeps the newest entry of every series as the start of the second. All
// groups have to be treated alike, or the shared index breaks. The integrals are not reset: their
// first entry now holds the first year's total, so anyone who reads them must take differences
// between entries.
void OutputManager::foldSecondYear() {
	forEachSeries(m_stateSeries, keepLast);
	forEachSeries(m_fluxSeries, keepLast);
	forEachSeries(m_wallStateSeries, keepLast);
	forEachSeries(m_wallFluxSeries, keepLast);
	forEachSeries(m_fluxIntegralSeries, keepLast);
	forEachSeries(m_wallFluxIntegralSeries, keepLast);
}


// To be called once, after the last output. It reads the stored series, and the DIN part also
// writes to one of them, so it has to run before the files are written.
void OutputManager::updateAggregatedOutputs() {
	const char * const FUNC_ID = "[OutputManager::updateAggregatedOutputs]";
	const std::vector<double> & occupancy = m_stateSeries[SQ_Occupancy];
	double h = 0;
	// The series holds 0 or 1 per output, so the sum is a number of outputs, and equals hours only
	// if there is one output per hour.
	for (double v : occupancy)
		h = std::trunc(h + v);
	m_occupiedHours = static_cast<std::uint32_t>(h);
	// If no output is occupied at all, each one is treated as occupied. The occupied counts then
	// equal the total counts instead of staying at 0.
	const bool allOccupied = (h == 0 || h == 8760);

	const std::vector<double> & time = m_stateSeries[SQ_Time];
	const std::vector<double> & runningMean = m_stateSeries[SQ_GlidingAverageTemperature];
	const std::vector<double> & operative = m_stateSeries[SQ_OperativeTemperature];
	const std::size_t n = std::min(std::min(time.size(), runningMean.size()),
								   std::min(operative.size(), occupancy.size()));
	// Starts at 1, because entry 0 is the state at the start and stands for no elapsed hour.
	for (std::size_t i = 1; i < n; ++i) {
		const double tm = runningMean[i];
		// The comfort temperature follows the gliding outside average between 13 and 30 C and is
		// 23 C otherwise. An average of 20 C gives 0.33 * 20 + 18.8 = 25.4 C. The absolute
		// difference makes rooms that are too cold count as well as rooms that are too warm.
		const double comfort = (tm > 13 && tm < 30) ? 0.33 * tm + 18.8 : 23.0;
		const double d = std::fabs(operative[i] - comfort);
		const bool occupied = allOccupied || occupancy[i] != 0;
		const double limits[3] = {2, 3, 4};
		// The limits are nested: with 25.4 C as comfort temperature, 28.9 C deviates by 3.5 K and
		// counts for the limits of 2 K and 3 K, but not for 4 K. A deviation equal to a limit does
		// not count.
		for (unsigned int k = 0; k < 3; ++k) {
			if (d > limits[k]) {
				++m_comfortExceedanceHours[k];
				if (occupied)
					++m_comfortExceedanceHoursOccupied[k];
			}
		}
	}

	ZEP::ZEP_Message(ZEP::FormatString("Max. room air temperature: %1 C\n").arg(m_maxRoomAirTemperature), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Min. room air temperature: %1 C\n").arg(m_minRoomAirTemperature), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Max. air change rate: %1 1/h\n").arg(m_maxAirChangeRate), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Min. air change rate: %1 1/h\n").arg(m_minAirChangeRate), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message("Note: Min/Max values may be reached between hourly outputs.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);

	if (m_model != nullptr && m_model->m_room.m_DIN4108_2Assessment.m_active)
		computeDIN4108_2Results();
	computeBasicResults();
	computeSaturationResults();
}


// Without a moisture balance the results stay at 0 hours and a time of -1, which stands for no
// value.
void OutputManager::computeSaturationResults() {
	m_saturationHours = 0;
	m_firstSaturationTime = -1;
	m_maxRelativeHumidity = 0;
	m_maxRelativeHumidityTime = -1;
	if (m_model == nullptr || !m_model->m_room.m_moistureBalanceEnabled)
		return;
	const std::vector<double> & time = m_stateSeries[SQ_Time];
	const std::vector<double> & rh = m_stateSeries[SQ_RelativeHumidity];
	const std::size_t n = std::min(time.size(), rh.size());
	// as the other hour counts: each output stands for the interval it ends, the start for none
	for (std::size_t i = 1; i < n; ++i) {
		// The test for a negative time accepts the first entry whatever its value, so a time is
		// set even if the humidity is 0. Later only a strictly higher value wins, which keeps the
		// earliest time of an equal maximum.
		if (m_maxRelativeHumidityTime < 0 || rh[i] > m_maxRelativeHumidity) {
			m_maxRelativeHumidity = rh[i];
			m_maxRelativeHumidityTime = time[i];
		}
		// Exactly 100 % is not yet counted. The interval's real length is used, so outputs every
		// half hour add 0.5 h each.
		if (rh[i] > 100) {
			m_saturationHours += 24 * (time[i] - time[i - 1]);
			if (m_firstSaturationTime < 0)
				m_firstSaturationTime = time[i];
		}
	}
}


namespace {

/*! Day (from 0) and minute of the day of the simulated time t [s]: an output at midnight ends
	the day before, at 24:00, as the hourly values count. */
void dayAndMinute(double t, long long & day, long long & minuteOfDay) {
	// Rounded to whole minutes, with negative times taken as 0. 86400 s are 1440 minutes, a
	// multiple of a day, and give day 0 at minute 1440; 90000 s give day 1 at minute 60. Time 0 is
	// excluded from the midnight rule, as there is no day before it.
	const long long minutes = std::max(0LL, std::llround(t / 60));
	const bool midnight = minutes > 0 && minutes % 1440 == 0;
	day = midnight ? minutes / 1440 - 1 : minutes / 1440;
	minuteOfDay = midnight ? 1440 : minutes % 1440;
}

} // namespace


// Expects seconds. The times found by computeSaturationResults are in days, as the time series is,
// and have to be multiplied by 86400 first.
QString OutputManager::dateText(double t) {
	long long day = 0, minuteOfDay = 0;
	dayAndMinute(t, day, minuteOfDay);
	// Day 364, reached at 31536000 s, is still 31 December of the first year because midnight ends
	// the day before. One minute later it is day 365, so the year is 1, the day within it is 0,
	// and the text names 1 January of year 2.
	const long long year = day / 365;
	// the year of the result plots: 365 days from a Monday
	const QString date = QLocale().toString(QDate(2001, 1, 1).addDays(day % 365),
		QCoreApplication::translate("OutputManager", "d MMMM", "date format of a day of the simulated year"));
	if (year == 0)
		return date;
	return QCoreApplication::translate("OutputManager", "%1 of year %2").arg(date).arg(year + 1);
}


// Adds decimals until a value above 100 no longer reads as 100, four at most. For 100.004, one and
// two decimals both round to 100, the third gives 100.004 and ends the loop. Values up to 100 are
// shown with one decimal.
QString OutputManager::relativeHumidityText(double percent) {
	int decimals = 1;
	while (decimals < 4 && percent > 100 && std::round(percent * std::pow(10, decimals)) <= 100 * std::pow(10, decimals))
		++decimals;
	return QLocale().toString(percent, 'f', decimals);
}


// Uses the same split as dateText, so the two texts fit together: midnight reads 24:00 beside the
// date of the day that ends. 00:00 appears only at the very start of the simulation.
QString OutputManager::timeOfDayText(double t) {
	long long day = 0, ofDay = 0;
	dayAndMinute(t, day, ofDay);
	return QString("%1:%2").arg(ofDay / 60, 2, 10, QChar('0')).arg(ofDay % 60, 2, 10, QChar('0'));
}


// Rates the excess over the reference temperature per interval, stores it in the series of
// overtemperature hours and compares the sum with the limit. The caller has to make sure that
// there is a model.
void OutputManager::computeDIN4108_2Results() {
	const char * const FUNC_ID = "[OutputManager::computeDIN4108_2Results]";
	const DIN4108_2Assessment & din = m_model->m_room.m_DIN4108_2Assessment;
	const int usingHours = din.totalUsingHours();
	const double Tref = din.referenceRoomTemperature();
	const int limit = din.overtemperatureHours();
	m_din4108DegreeHours = 0;
	m_din4108DegreeHours2K = 0;
	m_din4108DegreeHours4K = 0;

	const std::vector<double> & time = m_stateSeries[SQ_Time];
	const std::vector<double> & operative = m_stateSeries[SQ_OperativeTemperature];
	// Not const: the results go straight into the stored series and from there into states.tsv.
	// Intervals that do not count keep the 0 that appendOutputs put there.
	std::vector<double> & over = m_stateSeries[SQ_OvertemperatureHours];
	if (time.empty())
		return;
	const std::size_t n = std::min(std::min(time.size(), operative.size()), over.size());
	// The result of an interval is stored at its end, so the first entry belongs to none.
	if (n > 0)
		over[0] = 0;
	// The time of judgement is the interval's middle in hours, 24 times the mean of both ends,
	// hence the factor 12: 0.25 d and 0.2916667 d give 6.5 h.
	for (std::size_t i = 0; i + 1 < n; ++i) {
		// judged at the interval's middle: the step ending at 7:00 lies before the usage
		// time, the one ending at 18:00 inside it (11 hours a day, 2871 a year)
		const bool counted = din.m_residential
			|| DIN4108_2Assessment::usageTimeNonResidential(12 * (time[i] + time[i + 1]));
		if (!counted)
			continue;
		// With 28 C and 30 C at the ends of one hour and a reference of 26 C, the mean of 29 C
		// adds 3 Kh to the first sum and 1 Kh to the sum above +2 K. The sum above +4 K stays as
		// it is.
		const double Tm = 0.5 * (operative[i] + operative[i + 1]);
		const double duration = 24 * (time[i + 1] - time[i]);
		if (Tm > Tref) {
			over[i + 1] = (Tm - Tref) * duration;
			m_din4108DegreeHours += over[i + 1];
		}
		if (Tm > Tref + 2)
			m_din4108DegreeHours2K += (Tm - Tref - 2) * duration;
		if (Tm > Tref + 4)
			m_din4108DegreeHours4K += (Tm - Tref - 4) * duration;
	}
	// Cut to tenths first and rounded to whole Kh below. With a limit of 500, a sum of 500.49
	// becomes 500.4, then 500, and meets it, while 500.5 becomes 501 and does not. The report
	// prints the same rounded number that is judged.
	m_din4108DegreeHours = std::floor(10 * m_din4108DegreeHours) / 10;
	m_din4108DegreeHours2K = std::floor(10 * m_din4108DegreeHours2K) / 10;
	m_din4108DegreeHours4K = std::floor(10 * m_din4108DegreeHours4K) / 10;
	const double rounded = std::round(m_din4108DegreeHours);
	m_din4108RequirementMet = rounded <= limit;

	const int region = din.m_climateRegion;
	const char * letter = region == 0 ? "A" : region == 1 ? "B" : region == 2 ? "C" : "";
	// a value equal to the limit still meets the requirement, so it must not read "<"
	const char * relation = !m_din4108RequirementMet ? ">=" : (rounded < limit ? "<" : "<=");

	ZEP::ZEP_Message("DIN 4108-2 Assessment\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message("---------------------\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Occupancy hours                      : %1 h\n").arg(usingHours), ZEP::MT_PROGRESS, FUNC_ID, 1);
	// The literal is split before the "C" because C is a hex digit and would otherwise be read as
	// part of the escape. The two bytes are the degree sign in UTF-8.
	ZEP::ZEP_Message(ZEP::FormatString("Reference operative room temperature : %1 \xC2\xB0" "C\n").arg(Tref), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Region                               : %1\n\n").arg(letter), ZEP::MT_PROGRESS, FUNC_ID, 1);
	if (m_din4108RequirementMet)
		ZEP::ZEP_Message("*** Verification fullfilled ***\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	else
		ZEP::ZEP_Message("!!! Verification failed !!!\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Over-temperature hours               : %1 %2 %3 Kh/a\n")
					 .arg(rounded).arg(relation).arg(limit), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Over-temperature hours (+ 2K op. T.) : %1 Kh/a\n")
					 .arg(std::round(m_din4108DegreeHours2K)), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Over-temperature hours (+ 4K op. T.) : %1 Kh/a\n")
					 .arg(std::round(m_din4108DegreeHours4K)), ZEP::MT_PROGRESS, FUNC_ID, 1);
}


void OutputManager::computeBasicResults() {
	m_degreeHoursAbove26 = 0;
	// Remains as the mark for a run without outputs. With outputs the maximum starts from the
	// first entry, so the state at the start takes part in it, unlike in the hour counts.
	m_maxOperativeTemperature = -999;
	const std::vector<double> & time = m_stateSeries[SQ_Time];
	const std::vector<double> & operative = m_stateSeries[SQ_OperativeTemperature];
	if (operative.empty() || time.empty())
		return;
	m_maxOperativeTemperature = operative[0];
	const std::size_t n = std::min(time.size(), operative.size());
	for (std::size_t i = 1; i < n; ++i)
		if (operative[i] > m_maxOperativeTemperature)
			m_maxOperativeTemperature = operative[i];
	m_degreeHoursAbove26 = degreeHoursAbove(time, operative, 26);
}


// Depends on its arguments only; time is in days, the result in Kh. Each interval is judged by the
// mean of its two ends: 25 C and 28 C over one hour give 26.5 C, which is 0.5 Kh above 26. An
// interval whose mean does not exceed the limit adds nothing, even if one end lies above it.
double OutputManager::degreeHoursAbove(const std::vector<double> & time, const std::vector<double> & operative,
									   double limit)
{
	double sum = 0;
	const std::size_t n = std::min(time.size(), operative.size());
	for (std::size_t i = 1; i < n; ++i) {
		const double excess = 0.5 * (operative[i - 1] + operative[i]) - limit;
		if (excess > 0)
			sum += 24 * (time[i] - time[i - 1]) * excess;
	}
	return sum;
}


// Writes all tables from the stored series without changing them. A file that fails does not stop
// the others; the returned list names each one that could not be written and is empty when all
// succeeded.
std::vector<ZEP::FileWriteFailure> OutputManager::writeOutputFiles(const QString & outputDir) const {
	std::vector<ZEP::FileWriteFailure> failed;
	const char * const FUNC_ID = "[OutputManager::writeOutputFiles]";
	QDir dir(outputDir);
	// mkdir creates the last level only, so the parent directory has to exist. A failure is
	// reported and the writing is still tried.
	if (!dir.exists() && !QDir().mkdir(outputDir))
		ZEP::ZEP_Message(ZEP::FormatString("Cannot create directory: '%1'.").arg(outputDir.toStdString()), ZEP::MT_ERROR, FUNC_ID, 1);

	const bool moisture = m_model != nullptr && m_model->m_room.m_moistureBalanceEnabled;
	const std::vector<double> & time = m_stateSeries[SQ_Time];
	// The time series sets the number of rows of every table; a shorter series is filled up with
	// "NaN".
	const unsigned int n = static_cast<unsigned int>(time.size());
	const unsigned int nc = m_constructionCount;
	const QString prefix = outputDir + "/";

	// states.tsv
	{
		QByteArray out;
		for (unsigned int k = 0; k < NUM_SQ; ++k)
			if (includedState(k, moisture))
				appendColumn(out, m_stateNames[k]);
		out += '\n';
		for (unsigned int r = 0; r < n; ++r) {
			appendTime(out, time, r);
			// Starts at 1, because time is quantity 0 and has been written above with more digits.
			// The filter must be the same as for the headings, or values would slip under the
			// wrong names.
			for (unsigned int k = 1; k < NUM_SQ; ++k)
				if (includedState(k, moisture))
					appendSeriesValue(out, m_stateSeries[k], r);
			out += '\n';
		}
		writeFile(prefix + "states.tsv", out, FUNC_ID, &failed);
	}

	writeFile(prefix + "RoomTemperature.kvd", kvdFile("Room temperature", "Temperature", "TEMPER", "C",
		time, m_stateSeries[SQ_RoomAirTemperature]), FUNC_ID, &failed);
	if (moisture)
		writeFile(prefix + "RoomRelativeHumidity.kvd", kvdFile("Room relative humidity", "Relative humidity", "RELHUM", "%",
			time, m_stateSeries[SQ_RelativeHumidity]), FUNC_ID, &failed);

	// fluxes.tsv and flux_integrals.tsv
	{
		// Both tables have the same columns and rows and are built in one pass.
		QByteArray fluxes, integrals;
		appendColumn(fluxes, m_stateNames[SQ_Time]);
		appendColumn(integrals, m_stateNames[SQ_Time]);
		for (unsigned int k = 0; k < NUM_FQ; ++k) {
			if (!includedFlux(k, moisture))
				continue;
			appendColumn(fluxes, m_fluxNames[k]);
			appendColumn(integrals, integralName(m_fluxNames[k]));
		}
		fluxes += '\n';
		integrals += '\n';
		for (unsigned int r = 0; r < n; ++r) {
			appendTime(fluxes, time, r);
			appendTime(integrals, time, r);
			for (unsigned int k = 0; k < NUM_FQ; ++k) {
				if (!includedFlux(k, moisture))
					continue;
				appendSeriesValue(fluxes, m_fluxSeries[k], r);
				// The factor belongs to the "* 1e-6" that integralName puts into the heading.
				appendSeriesValue(integrals, m_fluxIntegralSeries[k], r, 1e-6);
			}
			fluxes += '\n';
			integrals += '\n';
		}
		writeFile(prefix + "fluxes.tsv", fluxes, FUNC_ID, &failed);
		writeFile(prefix + "flux_integrals.tsv", integrals, FUNC_ID, &failed);
	}

	// flux_month_integrals.tsv
	{
		// Hours of the year at which the months begin, such as 744 = 31 * 24. They are used
		// directly as indices into the integral series, so the figures are right only for hourly
		// outputs beginning at hour 0.
		static const unsigned int MONTH_BOUNDS[13] = {0, 744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};
		QByteArray out;
		out += "Month\t";
		for (unsigned int k = 0; k < NUM_FQ; ++k) {
			if (!includedFlux(k, moisture))
				continue;
			const std::string & name = m_fluxNames[k];
			// Heat flows are shown in kWh, so "Heating loads [W]" becomes "Heating loads [kWh]".
			// All other quantities keep the heading and the scale of flux_integrals.tsv. The same
			// search decides the conversion of the values below.
			const std::size_t pos = name.find("[W]");
			if (pos != std::string::npos)
				out += (name.substr(0, pos) + "[kWh]").c_str();
			else
				out += integralName(name).c_str();
			out += '\t';
		}
		out += '\n';
		for (unsigned int m = 1; m <= 12; ++m) {
			out += QByteArray::number(m);
			out += '\t';
			for (unsigned int k = 0; k < NUM_FQ; ++k) {
				if (!includedFlux(k, moisture))
					continue;
				const std::vector<double> & s = m_fluxIntegralSeries[k];
				const unsigned int a = MONTH_BOUNDS[m - 1];
				const unsigned int b = MONTH_BOUNDS[m];
				// A month needs the entry at its end. A run that stopped with 1000 entries still
				// gets its January, from entries 0 and 744, and "NaN" from February on, which
				// needs entry 1416.
				if (b >= s.size())
					out += "NaN";
				else {
					// The difference also removes the first year's total, which the integral still
					// contains after a cyclic run.
					const double diff = s[b] - s[a];
					const bool watt = m_fluxNames[k].find("[W]") != std::string::npos;
					// 3600000 J are one kWh, so 7200000 J print as 2.
					appendNumber(out, watt ? diff / 3600000 : diff * 1e-6, 6);
				}
				out += '\t';
			}
			out += '\n';
		}
		writeFile(prefix + "flux_month_integrals.tsv", out, FUNC_ID, &failed);
	}

	// wall files
	{
		QByteArray states, fluxes, integrals;
		appendColumn(states, m_stateNames[SQ_Time]);
		appendColumn(fluxes, m_stateNames[SQ_Time]);
		appendColumn(integrals, m_stateNames[SQ_Time]);
		// Without a moisture balance the last wall state, the surface humidity, is left out of
		// headings and rows alike.
		const unsigned int nWallStates = moisture ? NUM_WSQ : NUM_WSQ - 1;
		// The columns run through all walls for one quantity before the next begins. The row loops
		// below must use the same nesting.
		for (unsigned int j = 0; j < nWallStates; ++j)
			for (unsigned int i = 0; i < nc; ++i)
				appendWallColumn(states, i, m_wallStateNames[j]);
		for (unsigned int j = 0; j < NUM_WFQ; ++j)
			for (unsigned int i = 0; i < nc; ++i) {
				appendWallColumn(fluxes, i, m_wallFluxNames[j]);
				appendWallColumn(integrals, i, integralName(m_wallFluxNames[j]));
			}
		states += '\n';
		fluxes += '\n';
		integrals += '\n';
		for (unsigned int r = 0; r < n; ++r) {
			appendTime(states, time, r);
			appendTime(fluxes, time, r);
			appendTime(integrals, time, r);
			for (unsigned int j = 0; j < nWallStates; ++j)
				for (unsigned int i = 0; i < nc; ++i)
					appendSeriesValue(states, wallSeries(m_wallStateSeries[j], i), r);
			for (unsigned int j = 0; j < NUM_WFQ; ++j)
				for (unsigned int i = 0; i < nc; ++i) {
					// Going through wallSeries allows for fewer series than constructions; such a
					// column shows "NaN".
					appendSeriesValue(fluxes, wallSeries(m_wallFluxSeries[j], i), r);
					appendSeriesValue(integrals, wallSeries(m_wallFluxIntegralSeries[j], i), r, 1e-6);
				}
			states += '\n';
			fluxes += '\n';
			integrals += '\n';
		}
		writeFile(prefix + "wall_states.tsv", states, FUNC_ID, &failed);
		writeFile(prefix + "wall_fluxes.tsv", fluxes, FUNC_ID, &failed);
		writeFile(prefix + "wall_flux_integrals.tsv", integrals, FUNC_ID, &failed);
	}
	return failed;
}


// Writes the annual heating and cooling demand and the window gains, and only for a complete year
// of hourly outputs.
void OutputManager::writeLECOutputs(const QString & filePath) const {
	const char * const FUNC_ID = "[OutputManager::writeLECOutputs]";
	// 8761 entries are 8760 hours plus the start. With any other length an error is reported and
	// no file is written, as the sums would not be annual values.
	if (m_fluxIntegralSeries[FQ_HeatingLoad].size() != 8761 || m_fluxIntegralSeries[FQ_NaturalVentilationHeatFlow].size() != 8761
		|| m_fluxIntegralSeries[FQ_CoolingLoad].size() != 8761 || m_fluxIntegralSeries[FQ_WindowSolarGainsTotal].size() != 8761)
	{
		ZEP::ZEP_Message("Simulation aborted before computing 8760 hours.", ZEP::MT_ERROR, FUNC_ID, 1);
		return;
	}
	// The first entry is subtracted because after a cyclic run it holds the first year's total; in
	// a plain run it is 0. The result goes from J to kWh.
	auto annual = [this](unsigned int k) {
		const std::vector<double> & s = m_fluxIntegralSeries[k];
		return (s.back() - s.front()) / 3600000;
	};
	QByteArray out;
	auto line = [&out](const char * label, double value) {
		// the text stream's default notation: %g with 6 digits
		out += label;
		out += gNumber(value, 6);
		out += '\n';
	};
	line("Heating demand [kWh/a]         = ", annual(FQ_HeatingLoad));
	line("Cooling demand [kWh/a]         = ", annual(FQ_CoolingLoad));
	line("Window radiation gains [kWh/a] = ", annual(FQ_WindowSolarGainsTotal));
	// No list of failures is passed here, so a failed write shows up only as a message.
	writeFile(filePath, out, FUNC_ID);
}

} // namespace MV
