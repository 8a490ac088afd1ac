#ifndef MV_ConstantsH
#define MV_ConstantsH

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

} // namespace MV

#endif // MV_ConstantsH
