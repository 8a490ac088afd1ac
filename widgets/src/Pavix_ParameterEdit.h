#ifndef Pavix_ParameterEditH
#define Pavix_ParameterEditH

#include <QString>

#include <ZEP_Unit.h>

#include "Pavix_ValidatingLineEdit.h"

class QComboBox;

namespace ZEP {
	class Parameter;
}

namespace Pavix {

/*! Number field for one parameter whose unit is picked in a buddy combo box.
	Choosing another unit converts the shown number.
*/
class ParameterEdit : public ValidatingLineEdit {
	Q_OBJECT
public:
	explicit ParameterEdit(QWidget * parent = nullptr);
	~ParameterEdit() override;

	/*! Range and message of the validation (in whatever unit is selected), then the buddy combo. */
	void setup(QComboBox * unitCombo, const ZEP::Unit & unit, double minVal, double maxVal, const QString & toolTip,
			   bool minInclusive = false, bool maxInclusive = false);

	/*! Attaches the combo (not owned) and fills it with the units convertible to unit;
		a previous combo is disconnected, not cleared. Null detaches. */
	void setBuddyUnitCombo(QComboBox * unitCombo, const ZEP::Unit & unit);

	/*! Appends one item per unit convertible to unit (unit included): text the unit's
		name, user data its id. */
	static void populateUnitCombo(QComboBox * combo, const ZEP::Unit & unit);

	/*! Selects unit in the combo without signalling; throws when there is no combo or
		the unit is not listed. */
	void setUnit(const ZEP::Unit & unit);

	ZEP::Unit currentUnit() const { return m_unit; }

	void setEnabled(bool enabled);

	/*! p in its own unit (selected in the combo); an empty field when p is not set or
		cannot be shown. */
	void setFromParameter(const ZEP::Parameter & p);
	/*! As above, with unit as the edit's unit when there is no combo. */
	void setFromParameter(const ZEP::Parameter & p, const ZEP::Unit & unit);
	/*! p in unit, or defaultValue when p is not set or cannot be shown. */
	void setFromParameter(const ZEP::Parameter & p, double defaultValue, const ZEP::Unit & unit);

	/*! The content as parameter in the current unit; an empty parameter for invalid,
		empty (with placeholder) or unreadable content. */
	ZEP::Parameter toParameter(const char * name) const;

public slots:
	void unitChanged(QString unit);

private:
	QComboBox	*m_unitComboBox = nullptr;
	ZEP::Unit	m_unit;
};

} // namespace Pavix

#endif // Pavix_ParameterEditH
