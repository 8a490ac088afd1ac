#include "Pavix_FontWeight.h"

namespace Pavix {

QFont::Weight fontWeight(int weight) {
	// QFont::Weight holds the 100..900 scale on Qt 6 and its own 0..99 scale on Qt 5;
	// going through the enum names keeps callers independent of that.
	static const QFont::Weight steps[9] = {
		QFont::Thin, QFont::ExtraLight, QFont::Light, QFont::Normal, QFont::Medium,
		QFont::DemiBold, QFont::Bold, QFont::ExtraBold, QFont::Black
	};
	int idx = (weight + 50) / 100 - 1;
	if (weight < 100)
		idx = 0;
	if (idx < 0)
		idx = 0;
	if (idx > 8)
		idx = 8;
	return steps[idx];
}


void setFontWeight(QFont & font, int weight) {
	font.setWeight(fontWeight(weight));
}

} // namespace Pavix
