#ifndef ReportFrameInnerLoadsHeatingH
#define ReportFrameInnerLoadsHeatingH

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

class Report;

/*! Inner loads with their usage time and the heating set point of the DIN 4108-2 mode. */
class ReportFrameInnerLoadsHeating : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameInnerLoadsHeating)
public:
	ReportFrameInnerLoadsHeating(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;

	Pavix::TextFrame	m_heading;
	Pavix::TextFrame	m_heatingHeading;
	Pavix::Table		m_innerLoadsTable;
	Pavix::Table		m_heatingTable;
	double				m_S2;
	double				m_S1;
};

#endif // ReportFrameInnerLoadsHeatingH
