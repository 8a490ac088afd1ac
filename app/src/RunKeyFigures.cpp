#include "RunKeyFigures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <MV_DIN4108_2Assessment.h>
#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>
#include <MV_Room.h>

#include "AnnualEnergyDemand.h"

namespace {

const char * const COLUMNS[] = {
	"Annual heating demand [kWh]",
	"Annual cooling demand [kWh]",
	"Annual dehumidification [kWh]",
	"Peak heating load [kW]",
	"Peak cooling load [kW]",
	"Peak dehumidification load [kW]",
	"Maximum operative temperature [C]",
	"Mean operative temperature [C]",
	"Overtemperature degree hours above 26 C [Kh/a]",
	"DIN 4108-2 overtemperature degree hours [Kh/a]",
	"DIN 4108-2 limit [Kh/a]",
	"DIN 4108-2 requirement met",
	"Hours above 100 % relative humidity [h]",
	"Room model"
};

/*! The largest magnitude of the series up to entry last, in kW. */
double peak(const std::vector<double> & series, unsigned int last) {
	double p = 0;
	for (std::size_t i = 0; i <= last && i < series.size(); ++i)
		p = std::max(p, std::fabs(series[i]));
	return p / 1000;
}

/*! The mean over the intervals up to entry last, each by its length, as the degree hours count
	them: the mean of the values at its two ends. */
double intervalMean(const std::vector<double> & time, const std::vector<double> & values, unsigned int last) {
	double sum = 0;
	double duration = 0;
	const std::size_t n = std::min<std::size_t>(std::min(time.size(), values.size()), last + 1);
	for (std::size_t i = 1; i < n; ++i) {
		const double dt = time[i] - time[i - 1];
		sum += 0.5 * (values[i - 1] + values[i]) * dt;
		duration += dt;
	}
	return duration > 0 ? sum / duration : (n > 0 ? values[0] : 0);
}

/*! x with decimals in the C locale; a figure that is not finite as "nan" would not be read
	back by every tool, so it is left empty. */
QByteArray number(double x, int decimals) {
	if (!std::isfinite(x))
		return QByteArray();
	// no "-0.0" for a figure that rounds to nothing
	const double scale = std::pow(10.0, decimals);
	if (std::round(x * scale) == 0)
		x = 0;
	return QByteArray::number(x, 'f', decimals);
}

/*! Kelvin hours as the results view and the report show them: rounded to whole Kh as the
	verification rounds, half a Kh up. */
QByteArray kelvinHours(double kh) {
	return std::isfinite(kh) ? number(std::round(kh), 0) : QByteArray();
}

} // namespace


RunKeyFigures runKeyFigures(const MV::MorvaneModel & model, const MV::OutputManager & outputs) {
	RunKeyFigures f;
	unsigned int last = 0;
	const AnnualEnergyDemand demand = calculateAnnualEnergyDemand(model, outputs);
	if (!demand.m_valid || !lastAnnualOutputIndex(outputs, last))
		return f;
	f.m_valid = true;
	f.m_heating = demand.m_heating;
	f.m_cooling = demand.m_cooling;
	f.m_dehumidification = demand.m_dehumidification;
	f.m_peakHeating = peak(outputs.m_fluxSeries[MV::OutputManager::FQ_HeatingLoad], last);
	f.m_peakCooling = peak(outputs.m_fluxSeries[MV::OutputManager::FQ_CoolingLoad], last);
	f.m_peakDehumidification = peak(outputs.m_fluxSeries[MV::OutputManager::FQ_DehumidificationLatentLoad], last);
	f.m_maxOperativeTemperature = outputs.m_maxOperativeTemperature;
	f.m_meanOperativeTemperature = intervalMean(outputs.m_stateSeries[MV::OutputManager::SQ_Time],
		outputs.m_stateSeries[MV::OutputManager::SQ_OperativeTemperature], last);
	f.m_degreeHoursAbove26 = outputs.m_degreeHoursAbove26;
	const MV::Room & room = model.m_room;
	const MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
	f.m_din = din.m_active;
	if (f.m_din) {
		f.m_dinDegreeHours = outputs.m_din4108DegreeHours;
		f.m_dinLimit = din.overtemperatureHours();
		f.m_dinRequirementMet = outputs.m_din4108RequirementMet;
	}
	f.m_moisture = room.m_moistureBalanceEnabled;
	if (f.m_moisture)
		f.m_saturationHours = outputs.m_saturationHours;
	f.m_detailedRoomModel = room.m_roomModel == MV::Room::DETAILED_ROOM_MODEL;
	return f;
}


QByteArray runKeyFiguresHeader() {
	QByteArray line;
	for (const char * c : COLUMNS) {
		if (!line.isEmpty())
			line += '\t';
		line += c;
	}
	return line + '\n';
}


QByteArray runKeyFiguresLine(const RunKeyFigures & f) {
	// kelvin hours as whole Kh, as the verification judges them; energies and temperatures with
	// the one decimal of the results view
	const QByteArray fields[] = {
		number(f.m_heating, 1),
		number(f.m_cooling, 1),
		number(f.m_dehumidification, 1),
		number(f.m_peakHeating, 3),
		number(f.m_peakCooling, 3),
		number(f.m_peakDehumidification, 3),
		number(f.m_maxOperativeTemperature, 1),
		number(f.m_meanOperativeTemperature, 1),
		kelvinHours(f.m_degreeHoursAbove26),
		f.m_din ? kelvinHours(f.m_dinDegreeHours) : QByteArray(),
		f.m_din ? QByteArray::number(f.m_dinLimit) : QByteArray(),
		f.m_din ? QByteArray(f.m_dinRequirementMet ? "yes" : "no") : QByteArray(),
		f.m_moisture ? number(f.m_saturationHours, 0) : QByteArray(),
		f.m_detailedRoomModel ? "Detailed" : "Standard"
	};
	static_assert(sizeof(fields) / sizeof(fields[0]) == sizeof(COLUMNS) / sizeof(COLUMNS[0]), "a value per column");
	QByteArray line;
	bool first = true;
	for (const QByteArray & v : fields) {
		if (!first)
			line += '\t';
		first = false;
		line += v;
	}
	return line + '\n';
}
