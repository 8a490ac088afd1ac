#ifndef Pavix_ReportFrameBlocksH
#define Pavix_ReportFrameBlocksH

#include <functional>

#include <QRectF>
#include <QString>

#include "Pavix_SemanticDocument.h"

class QPainter;
class QPaintDevice;

namespace Pavix {

class Table;
class TextFrame;

/*! Blocks of the parts that a frame draws itself (not through items), each with the size it
	was measured with and the spacing the frame draws above and below it. */

/*! The text of a text frame. */
SemanticBlock textFrameBlock(const TextFrame & frame, const QRectF & rect, double spaceAbove, double spaceBelow = 0);

/*! The content of a measured table. */
SemanticBlock tableBlock(const Table & table, const QRectF & rect, double spaceAbove, double spaceBelow = 0);

/*! Widest and tallest picture a frame exports, in pixels: a chart of a printer page would
	otherwise be an image of some 8000 pixels across (A4 at 1200 dpi). */
const int MAX_EXPORT_PICTURE_SIZE = 2400;

/*! A chart or image block of a picture size pixels large, which paint draws with its top left
	corner at (0, 0) as it does on device (whose resolution sizes the fonts; may be null). A
	picture wider or taller than MAX_EXPORT_PICTURE_SIZE is drawn scaled down as a whole. Throws
	ZEP::Exception when the picture cannot be drawn (an empty size among others): an export
	without it would be incomplete. */
SemanticBlock pictureBlock(SemanticBlock::Kind kind, const QString & sourceType, const QString & caption,
						   const QSizeF & size, QPaintDevice * device, const std::function<void(QPainter *)> & paint,
						   double spaceAbove, double spaceBelow = 0);

} // namespace Pavix

#endif // Pavix_ReportFrameBlocksH
