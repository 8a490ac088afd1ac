#ifndef ReportH
#define ReportH

#include <Pavix_Report.h>
#include <Pavix_ReportData2.h>

namespace MV {
	class Database;
	class MorvaneModelInterface;
}

/*! Report data of the assessment report: the model interface of the last run and the database. */
typedef Pavix::ReportData2<MV::MorvaneModelInterface, MV::Database> MorvaneReportData;

/*! The assessment report: documents the room as the last run simulated it and the run's
	results. Creates its frames in a fixed order, each under a frame kind (2 to 19) that the
	report settings switch on and off. Reads the model interface and the database, never
	changes them.
*/
class Report : public Pavix::Report {
	Q_OBJECT
public:
	/*! settings must outlive the report (the main window's ReportSettings). */
	Report(Pavix::ReportSettingsBase * settings, int textPointSize);

	/*! data must be a MorvaneReportData with both pointers set (programming error otherwise).
		Creates the frames when there are none yet or when the number of construction frames
		differs from the number of the model's constructions. */
	void setReportData(Pavix::ReportData * data) override;
	/*! Deletes all frames and creates them anew from the current model. */
	void createFrames() override;
	/*! Ventilation charts (kind 8) follow their own chart settings; every other frame the
		setting of its kind. */
	bool hasSpecialVisibility(Pavix::ReportFrameBase * frame, int kind, bool visible) override;

	/*! Not owned; null until setReportData. */
	const MV::MorvaneModelInterface	*m_model;
	const MV::Database				*m_db;
};

#endif // ReportH
