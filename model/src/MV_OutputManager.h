#ifndef MV_OutputManagerH
#define MV_OutputManagerH

#include <cstdint>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include <ZEP_FileUtils.h>

namespace MV {

class MorvaneModel;

/*! Output quantities of the room model, their time series over a run, the aggregated
	results and the result files. Owned by value by the model interface; the views
	read the public members directly.
*/
class OutputManager {
public:
	enum StateQuantity {
		SQ_Time,
		SQ_AmbientTemperature,
		SQ_GlidingAverageTemperature,
		SQ_LocalMeanTime,
		SQ_ApparentSolarTime,
		SQ_SunElevation,
		SQ_SunAzimuth,
		SQ_Declination,
		SQ_GlobalRadiationHorizontal,
		SQ_DiffuseRadiationHorizontal,
		SQ_DirectRadiationHorizontal,
		SQ_DirectRadiationNormal,
		SQ_RoomAirTemperature,
		SQ_RoomRadiantTemperature,
		SQ_OperativeTemperature,
		SQ_Occupancy,
		SQ_OvertemperatureHours,
		SQ_RelativeHumidity,
		SQ_AbsoluteHumidity,
		SQ_VaporPressure,
		SQ_AmbientRelativeHumidity,
		SQ_AmbientAbsoluteHumidity,
		SQ_AmbientVaporPressure,
		SQ_RoomAirWaterContent,
		NUM_SQ
	};

	enum FluxQuantity {
		FQ_NaturalVentilationHeatFlow,
		FQ_HeatingLoad,
		FQ_CoolingLoad,
		FQ_MechanicalVentilationHeatFlow,
		FQ_EquipmentLoad,
		FQ_PersonLoad,
		FQ_SupplyFlowRate,
		FQ_WallTransmissionTotal,
		FQ_WindowTransmissionTotal,
		FQ_WindowSolarGainsTotal,
		FQ_WindowSolarGainsRoom,
		FQ_AirConditioningPower,
		FQ_VentilationRate,
		FQ_WallVaporGainTotal,
		FQ_MoistureSourceVaporFlow,
		FQ_MoistureSourceEnthalpyFlow,
		FQ_DehumidificationVaporFlow,
		FQ_DehumidificationEnthalpyFlow,
		FQ_DehumidificationLatentLoad,
		FQ_MechanicalVentilationVaporFlow,
		FQ_NaturalVentilationVaporFlow,
		NUM_FQ
	};

	enum WallStateQuantity {
		WSQ_InsideSurfaceTemperature,
		WSQ_WindowInsideSurfaceTemperature,
		WSQ_OutsideSurfaceTemperature,
		WSQ_IncidenceAngle,
		WSQ_SHGC,
		WSQ_StructuralShadingFile,
		WSQ_StructuralShadingCalculated,
		WSQ_ShadingFactor,
		WSQ_InsideSurfaceRelativeHumidity,
		NUM_WSQ
	};

	enum WallFluxQuantity {
		WFQ_InsideConvective,
		WFQ_OutsideConvective,
		WFQ_DirectRadiation,
		WFQ_DiffuseRadiation,
		WFQ_GlobalRadiation,
		WFQ_AbsorbedRadiation,
		WFQ_InsideRadiation,
		WFQ_WindowRadiation,
		WFQ_WindowConvective,
		NUM_WFQ
	};

	OutputManager();
	explicit OutputManager(const MorvaneModel * model);

	/*! Prepares a run; the model must be initialised. */
	void initOutputs();
	/*! Copies the current model values into the current-value members. */
	void updateOutputQuantities();
	/*! Only the fluxes of them (m_fluxes, m_wallFluxes): what the integrals need. */
	void updateFluxQuantities();
	/*! Integrates the fluxes up to the completed step at t [s]. */
	void integrateOutputs(double t);
	/*! Appends one entry to every series (at an output time). */
	void appendOutputs();

	/*! Occupied hours, comfort counts, logged extremes, assessment and basic results. */
	void updateAggregatedOutputs();
	void computeDIN4108_2Results();
	void computeBasicResults();
	/*! Kelvin hours [Kh] of the operative temperature [C] above limit [C] over all hours:
		each output interval whose mean lies above the limit counts with its excess times its
		length. The one computation of this figure, for the results and the report. */
	static double degreeHoursAbove(const std::vector<double> & time, const std::vector<double> & operative,
								   double limit);
	/*! The hours above saturation and the highest relative humidity of the series (with the
		moisture balance); 0 and -1 without. */
	void computeSaturationResults();
	/*! The calendar day of the simulated time t [s] in the interface language ("3 January",
		in a later year with its number), as the result plots count the year. */
	static QString dateText(double t);
	/*! The time of day of t [s], "14:00". */
	static QString timeOfDayText(double t);
	/*! A relative humidity [%] with one decimal in the interface language, with more where one
		would show a value above 100 % as 100.0 (at most four). */
	static QString relativeHumidityText(double percent);

	/*! Writes all result files into outputDir; every file that cannot be written is
		reported as an error. Returns the files not written, each with the errno of its
		failing call. */
	std::vector<ZEP::FileWriteFailure> writeOutputFiles(const QString & outputDir) const;
	/*! Writes the annual heating/cooling demand and window gains to filePath. */
	void writeLECOutputs(const QString & filePath) const;

	const MorvaneModel *				m_model;
	std::uint32_t						m_constructionCount;
	double								m_states[NUM_SQ];
	double								m_fluxes[NUM_FQ];
	std::vector<double>					m_wallStates[NUM_WSQ];
	std::vector<double>					m_wallFluxes[NUM_WFQ];
	double								m_tStepCompleted;
	double								m_fluxIntegrals[NUM_FQ];
	double								m_fluxesAtStepCompleted[NUM_FQ];
	std::vector<double>					m_wallFluxIntegrals[NUM_WFQ];
	std::vector<double>					m_wallFluxesAtStepCompleted[NUM_WFQ];
	bool								m_resultsComplete;
	std::vector<double>					m_stateSeries[NUM_SQ];
	std::string							m_stateNames[NUM_SQ];
	std::vector<double>					m_fluxSeries[NUM_FQ];
	std::string							m_fluxNames[NUM_FQ];
	std::vector<double>					m_fluxIntegralSeries[NUM_FQ];
	std::vector<std::vector<double> >	m_wallStateSeries[NUM_WSQ];
	std::string							m_wallStateNames[NUM_WSQ];
	std::vector<std::vector<double> >	m_wallFluxSeries[NUM_WFQ];
	std::string							m_wallFluxNames[NUM_WFQ];
	std::vector<std::vector<double> >	m_wallFluxIntegralSeries[NUM_WFQ];
	double								m_minRoomAirTemperature;
	double								m_maxRoomAirTemperature;
	double								m_minAirChangeRate;
	double								m_maxAirChangeRate;
	std::uint32_t						m_occupiedHours;
	std::uint32_t						m_comfortExceedanceHours[3];
	std::uint32_t						m_comfortExceedanceHoursOccupied[3];
	double								m_din4108DegreeHours;
	double								m_din4108DegreeHours2K;
	double								m_din4108DegreeHours4K;
	bool								m_din4108RequirementMet;
	double								m_degreeHoursAbove26;
	double								m_maxOperativeTemperature;
	/*! Hours whose hourly relative humidity lies above 100 %: the room model does not condense
		water out of the room air (moisture balance only). */
	double								m_saturationHours;
	/*! Time [d] of the first output above 100 %; -1 when there is none. */
	double								m_firstSaturationTime;
	/*! Highest output of the relative humidity [%] and its first time [d] (-1 without series). */
	double								m_maxRelativeHumidity;
	double								m_maxRelativeHumidityTime;

private:
	/*! Keeps only the last entry of every series (start of the second year). */
	void foldSecondYear();

	/*! True once the series were reduced to the start of the second year. */
	bool								m_secondYearStarted;
};

} // namespace MV

#endif // MV_OutputManagerH
