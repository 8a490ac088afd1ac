#ifndef Lmp_Export2VectorWidgetH
#define Lmp_Export2VectorWidgetH

#include <memory>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <qwt_plot_renderer.h>

class QPaintDevice;
class QwtPlot;

namespace LMP {

class Ui_Export2VectorWidget;

/*! The "Vector graphics" tab of the chart export dialog: the size in millimetres,
	optionally in ratio, a list of last used sizes, data reduction and background, and a
	live preview. Saving renders anew into a PDF or SVG file; copying puts SVG data on the
	clipboard. The chart may be any Qwt plot; an LMP::Chart is prepared for the export
	first.
*/
class Export2VectorWidget : public QWidget {
	Q_OBJECT
public:
	/*! One entry of the list of last used sizes. */
	struct DimensionHistory {
		/*! Texts of the size fields as they stood. */
		QString		width;
		QString		height;
		/*! Local time of the last save or copy with this size. */
		QDateTime	lastUsed;
	};

	/*! Largest exported size in each direction, in millimetres. */
	static constexpr double MAX_SIZE_MM = 800;

	explicit Export2VectorWidget(QWidget * parent = nullptr);
	~Export2VectorWidget() override;

	/*! The chart is not owned; the first one sets 160 x 120 mm. */
	void setChart(QwtPlot * chart);
	void setDiscardFlags(QwtPlotRenderer::DiscardFlags flags);
	QwtPlotRenderer::DiscardFlags discardFlags() const { return m_discardFlags; }
	/*! Writes the size into the fields only (the preview follows with the next update). */
	void setDimension(double widthMM, double heightMM);
	/*! The caller's list (must not be null, must outlive the widget); fills the combo box. */
	void setDimensionHistory(QList<LMP::Export2VectorWidget::DimensionHistory> * history);
	void updateDimensions();
	/*! Stamps the entry of the current size or appends one. */
	void updateDimensionHistory();

	/*! Renders into a PDF or SVG file (by suffix) through a temporary file. Invalid or too
		large sizes, other formats and write failures are shown in a message box and give
		false; nothing is written then.
	*/
	bool saveToFile(const QString & fileName);
	/*! Puts the chart as SVG on the clipboard; false for too large sizes. */
	bool copyToClipboard();

signals:
	/*! True when the sizes are valid and a chart is set. */
	void exportButtonsEnabled(bool enabled);

private slots:
	void on_lineEditMMX_editingFinishedSuccessfully();
	void on_lineEditMMY_editingFinishedSuccessfully();
	void on_checkBoxDataReduction_toggled(bool checked);
	void on_comboBoxLastPlotDimensions_currentIndexChanged(int index);

private:
	void fillDimensionCombo();
	/*! Renderer with the discard flags for the background choice and the scale frames. */
	void setupRenderer(QwtPlotRenderer & renderer) const;
	/*! Target rectangle (pixels at dpi) of the size in the fields. */
	QRectF targetRect(int dpi) const;
	/*! Renders the chart as SVG; empty when the painter could not start. */
	QByteArray renderSvg(const QwtPlotRenderer & renderer, int dpi);
	QByteArray renderPdf(const QwtPlotRenderer & renderer, int dpi, const QString & title);
	/*! Stamps the size's history entry and renders the chart prepared for vector export. */
	QByteArray renderExport(bool pdf, int dpi, const QString & title);
	/*! Shows "Dimensions too large!" for a side above the largest size. */
	bool refuseTooLarge();

	std::unique_ptr<Ui_Export2VectorWidget>					m_ui;
	QwtPlot *									m_chart;
	QwtPlotRenderer::DiscardFlags				m_discardFlags;
	/*! Width divided by height of the last valid size; 0 while unknown. */
	double										m_aspectRatio;
	QList<LMP::Export2VectorWidget::DimensionHistory> *	m_dimensionHistory;
};

} // namespace LMP

#endif // Lmp_Export2VectorWidgetH
