#ifndef ReportFrameVentilationH
#define ReportFrameVentilationH

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

class Report;

/*! The ventilation the DIN 4108-2 mode prescribes: basic air change, enhanced day and
	enhanced night ventilation. Normal mode shows a notice only. */
class ReportFrameVentilation : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameVentilation)
public:
	ReportFrameVentilation(Report * report, QTextDocument * textDocument);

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
};

#endif // ReportFrameVentilationH
