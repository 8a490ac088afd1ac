#ifndef ReportSettingsH
#define ReportSettingsH

#include <Pavix_ReportSettingsBase.h>
#include <Pavix_ReportUtils.h>
#include <Pavix_TablePrepare.h>

class QSettings;

/*! The user's choices for the assessment report: the activated sections (frame kinds 2 to 19),
	the over-temperature and ventilation chart options and the table template the frames copy.
	Stored in the settings group "ReportSettings" next to the framework's keys.
*/
class ReportSettings : public Pavix::ReportSettingsBase {
public:
	/*! Number of the application's frame kinds (2 .. 19). */
	static constexpr int FRAME_KIND_COUNT = 18;
	/*! Point size the report measures its line metrics with. It is not stored; 9 points is the
		application font, one point above the default report font, so spacing stays generous. */
	static constexpr int DEFAULT_TEXT_POINT_SIZE = 9;

	/*! All frame kinds active, options off, start temperature 26 C. */
	ReportSettings();

	/*! Reads the framework's keys and the application's keys. Keys that are missing keep
		their defaults, so a first start shows the whole report. The program description
		(kind 18) has no check box and is always active. */
	void readSettings(QSettings & settings) override;
	void writeSettings(QSettings & settings) const override;
	int frameTypeNumber() const override { return FRAME_KIND_COUNT; }

	int					m_textPointSize;
	/*! Heading level of the project information table. */
	Pavix::FormatTags	m_captionFormat;
	/*! Line widths of table frames (device-independent pixels of the table). */
	double				m_outerFrameWidth;
	double				m_innerFrameWidth;

	bool				m_overTemperatureHoursP2;
	bool				m_overTemperatureHoursP4;
	bool				m_ventilationChartYear;
	bool				m_ventilationChartHotWeek;
	bool				m_ventilationChartColdWeek;
	/*! Lowest temperature of the hours-over-temperature ladder [C]. */
	double				m_startOverTemperature;
	bool				m_overTemperatureTable;
	bool				m_overTemperatureChart;

	/*! Template of the report's framed tables; frames override columns, rows and width. */
	Pavix::TablePrepare	m_tablePrepare;
};

#endif // ReportSettingsH
