#ifndef ZEPMK_SparseKernelsH
#define ZEPMK_SparseKernelsH

/*! Sparse products and ILU(0) in two storage schemes.

	CSR: ia (n+1 row pointers), ja (column indices), values.
	EID: e slots per row (index and values n*e each); a row with fewer elements
	repeats its last column index at its end, and such padding slots hold 0.0.
	Block forms store m x m column-major blocks in place of elements.

	For factorisation and solution the columns ascend in every row and every row
	holds its diagonal; the symmetric variants also need a structurally
	symmetric pattern. The factors are L (with diagonal) on and left of the
	diagonal, unit U right of it; fill-in outside the pattern is dropped.
	Nothing is checked, nothing is allocated.
*/

#ifdef __cplusplus
extern "C" {
#endif

void zepmk_spmat_csr_multiply(unsigned int n, const double * values, const unsigned int * ia,
							  const unsigned int * ja, const double * x, double * r);
void zepmk_spmat_csr_ilu_symm(unsigned int n, const unsigned int * ia, const unsigned int * ja, double * values);
void zepmk_spmat_csr_ilu_asymm(unsigned int n, const unsigned int * ia, const unsigned int * ja,
							   const unsigned int * iaT, const unsigned int * jaT, double * values);
void zepmk_spmat_csr_backsolve(unsigned int n, const unsigned int * ia, const unsigned int * ja,
							   const double * values, double * b);

void zepmk_blockspmat_csr_multiply(unsigned int n, unsigned int m, const double * values, const unsigned int * ia,
								   const unsigned int * ja, const double * x, double * r);

void zepmk_spmat_eid_multiply(unsigned int n, unsigned int e, const unsigned int * index, const double * values,
							  const double * x, double * r);
void zepmk_spmat_eid_multiply5(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r);
void zepmk_spmat_eid_multiply7(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r);
void zepmk_spmat_eid_multiply10(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r);
void zepmk_spmat_eid_multiply14(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r);
void zepmk_spmat_eid_multiply15(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r);
void zepmk_spmat_eid_ilu(unsigned int n, unsigned int e, const unsigned int * index, double * values);
void zepmk_spmat_eid_backsolve(unsigned int n, unsigned int e, const unsigned int * index, const double * values, double * b);

/* note the argument order (n, e, m) of the product dispatcher */
void zepmk_blockspmat_eid_multiply(unsigned int n, unsigned int e, unsigned int m, const unsigned int * index,
								   const double * values, const double * x, double * r);
void zepmk_blockspmat_eid_multiply2(unsigned int n, unsigned int e, const unsigned int * index, const double * values,
									const double * x, double * r);
void zepmk_blockspmat_eid_multiply3(unsigned int n, unsigned int e, const unsigned int * index, const double * values,
									const double * x, double * r);
void zepmk_blockspmat_eid_multiply10(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r);
void zepmk_blockspmat_eid_multiply14(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r);
void zepmk_blockspmat_eid_multiply15(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r);
void zepmk_blockspmat_eid_multiply21(unsigned int n, const unsigned int * index, const double * values, const double * x, double * r);

/* factorisation and solution dispatchers take (n, m, e); block sizes above 3 do nothing */
void zepmk_blockspmat_eid_ilu(unsigned int n, unsigned int m, unsigned int e, const unsigned int * index, double * values);
void zepmk_blockspmat_eid_ilu2(unsigned int n, unsigned int e, const unsigned int * index, double * values);
void zepmk_blockspmat_eid_ilu3(unsigned int n, unsigned int e, const unsigned int * index, double * values);
void zepmk_blockspmat_eid_backsolve(unsigned int n, unsigned int m, unsigned int e, const unsigned int * index,
									const double * values, double * b);
void zepmk_blockspmat_eid_backsolve2(unsigned int n, unsigned int e, const unsigned int * index, const double * values, double * b);
void zepmk_blockspmat_eid_backsolve3(unsigned int n, unsigned int e, const unsigned int * index, const double * values, double * b);

#ifdef __cplusplus
}
#endif

#endif /* ZEPMK_SparseKernelsH */
