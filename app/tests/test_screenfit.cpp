// Every window of the program fits a 1280 x 720 screen less a task bar (1280 x 680 logical
// pixels, also 1920 x 1080 at 150 % and 2560 x 1440 at 200 %): its least size does, its
// buttons lie inside it at that size, and on a real screen it opens within the screen. A new
// dialog joins the table below with one row. Sizes are measured with DejaVu Sans at 12 pt
// (17 px at the 100 dpi of Xvfb and of the offscreen platform), larger than the 9 to 11 pt of
// common desktops, whatever font the machine's fontconfig takes by default.
#include "AppGuiTestUtils.h"
#include "common/MainWindowTestUtils.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QWindow>

#include <Pavix_AutoUpdateDialog.h>
#include <Pavix_Directories.h>
#include <Pavix_ElidedLabel.h>
#include <Pavix_ReportPreview.h>
#include <Pavix_ValidatingLineEdit.h>

#include <AROGUI_AddClimateDataDialog.h>
#include <AROGUI_ClimateTableViewDialog.h>

#include <Lmp_ExportDialog.h>

#include <MV_Database.h>
#include <MV_ProjectDatabaseItemInfo.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>
#include <MV_Schedule.h>

#include "AboutDialog.h"
#include "ButtonBar.h"
#include "CalculationInputWidget.h"
#include "ClimateDataDialog.h"
#include "ConstructionSelectionWidget.h"
#include "ConstructionTableModel.h"
#include "DailyCycleInputWidget.h"
#include "ExportModelDialog.h"
#include "HeatingModelInputWidget.h"
#include "PlotExportMenu.h"
#include "MaterialSelectorDialog.h"
#include "ProjectDatabaseImport.h"
#include "ProjectDatabaseImportDialog.h"
#include "ResultsSummaryTabWidget.h"
#include "ResultsTabWidgetDIN4108.h"
#include "ResultsWidget.h"
#include "TemperaturePlot.h"
#include "RoomModelDialog.h"
#include "RunDialog.h"
#include "StructuralShadingInputDialog.h"
#include "StructuralShadingInputWidget.h"
#include "StructuralShadingTableItemDelegate.h"
#include "UnreadUserItems.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

namespace {

/*! The font every size here is measured with: larger than the set-up's. */
class MeasuringFont : public testing::Environment {
public:
	void SetUp() override { apptest::useTestFont(12); }
};

} // namespace

static auto * measuringFont = testing::AddGlobalTestEnvironment(new MeasuringFont);

namespace {

// a 1280 x 720 screen less a task bar
const int MAX_WIDTH = 1280;
const int MAX_HEIGHT = 680;

/*! The rectangle of w in the coordinates of top. */
QRect rectIn(const QWidget * w, const QWidget * top) {
	return QRect(w->mapTo(top, QPoint(0, 0)), w->size());
}

bool insideScrollArea(const QWidget * w, const QWidget * top) {
	for (const QWidget * p = w->parentWidget(); p != nullptr && p != top; p = p->parentWidget())
		if (qobject_cast<const QAbstractScrollArea *>(p) != nullptr)
			return true;
	return false;
}

/*! What of w's rectangle its window shows: cut by every parent on the way up. */
QRect shownRect(const QWidget * w, const QWidget * top) {
	QRect r = rectIn(w, top);
	for (const QWidget * p = w->parentWidget(); p != nullptr && p != top; p = p->parentWidget())
		r &= rectIn(p, top);
	return r & top->rect();
}

/*! The visible buttons of top outside scroll areas: the button bar, button boxes, the
	database pages' tool buttons. */
QList<QAbstractButton *> reachableButtons(QWidget * top) {
	QList<QAbstractButton *> buttons;
	for (QAbstractButton * b : top->findChildren<QAbstractButton *>())
		if (b->isVisibleTo(top) && b->window() == top && !insideScrollArea(b, top))
			buttons << b;
	return buttons;
}

QString describe(const QWidget * w) {
	QString name = w->objectName();
	if (const QAbstractButton * b = qobject_cast<const QAbstractButton *>(w))
		if (!b->text().isEmpty())
			name += " \"" + b->text() + "\"";
	return QString("%1 %2").arg(w->metaObject()->className(), name);
}

/*! What a changed size hint asks of the layouts around it is done: each passes its request
	on to the one around it, and a busy machine's event pass may end before the last. */
void settleLayouts() {
	for (int i = 0; i < 6; ++i)
		QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
	apptest::processPendingEvents();
}

/*! The positions the window system reports for a window: its answers to the moves asked. */
class ReportedPositions : public QObject {
public:
	explicit ReportedPositions(QWindow * window) : m_window(window) { window->installEventFilter(this); }
	~ReportedPositions() override {
		if (m_window != nullptr)
			m_window->removeEventFilter(this);
	}
	bool reported(const QPoint & at) const {
		for (const QPoint & p : m_reports)
			if ((p - at).manhattanLength() <= 2)
				return true;
		return false;
	}

protected:
	bool eventFilter(QObject * watched, QEvent * event) override {
		if (watched == m_window && event->type() == QEvent::Move && event->spontaneous())
			m_reports << static_cast<QMoveEvent *>(event)->pos();
		return false;
	}

private:
	QPointer<QWindow>	m_window;
	QList<QPoint>		m_reports;
};

/*! Waits until top's size has settled: the window system has answered every change of its
	geometry asked so far and the layouts are done with what that changed. On X11 the answer
	to a resize comes later than the request, and one that comes late sets the window back to
	the size it had for a while, so the window is moved and moved back, and the answers to
	both are waited for (at most 5 s each): they come after every earlier one. */
void settleWindowSize(QWidget * top) {
	settleLayouts();
	QWindow * window = top->windowHandle();
	if (QGuiApplication::platformName() != "xcb" || window == nullptr || !top->isVisible())
		return;
	const QPoint at = top->pos();
	for (const QPoint & to : {at + QPoint(3, 0), at}) {
		ReportedPositions reports(window);
		top->move(to);
		const QPoint asked = window->position();
		apptest::waitUntil([&]() { return reports.reported(asked); }, "the window system's answer to a move", 5000);
	}
	settleLayouts();
}

/*! At top's present size: no layout gets less than it needs (an explicit minimum below that
	cuts the content), no label is cut, and every button and label outside a scroll area lies
	whole inside the window (those inside scroll with their area). */
void expectWhole(QWidget * top, const std::string & where) {
	SCOPED_TRACE(where);
	const QString size = QString("%1x%2").arg(top->width()).arg(top->height());
	// also in scroll areas: there the content scrolls, but must not be cut
	for (QWidget * c : top->findChildren<QWidget *>()) {
		// a tool bar places its buttons itself, those that do not fit in its extension menu
		if (!c->isVisibleTo(top) || c->window() != top || qobject_cast<QToolBar *>(c) != nullptr)
			continue;
		QSize need;
		if (c->layout() != nullptr) {
			need = c->layout()->totalMinimumSize();
			// wrapped texts need more height when narrow: the labels below tell whether they get it
			if (c->layout()->hasHeightForWidth())
				need.setHeight(0);
		}
		else if (qobject_cast<QSplitter *>(c) != nullptr)
			need = c->minimumSizeHint();
		else
			continue;
		EXPECT_GE(c->width(), need.width()) << describe(c).toStdString() << " in " << size.toStdString();
		EXPECT_GE(c->height(), need.height()) << describe(c).toStdString() << " in " << size.toStdString();
	}
	for (QAbstractButton * b : reachableButtons(top)) {
		const QRect r = rectIn(b, top);
		EXPECT_EQ(shownRect(b, top), r) << describe(b).toStdString() << " at " << r.x() << "," << r.y() << " "
			<< r.width() << "x" << r.height() << " in " << size.toStdString();
	}
	for (QLabel * l : top->findChildren<QLabel *>()) {
		if (!l->isVisibleTo(top) || l->window() != top || l->text().isEmpty())
			continue;
		const std::string label = describe(l).toStdString() + ": " + l->text().toStdString() + " in " + size.toStdString();
		if (l->wordWrap()) {
			EXPECT_GE(l->height(), l->heightForWidth(l->width())) << label;
		}
		// an elided label cuts its text on purpose, and has all of it in its tool tip
		else if (qobject_cast<Pavix::ElidedLabel *>(l) == nullptr) {
			EXPECT_GE(l->width(), l->minimumSizeHint().width()) << label;
		}
		if (!insideScrollArea(l, top)) {
			EXPECT_EQ(shownRect(l, top), rectIn(l, top)) << label;
		}
	}
	// the painted summary of the year gets every row of its table, there or in a scroll area
	for (ResultsSummaryTabWidget * s : top->findChildren<ResultsSummaryTabWidget *>()) {
		if (!s->isVisibleTo(top) || s->window() != top || s->table().rowCount() == 0)
			continue;
		// a paint lays the table out for the widget's width (one without height fails below anyway)
		s->grab();
		const Pavix::Table & t = s->table();
		const double bottom = t.margin() * t.scale() + t.tableSize().height() + t.outerFrameWidth() * t.scale() / 2;
		EXPECT_GE(s->height(), bottom) << t.rowCount() << " rows at width " << s->width() << " in " << size.toStdString();
		if (!insideScrollArea(s, top)) {
			EXPECT_EQ(shownRect(s, top), rectIn(s, top)) << "summary in " << size.toStdString();
		}
	}
}

/*! Checks one top-level window: as it opened (on a real screen within the screen's free
	area) and at the least size it can be given, which is at most 1280 x 680; at both sizes
	everything shows whole (expectWhole). Wrapped texts need more height in a narrower
	window: its least size is the one at which they fit, at the least width or, where that is
	too high, at 1280. */
void expectFits(QWidget * top, const std::string & what) {
	SCOPED_TRACE(what);
	ASSERT_TRUE(top->isVisible());
	settleWindowSize(top);
	if (QGuiApplication::platformName() == "xcb") {
		QScreen * screen = top->windowHandle() != nullptr ? top->windowHandle()->screen() : nullptr;
		ASSERT_NE(screen, nullptr);
		const QRect area = screen->availableGeometry();
		const QRect frame = top->frameGeometry();
		EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
			<< frame.height() << " on " << area.width() << "x" << area.height();
	}
	// its first size asks for no more than a small screen offers
	EXPECT_LE(top->width(), MAX_WIDTH);
	EXPECT_LE(top->height(), MAX_HEIGHT);
	expectWhole(top, "as opened");

	if (top->layout() != nullptr)
		top->layout()->activate();
	QSize least = top->minimumSizeHint().expandedTo(top->minimumSize());
	if (top->hasHeightForWidth()) {
		least.setHeight(std::max(least.height(), top->heightForWidth(least.width())));
		if (least.height() > MAX_HEIGHT)
			least = QSize(MAX_WIDTH, std::max(top->minimumSizeHint().height(), top->heightForWidth(MAX_WIDTH)));
	}
	EXPECT_LE(least.width(), MAX_WIDTH);
	EXPECT_LE(least.height(), MAX_HEIGHT);
	const QSize was = top->size();
	top->resize(least);
	settleWindowSize(top);
	EXPECT_EQ(top->size(), least);
	expectWhole(top, "at the least size");
	top->resize(was);
	settleWindowSize(top);
}

using Check = std::function<void(QWidget *)>;

/*! One window of the program: how it is shown from the main window (which has results of a
	short run and a project file). show hands the window to check while it is open and closes
	it afterwards. */
struct Window {
	const char * name;
	std::function<void(RoomModelDialog &, const Check &)> show;
};

/*! Runs check on the next modal T from the event loop of its exec(), then rejects it. */
template <typename T>
void checkNextModal(const Check & check) {
	apptest::onNextModalOf<T>([check](T * dlg) {
		check(dlg);
		dlg->reject();
	});
}

/*! Runs action, which opens one modal T: check runs on it, then it is rejected. Any other
	modal widget fails the row and is closed. */
template <typename T>
void checkModalDuring(const std::function<void()> & action, const Check & check) {
	int seen = 0;
	mainwindowtest::modalsDuring(action, [&seen, check](QWidget * modal) {
		if (T * dlg = qobject_cast<T *>(modal)) {
			++seen;
			check(dlg);
			dlg->reject();
			return;
		}
		ADD_FAILURE() << "unexpected " << modal->metaObject()->className() << " \""
					  << modal->windowTitle().toStdString() << "\"";
		mainwindowtest::clickBoxButton(modal, QMessageBox::Cancel);
	});
	EXPECT_EQ(seen, 1) << T::staticMetaObject.className();
}

/*! check on a message box that lists more than it shows, and again with its details shown. */
Check withDetails(const Check & check) {
	return [check](QWidget * top) {
		check(top);
		// no fatal failure here: it would drop the handlers of the rows that follow
		auto * box = qobject_cast<QMessageBox *>(top);
		EXPECT_NE(box, nullptr);
		if (box == nullptr)
			return;
		EXPECT_FALSE(box->detailedText().isEmpty()) << "the details hold what the box does not show";
		for (QAbstractButton * b : box->buttons())
			if (box->buttonRole(b) == QMessageBox::ActionRole)
				b->click();
		apptest::processPendingEvents();
		check(top);
	};
}

/*! The report preview of the results, handed to inPreview while it is open. */
void inReportPreview(RoomModelDialog & w, const std::function<void(Pavix::ReportPreview *)> & inPreview) {
	apptest::onNextModalOf<RunDialog>([inPreview](RunDialog * dlg) {
		apptest::onNextModalOf<Pavix::ReportPreview>([inPreview](Pavix::ReportPreview * preview) {
			inPreview(preview);
			preview->reject();
		});
		QAbstractButton * skip =
			mainwindowtest::buttonWithText(dlg, QCoreApplication::translate("RunDialog", "Skip simulation"));
		EXPECT_NE(skip, nullptr);
		if (skip != nullptr)
			skip->click();
		else
			dlg->reject();
	});
	w.m_buttonBar->toolButtonReport->click();
}

/*! The construction chooser opened in the room table's "Construction" cell of row; null when
	none opened. */
ConstructionSelectionWidget * openConstructionChooser(RoomModelDialog & w, int row) {
	w.setCurrentPage(0);
	w.m_tabWidget->setCurrentIndex(0);
	QTableView * table = w.m_calculationInputWidget->findChild<QTableView *>("tableViewConstruction");
	EXPECT_NE(table, nullptr);
	if (table == nullptr)
		return nullptr;
	apptest::processPendingEvents();
	const QModelIndex cell = table->model()->index(row, ConstructionTableModel::CONSTRUCTION_TYPE);
	table->scrollTo(cell);
	table->setCurrentIndex(cell);
	table->edit(cell);
	apptest::processPendingEvents();
	return table->viewport()->findChild<ConstructionSelectionWidget *>();
}

/*! Closes the chooser with its "Cancel". */
void cancelChooser(QWidget * chooser) {
	QDialogButtonBox * buttons = chooser->findChild<QDialogButtonBox *>("buttonBox");
	EXPECT_NE(buttons, nullptr);
	if (buttons != nullptr)
		buttons->button(QDialogButtonBox::Cancel)->click();
	else
		chooser->close();
	apptest::processPendingEvents();
}

/*! Shows the main window's database page (0: the room). */
Window page(const char * name, int index) {
	return {name, [index](RoomModelDialog & w, const Check & check) {
		w.setCurrentPage(index);
		check(&w);
		w.setCurrentPage(0);
	}};
}

const Window WINDOWS[] = {
	page("main window, room page", 0),
	page("main window, material page", 1),
	page("main window, construction page", 2),
	page("main window, window page", 3),
	page("main window, shading page", 4),
	{"main window, each room tab and each results tab", [](RoomModelDialog & w, const Check & check) {
		QTabWidget * results = w.m_resultsWidget->findChild<QTabWidget *>();
		ASSERT_NE(results, nullptr);
		for (QTabWidget * tabs : {w.m_tabWidget, results}) {
			for (int i = 0; i < tabs->count(); ++i) {
				tabs->setCurrentIndex(i);
				check(&w);
			}
			tabs->setCurrentIndex(0);
		}
	}},
	{"main window, room page with the advanced room properties", [](RoomModelDialog & w, const Check & check) {
		QToolButton * more = w.m_calculationInputWidget->findChild<QToolButton *>("toolButtonToggleAdvancedRoomProperties");
		ASSERT_NE(more, nullptr);
		more->setChecked(true);
		check(&w);
		more->setChecked(false);
	}},
	{"about box", [](RoomModelDialog & w, const Check & check) {
		checkNextModal<AboutDialog>(check);
		w.m_buttonBar->toolButtonAbout->click();
	}},
	{"run dialog of the report", [](RoomModelDialog & w, const Check & check) {
		checkNextModal<RunDialog>(check);
		w.m_buttonBar->toolButtonReport->click();
	}},
	{"run dialog of a report that needs a run", [](RoomModelDialog & w, const Check & check) {
		RunDialog dlg(&w);
		dlg.addRunRequiredText();
		dlg.show();
		check(&dlg);
	}},
	{"run dialog of the report, inputs changed since the run", [](RoomModelDialog & w, const Check & check) {
		const double area = w.m_room->m_area;
		w.m_room->m_area = area + 1;
		checkNextModal<RunDialog>(check);
		w.m_buttonBar->toolButtonReport->click();
		w.m_room->m_area = area;
	}},
	{"report preview", [](RoomModelDialog & w, const Check & check) {
		inReportPreview(w, [check](Pavix::ReportPreview * preview) {
			QToolBox * box = preview->findChild<QToolBox *>();
			EXPECT_NE(box, nullptr);
			for (int i = 0; box != nullptr && i < box->count(); ++i) {
				box->setCurrentIndex(i);
				check(preview);
			}
		});
	}},
	{"climate manager, its table view and the import of a climate file", [](RoomModelDialog & w, const Check & check) {
		apptest::onNextModalOf<ClimateDataDialog>([check](ClimateDataDialog * dlg) {
			check(dlg);
			QToolButton * table = dlg->findChild<QToolButton *>("toolButtonTableView");
			EXPECT_NE(table, nullptr);
			if (table != nullptr) {
				checkNextModal<AROGUI::ClimateTableViewDialog>(check);
				table->click();
			}
			QToolButton * add = dlg->findChild<QToolButton *>("toolButtonAddClimateFile");
			EXPECT_NE(add, nullptr);
			if (add != nullptr) {
				checkNextModal<AROGUI::AddClimateDataDialog>(check);
				add->click();
			}
			dlg->reject();
		});
		QToolButton * manage = w.m_calculationInputWidget->findChild<QToolButton *>("toolButtonManageClimate");
		ASSERT_NE(manage, nullptr);
		manage->click();
	}},
	{"model export dialog", [](RoomModelDialog & w, const Check & check) {
		checkNextModal<ExportModelDialog>(check);
		w.onToolButtonExportModelClicked();
	}},
	{"export dialog of a result plot", [](RoomModelDialog & w, const Check & check) {
		checkNextModal<LMP::ExportDialog>(check);
		w.m_resultsWidget->temperaturePlot()->findChild<PlotExportMenu *>()->exportPlot();
	}},
	{"structural shading dialog", [](RoomModelDialog & w, const Check & check) {
		QTableWidget * table = w.m_structuralShadingInputWidget->findChild<QTableWidget *>("tableWidgetShadingFiles");
		ASSERT_NE(table, nullptr);
		w.m_tabWidget->setCurrentIndex(w.m_tabWidget->indexOf(w.m_structuralShadingInputWidget));
		apptest::processPendingEvents();
		int row = 0;
		while (row < table->rowCount()
			   && table->item(row, StructuralShadingTableItemDelegate::COL_SHADING_OBJECT)->data(Qt::UserRole).toInt() == 0)
			++row;
		ASSERT_LT(row, table->rowCount()) << "the demo room has a window";
		const QModelIndex cell = table->model()->index(row, StructuralShadingTableItemDelegate::COL_SHADING_OBJECT);
		const QRect r = table->visualRect(cell);
		bool seen = false;
		apptest::onNextModalOf<StructuralShadingInputDialog>([&seen, check](StructuralShadingInputDialog * dlg) {
			seen = true;
			check(dlg);
			dlg->reject();
		});
		// the button sits at the cell's right end
		QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.right() - 5, r.center().y()));
		EXPECT_TRUE(seen);
		w.m_tabWidget->setCurrentIndex(0);
	}},
	{"material chooser of the construction editor", [](RoomModelDialog & w, const Check & check) {
		MaterialSelectorDialog dlg(w.m_db.get(), &w);
		dlg.show();
		check(&dlg);
	}},
	{"import of a project's database items", [](RoomModelDialog & w, const Check & check) {
		const QList<MV::ProjectDatabaseItemInfo> items = {
			{MV::ProjectDatabaseItemInfo::IT_Material, 20001, "Project clay"},
			{MV::ProjectDatabaseItemInfo::IT_ConstructionType, 20002, "Project wall"},
			{MV::ProjectDatabaseItemInfo::IT_WindowType, 20003, "Project window"},
			{MV::ProjectDatabaseItemInfo::IT_ShadingType, 20004, "Project blind"}};
		ProjectDatabaseImportDialog dlg(items, 1, &w);
		dlg.show();
		check(&dlg);
	}},
	{"update offer", [](RoomModelDialog & w, const Check & check) {
		Pavix::AutoUpdateDialog dlg(&w);
		dlg.show();
		check(&dlg);
	}},
	{"save question on close", [](RoomModelDialog & w, const Check & check) {
		const QString name = w.m_room->m_projectInformation.m_projectName;
		w.m_room->m_projectInformation.m_projectName = name + " changed";
		ASSERT_TRUE(w.isModified());
		apptest::onNextModalOf<QMessageBox>([check](QMessageBox * box) {
			check(box);
			mainwindowtest::clickBoxButton(box, QMessageBox::Cancel);
		});
		w.close();
		EXPECT_TRUE(w.isVisible());
		w.m_room->m_projectInformation.m_projectName = name;
	}},
	{"open project file dialog", [](RoomModelDialog & w, const Check & check) {
		checkNextModal<QFileDialog>(check);
		w.onToolButtonLoadClicked();
	}},
	{"save project file dialog", [](RoomModelDialog & w, const Check & check) {
		checkModalDuring<QFileDialog>([&w]() { w.onToolButtonSaveClicked(); }, check);
	}},
	{"folder chooser of the result export", [](RoomModelDialog & w, const Check & check) {
		checkModalDuring<QFileDialog>([&w]() { w.onToolButtonExportClicked(); }, check);
	}},
	{"report preview: its PDF and page export file dialogs, print and page set-up", [](RoomModelDialog & w,
																						 const Check & check) {
		inReportPreview(w, [check](Pavix::ReportPreview * preview) {
			const struct { const char * button; std::function<void(const std::function<void()> &)> expect; } opens[] = {
				{"pushButtonWritePdf", [check](const std::function<void()> & a) { checkModalDuring<QFileDialog>(a, check); }},
				{"pushButtonExportPage", [check](const std::function<void()> & a) { checkModalDuring<QFileDialog>(a, check); }},
				{"pushButtonPrint", [check](const std::function<void()> & a) { checkModalDuring<QPrintDialog>(a, check); }},
				{"pushButtonPageSetup", [check](const std::function<void()> & a) {
					checkModalDuring<QPageSetupDialog>(a, check); }},
			};
			for (const auto & o : opens) {
				SCOPED_TRACE(o.button);
				QPushButton * button = preview->findChild<QPushButton *>(o.button);
				EXPECT_NE(button, nullptr);
				if (button != nullptr)
					o.expect([button]() { button->click(); });
			}
		});
	}},
	{"model export: the save dialogs of the Modelica package, the FMU and the Orvalis project",
	 [](RoomModelDialog & w, const Check & check) {
		apptest::onNextModalOf<ExportModelDialog>([check](ExportModelDialog * dlg) {
			for (const char * kind : {"radioButtonModelica", "radioButtonFMU", "radioButtonOrvalis"}) {
				SCOPED_TRACE(kind);
				QRadioButton * radio = dlg->findChild<QRadioButton *>(kind);
				QPushButton * start = dlg->findChild<QPushButton *>("pushButtonExport");
				EXPECT_NE(radio, nullptr);
				EXPECT_NE(start, nullptr);
				if (radio == nullptr || start == nullptr)
					continue;
				radio->setChecked(true);
				checkModalDuring<QFileDialog>([start]() { start->click(); }, check);
			}
			dlg->reject();
		});
		w.onToolButtonExportModelClicked();
	}},
	{"construction chooser of the room table", [](RoomModelDialog & w, const Check & check) {
		ConstructionSelectionWidget * chooser = openConstructionChooser(w, 0);
		EXPECT_NE(chooser, nullptr);
		if (chooser == nullptr)
			return;
		check(chooser);
		cancelChooser(chooser);
	}},
	{"start note on 40 unread user materials, and with its details", [](RoomModelDialog & w, const Check & check) {
		const QString file = Pavix::Directories::userDataDir() + "/db_materials.xml";
		std::vector<MV::Database::UnreadItem> items(40);
		for (std::size_t i = 0; i < items.size(); ++i) {
			items[i].m_reason = MV::Database::UnreadItem::ID_ABOVE_RANGE;
			items[i].m_fileName = file;
			items[i].m_line = 3 + static_cast<int>(i);
			items[i].m_id = 3000000000u + static_cast<unsigned int>(i);
			items[i].m_name = QString("Old brick %1").arg(i);
		}
		QHash<QString, MV::Database::UserFileBackup> backups;
		backups["db_materials.xml"].m_path = file + ".20250101-120000.bak";
		checkNextModal<QMessageBox>(withDetails(check));
		UnreadUserItems::say(&w, UnreadUserItems::note(items, backups));
	}},
	{"note on the window areas of 40 constructions read as wall, and with its details",
	 [](RoomModelDialog & w, const Check & check) {
		QTemporaryDir dir;
		const QString file = mainwindowtest::writeDemoProject(dir.path() + "/forty walls.rmxml", *w.m_db, 2,
															  [](MV::Room & room) {
			MV::RoomConstruction wall = room.m_constructions.at(0);
			wall.m_windowId = 0;
			room.m_constructions.assign(40, wall);
			room.m_shadingControlModel.m_structuralShading.resize(40);
		});
		// a window of its own: the one of the table keeps its project and results
		std::unique_ptr<RoomModelDialog> other = mainwindowtest::openWindow();
		checkNextModal<QMessageBox>(withDetails(check));
		EXPECT_TRUE(other->loadProject(file, false));
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*other));
	}},
	{"question about refused inputs of a whole day and the floor area before a save, and with its details",
	 [](RoomModelDialog & w, const Check & check) {
		// the heating page's seasonal schedule, every hour of its winter day refused
		QComboBox * kind = w.m_heatingModelInputWidget->findChild<QComboBox *>("comboBoxType");
		ASSERT_NE(kind, nullptr);
		const int kindBefore = kind->currentIndex();
		kind->setCurrentIndex(1);
		QTableWidget * day = w.m_heatingModelInputWidget->findChild<DailyCycleInputWidget *>("dailyCycleWinter")->table();
		for (int h = 0; h < 24; ++h)
			day->item(h, 1)->setText("45");
		auto * area = w.m_calculationInputWidget->findChild<Pavix::ValidatingLineEdit *>("lineEditArea");
		ASSERT_NE(area, nullptr);
		area->setText("0");
		area->setModified(true);
		checkNextModal<QMessageBox>(withDetails(check));
		w.save();
		// the project's values again
		kind->setCurrentIndex(kindBefore);
		w.updateInput();
	}},
	{"main window with a note of two and of ten long lines below the progress bar", [](RoomModelDialog & w, const Check & check) {
		const QString line = QString("A note on this calculation that is longer than the window is wide. ").repeated(3);
		for (int lines : {2, 10}) {
			w.m_runNoteLabel->setText(QVector<QString>(lines, line).toList().join("\n"));
			w.m_runNoteLabel->show();
			// the window grows to what it needs now, as after a run
			settleLayouts();
			check(&w);
		}
		w.m_runNoteLabel->hide();
	}},
	// last: it leaves the window with the results of its own room
	{"main window after a run whose room air passed saturation, with its notes, in both summaries",
	 [](RoomModelDialog & w, const Check & check) {
		// every schedule the run uses annual without values: the longest note of them
		const auto prepare = [](MV::Room & r) {
			r.m_moistureBalanceEnabled = true;
			r.m_moistureLoads.m_moistureLoadSchedule.m_constantValue = 2000;
			for (MV::Schedule * s : {&r.m_heatingModel.m_setpointSchedule, &r.m_userLoads.m_equipmentLoadSchedule,
									 &r.m_userLoads.m_occupancySchedule, &r.m_moistureLoads.m_moistureLoadSchedule}) {
				s->m_type = MV::Schedule::ANNUAL;
				s->m_annualSchedule.clear();
			}
		};
		QTemporaryDir dir;
		const QString file = mainwindowtest::writeDemoProject(dir.path() + "/humid.rmxml", *w.m_db, 2, prepare);
		ASSERT_TRUE(w.loadProject(file, false));
		// the file keeps no constant value of an annual schedule: it is given as typed
		prepare(*w.m_room);
		ASSERT_TRUE(w.runSimulation());
		apptest::processPendingEvents();
		// the notes: the room's moisture has no outlet, the schedules gave their constant value,
		// its air passed saturation
		MV::MorvaneModelInterface & run = *w.m_modelInterface;
		ASSERT_FALSE(ResultsWidget::saturationNoteText(&run, &run.m_outputManager).isEmpty());
		ASSERT_FALSE(run.runStartNote().isEmpty());
		ASSERT_EQ(w.m_resultsWidget->resultsTabWidget()->note().count("\n"), 1);
		check(&w);
		QTabWidget * results = w.m_resultsWidget->tabWidget();
		results->setCurrentWidget(w.m_resultsWidget->resultsTabWidget());
		check(&w);
		// the same notes above the summary of a room assessed by DIN 4108-2, which has more rows
		ResultsSummaryTabWidget * summary = w.m_resultsWidget->resultsTabWidget()->summary();
		run.m_room.m_DIN4108_2Assessment.m_active = true;
		summary->updateResults(&run, &run.m_outputManager);
		run.m_room.m_DIN4108_2Assessment.m_active = false;
		ASSERT_EQ(summary->table().rowCount(), 12u);
		settleLayouts();
		check(&w);
		summary->updateResults(&run, &run.m_outputManager);
		results->setCurrentIndex(0);
	}},
};

/*! The main window with a saved project and the results of a two-day run. */
std::unique_ptr<RoomModelDialog> windowWithResults(QTemporaryDir & dir) {
	mainwindowtest::clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
	const QString file = mainwindowtest::writeDemoProject(dir.path() + "/fit.rmxml", *w->m_db, 2);
	EXPECT_TRUE(w->loadProject(file, false));
	EXPECT_TRUE(w->runSimulation());
	apptest::processPendingEvents();
	return w;
}

} // namespace


// English and German texts (German ones are longer), with the results of a run in the plots.
TEST(ScreenFit, EveryWindowFitsWithItsButtonsInside) {
	for (const QString lang : {"en", "de"}) {
		SCOPED_TRACE(lang.toStdString());
		const apptest::LanguageScope language(lang);
		QTemporaryDir dir;
		std::unique_ptr<RoomModelDialog> w = windowWithResults(dir);
		ASSERT_TRUE(w->hasProjectResults());
		for (const Window & row : WINDOWS) {
			int checked = 0;
			row.show(*w, [&](QWidget * top) {
				++checked;
				expectFits(top, std::string(row.name) + " (" + lang.toStdString() + ")");
			});
			EXPECT_GT(checked, 0) << row.name << ": the window was not shown";
			apptest::processPendingEvents();
		}
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
	}
}


// In the main window of 1280 x 680 (maximised on a 1280 x 720 screen with a task bar) the
// construction chooser of the room table shows at least five types of its list and every
// layer of the chosen type, its filters and their labels whole; on a real screen it lies
// within the screen. Made as low as it goes (as on a screen lower than it asks for), its list
// and its layer table keep room for five rows each.
TEST(ScreenFit, ConstructionChooserShowsFiveTypesAndTheLayersOfTheChosenOne) {
	for (const QString lang : {"en", "de"}) {
		SCOPED_TRACE(lang.toStdString());
		const apptest::LanguageScope language(lang);
		mainwindowtest::clearSettings();
		std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
		QScreen * screen = w->windowHandle()->screen();
		w->setGeometry(QRect(screen->availableGeometry().topLeft(), QSize(MAX_WIDTH, MAX_HEIGHT)));
		settleWindowSize(w.get());
		ASSERT_EQ(w->size(), QSize(MAX_WIDTH, MAX_HEIGHT));

		ConstructionSelectionWidget * chooser = openConstructionChooser(*w, 0);
		ASSERT_NE(chooser, nullptr);
		ASSERT_TRUE(chooser->isVisible());
		const QListView * list = chooser->findChild<QListView *>("listViewConstruction");
		const QTableWidget * layers = chooser->findChild<QTableWidget *>("tableWidgetLayers");
		ASSERT_NE(list, nullptr);
		ASSERT_NE(layers, nullptr);
		ASSERT_GE(list->model()->rowCount(), 5);
		EXPECT_GE(list->viewport()->height(), 5 * list->sizeHintForRow(0)) << "chooser " << chooser->width() << "x"
			<< chooser->height();
		ASSERT_GT(layers->rowCount(), 2) << "the demonstration room's first construction has layers";
		const int last = layers->rowCount() - 1;
		EXPECT_EQ(layers->rowViewportPosition(0), 0);
		EXPECT_LE(layers->rowViewportPosition(last) + layers->rowHeight(last), layers->viewport()->height())
			<< layers->rowCount() << " rows";
		for (const QComboBox * c : chooser->findChildren<QComboBox *>())
			EXPECT_GE(c->height(), c->sizeHint().height()) << c->objectName().toStdString();
		for (const QLabel * l : chooser->findChildren<QLabel *>()) {
			EXPECT_GE(l->height(), l->sizeHint().height()) << l->text().toStdString();
			EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
		}
		if (QGuiApplication::platformName() == "xcb") {
			EXPECT_TRUE(screen->availableGeometry().contains(chooser->frameGeometry()));
		}

		chooser->resize(chooser->width(), 1);
		settleWindowSize(chooser);
		EXPECT_GE(list->viewport()->height(), 5 * list->sizeHintForRow(0)) << "chooser " << chooser->width() << "x"
			<< chooser->height();
		EXPECT_GE(layers->viewport()->height(), 5 * layers->rowHeight(0)) << "chooser " << chooser->width() << "x"
			<< chooser->height();
		cancelChooser(chooser);
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
	}
}


// The material chooser of the construction editor opens at half the screen; where that would
// leave its table fewer than five materials (1366 x 768, and 1280 x 720 logical pixels at
// 150 % and 200 %), it opens larger, and at its least size it shows five as well.
TEST(ScreenFit, MaterialChooserShowsFiveMaterials) {
	for (const QString lang : {"en", "de"}) {
		SCOPED_TRACE(lang.toStdString());
		const apptest::LanguageScope language(lang);
		mainwindowtest::clearSettings();
		std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
		MaterialSelectorDialog dlg(w->m_db.get(), w.get());
		dlg.show();
		settleWindowSize(&dlg);
		const QTableView * table = dlg.findChild<QTableView *>("tableView");
		ASSERT_NE(table, nullptr);
		ASSERT_GT(table->model()->rowCount(), 5);
		const auto fiveShown = [&](const char * how) {
			SCOPED_TRACE(how);
			EXPECT_EQ(table->rowViewportPosition(0), 0);
			EXPECT_LE(table->rowViewportPosition(4) + table->rowHeight(4), table->viewport()->height())
				<< "chooser " << dlg.width() << "x" << dlg.height();
		};
		fiveShown("as opened");
		const QSize screen = dlg.screen()->geometry().size();
		if (QGuiApplication::platformName() == "xcb")
			apptest::saveScreenshot(&dlg, QString("material_chooser_%1_%2x%3").arg(lang).arg(screen.width())
										  .arg(screen.height()));
		dlg.resize(dlg.minimumSizeHint());
		settleWindowSize(&dlg);
		fiveShown("at its least size");
		dlg.close();
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
	}
}


// On a real screen the window opens within it, and maximised it takes the screen's area and
// no more (without a window manager the test sets the area as one would).
TEST(ScreenFitOnScreen, MainWindowOpensAndMaximisesWithinTheScreen) {
	if (QGuiApplication::platformName() != "xcb")
		GTEST_SKIP() << "needs a virtual display (xvfb-run)";
	mainwindowtest::clearSettings();
	std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
	QScreen * screen = w->windowHandle()->screen();
	const QRect area = screen->availableGeometry();
	EXPECT_TRUE(area.contains(w->frameGeometry()));
	EXPECT_LE(w->width(), area.width());
	EXPECT_LE(w->height(), area.height());

	const QRect before = w->geometry();
	w->showMaximized();
	// a window manager takes a moment; without one nothing happens
	QElapsedTimer clock;
	clock.start();
	while (w->geometry() == before && clock.elapsed() < 2000)
		QTest::qWait(20);
	if (w->geometry() == before)
		w->setGeometry(area);
	apptest::processPendingEvents();
	EXPECT_TRUE(screen->geometry().contains(w->frameGeometry()))
		<< w->frameGeometry().width() << "x" << w->frameGeometry().height() << " on " << area.width() << "x" << area.height();
	EXPECT_LE(w->width(), area.width());
	EXPECT_LE(w->height(), area.height());
	for (QToolButton * b : w->m_buttonBar->findChildren<QToolButton *>())
		EXPECT_TRUE(screen->geometry().contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << describe(b).toStdString();
	apptest::saveScreenshot(w.get(), QString("mainwindow_maximised_%1x%2").arg(screen->geometry().width()).arg(screen->geometry().height()));
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}
