/*
 * Keeps the unscaled picture and gives QLabel only copies scaled to the current size, renewed by
 * setPixmap() and by each resize.
 */
#include "Pavix_AspectRatioBitmapLabel.h"

#include <QResizeEvent>

namespace Pavix {

AspectRatioBitmapLabel::AspectRatioBitmapLabel(QWidget * parent) :
	QLabel(parent, Qt::WindowFlags())
{
	setScaledContents(false);
	// With the Ignored policy a layout may shrink the label below the pixmap shown, whose size
	// would otherwise act as its minimum.
	setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}


AspectRatioBitmapLabel::~AspectRatioBitmapLabel() {
}


QSize AspectRatioBitmapLabel::sizeHint() const {
	int w = width();
	return QSize(w, heightForWidth(w));
}


int AspectRatioBitmapLabel::heightForWidth(int width) const {
	if (m_pixmap.isNull())
		return height();
	// The ratio is height over width: a 400x200 picture gives 0.5, so a width of 300 asks for 150.
	return static_cast<int>(width * m_aspectRatio);
}


void AspectRatioBitmapLabel::setPixmap(const QPixmap & pixmap) {
	m_pixmap = pixmap;
	m_aspectRatio = 1.0;
	if (pixmap.isNull()) {
		QLabel::setPixmap(QPixmap());
		return;
	}
	QLabel::setPixmap(scaledPixmap());
	if (pixmap.width() > 0)
		m_aspectRatio = static_cast<double>(pixmap.height()) / pixmap.width();
}


QPixmap AspectRatioBitmapLabel::scaledPixmap() const {
	return m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}


void AspectRatioBitmapLabel::resizeEvent(QResizeEvent * event) {
	QLabel::resizeEvent(event);
	if (!m_pixmap.isNull())
		QLabel::setPixmap(scaledPixmap());
}

} // namespace Pavix
