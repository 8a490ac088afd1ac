/*
 * Multiplies, factorises and solves with sparse matrices in two layouts: CSR, and EID, where each
 * row owns e consecutive slots and a short row is padded by repeating an index. Entries are
 * scalars or column-major m x m blocks. The ILU routines overwrite the values with factors on the
 * same pattern, the diagonal kept in L and U having a unit diagonal; the matching backsolve then
 * turns b into the solution in place. Both steps rely on ascending columns and a stored,
 * invertible diagonal. Products need the unfactorised values.
 */
#include "ZEPMK_SparseKernels.h"

#include <stddef.h>

#include "ZEPMK_DenseKernels.h"

/* ---- CSR ---- */

void zepmk_spmat_csr_multiply(unsigned int n, const double * values, const unsigned int * ia,
							  const unsigned int * ja, const double * x, double * r)
{
	/* r must not overlap x, since r[i] is stored while later rows still read x. An empty row gives
	   0. */
	for (unsigned int i = 0; i < n; ++i) {
		double s = 0.0;
		for (unsigned int k = ia[i]; k < ia[i+1]; ++k)
			s += x[ja[k]]*values[k];
		r[i] = s;
	}
}

/* Subtracts ucv * A(u,i) from A(u,c) in row u [beg, end) (CSR and EID rows alike); c > i, columns ascend. */
static void ilu_update_row(const unsigned int * ja, double * values, size_t beg, size_t end,
						   unsigned int i, unsigned int c, double ucv)
{
	/* Ascending columns put A(u,i) before A(u,c). If A(u,i) is not stored, l stays 0 and nothing
	   changes; if A(u,c) is not stored, the update is dropped, so no fill-in arises. With A(u,i) =
	   2, ucv = 0.5 and A(u,c) = 5 the entry becomes 4. */
	double l = 0.0;
	for (size_t q = beg; q < end; ++q) {
		unsigned int col = ja[q];
		if (col == i)
			l = values[q];
		else if (col == c) {
			values[q] -= ucv*l;
			return;
		}
	}
}

/* For each pivot i, scales the upper part of row i by the inverse diagonal, giving U, and
   subtracts its product with column i from the later rows. The pattern must be symmetric, because
   the columns of row i also serve as the list of rows with an entry in column i. For the rows {4,
   2} and {2, 5}, d = 0.25, the upper entry becomes 0.5 and the last diagonal 5 - 0.5*2 = 4. */
void zepmk_spmat_csr_ilu_symm(unsigned int n, const unsigned int * ia, const unsigned int * ja, double * values) {
	/* The last row has nothing to its right, so its diagonal is final after the earlier steps.
	   Writing i + 1 < n also keeps n = 0 from wrapping. */
	for (unsigned int i = 0; i + 1 < n; ++i) {
		double d = 0.0;
		const unsigned int beg = ia[i];
		const unsigned int end = ia[i+1];
		for (unsigned int k = beg; k < end; ++k) {
			unsigned int c = ja[k];
			if (c < i)
				continue;
			if (c == i) {
				d = 1.0/values[k];
				continue;
			}
			values[k] *= d;
			const double ucv = values[k];
			for (unsigned int r = beg; r < end; ++r) {
				unsigned int u = ja[r];
				if (u <= i)
					continue;
				ilu_update_row(ja, values, ia[u], ia[u+1], i, c, ucv);
			}
		}
	}
}

/* iaT and jaT list, for each column i, the rows with an entry in it, which replaces the symmetry
   needed by zepmk_spmat_csr_ilu_symm. They give row numbers only; the values are still found
   through ia and ja. */
void zepmk_spmat_csr_ilu_asymm(unsigned int n, const unsigned int * ia, const unsigned int * ja,
							   const unsigned int * iaT, const unsigned int * jaT, double * values)
{
	for (unsigned int i = 0; i + 1 < n; ++i) {
		double d = 0.0;
		const unsigned int beg = ia[i];
		const unsigned int end = ia[i+1];
		for (unsigned int k = beg; k < end; ++k) {
			unsigned int c = ja[k];
			if (c < i)
				continue;
			if (c == i) {
				d = 1.0/values[k];
				continue;
			}
			values[k] *= d;
			const double ucv = values[k];
			for (unsigned int r = iaT[i]; r < iaT[i+1]; ++r) {
				unsigned int u = jaT[r];
				if (u <= i)
					continue;
				ilu_update_row(ja, values, ia[u], ia[u+1], i, c, ucv);
			}
		}
	}
}

void zepmk_spmat_csr_backsolve(unsigned int n, const unsigned int * ia, const unsigned int * ja,
							   const double * values, double * b)
{
	if (n == 0)
		return;
	/* Row 0 has no lower entries, so its first stored value is the diagonal. */
	b[0] /= values[0];
	for (unsigned int i = 1; i < n; ++i) {
		double s = b[i];
		/* Forward sweep with L: lower entries use the already solved b[c], and the division at the
		   diagonal ends the row before its upper entries. With the factors {4, 0.5} and {2, 4} and
		   b = {8, 8}, b[0] = 2 and b[1] = (8 - 2*2)/4 = 1. */
		for (unsigned int k = ia[i]; k < ia[i+1]; ++k) {
			unsigned int c = ja[k];
			if (c == i) {
				s /= values[k];
				break;
			}
			s -= values[k]*b[c];
		}
		b[i] = s;
	}
	/* Back sweep with unit U, hence no division. The last row is already final, so it starts at n
	   - 2; in the same example b[0] = 2 - 0.5*1 = 1.5. Testing i before the decrement lets the
	   unsigned counter stop after row 0. */
	for (unsigned int i = n - 1; i-- > 0; ) {
		double s = b[i];
		for (unsigned int k = ia[i]; k < ia[i+1]; ++k) {
			if (ja[k] > i)
				s -= values[k]*b[ja[k]];
		}
		b[i] = s;
	}
}

void zepmk_blockspmat_csr_multiply(unsigned int n, unsigned int m, const double * values, const unsigned int * ia,
								   const unsigned int * ja, const double * x, double * r)
{
	if (m == 1) {
		zepmk_spmat_csr_multiply(n, values, ia, ja, x, r);
		return;
	}
	const size_t m2 = (size_t)m*m;
	for (unsigned int i = 0; i < n; ++i) {
		double * ri = r + (size_t)i*m;
		for (unsigned int q = 0; q < m; ++q)
			ri[q] = 0.0;
		for (unsigned int k = ia[i]; k < ia[i+1]; ++k)
			dense_vec_mult_add(m, values + (size_t)k*m2, x + (size_t)ja[k]*m, ri);
	}
}

/* ---- EID scalar ---- */

/* One past the last real slot of row i: a repeated index marks padding. */
static size_t eid_row_end(unsigned int i, unsigned int e, const unsigned int * index) {
	const size_t beg = (size_t)i*e;
	const size_t end = beg + e;
	/* Real columns in a row differ, so an equal neighbour can only be padding. The first slot
	   always counts as real: with e = 5 and indexes 0, 1, 4, 4, 4 the end is beg + 3. */
	for (size_t p = beg + 1; p < end; ++p)
		if (index[p] == index[p-1])
			return p;
	return end;
}

void zepmk_spmat_eid_multiply(unsigned int n, unsigned int e, const unsigned int * index, const double * values,
							  const double * x, double * r)
{
	switch (e) {
		case 5  : zepmk_spmat_eid_multiply5(n, index, values, x, r); return;
		case 7  : zepmk_spmat_eid_multiply7(n, index, values, x, r); return;
		case 10 : zepmk_spmat_eid_multiply10(n, index, values, x, r); return;
		case 14 : zepmk_spmat_eid_multiply14(n, index, values, x, r); return;
		case 15 : zepmk_spmat_eid_multiply15(n, index, values, x, r); return;
		default : break;
	}
	for (unsigned int i = 0; i < n; ++i) {
		const size_t beg = (size_t)i*e;
		double s = 0.0;
		/* Padding slots are summed too, so they must hold the value 0 and an index that is valid
		   in x. */
		for (size_t p = beg; p < beg + e; ++p)
			s += x[index[p]]*values[p];
		r[i] = s;
	}
}

/* Product of slot k; relies on the row's locals ix and v and on the parameter x. */
#define ZEPMK_T(k) (x[ix[k]]*v[k])

void zepmk_spmat_eid_multiply5(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r) {
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * ix = index + (size_t)i*5;
		const double * v = values + (size_t)i*5;
		r[i] = ZEPMK_T(0) + ZEPMK_T(1) + ZEPMK_T(2) + ZEPMK_T(3) + ZEPMK_T(4);
	}
}

void zepmk_spmat_eid_multiply7(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r) {
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * ix = index + (size_t)i*7;
		const double * v = values + (size_t)i*7;
		r[i] = ZEPMK_T(0) + ZEPMK_T(1) + ZEPMK_T(2) + ZEPMK_T(3) + ZEPMK_T(4) + ZEPMK_T(5) + ZEPMK_T(6);
	}
}

void zepmk_spmat_eid_multiply10(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r) {
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * ix = index + (size_t)i*10;
		const double * v = values + (size_t)i*10;
		r[i] = ZEPMK_T(0) + ZEPMK_T(1) + ZEPMK_T(2) + ZEPMK_T(3) + ZEPMK_T(4)
			 + ZEPMK_T(5) + ZEPMK_T(6) + ZEPMK_T(7) + ZEPMK_T(8) + ZEPMK_T(9);
	}
}

void zepmk_spmat_eid_multiply14(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r) {
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * ix = index + (size_t)i*14;
		const double * v = values + (size_t)i*14;
		r[i] = ZEPMK_T(0) + ZEPMK_T(1) + ZEPMK_T(2) + ZEPMK_T(3) + ZEPMK_T(4) + ZEPMK_T(5) + ZEPMK_T(6)
			 + ZEPMK_T(7) + ZEPMK_T(8) + ZEPMK_T(9) + ZEPMK_T(10) + ZEPMK_T(11) + ZEPMK_T(12) + ZEPMK_T(13);
	}
}

void zepmk_spmat_eid_multiply15(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r) {
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * ix = index + (size_t)i*15;
		const double * v = values + (size_t)i*15;
		r[i] = ZEPMK_T(0) + ZEPMK_T(1) + ZEPMK_T(2) + ZEPMK_T(3) + ZEPMK_T(4)
			 + ZEPMK_T(5) + ZEPMK_T(6) + ZEPMK_T(7) + ZEPMK_T(8) + ZEPMK_T(9)
			 + ZEPMK_T(10) + ZEPMK_T(11) + ZEPMK_T(12) + ZEPMK_T(13) + ZEPMK_T(14);
	}
}

#undef ZEPMK_T

/* Same elimination as zepmk_spmat_csr_ilu_symm, and the pattern must be symmetric for the same
   reason. Rows are cut at eid_row_end: a padding slot repeating column u would otherwise apply the
   update to row u a second time. */
void zepmk_spmat_eid_ilu(unsigned int n, unsigned int e, const unsigned int * index, double * values) {
	for (unsigned int i = 0; i + 1 < n; ++i) {
		double d = 0.0;
		const size_t beg = (size_t)i*e;
		const size_t end = eid_row_end(i, e, index);
		for (size_t k = beg; k < end; ++k) {
			unsigned int c = index[k];
			if (c < i)
				continue;
			if (c == i) {
				d = 1.0/values[k];
				continue;
			}
			values[k] *= d;
			const double ucv = values[k];
			for (size_t r = beg; r < end; ++r) {
				unsigned int u = index[r];
				if (u <= i)
					continue;
				ilu_update_row(index, values, (size_t)u*e, eid_row_end(u, e, index), i, c, ucv);
			}
		}
	}
}

void zepmk_spmat_eid_backsolve(unsigned int n, unsigned int e, const unsigned int * index, const double * values, double * b) {
	if (n == 0)
		return;
	for (unsigned int i = 0; i < n; ++i) {
		const size_t beg = (size_t)i*e;
		const size_t end = eid_row_end(i, e, index);
		double s = b[i];
		/* Row 0 needs no special case here: its first slot is the diagonal, so it is divided at
		   once. */
		for (size_t k = beg; k < end; ++k) {
			unsigned int c = index[k];
			if (c == i) {
				s /= values[k];
				break;
			}
			s -= values[k]*b[c];
		}
		b[i] = s;
	}
	for (unsigned int i = n - 1; i-- > 0; ) {
		const size_t beg = (size_t)i*e;
		const size_t end = eid_row_end(i, e, index);
		double s = b[i];
		for (size_t k = beg; k < end; ++k) {
			if (index[k] > i)
				s -= values[k]*b[index[k]];
		}
		b[i] = s;
	}
}

/* ---- EID block products ---- */

void zepmk_blockspmat_eid_multiply(unsigned int n, unsigned int e, unsigned int m, const unsigned int * index,
								   const double * values, const double * x, double * r)
{
	switch (m) {
		case 1 :
			zepmk_spmat_eid_multiply(n, e, index, values, x, r);
			return;
		/* The number in the specialised names is e*m, the scalar entries per matrix row: 5 slots
		   of 2x2 blocks give 10, 7 slots give 14. */
		case 2 :
			if (e == 5)
				zepmk_blockspmat_eid_multiply10(n, index, values, x, r);
			else if (e == 7)
				zepmk_blockspmat_eid_multiply14(n, index, values, x, r);
			else
				zepmk_blockspmat_eid_multiply2(n, e, index, values, x, r);
			return;
		case 3 :
			if (e == 5)
				zepmk_blockspmat_eid_multiply15(n, index, values, x, r);
			else if (e == 7)
				zepmk_blockspmat_eid_multiply21(n, index, values, x, r);
			else
				zepmk_blockspmat_eid_multiply3(n, e, index, values, x, r);
			return;
		default :
			break;
	}
	const size_t m2 = (size_t)m*m;
	for (unsigned int i = 0; i < n; ++i) {
		double * ri = r + (size_t)i*m;
		for (unsigned int q = 0; q < m; ++q)
			ri[q] = 0.0;
		for (size_t p = (size_t)i*e; p < (size_t)i*e + e; ++p)
			dense_vec_mult_add(m, values + p*m2, x + (size_t)index[p]*m, ri);
	}
}

void zepmk_blockspmat_eid_multiply2(unsigned int n, unsigned int e, const unsigned int * index, const double * values,
									const double * x, double * r)
{
	for (unsigned int i = 0; i < n; ++i) {
		double * ri = r + (size_t)i*2;
		ri[0] = 0.0;
		ri[1] = 0.0;
		for (size_t p = (size_t)i*e; p < (size_t)i*e + e; ++p)
			dense_vec_mult_add2(values + p*4, x + (size_t)index[p]*2, ri);
	}
}

void zepmk_blockspmat_eid_multiply3(unsigned int n, unsigned int e, const unsigned int * index, const double * values,
									const double * x, double * r)
{
	for (unsigned int i = 0; i < n; ++i) {
		double * ri = r + (size_t)i*3;
		ri[0] = 0.0;
		ri[1] = 0.0;
		ri[2] = 0.0;
		for (size_t p = (size_t)i*e; p < (size_t)i*e + e; ++p)
			dense_vec_mult_add3(values + p*9, x + (size_t)index[p]*3, ri);
	}
}

/* component q of block s of the row times its block of x, for 2x2 and 3x3 blocks */
#define ZEPMK_B2(s,q) (v[4*(s)+(q)]*x[2*ix[s]] + v[4*(s)+2+(q)]*x[2*ix[s]+1])
/* In column-major order, row q of block s lies at offsets q, q + 3 and q + 6 from 9*s. For s = 1
   and q = 2 that is v[11], v[14] and v[17], multiplied by the three components of x at block
   ix[1]. */
#define ZEPMK_B3(s,q) (v[9*(s)+(q)]*x[3*ix[s]] + v[9*(s)+3+(q)]*x[3*ix[s]+1] + v[9*(s)+6+(q)]*x[3*ix[s]+2])

void zepmk_blockspmat_eid_multiply10(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r) {
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * ix = index + (size_t)i*5;
		/* Five blocks of 4 doubles make 20 values per row. Both components are assigned as
		   complete sums, so r needs no clearing first. */
		const double * v = values + (size_t)i*5*4;
		r[2*(size_t)i]   = ZEPMK_B2(0,0) + ZEPMK_B2(1,0) + ZEPMK_B2(2,0) + ZEPMK_B2(3,0) + ZEPMK_B2(4,0);
		r[2*(size_t)i+1] = ZEPMK_B2(0,1) + ZEPMK_B2(1,1) + ZEPMK_B2(2,1) + ZEPMK_B2(3,1) + ZEPMK_B2(4,1);
	}
}

void zepmk_blockspmat_eid_multiply14(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r) {
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * ix = index + (size_t)i*7;
		const double * v = values + (size_t)i*7*4;
		r[2*(size_t)i]   = ZEPMK_B2(0,0) + ZEPMK_B2(1,0) + ZEPMK_B2(2,0) + ZEPMK_B2(3,0) + ZEPMK_B2(4,0)
						 + ZEPMK_B2(5,0) + ZEPMK_B2(6,0);
		r[2*(size_t)i+1] = ZEPMK_B2(0,1) + ZEPMK_B2(1,1) + ZEPMK_B2(2,1) + ZEPMK_B2(3,1) + ZEPMK_B2(4,1)
						 + ZEPMK_B2(5,1) + ZEPMK_B2(6,1);
	}
}

void zepmk_blockspmat_eid_multiply15(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r) {
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * ix = index + (size_t)i*5;
		const double * v = values + (size_t)i*5*9;
		r[3*(size_t)i]   = ZEPMK_B3(0,0) + ZEPMK_B3(1,0) + ZEPMK_B3(2,0) + ZEPMK_B3(3,0) + ZEPMK_B3(4,0);
		r[3*(size_t)i+1] = ZEPMK_B3(0,1) + ZEPMK_B3(1,1) + ZEPMK_B3(2,1) + ZEPMK_B3(3,1) + ZEPMK_B3(4,1);
		r[3*(size_t)i+2] = ZEPMK_B3(0,2) + ZEPMK_B3(1,2) + ZEPMK_B3(2,2) + ZEPMK_B3(3,2) + ZEPMK_B3(4,2);
	}
}

void zepmk_blockspmat_eid_multiply21(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r) {
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * ix = index + (size_t)i*7;
		const double * v = values + (size_t)i*7*9;
		r[3*(size_t)i]   = ZEPMK_B3(0,0) + ZEPMK_B3(1,0) + ZEPMK_B3(2,0) + ZEPMK_B3(3,0) + ZEPMK_B3(4,0)
						 + ZEPMK_B3(5,0) + ZEPMK_B3(6,0);
		r[3*(size_t)i+1] = ZEPMK_B3(0,1) + ZEPMK_B3(1,1) + ZEPMK_B3(2,1) + ZEPMK_B3(3,1) + ZEPMK_B3(4,1)
						 + ZEPMK_B3(5,1) + ZEPMK_B3(6,1);
		r[3*(size_t)i+2] = ZEPMK_B3(0,2) + ZEPMK_B3(1,2) + ZEPMK_B3(2,2) + ZEPMK_B3(3,2) + ZEPMK_B3(4,2)
						 + ZEPMK_B3(5,2) + ZEPMK_B3(6,2);
	}
}

#undef ZEPMK_B2
#undef ZEPMK_B3

/* ---- EID block ILU(0) for m = 2, 3 ----
   Diagonal blocks become L (with diagonal) and unit U, without pivoting. */

static void crout2(double * D) {
	/* D[0] and D[1] already are the first column of L. u01 must be ready before l11 uses it: {2,
	   4, 6, 15} gives u01 = 3 and l11 = 15 - 4*3 = 3. */
	D[2] = D[2]/D[0];           /* u01 */
	D[3] = D[3] - D[1]*D[2];    /* l11 */
}

/* The first column already belongs to L. Later lines use results of earlier ones, so keep their
   order. D[0] and D[4] are divisors here and D[8] becomes one in crout_solve, so all three must be
   nonzero. */
static void crout3(double * D) {
	/* d(i,j) at i + 3j */
	D[3] = D[3]/D[0];                               /* u01 */
	D[4] = D[4] - D[1]*D[3];                        /* l11 */
	D[5] = D[5] - D[2]*D[3];                        /* l21 */
	D[6] = D[6]/D[0];                               /* u02 */
	D[7] = (D[7] - D[1]*D[6])/D[4];                 /* u12 */
	D[8] = D[8] - (D[2]*D[6] + D[5]*D[7]);          /* l22 */
}

/* b := D^-1 b with Crout factors: forward with L, back with unit U */
static void crout_solve(unsigned int m, const double * D, double * b) {
	/* The divisions belong to L here. The backsolve functions of the dense kernels do not fit
	   these factors, since theirs have the unit diagonal in L and the divisors in U. */
	for (unsigned int i = 0; i < m; ++i) {
		double s = b[i];
		for (unsigned int k = 0; k < i; ++k)
			s -= D[i + k*m]*b[k];
		b[i] = s/D[i + i*m];
	}
	/* The last component is final after the forward pass, so this starts at m - 2; m must be at
	   least 1. */
	for (unsigned int i = m - 1; i-- > 0; ) {
		double s = b[i];
		for (unsigned int k = i + 1; k < m; ++k)
			s -= D[i + k*m]*b[k];
		b[i] = s;
	}
}

static void blk_mat_mult_sub23(unsigned int m, const double * Y, const double * Z, double * X) {
	if (m == 2)
		zepmk_dense_mat_mult_sub2(Y, Z, X);
	else
		zepmk_dense_mat_mult_sub3(Y, Z, X);
}

/* Block form of zepmk_spmat_eid_ilu, with the same demands on the pattern. The diagonal block is
   factorised in place, each upper block is replaced by D^-1 times itself, and A(u,i) times that
   block is subtracted from A(u,c). A(u,i) must stand on the left, since block products do not
   commute. */
static void blockspmat_eid_ilu_m(unsigned int n, unsigned int e, unsigned int m, const unsigned int * index, double * values) {
	const size_t m2 = (size_t)m*m;
	for (unsigned int i = 0; i + 1 < n; ++i) {
		const double * D = 0;
		const size_t beg = (size_t)i*e;
		const size_t end = eid_row_end(i, e, index);
		for (size_t k = beg; k < end; ++k) {
			unsigned int c = index[k];
			if (c < i)
				continue;
			double * blk = values + k*m2;
			if (c == i) {
				if (m == 2)
					crout2(blk);
				else
					crout3(blk);
				/* D points into row i, while the updates write only rows u > i, so it stays
				   unchanged during the step. */
				D = blk;
				continue;
			}
			if (D == 0)
				continue; /* no diagonal block before: pattern requirement broken */
			for (unsigned int col = 0; col < m; ++col)
				crout_solve(m, D, blk + (size_t)col*m);
			for (size_t r = beg; r < end; ++r) {
				unsigned int u = index[r];
				if (u <= i)
					continue;
				const size_t ubeg = (size_t)u*e;
				const size_t uend = eid_row_end(u, e, index);
				const double * Y = 0;
				for (size_t q = ubeg; q < uend; ++q) {
					/* Y is set before c is reached because i < c. Without a block in column i
					   there is nothing to subtract, and without one in column c the update is
					   dropped. */
					if (index[q] == i)
						Y = values + q*m2;
					else if (index[q] == c) {
						if (Y != 0)
							blk_mat_mult_sub23(m, Y, blk, values + q*m2);
						break;
					}
				}
			}
		}
	}
	if (n == 0)
		return;
	/* The loop above stops before the last row. A scalar diagonal would be final there, but a
	   diagonal block still has to be split into its factors, because the backsolve passes it to
	   crout_solve. */
	const unsigned int last = n - 1;
	const size_t end = eid_row_end(last, e, index);
	for (size_t k = (size_t)last*e; k < end; ++k) {
		if (index[k] == last) {
			if (m == 2)
				crout2(values + k*m2);
			else
				crout3(values + k*m2);
			break;
		}
	}
}

/* The parameters run n, m, e here and in zepmk_blockspmat_eid_backsolve, but n, e, m in
   zepmk_blockspmat_eid_multiply; all are unsigned int, so the compiler accepts a mix-up. A block
   size other than 1, 2 or 3 leaves the values untouched. */
void zepmk_blockspmat_eid_ilu(unsigned int n, unsigned int m, unsigned int e, const unsigned int * index, double * values) {
	switch (m) {
		case 1 : zepmk_spmat_eid_ilu(n, e, index, values); return;
		case 2 : zepmk_blockspmat_eid_ilu2(n, e, index, values); return;
		case 3 : zepmk_blockspmat_eid_ilu3(n, e, index, values); return;
		default : return;
	}
}

void zepmk_blockspmat_eid_ilu2(unsigned int n, unsigned int e, const unsigned int * index, double * values) {
	blockspmat_eid_ilu_m(n, e, 2, index, values);
}

void zepmk_blockspmat_eid_ilu3(unsigned int n, unsigned int e, const unsigned int * index, double * values) {
	blockspmat_eid_ilu_m(n, e, 3, index, values);
}

static void blk_vec_mult_sub23(unsigned int m, const double * A, const double * x, double * y) {
	if (m == 2)
		zepmk_dense_vec_mult_sub2(A, x, y);
	else
		zepmk_dense_vec_mult_sub3(A, x, y);
}

static void blockspmat_eid_backsolve_m(unsigned int n, unsigned int e, unsigned int m, const unsigned int * index,
									   const double * values, double * b)
{
	const size_t m2 = (size_t)m*m;
	if (n == 0)
		return;
	/* Forward sweep: lower blocks times the solved parts of b are subtracted, then crout_solve
	   applies the inverse of the whole diagonal block, both its L and its U. */
	for (unsigned int i = 0; i < n; ++i) {
		double * bi = b + (size_t)i*m;
		const size_t end = eid_row_end(i, e, index);
		for (size_t k = (size_t)i*e; k < end; ++k) {
			unsigned int c = index[k];
			if (c == i) {
				crout_solve(m, values + k*m2, bi);
				break;
			}
			blk_vec_mult_sub23(m, values + k*m2, b + (size_t)c*m, bi);
		}
	}
	/* The factorisation already multiplied the upper blocks by the inverse diagonal block, so the
	   back sweep only subtracts. */
	for (unsigned int i = n - 1; i-- > 0; ) {
		double * bi = b + (size_t)i*m;
		const size_t end = eid_row_end(i, e, index);
		for (size_t k = (size_t)i*e; k < end; ++k) {
			unsigned int c = index[k];
			if (c > i)
				blk_vec_mult_sub23(m, values + k*m2, b + (size_t)c*m, bi);
		}
	}
}

void zepmk_blockspmat_eid_backsolve(unsigned int n, unsigned int m, unsigned int e, const unsigned int * index,
									const double * values, double * b)
{
	/* Other block sizes return with b unchanged, so b then still holds the right-hand side. */
	switch (m) {
		case 1 : zepmk_spmat_eid_backsolve(n, e, index, values, b); return;
		case 2 : zepmk_blockspmat_eid_backsolve2(n, e, index, values, b); return;
		case 3 : zepmk_blockspmat_eid_backsolve3(n, e, index, values, b); return;
		default : return;
	}
}

void zepmk_blockspmat_eid_backsolve2(unsigned int n, unsigned int e, const unsigned int * index, const double * values, double * b) {
	blockspmat_eid_backsolve_m(n, e, 2, index, values, b);
}

void zepmk_blockspmat_eid_backsolve3(unsigned int n, unsigned int e, const unsigned int * index, const double * values, double * b) {
	blockspmat_eid_backsolve_m(n, e, 3, index, values, b);
}
