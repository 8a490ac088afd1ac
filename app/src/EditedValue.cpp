#include "EditedValue.h"

#include <Pavix_ValidatingLineEdit.h>

bool EditedValue::read(Pavix::ValidatingLineEdit * edit, double & value) {
	if (!edit->isModified() || !edit->isValid())
		return false;
	value = edit->value();
	return true;
}
