/*
 * Shows a report in a window, lets the user change its settings in place and sends it to a
 * printer, a PDF or a document writer. The constructor builds printer, preview and controls;
 * showEvent then loads the check boxes from the settings and sets m_ready, without which
 * updatePreview does nothing. A repaint comes back through paintRequested to printReport, which
 * clears m_ready while it works. Controls and settings pages change the shared settings object
 * first and ask for a repaint afterwards. PDF exports use a printer of their own, print into
 * memory and write the target last.
 */
#include "Pavix_ReportPreview.h"
#include "ui_Pavix_ReportPreview.h"

#include <cerrno>
#include <exception>
#include <memory>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>

#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "Pavix_AsciiDocReportWriter.h"
#include "Pavix_FileErrorText.h"
#include "Pavix_HtmlReportWriter.h"
#include "Pavix_OdtHeadingsReportWriter.h"
#include "Pavix_Report.h"
#include "Pavix_ReportDocumentWriter.h"
#include "Pavix_ReportPreviewPageWidget.h"
#include "Pavix_ReportSettingsBase.h"

namespace Pavix {

/*! The letters and digits after the first "*." of a name filter, or an empty text. */
static QString extensionFromNameFilter(const QString & filter) {
	// Only the first pattern counts: "Pdf file (*.pdf)" gives "pdf", while "(*)" has no dot and
	// letters after the star and gives an empty text.
	static const QRegularExpression re(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
	const QRegularExpressionMatch match = re.match(filter);
	return match.hasMatch() ? match.captured(1) : QString();
}


/*! The export's save dialog: a name typed without extension gets the one of the chosen type
	before the dialog checks whether the file exists, so that it asks before replacing it. */
class ExportFileDialog : public QFileDialog {
public:
	using QFileDialog::QFileDialog;
	void accept() override {
		// The filter is read at this late point because the user can change the type as long as
		// the dialog is open.
		setDefaultSuffix(extensionFromNameFilter(selectedNameFilter()));
		QFileDialog::accept();
	}
};


/*! PDF output independent of the preview printer and its page setup: A4 with 20 mm margins. */
static std::unique_ptr<QPrinter> createPdfPrinter(const QString & outputFile) {
	std::unique_ptr<QPrinter> printer(new QPrinter(QPrinter::HighResolution));
	// The format is set explicitly because the output name used by writePdf has no .pdf suffix
	// from which QPrinter could derive it.
	printer->setOutputFormat(QPrinter::PdfFormat);
	printer->setPageSize(QPageSize(QPageSize::A4));
	printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
	printer->setOutputFileName(outputFile);
	return printer;
}


/*! Lets paint print a PDF into memory and, when paint reports success, writes it to target with
	ZEP::write_string_to_file(): a failed print or write never leaves a truncated file behind,
	and an earlier file stays as it was. The printer writes only to a named file, so it gets an
	anonymous file in memory. False on failure; error is the errno of a failed write (0 when
	the print failed).
*/
template <typename Paint>
static bool writePdf(const QString & target, Paint paint, int & error) {
	error = 0;
	struct Memory {
		// Closes the descriptor on every way out of writePdf, which also releases the memory
		// behind it.
		~Memory() { if (fd >= 0) ::close(fd); }
		int fd;
	} memory{::memfd_create("report-pdf", MFD_CLOEXEC)};
	const int fd = memory.fd;
	if (fd < 0) {
		error = errno;
		return false;
	}
	bool ok;
	{
		// Opening /proc/self/fd/7 reaches the memory behind descriptor 7, so the printer can write
		// there by name while fd stays open for reading back.
		std::unique_ptr<QPrinter> printer = createPdfPrinter(QStringLiteral("/proc/self/fd/%1").arg(fd));
		ok = paint(printer.get());
	} // the PDF is complete once the printer is gone
	// error is still 0 here, which showPdfWriteError takes as a failed print.
	if (!ok)
		return false;
	std::string pdf;
	char buffer[65536];
	for (;;) {
		// The bytes collected so far are the next offset, so the file position does not matter:
		// 150000 bytes arrive as 65536, 65536 and 18928, then a read of 0 ends the loop.
		const ssize_t n = ::pread(fd, buffer, sizeof(buffer), static_cast<off_t>(pdf.size()));
		// An interrupted read has appended nothing, so the retry uses the same offset.
		if (n < 0 && errno == EINTR)
			continue;
		if (n < 0) {
			error = errno;
			return false;
		}
		if (n == 0)
			break;
		pdf.append(buffer, static_cast<std::size_t>(n));
	}
	// A print that produced no bytes counts as failed, again with error 0, and the target is not
	// touched.
	if (pdf.empty())
		return false;
	return ZEP::write_string_to_file(QFile::encodeName(target).toStdString(), pdf, &error);
}


ReportPreview::ReportPreview(Report * report, ReportData * reportData, QWidget * parent) :
	QDialog(parent, Qt::Window),
	m_ui(new Ui_ReportPreview),
	m_report(report),
	m_reportData(reportData),
	m_reportSettings(report != nullptr ? report->settings() : nullptr),
	m_ready(false)
{
	// The initializer list tolerates a null report so that this check is reached; qFatal then ends
	// the program with a message.
	if (m_report == nullptr || m_reportSettings == nullptr)
		qFatal("ReportPreview: assertion 'report != nullptr && report->settings() != nullptr' failed");

	m_ui->setupUi(this);

	// No screen need cover the origin, hence the fallback to the primary one. The window takes 80
	// percent each way, 1536 x 864 on a 1920 x 1080 screen.
	QScreen * screen = QGuiApplication::screenAt(QPoint(0, 0));
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	if (screen != nullptr) {
		const QRect geometry = screen->geometry();
		resize(qRound(0.8 * geometry.width()), qRound(0.8 * geometry.height()));
	}

	m_printer.reset(new QPrinter(QPrinter::HighResolution));
	m_printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);

	m_printPreview.reset(new QPrintPreviewWidget(m_printer.get(), this));
	m_printPreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	// above the zoom controls, left of the tool box
	m_ui->previewLayout->insertWidget(0, m_printPreview.get(), 1);

	connect(this, &ReportPreview::visibilityChanged, this, &ReportPreview::onVisibilityChanged);

	// The order of the entries must match the case numbers in
	// on_comboBoxZoomOptions_currentIndexChanged, and the zoom buttons rely on index 2 being the
	// custom zoom.
	m_ui->comboBoxZoomOptions->addItem(tr("Fit Page in View"));
	m_ui->comboBoxZoomOptions->addItem(tr("Fit to Page Width"));
	m_ui->comboBoxZoomOptions->addItem(tr("Custom Zoom"));
	m_ui->comboBoxZoomOptions->setCurrentIndex(1);

	// The mapped number is the frame id that checkBoxStateChanged adds to or removes from the
	// settings.
	m_checkBoxes[m_ui->checkBoxHeader] = 0;
	m_checkBoxes[m_ui->checkBoxFooter] = 1;
	for (const auto & entry : m_checkBoxes)
		connect(entry.first, &QCheckBox::stateChanged, this, &ReportPreview::checkBoxStateChanged,
				Qt::UniqueConnection);

	updateToolBoxWidth();

	// header and footer follow the settings only
	m_ui->checkBoxFooter->setVisible(false);
	// If this changes the box, checkBoxStateChanged puts its id into the settings; m_ready is
	// still false, so nothing is repainted.
	m_ui->checkBoxFooter->setChecked(true);
	m_ui->checkBoxHeader->setVisible(false);
	m_ui->checkBoxHeader->setChecked(true);

	// Without the block, setting the font would run on_fontComboBoxFont_currentFontChanged, which
	// writes the box's font back into the settings.
	m_ui->fontComboBoxFont->blockSignals(true);
	m_ui->fontComboBoxFont->setCurrentFont(m_reportSettings->m_reportFont);
	setFontSizes(m_reportSettings->m_reportFont);
	m_ui->fontComboBoxFont->blockSignals(false);

	// the whole page in view, and the zoom box saying so
	m_printPreview->blockSignals(true);
	m_printPreview->setZoomMode(QPrintPreviewWidget::FitInView);
	m_printPreview->blockSignals(false);
	m_ui->comboBoxZoomOptions->blockSignals(true);
	m_ui->comboBoxZoomOptions->setCurrentIndex(0);
	m_ui->comboBoxZoomOptions->blockSignals(false);

	// The order here is the order of the file types in the export dialog, after PDF.
	registerDocumentWriter(new AsciiDocReportWriter);
	registerDocumentWriter(new HtmlReportWriter);
	registerDocumentWriter(new OdtHeadingsReportWriter);

	// Connected last, so that repaints requested while the window is being built do not reach
	// printReport.
	connect(m_printPreview.get(), &QPrintPreviewWidget::paintRequested, this, &ReportPreview::printReport);
}


// Defined here because the header only forward declares the types held by unique_ptr, and deleting
// them needs the complete types.
ReportPreview::~ReportPreview() = default;


void ReportPreview::setExportDirectory(const QString & directory) {
	m_exportDirectory = directory;
}


void ReportPreview::set(const QString & headerText, const QString & /*infoText*/, const QString & footerText,
						const QString & windowTitle)
{
	m_headerText = headerText;
	m_footerText = footerText;
	setWindowTitle(windowTitle);
}


void ReportPreview::addPage(const QString & title, ReportPreviewPageWidget * page) {
	m_ui->toolBox->addItem(page, title);
	// Connected before setSettings, so that signals the page emits while taking over the settings
	// are not lost.
	connect(page, &ReportPreviewPageWidget::visibilityChanged, this, &ReportPreview::onVisibilityChanged);
	connect(page, &ReportPreviewPageWidget::reportSettingsChanged, this, &ReportPreview::onReportSettingsChanged);
	page->setSettings(m_reportSettings);
	updateToolBoxWidth();
}


void ReportPreview::registerCheckBox(QCheckBox * checkBox, int frameKind) {
	m_checkBoxes[checkBox] = frameKind;
	// Qt::UniqueConnection refuses a second identical connection, so registering a box twice ends
	// in the qFatal below.
	const bool connected = (bool)connect(checkBox, &QCheckBox::stateChanged, this,
										 &ReportPreview::checkBoxStateChanged, Qt::UniqueConnection);
	if (!connected)
		qFatal("ReportPreview::registerCheckBox: assertion 'connected' failed");
}


void ReportPreview::registerDocumentWriter(ReportDocumentWriter * writer) {
	if (writer == nullptr)
		qFatal("ReportPreview::registerDocumentWriter: assertion 'writer != nullptr' failed");
	m_documentWriters.emplace_back(writer);
}


void ReportPreview::setFontSizes(QFont font) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	QList<int> sizes = QFontDatabase::pointSizes(font.family());
#else
	QList<int> sizes = QFontDatabase().pointSizes(font.family());
#endif
	// a size the family does not list is shown in its place, so the font keeps its size
	const int fontSize = font.pointSize();
	// The list stays sorted: size 11 goes into 8, 10, 12 at position 2. A font sized in pixels
	// reports -1 and adds nothing.
	if (fontSize > 0 && !sizes.contains(fontSize)) {
		int pos = 0;
		while (pos < sizes.size() && sizes[pos] < fontSize)
			++pos;
		sizes.insert(pos, fontSize);
	}

	// one change of the box instead of one per entry: each would repaint the report
	QComboBox * box = m_ui->comboBoxFontSize;
	box->blockSignals(true);
	box->clear();
	int selected = -1;
	for (int size : sizes) {
		// The number is stored as item data too, since applyFontSize reads it from there and not
		// from the text.
		box->addItem(QString::number(size), size);
		if (size == fontSize && selected < 0)
			selected = box->count() - 1;
	}
	box->setCurrentIndex(selected);
	box->blockSignals(false);
	// The blocked box did not report its new index, so the size is applied by hand; repainting is
	// left to the caller.
	applyFontSize(selected);
}


void ReportPreview::updateToolBoxWidth() {
	int w = m_ui->toolBox->minimumSizeHint().width();
	for (const auto & entry : m_checkBoxes)
		w = qMax(w, entry.first->sizeHint().width());
	for (int i = 0; i < m_ui->toolBox->count(); ++i)
		w = qMax(w, m_ui->toolBox->widget(i)->minimumSizeHint().width());
	w += 18;
	// The limit grows with the window but not below 360: at width 1536 it is 512, so a need of 618
	// is cut to 512, while at width 900 it is 360.
	const int limit = qMax(360, width() / 3);
	m_ui->toolBox->setMinimumWidth(qMin(w, limit));
}


void ReportPreview::showEvent(QShowEvent * event) {
	QDialog::showEvent(event);
	// Setting the boxes below fires their slots; with m_ready false they update the settings
	// without repainting, and one repaint follows at the end.
	m_ready = false;
	for (const auto & entry : m_checkBoxes)
		entry.first->setChecked(m_reportSettings->hasFrameId(entry.second));
	m_ui->checkBoxPageNumbers->setChecked(m_reportSettings->m_pageNumbersVisible);
	updateToolBoxWidth();
	m_ready = true;
	updatePreview();
}


void ReportPreview::updatePreview() {
	// Asking the page view again while it waits for a print corrupts the printer's preview
	// engine (endless recursion in Qt), and asking it while painting is off would empty it.
	if (m_ready)
		m_printPreview->updatePreview();
}


void ReportPreview::printReport(QPrinter * printer) {
	if (!m_ready)
		return;
	m_ready = false; // repaint requests raised while printing are ignored
	try {
		// Texts and data are handed over on each run, so a later call of set takes effect with the
		// next repaint.
		m_report->setHeaderFooterData(m_headerText, m_footerText, QString(), QPixmap());
		m_report->setReportData(m_reportData);
		m_report->print(printer, QFont(m_reportSettings->m_reportFont), nullptr);
	}
	catch (std::exception & ex) {
		ZEP::ZEP_Message(ZEP::FormatString("Error while printing report.\n%1!").arg(std::string(ex.what())),
						 ZEP::MT_ERROR, "[ReportPreview::printReport]", 1);
		// m_ready stays false on purpose of the result: writeReportPdf reads it as failure, and
		// repaint requests do not print again until showEvent or a PDF export sets it.
		return;
	}
	emit progress(0);
	m_ready = true;
}


void ReportPreview::checkBoxStateChanged(int state) {
	QCheckBox * box = qobject_cast<QCheckBox *>(sender());
	const auto it = m_checkBoxes.find(box);
	// A direct call has no sender and ends here, as does a box that was not registered.
	if (box == nullptr || it == m_checkBoxes.end())
		return;
	box->setCheckState((Qt::CheckState)state);
	// Only the full check mark switches the frame on; a partially checked box removes its id like
	// an unchecked one.
	if (state == Qt::Checked)
		m_reportSettings->m_frameIds.insert(it->second);
	else
		m_reportSettings->m_frameIds.erase(it->second);
	if (m_ready)
		updatePreview();
}


void ReportPreview::on_pushButtonPrint_clicked() {
	// The dialog changes the printer the preview is built on, so choices made here also hold for
	// later repaints.
	QPrintDialog dialog(m_printer.get(), this);
	if (dialog.exec() == QDialog::Accepted)
		printReport(m_printer.get());
}


void ReportPreview::on_pushButtonClose_clicked() {
	close();
}


void ReportPreview::on_comboBoxZoomOptions_currentIndexChanged(int index) {
	// The box can signal before the constructor has created the preview widget.
	if (m_printPreview == nullptr)
		return;
	switch (index) {
		case 0: m_printPreview->setZoomMode(QPrintPreviewWidget::FitInView); break;
		case 1: m_printPreview->setZoomMode(QPrintPreviewWidget::FitToWidth); break;
		case 2: m_printPreview->setZoomMode(QPrintPreviewWidget::CustomZoom); break;
		default: break;
	}
}


void ReportPreview::on_checkBoxPageNumbers_toggled(bool checked) {
	m_reportSettings->m_pageNumbersVisible = checked;
	updatePreview();
}


void ReportPreview::on_pushButtonPageSetup_clicked() {
	// The dialog writes the new page layout straight into m_printer, so a repaint is enough to
	// show it. PDF exports do not follow it, as createPdfPrinter sets its own page.
	QPageSetupDialog dialog(m_printer.get(), this);
	dialog.exec();
	updatePreview();
}


void ReportPreview::on_pushButtonWritePdf_clicked() {
	// the same filter as the PDF of the page export
	ExportFileDialog dialog(this, tr("Export PDF"), m_exportDirectory, tr("Pdf file (*.pdf)"));
	// Qt's own dialog is needed for ExportFileDialog::accept to add the suffix before the check
	// for an existing file; a native dialog would do that check itself.
	dialog.setOption(QFileDialog::DontUseNativeDialog, true);
	dialog.setAcceptMode(QFileDialog::AcceptSave);
	if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
		return;
	QString fileName = dialog.selectedFiles().first();
	if (fileName.isEmpty())
		return;
	// Any suffix counts, so "report.v2" is kept as it is and only "report" becomes "report.pdf".
	if (QFileInfo(fileName).suffix().isEmpty())
		fileName += ".pdf";
	writeReportPdf(fileName);
}


void ReportPreview::on_fontComboBoxFont_currentFontChanged(const QFont & font) {
	// The font must be stored before setFontSizes runs, because applyFontSize writes the chosen
	// size into the stored font.
	m_reportSettings->m_reportFont = font;
	setFontSizes(font);
	m_report->setDocumentFont(QFont(m_reportSettings->m_reportFont));
	updatePreview();
}


void ReportPreview::on_comboBoxFontSize_currentIndexChanged(int index) {
	applyFontSize(index);
	updatePreview();
}


void ReportPreview::applyFontSize(int index) {
	// Index -1, meaning no selection, yields no data and thus 0, and the font keeps its size; the
	// document font is still passed on.
	const int size = m_ui->comboBoxFontSize->itemData(index, Qt::UserRole).toInt();
	if (size > 0)
		m_reportSettings->m_reportFont.setPointSize(size);
	m_report->setDocumentFont(QFont(m_reportSettings->m_reportFont));
}


void ReportPreview::on_pushButtonExportPage_clicked() {
	ExportFileDialog dialog(this, tr("Export file"), m_exportDirectory);
	dialog.setOption(QFileDialog::DontUseNativeDialog, true);
	// a save dialog: it asks before it replaces a file
	dialog.setAcceptMode(QFileDialog::AcceptSave);
	QStringList filters;
	// PDF has no registered writer: it is offered here and handled below when
	// semanticDocumentWriter finds none.
	filters << tr("Pdf file (*.pdf)");
	for (const std::unique_ptr<ReportDocumentWriter> & writer : m_documentWriters)
		filters << writer->fileFilter();
	dialog.setNameFilters(filters);
	if (dialog.exec() != QDialog::Accepted)
		return;
	const QStringList files = dialog.selectedFiles();
	if (files.isEmpty() || files.first().isEmpty())
		return;
	const QString selectedFilter = dialog.selectedNameFilter();
	QString fileName = files.first();

	ReportDocumentWriter * writer = semanticDocumentWriter(selectedFilter, fileName);
	if (writer == nullptr) {
		if (QFileInfo(fileName).suffix().isEmpty()) {
			const QString extension = extensionFromNameFilter(selectedFilter);
			fileName += "." + (extension.isEmpty() ? QString("pdf") : extension);
		}
		// The PDF holds just the page now shown in the preview, whereas a writer receives the
		// document built from the report.
		writePagePdf(fileName);
		return;
	}

	// Done after the writer is known, because its first extension is the fallback when the filter
	// names none.
	fileName = adjustedExportFilePath(fileName, selectedFilter, *writer);
	QString message;
	bool ok;
	try {
		const SemanticDocument document = m_report->semanticDocument(m_printer.get(),
																	 QFont(m_reportSettings->m_reportFont));
		ok = writer->write(document, fileName, &message);
	}
	catch (std::exception & ex) {
		// a frame failing to build its part must not take the window down
		message = QString::fromStdString(ex.what());
		ok = false;
	}
	if (ok)
		QMessageBox::information(this, tr("%1 export").arg(writer->displayName()),
								 tr("Export to file '%1' successful.").arg(fileName), QMessageBox::Ok);
	else
		QMessageBox::critical(this, tr("%1 export failed").arg(writer->displayName()), message, QMessageBox::Ok);
}


void ReportPreview::on_pushButtonZoomIn_clicked() {
	// Choosing the custom zoom first switches the preview out of its fit modes; the box then shows
	// the mode that the factor is applied in.
	m_ui->comboBoxZoomOptions->setCurrentIndex(2);
	m_printPreview->zoomIn(1.1);
}


void ReportPreview::on_pushButtonZoomOut_clicked() {
	// zoomOut divides by the factor, so one step in and one step out cancel: 100 to 110 percent
	// and back.
	m_ui->comboBoxZoomOptions->setCurrentIndex(2);
	m_printPreview->zoomOut(1.1);
}


void ReportPreview::onVisibilityChanged(int frameType, bool visible) {
	// The ids share one collection with the check boxes, so a page and a box using the same number
	// switch the same frame.
	if (visible)
		m_reportSettings->m_frameIds.insert(frameType);
	else
		m_reportSettings->m_frameIds.erase(frameType);
	if (m_ready)
		updatePreview();
}


void ReportPreview::onReportSettingsChanged() {
	if (m_ready)
		updatePreview();
}


ReportDocumentWriter * ReportPreview::semanticDocumentWriter(const QString & selectedFilter,
															  const QString & filePath) const
{
	// An exact filter match goes first, so that writers sharing an extension can still be told
	// apart.
	for (const std::unique_ptr<ReportDocumentWriter> & writer : m_documentWriters)
		if (writer->fileFilter() == selectedFilter)
			return writer.get();
	const QString filterExtension = extensionFromNameFilter(selectedFilter);
	if (!filterExtension.isEmpty()) {
		for (const std::unique_ptr<ReportDocumentWriter> & writer : m_documentWriters)
			if (writer->fileExtensions().contains(filterExtension, Qt::CaseInsensitive))
				return writer.get();
	}
	// The typed suffix decides last: a name ending in a writer's extension goes to that writer
	// even under the PDF filter, provided no writer claims "pdf".
	const QString suffix = QFileInfo(filePath).suffix();
	if (!suffix.isEmpty()) {
		for (const std::unique_ptr<ReportDocumentWriter> & writer : m_documentWriters)
			if (writer->fileExtensions().contains(suffix, Qt::CaseInsensitive))
				return writer.get();
	}
	return nullptr;
}


QString ReportPreview::adjustedExportFilePath(const QString & filePath, const QString & selectedFilter,
											  const ReportDocumentWriter & writer) const
{
	if (!QFileInfo(filePath).suffix().isEmpty())
		return filePath;
	QString extension = extensionFromNameFilter(selectedFilter);
	// The writer must list at least one extension, since first() needs a non-empty list.
	if (extension.isEmpty())
		extension = writer.fileExtensions().first();
	return filePath + "." + extension;
}


void ReportPreview::writeReportPdf(const QString & filePath) {
	int error = 0;
	const bool written = writePdf(filePath, [this](QPrinter * printer) {
		// printReport returns at once while m_ready is false, so it is set here even if an earlier
		// print failed.
		m_ready = true;
		printReport(printer);
		return m_ready; // false when printReport caught an error
	}, error);
	if (!written)
		showPdfWriteError(filePath, error);
}


void ReportPreview::writePagePdf(const QString & filePath) {
	int error = 0;
	const bool written = writePdf(filePath, [this](QPrinter * printer) {
		m_ready = true;
		try {
			// the report font, as in the preview: the window's own font would wrap the text differently
			m_report->printPage(printer, (unsigned int)m_printPreview->currentPage(),
								QFont(m_reportSettings->m_reportFont));
		}
		catch (std::exception & ex) {
			ZEP::ZEP_Message(ZEP::FormatString("Error while printing report.\n%1!").arg(std::string(ex.what())),
							 ZEP::MT_ERROR, "[ReportPreview::on_pushButtonExportPage_clicked]", 1);
			// The exception is turned into a result here, so writePdf leaves the target alone and
			// error stays 0 for the message.
			return false;
		}
		return true;
	}, error);
	if (!written)
		showPdfWriteError(filePath, error);
}


void ReportPreview::showPdfWriteError(const QString & filePath, int error) {
	// no errno: the report itself could not be printed, and the log says why
	const QString text = error != 0 ? tr("Cannot write file '%1': %2.").arg(filePath, FileErrorText::reasonOfErrno(error))
									: tr("The file '%1' was not written: the report could not be printed. Details are "
										 "in the log file.").arg(filePath);
	QMessageBox::critical(this, tr("Export PDF"), text, QMessageBox::Ok);
}

} // namespace Pavix
