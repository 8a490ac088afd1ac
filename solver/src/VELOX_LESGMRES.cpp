/*
 * Solves Newton systems by GMRES, either through SUNDIALS' SPGMR module under CVODE or by an own
 * Krylov iteration under implicit Euler. In the own mode init() sizes the work arrays, setup()
 * stores the state, derivative, weights and gamma, and solve() reads them, so the calls must come
 * in this order. Each step of solve() applies the matrix with ATimesVec(), orthogonalises the
 * result with ModifiedGramSchmidt() and extends the QR factors with QRfactorisation(). QRsolve()
 * then yields the coefficients that combine the basis vectors into the solution.
 */
#include "VELOX_LESGMRES.h"

#include <algorithm>
#include <cmath>

#include <sunlinsol/sunlinsol_spgmr.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_math.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorImplicitEuler.h"
#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_JacobianInterface.h"
#include "VELOX_ModelInterface.h"
#include "VELOX_PrecondInterface.h"
#include "VELOX_TimingCounters.h"
#include "ZEPMK_BandMatrix.h"

namespace VELOX {

LESGMRES::LESGMRES() :
	m_gamma(0.1),
	m_tolerance(0.1),
	m_ownMode(false)
{
}


LESGMRES::~LESGMRES() {
}


void LESGMRES::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESGMRES::init]";
	// Cleared first, so that neither an exception below nor a later switch to CVODE leaves setup()
	// and solve() working on old arrays.
	m_ownMode = false;
	storeComponents(model, integrator, precond, jacobian, "LESGMRES", FUNC_ID);

	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	IntegratorImplicitEuler * euler = dynamic_cast<IntegratorImplicitEuler *>(integrator);
	if (cvode == nullptr && euler == nullptr)
		throw ZEP::Exception("Error initializing Sundials GMRES linear solver: Only 'IntegratorSundialsIDA' or "
							 "'IntegratorSundialsCVODE' are suitable integrators.", FUNC_ID);
	if (model == nullptr)
		throw ZEP::Exception("Missing model.", FUNC_ID);

	if (cvode != nullptr) {
		const int side = cvodePreconditioningSide("LESGMRES", FUNC_ID);
		SUNLinearSolver LS = SUNLinSol_SPGMR(cvode->stateVector(), side, static_cast<int>(m_maxKrylovDim),
											 cvode->sunContext());
		attachToCVODE(cvode, LS, "CVSpgmr", FUNC_ID);
		return;
	}

	// own GMRES for the implicit Euler integrator
	const unsigned int m = m_maxKrylovDim;
	const unsigned int n = model->n();
	m_hessenberg = std::make_unique<ZEPMK::BandMatrix>();
	m_hessenberg->resize(m + 1, m, 1, m + 1);
	m_krylovBasis.assign(m + 1, std::vector<double>(n, 0.0));
	m_tmp.assign(n, 0);
	m_givens.assign(2 * (m + 1), 0);
	for (std::vector<double> * v : { &m_y, &m_x, &m_correction, &m_ydot, &m_weights, &m_yMod, &m_ydotMod, &m_rhs })
		v->assign(n, 0.0);
	// Holds either a vector of n unknowns or the m + 1 entries of the least-squares right-hand
	// side, hence the larger of the two sizes.
	m_work.assign(std::max(n, m + 1), 0);
	m_projections.assign(m + 1, 0);
	if (m_linIterConvCoeff == 0)
		m_linIterConvCoeff = 0.1;
	ZEP::ZEP_Message(ZEP::FormatString("Setting LinIterConvCoeff to %1.\n").arg(m_linIterConvCoeff),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	// The residual is measured in the plain Euclidean norm, which grows with the root of n for
	// entries of equal size. The factor makes the tolerance grow alike: for n = 100 it is 10 times
	// the product of the two coefficients.
	m_tolerance = ZEP::f_sqrt(static_cast<double>(n)) * (euler->m_nonLinConvCoeff * m_linIterConvCoeff);
	m_ownMode = true;
}


void LESGMRES::setup(const double * y, const double * ydot, const double * residuals, double gamma) {
	if (!m_ownMode)
		return;
	// The unchecked cast holds because m_ownMode is set only after init() has found an implicit
	// Euler integrator.
	const IntegratorImplicitEuler * euler = static_cast<const IntegratorImplicitEuler *>(m_integrator);
	const unsigned int n = static_cast<unsigned int>(m_y.size());
	std::copy(y, y + n, m_y.begin());
	m_gamma = gamma;
	m_setupResult = 0;

	// The weights are computed from the new state in either branch. solve() multiplies by them and
	// later divides by them, so no weight may be zero.
	if (m_model->hasErrorWeightsFunction()) {
		m_model->calculateErrorWeights(m_y.data(), m_weights.data());
	}
	else {
		euler->computeErrorWeights(n, m_y.data(), m_weights.data());
	}
	std::copy(ydot, ydot + n, m_ydot.begin());
	const double t = m_integrator->t();

	// The Jacobian is optional: without one, ATimesVec() approximates the product by a difference
	// quotient. A failure here is kept in m_setupResult and is not overwritten by a later
	// preconditioner error.
	if (m_jacobian != nullptr) {
		TimerStart(TIMER_JACOBIAN_GENERATION);
		const int r = m_jacobian->setup(t, y, ydot, residuals, gamma);
		TimerStop(TIMER_JACOBIAN_GENERATION);
		if (r != 0)
			m_setupResult = r;
	}
	if (m_precond != nullptr) {
		bool jacUpdated = false;
		TimerStart(TIMER_PRE_SETUP);
		const int r = m_precond->setup(t, y, ydot, residuals, false, jacUpdated, gamma);
		TimerStop(TIMER_PRE_SETUP);
		++m_statNumPrecEvals;
		// a singular preconditioner makes every solve useless
		if (r != 0 && m_setupResult == 0)
			m_setupResult = r;
	}
}


double & LESGMRES::H(unsigned int i, unsigned int k) {
	// Band storage keeps the diagonal of each column at index m_smu. With m_smu = 6, H(0, 5) is
	// entry 1 and H(6, 5) is entry 7. Adding i before subtracting k keeps the unsigned index from
	// passing below zero.
	return m_hessenberg->m_columns[k][m_hessenberg->m_smu + i - k];
}


// Uses the state, derivative and gamma saved by the last setup(). The callers pass different
// arrays for r and z, copying the input to m_work where needed.
void LESGMRES::precondSolve(const double * r, double * z, int lr) {
	TimerStart(TIMER_PRE_SOLVE);
	m_precond->solve(0, m_y.data(), m_ydot.data(), nullptr, r, z, m_gamma, 0, lr);
	TimerStop(TIMER_PRE_SOLVE);
	++m_statNumPrecSolves;
}


int LESGMRES::ATimesVec(const double * v, double * z, double /*t*/, const double * y, const double * ydot,
						const double * /*residuals*/)
{
	TimerStart(TIMER_ATIMES);
	if (m_jacobian != nullptr) {
		// The Jacobian delivers J*v in z, which the loop below turns into v - gamma*J*v in place.
		m_jacobian->jacTimesVec(v, z);
		if (m_model != nullptr) {
			const unsigned int n = m_model->n();
			for (unsigned int i = 0; i < n; ++i)
				z[i] = v[i] - m_gamma * z[i];
		}
	}
	else {
		const unsigned int n = m_model != nullptr ? m_model->n() : static_cast<unsigned int>(m_yMod.size());
		double s = 0;
		for (unsigned int i = 0; i < n; ++i)
			s += y[i] * y[i];
		// Step length along v: the norm of y divided by n, scaled by the relative tolerance, plus
		// the absolute one. For y = (3, 4) the first factor is 5 / 2 = 2.5; for y = 0 only
		// m_absToldY remains, which keeps the division by sigma defined.
		const double sigma = (n > 0 ? std::sqrt(s) / n : 0.0) * m_relToldY + m_absToldY;
		for (unsigned int i = 0; i < n; ++i)
			m_yMod[i] = y[i] + sigma * v[i];
		if (m_model != nullptr) {
			TimerStart(TIMER_FEVAL_LS_SOLVE);
			m_model->setY(m_yMod.data());
			m_model->ydot(m_ydotMod.data());
			TimerStop(TIMER_FEVAL_LS_SOLVE);
			++m_statNumRHSEvals;
			// One model evaluation replaces the whole Jacobian: (ydot(y + sigma*v) - ydot(y)) /
			// sigma approximates J*v, and gamma is folded into the same factor.
			const double f = m_gamma / sigma;
			for (unsigned int i = 0; i < n; ++i)
				z[i] = v[i] - f * (m_ydotMod[i] - ydot[i]);
		}
	}
	TimerStop(TIMER_ATIMES);
	++m_statNumJacTimesEvals;
	return 0;
}


double LESGMRES::dotProduct(const double * a, const double * b, unsigned int n) {
	double s = 0;
	for (unsigned int i = 0; i < n; ++i)
		s += a[i] * b[i];
	return s;
}


double LESGMRES::norm2(const double * a, unsigned int n) {
	double s = 0;
	for (unsigned int i = 0; i < n; ++i)
		s += a[i] * a[i];
	return s;
}


int LESGMRES::ModifiedGramSchmidt(const double * w, unsigned int k) {
	const unsigned int n = m_model->n();
	const double normIn = ZEP::f_sqrt(norm2(w, n));
	double * vNew = m_krylovBasis[k + 1].data();
	std::copy(w, w + n, vNew);
	for (unsigned int j = 0; j <= k; ++j) {
		const double * vj = m_krylovBasis[j].data();
		const double h = dotProduct(w, vj, n);
		H(j, k) = h;
		for (unsigned int i = 0; i < n; ++i)
			vNew[i] -= h * vj[i];
	}
	double normNew = ZEP::f_sqrt(norm2(vNew, n));

	// severe cancellation: one more pass
	if (std::fabs((normNew + 1000 * normIn) - 1000 * normIn) < 1e-23) {
		// The condition above holds when rounding swallows normNew next to 1000 * normIn. With
		// normIn = 1 and normNew = 1e-14 the sum stays 1000 and the difference is 0, so what is
		// left of the vector is mostly rounding error.
		double sum = 0;
		for (unsigned int j = 0; j <= k; ++j) {
			const double * vj = m_krylovBasis[j].data();
			const double p = dotProduct(vNew, vj, n);
			const double hjk = H(j, k);
			if (std::fabs((p + 1000 * hjk) - 1000 * hjk) < 1e-23)
				continue;
			// The projection just removed is added to the coefficient, so that column k of H still
			// describes w in terms of the basis.
			H(j, k) = hjk + p;
			for (unsigned int i = 0; i < n; ++i)
				vNew[i] -= p * vj[i];
			sum += p * p;
		}
		if (sum > 1e-23) {
			// The removed parts are orthogonal to the rest, so their squares can be taken off the
			// squared norm without a new pass over the vector. Rounding may push the difference
			// below zero, hence the clamp.
			const double q = normNew * normNew - sum;
			normNew = q > 0 ? std::sqrt(q) : 0;
		}
	}

	H(k + 1, k) = normNew;
	// a vanishing vector ends the iteration in this step (its rotation has sine 0)
	if (normNew != 0) {
		for (unsigned int i = 0; i < n; ++i)
			vNew[i] /= normNew;
	}
	return 0;
}


void LESGMRES::ClassicalGramSchmidt(const double * w, unsigned int k) {
	const unsigned int n = m_model->n();
	for (unsigned int j = 0; j <= k; ++j)
		H(j, k) = dotProduct(w, m_krylovBasis[j].data(), n);
	double * vNew = m_krylovBasis[k + 1].data();
	std::copy(w, w + n, vNew);
	const double normIn = ZEP::f_sqrt(norm2(w, n));
	for (unsigned int j = 0; j <= k; ++j) {
		const double * vj = m_krylovBasis[j].data();
		const double h = H(j, k);
		for (unsigned int i = 0; i < n; ++i)
			vNew[i] -= h * vj[i];
	}
	double normNew = ZEP::f_sqrt(norm2(vNew, n));
	// A second pass runs when the norm has dropped by more than a factor of 1000, for example from
	// 1 to 0.0005. All projections are computed before any is subtracted, and each is added to its
	// coefficient in H.
	if (normIn > 1000 * normNew) {
		std::fill(m_projections.begin(), m_projections.end(), 0.0);
		for (unsigned int j = 0; j <= k; ++j)
			m_projections[j] = dotProduct(vNew, m_krylovBasis[j].data(), n);
		for (unsigned int j = 0; j <= k; ++j) {
			const double * vj = m_krylovBasis[j].data();
			const double s = m_projections[j];
			for (unsigned int i = 0; i < n; ++i)
				vNew[i] -= s * vj[i];
			H(j, k) += s;
		}
		normNew = ZEP::f_sqrt(norm2(vNew, n));
	}
	H(k + 1, k) = normNew;
	if (normNew != 0) {
		for (unsigned int i = 0; i < n; ++i)
			vNew[i] /= normNew;
	}
}


void LESGMRES::QRfactorisation(unsigned int k) {
	// Column k is new and has not seen the earlier rotations; they must be applied in the order in
	// which they were formed.
	for (unsigned int j = 0; j < k; ++j) {
		const double c = m_givens[2 * j];
		const double s = m_givens[2 * j + 1];
		const double a = H(j, k);
		const double b = H(j + 1, k);
		H(j, k) = c * a - s * b;
		H(j + 1, k) = s * a + c * b;
	}
	const double a = H(k, k);
	const double b = H(k + 1, k);
	double c, s;
	// An entry b that is already zero needs no rotation. The zero sine also makes the residual
	// estimate in solve() zero, which ends the iteration.
	if (b == 0) {
		c = 1;
		s = 0;
	}
	else if (std::fabs(b) >= std::fabs(a)) {
		// Dividing the smaller entry by the larger keeps t within -1 to 1, so its square cannot
		// overflow. For a = 3 and b = 4, t = 0.75 gives s = -0.8 and c = 0.6, and the new diagonal
		// element is 1.8 + 3.2 = 5.
		const double t = a / b;
		s = -1 / ZEP::f_sqrt(1 + t * t);
		c = -s * t;
	}
	else {
		const double t = b / a;
		c = 1 / ZEP::f_sqrt(1 + t * t);
		s = -c * t;
	}
	// The element below the diagonal would become zero. It is not stored, as QRsolve() reads only
	// the upper triangle.
	H(k, k) = c * a - s * b;
	m_givens[2 * k] = c;
	m_givens[2 * k + 1] = s;
}


int LESGMRES::QRsolve(unsigned int k, double * g) {
	if (k == 0)
		return 0;
	// Rotates g like the columns of H, touching k + 1 entries. With g = (10, 0), c = 0.6 and s =
	// -0.8 it becomes (6, -8); a diagonal element of 5 then gives the coefficient 1.2, and 8 is
	// the remaining residual norm.
	for (unsigned int j = 0; j < k; ++j) {
		const double c = m_givens[2 * j];
		const double s = m_givens[2 * j + 1];
		const double a = g[j];
		const double b = g[j + 1];
		g[j] = c * a - s * b;
		g[j + 1] = s * a + c * b;
	}
	// Back substitution by columns: once g[j] is known, its contribution is removed from all rows
	// above.
	for (unsigned int j = k; j-- > 0; ) {
		const double hjj = H(j, j);
		if (hjj == 0)
			return 1;
		g[j] /= hjj;
		for (unsigned int i = 0; i < j; ++i)
			g[i] -= g[j] * H(i, j);
	}
	return 0;
}


void LESGMRES::solve(double * b) {
	if (!m_ownMode)
		return;
	bool left = false, right = false;
	if (m_precond != nullptr) {
		const int type = static_cast<int>(m_precond->preconditionerType());
		left = type == PrecondInterface::PRECOND_LEFT || type == PrecondInterface::PRECOND_BOTH;
		right = type == PrecondInterface::PRECOND_RIGHT || type == PrecondInterface::PRECOND_BOTH;
	}
	const unsigned int n = m_model->n();
	const unsigned int m = m_maxKrylovDim;
	const double * w = m_weights.data();

	std::fill(m_x.begin(), m_x.end(), 0.0);
	std::copy(b, b + n, m_rhs.begin());
	for (std::vector<double> & v : m_krylovBasis)
		std::fill(v.begin(), v.end(), 0.0);
	double * v0 = m_krylovBasis[0].data();
	std::copy(m_rhs.begin(), m_rhs.end(), v0);
	std::copy(v0, v0 + n, m_work.begin());
	if (left)
		precondSolve(m_work.data(), v0, 1);
	// Scaling by the weights makes unknowns of different magnitude count alike in the norms and in
	// the convergence test.
	for (unsigned int i = 0; i < n; ++i)
		v0[i] *= w[i];
	const double beta = ZEP::f_sqrt(norm2(v0, n));
	if (beta < m_tolerance)
		return;

	for (unsigned int i = 0; i < n; ++i)
		v0[i] /= beta;
	std::fill(m_hessenberg->m_storage.begin(), m_hessenberg->m_storage.end(), 0.0);
	// Running product of the rotation sines. Its magnitude times beta is the residual norm of the
	// current least-squares problem, so convergence can be tested without forming the solution.
	double e = 1;
	unsigned int k = 0;
	bool converged = false;
	while (k < m) {
		const double * vk = m_krylovBasis[k].data();
		// The basis vectors live in the scaled space, so the weights are divided out before the
		// right preconditioner and the matrix are applied, and multiplied in again after the left
		// preconditioner.
		for (unsigned int i = 0; i < n; ++i)
			m_work[i] = vk[i] / w[i];
		if (right)
			precondSolve(m_work.data(), m_tmp.data(), 2);
		else
			std::copy(m_work.begin(), m_work.begin() + n, m_tmp.begin());
		ATimesVec(m_tmp.data(), m_work.data(), 0, m_y.data(), m_ydot.data(), nullptr);
		std::copy(m_work.begin(), m_work.begin() + n, m_tmp.begin());
		if (left)
			precondSolve(m_work.data(), m_tmp.data(), 1);
		for (unsigned int i = 0; i < n; ++i)
			m_tmp[i] *= w[i];
		ModifiedGramSchmidt(m_tmp.data(), k);
		QRfactorisation(k);
		++m_statNumLinIters;
		e *= m_givens[2 * k + 1];
		++k;
		if (m_tolerance >= std::fabs(e) * beta) {
			converged = true;
			break;
		}
		// More than n independent basis vectors cannot exist in a space of n unknowns.
		if (k == n)
			break;
	}

	double * g = m_work.data();
	std::fill(m_work.begin(), m_work.end(), 0.0);
	// The scaled residual is beta times the first basis vector, so the projected right-hand side
	// has just this one entry.
	g[0] = beta;
	QRsolve(k, g);

	double * d = m_correction.data();
	std::fill(m_correction.begin(), m_correction.end(), 0.0);
	for (unsigned int j = 0; j < k; ++j) {
		const double * vj = m_krylovBasis[j].data();
		const double gj = g[j];
		for (unsigned int i = 0; i < n; ++i)
			d[i] += gj * vj[i];
	}
	// Back to unscaled unknowns first, then through the right preconditioner: the same order as in
	// the Arnoldi step, since the basis was built for the preconditioned variable.
	for (unsigned int i = 0; i < n; ++i)
		d[i] /= w[i];
	std::copy(d, d + n, m_work.begin());
	if (right)
		precondSolve(m_work.data(), d, 2);
	for (unsigned int i = 0; i < n; ++i)
		m_x[i] += d[i];
	ATimesVec(d, m_work.data(), 0, m_y.data(), m_ydot.data(), nullptr);
	std::copy(m_x.begin(), m_x.end(), b);
	// The last iterate is returned in b even when the tolerance was missed; only this counter
	// records it.
	if (!converged)
		++m_statNumConvFails;
}


std::size_t LESGMRES::serializationSize() const {
	if (dynamic_cast<IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		return 0; // CVODE's module state is rebuilt by CVODE after a restore
	throw ZEP::Exception("Currently, when generating FMUs with rollback capabilities, LESGMRES linear equation "
						 "system solver can only be used together with CVODE.", "[LESGMRES::serializationSize]");
}


// Writes nothing, in keeping with the size of 0 reported under CVODE.
void LESGMRES::serialize(void * & /*dataPtr*/) const {
}


void LESGMRES::deserialize(void * & /*dataPtr*/) {
}

} // namespace VELOX
