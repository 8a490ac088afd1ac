#ifndef Pavix_ValidatingLineEditUnitH
#define Pavix_ValidatingLineEditUnitH

#include <memory>
#include <string>

#include <QWidget>

#include <ZEP_Unit.h>

#include "Pavix_ValidatingInputBase.h"

namespace ZEP {
	class Parameter;
}

namespace Pavix {

namespace Ui {
	class ValidatingLineEditUnit;
}

class ValidatingLineEdit;
class ValidatorBase;

/*! Number field with a label showing the unit of the number. Changing the unit
	converts the shown number; parameters are shown in and read back in that unit.
	The validation settings in effect are those of the embedded line edit.
*/
class ValidatingLineEditUnit : public QWidget, public ValidatingInputBase {
	Q_OBJECT
public:
	explicit ValidatingLineEditUnit(QWidget * parent = nullptr);
	/*! Emits unregister(this) first, so that managers forget the edit. */
	~ValidatingLineEditUnit() override;

	/*! Takes the unit, then sets range and message of the line edit (range in unit,
		not converted by later unit changes). */
	void setup(const ZEP::Unit & unit, double minVal, double maxVal, const QString & toolTip,
			   bool minInclusive = false, bool maxInclusive = false);

	bool isValid() const;
	bool isValidNumber(double & val) const;
	/*! The line edit takes ownership. */
	void setValidator(ValidatorBase * validator);
	void setReadOnly(bool readOnly);
	void setEmptyAllowed(bool allowed, const QString & placeholderText);
	void setValue(double value);
	void setText(const QString & text);
	void setEnabled(bool enabled);

	ValidatingLineEdit * edit();

	/*! Sets the current text again: trims, validates and recolours. */
	void check();

	/*! p in the current unit, an empty field when p is not set; throws when the units do not relate. */
	void setFromParameter(const ZEP::Parameter & p);
	/*! p in the current unit, an empty field when p is not set or its unit does not relate. */
	void setFromParameterOrClear(const ZEP::Parameter & p);
	/*! p when set, else defaultPara (both must share one base unit). */
	void setFromParameterOrDefault(const ZEP::Parameter & p, const ZEP::Parameter & defaultPara);

	/*! The shown number as parameter in the current unit; an empty parameter for an
		empty field or unreadable text. No range check. */
	ZEP::Parameter toParameter(const std::string & name);

	/*! The last valid number in unit (in the current unit for "undefined");
		throws when unit does not relate to the current unit. */
	double value(const ZEP::Unit & unit) const;

public slots:
	/*! Switches the unit and converts the shown number; throws for a unit of another
		base unit (nothing changes then). */
	void changeUnit(const ZEP::Unit & unit);

signals:
	void editingFinishedSuccessfully();
	void unregister(ValidatingLineEditUnit * myself);

private:
	std::unique_ptr<Ui::ValidatingLineEditUnit>	m_ui;
	ZEP::Unit					m_unit;
};

} // namespace Pavix

#endif // Pavix_ValidatingLineEditUnitH
