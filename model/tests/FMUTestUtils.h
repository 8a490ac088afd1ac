#ifndef FMUTestUtilsH
#define FMUTestUtilsH

// Shared by the tests of the FMU export, the FMU library and the solver program.

#include <vector>

#include <QByteArray>
#include <QString>

#include <quazip.h>
#include <quazipfile.h>

#include <VELOX_IntegratorSundialsCVODE.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

namespace fmutest {

/*! The built-in database of the source tree, which holds the items of the demonstration room. */
inline MV::Database builtinDatabase() {
	const QString resources = QString(MV_SOURCE_DIR) + "/resources";
	MV::Database db;
	db.readDBMaterials(resources + "/db_materials.xml");
	db.readDBConstructions(resources + "/db_constructions.xml");
	db.readDBShadingTypes(resources + "/db_shadingTypes.xml");
	db.readDBWindows(resources + "/db_windows.xml");
	return db;
}

/*! Content of an archive entry; empty when the archive or the entry cannot be read. */
inline QByteArray zipEntry(const QString & zipFile, const QString & name) {
	QuaZip zip(zipFile);
	if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
		return QByteArray();
	QuaZipFile f(&zip);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/*! The room of the in-process model at one time. */
struct RoomValues {
	double	temperature = 0;		///< room air [K]
	double	relativeHumidity = 0;	///< room air, with the moisture balance [-]
};

/*! The room of the in-process model of the project (read with db, climate from climateDir)
	from its start time over span, driven as the solver framework drives it: stepCompleted
	after every step, cacheOutputs at every output time. With communicationStep 0 the
	integrator stops only at the end, as in the application, and the values are those of
	the hourly outputs; otherwise it stops at every communication point, as the FMU's
	co-simulation does, and the values are those there. Empty when the integration fails. */
inline std::vector<RoomValues> inProcessRun(const QString & project, MV::Database db, const QString & climateDir,
											double span, double communicationStep = 0)
{
	MV::MorvaneModelInterface m;
	m.readProject(project, db);
	m.initClimate(climateDir, QString());
	m.init(db);
	auto now = [&m]() {
		RoomValues v;
		v.temperature = m.m_roomTemperature;
		v.relativeHumidity = m.m_roomRelativeHumidity;
		return v;
	};
	const double t0 = m.t0();
	const double tEnd = t0 + span;
	VELOX::IntegratorSundialsCVODE & integ = m.m_integratorCVODE;
	integ.m_stopTime = communicationStep > 0 ? t0 + communicationStep : tEnd;
	integ.init(&m, t0, m.y0(), m.lesInterface(), m.preconditionerInterface(), m.jacobianInterface());
	m.stepCompleted(t0, m.y0());
	m.cacheOutputs(t0, m.y0());
	std::vector<RoomValues> values(1, now());
	double next = m.nextOutputTime(t0);
	while (integ.t() < tEnd) {
		if (integ.step() != 1)
			return std::vector<RoomValues>();
		const double t = integ.t();
		m.stepCompleted(t, integ.yOut(t));
		while (next <= t + 1e-8) {
			m.cacheOutputs(next, integ.yOut(next));
			if (communicationStep == 0)
				values.push_back(now());
			next = m.nextOutputTime(next);
		}
		if (communicationStep > 0 && t >= integ.m_stopTime) {
			m.setTime(t);
			m.setY(integ.yOut(t));
			values.push_back(now());
			integ.m_stopTime = t + communicationStep;
		}
	}
	return values;
}

} // namespace fmutest

#endif // FMUTestUtilsH
