// The plant, ventilation, load and shading control pages: accepted and refused values,
// type switches, the remembered schedule maxima and the defaults of the ventilation page.
#include "AppGuiTestUtils.h"

#include <functional>
#include <memory>

#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolTip>

#include <qwt_plot_curve.h>

#include <MV_CoolingModel.h>
#include <MV_Room.h>

#include <Pavix_ValidatingLineEdit.h>

#include "CoolingModelInputWidget.h"
#include "DailyCycleInputWidget.h"
#include "EquipmentLoadModelInputWidget.h"
#include "HeatingModelInputWidget.h"
#include "MechanicalVentilationInputWidget.h"
#include "MoistureLoadInputWidget.h"
#include "NaturalVentilationModelInputWidget.h"
#include "OccupancyLoadModelInputWidget.h"
#include "ScheduleInputWidget.h"
#include "SchedulePlot.h"
#include "ShadingControlModelInputWidget.h"

// These tests build single control pages over a room of their own, act on the widgets as a user
// would, and compare the room's models with what the widgets show. Data goes both ways: a test
// writes to the room and calls update() to bring the values into the page, or it fills a field,
// combo box or button and reads the room afterwards. Most tests run a table of cases with a new
// page for each; where one page serves several cases, their order matters. Schedule maxima live in
// QSettings and outlast a page, so the test that changes them clears the settings before and
// after. The environment registered here belongs to GoogleTest, which sets it up before the first
// test runs.
static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

namespace {

// Unscoped on purpose of use: the tables name the kinds without a qualifier, and a kind streams
// into a trace message as its number, so Shading appears there as 7.
enum PageKind { Heating, Cooling, MechVent, NatVent, Equipment, Occupancy, Moisture, Shading };

/*! One page over its own room, as the main window builds it. */
struct Page {
	// Builds just the one widget and hands it pointers into this object's room, so edits land in
	// the room directly. It does not call update(): a test that changes the room afterwards has to
	// do that itself before it looks at the widgets.
	Page(PageKind kind) {
		switch (kind) {
			case Heating : {
				auto * p = new HeatingModelInputWidget(nullptr, &room.m_heatingModel);
				// The lambda keeps the concrete pointer because w knows the page only as a
				// QWidget, through which updateInput() cannot be called. It does not own the page,
				// so update may be called only while w still holds it.
				update = [p]() { p->updateInput(); };
				w.reset(p);
			} break;
			case Cooling : {
				auto * p = new CoolingModelInputWidget(nullptr, &room.m_coolingModel);
				update = [p]() { p->updateInput(); };
				w.reset(p);
			} break;
			case MechVent : {
				auto * p = new MechanicalVentilationInputWidget(nullptr, &room.m_mechanicalVentilationModel);
				update = [p]() { p->updateInput(); };
				w.reset(p);
			} break;
			case NatVent : {
				// This page also gets the room itself: its defaults buttons depend on the room
				// height, as the test of the defaults shows with m_height.
				auto * p = new NaturalVentilationModelInputWidget(nullptr, &room.m_naturalVentilationModel, &room);
				update = [p]() { p->updateInput(); };
				w.reset(p);
			} break;
			case Equipment : {
				auto * p = new EquipmentLoadModelInputWidget(nullptr, &room.m_userLoads);
				update = [p]() { p->updateInput(); };
				w.reset(p);
			} break;
			case Occupancy : {
				auto * p = new OccupancyLoadModelInputWidget(nullptr, &room.m_userLoads);
				update = [p]() { p->updateInput(); };
				w.reset(p);
			} break;
			case Moisture : {
				auto * p = new MoistureLoadInputWidget(nullptr, &room.m_moistureLoads);
				update = [p]() { p->updateInput(); };
				w.reset(p);
			} break;
			case Shading : {
				// The shading page works on two parts of the room, the control model and the DIN
				// 4108-2 assessment, so both pointers must come from the same room.
				auto * p = new ShadingControlModelInputWidget(nullptr, &room.m_shadingControlModel,
															  &room.m_DIN4108_2Assessment);
				update = [p]() { p->updateInput(); };
				w.reset(p);
			} break;
		}
	}
	// Searches the whole widget tree below the page and returns null when nothing matches both
	// type and name. Names such as comboBoxType occur in the page and again inside its schedule
	// editors, so the tests look up an editor's own widgets starting from that editor.
	template <class T> T * child(const QString & name) const { return w->findChild<T *>(name); }
	/*! A field of the page, or the constant value field of one of its schedule editors. */
	Pavix::ValidatingLineEdit * field(const QString & name, const QString & scheduleWidget) const {
		// Without a schedule name the field is searched from the page. With one, the search starts
		// at that editor, because a page with two editors, such as cooling, holds two constant
		// value fields of the same name.
		if (scheduleWidget.isEmpty())
			return child<Pavix::ValidatingLineEdit>(name);
		return child<ScheduleInputWidget>(scheduleWidget)->findChild<Pavix::ValidatingLineEdit *>(name);
	}
	/*! Types text into the field and leaves it. */
	static void type(Pavix::ValidatingLineEdit * edit, const QString & text) {
		// setText() resets the modified flag of a line edit, so the flag has to be set after it.
		// In the other order the edit would look untouched when editingFinished arrives.
		edit->setText(text);
		edit->setModified(true);
		// Setting text from code does not emit this signal, so it is sent by hand to stand for
		// Return or the loss of focus.
		emit edit->editingFinished();
	}

	// Declared before w, so it is destroyed after it: the widget holds pointers into the room and
	// must not outlive it.
	MV::Room					room;
	std::unique_ptr<QWidget>	w;
	std::function<void()>		update;
};

// Empties the store that the pages use for their schedule maxima, so that the next page built
// starts from its default scale.
void clearSettings() {
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).clear();
}

} // namespace


// Each row types one text into one field of a new page. An accepted text must arrive in the room
// as the stored number; a refused one must leave the room as it was and give the field a tool tip.
// Rows come in pairs around a limit: heating power takes 1e9 and refuses 1000000000.5.
TEST(UsagePages, BoundaryValuesAcceptedAndRefused) {
	using Get = std::function<double(const MV::Room &)>;
	// The getters take the room as an argument instead of capturing one, because each case builds
	// its own room after the table has been set up.
	const Get heatPower = [](const MV::Room & r) { return r.m_heatingModel.m_maxPower; };
	const Get heatSet = [](const MV::Room & r) { return r.m_heatingModel.m_setpointSchedule.m_constantValue; };
	const Get coolPower = [](const MV::Room & r) { return r.m_coolingModel.m_maxPower; };
	const Get coolSet = [](const MV::Room & r) { return r.m_coolingModel.m_setpointSchedule.m_constantValue; };
	const Get coolRH = [](const MV::Room & r) { return r.m_coolingModel.m_humiditySetpointSchedule.m_constantValue; };
	const Get flow = [](const MV::Room & r) { return r.m_mechanicalVentilationModel.m_maxSupplyFlowRate; };
	const Get eta = [](const MV::Room & r) { return r.m_mechanicalVentilationModel.m_heatRecoveryEfficiency; };
	const Get supply = [](const MV::Room & r) { return r.m_mechanicalVentilationModel.m_supplyTemperature; };
	const Get bypass = [](const MV::Room & r) { return r.m_mechanicalVentilationModel.m_heatRecoverySetpoint; };
	const Get flowSchedule = [](const MV::Room & r) { return r.m_mechanicalVentilationModel.m_ventilationRateSchedule.m_constantValue; };
	const Get base = [](const MV::Room & r) { return r.m_naturalVentilationModel.m_baseAirChangeRate; };
	const Get night = [](const MV::Room & r) { return r.m_naturalVentilationModel.m_baseAirChangeRateNight; };
	const Get minT = [](const MV::Room & r) { return r.m_naturalVentilationModel.m_minRoomTemperature; };
	const Get diffN = [](const MV::Room & r) { return r.m_naturalVentilationModel.m_roomTemperatureDifferenceNight; };
	const Get person = [](const MV::Room & r) { return r.m_userLoads.m_personLoad; };
	const Get equip = [](const MV::Room & r) { return r.m_userLoads.m_equipmentLoadSchedule.m_constantValue; };
	const Get occ = [](const MV::Room & r) { return r.m_userLoads.m_occupancySchedule.m_constantValue; };
	const Get moist = [](const MV::Room & r) { return r.m_moistureLoads.m_moistureLoadSchedule.m_constantValue; };
	const Get hor = [](const MV::Room & r) { return r.m_shadingControlModel.m_maxRadiationIntensityHorizontal; };
	const Get west = [](const MV::Room & r) { return r.m_shadingControlModel.m_maxRadiationIntensityWest; };
	const Get degree = [](const MV::Room & r) { return r.m_shadingControlModel.m_shadingDegreeSchedule.m_constantValue; };
	// The constant value field has this object name in every schedule editor the table uses, so
	// such a row needs its schedule column to say which editor is meant.
	const char * C = "lineEditConstantEdit";
	const char * NO = "";

	struct Case {
		PageKind		page;
		const char *	field;
		const char *	schedule;	// the field is the constant value of this schedule editor
		const char *	text;
		bool			accepted;
		double			stored;		// when accepted
		Get				get;
	};
	// The stored column is in the unit of the model, not of the field: an efficiency typed as 75
	// is stored as 0.75. Besides the limits the rows cover texts that are numbers only in some
	// sense, namely inf, nan and a number with a group separator. The supply flow rate accepts
	// 9999999 but no longer 1e7.
	const Case cases[] = {
		{Heating, "lineEditMaxLoad", NO, "0", true, 0, heatPower},
		{Heating, "lineEditMaxLoad", NO, "1e9", true, 1e9, heatPower},
		{Heating, "lineEditMaxLoad", NO, "1000000000.5", false, 0, heatPower},
		{Heating, "lineEditMaxLoad", NO, "-1", false, 0, heatPower},
		{Heating, "lineEditMaxLoad", NO, "inf", false, 0, heatPower},
		{Heating, C, "scheduleWidget", "0", true, 0, heatSet},
		{Heating, C, "scheduleWidget", "30", true, 30, heatSet},
		{Heating, C, "scheduleWidget", "30.5", false, 0, heatSet},
		{Heating, C, "scheduleWidget", "-0.5", false, 0, heatSet},
		{Cooling, "lineEditMaxLoad", NO, "1e9", true, 1e9, coolPower},
		{Cooling, "lineEditMaxLoad", NO, "1.0000001e9", false, 0, coolPower},
		{Cooling, C, "scheduleWidgetSetPoints", "-80", true, -80, coolSet},
		{Cooling, C, "scheduleWidgetSetPoints", "100", true, 100, coolSet},
		{Cooling, C, "scheduleWidgetSetPoints", "-80.1", false, 0, coolSet},
		{Cooling, C, "scheduleWidgetRHSetPoints", "0", true, 0, coolRH},
		{Cooling, C, "scheduleWidgetRHSetPoints", "100", true, 100, coolRH},
		{Cooling, C, "scheduleWidgetRHSetPoints", "100.1", false, 0, coolRH},
		{MechVent, "lineEditSupplyFlowRate", NO, "0", true, 0, flow},
		{MechVent, "lineEditSupplyFlowRate", NO, "9999999", true, 9999999, flow},
		{MechVent, "lineEditSupplyFlowRate", NO, "1e7", false, 0, flow},
		{MechVent, "lineEditHeatRecoveryEfficiency", NO, "75", true, 0.75, eta},
		{MechVent, "lineEditHeatRecoveryEfficiency", NO, "100", true, 1, eta},
		{MechVent, "lineEditHeatRecoveryEfficiency", NO, "0", true, 0, eta},
		{MechVent, "lineEditHeatRecoveryEfficiency", NO, "100.5", false, 0, eta},
		{MechVent, "lineEditSupplyTemperature", NO, "-80", true, -80, supply},
		{MechVent, "lineEditSupplyTemperature", NO, "100.1", false, 0, supply},
		{MechVent, "lineEditHeatRecoverySetpoint", NO, "100", true, 100, bypass},
		{MechVent, "lineEditHeatRecoverySetpoint", NO, "nan", false, 0, bypass},
		{MechVent, C, "scheduleWidgetFlowRates", "100000", true, 100000, flowSchedule},
		{MechVent, C, "scheduleWidgetFlowRates", "-1", false, 0, flowSchedule},
		{NatVent, "lineEditBaseVentilationRate", NO, "5000", true, 5000, base},
		{NatVent, "lineEditBaseVentilationRateDIN", NO, "0", true, 0, base},
		{NatVent, "lineEditBaseVentilationRate", NO, "5000.1", false, 0, base},
		{NatVent, "lineEditBaseVentilationRateDINNight", NO, "-0.1", false, 0, night},
		{NatVent, "lineEditMinRoomTemperatureDay", NO, "-20", true, -20, minT},
		{NatVent, "lineEditMinRoomTemperature", NO, "80", true, 80, minT},
		{NatVent, "lineEditMinRoomTemperature", NO, "80.5", false, 0, minT},
		{NatVent, "lineEditTemperatureDifferenceNight", NO, "40", true, 40, diffN},
		{NatVent, "lineEditTemperatureDifferenceNight", NO, "40.1", false, 0, diffN},
		{Occupancy, "lineEditPersonLoad", NO, "3500", true, 3500, person},
		{Occupancy, "lineEditPersonLoad", NO, "0", true, 0, person},
		{Occupancy, "lineEditPersonLoad", NO, "3500.1", false, 0, person},
		{Occupancy, "lineEditPersonLoad", NO, "-1", false, 0, person},
		{Occupancy, C, "scheduleWidget", "100", true, 100, occ},
		{Occupancy, C, "scheduleWidget", "100.5", false, 0, occ},
		{Equipment, C, "scheduleWidget", "1e6", true, 1e6, equip},
		{Equipment, C, "scheduleWidget", "-1", false, 0, equip},
		{Moisture, C, "scheduleWidget", "100000", true, 100000, moist},
		{Moisture, C, "scheduleWidget", "100001", false, 0, moist},
		{Shading, "lineEditMaxRadIntensityHor", NO, "10000", true, 10000, hor},
		{Shading, "lineEditMaxRadIntensityHor", NO, "0", true, 0, hor},
		{Shading, "lineEditMaxRadIntensityWest", NO, "10000.5", false, 0, west},
		{Shading, "lineEditMaxRadIntensityWest", NO, "-1", false, 0, west},
		{Shading, "lineEditMaxRadIntensityWest", NO, "1,000", false, 0, west},	// group separator
		{Shading, C, "scheduleWidget", "1", true, 1, degree},
		{Shading, C, "scheduleWidget", "1.01", false, 0, degree},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.page << " " << c.schedule << " " << c.field << " '" << c.text << "'");
		Page p(c.page);
		// types whose schedules can be edited, as the user would choose them first
		p.room.m_heatingModel.m_modelType = p.room.m_coolingModel.m_modelType = 1;
		// The types are written to the room and not chosen in the combo boxes, so they reach the
		// widgets only through the update() below. Setting all models is harmless, since just one
		// of them has a page here.
		p.room.m_naturalVentilationModel.m_modelType = p.room.m_shadingControlModel.m_modelType = 1;
		// Mechanical ventilation needs type 2, because with type 1 or 0 its set point schedule is
		// locked, as the test of the type switches below checks.
		p.room.m_mechanicalVentilationModel.m_modelType = 2;
		p.update();
		Pavix::ValidatingLineEdit * edit = p.field(c.field, c.schedule);
		EXPECT_TRUE(edit->isEnabled());
		ASSERT_NE(edit, nullptr);
		// Read after update() and before typing, so a refused text is compared with the value the
		// room held at that moment, whatever the default is.
		double before = c.get(p.room);
		Page::type(edit, c.text);
		EXPECT_EQ(edit->isValid(), c.accepted);
		// The comparison is exact: the typed number has to reach the model without rounding on the
		// way.
		EXPECT_EQ(c.get(p.room), c.accepted ? c.stored : before);
		if (!c.accepted) {
			EXPECT_FALSE(edit->toolTip().isEmpty());
		}
	}
}


// Leaves a type and comes back to it through the combo box. Values that belong to the other types,
// and the kind of each schedule, must survive the round trip, also when the type in between locks
// the schedule editor and shows it as constant.
TEST(UsagePages, TypeSwitchesKeepTheValuesOfOtherTypes) {
	struct Case {
		PageKind		page;
		const char *	combo;
		int				type;		// the page's own type
		int				other;		// switched to and back
	};
	const Case cases[] = {
		{Heating, "comboBoxHeatingType", 1, 0},
		{Cooling, "comboBoxType", 1, 0},
		{MechVent, "comboBoxType", 1, 2},
		{MechVent, "comboBoxType", 2, 0},
		{NatVent, "comboBoxType", 2, 3},
		{NatVent, "comboBoxType", 3, 0},
		{Shading, "comboBoxType", 2, 1},
		{Shading, "comboBoxType", 1, 0},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.page << " type " << c.type << " via " << c.other);
		Page p(c.page);
		// values of every type, and schedules of another kind than constant
		p.room.m_heatingModel.m_maxPower = 1234.5;
		p.room.m_heatingModel.m_setpointSchedule.m_type = MV::Schedule::DAILY_SEASONAL;
		p.room.m_coolingModel.m_maxPower = 987;
		p.room.m_coolingModel.m_setpointSchedule.m_type = MV::Schedule::DAILY_WEEK;
		p.room.m_mechanicalVentilationModel.m_heatRecoveryEfficiency = 0.8;
		p.room.m_mechanicalVentilationModel.m_maxSupplyFlowRate = 120;
		p.room.m_mechanicalVentilationModel.m_setpointSchedule.m_type = MV::Schedule::DAILY_WEEK;
		p.room.m_naturalVentilationModel.m_baseAirChangeRate = 0.7;
		p.room.m_naturalVentilationModel.m_airChangeSchedule.m_type = MV::Schedule::DAILY_SEASONAL;
		p.room.m_shadingControlModel.m_maxRadiationIntensityEast = 333;
		p.room.m_shadingControlModel.m_shadingDegreeSchedule.m_type = MV::Schedule::DAILY_WEEK;
		p.room.m_heatingModel.m_modelType = p.room.m_coolingModel.m_modelType = c.type;
		p.room.m_mechanicalVentilationModel.m_modelType = p.room.m_naturalVentilationModel.m_modelType = c.type;
		p.room.m_shadingControlModel.m_modelType = c.type;
		// The copy is taken before update(), so it also reveals a change made merely by loading
		// the page.
		MV::Room expected = p.room;
		p.update();
		auto * combo = p.child<QComboBox>(c.combo);
		auto * stack = p.child<QStackedWidget>("stackedWidget");
		// The index in the combo box is the model type itself, so the two can be compared
		// directly.
		EXPECT_EQ(combo->currentIndex(), c.type);
		// The stack page is remembered instead of computed, because it need not equal the type:
		// shading type 2, for example, is on page 1.
		int page = stack->currentIndex();
		// The two steps must differ, because setCurrentIndex() signals nothing when the index
		// stays the same. Only the change to the other type and the change back run the page's
		// switching code.
		combo->setCurrentIndex(c.other);
		combo->setCurrentIndex(c.type);
		EXPECT_EQ(stack->currentIndex(), page);
		EXPECT_EQ(p.room.m_heatingModel.m_maxPower, expected.m_heatingModel.m_maxPower);
		EXPECT_EQ(p.room.m_heatingModel.m_setpointSchedule.m_type, MV::Schedule::DAILY_SEASONAL);
		EXPECT_EQ(p.room.m_coolingModel.m_maxPower, 987);
		EXPECT_EQ(p.room.m_coolingModel.m_setpointSchedule.m_type, MV::Schedule::DAILY_WEEK);
		EXPECT_EQ(p.room.m_mechanicalVentilationModel.m_heatRecoveryEfficiency, 0.8);
		EXPECT_EQ(p.room.m_mechanicalVentilationModel.m_maxSupplyFlowRate, 120);
		EXPECT_EQ(p.room.m_mechanicalVentilationModel.m_setpointSchedule.m_type, MV::Schedule::DAILY_WEEK);
		EXPECT_EQ(p.room.m_naturalVentilationModel.m_baseAirChangeRate, 0.7);
		EXPECT_EQ(p.room.m_naturalVentilationModel.m_airChangeSchedule.m_type, MV::Schedule::DAILY_SEASONAL);
		EXPECT_EQ(p.room.m_shadingControlModel.m_maxRadiationIntensityEast, 333);
		EXPECT_EQ(p.room.m_shadingControlModel.m_shadingDegreeSchedule.m_type, MV::Schedule::DAILY_WEEK);
	}
}


// Follows what a type choice does at once: the model gets the type, the stack turns to its page,
// and the schedule editor is locked or released. Heating, mechanical ventilation and shading are
// taken in turn, each with its own page object.
TEST(UsagePages, TypesLockSchedulesAndChooseWhatIsShown) {
	{
		Page p(Heating);
		p.room.m_heatingModel.m_modelType = 1;
		p.update();
		auto * schedule = p.child<ScheduleInputWidget>("scheduleWidget");
		auto * kind = schedule->findChild<QComboBox *>("comboBoxType");
		EXPECT_TRUE(kind->isEnabled());
		// The switch goes through the combo box this time, so the model has to follow the widget.
		// Type 0 disables the choice of the schedule kind and shows index 0, the constant kind.
		p.child<QComboBox>("comboBoxHeatingType")->setCurrentIndex(0);
		EXPECT_EQ(p.room.m_heatingModel.m_modelType, 0);
		EXPECT_FALSE(kind->isEnabled());
		EXPECT_EQ(kind->currentIndex(), 0);
		EXPECT_EQ(p.room.m_heatingModel.m_setpointSchedule.m_type, MV::Schedule::CONSTANT);	// its own kind
		EXPECT_EQ(p.child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
	}
	{
		// which schedule the mechanical ventilation shows, by type
		struct Case { int type; bool setPoints, flowRates, setPointsEditable; const char * title; };
		// All rows run on one page, and their order counts: type 0 does not set a title of its
		// own, so the last row expects the one left by type 2. Run after type 1, it would find the
		// title for air flow rates.
		const Case cases[] = {{1, false, true, false, "Schedule for air flow rates"},
							  {2, true, false, true, "Schedule for set points"},
							  {0, true, false, false, "Schedule for set points"}};	// keeps the last title
		Page p(MechVent);
		// isVisible() is true only for a widget whose parents are shown too, so without this call
		// each visibility check below would see false.
		p.w->show();
		for (const Case & c : cases) {
			SCOPED_TRACE(c.type);
			p.child<QComboBox>("comboBoxType")->setCurrentIndex(c.type);
			auto * setPoints = p.child<ScheduleInputWidget>("scheduleWidgetSetPoints");
			EXPECT_EQ(setPoints->isVisible(), c.setPoints);
			EXPECT_EQ(p.child<ScheduleInputWidget>("scheduleWidgetFlowRates")->isVisible(), c.flowRates);
			EXPECT_EQ(setPoints->findChild<QComboBox *>("comboBoxType")->isEnabled(), c.setPointsEditable);
			EXPECT_EQ(p.child<QGroupBox>("groupBoxSchedules")->title(), c.title);
			EXPECT_EQ(p.room.m_mechanicalVentilationModel.m_modelType, c.type);
		}
	}
	{
		Page p(Shading);
		// Type 2 shows page 1 of the stack and type 0 page 0. The schedule can be edited with type
		// 1 but not with type 0.
		p.room.m_shadingControlModel.m_modelType = 2;
		p.update();
		EXPECT_EQ(p.child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
		p.child<QComboBox>("comboBoxType")->setCurrentIndex(0);
		EXPECT_EQ(p.room.m_shadingControlModel.m_modelType, 0);
		EXPECT_EQ(p.child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
		EXPECT_FALSE(p.child<ScheduleInputWidget>("scheduleWidget")->findChild<QComboBox *>("comboBoxType")->isEnabled());
		p.child<QComboBox>("comboBoxType")->setCurrentIndex(1);
		EXPECT_TRUE(p.child<ScheduleInputWidget>("scheduleWidget")->findChild<QComboBox *>("comboBoxType")->isEnabled());
	}
}


// The cooling preset cools to 26 °C in working hours; its 40 °C of the other hours means no
// cooling, which the set-point schedule says where the user reads that value, in the table
// and in the plot of either day.
TEST(UsagePages, CoolingPresetsNightSetPointSaysItMeansNoCooling) {
	// The expected tips are written out in full for both languages, so a missing translation shows
	// up as the English text in the German case.
	const struct { const char * lang; QString tip; } cases[] = {
		{"en", "The room is cooled only while it is warmer than the set point. The preset's 40 °C outside working "
			   "hours (at night and at the weekend) means no cooling then: rooms do not get that warm."},
		{"de", "Der Raum wird nur gekühlt, solange er wärmer als der Sollwert ist. Die 40 °C der Vorgabe außerhalb der "
			   "Arbeitszeit (nachts und am Wochenende) bedeuten dann keine Kühlung: So warm werden Räume nicht."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.lang);
		// Set before the page is built, so the page is created in this language, and destroyed
		// after it, since locals go in reverse order.
		const apptest::LanguageScope language(c.lang);
		Page p(Cooling);
		p.room.m_coolingModel.m_modelType = MV::CoolingModel::SIMPLE;
		p.update();
		// The tool tips are asked for by position, so the page needs a real size and a finished
		// layout. Before the pending events are processed, the cell rectangle and the plot centre
		// could not be relied on.
		p.w->resize(1200, 600);
		p.w->show();
		apptest::processPendingEvents();
		auto * setPoints = p.child<ScheduleInputWidget>("scheduleWidgetSetPoints");
		// Working days and weekends have an editor each, and the 40 °C of the preset occurs in
		// both, so both must explain it.
		for (const char * name : {"dailyCycleWeekDay", "dailyCycleWeekEnds"}) {
			SCOPED_TRACE(name);
			const DailyCycleInputWidget * day = setPoints->findChild<DailyCycleInputWidget *>(name);
			ASSERT_NE(day, nullptr);
			QTableWidget * table = day->table();
			ASSERT_TRUE(table->isVisible());
			// Makes sure that the cell asked below really holds the 40 the tip speaks of. Row 2 is
			// an hour of the night in both editors.
			ASSERT_EQ(table->item(2, 1)->text(), "40");
			// the night hour's cell, and the plot beside the table
			const QRect cell = table->visualItemRect(table->item(2, 1));
			QWidget * plot = day->view()->viewport();
			// Both targets are viewports, because scroll areas receive mouse and help events
			// there, and the positions are in the viewport's own coordinates. visualItemRect()
			// already delivers the cell in them.
			const std::pair<QWidget *, QPoint> places[] = {{table->viewport(), cell.center()},
														   {plot, plot->rect().center()}};
			for (const auto & at : places) {
				QToolTip::hideText();
				// A help event carries the position twice, local to the receiver and on the
				// screen. sendEvent() delivers it synchronously, so the tip can be read on return.
				QHelpEvent help(QEvent::ToolTip, at.second, at.first->mapToGlobal(at.second));
				QApplication::sendEvent(at.first, &help);
				EXPECT_EQ(QToolTip::text(), c.tip);
			}
		}
		QToolTip::hideText();
	}
}


// Every page's schedules: an annual schedule without values is drawn without values, and the
// page names the constant value the calculation uses instead.
TEST(UsagePages, AnnualSchedulesWithoutValuesNameTheirConstantValue) {
	// Each list holds one entry per schedule editor of the page, so cooling and mechanical
	// ventilation have two. The whole lists are compared, so an editor too many or too few fails
	// as well.
	const struct Case { PageKind kind; QStringList quantities; } cases[] = {
		{Heating, {"Set point [°C]"}},
		{Cooling, {"Set point temperature [°C]", "Set point relative humidity [%]"}},
		{MechVent, {"Set point [°C]", "Air flow rate [m3/h]"}},
		{NatVent, {"Air change rate [1/h]"}},
		{Equipment, {"Equipment load [W/m2]"}},
		{Occupancy, {"Occupancy [Number of occupants]"}},
		{Moisture, {"Moisture load [g/h]"}},
		{Shading, {"Shading Control [-]"}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.kind);
		Page p(c.kind);
		MV::Room & r = p.room;
		// All ten schedules are prepared in every case, which spares a mapping from page to
		// schedule. The constant 0.5 fits even the narrow range of the shading degree, 0 to 1.
		for (MV::Schedule * s : {&r.m_heatingModel.m_setpointSchedule, &r.m_coolingModel.m_setpointSchedule,
								 &r.m_coolingModel.m_humiditySetpointSchedule, &r.m_mechanicalVentilationModel.m_setpointSchedule,
								 &r.m_mechanicalVentilationModel.m_ventilationRateSchedule,
								 &r.m_naturalVentilationModel.m_airChangeSchedule, &r.m_userLoads.m_equipmentLoadSchedule,
								 &r.m_userLoads.m_occupancySchedule, &r.m_moistureLoads.m_moistureLoadSchedule,
								 &r.m_shadingControlModel.m_shadingDegreeSchedule}) {
			s->m_type = MV::Schedule::ANNUAL;
			s->m_constantValue = 0.5;
			s->m_annualSchedule.clear();
		}
		p.update();
		QStringList notes, expected;
		for (const ScheduleInputWidget * e : p.w->findChildren<ScheduleInputWidget *>()) {
			// The curve has to stay without points: drawing the constant value would make the
			// schedule look as if it had hourly values.
			EXPECT_EQ(e->schedulePlot()->curve()->dataSize(), 0u);
			// isHidden() tells whether the note itself was hidden explicitly. isVisible() would be
			// false here in any case, because the page is never shown.
			EXPECT_FALSE(e->annualNote()->isHidden());
			notes << e->annualNote()->text();
		}
		for (const QString & q : c.quantities)
			expected << "No hourly values: the calculation uses the constant value instead (" + q + ": 0.5).";
		// The order in which the editors are found depends on the widget tree and says nothing
		// about correctness, so both lists are sorted before they are compared.
		notes.sort();
		expected.sort();
		EXPECT_EQ(notes, expected);
	}
}


// The temperature schedules write their unit as the other temperature fields do, in the value
// label, the maximum field, the plot axis and the daily cycle editors: "°C", never a bare "C".
TEST(UsagePages, TemperatureSchedulesWriteDegreesCelsius) {
	struct Case { PageKind kind; const char * schedule; };
	const Case cases[] = {{Heating, "scheduleWidget"}, {Cooling, "scheduleWidgetSetPoints"},
						  {MechVent, "scheduleWidgetSetPoints"}};
	// Built from the escaped code point, so the expected text does not depend on how the compiler
	// reads the source file.
	const QString degrees = QString::fromUtf8("\u00b0C");
	for (const Case & c : cases) {
		SCOPED_TRACE(c.schedule);
		Page p(c.kind);
		auto * schedule = p.child<ScheduleInputWidget>(c.schedule);
		ASSERT_NE(schedule, nullptr);
		// The unit is written in a different form in each place: in brackets with a colon in the
		// value label, plain after a space at the maximum field, and in brackets on the axis.
		// Hence the three different endings.
		EXPECT_TRUE(schedule->findChild<QLabel *>("labelConstantText")->text().endsWith("[" + degrees + "]:"))
			<< schedule->findChild<QLabel *>("labelConstantText")->text().toStdString();
		EXPECT_TRUE(schedule->findChild<QLabel *>("labelMaximumValueSeason")->text().endsWith(" " + degrees));
		EXPECT_TRUE(schedule->schedulePlot()->axisTitle(QwtPlot::yLeft).text().endsWith("[" + degrees + "]"));
		const QList<DailyCycleInputWidget *> cycles = schedule->findChildren<DailyCycleInputWidget *>();
		// Without this check a schedule without daily cycle editors would pass, because the loop
		// below would never run.
		ASSERT_FALSE(cycles.isEmpty());
		for (DailyCycleInputWidget * cycle : cycles) {
			QStringList units;
			// The scene holds other items as well, so the unit is picked out as the simple text
			// that is rotated. Exactly one is expected, which also makes the order of the items
			// irrelevant.
			for (QGraphicsItem * item : cycle->findChild<QGraphicsView *>()->scene()->items())
				if (auto * text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
					if (text->rotation() != 0)
						units << text->text();
			EXPECT_EQ(units, QStringList({degrees}));
		}
	}
}


// Types a maximum into one page, destroys the page, and checks both the settings key and a newly
// built page. This ties each editor to its key, including the two editors on the cooling and on
// the ventilation page, which must not share one.
TEST(UsagePages, ScheduleMaximaAreWrittenAndReadBack) {
	struct Case {
		PageKind		page;
		const char *	schedule;
		const char *	key;
		double			byDefault;
		const char *	typed;
		double			stored;
	};
	// The maximum scales the schedule display and is not bound to its default: heating starts at
	// 30 and takes 45, the air change rate starts at 5 and takes 12.5.
	const Case cases[] = {
		{Heating, "scheduleWidget", "HeatingModelTemperature", 30, "45", 45},
		{Cooling, "scheduleWidgetSetPoints", "CoolingModelMaxTemperature", 100, "35", 35},
		{Cooling, "scheduleWidgetRHSetPoints", "CoolingModelMaxRH", 100, "80", 80},
		{MechVent, "scheduleWidgetSetPoints", "MechanicalVentilationMaxTemperature", 100, "40", 40},
		{MechVent, "scheduleWidgetFlowRates", "MechanicalVentilationMaxAirFlow", 1e7, "500", 500},
		{NatVent, "scheduleWidget", "NaturalVentilationModelAirChange", 5, "12.5", 12.5},
		{Equipment, "scheduleWidget", "EquipmentLoadModelMaxLoad", 10000, "50", 50},
		{Occupancy, "scheduleWidget", "OccupancyLoadModelMaxOccupants", 10, "4", 4},
		{Moisture, "scheduleWidget", "MoistureLoadModelMaxLoad", 100000, "600", 600},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.key);
		// Needed in each round, because a maximum stored earlier would replace the default that is
		// checked first.
		clearSettings();
		{
			// The inner block ends the life of this page before the settings are read, so the
			// second page can get the value only from the store.
			Page p(c.page);
			auto * schedule = p.child<ScheduleInputWidget>(c.schedule);
			EXPECT_EQ(schedule->maximumValue(), c.byDefault);
			auto * field = schedule->findChild<Pavix::ValidatingLineEdit *>("lineEditMaximumValueSeason");
			// No modified flag is set here, unlike in Page::type(): this field takes over its text
			// on editingFinished even so.
			field->setText(c.typed);
			emit field->editingFinished();
			EXPECT_EQ(schedule->maximumValue(), c.stored);
		}
		EXPECT_EQ(QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).value(c.key).toDouble(), c.stored);
		Page again(c.page);
		EXPECT_EQ(again.child<ScheduleInputWidget>(c.schedule)->maximumValue(), c.stored);
		// The maximum was typed into the seasonal field but is read here from the weekday one: an
		// editor has one maximum, which both fields show.
		EXPECT_EQ(again.child<ScheduleInputWidget>(c.schedule)->findChild<Pavix::ValidatingLineEdit *>(
					  "lineEditMaximumValueWeekday")->text(), QString::number(c.stored));
	}
	// a stored value the scale cannot use falls back to the field maximum
	clearSettings();
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("HeatingModelTemperature", "garbage");
	Page p(Heating);
	EXPECT_EQ(p.child<ScheduleInputWidget>("scheduleWidget")->maximumValue(), 30);
	// Leaves the store empty, so that pages built by later tests find their default maxima.
	clearSettings();
}


TEST(UsagePages, RoundedDisplayIsNotStoredBack) {
	// fields show every digit now; leaving one without typing once stored a rounded text, and
	// still stores nothing
	Page p(MechVent);
	// The model holds a fraction and the field shows percent, so 0.123456789 must appear as
	// 12.3456789 with no digit lost.
	p.room.m_mechanicalVentilationModel.m_heatRecoveryEfficiency = 0.123456789;
	p.update();
	auto * edit = p.child<Pavix::ValidatingLineEdit>("lineEditHeatRecoveryEfficiency");
	EXPECT_EQ(edit->text(), "12.3456789");
	// Sent without typing, so the modified flag is not set and the model must keep its exact
	// value. The typed 12.5 after it is stored as 0.125, which shows that the same signal does
	// store a real edit.
	emit edit->editingFinished();
	EXPECT_EQ(p.room.m_mechanicalVentilationModel.m_heatRecoveryEfficiency, 0.123456789);
	Page::type(edit, "12.5");
	EXPECT_EQ(p.room.m_mechanicalVentilationModel.m_heatRecoveryEfficiency, 0.125);

	// The same rule for shading, where values are shown without conversion. The west value was not
	// touched and shows its default of 250.
	Page s(Shading);
	s.room.m_shadingControlModel.m_maxRadiationIntensityNorth = 12.345678;
	s.room.m_shadingControlModel.m_maxRadiationIntensitySouth = 312.5;
	s.update();
	EXPECT_EQ(s.child<Pavix::ValidatingLineEdit>("lineEditMaxRadIntensityNorth")->text(), "12.345678");
	EXPECT_EQ(s.child<Pavix::ValidatingLineEdit>("lineEditMaxRadIntensitySouth")->text(), "312.5");
	EXPECT_EQ(s.child<Pavix::ValidatingLineEdit>("lineEditMaxRadIntensityWest")->text(), "250");
	emit s.child<Pavix::ValidatingLineEdit>("lineEditMaxRadIntensityNorth")->editingFinished();
	EXPECT_EQ(s.room.m_shadingControlModel.m_maxRadiationIntensityNorth, 12.345678);
}


TEST(UsagePages, GermanInterfaceReadsBothDecimalSeparators) {
	// In force before the page exists, so that the fields are created and filled under German
	// number rules.
	const apptest::LocaleScope german(QLocale::German, QLocale::OmitGroupSeparator);
	Page s(Shading);
	s.room.m_shadingControlModel.m_maxRadiationIntensitySouth = 312.5;
	s.update();
	EXPECT_EQ(s.child<Pavix::ValidatingLineEdit>("lineEditMaxRadIntensitySouth")->text(), "312,5");
	// In German the point is the group separator, so a plain locale conversion could take 300.5
	// for 3005 or refuse it. The field must read it as a decimal point, just as it reads the comma
	// in 301,25.
	Page::type(s.child<Pavix::ValidatingLineEdit>("lineEditMaxRadIntensityEast"), "300.5");
	EXPECT_EQ(s.room.m_shadingControlModel.m_maxRadiationIntensityEast, 300.5);
	Page::type(s.child<Pavix::ValidatingLineEdit>("lineEditMaxRadIntensityEast"), "301,25");
	EXPECT_EQ(s.room.m_shadingControlModel.m_maxRadiationIntensityEast, 301.25);
}


// Changes the model behind the page's back to tell whether the widget reads it again: with false
// the field keeps the 250 loaded before, with true it shows the new 111.
TEST(UsagePages, ShadingControlRefreshOnlyOnRequest) {
	Page s(Shading);
	s.update();
	s.room.m_shadingControlModel.m_maxRadiationIntensityHorizontal = 111;
	// The cast is valid because this Page was built with Shading, which puts exactly this type
	// into w.
	auto * shading = static_cast<ShadingControlModelInputWidget *>(s.w.get());
	shading->updateShadingControl(false);
	EXPECT_EQ(s.child<Pavix::ValidatingLineEdit>("lineEditMaxRadIntensityHor")->text(), "250");
	shading->updateShadingControl(true);
	EXPECT_EQ(s.child<Pavix::ValidatingLineEdit>("lineEditMaxRadIntensityHor")->text(), "111");
}


// Runs through three features of the natural ventilation page on a single page object, so each
// part starts from the state the previous one left.
TEST(NaturalVentilationPage, OccupancyTimesTwinFieldsAndDefaults) {
	Page p(NatVent);
	MV::NaturalVentilationModel & m = p.room.m_naturalVentilationModel;
	m.m_modelType = 3;
	p.update();
	auto * start = p.child<QTimeEdit>("timeEditStart");
	auto * end = p.child<QTimeEdit>("timeEditEnd");

	struct TimeCase { QTime start, end; bool stored; };
	// The start has to lie before the end: 8:00 to 8:00 and 9:00 to 7:30 are refused, 7:30 to
	// 17:00 is stored. The valid pair comes last, so it also shows that the warning of the refused
	// ones goes away.
	const TimeCase times[] = {{QTime(8, 0), QTime(8, 0), false}, {QTime(9, 0), QTime(7, 30), false},
							  {QTime(7, 30), QTime(17, 0), true}};
	for (const TimeCase & c : times) {
		SCOPED_TRACE((c.start.toString() + " " + c.end.toString()).toStdString());
		QTime before = m.m_occupancyStartTime;
		start->setTime(c.start);
		end->setTime(c.end);
		// Only the end field reports that editing is finished, yet the start time is checked: the
		// two times are judged and stored as a pair. A refused pair leaves the old start in the
		// model, and the page gets a tool tip and the start field a red background.
		emit end->editingFinished();
		EXPECT_EQ(m.m_occupancyStartTime, c.stored ? c.start : before);
		EXPECT_EQ(p.w->toolTip().isEmpty(), c.stored);
		EXPECT_EQ(start->palette().color(QPalette::Base), QColor(c.stored ? "#f9f6c8" : "#ff7777"));
	}

	// the base rate and minimum temperature are one field on two pages
	Page::type(p.child<Pavix::ValidatingLineEdit>("lineEditBaseVentilationRate"), "1.25");
	// The twin must follow at once, without an update() in between, although it belongs to another
	// page of the stack.
	EXPECT_EQ(p.child<Pavix::ValidatingLineEdit>("lineEditBaseVentilationRateDIN")->text(), "1.25");
	Page::type(p.child<Pavix::ValidatingLineEdit>("lineEditMinRoomTemperatureDay"), "21");
	EXPECT_EQ(p.child<Pavix::ValidatingLineEdit>("lineEditMinRoomTemperature")->text(), "21");

	struct DefaultsCase { const char * button; double height, base, night; int start, end, firstHour, lastHour; };
	// The rows build on each other, because page and room are kept: the 0.5 expected in the last
	// row is what the residential defaults stored in the row before. The night rate does not
	// depend on the height and becomes 0.24 there all the same.
	const DefaultsCase defaults[] = {
		{"pushButtonCommercialDefaults", 2.5, 1.6, 0.24, 7, 18, 7, 17},
		{"pushButtonResidentialDefaults", 2.5, 0.5, 0.5, 6, 23, 6, 22},
		// a room without height gives no finite rate: the base rate stays
		{"pushButtonCommercialDefaults", 0, 0.5, 0.24, 7, 18, 7, 17},
	};
	for (const DefaultsCase & c : defaults) {
		SCOPED_TRACE(testing::Message() << c.button << " height " << c.height);
		// The button reads the height from the room when it is clicked, so no update() is needed
		// after this change.
		p.room.m_height = c.height;
		// Three markers, set again for each row. The temperature difference must be put back to 0
		// by the defaults, while the constant value and the summer schedule do not belong to the
		// weekly kind and must stay as they are.
		m.m_roomTemperatureDifference = 3;
		m.m_airChangeSchedule.m_constantValue = 2.75;
		m.m_airChangeSchedule.m_summerSchedule[4] = 9;
		p.child<QPushButton>(c.button)->click();
		// The base rate is calculated from the room height, so it is compared with a tolerance of
		// a few units in the last place. The other defaults are fixed numbers and compared
		// exactly.
		EXPECT_DOUBLE_EQ(m.m_baseAirChangeRate, c.base);
		EXPECT_EQ(m.m_baseAirChangeRateNight, c.night);
		EXPECT_EQ(m.m_roomTemperatureDifference, 0);
		EXPECT_EQ(m.m_minRoomTemperatureNight, 23);
		EXPECT_EQ(m.m_occupancyStartTime, QTime(c.start, 0));
		EXPECT_EQ(m.m_occupancyEndTime, QTime(c.end, 0));
		EXPECT_EQ(m.m_airChangeSchedule.m_type, MV::Schedule::DAILY_WEEK);
		for (int h = 0; h < 24; ++h) {
			// Hour h covers the time up to h + 1, so an occupancy from 7:00 to 18:00 fills the
			// hours 7 to 17 with 3 and the other thirteen with 5. Weekends get the same values as
			// working days.
			double v = (h >= c.firstHour && h <= c.lastHour) ? 3 : 5;
			EXPECT_EQ(m.m_airChangeSchedule.m_weekDaySchedule[h], v) << h;
			EXPECT_EQ(m.m_airChangeSchedule.m_weekEndSchedule[h], v) << h;
		}
		EXPECT_EQ(m.m_airChangeSchedule.m_constantValue, 2.75);
		EXPECT_EQ(m.m_airChangeSchedule.m_summerSchedule[4], 9);
		// Both fields of the base rate must show the new value after the click. In the last row
		// this is the 0.5 that was kept.
		EXPECT_EQ(p.child<Pavix::ValidatingLineEdit>("lineEditBaseVentilationRate")->text(),
				  QLocale().toString(c.base, 'g', 6));
		EXPECT_EQ(p.child<Pavix::ValidatingLineEdit>("lineEditBaseVentilationRateDIN")->text(),
				  QLocale().toString(c.base, 'g', 6));
	}
}


// Does without Page, because each Page has its own room and here two widgets have to share one
// object. The loads are declared first, so they outlive both widgets.
TEST(UsagePages, EquipmentAndOccupancyEditOneLoadsObject) {
	MV::UserLoads loads;
	EquipmentLoadModelInputWidget equipment(nullptr, &loads);
	OccupancyLoadModelInputWidget occupancy(nullptr, &loads);
	// Set after the widgets were built, so the fields can show these numbers only if updateInput()
	// reads the shared object again.
	loads.m_personLoad = 95.5;
	loads.m_occupancySchedule.m_constantValue = 3;
	loads.m_equipmentLoadSchedule.m_constantValue = 7;
	equipment.updateInput();
	occupancy.updateInput();
	// Each page shows its own part of the loads: the occupancy page the person load and the 3 of
	// its schedule, the equipment page the 7, though both constant value fields have the same
	// name.
	EXPECT_EQ(occupancy.findChild<Pavix::ValidatingLineEdit *>("lineEditPersonLoad")->text(), "95.5");
	EXPECT_EQ(occupancy.findChild<Pavix::ValidatingLineEdit *>("lineEditConstantEdit")->text(), "3");
	EXPECT_EQ(equipment.findChild<Pavix::ValidatingLineEdit *>("lineEditConstantEdit")->text(), "7");
	EXPECT_TRUE(equipment.findChild<QComboBox *>("comboBoxType")->isEnabled());
}
