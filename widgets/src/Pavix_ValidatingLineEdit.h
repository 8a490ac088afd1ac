#ifndef Pavix_ValidatingLineEditH
#define Pavix_ValidatingLineEditH

#include <QLineEdit>

#include "Pavix_ValidatingInputBase.h"

class QTimer;

namespace ZEP {
	class Parameter;
	class Unit;
}

namespace Pavix {

/*! Number field that checks its text on every change, shows the result as its
	background colour and tool tip, and reports finished edits only for valid numbers.
*/
class ValidatingLineEdit : public QLineEdit, public ValidatingInputBase {
	Q_OBJECT
public:
	explicit ValidatingLineEdit(QWidget * parent = nullptr);
	~ValidatingLineEdit() override;

	// the validation base's hooks, not QLineEdit's QValidator
	using ValidatingInputBase::validator;
	/*! Takes ownership; no recolouring. */
	void setValidator(ValidatorBase * validator);

	void setDelayedUpdateEnabled(bool enabled);
	bool delayedUpdateEnabled() const { return m_delayedUpdate; }
	/*! Negative intervals count as 0; applies from the next timer start. */
	void setDelayedUpdateInterval(int ms);
	int delayedUpdateInterval() const { return m_delayedUpdateInterval; }

	/*! Parses the current text (no range test); value is 0 on failure. */
	bool isValidNumber(double & value) const;
	/*! Full check: empty allowed, parse and range (records value() when it passes). */
	bool isValid() const;

	void setEnabled(bool enabled);
	void setReadOnly(bool readOnly);
	void setEmptyAllowed(bool allowed, const QString & placeholderText);

	/*! Shows the trimmed text without emitting any signal, then recolours. */
	void setText(const QString & text);
	/*! Shows a number formatted by the formatter or the number format. */
	void setValue(double value);

	/*! p (or defaultPara when p is not set) in defaultPara's IO unit. */
	void setFromParameterOrDefault(const ZEP::Parameter & p, const ZEP::Parameter & defaultPara);
	/*! p in unit, or an empty field when p is not set or not convertible into unit. */
	void setFromParameterOrClear(const ZEP::Parameter & p, const ZEP::Unit & unit);
	/*! p in targetUnit, an empty field when p is not set; throws ZEP::Exception
		when p's unit cannot be converted into targetUnit.
	*/
	void setFromParameter(const ZEP::Parameter & p, const ZEP::Unit & targetUnit);

signals:
	/*! A finished edit (Return or focus loss) with a valid number. */
	void editingFinishedSuccessfully();
	/*! The user paused typing (delayed update) with a valid number. */
	void delayedEditingFinishedSuccessfully();

protected:
	void changeEvent(QEvent * event) override;

private slots:
	void onEditingFinished();
	void onTextChanged(const QString & text);
	void onTextEdited(const QString & text);
	void onDelayedUpdateTimeout();

private:
	void setBaseColor(const QString & color);
	/*! At the end of an edit: a number read through the C locale ("1.5" in German) is
		shown in the interface locale; a refused number-like text gets its reason shown.
	*/
	void showTypedNumberInLocale();

	QTimer	*m_delayedUpdateTimer = nullptr;
	bool	m_delayedUpdate = false;
	int		m_delayedUpdateInterval = 250;
	bool	m_editingFinishedGuard = false;
};

} // namespace Pavix

#endif // Pavix_ValidatingLineEditH
