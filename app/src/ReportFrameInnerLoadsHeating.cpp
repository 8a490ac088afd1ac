/*
 * Builds the report section on inner loads and heating from items for headings, tables and charts.
 * update() starts afresh and, depending on whether the DIN 4108-2 assessment is active, fills two
 * small tables or leaves the content to updateUserDefined(), which adds it through m_sections.
 * Both ways end with the base class's update(), called after the last item has been added. The
 * items refer to members of this object, so those must stay alive as long as the items do.
 */
#include "ReportFrameInnerLoadsHeating.h"

#include <QChar>

#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameSectionItems.h"
#include "ReportFrameUtils.h"
#include "ResultsWidget.h"

using namespace ReportFrameUtils;

ReportFrameInnerLoadsHeating::ReportFrameInnerLoadsHeating(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_heatingHeading(textDocument, nullptr),
	m_innerLoadsTable(textDocument, true, QSize(-1, -1), nullptr),
	m_heatingTable(textDocument, true, QSize(-1, -1), nullptr),
	m_S2(0),
	m_S1(0),
	m_sections(report, textDocument)
{
}


// Members are destroyed before the base class destructor runs. If the items were left to the base,
// they would outlive what they point to.
ReportFrameInnerLoadsHeating::~ReportFrameInnerLoadsHeating() {
	// the items point into m_sections
	m_items.clear();
	clearSubFrames();
}


void ReportFrameInnerLoadsHeating::update(QPaintDevice * paintDevice, double width) {
	// Old items go first, otherwise each update would add the whole section once more.
	m_items.clear();
	const MV::DIN4108_2Assessment & din = appReport(m_report).m_model->m_room.m_DIN4108_2Assessment;
	m_S1 = metrics(m_report).m_h1Height;
	m_S2 = metrics(m_report).m_h2Descent;

	setText(m_heading, QString("<h2>%1</h2>").arg(tr("Inner loads")));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_heading, paintDevice, width, m_S2, m_S1, false));
	if (!din.m_active) {
		updateUserDefined(paintDevice, width);
		Pavix::ReportFrameBase::update(paintDevice, width);
		return;
	}
	prepareBorderlessTable(m_innerLoadsTable, 2, 2, width, {0.5, 0.25});
	// The first index is the column and the second the row: (1, 0) is the value beside the label
	// in (0, 0).
	m_innerLoadsTable.setCellText(0, 0, tr("Load:"));
	// Load and usage time are fixed texts chosen by the residential flag, while the set point
	// further down is read from the assessment. Other loads would have to be entered here by hand.
	m_innerLoadsTable.setCellText(1, 0, din.m_residential ? "100 Wh/(m<sup>2</sup>d)" : "144 Wh/(m<sup>2</sup>d)");
	m_innerLoadsTable.setCellText(0, 1, tr("Usage time:"));
	m_innerLoadsTable.setCellText(1, 1, din.m_residential ? tr("daily 0:00 - 24:00 h")
														  : tr("Mo. - Fr.  7:00 - 18:00 h"));
	addItem(new Pavix::ReportFrameItemTable(&m_innerLoadsTable, paintDevice, width, m_S1, 0, false));

	setText(m_heatingHeading, QString("<h2>%1</h2>").arg(tr("Heating")));
	addItem(new Pavix::ReportFrameItemTextFrame(&m_heatingHeading, paintDevice, width, m_S2, 0, false));
	prepareBorderlessTable(m_heatingTable, 2, 1, width, {0.5, 0.25});
	m_heatingTable.setCellText(0, 0, tr("Room temperature setpoint for heating:"));
	// %L1 formats with the default locale, so 20 appears as 20.0 in an English and as 20,0 in a
	// German one.
	m_heatingTable.setCellText(1, 0, tr("%L1 %2C").arg(din.roomHeatingSetPointTemperature(), 0, 'f', 1)
							   .arg(QChar(0x00B0)));
	addItem(new Pavix::ReportFrameItemTable(&m_heatingTable, paintDevice, width, m_S1, 0, false));
	Pavix::ReportFrameBase::update(paintDevice, width);
}


ReportFrameInnerLoadsHeating::DailyLoads ReportFrameInnerLoadsHeating::dailyInternalLoads(const MV::Room & room) {
	DailyLoads loads;
	// Written as a negation so that an area that is not a number is refused like zero or a
	// negative one; the area is a divisor below.
	if (!(room.m_area > 0))
		return loads;
	const MV::UserLoads & u = room.m_userLoads;
	// a time series changes within the hour: its mean over the hour
	auto hourMean = [](const MV::Schedule & s, unsigned int hour) {
		// Other types are taken once, at the start of the hour.
		if (s.m_type != MV::Schedule::DATLINEAR)
			return s.value(hour, 3600.0 * hour);
		// Twelve steps of 300 s, each sampled in its middle: the first at 150 s and the last at
		// 3450 s after the start of the hour.
		const int steps = 12;
		double sum = 0;
		for (int k = 0; k < steps; ++k)
			sum += s.value(hour, 3600.0 * hour + (k + 0.5) * 3600.0 / steps);
		return sum / steps;
	};
	// Index 0 collects Monday to Friday and index 1 the weekend: days 0 to 4 go to index 0, days 5
	// and 6 to index 1, and day 7 is a Monday again.
	double sums[2] = {0, 0};
	unsigned int days[2] = {0, 0};
	for (unsigned int d = 0; d < MV::Schedule::HOURS_PER_YEAR / 24; ++d) {
		// 1 January is a Monday
		const int weekend = d % 7 >= 5 ? 1 : 0;
		for (unsigned int h = 24 * d; h < 24 * (d + 1); ++h)
			sums[weekend] += hourMean(u.m_occupancySchedule, h) * u.m_personLoad / room.m_area
							 + hourMean(u.m_equipmentLoadSchedule, h);
		++days[weekend];
	}
	loads.valid = true;
	// Each hour adds a power in W/m2 over one hour, so the sums are in Wh/m2. Two persons of 80 W
	// on 40 m2 give 4 W/m2; with 3 W/m2 of equipment all day the result is 7 * 24 = 168.
	loads.weekDay = sums[0] / days[0];
	loads.weekendDay = sums[1] / days[1];
	return loads;
}


void ReportFrameInnerLoadsHeating::updateUserDefined(QPaintDevice * paintDevice, double width) {
	const MV::MorvaneModelInterface & model = *appReport(m_report).m_model;
	const MV::Room & room = model.m_room;
	const MV::UserLoads & u = room.m_userLoads;
	const QString celsius = QString("%1C").arg(QChar(0x00B0));
	const QString perArea("W/m<sup>2</sup>");
	const QString noValue("-");
	// Guards the divisions by the floor area below; without an area those rows show a dash.
	const bool area = room.m_area > 0;
	// All sections have to be added between begin() and end().
	m_sections.begin(this, paintDevice, width);

	// occupancy: persons, their heat and that per floor area
	const std::pair<double, double> persons = scheduleRange(u.m_occupancySchedule);
	auto perFloor = [&](double n) { return area ? number(n * u.m_personLoad / room.m_area, 1) : noValue; };
	// A range whose ends are equal is shown as one number. With 80 W per person on 40 m2, a steady
	// 2 persons give 4, while 0 to 2 persons give the range from 0 to 4.
	const QString occupantLoad = !area ? noValue : persons.first == persons.second ? perFloor(persons.first)
			: rangeText(perFloor(persons.first), perFloor(persons.second));
	m_sections.heading(QString("<h3>%1</h3>").arg(tr("Occupancy")), m_S2, 0);
	m_sections.table({valueRow(tr("Number of persons:"), scheduleValue(u.m_occupancySchedule, 1), tr("persons")),
					  valueRow(tr("Heat gain per person:"), number(u.m_personLoad, 1), tr("W/person")),
					  valueRow(tr("Heat gain of the persons per floor area:"), occupantLoad, perArea)}, m_S2);
	m_sections.schedule(u.m_occupancySchedule, tr("Schedule of the occupancy"), tr("Number of persons"), "-", m_S2);

	m_sections.heading(QString("<h3>%1</h3>").arg(tr("Equipment")), m_S2, 0);
	m_sections.table({valueRow(tr("Equipment load:"), scheduleValue(u.m_equipmentLoadSchedule, 1), perArea)}, m_S2);
	m_sections.schedule(u.m_equipmentLoadSchedule, tr("Schedule of the equipment load"),
						tr("Equipment load in [W/m2]"), "W/m2", m_S2);

	const DailyLoads daily = dailyInternalLoads(room);
	const QString perDay("Wh/(m<sup>2</sup>d)");
	std::vector<ValueRow> rows = {
		valueRow(tr("Week day (Monday to Friday):"), daily.valid ? number(daily.weekDay, 0) : noValue, perDay),
		valueRow(tr("Weekend day (Saturday and Sunday):"), daily.valid ? number(daily.weekendDay, 0) : noValue, perDay),
		noteRow(tr("Persons and equipment together, the mean of those days of the year by the schedules."))
	};
	// the detailed room model puts this share onto the surfaces
	if (room.m_roomModel == MV::Room::DETAILED_ROOM_MODEL)
		rows.push_back(valueRow(tr("Radiant share of the internal loads:"),
								number(100 * room.m_radiantShareOfInternalLoads, 0), "%"));
	m_sections.heading(QString("<h3>%1</h3>").arg(tr("Daily internal loads")), m_S2, 0);
	m_sections.table(rows, m_S1);

	// The moisture section, including the notes of the run, appears only when the room's moisture
	// balance is switched on.
	if (room.m_moistureBalanceEnabled) {
		const MV::Schedule & moisture = room.m_moistureLoads.m_moistureLoadSchedule;
		// what the run said, in the words of the results view
		QStringList notes;
		for (const QString & note : {model.runStartNote(),
									 ResultsWidget::saturationNoteText(&model, &model.m_outputManager)})
			if (!note.isEmpty())
				notes << plain(note);
		// Decides the space below the table: the small m_S2 if a chart or notes follow, the large
		// m_S1 if the table ends the section.
		const bool charts = scheduleHasCharts(moisture);
		m_sections.heading(QString("<h3>%1</h3>").arg(tr("Moisture loads")), m_S2, 0);
		m_sections.table({valueRow(tr("Moisture load:"), scheduleValue(moisture, 1), "g/h")},
						 charts || !notes.isEmpty() ? m_S2 : m_S1);
		m_sections.schedule(moisture, tr("Schedule of the moisture load"), tr("Moisture load in [g/h]"), "g/h", m_S2);
		if (!notes.isEmpty()) {
			m_sections.heading(QString("<h4>%1</h4>").arg(tr("Notes of the calculation")), m_S2, 0);
			// Only the last note gets the large space that closes the section; with two notes the
			// first has m_S2 below it and the second m_S1.
			for (int i = 0; i < notes.size(); ++i)
				m_sections.text(notes[i], i + 1 == notes.size() ? m_S1 : m_S2);
		}
	}

	// heating
	m_sections.heading(m_heatingHeading, QString("<h2>%1</h2>").arg(tr("Heating")), m_S2, 0);
	const MV::HeatingModel & heating = room.m_heatingModel;
	// This is the translation context of the two kind names below. Context and source text must
	// both match an entry of the translation, otherwise Qt returns the untranslated text.
	const char * const PAGE = "HeatingModelInputWidget";
	QString kind;
	switch (heating.m_modelType) {
		case MV::HeatingModel::NONE: kind = QCoreApplication::translate(PAGE, "No heating"); break;
		case MV::HeatingModel::SIMPLE: kind = QCoreApplication::translate(PAGE, "Heating with thermostat"); break;
		default: kind = noValue; break;
	}
	// Assigning a new list drops the rows of the daily loads, as the variable is used again.
	rows = {textRow(tr("Kind:"), kind)};
	// Set point, power and convective share are listed only for the thermostat model; for any
	// other type the table has just the row with the kind.
	const bool on = heating.m_modelType == MV::HeatingModel::SIMPLE;
	if (on) {
		rows.push_back(valueRow(tr("Set point temperature:"), scheduleValue(heating.m_setpointSchedule, 1), celsius));
		rows.push_back(valueRow(tr("Maximum heating power:"), number(heating.m_maxPower, 0), "W"));
		rows.push_back(valueRow(tr("Maximum heating power per floor area:"),
								area ? number(heating.m_maxPower / room.m_area, 1) : noValue, perArea));
		// the rest of the heating goes onto the surfaces
		rows.push_back(valueRow(tr("Convective share:"), number(100 * room.m_gammaHC, 0), "%"));
	}
	m_sections.table(rows, m_S1);
	if (on)
		m_sections.schedule(heating.m_setpointSchedule, tr("Schedule of the heating set points"),
							tr("Set point in [°C]"), "C", m_S2);
	// Closes what begin() opened; update() then calls the base class with the complete list of
	// items.
	m_sections.end();
}
