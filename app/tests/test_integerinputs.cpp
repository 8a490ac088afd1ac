// The whole-number spin boxes of the editors: typed text is read in the interface
// language as that whole number or refused with its reason, never read as another
// number (a plain spin box read "1.5" and "1,5" as 15 in German).

#include "AppGuiTestUtils.h"

#include <memory>
#include <vector>

#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QToolTip>

#include <Lmp_ColorMapEditWidget.h>
#include <Lmp_Export2BitmapWidget.h>
#include <MV_Database.h>
#include <MV_Schedule.h>
#include <Pavix_SpinBox.h>

#include "ConstructionDBModel.h"
#include "ConstructionEditWidget.h"
#include "ScheduleInputWidget.h"
#include "WindowDBModel.h"
#include "WindowEditWidget.h"
#include "WindowEditWidget_2.h"
#include "common/DBPagesFixture.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

namespace {

/*! Replaces the box's text by typing and ends the edit with Return. */
void typeAndFinish(QSpinBox * box, const QString & text) {
	box->setFocus();
	box->selectAll();
	dbpages::typeText(box, text);
	dbpages::pressReturn(box);
}

/*! Every editor with whole-number spin boxes, shown, with items a user may edit. */
struct Editors {
	Editors() :
		constructionModel((dbpages::fillDatabase(db), nullptr), &db),
		construction(nullptr, &db, &constructionModel),
		windowModel(nullptr, &db),
		window(nullptr, &db, &windowModel),
		oldWindow(nullptr, &db, &windowModel),
		colorMap(nullptr, QString())
	{
		construction.updateInput(dbpages::USER_WALL);
		window.updateInput(dbpages::USER_WINDOW);
		oldWindow.updateInput(windowModel.indexById(dbpages::USER_WINDOW));
		schedule.setup("Set point", "C", "A temperature between 0 and 30 degree C.", &scheduleData, 0, 30, 40);
		schedule.updateInput();
		for (QWidget * w : std::vector<QWidget *>{&construction, &window, &oldWindow, &schedule, &bitmap, &colorMap})
			w->show();
		QApplication::processEvents();
	}
	/*! (editor name, box) of every spin box of the editors. */
	std::vector<std::pair<QString, QSpinBox *>> boxes() {
		std::vector<std::pair<QString, QSpinBox *>> all;
		const std::pair<const char *, QWidget *> editors[] = {
			{"construction", &construction}, {"window", &window}, {"window (first form)", &oldWindow},
			{"schedule", &schedule}, {"bitmap export", &bitmap}, {"color map", &colorMap}};
		for (const auto & e : editors)
			for (QSpinBox * box : e.second->findChildren<QSpinBox *>())
				all.emplace_back(QString("%1 %2").arg(e.first, box->objectName()), box);
		return all;
	}

	MV::Database				db;
	ConstructionDBModel			constructionModel;
	ConstructionEditWidget		construction;
	WindowDBModel				windowModel;
	WindowEditWidget_2			window;
	WindowEditWidget			oldWindow;
	MV::Schedule				scheduleData;
	ScheduleInputWidget			schedule;
	LMP::Export2BitmapWidget	bitmap;
	LMP::ColorMapEditWidget		colorMap;
};

} // namespace


TEST(IntegerInputs, TypedTextIsTheWholeNumberOrRefusedWithItsReason) {
	struct Case { QLocale::Language lang; const char * typed; int value; };
	const int before = 12;
	const Case cases[] = {
		{ QLocale::German,  "1.5",   before },
		{ QLocale::German,  "1.500", before },	// a thousands separator, or 1.5
		{ QLocale::German,  "15",    15 },
		{ QLocale::German,  "1,5",   before },	// a decimal number
		{ QLocale::English, "1.5",   before },
		{ QLocale::English, "1.500", before },
		{ QLocale::English, "15",    15 },
		{ QLocale::English, "1,5",   before },
	};
	Editors e;
	const auto boxes = e.boxes();
	ASSERT_EQ(boxes.size(), 7u);
	for (const auto & b : boxes) {
		QSpinBox * box = b.second;
		const std::string name = b.first.toStdString();
		ASSERT_TRUE(box->isEnabled()) << name;
		ASSERT_TRUE(box->minimum() <= before && box->maximum() >= 15) << name;
		for (const Case & c : cases) {
			const apptest::LocaleScope locale(c.lang);
			const std::string what = name + ", " + QLocale::languageToString(c.lang).toStdString() +
									 ", typed " + c.typed;
			box->setValue(before);
			QToolTip::hideText();
			typeAndFinish(box, c.typed);
			EXPECT_EQ(box->value(), c.value) << what;
			EXPECT_EQ(box->text(), QString::number(c.value)) << what;
			if (c.value == before) {
				EXPECT_EQ(QToolTip::text(), Pavix::SpinBox::refusalReason(c.typed)) << what;
				EXPECT_FALSE(QToolTip::text().isEmpty()) << what;
			}
		}
	}
}


// The German refusal as the user sees it: the layer count keeps its value and the tool
// tip below the box says why (the screenshot is looked at by hand).
TEST(IntegerInputs, GermanRefusalScreenshot) {
	const apptest::LocaleScope locale(QLocale::German);
	const apptest::LanguageScope german("de");
	{
		Editors e;
		QSpinBox * box = e.construction.findChild<QSpinBox *>("spinBoxLayerCount");
		ASSERT_NE(box, nullptr);
		const int layers = box->value();
		typeAndFinish(box, "1.5");
		QApplication::processEvents();
		EXPECT_EQ(box->value(), layers);
		EXPECT_EQ(QToolTip::text(), "'1.5' ist keine ganze Zahl. Geben Sie sie ohne Dezimal- und Tausendertrennzeichen ein.");
		// the editor with the tool tip window where it is shown
		QWidget * tip = nullptr;
		for (QWidget * w : QApplication::topLevelWidgets())
			if (w->inherits("QTipLabel") && w->isVisible())
				tip = w;
		ASSERT_NE(tip, nullptr);
		const QRect editorRect(e.construction.mapToGlobal(QPoint(0, 0)), e.construction.size());
		const QRect all = editorRect.united(tip->geometry());
		QPixmap shot(all.size());
		shot.fill(Qt::white);
		QPainter p(&shot);
		p.drawPixmap(editorRect.topLeft() - all.topLeft(), e.construction.grab());
		p.drawPixmap(tip->geometry().topLeft() - all.topLeft(), tip->grab());
		p.end();
		shot.save(QString(MV_BINARY_DIR) + "/screenshots/layer_count_refuses_1.5_de_" + QGuiApplication::platformName() + ".png");
	}
}
