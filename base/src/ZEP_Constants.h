#ifndef ZEP_ConstantsH
#define ZEP_ConstantsH

// The constants have internal linkage on purpose: a namespace-scope data symbol
// would be defined once in every shared library that carries the base library.

namespace ZEP {

/*! Pi. */
constexpr double PI = 3.141592653589793;
/*! Degrees to radians, rounded to ten decimals. */
constexpr double DEG2RAD = 0.01745329252;
/*! Absolute tolerance for comparisons with zero and equality of physical values. */
constexpr double NEAR_ZERO = 1e-10;
/*! Relative tolerance for fuzzy comparisons. */
constexpr double FUZZY_REL_TOLERANCE = 1e-12;
/*! Large value standing for positive infinity. */
constexpr double POS_INF = 1e30;
/*! Surface tension of water in N/m. */
constexpr double SIGMA_W = 0.076;
/*! Diffusion coefficient of water vapour in air in m2/s. */
constexpr double DV_AIR = 2.662e-05;
constexpr double MIN_PC_T = -10635410.2860577;
/*! Lowest relative humidity. */
constexpr double MIN_RH = 1e-10;
/*! Gravitational acceleration in m/s2. */
constexpr double GRAVITY = 9.807;
/*! Reference gas pressure in Pa. */
constexpr double GASPRESS_REF = 101325;
constexpr double KELVIN_FACTOR = 7.38359940133776e-09;
/*! Latent heat of freezing at 0 C in J/kg. */
constexpr double H_FREEZE_0C = 333500;
constexpr double H_FREEZE = -232417;
/*! Latent heat of evaporation in J/kg. */
constexpr double H_EVAP = 3080000;
/*! Thermal conductivities in W/mK. */
constexpr double LAMBDA_AIR = 0.0262;
constexpr double LAMBDA_ICE = 2.33;
constexpr double LAMBDA_WATER = 0.556;
/*! Specific heat capacities in J/kgK. */
constexpr double C_AIR = 1006;
constexpr double C_VAPOR = 2050;
constexpr double C_ICE = 2108;
constexpr double C_WATER = 4180;
/*! Reference temperature 23 C in K. */
constexpr double T_REF_23 = 296.15;
/*! Default temperature 20 C in K. */
constexpr double T_DEFAULT = 293.15;
/*! Densities in kg/m3. */
constexpr double RHO_ICE = 916.7;
constexpr double RHO_AIR = 1.205;
constexpr double RHO_W = 1000;
/*! Gas constants of dry air and water vapour in J/kgK. */
constexpr double R_AIR = 287.1;
constexpr double R_VAPOR = 461.89;
/*! Universal gas constant in J/molK. */
constexpr double R_IDEAL_GAS = 8.314472;
/*! Faraday constant in C/mol. */
constexpr double FARADAY = 96485.3415;
/*! Stefan-Boltzmann constant in W/m2K4 (historic name). */
constexpr double BOLTZMANN = 5.67e-08;

} // namespace ZEP

#endif // ZEP_ConstantsH
