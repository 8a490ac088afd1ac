#ifndef Pavix_ConversionsH
#define Pavix_ConversionsH

#include <string>

#include <QString>

namespace ZEP {
	class Parameter;
}

namespace Pavix {

/*! The number in text as Locale::toDoubleWithFallback reads it; 0 (with *ok false)
	when it reads none. ok may be null. */
double QString2Double(const QString & text, bool * ok = nullptr);

/*! "value unit" in the parameter's IO unit (6 significant digits, user interface
	locale), or "value -" for a parameter without unit. */
QString parameter2String(const ZEP::Parameter & p);

/*! Reads a "value unit" text into p under name; false (p unchanged) for anything
	but exactly a number and a known unit name. */
bool QString2Parameter(const QString & text, const std::string & name, ZEP::Parameter & p);

} // namespace Pavix

#endif // Pavix_ConversionsH
