#ifndef Lmp_ExportFileH
#define Lmp_ExportFileH

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace LMP {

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
