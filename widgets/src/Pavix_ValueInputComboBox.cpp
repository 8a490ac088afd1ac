#include "Pavix_ValueInputComboBox.h"

#include <exception>

#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>

#include <ZEP_Exception.h>
#include <ZEP_Parameter.h>
#include <ZEP_Unit.h>

#include "Pavix_Locale.h"
#include "Pavix_RefusalToolTip.h"
#include "Pavix_Style.h"
#include "Pavix_ValidatorBase.h"

namespace Pavix {

namespace {

QString numberText(double v) {
	return QString("%L1").arg(v, 0, 'g', -1);
}

} // namespace


ValueInputComboBox::ValueInputComboBox(QWidget * parent) :
	QComboBox(parent)
{
	QPalette pal = palette();
	pal.setColor(QPalette::Base, QColor(Style::EditFieldBackground));
	setPalette(pal);
	setEditable(true);
	lineEdit()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
	connect(lineEdit(), &QLineEdit::editingFinished, this, &ValueInputComboBox::onEditingFinished);
	connect(this, QOverload<int>::of(&QComboBox::activated), this, &ValueInputComboBox::onActivated);
	connect(this, &QComboBox::currentTextChanged, this, &ValueInputComboBox::onCurrentTextChanged);
	installEventFilter(this);
	lineEdit()->installEventFilter(this);
}


ValueInputComboBox::~ValueInputComboBox() {
}


bool ValueInputComboBox::eventFilter(QObject * watched, QEvent * event) {
	if (event->type() == QEvent::KeyPress) {
		int key = static_cast<QKeyEvent*>(event)->key();
		if (key == Qt::Key_Return || key == Qt::Key_Enter) {
			// A typed Return activates once in the line edit and, travelling on to the
			// box, once more when the box hands it back to the line edit: each pass
			// arms the flag for the activation that follows it.
			if (watched == lineEdit() || watched == this)
				m_returnPressed = true;
		}
	}
	return false;
}


bool ValueInputComboBox::isValidNumber(double & value) const {
	return parseNumber(currentText(), value);
}


bool ValueInputComboBox::isValid() const {
	return isValidText(currentText());
}


double ValueInputComboBox::value() const {
	bool ok;
	return Locale().toDoubleWithFallback(currentText(), &ok);
}


void ValueInputComboBox::setValue(double value) {
	setCurrentText(formattedValue(value, 6));
	if (lineEdit()->isReadOnly() || !isEnabled())
		m_value = value;
}


void ValueInputComboBox::setFromParameter(const ZEP::Parameter & p, const std::string & unitName, double defaultValue) {
	if (p.name.empty()) {
		setEditText(numberText(defaultValue));
		return;
	}
	double v;
	try {
		v = p.get_value(ZEP::Unit(unitName));
	}
	catch (std::exception &) {	// ZEP::Exception included: fall back to the stored value
		v = p.value;
	}
	setEditText(numberText(v));
}


void ValueInputComboBox::setEnabled(bool enabled) {
	QComboBox::setEnabled(enabled);
	onCurrentTextChanged(currentText());
}


bool ValueInputComboBox::check(double minVal, double maxVal, bool minInclusive, bool maxInclusive,
							   const QString & errorMessage)
{
	if (!isEnabled())
		return true;
	bool ok;
	double val = Locale().toDoubleWithFallback(currentText(), &ok);
	if (!ok) {
		QMessageBox::critical(this, tr("Input error"), tr("A valid numeric number is needed."), QMessageBox::Ok);
		setFocus(Qt::OtherFocusReason);
		return false;
	}
	if (val < minVal || (val == minVal && !minInclusive) ||
		val > maxVal || (val == maxVal && !maxInclusive))
	{
		QMessageBox::critical(this, tr("Input error"), errorMessage, QMessageBox::Ok);
		setFocus(Qt::OtherFocusReason);
		return false;
	}
	return true;
}


void ValueInputComboBox::setCurrentText(const QString & text) {
	blockSignals(true);
	QComboBox::setCurrentText(text);
	blockSignals(false);
	onCurrentTextChanged(currentText());
}


void ValueInputComboBox::onEditingFinished() {
	showTypedNumberInLocale();
	if (isValid())
		emit editingFinishedSuccessfully();
}


void ValueInputComboBox::showTypedNumberInLocale() {
	const EndedEdit e = endedEdit(currentText());
	showRefusal(this, e.refusal);
	if (e.localeText)
		setCurrentText(*e.localeText);
}


void ValueInputComboBox::onCurrentTextChanged(const QString & /*text*/) {
	if (!isEnabled()) {
		setPalette(QPalette());
		setToolTip(QString());
		return;
	}
	QPalette pal;
	if (isValid()) {
		pal.setColor(QPalette::Base, QColor(Style::EditFieldBackground));
		setPalette(pal);
		setToolTip(QString());
		return;
	}
	pal.setColor(QPalette::Base, QColor(Style::ErrorEditFieldBackground));
	setPalette(pal);
	setToolTip(invalidTextToolTip(currentText()));
}


void ValueInputComboBox::onActivated(int index) {
	if (m_returnPressed) {
		// the activation that Return causes must not replace the typed number
		m_returnPressed = false;
		return;
	}
	if (index >= 0 && index < count())
		setEditText(numberText(itemData(index, Qt::UserRole).toDouble()));
}

} // namespace Pavix
