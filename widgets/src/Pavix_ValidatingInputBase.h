#ifndef Pavix_ValidatingInputBaseH
#define Pavix_ValidatingInputBaseH

#include <limits>
#include <memory>
#include <optional>

#include <QString>

namespace Pavix {

class ValidatorBase;
class FormatterBase;

/*! Validation settings shared by the number inputs. The widgets parse and
	colour; this class only stores the settings and runs the range test.
*/
class ValidatingInputBase {
public:
	ValidatingInputBase();
	virtual ~ValidatingInputBase();

	ValidatingInputBase(const ValidatingInputBase &) = delete;
	ValidatingInputBase & operator=(const ValidatingInputBase &) = delete;

	/*! Sets both bounds, the invalid-state tool tip and both inclusive flags. */
	void setup(double minVal, double maxVal, const QString & toolTip,
			   bool minInclusive = false, bool maxInclusive = false);
	void setMinimum(double value, bool inclusive);
	void setMaximum(double value, bool inclusive);

	/*! Takes ownership; null removes (and deletes) the installed one. */
	void setValidator(ValidatorBase * validator);
	ValidatorBase * validator() const { return m_validator.get(); }

	/*! Takes ownership; null removes (and deletes) the installed one. */
	void setFormatter(FormatterBase * formatter);
	FormatterBase * formatter() const { return m_formatter.get(); }

	/*! Format 'e', 'E', 'f', 'g' or 'G'; any other character means automatic ('a'). */
	void setFormat(char format, int precision);
	char format() const { return m_format; }
	int precision() const { return m_precision; }

	void setAcceptOnlyInteger(bool acceptOnlyInteger) { m_acceptOnlyInteger = acceptOnlyInteger; }
	bool acceptOnlyInteger() const { return m_acceptOnlyInteger; }

	bool emptyAllowed() const { return m_emptyAllowed; }

	double minimum() const { return m_minValue; }
	double maximum() const { return m_maxValue; }
	bool minimumInclusive() const { return m_minInclusive; }
	bool maximumInclusive() const { return m_maxInclusive; }
	const QString & invalidToolTip() const { return m_toolTip; }

	/*! Range (or validator) test of a parsed number; records it as value() when it passes. */
	bool isValidImpl(double value) const;

	/*! The last number that passed the check (0 before any did). */
	double value() const { return m_value; }

protected:
	/*! Parses text as integer or as number; value is 0 when that fails. */
	bool parseNumber(const QString & text, double & value) const;
	/*! Empty test, parse and range test of a whole input text. */
	bool isValidText(const QString & text) const;
	/*! Tool tip of the invalid state: the validator's own, else the configured one. */
	QString invalidStateToolTip() const;
	/*! Tool tip for text that fails the check: why a number-like text is refused
		("1.800" in German has two readings), else invalidStateToolTip().
	*/
	QString invalidTextToolTip(const QString & text) const;
	/*! Why a number-like text is refused; empty when it is not refused for its form. */
	QString refusalReason(const QString & text) const;
	/*! The number as the widget shows it: formatter, else the number format. */
	QString formattedValue(double value, int automaticPrecision) const;

	/*! What the end of an edit leads to, the same in every input; nothing in one for whole
		numbers. */
	struct EndedEdit {
		/*! Why the number-like text is refused; empty otherwise. */
		QString					refusal;
		/*! The number in the interface locale, shown instead of a text that reads only
			in the C locale ("1.5" in German); none when the text stays. */
		std::optional<QString>	localeText;
	};
	EndedEdit endedEdit(const QString & text) const;

	double			m_minValue		= std::numeric_limits<double>::lowest();
	double			m_maxValue		= std::numeric_limits<double>::max();
	QString			m_toolTip;
	bool			m_minInclusive	= false;
	bool			m_maxInclusive	= false;
	bool			m_emptyAllowed	= false;
	bool			m_acceptOnlyInteger = false;
	std::unique_ptr<ValidatorBase>	m_validator;
	std::unique_ptr<FormatterBase>	m_formatter;
	char			m_format		= 'a';
	int				m_precision		= 0;
	/*! Updated by the const check, hence mutable. */
	mutable double	m_value			= 0;
};

} // namespace Pavix

#endif // Pavix_ValidatingInputBaseH
