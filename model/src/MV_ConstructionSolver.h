#ifndef MV_ConstructionSolverH
#define MV_ConstructionSolverH

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "MV_Element.h"

namespace MV {

class Material;
class RoomConstruction;

/*! One-dimensional finite-volume model of one construction: heat conduction and,
	optionally, vapour diffusion with moisture storage.

	State block: per element the energy density u [J/m3] and, with moisture, the
	moisture content w [kg/m3], interleaved. Fluxes are positive from the outside
	surface towards the room.
*/
class ConstructionSolver {
public:
	ConstructionSolver();

	/*! Meshes the construction (which must carry its construction type) and checks the
		moisture data of its materials. materials must outlive the solver. */
	void init(bool moistureBalanceEnabled, const RoomConstruction & construction,
			  const std::map<unsigned int, Material> & materials);

	/*! Subdivides the layers into elements and sizes all per-element and per-face vectors. */
	void mesh(const std::map<unsigned int, Material> & materials);

	/*! Initial states for a uniform temperature T0 [K] and relative humidity phi0. */
	void computeIC(double T0, double phi0, double * y);

	/*! Element temperatures (and with moisture relative humidities and vapour
		pressures) from the state block. */
	void decompose(const double * y) { decompose(y, nullptr); }
	/*! The same, and the state block copied into copy (unless null) in the same pass. */
	void decompose(const double * y, double * copy);

	/*! Temperatures (with moisture also relative humidities and vapour pressures) of the
		two outermost elements on either side, bit for bit as decompose() gives them: all
		that the surface values and boundary fluxes need. The other elements keep their values. */
	void decomposeSurfaces(const double * y);

	/*! The fluxes through both surfaces (m_heatFlux..., m_vaporFlux..., the first and last
		face of m_q and m_g); needs the surface elements decomposed. */
	void computeBoundaryFluxes(double heatFluxRoomConvective, double heatFluxRoomRadiation,
							   double vaporFluxRoom, double heatFluxOutsideRadiation,
							   double outsideTemperature, double roomTemperature,
							   double outsideVaporPressure, double roomVaporPressure);

	/*! Boundary and inner fluxes and the time derivatives of the state block; needs
		decompose() for the same states first. */
	void computeDivergences(double heatFluxRoomConvective, double heatFluxRoomRadiation,
							double vaporFluxRoom, double enthalpyFluxRoom,
							double heatFluxOutsideRadiation, double outsideTemperature,
							double roomTemperature, double outsideVaporPressure,
							double roomVaporPressure, double * ydot);

	/*! Surface temperatures in K, extrapolated from the two outermost element centres. */
	double outsideSurfaceTemperature() const {
		return m_T[0] - (m_T[1] - m_T[0]) * m_outsideSurfaceFactor;
	}
	double roomSurfaceTemperature() const {
		return m_T[m_n - 1] - (m_T[m_n - 2] - m_T[m_n - 1]) * m_roomSurfaceFactor;
	}
	/*! Vapour pressures in Pa and relative humidity of the outermost elements. */
	double outsideSurfaceVaporPressure() const { return m_pv[0]; }
	double roomSurfaceVaporPressure() const { return m_pv[m_n - 1]; }
	double roomSurfaceRelativeHumidity() const { return m_phi[m_n - 1]; }

	/*! One line with the element temperatures in C. */
	std::ostream & appendTemperatureProfile(std::ostream & out) const;

	/*! Writes the wall as the Modelica model "Wall<wallNumber>" of the package into
		filePath (heat conduction only, current temperatures as initial state).
		False (error logged) when the file could not be written; errorNumber, when given,
		then receives the errno of the failed write (0 for other failures). */
	bool export2Modelica(int wallNumber, const std::string & filePath, const std::string & packageName,
						 int * errorNumber = nullptr) const;

	/*! Energy density [J/m3] of a material at temperature T [K], latent heat included. */
	static double energyDensity(const Material & mat, double T);

	bool							m_moistureBalanceEnabled;
	std::uint32_t					m_n;
	/*! Total thickness in m. */
	double							m_thickness;
	const RoomConstruction *		m_construction;
	std::vector<Element>			m_elements;
	/*! Element temperatures in K. */
	std::vector<double>				m_T;
	/*! Element relative humidities (fraction). */
	std::vector<double>				m_phi;
	/*! Element vapour pressures in Pa. */
	std::vector<double>				m_pv;
	/*! Heat flux densities at the n+1 faces in W/m2. */
	std::vector<double>				m_q;
	/*! Vapour flux densities at the n+1 faces in kg/m2s. */
	std::vector<double>				m_g;
	double							m_heatFluxOutside;
	double							m_heatFluxRoomConvective;
	double							m_heatFluxOutsideRadiation;
	double							m_heatFluxRoomRadiation;
	double							m_vaporFluxOutside;
	double							m_vaporFluxRoom;
	double							m_outsideSurfaceFactor;
	double							m_roomSurfaceFactor;
	/*! Detailed room model, outside constructions: the outside surface exchanges heat with the
		air by m_outsideConvectiveCoefficient and long-wave radiation with sky and ground,
		m_outsideLongWaveAbsorbed - m_outsideEmissivitySigma * T^4; false: by the combined
		coefficient 1/R_ue. m_heatFluxOutside holds both parts. */
	bool							m_outsideLongWave;
	/*! Convective part of the outside coefficient [W/m2K]. */
	double							m_outsideConvectiveCoefficient;
	/*! Emissivity times the Stefan-Boltzmann constant [W/m2K4]. */
	double							m_outsideEmissivitySigma;
	/*! Long-wave radiation from sky and ground that the outside surface absorbs [W/m2]; set
		by the model with the climate. */
	double							m_outsideLongWaveAbsorbed;

private:
	/*! Temperature of element i with latent heat, from its energy density u. */
	double pcmTemperature(std::uint32_t i, double u) const;
	/*! Temperature (and moisture values) of element i from the state block. */
	void decomposeElement(std::uint32_t i, const double * y);

	/*! Per face (n+1, inner faces only used): conductance of the two half elements in
		W/m2K and vapour permeance in kg/(m2 s Pa); fixed by mesh(). */
	std::vector<double>				m_faceConductance;
	std::vector<double>				m_facePermeance;
	/*! Per element the inverse heat capacity 1/(rho*c) in m3K/J and the inverse width in
		1/m, taken from the materials and the mesh by mesh() so that the right-hand side
		reads them contiguously and multiplies. */
	std::vector<double>				m_inverseRhoC;
	std::vector<double>				m_inverseDx;
	/*! True when any element's material stores latent heat. */
	bool							m_hasPCM;
};

} // namespace MV

#endif // MV_ConstructionSolverH
