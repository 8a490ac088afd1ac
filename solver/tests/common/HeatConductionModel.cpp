/*
 * Supplies two ODE systems for solver tests, a conducting wall and a constant linear system.
 * setTime() and setY() store the state and ydot() computes derivatives from it, so both must be
 * called before ydot(). Error hooks make setY() or ydot() return chosen failures, and the
 * pattern() methods give a CSR pattern for building a sparse Jacobian.
 */
#include "HeatConductionModel.h"

#include <cmath>

namespace {
const double PI = 3.14159265358979323846;
}

// Divides a thickness of 0.3 into n cells; n must be at least 1, since ydot() reads the first cell
// unconditionally.
HeatConductionModel::HeatConductionModel(unsigned int n, double tEnd) :
	m_n(n),
	m_tEnd(tEnd),
	m_dx(0.3 / n),
	m_lambda(2.0),
	m_rhoC(2.0e6),
	m_hOut(25),
	m_hIn(8),
	m_tIn(20),
	m_t(0),
	m_y0(n, 15.0),
	m_y(n, 15.0),
	m_recoverableErrors(0),
	m_failAfterTime(0),
	m_abortAfterTime(0),
	m_ydotCalls(0)
{
}


double HeatConductionModel::outsideTemperature(double t) {
	// Gives 0 at t = 0 and 20 after 182.5 days, where the daily term is zero again.
	return 10 - 10 * std::cos(2 * PI * t / (365 * 86400.0)) + 5 * std::sin(2 * PI * t / 86400.0);
}


VELOX::ModelInterface::CalculationResult HeatConductionModel::setTime(double t) {
	m_t = t;
	return CALCULATION_SUCCESS;
}


VELOX::ModelInterface::CalculationResult HeatConductionModel::setY(const double * y) {
	// Tested before copying, so a refused call leaves the previous state in m_y.
	if (m_abortAfterTime > 0 && m_t > m_abortAfterTime)
		return CALCULATION_UNRECOVERABLE_ERROR;
	for (unsigned int i = 0; i < m_n; ++i)
		m_y[i] = y[i];
	return CALCULATION_SUCCESS;
}


VELOX::ModelInterface::CalculationResult HeatConductionModel::ydot(double * ydot) {
	++m_ydotCalls;
	if (m_recoverableErrors > 0 && m_t > m_failAfterTime) {
		// Counting down lets a solver succeed once it has retried often enough.
		--m_recoverableErrors;
		return CALCULATION_RECOVERABLE_ERROR;
	}
	const double c = 1.0 / (m_rhoC * m_dx);
	const double g = m_lambda / m_dx;
	// surface resistances: half cell plus film
	const double gOut = 1.0 / (0.5 * m_dx / m_lambda + 1.0 / m_hOut);
	// For n = 200 the half cell adds 0.000375 to 1/8, giving about 7.98.
	const double gIn = 1.0 / (0.5 * m_dx / m_lambda + 1.0 / m_hIn);
	double qLeft = gOut * (outsideTemperature(m_t) - m_y[0]);
	for (unsigned int i = 0; i < m_n; ++i) {
		// Flux counts positive towards higher indices. Each inner face is computed once and reused
		// as the next cell's qLeft, so heat leaving one cell enters its neighbour exactly.
		double qRight = (i + 1 < m_n) ? g * (m_y[i] - m_y[i + 1]) : gIn * (m_y[i] - m_tIn);
		ydot[i] = c * (qLeft - qRight);
		qLeft = qRight;
	}
	return CALCULATION_SUCCESS;
}


void HeatConductionModel::pattern(std::vector<unsigned int> & ia, std::vector<unsigned int> & ja) const {
	ia.assign(1, 0);
	ja.clear();
	for (unsigned int i = 0; i < m_n; ++i) {
		// The guard stops the unsigned i - 1 from wrapping in row 0. For n = 3, ja is
		// 0,1,0,1,2,1,2 and ia is 0,2,5,7.
		for (unsigned int j = (i > 0 ? i - 1 : 0); j <= i + 1 && j < m_n; ++j)
			ja.push_back(j);
		ia.push_back(static_cast<unsigned int>(ja.size()));
	}
}


// Expects n*n matrix entries and n start values; neither length is checked.
LinearTestModel::LinearTestModel(unsigned int n, const std::vector<double> & rowMajorA,
								 const std::vector<double> & y0, double tEnd) :
	m_n(n), m_A(rowMajorA), m_y0(y0), m_y(y0), m_tEnd(tEnd)
{
}


VELOX::ModelInterface::CalculationResult LinearTestModel::setY(const double * y) {
	if (m_forcedSetYResult != CALCULATION_SUCCESS)
		return m_forcedSetYResult;
	for (unsigned int i = 0; i < m_n; ++i)
		m_y[i] = y[i];
	return CALCULATION_SUCCESS;
}


VELOX::ModelInterface::CalculationResult LinearTestModel::ydot(double * ydot) {
	++m_ydotCalls;
	if (m_forcedYdotResult != CALCULATION_SUCCESS)
		return m_forcedYdotResult;
	for (unsigned int i = 0; i < m_n; ++i) {
		double s = 0;
		for (unsigned int j = 0; j < m_n; ++j)
			s += m_A[i * m_n + j] * m_y[j];
		ydot[i] = s;
	}
	return CALCULATION_SUCCESS;
}


void LinearTestModel::pattern(std::vector<unsigned int> & ia, std::vector<unsigned int> & ja) const {
	ia.assign(1, 0);
	ja.clear();
	for (unsigned int i = 0; i < m_n; ++i) {
		// A zero diagonal is still listed, as ILU needs its slot: rows {0,1} and {0,2} give ja
		// 0,1,1 and ia 0,2,3.
		for (unsigned int j = 0; j < m_n; ++j)
			if (i == j || m_A[i * m_n + j] != 0)
				ja.push_back(j);
		ia.push_back(static_cast<unsigned int>(ja.size()));
	}
}
