#ifndef Lmp_InputHelpersH
#define Lmp_InputHelpersH

#include <QString>

class QLineEdit;
class QToolButton;

namespace LMP {

/*! Gives the button the icon of iconPath (file or resource), 32 x 32 pixels, the
	auto-raise look and the tool tip. */
void setupToolButton(QToolButton * button, const QString & iconPath, const QString & toolTip);

/*! Month index 0..11 of a day (1..365) of a 365-day year; day 0 gives 0, days after
	365 give 12. */
unsigned int month(unsigned int day);

/*! Reads two numbers (C conventions) separated by a blank; a single number sets both.
	Returns false when a number cannot be read; second stays unchanged when the first fails. */
bool readValuePair(const QString & text, double & first, double & second);

/*! Reads the edit's number in the user-interface locale into value and checks that it
	is above 0 (at least 0 with allowZero). Otherwise tells the user, focuses and selects
	the edit and returns false. */
bool checkPositiveInput(QLineEdit * edit, double & value, bool allowZero);

} // namespace LMP

#endif // Lmp_InputHelpersH
