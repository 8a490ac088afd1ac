#ifndef Pavix_AspectRatioBitmapLabelH
#define Pavix_AspectRatioBitmapLabelH

#include <QLabel>
#include <QPixmap>

namespace Pavix {

/*! Label that shows a picture as large as it fits while keeping its aspect
	ratio. The unscaled picture is kept, so repeated resizing never degrades it.
*/
class AspectRatioBitmapLabel : public QLabel {
	Q_OBJECT
public:
	explicit AspectRatioBitmapLabel(QWidget * parent = nullptr);
	~AspectRatioBitmapLabel() override;

	QSize sizeHint() const override;
	int heightForWidth(int width) const override;

	/*! Stores the unscaled picture and shows a scaled copy; a null picture clears the label. */
	void setPixmap(const QPixmap & pixmap);
	/*! The stored picture scaled to the label's size, keeping the aspect ratio. */
	QPixmap scaledPixmap() const;

protected:
	void resizeEvent(QResizeEvent * event) override;

private:
	QPixmap	m_pixmap;
	double	m_aspectRatio = 1.0;
};

} // namespace Pavix

#endif // Pavix_AspectRatioBitmapLabelH
