#ifndef Lmp_ExportFileH
#define Lmp_ExportFileH

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QwtPlot;

namespace LMP {

class Chart;

/*! Readies a plot for one export and puts it back when it goes. A chart gets its export
	settings (Chart::prepareForBitmapExport or prepareForVectorExport: the legend choice, and
	for vectors hair lines, a white background and the data reduction); any other Qwt plot is
	drawn as the window shows it.
*/
class ExportPreparation {
public:
	enum Kind { Bitmap, Vector };
	ExportPreparation(QwtPlot * plot, Kind kind, bool showLegend, bool dataReduction = false);
	~ExportPreparation();
	ExportPreparation(const ExportPreparation &) = delete;
	ExportPreparation & operator=(const ExportPreparation &) = delete;
private:
	LMP::Chart *	m_chart;
	Kind			m_kind;
};

/*! Writes data to path through a temporary file beside it that replaces the target only
	when everything was written and synced, so a failure leaves an older file intact. False
	with the errno of the failing call in errorNumber (when not null) on failure.
*/
bool writeExportFile(const QString & path, const QByteArray & data, int * errorNumber);

/*! The message of an export that could not write path: the file and the cause, in the
	interface language. */
QString exportErrorText(const QString & path, int errorNumber);

} // namespace LMP

#endif // Lmp_ExportFileH
