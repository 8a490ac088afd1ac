#ifndef MV_DIN4108_2AssessmentH
#define MV_DIN4108_2AssessmentH

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace MV {

class Room;
class ShadingType;

/*! Settings of the summer heat protection assessment after DIN 4108-2 and the boundary
	conditions the standard prescribes for the dynamic simulation (usage times, air changes,
	internal loads, ideal heating and passive cooling, shading rule) together with the
	reference values the results are judged against.
	Time arguments h are hours since the start of the simulation; later years are mapped
	onto the first, so every simulated year has the same weekdays.
	The rule functions run inside the model's right-hand side and allocate nothing.
*/
class DIN4108_2Assessment {
public:
	enum CalculationMode {
		USER_DEFINED		= 0,
		DIN_ASSESSMENT		= 1,
		DIN_CUSTOM_CLIMATE	= 2,
		NUM_CALCULATION_MODES
	};

	enum ClimateRegion {
		REGION_A		= 0,
		REGION_B		= 1,
		REGION_C		= 2,
		OTHER_REGION	= 3,
		NUM_CLIMATE_REGIONS
	};

	enum ShadingControlType {
		ALWAYS_SHADED			= 0,
		NO_SHADING				= 1,
		AUTOMATED_SHADING		= 2,
		USER_DEFINED_SHADING	= 3,
		NUM_SHADING_CONTROL_TYPES
	};

	// fixed underlying type: a value outside the enumerators is a defined (unknown) value
	enum VentilationType : int {
		NORMAL_VENTILATION		= 0,
		CROSS_VENTILATION		= 1,
		MECHANICAL_VENTILATION	= 2,
		NUM_VENTILATION_TYPES
	};

	/*! The room must be warmer than this [C] for enhanced day ventilation. */
	static constexpr double EnhancedDayVentilationTemperature = 23.0;
	/*! Limit of the enhanced day air change [1/h]. */
	static constexpr double MaxEnhancedDayVentilation = 3.0;
	/*! Standard surface resistances [m2K/W]. */
	static constexpr double SurfaceResistanceOutside = 0.04;
	static constexpr double SurfaceResistanceInside = 0.13;

	/*! Daytime window (hours of the day) of residential and non-residential use: the enhanced
		day ventilation applies inside it, the enhanced night ventilation outside. */
	static constexpr int ResidentialDayStartHour = 6;
	static constexpr int ResidentialDayEndHour = 23;
	static constexpr int NonResidentialDayStartHour = 7;
	static constexpr int NonResidentialDayEndHour = 18;

	DIN4108_2Assessment();

	static bool isWeekEnd(double h);
	/*! Daytime window: dayStartHour() <= hour of the day <= dayEndHour(), every day. */
	bool residentialTime(double h) const;
	/*! First and last hour of the daytime window of the type of use. */
	int dayStartHour() const { return m_residential ? ResidentialDayStartHour : NonResidentialDayStartHour; }
	int dayEndHour() const { return m_residential ? ResidentialDayEndHour : NonResidentialDayEndHour; }
	/*! Working day and 7..18 h. */
	static bool usageTimeNonResidential(double h);
	/*! Residential: always; otherwise usageTimeNonResidential(). */
	bool usageTime(double h) const;

	void setNightVentilationType(VentilationType type) { m_nightVentilationType = type; }
	VentilationType nightVentilationType() const { return m_nightVentilationType; }
	/*! Limit of the enhanced night air change [1/h] for the kind of ventilation. */
	static double maxEnhancedNightVentilation(VentilationType type);
	double maxEnhancedNightVentilation() const { return maxEnhancedNightVentilation(m_nightVentilationType); }

	/*! Air change of the enhanced day ventilation [1/s], stored unchanged. */
	void setEnhancedDayVentilationValue(double value) { m_enhancedDayVentilationValue = value; }
	double enhancedDayVentilationValue() const { return m_enhancedDayVentilationValue; }
	/*! Air change of the enhanced night ventilation [1/s], stored unchanged. */
	void setEnhancedNightVentilationValue(double value) { m_enhancedNightVentilationValue = value; }
	double enhancedNightVentilationValue() const { return m_enhancedNightVentilationValue; }
	/*! The enhanced day air change [1/s] a run uses: the stored one, at most MaxEnhancedDayVentilation. */
	double appliedEnhancedDayVentilationValue() const;
	/*! The enhanced night air change [1/s] a run uses: the stored one, at most
		maxEnhancedNightVentilation() of the current type. */
	double appliedEnhancedNightVentilationValue() const;

	/*! Temperatures in C. */
	bool hasEnhancedDayVentilation(double roomTemperature, double outsideTemperature, double h) const;
	/*! Air change [1/s] of the enhanced day ventilation when it applies (at most
		MaxEnhancedDayVentilation), else 0. */
	double enhancedDayVentilation(double roomTemperature, double outsideTemperature, double h) const;
	bool hasEnhancedNightVentilation(double roomTemperature, double outsideTemperature, double h) const;
	/*! Air change [1/s] of the enhanced night ventilation when it applies (at most
		maxEnhancedNightVentilation() of the ventilation type), else 0. */
	double enhancedNightVentilation(double roomTemperature, double outsideTemperature, double h) const;

	bool isShadingPossible(double h) const;
	/*! Irradiance [W/m2] above which automated shading closes, by orientation [Deg]. */
	double normalRadiationLimit(double orientation) const;
	/*! Fraction of the radiation that passes the movable shading of the window (1 without
		shading type). Irradiance in W/m2, angles in Deg. */
	double unshadedWindowPercentage(const ShadingType * shadingType, double h, double irradiance,
									double orientation, double inclination) const;

	/*! 20 C residential, 21 C non-residential. */
	double roomHeatingSetPointTemperature() const;
	/*! Ideal heating [W] (>= 0) for the room temperature [K]. */
	double heatingLoad(double roomTemperature) const;
	/*! Internal loads [W per m2 floor area]. */
	double innerLoads(double h) const;
	/*! Reference room temperature [C] of the climate region. */
	double referenceRoomTemperature() const;
	/*! Ideal passive cooling [W] (<= 0) for the room temperature [K]. */
	double coolingLoad(double roomTemperature) const;
	/*! Hours of use per year. */
	int totalUsingHours() const;
	/*! Limit of the over-temperature degree hours [Kh/a]. */
	int overtemperatureHours() const;

	/*! Stiffens the ideal heating after a completed step with that step's load [W]. */
	void adjustSlope(double roomTemperature, double heatingLoad);
	/*! Stiffens the ideal passive cooling after a completed step with that step's load [W]. */
	void adjustSlopeCooling(double roomTemperature, double coolingLoad);

	/*! Basic air change [1/s]. Throws ZEP::Exception when a non-residential room in usage
		time has no positive height. */
	double basicVentilationSetting(bool residential, bool inUsageTime, const Room * room) const;
	/*! Basic air change [1/s] at h. */
	double basicVentilationValue(double h, const Room * room) const;
	/*! Air change [1/s] of the model step (temperatures in C), also stored in m_ventilationAirChange. */
	double updateVentilationAirChange(double roomTemperature, double outsideTemperature, double h, const Room * room);

	void writeXML(QXmlStreamWriter & writer) const;
	/*! Reads the children of the element the reader stands on. Throws ZEP::Exception for
		values out of range. */
	void readXML(QXmlStreamReader & reader);

	bool				m_active;
	CalculationMode		m_calculationMode;
	bool				m_residential;
	ClimateRegion		m_climateRegion;
	bool				m_enhancedDayVentilation;
	bool				m_enhancedNightVentilation;
	bool				m_passiveCooling;
	ShadingControlType	m_shadingControlType;
	QString				m_enhancedDayVentilationExplanation;
	QString				m_enhancedNightVentilationExplanation;
	/*! Maximum power of the ideal heating [W]. */
	double				m_maximumHeatingPower;
	/*! Maximum power of the passive cooling [W]. */
	double				m_maximumPassiveCoolingPower;
	QString				m_shadingControlExplanation;
	QString				m_passiveCoolingExplanation;
	/*! The climate location chosen before the assessment mode took its region's climate,
		given back when a mode with a free choice of climate returns; empty when none.
		Stored only in the assessment mode. */
	QString				m_userClimateLocation;
	/*! Air change of the current model step [1/s]; -1 before the first. */
	double				m_ventilationAirChange;
	VentilationType		m_nightVentilationType;
	/*! [1/s] */
	double				m_enhancedDayVentilationValue;
	/*! [1/s] */
	double				m_enhancedNightVentilationValue;
	/*! Controller gains [W/K]; state of a run, not stored. */
	double				m_slopeIdealHeating;
	double				m_slopeIdealCooling;
};

} // namespace MV

#endif // MV_DIN4108_2AssessmentH
