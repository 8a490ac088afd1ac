/*
 * Solves the implicit Euler equations direction by direction, with one block-tridiagonal matrix
 * for each of two element orders. init() checks that model, integrator and dimensions fit and
 * allocates both matrices. setup() switches the model to one direction at a time, has
 * setupDirection() fill the matrix with difference quotients, then turns both into Newton matrices
 * and factorises them. solve() uses these factors, so it must follow a setup() whose m_setupResult
 * is 0.
 */
#include "VELOX_LESADI.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorInterface.h"
#include "VELOX_ModelInterfaceADI.h"
#include "ZEPMK_BlockTridiagMatrix.h"

namespace VELOX {

LESADI::LESADI(unsigned int nElements, unsigned int nEquationsPerElement) :
	m_nElements(nElements),
	m_m(nEquationsPerElement),
	m_modelADI(nullptr)
{
}


LESADI::~LESADI() {
}


void LESADI::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
				  JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[LESADI::init]";
	m_integrator = integrator;
	ModelInterfaceADI * adi = dynamic_cast<ModelInterfaceADI *>(model);
	if (adi == nullptr)
		throw ZEP::Exception("Error initializing ADI linear solver: solver is only defined for model types "
							 "derivated from ModelInterfaceADI", FUNC_ID);
	if (precond != nullptr)
		ZEP::ZEP_Message("LESADI linear solver is chosen: Preconditioner will be ignored.", ZEP::MT_WARNING, FUNC_ID, -1);
	if (integrator == nullptr || std::strcmp(integrator->identifier(), "Implicit Euler (ODE)") != 0)
		throw ZEP::Exception("Error initializing ADI linear solver: solver is only defined for implicit Euler "
							 "integrator", FUNC_ID);
	const unsigned long n = static_cast<unsigned long>(m_nElements) * m_m;
	// the element orders index the state; any mismatch would read or write past it
	if (n != model->n())
		throw ZEP::Exception(ZEP::FormatString("ADI structure with %1 elements of %2 equations does not match the %3 "
											   "equations of the model.").arg(m_nElements).arg(m_m).arg(model->n()),
							 FUNC_ID);
	if (m_nElements < 4)
		throw ZEP::Exception(ZEP::FormatString("ADI linear solver needs at least 4 elements, got %1.")
							 .arg(m_nElements), FUNC_ID);
	// Both pointers are set after the last check. setup() and solve() do nothing while m_modelADI
	// is null, as it still is when a first init() has thrown.
	m_model = model;
	m_modelADI = adi;

	m_matX = std::make_unique<ZEPMK::BlockTridiagMatrix>();
	m_matY = std::make_unique<ZEPMK::BlockTridiagMatrix>();
	m_matX->resize(m_nElements, m_m);
	m_matY->resize(m_nElements, m_m);
	// No quotient is ever stored in blocks 0 and 3*N-1, which have no neighbour in the order, so
	// their zeros come from here.
	std::fill(m_matX->m_data.begin(), m_matX->m_data.end(), 0.0);
	std::fill(m_matY->m_data.begin(), m_matY->m_data.end(), 0.0);
	for (std::vector<double> * v : { &m_ydotX, &m_ydotY, &m_yMod, &m_ydotMod, &m_incr, &m_work1, &m_work2, &m_work3 })
		v->assign(n, 0.0);
}


// Expects m_yMod to equal y and d to be the unperturbed derivative of the direction selected in
// the model; m_yMod equals y again on return. Positions 3 apart in the order are perturbed
// together, which takes 3*m evaluations. This is valid because an element affects only itself and
// its two neighbours in that order: positions 0 and 3 reach 0 to 1 and 2 to 4.
void LESADI::setupDirection(ZEPMK::BlockTridiagMatrix & mat, const unsigned int * order, const std::vector<double> & d,
							const double * y)
{
	const unsigned int N = m_nElements;
	const unsigned int m = m_m;
	double ** blocks = mat.m_blocks.data();
	for (unsigned int i = 0; i < m; ++i) {
		for (unsigned int g = 0; g < 3; ++g) {
			for (unsigned int k = g; k < N; k += 3) {
				const unsigned int idx = order[k]*m + i;
				m_yMod[idx] += m_incr[idx];
			}
			m_modelADI->setY(m_yMod.data());
			m_modelADI->ydot(m_ydotMod.data());
			for (unsigned int k = g; k < N; k += 3) {
				const unsigned int e = order[k];
				const double invDelta = 1.0 / m_incr[e*m + i];
				// Writes column i of one block, stored column by column. The row element decides
				// which part of the derivative is read, since element numbers and positions in the
				// order differ.
				auto store = [&](double * blk, unsigned int element) {
					const unsigned int r0 = element*m;
					for (unsigned int r = 0; r < m; ++r)
						blk[r + i*m] = (m_ydotMod[r0 + r] - d[r0 + r]) * invDelta;
				};
				// Blocks are filed by their row: the upper neighbour of row k-1 is at 2*N+k-1, the
				// diagonal at N+k and the lower neighbour of row k+1 at k+1. For N = 5 and k = 2
				// these are blocks 11, 7 and 3.
				if (k > 0)
					store(blocks[2*N + k - 1], order[k - 1]);
				store(blocks[N + k], e);
				if (k + 1 < N)
					store(blocks[k + 1], order[k + 1]);
			}
			++m_statNumRHSEvals;
			for (unsigned int k = g; k < N; k += 3) {
				const unsigned int idx = order[k]*m + i;
				m_yMod[idx] = y[idx];
			}
		}
	}
}


void LESADI::setup(const double * y, const double * /*ydot*/, const double * /*residualWeights*/, double gamma) {
	if (m_modelADI == nullptr)
		return;
	const std::size_t n = m_yMod.size();
	for (std::size_t i = 0; i < n; ++i)
		m_incr[i] = std::fabs(y[i]) * m_relToldY + m_absToldY;
	std::memcpy(m_yMod.data(), y, n * sizeof(double));

	m_modelADI->setY(y);
	const unsigned int * orderX = m_modelADI->elementOrderX();
	const unsigned int * orderY = m_modelADI->elementOrderY();
	m_modelADI->setDirection(0);
	m_modelADI->ydot(m_ydotX.data());
	setupDirection(*m_matX, orderX, m_ydotX, y);
	++m_statNumJacEvals;

	// The model still holds the last perturbed state of the first direction, so y has to be set
	// again before the second base evaluation.
	m_modelADI->setY(y);
	m_modelADI->setDirection(1);
	m_modelADI->ydot(m_ydotY.data());
	setupDirection(*m_matY, orderY, m_ydotY, y);
	++m_statNumJacEvals;
	// Without this the model would stay in direction 1 for whoever evaluates it next.
	m_modelADI->setDirection(3);

	const unsigned int N = m_nElements;
	const unsigned int m = m_m;
	for (ZEPMK::BlockTridiagMatrix * mat : { m_matX.get(), m_matY.get() }) {
		// Scaling must come before the ones are added, or they would be scaled as well. With gamma
		// = 0.1 a diagonal entry of -20 becomes 2 and then 3.
		for (double & v : mat->m_data)
			v *= -gamma;
		for (unsigned int k = 0; k < N; ++k) {
			double * b = mat->m_blocks[N + k];
			for (unsigned int i = 0; i < m; ++i)
				b[i*(m + 1)] += 1.0;
		}
	}
	// a singular block makes the integrator retry with a smaller step
	const int luX = m_matX->lu();
	const int luY = m_matY->lu();
	// If both factorisations fail, the code of the first direction is kept.
	m_setupResult = luX != 0 ? luX : luY;
}


void LESADI::solveDirection(const ZEPMK::BlockTridiagMatrix & mat, const unsigned int * order,
							std::vector<double> & work)
{
	const unsigned int N = m_nElements;
	const unsigned int m = m_m;
	// Gathers the right-hand side in the order of this direction. With m = 2 and order[0] = 3,
	// entries 6 and 7 of m_work1 go to the front of work; the loop after the solve puts them back.
	for (unsigned int k = 0; k < N; ++k)
		for (unsigned int i = 0; i < m; ++i)
			work[k*m + i] = m_work1[order[k]*m + i];
	mat.backsolve(work.data());
	for (unsigned int k = 0; k < N; ++k)
		for (unsigned int i = 0; i < m; ++i)
			m_work1[order[k]*m + i] = work[k*m + i];
}


void LESADI::solve(double * b) {
	if (m_modelADI == nullptr)
		return;
	const unsigned int * orderX = m_modelADI->elementOrderX();
	const unsigned int * orderY = m_modelADI->elementOrderY();
	std::memcpy(m_work1.data(), b, m_work1.size() * sizeof(double));
	// Each call replaces m_work1 by its solution, so the second solve starts from the result of
	// the first. The product of the two matrices differs from I - gamma*(J_X + J_Y) by the term
	// gamma*gamma*J_X*J_Y.
	solveDirection(*m_matX, orderX, m_work2);
	solveDirection(*m_matY, orderY, m_work3);
	std::memcpy(b, m_work1.data(), m_work1.size() * sizeof(double));
}

} // namespace VELOX
