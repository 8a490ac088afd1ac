#ifndef ReportFrameVentilationPlotH
#define ReportFrameVentilationPlotH

#include <cstddef>
#include <vector>

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_TextFrame.h>

class Report;
class ReportSettings;

/*! Air change rate of the run as a line chart: over the whole year (variant 0), over the
	coldest week of the climate data (variant 1) or over the warmest week of the room
	(variant 2). Each variant is drawn only when its report setting is on. */
class ReportFrameVentilationPlot : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameVentilationPlot)
public:
	enum Variant {
		Year = 0,
		ColdWeek = 1,
		WarmWeek = 2
	};

	ReportFrameVentilationPlot(Report * report, QTextDocument * textDocument, int variant);

	void update(QPaintDevice * paintDevice, double width) override;

	/*! Whether the settings ask for the chart of that variant (true for unknown variants). */
	static bool enabledBy(const ReportSettings & settings, int variant);
	/*! First hour of the earliest of the 52 weeks (168 h blocks from hour 0) with the lowest
		mean below 20 C; 0 when no week is that cold. hourly must hold 8760 values. */
	static unsigned int coldestWeekStartHour(const std::vector<double> & hourly);
	/*! Output index at which the earliest complete calendar week (days 7k .. 7k+7) with the
		highest mean exceeding the first value begins; 0 when none does. */
	static std::size_t warmestWeekStartIndex(const std::vector<double> & time, const std::vector<double> & values);
	/*! Indices j0 .. j1 (exclusive) of the outputs within seven days from time[j0]. */
	static std::size_t weekEnd(const std::vector<double> & time, std::size_t j0, std::size_t count);

	Pavix::TextFrame	m_heading;
	double				m_S2;
	int					m_variant;
};

#endif // ReportFrameVentilationPlotH
