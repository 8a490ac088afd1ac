/*
 * Checks and formats the numbers typed into an input. isValidText() parses the text and hands the
 * number to isValidImpl(), which asks the installed validator or else tests the bounds, and
 * remembers a number that passes. For a failing text the tool tip gives the reason its form is
 * refused, if there is one, before any general hint. Changing bounds, validator or format does not
 * check the stored value again.
 */
#include "Pavix_ValidatingInputBase.h"

#include <cmath>

#include <QLocale>

#include "Pavix_FormatterBase.h"
#include "Pavix_Locale.h"
#include "Pavix_ValidatorBase.h"

namespace Pavix {

ValidatingInputBase::ValidatingInputBase() {
}


ValidatingInputBase::~ValidatingInputBase() = default;


void ValidatingInputBase::setup(double minVal, double maxVal, const QString & toolTip,
								bool minInclusive, bool maxInclusive)
{
	m_minValue = minVal;
	m_maxValue = maxVal;
	m_toolTip = toolTip;
	m_minInclusive = minInclusive;
	m_maxInclusive = maxInclusive;
}


void ValidatingInputBase::setMinimum(double value, bool inclusive) {
	m_minValue = value;
	m_minInclusive = inclusive;
}


void ValidatingInputBase::setMaximum(double value, bool inclusive) {
	m_maxValue = value;
	m_maxInclusive = inclusive;
}


void ValidatingInputBase::setValidator(ValidatorBase * validator) {
	// Resetting a unique_ptr to the pointer it already holds would delete the object and keep a
	// dangling pointer.
	if (validator != m_validator.get())
		m_validator.reset(validator);
}


void ValidatingInputBase::setFormatter(FormatterBase * formatter) {
	if (formatter != m_formatter.get())
		m_formatter.reset(formatter);
}


void ValidatingInputBase::setFormat(char format, int precision) {
	m_precision = precision;
	switch (format) {
		case 'e' : case 'E' : case 'f' : case 'g' : case 'G' :
			m_format = format; break;
		default:
			// In automatic mode the stored precision has no effect; formattedValue() uses the one
			// its caller passes.
			m_format = 'a';
	}
}


bool ValidatingInputBase::isValidImpl(double value) const {
	bool ok;
	if (m_validator != nullptr) {
		ok = m_validator->isValid(value);
	}
	else {
		// NaN slips through every comparison; it is never a usable number
		ok = !std::isnan(value);
		// With a minimum of 0, the value 0 passes only if the bound is inclusive.
		if (m_minInclusive ? value < m_minValue : value <= m_minValue)
			ok = false;
		if (m_maxInclusive ? value > m_maxValue : value >= m_maxValue)
			ok = false;
	}
	if (ok)
		m_value = value;
	return ok;
}



bool ValidatingInputBase::parseNumber(const QString & text, double & value) const {
	bool ok = false;
	if (m_acceptOnlyInteger) {
		// Fractions and numbers beyond the range of int fail here too.
		int v = QLocale().toInt(text, &ok);
		value = ok ? v : 0;
	}
	else {
		value = Locale().toDoubleWithFallback(text, &ok);
		if (!ok)
			value = 0;
	}
	return ok;
}


bool ValidatingInputBase::isValidText(const QString & text) const {
	// An allowed empty text returns before the range test, so value() keeps the last number that
	// passed.
	if (m_emptyAllowed && text.trimmed().isEmpty())
		return true;
	double val;
	if (!parseNumber(text, val))
		return false;
	return isValidImpl(val);
}


QString ValidatingInputBase::invalidStateToolTip() const {
	QString tip;
	if (m_validator != nullptr)
		tip = m_validator->toolTip();
	if (tip.isEmpty())
		tip = m_toolTip;
	return tip;
}


QString ValidatingInputBase::refusalReason(const QString & text) const {
	// Whole numbers are parsed by QLocale alone, so the refusal rules of Locale do not apply to
	// them.
	if (m_acceptOnlyInteger)
		return QString();
	return Locale().refusalReason(text);
}


QString ValidatingInputBase::invalidTextToolTip(const QString & text) const {
	const QString reason = refusalReason(text);
	return reason.isEmpty() ? invalidStateToolTip() : reason;
}


QString ValidatingInputBase::formattedValue(double value, int automaticPrecision) const {
	if (m_formatter != nullptr)
		return m_formatter->formatted(value);
	if (m_format == 'a')
		return Locale().toString(value, 'g', automaticPrecision);
	return Locale().toString(value, m_format, m_precision);
}


ValidatingInputBase::EndedEdit ValidatingInputBase::endedEdit(const QString & text) const {
	EndedEdit e;
	if (m_acceptOnlyInteger)
		return e;
	e.refusal = refusalReason(text);
	if (!e.refusal.isEmpty())
		return e;
	double v;
	// Only parsing is required here, not the range test, so an out-of-range number is rewritten as
	// well and value() stays unchanged. In German, "1.5" becomes "1,5" in automatic format; its 15
	// significant digits preserve typed decimals of up to that length.
	if (Locale().readsOnlyAsC(text) && parseNumber(text, v))
		e.localeText = formattedValue(v, 15);
	return e;
}

} // namespace Pavix
