#ifndef Pavix_ValueInputComboBoxH
#define Pavix_ValueInputComboBoxH

#include <string>

#include <QComboBox>

#include "Pavix_ValidatingInputBase.h"

namespace ZEP {
	class Parameter;
}

namespace Pavix {

/*! Editable combo box for a number: typed, or picked from items whose
	Qt::UserRole data carry the number. Validates and colours like the
	validating line edit.
*/
class ValueInputComboBox : public QComboBox, public ValidatingInputBase {
	Q_OBJECT
public:
	explicit ValueInputComboBox(QWidget * parent = nullptr);
	~ValueInputComboBox() override;

	// the validation base's hooks, not QComboBox's QValidator
	using ValidatingInputBase::validator;
	using ValidatingInputBase::setValidator;

	/*! Sets the return-pressed flag on Return/Enter; never consumes an event. */
	bool eventFilter(QObject * watched, QEvent * event) override;

	/*! Parses the current text (no range test). */
	bool isValidNumber(double & value) const;
	/*! Full check: empty allowed, parse and range (records value() when it passes). */
	bool isValid() const;
	/*! The current text as a number (interface locale, then C locale), 0 otherwise. */
	double value() const;

	void setValue(double value);
	/*! p in the unit named unitName, or defaultValue when p is not set; never throws. */
	void setFromParameter(const ZEP::Parameter & p, const std::string & unitName, double defaultValue);
	void setEnabled(bool enabled);

	/*! Interactive range check with an error message box; a disabled box passes. */
	bool check(double minVal, double maxVal, bool minInclusive, bool maxInclusive, const QString & errorMessage);

signals:
	void editingFinishedSuccessfully();

public slots:
	/*! Sets the text without emitting the box's signals, then recolours. */
	void setCurrentText(const QString & text);

private slots:
	void onEditingFinished();
	void onCurrentTextChanged(const QString & text);
	void onActivated(int index);

private:
	/*! At the end of an edit: a number read through the C locale is shown in the
		interface locale; a refused number-like text gets its reason shown. */
	void showTypedNumberInLocale();

	bool	m_returnPressed = false;
};

} // namespace Pavix

#endif // Pavix_ValueInputComboBoxH
