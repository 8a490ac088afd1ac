/*
 * Converts between stored numbers and the text of number fields. Reading goes through read(),
 * which take() extends by clearing the edited mark; in the other direction both text() forms end
 * in number(), which alone decides the notation.
 */
#include "EditedValue.h"

#include <cmath>

#include <ZEP_StringUtils.h>

#include <Pavix_Locale.h>
#include <Pavix_ValidatingLineEdit.h>

bool EditedValue::read(Pavix::ValidatingLineEdit * edit, double & value) {
	// value stays untouched when false is returned.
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
	QString text = Pavix::Locale().toString(v, format, QLocale::FloatingPointShortest);
	if (format == 'f')
		return text;
	// the exponent as typed: 1e-5, not the padded 1e-05
	int digit = text.size();
	while (digit > 0 && text.at(digit - 1).isDigit())
		--digit;
	int zeros = 0;
	// Stops before the last digit, so an exponent never loses all its digits: 1e-05 gives 1e-5.
	while (digit + zeros < text.size() - 1 && text.at(digit + zeros) == QLatin1Char('0'))
		++zeros;
	// Digits are removed only behind a sign or letter, never from a text that consists of digits
	// alone.
	if (digit > 0 && !text.at(digit - 1).isDigit())
		text.remove(digit, zeros);
	return text;
}
