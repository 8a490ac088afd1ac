#ifndef ReportFrameClimateH
#define ReportFrameClimateH

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

class Report;

namespace MV {
	class MorvaneModelInterface;
}

/*! Location, summer climate region, climate data file (other regions) with the source of
	its data, and albedo. */
class ReportFrameClimate : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameClimate)
public:
	ReportFrameClimate(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;

	/*! The source of the climate data the run used, as its file names it in the interface
		language; empty when the run's climate is not the room's file or names none. */
	static QString climateSource(const MV::MorvaneModelInterface & model);

	Pavix::TextFrame	m_heading;
	Pavix::Table		m_table;
	double				m_spaceAfter;
	double				m_spaceBeforeTable;
};

#endif // ReportFrameClimateH
