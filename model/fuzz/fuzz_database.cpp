// Database items and files: each item element of the input is read by its item reader
// (and checked; a material or window type that was read is written and must read back the
// same), and the input as a whole is read as each of the four database files.
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtGlobal>

#include <ZEP_Exception.h>
#include <ZEP_UnitList.h>

#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_Material.h>
#include <MV_ShadingType.h>
#include <MV_WindowType.h>

#define FUZZ_QUIET_QT
#include "FuzzCommon.h"

namespace {

/*! The item, written and read back, must be read without a word and be the same. */
template <typename T, typename Same>
void checkRoundTrip(const T & item, Same same) {
	QByteArray xml;
	{
		QXmlStreamWriter writer(&xml);
		item.writeXML(writer);
	}
	QXmlStreamReader reader(xml);
	while (!reader.atEnd() && !reader.isStartElement())
		reader.readNext();
	T back;
	try {
		back.readXML(reader);
	}
	catch (ZEP::Exception & ex) {
		std::fprintf(stderr, "The written item is refused: %s\n%s\n", ex.msgStack().c_str(), xml.constData());
		std::abort();
	}
	if (reader.hasError() || !same(item, back)) {
		std::fprintf(stderr, "The written item reads back otherwise (%s):\n%s\n",
					 reader.errorString().toUtf8().constData(), xml.constData());
		std::abort();
	}
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	if (size == 0)
		return 0;
	const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, static_cast<int>(size - 1));
	MV::Database db;
	try {
		QXmlStreamReader reader(bytes);
		while (!reader.atEnd() && !reader.hasError()) {
			reader.readNext();
			if (!reader.isStartElement())
				continue;
			const QStringRef tag = reader.name();
			if (tag == QLatin1String("Material")) {
				MV::Material m;
				m.readXML(reader);
				m.isValid();
				if (!reader.hasError())
					checkRoundTrip(m, [](const MV::Material & a, const MV::Material & b) {
						return a == b && a.m_sorptionIsotherm.x() == b.m_sorptionIsotherm.x(); });
			}
			else if (tag == QLatin1String("ConstructionType")) {
				MV::ConstructionType c;
				c.readXML(reader);
				c.isValid(&db);
			}
			else if (tag == QLatin1String("WindowType")) {
				MV::WindowType w;
				w.readXML(reader);
				w.isValid();
				if (!reader.hasError())
					checkRoundTrip(w, [](const MV::WindowType & a, const MV::WindowType & b) {
						return a.m_relativeSHGC.x() == b.m_relativeSHGC.x() && a.m_relativeSHGC.y() == b.m_relativeSHGC.y(); });
			}
			else if (tag == QLatin1String("ShadingType")) {
				MV::ShadingType s;
				s.readXML(reader);
				s.isValid();
			}
		}
		const QString file = QString::fromStdString(fuzz::writeFile("db.xml", data + 1, size - 1));
		switch (data[0] % 4) {
			case 0 : db.readDBMaterials(file); break;
			case 1 : db.readDBConstructions(file); break;
			case 2 : db.readDBWindows(file); break;
			case 3 : db.readDBShadingTypes(file); break;
		}
	}
	catch (ZEP::Exception &) {}
	return 0;
}
