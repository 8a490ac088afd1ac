/*
 * Presents the room model to an ODE integrator and picks the numerical tools that solve it. init()
 * prepares the model, the outputs and the integrator tolerances; afterwards setTime() fixes time
 * and climate, setY() turns states into derivatives, and ydot() hands out the stored result. Time
 * has to be set before the states, because the evaluation works with the climate of the current
 * time. Between evaluations, stepCompleted() feeds accepted steps to the outputs and the heating,
 * cooling and ventilation controllers, while cacheOutputs() records at output times. The linear
 * solver is created on first request together with the Jacobian and preconditioner it needs, from
 * a sparsity pattern that follows the wall layout.
 */
#include "MV_MorvaneModelInterface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

#include <QCoreApplication>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>
#include <ZEP_NotificationHandler.h>
#include <ZEP_StringUtils.h>

#include <VELOX_JacobianSparseCSR.h>
#include <VELOX_LESBand.h>
#include <VELOX_LESBiCGStab.h>
#include <VELOX_LESBTridiag.h>
#include <VELOX_LESDense.h>
#include <VELOX_LESGMRES.h>
#include <VELOX_LESInterfaceIterative.h>
#include <VELOX_LESCoupledChains.h>
#include <VELOX_LESKLU.h>
#include <VELOX_PrecondBand.h>
#include <VELOX_PrecondILU.h>

namespace MV {

namespace {
// 365 days of 86400 s; a leap day is not counted.
const double SECONDS_PER_YEAR = 31536000;
}


MorvaneModelInterface::MorvaneModelInterface() :
	m_notificationHandler(nullptr),
	m_abort(false),
	m_outputEveryStep(false),
	m_DINVentilationUpdateTime(-1),
	m_lastClimateTime(std::numeric_limits<double>::quiet_NaN()),
	m_saturationReported(false)
{
}


MorvaneModelInterface::~MorvaneModelInterface() {
	// the linear solver may still refer to the preconditioner and the Jacobian
	m_lesSolver.reset();
	m_precond.reset();
	m_jacobian.reset();
}


void MorvaneModelInterface::init(const Database & db) {
	const char * const FUNC_ID = "[MorvaneModelInterface::init]";
	// NaN equals no time, itself included, so the first setTime() after this computes the climate
	// even when t is the same as in an earlier run.
	m_lastClimateTime = std::numeric_limits<double>::quiet_NaN();
	MorvaneModel::init(db);
	m_outputManager.m_model = this;
	m_outputManager.initOutputs();

	// Only the integrator chosen by m_integratorName gets its parameters here, so the name has to
	// be set before init(); a later change would select an integrator that this method has not
	// configured.
	VELOX::IntegratorInterface * integ = integratorInterface();
	if (integ == &m_integratorCVODE) {
		m_integratorCVODE.m_relTol = 1e-6;
		m_integratorCVODE.m_absTol = 1e-6;
		m_integratorCVODE.m_maxOrder = 5;
		m_integratorCVODE.m_minDt = 1e-8;
		m_integratorCVODE.m_maxDt = 3600;
		m_integratorCVODE.m_nonLinConvCoeff = 0.01;
	}
	else {
		m_integratorImplicitEuler.m_relTol = 1e-5;
		m_integratorImplicitEuler.m_absTol = 1e-6;
		m_integratorImplicitEuler.m_dtMax = 3600;
		m_integratorImplicitEuler.m_nonLinConvCoeff = 0.05;
	}

	std::stringstream strm;
	strm << "[";
	// Wall offsets count balance nodes, so they are multiplied by m_balanceCount to give unknowns.
	// The last wall has no successor and ends where the room's own m_balanceCount unknowns begin,
	// at the end of the state vector. With m_n = 22, two balances and offsets 0 and 4, the walls
	// have (4 - 0) * 2 = 8 and 22 - 2 - 4 * 2 = 12 unknowns, printed as [8,12].
	for (unsigned int i = 0; i < m_constructionSolvers.size(); ++i) {
		if (i > 0)
			strm << ",";
		if (i + 1 < m_constructionSolvers.size())
			strm << (m_wallStateOffsets[i + 1] - m_wallStateOffsets[i]) * m_balanceCount;
		else
			strm << m_n - m_balanceCount - m_wallStateOffsets[i] * m_balanceCount;
	}
	strm << "]";
	ZEP::ZEP_Message(QCoreApplication::translate("MorvaneModel", "Unknowns in walls = '%1'.")
					 .arg(QString::fromStdString(strm.str())).toStdString() + "\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(QCoreApplication::translate("MorvaneModel", "Total number of unknowns = '%1'.").arg(m_n).toStdString()
					 + "\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	// Clears what an earlier run left behind: an abort request, the time of the last air-change
	// update and the saturation message already given.
	m_abort = false;
	m_DINVentilationUpdateTime = -1;
	m_saturationReported = false;
}


double MorvaneModelInterface::t0() const {
	return m_room.m_simulationStartTime;
}


double MorvaneModelInterface::tEnd() const {
	// A cyclic run ends at 2 * 31536000 = 63072000 s whatever end time the room holds, while t0()
	// still returns the room's start time.
	return m_room.m_cyclicTwoYearSimulation ? 2 * SECONDS_PER_YEAR : m_room.m_simulationEndTime;
}


VELOX::ModelInterface::CalculationResult MorvaneModelInterface::setTime(double t) {
	m_t = t;
	// m_t keeps the full time, only the hour of the year wraps: t = 31543200 s in a second year
	// gives tYear = 7200 s and hour 2.
	const double tYear = t >= SECONDS_PER_YEAR ? std::fmod(t, SECONDS_PER_YEAR) : t;
	m_hourOfYear = std::floor(tYear / 3600);
	// the integrator sets the same time repeatedly (Newton iterations, Jacobian)
	if (!(t == m_lastClimateTime)) {
		updateClimate();
		m_lastClimateTime = t;
	}
	DIN4108_2Assessment & din = m_room.m_DIN4108_2Assessment;
	// Runs once after init(), to give the model an air change before its first evaluation. The
	// room temperature is the one held before this call, since setY() comes later. The assessment
	// takes temperatures in C and time in hours here.
	if (din.m_active && m_DINVentilationUpdateTime == -1) {
		din.updateVentilationAirChange(m_roomTemperature - 273.15, m_ambientTemperature - 273.15, m_t / 3600, &m_room);
		m_DINVentilationUpdateTime = tYear;
	}
	return CALCULATION_SUCCESS;
}


// Runs the full chain for the time last given to setTime(). The order matters: loads depend on the
// states, and the derivatives on both. The result stays in m_ydot until ydot() copies it.
VELOX::ModelInterface::CalculationResult MorvaneModelInterface::setY(const double * y) {
	updateStates(y);
	updateLoads();
	updateDerivatives();
	return CALCULATION_SUCCESS;
}


// Also the place where a run is stopped from outside: once m_abort is set, each request for
// derivatives fails as unrecoverable until init() clears the flag.
VELOX::ModelInterface::CalculationResult MorvaneModelInterface::ydot(double * ydot) {
	if (m_abort)
		return CALCULATION_UNRECOVERABLE_ERROR;
	std::copy(m_ydot.begin(), m_ydot.end(), ydot);
	return CALCULATION_SUCCESS;
}


void MorvaneModelInterface::cacheOutputs(double t, const double * y) {
	// The model is evaluated at t first, so that the record and the notification belong to the
	// same time.
	updateAtOutputTime(t, y);
	m_outputManager.appendOutputs();
	if (m_notificationHandler != nullptr)
		m_notificationHandler->notify(t);
}


void MorvaneModelInterface::updateAtOutputTime(double t, const double * y) {
	setTime(t);
	setY(y);
	// An update is due when more than 1800 s have passed since the recorded one. The time of this
	// update is not recorded here; stepCompleted() does that when it finds a changed rate.
	DIN4108_2Assessment & din = m_room.m_DIN4108_2Assessment;
	if (din.m_active && (m_DINVentilationUpdateTime == -1 || t > m_DINVentilationUpdateTime + 1800))
		din.updateVentilationAirChange(m_roomTemperature - 273.15, m_ambientTemperature - 273.15, t / 3600, &m_room);
	// the hourly output as the results count it (the start stands for no hour; a two-year run
	// shows its second year, with that year's dates), said once
	const bool cyclic = m_room.m_cyclicTwoYearSimulation;
	if (!m_saturationReported && m_room.m_moistureBalanceEnabled && m_roomRelativeHumidity * 100 > 100
			&& t > (cyclic ? SECONDS_PER_YEAR : m_room.m_simulationStartTime))
	{
		m_saturationReported = true;
		// Moves the second year back onto the calendar of the first: t = 31539600 s is shown as
		// 3600 s, one hour into the year.
		const double shown = cyclic ? t - SECONDS_PER_YEAR : t;
		ZEP::ZEP_Message(QCoreApplication::translate("MorvaneModel",
			"Room air above saturation: the relative humidity reached %1 % on %2 at %3. The room model does not "
			"condense water out of the room air, so values above 100 % are not physical. An air change "
			"(infiltration, natural or mechanical ventilation) or dehumidification by the cooling model helps.")
			.arg(OutputManager::relativeHumidityText(m_roomRelativeHumidity * 100), OutputManager::dateText(shown),
				 OutputManager::timeOfDayText(shown))
			.toStdString() + "\n", ZEP::MT_WARNING, "[MorvaneModelInterface::updateAtOutputTime]", 1);
	}
}


QString MorvaneModelInterface::runStartNote() const {
	if (!m_room.moistureHasNoOutlet())
		return QString();
	return QCoreApplication::translate("MorvaneModel",
		"The room has a moisture source but neither an air change (infiltration, natural or mechanical "
		"ventilation) nor dehumidification by the cooling model: its moisture can leave only through the "
		"constructions.");
}


void MorvaneModelInterface::stepCompleted(double t, const double * y) {
	setTime(t);
	// the controllers and the outputs read the room, the walls' surfaces and the loads; the
	// walls' interiors and the derivatives wait for the next evaluation that needs them
	std::copy(y, y + m_n, m_y.begin());
	updateStatesAtSurfaces();
	updateLoads();
	updateBoundaryFluxes();
	// a run rarely completes a step at exactly t = 0: the first completed step also sets the extremes
	const bool firstStep = (t == 0.0 || m_outputManager.m_tStepCompleted == 0.0);
	// firstStep is read before this call because it depends on the output manager's own record of
	// the previous step. The controllers follow afterwards, so the integrated values belong to the
	// loads of the completed step.
	m_outputManager.integrateOutputs(t);
	DIN4108_2Assessment & din = m_room.m_DIN4108_2Assessment;
	if (din.m_active) {
		// In this mode the assessment's own controllers replace the room's heating and cooling
		// models. The slopes take the room temperature in K, unlike the air-change update below,
		// which takes C.
		din.adjustSlope(m_roomTemperature, m_heatingLoad);
		if (din.m_passiveCooling)
			din.adjustSlopeCooling(m_roomTemperature, m_coolingLoad);
		if (m_DINVentilationUpdateTime == -1 || t > m_DINVentilationUpdateTime + 1800) {
			const double oldAirChange = din.m_ventilationAirChange;
			const double newAirChange = din.updateVentilationAirChange(m_roomTemperature - 273.15,
				m_ambientTemperature - 273.15, m_t / 3600, &m_room);
			// The update time moves on only when the rate really changed, so a changed rate is
			// held for at least 1800 s, while an unchanged one is tested again at the next
			// completed step. After a change at t = 7200 s the next test comes with the first step
			// completed after 9000 s.
			if (std::fabs(newAirChange - oldAirChange) > ZEP::NEAR_ZERO)
				m_DINVentilationUpdateTime = t;
		}
	}
	else {
		const unsigned int h = static_cast<unsigned int>(m_hourOfYear);
		m_room.m_heatingModel.adjustSlope(h, m_t, m_roomTemperature, m_heatingLoad);
		m_room.m_coolingModel.adjustSlope(h, m_t, m_roomTemperature, m_coolingLoad);
	}
	if (m_outputEveryStep)
		m_outputManager.appendOutputs();
	const double T = m_roomTemperature - 273.15;
	const double A = m_ventilationRate;
	OutputManager & om = m_outputManager;
	// Minimum and maximum both start from the first step's value. Starting from zero would leave a
	// room that stays between 18 and 26 C with a minimum of 0.
	if (firstStep) {
		om.m_minRoomAirTemperature = om.m_maxRoomAirTemperature = T;
		om.m_minAirChangeRate = om.m_maxAirChangeRate = A;
	}
	else {
		om.m_minRoomAirTemperature = std::min(om.m_minRoomAirTemperature, T);
		om.m_maxRoomAirTemperature = std::max(om.m_maxRoomAirTemperature, T);
		om.m_minAirChangeRate = std::min(om.m_minAirChangeRate, A);
		om.m_maxAirChangeRate = std::max(om.m_maxAirChangeRate, A);
	}
}


VELOX::IntegratorInterface * MorvaneModelInterface::integratorInterface() {
	// The match is exact, including case; any other name, also an empty one, gives CVODE.
	if (m_integratorName == "ImplicitEuler")
		return &m_integratorImplicitEuler;
	return &m_integratorCVODE;
}


// Chooses by m_lesSolverName once and keeps the result, so changing the solver or preconditioner
// name after the first call has no effect. Dense, BTridiag and Band build no pattern and leave
// m_jacobian and m_precond null.
VELOX::LESInterface * MorvaneModelInterface::lesInterface() {
	const char * const FUNC_ID = "[MorvaneModelInterface::lesInterface]";
	if (m_lesSolver != nullptr)
		return m_lesSolver.get();
	const bool moisture = m_room.m_moistureBalanceEnabled;
	const unsigned int nStates = n();

	// generateIndexVector() reads m_n as a number of nodes, whereas with moisture m_n counts two
	// unknowns per node. It is therefore halved for the call and restored: 22 unknowns are 11
	// nodes and give 22 matrix rows again. The Jacobian takes its size from nStates, which was
	// read before the halving.
	auto buildPattern = [this, moisture, nStates]() {
		if (moisture) {
			m_n /= 2;
			generateIndexVector();
			m_n *= 2;
		}
		else
			generateIndexVector();
		m_jacobian = std::make_unique<VELOX::JacobianSparseCSR>(nStates, static_cast<unsigned int>(m_ja.size()),
													  m_ia.data(), m_ja.data(), nullptr, nullptr);
	};

	std::unique_ptr<VELOX::LESInterface> les;
	if (ZEP::string_nocase_compare(m_lesSolverName, "Dense")) {
		les = std::make_unique<VELOX::LESDense>();
		ZEP::ZEP_Message("Using Dense LES solver.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	}
	else if (ZEP::string_nocase_compare(m_lesSolverName, "BTridiag")) {
		if (moisture) {
			les = std::make_unique<VELOX::LESBTridiag>(nStates / 2, 2);
			ZEP::ZEP_Message("Using block-tridiagonal LES solver (block size 2).\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		}
		else {
			les = std::make_unique<VELOX::LESBTridiag>(nStates, 1);
			ZEP::ZEP_Message("Using tridiagonal LES solver.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		}
	}
	else if (ZEP::string_nocase_compare(m_lesSolverName, "Band")) {
		if (moisture) {
			// With two unknowns per node, the first unknown of node p (2p) and the second of node
			// p + 1 (2p + 3) lie 3 apart, hence the half-bandwidth.
			les = std::make_unique<VELOX::LESBand>(3, 3);
			ZEP::ZEP_Message("Using banded LES solver (half-bandwidth 3).\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		}
		else {
			les = std::make_unique<VELOX::LESBand>(1, 1);
			ZEP::ZEP_Message("Using banded LES solver (half-bandwidth 1).\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		}
	}
	else if (ZEP::string_nocase_compare(m_lesSolverName, "GMRES") ||
			 ZEP::string_nocase_compare(m_lesSolverName, "BiCGStab"))
	{
		buildPattern();
		if (m_precondName.empty() || ZEP::string_nocase_compare(m_precondName, "ILU")) {
			m_precond = std::make_unique<VELOX::PrecondILU>(VELOX::PrecondInterface::PRECOND_RIGHT);
			ZEP::ZEP_Message("Using ILU preconditioner.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		}
		else {
			// The default width may be overridden in parentheses: "Band(5)" gives N = 5 and
			// shortens m_precondName to "Band". Without the shortening the comparison below would
			// reject the name. A missing closing parenthesis leaves the name whole and ends in the
			// exception.
			unsigned int N = moisture ? 3 : 1;
			std::string::size_type p1 = m_precondName.find('(');
			if (p1 != std::string::npos) {
				std::string::size_type p2 = m_precondName.find(')', p1);
				if (p2 != std::string::npos) {
					N = ZEP::string2val<unsigned int>(m_precondName.substr(p1 + 1, p2 - p1 - 1));
					m_precondName = m_precondName.substr(0, p1);
				}
			}
			if (!ZEP::string_nocase_compare(m_precondName, "band"))
				throw ZEP::Exception("Unknown or unsupported preconditioner selected.", FUNC_ID);
			m_precond = std::make_unique<VELOX::PrecondBand>(N, N, VELOX::PrecondInterface::PRECOND_RIGHT);
			ZEP::ZEP_Message(ZEP::FormatString("Using Band preconditioner (half-bandwidth %1).\n").arg(N),
							 ZEP::MT_PROGRESS, FUNC_ID, 1);
		}
		std::unique_ptr<VELOX::LESInterfaceIterative> iter;
		if (ZEP::string_nocase_compare(m_lesSolverName, "BiCGStab")) {
			ZEP::ZEP_Message("Using iterative BiCGStab (Krylow subspace dimension = 10) LES solver.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
			iter = std::make_unique<VELOX::LESBiCGStab>();
		}
		else {
			ZEP::ZEP_Message("Using iterative GMRES (Krylow subspace dimension = 10) LES solver.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
			iter = std::make_unique<VELOX::LESGMRES>();
		}
		// The messages above state this dimension as fixed text, so both have to change together.
		iter->m_maxKrylovDim = 10;
		iter->m_linIterConvCoeff = 0.05;
		les = std::move(iter);
	}
	else {
		// Reached by "KLU" and by any name not matched above, also an empty one. The pattern has
		// to exist before fits() can examine it; a pattern that does not fit falls back to KLU.
		buildPattern();
		// walls are tridiagonal chains on the room node: eliminated directly unless KLU is asked for
		if (!ZEP::string_nocase_compare(m_lesSolverName, "KLU") &&
			VELOX::LESCoupledChains::fits(nStates, m_ia.data(), m_ja.data()))
		{
			ZEP::ZEP_Message("Using coupled-chain sparse LES solver.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
			les = std::make_unique<VELOX::LESCoupledChains>();
		}
		else {
			ZEP::ZEP_Message("Using KLU sparse LES solver.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
			les = std::make_unique<VELOX::LESKLU>();
		}
	}
	m_lesSolver = std::move(les);
	return m_lesSolver.get();
}


// Goes through lesInterface() because the preconditioner is created there, so the callers may ask
// in any order. The result is null for all solvers but GMRES and BiCGStab.
VELOX::PrecondInterface * MorvaneModelInterface::preconditionerInterface() {
	lesInterface();
	return m_precond.get();
}


VELOX::JacobianInterface * MorvaneModelInterface::jacobianInterface() {
	lesInterface();
	return m_jacobian.get();
}


// Uses fixed tolerances of 1e-6, independent of those set in init(). The room's unknowns are the
// last m_balanceCount ones and weigh ten times more, so their errors are held ten times tighter: a
// state of 0 weighs 1e6 in a wall and 1e7 in the room.
VELOX::ModelInterface::CalculationResult MorvaneModelInterface::calculateErrorWeights(const double * y, double * weights) {
	for (unsigned int i = 0; i < m_n; ++i)
		weights[i] = 1.0 / (1e-6 * std::fabs(y[i]) + 1e-6);
	for (unsigned int i = m_n - m_balanceCount; i < m_n; ++i)
		weights[i] *= 10;
	return CALCULATION_SUCCESS;
}


bool MorvaneModelInterface::hasErrorWeightsFunction() {
	return m_room.m_DIN4108_2Assessment.m_active;
}


double MorvaneModelInterface::nextOutputTime(double t) {
	const double dt = m_room.m_outputTimeStep;
	// Output times are multiples of dt counted from t = 0, not from the start time. The small
	// addition makes a t just below a multiple through rounding count as having reached it: with
	// dt = 3600, both 7200 and 7200 - 1e-11 give 10800 instead of 7200 again. dt must be positive
	// and t not negative.
	const unsigned int k = static_cast<unsigned int>((t + 1e-10) / dt);
	return (k + 1) * dt;
}


// The binary search relies on the row being sorted already. An insertion moves all later entries
// by one, so the starts of the following rows grow too: with m_ia = 0,2,3 and m_ja = 0,2,1, adding
// (0,1) gives m_ja = 0,1,2,1 and m_ia = 0,3,4.
void MorvaneModelInterface::setIndexLocation(unsigned int row, unsigned int column) {
	std::vector<unsigned int>::iterator first = m_ja.begin() + m_ia[row];
	std::vector<unsigned int>::iterator last = m_ja.begin() + m_ia[row + 1];
	std::vector<unsigned int>::iterator pos = std::lower_bound(first, last, column);
	if (pos != last && *pos == column)
		return;
	m_ja.insert(pos, column);
	for (unsigned int i = row + 1; i < m_ia.size(); ++i)
		++m_ia[i];
}


void MorvaneModelInterface::generateIndexVector() {
	const unsigned int b = m_room.m_moistureBalanceEnabled ? 2 : 1;
	const unsigned int nodes = m_n;
	// All row starts at 0 describe a matrix of empty rows, the valid state into which
	// setIndexLocation() inserts.
	m_ia.assign(nodes * b + 1, 0);
	m_ja.clear();
	// Couples every balance of node p to every balance of node q: with b = 2, block(3, 4) fills
	// rows 6 and 7 at columns 8 and 9.
	auto block = [this, b](unsigned int p, unsigned int q) {
		for (unsigned int f = 0; f < b; ++f)
			for (unsigned int g = 0; g < b; ++g)
				setIndexLocation(p * b + f, q * b + g);
	};
	for (unsigned int p = 0; p < nodes; ++p)
		block(p, p);
	// The room is the last node, after all walls.
	const unsigned int r = nodes - 1;
	for (unsigned int w = 0; w < m_constructionSolvers.size(); ++w) {
		const unsigned int e = m_wallStateOffsets[w];
		const unsigned int h = m_constructionSolvers[w].m_n;
		for (unsigned int i = 0; i + 1 < h; ++i) {
			block(e + i, e + i + 1);
			block(e + i + 1, e + i);
		}
		// An inside construction faces the room with both ends, so its first element is coupled to
		// the room as well as its last.
		if (m_constructions[w].m_type == RoomConstruction::INSIDE) {
			block(e, r);
			block(r, e);
		}
		// Without elements there is no last one: e + h - 1 would name a node of the preceding
		// wall, or wrap around for e = 0.
		if (h == 0)
			continue;
		const unsigned int l = e + h - 1;
		block(r, l);
		block(l, r);
		if (h >= 2) {
			block(r, l - 1);
			block(l - 1, r);
		}
	}
	// the detailed model's radiant star node: the room side of every wall (its last element)
	// sees the surface temperatures of all walls (their last two elements)
	if (m_detailedModel.m_active) {
		// Two walls of 3 and 4 elements at offsets 0 and 3 have their last elements at 2 and 6;
		// both rows then get columns 1, 2, 5 and 6. The second-to-last elements gain no row
		// entries in return, so this part of the pattern is not symmetric.
		for (unsigned int w = 0; w < m_constructionSolvers.size(); ++w) {
			const unsigned int hw = m_constructionSolvers[w].m_n;
			if (hw == 0)
				continue;
			const unsigned int lw = m_wallStateOffsets[w] + hw - 1;
			for (unsigned int v = 0; v < m_constructionSolvers.size(); ++v) {
				const unsigned int hv = m_constructionSolvers[v].m_n;
				if (hv == 0)
					continue;
				const unsigned int lv = m_wallStateOffsets[v] + hv - 1;
				block(lw, lv);
				if (hv >= 2)
					block(lw, lv - 1);
			}
		}
	}
}

} // namespace MV
