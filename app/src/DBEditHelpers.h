#ifndef DBEditHelpersH
#define DBEditHelpersH

#include <QPalette>

class QLabel;
class QWidget;

namespace Pavix {
	class ValidatingLineEdit;
}

/*! Small pieces every database item editor uses. */
class DBEditHelpers {
public:
	DBEditHelpers() = delete;

	/*! Replaces the label texts "en" and "de" by the flag pictures. */
	static void setFlagLabels(QLabel * labelEn, QLabel * labelDe);

	/*! The light blue palette of fields that show a built-in item. */
	static QPalette readOnlyPalette();
	/*! The read-only palette for a built-in item, the default palette otherwise. */
	static void setBuiltInPalette(QWidget * w, bool builtin);

	/*! The number the user typed into edit. False for a field the user did not touch
		since it was filled: its text may show a rounded value, and committing that would
		overwrite the stored one. False also for text that is no (finite) number. */
	static bool editedNumber(const Pavix::ValidatingLineEdit * edit, double & value);
};

#endif // DBEditHelpersH
