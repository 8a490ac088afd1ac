// Project documents: read into a room and a fresh database; a document that was read
// is written again and read back, as the program does when it saves, and must read so,
// to the same document when it is written once more (every number the double it was).
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtGlobal>

#include <ZEP_Exception.h>
#include <ZEP_LinearSpline.h>
#include <ZEP_UnitList.h>

#include <MV_Database.h>
#include <MV_Room.h>
#include <MV_Schedule.h>

#define FUZZ_QUIET_QT
#include "FuzzCommon.h"

namespace {

/*! A schedule's time series, where it is one: the spline of another type of schedule is not saved. */
const ZEP::LinearSpline * timeSeries(const MV::Schedule & s) {
	return s.m_type == MV::Schedule::DATLINEAR ? &s.m_datLinearSpline : nullptr;
}

/*! The curves that the files give in other units than the room holds them. */
std::vector<const ZEP::LinearSpline *> convertedCurves(const MV::Room & r) {
	return {&r.m_coolingModel.m_maxPowerCurve, timeSeries(r.m_heatingModel.m_setpointSchedule),
			timeSeries(r.m_coolingModel.m_setpointSchedule),
			timeSeries(r.m_coolingModel.m_humiditySetpointSchedule),
			timeSeries(r.m_mechanicalVentilationModel.m_setpointSchedule),
			timeSeries(r.m_mechanicalVentilationModel.m_humiditySetpointSchedule),
			timeSeries(r.m_mechanicalVentilationModel.m_ventilationRateSchedule),
			timeSeries(r.m_naturalVentilationModel.m_airChangeSchedule),
			timeSeries(r.m_moistureLoads.m_moistureLoadSchedule),
			timeSeries(r.m_userLoads.m_occupancySchedule),
			timeSeries(r.m_userLoads.m_equipmentLoadSchedule),
			timeSeries(r.m_shadingControlModel.m_shadingDegreeSchedule)};
}

} // namespace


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
		// and gives what it held back, the curves in other units bit for bit
		const std::vector<const ZEP::LinearSpline *> held = convertedCurves(room);
		const std::vector<const ZEP::LinearSpline *> back = convertedCurves(again);
		for (std::size_t i = 0; i < held.size(); ++i) {
			if (held[i] == nullptr)
				continue;
			if (back[i] == nullptr || held[i]->x() != back[i]->x() || held[i]->y() != back[i]->y()) {
				std::fprintf(stderr, "Curve %u of the reopened project differs:\n%s\n", static_cast<unsigned int>(i),
							 written.constData());
				std::abort();
			}
		}
		QByteArray again2;
		QBuffer buf2(&again2);
		buf2.open(QIODevice::WriteOnly);
		QXmlStreamWriter writer2(&buf2);
		again.writeXML(writer2, &db2);
		buf2.close();
		if (again2 != written) {
			std::fprintf(stderr, "The reopened project is saved otherwise:\n%s\n---\n%s\n", written.constData(),
						 again2.constData());
			std::abort();
		}
	}
	catch (ZEP::Exception &) {}
	return 0;
}
