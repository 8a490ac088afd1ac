/*
 * Lists the point sizes of a font family and keeps one selected, with setFont() feeding setSizes()
 * and later picks going through setFontSize().
 */
#include "Pavix_ComboBoxFontSize.h"

#include <QFontDatabase>

namespace Pavix {

ComboBoxFontSize::ComboBoxFontSize(QWidget * parent) :
	QComboBox(parent)
{
	setFont(QWidget::font());
}


// Hides the non-virtual QWidget::setFont(), so a call through a QWidget pointer changes the
// widget's font instead of this list.
void ComboBoxFontSize::setFont(QFont font) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	setSizes(QFontDatabase::pointSizes(font.family()), font.pointSize());
#else
	QFontDatabase db;
	setSizes(db.pointSizes(font.family()), font.pointSize());
#endif
}


void ComboBoxFontSize::setSizes(const QList<int> & sizes, int pointSize) {
	clear();
	int current = -1;
	for (int s : sizes) {
		addItem(QString("%1").arg(s), s);
		if (current < 0 && s == pointSize)
			current = count() - 1;
	}
	// a size the family does not list (or a pixel-sized font): the next larger size, else none
	if (current < 0) {
		// With 8, 10 and 12 listed, 11 selects 12 and 14 leaves no selection, where
		// setFontSize(14) would take 12. A pixel-sized font reports -1, so the first entry
		// matches.
		for (int i = 0; i < count(); ++i) {
			if (itemData(i).toInt() >= pointSize) {
				current = i;
				break;
			}
		}
	}
	setCurrentIndex(current);
}


int ComboBoxFontSize::currentFontSize() {
	if (currentIndex() < 0)
		return 0;
	return currentData().toInt();
}


void ComboBoxFontSize::setFontSize(int size) {
	if (count() == 0)
		return;
	for (int i = 0; i < count(); ++i) {
		if (itemData(i).toInt() >= size) {
			setCurrentIndex(i);
			return;
		}
	}
	setCurrentIndex(count() - 1);
}

} // namespace Pavix
