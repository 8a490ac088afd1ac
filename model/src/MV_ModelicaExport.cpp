/*
 * Writes the model as a Modelica package: climate, walls, room, top model, schedules and package
 * file, with two text tables beside them. Checks run first, then the directory is created, and
 * from there a failed file is reported but does not stop the others. The package name is the
 * directory name, and it links the files through their within clauses. Wall numbers, port indices
 * and instance names are built from the same loop index, so they must change together.
 */
#include "MV_MorvaneModelInterface.h"

#include <cstring>
#include <locale>
#include <sstream>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_LinearSpline.h>
#include <ZEP_messages.h>
#include <ZEP_Path.h>
#include <ZEP_StringUtils.h>

#include <ARO_ClimateDataLoader.h>

#include "MV_ModelicaTemplates.h"

namespace MV {

namespace {

const char * const FUNC_ID = "[MorvaneModelInterface::export2Modelica]";

void progress(const std::string & text) {
	ZEP::ZEP_Message(text, ZEP::MT_PROGRESS, FUNC_ID, 1);
}

void error(const ZEP::FormatString & text) {
	ZEP::ZEP_Message(text, ZEP::MT_ERROR, FUNC_ID, -1);
}

/*! Appends one table of the text table format: the hour-0 row repeats the last hour,
	so that the table covers hours 0 to 8760. */
void appendHourlyTable(std::ostream & out, const char * name, const std::vector<double> & values) {
	// The row count is fixed at 8761, so values must hold 8760 entries; export2Modelica() checks
	// this before any table is written. An empty vector would make back() undefined.
	out << "double " << name << "(8761,2)\n";
	out << "0 " << values.back() << "\n";
	for (std::size_t k = 1; k <= values.size(); ++k)
		out << k << " " << values[k - 1] << "\n";
}

} // namespace


bool MorvaneModelInterface::export2Modelica(const ZEP::Path & exportDir, ZEP::FileWriteFailure * failure) const {
	using ZEP::replace_string;
	using ZEP::val2string;

	// the first file or folder that could not be written tells why
	auto recordFailure = [failure](const std::string & path, int error) {
		// An m_errno of 0 means that nothing is recorded yet, so the caller has to pass the
		// structure in with 0. Later failures do not overwrite the first.
		if (failure != nullptr && failure->m_errno == 0) {
			failure->m_path = path;
			failure->m_errno = error;
		}
	};

	// checks first, so that a refused export leaves nothing behind
	const std::string refusal = modelicaExportRefusal(m_room);
	// A room model that cannot be exported throws, while the other failed checks report an error
	// and return false. Callers need to handle both.
	if (!refusal.empty())
		throw ZEP::Exception(refusal, FUNC_ID);
	if (!exportDir.isValid()) {
		error(ZEP::FormatString("Missing Modelica export directory."));
		return false;
	}
	const std::string pathText = exportDir.str();
	// the package name appears unquoted in every file
	const std::string packageName = exportDir.filename().str();
	if (!isModelicaIdentifier(packageName)) {
		error(ZEP::FormatString("Invalid Modelica package name '%1' of the export directory '%2': the directory "
			"name must start with a letter or '_', hold only letters, digits and '_' and not be a Modelica keyword.")
			.arg(packageName).arg(pathText));
		return false;
	}
	const ARO::ClimateDataLoader & cl = m_climate.m_solarRadiationModel.m_climateDataLoader;
	const std::vector<double> & temperatures = cl.m_data[ARO::ClimateDataLoader::TEMPERATURE];
	const std::vector<double> & humidities = cl.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY];
	// the tables declare 8761 rows for the hours 0 to 8760
	if (temperatures.size() != 8760 || humidities.size() != 8760) {
		error(ZEP::FormatString("Modelica export needs 8760 hourly values of outside temperature and relative "
			"humidity, but the climate data holds %1 and %2.")
			.arg(static_cast<unsigned long>(temperatures.size())).arg(static_cast<unsigned long>(humidities.size())));
		return false;
	}
	// The sum of wall heat flows in the room model starts with port 1, so a package without walls
	// would refer to a port that does not exist.
	if (m_constructionSolvers.empty()) {
		error(ZEP::FormatString("Modelica export needs a model with at least one wall (model not initialised?)."));
		return false;
	}

	// directory
	std::string dir = pathText;
	// The directory is also written into the generated models as the location of their tables, so
	// it must not depend on the working directory of the program that later loads them.
	if (!exportDir.isAbsolute()) {
		const ZEP::Path cwd = ZEP::Path::current();
		if (!cwd.isValid()) {
			error(ZEP::FormatString("Cannot resolve the relative Modelica export directory '%1'.").arg(pathText));
			return false;
		}
		dir = cwd.str();
		// Avoids a double slash when the working directory is the root.
		if (dir.empty() || dir.back() != '/')
			dir += "/";
		dir += pathText;
	}
	if (!ZEP::Path(dir).isDirectory()) {
		progress(ZEP::FormatString("Creating Modelica export directory for package: '%1'\n").arg(pathText).str());
		int e = 0;
		if (!ZEP::Path::makePath(ZEP::Path(dir), &e)) {
			error(ZEP::FormatString("Could not create Modelica export directory '%1': %2.").arg(dir).arg(std::strerror(e)));
			recordFailure(dir, e);
			return false;
		}
	}
	// Only the text inside the models uses the escaped form; files are opened with the plain dir.
	const std::string moPath = modelicaStringEscaped(dir);

	bool ok = true;
	auto writeFile = [&](const std::string & fileName, const std::string & content) {
		const std::string filePath = dir + "/" + fileName;
		int e = 0;
		if (!ZEP::write_string_to_file(filePath, content, &e)) {
			error(ZEP::FormatString("Could not write file '%1': %2.").arg(filePath).arg(std::strerror(e)));
			recordFailure(filePath, e);
			ok = false;
		}
	};
	// the path is filled in last: its text must not be searched for other fields
	auto fillPaths = [&](const char * tmpl) {
		std::string text = replace_string(tmpl, "${PACKAGE_NAME}", packageName);
		return replace_string(text, "${MOPATH}", moPath);
	};

	// climate
	{
		std::ostringstream strm;
		// A locale with digit grouping or a decimal comma would write numbers that the table
		// reader cannot parse, such as 8.760 for hour 8760.
		strm.imbue(std::locale::classic());
		// The Modelica text table format requires this first line.
		strm << "#1\n";
		appendHourlyTable(strm, "Temperature", temperatures);
		appendHourlyTable(strm, "RelativeHumidity", humidities);
		writeFile("climate_data.txt", strm.str());
	}
	writeFile("Climate.mo", fillPaths(MODELICA_TEMPLATE_CLIMATE));
	progress("Creating Climate model 'Climate.mo' and 'climate_data.txt'\n");

	// walls
	const std::size_t wallCount = m_constructionSolvers.size();
	for (std::size_t k = 0; k < wallCount; ++k) {
		// Walls count from 1, as Modelica arrays do: solver 0 becomes Wall1 and connects to
		// HeatPortWall[1].
		const int nr = static_cast<int>(k + 1);
		const std::string wallFile = dir + "/Wall" + val2string(nr) + ".mo";
		int e = 0;
		if (!m_constructionSolvers[k].export2Modelica(nr, wallFile, packageName, &e)) {
			// An e of 0 would look like an empty record, so only a real error number is passed on.
			// The export counts as failed either way.
			if (e != 0)
				recordFailure(wallFile, e);
			ok = false;
		}
	}

	// room
	{
		// Two walls give HeatPortWall[1].Q_flow + HeatPortWall[2].Q_flow.
		std::string sum = "HeatPortWall[1].Q_flow";
		for (std::size_t k = 2; k <= wallCount; ++k)
			sum += " + HeatPortWall[" + val2string(k) + "].Q_flow";
		std::string text = MODELICA_TEMPLATE_ROOM;
		text = replace_string(text, "${N_WALLS}", val2string(wallCount));
		text = replace_string(text, "${T_INITIAL}", ZEP::shortest_exact_string(273.15 + m_room.m_TInitial));
		text = replace_string(text, "${VOLUME}", ZEP::shortest_exact_string(m_room.m_area * m_room.m_height));
		text = replace_string(text, "${Q_HEATCOND_SUM}", sum);
		text = replace_string(text, "${PACKAGE_NAME}", packageName);
		writeFile("Room.mo", text);
		progress("Creating Room model 'Room.mo'\n");
	}

	// top model
	{
		std::string declarations;
		std::string connections;
		for (std::size_t k = 0; k < wallCount; ++k) {
			const std::string w = "Wall" + val2string(k + 1);
			const std::string inst = w + "Instance";
			// Places the walls below each other in the diagram at 80, 40, 0, -40 and so on. The
			// cast to a signed type is needed because the fourth wall already has a negative
			// position.
			const std::string y = val2string(80 - 40 * static_cast<long long>(k));
			declarations += "  " + w + " " + inst + " " + "annotation(Placement(visible = true, transformation(origin = {-40, "
				+ y + "}, extent = {{-5, -10}, {5, 10}}, rotation = 0)));\n";
			// Each wall takes the outside temperature on its left and meets the room air through
			// its heat port on the right.
			connections += "  climate.AmbientTemperature = " + inst + ".T_left;\n";
			connections += "  connect(" + inst + ".HeatPortRoom, theRoom.HeatPortWall[" + val2string(k + 1) + "]) "
				+ "annotation(Line(points = {{-35, " + y + "}, {40, " + y + "}, {40, 0}, {50, 0}, {50, 0}}));\n";
		}
		std::string text = MODELICA_TEMPLATE_TOP;
		text = replace_string(text, "${WALLS}", declarations);
		text = replace_string(text, "${WALL_CONNECTIONS}", connections);
		text = replace_string(text, "${PACKAGE_NAME}", packageName);
		writeFile("Morvane.mo", text);
		progress("Creating Morvane sim model 'Morvane.mo'\n");
	}

	// schedules
	try {
		ZEP::LinearSpline spline;
		// The conversion may throw before the table is written. The catch then marks the export as
		// failed, and the remaining files are still produced.
		m_room.m_heatingModel.m_setpointSchedule.exportLinearSpline(spline);
		std::ostringstream strm;
		strm.imbue(std::locale::classic());
		strm << "#1\n";
		strm << "double HeatingSetPointTemperature(" << spline.size() << ",2)\n";
		for (unsigned int i = 0; i < spline.size(); ++i)
			strm << ZEP::shortest_exact_string(spline.x()[i]) << " " << ZEP::shortest_exact_string(spline.y()[i]) << "\n";
		writeFile("schedule_data.txt", strm.str());
	}
	catch (ZEP::Exception & ex) {
		error(ZEP::FormatString("Could not convert the heating set point schedule: %1").arg(ex.what()));
		ok = false;
	}
	writeFile("Schedules.mo", fillPaths(MODELICA_TEMPLATE_SCHEDULES));
	progress("Creating Schedules model 'Schedules.mo' and 'schedules_data.txt'\n");

	// package
	writeFile("package.mo", replace_string(MODELICA_TEMPLATE_PACKAGE, "${PACKAGE_NAME}", packageName));
	progress("Creating package file 'package.mo'\n");

	// False may still leave a partly written package in the directory, since nothing is removed
	// after a failure.
	return ok;
}

} // namespace MV
