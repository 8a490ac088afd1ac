#ifndef ReportFrameClimateH
#define ReportFrameClimateH

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

class Report;

/*! Location, summer climate region, climate data file (other regions) and albedo. */
class ReportFrameClimate : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameClimate)
public:
	ReportFrameClimate(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;

	Pavix::TextFrame	m_heading;
	Pavix::Table		m_table;
	double				m_spaceAfter;
	double				m_spaceBeforeTable;
};

#endif // ReportFrameClimateH
