/*
 * Turns parts that a frame paints itself into semantic blocks: text, tables and pictures. Each
 * function fills in the content and then the size and spacings through setGeometry().
 * pictureBlock() also runs the caller's paint function on an image and stores the result as PNG,
 * reduced if it is too large, while the block keeps the unreduced size.
 */
#include "Pavix_ReportFrameBlocks.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <ZEP_Exception.h>

#include "Pavix_Table.h"
#include "Pavix_TextFrame.h"

namespace Pavix {

namespace {

void setGeometry(SemanticBlock & block, const QRectF & rect, double spaceAbove, double spaceBelow) {
	block.width = rect.width();
	block.height = rect.height();
	block.spaceAbove = spaceAbove;
	block.spaceBelow = spaceBelow;
}

// Converts dots per inch to dots per metre, an inch being 0.0254 m: 300 dpi gives 11811, and 5906
// with scale 0.5. The result 0 means that no usable resolution is known and the image keeps its
// own.
int dotsPerMeter(int dpi, double scale) {
	return dpi >= 1 ? (int)std::lround(dpi * scale / 0.0254) : 0;
}

} // namespace


SemanticBlock textFrameBlock(const TextFrame & frame, const QRectF & rect, double spaceAbove, double spaceBelow) {
	SemanticBlock block;
	block.kind = SemanticBlock::Text;
	block.sourceType = QStringLiteral("TextFrame");
	block.text = frame.text();
	// Both fields carry the same string; no conversion takes place here.
	block.html = block.text;
	setGeometry(block, rect, spaceAbove, spaceBelow);
	return block;
}


SemanticBlock tableBlock(const Table & table, const QRectF & rect, double spaceAbove, double spaceBelow) {
	SemanticBlock block;
	block.kind = SemanticBlock::Table;
	block.sourceType = QStringLiteral("Table");
	block.table = table.exportModel();
	setGeometry(block, rect, spaceAbove, spaceBelow);
	return block;
}


SemanticBlock pictureBlock(SemanticBlock::Kind kind, const QString & sourceType, const QString & caption,
						   const QSizeF & size, QPaintDevice * device, const std::function<void(QPainter *)> & paint,
						   double spaceAbove, double spaceBelow)
{
	SemanticBlock block;
	block.kind = kind;
	block.sourceType = sourceType;
	block.caption = caption;
	setGeometry(block, QRectF(QPointF(0, 0), size), spaceAbove, spaceBelow);

	// also false for sizes that are not numbers
	const bool drawable = size.width() >= 1 && size.height() >= 1 && std::isfinite(size.width())
						  && std::isfinite(size.height());
	// One factor serves both directions, which keeps the proportions, and it never enlarges. A
	// picture of 9600 x 4800 gets min(1, 0.25, 0.5) = 0.25 and becomes 2400 x 1200.
	const double scale = !drawable ? 1.0 : std::min({1.0, MAX_EXPORT_PICTURE_SIZE / size.width(),
													 MAX_EXPORT_PICTURE_SIZE / size.height()});
	// A very flat or narrow picture could shrink to 0 pixels on one side, which would give a null
	// image, hence the minimum of 1.
	const int w = drawable ? std::max(1, (int)(size.width() * scale)) : 0;
	const int h = drawable ? std::max(1, (int)(size.height() * scale)) : 0;
	QImage image;
	if (drawable)
		image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
	bool drawn = !image.isNull();
	if (drawn) {
		image.fill(Qt::white);
		// fonts take their pixel size from the device's resolution, as on the page; the whole
		// drawing is then made smaller
		const int dpiX = device != nullptr ? device->logicalDpiX() : 0;
		const int dpiY = device != nullptr ? device->logicalDpiY() : 0;
		if (dotsPerMeter(dpiX, 1) > 0)
			image.setDotsPerMeterX(dotsPerMeter(dpiX, 1));
		if (dotsPerMeter(dpiY, 1) > 0)
			image.setDotsPerMeterY(dotsPerMeter(dpiY, 1));
		{
			// The inner scope ends the painter before the image's resolution is changed and the
			// image is saved.
			QPainter painter(&image);
			painter.setRenderHint(QPainter::Antialiasing);
			painter.setRenderHint(QPainter::TextAntialiasing);
			painter.scale(scale, scale);
			paint(&painter);
		}
		// the image's own resolution gives it the size it has on paper
		if (dotsPerMeter(dpiX, scale) > 0)
			image.setDotsPerMeterX(dotsPerMeter(dpiX, scale));
		if (dotsPerMeter(dpiY, scale) > 0)
			image.setDotsPerMeterY(dotsPerMeter(dpiY, scale));
		QBuffer buffer(&block.imageData);
		drawn = buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
	}
	// Reached for an undrawable size, an image that could not be allocated and a failed PNG
	// encoding alike.
	if (!drawn)
		throw ZEP::Exception(QCoreApplication::translate("Pavix::ReportFrameBlocks",
			"A figure of %1 x %2 pixels could not be drawn for the export.")
			.arg(size.width()).arg(size.height()).toStdString(), "[pictureBlock]");
	return block;
}

} // namespace Pavix
