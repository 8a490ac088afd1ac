#ifndef Pavix_FontWeightH
#define Pavix_FontWeightH

#include <QFont>

namespace Pavix {

/*! Maps a weight on the 100..900 scale (400 normal, 500 medium, 600 demi-bold,
	700 bold) to the matching QFont::Weight of the Qt version in use. Values in
	between go to the nearest step; values outside are clamped.
*/
QFont::Weight fontWeight(int weight);

/*! font.setWeight(fontWeight(weight)). */
void setFontWeight(QFont & font, int weight);

} // namespace Pavix

#endif // Pavix_FontWeightH
