#ifndef ARO_ConstantsH
#define ARO_ConstantsH

namespace ARO {

/*! Marks a missing value in every climate component and in the cloud index. */
inline constexpr int DATA_NOT_VALID = -9999;

/*! Version of the climate library. */
inline constexpr const char * VERSION = "1.2";
/*! Long version of the climate library. */
inline constexpr const char * LONG_VERSION = "1.2.0";

/*! First magic number of binary climate files, the bytes "CLDF". */
inline constexpr int MAGIC_FIRST_NUMBER = 1178881091;
/*! Second magic number of binary climate files, the bytes "KYX!". */
inline constexpr int MAGIC_SECOND_NUMBER = 559438155;
/*! Version of the binary climate format written by this library. */
inline constexpr int MAJOR_VERSION_NUMBER = 1;
inline constexpr int MINOR_VERSION_NUMBER = 0;

} // namespace ARO

#endif // ARO_ConstantsH
