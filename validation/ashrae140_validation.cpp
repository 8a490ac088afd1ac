// Runs the ANSI/ASHRAE Standard 140 cases 600, 600FF, 900 and 900FF with the standard and the
// detailed room model and writes the table a reviewer reads: each of the 14 figures with the
// six reference programs' minimum and maximum, the acceptance range of the 2023 edition, the
// figures of both models and whether they lie inside. With --check the exit status says
// whether every standard figure still equals the recorded one (standard-model.csv) at four
// significant digits (temperatures at two decimals), and every detailed figure lies inside or
// is one of those the detailed model's published methods do not bring inside
// (detailed-outside.csv, with the value it has).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_OutputManager.h>

namespace {

const double HOUR = 3600;
const unsigned int HOURS = 8760;
const char * const MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const unsigned int MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/*! Keeps the runs' progress and warnings (the projects' thick floor insulation is one) off the
	console; errors are printed. */
class QuietHandler : public ZEP::MessageHandler {
public:
	QuietHandler() { ZEP::MessageHandlerRegistry::instance().setMessageHandler(this); }
	~QuietHandler() override { ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }
	void msg(const std::string & text, ZEP::msg_type_t type, const char *, int) override {
		if (type == ZEP::MT_ERROR)
			std::cerr << text;
	}
};

int usage() {
	std::cerr << "Usage: ashrae140_validation [--data=<dir>] [--table=<file>] [--check]\n"
				 "  Runs the ASHRAE Standard 140 cases 600, 600FF, 900 and 900FF with the standard and the\n"
				 "  detailed room model and prints the comparison with the reference programs.\n"
				 "  --data   folder with the projects, the weather, reference-2023.csv, standard-model.csv and\n"
				 "           detailed-outside.csv (default: validation/ashrae140 below the current folder)\n"
				 "  --table  also write the table (Markdown) into this file\n"
				 "  --check  exit status 1 when a standard figure differs from standard-model.csv at four\n"
				 "           significant digits (temperatures at two decimals; by more than two units of\n"
				 "           that digit), or a detailed figure lies outside its range and is not listed in\n"
				 "           detailed-outside.csv with that value (or is listed and lies inside)\n";
	return 2;
}

/*! "26-Nov:8": the day and the hour (1 ... 24, the hour that ends then) of hour index k (0 ... 8759). */
std::string hourText(unsigned int k) {
	unsigned int day = k / 24;
	unsigned int month = 0;
	while (month < 11 && day >= MONTH_DAYS[month]) {
		day -= MONTH_DAYS[month];
		++month;
	}
	char buf[32];
	std::snprintf(buf, sizeof(buf), "%02u-%s:%u", day + 1, MONTHS[month], k % 24 + 1);
	return buf;
}

/*! The room model with the hourly means of the room air temperature: after every step, the
	integrator's interpolated states at three Gauss points of each part of the step within one
	hour. */
class ValidationModel : public MV::MorvaneModelInterface {
public:
	ValidationModel() : m_hourlyTemperatureSum(HOURS, 0.0), m_tLast(0), m_started(false) {}

	void stepCompleted(double t, const double * y) override {
		MV::MorvaneModelInterface::stepCompleted(t, y);
		if (!m_started) {
			m_started = true;
			m_tLast = t;
			return;
		}
		const double g = std::sqrt(0.6);
		const double nodes[3] = {0.5 * (1 - g), 0.5, 0.5 * (1 + g)};
		const double weights[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
		double a = m_tLast;
		while (a < t) {
			const double hourEnd = (std::floor(a / HOUR + 1e-9) + 1) * HOUR;
			const double b = std::min(t, hourEnd);
			const unsigned int k = static_cast<unsigned int>(std::floor(a / HOUR + 1e-9));
			if (k < HOURS)
				for (int q = 0; q < 3; ++q) {
					const double tau = a + nodes[q] * (b - a);
					m_hourlyTemperatureSum[k] += weights[q] * (b - a) * roomTemperature(m_integratorCVODE.yOut(tau));
				}
			a = b;
		}
		m_tLast = t;
	}

	/*! Room air temperature [K] of the states y (no moisture balance). */
	double roomTemperature(const double * y) const {
		const double C = m_room.volume() * ZEP::RHO_AIR * ZEP::C_AIR
				+ m_room.m_additionalMassHeatCapacity * m_room.m_additionalMass;
		return y[m_n - 1] / C;
	}

	std::vector<double>	m_hourlyTemperatureSum;
	double				m_tLast;
	bool				m_started;
};

/*! One figure of a run, with the hour it belongs to (peaks and extremes). */
struct Figure {
	double		value = std::numeric_limits<double>::quiet_NaN();
	std::string	when;
};

/*! Runs one year of the case with the chosen model; the figures by quantity name. */
std::map<std::string, Figure> runCase(const QString & dataDir, const std::string & caseName, bool detailed) {
	std::unique_ptr<ValidationModel> m(new ValidationModel);
	// the projects embed every item they use: no database of the installation or the user
	MV::Database db;
	m->readProject(dataDir + "/" + QString::fromStdString(caseName) + ".rmxml", db);
	if (detailed) {
		m->m_room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
		// BESTEST's internal gains are 60 % radiative
		m->m_room.m_radiantShareOfInternalLoads = 0.6;
	}
	// the weather lies beside the projects, named by the bare file name
	m->initClimate(dataDir, QString());
	m->init(db);
	m->m_room.m_outputTimeStep = 3600;
	VELOX::IntegratorSundialsCVODE & integ = m->m_integratorCVODE;
	integ.m_stopTime = m->tEnd();
	VELOX::IntegratorInterface * ii = m->integratorInterface();
	VELOX::LESInterface * les = m->lesInterface();
	ii->init(m.get(), m->t0(), m->y0(), les, m->preconditionerInterface(), m->jacobianInterface());
	// the solver framework's loop, as the program runs a room
	m->stepCompleted(integ.t(), integ.yOut(integ.t()));
	m->cacheOutputs(m->t0(), m->y0());
	double tOut = m->nextOutputTime(m->t0());
	const double tEnd = m->tEnd();
	double t = m->t0();
	while (tEnd > t) {
		if (integ.step() != 1)
			throw ZEP::Exception("Error during integrator step call.", "[ashrae140_validation]");
		t = integ.t();
		m->stepCompleted(t, integ.yOut(t));
		while (t + 1e-8 >= tOut && tOut <= tEnd + 1e-8) {
			m->cacheOutputs(tOut, integ.yOut(tOut));
			tOut = m->nextOutputTime(tOut);
		}
	}

	std::map<std::string, Figure> f;
	const MV::OutputManager & om = m->m_outputManager;
	const std::vector<double> & heating = om.m_fluxIntegralSeries[MV::OutputManager::FQ_HeatingLoad];
	const std::vector<double> & cooling = om.m_fluxIntegralSeries[MV::OutputManager::FQ_CoolingLoad];
	if (heating.size() != HOURS + 1 || cooling.size() != HOURS + 1)
		throw ZEP::Exception("The run did not give hourly results over the year.", "[ashrae140_validation]");
	const bool freeFloat = caseName.find("FF") != std::string::npos;
	if (!freeFloat) {
		f["annual_heating_MWh"].value = (heating.back() - heating.front()) / 3.6e9;
		f["annual_cooling_MWh"].value = -(cooling.back() - cooling.front()) / 3.6e9;
		Figure & ph = f["peak_heating_kW"];
		Figure & pc = f["peak_cooling_kW"];
		ph.value = pc.value = -1;
		for (unsigned int k = 0; k < HOURS; ++k) {
			const double h = (heating[k + 1] - heating[k]) / HOUR / 1000;
			const double c = -(cooling[k + 1] - cooling[k]) / HOUR / 1000;
			if (h > ph.value) {
				ph.value = h;
				ph.when = hourText(k);
			}
			if (c > pc.value) {
				pc.value = c;
				pc.when = hourText(k);
			}
		}
	}
	else {
		Figure & mx = f["ff_max_C"];
		Figure & mn = f["ff_min_C"];
		mx.value = -1e9;
		mn.value = 1e9;
		double sum = 0;
		for (unsigned int k = 0; k < HOURS; ++k) {
			const double T = m->m_hourlyTemperatureSum[k] / HOUR - 273.15;
			sum += T;
			if (T > mx.value) {
				mx.value = T;
				mx.when = hourText(k);
			}
			if (T < mn.value) {
				mn.value = T;
				mn.when = hourText(k);
			}
		}
		f["ff_mean_C"].value = sum / HOURS;
	}
	return f;
}

std::vector<std::string> csvFields(const std::string & line) {
	std::vector<std::string> f;
	std::string cur;
	bool quoted = false;
	for (char ch : line) {
		if (ch == '"')
			quoted = !quoted;
		else if (ch == ',' && !quoted) {
			f.push_back(cur);
			cur.clear();
		}
		else
			cur += ch;
	}
	f.push_back(cur);
	return f;
}

/*! The number at the start of a field ("3.255(26-Nov:8)" gives 3.255); NaN for an empty field. */
double leadingNumber(const std::string & field, const std::string & file) {
	if (field.empty())
		return std::numeric_limits<double>::quiet_NaN();
	char * end = nullptr;
	const double v = std::strtod(field.c_str(), &end);
	if (end == field.c_str() || !std::isfinite(v))
		throw ZEP::Exception("'" + field + "' is no number in '" + file + "'.", "[ashrae140_validation]");
	return v;
}

/*! A figure of the comparison. */
struct Reference {
	std::string	quantity;
	std::string	caseName;
	double		programMin = 0;
	double		programMax = 0;
	double		lower = std::numeric_limits<double>::quiet_NaN();
	double		upper = std::numeric_limits<double>::quiet_NaN();
	bool hasRange() const { return std::isfinite(lower) && std::isfinite(upper); }
	/*! The acceptance range where the standard gives one, the programs' minimum and maximum elsewhere. */
	double low() const { return hasRange() ? lower : programMin; }
	double high() const { return hasRange() ? upper : programMax; }
};

std::vector<std::string> readLines(const std::string & path) {
	std::ifstream in(path);
	if (!in)
		throw ZEP::Exception("Cannot read '" + path + "'.", "[ashrae140_validation]");
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line)) {
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		if (!line.empty() && line[0] != '#')
			lines.push_back(line);
	}
	return lines;
}

std::vector<Reference> readReferences(const std::string & path) {
	std::vector<Reference> refs;
	const std::vector<std::string> lines = readLines(path);
	for (std::size_t i = 1; i < lines.size(); ++i) {
		const std::vector<std::string> f = csvFields(lines[i]);
		if (f.size() != 10)
			throw ZEP::Exception("Line '" + lines[i] + "' of '" + path + "' does not have 10 fields.", "[ashrae140_validation]");
		Reference r;
		r.quantity = f[0];
		r.caseName = f[1];
		r.programMin = std::numeric_limits<double>::max();
		r.programMax = -std::numeric_limits<double>::max();
		for (int k = 2; k < 8; ++k) {
			const double v = leadingNumber(f[k], path);
			r.programMin = std::min(r.programMin, v);
			r.programMax = std::max(r.programMax, v);
		}
		r.lower = leadingNumber(f[8], path);
		r.upper = leadingNumber(f[9], path);
		refs.push_back(r);
	}
	return refs;
}

/*! Six significant digits, as the figures are recorded. */
std::string sixDigits(double v) {
	char buf[32];
	std::snprintf(buf, sizeof(buf), "%.6g", v);
	return buf;
}

/*! True when v equals the recorded figure at four significant digits, temperatures [C] at two
	decimals (four significant digits of a temperature near 0 C would ask for a ten-thousandth of a
	kelvin): within two units of that last digit. The integration leaves its own spread in a year's
	figures: built by another compiler, the peaks moved by up to one unit of the fourth digit and
	the 900FF minimum by 0.0002 K; a change of the model moves them by more (a diffuse gain 0.5 %
	lower moves the annual heating of case 600 by 2 units, its cooling by 20). */
bool sameAtFourDigits(const std::string & quantity, double v, const std::string & recorded, const std::string & file) {
	const double r = leadingNumber(recorded, file);
	const bool temperature = quantity.size() > 2 && quantity.compare(quantity.size() - 2, 2, "_C") == 0;
	double unit = 0.01;
	if (!temperature)
		unit = r != 0 ? std::pow(10.0, std::floor(std::log10(std::fabs(r))) - 3) : 0;
	return std::fabs(v - r) <= 2 * unit;
}

/*! "quantity,case,value" lines of a file (after a header line) by "quantity/case". */
std::map<std::string, std::string> readRecorded(const std::string & path) {
	std::map<std::string, std::string> recorded;
	const std::vector<std::string> lines = readLines(path);
	for (std::size_t i = 1; i < lines.size(); ++i) {
		const std::vector<std::string> f = csvFields(lines[i]);
		if (f.size() != 3)
			throw ZEP::Exception("Line '" + lines[i] + "' of '" + path + "' does not have 3 fields.", "[ashrae140_validation]");
		recorded[f[0] + "/" + f[1]] = f[2];
	}
	return recorded;
}

std::string fixed(double v, int decimals) {
	char buf[32];
	std::snprintf(buf, sizeof(buf), "%.*f", decimals, v);
	return buf;
}

} // namespace


int main(int argc, char * argv[]) {
	std::string dataArg = "validation/ashrae140";
	std::string tableFile;
	bool check = false;
	for (int i = 1; i < argc; ++i) {
		const std::string a = argv[i];
		if (a.rfind("--data=", 0) == 0)
			dataArg = a.substr(7);
		else if (a.rfind("--table=", 0) == 0)
			tableFile = a.substr(8);
		else if (a == "--check")
			check = true;
		else
			return usage();
	}
	QCoreApplication app(argc, argv);
	QuietHandler quiet;
	const QString dataDir = QFileInfo(QString::fromStdString(dataArg)).absoluteFilePath();
	try {
		const std::vector<Reference> refs = readReferences((dataDir + "/reference-2023.csv").toStdString());
		const std::string standardFile = (dataDir + "/standard-model.csv").toStdString();
		const std::string outsideFile = (dataDir + "/detailed-outside.csv").toStdString();
		const std::map<std::string, std::string> recorded = readRecorded(standardFile);
		const std::map<std::string, std::string> knownOutside = readRecorded(outsideFile);

		std::map<std::string, std::map<std::string, Figure> > results[2];
		for (const char * c : {"case600", "case900", "case600FF", "case900FF"})
			for (int detailed = 0; detailed < 2; ++detailed) {
				const auto start = std::chrono::steady_clock::now();
				results[detailed][std::string(c).substr(4)] = runCase(dataDir, c, detailed != 0);
				const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
				std::cerr << c << (detailed ? ", detailed model: " : ", standard model: ") << fixed(took.count(), 2) << " s\n";
			}

		std::ostringstream table;
		table << "| figure | case | programs min – max | range 2023 | standard model | detailed model | inside (standard / detailed) |\n"
				 "|---|---|---|---|---|---|---|\n";
		int failures = 0;
		std::ostringstream problems;
		for (const Reference & r : refs) {
			const Figure & s = results[0][r.caseName][r.quantity];
			const Figure & d = results[1][r.caseName][r.quantity];
			const int decimals = r.quantity.rfind("ff_", 0) == 0 ? 2 : 3;
			const auto inside = [&r](double v) { return v >= r.low() && v <= r.high(); };
			const auto shown = [decimals](const Figure & fig) {
				return fixed(fig.value, decimals) + (fig.when.empty() ? "" : " (" + fig.when + ")");
			};
			table << "| " << r.quantity << " | " << r.caseName << " | " << fixed(r.programMin, decimals) << " – "
				  << fixed(r.programMax, decimals) << " | "
				  << (r.hasRange() ? fixed(r.lower, 2) + " – " + fixed(r.upper, 2) : std::string("–")) << " | "
				  << shown(s) << " | " << shown(d) << " | " << (inside(s.value) ? "yes" : "no") << " / "
				  << (inside(d.value) ? "yes" : "no") << " |\n";
			const std::string key = r.quantity + "/" + r.caseName;
			const auto known = knownOutside.find(key);
			if (!inside(d.value) && (known == knownOutside.end() || !sameAtFourDigits(r.quantity, d.value, known->second, outsideFile))) {
				++failures;
				problems << "detailed model: " << r.quantity << " of case " << r.caseName << " is " << sixDigits(d.value)
						 << ", outside " << r.low() << " ... " << r.high()
						 << (known == knownOutside.end() ? std::string() : ", listed as " + known->second) << "\n";
			}
			else if (inside(d.value) && known != knownOutside.end()) {
				++failures;
				problems << "detailed model: " << r.quantity << " of case " << r.caseName << " is " << sixDigits(d.value)
						 << ", inside " << r.low() << " ... " << r.high() << ", but listed as outside\n";
			}
			const auto rec = recorded.find(key);
			if (rec == recorded.end()) {
				++failures;
				problems << "standard model: no recorded figure " << r.quantity << " of case " << r.caseName << "\n";
			}
			else if (!sameAtFourDigits(r.quantity, s.value, rec->second, standardFile)) {
				++failures;
				problems << "standard model: " << r.quantity << " of case " << r.caseName << " is " << sixDigits(s.value)
						 << ", recorded " << rec->second << "\n";
			}
		}
		std::cout << table.str();
		if (!tableFile.empty()) {
			int error = 0;
			if (!ZEP::write_string_to_file(tableFile, table.str(), &error)) {
				std::cerr << "Cannot write '" << tableFile << "': " << std::strerror(error) << "\n";
				return 1;
			}
		}
		if (check && failures > 0) {
			std::cerr << problems.str();
			return 1;
		}
		if (!problems.str().empty())
			std::cerr << problems.str();
	}
	catch (ZEP::Exception & ex) {
		std::cerr << ex.msgStack() << std::endl;
		return 1;
	}
	return 0;
}
