// Binary matrix layouts of the solver framework, read with the bounded readers; a
// matrix that was read is used once (product, and a factorisation for small ones), so
// sizes that do not fit the data show up. The first byte picks the matrix kind.
#include <string>
#include <vector>

#include <ZEP_Exception.h>

#include <ZEPMK_BandMatrix.h>
#include <ZEPMK_BlockTridiagMatrix.h>
#include <ZEPMK_DenseMatrix.h>
#include <ZEPMK_SparseMatrixCSR.h>

#include "FuzzCommon.h"

namespace {

const std::size_t SMALL = 4096;	// unknowns of matrices that are also factorised

template <typename M>
void useMatrix(M & m, std::size_t n) {
	std::vector<double> x(n, 1.0), r(n, 0.0);
	m.multiply(x.data(), r.data());
}

/*! Factorises and solves with n unknowns when n is at most maxN. */
template <typename M>
void solveSmall(M & m, std::size_t n, std::size_t maxN) {
	if (n > maxN)
		return;
	std::vector<double> b(n, 1.0);
	if (m.lu() == 0)
		m.backsolve(b.data());
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	if (size == 0)
		return 0;
	// an exactly sized copy, so that any read past the layout is caught
	std::vector<unsigned char> buf(data + 1, data + size);
	void * p = buf.data();
	const void * end = buf.data() + buf.size();
	try {
		switch (data[0] % 4) {
			case 0 : {
				ZEPMK::DenseMatrix m;
				m.recreate(p, end);
				useMatrix(m, m.n());
				solveSmall(m, m.n(), 64);
			} break;
			case 1 : {
				ZEPMK::BandMatrix m;
				m.recreate(p, end);
				useMatrix(m, m.n());
				solveSmall(m, m.n(), SMALL);
			} break;
			case 2 : {
				ZEPMK::SparseMatrixCSR m;
				m.recreate(p, end);
				useMatrix(m, m.n());
				if (m.n() <= SMALL) {
					std::vector<double> b(m.n(), 1.0);
					m.ilu();
					m.backsolveILU(b.data());
				}
			} break;
			case 3 : {
				ZEPMK::BlockTridiagMatrix m;
				m.recreate(p, end);
				const std::size_t n = static_cast<std::size_t>(m.m_n) * m.m_m;
				useMatrix(m, n);
				solveSmall(m, n, m.m_m <= 16 ? SMALL : 0);
			} break;
		}
	}
	catch (ZEP::Exception &) {}
	return 0;
}
