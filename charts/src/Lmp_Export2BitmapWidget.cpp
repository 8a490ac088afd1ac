/*
 * Keeps a size in pixels and in millimetres in step and renders the chart into an image of that
 * pixel size. The edit handlers first adapt the partner field when the ratio is locked, then call
 * updateDimensions(), which derives the read-only pair from the editable one, updates
 * m_aspectRatio and renders. The result stays in m_pixmap; saving and copying use that pixmap and
 * never render themselves. When no image can be made, m_pixmap is null and the export buttons stay
 * disabled.
 */
#include "Lmp_Export2BitmapWidget.h"
#include "ui_Lmp_Export2BitmapWidget.h"

#include <cmath>
#include <limits>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QSignalBlocker>

#include <qwt_plot.h>

#include "Lmp_ExportFile.h"

namespace LMP {

namespace {

const double INCH_PER_MM = 0.03937007874015748;

/*! A pixel field's text as whole number of plain digits. */
bool readPixels(const Pavix::ValidatingLineEdit * edit, quint64 & pixels) {
	// Digits must be ungrouped: "1500" reads as 1500, while an empty or grouped text gives false.
	bool ok = false;
	pixels = edit->text().toULongLong(&ok, 10);
	return ok;
}

/*! Pixels of a length in millimetres, cut toward zero; huge values stay huge (the field
	then refuses them) instead of wrapping. */
QString pixelText(double mm, double dotsPerMM) {
	// 100 mm at 300 dpi are 1181.1 dots, so the text is "1181".
	const double px = std::floor(mm * dotsPerMM);
	// Values around the qint64 limit and above must not be cast, as the conversion is undefined
	// there; the negated test catches NaN too.
	if (!(px < 9.0e18))
		return QString::number(px, 'f', 0);
	return QString("%1").arg(qint64(px));
}

QString mmText(double mm) {
	return QString("%L1").arg(mm);
}

} // namespace


Export2BitmapWidget::Export2BitmapWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_Export2BitmapWidget),
	m_chart(nullptr),
	m_discardFlags(QwtPlotRenderer::DiscardNone),
	m_aspectRatio(0)
{
	// setupUi() also connects the on_... slots by object and signal name, so renaming a slot or
	// its widget drops the connection without a compile error.
	m_ui->setupUi(this);
	m_ui->tab->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->tab_2->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->scrollAreaWidgetContents->layout()->setContentsMargins(0, 0, 0, 0);
	const double maxDouble = std::numeric_limits<double>::max();
	for (Pavix::ValidatingLineEdit * e : {m_ui->lineEditPixelX, m_ui->lineEditPixelY, m_ui->lineEditMMX,
										   m_ui->lineEditMMY})
		e->setup(0, maxDouble, tr("A positive number is required."), false, false);
	m_ui->lineEditPixelX->setAcceptOnlyInteger(true);
	m_ui->lineEditPixelY->setAcceptOnlyInteger(true);
	connect(m_ui->checkBoxApplyDPI, &QCheckBox::toggled, this, &Export2BitmapWidget::updateDimensions);
}


// Defined here, where the Ui class is complete; unique_ptr needs that to delete it.
Export2BitmapWidget::~Export2BitmapWidget() = default;


void Export2BitmapWidget::setChart(QwtPlot * chart) {
	// A later chart keeps the size already entered; just the first one brings its own.
	if (m_chart != nullptr) {
		m_chart = chart;
		updateDimensions();
		return;
	}
	m_ui->radioButtonPixels->setChecked(true);
	// Called directly, because toggled() is not emitted when the button was checked already.
	on_radioButtonPixels_toggled(true);
	if (chart != nullptr) {
		m_ui->lineEditPixelX->setText(QString("%1").arg(chart->width()));
		m_ui->lineEditPixelY->setText(QString("%1").arg(chart->height()));
	}
	m_chart = chart;
	updateDimensions();
}


void Export2BitmapWidget::setDiscardFlags(QwtPlotRenderer::DiscardFlags flags) {
	m_discardFlags = flags;
	updateDimensions();
}


void Export2BitmapWidget::setDimension(int width, int height, int resolution) {
	// plain digits: grouped thousands would not read back as pixels
	m_ui->lineEditPixelX->setText(QString("%1").arg(width));
	m_ui->lineEditPixelY->setText(QString("%1").arg(height));
	{
		// Without the blocker a new resolution would render once here and again below.
		const QSignalBlocker blocker(m_ui->spinBox_resolution);
		m_ui->spinBox_resolution->setValue(resolution);
	}
	updateDimensions();
}


void Export2BitmapWidget::clearPreviews(const QString & text) {
	m_pixmap = QPixmap();
	m_ui->labelPreviewUnscaled->setPixmap(QPixmap());
	m_ui->labelPreviewScaled->setPixmap(QPixmap());
	m_ui->labelPreviewUnscaled->setText(text);
	m_ui->labelPreviewScaled->setText(text);
}


void Export2BitmapWidget::updateDimensions() {
	const int dpi = m_ui->spinBox_resolution->value();
	const double dotsPerMM = dpi / 25.4;
	if (m_ui->radioButtonPixels->isChecked()) {
		quint64 w = 0, h = 0;
		const bool wOk = readPixels(m_ui->lineEditPixelX, w);
		const bool hOk = readPixels(m_ui->lineEditPixelY, h);
		// Each side is converted by itself, so one unreadable field leaves the other in step.
		if (wOk)
			m_ui->lineEditMMX->setText(mmText(w / dotsPerMM));
		if (hOk)
			m_ui->lineEditMMY->setText(mmText(h / dotsPerMM));
		// With a zero or unreadable height the last usable ratio stays.
		if (wOk && hOk && h != 0)
			m_aspectRatio = double(w) / double(h);
	}
	else {
		const bool wOk = m_ui->lineEditMMX->isValid();
		if (wOk)
			m_ui->lineEditPixelX->setText(pixelText(m_ui->lineEditMMX->value(), dotsPerMM));
		if (m_ui->lineEditMMY->isValid()) {
			m_ui->lineEditPixelY->setText(pixelText(m_ui->lineEditMMY->value(), dotsPerMM));
			if (m_ui->lineEditMMY->value() != 0.0 && wOk)
				m_aspectRatio = m_ui->lineEditMMX->value() / m_ui->lineEditMMY->value();
		}
	}

	// Off first, so that each early return below leaves the buttons disabled.
	emit exportButtonsEnabled(false);
	if (!m_ui->lineEditPixelX->isValid() || !m_ui->lineEditPixelY->isValid() || m_chart == nullptr) {
		clearPreviews(QString());
		return;
	}

	const int width = int(m_ui->lineEditPixelX->value());
	const int height = int(m_ui->lineEditPixelY->value());
	// counted in 64 bits: a 32-bit product wraps for large sides and would pass the cap
	if (quint64(width) * quint64(height) > MAX_PIXELS) {
		// Exactly MAX_PIXELS passes: 10000 x 10000 is rendered, 10001 x 10000 is not.
		clearPreviews(tr("Bitmap too large to preview."));
		return;
	}
	QImage image(width, height, QImage::Format_ARGB32);
	if (image.isNull()) {
		clearPreviews(tr("Bitmap too large to preview."));
		return;
	}
	m_ui->labelPreviewUnscaled->setText(QString());
	m_ui->labelPreviewScaled->setText(QString());

	QwtPlotRenderer renderer;
	renderer.setDiscardFlags(m_discardFlags);
	renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales, true);
	// A new QImage holds undefined pixels, which would show wherever the chart paints no
	// background.
	image.fill(Qt::white);
	if (m_ui->checkBoxApplyDPI->isChecked()) {
		// fonts and line widths then follow the resolution
		const int dpm = int(dpi * INCH_PER_MM * 1000 + 0.5);
		// Qt counts dots per metre: 300 dpi become 11811. This is set before the painter opens on
		// the image.
		image.setDotsPerMeterX(dpm);
		image.setDotsPerMeterY(dpm);
	}
	{
		// Must last through render(); the painter, declared after it, ends first, and both are
		// gone before the image is copied.
		const ExportPreparation prepared(m_chart, ExportPreparation::Bitmap,
										 !m_discardFlags.testFlag(QwtPlotRenderer::DiscardLegend));
		QPainter painter(&image);
		renderer.render(m_chart, &painter, QRectF(0, 0, width, height));
	}

	m_pixmap = QPixmap::fromImage(image);
	m_ui->labelPreviewUnscaled->setPixmap(m_pixmap);
	m_ui->labelPreviewScaled->setPixmap(m_pixmap);
	emit exportButtonsEnabled(true);
}


void Export2BitmapWidget::on_spinBox_resolution_valueChanged(int) {
	updateDimensions();
}


void Export2BitmapWidget::on_lineEditPixelX_editingFinished() {
	if (m_ui->checkBoxAspectRatio->isChecked()) {
		// The blocker keeps the height field from answering the new text. With a ratio of 1.5 a
		// width of 1000 gives a height of 666, the fraction being cut; a ratio of 0 must not be a
		// divisor.
		const QSignalBlocker blocker(m_ui->lineEditPixelY);
		quint64 w = 0;
		if (readPixels(m_ui->lineEditPixelX, w) && m_aspectRatio != 0.0)
			m_ui->lineEditPixelY->setText(QString("%1").arg(quint64(w / m_aspectRatio)));
	}
	updateDimensions();
}


void Export2BitmapWidget::on_lineEditPixelY_editingFinished() {
	if (m_ui->checkBoxAspectRatio->isChecked()) {
		const QSignalBlocker blocker(m_ui->lineEditPixelX);
		quint64 h = 0;
		if (readPixels(m_ui->lineEditPixelY, h))
			m_ui->lineEditPixelX->setText(QString("%1").arg(quint64(h * m_aspectRatio)));
	}
	updateDimensions();
}


void Export2BitmapWidget::on_lineEditMMX_editingFinished() {
	if (m_ui->checkBoxAspectRatio->isChecked()) {
		const QSignalBlocker blocker(m_ui->lineEditMMY);
		if (m_ui->lineEditMMX->isValid() && m_aspectRatio != 0.0)
			m_ui->lineEditMMY->setText(mmText(m_ui->lineEditMMX->value() / m_aspectRatio));
	}
	updateDimensions();
}


void Export2BitmapWidget::on_lineEditMMY_editingFinished() {
	if (m_ui->checkBoxAspectRatio->isChecked()) {
		const QSignalBlocker blocker(m_ui->lineEditMMX);
		if (m_ui->lineEditMMY->isValid())
			m_ui->lineEditMMX->setText(mmText(m_ui->lineEditMMY->value() * m_aspectRatio));
	}
	updateDimensions();
}


// Switches which pair may be typed in; updateDimensions() writes the other.
void Export2BitmapWidget::on_radioButtonPixels_toggled(bool checked) {
	m_ui->lineEditPixelX->setReadOnly(!checked);
	m_ui->lineEditPixelY->setReadOnly(!checked);
	m_ui->lineEditMMX->setReadOnly(checked);
	m_ui->lineEditMMY->setReadOnly(checked);
}


bool Export2BitmapWidget::saveToFile(const QString & fileName) {
	// "Chart.PNG" gives "png", the lower-case form in which Qt lists its formats.
	const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
	// the file dialog offers formats that this Qt may have no writer for: say so, not only
	// that the file could not be written
	if (!QImageWriter::supportedImageFormats().contains(format)) {
		QMessageBox::critical(this, tr("Export error"),
							  tr("Error writing file '%1': images in the format '%2' cannot be written here.")
							  .arg(fileName, QString::fromLatin1(format)), QMessageBox::Ok);
		return false;
	}
	// Encoded in memory first, so a failed encoding does not touch the target file. Empty data
	// stands for both a missing image and a failed save().
	QByteArray data;
	if (!m_pixmap.isNull()) {
		QBuffer buffer(&data);
		if (!buffer.open(QIODevice::WriteOnly) || !m_pixmap.save(&buffer, format.constData()))
			data.clear();
	}
	if (data.isEmpty()) {
		QMessageBox::critical(this, tr("Export error"), tr("Error writing file '%1.").arg(fileName),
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


bool Export2BitmapWidget::copyToClipboard() {
	if (m_pixmap.isNull())
		return false;
	QApplication::clipboard()->setPixmap(m_pixmap, QClipboard::Clipboard);
	QMessageBox::information(this, QString(), tr("Image has been copied to the clipboard."), QMessageBox::Ok);
	return true;
}

} // namespace LMP
