#ifndef MV_VaporPressureH
#define MV_VaporPressureH

namespace MV {

/*! Saturation vapour pressure in Pa at temperature T in K: Lowe's polynomials over
	ice and over water, held constant outside their ranges. Used by the wall solvers
	and the room balance alike. */
double pSat(double T);

} // namespace MV

#endif // MV_VaporPressureH
