/*
 * Builds the icon, size limits and shortcut of a checkable arrow button from the direction given
 * at construction. That direction is also the index into the constant tables, so their order must
 * follow the enum North, South, East, West. The constructor ends with retranslateUi(), which can
 * be called again after a language change to look the shortcut up anew.
 */
#include "Pavix_PanelButton.h"

#include <QCoreApplication>
#include <QIcon>

#include "Pavix_Style.h"

namespace Pavix {

PanelButton::PanelButton(QWidget * parent, Direction direction) :
	QToolButton(parent),
	m_direction(direction)
{
	if (direction == North || direction == South) {
		setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
		setMaximumHeight(Style::PANEL_BUTTON_SIZE);
	}
	else {
		setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
		setMaximumWidth(Style::PANEL_BUTTON_SIZE);
	}
	// checked: arrow towards the edge (closes); unchecked: arrow inwards (opens)
	static const char * const OWN[4] = {"top", "bottom", "right", "left"};
	static const char * const OPPOSITE[4] = {"bottom", "top", "left", "right"};
	const QString own = OWN[direction];
	const QString opp = OPPOSITE[direction];
	// The first two characters give the number, the rest from the fourth the state: "top" with
	// "03_enabled" becomes ":/gfx/panels/arrow_flat_top/03_arrows_flat_top_enabled_24x24.png".
	auto path = [](const QString & d, const char * file) {
		return QString(":/gfx/panels/arrow_flat_%1/%2_arrows_flat_%1_%3_24x24.png").arg(d, QString(file).left(2),
																					QString(file).mid(3));
	};
	QIcon icon;
	icon.addPixmap(QPixmap(path(own, "03_enabled")), QIcon::Normal, QIcon::On);
	icon.addPixmap(QPixmap(path(own, "04_hover")), QIcon::Active, QIcon::On);
	icon.addPixmap(QPixmap(path(opp, "05_enabled_checked")), QIcon::Normal, QIcon::Off);
	icon.addPixmap(QPixmap(path(opp, "06_hover_checked")), QIcon::Active, QIcon::Off);
	setIcon(icon);
	setCheckable(true);
	setAutoRaise(true);
	retranslateUi();
}


void PanelButton::retranslateUi() {
	// East comes before West in the enum, so Alt+4 stands before Alt+3 here.
	static const char * const KEYS[4] = {
		QT_TRANSLATE_NOOP("PanelButton", "Alt+1"), QT_TRANSLATE_NOOP("PanelButton", "Alt+2"),
		QT_TRANSLATE_NOOP("PanelButton", "Alt+4"), QT_TRANSLATE_NOOP("PanelButton", "Alt+3")
	};
	setShortcut(QKeySequence(QCoreApplication::translate("PanelButton", KEYS[m_direction])));
}

} // namespace Pavix
