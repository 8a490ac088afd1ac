#include "EditedValue.h"

#include <ZEP_StringUtils.h>

#include <Pavix_Locale.h>
#include <Pavix_ValidatingLineEdit.h>

bool EditedValue::read(Pavix::ValidatingLineEdit * edit, double & value) {
	if (!edit->isModified() || !edit->isValid())
		return false;
	value = edit->value();
	return true;
}


QString EditedValue::text(double stored, double factor) {
	const double shown = factor == 1 ? stored
		: ZEP::shortest_value_giving_back(stored * factor, stored, [factor](double typed) { return typed / factor; });
	return Pavix::Locale().toString(shown, 'g', QLocale::FloatingPointShortest);
}
