#include "Lmp_ExportFile.h"

#include <ZEP_FileUtils.h>

#include <Pavix_FileErrorText.h>

namespace LMP {

bool writeExportFile(const QString & path, const QByteArray & data, int * errorNumber) {
	return ZEP::write_string_to_file(path.toStdString(), std::string_view(data.constData(), data.size()), errorNumber);
}


QString exportErrorText(const QString & path, int errorNumber) {
	return QCoreApplication::translate("LMP::ExportFile", "Error writing file '%1': %2.")
		.arg(path, Pavix::FileErrorText::reasonOfErrno(errorNumber));
}

} // namespace LMP
