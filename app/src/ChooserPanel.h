#ifndef ChooserPanelH
#define ChooserPanelH

#include <QString>

class QAbstractButton;
class QDialogButtonBox;

/*! What the choosers laid over the room's construction table share: their button box
	with "OK", "Cancel" and an explicit "none" button, and the result it leaves. */
class ChooserPanel {
public:
	ChooserPanel() = delete;

	/*! Adds the "none" button (action role, dynamic property "ActionRole" = 1). */
	static void addNoneButton(QDialogButtonBox * box, const QString & text);
	/*! The result of a click: OK keeps selectedId, Cancel sets -1, the "none" button -2.
		True when the panel closes; other extra buttons do nothing. */
	static bool clicked(QDialogButtonBox * box, QAbstractButton * button, int & selectedId);
};

#endif // ChooserPanelH
