/*
 * Runs the main window: it owns the database, the climate, the room and the model interface,
 * builds the pages that edit them and connects these pages with each other. The constructor only
 * starts a timer; setup then reads the databases, builds the widgets, opens the last project or an
 * empty room and shows the window. The input pages hold pointers into the one room object, and
 * updateInput makes them read it again after it changed as a whole. Changes come back as signals,
 * which switch tabs, store the climate in the room or refresh the results.
 */
#include "RoomModelDialog.h"

#include <algorithm>
#include <vector>

#include <QAbstractSpinBox>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <ZEP_Exception.h>
#include <ZEP_Version.h>
#include <ZEP_messages.h>

#include <Pavix_AutoUpdater.h>
#include <Pavix_ElidedLabel.h>

#include <MV_Climate.h>
#include <MV_Constants.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>

#include "AboutDialog.h"
#include "AdvancedSettingsInputWidget.h"
#include "ButtonBar.h"
#include "CalculationInputWidget.h"
#include "ConstructionDBWidget.h"
#include "ConstructionTableModel.h"
#include "CoolingModelInputWidget.h"
#include "CustomSplitter.h"
#include "DBItemUsage.h"
#include "DIN4108_2InputWidget2.h"
#include "EquipmentLoadModelInputWidget.h"
#include "ExportModelDialog.h"
#include "HeatingModelInputWidget.h"
#include "ListedItemsNote.h"
#include "MaterialDBWidget.h"
#include "MechanicalVentilationInputWidget.h"
#include "MoistureLoadInputWidget.h"
#include "NaturalVentilationModelInputWidget.h"
#include "OccupancyLoadModelInputWidget.h"
#include "PageScrollArea.h"
#include "ProjectInformationEditWidget.h"
#include "RefusedInputsQuestion.h"
#include "ReportSettings.h"
#include "ResultsWidget.h"
#include "ShadingControlModelInputWidget.h"
#include "ShadingDBWidget.h"
#include "SolverControlFramework.h"
#include "StructuralShadingInputWidget.h"
#include "UnreadUserItems.h"
#include "UserDatabaseWatcher.h"
#include "WindowDBWidget.h"

// resources of the static application library; Q_INIT_RESOURCE must be used outside any namespace
static void initAppResources() {
	// Without these references the linker can drop the resource objects of a static library, and
	// the files in them would not be found at run time.
	Q_INIT_RESOURCE(MorvaneApp);
	Q_INIT_RESOURCE(MorvaneAppShell);
	Q_INIT_RESOURCE(MorvaneAppDrawings);
}


// The widget pointers stay null until buildWidgets has run. setup, eventFilter and
// showMergedUserDatabase test them to tell whether the window is built.
RoomModelDialog::RoomModelDialog(QWidget * parent) :
	QWidget(parent),
	m_db(new MV::Database),
	m_climate(new MV::Climate),
	m_room(new MV::Room),
	m_modelInterface(new MV::MorvaneModelInterface),
	m_solverFramework(new VELOX::SolverControlFramework),
	m_reportSettings(new ReportSettings),
	m_buttonBar(nullptr),
	m_calculationInputWidget(nullptr),
	m_heatingModelInputWidget(nullptr),
	m_coolingModelInputWidget(nullptr),
	m_mechanicalVentilationInputWidget(nullptr),
	m_naturalVentilationModelInputWidget(nullptr),
	m_equipmentLoadModelInputWidget(nullptr),
	m_occupancyLoadModelInputWidget(nullptr),
	m_moistureLoadInputWidget(nullptr),
	m_shadingControlModelInputWidget(nullptr),
	m_structuralShadingInputWidget(nullptr),
	m_projectInformationEditWidget(nullptr),
	m_din4108_2InputWidget(nullptr),
	m_advancedSettingsInputWidget(nullptr),
	m_progressBar(nullptr),
	m_runNoteLabel(nullptr),
	m_resultsWidget(nullptr),
	m_stackedLayout(nullptr),
	m_tabWidget(nullptr),
	m_aboutDialog(nullptr),
	m_materialDBWidget(nullptr),
	m_constructionDBWidget(nullptr),
	m_windowDBWidget(nullptr),
	m_shadingDBWidget(nullptr),
	m_lastPath(QDir::homePath()),
	m_autoUpdater(nullptr),
	m_runGoing(false),
	m_closedDuringRun(false)
{
	initAppResources();
	// what the room uses stays when another window deletes it from the user files
	m_db->setOpenRoom(m_room.get());
	if (objectName().isEmpty())
		setObjectName("RoomModelDialog");
	resize(505, 391);
	setWindowTitle("Form");

	// The real set-up waits for the event loop. Members such as m_commandLineProjectFile can still
	// be set before it, and its QCoreApplication::exit on failure works, which it would not do
	// before the loop runs.
	QTimer * t = new QTimer(this);
	t->setSingleShot(true);
	t->setTimerType(Qt::PreciseTimer);
	connect(t, &QTimer::timeout, this, &RoomModelDialog::setup);
	t->start(25);
}


// the members go in reverse order of declaration: widgets first, database last
RoomModelDialog::~RoomModelDialog() = default;


QString RoomModelDialog::windowTitleText(const QString & fileDesignation) {
	// The three texts go in with one call of arg, so a percent sign in one of them is not taken
	// for a placeholder of the next.
	QString title = tr("%1 - %2 - Version %3").arg(QString::fromLatin1(MV::PROGRAM_NAME),
		AboutDialog::productSubtitle(), QString::fromLatin1(MV::VERSION));
	if (!fileDesignation.isEmpty())
		title += " - " + fileDesignation;
	return title;
}


QString RoomModelDialog::updateInfoAddress() {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	// The setting holds the bare host, since the scheme and the path are added below. A missing or
	// blank entry gives an empty address, which setup takes as "do not check".
	const QString host = settings.value("UpdateHost").toString().trimmed();
	if (host.isEmpty())
		return QString();
	return "https://" + host + "/downloads/morvane/MorvanePro.updates";
}


void RoomModelDialog::setup() {
	// This is the first widget buildWidgets creates. Once it exists a further call only shows the
	// window; building again would create every page a second time.
	if (m_calculationInputWidget != nullptr) {
		show();
		return;
	}
	const char * const FUNC_ID = "[RoomModelDialog::RoomModelDialog]";
	try {
		showProjectFileInTitle();
		try {
			// The databases must be read before buildWidgets, because the pages are handed the
			// database when they are created.
			m_db->init();
		}
		catch (ZEP::Exception & ex) {
			// The wrapped exception keeps the original messages and adds the stage that failed;
			// the outer handler shows the whole stack.
			throw ZEP::Exception(ex, "Error during initialization of databases.", FUNC_ID);
		}
		buildWidgets();
	}
	catch (ZEP::Exception & ex) {
		// without its databases the window cannot work: end the program
		ex.writeMsgStackToError();
		ZEP::ZEP_Message("Error in user interface.", ZEP::MT_ERROR, FUNC_ID, -1);
		QMessageBox::critical(nullptr, tr("Initialization error"), QString::fromStdString(ex.msgStack()));
		// exit only asks the event loop to end with code 1. The return is needed so that the rest
		// of setup does not run on widgets that may be missing.
		QCoreApplication::exit(1);
		return;
	}
	catch (std::exception & ex) {
		ZEP::ZEP_Message(std::string("Error in user interface: ") + ex.what(), ZEP::MT_ERROR, FUNC_ID, -1);
		QMessageBox::critical(nullptr, tr("Initialization error"), QString::fromLocal8Bit(ex.what()));
		QCoreApplication::exit(1);
		return;
	}

	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	m_reportSettings->readSettings(settings);
	const QString lastProject = settings.value("LastOpenedProject", QString()).toString();
	m_newestRejectedVersion = settings.value("NewestRejectedVersion", QString()).toString();

	// A project from the command line takes precedence over the last one. The window then starts
	// with an empty room, and initialResize loads the project afterwards.
	bool loaded = false;
	if (m_commandLineProjectFile.isEmpty() && !lastProject.isEmpty() && QFileInfo::exists(lastProject))
		loaded = loadProject(lastProject, true);
	// The empty room is assigned into the existing object. A new room object would leave the pages
	// with pointers to the old one.
	if (!loaded) {
		*m_room = MV::Room();
		updateInput();
	}

	// The zero delay queues the call until control is back in the event loop, after show() below,
	// because the size of the window frame is not known earlier.
	QTimer::singleShot(0, this, &RoomModelDialog::initialResize);
	// This can write the climate path and region into the room, so it has to run before the saved
	// state is taken. Otherwise a project just opened would differ from its own saved state.
	onLoadsChanged();
	onOutputUpdatedNeeded();
	// the climate chosen above is part of the project as it starts
	m_savedState = projectState();

	// The signals are connected before the check starts, so that no answer is lost. The check
	// passes false here; onUpdateInfoRetrieved repeats it with true once it has found a newer
	// version.
	m_autoUpdater = new Pavix::AutoUpdater(this);
	connect(m_autoUpdater, &Pavix::AutoUpdater::updateInfoRetrieved, this, &RoomModelDialog::onUpdateInfoRetrieved);
	connect(m_autoUpdater, &Pavix::AutoUpdater::updateRejected, this, &RoomModelDialog::onUpdateSkipped);
	const QString address = updateInfoAddress();
	// without an update server nothing is sent
	if (!address.isEmpty())
		m_autoUpdater->checkForUpdateInfo(address, MV::LONG_VERSION, false, m_newestRejectedVersion);

	show();
	// what the user files hold beyond what was read is kept, and said once, over the window
	const ListedItemsNote unread = UnreadUserItems::note(m_db->m_unreadUserItems, m_db->backUpIncompleteUserFiles());
	// The note is captured by value because the local variable is gone when the queued call runs.
	if (!unread.isEmpty())
		QTimer::singleShot(0, this, [this, unread]() { UnreadUserItems::say(this, unread); });
}


void RoomModelDialog::buildWidgets() {
	// The content is held by a member besides having the window as parent. It is thus deleted with
	// the members, while the room and the database its pages point to still exist, and not later
	// by the QWidget destructor.
	m_content.reset(new QWidget(this));
	QWidget * const content = m_content.get();
	m_calculationInputWidget = new CalculationInputWidget(content, m_db.get(), m_climate.get(), m_room.get());
	m_calculationInputWidget->setMinimumHeight(350);
	connect(m_calculationInputWidget, &CalculationInputWidget::loadsChanged, this, &RoomModelDialog::onLoadsChanged);
	connect(m_calculationInputWidget, &CalculationInputWidget::calculationMode4108Standard,
			this, &RoomModelDialog::onCalculationModeChanged);
	// The pages from here on get the address of the part of the room they edit, or of the whole
	// room. These addresses hold only as long as the room object itself is not replaced.
	m_heatingModelInputWidget = new HeatingModelInputWidget(content, &m_room->m_heatingModel);
	m_coolingModelInputWidget = new CoolingModelInputWidget(content, &m_room->m_coolingModel);
	m_mechanicalVentilationInputWidget = new MechanicalVentilationInputWidget(content, &m_room->m_mechanicalVentilationModel);
	m_naturalVentilationModelInputWidget = new NaturalVentilationModelInputWidget(content, &m_room->m_naturalVentilationModel, m_room.get());
	m_equipmentLoadModelInputWidget = new EquipmentLoadModelInputWidget(content, &m_room->m_userLoads);
	m_occupancyLoadModelInputWidget = new OccupancyLoadModelInputWidget(content, &m_room->m_userLoads);
	m_moistureLoadInputWidget = new MoistureLoadInputWidget(content, &m_room->m_moistureLoads);
	m_advancedSettingsInputWidget = new AdvancedSettingsInputWidget(content, m_room.get());
	m_shadingControlModelInputWidget = new ShadingControlModelInputWidget(content, &m_room->m_shadingControlModel,
																		   &m_room->m_DIN4108_2Assessment);
	m_structuralShadingInputWidget = new StructuralShadingInputWidget(content, m_db.get(), m_climate.get(), m_room.get());
	m_projectInformationEditWidget = new ProjectInformationEditWidget(content, &m_room->m_projectInformation);
	m_din4108_2InputWidget = new DIN4108_2InputWidget2(m_room.get(), content);
	// The shading type chosen on the DIN page decides whether the shading control tab can be used,
	// see updateShadingControl.
	connect(m_din4108_2InputWidget, &DIN4108_2InputWidget2::shadingTypeChanged, this, &RoomModelDialog::updateShadingControl);
	connect(m_advancedSettingsInputWidget, &AdvancedSettingsInputWidget::outputUpdateNeeded,
			this, &RoomModelDialog::onOutputUpdatedNeeded);
	connect(m_advancedSettingsInputWidget, &AdvancedSettingsInputWidget::enableMoistureBalanceInputs,
			this, &RoomModelDialog::onEnableMoistureBalanceInputs);

	m_tabWidget = new QTabWidget(content);
	// The order of this table is the order of the tabs. onEnableMoistureBalanceInputs relies on
	// the advanced settings being last.
	const struct { QWidget * page; QString title; } tabs[] = {
		{m_calculationInputWidget, tr("Geometry and Climate")},
		{m_projectInformationEditWidget, tr("Project Information")},
		{m_heatingModelInputWidget, tr("Heating")},
		{m_coolingModelInputWidget, tr("Cooling")},
		{m_mechanicalVentilationInputWidget, tr("Mechanical Ventilation")},
		{m_naturalVentilationModelInputWidget, tr("Infiltration")},
		{m_equipmentLoadModelInputWidget, tr("Internal gains (equipment)")},
		{m_occupancyLoadModelInputWidget, tr("Internal gains (occupancy)")},
		{m_shadingControlModelInputWidget, tr("Shading Control")},
		{m_structuralShadingInputWidget, tr("Structural Shading")},
		{m_din4108_2InputWidget, tr("DIN 4108-2")},
		{m_moistureLoadInputWidget, tr("Moisture Loads")},
		{m_advancedSettingsInputWidget, tr("Advanced Settings")},
	};
	for (const auto & t : tabs) {
		// on a small screen a page scrolls instead of widening the window
		PageScrollArea::wrapContents(t.page);
		// These are the positions at creation. Once "Moisture Loads" (11) is removed, "Advanced
		// Settings" moves from 12 to 11, so code that needs the present position asks indexOf.
		m_tabIndex[t.page] = m_tabWidget->addTab(t.page, t.title);
	}
	// The DIN page starts disabled; onCalculationModeChanged enables it when the DIN mode is
	// chosen.
	m_tabWidget->setTabEnabled(m_tabWidget->indexOf(m_din4108_2InputWidget), false);
	// what each number field held before the user typed into it, for the question about
	// refused inputs
	new RefusedInputs::HeldValues(this);

	// The structural shading page shows data of the same constructions, so edits in the
	// construction table are passed on to it.
	connect(m_calculationInputWidget->m_constructionTableModel, &QAbstractItemModel::dataChanged,
			m_structuralShadingInputWidget, &StructuralShadingInputWidget::onConstructionDataChanged);

	m_buttonBar = new ButtonBar(content);
	connect(m_buttonBar->toolButtonAbout, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonAboutClicked);
	connect(m_buttonBar->toolButtonNew, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonNewClicked);
	connect(m_buttonBar->toolButtonSave, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonSaveClicked);
	connect(m_buttonBar->toolButtonLoad, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonLoadClicked);
	connect(m_buttonBar->toolButtonUpdate, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonUpdateClicked);
	connect(m_buttonBar->toolButtonExport, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonExportClicked);
	connect(m_buttonBar->toolButtonReport, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonReportClicked);
	connect(m_buttonBar->toolButtonEditRoom, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonEditRoomClicked);
	connect(m_buttonBar->toolButtonEditMaterials, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonEditMaterialsClicked);
	connect(m_buttonBar->toolButtonEditConstructions, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonEditConstructionsClicked);
	connect(m_buttonBar->toolButtonEditWindows, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonEditWindowsClicked);
	connect(m_buttonBar->toolButtonEditShadingTypes, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonEditShadingTypesClicked);
	// Quit closes the window instead of ending the program directly, so it takes the same way
	// through the close event as the window's own close button.
	connect(m_buttonBar->toolButtonQuit, &QToolButton::clicked, this, &QWidget::close);

	// These two actions are in no menu. Adding them to the window makes their shortcuts work, and
	// eventFilter finds them through actions().
	QAction * exportModel = new QAction(tr("Export model..."), this);
	exportModel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
	connect(exportModel, &QAction::triggered, this, &RoomModelDialog::onToolButtonExportModelClicked);
	addAction(exportModel);
	QAction * saveProject = new QAction(tr("Save project"), this);
	saveProject->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
	connect(saveProject, &QAction::triggered, this, &RoomModelDialog::save);
	addAction(saveProject);
	// the line edits' own keys (Ctrl+E moves to the end) must not swallow the window's shortcuts
	qApp->installEventFilter(this);
	m_buttonBar->toolButtonEditRoom->setDown(true);

	m_resultsWidget = new ResultsWidget(content);
	m_progressBar = new QProgressBar(content);
	m_progressBar->setMaximum(100);
	m_progressBar->setTextVisible(false);
	m_progressBar->setMaximumHeight(10);
	// one line, however long the notes: the whole text is in its tool tip and on the results page
	m_runNoteLabel = new Pavix::ElidedLabel(content);
	m_runNoteLabel->setObjectName("runNoteLabel");
	m_runNoteLabel->hide();

	m_materialDBWidget = new MaterialDBWidget(content, m_db.get());
	m_constructionDBWidget = new ConstructionDBWidget(content, m_db.get());
	m_windowDBWidget = new WindowDBWidget(content, m_db.get());
	m_shadingDBWidget = new ShadingDBWidget(content, m_db.get());
	// the pages name the room's constructions before they remove a type these use
	m_constructionDBWidget->setRoom(m_room.get());
	m_windowDBWidget->setRoom(m_room.get());
	m_shadingDBWidget->setRoom(m_room.get());
	// what one page's write took in from other windows, every page shows
	auto showMerged = [this](const MV::Database::MergeResult & merged) { showMergedUserDatabase(merged); };
	// The four pages and the watcher share this one handler, so a merge is shown in the same way
	// wherever it was noticed. It captures the window and must not be called after the window is
	// gone.
	m_materialDBWidget->userDatabaseWriter().setMergedHandler(showMerged);
	m_constructionDBWidget->userDatabaseWriter().setMergedHandler(showMerged);
	m_windowDBWidget->userDatabaseWriter().setMergedHandler(showMerged);
	m_shadingDBWidget->userDatabaseWriter().setMergedHandler(showMerged);
	m_userDatabaseWatcher.reset(new UserDatabaseWatcher(m_db.get(), this, showMerged));
	// The casts give the list one element type; pointers to four different classes would not form
	// a list the loop can run over.
	for (QWidget * w : {static_cast<QWidget *>(m_materialDBWidget), static_cast<QWidget *>(m_constructionDBWidget),
						static_cast<QWidget *>(m_windowDBWidget), static_cast<QWidget *>(m_shadingDBWidget)})
		w->setMinimumHeight(350);
	connect(m_advancedSettingsInputWidget, &AdvancedSettingsInputWidget::constructionDisplaySettingsChanged,
			m_constructionDBWidget, &ConstructionDBWidget::setRoomSideAtTop);

	// The splitter gets two plain widgets, so the user moves one border between all inputs above
	// and the results, progress bar and run note below.
	QWidget * top = new QWidget(content);
	QVBoxLayout * topLayout = new QVBoxLayout(top);
	topLayout->setContentsMargins(0, 0, 0, 0);
	topLayout->addWidget(m_tabWidget);
	QWidget * bottom = new QWidget(content);
	QVBoxLayout * bottomLayout = new QVBoxLayout(bottom);
	bottomLayout->setContentsMargins(0, 0, 0, 0);
	bottomLayout->addWidget(m_resultsWidget);
	bottomLayout->addWidget(m_progressBar);
	bottomLayout->addWidget(m_runNoteLabel);
	CustomSplitter * splitter = new CustomSplitter(content);
	splitter->setOrientation(Qt::Vertical);
	splitter->addWidget(top);
	splitter->addWidget(bottom);

	// The order of adding gives the page numbers that setCurrentPage and the button slots use as
	// literals: 0 room, 1 materials, 2 constructions, 3 windows, 4 shading types. A page put in
	// between shifts all those after it.
	m_stackedLayout = new QStackedLayout;
	m_stackedLayout->addWidget(splitter);
	m_stackedLayout->addWidget(m_materialDBWidget);
	m_stackedLayout->addWidget(m_constructionDBWidget);
	m_stackedLayout->addWidget(m_windowDBWidget);
	m_stackedLayout->addWidget(m_shadingDBWidget);

	QHBoxLayout * layout = new QHBoxLayout(content);
	layout->setContentsMargins(2, 2, 2, 2);
	// With stretch 1 against 0 the pages take the extra width and the button bar does not grow.
	layout->addLayout(m_stackedLayout, 1);
	layout->addWidget(m_buttonBar, 0);
	QHBoxLayout * windowLayout = new QHBoxLayout(this);
	windowLayout->setContentsMargins(0, 0, 0, 0);
	windowLayout->addWidget(content);

	setCurrentPage(0);
}


void RoomModelDialog::initialResize() {
	// Pending events are handled first, so that the shown window has its frame when the frame is
	// measured below.
	QCoreApplication::processEvents();
	// No screen need cover the origin, and the primary screen can be missing too, hence the second
	// null test.
	QScreen * screen = QGuiApplication::screenAt(QPoint(0, 0));
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	if (screen != nullptr) {
		// two thirds of the screen's free area (or what the pages need), but the window with its
		// frame never larger than that area, centred in it
		const QRect g = screen->availableGeometry();
		// This is what title bar and borders add to the window. resize sets the inner size, so the
		// frame has to be taken off the free area.
		const QSize frame = frameGeometry().size() - geometry().size();
		const QSize most = (g.size() - frame).expandedTo(QSize(1, 1));
		// The division comes before the doubling, so a width of 1000 gives 666. With a free area
		// of 1920 x 1040, a frame adding 2 x 30 and a minimum hint of 1300 x 600, the wanted size
		// is 1300 x 692, within the limit of 1918 x 1010.
		const QSize wanted = QSize(2 * (g.width() / 3), 2 * (g.height() / 3)).expandedTo(minimumSizeHint());
		resize(wanted.boundedTo(most));
		// right() is left() + width() - 1, hence the -1 on the frame too. In the example above x
		// is 959 - 650 = 309 and y is 519 - 360 = 159, with equal gaps on both sides. Should the
		// window still be larger than the area, std::max keeps its top left corner, and so the
		// title bar, inside.
		move(std::max(g.left(), (g.left() + g.right()) / 2 - (frameGeometry().width() - 1) / 2),
			 std::max(g.top(), (g.top() + g.bottom()) / 2 - (frameGeometry().height() - 1) / 2));
	}
	// The new size has to reach the layouts before the table columns are fitted to it.
	QCoreApplication::processEvents();
	if (m_calculationInputWidget != nullptr) {
		m_calculationInputWidget->resizeTableColumns();
		m_structuralShadingInputWidget->resizeTableColumns();
	}
	// Loaded last, when the window has its size and place; setup left the last project unopened
	// for it.
	if (!m_commandLineProjectFile.isEmpty())
		loadProject(m_commandLineProjectFile, false);
}


// Carries values from the room to the pages. It does not refresh the results of a run;
// onOutputUpdatedNeeded does that.
void RoomModelDialog::updateInput() {
	m_calculationInputWidget->updateInput();
	m_projectInformationEditWidget->updateInput();
	m_din4108_2InputWidget->updateInput();
	m_heatingModelInputWidget->updateInput();
	m_coolingModelInputWidget->updateInput();
	m_mechanicalVentilationInputWidget->updateInput();
	m_naturalVentilationModelInputWidget->updateInput();
	m_equipmentLoadModelInputWidget->updateInput();
	m_occupancyLoadModelInputWidget->updateInput();
	m_shadingControlModelInputWidget->updateInput();
	m_structuralShadingInputWidget->updateInput();
	m_moistureLoadInputWidget->updateInput();
	m_advancedSettingsInputWidget->updateInput();
	// The results view gets the albedo as a plain number and has no pointer to the room, so a new
	// value must be handed over each time.
	m_resultsWidget->setAlbedo(m_room->m_albedo);
}


void RoomModelDialog::showMergedUserDatabase(const MV::Database::MergeResult & merged) {
	// A merge can be reported before the database pages exist; there is nothing to refresh then.
	if (merged.isEmpty() || m_materialDBWidget == nullptr)
		return;
	// The room has to follow the new ids before the refreshes below. Otherwise it would still name
	// its items by the ids they had before the merge.
	MV::Database::followRenumbering(*m_room, merged.m_renumbered);
	m_materialDBWidget->showMergedItems(merged);
	m_constructionDBWidget->showMergedItems(merged);
	m_windowDBWidget->showMergedItems(merged);
	m_shadingDBWidget->showMergedItems(merged);
	// names, U-values and validity of the room's constructions come from the database
	m_calculationInputWidget->m_constructionTableModel->resetModel();
	m_structuralShadingInputWidget->updateInput();
	// said once: from now on they are items of the project
	ListedItemsNote kept;
	// Up to three notes follow, one for each list of the merge result. They come after the
	// refreshes, so the pages already show the merged state when the user reads them.
	kept.m_parts = {ListedItemsNote::plain(tr("Another program window deleted from the user database what this project "
											 "uses:") + "\n\n"),
		ListedItemsNote::around("%1\n\n", DBItemUsage::itemLines(*m_db, merged.m_keptForProject)),
		ListedItemsNote::plain(tr("The project keeps its own copy of these items and saves it with the project."))};
	if (!kept.isEmpty())
		kept.exec(this, QMessageBox::Information, tr("User database"), "keptForProjectNote");
	// a delete of this window that the merge did not apply
	if (!merged.m_stillUsed.isEmpty())
		DBItemUsage::stillUsedNote(*m_db, merged.m_stillUsed).exec(this, QMessageBox::Information, tr("User database"),
																  "stillUsedNote");
	// new items of this window's user that only this window holds now: the user must know
	ListedItemsNote notWritten;
	notWritten.m_parts = {ListedItemsNote::plain(
		tr("These items could not be written into the user database: another program window gave their ids, "
		   "or those of the materials of their layers, and every id up to %1 is taken or was handed out in the "
		   "user database.").arg(MV::MAX_ITEM_ID) + "\n\n"),
		ListedItemsNote::around("%1\n\n", DBItemUsage::itemLines(*m_db, merged.m_notWritten)),
		ListedItemsNote::plain(tr("They stay in this window as items of the project; saving the project keeps those it "
								 "uses."))};
	if (!notWritten.isEmpty())
		notWritten.exec(this, QMessageBox::Warning, tr("User database"), "notWrittenNote");
}


void RoomModelDialog::setCurrentPage(int page) {
	// The page is switched first, then each button is set from the same number, so at most one of
	// the five is down.
	m_stackedLayout->setCurrentIndex(page);
	m_buttonBar->toolButtonEditRoom->setDown(page == 0);
	m_buttonBar->toolButtonEditMaterials->setDown(page == 1);
	m_buttonBar->toolButtonEditConstructions->setDown(page == 2);
	m_buttonBar->toolButtonEditWindows->setDown(page == 3);
	m_buttonBar->toolButtonEditShadingTypes->setDown(page == 4);
}


void RoomModelDialog::keyPressEvent(QKeyEvent * event) {
	// Escape and every other key stop here: the main window never closes on a key
	event->accept();
}


bool RoomModelDialog::eventFilter(QObject * watched, QEvent * event) {
	// The filter sits on the application and sees the events of all its objects, so the cheap test
	// of the type comes first. Returning false lets an event go its normal way.
	if (event->type() != QEvent::ShortcutOverride || m_buttonBar == nullptr)
		return false;
	// Only text and number fields of this window matter. A field in a dialog has another window()
	// and keeps its own keys.
	QWidget * w = qobject_cast<QWidget *>(watched);
	if (w == nullptr || w->window() != this
		|| (qobject_cast<QLineEdit *>(w) == nullptr && qobject_cast<QAbstractSpinBox *>(w) == nullptr))
		return false;
	const QKeyEvent * key = static_cast<QKeyEvent *>(event);
	// Modifiers and key are joined in the form the shortcuts are defined in: Ctrl and E give
	// Qt::CTRL | Qt::Key_E, which equals the shortcut of the export action.
	const QKeySequence pressed(static_cast<int>(key->modifiers()) | key->key());
	// The list is gathered anew for each key, so a shortcut changed at run time or added with
	// another action or button is found without further code.
	QList<QKeySequence> shortcuts;
	for (const QAction * a : actions())
		shortcuts << a->shortcut();
	for (const QToolButton * b : m_buttonBar->findChildren<QToolButton *>())
		shortcuts << b->shortcut();
	if (!shortcuts.contains(pressed))
		return false;
	// not overridden: the key goes to the window's shortcut
	event->ignore();
	// Returning true keeps the field from seeing the event. It would accept it, and the key would
	// then arrive as normal input instead of triggering the shortcut.
	return true;
}


void RoomModelDialog::showException(const ZEP::Exception & ex, const QString & context) {
	// The messages are written out before the box opens, because the box blocks until the user
	// closes it.
	ex.writeMsgStackToError();
	QMessageBox::critical(this, context, QString::fromStdString(ex.msgStack()));
}


void RoomModelDialog::setTabEnabled(QWidget * page, bool enabled) {
	// The position is looked up on each call since tabs move. For a page taken out of the tab bar
	// indexOf gives -1 and nothing happens.
	const int index = m_tabWidget->indexOf(page);
	if (index >= 0)
		m_tabWidget->setTabEnabled(index, enabled);
}


// *** page switching ***

void RoomModelDialog::onToolButtonEditRoomClicked() {
	// Needed even when the room page is already shown: a click releases the button before this
	// slot runs, and setCurrentPage sets it down again.
	setCurrentPage(0);
}


void RoomModelDialog::onToolButtonEditMaterialsClicked() {
	// A second click on the button of the shown page leads back to the room: from page 2 this goes
	// to 1, from page 1 to 0. The three slots below work alike.
	setCurrentPage(m_stackedLayout->currentIndex() == 1 ? 0 : 1);
}


void RoomModelDialog::onToolButtonEditConstructionsClicked() {
	setCurrentPage(m_stackedLayout->currentIndex() == 2 ? 0 : 2);
}


void RoomModelDialog::onToolButtonEditWindowsClicked() {
	setCurrentPage(m_stackedLayout->currentIndex() == 3 ? 0 : 3);
}


void RoomModelDialog::onToolButtonEditShadingTypesClicked() {
	setCurrentPage(m_stackedLayout->currentIndex() == 4 ? 0 : 4);
}


void RoomModelDialog::onToolButtonAboutClicked() {
	// Created on first use and kept for later calls; the window owns it as its parent.
	if (m_aboutDialog == nullptr)
		m_aboutDialog = new AboutDialog(this);
	m_aboutDialog->exec();
}


void RoomModelDialog::onToolButtonExportModelClicked() {
	try {
		// the model takes the values the pages show; the answer holds for the save below too
		if (!refusedInputsConfirmed(RefusedInputs::Use::Export))
			return;
		// the exports start from the project file: a project without one is saved first
		if (m_room->m_projectFile.isEmpty()) {
			// Cancel and closing the box both end the export here, before anything is saved.
			if (QMessageBox::information(this, tr("Model export"),
					tr("The model export starts from the project file. Please save the project first."),
					QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) != QMessageBox::Ok)
				return;
			const QString file = askSaveFileName();
			// An empty name means that the user chose no file. The tests run from left to right,
			// so nothing is written in that case, and the dialog below opens only once the room
			// has a project file.
			if (file.isEmpty() || !saveTo(file) || m_room->m_projectFile.isEmpty())
				return;
		}
		ExportModelDialog dlg(this);
		dlg.setup(m_room.get(), m_db.get(), m_climate->locationData(m_room->m_climateLocation));
		dlg.exec();
	}
	catch (ZEP::Exception & ex) {
		showException(ex, tr("Export error"));
	}
	catch (std::exception & ex) {
		// Wrapped so that both kinds of exception are written out and shown through showException.
		showException(ZEP::Exception(ex, ZEP::FormatString("Model export failed."),
									 "[RoomModelDialog::onToolButtonExportModelClicked]"), tr("Export error"));
	}
}


// *** page coordination ***

void RoomModelDialog::onCalculationModeChanged(bool isDIN) {
	// These seven pages are closed to the user in DIN mode. The moisture page may be out of the
	// tab bar at this time; setTabEnabled passes over it.
	for (QWidget * page : {static_cast<QWidget *>(m_heatingModelInputWidget), static_cast<QWidget *>(m_coolingModelInputWidget),
						   static_cast<QWidget *>(m_mechanicalVentilationInputWidget),
						   static_cast<QWidget *>(m_naturalVentilationModelInputWidget),
						   static_cast<QWidget *>(m_equipmentLoadModelInputWidget),
						   static_cast<QWidget *>(m_occupancyLoadModelInputWidget), static_cast<QWidget *>(m_moistureLoadInputWidget)})
		setTabEnabled(page, !isDIN);
	// Must be set before updateShadingControl is called below, which reads it from the room.
	m_room->m_DIN4108_2Assessment.m_active = isDIN;
	m_advancedSettingsInputWidget->onCalculationModeChanged(isDIN);
	setTabEnabled(m_din4108_2InputWidget, isDIN);
	updateShadingControl(m_room->m_DIN4108_2Assessment.m_shadingControlType);
}


void RoomModelDialog::updateShadingControl(int shadingControlType) {
	// Outside DIN mode the page is open whatever the type. In DIN mode it is open only for the
	// user-defined type, as the other types leave nothing to enter there.
	setTabEnabled(m_shadingControlModelInputWidget, !m_room->m_DIN4108_2Assessment.m_active
				  || shadingControlType == MV::DIN4108_2Assessment::USER_DEFINED_SHADING);
}


void RoomModelDialog::onEnableMoistureBalanceInputs(bool enabled) {
	int index = m_tabWidget->indexOf(m_moistureLoadInputWidget);
	if (enabled) {
		// The page goes in before the last tab: with 12 tabs left it gets index 11, and "Advanced
		// Settings" moves back to 12.
		if (index < 0)
			index = m_tabWidget->insertTab(m_tabWidget->count() - 1, m_moistureLoadInputWidget, tr("Moisture Loads"));
		m_tabWidget->setTabEnabled(index, true);
	}
	else if (index >= 0) {
		// removeTab does not delete the page. Its pointer stays valid, updateInput can still fill
		// it, and it can be inserted again.
		m_tabWidget->removeTab(index);
	}
}


void RoomModelDialog::onLoadsChanged() {
	// The plots are refreshed even if no climate file is loaded, so they do not go on showing the
	// climate before.
	m_resultsWidget->updateLoads(m_climate.get());
	const QString path = m_climate->m_currentClimateDataFilePath;
	// without a loaded file (the project's climate is missing) the room keeps its location
	if (path.isEmpty())
		return;
	m_room->m_climateLocation = path;
	MV::DIN4108_2Assessment & din = m_room->m_DIN4108_2Assessment;
	// The region is read from the path of the climate file, folders included and with upper and
	// lower case told apart. The tests are not exclusive and the last match counts: a path with
	// both "Region_A" and "Region_C" gives region C, one with none of the names stays at
	// OTHER_REGION.
	if (din.m_calculationMode == MV::DIN4108_2Assessment::DIN_ASSESSMENT) {
		din.m_climateRegion = MV::DIN4108_2Assessment::OTHER_REGION;
		if (path.contains("Region_A"))
			din.m_climateRegion = MV::DIN4108_2Assessment::REGION_A;
		if (path.contains("Region_B"))
			din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
		if (path.contains("Region_C"))
			din.m_climateRegion = MV::DIN4108_2Assessment::REGION_C;
	}
	else if (din.m_calculationMode == MV::DIN4108_2Assessment::DIN_CUSTOM_CLIMATE) {
		// With a climate of the user's own the path is not searched, even if it holds a region
		// name. In any further mode the region stays as it was.
		din.m_climateRegion = MV::DIN4108_2Assessment::OTHER_REGION;
	}
}


void RoomModelDialog::onOutputUpdatedNeeded() {
	// without a run since Load or New there is no room of a run to show, only the empty pages
	const MV::MorvaneModelInterface & m = *m_modelInterface;
	// An empty time series marks that there is no run. Otherwise the results get the model of the
	// run and not m_room, so later edits of the room do not change which result tabs are shown.
	if (m.m_outputManager.m_stateSeries[MV::OutputManager::SQ_Time].empty())
		m_resultsWidget->updateResults(nullptr, nullptr);
	else
		m_resultsWidget->updateResults(&m, &m.m_outputManager);
}


void RoomModelDialog::onUpdateInfoRetrieved(int result, QString newestVersion) {
	// Any result but 0 means there is no version to compare, and the check ends without a message.
	if (result != 0)
		return;
	bool newer = false;
	try {
		// True when the running version is the lower one. If the text cannot be read the call
		// throws, newer stays false and no second check follows.
		newer = ZEP::Version::lesserVersionNumber(MV::LONG_VERSION, newestVersion.toStdString());
	}
	catch (...) {
		// an unreadable version text counts as no newer version
		ZEP::ZEP_Message("Unreadable version number in update information.", ZEP::MT_WARNING,
						 "[RoomModelDialog::onUpdateInfoRetrieved]", 1);
	}
	if (newer)
		m_autoUpdater->checkForUpdateInfo(updateInfoAddress(), MV::LONG_VERSION, true, m_newestRejectedVersion);
}


void RoomModelDialog::onUpdateSkipped(QString version) {
	// Only the member changes here. Later checks pass it on, and setup fills it from the settings
	// at the next start.
	m_newestRejectedVersion = version;
}
