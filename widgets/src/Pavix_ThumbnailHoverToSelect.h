/*
 * Keeps the original picture and shows copies fitted to the label: enterEvent() composes the hover
 * picture, while leaveEvent() and resizeEvent() return to the plain one made by
 * setStandardThumbnail().
 */
#ifndef Pavix_ThumbnailHoverToSelectH
#define Pavix_ThumbnailHoverToSelectH

#include <QLabel>
#include <QPixmap>

namespace Pavix {

/*! Picture preview that shows a blue veil with an edit symbol while hovered and reports clicks. */
class ThumbnailHoverToSelect : public QLabel {
	Q_OBJECT
public:
	explicit ThumbnailHoverToSelect(QWidget * parent = nullptr);

	void setDefaultOverlay();
	void setOverlay(const QPixmap & overlay);
	void setThumbnail(const QPixmap & thumbnail, double devicePixelRatio, QString noPreviewText);
	// Always scales from m_thumbnail, so repeated resizing does not add up losses; without a
	// picture the label shows m_noPreviewText.
	void setStandardThumbnail();

	// A width of 0 lets layouts make the label narrower than its current pixmap.
	QSize minimumSizeHint() const override;

	const QPixmap & overlayPixmap() const { return m_overlayPixmap; }

signals:
	void clicked();

protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	void enterEvent(QEnterEvent * event) override;
#else
	void enterEvent(QEvent * event) override;
#endif
	void leaveEvent(QEvent * event) override;
	void mouseReleaseEvent(QMouseEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;

private:
	QPixmap		m_thumbnail;
	double		m_devicePixelRatio = 1.0;
	QPixmap		m_overlayPixmap;
	QString		m_noPreviewText;
};

} // namespace Pavix

#endif // Pavix_ThumbnailHoverToSelectH
