#ifndef Pavix_LocaleH
#define Pavix_LocaleH

#include <QLocale>
#include <QString>
#include <QVariant>

namespace Pavix {

/*! Number locale of the user interface: the process's default locale without
	group separators. Construct one on the stack wherever a number is shown or read.
*/
class Locale : public QLocale {
public:
	/*! The default locale with OmitGroupSeparator and RejectGroupSeparator. */
	Locale();

	/*! Reads what the user typed: in this locale, then in the C locale; 0 with *ok
		false when neither reads it or the number is not finite. A text that is a number
		with this locale's group separators ("1.800" in German) is refused, also when the
		C locale reads it (1.8): the user may have meant either. ok may be null.
	*/
	double toDoubleWithFallback(const QString & text, bool * ok) const;

	/*! A model's edit value: text as toDoubleWithFallback reads it, any other value by its
		own conversion (the C text of the number 1.125 would read as grouped in German).
		0 with *ok false for no finite number. ok may be null. */
	double editValueToDouble(const QVariant & value, bool * ok) const;

	/*! Why toDoubleWithFallback refuses a text that looks like a number: the two readings
		of "1.800", or the form to type for "1.800,5"; empty for every other text.
	*/
	QString refusalReason(const QString & text) const;

	/*! True when toDoubleWithFallback reads text only through the C locale ("1.5" in
		German): such a text is shown again in this locale once it is accepted.
	*/
	bool readsOnlyAsC(const QString & text) const;

	/*! The number in this locale, general format with up to 15 significant digits. */
	QString shortText(double value) const;

private:
	/*! text as a number with this locale's group separators; false when it is none. */
	bool groupedReading(const QString & text, double & value) const;
};

} // namespace Pavix

#endif // Pavix_LocaleH
