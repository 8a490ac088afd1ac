/*
 * Turns a click in a chooser's button box into a result id and the answer whether the panel
 * closes.
 */
#include "ChooserPanel.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVariant>

void ChooserPanel::addNoneButton(QDialogButtonBox * box, const QString & text) {
	QPushButton * none = box->addButton(text, QDialogButtonBox::ActionRole);
	none->setProperty("ActionRole", 1);
}


bool ChooserPanel::clicked(QDialogButtonBox * box, QAbstractButton * button, int & selectedId) {
	switch (box->buttonRole(button)) {
		case QDialogButtonBox::AcceptRole :
			return true;
		case QDialogButtonBox::ActionRole :
			// An unset property converts to 0, so other action buttons leave selectedId untouched.
			if (button->property("ActionRole").toInt() != 1)
				return false;
			selectedId = -2;
			return true;
		default :
			selectedId = -1;
			return true;
	}
}
