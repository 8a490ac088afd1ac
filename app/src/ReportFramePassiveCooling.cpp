#include "ReportFramePassiveCooling.h"

#include <algorithm>

#include <QChar>

#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFramePassiveCooling::ReportFramePassiveCooling(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_table(textDocument, true, QSize(-1, -1), nullptr),
	m_S2(0),
	m_S1(0)
{
}


void ReportFramePassiveCooling::update(QPaintDevice * paintDevice, double width) {
	m_items.clear();
	const MV::MorvaneModelInterface & model = *appReport(m_report).m_model;
	const MV::DIN4108_2Assessment & din = model.m_room.m_DIN4108_2Assessment;
	m_S1 = metrics(m_report).m_h1Height;
	m_S2 = metrics(m_report).m_h2Descent;

	setText(m_heading, QString("<h2>%1</h2>").arg(din.m_active ? tr("Passive cooling") : tr("Cooling")));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_heading, paintDevice, width, m_S2, m_S1, false));

	const bool values = din.m_active && din.m_passiveCooling;
	const unsigned int r = values ? 3 : 1;
	prepareBorderlessTable(m_table, 3, r + 1, width, {0.5, 0.25});
	if (!values) {
		m_table.mergeCells(0, 0, 3, 1);
		m_table.setCellText(0, 0, din.m_active ? tr("No passive cooling.")
											   : tr("Documentation cooling system not implemented yet."));
	}
	else {
		const double area = model.m_room.m_area;
		// a floor area of 0 has no per-area values
		const QString noValue("-");
		const std::vector<double> & time = model.m_outputManager.m_stateSeries[MV::OutputManager::SQ_Time];
		const std::vector<double> & I =
				model.m_outputManager.m_fluxIntegralSeries[MV::OutputManager::FQ_CoolingLoad];
		QString total = noValue;
		const std::size_t n = time.size();
		if (area > 0 && n > 0 && !I.empty()) {
			const std::size_t k = std::min<std::size_t>(std::min(n - 1, I.size() - 1), 8760);
			total = number(-(I[k] - I[0]) / (area * 3600000.0), 1);
		}
		struct Row { QString label; QString value; QString unit; };
		const Row rows[] = {
			{tr("Setpoint temperature:"), number(din.referenceRoomTemperature(), 1), QString("%1C").arg(QChar(0x00B0))},
			{tr("Maximum cooling load:"), area > 0 ? number(din.m_maximumPassiveCoolingPower / area, 1) : noValue,
			 "W/m<sup>2</sup>"},
			{tr("Total cooling load:"), total, "kWh/m<sup>2</sup>a"}
		};
		for (unsigned int i = 0; i < 3; ++i) {
			m_table.setCellText(0, i, rows[i].label);
			m_table.setCellText(1, i, rows[i].value, rows[i].value == noValue ? Qt::AlignCenter : Qt::AlignRight);
			m_table.setCellText(2, i, rows[i].unit, Qt::AlignLeft);
			m_table.cell(2, i).setLeftMargin(5);
		}
	}
	m_table.mergeCells(0, r, 3, 1);
	m_table.setCellText(0, r, userText(din.m_passiveCoolingExplanation));

	addItem(new Pavix::ReportFrameItemTable(&m_table, paintDevice, width, m_S1, 0, false));
	Pavix::ReportFrameBase::update(paintDevice, width);
}
