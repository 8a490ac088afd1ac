#ifndef ZEP_ConstantsH
#define ZEP_ConstantsH

namespace ZEP {

/*! Pi. */
extern const double PI;
/*! Degrees to radians, rounded to ten decimals. */
extern const double DEG2RAD;
/*! Absolute tolerance for comparisons with zero and equality of physical values. */
extern const double NEAR_ZERO;
/*! Relative tolerance for fuzzy comparisons. */
extern const double FUZZY_REL_TOLERANCE;
/*! Large value standing for positive infinity. */
extern const double POS_INF;
/*! Surface tension of water in N/m. */
extern const double SIGMA_W;
/*! Diffusion coefficient of water vapour in air in m2/s. */
extern const double DV_AIR;
extern const double MIN_PC_T;
/*! Lowest relative humidity. */
extern const double MIN_RH;
/*! Gravitational acceleration in m/s2. */
extern const double GRAVITY;
/*! Reference gas pressure in Pa. */
extern const double GASPRESS_REF;
extern const double KELVIN_FACTOR;
/*! Latent heat of freezing at 0 C in J/kg. */
extern const double H_FREEZE_0C;
extern const double H_FREEZE;
/*! Latent heat of evaporation in J/kg. */
extern const double H_EVAP;
/*! Thermal conductivities in W/mK. */
extern const double LAMBDA_AIR;
extern const double LAMBDA_ICE;
extern const double LAMBDA_WATER;
/*! Specific heat capacities in J/kgK. */
extern const double C_AIR;
extern const double C_VAPOR;
extern const double C_ICE;
extern const double C_WATER;
/*! Reference temperature 23 C in K. */
extern const double T_REF_23;
/*! Default temperature 20 C in K. */
extern const double T_DEFAULT;
/*! Densities in kg/m3. */
extern const double RHO_ICE;
extern const double RHO_AIR;
extern const double RHO_W;
/*! Gas constants of dry air and water vapour in J/kgK. */
extern const double R_AIR;
extern const double R_VAPOR;
/*! Universal gas constant in J/molK. */
extern const double R_IDEAL_GAS;
/*! Faraday constant in C/mol. */
extern const double FARADAY;
/*! Stefan-Boltzmann constant in W/m2K4 (historic name). */
extern const double BOLTZMANN;

} // namespace ZEP

#endif // ZEP_ConstantsH
