/*
 * Computes the fixed coefficients of the detailed room model once in init() and refreshes the
 * outside long-wave radiation in updateClimate(). init() works first per construction (surface
 * coefficients, panes, view shares) and then over the whole room (where radiant gains and
 * transmitted sun land). It also writes the outside boundary into the model's wall solvers, so
 * these, the constructions and the start temperatures must be set before the call. updateClimate()
 * relies on the sky source and sky shares that init() stored.
 */
#include "MV_DetailedRoomModel.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include <ARO_ClimateDataLoader.h>

#include "MV_MorvaneModel.h"
#include "MV_StructuralShading.h"
#include "MV_WindowType.h"

namespace MV {

namespace {

/*! A room side faces up when the construction's outward normal points down. */
bool facesUp(const RoomConstruction & c) {
	return c.m_inclination > 90;
}

// A window type on a construction that is not OUTSIDE is ignored throughout init(). After a true
// result m_windowType can be dereferenced.
bool hasWindow(const RoomConstruction & c) {
	return c.m_type == RoomConstruction::OUTSIDE && c.m_windowType != nullptr;
}

} // namespace


DetailedRoomModel::DetailedRoomModel() :
	m_active(false),
	m_skySource(ARO::SkyRadiation::COUNTER_RADIATION),
	m_skyRadiation(0),
	m_starTemperature(0)
{
}


// The cap at 1/R keeps the convective rest 1/R - result from going negative. For R = 0.13 and T =
// 293.15 the radiative part is about 5.14 of 7.69 W/m2K, which leaves 2.55 for convection.
double DetailedRoomModel::radiativeCoefficient(double R, double T) {
	return std::min(1.0 / R, EMISSIVITY * 4 * ZEP::BOLTZMANN * T * T * T);
}


// F * sqrt(F) gives 1 for a flat roof (0 degrees), about 0.354 for a vertical wall (F = 0.5) and 0
// for a surface facing down (180 degrees).
double DetailedRoomModel::skyRadiationShare(double inclination) {
	const double F = 0.5 * (1 + std::cos(inclination * ZEP::DEG2RAD));
	return F * std::sqrt(F);
}


void DetailedRoomModel::init(MorvaneModel & model) {
	const char * const FUNC_ID = "[MorvaneModel::init]";
	m_active = true;
	const unsigned int n = model.m_constructionCount;
	// Assigning instead of resizing clears old values when init() runs again, and leaves 0 in the
	// window lists for constructions without a window.
	for (std::vector<double> * v : {&m_insideConvective, &m_insideRadiative, &m_outsideConvective,
			&m_outsideLongWaveAbsorbed, &m_skyShares, &m_glazingConductance, &m_hemisphericalSHGC,
			&m_skyViewShares, &m_groundViewShares, &m_radiantWallShares, &m_radiantWindowShares, &m_beamGains,
			&m_diffuseGains, &m_solarAbsorbed,
			&m_paneOffset, &m_paneSlope, &m_outerPaneNumerator, &m_outerPaneDenominator, &m_outerPaneTemperatures})
		v->assign(n, 0.0);
	for (std::vector<double> * v : {&m_beamAbsorbed, &m_diffuseAbsorbed, &m_beamLost, &m_diffuseLost})
		v->assign(n * n, 0.0);
	m_windowIndices.clear();

	// allArea weights the radiant gains; absorbing weights the sun after many reflections. Both
	// sums need the complete loop, so the shares are formed only after it.
	double allArea = 0, floorArea = 0, absorbing = 0;
	for (unsigned int j = 0; j < n; ++j) {
		const RoomConstruction & c = model.m_constructions[j];
		const double hri = radiativeCoefficient(c.m_Rsi, ROOM_SIDE_MEAN_TEMPERATURE);
		m_insideRadiative[j] = hri;
		m_insideConvective[j] = 1.0 / c.m_Rsi - hri;
		m_outsideConvective[j] = 1.0 / c.m_Rse - radiativeCoefficient(c.m_Rse, OUTSIDE_MEAN_TEMPERATURE);
		m_skyShares[j] = skyRadiationShare(c.m_inclination);
		ConstructionSolver & s = model.m_constructionSolvers[j];
		if (c.m_type == RoomConstruction::OUTSIDE) {
			s.m_outsideLongWave = true;
			s.m_outsideConvectiveCoefficient = m_outsideConvective[j];
			s.m_outsideEmissivitySigma = EMISSIVITY * ZEP::BOLTZMANN;
		}
		allArea += c.m_area;
		if (facesUp(c))
			floorArea += c.m_area;
		absorbing += c.m_area * ROOM_SIDE_SOLAR_ABSORPTANCE;
		if (!hasWindow(c))
			continue;
		m_windowIndices.push_back(j);
		const WindowType & w = *c.m_windowType;
		// The U-value includes both surface resistances, so they are taken off to get the glazing
		// alone: U = 1.3 with 0.13 and 0.04 gives 0.769 - 0.17 = 0.599 m2K/W. U = 6 would give a
		// negative value and takes the minimum below.
		double Rg = 1.0 / w.m_uValue - c.m_Rsi - c.m_Rse;
		// The negated comparison also catches a NaN, which a plain "less than" would let through.
		if (!(Rg >= MIN_GLAZING_RESISTANCE)) {
			ZEP::ZEP_Message(QCoreApplication::translate("MorvaneModel", "The U-value %1 W/m2K of the window of "
				"wall #%2 is higher than its surface resistances R_ui and R_ue allow; the detailed room model "
				"takes a glazing resistance of %3 m2K/W.").arg(w.m_uValue).arg(model.m_roomConstructionIndices[j])
				.arg(MIN_GLAZING_RESISTANCE).toStdString() + "\n", ZEP::MT_WARNING, FUNC_ID, 1);
			Rg = MIN_GLAZING_RESISTANCE;
		}
		m_glazingConductance[j] = 1.0 / Rg;
		m_hemisphericalSHGC[j] = w.hemisphericalSHGC();
		// Without structural shading the window sees all of its sky and ground, so both shares
		// stay 1.
		double sky = 1, ground = 1;
		const StructuralShading * ss = model.structuralShading(j);
		if (ss != nullptr) {
			try {
				ss->diffuseViewFactors(sky, ground);
			}
			catch (ZEP::Exception & ex) {
				throw ZEP::Exception(ex, QCoreApplication::translate("MorvaneModel", "Error initializing structural "
					"shading for construction/wall #%1").arg(model.m_roomConstructionIndices[j]).toStdString(), FUNC_ID);
			}
		}
		m_skyViewShares[j] = sky;
		m_groundViewShares[j] = ground;
		allArea += c.m_windowArea;
		// A window counts with the part of its area that lets sun out again, the counterpart of
		// the absorptance of a wall.
		absorbing += c.m_windowArea * w.m_frameFactor * m_hemisphericalSHGC[j];
	}

	// radiant gains by area over all room-side surfaces, windows included
	for (unsigned int j = 0; j < n; ++j) {
		const RoomConstruction & c = model.m_constructions[j];
		m_radiantWallShares[j] = allArea > 0 ? c.m_area / allArea : 0;
		m_radiantWindowShares[j] = (allArea > 0 && hasWindow(c)) ? c.m_windowArea / allArea : 0;
	}

	// After many reflections the sun in the room is absorbed by area and absorptance; a window
	// "absorbs" (lets out) its glazed area times g_hem. The diffuse sun lands first on the
	// surfaces the window sees (all but its own plane) by area, the beam on the floors (also by
	// area when there is none); what these first surfaces reflect joins the mean.
	const double alpha = ROOM_SIDE_SOLAR_ABSORPTANCE;
	// Together the two lists sum to 1 when absorbing is positive; otherwise they stay 0, which
	// avoids a division by zero.
	std::vector<double> meanAbsorbed(n, 0.0), meanLost(n, 0.0);
	for (unsigned int i = 0; i < n && absorbing > 0; ++i) {
		const RoomConstruction & c = model.m_constructions[i];
		meanAbsorbed[i] = c.m_area * alpha / absorbing;
		if (hasWindow(c))
			meanLost[i] = c.m_windowArea * c.m_windowType->m_frameFactor * m_hemisphericalSHGC[i] / absorbing;
	}
	// Each pass fills row k of the four tables. With a positive absorbing sum, the absorbed and
	// lost shares of a row add up to 1 for the beam and for the diffuse sun, so no transmitted
	// energy vanishes or appears.
	for (unsigned int k : m_windowIndices) {
		double seen = 0, floors = 0;
		for (unsigned int i = 0; i < n; ++i) {
			if (i == k)
				continue;
			const RoomConstruction & c = model.m_constructions[i];
			seen += c.m_area + (hasWindow(c) ? c.m_windowArea : 0);
			if (facesUp(c))
				floors += c.m_area;
		}
		double * diffuseAbsorbed = &m_diffuseAbsorbed[k * n];
		double * diffuseLost = &m_diffuseLost[k * n];
		double * beamAbsorbed = &m_beamAbsorbed[k * n];
		double * beamLost = &m_beamLost[k * n];
		// Starts at the whole diffuse sun and loses what the first surfaces take. With only a
		// floor and a ceiling of 20 m2 each in view and no other window, each absorbs 0.6 * 20 /
		// 40 = 0.3, and 0.4 is left for the mean distribution. When nothing is in view, all of it
		// goes there.
		double reflected = 1;
		for (unsigned int i = 0; i < n && seen > 0; ++i) {
			if (i == k)
				continue;
			const RoomConstruction & c = model.m_constructions[i];
			diffuseAbsorbed[i] = alpha * c.m_area / seen;
			if (hasWindow(c))
				diffuseLost[i] = c.m_windowType->m_frameFactor * m_hemisphericalSHGC[i] * c.m_windowArea / seen;
			reflected -= diffuseAbsorbed[i] + diffuseLost[i];
		}
		// Construction k is included here, unlike in the loop above, since reflected sun can reach
		// its own plane.
		for (unsigned int i = 0; i < n; ++i) {
			diffuseAbsorbed[i] += reflected * meanAbsorbed[i];
			diffuseLost[i] += reflected * meanLost[i];
			if (floors > 0) {
				const bool floor = i != k && facesUp(model.m_constructions[i]);
				beamAbsorbed[i] = (floor ? alpha * model.m_constructions[i].m_area / floors : 0)
						+ (1 - alpha) * meanAbsorbed[i];
				beamLost[i] = (1 - alpha) * meanLost[i];
			}
			else {
				// Must follow the additions above, as it copies the finished diffuse shares.
				beamAbsorbed[i] = diffuseAbsorbed[i];
				beamLost[i] = diffuseLost[i];
			}
		}
	}

	const ARO::ClimateDataLoader & cl = model.m_climate.m_solarRadiationModel.m_climateDataLoader;
	m_skySource = ARO::SkyRadiation::sourceFor(cl);
	// The texts are only marked for translation here; the lookup happens in the translate() call
	// below, which needs the same context name.
	const char * sky = nullptr;
	switch (m_skySource) {
		case ARO::SkyRadiation::COUNTER_RADIATION :
			sky = QT_TRANSLATE_NOOP("MorvaneModel", "Room model: detailed; sky radiation from the climate file's "
									"long-wave counter radiation.");
			break;
		case ARO::SkyRadiation::BERDAHL_MARTIN :
			sky = QT_TRANSLATE_NOOP("MorvaneModel", "Room model: detailed; the climate file has no long-wave "
									"counter radiation, sky radiation from the clear-sky emissivity of Berdahl and Martin "
									"(air temperature and humidity).");
			break;
		default :
			sky = QT_TRANSLATE_NOOP("MorvaneModel", "Room model: detailed; the climate file has neither long-wave "
									"counter radiation nor humidity, sky radiation from the clear-sky emissivity of Swinbank "
									"(air temperature).");
	}
	ZEP::ZEP_Message(QCoreApplication::translate("MorvaneModel", sky).toStdString() + "\n", ZEP::MT_PROGRESS, FUNC_ID, 1);

	// an evaluation before the first climate update sees the sky at the air temperature
	const double Ta2 = model.m_ambientTemperature * model.m_ambientTemperature;
	m_skyRadiation = ZEP::BOLTZMANN * Ta2 * Ta2;
	// With the sky at the air temperature the sky share cancels out, so the inclination does not
	// matter yet. At 283.15 K each surface absorbs about 0.9 * 364.5 = 328 W/m2.
	for (unsigned int j = 0; j < n; ++j)
		m_outsideLongWaveAbsorbed[j] = EMISSIVITY * m_skyRadiation;
	for (unsigned int j = 0; j < n; ++j)
		model.m_constructionSolvers[j].m_outsideLongWaveAbsorbed = m_outsideLongWaveAbsorbed[j];
	m_starTemperature = model.m_roomTemperature;
}


// Needs init() before it, and the ambient temperature and climate loader already set to the
// current time, since it reads both as they are.
void DetailedRoomModel::updateClimate(MorvaneModel & model) {
	const ARO::ClimateDataLoader & cl = model.m_climate.m_solarRadiationModel.m_climateDataLoader;
	m_skyRadiation = ARO::SkyRadiation::longWaveRadiation(m_skySource, cl);
	const double Ta2 = model.m_ambientTemperature * model.m_ambientTemperature;
	// the ground and the sky near the horizon at the air temperature
	const double air = ZEP::BOLTZMANN * Ta2 * Ta2;
	const unsigned int n = model.m_constructionCount;
	for (unsigned int j = 0; j < n; ++j) {
		const double F = m_skyShares[j];
		// For a vertical wall (F = 0.354), 300 W/m2 from the sky and 364.5 at air temperature,
		// this gives 0.9 * (106.2 + 235.5), about 307 W/m2.
		m_outsideLongWaveAbsorbed[j] = EMISSIVITY * (F * m_skyRadiation + (1 - F) * air);
		// The solver holds its own value, so it has to be handed over at every update.
		model.m_constructionSolvers[j].m_outsideLongWaveAbsorbed = m_outsideLongWaveAbsorbed[j];
	}
}

} // namespace MV
