// The DIN 4108-2, advanced settings, project information and structural shading pages:
// derived values, limits and refused entries, settings that outlive a project, refreshes
// that write nothing, and the structural shading table with its dialog.
#include "AppGuiTestUtils.h"

#include <cstring>
#include <iomanip>
#include <limits>
#include <memory>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <Pavix_RichTextEditWidget.h>
#include <Pavix_SignalingTextEdit.h>
#include <Pavix_ValidatingLineEdit.h>

#include <MV_Climate.h>
#include <MV_Database.h>
#include <MV_Room.h>

#include "AdvancedSettingsInputWidget.h"
#include "common/AppliedDaytimeWindow.h"
#include "CalculationInputWidget.h"
#include "CoolingModelInputWidget.h"
#include "ConstructionTableModel.h"
#include "DIN4108_2InputWidget.h"
#include "DIN4108_2InputWidget2.h"
#include "EditedValue.h"
#include "GroupBoxTitleStyle.h"
#include "HeatingModelInputWidget.h"
#include "OccupancyLoadModelInputWidget.h"
#include "RefusedInputs.h"
#include "RoomModelDialog.h"
#include "ProjectInformationEditWidget.h"
#include "StructuralShadingInputDialog.h"
#include "StructuralShadingInputWidget.h"
#include "StructuralShadingTableItemDelegate.h"
#include "common/DBPagesFixture.h"
#include "common/MainWindowTestUtils.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

using dbpages::child;
using dbpages::enterText;
using dbpages::pressReturn;

namespace {

QSettings store() {
	return QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
}

Pavix::ValidatingLineEdit * field(QWidget * page, const char * name) {
	return child<Pavix::ValidatingLineEdit>(page, name);
}

// Pages on a room with their number fields shown; the page is owned by the caller.
using Page = QWidget * (*)(MV::Room &, MV::Database &, MV::Climate &);

QWidget * roomPage(MV::Room & room, MV::Database & db, MV::Climate & climate) {
	CalculationInputWidget * p = new CalculationInputWidget(nullptr, &db, &climate, &room);
	p->updateInput();
	return p;
}

QWidget * dinPage(MV::Room & room, MV::Database &, MV::Climate &) {
	room.m_DIN4108_2Assessment.m_enhancedNightVentilation = true;
	DIN4108_2InputWidget2 * p = new DIN4108_2InputWidget2(&room, nullptr);
	p->updateInput();
	return p;
}

QWidget * advancedPage(MV::Room & room, MV::Database &, MV::Climate &) {
	room.m_moistureBalanceEnabled = true;
	AdvancedSettingsInputWidget * p = new AdvancedSettingsInputWidget(nullptr, &room);
	p->updateInput();
	return p;
}

// with the detailed room model, whose radiant share of the internal loads is open for input
QWidget * detailedAdvancedPage(MV::Room & room, MV::Database & db, MV::Climate & climate) {
	room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
	return advancedPage(room, db, climate);
}

QWidget * heatingPage(MV::Room & room, MV::Database &, MV::Climate &) {
	HeatingModelInputWidget * p = new HeatingModelInputWidget(nullptr, &room.m_heatingModel);
	// the page's first entry selected itself and stored no heating
	room.m_heatingModel.m_modelType = MV::HeatingModel::SIMPLE;
	p->updateInput();
	return p;
}

QWidget * coolingPage(MV::Room & room, MV::Database &, MV::Climate &) {
	CoolingModelInputWidget * p = new CoolingModelInputWidget(nullptr, &room.m_coolingModel);
	p->updateInput();
	return p;
}

} // namespace


// --- numbers through the project file -------------------------------------------------

// A number typed into a field comes back as typed when the project was saved and opened again,
// in German: many digits, tiny, huge (without exponent), and values kept in another unit than
// the field shows (the night air change in 1/h is kept in 1/s, the convective fraction and the
// initial humidity in percent as a fraction). The file gives the very double back, and so
// does the program's setting for the overtemperature limit.
TEST(InputPagesThroughTheProjectFile, NumbersShowAsTyped) {
	const apptest::LocaleScope german(QLocale::German, QLocale::OmitGroupSeparator);
	store().remove(AdvancedSettingsInputWidget::OVERTEMPERATURE_LIMIT_KEY);
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QString file = tmp.filePath("typed.rmxml");
	MV::Database db;
	db.init();
	MV::Climate climate;
	using Value = double (*)(const MV::Room &);
	const Value area = [](const MV::Room & r) { return r.m_area; };
	const Value extraMass = [](const MV::Room & r) { return r.m_additionalMass; };
	const Value extraCapacity = [](const MV::Room & r) { return r.m_additionalMassHeatCapacity; };
	const Value initialT = [](const MV::Room & r) { return r.m_TInitial; };
	const Value initialRH = [](const MV::Room & r) { return r.m_RHInitial; };
	const Value limit = [](const MV::Room & r) { return r.m_overTemperatureLimit; };
	const Value maxHeating = [](const MV::Room & r) { return r.m_heatingModel.m_maxPower; };
	const Value night = [](const MV::Room & r) { return r.m_DIN4108_2Assessment.enhancedNightVentilationValue(); };
	const Value heating = [](const MV::Room & r) { return r.m_DIN4108_2Assessment.m_maximumHeatingPower; };
	const Value convective = [](const MV::Room & r) { return r.m_gammaHC; };
	const Value radiant = [](const MV::Room & r) { return r.m_radiantShareOfInternalLoads; };
	struct Case { Page page; const char * field; int tab; Value value; QString typed; };
	const Case cases[] = {
		{roomPage, "lineEditArea", -1, area, "12,3456789"},
		{roomPage, "lineEditArea", -1, area, "0,000123456789"},
		{roomPage, "lineEditArea", -1, area, "1234567890123"},
		{dinPage, "lineEditEnhancedNightVentilation", 3, night, "5,1"},
		{dinPage, "lineEditEnhancedNightVentilation", 3, night, "0,24"},
		{dinPage, "lineEditEnhancedNightVentilation", 3, night, "12,3456789"},
		{dinPage, "lineEditEnhancedNightVentilation", 3, night, "0,000123456789"},
		{dinPage, "lineEditEnhancedNightVentilation", 3, night, "9999999"},
		{dinPage, "lineEditMaximumHeatingLoad", -1, heating, "1234,56789"},
		{advancedPage, "lineEditGammaHC", -1, convective, "33,3"},
		{advancedPage, "lineEditGammaHC", -1, convective, "3,3"},
		{advancedPage, "lineEditGammaHC", -1, convective, "12,3456789"},
		{detailedAdvancedPage, "lineEditRadiantShareOfInternalLoads", -1, radiant, "33,3"},
		{detailedAdvancedPage, "lineEditRadiantShareOfInternalLoads", -1, radiant, "12,3456789"},
		{detailedAdvancedPage, "lineEditRadiantShareOfInternalLoads", -1, radiant, "0,000123456789"},
		{roomPage, "lineEditExtraMass", -1, extraMass, "123,45"},
		{roomPage, "lineEditExtraMass", -1, extraMass, "1000000"},
		{roomPage, "lineEditCapacity", -1, extraCapacity, "840,125"},
		{advancedPage, "lineEditInitialT", -1, initialT, "20,125"},
		{advancedPage, "lineEditInitialT", -1, initialT, "21,123456789012344"},
		{advancedPage, "lineEditInitialRH", -1, initialRH, "55,55"},
		{advancedPage, "lineEditInitialRH", -1, initialRH, "0,0123"},
		{advancedPage, "lineEditTemperatureLimitOvertemperature", -1, limit, "26,125"},
		{advancedPage, "lineEditTemperatureLimitOvertemperature", -1, limit, "25,999999999999996"},
		{heatingPage, "lineEditMaxLoad", -1, maxHeating, "1000000"},
		{heatingPage, "lineEditMaxLoad", -1, maxHeating, "1234,5678901234567"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.field) + " " + c.typed.toStdString());
		MV::Room room;
		std::unique_ptr<QWidget> page(c.page(room, db, climate));
		page->show();
		if (c.tab >= 0)
			child<QTabWidget>(page.get(), "tabWidgetDIN4108_2")->setCurrentIndex(c.tab);
		enterText(field(page.get(), c.field), c.typed);
		QString error;
		ASSERT_TRUE(room.writeProjectFile(file, &db, error)) << error.toStdString();

		MV::Room back;
		MV::Database backDb(db);
		ASSERT_NO_THROW(back.readProjectFile(file, backDb));
		std::unique_ptr<QWidget> reopened(c.page(back, backDb, climate));
		EXPECT_EQ(field(reopened.get(), c.field)->text(), c.typed);
		// after the page's refresh, which gives the room the program's overtemperature limit
		const double written = c.value(room);
		const double read = c.value(back);
		EXPECT_EQ(std::memcmp(&written, &read, sizeof(double)), 0);
	}
	store().remove(AdvancedSettingsInputWidget::OVERTEMPERATURE_LIMIT_KEY);
}


// Ordinary numbers show without exponent and with the fewest digits that give them back, in
// German and in English, without group separators; others with an exponent as it is typed
// (1e-5, not 1e-05). A number field takes each as it is shown.
TEST(EditedValue, OrdinaryNumbersShowWithoutExponentAndTheFieldsTakeThem) {
	struct Case { double value; const char * german; const char * english; };
	const Case cases[] = {
		{0, "0", "0"},
		{1e-4, "0,0001", "0.0001"},
		{9.99e-5, "9,99e-5", "9.99e-5"},
		{1e-5, "1e-5", "1e-5"},
		{-2.5e-7, "-2,5e-7", "-2.5e-7"},
		{1e-10, "1e-10", "1e-10"},
		{1.5e-300, "1,5e-300", "1.5e-300"},
		{5e-324, "5e-324", "5e-324"},
		{1.2345678901234567e-4, "0,00012345678901234567", "0.00012345678901234567"},
		{0.1 + 0.2, "0,30000000000000004", "0.30000000000000004"},
		{-12.3456789, "-12,3456789", "-12.3456789"},
		{1000000, "1000000", "1000000"},
		{20000000, "20000000", "20000000"},
		{1234567.891, "1234567,891", "1234567.891"},
		{999999999999999, "999999999999999", "999999999999999"},
		{1e15, "1e+15", "1e+15"},
		{-2.5e20, "-2,5e+20", "-2.5e+20"},
	};
	for (const QLocale::Language language : {QLocale::German, QLocale::English}) {
		// the default locale writes group separators, the fields never do
		const apptest::LocaleScope locale(language);
		for (const Case & c : cases) {
			const QString expected = language == QLocale::German ? c.german : c.english;
			SCOPED_TRACE(expected.toStdString());
			const QString shown = EditedValue::text(c.value);
			EXPECT_EQ(shown, expected);
			Pavix::ValidatingLineEdit edit;
			edit.setup(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), QString(), true, true);
			edit.setText(shown);
			ASSERT_TRUE(edit.isValid());
			const double read = edit.value();
			EXPECT_EQ(std::memcmp(&read, &c.value, sizeof(double)), 0);
		}
	}
}


// Focus passing through a field without typing (Tab, a click elsewhere) ends an edit too:
// it stores nothing, also where the field would show a value of seventeen digits with fewer.
TEST(InputPagesThroughTheProjectFile, PassingThroughAFieldStoresNothing) {
	MV::Database db;
	db.init();
	MV::Climate climate;
	using Value = double & (*)(MV::Room &);
	struct Case { Page page; const char * field; Value value; double exact; };
	// seventeen digits each, within the field's range
	const Case cases[] = {
		{roomPage, "lineEditExtraMass", [](MV::Room & r) -> double & { return r.m_additionalMass; }, 123.45678901234567},
		{roomPage, "lineEditCapacity", [](MV::Room & r) -> double & { return r.m_additionalMassHeatCapacity; },
		 1234.5678901234567},
		{advancedPage, "lineEditInitialT", [](MV::Room & r) -> double & { return r.m_TInitial; }, 21.123456789012345},
		{advancedPage, "lineEditInitialRH", [](MV::Room & r) -> double & { return r.m_RHInitial; }, 0.12345678901234567},
		{heatingPage, "lineEditMaxLoad", [](MV::Room & r) -> double & { return r.m_heatingModel.m_maxPower; },
		 1234.5678901234567},
		{heatingPage, "lineEditConstantEdit",
		 [](MV::Room & r) -> double & { return r.m_heatingModel.m_setpointSchedule.m_constantValue; }, 20.123456789012345},
		{coolingPage, "lineEditMaxLoad", [](MV::Room & r) -> double & { return r.m_coolingModel.m_maxPower; },
		 2345.6789012345678},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.field);
		MV::Room room;
		c.value(room) = c.exact;
		std::unique_ptr<QWidget> page(c.page(room, db, climate));
		page->show();
		Pavix::ValidatingLineEdit * edit = field(page.get(), c.field);
		ASSERT_TRUE(edit->isEnabled() && edit->isValid());
		apptest::passFocusThrough(edit);
		const double after = c.value(room);
		EXPECT_EQ(std::memcmp(&after, &c.exact, sizeof(double)), 0) << std::setprecision(17) << after;
	}
}


// --- DIN 4108-2 page ------------------------------------------------------------------

// Every German group title on the DIN 4108-2 and occupancy pages fits the room the program's
// style gives it; Fusion alone measures the ink but lays out the advance, which cut the last
// letter of a long title.
TEST(DIN4108_2Page, GermanGroupTitlesFitTheirLabels) {
	const apptest::LanguageScope german("de");
	{
		MV::Room room;
		DIN4108_2InputWidget2 din(&room, nullptr);
		OccupancyLoadModelInputWidget occupancy(nullptr, &room.m_userLoads);
		const GroupBoxTitleStyle style(QApplication::style()->objectName());
		int titles = 0;
		for (QWidget * page : {static_cast<QWidget *>(&din), static_cast<QWidget *>(&occupancy)}) {
			page->resize(1400, 700);
			page->show();
			QApplication::processEvents();
			for (QGroupBox * box : page->findChildren<QGroupBox *>()) {
				if (box->title().isEmpty())
					continue;
				SCOPED_TRACE(box->title().toStdString());
				++titles;
				QStyleOptionGroupBox option;
				option.initFrom(box);
				option.text = box->title();
				option.textAlignment = box->alignment();
				option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
				const QRect label = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
				const QRect plain = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
				EXPECT_EQ(label.topLeft(), plain.topLeft());
				EXPECT_EQ(label.height(), plain.height());
				EXPECT_GE(label.width(), box->fontMetrics().horizontalAdvance(box->title()));
			}
		}
		EXPECT_GT(titles, 4);
	}
}


TEST(DIN4108_2Page, ConstructionAndRefreshAnnounceTheShadingType) {
	MV::Room room;
	ASSERT_EQ(room.m_DIN4108_2Assessment.m_shadingControlType, MV::DIN4108_2Assessment::AUTOMATED_SHADING);
	DIN4108_2InputWidget2 page(&room, nullptr);
	QComboBox * shading = child<QComboBox>(&page, "comboBoxShadingControlType");
	// the first entry selected itself while the page was built
	EXPECT_EQ(shading->currentText(), "Always shaded");
	EXPECT_EQ(room.m_DIN4108_2Assessment.m_shadingControlType, MV::DIN4108_2Assessment::ALWAYS_SHADED);
	EXPECT_EQ(child<QLabel>(&page, "labelShadingExplanation")->text(),
			  "Shading is always enabled. Shading factor depends on selected system (see constructions).");

	QSignalSpy types(&page, &DIN4108_2InputWidget2::shadingTypeChanged);
	room.m_DIN4108_2Assessment.m_shadingControlType = MV::DIN4108_2Assessment::USER_DEFINED_SHADING;
	page.updateInput();
	page.updateInput();
	ASSERT_EQ(types.size(), 2);
	EXPECT_EQ(types[1][0].toInt(), 3);
	EXPECT_EQ(shading->currentIndex(), 3);
	shading->setCurrentIndex(1);
	EXPECT_EQ(types.last()[0].toInt(), 1);
	EXPECT_EQ(room.m_DIN4108_2Assessment.m_shadingControlType, MV::DIN4108_2Assessment::NO_SHADING);
	EXPECT_EQ(child<QLabel>(&page, "labelShadingExplanation")->text(), "Shading is never enabled.");
	child<QTabWidget>(&page, "tabWidgetDIN4108_2")->setCurrentIndex(4);
	page.updateInput();
	EXPECT_EQ(child<QTabWidget>(&page, "tabWidgetDIN4108_2")->currentIndex(), 0);
}


TEST(DIN4108_2Page, TypeOfUseDecidesTheBoundaryValues) {
	MV::Room room;
	room.m_height = 3;
	DIN4108_2InputWidget2 page(&room, nullptr);
	struct Case { bool residential; const char * load; const char * setpoint; const char * occ; const char * nonOcc;
				  const char * occupancy; };
	const Case cases[] = {
		{false, "13.0909", "21", "1.33333", "0.24", "Monday to Friday, 07:00h until 18:00h"},
		{true, "4.16667", "20", "0.5", "0.5", "Daily, 00:00h until 24:00h"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.residential ? "residential" : "non-residential");
		// the user's choice refreshes the whole page
		child<QRadioButton>(&page, c.residential ? "radioButtonResidential" : "radioButtonCommercial")->click();
		EXPECT_EQ(room.m_DIN4108_2Assessment.m_residential, c.residential);
		EXPECT_EQ(field(&page, "lineEditInnerLoad")->text(), c.load);
		EXPECT_EQ(field(&page, "lineEditHeatingSetpointTemperature")->text(), c.setpoint);
		EXPECT_EQ(field(&page, "lineEditVentComOcc")->text(), c.occ);
		EXPECT_EQ(field(&page, "lineEditVentComNonOcc")->text(), c.nonOcc);
		EXPECT_EQ(child<QLabel>(&page, "labelOccupancyTimeDescription")->text(), c.occupancy);
		// the hours the enhanced ventilations switch at in the calculation
		const std::pair<QString, QString> window = apptest::appliedDaytimeWindow(room.m_DIN4108_2Assessment);
		ASSERT_FALSE(window.first.isEmpty() || window.second.isEmpty());
		EXPECT_EQ(child<QLabel>(&page, "labelResidenceTimeDescription")->text(),
				  QString("Daily, %1h until %2h").arg(window.first, window.second));
		EXPECT_TRUE(field(&page, "lineEditInnerLoad")->isReadOnly());
	}
	const std::pair<QString, QString> window = apptest::appliedDaytimeWindow(room.m_DIN4108_2Assessment);
	const apptest::LanguageScope german("de");
	page.updateInput();
	EXPECT_EQ(child<QLabel>(&page, "labelResidenceTimeDescription")->text(),
			  QString::fromUtf8("T\u00e4glich, %1 Uhr bis %2 Uhr").arg(window.first, window.second));
}


// The inner load field shows W/m2 (100 Wh/(m2 d) over 24 h, 144 Wh/(m2 d) over 11 h), so its
// label says W/m2; in German both values are written with a decimal comma.
TEST(DIN4108_2Page, InnerLoadLabelAndValuesAgree) {
	const apptest::LocaleScope german(QLocale::German);
	MV::Room room;
	room.m_height = 3;
	DIN4108_2InputWidget2 page(&room, nullptr);
	EXPECT_EQ(child<QLabel>(&page, "labelInnerLoad")->text(), "Inner load in [W/m2]");
	EXPECT_EQ(field(&page, "lineEditInnerLoad")->text(), "4,16667");
	child<QRadioButton>(&page, "radioButtonCommercial")->click();
	EXPECT_EQ(field(&page, "lineEditInnerLoad")->text(), "13,0909");
	child<QRadioButton>(&page, "radioButtonResidential")->click();
	EXPECT_EQ(field(&page, "lineEditInnerLoad")->text(), "4,16667");
}


TEST(DIN4108_2Page, AirChangesAboveTheLimitAreKeptAndTheAppliedLimitShown) {
	MV::Room room;
	room.m_DIN4108_2Assessment.m_enhancedNightVentilation = true;
	room.m_DIN4108_2Assessment.m_enhancedDayVentilation = true;
	DIN4108_2InputWidget2 page(&room, nullptr);
	page.show();
	MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
	Pavix::ValidatingLineEdit * night = field(&page, "lineEditEnhancedNightVentilation");
	Pavix::ValidatingLineEdit * day = field(&page, "lineEditEnhancedDayVentilation");
	QLabel * nightLimit = child<QLabel>(&page, "labelEnhancedNightVentilationLimit");
	QLabel * dayLimit = child<QLabel>(&page, "labelEnhancedDayVentilationLimit");
	auto button = [&page](const char * name) { return child<QRadioButton>(&page, name); };
	auto note = [](const char * limit) {
		return QString("Above the limit: the calculation uses %1 h<sup>-1</sup>; the entered value is kept.").arg(limit);
	};
	QTabWidget * tabs = child<QTabWidget>(&page, "tabWidgetDIN4108_2");
	tabs->setCurrentIndex(3);

	// typed in 1/h, stored in 1/s; a number above the limit of the chosen type is kept and
	// marked, and the note names the limit the calculation uses; no number is refused
	struct Case { const char * type; QString typed; double stored; bool valid; const char * limit; };
	const Case cases[] = {
		{"radioButtonEnhancedNormal", "2", 2, true, nullptr},
		{"radioButtonEnhancedNormal", "3", 3, false, "2"},
		{"radioButtonEnhancedNormal", "-1", 3, false, "2"},
		{"radioButtonEnhancedNormal", "inf", 3, false, "2"},
		{"radioButtonEnhancedNormal", "abc", 3, false, "2"},
		{"radioButtonEnhancedCrossVentilation", "5", 5, true, nullptr},
		{"radioButtonEnhancedCrossVentilation", "5.5", 5.5, false, "5"},
		{"radioButtonEnhancedCrossVentilation", "4", 4, true, nullptr},
		{"radioButtonEnhancedmechanicalVentilation", "40", 40, true, nullptr},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.type) + " " + c.typed.toStdString());
		button(c.type)->click();
		enterText(night, c.typed);
		EXPECT_DOUBLE_EQ(din.enhancedNightVentilationValue() * 3600, c.stored);
		EXPECT_EQ(night->isValid(), c.valid);
		EXPECT_EQ(nightLimit->isVisible(), c.limit != nullptr);
		if (c.limit != nullptr) {
			EXPECT_EQ(nightLimit->text(), note(c.limit));
		}
	}
	EXPECT_EQ(din.nightVentilationType(), MV::DIN4108_2Assessment::MECHANICAL_VENTILATION);
	enterText(night, "abc");
	EXPECT_EQ(night->toolTip(), "Air change rate must be higher or equal 0 h⁻¹.");

	// choosing a type never changes the stored air change; switching back makes it valid again
	enterText(night, "4");
	button("radioButtonEnhancedNormal")->click();
	EXPECT_DOUBLE_EQ(din.enhancedNightVentilationValue() * 3600, 4);
	EXPECT_EQ(night->text(), "4");
	EXPECT_FALSE(night->isValid());
	EXPECT_EQ(night->toolTip(), "Air change rate must be >= 0 and <= 2 h⁻¹.");
	EXPECT_EQ(nightLimit->text(), note("2"));
	EXPECT_TRUE(nightLimit->isVisible());
	button("radioButtonEnhancedCrossVentilation")->click();
	EXPECT_DOUBLE_EQ(din.enhancedNightVentilationValue() * 3600, 4);
	EXPECT_TRUE(night->isValid());
	EXPECT_FALSE(nightLimit->isVisible());

	// a project value above the limit is shown marked with the note; a refresh keeps it
	din.setNightVentilationType(MV::DIN4108_2Assessment::NORMAL_VENTILATION);
	din.setEnhancedNightVentilationValue(4.0 / 3600);
	page.updateInput();
	tabs->setCurrentIndex(3);
	EXPECT_EQ(night->text(), "4");
	EXPECT_FALSE(night->isValid());
	EXPECT_TRUE(nightLimit->isVisible());
	EXPECT_DOUBLE_EQ(din.enhancedNightVentilationValue() * 3600, 4);
	// switched off, nothing of it is shown, and the value stays
	child<QCheckBox>(&page, "checkBoxEnhancedNightventilation")->click();
	EXPECT_FALSE(nightLimit->isVisible());
	EXPECT_DOUBLE_EQ(din.enhancedNightVentilationValue() * 3600, 4);

	// the day air change has the fixed limit of 3 1/h
	tabs->setCurrentIndex(2);
	struct DayCase { const char * typed; double stored; bool above; };
	for (const DayCase & c : {DayCase{"3", 3.0, false}, DayCase{"3.5", 3.5, true}, DayCase{"1.5", 1.5, false},
							  DayCase{"nan", 1.5, false}})
	{
		enterText(day, c.typed);
		EXPECT_DOUBLE_EQ(din.enhancedDayVentilationValue() * 3600, c.stored) << c.typed;
		EXPECT_EQ(dayLimit->isVisible(), c.above) << c.typed;
		if (c.above) {
			EXPECT_EQ(dayLimit->text(), note("3"));
		}
	}
}


// The tool tip of a refused air change is a whole sentence on both DIN 4108-2 pages, in both
// languages.
TEST(DIN4108_2Page, AirChangeToolTipsAreSentences) {
	const struct { const char * lang; const char * type; const char * typed; const char * tip; } cases[] = {
		{"en", "radioButtonEnhancedCrossVentilation", "6", "Air change rate must be >= 0 and <= 5 h⁻¹."},
		{"en", "radioButtonEnhancedmechanicalVentilation", "abc", "Air change rate must be higher or equal 0 h⁻¹."},
		{"de", "radioButtonEnhancedCrossVentilation", "6", "Die Luftwechselrate muss >= 0 und <= 5 h⁻¹ sein."},
		{"de", "radioButtonEnhancedmechanicalVentilation", "abc", "Die Luftwechselrate muss größer oder gleich 0 h⁻¹ sein."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(std::string(c.lang) + " " + c.typed);
		const apptest::LanguageScope language(c.lang);
		MV::Room room;
		room.m_DIN4108_2Assessment.m_enhancedNightVentilation = true;
		DIN4108_2InputWidget2 page(&room, nullptr);
		page.show();
		child<QTabWidget>(&page, "tabWidgetDIN4108_2")->setCurrentIndex(3);
		child<QRadioButton>(&page, c.type)->click();
		Pavix::ValidatingLineEdit * night = field(&page, "lineEditEnhancedNightVentilation");
		enterText(night, c.typed);
		EXPECT_FALSE(night->isValid());
		EXPECT_EQ(night->toolTip(), QString::fromUtf8(c.tip));
	}

	// the single page has texts of its own: every air change field, the night one also after
	// its ventilation type changed
	const struct { const char * lang; const char * field; const char * type; const char * tip; } singlePage[] = {
		{"en", "lineEditVentComOcc", nullptr, "Air change rate must be >= 0 and <= 1e+30 h⁻¹."},
		{"en", "lineEditVentComNonOcc", nullptr, "Air change rate must be >= 0 and <= 1e+30 h⁻¹."},
		{"en", "lineEditEnhancedDayVentilation", nullptr, "Air change rate must be >= 0 and <= 3 h⁻¹."},
		{"en", "lineEditEnhancedNightVentilation", nullptr, "Air change rate must be >= 0 and <= 2 h⁻¹."},
		{"en", "lineEditEnhancedNightVentilation", "radioButtonEnhancedCrossVentilation",
			"Air change rate must be >= 0 and <= 5 h⁻¹."},
		{"de", "lineEditVentComOcc", nullptr, "Die Luftwechselrate muss >= 0 und <= 1e+30 h⁻¹ sein."},
		{"de", "lineEditEnhancedDayVentilation", nullptr, "Die Luftwechselrate muss >= 0 und <= 3 h⁻¹ sein."},
		{"de", "lineEditEnhancedNightVentilation", "radioButtonEnhancedCrossVentilation",
			"Die Luftwechselrate muss >= 0 und <= 5 h⁻¹ sein."},
	};
	for (const auto & c : singlePage) {
		SCOPED_TRACE(std::string(c.lang) + " " + c.field + " " + (c.type != nullptr ? c.type : ""));
		const apptest::LanguageScope language(c.lang);
		MV::Room room;
		room.m_DIN4108_2Assessment.m_enhancedDayVentilation = true;
		room.m_DIN4108_2Assessment.m_enhancedNightVentilation = true;
		DIN4108_2InputWidget page(&room, nullptr);
		page.show();
		if (c.type != nullptr)
			child<QRadioButton>(&page, c.type)->click();
		Pavix::ValidatingLineEdit * edit = field(&page, c.field);
		// the basic air changes are shown only: no entry of the user is refused there
		if (edit->isReadOnly()) {
			EXPECT_EQ(edit->invalidToolTip(), QString::fromUtf8(c.tip));
			continue;
		}
		edit->setText("-1");
		EXPECT_FALSE(edit->isValid());
		EXPECT_EQ(edit->toolTip(), QString::fromUtf8(c.tip));
	}
}


TEST(DIN4108_2Page, PowersAndUnchangedFields) {
	MV::Room room;
	room.m_DIN4108_2Assessment.m_maximumHeatingPower = 1234.56789;
	room.m_DIN4108_2Assessment.m_passiveCooling = true;
	DIN4108_2InputWidget2 page(&room, nullptr);
	page.show();
	Pavix::ValidatingLineEdit * heating = field(&page, "lineEditMaximumHeatingLoad");
	EXPECT_EQ(heating->text(), "1234.56789");
	// Return on the text shown changes nothing; a negative power is refused
	pressReturn(heating);
	EXPECT_EQ(room.m_DIN4108_2Assessment.m_maximumHeatingPower, 1234.56789);
	enterText(heating, "-5");
	EXPECT_EQ(room.m_DIN4108_2Assessment.m_maximumHeatingPower, 1234.56789);
	enterText(heating, "0");
	EXPECT_EQ(room.m_DIN4108_2Assessment.m_maximumHeatingPower, 0);
	child<QTabWidget>(&page, "tabWidgetDIN4108_2")->setCurrentIndex(5);
	enterText(field(&page, "lineEditPassiveCoolingLoad"), "800");
	EXPECT_EQ(room.m_DIN4108_2Assessment.m_maximumPassiveCoolingPower, 800);
}


TEST(DIN4108_2Page, SwitchesHideTheirInputsAndKeepTheValues) {
	MV::Room room;
	MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
	din.setEnhancedDayVentilationValue(2.0 / 3600);
	din.m_enhancedDayVentilationExplanation = "Windows open at noon";
	DIN4108_2InputWidget2 page(&room, nullptr);
	page.show();
	child<QTabWidget>(&page, "tabWidgetDIN4108_2")->setCurrentIndex(2);
	QCheckBox * dayBox = child<QCheckBox>(&page, "checkBoxEnhancedDayVentilation");
	QPlainTextEdit * explanation = child<QPlainTextEdit>(&page, "plainTextEditIEnhancedDayVentilation");
	EXPECT_FALSE(field(&page, "lineEditEnhancedDayVentilation")->isVisible());
	dayBox->click();
	EXPECT_TRUE(din.m_enhancedDayVentilation);
	EXPECT_TRUE(field(&page, "lineEditEnhancedDayVentilation")->isVisible());
	EXPECT_EQ(field(&page, "lineEditEnhancedDayVentilation")->text(), "2");
	EXPECT_EQ(explanation->toPlainText(), "Windows open at noon");
	explanation->appendPlainText("and at night");
	EXPECT_EQ(din.m_enhancedDayVentilationExplanation, "Windows open at noon\nand at night");
	dayBox->click();
	EXPECT_FALSE(din.m_enhancedDayVentilation);
	EXPECT_FALSE(explanation->isVisible());
	EXPECT_EQ(din.enhancedDayVentilationValue() * 3600, 2.0);
	EXPECT_EQ(din.m_enhancedDayVentilationExplanation, "Windows open at noon\nand at night");

	child<QTabWidget>(&page, "tabWidgetDIN4108_2")->setCurrentIndex(3);
	EXPECT_FALSE(child<QRadioButton>(&page, "radioButtonEnhancedNormal")->isVisible());
	child<QCheckBox>(&page, "checkBoxEnhancedNightventilation")->click();
	EXPECT_TRUE(child<QRadioButton>(&page, "radioButtonEnhancedNormal")->isVisible());
	EXPECT_TRUE(child<QRadioButton>(&page, "radioButtonEnhancedNormal")->isChecked());
	child<QPlainTextEdit>(&page, "plainTextEditShadingExplanation")->setPlainText("Blinds");
	EXPECT_EQ(din.m_shadingControlExplanation, "Blinds");
}


// --- advanced settings page -----------------------------------------------------------

TEST(AdvancedSettingsPage, ProjectValuesAcceptedAndRefused) {
	MV::Room room;
	AdvancedSettingsInputWidget page(nullptr, &room);
	page.updateInput();
	EXPECT_EQ(field(&page, "lineEditInitialT")->text(), "20");
	EXPECT_EQ(field(&page, "lineEditGammaHC")->text(), "100");

	using Get = double (*)(const MV::Room &);
	struct Case { const char * edit; QString typed; Get get; double expected; QString shown; };
	const Get T = [](const MV::Room & r) { return r.m_TInitial; };
	const Get RH = [](const MV::Room & r) { return r.m_RHInitial; };
	const Get HC = [](const MV::Room & r) { return r.m_gammaHC; };
	const Get Rad = [](const MV::Room & r) { return r.m_gammaRad; };
	const Case cases[] = {
		{"lineEditGammaHC", "45", HC, 0.45, "45"},
		{"lineEditGammaHC", "100.1", HC, 0.45, "100.1"},
		{"lineEditGammaRad", "0", Rad, 0, "0"},
		{"lineEditInitialRH", "100", RH, 1.0, "100"},
		{"lineEditInitialRH", "100.5", RH, 1.0, "100.5"},
		{"lineEditInitialT", "-100", T, -100, "-100"},
		{"lineEditInitialT", "100", T, 100, "100"},
		{"lineEditInitialT", "-100.5", T, 100, "-100.5"},
		{"lineEditInitialT", "inf", T, 100, "inf"},
	};
	room.m_moistureBalanceEnabled = true;
	page.updateInput();
	for (const Case & c : cases) {
		enterText(field(&page, c.edit), c.typed);
		EXPECT_DOUBLE_EQ(c.get(room), c.expected) << c.edit << " " << c.typed.toStdString();
		EXPECT_EQ(field(&page, c.edit)->text(), c.shown) << c.edit;
	}
	page.updateInput();
	EXPECT_EQ(field(&page, "lineEditGammaHC")->text(), "45");

	// Return on a field showing a rounded value keeps the exact one
	room.m_TInitial = 20.123;
	page.updateInput();
	pressReturn(field(&page, "lineEditInitialT"));
	EXPECT_EQ(room.m_TInitial, 20.123);

	// a German interface still reads a decimal point
	{
		const apptest::LocaleScope german(QLocale::German);
		enterText(field(&page, "lineEditInitialT"), "21.5");
		EXPECT_EQ(room.m_TInitial, 21.5);
		enterText(field(&page, "lineEditInitialT"), "22,5");
		EXPECT_EQ(room.m_TInitial, 22.5);
	}
}


// The room model and the radiant share of the internal loads: the page shows the project's
// values; the share is typed in percent and kept as typed / 100, an input of the detailed model
// only; refused text keeps the room's value and is named by its field; and a room switched to
// the detailed model and back, its share typed and set back to 0, writes the very bytes of a
// room never touched.
TEST(AdvancedSettingsPage, RoomModelAndRadiantShareOfInternalLoads) {
	MV::Database db;
	db.init();
	MV::Room room;
	const QByteArray untouched = room.projectXml(&db);
	AdvancedSettingsInputWidget page(nullptr, &room);
	page.show();
	page.updateInput();
	QComboBox * model = child<QComboBox>(&page, "comboBoxRoomModel");
	Pavix::ValidatingLineEdit * share = field(&page, "lineEditRadiantShareOfInternalLoads");
	EXPECT_EQ(model->currentText(), "Standard");
	EXPECT_EQ(share->text(), "0");
	EXPECT_FALSE(share->isEnabled());
	// the standard model does not use the share: typing into the locked field stores nothing
	enterText(share, "40");
	EXPECT_EQ(room.m_radiantShareOfInternalLoads, 0);

	model->setCurrentIndex(model->findText("Detailed"));
	EXPECT_EQ(room.m_roomModel, MV::Room::DETAILED_ROOM_MODEL);
	EXPECT_TRUE(share->isEnabled());
	EXPECT_TRUE(child<QLabel>(&page, "labelRadiantShareOfInternalLoads")->isEnabled());

	struct Case { QString typed; double kept; };
	const Case cases[] = {
		{"35", 0.35},
		{"100", 1.0},
		{"0", 0.0},
		{"12.5", 0.125},
		// refused: above 100 % (a fraction of 1.5 typed as 150), below 0, no number
		{"150", 0.125},
		{"100.5", 0.125},
		{"-1", 0.125},
		{"abc", 0.125},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.typed.toStdString());
		enterText(share, c.typed);
		EXPECT_EQ(room.m_radiantShareOfInternalLoads, c.kept);
		EXPECT_EQ(share->text(), c.typed);
		const RefusedInputs::Fields fields = RefusedInputs::describe(&page, "Advanced Settings");
		if (c.kept == c.typed.toDouble() / 100) {
			EXPECT_TRUE(share->isValid());
			EXPECT_TRUE(fields.isEmpty()) << fields.refused.join("\n").toStdString();
		}
		else {
			EXPECT_FALSE(share->isValid());
			EXPECT_EQ(fields.refused, QStringList(
				"Advanced Settings – Radiant share of internal loads (detailed model) [0..100%]: \"" + c.typed + "\""));
		}
	}

	// a loaded project: what it holds is shown, the model too
	room.m_roomModel = MV::Room::STANDARD_ROOM_MODEL;
	room.m_radiantShareOfInternalLoads = 0.3;
	page.updateInput();
	EXPECT_EQ(model->currentText(), "Standard");
	EXPECT_EQ(share->text(), "30");
	EXPECT_FALSE(share->isEnabled());
	room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
	page.updateInput();
	EXPECT_EQ(model->currentText(), "Detailed");
	EXPECT_TRUE(share->isEnabled());
	// the refresh stored nothing
	EXPECT_EQ(room.m_radiantShareOfInternalLoads, 0.3);
	EXPECT_EQ(room.m_roomModel, MV::Room::DETAILED_ROOM_MODEL);

	// and back: nothing of the detour reaches the file
	enterText(share, "0");
	model->setCurrentIndex(model->findText("Standard"));
	EXPECT_EQ(room.projectXml(&db), untouched);

	// in German
	const apptest::LanguageScope german("de");
	AdvancedSettingsInputWidget de(nullptr, &room);
	de.updateInput();
	QComboBox * deModel = child<QComboBox>(&de, "comboBoxRoomModel");
	EXPECT_EQ(deModel->itemText(0), "Standard");
	EXPECT_EQ(deModel->itemText(1), "Detailliert");
}


TEST(AdvancedSettingsPage, OverTemperatureLimitOutlivesTheProject) {
	store().remove(AdvancedSettingsInputWidget::OVERTEMPERATURE_LIMIT_KEY);
	MV::Room room;
	{
		AdvancedSettingsInputWidget page(nullptr, &room);
		page.updateInput();
		EXPECT_EQ(field(&page, "lineEditTemperatureLimitOvertemperature")->text(), "26");
		enterText(field(&page, "lineEditTemperatureLimitOvertemperature"), "28.5");
		EXPECT_EQ(room.m_overTemperatureLimit, 28.5);
		enterText(field(&page, "lineEditTemperatureLimitOvertemperature"), "101");
		EXPECT_EQ(room.m_overTemperatureLimit, 28.5);

		// a new or loaded project gets 26 from the room model; the page keeps 28.5
		room = MV::Room();
		ASSERT_EQ(room.m_overTemperatureLimit, 26);
		page.updateInput();
		EXPECT_EQ(room.m_overTemperatureLimit, 28.5);
		EXPECT_EQ(field(&page, "lineEditTemperatureLimitOvertemperature")->text(), "28.5");
	}
	// and so does the next start
	MV::Room next;
	AdvancedSettingsInputWidget page(nullptr, &next);
	page.updateInput();
	EXPECT_EQ(next.m_overTemperatureLimit, 28.5);
	store().remove(AdvancedSettingsInputWidget::OVERTEMPERATURE_LIMIT_KEY);
}


TEST(AdvancedSettingsPage, SettingsAndMoistureBalance) {
	for (const QVariant & stored : {QVariant(), QVariant(7), QVariant(0)}) {
		if (stored.isValid())
			store().setValue("ProjectDatabaseImportPolicy", stored);
		else
			store().remove("ProjectDatabaseImportPolicy");
		MV::Room room;
		AdvancedSettingsInputWidget page(nullptr, &room);
		QComboBox * policy = child<QComboBox>(&page, "comboBoxSaveInUserDatabase");
		EXPECT_EQ(policy->currentText(), stored == QVariant(0) ? "Do nothing" : "Ask user") << stored.toInt();
		policy->setCurrentIndex(2);
		EXPECT_EQ(store().value("ProjectDatabaseImportPolicy").toInt(), 2);
	}

	MV::Room room;
	room.m_moistureBalanceEnabled = true;
	AdvancedSettingsInputWidget page(nullptr, &room);
	QSignalSpy moisture(&page, &AdvancedSettingsInputWidget::enableMoistureBalanceInputs);
	QSignalSpy output(&page, &AdvancedSettingsInputWidget::outputUpdateNeeded);
	QSignalSpy display(&page, &AdvancedSettingsInputWidget::constructionDisplaySettingsChanged);
	page.updateInput();
	ASSERT_EQ(moisture.size(), 1);
	EXPECT_TRUE(moisture[0][0].toBool());
	QCheckBox * box = child<QCheckBox>(&page, "checkBoxEnableMoistureBalance");
	EXPECT_TRUE(field(&page, "lineEditInitialRH")->isEnabled());

	// the DIN 4108-2 modes switch the moisture balance off and lock it; leaving them unlocks only
	page.onCalculationModeChanged(true);
	EXPECT_FALSE(room.m_moistureBalanceEnabled);
	EXPECT_FALSE(box->isEnabled());
	EXPECT_FALSE(field(&page, "lineEditInitialRH")->isEnabled());
	EXPECT_FALSE(moisture.last()[0].toBool());
	page.onCalculationModeChanged(false);
	EXPECT_TRUE(box->isEnabled());
	EXPECT_FALSE(box->isChecked());

	child<QCheckBox>(&page, "checkBoxHeatLoadsPerFloorArea")->click();
	child<QCheckBox>(&page, "checkBoxENPlotWithoutOccupancy")->click();
	child<QCheckBox>(&page, "checkBoxConstructionRoomSideAtTop")->click();
	EXPECT_EQ(output.size(), 2);
	ASSERT_EQ(display.size(), 1);
	EXPECT_EQ(display[0][0].toBool(), store().value("ConstructionRoomSideAtTop").toBool());
	EXPECT_EQ(store().value("OutputENPlotWithoutOccupancy").toBool(),
			  child<QCheckBox>(&page, "checkBoxENPlotWithoutOccupancy")->isChecked());
	AdvancedSettingsInputWidget again(nullptr, &room);
	EXPECT_EQ(child<QCheckBox>(&again, "checkBoxHeatLoadsPerFloorArea")->isChecked(),
			  child<QCheckBox>(&page, "checkBoxHeatLoadsPerFloorArea")->isChecked());
}


// --- project information page ---------------------------------------------------------

TEST(ProjectInformationPage, RefreshWritesNothingAndEditsArriveAsTyped) {
	MV::ProjectInformation info;
	ProjectInformationEditWidget page(nullptr, &info);
	QLineEdit * name = child<QLineEdit>(&page, "lineEditProjectName");
	// before the first refresh nothing reaches the model
	enterText(name, "early");
	EXPECT_TRUE(info.m_projectName.isEmpty());

	info.m_projectName = "Office 2.14";
	info.m_location = "Dresden";
	info.m_company = "ACME";
	info.m_description = "<p>Corner room, <b>south</b> facade.</p>";
	info.m_disclaimerText = "kept";
	const MV::ProjectInformation before = info;
	page.updateInput();
	page.updateInput();
	EXPECT_EQ(info.m_description, before.m_description);
	EXPECT_EQ(info.m_projectName, before.m_projectName);
	EXPECT_EQ(name->text(), "Office 2.14");
	EXPECT_EQ(child<QLineEdit>(&page, "lineEditLocation")->text(), "Dresden");
	QTextEdit * description = child<Pavix::RichTextEditWidget>(&page, "textEditDescription")->m_textEdit;
	EXPECT_TRUE(description->toPlainText().contains("south"));

	enterText(child<QLineEdit>(&page, "lineEditUser"), "  Jane  ");
	EXPECT_EQ(info.m_userName, "  Jane  ");
	EXPECT_EQ(info.m_projectName, "Office 2.14");
	description->moveCursor(QTextCursor::End);
	dbpages::typeText(description, "X");
	EXPECT_TRUE(info.m_description.contains("X"));
	EXPECT_FALSE(info.m_description.contains("<body"));
	EXPECT_EQ(info.m_disclaimerText, "kept");
}


// --- structural shading page ----------------------------------------------------------

namespace {

MV::RoomConstruction construction(MV::RoomConstruction::Type type, unsigned int ct, unsigned int window) {
	MV::RoomConstruction c;
	c.m_type = type;
	c.m_constructionId = ct;
	c.m_windowId = window;
	c.m_windowArea = window != 0 ? 2.25 : 0;
	return c;
}

struct ShadingPage {
	ShadingPage() {
		dbpages::fillDatabase(db);
		room.m_constructions.clear();
		room.m_shadingControlModel.m_structuralShading.clear();
		page.reset(new StructuralShadingInputWidget(nullptr, &db, &climate, &room));
		table = child<QTableWidget>(page.get(), "tableWidgetShadingFiles");
	}
	QString text(int r, int c) const { return table->item(r, c) ? table->item(r, c)->text() : QString("<none>"); }
	Qt::ItemFlags flags(int r, int c) const { return table->item(r, c)->flags(); }
	/*! A mouse release on column 6 of row at x pixels left of the cell's right edge, y below its top. */
	bool click(int row, int fromRight, int belowTop) {
		QStyleOptionViewItem option;
		option.rect = QRect(100, 40, 200, 24);
		const QPoint p(option.rect.right() - fromRight, option.rect.top() + belowTop);
		QMouseEvent e(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
		QAbstractItemDelegate * d = table->itemDelegate();
		return d->editorEvent(&e, table->model(), option, table->model()->index(row, 6));
	}

	MV::Database									db;
	MV::Climate										climate;
	MV::Room										room;
	std::unique_ptr<StructuralShadingInputWidget>	page;
	QTableWidget									*table = nullptr;
};

} // namespace


TEST(StructuralShadingPage, RowsFollowTheConstructions) {
	ShadingPage p;
	p.page->updateInput();
	EXPECT_EQ(p.table->rowCount(), 0);
	EXPECT_EQ(p.table->columnCount(), 8);
	EXPECT_EQ(p.table->horizontalHeaderItem(6)->text(), "Shading object");
	EXPECT_EQ(child<QPlainTextEdit>(p.page.get(), "plainTextEditDescription")->toPlainText(), "");

	using T = MV::RoomConstruction;
	struct Case { std::vector<MV::RoomConstruction> constructions; int rows; };
	const Case cases[] = {
		{{construction(T::OUTSIDE, 0, 0), construction(T::OUTSIDE, 0, 0)}, 0},
		{{construction(T::OUTSIDE, dbpages::BRICK_WALL, 0), construction(T::OUTSIDE, 0, 0),
		  construction(T::OUTSIDE, 0, 0)}, 1},
		{{construction(T::OUTSIDE, 0, 0), construction(T::OUTSIDE, 0, 0),
		  construction(T::OUTSIDE, dbpages::BRICK_WALL, 0)}, 3},
	};
	for (const Case & c : cases) {
		p.room.m_constructions = c.constructions;
		p.page->updateInput();
		EXPECT_EQ(p.table->rowCount(), c.rows);
	}
	EXPECT_EQ(p.text(0, 0), "0");
	EXPECT_EQ(p.text(0, 1), "No Construction");	// a row before the last construction with a type
	EXPECT_EQ(p.text(2, 1), "Brick wall");

	p.room.m_constructions = {construction(T::INSIDE, dbpages::USER_WALL, 0),
							  construction(T::OUTSIDE, dbpages::BRICK_WALL, 0),
							  construction(T::OUTSIDE, dbpages::BRICK_WALL, dbpages::DOUBLE_GLAZING)};
	p.room.m_constructions[2].m_orientation = 180;
	p.room.m_shadingControlModel.m_structuralShading.assign(3, MV::StructuralShading());
	p.room.m_shadingControlModel.m_structuralShading[2].m_shadingFileName = "shade.tsv?2";
	p.room.m_shadingControlModel.m_structuralShadingDescription = "Balcony above";
	p.page->updateInput();
	ASSERT_EQ(p.table->rowCount(), 3);
	const QStringList expected[] = {
		{"0", "User wall", "", "", "", "", "", ""},
		{"1", "Brick wall", "270 - West", "90 - Vertical", "", "", "", ""},
		{"2", "Brick wall", "180 - South", "90 - Vertical", "Double glazing", "2.25", "", "shade.tsv?2"},
	};
	for (int r = 0; r < 3; ++r)
		for (int c = 0; c < 8; ++c)
			EXPECT_EQ(p.text(r, c), expected[r][c]) << r << "/" << c;
	// filled cells: enabled only, the file cell editable; the rest disabled with 0 in the user role
	EXPECT_EQ(p.flags(0, 1), Qt::ItemIsEnabled);
	EXPECT_EQ(p.flags(0, 2), Qt::NoItemFlags);
	EXPECT_EQ(p.table->item(1, 6)->data(Qt::UserRole).toInt(), 0);
	EXPECT_EQ(p.flags(1, 7), Qt::NoItemFlags);
	EXPECT_EQ(p.flags(2, 7), Qt::ItemIsEnabled | Qt::ItemIsEditable);
	EXPECT_EQ(p.table->item(2, 6)->data(Qt::UserRole).toInt(), 1);
	EXPECT_EQ(p.table->item(0, 0)->background().color(), QColor("#d6e9ff"));
	EXPECT_EQ(p.table->item(1, 0)->background().color(), QColor("#b5d8ff"));
	EXPECT_EQ(p.table->item(2, 7)->background().color(), QColor("#fff4b8"));
	EXPECT_EQ(child<QPlainTextEdit>(p.page.get(), "plainTextEditDescription")->toPlainText(), "Balcony above");

	// edits go straight into the room
	p.table->item(2, 7)->setText(" other.tsv");
	EXPECT_EQ(p.room.m_shadingControlModel.m_structuralShading[2].m_shadingFileName, " other.tsv");
	child<QPlainTextEdit>(p.page.get(), "plainTextEditDescription")->setPlainText("None");
	EXPECT_EQ(p.room.m_shadingControlModel.m_structuralShadingDescription, "None");
}


TEST(StructuralShadingPage, EditButtonOpensTheDialogOfItsRow) {
	ShadingPage p;
	using T = MV::RoomConstruction;
	for (int i = 0; i < 3; ++i)
		p.room.m_constructions.push_back(construction(T::OUTSIDE, dbpages::BRICK_WALL, dbpages::DOUBLE_GLAZING));
	// an empty list gets an entry per construction
	p.page->updateInput();
	ASSERT_EQ(p.room.m_shadingControlModel.m_structuralShading.size(), 3u);
	EXPECT_DOUBLE_EQ(p.room.m_shadingControlModel.m_structuralShading[1].m_windowArea, 2.25);

	// a list shorter than the table: the rows beyond it have a button that does nothing
	p.room.m_shadingControlModel.m_structuralShading.resize(1);
	p.room.m_shadingControlModel.m_structuralShading[0].m_windowHeight = 1.25;
	p.page->updateInput();
	int opened = 0;
	QString height;
	auto expectDialog = [&]() {
		apptest::onNextModal([&](QWidget * w) {
			++opened;
			EXPECT_NE(qobject_cast<StructuralShadingInputDialog *>(w), nullptr);
			height = w->findChild<Pavix::ValidatingLineEdit *>("lineEditWindowHeight")->text();
			static_cast<QDialog *>(w)->reject();
		}, 3000);
	};
	EXPECT_TRUE(p.click(2, 10, 5));
	dbpages::waitMs(100);
	EXPECT_EQ(opened, 0);

	// a file name in row 2 extends the list, which may move its entries: row 0 still
	// opens the dialog of its own entry
	p.table->item(2, 7)->setText("late.tsv");
	ASSERT_EQ(p.room.m_shadingControlModel.m_structuralShading.size(), 3u);
	EXPECT_EQ(p.room.m_shadingControlModel.m_structuralShading[2].m_shadingFileName, "late.tsv");
	expectDialog();
	EXPECT_TRUE(p.click(0, 0, 5));		// on the right edge
	EXPECT_EQ(opened, 1);
	EXPECT_EQ(height, "1.25");
	expectDialog();
	EXPECT_TRUE(p.click(2, 158, 23));	// inside the button's left and bottom edges
	EXPECT_EQ(opened, 2);

	// beside the button or on the cell's top row: nothing
	EXPECT_TRUE(p.click(0, 159, 5));
	EXPECT_TRUE(p.click(0, 10, 0));
	dbpages::waitMs(100);
	EXPECT_EQ(opened, 2);
}


TEST(StructuralShadingPage, FollowsTheRoomPageAndFillsTheWidth) {
	MV::Database db;
	db.init();
	MV::Climate climate;
	MV::Room room;
	CalculationInputWidget roomPage(nullptr, &db, &climate, &room);
	StructuralShadingInputWidget page(nullptr, &db, &climate, &room);
	QObject::connect(roomPage.m_constructionTableModel, &ConstructionTableModel::dataChanged,
					 &page, &StructuralShadingInputWidget::onConstructionDataChanged);
	page.updateInput();
	QTableWidget * table = child<QTableWidget>(&page, "tableWidgetShadingFiles");
	// the demonstration room: one outside wall with a window and three inside walls
	ASSERT_EQ(table->rowCount(), 4);
	EXPECT_EQ(table->item(0, 4)->text(), db.windowById(room.m_constructions[0].m_windowId)->name());
	EXPECT_EQ(table->item(0, 5)->text(), "2.50");
	EXPECT_EQ(table->item(1, 4)->flags(), Qt::NoItemFlags);

	ConstructionTableModel * model = roomPage.m_constructionTableModel;
	EXPECT_TRUE(model->setData(model->index(0, ConstructionTableModel::COL_WINDOW_AREA), 3.5));
	EXPECT_EQ(table->item(0, 5)->text(), "3.50");
	EXPECT_TRUE(model->setData(model->index(5, ConstructionTableModel::CONSTRUCTION_TYPE),
							   room.m_constructions[0].m_constructionId));
	EXPECT_EQ(table->rowCount(), 6);

	page.resize(2400, 400);
	page.show();
	dbpages::waitMs(20);
	EXPECT_EQ(table->columnWidth(6), 160);
	int others = 0;
	for (int c = 0; c < 7; ++c)
		others += table->columnWidth(c) + 2;
	const int available = table->width() - 1 - others;
	ASSERT_GT(available, 100);
	EXPECT_EQ(table->columnWidth(7), available);
}


// --- screenshots ----------------------------------------------------------------------

TEST(RoomInputPageScreens, DINAndStructuralShadingPages) {
	MV::Database db;
	db.init();
	MV::Climate climate;
	MV::Room room;
	room.m_DIN4108_2Assessment.m_enhancedNightVentilation = true;
	room.m_DIN4108_2Assessment.m_nightVentilationType = MV::DIN4108_2Assessment::CROSS_VENTILATION;
	room.m_DIN4108_2Assessment.setEnhancedNightVentilationValue(4.0 / 3600);
	room.m_DIN4108_2Assessment.m_enhancedNightVentilationExplanation = "Windows on two facades, opened at night.";

	DIN4108_2InputWidget2 din(&room, nullptr);
	din.resize(900, 500);
	din.show();
	dbpages::waitMs(20);
	EXPECT_TRUE(QFile::exists(apptest::saveScreenshot(&din, "din4108_2_page_general")));
	child<QTabWidget>(&din, "tabWidgetDIN4108_2")->setCurrentIndex(3);
	dbpages::waitMs(20);
	EXPECT_TRUE(QFile::exists(apptest::saveScreenshot(&din, "din4108_2_page_night_ventilation")));
	// window ventilation allows 2 1/h: the 4 stays, marked, with the note of the limit
	child<QRadioButton>(&din, "radioButtonEnhancedNormal")->click();
	dbpages::waitMs(20);
	EXPECT_TRUE(QFile::exists(apptest::saveScreenshot(&din, "din4108_2_page_night_above_limit")));
	// a change of language translates the note as well
	{
		const apptest::LanguageScope german("de");
		QApplication::processEvents();
		EXPECT_EQ(child<QLabel>(&din, "labelEnhancedNightVentilationLimit")->text(),
				  QString::fromUtf8("Über der Obergrenze: Die Berechnung verwendet 2 h<sup>-1</sup>; "
									"der eingegebene Wert bleibt erhalten."));
		EXPECT_TRUE(QFile::exists(apptest::saveScreenshot(&din, "din4108_2_page_night_above_limit_de")));
	}
	QApplication::processEvents();

	room.m_constructions.push_back(room.m_constructions[0]);
	room.m_constructions.back().m_orientation = 180;
	room.m_shadingControlModel.m_structuralShadingDescription = "Balcony slab above the south window.";
	StructuralShadingInputWidget shading(nullptr, &db, &climate, &room);
	shading.updateInput();
	shading.resize(1600, 460);
	shading.show();
	dbpages::waitMs(20);
	EXPECT_TRUE(QFile::exists(apptest::saveScreenshot(&shading, "structural_shading_page")));
}


// The advanced settings page in the main window of 1280 x 680, in German, with the detailed model
// chosen (the screenshot is looked at by hand): each of its fields is shown whole, scrolled to
// where the page does not fit above the results.
TEST(RoomInputPageScreens, AdvancedSettingsPageInGerman) {
	mainwindowtest::clearSettings();
	const apptest::LanguageScope german("de");
	std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
	w->resize(1280, 680);
	w->m_tabWidget->setCurrentWidget(w->m_advancedSettingsInputWidget);
	QComboBox * model = child<QComboBox>(w->m_advancedSettingsInputWidget, "comboBoxRoomModel");
	model->setCurrentIndex(model->findData(MV::Room::DETAILED_ROOM_MODEL));
	dbpages::waitMs(50);
	EXPECT_EQ(model->currentText(), "Detailliert");
	EXPECT_EQ(child<QLabel>(w->m_advancedSettingsInputWidget, "labelRoomModel")->text(), "Raummodell:");
	EXPECT_TRUE(QFile::exists(apptest::saveScreenshot(w.get(), "advanced_settings_page_detailed_de")));
	for (QWidget * f : std::initializer_list<QWidget *>{model,
			field(w->m_advancedSettingsInputWidget, "lineEditRadiantShareOfInternalLoads"),
			child<QLabel>(w->m_advancedSettingsInputWidget, "labelRoomModelDescription"),
			child<QComboBox>(w->m_advancedSettingsInputWidget, "comboBoxSaveInUserDatabase")}) {
		EXPECT_TRUE(f->isVisible()) << f->objectName().toStdString();
		for (QWidget * p = f->parentWidget(); p != nullptr; p = p->parentWidget())
			if (QScrollArea * area = qobject_cast<QScrollArea *>(p))
				area->ensureWidgetVisible(f, 0, 0);
		QApplication::processEvents();
		EXPECT_EQ(f->visibleRegion().boundingRect(), f->rect()) << f->objectName().toStdString();
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}
