/*
 * Fills the ventilation frame of the report, choosing between two layouts each time update runs.
 * With the DIN 4108-2 assessment active, update fills three member tables and queues them as items
 * below their headings; otherwise it hands over to updateUserDefined, which collects rows for the
 * natural and mechanical models and passes them to m_sections. Both paths share the main heading
 * and the spacings m_S1 and m_S2, which update reads first. Both end in the base class update,
 * which must come after the last item has been added.
 */
#include "ReportFrameVentilation.h"

#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "DaytimeWindowText.h"
#include "Report.h"
#include "ReportFrameSectionItems.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

namespace {

/*! An air change given in 1/s, shown per hour. */
QString airChange(double perSecond) {
	// The factor 3600 turns 1/s into 1/h: a stored 0.5 / 3600 comes out as 0.50. %L1 uses the
	// decimal separator of the default locale, and the field width of 5 pads short numbers with a
	// blank on the left.
	return QString("%L1 %2").arg(perSecond * 3600, 5, 'f', 2).arg("h<sup>-1</sup>");
}

/*! The air change the run used; when that is the limit, the stored value beside it. */
QString appliedAirChange(double stored, double applied) {
	// Written as a negated comparison so that equal values, and also a NaN on either side, take
	// the plain form. With 5 per hour stored and 3 per hour applied the text shows 3.00 as the
	// upper limit and 5.00 as the entered value.
	if (!(applied < stored))
		return airChange(stored);
	// The two-string form of arg replaces both markers in one pass, so a percent sign in the first
	// text could not be mistaken for the second marker.
	return ReportFrameVentilation::tr("%1 (upper limit; entered: %2)").arg(airChange(applied), airChange(stored));
}

} // namespace


// The headings and tables share the one text document passed in. Both spacings stay 0 until update
// reads them from the report's metrics.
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
	m_S2(0),
	m_sections(report, textDocument)
{
}


// Members of this class are destroyed before the base class and its item list. The items therefore
// have to go in the body, while the frames, tables and sections they refer to still exist.
ReportFrameVentilation::~ReportFrameVentilation() {
	// the items point into m_sections
	m_items.clear();
	clearSubFrames();
}


// Rebuilds the frame from the current model. The items receive the addresses of member frames and
// tables, so these members must live as long as the items do.
void ReportFrameVentilation::update(QPaintDevice * paintDevice, double width) {
	// Dropping the old items first keeps repeated updates from stacking a second copy of the
	// content, and lets the frame change between the two layouts.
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

	// The DIN tables may still hold text from an earlier update here, but they are not added as
	// items on this path and so do not appear.
	if (!din.m_active) {
		updateUserDefined(paintDevice, width);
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
	// A residential room has one basic air change for the whole day and needs one row; other rooms
	// get two, one for the usage time and one for the rest.
	const bool residential = din.m_residential;
	// the hours the model switches the enhanced ventilations at
	const QString start = DaytimeWindowText::hour(din.dayStartHour());
	const QString end = DaytimeWindowText::hour(din.dayEndHour());
	const QString dayWindow = QString("%1 - %2").arg(start, end);
	// The night window is the day window with its ends swapped: a day from 6 to 23 gives a night
	// from 23 to 6.
	const QString nightWindow = QString("%1 - %2").arg(end, start);
	// Table calls give the column first and the row second, so this asks for two columns and one
	// or two rows. The row count must match the cells filled below.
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
	// The explanation decides the size of the table: without one there is a single row, with one a
	// second row is reserved for it.
	const QString E = userText(din.m_enhancedDayVentilationExplanation);
	prepareBorderlessTable(m_dayVentilationTable, 2, E.isEmpty() ? 1 : 2, width, {0.5});
	if (!din.m_enhancedDayVentilation) {
		// With no value to show, the message spans both columns instead of sharing the row with an
		// empty cell.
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
	// b counts the extra row for the air change and doubles as an offset. Enabled with an
	// explanation gives 1 + 1 + 1 = 3 rows, disabled without one gives a single row.
	const unsigned int b = din.m_enhancedNightVentilation ? 1 : 0;
	prepareBorderlessTable(m_nightVentilationTable, 2, b + 1 + (N.isEmpty() ? 0 : 1), width, {0.5});
	m_nightVentilationTable.mergeCells(0, 0, 2, 1);
	if (b == 0) {
		m_nightVentilationTable.setCellText(0, 0, tr("No enhanced night ventilation set"), Qt::AlignLeft);
	}
	else {
		QString type;
		// A type not listed here leaves the string empty, so the first row stays blank while the
		// air change below it is still shown.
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
		// The explanation takes the last row: row 2 when the air change occupies row 1, otherwise
		// row 1 directly below the message.
		m_nightVentilationTable.mergeCells(0, b + 1, 2, 1);
		m_nightVentilationTable.setCellText(0, b + 1, N, Qt::AlignLeft);
	}

	// Items are queued in reading order, each heading directly before its table. Only the main
	// heading has space above it; the others rely on the space left after the preceding item.
	addText(m_basicVentilationHeading, m_S2, 0);
	addTable(m_basicVentilationTable, m_S2);
	addText(m_dayVentilationHeading, m_S2, 0);
	addTable(m_dayVentilationTable, m_S2);
	addText(m_nightVentilationHeading, m_S2, 0);
	addTable(m_nightVentilationTable, m_S1);
	Pavix::ReportFrameBase::update(paintDevice, width);
}


// Called by update after the main heading has been added and before the base class update.
// Everything between begin and end of m_sections forms one build; the rates here are printed
// without conversion, since these models hold them per hour, unlike the DIN values.
void ReportFrameVentilation::updateUserDefined(QPaintDevice * paintDevice, double width) {
	const MV::Room & room = appReport(m_report).m_model->m_room;
	const MV::NaturalVentilationModel & natural = room.m_naturalVentilationModel;
	const MV::MechanicalVentilationModel & mechanical = room.m_mechanicalVentilationModel;
	const QString perHour("h<sup>-1</sup>");
	const QString celsius = QString("%1C").arg(QChar(0x00B0));
	const QString flowUnit("m<sup>3</sup>/h");
	m_sections.begin(this, paintDevice, width);

	// the kinds as the input pages name them
	typedef MV::NaturalVentilationModel N;
	// The context and the source text together form the translation key. If either no longer
	// matches the input page, Qt finds no translation and returns the English text.
	const char * const PAGE_N = "NaturalVentilationModelInputWidget";
	QString kind;
	switch (natural.m_modelType) {
		case N::NONE: kind = QCoreApplication::translate(PAGE_N, "No natural ventilation"); break;
		case N::SIMPLE: kind = QCoreApplication::translate(PAGE_N, "Predefined"); break;
		case N::MANAGED: kind = QCoreApplication::translate(PAGE_N, "User-controlled"); break;
		case N::DIN: kind = QCoreApplication::translate(PAGE_N, "Usage time depending"); break;
		default: kind = QString("-"); break;
	}
	std::vector<ValueRow> rows = {textRow(tr("Kind:"), kind)};
	// Formatted once because three kinds show this same schedule, each under a different label: as
	// the only rate, as the window ventilation, or as the increased ventilation.
	const QString scheduled = scheduleValue(natural.m_airChangeSchedule, 2);
	if (natural.m_modelType == N::SIMPLE) {
		rows.push_back(valueRow(tr("Air change rate:"), scheduled, perHour));
	}
	else if (natural.m_modelType == N::MANAGED) {
		rows.push_back(valueRow(tr("Base air change rate:"), number(natural.m_baseAirChangeRate, 2), perHour));
		rows.push_back(valueRow(tr("Air change rate of the window ventilation:"), scheduled, perHour));
		rows.push_back(valueRow(tr("Window ventilation, minimum room temperature:"),
								number(natural.m_minRoomTemperature, 1), celsius));
		rows.push_back(noteRow(tr("The windows are opened only while the room air is warmer than the outside air.")));
	}
	else if (natural.m_modelType == N::DIN) {
		// This kind has separate day and night values for base rate, room temperature and
		// temperature difference, but a single schedule for the increased rate.
		const QTime & start = natural.m_occupancyStartTime;
		const QTime & end = natural.m_occupancyEndTime;
		rows.push_back(textRow(tr("Occupancy time:"), QString("%1 - %2").arg(start.toString("HH:mm"), end.toString("HH:mm"))));
		rows.push_back(valueRow(tr("Base air change rate during the occupancy time:"),
								number(natural.m_baseAirChangeRate, 2), perHour));
		rows.push_back(valueRow(tr("Base air change rate outside the occupancy time:"),
								number(natural.m_baseAirChangeRateNight, 2), perHour));
		rows.push_back(valueRow(tr("Air change rate of the increased ventilation:"), scheduled, perHour));
		rows.push_back(valueRow(tr("Increased daytime ventilation, minimum room temperature:"),
								number(natural.m_minRoomTemperature, 1), celsius));
		rows.push_back(valueRow(tr("Increased daytime ventilation, temperature difference to the outside air:"),
								number(natural.m_roomTemperatureDifference, 1), "K"));
		rows.push_back(valueRow(tr("Increased nighttime ventilation, room temperature set point:"),
								number(natural.m_minRoomTemperatureNight, 1), celsius));
		rows.push_back(valueRow(tr("Increased nighttime ventilation, temperature difference to the outside air:"),
								number(natural.m_roomTemperatureDifferenceNight, 1), "K"));
		// the model has no daytime in a window that ends before it starts
		if (!(start.isValid() && end.isValid() && start < end))
			rows.push_back(noteRow(tr("The occupancy time does not end after it starts: the values outside the "
									  "occupancy time apply all day.")));
	}
	m_sections.heading(QString("<h3>%1</h3>").arg(tr("Natural ventilation")), m_S2, 0);
	// For the kind without natural ventilation the table consists of the kind row alone, and no
	// schedule follows.
	m_sections.table(rows, m_S2);
	if (natural.m_modelType != N::NONE)
		m_sections.schedule(natural.m_airChangeSchedule, tr("Schedule of the air change rates"),
							tr("Air change rate in [1/h]"), "1/h", m_S2);

	typedef MV::MechanicalVentilationModel M;
	const char * const PAGE_M = "MechanicalVentilationInputWidget";
	// Each case, including the default, assigns kind again, so the natural ventilation's text
	// cannot carry over into this section.
	switch (mechanical.m_modelType) {
		case M::NONE: kind = QCoreApplication::translate(PAGE_M, "No mechanical ventilation"); break;
		case M::MECHANICAL_VENTILATION:
			kind = QCoreApplication::translate(PAGE_M, "Mechanical ventilation (heat recovery possible)"); break;
		case M::MECHANICAL_VENTILATION_COOLING:
			kind = QCoreApplication::translate(PAGE_M, "Flow rate controlled ventilation (no moisture)"); break;
		default: kind = QString("-"); break;
	}
	// Assigning a new list drops the natural ventilation rows, which have already been passed to
	// m_sections.
	rows = {textRow(tr("Kind:"), kind)};
	// The local airChange below hides the function of that name at the top of the file: it takes a
	// flow in m3/h, not a rate in 1/s. A flow of 60 in a room of 75 m3 gives 0.80 per hour; a room
	// without positive volume gives a dash instead of a division by zero.
	const double volume = room.volume();
	// an air flow as the air change of the room it supplies
	auto airChange = [volume](double flow) { return volume > 0 ? number(flow / volume, 2) : QString("-"); };
	if (mechanical.m_modelType == M::MECHANICAL_VENTILATION) {
		// A schedule whose lowest and highest flow agree is shown as one air change, otherwise as
		// a range. In a room of 75 m3, flows from 30 to 90 m3/h become 0.40 and 1.20.
		const std::pair<double, double> flow = scheduleRange(mechanical.m_ventilationRateSchedule);
		rows.push_back(valueRow(tr("Supply air flow:"), scheduleValue(mechanical.m_ventilationRateSchedule, 1), flowUnit));
		rows.push_back(valueRow(tr("Air change rate of the supply air:"), flow.first == flow.second
								? airChange(flow.first)
								: rangeText(airChange(flow.first), airChange(flow.second)),
								perHour));
		// The efficiency is stored as a fraction, so 0.8 is printed as 80 %.
		rows.push_back(valueRow(tr("Heat recovery efficiency:"), number(100 * mechanical.m_heatRecoveryEfficiency, 0), "%"));
		rows.push_back(valueRow(tr("Heat recovery bypassed above a room temperature of:"),
								number(mechanical.m_heatRecoverySetpoint, 1), celsius));
	}
	else if (mechanical.m_modelType == M::MECHANICAL_VENTILATION_COOLING) {
		// In this kind the schedule holds temperature set points, not flows. The air change is
		// therefore derived from the fixed maximum flow.
		rows.push_back(valueRow(tr("Supply air cooling above a room temperature of:"),
								scheduleValue(mechanical.m_setpointSchedule, 1), celsius));
		rows.push_back(valueRow(tr("Supply air temperature:"), number(mechanical.m_supplyTemperature, 1), celsius));
		rows.push_back(valueRow(tr("Maximum supply air flow:"), number(mechanical.m_maxSupplyFlowRate, 1), flowUnit));
		rows.push_back(valueRow(tr("Air change rate of the maximum supply air flow:"),
								airChange(mechanical.m_maxSupplyFlowRate), perHour));
	}
	m_sections.heading(QString("<h3>%1</h3>").arg(tr("Mechanical ventilation")), m_S2, 0);
	m_sections.table(rows, m_S1);
	if (mechanical.m_modelType == M::MECHANICAL_VENTILATION)
		m_sections.schedule(mechanical.m_ventilationRateSchedule, tr("Schedule of the supply air flow"),
							tr("Air flow in [m3/h]"), "m3/h", m_S2);
	else if (mechanical.m_modelType == M::MECHANICAL_VENTILATION_COOLING)
		m_sections.schedule(mechanical.m_setpointSchedule, tr("Schedule of the set points of the supply air cooling"),
							tr("Set point in [°C]"), "C", m_S2);
	// Closes the build started by begin. The caller runs the base class update afterwards, so it
	// must not be repeated here.
	m_sections.end();
}
