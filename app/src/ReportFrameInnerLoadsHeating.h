#ifndef ReportFrameInnerLoadsHeatingH
#define ReportFrameInnerLoadsHeatingH

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

#include "ReportFrameSectionItems.h"

class Report;

namespace MV {
	class Room;
}

/*! Inner loads and heating of the run: in DIN 4108-2 mode the standard's loads, usage time
	and heating set point; otherwise the room's occupancy, equipment, their daily totals,
	moisture loads with the notes of the run, and its heating. */
class ReportFrameInnerLoadsHeating : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameInnerLoadsHeating)
public:
	ReportFrameInnerLoadsHeating(Report * report, QTextDocument * textDocument);
	~ReportFrameInnerLoadsHeating() override;

	void update(QPaintDevice * paintDevice, double width) override;

	/*! Heat of the persons and the equipment per floor area over a day. */
	struct DailyLoads {
		/*! False for a room without floor area. */
		bool	valid = false;
		/*! Mean of the days Monday to Friday of the year [Wh/(m2 d)]. */
		double	weekDay = 0;
		/*! Mean of the Saturdays and Sundays of the year [Wh/(m2 d)]. */
		double	weekendDay = 0;
	};
	/*! The daily internal loads of the room's occupancy and equipment schedules, hour by
		hour as the model evaluates them (1 January is a Monday). */
	static DailyLoads dailyInternalLoads(const MV::Room & room);

	Pavix::TextFrame	m_heading;
	Pavix::TextFrame	m_heatingHeading;
	Pavix::Table		m_innerLoadsTable;
	Pavix::Table		m_heatingTable;
	double				m_S2;
	double				m_S1;

private:
	/*! Normal mode: the sections of the room's own models. */
	void updateUserDefined(QPaintDevice * paintDevice, double width);

	ReportFrameUtils::SectionItems	m_sections;
};

#endif // ReportFrameInnerLoadsHeatingH
