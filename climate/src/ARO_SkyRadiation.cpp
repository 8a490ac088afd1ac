/*
 * Computes the long-wave radiation of the sky from the best data a climate offers. sourceFor
 * inspects whole component vectors and is meant to choose the source for a data set;
 * longWaveRadiation then evaluates that source at the loader's current values. Both clear-sky
 * sources meet in clearSkyRadiation, where the sign of the humidity selects the emissivity
 * formula.
 */
#include "ARO_SkyRadiation.h"

#include <algorithm>
#include <cmath>

#include <ZEP_Constants.h>

#include "ARO_ClimateDataLoader.h"

namespace ARO {

namespace {

/*! Magnus coefficients over water (Alduchov and Eskridge 1996). */
const double MAGNUS_A = 17.625;
const double MAGNUS_B = 243.04;

// A single zero or DATA_NOT_VALID entry disqualifies the component. The test for empty is needed
// because all_of is true for an empty range.
bool complete(const ClimateDataLoader & climate, int component) {
	if (climate.m_checkBits[component] != 0)
		return false;
	const std::vector<double> & v = climate.m_data[component];
	return !v.empty() && std::all_of(v.begin(), v.end(), [](double x) { return x > 0; });
}

} // namespace


SkyRadiation::Source SkyRadiation::sourceFor(const ClimateDataLoader & climate) {
	if (complete(climate, ClimateDataLoader::LONGWAVE_COUNTER_RADIATION))
		return COUNTER_RADIATION;
	if (complete(climate, ClimateDataLoader::RELATIVE_HUMIDITY))
		return BERDAHL_MARTIN;
	return SWINBANK;
}


double SkyRadiation::longWaveRadiation(Source source, const ClimateDataLoader & climate) {
	const double * v = climate.m_currentData;
	switch (source) {
		case COUNTER_RADIATION :
			return v[ClimateDataLoader::LONGWAVE_COUNTER_RADIATION];
		case BERDAHL_MARTIN :
			return clearSkyRadiation(v[ClimateDataLoader::TEMPERATURE] + 273.15, v[ClimateDataLoader::RELATIVE_HUMIDITY]);
		default :
			// The humidity -1 selects the Swinbank branch of clearSkyRadiation.
			return clearSkyRadiation(v[ClimateDataLoader::TEMPERATURE] + 273.15, -1);
	}
}


double SkyRadiation::clearSkyRadiation(double T, double phi) {
	const double emissivity = phi > 0 ? emissivityBerdahlMartin(dewPoint(T - 273.15, phi)) : emissivitySwinbank(T);
	const double T2 = T * T;
	// Capped at a black body: the Swinbank emissivity would exceed 1 above about 327 K.
	return std::min(1.0, emissivity) * ZEP::BOLTZMANN * T2 * T2;
}


double SkyRadiation::dewPoint(double T, double phi) {
	// At 100 % the logarithm is 0 and the result equals T; the cap keeps higher humidities from
	// giving a dew point above T. phi must be above 0, which clearSkyRadiation ensures.
	const double g = std::log(std::min(100.0, phi) / 100) + MAGNUS_A * T / (MAGNUS_B + T);
	return MAGNUS_B * g / (MAGNUS_A - g);
}


double SkyRadiation::emissivityBerdahlMartin(double Tdp) {
	const double x = Tdp / 100;
	return 0.711 + 0.56 * x + 0.73 * x * x;
}


double SkyRadiation::emissivitySwinbank(double T) {
	return 9.365e-6 * T * T;
}


double SkyRadiation::radiantTemperature(double L) {
	// A negative L would give NaN, so it counts as 0.
	return std::pow(std::max(0.0, L) / ZEP::BOLTZMANN, 0.25);
}

} // namespace ARO
