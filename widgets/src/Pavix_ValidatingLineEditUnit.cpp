#include "Pavix_ValidatingLineEditUnit.h"
#include "ui_Pavix_ValidatingLineEditUnit.h"

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_Parameter.h>
#include <ZEP_UnitList.h>

#include "Pavix_ValidatingLineEdit.h"

namespace Pavix {

namespace {

ZEP::Exception unitMismatch(const ZEP::Unit & current, const ZEP::Unit & requested, const char * functionId) {
	return ZEP::Exception(ZEP::FormatString("Mismatching units, cannot relate unit if parameter '%1' "
											"to requested target unit '%2'.")
						  .arg(current.name()).arg(requested.name()), functionId);
}

} // namespace


ValidatingLineEditUnit::ValidatingLineEditUnit(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::ValidatingLineEditUnit)
{
	m_ui->setupUi(this);
	connect(m_ui->lineEdit, &ValidatingLineEdit::editingFinishedSuccessfully,
			this, &ValidatingLineEditUnit::editingFinishedSuccessfully);
	m_ui->labelUnit->setText(tr("unknown"));
}


ValidatingLineEditUnit::~ValidatingLineEditUnit() {
	emit unregister(this);
}


void ValidatingLineEditUnit::setup(const ZEP::Unit & unit, double minVal, double maxVal, const QString & toolTip,
								   bool minInclusive, bool maxInclusive)
{
	changeUnit(unit);
	m_ui->lineEdit->setup(minVal, maxVal, toolTip, minInclusive, maxInclusive);
}


bool ValidatingLineEditUnit::isValid() const {
	return m_ui->lineEdit->isValid();
}


bool ValidatingLineEditUnit::isValidNumber(double & val) const {
	return m_ui->lineEdit->isValidNumber(val);
}


void ValidatingLineEditUnit::setValidator(ValidatorBase * validator) {
	m_ui->lineEdit->setValidator(validator);
}


void ValidatingLineEditUnit::setReadOnly(bool readOnly) {
	m_ui->lineEdit->setReadOnly(readOnly);
}


void ValidatingLineEditUnit::setEmptyAllowed(bool allowed, const QString & placeholderText) {
	m_ui->lineEdit->setEmptyAllowed(allowed, placeholderText);
}


void ValidatingLineEditUnit::setValue(double value) {
	m_ui->lineEdit->setValue(value);
}


void ValidatingLineEditUnit::setText(const QString & text) {
	m_ui->lineEdit->setText(text);
}


void ValidatingLineEditUnit::setEnabled(bool enabled) {
	m_ui->lineEdit->setEnabled(enabled);
	m_ui->labelUnit->setEnabled(enabled);
}


ValidatingLineEdit * ValidatingLineEditUnit::edit() {
	return m_ui->lineEdit;
}


void ValidatingLineEditUnit::check() {
	m_ui->lineEdit->setText(m_ui->lineEdit->text());
}


void ValidatingLineEditUnit::setFromParameter(const ZEP::Parameter & p) {
	m_ui->lineEdit->setFromParameter(p, m_unit);
}


void ValidatingLineEditUnit::setFromParameterOrClear(const ZEP::Parameter & p) {
	m_ui->lineEdit->setFromParameterOrClear(p, m_unit);
}


void ValidatingLineEditUnit::setFromParameterOrDefault(const ZEP::Parameter & p, const ZEP::Parameter & defaultPara) {
	Q_ASSERT(p.name.empty() || p.IO_unit.base_id() == defaultPara.IO_unit.base_id());
	if (!p.name.empty())
		setFromParameter(p);
	else
		setFromParameter(defaultPara);
}


ZEP::Parameter ValidatingLineEditUnit::toParameter(const std::string & name) {
	QString txt = m_ui->lineEdit->text().trimmed();
	if (txt.isEmpty() && !m_ui->lineEdit->placeholderText().isEmpty())
		return ZEP::Parameter();
	double val;
	if (!m_ui->lineEdit->isValidNumber(val))
		return ZEP::Parameter();
	return ZEP::Parameter(name, val, m_unit);
}


double ValidatingLineEditUnit::value(const ZEP::Unit & unit) const {
	double val = m_ui->lineEdit->value();
	if (unit.id() == 0)
		return val;
	if (unit.base_id() != m_unit.base_id())
		throw unitMismatch(m_unit, unit, "[ValidatingLineEditUnit::value]");
	ZEP::UnitList::convert(m_unit, unit, val);
	return val;
}


void ValidatingLineEditUnit::changeUnit(const ZEP::Unit & unit) {
	if (m_unit.id() != 0) {
		if (unit.base_id() != m_unit.base_id())
			throw unitMismatch(m_unit, unit, "[ValidatingLineEditUnit::changeUnit]");
		// an empty field stands for the default and stays empty
		const QString txt = m_ui->lineEdit->text();
		if (!txt.trimmed().isEmpty() && txt != m_ui->lineEdit->placeholderText()) {
			double val = m_ui->lineEdit->value();
			ZEP::UnitList::convert(m_unit, unit, val);
			m_ui->lineEdit->setValue(val);
		}
	}
	m_unit = unit;
	m_ui->labelUnit->setText(QString::fromStdString(unit.name()));
}

} // namespace Pavix
