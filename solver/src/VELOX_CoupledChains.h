#ifndef VELOX_CoupledChainsH
#define VELOX_CoupledChainsH

#include <cstddef>
#include <vector>

namespace VELOX {

/*! One chain (or one column of W) in a sweep of CoupledChains: its values, its
	offset in the factor arrays and its length. */
struct CoupledChainsLane {
	double *		x;
	unsigned int	s;
	unsigned int	len;
	/*! Where the forward sweep reads the chain's values; x itself when null. */
	const double *	source = nullptr;
};

/*! Direct solver for sparse matrices whose unknowns split into chains and a few
	coupling unknowns: each chain couples only with its two neighbours in the chain
	(tridiagonal) and with coupling unknowns, never with another chain. A wall of the
	room model is such a chain, the room's balance node the coupling unknown.

	Each chain is eliminated by a Thomas sweep onto the coupling unknowns, the small
	dense Schur complement is factorised with partial pivoting, and the chains are
	substituted back. Exact, O(n) per factorisation and solve, and no pivoting
	inside the chains: meant for diagonally dominant matrices such as I - gamma*J
	of a conduction model. A zero or non-finite pivot is reported, never divided by.

	analyse() fixes the structure from a compressed-sparse-row pattern; factor() and
	solve() then neither allocate nor look at the pattern again.
*/
class CoupledChains {
public:
	CoupledChains();

	/*! Finds the coupling unknowns (greedily, the unknown with the most neighbours
		outside the coupling set first, until every other unknown has at most two) and
		orders the chains, longest first (they are eliminated four at a time, so that
		the sweeps' dependency chains overlap). Entries may lie on either side of the diagonal; the
		pattern's symmetric closure is what counts. False, with the structure cleared,
		when more than maxCoupling coupling unknowns would be needed, when the chains
		close into a ring, or when the pattern is malformed. */
	bool analyse(unsigned int n, const unsigned int * rowPtr, const unsigned int * colIdx,
				 unsigned int maxCoupling = 16);

	/*! Factorises the matrix whose values are given in the storage order of the
		analysed pattern. Returns 0, or k+1 for an unknown k (its position in elimination
		order: chain unknowns first, then coupling unknowns) whose pivot is zero or not
		finite, or whose coupling entry is not finite; the factors are then unusable. */
	int factor(const double * values) { return factor(values, 1.0, 0.0); }
	/*! The same for the matrix scale*A + shift*I, A given by its values: I - gamma*J
		from the Jacobian's values with scale = -gamma, shift = 1, rounded as CVODE
		forms it. */
	int factor(const double * values, double scale, double shift);

	/*! Overwrites b (n values) with the solution of A x = b for the last successful factor(). */
	void solve(double * b) const { solve(b, b); }
	/*! Writes the solution of A x = b into x (n values; x may be b). */
	void solve(const double * b, double * x) const;

	bool analysed() const { return m_n > 0; }
	unsigned int n() const { return m_n; }
	unsigned int chainCount() const { return static_cast<unsigned int>(m_chainStart.size()) - (m_n > 0 ? 1 : 0); }
	unsigned int couplingCount() const { return static_cast<unsigned int>(m_hubs.size()); }
	/*! The coupling unknowns in the order of the Schur complement. */
	const std::vector<unsigned int> & couplingUnknowns() const { return m_hubs; }

private:
	void clear();

	unsigned int				m_n;

	// --- chains, all concatenated in elimination order ---
	/*! Start of each chain in the concatenated arrays; one more entry than chains. */
	std::vector<unsigned int>	m_chainStart;
	/*! Global unknown of each chain position. */
	std::vector<unsigned int>	m_unknown;
	/*! Storage positions of the diagonal, the entry towards the previous and the
		next chain position (NO_ENTRY where the pattern has none). */
	std::vector<unsigned int>	m_posDiag;
	std::vector<unsigned int>	m_posPrev;
	std::vector<unsigned int>	m_posNext;

	/*! Thomas factors: multiplier of the previous row, upper entry times the inverse
		pivot, inverse pivot. */
	std::vector<double>			m_lower;
	std::vector<double>			m_upper;
	std::vector<double>			m_invPivot;
	/*! True when every chain is a run of consecutive unknowns in increasing order:
		solve() then works on b directly instead of a gathered copy. */
	bool						m_contiguous;
	mutable std::vector<double>	m_work;
	mutable std::vector<CoupledChainsLane>	m_lanes;

	// --- coupling of the chains with the coupling unknowns ---
	/*! Per chain, the range of its coupling columns in m_slotHub / m_slotW. */
	std::vector<unsigned int>	m_slotStart;
	/*! Hub index (into m_hubs) of each coupling column. */
	std::vector<unsigned int>	m_slotHub;
	/*! Start of each column of W = T^-1 E (chain length values each). */
	std::vector<unsigned int>	m_slotW;
	/*! First chain position with an entry of E in each coupling column: the forward
		sweep for W starts there. */
	std::vector<unsigned int>	m_slotFirst;
	std::vector<double>			m_W;
	/*! Entries of E (chain row, coupling column): chain position, slot, storage position. */
	struct ColumnEntry { unsigned int k, slot, pos; };
	std::vector<unsigned int>	m_colEntryStart;
	std::vector<ColumnEntry>	m_colEntries;
	/*! Entries of F (coupling row, chain column): chain position, hub, storage position;
		the values are copied at factor() so that solve() reads them contiguously. */
	struct RowEntry { unsigned int k, hub, pos; };
	std::vector<unsigned int>	m_rowEntryStart;
	std::vector<RowEntry>		m_rowEntries;
	std::vector<double>			m_rowValues;

	// --- coupling unknowns ---
	std::vector<unsigned int>	m_hubs;
	/*! Storage positions of the coupling block G (h x h, row-major, NO_ENTRY if absent). */
	std::vector<unsigned int>	m_posG;
	/*! LU factors of the Schur complement S = G - F T^-1 E (row-major) and pivots. */
	std::vector<double>			m_S;
	std::vector<unsigned int>	m_pivots;
	mutable std::vector<double>	m_hubRhs;
};

} // namespace VELOX

#endif // VELOX_CoupledChainsH
