#include "Lmp_ExportFile.h"

#include <QSaveFile>

namespace LMP {

bool writeExportFile(const QString & path, const QByteArray & data, QString * errorText) {
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
		if (errorText != nullptr)
			*errorText = file.errorString();
		file.cancelWriting();
		return false;
	}
	return true;
}

} // namespace LMP
