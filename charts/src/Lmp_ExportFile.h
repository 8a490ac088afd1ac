#ifndef Lmp_ExportFileH
#define Lmp_ExportFileH

#include <QByteArray>
#include <QString>

namespace LMP {

/*! Writes data to path through a temporary file beside it that replaces the target only
	when everything was written, so a failure leaves an older file intact. False with the
	reason in errorText (when not null) on failure.
*/
bool writeExportFile(const QString & path, const QByteArray & data, QString * errorText);

} // namespace LMP

#endif // Lmp_ExportFileH
