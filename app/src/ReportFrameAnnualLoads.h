#ifndef ReportFrameAnnualLoadsH
#define ReportFrameAnnualLoadsH

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

class Report;

/*! Annual heating and cooling demand of the run, absolute and per floor area. Hides itself
	when the run left no usable results. */
class ReportFrameAnnualLoads : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameAnnualLoads)
public:
	ReportFrameAnnualLoads(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;

	Pavix::TextFrame	m_heading;
	Pavix::Table		m_table;
};

#endif // ReportFrameAnnualLoadsH
