#include "ReportFrameInnerLoadsHeating.h"

#include <QChar>

#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFrameInnerLoadsHeating::ReportFrameInnerLoadsHeating(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_heatingHeading(textDocument, nullptr),
	m_innerLoadsTable(textDocument, true, QSize(-1, -1), nullptr),
	m_heatingTable(textDocument, true, QSize(-1, -1), nullptr),
	m_S2(0),
	m_S1(0)
{
}


void ReportFrameInnerLoadsHeating::update(QPaintDevice * paintDevice, double width) {
	m_items.clear();
	const MV::DIN4108_2Assessment & din = appReport(m_report).m_model->m_room.m_DIN4108_2Assessment;
	m_S1 = metrics(m_report).m_h1Height;
	m_S2 = metrics(m_report).m_h2Descent;

	setText(m_heading, QString("<h2>%1</h2>").arg(tr("Inner loads")));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_heading, paintDevice, width, m_S2, m_S1, false));
	if (!din.m_active) {
		prepareBorderlessTable(m_innerLoadsTable, 1, 1, width, {});
		m_innerLoadsTable.setCellText(0, 0, tr("Reporting inner loads for normal mode not implemented yet"));
	}
	else {
		prepareBorderlessTable(m_innerLoadsTable, 2, 2, width, {0.5, 0.25});
		m_innerLoadsTable.setCellText(0, 0, tr("Load:"));
		m_innerLoadsTable.setCellText(1, 0, din.m_residential ? "100 Wh/(m<sup>2</sup>d)" : "144 Wh/(m<sup>2</sup>d)");
		m_innerLoadsTable.setCellText(0, 1, tr("Usage time:"));
		m_innerLoadsTable.setCellText(1, 1, din.m_residential ? tr("daily 0:00 - 24:00 h")
															  : tr("Mo. - Fr.  7:00 - 18:00 h"));
	}
	addItem(new Pavix::ReportFrameItemTable(&m_innerLoadsTable, paintDevice, width, m_S1, 0, false));

	setText(m_heatingHeading, QString("<h2>%1</h2>").arg(tr("Heating")));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_heatingHeading, paintDevice, width, m_S2, 0, false));
	if (!din.m_active) {
		prepareBorderlessTable(m_heatingTable, 1, 1, width, {});
		m_heatingTable.setCellText(0, 0, tr("Reporting heating for normal mode not implemented yet"));
	}
	else {
		prepareBorderlessTable(m_heatingTable, 2, 1, width, {0.5, 0.25});
		m_heatingTable.setCellText(0, 0, tr("Room temperature setpoint for heating:"));
		m_heatingTable.setCellText(1, 0, tr("%L1 %2C").arg(din.roomHeatingSetPointTemperature(), 0, 'f', 1)
								   .arg(QChar(0x00B0)));
	}
	addItem(new Pavix::ReportFrameItemTable(&m_heatingTable, paintDevice, width, m_S1, 0, false));
	Pavix::ReportFrameBase::update(paintDevice, width);
}
