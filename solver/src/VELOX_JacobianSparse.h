#ifndef VELOX_JacobianSparseH
#define VELOX_JacobianSparseH

#include <memory>

#include "VELOX_JacobianInterface.h"

namespace ZEPMK {
	class SparseMatrix;
}

namespace VELOX {

/*! Jacobian generators that keep J in a sparse matrix. */
class JacobianSparse : public JacobianInterface {
public:
	/*! A new sparse matrix with the Jacobian's pattern, for the caller. */
	virtual std::unique_ptr<ZEPMK::SparseMatrix> createAndReleaseJacobianCopy() const = 0;
	/*! The Jacobian's own sparse matrix. */
	virtual const ZEPMK::SparseMatrix * jacobian() const = 0;
};

} // namespace VELOX

#endif // VELOX_JacobianSparseH
