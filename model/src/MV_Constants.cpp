#include "MV_Constants.h"

namespace MV {

const char * const PROGRAM_NAME			= "Morvane";
const char * const VERSION				= "3.5";
const char * const LONG_VERSION			= "3.5.0";
const char * const PROGRAM_VERSION_NAME	= "Morvane 3.5";
const char * const INSTITUTION			= "ZEP";

// constant-initialised, so it is usable during static initialisation elsewhere
const double RAD2DEG = 57.29577951308232;

const unsigned int USER_ID_START = 10000;

} // namespace MV
