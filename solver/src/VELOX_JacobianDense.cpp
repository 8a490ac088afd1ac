/*
 * Approximates the dense Jacobian of a model's right-hand side by forward differences, perturbing
 * one unknown at a time. init() must come first because it sizes the matrix and work vectors;
 * setup() then fills the matrix that jacTimesVec() multiplies with. The evaluation counter is
 * saved and restored together with the matrix.
 */
#include "VELOX_JacobianDense.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <ZEP_Exception.h>

#include "VELOX_ModelInterface.h"

namespace VELOX {

JacobianDense::JacobianDense() :
	m_relToldY(1e-8),
	m_absToldY(1e-8),
	m_model(nullptr),
	m_statNumRHSEvals(0)
{
}


void JacobianDense::init(ModelInterface * model) {
	m_model = model;
	if (model == nullptr)
		throw ZEP::Exception("Missing model.", "[JacobianDense::init]");
	const unsigned int n = model->n();
	resize(n);
	m_yMod.assign(n, 0);
	m_ydotMod.assign(n, 0);
	m_incr.assign(n, 0);
}


// Expects ydot to be the right-hand side at y, the base of each difference. The model is left at
// the last perturbed state, not at y.
int JacobianDense::setup(double /*t*/, const double * y, const double * ydot, const double * /*tmp*/,
						 double /*gamma*/)
{
	const unsigned int n = m_n;
	if (m_model == nullptr || m_yMod.size() != n)
		return ModelInterface::CALCULATION_UNRECOVERABLE_ERROR;
	std::fill(m_data.begin(), m_data.end(), 0.0);
	std::memcpy(m_yMod.data(), y, n * sizeof(double));
	for (unsigned int i = 0; i < n; ++i) {
		// The absolute part keeps the divisor nonzero: y[i] = 100 gives 1.01e-6, y[i] = 0 gives
		// 1e-8.
		const double delta = std::fabs(y[i]) * m_relToldY + m_absToldY;
		m_incr[i] = delta;
		m_yMod[i] += delta;
		int res = m_model->setY(m_yMod.data());
		if (res == ModelInterface::CALCULATION_SUCCESS)
			res = m_model->ydot(m_ydotMod.data());
		++m_statNumRHSEvals;
		// Copied back from y, since subtracting delta could leave a rounding error in the later
		// columns.
		m_yMod[i] = y[i];
		m_incr[i] = 0;
		if (res != ModelInterface::CALCULATION_SUCCESS)
			return res;
		// Perturbing unknown i yields column i, stored contiguously: for n = 3, column 2 starts at
		// index 6.
		double * col = m_data.data() + static_cast<std::size_t>(i) * n;
		for (unsigned int j = 0; j < n; ++j)
			col[j] = (m_ydotMod[j] - ydot[j]) / delta;
	}
	return 0;
}


int JacobianDense::jacTimesVec(const double * v, double * Jv) const {
	multiply(v, Jv);
	return 0;
}


unsigned int JacobianDense::nRHSEvals() const {
	return m_statNumRHSEvals;
}


std::size_t JacobianDense::serializationSize() const {
	// The 4 extra bytes hold the evaluation counter, which follows the matrix data.
	return ZEPMK::DenseMatrix::serializationSize() + 4;
}


void JacobianDense::serialize(void * & dataPtr) const {
	ZEPMK::DenseMatrix::serialize(dataPtr);
	std::memcpy(dataPtr, &m_statNumRHSEvals, 4);
	dataPtr = static_cast<char *>(dataPtr) + 4;
}


void JacobianDense::deserialize(void * & dataPtr) {
	try {
		ZEPMK::DenseMatrix::deserialize(dataPtr);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Error in Dense Jacobian deserialization.", "[JacobianDense::deserialize]");
	}
	std::memcpy(&m_statNumRHSEvals, dataPtr, 4);
	dataPtr = static_cast<char *>(dataPtr) + 4;
}


void JacobianDense::recreate(void * & dataPtr) {
	try {
		ZEPMK::DenseMatrix::recreate(dataPtr);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Error in Dense Jacobian recreation.", "[JacobianDense::recreate]");
	}
	std::memcpy(&m_statNumRHSEvals, dataPtr, 4);
	dataPtr = static_cast<char *>(dataPtr) + 4;
}

} // namespace VELOX
