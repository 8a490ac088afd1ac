/*
 * Applies flag pictures and palettes to widgets passed in by the caller.
 */
#include "DBEditHelpers.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>

#include <Pavix_Style.h>

void DBEditHelpers::setFlagLabels(QLabel * labelEn, QLabel * labelDe) {
	labelEn->setText(QString());
	labelEn->setPixmap(QPixmap(":/gfx/gb.png"));
	labelDe->setText(QString());
	labelDe->setPixmap(QPixmap(":/gfx/de.png"));
}


QPalette DBEditHelpers::readOnlyPalette() {
	QPalette pal;
	pal.setColor(QPalette::Base, QColor(Pavix::Style::ReadOnlyEditFieldBackground));
	return pal;
}


void DBEditHelpers::setBuiltInPalette(QWidget * w, bool builtin) {
	// A default-constructed QPalette drops the read-only colour, so a field reused for a user item
	// inherits its usual colours again.
	w->setPalette(builtin ? readOnlyPalette() : QPalette());
}
