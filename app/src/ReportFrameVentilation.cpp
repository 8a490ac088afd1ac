#include "ReportFrameVentilation.h"

#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "DaytimeWindowText.h"
#include "Report.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

namespace {

/*! An air change given in 1/s, shown per hour. */
QString airChange(double perSecond) {
	return QString("%L1 %2").arg(perSecond * 3600, 5, 'f', 2).arg("h<sup>-1</sup>");
}

/*! The air change the run used; when that is the limit, the stored value beside it. */
QString appliedAirChange(double stored, double applied) {
	if (!(applied < stored))
		return airChange(stored);
	return ReportFrameVentilation::tr("%1 (upper limit; entered: %2)").arg(airChange(applied), airChange(stored));
}

} // namespace


ReportFrameVentilation::ReportFrameVentilation(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_basicVentilationHeading(textDocument, nullptr),
	m_dayVentilationHeading(textDocument, nullptr),
	m_nightVentilationHeading(textDocument, nullptr),
	m_basicVentilationTable(textDocument, true, QSize(-1, -1), nullptr),
	m_dayVentilationTable(textDocument, true, QSize(-1, -1), nullptr),
	m_nightVentilationTable(textDocument, true, QSize(-1, -1), nullptr),
	m_S1(0),
	m_S2(0)
{
}


void ReportFrameVentilation::update(QPaintDevice * paintDevice, double width) {
	m_items.clear();
	const MV::Room & room = appReport(m_report).m_model->m_room;
	const MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
	m_S1 = metrics(m_report).m_h1Height;
	m_S2 = metrics(m_report).m_h2Descent;
	auto addText = [&](Pavix::TextFrame & f, double after, double before) {
		addItem(new Pavix::ReportFrameItemTextFrame(&f, paintDevice, width, after, before, false));
	};
	auto addTable = [&](Pavix::Table & t, double after) {
		addItem(new Pavix::ReportFrameItemTable(&t, paintDevice, width, after, 0, false));
	};

	setText(m_heading, QString("<h2>%1</h2>").arg(tr("Ventilation")));
	addText(m_heading, m_S2, m_S1);

	if (!din.m_active) {
		prepareBorderlessTable(m_basicVentilationTable, 1, 1, width, {});
		m_basicVentilationTable.setCellText(0, 0, tr("Reporting ventilation for normal mode not implemented yet"),
											Qt::AlignLeft);
		addTable(m_basicVentilationTable, m_S2);
		Pavix::ReportFrameBase::update(paintDevice, width);
		return;
	}

	// the basic air change of a non-residential room needs its height; the model refuses a
	// room without one before a run, but the report must not fail on it
	auto basic = [&](bool residential, bool usageTime) {
		try {
			return airChange(din.basicVentilationSetting(residential, usageTime, &room));
		}
		catch (std::exception &) {
			return QString("-");
		}
	};
	setText(m_basicVentilationHeading, QString("<h3>%1</h3>").arg(tr("Basic ventilation")));
	const bool residential = din.m_residential;
	// the hours the model switches the enhanced ventilations at
	const QString start = DaytimeWindowText::hour(din.dayStartHour());
	const QString end = DaytimeWindowText::hour(din.dayEndHour());
	const QString dayWindow = QString("%1 - %2").arg(start, end);
	const QString nightWindow = QString("%1 - %2").arg(end, start);
	prepareBorderlessTable(m_basicVentilationTable, 2, residential ? 1 : 2, width, {0.5});
	if (residential) {
		m_basicVentilationTable.setCellText(0, 0, tr("Whole time"), Qt::AlignLeft);
		m_basicVentilationTable.setCellText(1, 0, basic(true, true), Qt::AlignLeft);
	}
	else {
		m_basicVentilationTable.setCellText(0, 0, tr("Usage time (07:00 - 18:00)"), Qt::AlignLeft);
		m_basicVentilationTable.setCellText(1, 0, basic(false, true), Qt::AlignLeft);
		m_basicVentilationTable.setCellText(0, 1, tr("Outside usage time"), Qt::AlignLeft);
		m_basicVentilationTable.setCellText(1, 1, basic(false, false), Qt::AlignLeft);
	}

	setText(m_dayVentilationHeading, QString("<h3>%1</h3>").arg(tr("Enhanced day ventilation")));
	const QString E = userText(din.m_enhancedDayVentilationExplanation);
	prepareBorderlessTable(m_dayVentilationTable, 2, E.isEmpty() ? 1 : 2, width, {0.5});
	if (!din.m_enhancedDayVentilation) {
		m_dayVentilationTable.mergeCells(0, 0, 2, 1);
		m_dayVentilationTable.setCellText(0, 0, tr("No enhanced day ventilation set"), Qt::AlignLeft);
	}
	else {
		m_dayVentilationTable.setCellText(0, 0, tr("During time of residence (%1)").arg(dayWindow), Qt::AlignLeft);
		m_dayVentilationTable.setCellText(1, 0, appliedAirChange(din.enhancedDayVentilationValue(),
			din.appliedEnhancedDayVentilationValue()), Qt::AlignLeft);
	}
	if (!E.isEmpty()) {
		m_dayVentilationTable.mergeCells(0, 1, 2, 1);
		m_dayVentilationTable.setCellText(0, 1, E, Qt::AlignLeft);
	}

	setText(m_nightVentilationHeading, QString("<h3>%1</h3>").arg(tr("Enhanced night ventilation")));
	const QString N = userText(din.m_enhancedNightVentilationExplanation);
	const unsigned int b = din.m_enhancedNightVentilation ? 1 : 0;
	prepareBorderlessTable(m_nightVentilationTable, 2, b + 1 + (N.isEmpty() ? 0 : 1), width, {0.5});
	m_nightVentilationTable.mergeCells(0, 0, 2, 1);
	if (b == 0) {
		m_nightVentilationTable.setCellText(0, 0, tr("No enhanced night ventilation set"), Qt::AlignLeft);
	}
	else {
		QString type;
		switch (din.nightVentilationType()) {
			case MV::DIN4108_2Assessment::NORMAL_VENTILATION: type = tr("Only window ventilation"); break;
			case MV::DIN4108_2Assessment::CROSS_VENTILATION: type = tr("Ventilation across floors"); break;
			case MV::DIN4108_2Assessment::MECHANICAL_VENTILATION: type = tr("Mechanical ventilation system"); break;
			default: break;
		}
		m_nightVentilationTable.setCellText(0, 0, type, Qt::AlignLeft);
		m_nightVentilationTable.setCellText(0, 1, tr("Outside time of residence (%1)").arg(nightWindow), Qt::AlignLeft);
		m_nightVentilationTable.setCellText(1, 1, appliedAirChange(din.enhancedNightVentilationValue(),
			din.appliedEnhancedNightVentilationValue()), Qt::AlignLeft);
	}
	if (!N.isEmpty()) {
		m_nightVentilationTable.mergeCells(0, b + 1, 2, 1);
		m_nightVentilationTable.setCellText(0, b + 1, N, Qt::AlignLeft);
	}

	addText(m_basicVentilationHeading, m_S2, 0);
	addTable(m_basicVentilationTable, m_S2);
	addText(m_dayVentilationHeading, m_S2, 0);
	addTable(m_dayVentilationTable, m_S2);
	addText(m_nightVentilationHeading, m_S2, 0);
	addTable(m_nightVentilationTable, m_S1);
	Pavix::ReportFrameBase::update(paintDevice, width);
}
