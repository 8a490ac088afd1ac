#include "EditedValue.h"

#include <cmath>

#include <ZEP_StringUtils.h>

#include <Pavix_Locale.h>
#include <Pavix_ValidatingLineEdit.h>

bool EditedValue::read(Pavix::ValidatingLineEdit * edit, double & value) {
	if (!edit->isModified() || !edit->isValid())
		return false;
	value = edit->value();
	return true;
}


bool EditedValue::take(Pavix::ValidatingLineEdit * edit, double & value) {
	if (!read(edit, value))
		return false;
	edit->setModified(false);
	return true;
}


QString EditedValue::text(double stored, double factor) {
	if (factor == 1)
		return number(stored);
	return text(stored, stored * factor, [factor](double typed) { return typed / factor; });
}


QString EditedValue::text(double stored, double shown, const std::function<double(double)> & toStored) {
	return number(ZEP::shortest_value_giving_back(shown, stored, toStored));
}


QString EditedValue::number(double v) {
	const double a = std::fabs(v);
	// 'g' would write 1000000 as 1e+06
	const char format = a == 0 || (a >= 1e-4 && a < 1e15) ? 'f' : 'g';
	return Pavix::Locale().toString(v, format, QLocale::FloatingPointShortest);
}
