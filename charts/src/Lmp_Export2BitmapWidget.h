#ifndef Lmp_Export2BitmapWidgetH
#define Lmp_Export2BitmapWidgetH

#include <memory>

#include <QPixmap>
#include <QWidget>

#include <qwt_plot_renderer.h>

class QwtPlot;

namespace LMP {

class Ui_Export2BitmapWidget;

/*! The "Bitmap" tab of the chart export dialog: the image size in pixels, or in
	millimetres with a resolution, kept in step and optionally in ratio. Every change
	renders the chart into an image of exactly that size, which the previews show and
	which saving and copying use. The chart may be any Qwt plot; an LMP::Chart is
	prepared for the export first.
*/
class Export2BitmapWidget : public QWidget {
	Q_OBJECT
public:
	/*! Largest image rendered (pixels): about 400 MB, e.g. 10000 x 10000. */
	static const quint64 MAX_PIXELS = 100000000ull;

	explicit Export2BitmapWidget(QWidget * parent = nullptr);
	~Export2BitmapWidget() override;

	/*! The chart is not owned. The first chart sets pixel mode and its widget size. */
	void setChart(QwtPlot * chart);
	void setDiscardFlags(QwtPlotRenderer::DiscardFlags flags);
	QwtPlotRenderer::DiscardFlags discardFlags() const { return m_discardFlags; }
	/*! Pixel size and resolution; renders anew in any case. */
	void setDimension(int width, int height, int resolution);

	/*! Writes the current image (format from the suffix) through a temporary file;
		a failure is shown in a message box and gives false.
	*/
	bool saveToFile(const QString & fileName);
	/*! Puts the current image on the clipboard; false without image. */
	bool copyToClipboard();

	/*! The image of the last rendering (null when none could be made). */
	QPixmap image() const { return m_pixmap; }

signals:
	/*! False at the start of each rendering, true when a new image is there. */
	void exportButtonsEnabled(bool enabled);

public slots:
	void updateDimensions();

private slots:
	void on_spinBox_resolution_valueChanged(int);
	void on_lineEditPixelX_editingFinished();
	void on_lineEditPixelY_editingFinished();
	void on_lineEditMMX_editingFinished();
	void on_lineEditMMY_editingFinished();
	void on_radioButtonPixels_toggled(bool checked);

private:
	void clearPreviews(const QString & text);

	std::unique_ptr<Ui_Export2BitmapWidget>		m_ui;
	QwtPlot *						m_chart;
	QwtPlotRenderer::DiscardFlags	m_discardFlags;
	/*! Width divided by height of the last valid size; 0 while unknown. */
	double							m_aspectRatio;
	QPixmap							m_pixmap;
};

} // namespace LMP

#endif // Lmp_Export2BitmapWidgetH
