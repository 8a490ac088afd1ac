#ifndef ReportFramePassiveCoolingH
#define ReportFramePassiveCoolingH

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

#include "ReportFrameSectionItems.h"

class Report;

/*! Cooling of the run: in DIN 4108-2 mode the passive cooling's set point, maximum load and
	cooling energy per floor area, then the user's explanation; otherwise the room's cooling
	model with its set points, power and dehumidification. */
class ReportFramePassiveCooling : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFramePassiveCooling)
public:
	ReportFramePassiveCooling(Report * report, QTextDocument * textDocument);
	~ReportFramePassiveCooling() override;

	void update(QPaintDevice * paintDevice, double width) override;

	Pavix::TextFrame	m_heading;
	Pavix::Table		m_table;
	double				m_S2;
	double				m_S1;

private:
	/*! Normal mode: the sections of the room's own models. */
	void updateUserDefined(QPaintDevice * paintDevice, double width);

	ReportFrameUtils::SectionItems	m_sections;
};

#endif // ReportFramePassiveCoolingH
