#include "Pavix_ThumbnailHoverToSelect.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace Pavix {

ThumbnailHoverToSelect::ThumbnailHoverToSelect(QWidget * parent) :
	QLabel(parent)
{
	setStyleSheet("QLabel { color: #A0A0A0; background-color: white; border: 0px; padding: 0px; margin: 0px; }");
	setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
	setAlignment(Qt::AlignCenter);
	setDefaultOverlay();
	m_noPreviewText = tr("No preview available.");
	setToolTip(tr("Click to edit!"));
}


void ThumbnailHoverToSelect::setDefaultOverlay() {
	m_overlayPixmap = QPixmap(":/gfx/master/edit.png").scaledToWidth(200, Qt::FastTransformation);
}


void ThumbnailHoverToSelect::setOverlay(const QPixmap & overlay) {
	m_overlayPixmap = overlay;
}


void ThumbnailHoverToSelect::setThumbnail(const QPixmap & thumbnail, double devicePixelRatio, QString noPreviewText) {
	m_thumbnail = thumbnail;
	m_devicePixelRatio = devicePixelRatio;
	m_noPreviewText = noPreviewText;
	if (!m_thumbnail.isNull())
		m_thumbnail.setDevicePixelRatio(devicePixelRatio);
	m_overlayPixmap.setDevicePixelRatio(devicePixelRatio);
	setStandardThumbnail();
}


void ThumbnailHoverToSelect::setStandardThumbnail() {
	if (m_thumbnail.isNull()) {
		setPixmap(QPixmap());
		setText(m_noPreviewText);
		return;
	}
	QSize target(int(std::lround(width() * m_devicePixelRatio)), int(std::lround(height() * m_devicePixelRatio)));
	QPixmap scaled = m_thumbnail.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
	scaled.setDevicePixelRatio(m_devicePixelRatio);
	setText(QString());
	setPixmap(scaled);
}


QSize ThumbnailHoverToSelect::minimumSizeHint() const {
	return QSize(0, QLabel::minimumSizeHint().height());
}


#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void ThumbnailHoverToSelect::enterEvent(QEnterEvent * event) {
#else
void ThumbnailHoverToSelect::enterEvent(QEvent * event) {
#endif
	const int w = width();
	const int h = height();
	const double r = m_devicePixelRatio;
	QPixmap canvas(qMax(1, int(std::lround(w * r))), qMax(1, int(std::lround(h * r))));
	canvas.setDevicePixelRatio(r);
	canvas.fill(Qt::transparent);
	{
		QPainter p(&canvas);
		p.setRenderHint(QPainter::SmoothPixmapTransform);
		if (!m_thumbnail.isNull()) {
			QSize fitted = m_thumbnail.size().scaled(QSize(w, h), Qt::KeepAspectRatio);
			QRect target(int((w - fitted.width()) * 0.5), int((h - fitted.height()) * 0.5),
						 fitted.width(), fitted.height());
			p.drawPixmap(target, m_thumbnail, QRectF(QPointF(0, 0), QSizeF(m_thumbnail.size())));
		}
		QLinearGradient grad(QPointF(0, 0), QPointF(w, h));
		QColor c0("#1875bb");
		c0.setAlpha(10);
		QColor c1("#1875bb");
		c1.setAlpha(200);
		grad.setColorAt(0, c0);
		grad.setColorAt(1, c1);
		p.setCompositionMode(QPainter::CompositionMode_Darken);
		p.fillRect(QRect(0, 0, w, h), grad);
		p.setCompositionMode(QPainter::CompositionMode_SourceOver);
		p.drawPixmap(QRect(int((w - 100) * 0.5), int((h - 100) * 0.5), 100, 100), m_overlayPixmap);
	}
	setPixmap(canvas);
	setMinimumSize(0, 0);
	QLabel::enterEvent(event);
}


void ThumbnailHoverToSelect::leaveEvent(QEvent * event) {
	setStandardThumbnail();
	QLabel::leaveEvent(event);
}


void ThumbnailHoverToSelect::mouseReleaseEvent(QMouseEvent * event) {
	if (event->button() == Qt::LeftButton)
		emit clicked();
	QWidget::mouseReleaseEvent(event);
}


void ThumbnailHoverToSelect::resizeEvent(QResizeEvent * event) {
	QLabel::resizeEvent(event);
	setStandardThumbnail();
}

} // namespace Pavix
