/*
 * Small independent helpers for tool buttons, calendar months and reading numbers typed by the
 * user.
 */
#include "Lmp_InputHelpers.h"

#include <cmath>

#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

#include <Pavix_Locale.h>

namespace LMP {

void setupToolButton(QToolButton * button, const QString & iconPath, const QString & toolTip) {
	button->setIcon(QIcon(iconPath));
	button->setIconSize(QSize(32, 32));
	button->setAutoRaise(true);
	button->setToolTip(toolTip);
}

unsigned int month(unsigned int day) {
	static const unsigned int MONTH_ENDS[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
	// The first month end not below the day wins: day 31 gives 0, day 32 gives 1.
	for (unsigned int m = 0; m < 12; ++m)
		if (day <= MONTH_ENDS[m])
			return m;
	return 12;
}

bool readValuePair(const QString & text, double & first, double & second) {
	int blank = text.indexOf(' ');
	bool ok = false;
	// "inf" and "nan" parse, but are no usable values
	double v = (blank < 0 ? text : text.left(blank)).toDouble(&ok);
	if (!ok || !std::isfinite(v))
		return false;
	first = v;
	v = (blank < 0 ? text : text.mid(blank)).toDouble(&ok);
	if (!ok || !std::isfinite(v))
		return false;
	second = v;
	return true;
}

bool checkPositiveInput(QLineEdit * edit, double & value, bool allowZero) {
	bool ok = false;
	// value is overwritten even when the input is refused, so callers must use it only after true.
	value = Pavix::Locale().toDouble(edit->text(), &ok);
	if (ok && std::isfinite(value) && (value > 0 || (allowZero && value == 0)))
		return true;
	QMessageBox::critical(edit, "Invalid input", "This is not a valid input.", QMessageBox::Ok);
	edit->setFocus(Qt::OtherFocusReason);
	edit->selectAll();
	return false;
}

} // namespace LMP
