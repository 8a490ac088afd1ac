#include "Pavix_ValidatingLineEdit.h"

#include <QColor>
#include <QEvent>
#include <QLocale>
#include <QPalette>
#include <QTimer>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_Parameter.h>
#include <ZEP_Unit.h>

#include "Pavix_FormatterBase.h"
#include "Pavix_RefusalToolTip.h"
#include "Pavix_Style.h"
#include "Pavix_ValidatorBase.h"

namespace Pavix {

ValidatingLineEdit::ValidatingLineEdit(QWidget * parent) :
	QLineEdit(parent),
	m_delayedUpdateTimer(new QTimer(this))
{
	setBaseColor(Style::EditFieldBackground);
	setAlignment(Qt::AlignRight | Qt::AlignVCenter);
	m_delayedUpdateTimer->setSingleShot(true);
	connect(this, &QLineEdit::textChanged, this, &ValidatingLineEdit::onTextChanged);
	connect(this, &QLineEdit::textEdited, this, &ValidatingLineEdit::onTextEdited);
	connect(this, &QLineEdit::editingFinished, this, &ValidatingLineEdit::onEditingFinished);
	connect(m_delayedUpdateTimer, &QTimer::timeout, this, &ValidatingLineEdit::onDelayedUpdateTimeout);
}


ValidatingLineEdit::~ValidatingLineEdit() {
}


void ValidatingLineEdit::setValidator(ValidatorBase * validator) {
	ValidatingInputBase::setValidator(validator);
}


void ValidatingLineEdit::setDelayedUpdateEnabled(bool enabled) {
	m_delayedUpdate = enabled;
	if (!enabled)
		m_delayedUpdateTimer->stop();
}


void ValidatingLineEdit::setDelayedUpdateInterval(int ms) {
	m_delayedUpdateInterval = ms < 0 ? 0 : ms;
}


bool ValidatingLineEdit::isValidNumber(double & value) const {
	return parseNumber(text(), value);
}


bool ValidatingLineEdit::isValid() const {
	return isValidText(text());
}


void ValidatingLineEdit::setEnabled(bool enabled) {
	QLineEdit::setEnabled(enabled);
	onTextChanged(QString());
	update();
}


void ValidatingLineEdit::setReadOnly(bool readOnly) {
	QLineEdit::setReadOnly(readOnly);
	onTextChanged(QString());
}


void ValidatingLineEdit::setEmptyAllowed(bool allowed, const QString & placeholderText) {
	m_emptyAllowed = allowed;
	setPlaceholderText(placeholderText);
	onTextChanged(QString());
}


void ValidatingLineEdit::setText(const QString & text) {
	blockSignals(true);
	QLineEdit::setText(text.trimmed());
	blockSignals(false);
	onTextChanged(QString());
}


void ValidatingLineEdit::setValue(double value) {
	setText(formattedValue(value, 15));
	// no check runs in these states, so the value is taken as given
	if (isReadOnly() || !isEnabled())
		m_value = value;
}


void ValidatingLineEdit::setFromParameterOrDefault(const ZEP::Parameter & p, const ZEP::Parameter & defaultPara) {
	if (p.name.empty())
		setValue(defaultPara.get_value(defaultPara.IO_unit));
	else
		setValue(p.get_value(defaultPara.IO_unit));
}


void ValidatingLineEdit::setFromParameterOrClear(const ZEP::Parameter & p, const ZEP::Unit & unit) {
	if (!p.name.empty() && p.IO_unit.base_id() == unit.base_id())
		setValue(p.get_value(unit));
	else
		setText(QString());
}


void ValidatingLineEdit::setFromParameter(const ZEP::Parameter & p, const ZEP::Unit & targetUnit) {
	if (p.name.empty()) {
		setText(QString());
		return;
	}
	if (p.IO_unit.base_id() != targetUnit.base_id())
		throw ZEP::Exception(ZEP::FormatString("Mismatching units, cannot relate unit if parameter '%1' "
											   "to requested target unit '%2'.")
							 .arg(p.IO_unit.name()).arg(targetUnit.name()),
							 "[ValidatingLineEdit::setFromParameter]");
	setValue(p.get_value(targetUnit));
}


void ValidatingLineEdit::changeEvent(QEvent * event) {
	QLineEdit::changeEvent(event);
	if (event->type() == QEvent::EnabledChange)
		onTextChanged(QString());
}


void ValidatingLineEdit::onEditingFinished() {
	showTypedNumberInLocale();
	if (m_editingFinishedGuard)
		return;
	m_editingFinishedGuard = true;
	if (m_delayedUpdate && m_delayedUpdateTimer->isActive()) {
		m_delayedUpdateTimer->stop();
		if (isValid())
			emit delayedEditingFinishedSuccessfully();
	}
	if (isValid())
		emit editingFinishedSuccessfully();
	// Return followed by the focus loss it causes must count as one edit
	QTimer::singleShot(100, Qt::PreciseTimer, this, [this]() { m_editingFinishedGuard = false; });
}


void ValidatingLineEdit::onTextChanged(const QString & /*text*/) {
	if (!isEnabled()) {
		setPalette(QPalette());
		setToolTip(QString());
		return;
	}
	if (isReadOnly()) {
		setBaseColor(Style::ReadOnlyEditFieldBackground);
		setToolTip(QString());
		return;
	}
	if (isValid()) {
		setBaseColor(Style::EditFieldBackground);
		setToolTip(QString());
		return;
	}
	setBaseColor(Style::ErrorEditFieldBackground);
	setToolTip(invalidTextToolTip(text()));
}


void ValidatingLineEdit::showTypedNumberInLocale() {
	if (isReadOnly())
		return;
	const EndedEdit e = endedEdit(text());
	showRefusal(this, e.refusal);
	if (!e.localeText)
		return;
	// the handlers after this one ask whether the user changed the text
	const bool modified = isModified();
	setText(*e.localeText);
	setModified(modified);
}


void ValidatingLineEdit::onTextEdited(const QString & /*text*/) {
	if (m_delayedUpdate)
		m_delayedUpdateTimer->start(m_delayedUpdateInterval);
}


void ValidatingLineEdit::onDelayedUpdateTimeout() {
	if (m_delayedUpdate && isValid())
		emit delayedEditingFinishedSuccessfully();
}


void ValidatingLineEdit::setBaseColor(const QString & color) {
	QPalette pal = palette();
	pal.setColor(QPalette::Base, QColor(color));
	setPalette(pal);
}

} // namespace Pavix
