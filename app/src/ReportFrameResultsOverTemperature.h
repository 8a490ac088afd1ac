#ifndef ReportFrameResultsOverTemperatureH
#define ReportFrameResultsOverTemperatureH

#include <vector>

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

class Report;

/*! Section "Results": the over-temperature verification of DIN 4108-2 (or the Kelvin hours
	above the user's limit temperature in normal mode) and, optionally, the hours per year
	above a ladder of temperatures. */
class ReportFrameResultsOverTemperature : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameResultsOverTemperature)
public:
	/*! One rung of the ladder: hours in which the mean of an output interval exceeds limit. */
	struct Rung {
		double	limit;
		double	hours;
	};
	/*! Most rungs shown; more would only come from temperatures no room reaches. */
	static constexpr unsigned int MAX_RUNGS = 100;

	ReportFrameResultsOverTemperature(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;

	/*! Rungs start, start + 1 K, ... up to the highest below the series' maximum; empty when
		the maximum lies below start. Each output interval counts as one hour. */
	static std::vector<Rung> hoursOverTemperatures(const std::vector<double> & operative, double start);

	Pavix::TextFrame	m_heading;
	Pavix::TextFrame	m_verificationHeading;
	Pavix::Table		m_verificationTable;
	Pavix::Table		m_hoursTable;
	Pavix::TextFrame	m_hoursHeading;
	Pavix::TextFrame	m_valuesTableHeading;
	Pavix::TextFrame	m_chartHeading;

private:
	void updateVerificationTable(double width);
	void updateHoursTable(const std::vector<Rung> & rungs, double start);
};

#endif // ReportFrameResultsOverTemperatureH
