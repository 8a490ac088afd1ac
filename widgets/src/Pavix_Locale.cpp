#include "Pavix_Locale.h"

#include <cmath>

namespace Pavix {

Locale::Locale() {
	setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
}


double Locale::toDoubleWithFallback(const QString & text, bool * ok) const {
	bool dummy;
	if (ok == nullptr)
		ok = &dummy;
	// "inf" and "nan" parse in both locales, but no input may store them
	double val = toDouble(text, ok);
	if (*ok && std::isfinite(val))
		return val;
	val = text.toDouble(ok);
	if (*ok && std::isfinite(val))
		return val;
	*ok = false;
	return 0;
}

} // namespace Pavix
