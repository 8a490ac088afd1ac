/*
 * Keeps a spin box index and a coordinate field in step over one sorted list. A typed number goes
 * from onEditingFinished through setValue, which finds the nearest coordinate, to setIndex, which
 * updates both fields. A step of the spin box goes through onIndexChanged and only rewrites the
 * field. The spin box holds the selected index; m_minIndex and m_maxIndex mark the ends of the
 * value range and are -1 while the list is unusable. Call set() first, then setIndex() to show a
 * coordinate.
 */
#include "Pavix_CoordinateIndexEdit.h"
#include "ui_Pavix_CoordinateIndexEdit.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QEvent>

#include <ZEP_Exception.h>

#include "Pavix_ValidatingLineEdit.h"

namespace Pavix {

CoordinateIndexEdit::CoordinateIndexEdit(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::CoordinateIndexEdit)
{
	m_ui->setupUi(this);
	connect(m_ui->lineEdit, &QLineEdit::editingFinished, this, &CoordinateIndexEdit::onEditingFinished);
	connect(m_ui->spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CoordinateIndexEdit::onIndexChanged);
}


CoordinateIndexEdit::~CoordinateIndexEdit() = default;


void CoordinateIndexEdit::set(const QList<double> & coordinates) {
	m_coordinates = coordinates;
	m_ascending = true;
	// Reset before the checks, so that a list refused by the exception below leaves
	// validCoordinates() false.
	m_minIndex = -1;
	m_maxIndex = -1;
	if (m_coordinates.isEmpty()) {
		setDisabled(true);
		return;
	}
	const int count = m_coordinates.count();
	// Narrowing the range can change the index and call onIndexChanged at once, which is why
	// m_coordinates is replaced first.
	m_ui->spinBox->setRange(0, count - 1);
	if (count == 1) {
		m_minIndex = 0;
		m_maxIndex = 0;
		return;
	}
	m_ascending = m_coordinates[1] > m_coordinates[0];
	// The first pair fixes the direction, so checking starts at the third entry. In {3, 1, 2} the
	// direction is descending and 2 < 1 fails, so the list is refused.
	for (int i = 2; i < count; ++i) {
		bool inOrder = m_ascending ? m_coordinates[i] > m_coordinates[i-1] : m_coordinates[i] < m_coordinates[i-1];
		if (!inOrder)
			throw ZEP::Exception("Coordinate vector not sorted", "[CoordinateIndexEdit::set]");
	}
	// These indices refer to the smallest and largest value, not to the list ends: {3, 1, 0} gives
	// minimum index 2 and maximum index 0.
	if (m_ascending) {
		m_minIndex = 0;
		m_maxIndex = count - 1;
	}
	else {
		m_maxIndex = 0;
		m_minIndex = count - 1;
	}
}


void CoordinateIndexEdit::setIndex(unsigned int index) {
	if (m_coordinates.isEmpty())
		return;
	blockSignals(true);
	const unsigned int last = static_cast<unsigned int>(m_coordinates.count() - 1);
	const int idx = static_cast<int>(std::min(index, last));
	m_ui->spinBox->setValue(idx);
	// Written here as well because the spin box reports nothing when its index stays the same; a
	// typed 1.2 would otherwise remain beside the coordinate 1.
	m_ui->lineEdit->setValue(m_coordinates[idx]);
	blockSignals(false);
	emit editingFinishedSuccessfully();
}


void CoordinateIndexEdit::setValue(double value) {
	const int count = m_coordinates.count();
	if (count < 2)
		return;
	int idx;
	if (count == 2) {
		// Comparing the two distances works for either sort direction: in {0, 10} the value 7 is 3
		// away from 10 and 7 away from 0, so index 1 wins.
		idx = std::fabs(value - m_coordinates[1]) < std::fabs(value - m_coordinates[0]) ? 1 : 0;
	}
	else if (m_ascending) {
		// first coordinate not smaller than value
		int i = static_cast<int>(std::lower_bound(m_coordinates.begin(), m_coordinates.end(), value)
								 - m_coordinates.begin());
		// For {0, 1, 3} and 1.5, i is 2; 0.5 is less than 1.5, so index 1 is taken. Values outside
		// the list get the nearer end.
		if (i == count)
			idx = count - 1;
		else if (i == 0)
			idx = 0;
		else
			idx = (value - m_coordinates[i-1] < m_coordinates[i] - value) ? i - 1 : i;
	}
	else {
		// the coordinates not smaller than value form the front of the list; j is the last of them
		int j = static_cast<int>(std::upper_bound(m_coordinates.begin(), m_coordinates.end(), value,
												  std::greater<double>()) - m_coordinates.begin()) - 1;
		// For {3, 1, 0} and 1.5, j is 0; 0.5 is less than 1.5, so index 1 is taken. A negative j
		// means value exceeds the whole list.
		if (j < 0)
			idx = 0;
		else if (j == count - 1)
			idx = count - 1;
		else
			idx = (value - m_coordinates[j+1] < m_coordinates[j] - value) ? j + 1 : j;
	}
	setIndex(static_cast<unsigned int>(idx));
}


double CoordinateIndexEdit::value() const {
	Q_ASSERT(!m_coordinates.isEmpty());
	return m_coordinates[m_ui->spinBox->value()];
}


int CoordinateIndexEdit::index() const {
	return m_ui->spinBox->value();
}


bool CoordinateIndexEdit::validCoordinates() const {
	return !m_coordinates.isEmpty() && m_minIndex != -1 && m_maxIndex != -1;
}


bool CoordinateIndexEdit::isValid() const {
	return validCoordinates() && m_ui->lineEdit->isValid();
}


bool CoordinateIndexEdit::isValidNumber(double & val) const {
	if (!m_ui->lineEdit->isValidNumber(val))
		return false;
	if (validCoordinates())
		return val >= m_coordinates[m_minIndex] && val <= m_coordinates[m_maxIndex];
	return true;
}


void CoordinateIndexEdit::setValidator(ValidatorBase * validator) {
	m_ui->lineEdit->setValidator(validator);
}


// Hides the non-virtual QWidget::setEnabled and switches the two fields, not this widget; a call
// through a QWidget pointer reaches the base version.
void CoordinateIndexEdit::setEnabled(bool enabled) {
	m_ui->lineEdit->setEnabled(enabled);
	m_ui->spinBox->setEnabled(enabled);
}


void CoordinateIndexEdit::setReadOnly(bool readOnly) {
	m_ui->lineEdit->setReadOnly(readOnly);
	m_ui->spinBox->setReadOnly(readOnly);
}


void CoordinateIndexEdit::changeEvent(QEvent * event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}


void CoordinateIndexEdit::onEditingFinished() {
	if (isValid())
		setValue(m_ui->lineEdit->value());
}


// Runs for steps by the user and also when setIndex or set changes the spin box value.
void CoordinateIndexEdit::onIndexChanged(int index) {
	// the spin box keeps its own range until a list is set
	if (index < 0 || index >= m_coordinates.count())
		return;
	blockSignals(true);
	m_ui->lineEdit->setValue(m_coordinates[index]);
	blockSignals(false);
	emit editingFinishedSuccessfully();
}

} // namespace Pavix
