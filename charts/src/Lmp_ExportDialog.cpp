/*
 * Exports one chart through two tab widgets, one for bitmaps and one for vector graphics. Both get
 * the same chart and the same discard flags, worked out from the check boxes, and both report
 * through one slot that enables the save and copy buttons. Saving or copying goes to the widget of
 * the current tab, and its success accepts the dialog, which makes the interactive exportChart
 * give true. The other exportChart skips the window and picks the widget by the file name's
 * suffix.
 */
#include "Lmp_ExportDialog.h"
#include "ui_Lmp_ExportDialog.h"

#include <sstream>
#include <vector>

#include <QFileDialog>
#include <QFileInfo>
#include <QSignalBlocker>

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include <ZEP_Exception.h>
#include <ZEP_StringUtils.h>

#include "Lmp_Export2BitmapWidget.h"
#include "Lmp_Export2VectorWidget.h"

namespace LMP {

// Shared by all dialogs of the process and empty until the first successful save; only the save
// button's slot writes it.
QString ExportDialog::m_lastExportDirectory;

namespace {

const char * const FUNC_ID = "[ExportDialog::exportChart]";

/*! The extension of a name filter: after the first "(*." up to the next ")". */
QString filterExtension(const QString & filter) {
	// For "PNG (*.png)" start is 4, from is 7 and end is 10, which gives "png". No blank is needed
	// before the bracket, so "JPeg(*.jpg)" gives "jpg".
	const int start = filter.indexOf("(*.");
	if (start < 0)
		return QString();
	const int from = start + 3;
	const int end = filter.indexOf(')', from);
	return end < 0 ? filter.mid(from) : filter.mid(from, end - from);
}

} // namespace


ExportDialog::ExportDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
	m_ui(new Ui_ExportDialog)
{
	// This also connects the on_..._... slots by name, so renaming a slot or a form object breaks
	// the link without a compile error.
	m_ui->setupUi(this);
	m_ui->tab->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->tab_2->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->checkBox_canvasBackground->setChecked(false);
	for (QCheckBox * box : {m_ui->checkBox_title, m_ui->checkBox_background, m_ui->checkBox_canvasBackground,
							m_ui->checkBox_canvasFrame, m_ui->checkBox_legend})
		connect(box, &QCheckBox::toggled, this, &ExportDialog::onChartComponentToggled);
	// No box has signalled yet, so this call hands the initial check marks to both tab widgets.
	onChartComponentToggled();
	m_ui->groupBox_RenderFlags->hide();
	connect(m_ui->widgetExportBitmap, &Export2BitmapWidget::exportButtonsEnabled,
			this, &ExportDialog::onExportButtonsEnabled);
	connect(m_ui->widgetExportVector, &Export2VectorWidget::exportButtonsEnabled,
			this, &ExportDialog::onExportButtonsEnabled);
}


// Defined here because unique_ptr needs the complete Ui_ExportDialog to delete it, and the header
// only declares that class.
ExportDialog::~ExportDialog() = default;


Export2VectorWidget * ExportDialog::export2VectorWidget() {
	return m_ui->widgetExportVector;
}


bool ExportDialog::exportChart(QwtPlot * chart) {
	m_ui->widgetExportBitmap->setChart(chart);
	m_ui->widgetExportVector->setChart(chart);
	return exec() == QDialog::Accepted;
}


bool ExportDialog::exportChart(QwtPlot * chart, const std::string & fileSpec, int width, int height) {
	m_ui->widgetExportVector->setChart(chart);
	m_ui->widgetExportBitmap->setChart(chart);

	int resolution = 300;
	std::string fileName = fileSpec;
	std::vector<std::string> pieces;
	// "plot.png@600" splits into "plot.png" and "600"; the first piece becomes the words "plot"
	// and "png", so the format is png and the resolution 600. Without "@" the resolution stays
	// 300. "plot.pdf@600" throws, and so does "plot@600", whose format is empty.
	ZEP::explode(fileSpec, pieces, '@', true);
	if (pieces.size() > 1) {
		fileName = pieces[0];
		std::istringstream words(ZEP::replace_string(pieces[0], ".", " ", ZEP::REPLACE_ALL));
		std::string name, format;
		words >> name >> format;
		if (format.empty() || format == "pdf" || format == "svg" || format == "emf")
			throw ZEP::Exception(ZEP::FormatString("Resolution can be only set to Bitmap graphics '%1' "
												   "--generate-chart").arg(pieces[0]), FUNC_ID);
		std::istringstream number(pieces[1]);
		int value = 0;
		// A number too large for int fails to read but leaves the largest int in value; the reset
		// to 0 makes the check below refuse it like plain text.
		if (!(number >> value))
			value = 0;
		if (value < 1)
			throw ZEP::Exception(ZEP::FormatString("Resolution with value '%1' needs to be greater then 0 "
												   "--generate-chart").arg(value), FUNC_ID);
		resolution = value;
	}

	// Without a dot the whole name counts as the format. Whatever is not exactly png, jpg or bmp
	// goes to the vector widget, which refuses formats it cannot write.
	const std::string::size_type dot = fileName.rfind('.');
	const std::string format = dot == std::string::npos ? fileName : fileName.substr(dot + 1);
	const QString path = QFileInfo(QString::fromUtf8(fileName.c_str())).absoluteFilePath();
	if (format == "png" || format == "jpg" || format == "bmp") {
		m_ui->widgetExportBitmap->setDimension(width, height, resolution);
		return m_ui->widgetExportBitmap->saveToFile(path);
	}
	// Has to come after setChart, because the first chart sets the vector widget to 160 x 120 mm
	// and would replace this size.
	m_ui->widgetExportVector->setDimension(width, height);
	return m_ui->widgetExportVector->saveToFile(path);
}


void ExportDialog::showChartComponents(QwtPlotRenderer::DiscardFlags discarded) {
	const struct { QCheckBox * box; QwtPlotRenderer::DiscardFlag flag; } components[] = {
		{m_ui->checkBox_title, QwtPlotRenderer::DiscardTitle},
		{m_ui->checkBox_legend, QwtPlotRenderer::DiscardLegend},
		{m_ui->checkBox_canvasFrame, QwtPlotRenderer::DiscardCanvasFrame},
		{m_ui->checkBox_background, QwtPlotRenderer::DiscardBackground},
		{m_ui->checkBox_canvasBackground, QwtPlotRenderer::DiscardCanvasBackground},
	};
	for (const auto & c : components) {
		// one computation of the flags for all boxes, not one preview per box
		const QSignalBlocker blocker(c.box);
		c.box->setChecked(!discarded.testFlag(c.flag));
	}
	// The blocked signals did not reach the slot, so the new check marks take effect only through
	// this call.
	onChartComponentToggled();
	m_ui->groupBox_RenderFlags->show();
}


void ExportDialog::onChartComponentToggled() {
	QwtPlotRenderer::DiscardFlags flags = QwtPlotRenderer::DiscardNone;
	if (!m_ui->checkBox_background->isChecked())
		flags |= QwtPlotRenderer::DiscardBackground;
	if (!m_ui->checkBox_title->isChecked())
		flags |= QwtPlotRenderer::DiscardTitle;
	if (!m_ui->checkBox_legend->isChecked())
		flags |= QwtPlotRenderer::DiscardLegend;
	if (!m_ui->checkBox_canvasBackground->isChecked())
		flags |= QwtPlotRenderer::DiscardCanvasBackground;
	if (!m_ui->checkBox_canvasFrame->isChecked())
		flags |= QwtPlotRenderer::DiscardCanvasFrame;
	m_ui->widgetExportBitmap->setDiscardFlags(flags);
	m_ui->widgetExportVector->setDiscardFlags(flags);
	// Disabling the box keeps its check mark, so its flag still follows that mark while the
	// background is off.
	m_ui->checkBox_canvasBackground->setEnabled(m_ui->checkBox_background->isChecked());
}


// Both tab widgets drive the same two buttons, so the state is the one signalled last.
void ExportDialog::onExportButtonsEnabled(bool enabled) {
	m_ui->pushButtonCopyToClipboard->setEnabled(enabled);
	m_ui->pushButtonSave->setEnabled(enabled);
}


void ExportDialog::on_tabWidget_currentChanged(int index) {
	// Index 0 is the bitmap tab; saving and copying rely on the same order, so moving the tabs in
	// the form means changing all three places.
	if (index == 0)
		m_ui->widgetExportBitmap->updateDimensions();
	else
		m_ui->widgetExportVector->updateDimensions();
}


void ExportDialog::on_pushButtonSave_clicked() {
	const bool bitmap = m_ui->tabWidget->currentIndex() == 0;
	const QString filter = bitmap ? tr("PNG (*.png);;Bitmap (*.bmp);;Gif (*.gif);;JPeg(*.jpg)")
								  : tr("PDF (*.pdf);;SVG (*.svg);;EMF (*.emf)");
	QString selectedFilter = filter.section(";;", 0, 0);
	QString fileName = QFileDialog::getSaveFileName(this, tr("Select export filename"), m_lastExportDirectory,
													filter, &selectedFilter, QFileDialog::DontUseNativeDialog);
	if (fileName.isEmpty())
		return;
	const QString extension = filterExtension(selectedFilter);
	// The chosen filter decides the format: with the PNG filter "plot" becomes "plot.png" and
	// "plot.jpg" becomes "plot.jpg.png", while "plot.PNG" stays because the suffix is compared in
	// lower case.
	if (extension != QFileInfo(fileName).suffix().toLower())
		fileName += "." + extension;
	const bool saved = bitmap ? m_ui->widgetExportBitmap->saveToFile(fileName)
							  : m_ui->widgetExportVector->saveToFile(fileName);
	// on failure the widget has shown why, and the dialog stays open for another try
	if (!saved)
		return;
	m_lastExportDirectory = QFileInfo(fileName).absolutePath();
	accept();
}


void ExportDialog::on_pushButtonCopyToClipboard_clicked() {
	const bool copied = m_ui->tabWidget->currentIndex() == 0 ? m_ui->widgetExportBitmap->copyToClipboard()
															  : m_ui->widgetExportVector->copyToClipboard();
	if (copied)
		accept();
}


void ExportDialog::on_lineEditExportFilename_returnPressed() {
	on_pushButtonSave_clicked();
}

} // namespace LMP
