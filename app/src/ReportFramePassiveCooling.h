#ifndef ReportFramePassiveCoolingH
#define ReportFramePassiveCoolingH

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

class Report;

/*! Passive cooling of the DIN 4108-2 mode: set point, maximum load and cooling energy of
	the run per floor area, then the user's explanation. */
class ReportFramePassiveCooling : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFramePassiveCooling)
public:
	ReportFramePassiveCooling(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;

	Pavix::TextFrame	m_heading;
	Pavix::Table		m_table;
	double				m_S2;
	double				m_S1;
};

#endif // ReportFramePassiveCoolingH
