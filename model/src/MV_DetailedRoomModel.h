#ifndef MV_DetailedRoomModelH
#define MV_DetailedRoomModelH

#include <vector>

#include <ARO_SkyRadiation.h>

namespace MV {

class MorvaneModel;

/*! What the detailed room model adds to the room model: the split of the surface
	coefficients, the long-wave exchange of the outside surfaces with sky and ground and of
	the room-side surfaces with each other (a radiant star node), the windows' panes, the
	hemispherical and view-factor values of the windows, and where the transmitted sun and
	the radiant gains land. The coefficients are fixed by init(); the model's evaluation
	(MorvaneModel, MV_MorvaneModelDetailed.cpp) uses them and the work values below.
	Lists have one entry per construction of the model unless said otherwise. docs/detailed-room-model.md
	gives each term and its source.
*/
class DetailedRoomModel {
public:
	/*! Long-wave emissivity of every surface. */
	static constexpr double EMISSIVITY = 0.9;
	/*! Solar absorptance of the room side of every wall. */
	static constexpr double ROOM_SIDE_SOLAR_ABSORPTANCE = 0.6;
	/*! Mean temperatures [K] of the linearised radiative coefficients of the room side and the
		outside (EN ISO 6946). */
	static constexpr double ROOM_SIDE_MEAN_TEMPERATURE = 293.15;
	static constexpr double OUTSIDE_MEAN_TEMPERATURE = 283.15;
	/*! Smallest glazing resistance [m2K/W] between a window's panes. */
	static constexpr double MIN_GLAZING_RESISTANCE = 0.001;

	DetailedRoomModel();

	/*! Radiative part [W/m2K] of the combined coefficient 1/R at the mean temperature T [K]:
		EMISSIVITY * 4 sigma T^3, at most 1/R. */
	static double radiativeCoefficient(double R, double T);

	/*! Share of a surface's view that radiates at the sky temperature, inclination in degrees:
		the sky view factor F = (1 + cos(inclination)) / 2 times Walton's beta = sqrt(F) (the sky
		near the horizon radiates at about the air temperature); the rest of the sky and the
		ground radiate at the air temperature. */
	static double skyRadiationShare(double inclination);

	/*! Sets the coefficients from the model's constructions, window types and structural
		shadings, configures the outside boundary of its wall solvers and says in the log
		which model runs. Throws ZEP::Exception when a structural shading's view factors cannot
		be computed. */
	void init(MorvaneModel & model);

	/*! The sky radiation and each outside surface's absorbed long-wave radiation at the
		model's current climate. */
	void updateClimate(MorvaneModel & model);

	/*! True after init() for a room with the detailed model. */
	bool						m_active;
	/*! Where the sky radiation comes from. */
	ARO::SkyRadiation::Source	m_skySource;
	/*! Sky radiation on a horizontal surface [W/m2] at the current time. */
	double						m_skyRadiation;
	/*! Radiant star temperature [K] of the last evaluation. */
	double						m_starTemperature;

	// room side and outside of every construction
	/*! Convective and radiative part of 1/R_ui [W/m2K] (walls and their windows). */
	std::vector<double>			m_insideConvective;
	std::vector<double>			m_insideRadiative;
	/*! Convective part of 1/R_ue [W/m2K] (outside constructions and their windows). */
	std::vector<double>			m_outsideConvective;
	/*! Long-wave radiation of sky and ground that an outside surface absorbs [W/m2]. */
	std::vector<double>			m_outsideLongWaveAbsorbed;
	/*! skyRadiationShare() of each construction. */
	std::vector<double>			m_skyShares;

	// windows (0 for constructions without one)
	/*! 1 / glazing resistance [W/m2K]. */
	std::vector<double>			m_glazingConductance;
	std::vector<double>			m_hemisphericalSHGC;
	/*! Shares of the sky and the ground that the window sees past its overhang and fins. */
	std::vector<double>			m_skyViewShares;
	std::vector<double>			m_groundViewShares;

	/*! Constructions with a window. */
	std::vector<unsigned int>	m_windowIndices;
	// where the sun that enters through a window (its part that does not heat the air) goes:
	// row k (the construction with the window) of n x n tables holds the shares of its beam
	// and of its diffuse sun absorbed by each wall's room side and leaving through each window
	std::vector<double>			m_beamAbsorbed;
	std::vector<double>			m_diffuseAbsorbed;
	std::vector<double>			m_beamLost;
	std::vector<double>			m_diffuseLost;
	/*! Shares of the radiant gains that land on each wall and on each window. */
	std::vector<double>			m_radiantWallShares;
	std::vector<double>			m_radiantWindowShares;

	// work values of one evaluation
	/*! Beam (with circumsolar) and diffuse sun entering through each window [W]. */
	std::vector<double>			m_beamGains;
	std::vector<double>			m_diffuseGains;
	/*! Transmitted sun absorbed by each wall's room side [W]. */
	std::vector<double>			m_solarAbsorbed;
	/*! The inner pane's temperature as a + b T_star of the last pass. */
	std::vector<double>			m_paneOffset;
	std::vector<double>			m_paneSlope;
	/*! Outer pane: its numerator without the glazing term and its denominator of the last pass. */
	std::vector<double>			m_outerPaneNumerator;
	std::vector<double>			m_outerPaneDenominator;
	/*! Outer pane temperature [K]. */
	std::vector<double>			m_outerPaneTemperatures;
};

} // namespace MV

#endif // MV_DetailedRoomModelH
