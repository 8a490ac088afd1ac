/*
 * Starts a matrix at dimension 0; derived classes set pattern and values.
 */
#include "ZEPMK_SparseMatrix.h"

namespace ZEPMK {

SparseMatrix::SparseMatrix() :
	m_n(0)
{
}

SparseMatrix::~SparseMatrix() {
}

} // namespace ZEPMK
