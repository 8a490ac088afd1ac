#ifndef ReportFrameHeatFlowTablesH
#define ReportFrameHeatFlowTablesH

#include <vector>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

#include "HeatFlowBalance.h"

class QString;
class Report;

/*! What the component and the room heat-flow frames share: a heading and a gains and a
	losses table from the heat-flow balance of the run. */
class ReportFrameHeatFlowTables : public Pavix::ReportFrameBase {
public:
	ReportFrameHeatFlowTables(Report * report, QTextDocument * textDocument);

	Pavix::TextFrame	m_heading;
	Pavix::TextFrame	m_gainsHeading;
	Pavix::TextFrame	m_lossesHeading;
	Pavix::Table		m_gainsTable;
	Pavix::Table		m_lossesTable;

protected:
	/*! Removes the items and computes the balance. Without usable results the frame hides
		itself and the result is false; otherwise the heading is added. */
	bool beginUpdate(QPaintDevice * paintDevice, double width, const QString & title, HeatFlowBalance & balance);
	/*! Entries with a gain and entries with a loss, in their order; an entry through which
		heat flowed both ways is in both lists. */
	template <typename Flow>
	static void splitGainsLosses(const std::vector<Flow> & flows, std::vector<Flow> & gains,
								 std::vector<Flow> & losses)
	{
		for (const Flow & f : flows) {
			if (f.m_gain > 0)
				gains.push_back(f);
			if (f.m_loss > 0)
				losses.push_back(f);
		}
	}
};

#endif // ReportFrameHeatFlowTablesH
