#ifndef ReportFrameVentilationH
#define ReportFrameVentilationH

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

#include "ReportFrameSectionItems.h"

class Report;

/*! The ventilation of the run: in DIN 4108-2 mode the basic air change, enhanced day and
	enhanced night ventilation the standard prescribes; otherwise the room's natural and
	mechanical ventilation with their air changes, conditions and schedules. */
class ReportFrameVentilation : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameVentilation)
public:
	ReportFrameVentilation(Report * report, QTextDocument * textDocument);
	~ReportFrameVentilation() override;

	void update(QPaintDevice * paintDevice, double width) override;

	Pavix::TextFrame	m_heading;
	Pavix::TextFrame	m_basicVentilationHeading;
	Pavix::TextFrame	m_dayVentilationHeading;
	Pavix::TextFrame	m_nightVentilationHeading;
	Pavix::Table		m_basicVentilationTable;
	Pavix::Table		m_dayVentilationTable;
	Pavix::Table		m_nightVentilationTable;
	double				m_S1;
	double				m_S2;

private:
	/*! Normal mode: the sections of the room's own models. */
	void updateUserDefined(QPaintDevice * paintDevice, double width);

	ReportFrameUtils::SectionItems	m_sections;
};

#endif // ReportFrameVentilationH
