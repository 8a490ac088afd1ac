/*
 * Lays out the heading and the three-by-three table of the run's heating and cooling demand. Each
 * update empties the item list and computes the demand anew from the model, so nothing is carried
 * over from an earlier run. The items are given pointers to the heading and table members, which
 * therefore have to live as long as the items.
 */
#include "ReportFrameAnnualLoads.h"

#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "HeatFlowBalance.h"
#include "Report.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFrameAnnualLoads::ReportFrameAnnualLoads(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_table(textDocument, true, QSize(-1, -1), nullptr)
{
}


void ReportFrameAnnualLoads::update(QPaintDevice * paintDevice, double width) {
	m_items.clear();
	const MV::MorvaneModelInterface & model = *appReport(m_report).m_model;
	const AnnualEnergyDemand d = calculateAnnualEnergyDemand(model, model.m_outputManager);
	// Returns before any item is added and without the base class update, so a hidden frame has an
	// empty item list. A later update with a valid result shows the frame again.
	if (!d.m_valid) {
		m_hidden = true;
		return;
	}
	m_hidden = false;
	const double S1 = metrics(m_report).m_h1Height;
	const double S2 = metrics(m_report).m_h2Descent;
	setText(m_heading, QString("<h2>%1</h2>").arg(tr("Annual heating and cooling loads")));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_heading, paintDevice, width, S2, S1, false));

	// Cells are addressed by column first, then row: (1, 0) is the header "Absolute", (0, 1) the
	// row label "Heating demand".
	prepareBorderlessTable(m_table, 3, 3, width, {0.5, 0.25, 0.25});
	m_table.setCellText(0, 0, tr("Load"));
	m_table.setCellText(1, 0, tr("Absolute"));
	m_table.setCellText(2, 0, tr("Per floor area"));
	m_table.setCellText(0, 1, tr("Heating demand"));
	m_table.setCellText(1, 1, QString("%1 kWh/a").arg(number(d.m_heating, 1)));
	m_table.setCellText(2, 1, QString("%1 kWh/(m<sup>2</sup>a)").arg(number(d.m_heatingPerArea, 1)));
	m_table.setCellText(0, 2, tr("Cooling demand"));
	m_table.setCellText(1, 2, QString("%1 kWh/a").arg(number(d.m_cooling, 1)));
	m_table.setCellText(2, 2, QString("%1 kWh/(m<sup>2</sup>a)").arg(number(d.m_coolingPerArea, 1)));
	addItem(new Pavix::ReportFrameItemTable(&m_table, paintDevice, width, S1, 0, false));
	Pavix::ReportFrameBase::update(paintDevice, width);
}
