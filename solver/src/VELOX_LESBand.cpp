/*
 * Solves Newton systems with a banded Jacobian, either through the SUNDIALS band solver or with a
 * matrix of its own. init() decides by the integrator: for CVODE it builds and attaches matrix and
 * solver, for implicit Euler it allocates m_jacobian and the work vectors. In the second case
 * setup() forms and factorises I - gamma*J and solve() substitutes with the factors, while under
 * CVODE both return at once because m_jacobian is not created. Serialization goes through CVODE
 * and is available only there.
 */
#include "VELOX_LESBand.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <cvode/cvode_ls.h>
#include <sunlinsol/sunlinsol_band.h>
#include <sunmatrix/sunmatrix_band.h>

#include <ZEP_Exception.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorImplicitEuler.h"
#include "VELOX_CVodeSerialization.h"
#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_ModelInterface.h"
#include "VELOX_TimingCounters.h"
#include "ZEPMK_BandMatrix.h"

namespace VELOX {

namespace {

// Decides by class, so types derived from IntegratorImplicitEuler are accepted too; a null
// integrator gives false.
bool isImplicitEuler(IntegratorInterface * integrator) {
	return dynamic_cast<IntegratorImplicitEuler *>(integrator) != nullptr;
}

// Stands in for the band solver's own setup function, so that the factorisations CVODE triggers
// are timed as well.
int timedSetupBand(SUNLinearSolver S, SUNMatrix A) {
	TimerStart(TIMER_JACOBIAN_FACTORIZATION);
	int r = SUNLinSolSetup_Band(S, A);
	TimerStop(TIMER_JACOBIAN_FACTORIZATION);
	return r;
}

} // namespace


LESBand::LESBand(unsigned int mu, unsigned int ml) :
	m_mu(mu),
	m_ml(ml)
{
}


LESBand::~LESBand() {
}


void LESBand::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
				   JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESBand::init]";
	m_integrator = integrator;
	m_model = model;
	if (model == nullptr)
		throw ZEP::Exception("Missing model.", FUNC_ID);
	if (precond != nullptr)
		ZEP::ZEP_Message("LESBand linear solver is chosen: Preconditioner will be ignored.", ZEP::MT_WARNING,
						 FUNC_ID, -1);
	if (jacobian != nullptr)
		ZEP::ZEP_Message("LESBand linear solver is chosen: Jacobian will be ignored.", ZEP::MT_WARNING, FUNC_ID, -1);

	const unsigned int n = model->n();
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode != nullptr) {
		int r = 0;
		SUNMatrix A = nullptr;
		// SUNDIALS refuses bandwidths beyond the matrix; they carry no entries anyway
		if (n > 0) {
			// For n = 5 an upper bandwidth of 7 becomes 4. The test for n > 0 matters because n -
			// 1 would wrap around for an empty model.
			const sunindextype mu = std::min<sunindextype>(m_mu, n - 1);
			const sunindextype ml = std::min<sunindextype>(m_ml, n - 1);
			A = SUNBandMatrix(static_cast<sunindextype>(n), mu, ml, cvode->sunContext());
		}
		if (A == nullptr) {
			r = n > 0 ? CVLS_MEM_FAIL : CVLS_ILL_INPUT;
		}
		else {
			SUNLinearSolver LS = SUNLinSol_Band(cvode->stateVector(), A, cvode->sunContext());
			if (LS == nullptr) {
				// Nothing else refers to the matrix yet, so it has to be released here.
				SUNMatDestroy(A);
				r = CVLS_ILL_INPUT;
			}
			else {
				// Has to follow the creation of the solver, which fills in the operation table;
				// only the setup entry is exchanged.
				LS->ops->setup = timedSetupBand;
				r = cvode->attachLinearSolver(A, LS);
			}
		}
		if (r == CVLS_SUCCESS)
			return;
		if (r == CVLS_MEM_FAIL)
			ZEP::ZEP_Message("CVBand memory initialization error (problem too large?)", ZEP::MT_ERROR, FUNC_ID, -1);
		else if (r == CVLS_ILL_INPUT)
			ZEP::ZEP_Message("CVBand init error (wrong input?)", ZEP::MT_ERROR, FUNC_ID, -1);
		else
			ZEP::ZEP_Message("CVBand init error", ZEP::MT_ERROR, FUNC_ID, -1);
		throw ZEP::Exception("Error initializing linear equation solver.", FUNC_ID);
	}
	else if (isImplicitEuler(integrator)) {
		// Pivoting pushes entries up to ml diagonals above the upper band, so storage is widened
		// to mu + ml where the matrix is large enough. For n = 10, mu = 1 and ml = 2 this gives 3.
		// The maximum below covers a band wider than the matrix: n = 3, mu = 5 and ml = 1 give 2
		// here but 5 in resize(), which keeps the row offsets in setup() from going negative.
		const unsigned int smu = n > 0 ? std::min(n - 1, m_mu + m_ml) : 0;
		m_jacobian = std::make_unique<ZEPMK::BandMatrix>();
		m_jacobian->resize(n, m_mu, m_ml, std::max(smu, m_mu));
		m_yMod.assign(n, 0);
		m_ydotMod.assign(n, 0);
		m_incr.assign(n, 0);
	}
	else {
		throw ZEP::Exception("Error initializing Band linear solver: solver is only defined for CVODE, IDA or "
							 "implicit Euler integrator", FUNC_ID);
	}
}


void LESBand::setup(const double * y, const double * ydot, const double * /*residualWeights*/, double gamma) {
	if (m_jacobian == nullptr || m_model == nullptr)
		return;
	ZEPMK::BandMatrix & M = *m_jacobian;
	const unsigned int n = M.m_n;
	const unsigned int mu = M.m_mu;
	const unsigned int ml = M.m_ml;
	const unsigned int smu = M.m_smu;
	// The diagonals beyond mu are not written by the quotients below, so fill-in from the previous
	// factorisation would otherwise survive.
	std::fill(M.m_storage.begin(), M.m_storage.end(), 0.0);
	std::memcpy(m_yMod.data(), y, n * sizeof(double));
	for (unsigned int i = 0; i < n; ++i)
		m_incr[i] = std::fabs(y[i]) * m_relToldY + m_absToldY;

	// Columns w apart share no row and can be perturbed together. With mu = 1 and ml = 2, w is 4:
	// column 0 reaches rows 0 to 2 and column 4 starts at row 3. A full matrix needs n groups.
	const unsigned int w = std::min(mu + ml + 1, n);
	bool evalFailed = false;
	for (unsigned int g = 0; g < w; ++g) {
		for (unsigned int j = g; j < n; j += w)
			m_yMod[j] += m_incr[j];
		int res = m_model->setY(m_yMod.data());
		if (res == ModelInterface::CALCULATION_SUCCESS)
			res = m_model->ydot(m_ydotMod.data());
		++m_statNumRHSEvals;
		// Only m_ydotMod is needed from here on, so the state is restored before the result is
		// examined, and thus also before the exception.
		for (unsigned int j = g; j < n; j += w)
			m_yMod[j] = y[j];
		// a recoverable error spoils the matrix: the integrator then retries with a smaller step
		if (res == ModelInterface::CALCULATION_RECOVERABLE_ERROR)
			evalFailed = true;
		if (res == ModelInterface::CALCULATION_UNRECOVERABLE_ERROR)
			throw ZEP::Exception("Aborting simulation (signaled from within model).", "[LESBand::setup]");
		for (unsigned int j = g; j < n; j += w) {
			double * col = M.m_columns[j];
			const double invDelta = 1.0 / m_incr[j];
			// Comparing first avoids an unsigned wrap-around in the leading columns, which have
			// fewer than mu rows above the diagonal.
			const unsigned int iFirst = j > mu ? j - mu : 0;
			const unsigned int iLast = std::min(n - 1, j + ml);
			// The diagonal lies at offset smu of each column. With smu = 3, row 3 of column 4 goes
			// to offset 2. Adding i before subtracting j keeps the unsigned result in range.
			for (unsigned int i = iFirst; i <= iLast; ++i)
				col[smu + i - j] = (m_ydotMod[i] - ydot[i]) * invDelta;
		}
	}
	// The whole storage is scaled before the identity is added, since the ones must not be
	// multiplied by -gamma.
	for (double & v : M.m_storage)
		v *= -gamma;
	for (unsigned int j = 0; j < n; ++j)
		M.m_columns[j][smu] += 1.0;
	const int luResult = M.lu();
	// -1 from a failed evaluation takes precedence, even if the factorisation went through.
	m_setupResult = evalFailed ? -1 : luResult;
	++m_statNumJacEvals;
}


void LESBand::solve(double * b) {
	if (m_jacobian == nullptr)
		return;
	m_jacobian->backsolve(b);
}


// Throws for any integrator other than CVODE, whereas serialize() and deserialize() then leave the
// buffer and dataPtr untouched.
std::size_t LESBand::serializationSize() const {
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	if (cvode != nullptr)
		return static_cast<std::size_t>(CVDlsSerializationSize(cvode->cvodeMem()));
	throw ZEP::Exception("Currently, when generating FMUs with rollback capabilities, LESBand linear equation "
						 "system solver can only be used together with CVODE.", "[LESBand::serializationSize]");
}


// Hands over the address of the caller's own pointer, so a change made to it by the callee is
// visible to the caller.
void LESBand::serialize(void * & dataPtr) const {
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	if (cvode != nullptr)
		CVDlsSerialize(cvode->cvodeMem(), &dataPtr);
}


void LESBand::deserialize(void * & dataPtr) {
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	if (cvode != nullptr)
		CVDlsDeserialize(cvode->cvodeMem(), &dataPtr);
}

} // namespace VELOX
