#ifndef MV_ConstantsH
#define MV_ConstantsH

#include <ZEP_Time.h>

namespace MV {

/*! Name of the program in window and about titles. */
extern const char * const PROGRAM_NAME;
/*! Short version (major.minor). */
extern const char * const VERSION;
/*! Full version, stored in project files and compared by the update check. */
extern const char * const LONG_VERSION;
/*! Application name of the settings scope. */
extern const char * const PROGRAM_VERSION_NAME;
/*! Organisation of the settings scope and of the language handling. */
extern const char * const INSTITUTION;

/*! Degrees per radian. */
extern const double RAD2DEG;

/*! Start of the user id range: automatic numbering hands out ids above it only. */
extern const unsigned int USER_ID_START;

/*! The highest id an item may have: the pages and the material list know items by an int.
	Numbering stops here, and a file's item with a higher id is not read, as one with id 0. */
constexpr unsigned int MAX_ITEM_ID = 2147483647;

/*! The latest start and end time of a simulation [s], 1000 years: the program
	simulates a year or two, and up to here times keep the precision that the time of year
	and the schedules' hour counts need. The project reader and the FMU refuse later times. */
constexpr double MAX_SIMULATION_TIME = 1000.0 * ZEP::SECONDS_PER_YEAR;

} // namespace MV

#endif // MV_ConstantsH
