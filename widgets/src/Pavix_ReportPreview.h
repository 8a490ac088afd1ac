#ifndef Pavix_ReportPreviewH
#define Pavix_ReportPreviewH

#include <map>
#include <memory>
#include <vector>

#include <QDialog>
#include <QFont>
#include <QString>

class QCheckBox;
class QPrinter;
class QPrintPreviewWidget;
class QShowEvent;

namespace Pavix {

class Report;
class ReportData;
class ReportDocumentWriter;
class ReportPreviewPageWidget;
class ReportSettingsBase;
class Ui_ReportPreview;

/*! Preview window of a report: shows its pages, edits the report's settings object in place
	(every change repaints, every repaint lays the report out anew), prints it, writes it as PDF
	and exports it through the registered document writers.
*/
class ReportPreview : public QDialog {
	Q_OBJECT
public:
	/*! report, reportData and the report's settings must outlive the preview. */
	ReportPreview(Report * report, ReportData * reportData, QWidget * parent);
	~ReportPreview() override;

	/*! infoText is not used by the preview. */
	void set(const QString & headerText, const QString & infoText, const QString & footerText,
			 const QString & windowTitle);
	/*! Appends a settings page to the tool box and hands it the settings object. */
	void addPage(const QString & title, ReportPreviewPageWidget * page);
	/*! A check box that switches a frame kind; each box is registered once. */
	void registerCheckBox(QCheckBox * checkBox, int frameKind);
	/*! Folder in which the file dialogs of the exports start; without one, the working folder. */
	void setExportDirectory(const QString & directory);
	/*! Takes ownership; writers are offered in registration order. */
	void registerDocumentWriter(ReportDocumentWriter * writer);

	/*! Refills the size box with the sizes of the font's family and selects the font's size. */
	void setFontSizes(QFont font);
	void updateToolBoxWidth();

	/*! Writer for a chosen name filter and file path (by filter, then filter extension, then
		file suffix), or null.
	*/
	ReportDocumentWriter * semanticDocumentWriter(const QString & selectedFilter, const QString & filePath) const;
	/*! filePath with an extension added when it has no suffix. */
	QString adjustedExportFilePath(const QString & filePath, const QString & selectedFilter,
								   const ReportDocumentWriter & writer) const;

signals:
	void progress(int);
	void visibilityChanged(int frameType, bool visible);

public slots:
	void updatePreview();
	void on_pushButtonPrint_clicked();
	void printReport(QPrinter * printer);
	void checkBoxStateChanged(int);
	void on_pushButtonClose_clicked();
	void on_comboBoxZoomOptions_currentIndexChanged(int index);
	void on_checkBoxPageNumbers_toggled(bool checked);
	void on_pushButtonPageSetup_clicked();
	void on_pushButtonWritePdf_clicked();
	void on_fontComboBoxFont_currentFontChanged(const QFont & font);
	void on_comboBoxFontSize_currentIndexChanged(int index);
	void on_pushButtonExportPage_clicked();
	void on_pushButtonZoomIn_clicked();
	void on_pushButtonZoomOut_clicked();
	void onVisibilityChanged(int frameType, bool visible);
	void onReportSettingsChanged();

protected:
	void showEvent(QShowEvent * event) override;

private:
	/*! Takes the size of the size box's entry into the report font, without repainting. */
	void applyFontSize(int index);
	/*! Prints the whole report into a fresh A4 PDF printer writing filePath. */
	void writeReportPdf(const QString & filePath);
	/*! Prints the current preview page into a fresh A4 PDF printer writing filePath. */
	void writePagePdf(const QString & filePath);
	/*! Says that the PDF filePath could not be written, and why. */
	void showPdfWriteError(const QString & filePath, int error);

	std::unique_ptr<Ui_ReportPreview>		m_ui;
	std::unique_ptr<QPrinter>				m_printer;
	/*! A child of the window, owned here so that it goes before the printer it shows. */
	std::unique_ptr<QPrintPreviewWidget>	m_printPreview;
	Report									*m_report;
	ReportData								*m_reportData;
	ReportSettingsBase						*m_reportSettings;
	std::map<QCheckBox *, int>				m_checkBoxes;
	/*! Painting is allowed only while true; also guards against re-entrant repaints. */
	bool									m_ready;
	QString									m_headerText;
	QString									m_footerText;
	std::vector<std::unique_ptr<ReportDocumentWriter>>	m_documentWriters;
	QString									m_exportDirectory;
};

} // namespace Pavix

#endif // Pavix_ReportPreviewH
