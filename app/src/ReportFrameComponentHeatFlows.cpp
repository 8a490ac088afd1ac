#include "ReportFrameComponentHeatFlows.h"

#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFrameComponentHeatFlows::ReportFrameComponentHeatFlows(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_gainsHeading(textDocument, nullptr),
	m_lossesHeading(textDocument, nullptr),
	m_gainsTable(textDocument, true, QSize(-1, -1), nullptr),
	m_lossesTable(textDocument, true, QSize(-1, -1), nullptr)
{
}


void ReportFrameComponentHeatFlows::update(QPaintDevice * paintDevice, double width) {
	m_items.clear();
	const MV::MorvaneModelInterface & model = *appReport(m_report).m_model;
	const HeatFlowBalance b = calculateHeatFlowBalance(model, model.m_outputManager);
	if (!b.m_valid) {
		m_hidden = true;
		return;
	}
	m_hidden = false;
	setText(m_heading, QString("<h2>%1</h2>").arg(tr("Component heat flows")));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_heading, paintDevice, width, metrics(m_report).m_h2Descent,
												metrics(m_report).m_h1Height, false));

	// a component through which heat flowed both ways is listed in both tables
	std::vector<ComponentHeatFlow> gains, losses;
	for (const ComponentHeatFlow & f : b.m_componentFlows) {
		if (f.m_gain > 0)
			gains.push_back(f);
		if (f.m_loss > 0)
			losses.push_back(f);
	}
	addComponentFlowSection(m_gainsHeading, m_gainsTable, gains, tr("Component gains"), tr("Gain"), true,
							paintDevice, width);
	addComponentFlowSection(m_lossesHeading, m_lossesTable, losses, tr("Component losses"), tr("Loss"), false,
							paintDevice, width);
	Pavix::ReportFrameBase::update(paintDevice, width);
}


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
