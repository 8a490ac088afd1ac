// Writes climate files of the standard climate database (binary .kvb format).
//
//   climate_convert epw <input.epw> <output.kvb>
//       converts an EPW file.
//   climate_convert synthetic <output.kvb> <city> <country> <latitude> <longitude>
//                   <elevation> <timezone> <wmo> <meanT> <amplitudeT> <seed>
//       generates one year of plausible hourly data for a place without public
//       measured data: annual and daily temperature cycle with weather noise,
//       humidity, clear-sky radiation scaled by a cloudiness pattern, long-wave sky
//       radiation, wind, air pressure and rain. The file says that it is synthetic.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>

#include <ARO_ClimateDataLoader.h>

namespace {

const double PI = 3.141592653589793;
const double DEG = PI / 180;
const unsigned int HOURS = 8760;

int usage() {
	std::cerr << "Usage:\n"
				 "  climate_convert epw <input.epw> <output.kvb>\n"
				 "  climate_convert synthetic <output.kvb> <city> <country> <latitude> <longitude> <elevation>\n"
				 "                  <timezone> <wmo> <meanT> <amplitudeT> <seed>\n";
	return 2;
}

/*! Sine of the solar elevation at local standard time hourOfYear (h since 1 Jan 0:00). */
double sinSolarElevation(double hourOfYear, double latDeg, double lonDeg, int timeZone) {
	const double day = std::floor(hourOfYear / 24) + 1;
	const double b = 2 * PI * (day - 81) / 364;
	const double eqOfTimeMin = 9.87 * std::sin(2 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b);
	const double decl = 23.45 * DEG * std::sin(2 * PI * (284 + day) / 365);
	const double clock = std::fmod(hourOfYear, 24.0);
	const double solarTime = clock + (lonDeg - 15.0 * timeZone) / 15.0 + eqOfTimeMin / 60.0;
	const double hourAngle = (solarTime - 12) * 15 * DEG;
	const double lat = latDeg * DEG;
	return std::sin(lat) * std::sin(decl) + std::cos(lat) * std::cos(decl) * std::cos(hourAngle);
}

/*! Smooth random series with correlation length tau [h], zero mean, unit variance. */
std::vector<double> redNoise(std::mt19937 & gen, double tau) {
	std::normal_distribution<double> n(0, 1);
	const double a = std::exp(-1.0 / tau);
	const double s = std::sqrt(1 - a * a);
	std::vector<double> v(HOURS);
	double x = n(gen);
	for (unsigned int i = 0; i < HOURS; ++i) {
		x = a * x + s * n(gen);
		v[i] = x;
	}
	return v;
}

void synthesize(ARO::ClimateDataLoader & c, double meanT, double amplitudeT, unsigned int seed) {
	std::mt19937 gen(seed);
	const std::vector<double> synoptic = redNoise(gen, 60);	// weather systems of a few days
	const std::vector<double> cloudNoise = redNoise(gen, 18);
	const std::vector<double> windNoise = redNoise(gen, 12);
	const std::vector<double> dirNoise = redNoise(gen, 30);
	std::uniform_real_distribution<double> uni(0, 1);

	for (int k = 0; k < ARO::ClimateDataLoader::NUM_COMPONENTS; ++k)
		c.m_data[k].assign(HOURS, 0);
	c.m_timePoints.clear();

	const double pressure0 = 101325 * std::exp(-c.m_elevation / 8434.0);
	for (unsigned int i = 0; i < HOURS; ++i) {
		// values at the end of hour i, radiation at its middle
		const double tEnd = i + 1.0;
		const double tMid = i + 0.5;
		const double dayOfYear = tEnd / 24;
		// coldest around 15 January, warmest around 20 July
		const double season = -std::cos(2 * PI * (dayOfYear - 15) / 365);
		const double summer = 0.5 * (1 + season);

		// cloudiness 0..1: more clouds in winter, correlated with the weather systems
		double cloud = (0.72 - 0.2 * summer) + 0.25 * cloudNoise[i] - 0.1 * synoptic[i];
		cloud = std::min(1.0, std::max(0.0, cloud));

		// radiation from a clear-sky model, reduced by the clouds
		const double sh = sinSolarElevation(tMid, c.m_latitude, c.m_longitude, c.m_timeZone);
		double direct = 0, diffuse = 0;
		if (sh > 0.01) {
			const double airMass = 1 / (sh + 0.50572 * std::pow(std::asin(sh) / DEG + 6.07995, -1.6364));
			const double extra = 1367 * (1 + 0.033 * std::cos(2 * PI * dayOfYear / 365));
			const double dniClear = extra * std::pow(0.7, std::pow(airMass, 0.678));
			const double difClear = 0.12 * dniClear * sh + 15 * sh;
			direct = dniClear * std::pow(1 - cloud, 1.6);
			diffuse = difClear + cloud * (1 - cloud) * 2.2 * dniClear * sh * 0.5 + cloud * 30 * sh;
			diffuse = std::min(diffuse, 0.8 * extra * sh);
		}

		// temperature: annual cycle, daily cycle (weaker under clouds), weather noise
		const double clock = std::fmod(tEnd, 24.0);
		const double dailyAmp = (3 + 3.5 * summer) * (1.2 - 0.8 * cloud);
		const double daily = dailyAmp * std::cos(2 * PI * (clock - 15) / 24);
		const double temp = meanT + amplitudeT * season + daily + (2.2 + 1.0 * (1 - summer)) * synoptic[i];

		// humidity from a dew point that follows the daily mean temperature
		const double dew = meanT + amplitudeT * season + 2.2 * synoptic[i] - (3.5 + 5.0 * summer) * (1.1 - cloud);
		const double es = std::exp(17.62 * temp / (243.12 + temp));
		const double ed = std::exp(17.62 * std::min(dew, temp) / (243.12 + std::min(dew, temp)));
		const double rh = std::min(100.0, std::max(15.0, 100 * ed / es));

		// sky radiation: clear-sky emissivity from the dew point, raised by clouds
		const double tk = temp + 273.15;
		const double epsClear = std::min(1.0, 0.711 + 0.56 * (dew / 100) + 0.73 * (dew / 100) * (dew / 100));
		const double eps = std::min(1.0, epsClear * (1 + 0.22 * std::pow(cloud, 2.75)));
		const double longwave = eps * 5.67e-8 * tk * tk * tk * tk;

		// wind: prevailing west, stronger in winter and with low pressure
		const double wind = std::max(0.0, 3.2 + 0.8 * (1 - summer) + 1.5 * windNoise[i] - 0.6 * synoptic[i]);
		double dir = std::fmod(250 + 60 * dirNoise[i] + 360, 360);

		const double pressure = pressure0 - 900 * cloudNoise[i] * 0.3 - 700 * (cloud - 0.6) + 400 * synoptic[i];
		double rain = 0;
		if (cloud > 0.85 && uni(gen) < 0.35)
			rain = 0.2 + 2.0 * uni(gen) * (0.5 + summer);

		c.m_data[ARO::ClimateDataLoader::TEMPERATURE][i] = std::round(temp * 10) / 10;
		c.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY][i] = std::round(rh);
		c.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION][i] = std::round(direct);
		c.m_data[ARO::ClimateDataLoader::DIFFUSE_RADIATION][i] = std::round(diffuse);
		c.m_data[ARO::ClimateDataLoader::WIND_DIRECTION][i] = std::round(dir);
		c.m_data[ARO::ClimateDataLoader::WIND_VELOCITY][i] = std::round(wind * 10) / 10;
		c.m_data[ARO::ClimateDataLoader::LONGWAVE_COUNTER_RADIATION][i] = std::round(longwave);
		c.m_data[ARO::ClimateDataLoader::AIR_PRESSURE][i] = std::round(pressure);
		c.m_data[ARO::ClimateDataLoader::RAIN][i] = std::round(rain * 10) / 10;
	}
	c.updateCheckBits();
}

} // namespace


int main(int argc, char * argv[]) {
	if (argc < 2)
		return usage();
	const std::string mode = argv[1];
	try {
		ARO::ClimateDataLoader c;
		if (mode == "epw" && argc == 4) {
			c.readClimateDataEPW(ZEP::Path(argv[2]), false);
			c.writeClimateDataZEP(ZEP::Path(argv[3]));
		}
		else if (mode == "synthetic" && argc == 13) {
			c.m_city = argv[3];
			c.m_country = argv[4];
			c.m_latitude = std::atof(argv[5]);
			c.m_longitude = std::atof(argv[6]);
			c.m_elevation = std::atof(argv[7]);
			c.m_timeZone = std::atoi(argv[8]);
			c.m_wmoCode = argv[9];
			c.m_startYear = 2010;
			c.m_source = "Synthetic";
			c.m_comment = "Synthetic hourly data generated by climate_convert, not measured: annual and daily "
						  "temperature cycle, clear-sky radiation scaled by a generated cloudiness pattern. "
						  "For demonstration only.";
			synthesize(c, std::atof(argv[10]), std::atof(argv[11]),
					   static_cast<unsigned int>(std::strtoul(argv[12], nullptr, 10)));
			c.writeClimateDataZEP(ZEP::Path(argv[2]));
		}
		else
			return usage();

		// read back what was written, so a broken file is never committed
		ARO::ClimateDataLoader check;
		check.readClimateDataZEP(ZEP::Path(mode == "epw" ? argv[3] : argv[2]), false);
		if (check.m_data[0].size() != HOURS)
			throw ZEP::Exception("Written file does not hold 8760 hourly values.", "[climate_convert]");
	}
	catch (ZEP::Exception & ex) {
		std::cerr << ex.msgStack() << std::endl;
		return 1;
	}
	return 0;
}
