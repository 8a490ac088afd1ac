#include "Pavix_ParameterEdit.h"

#include <vector>

#include <QComboBox>
#include <QSignalBlocker>

#include <ZEP_Exception.h>
#include <ZEP_Parameter.h>
#include <ZEP_UnitList.h>

namespace Pavix {

namespace {

/*! The unit named by a combo text; false for a name the unit table does not hold. */
bool unitFromName(const QString & name, ZEP::Unit & unit) {
	try {
		unit = ZEP::Unit(name.toStdString());
		return true;
	}
	catch (...) {
		return false;
	}
}

} // namespace


ParameterEdit::ParameterEdit(QWidget * parent) :
	ValidatingLineEdit(parent)
{
}


ParameterEdit::~ParameterEdit() {
}


void ParameterEdit::setup(QComboBox * unitCombo, const ZEP::Unit & unit, double minVal, double maxVal,
						  const QString & toolTip, bool minInclusive, bool maxInclusive)
{
	ValidatingInputBase::setup(minVal, maxVal, toolTip, minInclusive, maxInclusive);
	setBuddyUnitCombo(unitCombo, unit);
}


void ParameterEdit::setBuddyUnitCombo(QComboBox * unitCombo, const ZEP::Unit & unit) {
	if (m_unitComboBox != nullptr)
		disconnect(m_unitComboBox, &QComboBox::currentTextChanged, this, &ParameterEdit::unitChanged);
	m_unitComboBox = unitCombo;
	if (m_unitComboBox == nullptr)
		return;
	// filled before connecting, so filling converts nothing
	m_unitComboBox->clear();
	populateUnitCombo(m_unitComboBox, unit);
	connect(m_unitComboBox, &QComboBox::currentTextChanged, this, &ParameterEdit::unitChanged);
}


void ParameterEdit::populateUnitCombo(QComboBox * combo, const ZEP::Unit & unit) {
	std::vector<ZEP::Unit> units;
	ZEP::UnitList::instance().convertible_units(units, unit, false);
	for (const ZEP::Unit & u : units)
		combo->addItem(QString::fromStdString(u.name()), QVariant(u.id()));
}


void ParameterEdit::setUnit(const ZEP::Unit & unit) {
	const char * const FUNC_ID = "[ParameterEdit::setUnit]";
	if (m_unitComboBox == nullptr)
		throw ZEP::Exception("UnitCombo buddy not set.", FUNC_ID);
	int found = -1;
	{
		QSignalBlocker blocker(m_unitComboBox);
		for (int i = 0; i < m_unitComboBox->count(); ++i) {
			if (m_unitComboBox->itemData(i).toUInt() == unit.id()) {
				found = i;
				m_unitComboBox->setCurrentIndex(i);
				break;
			}
		}
	}
	if (found == -1)
		throw ZEP::Exception("Invalid unit, does not match list of possible units.", FUNC_ID);
}


void ParameterEdit::setEnabled(bool enabled) {
	if (m_unitComboBox != nullptr)
		m_unitComboBox->setEnabled(enabled);
	ValidatingLineEdit::setEnabled(enabled);
}


void ParameterEdit::setFromParameter(const ZEP::Parameter & p) {
	m_unit = ZEP::Unit();
	if (m_unitComboBox != nullptr) {
		ZEP::Unit comboUnit;
		if (unitFromName(m_unitComboBox->currentText(), comboUnit))
			m_unit = comboUnit;
	}
	if (p.name.empty()) {
		setText(QString());
		return;
	}
	try {
		double val = p.get_value(p.IO_unit);
		if (m_unitComboBox != nullptr) {
			setUnit(p.IO_unit);
			m_unit = p.IO_unit;
		}
		setValue(val);
	}
	catch (ZEP::Exception &) {
		setText(QString());
	}
}


void ParameterEdit::setFromParameter(const ZEP::Parameter & p, const ZEP::Unit & unit) {
	m_unit = unit;
	if (p.name.empty()) {
		setText(QString());
		return;
	}
	try {
		double val;
		if (m_unitComboBox != nullptr) {
			val = p.get_value(p.IO_unit);
			setUnit(p.IO_unit);
			m_unit = p.IO_unit;
		}
		else {
			// without a combo the number must be shown in the edit's unit
			val = p.get_value(unit);
		}
		setValue(val);
	}
	catch (ZEP::Exception &) {
		setText(QString());
	}
}


void ParameterEdit::setFromParameter(const ZEP::Parameter & p, double defaultValue, const ZEP::Unit & unit) {
	m_unit = unit;
	if (p.name.empty()) {
		setValue(defaultValue);
		setUnit(unit);
		return;
	}
	try {
		p.get_value(unit); // p must relate to unit
		// the number follows the unit that is selected
		double val = p.get_value(p.IO_unit);
		setUnit(p.IO_unit);
		m_unit = p.IO_unit;
		setValue(val);
	}
	catch (ZEP::Exception &) {
		// the default is given in unit, so number and unit must agree again
		m_unit = unit;
		if (m_unitComboBox != nullptr) {
			try {
				setUnit(unit);
			}
			catch (ZEP::Exception &) {
			}
		}
		setValue(defaultValue);
	}
}


ZEP::Parameter ParameterEdit::toParameter(const char * name) const {
	if (!isValid())
		return ZEP::Parameter();
	if (text().trimmed().isEmpty() && !placeholderText().isEmpty())
		return ZEP::Parameter();
	double val;
	if (!isValidNumber(val))
		return ZEP::Parameter();
	try {
		return ZEP::Parameter(name, val, m_unit);
	}
	catch (...) {
		return ZEP::Parameter();
	}
}


void ParameterEdit::unitChanged(QString unit) {
	ZEP::Unit newUnit;
	if (!unitFromName(unit, newUnit))
		return;
	double val;
	if (isValidNumber(val)) {
		// without a unit yet (or for an unrelated one) the number stands as it is, taken in the new unit
		if (m_unit.id() != 0 && m_unit.base_id() == newUnit.base_id()) {
			try {
				ZEP::UnitList::convert(m_unit, newUnit, val);
				const QSignalBlocker blocker(this);
				setValue(val);
			}
			catch (...) {
			}
		}
	}
	// the edit's unit follows the combo even when there is nothing to convert, or a
	// number typed later would be read in the wrong unit
	m_unit = newUnit;
	if (isValidNumber(val) && isValid())
		emit editingFinishedSuccessfully();
}

} // namespace Pavix
