/*
 * Solves heat and, if switched on, vapour transport through one wall that is cut into elements
 * from the outside (index 0) to the room (index n - 1). init() builds the mesh and the
 * coefficients that stay fixed, and computeIC() fills the start state. For each state y,
 * decompose() must run before computeDivergences(), which works on the stored temperatures and
 * vapour pressures and not on y. With the moisture balance, y and ydot hold pairs per element,
 * energy density first and moisture second; without it, energy density alone.
 */
#include "MV_ConstructionSolver.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>

#include <QCoreApplication>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_messages.h>

#include "MV_ConstructionType.h"
#include "MV_Material.h"
#include "MV_Mesh.h"
#include "MV_RoomConstruction.h"
#include "MV_VaporPressure.h"

namespace MV {

namespace {

/*! Lower temperature of the melting range in K. */
inline double pcmLow(const Material & mat) {
	return mat.m_TPCMLow + 273.15;
}

// The walls' loops in wider registers where the processor has them; no fused
// multiply-add, so that every variant rounds alike.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define MV_WALL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define MV_WALL_LOOP
#endif

/*! T_i = u_i / (rho c)_i of n elements, u every stride-th value of y; y copied into copy
	(stride values per element) on the way when copy is not null. */
MV_WALL_LOOP void temperatures(std::uint32_t n, unsigned int stride, const double * y, const double * inverseRhoC,
							   double * T, double * copy)
{
	// Stride 1 is the heat-only layout. Copy and temperature share one pass over y, and the test
	// for copy stands outside the loops to keep them free of branches.
	if (stride == 1) {
		if (copy != nullptr)
			for (std::uint32_t i = 0; i < n; ++i) {
				const double u = y[i];
				copy[i] = u;
				T[i] = u * inverseRhoC[i];
			}
		else
			for (std::uint32_t i = 0; i < n; ++i)
				T[i] = y[i] * inverseRhoC[i];
	}
	else {
		// Here a stride other than 1 means 2, the pairs of energy and moisture, so 2 * n values
		// are copied although only the even ones give temperatures.
		if (copy != nullptr)
			for (std::uint32_t i = 0; i < 2 * n; ++i)
				copy[i] = y[i];
		for (std::uint32_t i = 0; i < n; ++i)
			T[i] = y[2 * i] * inverseRhoC[i];
	}
}

/*! The inner faces' fluxes q_1 ... q_(n-1) from the temperatures and the divergences of
	the elements 1 ... n-2; each flux is taken from the temperatures where it is needed,
	reading back a flux just stored would wait for the store. */
MV_WALL_LOOP void innerDivergences(std::uint32_t n, const double * T, const double * k, const double * inverseDx,
								   double * q, double * ydot)
{
	// Leaves out the first and the last element, whose outer faces carry boundary fluxes; for n =
	// 2 it does nothing. Written as i + 1 < n, the test does not wrap for n = 0 as n - 1 would.
	for (std::uint32_t i = 1; i + 1 < n; ++i) {
		const double qi = (T[i - 1] - T[i]) * k[i];
		const double qNext = (T[i] - T[i + 1]) * k[i + 1];
		// Stores the faces 2 to n - 1 only; q[1] is left to the caller.
		q[i + 1] = qNext;
		ydot[i] = (qi - qNext) * inverseDx[i];
	}
}

} // namespace


ConstructionSolver::ConstructionSolver() :
	m_moistureBalanceEnabled(false),
	m_n(0),
	m_thickness(0),
	m_construction(nullptr),
	m_heatFluxOutside(0),
	m_heatFluxRoomConvective(0),
	m_heatFluxOutsideRadiation(0),
	m_heatFluxRoomRadiation(0),
	m_vaporFluxOutside(0),
	m_vaporFluxRoom(0),
	m_outsideSurfaceFactor(0),
	m_roomSurfaceFactor(0),
	m_outsideLongWave(false),
	m_outsideConvectiveCoefficient(0),
	m_outsideEmissivitySigma(0),
	m_outsideLongWaveAbsorbed(0),
	m_hasPCM(false)
{
}


void ConstructionSolver::init(bool moistureBalanceEnabled, const RoomConstruction & construction,
							  const std::map<unsigned int, Material> & materials)
{
	const char * const FUNC_ID = "[ConstructionSolver::init]";
	m_moistureBalanceEnabled = moistureBalanceEnabled;
	// Only the address is kept, and the elements likewise point into the materials map, so both
	// must outlive the use of this solver and stay where they are.
	m_construction = &construction;

	try {
		mesh(materials);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, QCoreApplication::translate("ConstructionSolver",
			"Error during mesh generation.").toStdString(), FUNC_ID);
	}

	double minDx = std::numeric_limits<double>::max();
	double maxDx = 0;
	for (const Element & e : m_elements) {
		minDx = std::min(minDx, e.dx);
		maxDx = std::max(maxDx, e.dx);
	}
	ZEP::ZEP_Message(ZEP::FormatString("  " + QCoreApplication::translate("ConstructionSolver", "Mesh generated, n = %1, "
									   "min_dx = %2 m, max_dx = %3").toStdString() + "\n")
					 .arg(m_n).arg(minDx).arg(maxDx), ZEP::MT_PROGRESS, FUNC_ID, 1);

	// Comes after mesh(), which has already thrown for a missing construction type or an unknown
	// material id. Both curves are needed: computeIC() goes from humidity to moisture content, the
	// decompose methods go back.
	if (m_moistureBalanceEnabled) {
		const ConstructionType & ct = *m_construction->m_constructionType;
		for (unsigned int matId : ct.m_materialIds) {
			const Material & mat = materials.find(matId)->second; // mesh() checked every id
			// the user can act on this: say what is missing and how to get it
			if (!mat.m_sorptionIsotherm.valid() || !mat.m_sorptionIsothermReverse.valid())
				throw ZEP::Exception(QCoreApplication::translate("ConstructionSolver",
					"The material '%1' has no moisture storage: its moisture content at 80 % relative humidity "
					"(w80) and at saturation (wsat) are missing, and the moisture balance needs both. Use a "
					"material that has them in this construction type, such as a copy of a built-in material, "
					"or switch the moisture balance off.").arg(mat.name()).toStdString(),
					FUNC_ID);
		}
	}
}


// Checks the layers, cuts each into elements and then computes what the right-hand side needs
// again and again. The state arrays get their sizes here too, so it must run before the other
// methods touch them.
void ConstructionSolver::mesh(const std::map<unsigned int, Material> & materials) {
	const char * const FUNC_ID = "[ConstructionSolver::mesh]";

	// a wall needs at least two elements for its surface values: reject what cannot give them
	const ConstructionType * ct = m_construction ? m_construction->m_constructionType : nullptr;
	if (ct == nullptr)
		throw ZEP::Exception(QCoreApplication::translate("ConstructionSolver",
			"Construction has no construction type.").toStdString(), FUNC_ID);
	if (ct->m_d.empty())
		throw ZEP::Exception(QCoreApplication::translate("ConstructionSolver",
			"Construction type has no layers.").toStdString(), FUNC_ID);
	if (ct->m_d.size() != ct->m_materialIds.size())
		throw ZEP::Exception(QCoreApplication::translate("ConstructionSolver",
			"Construction type has %1 layer widths but %2 layer materials.")
			.arg(ct->m_d.size()).arg(ct->m_materialIds.size()).toStdString(), FUNC_ID);
	for (std::size_t k = 0; k < ct->m_d.size(); ++k) {
		// The negated comparison also rejects NaN, which would pass a test for d <= 0; infinity is
		// caught by isfinite().
		if (!(ct->m_d[k] > 0) || !std::isfinite(ct->m_d[k]))
			throw ZEP::Exception(QCoreApplication::translate("ConstructionSolver",
				"Layer #%1 has an invalid width of %2 m.").arg(k + 1).arg(ct->m_d[k]).toStdString(), FUNC_ID);
	}

	const Mesh grid(Mesh::TWO_SIDED, 2.0, 1.0);
	m_n = 0;
	double x0 = 0;
	double minDx = 1000;
	std::vector<double> dx;
	std::vector<double> x;
	for (std::size_t k = 0; k < ct->m_d.size(); ++k) {
		const double w = ct->m_d[k];
		if (w > 1.0 || w < 0.001)
			ZEP::ZEP_Message(ZEP::FormatString("Layer #%1 has a width of %2 m, which may be an input error.")
							 .arg(static_cast<unsigned int>(k + 1)).arg(w), ZEP::MT_WARNING, FUNC_ID, -1);
		// Looks for the smallest number of elements, from 3 up to 101, whose first element is at
		// most 2.2 mm wide, as the state changes fastest near the faces of a layer. The lower
		// limit gives even a wall of one layer the two elements per side that the surface factors
		// read.
		int c = 3;
		for (;; ++c) {
			grid.generate(c, x0, x0 + w, dx, x);
			// also stops on NaN
			if (c >= 101 || !(dx[0] > 0.0022))
				break;
		}
		minDx = std::min(minDx, dx[0]);

		const unsigned int matId = ct->m_materialIds[k];
		auto it = materials.find(matId);
		if (it == materials.end())
			throw ZEP::Exception(QCoreApplication::translate("ConstructionSolver",
				"Material with Id '%1' not defined.").arg(matId).toStdString(), FUNC_ID);

		for (int j = 0; j < c; ++j) {
			Element e;
			e.index = m_n + static_cast<std::uint32_t>(j);
			e.dx = dx[static_cast<std::size_t>(j)];
			e.x = x[static_cast<std::size_t>(j)];
			e.material = &it->second;
			m_elements.push_back(e);
		}
		m_n += static_cast<std::uint32_t>(c);
		// The next layer starts where this one ends, so after the loop x0 is the thickness of the
		// wall.
		x0 += w;
	}
	m_thickness = x0;

	m_T.resize(m_n, 0);
	m_phi.resize(m_n, 0);
	m_pv.resize(m_n, 0);
	// Fluxes live on the faces, one more than there are elements: face j lies between the elements
	// j - 1 and j, face 0 is the outside surface and face n the room surface.
	m_q.resize(m_n + 1, 0);
	m_g.resize(m_n + 1, 0);

	const std::size_t n = m_elements.size();
	// Half the width of the surface element over the distance between the two outermost element
	// centres, the weight for a linear extrapolation to the surface. Widths of 2 mm and 4 mm give
	// 1 mm / 3 mm = 1/3.
	m_outsideSurfaceFactor = m_elements[0].dx / (m_elements[0].dx + m_elements[1].dx);
	m_roomSurfaceFactor = m_elements[n - 1].dx / (m_elements[n - 2].dx + m_elements[n - 1].dx);

	m_inverseRhoC.resize(n);
	m_inverseDx.resize(n);
	m_hasPCM = false;
	for (std::size_t i = 0; i < n; ++i) {
		const Material & mat = *m_elements[i].material;
		// the right-hand side multiplies: a division costs as much as the rest of an element
		m_inverseRhoC[i] = 1.0 / (mat.m_rho * mat.m_cT);
		m_inverseDx[i] = 1.0 / m_elements[i].dx;
		// A single layer with latent heat sends the whole wall through pcmTemperature(), as the
		// plain loop assumes u proportional to T.
		if (mat.m_HPCM != 0)
			m_hasPCM = true;
	}

	// face conductances and permeances never change during a run
	m_faceConductance.assign(n + 1, 0);
	// The entries 0 and n stay 0 and are not used: the fluxes at the two surfaces come from
	// computeBoundaryFluxes().
	m_facePermeance.assign(n + 1, 0);
	const double permFactor = ZEP::DV_AIR / (ZEP::R_VAPOR * ZEP::T_REF_23);
	for (std::size_t j = 1; j < n; ++j) {
		const Element & a = m_elements[j - 1];
		const Element & b = m_elements[j];
		// The two half elements act as resistances in series, so the poorer conductor dominates.
		// With 0.01 m on both sides and conductivities of 1 and 0.04 W/mK, the resistance is 0.5 *
		// (0.01 + 0.25) = 0.13 and the conductance about 7.7 W/m2K.
		m_faceConductance[j] = 1.0 / (0.5 * (a.dx / a.material->m_lambda + b.dx / b.material->m_lambda));
		const double dxSum = a.dx + b.dx;
		// Weighted by width, the mean times the centre distance equals the sum over the two half
		// elements, again a series connection. Widths of 0.01 m and 0.03 m with factors 10 and 50
		// give a mean of 40 over 0.02 m, that is 0.8 m of still air.
		const double muMean = (a.dx * a.material->m_mu + b.dx * b.material->m_mu) / dxSum;
		m_facePermeance[j] = permFactor / muMean / (dxSum / 2);
	}

	ZEP::ZEP_Message(ZEP::FormatString("  Min DX = %1 m\n").arg(minDx), ZEP::MT_PROGRESS, FUNC_ID, 3);
}


// Energy per volume at temperature T, counted from 0 K. The latent heat is spread evenly over the
// 3 K above the lower melting temperature, which keeps the curve continuous and rising, so that
// pcmTemperature() can invert it. A change to the range or to the shape must be made in both.
double ConstructionSolver::energyDensity(const Material & mat, double T) {
	const double rhoC = mat.m_rho * mat.m_cT;
	if (mat.m_HPCM == 0)
		return rhoC * T;
	const double TL = pcmLow(mat);
	if (T <= TL)
		return rhoC * T;
	if (T < TL + 3)
		return rhoC * T + (T - TL) * mat.m_rho * mat.m_HPCM / 3;
	return rhoC * T + mat.m_rho * mat.m_HPCM;
}


// Gives the whole wall one temperature and one humidity. Only m_T is set along with y; m_phi and
// m_pv get their values from the decompose methods.
void ConstructionSolver::computeIC(double T0, double phi0, double * y) {
	const unsigned int stride = m_moistureBalanceEnabled ? 2 : 1;
	for (unsigned int i = 0; i < m_n; ++i) {
		y[i * stride] = energyDensity(*m_elements[i].material, T0);
		m_T[i] = T0;
	}
	if (m_moistureBalanceEnabled) {
		for (unsigned int i = 0; i < m_n; ++i)
			y[i * 2 + 1] = m_elements[i].material->m_sorptionIsotherm.value(phi0);
	}
}


// Inverts energyDensity() piece by piece. With rho = 1000, c = 2000, latent heat 150000 and TL =
// 300 K, melting runs from u = 6.00e8 to h = 7.56e8; u = 6.78e8 lies between and gives 7.8e7 /
// (5e7 + 2e6) + 300 = 301.5 K.
double ConstructionSolver::pcmTemperature(std::uint32_t i, double u) const {
	const Material & mat = *m_elements[i].material;
	const double rhoC = mat.m_rho * mat.m_cT;
	const double TL = pcmLow(mat);
	if (mat.m_HPCM != 0 && u > rhoC * TL) {
		const double h = rhoC * (TL + 3) + mat.m_rho * mat.m_HPCM;
		if (u < h)
			return (u - rhoC * TL) / (mat.m_rho * mat.m_HPCM / 3 + rhoC) + TL;
		return (u - h) / rhoC + (TL + 3);
	}
	return u / rhoC;
}


void ConstructionSolver::decomposeElement(std::uint32_t i, const double * y) {
	const unsigned int stride = m_moistureBalanceEnabled ? 2 : 1;
	const double u = y[i * stride];
	// Chooses by the flag of the wall and not by the material of the element, as decompose() does:
	// dividing by rhoC and multiplying by its stored inverse can differ in the last bit.
	m_T[i] = m_hasPCM ? pcmTemperature(i, u) : u * m_inverseRhoC[i];
	if (m_moistureBalanceEnabled) {
		const double phi = m_elements[i].material->m_sorptionIsothermReverse.value(y[2 * i + 1]);
		m_phi[i] = phi;
		m_pv[i] = phi * pSat(m_T[i]);
	}
}


// Turns the whole state into temperatures and, with the moisture balance, humidities and vapour
// pressures. If copy is not null it receives all of y and needs room for m_n values, or twice that
// with moisture.
void ConstructionSolver::decompose(const double * y, double * copy) {
	const unsigned int stride = m_moistureBalanceEnabled ? 2 : 1;
	if (!m_hasPCM)
		temperatures(m_n, stride, y, m_inverseRhoC.data(), m_T.data(), copy);
	else {
		if (copy != nullptr)
			std::copy(y, y + m_n * stride, copy);
		for (unsigned int i = 0; i < m_n; ++i)
			m_T[i] = pcmTemperature(i, y[i * stride]);
	}
	// Must follow the temperatures, as the saturation pressure is taken at the new m_T.
	if (m_moistureBalanceEnabled) {
		for (unsigned int i = 0; i < m_n; ++i) {
			const double phi = m_elements[i].material->m_sorptionIsothermReverse.value(y[2 * i + 1]);
			m_phi[i] = phi;
			m_pv[i] = phi * pSat(m_T[i]);
		}
	}
}


// Refreshes just the two elements at each side, enough for the surface values. The inner elements
// keep their earlier state, so computeDivergences() needs a full decompose() first.
void ConstructionSolver::decomposeSurfaces(const double * y) {
	// the same arithmetic per element as decompose(), so the surface values agree to the bit
	const std::uint32_t n = m_n;
	for (std::uint32_t i = 0; i < n && i < 2; ++i)
		decomposeElement(i, y);
	// Starts no lower than 2, so no element is done twice and n - 2 cannot wrap: n = 10 gives 8
	// and 9, n = 3 gives 2, n = 2 gives none.
	for (std::uint32_t i = std::max<std::uint32_t>(n, 4) - 2; i < n; ++i)
		decomposeElement(i, y);
}


// Sets the fluxes at both surfaces from the current surface state, so a decompose method must have
// run for this y. All arguments count as positive into the wall on their own side.
void ConstructionSolver::computeBoundaryFluxes(double heatFluxRoomConvective, double heatFluxRoomRadiation,
											   double vaporFluxRoom, double heatFluxOutsideRadiation,
											   double outsideTemperature, double roomTemperature,
											   double outsideVaporPressure, double roomVaporPressure)
{
	const RoomConstruction & c = *m_construction;
	const double Tso = outsideSurfaceTemperature();
	switch (c.m_type) {
		case RoomConstruction::OUTSIDE :
			if (m_outsideLongWave) {
				// Here convection and long-wave exchange are separate: the surface emits with the
				// fourth power of its temperature and takes up a given absorbed flux. The other
				// branch covers the exchange with the single resistance m_Rse.
				const double T2 = Tso * Tso;
				m_heatFluxOutside = m_outsideConvectiveCoefficient * (outsideTemperature - Tso)
						+ (m_outsideLongWaveAbsorbed - m_outsideEmissivitySigma * (T2 * T2));
			}
			else
				m_heatFluxOutside = (outsideTemperature - Tso) / c.m_Rse;
			m_heatFluxOutsideRadiation = heatFluxOutsideRadiation;
			if (m_moistureBalanceEnabled)
				m_vaporFluxOutside = c.m_betaOutside * (outsideVaporPressure - outsideSurfaceVaporPressure());
			break;
		case RoomConstruction::INSIDE :
			// the far side faces air at the room's own state
			m_heatFluxOutside = (roomTemperature - Tso) / c.m_Rsi;
			m_heatFluxOutsideRadiation = 0;
			if (m_moistureBalanceEnabled)
				m_vaporFluxOutside = c.m_betaOutside * (roomVaporPressure - outsideSurfaceVaporPressure());
			break;
		// The neighbouring space has a fixed state given by the construction; its vapour pressure
		// follows from its relative humidity and the saturation pressure at its temperature.
		case RoomConstruction::FIXED_TEMPERATURE :
			m_heatFluxOutside = (c.m_adjacentTemperature - Tso) / c.m_Rse;
			m_heatFluxOutsideRadiation = 0;
			if (m_moistureBalanceEnabled)
				m_vaporFluxOutside = c.m_betaOutside * (c.m_adjacentRelativeHumidity * pSat(c.m_adjacentTemperature)
														- outsideSurfaceVaporPressure());
			break;
		default :
			throw ZEP::Exception("Invalid Construction Type!", "[ConstructionSolver::computeDivergences]");
	}

	const unsigned int n = m_n;
	m_q[0] = m_heatFluxOutside + m_heatFluxOutsideRadiation;
	m_heatFluxRoomConvective = heatFluxRoomConvective;
	m_heatFluxRoomRadiation = heatFluxRoomRadiation;
	// Inside the wall a flux is positive from the outside to the room, so heat entering from the
	// room gets a minus sign. The members for the room's heat fluxes keep the sign of the
	// arguments, whereas m_vaporFluxRoom holds the negated value.
	m_q[n] = -(heatFluxRoomConvective + heatFluxRoomRadiation);

	if (m_moistureBalanceEnabled) {
		m_g[0] = m_vaporFluxOutside;
		m_vaporFluxRoom = -vaporFluxRoom;
		m_g[n] = -vaporFluxRoom;
	}
}


void ConstructionSolver::computeDivergences(double heatFluxRoomConvective, double heatFluxRoomRadiation,
											double vaporFluxRoom, double /*enthalpyFluxRoom*/,
											double heatFluxOutsideRadiation, double outsideTemperature,
											double roomTemperature, double outsideVaporPressure,
											double roomVaporPressure, double * ydot)
{
	// Must come first: it fills the faces 0 and n, which the first and the last element read
	// below.
	computeBoundaryFluxes(heatFluxRoomConvective, heatFluxRoomRadiation, vaporFluxRoom, heatFluxOutsideRadiation,
						  outsideTemperature, roomTemperature, outsideVaporPressure, roomVaporPressure);
	const unsigned int n = m_n;
	double * q = m_q.data();
	const double * T = m_T.data();
	const double * k = m_faceConductance.data();
	const double * inverseDx = m_inverseDx.data();
	if (m_moistureBalanceEnabled) {
		for (unsigned int j = 1; j < n; ++j)
			q[j] = (T[j - 1] - T[j]) * k[j];
		for (unsigned int j = 1; j < n; ++j)
			m_g[j] = m_facePermeance[j] * (m_pv[j - 1] - m_pv[j]);
		for (unsigned int i = 0; i < n; ++i) {
			// What enters through the outer face minus what leaves through the inner one, per
			// width. A flux leaving one element enters the next, so the sum of ydot times dx over
			// the wall is exactly the balance of the two surfaces, apart from rounding.
			ydot[2 * i] = (m_q[i] - m_q[i + 1]) * inverseDx[i];
			ydot[2 * i + 1] = (m_g[i] - m_g[i + 1]) * inverseDx[i];
		}
		return;
	}
	// A single element has no inner face; both of its fluxes are boundary fluxes.
	if (n < 2) {
		ydot[0] = (q[0] - q[1]) * inverseDx[0];
		return;
	}
	// The first element is done apart because its outer flux is a boundary value, and q[1] is
	// stored here since innerDivergences() starts storing at face 2.
	const double q1 = (T[0] - T[1]) * k[1];
	q[1] = q1;
	ydot[0] = (q[0] - q1) * inverseDx[0];
	innerDivergences(n, T, k, inverseDx, q, ydot);
	// Computed again from the temperatures, so it also holds for n = 2, where the inner loop is
	// empty and this is the same flux as q1.
	const double qLast = (T[n - 2] - T[n - 1]) * k[n - 1];
	ydot[n - 1] = (qLast - q[n]) * inverseDx[n - 1];
}


// Writes one line in C from the outside to the room. The width is set again for each value because
// a stream drops it after one output; the precision is that of the caller's stream.
std::ostream & ConstructionSolver::appendTemperatureProfile(std::ostream & out) const {
	for (unsigned int i = 0; i < m_n; ++i)
		out << std::setw(12) << std::right << m_T[i] - 273.15 << '\t';
	out << std::endl;
	return out;
}

} // namespace MV
