#ifndef RunKeyFiguresH
#define RunKeyFiguresH

#include <QByteArray>

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

/*! The figures of a run by which a study compares its variants: those that the results view and
	the report show (annual demands, largest operative temperature, over-temperature degree hours,
	the DIN 4108-2 verdict, the hours above saturation) and those that the hourly results give
	(peak loads, the mean operative temperature). */
struct RunKeyFigures {
	/*! False without complete results: then no figure holds. */
	bool		m_valid = false;
	double		m_heating = 0;					// kWh/a
	double		m_cooling = 0;					// kWh/a
	double		m_dehumidification = 0;			// kWh/a
	double		m_peakHeating = 0;				// kW
	double		m_peakCooling = 0;				// kW
	double		m_peakDehumidification = 0;		// kW
	double		m_maxOperativeTemperature = 0;	// C
	double		m_meanOperativeTemperature = 0;	// C
	double		m_degreeHoursAbove26 = 0;		// Kh/a
	/*! The room is assessed by DIN 4108-2: the next three figures hold. */
	bool		m_din = false;
	double		m_dinDegreeHours = 0;			// Kh/a
	int			m_dinLimit = 0;					// Kh/a
	bool		m_dinRequirementMet = false;
	/*! The run has the moisture balance: the hours above saturation hold. */
	bool		m_moisture = false;
	double		m_saturationHours = 0;			// h
	bool		m_detailedRoomModel = false;
};

/*! The key figures of the run of model with outputs; only reads them. */
RunKeyFigures runKeyFigures(const MV::MorvaneModel & model, const MV::OutputManager & outputs);

/*! The header line of "summary.tsv", names with units in square brackets, fields separated
	by a tab, with its line end; the same for every run, so that summaries of several runs form
	one table. */
QByteArray runKeyFiguresHeader();

/*! The line of the figures under runKeyFiguresHeader(), rounded as the results view and the
	report show them, with the decimal point; a figure that the run does not have (DIN 4108-2,
	moisture balance) is an empty field. With its line end. */
QByteArray runKeyFiguresLine(const RunKeyFigures & figures);

#endif // RunKeyFiguresH
