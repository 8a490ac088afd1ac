/*
 * Builds and applies a preconditioner from the band of I - gamma*J. init picks one of two paths:
 * band matrices of its own, filled from the Jacobian object, or CVODE's band module, in which case
 * both matrices stay null. On the first path setup fills, scales and factorises m_bandMatrix, and
 * solve then uses those factors, so a setup must come before a solve.
 */
#include "VELOX_PrecondBand.h"

#include <algorithm>

#include <cvode/cvode_bandpre.h>

#include <ZEP_Exception.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_JacobianDense.h"
#include "VELOX_JacobianSparse.h"
#include "VELOX_ModelInterface.h"
#include "VELOX_VectorKernels.h"
#include "ZEPMK_BandMatrix.h"
#include "ZEPMK_SparseMatrix.h"

namespace VELOX {

PrecondBand::PrecondBand(unsigned int ml, unsigned int mu, PreconditionerType precondType) :
	PrecondInterface(precondType),
	m_n(0),
	m_ml(ml),
	m_mu(mu),
	m_jacobian(nullptr)
{
}


PrecondBand::~PrecondBand() {
}


void PrecondBand::init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) {
	const char * const FUNC_ID = "[PrecondBand::init]";
	m_integrator = integrator;
	m_model = model;
	m_jacobian = jacobian;
	if (model == nullptr)
		throw ZEP::Exception("Missing model.", FUNC_ID);
	m_n = model->n();
	// A null m_bandMatrix tells the other methods that CVODE's module is in use, so matrices from
	// an earlier init must not survive.
	m_bandMatrix.reset();
	m_jacobianBand.reset();

	if (m_ml == m_mu && jacobian != nullptr) {
		ZEP::ZEP_Message("PrecondBand uses provided JacobianInterface implementation to retrieve Jacobian data.\n",
						 ZEP::MT_PROGRESS, FUNC_ID, 2);
		// room for the fill-in of the pivoting LU; never below the upper bandwidth
		const unsigned int smu = std::max(std::min(m_n, m_ml + m_mu + 1), m_mu);
		// For n = 100 and ml = mu = 2, smu is min(100, 5) = 5; for n = 3 it is 3. Both matrices
		// get the same layout, so setup can copy their storage as a whole.
		m_bandMatrix = std::make_unique<ZEPMK::BandMatrix>(m_n, m_mu, m_ml, smu);
		m_jacobianBand = std::make_unique<ZEPMK::BandMatrix>(m_n, m_mu, m_ml, smu);
		return;
	}

	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode != nullptr) {
		if (CVBandPrecInit(cvode->cvodeMem(), static_cast<sunindextype>(m_n), static_cast<sunindextype>(m_mu),
						   static_cast<sunindextype>(m_ml)) != 0)
			throw ZEP::Exception("Error initializing band pre-conditioner.", FUNC_ID);
		ZEP::ZEP_Message("Using Sundials::BandPrec implementation which generates Jacobian data itself.\n",
						 ZEP::MT_PROGRESS, FUNC_ID, 2);
		return;
	}
	throw ZEP::Exception("No band preconditioner implementation available for ml != mu or missig Jacobian interface.",
						 FUNC_ID);
}


int PrecondBand::setup(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					   bool jacOk, bool & jacUpdated, double gamma)
{
	if (m_bandMatrix == nullptr)
		return 0;
	ZEPMK::BandMatrix & M = *m_bandMatrix;
	const unsigned int n = m_n;
	const unsigned int smu = M.m_smu;
	if (jacOk) {
		// The last lu() replaced M by its factors, so the saved band is put back before the new
		// gamma is applied.
		M.m_storage = m_jacobianBand->m_storage;
		jacUpdated = false;
	}
	else {
		std::fill(M.m_storage.begin(), M.m_storage.end(), 0.0);
		const JacobianDense * dense = dynamic_cast<const JacobianDense *>(m_jacobian);
		const JacobianSparse * sparse = dynamic_cast<const JacobianSparse *>(m_jacobian);
		if (dense != nullptr) {
			for (unsigned int j = 0; j < n; ++j) {
				// Row k of column j is stored at index smu + k - j, which puts the diagonal at
				// smu. With smu = 5, ml = mu = 2 and j = 4, rows 2 to 6 go to indices 3 to 7. The
				// test j > m_mu keeps the unsigned difference from wrapping.
				const unsigned int kFirst = j > m_mu ? j - m_mu : 0;
				const unsigned int kLast = std::min(n - 1, j + m_ml);
				for (unsigned int k = kFirst; k <= kLast; ++k)
					M.m_columns[j][smu + k - j] = dense->value(k, j);
			}
		}
		else if (sparse != nullptr) {
			const ZEPMK::SparseMatrix * J = sparse->jacobian();
			for (unsigned int j = 0; j < n; ++j) {
				const unsigned int kFirst = j > m_mu ? j - m_mu : 0;
				const unsigned int kLast = std::min(n - 1, j + m_ml);
				for (unsigned int k = kFirst; k <= kLast; ++k)
					M.m_columns[j][smu + k - j] = J->value(k, j);
			}
		}
		else {
			throw ZEP::Exception("No transfer algorithm from selected Jacobian matrix implementation toBand "
								 "preconditioner implemented, currently supported are JacobianDense and "
								 "JacobianSparse!", "[PrecondBand::setupODE]");
		}
		// Saved before scaling and factorisation, so that a later call with jacOk finds plain J
		// values.
		m_jacobianBand->m_storage = M.m_storage;
		jacUpdated = true;
	}
	// With gamma = 0.5, a diagonal entry of -4 becomes 2 and then 3, while an off-diagonal 2
	// becomes -1.
	vector_scale_by(static_cast<unsigned int>(M.m_storage.size()), M.m_storage.data(), -gamma);
	for (unsigned int k = 0; k < n; ++k)
		M.m_columns[k][smu] += 1.0;
	return n > 0 ? M.lu() : 0;
}


int PrecondBand::solve(double /*t*/, const double * /*y*/, const double * /*ydot*/, const double * /*residuals*/,
					   const double * r, double * z, double /*gamma*/, double /*delta*/, int /*lr*/)
{
	// backsolve overwrites its argument, so r is copied and stays unchanged.
	if (m_n > 0)
		vector_copy(m_n, r, z);
	if (m_bandMatrix != nullptr && m_n > 0)
		m_bandMatrix->backsolve(z);
	return 0;
}


std::size_t PrecondBand::serializationSize() const {
	if (m_bandMatrix == nullptr)
		return 0;
	// Both matrices are saved: solve needs the factors, and setup with jacOk needs the Jacobian
	// band.
	return 2 * m_bandMatrix->serializationSize();
}


void PrecondBand::serialize(void * & dataPtr) const {
	if (m_bandMatrix == nullptr)
		return;
	m_bandMatrix->serialize(dataPtr);
	m_jacobianBand->serialize(dataPtr);
}


// Reads in the order serialize writes. init must have created the matrices before, otherwise
// dataPtr does not advance.
void PrecondBand::deserialize(void * & dataPtr) {
	if (m_bandMatrix == nullptr)
		return;
	m_bandMatrix->deserialize(dataPtr);
	m_jacobianBand->deserialize(dataPtr);
}

} // namespace VELOX
