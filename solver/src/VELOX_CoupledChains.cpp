/*
 * Solves sparse systems made of tridiagonal chains joined by a few coupling unknowns, the hubs.
 * The pattern analysis picks the hubs, orders the chains and records the storage position of each
 * matrix entry; the factorisation reads values through these positions, and the solve uses the
 * factors alone. The calls must come in this order, as each relies on arrays filled by the one
 * before. Sweeps over chains and over columns of W share the same group kernels, which take up to
 * four lanes at once. The solve is const but writes to mutable work arrays, so two solves on one
 * object must not overlap.
 */
#include "VELOX_CoupledChains.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace VELOX {

namespace {

// Marks "none" for storage positions, chain numbers and hub indices alike. Positions stay below
// rowPtr[n], which is at most this value, so no real position equals it.
const unsigned int NO_ENTRY = ~0u;

// The reciprocal is tested as well: a pivot of 1e-310 is finite and not zero, yet 1/p overflows to
// infinity.
inline bool usablePivot(double p) {
	return p != 0.0 && std::isfinite(p) && std::isfinite(1.0 / p);
}


// The sweeps along one chain are a chain of dependent multiply-adds; four
// chains side by side keep the arithmetic units busy. Fused multiply-add where
// the processor has it.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define VELOX_CHAIN_KERNEL __attribute__((target_clones("arch=x86-64-v3", "default")))
// A helper left out of line would be compiled for the default target only, so it is forced into
// each clone of the kernel calling it.
#define VELOX_INLINE __attribute__((always_inline)) inline
#else
#define VELOX_CHAIN_KERNEL
#define VELOX_INLINE inline
#endif

/*! One chain (or one column of W) in a sweep: its values, its offset in the
	factor arrays and its length. */
typedef CoupledChainsLane Lane;

/*! Chains eliminated side by side; when the shorter ones end, the longer ones go on
	together. */
const unsigned int GROUP = 4;

/*! Order of up to GROUP lanes by decreasing length. */
template <typename Length>
VELOX_INLINE void byDecreasingLength(unsigned int count, unsigned int * order, Length length) {
	// Insertion sort on indices; the strict comparison keeps lanes of equal length in their given
	// order. Lengths 3, 5, 5 give the order 1, 2, 0.
	for (unsigned int a = 0; a < count; ++a)
		order[a] = a;
	for (unsigned int a = 1; a < count; ++a)
		for (unsigned int b = a; b > 0 && length(order[b]) > length(order[b - 1]); --b)
			std::swap(order[b], order[b - 1]);
}

/*! Runs segment<A>(k0, k1) for the steps [k0, k1) that the A longest lanes still have,
	from step `first` on; len holds the lanes' lengths in decreasing order. */
template <typename Segment>
VELOX_INLINE void bySegments(unsigned int count, const unsigned int * len, unsigned int first, Segment segment) {
	// Works from the shortest lane up. Lengths 7, 5, 5, 2 with first = 1 give segment<4>(1, 2),
	// segment<3>(2, 5) and segment<1>(5, 7).
	unsigned int k = first;
	for (unsigned int active = count; active > 0; --active) {
		const unsigned int end = len[active - 1];
		// Nothing is left for this width when the lane is as long as the one just finished, or no
		// longer than `first`.
		if (end <= k)
			continue;
		// Turns the run-time count into a compile-time constant, so the kernels' inner loops over
		// the lanes have a fixed bound.
		switch (active) {
			case 4: segment(std::integral_constant<int, 4>(), k, end); break;
			case 3: segment(std::integral_constant<int, 3>(), k, end); break;
			case 2: segment(std::integral_constant<int, 2>(), k, end); break;
			default: segment(std::integral_constant<int, 1>(), k, end); break;
		}
		k = end;
	}
}

// z_k = x_k - lower_k z_(k-1), x_k read from the lane's source
VELOX_CHAIN_KERNEL void forwardGroup(const Lane * lanes, unsigned int count, const double * lower) {
	unsigned int order[GROUP], len[GROUP];
	byDecreasingLength(count, order, [lanes](unsigned int a) { return lanes[a].len; });
	double * x[GROUP];
	const double * src[GROUP];
	const double * lo[GROUP];
	double p[GROUP];
	for (unsigned int a = 0; a < count; ++a) {
		const Lane & l = lanes[order[a]];
		x[a] = l.x;
		// Without a source the sweep runs in place on x, as it does for the columns of W.
		src[a] = l.source != nullptr ? l.source : l.x;
		lo[a] = lower + l.s;
		len[a] = l.len;
		// The first row has no predecessor and is copied unchanged. This step is not guarded, so
		// each lane needs a length of at least one.
		p[a] = src[a][0];
		x[a][0] = p[a];
	}
	bySegments(count, len, 1, [&](auto lanesActive, unsigned int k0, unsigned int k1) {
		constexpr int A = decltype(lanesActive)::value;
		// The running values live in local variables during the loop and go back to p, from which
		// the next, narrower segment continues. As lanes are sorted longest first, the lanes still
		// active are the first A.
		double q[A];
		for (int g = 0; g < A; ++g)
			q[g] = p[g];
		for (unsigned int k = k0; k < k1; ++k) {
			for (int g = 0; g < A; ++g) {
				// The source is read before x is written at the same index, so source and x may be
				// the same array.
				q[g] = src[g][k] - lo[g][k] * q[g];
				x[g][k] = q[g];
			}
		}
		for (int g = 0; g < A; ++g)
			p[g] = q[g];
	});
}

// x_k = z_k / pivot_k - (upper_k / pivot_k) x_(k+1), counted from the end
VELOX_CHAIN_KERNEL void backGroup(const Lane * lanes, unsigned int count, const double * invPivot, const double * upper) {
	unsigned int order[GROUP], len[GROUP];
	byDecreasingLength(count, order, [lanes](unsigned int a) { return lanes[a].len; });
	double * x[GROUP];
	const double * ip[GROUP];
	const double * up[GROUP];
	double p[GROUP];
	for (unsigned int a = 0; a < count; ++a) {
		const Lane & l = lanes[order[a]];
		len[a] = l.len;
		// All pointers are set to the lane's last row, so step j addresses row len - 1 - j in
		// every lane, although the lanes differ in length.
		x[a] = l.x + (l.len - 1);
		ip[a] = invPivot + l.s + (l.len - 1);
		up[a] = upper + l.s + (l.len - 1);
		p[a] = x[a][0] * ip[a][0];
		x[a][0] = p[a];
	}
	bySegments(count, len, 1, [&](auto lanesActive, unsigned int j0, unsigned int j1) {
		constexpr int A = decltype(lanesActive)::value;
		double q[A];
		for (int g = 0; g < A; ++g)
			q[g] = p[g];
		// The index is signed because it is negated below; a negated unsigned int would wrap to a
		// huge positive offset.
		for (std::ptrdiff_t j = j0; j < std::ptrdiff_t(j1); ++j) {
			for (int g = 0; g < A; ++g) {
				// x still holds the forward result z here. `upper` was already divided by the
				// pivot in the factorisation, so only z is multiplied by the inverse pivot.
				q[g] = x[g][-j] * ip[g][-j] - up[g][-j] * q[g];
				x[g][-j] = q[g];
			}
		}
		for (int g = 0; g < A; ++g)
			p[g] = q[g];
	});
}

// The last group takes what is left: 9 lanes run as groups of 4, 4 and 1.
void forwardSweeps(const Lane * lanes, unsigned int count, const double * lower) {
	for (unsigned int i = 0; i < count; i += GROUP)
		forwardGroup(lanes + i, std::min(GROUP, count - i), lower);
}

void backSweeps(const Lane * lanes, unsigned int count, const double * invPivot,
								   const double * upper)
{
	for (unsigned int i = 0; i < count; i += GROUP)
		backGroup(lanes + i, std::min(GROUP, count - i), invPivot, upper);
}

VELOX_CHAIN_KERNEL void subtractScaled(double * x, const double * w, double a, unsigned int n) {
	for (unsigned int k = 0; k < n; ++k)
		x[k] -= w[k] * a;
}

/*! Entries of the chains' rows and the factors the Thomas factorisation writes. */
struct ChainFactorData {
	// Matrix values in the storage order of the analysed pattern; the pos arrays index into them,
	// while lower, upper and invPivot are indexed by chain position.
	const double *			values;
	double					scale;	///< the matrix is scale*values + shift*I
	double					shift;
	const unsigned int *	posDiag;
	const unsigned int *	posPrev;
	const unsigned int *	posNext;
	double *				lower;
	double *				upper;
	double *				invPivot;
};

// Thomas factorisation of up to GROUP chains side by side; 0 or the 1-based failing position.
VELOX_CHAIN_KERNEL unsigned int factorGroup(const unsigned int * chainStart, unsigned int count, const ChainFactorData & f) {
	unsigned int order[GROUP], s[GROUP], len[GROUP];
	// The length of a chain is read from the start of the next one, so chainStart needs count + 1
	// entries.
	byDecreasingLength(count, order, [chainStart](unsigned int a) { return chainStart[a + 1] - chainStart[a]; });
	double uPrev[GROUP], ipPrev[GROUP];
	for (unsigned int a = 0; a < count; ++a) {
		s[a] = chainStart[order[a]];
		len[a] = chainStart[order[a] + 1] - s[a];
		uPrev[a] = 0;
		ipPrev[a] = 0;
	}
	// Eliminates row k. On entry u and ip belong to the previous row of the chain, on success to
	// this one. With diagonals 2, 2 and off-diagonals -1, the first row gives ip = 0.5 and u = -1;
	// the second gives l = -0.5 and the pivot 2 - 0.5 = 1.5.
	auto row = [&f](unsigned int k, bool first, double & u, double & ip) -> bool {
		double d = f.values[f.posDiag[k]] * f.scale + f.shift;
		double l = 0;
		// Where the pattern stores no entry towards the previous row, l stays 0 and the diagonal
		// is left as it is.
		if (!first && f.posPrev[k] != NO_ENTRY) {
			l = (f.values[f.posPrev[k]] * f.scale) * ip;
			d -= l * u;
		}
		if (!usablePivot(d))
			return false;
		// u is passed on undivided, because l already contains the previous inverse pivot; using
		// the divided value would apply it twice.
		u = f.posNext[k] != NO_ENTRY ? f.values[f.posNext[k]] * f.scale : 0.0;
		ip = 1.0 / d;
		f.lower[k] = l;
		f.upper[k] = u * ip;
		f.invPivot[k] = ip;
		return true;
	};
	unsigned int bad = 0;
	bySegments(count, len, 0, [&](auto lanesActive, unsigned int k0, unsigned int k1) {
		constexpr int A = decltype(lanesActive)::value;
		// All lanes finish the step in which a pivot fails, and the smallest failing position of
		// that step is kept. Later steps and segments then do nothing, as bad is no longer 0.
		for (unsigned int k = k0; k < k1 && bad == 0; ++k)
			for (int g = 0; g < A; ++g)
				if (!row(s[g] + k, k == 0, uPrev[g], ipPrev[g]) && (bad == 0 || s[g] + k + 1 < bad))
					bad = s[g] + k + 1;
	});
	return bad;
}

unsigned int factorChains(const unsigned int * chainStart, unsigned int count,
											 const ChainFactorData & f)
{
	// Positions in chainStart are absolute, so a group's result can be returned without adding an
	// offset. Groups after a failing one are not factorised.
	for (unsigned int i = 0; i < count; i += GROUP) {
		const unsigned int bad = factorGroup(chainStart + i, std::min(GROUP, count - i), f);
		if (bad != 0)
			return bad;
	}
	return 0;
}

} // namespace


CoupledChains::CoupledChains() :
	m_n(0),
	m_contiguous(false)
{
}


// Assigning a fresh object resets every member, including ones added later.
void CoupledChains::clear() {
	*this = CoupledChains();
}


bool CoupledChains::analyse(unsigned int n, const unsigned int * rowPtr, const unsigned int * colIdx,
							unsigned int maxCoupling)
{
	// Cleared first, so each early return below leaves analysed() false; the members are filled
	// only once the chains are known.
	clear();
	if (n == 0 || rowPtr == nullptr || colIdx == nullptr || rowPtr[0] != 0)
		return false;
	// The row starts must be checked before colIdx is read, since rowPtr[n] serves as its length.
	for (unsigned int i = 0; i < n; ++i)
		if (rowPtr[i + 1] < rowPtr[i])
			return false;
	const unsigned int nnz = rowPtr[n];
	for (unsigned int k = 0; k < nnz; ++k)
		if (colIdx[k] >= n)
			return false;

	// neighbours in the symmetric closure of the pattern; every diagonal must be stored
	std::vector<std::vector<unsigned int> > adj(n);
	std::vector<unsigned int> posDiag(n, NO_ENTRY);
	for (unsigned int i = 0; i < n; ++i) {
		for (unsigned int k = rowPtr[i]; k < rowPtr[i + 1]; ++k) {
			const unsigned int j = colIdx[k];
			if (j == i) {
				posDiag[i] = k;
				continue;
			}
			// Recorded in both directions so that an entry stored on one side only still links the
			// two unknowns.
			adj[i].push_back(j);
			adj[j].push_back(i);
		}
	}
	for (unsigned int i = 0; i < n; ++i) {
		if (posDiag[i] == NO_ENTRY)
			return false;
		// An entry stored on both sides was added twice. Duplicates must go, because the list
		// length is used as the number of distinct neighbours.
		std::sort(adj[i].begin(), adj[i].end());
		adj[i].erase(std::unique(adj[i].begin(), adj[i].end()), adj[i].end());
	}

	// coupling unknowns: take the one with most free neighbours (the later one on
	// ties, so that a room node stored last wins) until chains remain
	std::vector<char> isHub(n, 0);
	// Number of neighbours that are not hubs; it falls as hubs are chosen.
	std::vector<unsigned int> freeDegree(n);
	for (unsigned int i = 0; i < n; ++i)
		freeDegree[i] = static_cast<unsigned int>(adj[i].size());
	std::vector<unsigned int> hubs;
	for (;;) {
		unsigned int best = NO_ENTRY;
		// Only unknowns with more than two free neighbours qualify. If 6 joins just the chains
		// 0-1-2 and 3-4-5 at 2 and 5, it has two neighbours and is no hub: all seven form the
		// chain 0, 1, 2, 6, 5, 4, 3.
		for (unsigned int i = 0; i < n; ++i)
			if (!isHub[i] && freeDegree[i] > 2 && (best == NO_ENTRY || freeDegree[i] >= freeDegree[best]))
				best = i;
		if (best == NO_ENTRY)
			break;
		// Tested before the hub is added, so exactly maxCoupling hubs are still accepted.
		if (hubs.size() >= maxCoupling)
			return false;
		isHub[best] = 1;
		hubs.push_back(best);
		for (unsigned int j : adj[best])
			--freeDegree[j];
	}
	// Hubs are numbered by increasing unknown, not in the order they were chosen; this numbering
	// gives the rows and columns of S.
	std::sort(hubs.begin(), hubs.end());
	std::vector<unsigned int> hubIndex(n, NO_ENTRY);
	for (unsigned int h = 0; h < hubs.size(); ++h)
		hubIndex[hubs[h]] = h;

	// walk each chain from its lower-numbered end
	std::vector<unsigned int> chainOf(n, NO_ENTRY), chainPos(n, NO_ENTRY);
	std::vector<unsigned int> chainStart, unknown;
	unknown.reserve(n);
	// Writes to `out` without a bound: room for two is enough because the hub search ended with at
	// most two free neighbours for every remaining unknown.
	auto freeNeighbours = [&](unsigned int i, unsigned int * out) {
		unsigned int c = 0;
		for (unsigned int j : adj[i])
			if (!isHub[j])
				out[c++] = j;
		return c;
	};
	for (unsigned int i = 0; i < n; ++i) {
		if (isHub[i] || chainOf[i] != NO_ENTRY)
			continue;
		unsigned int nb[2];
		if (freeNeighbours(i, nb) == 2)
			continue;		// inside a chain; its end comes first or it lies on a ring
		const unsigned int c = static_cast<unsigned int>(chainStart.size());
		chainStart.push_back(static_cast<unsigned int>(unknown.size()));
		// At the start prev matches no neighbour, so the walk takes the only one there is. At the
		// far end the only neighbour is prev, next stays NO_ENTRY and the loop ends. An unknown
		// without free neighbours becomes a chain of length one.
		unsigned int prev = NO_ENTRY, cur = i;
		while (cur != NO_ENTRY) {
			chainOf[cur] = c;
			chainPos[cur] = static_cast<unsigned int>(unknown.size());
			unknown.push_back(cur);
			const unsigned int m = freeNeighbours(cur, nb);
			unsigned int next = NO_ENTRY;
			for (unsigned int q = 0; q < m; ++q)
				if (nb[q] != prev)
					next = nb[q];
			prev = cur;
			cur = next;
		}
	}
	// Each member of a ring has two free neighbours, so no walk starts there and the count falls
	// short of n.
	if (unknown.size() + hubs.size() != n)
		return false;		// a ring of chain unknowns is left
	const unsigned int chainCount = static_cast<unsigned int>(chainStart.size());
	chainStart.push_back(static_cast<unsigned int>(unknown.size()));

	// longest chains first, the order of the walk among equal lengths
	{
		std::vector<unsigned int> order(chainCount);
		for (unsigned int c = 0; c < chainCount; ++c)
			order[c] = c;
		// Sorting puts chains of similar length into the same group, which keeps all lanes of a
		// group busy for longer.
		std::stable_sort(order.begin(), order.end(), [&chainStart](unsigned int a, unsigned int b) {
			return chainStart[a + 1] - chainStart[a] > chainStart[b + 1] - chainStart[b];
		});
		std::vector<unsigned int> sortedStart(1, 0), sortedUnknown;
		sortedUnknown.reserve(unknown.size());
		for (unsigned int c = 0; c < chainCount; ++c) {
			const unsigned int o = order[c];
			for (unsigned int k = chainStart[o]; k < chainStart[o + 1]; ++k) {
				// Chain numbers and positions were assigned in walk order and must follow the new
				// order, because the entries are placed by them below.
				chainOf[unknown[k]] = c;
				chainPos[unknown[k]] = static_cast<unsigned int>(sortedUnknown.size());
				sortedUnknown.push_back(unknown[k]);
			}
			sortedStart.push_back(static_cast<unsigned int>(sortedUnknown.size()));
		}
		chainStart.swap(sortedStart);
		unknown.swap(sortedUnknown);
	}
	// Checked within each chain only; the chains themselves may lie anywhere. Unknowns 4, 5, 6
	// qualify, 0, 2, 4 do not.
	bool contiguous = true;
	for (unsigned int c = 0; c < chainCount; ++c)
		for (unsigned int k = chainStart[c] + 1; k < chainStart[c + 1]; ++k)
			if (unknown[k] != unknown[k - 1] + 1)
				contiguous = false;
	const unsigned int nc = static_cast<unsigned int>(unknown.size());
	const unsigned int h = static_cast<unsigned int>(hubs.size());

	m_n = n;
	m_contiguous = contiguous;
	m_chainStart = std::move(chainStart);
	m_unknown = std::move(unknown);
	m_hubs = std::move(hubs);
	// Needs no NO_ENTRY fill: every unknown was found to have a stored diagonal, so the loop below
	// sets each position.
	m_posDiag.resize(nc);
	m_posPrev.assign(nc, NO_ENTRY);
	m_posNext.assign(nc, NO_ENTRY);
	m_posG.assign(static_cast<std::size_t>(h) * h, NO_ENTRY);

	// sort every stored entry into its place; entries are grouped by chain
	std::vector<std::vector<ColumnEntry> > colEntries(chainCount);
	std::vector<std::vector<RowEntry> > rowEntries(chainCount);
	std::vector<std::vector<unsigned int> > chainHubs(chainCount);
	for (unsigned int i = 0; i < n; ++i) {
		for (unsigned int k = rowPtr[i]; k < rowPtr[i + 1]; ++k) {
			const unsigned int j = colIdx[k];
			if (isHub[i]) {
				if (isHub[j])
					m_posG[static_cast<std::size_t>(hubIndex[i]) * h + hubIndex[j]] = k;
				else
					rowEntries[chainOf[j]].push_back(RowEntry{ chainPos[j], hubIndex[i], k });
				continue;
			}
			const unsigned int p = chainPos[i];
			if (j == i)
				m_posDiag[p] = k;
			else if (isHub[j]) {
				// The slot field holds the hub index for now; it is replaced by the real slot
				// number once the chain's columns are laid out.
				colEntries[chainOf[i]].push_back(ColumnEntry{ p, hubIndex[j], k });
				chainHubs[chainOf[i]].push_back(hubIndex[j]);
			}
			else if (chainPos[j] + 1 == p)
				m_posPrev[p] = k;
			else if (chainPos[j] == p + 1)
				m_posNext[p] = k;
			else {
				// The members are already filled at this point, so they have to be emptied again
				// before reporting failure.
				clear();
				return false;
			}
		}
	}

	// one column of W per hub that a chain's rows reach
	m_slotStart.assign(1, 0);
	m_slotW.clear();
	m_colEntryStart.assign(1, 0);
	m_rowEntryStart.assign(1, 0);
	unsigned int wSize = 0;
	for (unsigned int c = 0; c < chainCount; ++c) {
		std::vector<unsigned int> & hc = chainHubs[c];
		std::sort(hc.begin(), hc.end());
		hc.erase(std::unique(hc.begin(), hc.end()), hc.end());
		const unsigned int firstSlot = static_cast<unsigned int>(m_slotHub.size());
		const unsigned int len = m_chainStart[c + 1] - m_chainStart[c];
		for (unsigned int hub : hc) {
			m_slotHub.push_back(hub);
			m_slotW.push_back(wSize);
			// Starts at the chain length and is lowered to the smallest position among the
			// column's entries. Each slot has at least one entry, so the value ends below the
			// chain length.
			m_slotFirst.push_back(len);
			wSize += len;
		}
		m_slotStart.push_back(static_cast<unsigned int>(m_slotHub.size()));
		for (ColumnEntry e : colEntries[c]) {
			// Turns the hub index into a slot. With hc = {1, 4} and firstSlot = 3, hub 4 gets slot
			// 4.
			e.slot = firstSlot + static_cast<unsigned int>(std::lower_bound(hc.begin(), hc.end(), e.slot) - hc.begin());
			m_slotFirst[e.slot] = std::min(m_slotFirst[e.slot], e.k - m_chainStart[c]);
			m_colEntries.push_back(e);
		}
		m_colEntryStart.push_back(static_cast<unsigned int>(m_colEntries.size()));
		m_rowEntries.insert(m_rowEntries.end(), rowEntries[c].begin(), rowEntries[c].end());
		m_rowEntryStart.push_back(static_cast<unsigned int>(m_rowEntries.size()));
	}

	m_work.assign(m_contiguous ? 0 : nc, 0.0);
	// Shared by factor(), which needs one lane per column of W, and solve(), which needs one per
	// chain. Sized here for the larger of the two.
	m_lanes.resize(std::max<std::size_t>(chainCount, m_slotHub.size()));
	m_lower.assign(nc, 0.0);
	m_upper.assign(nc, 0.0);
	m_invPivot.assign(nc, 0.0);
	m_W.assign(wSize, 0.0);
	m_rowValues.assign(m_rowEntries.size(), 0.0);
	m_S.assign(static_cast<std::size_t>(h) * h, 0.0);
	m_pivots.assign(h, 0);
	m_hubRhs.assign(h, 0.0);
	return true;
}



// Needs a successful analyse(), after which m_chainStart has one more entry than there are chains;
// on an empty array the subtraction of 1 would wrap. The steps are: factorise the chains, compute
// W, form S, factorise S.
int CoupledChains::factor(const double * values, double scale, double shift) {
	const unsigned int h = static_cast<unsigned int>(m_hubs.size());
	const unsigned int chainCount = static_cast<unsigned int>(m_chainStart.size()) - 1;
	const unsigned int nc = static_cast<unsigned int>(m_unknown.size());

	const ChainFactorData f = { values, scale, shift, m_posDiag.data(), m_posPrev.data(), m_posNext.data(),
								m_lower.data(), m_upper.data(), m_invPivot.data() };
	const unsigned int bad = factorChains(m_chainStart.data(), chainCount, f);
	if (bad != 0)
		return static_cast<int>(bad);

	// W = T^-1 E: the columns of E hold their entries near the coupled end of a chain,
	// so the forward sweep starts at the first entry
	std::fill(m_W.begin(), m_W.end(), 0.0);
	for (unsigned int c = 0; c < chainCount; ++c) {
		for (unsigned int q = m_colEntryStart[c]; q < m_colEntryStart[c + 1]; ++q) {
			const ColumnEntry & ce = m_colEntries[q];
			const double v = values[ce.pos] * scale;
			// A non-finite coupling entry is not a pivot, so it is reported under the position of
			// its chain row.
			if (!std::isfinite(v))
				return static_cast<int>(ce.k) + 1;
			m_W[m_slotW[ce.slot] + ce.k - m_chainStart[c]] = v;
		}
	}
	const unsigned int slots = static_cast<unsigned int>(m_slotHub.size());
	Lane * lanes = m_lanes.data();
	for (unsigned int c = 0; c < chainCount; ++c) {
		const unsigned int s = m_chainStart[c];
		const unsigned int len = m_chainStart[c + 1] - s;
		for (unsigned int slot = m_slotStart[c]; slot < m_slotStart[c + 1]; ++slot) {
			const unsigned int first = m_slotFirst[slot];
			// Rows above the first entry are zero and stay zero in the forward sweep. In a chain
			// of 6 coupled only at its last row, first = 5 and the lane has length 1. The factor
			// offset moves along with the start.
			lanes[slot] = Lane{ m_W.data() + m_slotW[slot] + first, s + first, len - first };
		}
	}
	forwardSweeps(lanes, slots, m_lower.data());
	for (unsigned int c = 0; c < chainCount; ++c) {
		const unsigned int s = m_chainStart[c];
		const unsigned int len = m_chainStart[c + 1] - s;
		// The back sweep spreads the values up to the chain's first row, so these lanes cover the
		// full length again.
		for (unsigned int slot = m_slotStart[c]; slot < m_slotStart[c + 1]; ++slot)
			lanes[slot] = Lane{ m_W.data() + m_slotW[slot], s, len };
	}
	backSweeps(lanes, slots, m_invPivot.data(), m_upper.data());

	// S = G - F W
	for (unsigned int q = 0; q < h * h; ++q) {
		m_S[q] = m_posG[q] == NO_ENTRY ? 0.0 : values[m_posG[q]] * scale;
		// Steps of h + 1 hit the diagonal of the row-major block: q = 0, 4, 8 for h = 3.
		if (q % (h + 1) == 0)
			m_S[q] += shift;
	}
	for (unsigned int c = 0; c < chainCount; ++c) {
		const unsigned int s = m_chainStart[c];
		for (unsigned int q = m_rowEntryStart[c]; q < m_rowEntryStart[c + 1]; ++q) {
			const RowEntry & re = m_rowEntries[q];
			const double v = values[re.pos] * scale;
			m_rowValues[q] = v;
			// An entry of hub row re.hub at chain position re.k changes S only in the columns of
			// hubs that this chain's rows reach; for the others W has no column.
			double * sRow = m_S.data() + static_cast<std::size_t>(re.hub) * h;
			for (unsigned int slot = m_slotStart[c]; slot < m_slotStart[c + 1]; ++slot)
				sRow[m_slotHub[slot]] -= v * m_W[m_slotW[slot] + re.k - s];
		}
	}

	// the Schur complement: dense LU with partial pivoting
	for (unsigned int q = 0; q < h * h; ++q)
		if (!std::isfinite(m_S[q]))
			return static_cast<int>(nc + q / h) + 1;
	// S is finite at this point. A NaN would make the comparisons below false and could slip past
	// the pivot search.
	for (unsigned int j = 0; j < h; ++j) {
		unsigned int p = j;
		for (unsigned int i = j + 1; i < h; ++i)
			if (std::fabs(m_S[i * h + j]) > std::fabs(m_S[p * h + j]))
				p = i;
		// Records the row swapped in at step j; solve() replays these swaps on the right-hand
		// side.
		m_pivots[j] = p;
		if (p != j)
			std::swap_ranges(m_S.begin() + j * h, m_S.begin() + (j + 1) * h, m_S.begin() + p * h);
		const double piv = m_S[j * h + j];
		// Even the largest entry left in the column is unusable. The result counts elimination
		// step j after the nc chain positions.
		if (!usablePivot(piv))
			return static_cast<int>(nc + j) + 1;
		const double inv = 1.0 / piv;
		for (unsigned int i = j + 1; i < h; ++i) {
			double & lij = m_S[i * h + j];
			// The multipliers are stored below the diagonal, whose ones are implied; U takes the
			// diagonal and the part above.
			lij *= inv;
			for (unsigned int c = j + 1; c < h; ++c)
				m_S[i * h + c] -= lij * m_S[j * h + c];
		}
	}
	return 0;
}


void CoupledChains::solve(const double * b, double * x) const {
	const unsigned int h = static_cast<unsigned int>(m_hubs.size());
	const unsigned int chainCount = static_cast<unsigned int>(m_chainStart.size()) - 1;
	const unsigned int nc = static_cast<unsigned int>(m_unknown.size());
	const unsigned int * g = m_unknown.data();

	// chain values in elimination order: x itself (the forward sweep reads b), or a gathered copy
	double * y = m_work.data();
	if (!m_contiguous)
		for (unsigned int k = 0; k < nc; ++k)
			y[k] = b[g[k]];
	// Contiguous chains lie in x starting at their first unknown; otherwise they lie in the
	// gathered copy at their elimination position.
	auto chainValues = [&](unsigned int c) {
		return m_contiguous ? x + g[m_chainStart[c]] : y + m_chainStart[c];
	};
	Lane * lanes = m_lanes.data();
	for (unsigned int c = 0; c < chainCount; ++c)
		lanes[c] = Lane{ chainValues(c), m_chainStart[c], m_chainStart[c + 1] - m_chainStart[c],
						 m_contiguous ? b + g[m_chainStart[c]] : nullptr };
	// y = T^-1 b on every chain
	forwardSweeps(lanes, chainCount, m_lower.data());
	backSweeps(lanes, chainCount, m_invPivot.data(), m_upper.data());

	if (h > 0) {
		// S x_h = b_h - F y
		double * r = m_hubRhs.data();
		// The sweeps wrote to chain unknowns only, so b still holds the hubs' right-hand sides
		// even when x and b are the same array.
		for (unsigned int j = 0; j < h; ++j)
			r[j] = b[m_hubs[j]];
		const unsigned int nRow = static_cast<unsigned int>(m_rowEntries.size());
		for (unsigned int q = 0; q < nRow; ++q) {
			const unsigned int k = m_rowEntries[q].k;
			r[m_rowEntries[q].hub] -= m_rowValues[q] * (m_contiguous ? x[g[k]] : y[k]);
		}
		// the factors hold whole swapped rows: permute first, then eliminate
		for (unsigned int j = 0; j < h; ++j)
			if (m_pivots[j] != j)
				std::swap(r[j], r[m_pivots[j]]);
		for (unsigned int j = 0; j < h; ++j)
			for (unsigned int i = j + 1; i < h; ++i)
				r[i] -= m_S[i * h + j] * r[j];
		// The index is unsigned, so it is tested before being decremented; the body sees h - 1
		// down to 0.
		for (unsigned int i = h; i-- > 0;) {
			double v = r[i];
			for (unsigned int c = i + 1; c < h; ++c)
				v -= m_S[i * h + c] * r[c];
			r[i] = v / m_S[i * h + i];
		}
		for (unsigned int j = 0; j < h; ++j)
			x[m_hubs[j]] = r[j];

		// x_c = y - W x_h
		for (unsigned int c = 0; c < chainCount; ++c) {
			// Hides the parameter x: here it points to this chain's values, in the output or in
			// the gathered copy.
			double * x = chainValues(c);
			const unsigned int len = m_chainStart[c + 1] - m_chainStart[c];
			for (unsigned int slot = m_slotStart[c]; slot < m_slotStart[c + 1]; ++slot)
				subtractScaled(x, m_W.data() + m_slotW[slot], r[m_slotHub[slot]], len);
		}
	}
	// Scattered back last, since the hub correction above still works on the gathered copy.
	if (!m_contiguous)
		for (unsigned int k = 0; k < nc; ++k)
			x[g[k]] = y[k];
}

} // namespace VELOX
