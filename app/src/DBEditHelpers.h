#ifndef DBEditHelpersH
#define DBEditHelpersH

#include <QPalette>

class QLabel;
class QWidget;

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
};

#endif // DBEditHelpersH
