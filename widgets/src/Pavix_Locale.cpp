#include "Pavix_Locale.h"

namespace Pavix {

Locale::Locale() {
	setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
}


double Locale::toDoubleWithFallback(const QString & text, bool * ok) const {
	bool dummy;
	if (ok == nullptr)
		ok = &dummy;
	double val = toDouble(text, ok);
	if (*ok)
		return val;
	val = text.toDouble(ok);
	if (*ok)
		return val;
	return 0;
}

} // namespace Pavix
