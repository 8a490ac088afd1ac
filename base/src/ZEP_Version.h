#ifndef ZEP_VersionH
#define ZEP_VersionH

#include <iosfwd>
#include <string>

namespace ZEP {

/*! Packs major and minor into a binary version word: major | (minor << 8). */
unsigned int versionNumberBinary(unsigned int major, unsigned int minor);
/*! Bits 0-7 of a binary version word. */
unsigned int majorFromVersionBinary(unsigned int version);
/*! Bits 8-15 of a binary version word. */
unsigned int minorFromVersionBinary(unsigned int version);
/*! Packs major and minor into an ASCII version number: (major << 8) | minor. */
unsigned int versionNumberASCII(unsigned int major, unsigned int minor);
/*! Bits 8-15 of an ASCII version number. */
unsigned int majorFromVersionASCII(unsigned int version);
/*! Bits 0-7 of an ASCII version number. */
unsigned int minorFromVersionASCII(unsigned int version);

/*! A version number major.minor.patch, plus the version header of binary data files. */
class Version {
public:
	/*! Parses "major.minor.patch" or "major.minor"; anything else gives 1.0.0. */
	explicit Version(const std::string & str);

	/*! Lexicographic comparison of (major, minor, patch). */
	bool operator<(const Version & other) const;

	/*! "major.minor", with ".patch" when withPatch is true. */
	std::string toString(bool withPatch) const;

	/*! The two ASCII header words of an ASCII version number: " ddd" and ".ddd". */
	static void toASCIIEncoding(unsigned int version, unsigned int & first4bytes, unsigned int & second4bytes);
	/*! Decodes the two ASCII header words into an ASCII version number. */
	static unsigned int fromASCIIEncoding(unsigned int first4bytes, unsigned int second4bytes);

	/*! Writes the 16-byte version header in binary or ASCII form. */
	static void write(std::ostream & out, unsigned int magicNumberBinary1, unsigned int magicNumberBinary2,
					  unsigned int magicNumberASCII1, unsigned int magicNumberASCII2,
					  bool binary, unsigned int majorVersion, unsigned int minorVersion);

	/*! Reads the 16-byte version header; throws on unknown magic numbers or a truncated header. */
	static void read(std::istream & in, unsigned int magicNumberBinary1, unsigned int magicNumberBinary2,
					 unsigned int magicNumberASCII1, unsigned int magicNumberASCII2,
					 bool & binary, unsigned int & majorVersion, unsigned int & minorVersion);

	/*! Extracts major and minor; false when the text has fewer than two numeric parts. */
	static bool extractMajorMinorVersionNumber(const std::string & versionString,
											   unsigned int & major, unsigned int & minor);
	/*! Extracts major, minor and patch; false when the text has fewer than three numeric parts. */
	static bool extractMajorMinorPatchVersionNumber(const std::string & versionString,
													unsigned int & major, unsigned int & minor, unsigned int & patch);

	/*! True when version a is lower than version b; both need three numeric parts, otherwise it throws. */
	static bool lesserVersionNumber(const std::string & a, const std::string & b);

	/*! Logs the version of the compiler that built the library. */
	static void printCompilerVersion();

	unsigned int	m_major;
	unsigned int	m_minor;
	unsigned int	m_patch;
};

} // namespace ZEP

#endif // ZEP_VersionH
