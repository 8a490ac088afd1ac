// Long item names in every place the main window shows one: no name widens the window; a
// label cuts the name and has all of it in its tool tip.
#include "AppGuiTestUtils.h"
#include "common/MainWindowTestUtils.h"

#include <algorithm>

#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <MV_Climate.h>
#include <MV_Database.h>
#include <MV_Room.h>

#include <Pavix_ElidedComboBox.h>
#include <Pavix_ElidedLabel.h>
#include <Pavix_MaterialDatabaseSelectionWidget.h>

#include "CalculationInputWidget.h"
#include "ConstructionDBWidget.h"
#include "ConstructionTableModel.h"
#include "MaterialDBWidget.h"
#include "RoomModelDialog.h"
#include "ShadingDBWidget.h"
#include "WindowDBWidget.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

namespace {

/*! The widths the window needs with each page and each room tab shown; on top the names of
	the widest widgets, for the message of a failure. */
struct Widths {
	int			widest = 0;
	QStringList	pages;
};

void widestChildren(QWidget * w, int limit, QStringList & out) {
	for (QWidget * c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
		if (c->isWindow())
			continue;
		const int need = std::max(c->minimumSizeHint().width(), c->minimumWidth());
		if (need > limit)
			out << QString("%1 %2 needs %3 px").arg(c->metaObject()->className(), c->objectName()).arg(need);
		widestChildren(c, limit, out);
	}
}

Widths measure(RoomModelDialog & w) {
	Widths r;
	auto note = [&](const QString & where) {
		QApplication::processEvents();
		// a layout may resize the window, and the resize ask for another layout
		int need = -1;
		apptest::waitUntil([&]() {
			apptest::processPendingEvents();
			int now = std::max(w.minimumSizeHint().width(), w.width());
			// a page that scrolls widens its content instead of the window
			for (QScrollArea * a : w.findChildren<QScrollArea *>("pageScrollArea"))
				if (a->isVisibleTo(&w) && a->widget() != nullptr)
					now = std::max(now, a->widget()->minimumSizeHint().width() + w.width() - a->viewport()->width());
			const bool settled = now == need;
			need = now;
			return settled;
		}, "the window's width to settle on " + where.toStdString());
		r.widest = std::max(r.widest, need);
		r.pages << QString("%1: %2 px").arg(where).arg(need);
	};
	for (int page = 1; page <= 4; ++page) {
		w.setCurrentPage(page);
		note(QString("database page %1").arg(page));
	}
	w.setCurrentPage(0);
	for (int tab = 0; tab < w.m_tabWidget->count(); ++tab) {
		w.m_tabWidget->setCurrentIndex(tab);
		note(w.m_tabWidget->tabText(tab));
	}
	w.m_tabWidget->setCurrentIndex(0);
	return r;
}

/*! Selects the first row of every item table of a database page. */
void selectFirstRows(QWidget * page) {
	for (QTableView * t : page->findChildren<QTableView *>())
		if (t->model() != nullptr && t->model()->rowCount() > 0)
			t->selectRow(0);
}

} // namespace


TEST(LongNames, NoItemNameWidensTheWindow) {
	mainwindowtest::clearSettings();
	std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
	MV::Database & db = *w->m_db;
	for (QWidget * page : {static_cast<QWidget *>(w->m_materialDBWidget), static_cast<QWidget *>(w->m_constructionDBWidget),
						   static_cast<QWidget *>(w->m_windowDBWidget), static_cast<QWidget *>(w->m_shadingDBWidget)})
		selectFirstRows(page);
	const Widths before = measure(*w);

	// 300 characters, with and without blanks, in every kind of name the window shows
	const QString word = "Kalksandsteinmauerwerk";
	const QString withBlanks = QString(word + " ").repeated(14).left(300);
	const QString oneWord = word.repeated(14).left(300);
	int n = 0;
	auto longName = [&]() {
		const QString & base = n % 2 == 0 ? withBlanks : oneWord;
		++n;
		return base + QString::number(n);
	};
	for (auto & m : db.m_materials)
		m.second.setNameString("en:" + longName());
	for (auto & c : db.m_constructions)
		c.second.setNameString("en:" + longName());
	for (auto & c : db.m_windows)
		c.second.setNameString("en:" + longName());
	for (auto & c : db.m_shadingTypes)
		c.second.setNameString("en:" + longName());
	w->m_room->m_projectInformation.m_projectName = longName();
	const QString location = w->m_room->m_climateLocation;
	ASSERT_TRUE(w->m_climate->m_descriptions.contains(location));
	const QString locationName = oneWord;
	for (auto & text : w->m_climate->m_descriptions[location].m_descriptionTexts)
		text.second = locationName;
	w->m_materialDBWidget->updateFromDatabase();
	w->m_constructionDBWidget->updateFromDatabase();
	w->m_windowDBWidget->updateFromDatabase();
	w->m_shadingDBWidget->updateFromDatabase();
	w->updateInput();
	w->m_calculationInputWidget->resizeTableColumns();
	for (QWidget * page : {static_cast<QWidget *>(w->m_materialDBWidget), static_cast<QWidget *>(w->m_constructionDBWidget),
						   static_cast<QWidget *>(w->m_windowDBWidget), static_cast<QWidget *>(w->m_shadingDBWidget)})
		selectFirstRows(page);
	// the results name the constructions and windows too
	w->m_room->m_simulationEndTime = 2 * 86400;
	ASSERT_TRUE(w->runSimulation());

	const Widths after = measure(*w);
	QStringList widest;
	widestChildren(w.get(), before.widest, widest);
	EXPECT_LE(after.widest, before.widest + 20) << "before:\n" << before.pages.join("\n").toStdString()
		<< "\nafter:\n" << after.pages.join("\n").toStdString() << "\n" << widest.join("\n").toStdString();

	// the selected material's name is cut, and its tool tip has all of it
	w->setCurrentPage(1);
	QApplication::processEvents();
	auto * selected = w->m_materialDBWidget->findChild<Pavix::ElidedLabel *>("labelSelectedMaterial");
	ASSERT_NE(selected, nullptr);
	const MV::Material & first = db.m_materials.begin()->second;
	EXPECT_TRUE(selected->text().endsWith(first.name())) << selected->text().toStdString();
	EXPECT_TRUE(selected->isElided());
	EXPECT_LE(selected->fontMetrics().horizontalAdvance(selected->shownText()), selected->width());
	EXPECT_TRUE(selected->shownText().endsWith(QChar(0x2026))) << selected->shownText().toStdString();
	EXPECT_EQ(selected->toolTipText(), selected->text());
	QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), selected->mapToGlobal(QPoint(5, 5)));
	QApplication::sendEvent(selected, &help);
	// in lines that fit the screen, broken at blanks
	EXPECT_EQ(QToolTip::text().replace('\n', ' '), selected->text());
	QToolTip::hideText();

	// the room's construction table: name columns of a bounded width, the name in the tool tip
	w->setCurrentPage(0);
	QTableView * table = w->m_calculationInputWidget->findChild<QTableView *>("tableViewConstruction");
	ASSERT_NE(table, nullptr);
	const int bound = 40 * table->fontMetrics().averageCharWidth() + 60;
	for (int col : {int(ConstructionTableModel::CONSTRUCTION_TYPE), int(ConstructionTableModel::COL_WINDOW),
					int(ConstructionTableModel::COL_SHADING)}) {
		SCOPED_TRACE(col);
		EXPECT_LE(table->columnWidth(col), bound);
		const QModelIndex cell = table->model()->index(0, col);
		EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), cell.data(Qt::DisplayRole).toString());
	}
	EXPECT_TRUE(table->model()->index(0, ConstructionTableModel::CONSTRUCTION_TYPE).data().toString().startsWith(word));
	// the climate box cuts the name; it and its list have the whole name in their tool tips
	auto * climate = w->m_calculationInputWidget->findChild<Pavix::ElidedComboBox *>("comboBoxLocation");
	ASSERT_NE(climate, nullptr);
	EXPECT_EQ(climate->currentText(), locationName);
	EXPECT_TRUE(climate->shownText().endsWith(QChar(0x2026))) << climate->shownText().toStdString();
	EXPECT_LT(climate->fontMetrics().horizontalAdvance(climate->shownText()), climate->width());
	EXPECT_EQ(climate->toolTipText(), locationName);
	EXPECT_EQ(climate->itemData(climate->currentIndex(), Qt::ToolTipRole).toString(), locationName);
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


namespace {

/*! The tool tip label Qt shows, null while none is shown. */
QWidget * shownToolTip() {
	for (QWidget * w : QApplication::topLevelWidgets())
		if (w->inherits("QTipLabel") && w->isVisible())
			return w;
	return nullptr;
}

/*! What a tool tip with text tip shows: Qt takes a text that looks like markup for markup. */
QString shownByToolTip(const QString & tip) {
	if (!Qt::mightBeRichText(tip))
		return tip;
	QTextDocument doc;
	doc.setHtml(tip);
	return doc.toPlainText();
}

/*! What the tool tip of w shows when the mouse rests at pos (empty when none is shown). */
QString toolTipAt(QWidget * w, const QPoint & pos) {
	QHelpEvent help(QEvent::ToolTip, pos, w->mapToGlobal(pos));
	QApplication::sendEvent(w, &help);
	const QString shown = shownByToolTip(QToolTip::text());
	QToolTip::hideText();
	return shown;
}

} // namespace


// The tool tip of a long name stays within the screen: it breaks into lines at blanks, and
// a name without blanks between its characters; shown again as one, the lines are the name.
// One that would need more lines than the screen is high ends in "…". A name that fits the
// screen's width stays one line.
TEST(LongNames, ToolTipOfALongNameWrapsWithinTheScreen) {
	const QString word = "Kalksandsteinmauerwerk";
	struct Case { const char * what; QString name; bool blanks; bool cut; };
	const Case cases[] = {
		{"one word", word.repeated(14).left(300), false, false},
		{"words", QString(word + " ").repeated(14).left(300), true, false},
		{"words and one long word", "Kalk " + word.repeated(10) + " Stein " + word.repeated(3), false, false},
		{"a word longer than the screen holds", QString::fromUtf8("Ä").repeated(40) + word.repeated(200), false, true},
		{"words that look like markup", "<b>Stein</b> " + QString(word + " ").repeated(14).left(300), true, false},
	};
	const QRect screen = QGuiApplication::primaryScreen()->geometry();
	Pavix::ElidedLabel label;
	label.resize(120, 30);
	label.move(screen.right() - 200, screen.top() + 100);
	label.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		label.setText(c.name);
		ASSERT_TRUE(label.isElided());
		// near the right edge of the screen, where the tip has least room
		QHelpEvent help(QEvent::ToolTip, QPoint(60, 10), label.mapToGlobal(QPoint(60, 10)));
		QApplication::sendEvent(&label, &help);
		QWidget * tip = shownToolTip();
		ASSERT_NE(tip, nullptr);
		EXPECT_TRUE(screen.contains(tip->frameGeometry())) << tip->frameGeometry().width() << " px wide at "
			<< tip->frameGeometry().x() << " on a screen " << screen.width() << " px wide";
		const QString text = shownByToolTip(QToolTip::text());
		EXPECT_GT(text.count('\n'), 0);
		if (c.cut) {
			EXPECT_TRUE(text.endsWith(QChar(0x2026)));
			EXPECT_TRUE(c.name.startsWith(QString(text).remove('\n').chopped(1)));
		}
		else if (c.blanks) {
			EXPECT_EQ(QString(text).replace('\n', ' '), c.name);
		}
		else {
			EXPECT_EQ(QString(text).remove('\n').remove(' '), QString(c.name).remove(' '));
		}
		QToolTip::hideText();
		apptest::processPendingEvents();
	}
	// a name that fits into the screen's width but not into the label: one line
	label.setText("4711 - " + word);
	ASSERT_TRUE(label.isElided());
	QHelpEvent help(QEvent::ToolTip, QPoint(60, 10), label.mapToGlobal(QPoint(60, 10)));
	QApplication::sendEvent(&label, &help);
	EXPECT_EQ(QToolTip::text(), label.text());
	QToolTip::hideText();
}


// A name is text: one that looks like markup shows as typed in every tool tip that names an
// item (a cut label or box, its list, the room's construction table, a layer of the
// construction's sketch), in its lines, never formatted.
TEST(LongNames, ANameThatLooksLikeMarkupShowsAsTypedInItsToolTips) {
	mainwindowtest::clearSettings();
	std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
	MV::Database & db = *w->m_db;
	const QString location = w->m_room->m_climateLocation;
	ASSERT_TRUE(w->m_climate->m_descriptions.contains(location));
	// long enough to be cut, and to take more than one line in a tool tip
	const QString tail = QString(" Kalksandsteinmauerwerk").repeated(14);
	for (const QString & looks : {QString("Stein <b>neu</b>"), QString("Ziegel &lt;alt&gt;"),
								  QString("<i>Putz</i> & Mörtel")}) {
		SCOPED_TRACE(looks.toStdString());
		const QString name = looks + tail;
		for (auto & m : db.m_materials)
			m.second.setNameString("en:" + name);
		for (auto & c : db.m_constructions)
			c.second.setNameString("en:" + name);
		for (auto & c : db.m_windows)
			c.second.setNameString("en:" + name);
		for (auto & c : db.m_shadingTypes)
			c.second.setNameString("en:" + name);
		for (auto & text : w->m_climate->m_descriptions[location].m_descriptionTexts)
			text.second = name;
		w->m_materialDBWidget->updateFromDatabase();
		w->m_constructionDBWidget->updateFromDatabase();
		w->updateInput();

		// the selected material
		w->setCurrentPage(1);
		selectFirstRows(w->m_materialDBWidget);
		apptest::processPendingEvents();
		auto * selected = w->m_materialDBWidget->findChild<Pavix::ElidedLabel *>("labelSelectedMaterial");
		ASSERT_NE(selected, nullptr);
		ASSERT_TRUE(selected->isElided());
		const QString materialTip = toolTipAt(selected, QPoint(5, 5));
		EXPECT_GT(materialTip.count('\n'), 0) << "the test needs a tool tip of several lines";
		EXPECT_EQ(QString(materialTip).replace('\n', ' '), selected->text());

		// a layer of the construction type in the sketch
		w->setCurrentPage(2);
		selectFirstRows(w->m_constructionDBWidget);
		apptest::processPendingEvents();
		int layers = 0;
		for (QGraphicsView * view : w->m_constructionDBWidget->findChildren<QGraphicsView *>())
			for (const QGraphicsItem * item : view->scene()->items())
				if (!item->toolTip().isEmpty()) {
					++layers;
					EXPECT_TRUE(shownByToolTip(item->toolTip()).startsWith(name + "\n"))
						<< item->toolTip().toStdString();
				}
		EXPECT_GT(layers, 0);

		// the room's construction table and the climate box with its list
		w->setCurrentPage(0);
		apptest::processPendingEvents();
		QTableView * table = w->m_calculationInputWidget->findChild<QTableView *>("tableViewConstruction");
		ASSERT_NE(table, nullptr);
		for (int col : {int(ConstructionTableModel::CONSTRUCTION_TYPE), int(ConstructionTableModel::COL_WINDOW),
						int(ConstructionTableModel::COL_SHADING)}) {
			SCOPED_TRACE(col);
			const QModelIndex cell = table->model()->index(0, col);
			EXPECT_EQ(shownByToolTip(cell.data(Qt::ToolTipRole).toString()), cell.data(Qt::DisplayRole).toString());
		}
		EXPECT_EQ(table->model()->index(0, ConstructionTableModel::CONSTRUCTION_TYPE).data().toString(), name);
		auto * climate = w->m_calculationInputWidget->findChild<Pavix::ElidedComboBox *>("comboBoxLocation");
		ASSERT_NE(climate, nullptr);
		ASSERT_EQ(climate->currentText(), name);
		EXPECT_EQ(toolTipAt(climate, QPoint(5, 5)).replace('\n', ' '), name);
		EXPECT_EQ(shownByToolTip(climate->itemData(climate->currentIndex(), Qt::ToolTipRole).toString()), name);
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// A short name is shown whole, without tool tip; one that does not fit is cut at the end.
TEST(LongNames, ElidedLabelCutsOnlyWhatDoesNotFit) {
	Pavix::ElidedLabel label;
	label.setText("1 - Beton");
	label.resize(400, 30);
	label.show();
	QApplication::processEvents();
	EXPECT_EQ(label.shownText(), "1 - Beton");
	EXPECT_FALSE(label.isElided());
	EXPECT_TRUE(label.toolTipText().isEmpty());
	const QString name = "2 - " + QString("Stein <b>neu</b> ").repeated(30);
	label.setText(name);
	EXPECT_TRUE(label.isElided());
	EXPECT_EQ(label.toolTipText(), name);
	// the hints do not follow the text
	EXPECT_LT(label.minimumSizeHint().width(), 200);
	EXPECT_LT(label.sizeHint().width(), 400);
	// a tool tip of its own stays
	label.setToolTip("own");
	EXPECT_EQ(label.toolTipText(), "own");
}
