// One evaluation of the detailed room model: the sun through the windows and where it lands,
// the windows' panes, the radiant star node and the room-side exchange. The terms and their
// sources are in docs/detailed-room-model.md.
#include "MV_MorvaneModel.h"

#include <cmath>

#include <ZEP_Constants.h>

#include <ARO_SolarRadiationModel.h>

#include "MV_WindowType.h"

namespace MV {

void MorvaneModel::updateSurfacesDetailed(unsigned int h, double tYear) {
	DetailedRoomModel & d = m_detailedModel;
	const ARO::SolarRadiationModel & srm = m_climate.m_solarRadiationModel;
	const bool moisture = m_room.m_moistureBalanceEnabled;
	const double Tr = m_roomTemperature;
	const double Ta = m_ambientTemperature;
	const double epsSigma = DetailedRoomModel::EMISSIVITY * ZEP::BOLTZMANN;

	// 7. sun on the outside surfaces and through the windows
	double sunIn = 0;
	for (unsigned int j = 0; j < m_constructionCount; ++j) {
		const RoomConstruction & c = m_constructions[j];
		d.m_beamGains[j] = d.m_diffuseGains[j] = 0;
		double Idir, Idiff, F;
		const WindowType * w = updateSunOnSurface(j, h, tYear, Idir, Idiff, F);
		if (w == nullptr)
			continue;
		F *= m_structuralShadingFileFactors[j];
		const double shgc = m_windowSHGC[j];
		// the circumsolar sky comes from the sun's direction: it goes as the beam does
		double dir, circumsolar, isotropic, horizon, ground, angle;
		srm.radiationLoadWithComponents(m_solarSurfaceIndices[j], dir, circumsolar, isotropic, horizon, ground, angle);
		const double Ag = c.m_windowArea * w->m_frameFactor * F;
		const double beam = shgc * Ag * m_structuralShadingFactors[j] * (Idir + circumsolar);
		const double diffuse = d.m_hemisphericalSHGC[j] * Ag
				* (d.m_skyViewShares[j] * (isotropic + horizon) + d.m_groundViewShares[j] * ground);
		d.m_beamGains[j] = beam;
		d.m_diffuseGains[j] = diffuse;
		sunIn += beam + diffuse;
	}

	// where the sun lands: the air's share, the rest onto the surfaces or out again
	const double gammaRad = m_room.m_gammaRad;
	m_windowSolarGainsAir = gammaRad * sunIn;
	const unsigned int n = m_constructionCount;
	for (unsigned int j = 0; j < n; ++j)
		m_windowSolarLosses[j] = d.m_solarAbsorbed[j] = 0;
	for (unsigned int k : d.m_windowIndices) {
		const double beamOn = (1 - gammaRad) * d.m_beamGains[k];
		const double diffuseOn = (1 - gammaRad) * d.m_diffuseGains[k];
		const double * beamAbsorbed = &d.m_beamAbsorbed[k * n];
		const double * diffuseAbsorbed = &d.m_diffuseAbsorbed[k * n];
		const double * beamLost = &d.m_beamLost[k * n];
		const double * diffuseLost = &d.m_diffuseLost[k * n];
		for (unsigned int j = 0; j < n; ++j) {
			d.m_solarAbsorbed[j] += beamOn * beamAbsorbed[j] + diffuseOn * diffuseAbsorbed[j];
			m_windowSolarLosses[j] += beamOn * beamLost[j] + diffuseOn * diffuseLost[j];
		}
	}
	m_windowSolarGainsTotal = 0;
	m_windowSolarLossTotal = 0;
	for (unsigned int j = 0; j < n; ++j) {
		m_windowSolarGains[j] = d.m_beamGains[j] + d.m_diffuseGains[j] - m_windowSolarLosses[j];
		m_windowSolarGainsTotal += m_windowSolarGains[j];
		m_windowSolarLossTotal += m_windowSolarLosses[j];
	}

	// radiant heating, the radiant share of the internal loads and a host's radiant load
	const double radiant = (1 - m_room.m_gammaHC) * m_heatingLoad
			+ m_room.m_radiantShareOfInternalLoads * (m_equipmentLoad + m_personLoad)
			+ m_externalRadiantHeatFlow;

	// 8. the radiant star node: the walls' room sides as they are, each window's inner pane as
	// a + b T_star from its two pane balances; the outer pane's T^4 linearised about the air
	// temperature, then about the first pass's result
	double wallSum = 0, wallConductance = 0;
	for (unsigned int j = 0; j < m_constructionCount; ++j) {
		const double H = d.m_insideRadiative[j] * m_constructions[j].m_area;
		wallSum += H * m_constructionSolvers[j].roomSurfaceTemperature();
		wallConductance += H;
	}
	double Tstar = Tr;
	for (int pass = 0; pass < 2; ++pass) {
		double sum = wallSum, conductance = wallConductance;
		for (unsigned int j = 0; j < m_constructionCount; ++j) {
			const RoomConstruction & c = m_constructions[j];
			if (c.m_type != RoomConstruction::OUTSIDE || c.m_windowType == nullptr)
				continue;
			const double G = d.m_glazingConductance[j];
			const double hci = d.m_insideConvective[j];
			const double hri = d.m_insideRadiative[j];
			const double hce = d.m_outsideConvective[j];
			const double T0 = pass == 0 ? Ta : d.m_outerPaneTemperatures[j];
			const double T03 = T0 * T0 * T0;
			// long-wave gain of the outer pane ~ lwOffset - lwSlope * T
			const double lwSlope = 4 * epsSigma * T03;
			const double lwOffset = d.m_outsideLongWaveAbsorbed[j] - epsSigma * T03 * T0 + lwSlope * T0;
			const double outerNumerator = hce * Ta + lwOffset;
			const double outerDenominator = hce + lwSlope + G;
			const double qRadiant = c.m_windowArea > 0 ? radiant * d.m_radiantWindowShares[j] / c.m_windowArea : 0;
			const double innerDenominator = hci + hri + G - G * G / outerDenominator;
			const double a = (hci * Tr + qRadiant + G * outerNumerator / outerDenominator) / innerDenominator;
			const double b = hri / innerDenominator;
			d.m_paneOffset[j] = a;
			d.m_paneSlope[j] = b;
			d.m_outerPaneNumerator[j] = outerNumerator;
			d.m_outerPaneDenominator[j] = outerDenominator;
			const double H = hri * c.m_windowArea;
			sum += H * a;
			conductance += H * (1 - b);
		}
		// without a radiating surface the star follows the air
		Tstar = conductance > 0 ? sum / conductance : Tr;
		for (unsigned int j = 0; j < m_constructionCount; ++j) {
			const RoomConstruction & c = m_constructions[j];
			if (c.m_type != RoomConstruction::OUTSIDE || c.m_windowType == nullptr)
				continue;
			const double inner = d.m_paneOffset[j] + d.m_paneSlope[j] * Tstar;
			m_windowSurfaceTemperatures[j] = inner;
			d.m_outerPaneTemperatures[j] = (d.m_outerPaneNumerator[j] + d.m_glazingConductance[j] * inner)
					/ d.m_outerPaneDenominator[j];
		}
	}
	d.m_starTemperature = Tstar;

	// room-side exchange of walls and windows
	m_windowTransmissionTotal = 0;
	m_wallConvectiveGainTotal = 0;
	m_wallVaporGainTotal = 0;
	m_wallVaporEnthalpyGainTotal = 0;
	for (unsigned int j = 0; j < m_constructionCount; ++j) {
		const RoomConstruction & c = m_constructions[j];
		const ConstructionSolver & S = m_constructionSolvers[j];
		const double hci = d.m_insideConvective[j];
		if (c.m_type == RoomConstruction::OUTSIDE && c.m_windowType != nullptr) {
			m_windowTransmissionHeatFlows[j] = hci * c.m_windowArea * (m_windowSurfaceTemperatures[j] - Tr);
			m_windowTransmissionTotal += m_windowTransmissionHeatFlows[j];
		}
		else {
			m_windowTransmissionHeatFlows[j] = 0;
			m_windowSurfaceTemperatures[j] = 0;
		}
		const double thetaSi = S.roomSurfaceTemperature();
		m_insideConvectiveHeatFlows[j] = hci * (Tr - thetaSi) * c.m_area;
		m_wallConvectiveGainTotal -= m_insideConvectiveHeatFlows[j];
		if (moisture) {
			const double g = (m_roomVaporPressure - S.roomSurfaceVaporPressure()) * c.m_betaInside;
			m_insideVaporFlows[j] = g * c.m_area;
			const double Tsrc = g > 0 ? Tr : thetaSi;
			m_insideVaporEnthalpyFlows[j] = (Tsrc * ZEP::C_VAPOR + ZEP::H_EVAP) * g * c.m_area;
			m_wallVaporGainTotal -= m_insideVaporFlows[j];
			m_wallVaporEnthalpyGainTotal -= m_insideVaporEnthalpyFlows[j];
		}
		// 9. long-wave exchange with the star, absorbed sun and radiant gains
		m_insideRadiantHeatFlows[j] = d.m_insideRadiative[j] * (Tstar - thetaSi) * c.m_area
				+ d.m_solarAbsorbed[j] + radiant * d.m_radiantWallShares[j];
	}

	// 10. radiant and operative temperature
	double S = 0, A = 0;
	for (unsigned int j = 0; j < m_constructionCount; ++j) {
		const RoomConstruction & c = m_constructions[j];
		if (c.m_type == RoomConstruction::OUTSIDE && c.m_windowType != nullptr) {
			S += m_windowSurfaceTemperatures[j] * c.m_windowArea;
			A += c.m_windowArea;
		}
		S += m_constructionSolvers[j].roomSurfaceTemperature() * c.m_area;
		A += c.m_area;
	}
	m_radiantTemperature = A > 0 ? S / A : Tr;
	m_operativeTemperature = (Tr + m_radiantTemperature) / 2;
}


double MorvaneModel::airHeatGainsDetailed() const {
	const double convectiveShare = 1 - m_room.m_radiantShareOfInternalLoads;
	return m_room.m_gammaHC * m_heatingLoad + m_coolingLoad + m_mechanicalVentilationHeatFlow
			+ m_windowSolarGainsAir + convectiveShare * (m_equipmentLoad + m_personLoad)
			+ m_naturalVentilationHeatFlow + m_windowTransmissionTotal + m_wallConvectiveGainTotal
			+ m_externalHeatFlow;
}

} // namespace MV
