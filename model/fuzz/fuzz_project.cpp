// Project documents: read into a room and a fresh database; a document that was read
// is written again and read back, as the program does when it saves, and must read so.
#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtGlobal>

#include <ZEP_Exception.h>
#include <ZEP_UnitList.h>

#include <MV_Database.h>
#include <MV_Room.h>

#define FUZZ_QUIET_QT
#include "FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
	MV::Database db;
	MV::Room room;
	try {
		QXmlStreamReader reader(bytes);
		room.readXML(reader, db);
		if (reader.hasError())
			return 0;
		QByteArray written;
		QBuffer buf(&written);
		buf.open(QIODevice::WriteOnly);
		QXmlStreamWriter writer(&buf);
		room.writeXML(writer, &db);
		buf.close();
		MV::Database db2;
		MV::Room again;
		QXmlStreamReader reader2(written);
		try {
			again.readXML(reader2, db2);
		}
		catch (ZEP::Exception & ex) {
			std::fprintf(stderr, "The written project is refused: %s\n", ex.msgStack().c_str());
			std::abort();
		}
		// what a save writes opens again
		if (reader2.hasError()) {
			std::fprintf(stderr, "The written project is refused at line %lld: %s\n",
						 static_cast<long long>(reader2.lineNumber()), reader2.errorString().toUtf8().constData());
			std::abort();
		}
	}
	catch (ZEP::Exception &) {}
	return 0;
}
