/*
 * Starts the update of a frame with heat-flow tables: it computes the balance from the model and
 * its outputs, hands it to the caller by reference and makes the heading the first item.
 */
#include "ReportFrameHeatFlowTables.h"

#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFrameHeatFlowTables::ReportFrameHeatFlowTables(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_gainsHeading(textDocument, nullptr),
	m_lossesHeading(textDocument, nullptr),
	m_gainsTable(textDocument, true, QSize(-1, -1), nullptr),
	m_lossesTable(textDocument, true, QSize(-1, -1), nullptr)
{
}


bool ReportFrameHeatFlowTables::beginUpdate(QPaintDevice * paintDevice, double width, const QString & title,
											HeatFlowBalance & balance)
{
	// Without this a repeated update would add the heading a second time.
	m_items.clear();
	const MV::MorvaneModelInterface & model = *appReport(m_report).m_model;
	balance = calculateHeatFlowBalance(model, model.m_outputManager);
	if (!balance.m_valid) {
		m_hidden = true;
		return false;
	}
	// An earlier update without usable results may have left the frame hidden, so this is reset
	// here.
	m_hidden = false;
	setText(m_heading, QString("<h2>%1</h2>").arg(title));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_heading, paintDevice, width, metrics(m_report).m_h2Descent,
												metrics(m_report).m_h1Height, false));
	return true;
}
