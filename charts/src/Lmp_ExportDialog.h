#ifndef Lmp_ExportDialogH
#define Lmp_ExportDialogH

#include <memory>
#include <string>

#include <QDialog>
#include <QString>

#include <qwt_plot_renderer.h>

class QwtPlot;

namespace LMP {

class Export2VectorWidget;
class Ui_ExportDialog;

/*! Window in which a user exports one chart as bitmap or vector graphics into a file or
	onto the clipboard. Each tab's widget owns its size settings, preview and writing; the
	dialog chooses file name and format and the chart components left out. The chart may
	be any Qwt plot; an LMP::Chart is prepared for the export first.
*/
class ExportDialog : public QDialog {
	Q_OBJECT
public:
	explicit ExportDialog(QWidget * parent = nullptr);
	~ExportDialog() override;

	/*! Shows the dialog for the chart (not owned); true after a successful export. */
	bool exportChart(QwtPlot * chart);
	/*! Exports without showing the window. fileSpec is a file name (UTF-8), optionally
		followed by "@" and a resolution for bitmaps; width and height are pixels for png,
		jpg and bmp and millimetres otherwise. A malformed file name or resolution throws ZEP::Exception
		(nothing is written); a failed save is shown by the tab's widget and gives false.
	*/
	bool exportChart(QwtPlot * chart, const std::string & fileSpec, int width, int height);

	/*! Shows the chart components to the user, checked except the ones in discarded (title,
		legend, canvas frame, background, canvas background; other flags are ignored). */
	void showChartComponents(QwtPlotRenderer::DiscardFlags discarded);

	/*! The vector tab, e.g. to hand it a list of last used sizes. */
	LMP::Export2VectorWidget * export2VectorWidget();

	/*! Directory of the last successful export to a file in this process. */
	static QString lastExportDirectory() { return m_lastExportDirectory; }

private slots:
	void onChartComponentToggled();
	void on_pushButtonSave_clicked();
	void on_pushButtonCopyToClipboard_clicked();
	void on_tabWidget_currentChanged(int index);
	void onExportButtonsEnabled(bool enabled);

private:
	/*! What the save button does, for a file name field; the form has none, and as a
		slot the form's set-up would warn that nothing connects to it. */
	void on_lineEditExportFilename_returnPressed();

	std::unique_ptr<Ui_ExportDialog>	m_ui;
	static QString		m_lastExportDirectory;
};

} // namespace LMP

#endif // Lmp_ExportDialogH
