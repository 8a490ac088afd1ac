/*
 * Wraps a chart's export settings in an object's lifetime and supplies the file writing and error
 * text for exports.
 */
#include "Lmp_ExportFile.h"

#include <ZEP_FileUtils.h>

#include <Pavix_FileErrorText.h>

#include "Lmp_Chart.h"

namespace LMP {

// The cast gives null for any plot that is not a Chart, and constructor and destructor then do
// nothing.
ExportPreparation::ExportPreparation(QwtPlot * plot, Kind kind, bool showLegend, bool dataReduction) :
	m_chart(qobject_cast<Chart *>(plot)),
	m_kind(kind)
{
	if (m_chart == nullptr)
		return;
	if (m_kind == Bitmap)
		m_chart->prepareForBitmapExport(showLegend);
	else
		m_chart->prepareForVectorExport(showLegend, dataReduction);
}


// Also runs on an early return or exception; the chart must still exist then.
ExportPreparation::~ExportPreparation() {
	if (m_chart == nullptr)
		return;
	if (m_kind == Bitmap)
		m_chart->resetAfterBitmapExport();
	else
		m_chart->resetAfterVectorExport();
}


bool writeExportFile(const QString & path, const QByteArray & data, int * errorNumber) {
	// The explicit size keeps zero bytes inside binary data.
	return ZEP::write_string_to_file(path.toStdString(), std::string_view(data.constData(), data.size()), errorNumber);
}


QString exportErrorText(const QString & path, int errorNumber) {
	return QCoreApplication::translate("LMP::ExportFile", "Error writing file '%1': %2.")
		.arg(path, Pavix::FileErrorText::reasonOfErrno(errorNumber));
}

} // namespace LMP
