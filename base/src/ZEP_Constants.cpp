/*
 * Holds the numerical tolerances and physical constants used for calculations, as plain values in
 * SI units with temperatures in kelvin.
 */
#include "ZEP_Constants.h"

namespace ZEP {

const double PI = 3.141592653589793;
const double DEG2RAD = 0.01745329252;
const double NEAR_ZERO = 1e-10;
const double FUZZY_REL_TOLERANCE = 1e-12;
// A finite number, not the IEEE infinity: std::isinf() is false for it, and POS_INF - POS_INF
// gives 0 rather than NaN.
const double POS_INF = 1e30;
const double SIGMA_W = 0.076;
const double DV_AIR = 2.662e-05;
// Equals RHO_W * R_VAPOR * ln(MIN_RH), 1000 * 461.89 * -23.02585, so it depends on those three
// values.
const double MIN_PC_T = -10635410.2860577;
const double MIN_RH = 1e-10;
const double GRAVITY = 9.807;
const double GASPRESS_REF = 101325;
const double KELVIN_FACTOR = 7.38359940133776e-09;
const double H_FREEZE_0C = 333500;
const double H_FREEZE = -232417;
const double H_EVAP = 3080000;
const double LAMBDA_AIR = 0.0262;
const double LAMBDA_ICE = 2.33;
const double LAMBDA_WATER = 0.556;
const double C_AIR = 1006;
const double C_VAPOR = 2050;
const double C_ICE = 2108;
const double C_WATER = 4180;
const double T_REF_23 = 296.15;
const double T_DEFAULT = 293.15;
const double RHO_ICE = 916.7;
const double RHO_AIR = 1.205;
const double RHO_W = 1000;
const double R_AIR = 287.1;
const double R_VAPOR = 461.89;
const double R_IDEAL_GAS = 8.314472;
const double FARADAY = 96485.3415;
const double BOLTZMANN = 5.67e-08;

} // namespace ZEP
