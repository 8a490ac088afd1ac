#ifndef ARO_SkyRadiationH
#define ARO_SkyRadiationH

namespace ARO {

class ClimateDataLoader;

/*! Long-wave radiation of the sky on a horizontal surface, for the long-wave exchange of
	outside surfaces: from the climate's counter radiation where the file has it, otherwise
	from a clear-sky emissivity of the air temperature (and humidity).
*/
class SkyRadiation {
public:
	/*! Where the sky radiation comes from. */
	enum Source {
		/*! The climate file's long-wave counter radiation. */
		COUNTER_RADIATION,
		/*! Clear-sky emissivity of Berdahl and Martin (1984) from the dew point. */
		BERDAHL_MARTIN,
		/*! Clear-sky emissivity of Swinbank (1963) from the air temperature alone. */
		SWINBANK
	};

	/*! The counter radiation when every value of the component is present, in range and
		above zero; otherwise the dew point formula when the relative humidity is complete,
		otherwise the air temperature formula. */
	static Source sourceFor(const ClimateDataLoader & climate);

	/*! Sky radiation [W/m2] at the loader's current values (m_currentData). */
	static double longWaveRadiation(Source source, const ClimateDataLoader & climate);

	/*! Sky radiation [W/m2] of a clear sky at air temperature T [K] and relative humidity
		phi [%] (phi <= 0: unknown, Swinbank). */
	static double clearSkyRadiation(double T, double phi);

	/*! Dew point [C] of air at temperature T [C] and relative humidity phi [%], by the Magnus
		formula with the coefficients of Alduchov and Eskridge (1996). */
	static double dewPoint(double T, double phi);

	/*! Clear-sky emissivity of Berdahl and Martin (1984) at the dew point Tdp [C]. */
	static double emissivityBerdahlMartin(double Tdp);

	/*! Clear-sky emissivity of Swinbank (1963) at the air temperature T [K]. */
	static double emissivitySwinbank(double T);

	/*! Temperature [K] of a black body that radiates L [W/m2]. */
	static double radiantTemperature(double L);
};

} // namespace ARO

#endif // ARO_SkyRadiationH
