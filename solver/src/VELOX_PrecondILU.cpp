/*
 * Preconditions with an incomplete LU factorisation of I - gamma*J. init takes a private copy of
 * the sparse Jacobian matrix, setup refills its values and factorises them in place, and solve
 * applies the factors to a copy of r.
 */
#include "VELOX_PrecondILU.h"

#include <cstring>

#include <ZEP_Exception.h>

#include "VELOX_JacobianSparse.h"
#include "VELOX_VectorKernels.h"
#include "ZEPMK_SparseMatrixCSR.h"

namespace VELOX {

PrecondILU::PrecondILU(PreconditionerType precondType) :
	PrecondInterface(precondType),
	m_jacobianSparse(nullptr)
{
}


PrecondILU::~PrecondILU() {
}


void PrecondILU::init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) {
	const char * const FUNC_ID = "[PrecondILU::init]";
	m_integrator = integrator;
	m_model = model;
	m_ilu.reset();
	m_jacobianSparse = dynamic_cast<const JacobianSparse *>(jacobian);
	if (m_jacobianSparse == nullptr)
		throw ZEP::Exception("ILU preconditioner requires a sparse Jacobian implementation (JacobianSparse).",
							 FUNC_ID);
	// The copy is owned by a local pointer until its format is checked, so it is freed if the
	// exception is thrown.
	std::unique_ptr<ZEPMK::SparseMatrix> copy = m_jacobianSparse->createAndReleaseJacobianCopy();
	if (dynamic_cast<ZEPMK::SparseMatrixCSR *>(copy.get()) == nullptr)
		throw ZEP::Exception("ILU preconditioner requires a Jacobian in CSR format.", FUNC_ID);
	m_ilu.reset(static_cast<ZEPMK::SparseMatrixCSR *>(copy.release()));
}


int PrecondILU::setup(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					  bool /*jacOk*/, bool & /*jacUpdated*/, double gamma)
{
	if (m_ilu == nullptr)
		return 0;
	const unsigned int nnz = static_cast<unsigned int>(m_ilu->dataSize());
	if (nnz > 0) {
		// Only values are copied, which relies on the Jacobian keeping the pattern and entry count
		// it had at init. The refill is needed on each call because ilu() overwrote the previous
		// values.
		vector_copy(nnz, m_jacobianSparse->jacobian()->data(), m_ilu->data());
		vector_scale_by(nnz, m_ilu->data(), -gamma);
	}
	m_ilu->addIdentityMatrix();
	m_ilu->ilu();
	return 0;
}


int PrecondILU::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					  const double * r, double * z, double /*gamma*/, double /*delta*/, int /*lr*/)
{
	if (m_ilu == nullptr)
		return 0;
	const unsigned int n = m_ilu->n();
	if (n > 0)
		vector_copy(n, r, z);
	m_ilu->backsolveILU(z);
	return 0;
}


std::size_t PrecondILU::serializationSize() const {
	// Each stored value is a double of 8 bytes.
	return m_ilu != nullptr ? 8 * m_ilu->dataSize() : 0;
}


void PrecondILU::serialize(void * & dataPtr) const {
	if (m_ilu == nullptr)
		return;
	const std::size_t bytes = 8 * m_ilu->dataSize();
	std::memcpy(dataPtr, m_ilu->data(), bytes);
	dataPtr = static_cast<char *>(dataPtr) + bytes;
}


// init must have built m_ilu with the same pattern first, since the byte count comes from it and
// not from the data.
void PrecondILU::deserialize(void * & dataPtr) {
	if (m_ilu == nullptr)
		return;
	const std::size_t bytes = 8 * m_ilu->dataSize();
	std::memcpy(m_ilu->data(), dataPtr, bytes);
	dataPtr = static_cast<char *>(dataPtr) + bytes;
}

} // namespace VELOX
