/*
 * Shows the heat flows of the room's components in two tables, gains first and then losses. The
 * base class's beginUpdate starts the frame and fills the balance; its component flows are then
 * split into two lists, and each goes through addComponentFlowSection with its own heading and
 * table members.
 */
#include "ReportFrameComponentHeatFlows.h"

#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFrameComponentHeatFlows::ReportFrameComponentHeatFlows(Report * report, QTextDocument * textDocument) :
	ReportFrameHeatFlowTables(report, textDocument)
{
}


void ReportFrameComponentHeatFlows::update(QPaintDevice * paintDevice, double width) {
	HeatFlowBalance b;
	// When beginUpdate returns false the balance is not used, and neither section is added.
	if (!beginUpdate(paintDevice, width, tr("Component heat flows"), b))
		return;

	std::vector<ComponentHeatFlow> gains, losses;
	splitGainsLosses(b.m_componentFlows, gains, losses);
	addComponentFlowSection(m_gainsHeading, m_gainsTable, gains, tr("Component gains"), tr("Gain"), true,
							paintDevice, width);
	addComponentFlowSection(m_lossesHeading, m_lossesTable, losses, tr("Component losses"), tr("Loss"), false,
							paintDevice, width);
	Pavix::ReportFrameBase::update(paintDevice, width);
}


// The flag useGain picks the figure shown and has to fit the list passed in: true with the gains,
// false with the losses. The title and the last column header come from the caller for the same
// reason.
void ReportFrameComponentHeatFlows::addComponentFlowSection(Pavix::TextFrame & heading, Pavix::Table & table,
															const std::vector<ComponentHeatFlow> & entries,
															const QString & title, const QString & columnTitle,
															bool useGain, QPaintDevice * paintDevice, double width)
{
	std::vector<QStringList> rows;
	for (const ComponentHeatFlow & f : entries)
		rows.push_back({plain(f.m_name), QString("%1 m<sup>2</sup>").arg(number(f.m_area, 2)),
						QString("%1 kWh/a").arg(number(useGain ? f.m_gain : f.m_loss, 1))});
	const double H2 = metrics(m_report).m_h2Height;
	addTableSection(*this, reportSettings(m_report), heading, table, paintDevice, width, title,
					{QCoreApplication::translate("QObject", "Component"), QCoreApplication::translate("QObject", "Area"),
					 columnTitle},
					{45, 15, 40}, rows, tr("No values"), metrics(m_report).m_h3Descent, H2, H2);
}
