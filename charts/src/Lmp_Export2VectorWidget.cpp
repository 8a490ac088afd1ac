/*
 * Lets the user choose a size in millimetres, previews the chart with it and exports it as SVG or
 * PDF. updateDimensions() passes chart, ratio and size on to the preview widget; no rendered image
 * is kept, so an export renders anew. saveToFile() and copyToClipboard() go through
 * renderExport(), which records the size in the history, sets up the renderer and returns the file
 * contents as bytes. Empty bytes mean that rendering failed. The history list belongs to the
 * caller and is reached through a pointer.
 */
#include "Lmp_Export2VectorWidget.h"
#include "ui_Lmp_Export2VectorWidget.h"

#include <algorithm>
#include <limits>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QSignalBlocker>
#include <QSvgGenerator>

#include <qwt_plot.h>

#include "Lmp_ExportFile.h"

namespace LMP {

namespace {

const double INCH_PER_MM = 0.03937007874015748;

QString mmText(double mm) {
	return QString("%L1").arg(mm);
}

int screenDpi(const QScreen * screen) {
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	return screen != nullptr ? int(screen->logicalDotsPerInch()) : 96;
}

} // namespace


Export2VectorWidget::Export2VectorWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_Export2VectorWidget),
	m_chart(nullptr),
	m_discardFlags(QwtPlotRenderer::DiscardNone),
	m_aspectRatio(0),
	m_dimensionHistory(nullptr)
{
	m_ui->setupUi(this);
	m_ui->frame->layout()->setContentsMargins(0, 0, 0, 0);
	const double maxDouble = std::numeric_limits<double>::max();
	m_ui->lineEditMMX->setup(0, maxDouble, tr("A positive number is required."), false, false);
	m_ui->lineEditMMY->setup(0, maxDouble, tr("A positive number is required."), false, false);
	// the box starts checked, but the preview reduces only once the user toggles it
	m_ui->widgetVectorPreview->m_fitCurves = false;
}


Export2VectorWidget::~Export2VectorWidget() = default;


void Export2VectorWidget::setChart(QwtPlot * chart) {
	if (m_chart == nullptr) {
		// The first chart starts with 160 x 120 mm; a later one keeps what was entered.
		m_ui->lineEditMMX->setText(mmText(160));
		m_ui->lineEditMMY->setText(mmText(120));
		m_aspectRatio = 4.0 / 3.0;
	}
	m_ui->widgetVectorPreview->m_chart = nullptr;
	m_chart = chart;
	updateDimensions();
}


void Export2VectorWidget::setDiscardFlags(QwtPlotRenderer::DiscardFlags flags) {
	m_discardFlags = flags;
	m_ui->widgetVectorPreview->m_discardFlags = flags;
	updateDimensions();
}


void Export2VectorWidget::setDimension(double widthMM, double heightMM) {
	m_ui->lineEditMMX->setText(mmText(widthMM));
	m_ui->lineEditMMY->setText(mmText(heightMM));
}


void Export2VectorWidget::setDimensionHistory(QList<DimensionHistory> * history) {
	// The pointer is kept and the list edited in place, so the list must outlive its use here. A
	// null pointer ends the program.
	if (history == nullptr)
		qFatal("Export2VectorWidget::setDimensionHistory: assertion 'history != nullptr' failed");
	m_dimensionHistory = history;
	fillDimensionCombo();
}


void Export2VectorWidget::fillDimensionCombo() {
	// Clearing and refilling change the current index; the blocker keeps that from reaching the
	// selection slot.
	const QSignalBlocker blocker(m_ui->comboBoxLastPlotDimensions);
	m_ui->comboBoxLastPlotDimensions->clear();
	// The empty entry comes first, so history entry 0 is combo index 1.
	m_ui->comboBoxLastPlotDimensions->addItem(QString());
	for (const DimensionHistory & d : *m_dimensionHistory)
		m_ui->comboBoxLastPlotDimensions->addItem(tr("%1x%2").arg(d.width, d.height));
}


void Export2VectorWidget::updateDimensions() {
	ChartRenderWidget * preview = m_ui->widgetVectorPreview;
	const bool valid = m_ui->lineEditMMX->isValid() && m_ui->lineEditMMY->isValid();
	const double w = m_ui->lineEditMMX->value();
	const double h = m_ui->lineEditMMY->value();
	if (valid && h != 0.0 && m_chart != nullptr) {
		m_aspectRatio = w / h;
		preview->m_aspectRatio = m_aspectRatio;
		// Only the preview is capped; the ratio above comes from the size as typed, and an export
		// beyond the limit is refused by refuseTooLarge().
		preview->m_widthMM = std::min(w, MAX_SIZE_MM);
		preview->m_heightMM = std::min(h, MAX_SIZE_MM);
		emit exportButtonsEnabled(true);
		preview->m_chart = m_chart;
	}
	else {
		emit exportButtonsEnabled(false);
		preview->m_chart = nullptr;
	}
	preview->update();
}


void Export2VectorWidget::on_checkBoxDataReduction_toggled(bool checked) {
	// Reaches the preview alone; renderExport() reads the check box itself.
	m_ui->widgetVectorPreview->m_fitCurves = checked;
	m_ui->widgetVectorPreview->update();
}


void Export2VectorWidget::on_lineEditMMX_editingFinishedSuccessfully() {
	if (m_ui->checkBoxAspectRatio->isChecked()) {
		// At 4:3 a new width of 200 sets the height to 150. The blocker keeps the height field
		// from answering with its own handler. A ratio of 0, left by a width of 0, must not be a
		// divisor.
		const QSignalBlocker blocker(m_ui->lineEditMMY);
		if (m_aspectRatio != 0.0)
			m_ui->lineEditMMY->setText(mmText(m_ui->lineEditMMX->value() / m_aspectRatio));
	}
	updateDimensions();
}


void Export2VectorWidget::on_lineEditMMY_editingFinishedSuccessfully() {
	if (m_ui->checkBoxAspectRatio->isChecked()) {
		const QSignalBlocker blocker(m_ui->lineEditMMX);
		m_ui->lineEditMMX->setText(mmText(m_ui->lineEditMMY->value() * m_aspectRatio));
	}
	updateDimensions();
}


void Export2VectorWidget::on_comboBoxLastPlotDimensions_currentIndexChanged(int index) {
	// Index 0 is the empty entry and -1 no selection. The upper bound includes size() because
	// combo indexes are one ahead.
	if (m_dimensionHistory == nullptr || index <= 0 || index > m_dimensionHistory->size())
		return;
	{
		// Both fields are set before anything reacts, so the stored pair is taken as it is,
		// without the ratio lock, and the preview is updated once.
		const QSignalBlocker bx(m_ui->lineEditMMX);
		const QSignalBlocker by(m_ui->lineEditMMY);
		const DimensionHistory & d = (*m_dimensionHistory)[index - 1];
		m_ui->lineEditMMX->setText(d.width);
		m_ui->lineEditMMY->setText(d.height);
	}
	updateDimensions();
}


void Export2VectorWidget::updateDimensionHistory() {
	if (m_dimensionHistory == nullptr)
		return;
	const QString w = m_ui->lineEditMMX->text();
	const QString h = m_ui->lineEditMMY->text();
	for (DimensionHistory & d : *m_dimensionHistory) {
		// Compared as text: "160" and "160.0" are two entries. A known size just gets a new time.
		if (d.width == w && d.height == h) {
			d.lastUsed = QDateTime::currentDateTime();
			return;
		}
	}
	m_dimensionHistory->append(DimensionHistory{w, h, QDateTime::currentDateTime()});
	fillDimensionCombo();
}


void Export2VectorWidget::setupRenderer(QwtPlotRenderer & renderer) const {
	QwtPlotRenderer::DiscardFlags flags = m_discardFlags;
	// When checked, the background is kept whatever m_discardFlags says, and the canvas background
	// follows those flags; when unchecked, both are left out.
	if (m_ui->checkBoxNoTransparency->isChecked())
		flags &= ~QwtPlotRenderer::DiscardFlags(QwtPlotRenderer::DiscardBackground);
	else
		flags |= QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground;
	renderer.setDiscardFlags(flags);
	renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales, true);
}


// 160 x 120 mm at 96 dpi give about 604.7 x 453.5 units. The fractions are kept here; renderSvg()
// rounds them for the image size only.
QRectF Export2VectorWidget::targetRect(int dpi) const {
	return QRectF(0, 0, m_ui->lineEditMMX->value() * INCH_PER_MM * dpi,
				  m_ui->lineEditMMY->value() * INCH_PER_MM * dpi);
}


QByteArray Export2VectorWidget::renderSvg(const QwtPlotRenderer & renderer, int dpi) {
	const QRectF target = targetRect(dpi);
	QByteArray data;
	QBuffer buffer(&data);
	QSvgGenerator generator;
	generator.setOutputDevice(&buffer);
	generator.setSize(QSize(qRound(target.width()), qRound(target.height())));
	generator.setViewBox(target);
	// the size in the file's header is in millimetres of this resolution
	generator.setResolution(dpi);
	QPainter painter;
	if (!painter.begin(&generator))
		return QByteArray();
	renderer.render(m_chart, &painter, target);
	// The SVG is written to the buffer when painting ends, so data is complete only after this
	// call.
	painter.end();
	return data;
}


QByteArray Export2VectorWidget::renderPdf(const QwtPlotRenderer & renderer, int dpi, const QString & title) {
	const QRectF target = targetRect(dpi);
	QByteArray data;
	QBuffer buffer(&data);
	if (!buffer.open(QIODevice::WriteOnly))
		return QByteArray();
	{
		QPdfWriter writer(&buffer);
		// FuzzyMatch takes a size very close to a standard page format as that format.
		writer.setPageSize(QPageSize(QSizeF(m_ui->lineEditMMX->value(), m_ui->lineEditMMY->value()),
									 QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
		writer.setTitle(title);
		writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
		// Must be the dpi that targetRect() used, otherwise the chart would not fill the page. The
		// zero margins above put its corner on the page corner.
		writer.setResolution(dpi);
		writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
		QPainter painter;
		if (!painter.begin(&writer))
			return QByteArray();
		renderer.render(m_chart, &painter, target);
		painter.end();
	}
	buffer.close();
	return data;
}


bool Export2VectorWidget::refuseTooLarge() {
	if (m_ui->lineEditMMX->value() <= MAX_SIZE_MM && m_ui->lineEditMMY->value() <= MAX_SIZE_MM)
		return false;
	QMessageBox::critical(this, tr("Export chart"), tr("Dimensions too large!"), QMessageBox::Ok);
	return true;
}


// Callers must have checked that there is a chart. The size is remembered even if rendering then
// fails.
QByteArray Export2VectorWidget::renderExport(bool pdf, int dpi, const QString & title) {
	updateDimensionHistory();
	QwtPlotRenderer renderer;
	setupRenderer(renderer);
	// Has to live until the rendering is done; as a local it lasts until the return expression has
	// been evaluated.
	const ExportPreparation prepared(m_chart, ExportPreparation::Vector,
									 !m_discardFlags.testFlag(QwtPlotRenderer::DiscardLegend),
									 m_ui->checkBoxDataReduction->isChecked());
	return pdf ? renderPdf(renderer, dpi, title) : renderSvg(renderer, dpi);
}


bool Export2VectorWidget::saveToFile(const QString & fileName) {
	if (!m_ui->lineEditMMX->isValid() || !m_ui->lineEditMMY->isValid()) {
		QMessageBox::critical(this, tr("Export error"), tr("Invalid graphics dimensions"), QMessageBox::Ok);
		return false;
	}
	if (refuseTooLarge())
		return false;
	// only PDF and SVG writers exist; anything else would close the dialog as if saved
	const QString suffix = QFileInfo(fileName).suffix().toLower();
	if (suffix != "pdf" && suffix != "svg") {
		const QString text = suffix == "emf" ? tr("EMF export is not available on this platform.")
											 : tr("Unsupported vector graphics format '%1'.").arg(suffix);
		QMessageBox::critical(this, tr("Export error"), text, QMessageBox::Ok);
		return false;
	}
	if (m_chart == nullptr)
		return false;

	QString title = m_chart->title().text();
	// The title is used by the PDF only. For "a.b.pdf" the fallback is "a", since baseName() stops
	// at the first dot.
	if (title.isEmpty())
		title = QFileInfo(fileName).baseName();
	const QByteArray data = renderExport(suffix == "pdf", screenDpi(screen()), title);
	if (data.isEmpty()) {
		QMessageBox::critical(this, tr("Export error"), tr("Error writing file '%1'.").arg(fileName),
							  QMessageBox::Ok);
		return false;
	}
	int error = 0;
	if (!writeExportFile(fileName, data, &error)) {
		QMessageBox::critical(this, tr("Export error"), exportErrorText(fileName, error), QMessageBox::Ok);
		return false;
	}
	return true;
}


bool Export2VectorWidget::copyToClipboard() {
	if (refuseTooLarge() || m_chart == nullptr)
		return false;
	const QByteArray svg = renderExport(false, screenDpi(QGuiApplication::primaryScreen()), QString());
	if (svg.isEmpty())
		return false;
	QMimeData * mime = new QMimeData;
	mime->setData("image/svg+xml", svg);
	// The clipboard takes ownership of mime, so it must not be deleted here.
	QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
	QMessageBox::information(this, QString(), tr("Data has been copied to the clipboard."), QMessageBox::Ok);
	return true;
}

} // namespace LMP
