#ifndef Pavix_LocaleH
#define Pavix_LocaleH

#include <QLocale>
#include <QString>

namespace Pavix {

/*! Number locale of the user interface: the process's default locale without
	group separators. Construct one on the stack wherever a number is shown or read.
*/
class Locale : public QLocale {
public:
	/*! The default locale with OmitGroupSeparator and RejectGroupSeparator. */
	Locale();

	/*! Reads text in this locale, then in the C locale; 0 with *ok false when
		neither reads it or the number is not finite. ok may be null.
	*/
	double toDoubleWithFallback(const QString & text, bool * ok) const;
};

} // namespace Pavix

#endif // Pavix_LocaleH
