#ifndef Pavix_ColorsH
#define Pavix_ColorsH

#include <QColor>
#include <Qt>

class QTextDocument;

namespace Pavix {

/*! Fixed colours of the physical quantities throughout the user interface. */
extern const QColor ColorHeat;
extern const QColor ColorVapor;
extern const QColor ColorWater;
extern const QColor ColorAir;
extern const QColor ColorVOC;
extern const QColor ColorSalt;

/*! preferred when background is light (relative luminance above 0.5), else white. */
QColor contrastColor(const QColor & background, const QColor & preferred);

/*! Sets the alignment of the first paragraph of an already laid-out document;
	does nothing when the document has no laid-out first block.
*/
void setAlignment(QTextDocument * document, Qt::Alignment alignment);

} // namespace Pavix

#endif // Pavix_ColorsH
