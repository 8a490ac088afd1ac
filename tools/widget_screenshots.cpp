// Shows the library widgets with fixed, realistic content and writes a PNG of each (grabbed
// inside the process) into an output folder, together with the report exported as PDF
// through the preview's own buttons. Run it under a display, e.g. xvfb-run (scripts/screenshots).
//   usage: widget_screenshots <output folder> <climate database folder>

#include <cstdio>
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

#include <AROGUI_ClimateTreeSelector.h>
#include <AROGUI_Settings.h>

#include <Pavix_ConstructionViewSetup1D.h>
#include <Pavix_ConstructionViewWidget.h>
#include <Pavix_FeatureWidget.h>
#include <Pavix_MaterialBase.h>
#include <Pavix_MaterialDatabaseSelectionWidget.h>
#include <Pavix_Report.h>
#include <Pavix_ReportFrameBase.h>
#include <Pavix_ReportFrameItemConstructionView.h>
#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_ReportPreview.h>
#include <Pavix_ReportSettingsBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>
#include <Pavix_ToolBox.h>

using namespace Pavix;

namespace {

// Absolute path, set in main before the first shot. The functions append "/" and the file name to
// it themselves.
QString g_outDir;

// One round of events can post further ones (showing a widget leads to layout, then to painting),
// hence several rounds. It does not wait: a timer that is not yet due stays pending, which is why
// climateShot runs timed loops of its own.
void settle() {
	for (int i = 0; i < 5; ++i)
		QApplication::processEvents();
}

// Settles first, so callers need not do so between their last change and the picture. A failed
// write is reported on stderr and the run goes on with the next picture.
void save(QWidget * w, const QString & name) {
	settle();
	const QString file = g_outDir + "/" + name + ".png";
	if (!w->grab().save(file))
		std::fprintf(stderr, "Could not write %s\n", qPrintable(file));
	else
		std::printf("%s\n", qPrintable(file));
}

/*! A part of the widget, enlarged, for details too small to judge at full size. */
void saveDetail(QWidget * w, const QRect & part, const QString & name, int factor = 3) {
	settle();
	const QString file = g_outDir + "/" + name + ".png";
	// The part is given in the widget's own coordinates, not in those of the screen.
	const QImage img = w->grab(part).toImage();
	// FastTransformation repeats pixels instead of blending them, so the enlarged picture shows
	// exactly what was painted. At factor 3 a part of 130 x 150 pixels becomes 390 x 450.
	if (!img.scaled(img.size()*factor, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(file))
		std::fprintf(stderr, "Could not write %s\n", qPrintable(file));
	else
		std::printf("%s\n", qPrintable(file));
}


/*! Answers the modal dialogs that action opens: file dialogs get fileName, boxes are accepted. */
void answerDialogs(const QString & fileName, const std::function<void()> & action) {
	// The action blocks inside the dialog's own event loop, and that loop still delivers this
	// timer's events. So the timer has to run before the action starts.
	QTimer timer;
	timer.setInterval(20);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		QWidget * modal = QApplication::activeModalWidget();
		// The dialog stays the active one until the queued call below has run, and the timer may
		// fire again before that. The property makes sure that each dialog is answered once; a
		// dialog opened later is another widget without the mark and gets its own answer.
		if (modal == nullptr || modal->property("answered").toBool())
			return;
		modal->setProperty("answered", true);
		if (QFileDialog * fd = qobject_cast<QFileDialog *>(modal)) {
			fd->selectFile(fileName);
			// Called by name because accept() is protected in QFileDialog. It is queued so that
			// the timer's slot has returned before the dialog closes or opens a question of its
			// own, which a later tick then answers.
			QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
		}
		else if (QMessageBox * box = qobject_cast<QMessageBox *>(modal)) {
			// A question is answered by clicking Yes, as accept() alone clicks no button and the
			// caller would not see Yes as the answer. Boxes without that button are just accepted.
			QAbstractButton * yes = box->button(QMessageBox::Yes);
			if (yes != nullptr)
				QMetaObject::invokeMethod(yes, "click", Qt::QueuedConnection);
			else
				QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
		}
	});
	timer.start();
	// The timer and the references captured by its slot live only as long as this call. Dialogs
	// that appear after the action has returned are not answered.
	action();
}


// *** Construction sketch ***

QList<ConstructionLayer> wallLayers() {
	// Layers from the inside to the outside, widths in metres (0.385 in total). Both the
	// construction shots and the sketch in the report use them, and the report's text names the
	// four materials in this order, so change them together.
	struct L { double w; const char * name; const char * color; HatchingType hatch; };
	const L layers[] = {
		{ 0.015, "Lime plaster", "#00ffff", HT_NONE },
		{ 0.240, "Solid brick", "#deb887", HT_LINES_OBLIQUE_LEFT_TO_RIGHT },
		{ 0.120, "Mineral wool", "#7fff00", HT_INSULATION },
		{ 0.010, "Silicate render", "#ff7f50", HT_CROSS_OBLIQUE }
	};
	QList<ConstructionLayer> list;
	// Ids count from 1 in list order: the lime plaster gets 1, the silicate render 4.
	int id = 1;
	for (const L & l : layers) {
		ConstructionLayer c;
		c.m_width = l.w;
		c.m_name = l.name;
		c.m_color = QColor(l.color);
		c.m_id = id++;
		c.m_hatch = l.hatch;
		list << c;
	}
	return list;
}

void constructionShots() {
	// A negative value of marked leaves the sketch unmarked. The width also selects the detail
	// pictures: shots 500 wide get one, cut from the right edge (x from 370) when vertical and
	// from a strip across the full width when horizontal. The cut-outs are fixed pixels, so they
	// have to follow any change of these sizes.
	struct Shot { const char * name; int w, h; bool horizontal; int marked; };
	const Shot shots[] = {
		{ "01_construction_widget", 900, 450, false, -1 },
		{ "02_construction_vertical_small", 500, 300, false, -1 },
		{ "03_construction_marked", 900, 450, true, 1 },
		{ "04_construction_horizontal", 900, 450, true, -1 },
		{ "05_construction_horizontal_small", 500, 300, true, -1 }
	};
	for (const Shot & s : shots) {
		// A new widget for each shot, so that no mark or size carries over from the one before.
		ConstructionViewWidget w;
		w.resize(s.w, s.h);
		w.show();
		settle();
		w.setData(wallLayers(), false, "Inside", "Outside", 7, s.horizontal);
		if (s.marked >= 0) {
			w.markLayer(s.marked);
			w.updateView();
		}
		save(&w, s.name);
		// the dimension texts of the thin layers, enlarged
		if (s.w == 500 && !s.horizontal)
			saveDetail(&w, QRect(s.w - 130, 90, 130, 150), QString(s.name) + "_detail");
		else if (s.w == 500)
			saveDetail(&w, QRect(0, 180, 500, 50), QString(s.name) + "_detail", 2);
	}
}


// *** Material selection ***

class ShotMaterial : public MaterialBase {
public:
	ShotMaterial(int id, const QString & name, MaterialCategory::category_t cat, const QString & producer,
				 double rho, double cp, double lambda, const QString & notes = QString()) :
		MaterialBase(id), m_name(name), m_category(cat), m_producer(producer), m_rho(rho), m_cp(cp),
		m_lambda(lambda), m_notes(notes)
	{}
	QString name() const override { return m_name; }
	MaterialCategory category() const override { return m_category; }
	QString producer() const override { return m_producer; }
	QString notes() const override { return m_notes; }
	double rho() const override { return m_rho; }
	double cp() const override { return m_cp; }
	// The moisture values are the same for every material; the parameters chosen in materialShot
	// name none of them.
	double mu() const override { return 10; }
	double lambda() const override { return m_lambda; }
	double w80() const override { return 1; }
	double wsat() const override { return 200; }
	double aw() const override { return 0.01; }
	int id() const override { return m_id; }
	// Ids from 10000 on count as user-defined: of the materials below only 10001 does, 1 to 12 do
	// not.
	bool isUserDefined() const override { return m_id >= 10000; }
	int capabilities() const override { return 3; }
private:
	QString				m_name;
	MaterialCategory	m_category;
	QString				m_producer;
	double				m_rho, m_cp, m_lambda;
	QString				m_notes;
};

void materialShot() {
	typedef MaterialCategory C;
	std::vector<MaterialBase *> m;
	m.push_back(new ShotMaterial(1, "Lime plaster", C::MC_PLASTER_AND_MORTAR, "Generic", 1600, 1000, 0.7));
	m.push_back(new ShotMaterial(2, "Gypsum plaster", C::MC_PLASTER_AND_MORTAR, "Generic", 1200, 1000, 0.51));
	// The only material with notes; the others return an empty string.
	m.push_back(new ShotMaterial(3, "Solid brick", C::MC_BUILDING_BRICK, "Ziegelwerk Nord", 1800, 1000, 0.81,
								 "Solid clay brick, NF format."));
	m.push_back(new ShotMaterial(4, "Hollow brick (perforated, insulating grade)", C::MC_BUILDING_BRICK,
								 "Ziegelwerk Nord", 800, 1000, 0.14));
	m.push_back(new ShotMaterial(5, "Mineral wool insulation", C::MC_INSULATION, "InsulCo", 60, 840, 0.035));
	m.push_back(new ShotMaterial(6, "Expanded polystyrene (EPS 035)", C::MC_INSULATION, "InsulCo", 20, 1500, 0.035));
	m.push_back(new ShotMaterial(7, "Wood fibre board", C::MC_INSULATION, "FibrePlus", 230, 2100, 0.045));
	m.push_back(new ShotMaterial(8, "Silicate render", C::MC_COATING, "Generic", 1800, 1000, 0.87));
	m.push_back(new ShotMaterial(9, "Reinforced concrete C30/37", C::MC_CONCRETE, "", 2400, 1000, 2.3));
	m.push_back(new ShotMaterial(10, "Spruce, radial", C::MC_TIMBER, "", 450, 1600, 0.13));
	m.push_back(new ShotMaterial(11, "Sandstone", C::MC_NATURAL_STONES, "", 2300, 850, 2.3));
	m.push_back(new ShotMaterial(12, "Vapour retarder PE foil", C::MC_FOILS, "FoilTec", 920, 2300, 0.33));
	m.push_back(new ShotMaterial(10001, "My clay plaster", C::MC_PLASTER_AND_MORTAR, "me", 1500, 1000, 0.8));

	QSet<MaterialBase::parameter_t> params;
	for (MaterialBase::parameter_t p : { MaterialBase::MP_ID, MaterialBase::MP_PARA_VIEW, MaterialBase::MP_NAME,
			MaterialBase::MP_CATEGORY, MaterialBase::MP_PRODUCER, MaterialBase::MP_RHO, MaterialBase::MP_CET,
			MaterialBase::MP_LAMBDA })
		params.insert(p);
	MaterialDatabaseSelectionWidget w(params, "MorvaneScreenshots", "MorvaneScreenshots", "MaterialSelection");
	w.setMaterials(m);
	w.resize(1100, 600);
	w.show();
	settle();
	w.selectMaterial(3);
	save(&w, "06_material_selection");
}


// *** Report preview ***

/*! Frame of text, a caption and a table, or of text and the construction sketch. */
class ShotFrame : public ReportFrameBase {
public:
	ShotFrame(Report * report, QTextDocument * doc, bool withTable) :
		ReportFrameBase(report, doc), m_withTable(withTable),
		m_heading(doc), m_text(doc), m_caption(doc), m_table(doc, true)
	{}
	void update(QPaintDevice * device, double width) override {
		// The items are built anew on each call because they depend on the device and the width,
		// which may differ between calls. Clearing the list first keeps those of an earlier call
		// out of it.
		m_items.clear();
		const TextProperties & tp = m_report->textProperties();
		const double gap = tp.m_normalHeight;
		if (m_withTable) {
			m_heading.setText("<h2>2 Monthly energy balance</h2>");
			m_text.setText("The simulation covers the year 2010 with the test reference year of Potsdam. Heating is "
						   "controlled to 20 °C operative temperature, cooling starts at 26 °C. The table lists the "
						   "monthly heating and cooling demand of the room (floor area 24.5 m²).");
			m_caption.setText("<b>Table 2: Heating and cooling demand</b>");
			fillTable(width);
			// The items receive the addresses of the frame's members, so the texts and the table
			// have to live as long as the items do. That is why they are members and not local
			// variables.
			addItem(new ReportFrameItemTextFrame(&m_heading, device, width, tp.m_h2Descent, 0, false));
			addItem(new ReportFrameItemTextFrame(&m_text, device, width, gap, 0, false));
			addItem(new ReportFrameItemTextFrame(&m_caption, device, width, 0.3*gap, 0, false));
			addItem(new ReportFrameItemTable(&m_table, device, width, gap, 0, false));
		}
		else {
			m_heading.setText("<h2>1 Room and construction</h2>");
			m_text.setText("Room 1.04 is an office on the second floor facing south-west. Its outside wall is built "
						   "from lime plaster, solid brick, mineral wool and silicate render; the sketch shows the "
						   "layers from the inside (left) to the outside (right).");
			ConstructionViewSetup1D setup;
			setup.m_layers = wallLayers();
			setup.m_leftLabel = "Inside";
			setup.m_rightLabel = "Outside";
			setup.m_visibleItems = 7;
			// Scale relative to 96 dpi: 1.0 on a device with 96 dpi, 12.5 on one with 1200 dpi.
			setup.m_resolution = device->logicalDpiX() / 96.0;
			addItem(new ReportFrameItemTextFrame(&m_heading, device, width, tp.m_h2Descent, 0, false));
			addItem(new ReportFrameItemTextFrame(&m_text, device, width, gap, 0, false));
			addItem(new ReportFrameItemConstructionView(setup, device, width, true, gap, 0, false));
		}
		// Comes last, so that the base class works on the items just added.
		ReportFrameBase::update(device, width);
	}

private:
	void fillTable(double width) {
		const char * rows[][5] = {
			{ "January", "312.4", "0.0", "20.1", "0" },
			{ "April", "88.0", "0.0", "20.9", "0" },
			{ "July", "0.0", "141.7", "25.3", "112" },
			{ "October", "74.5", "0.0", "21.0", "0" },
			{ "Year", "1 402.9", "268.3", "21.8", "184" }
		};
		// Cell texts are rich text, as the <b> around the headings shows, so a literal ">" is
		// written as an entity.
		const char * head[] = { "Month", "Heating [kWh]", "Cooling [kWh]", "Mean T_op [°C]", "Hours &gt; 26 °C" };
		// Six rows (the heading and five of data) and five columns. The cell calls below take the
		// column first, then the row.
		m_table.set(6, 5, width, 1, 0.5, Qt::white);
		for (unsigned c = 0; c < 5; ++c) {
			m_table.setCellText(c, 0, QString("<b>%1</b>").arg(head[c]), Qt::AlignCenter);
			m_table.setColumnMargins(c, 3, 3);
			for (unsigned r = 0; r < 5; ++r)
				m_table.setCellText(c, r + 1, rows[r][c], c == 0 ? Qt::AlignLeft : Qt::AlignRight);
		}
		// Tints every second data row: 1, 3 and 5, that is January, July and Year.
		for (unsigned r = 1; r <= 5; r += 2)
			for (unsigned c = 0; c < 5; ++c)
				m_table.cell(c, r).setBackgroundColor(QColor("#e8eef8"));
	}

	bool		m_withTable;
	TextFrame	m_heading;
	TextFrame	m_text;
	TextFrame	m_caption;
	Table		m_table;
};

class ShotReport : public Report {
public:
	explicit ShotReport(ReportSettingsBase * s) : Report(s, 9) {}
	// The data are ignored because the frames carry fixed content. The old frames are removed
	// first, so a repeated call does not double the report.
	void setReportData(ReportData *) override {
		cleanFrameList();
		createFrames();
	}
	void createFrames() override {
		registerFrame(new ShotFrame(this, textDocument(), false), 2);
		ShotFrame * second = new ShotFrame(this, textDocument(), true);
		// Puts the table on a page of its own. reportShots relies on this when it shows and
		// exports page 2.
		second->m_onNewPage = true;
		registerFrame(second, 3);
	}
};

void reportShots() {
	// The order of these objects matters: the preview points to the report and the data, the
	// report to the settings. Being destroyed in reverse order, each goes before what it points
	// to.
	ReportSettingsBase settings;
	settings.m_reportFont = QFont("DejaVu Sans", 10);
	ShotReport report(&settings);
	ReportData data;
	ReportPreview preview(&report, &data, nullptr);
	preview.set("Room 1.04 – office south-west", QString(), "Morvane 3.5", "Report");
	preview.resize(1400, 950);
	preview.show();
	settle();
	// The view is an inner part of the preview and is found by its type. Its pages count from 1.
	QPrintPreviewWidget * view = preview.findChild<QPrintPreviewWidget *>();
	view->setCurrentPage(2);
	save(&preview, "09_report_preview_p2");
	saveDetail(&preview, QRect(preview.width() - 360, 0, 360, 200), "10_report_preview_toolbox_detail");
	view->setCurrentPage(1);
	save(&preview, "08_report_preview_p1");

	// both PDF outputs through the preview's buttons; page 2 is the one shown
	view->setCurrentPage(2);
	settle();
	answerDialogs(g_outDir + "/report.pdf", [&]() { preview.on_pushButtonWritePdf_clicked(); });
	answerDialogs(g_outDir + "/report_page2.pdf", [&]() { preview.on_pushButtonExportPage_clicked(); });
	std::printf("%s/report.pdf\n%s/report_page2.pdf\n", qPrintable(g_outDir), qPrintable(g_outDir));
}


// *** Climate tree selector ***

void climateShot(const QString & databaseDir) {
	AROGUI::Settings s;
	s.m_climateDatabaseDir = databaseDir;
	// A folder below the output folder that this program does not create, so climate files of
	// whoever runs it do not get into the picture.
	s.m_userClimateDatabaseDir = g_outDir + "/no_user_climate_db";
	AROGUI::ClimateTreeSelector w;
	w.resize(700, 650);
	// A fixed place on the screen, because the tool tip is later grabbed from the screen at the
	// window's position.
	w.move(40, 40);
	// without a catalogue address the request fails at once: its error box is answered
	answerDialogs(QString(), [&]() {
		w.setupUI(s);
		w.show();
		QElapsedTimer t;
		t.start();
		// Keeps the action running for half a second, about 25 ticks of the answering timer, so
		// that a box which appears with a delay is still answered.
		while (t.elapsed() < 500)
			QApplication::processEvents(QEventLoop::AllEvents, 50);
	});
	w.selectByName("DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m");
	save(&w, "12_climate_selected");

	// the tool tip of a station, as hovering shows it (a window of its own: grabbed from the screen)
	QTreeView * tree = w.findChild<QTreeView *>("treeView");
	QAbstractItemModel * model = tree->model();
	// Depth-first search that calls itself, hence a std::function captured by reference. The name
	// is compared in column 1, while child rows hang below column 0. The result is an invalid
	// index when no row matches, and the tool tip picture is then left out.
	std::function<QModelIndex(const QModelIndex &)> find = [&](const QModelIndex & parent) {
		for (int r = 0; r < model->rowCount(parent); ++r) {
			const QModelIndex name = model->index(r, 1, parent);
			if (name.data().toString() == "USA_CA_San.Francisco.Intl.AP.724940_TMY3")
				return name;
			const QModelIndex found = find(model->index(r, 0, parent));
			if (found.isValid())
				return found;
		}
		return QModelIndex();
	};
	const QModelIndex sfName = find(QModelIndex());
	if (sfName.isValid()) {
		const QPoint at = tree->viewport()->mapToGlobal(tree->visualRect(sfName).center());
		// The text comes straight from the model, so no mouse has to hover. visualRect() is
		// relative to the viewport, showText() expects screen coordinates.
		QToolTip::showText(at, tree->model()->data(sfName, Qt::ToolTipRole).toString(), tree->viewport());
		QElapsedTimer t;
		t.start();
		while (t.elapsed() < 300)
			QApplication::processEvents(QEventLoop::AllEvents, 50);
		const QRect r = w.frameGeometry();
		const QString file = g_outDir + "/13_climate_tooltip.png";
		if (QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), 260).save(file))
			std::printf("%s\n", qPrintable(file));
		QToolTip::hideText();
	}
}


// *** Tool box and feature widgets ***

QWidget * formPage(const QString & caption, const QString & value) {
	// The page has no parent; the widget it is handed to has to take it over. Label and edit
	// become children of the page through its layout.
	QWidget * page = new QWidget;
	QVBoxLayout * l = new QVBoxLayout(page);
	l->addWidget(new QLabel(caption));
	QLineEdit * e = new QLineEdit(value);
	l->addWidget(e);
	l->addStretch();
	return page;
}

void toolBoxShot() {
	QWidget w;
	w.resize(900, 520);
	QHBoxLayout * row = new QHBoxLayout(&w);

	ToolBox * box = new ToolBox;
	box->addPage("Geometry", formPage("Floor area [m²]", "20.0"));
	box->addPage("Constructions", formPage("Outside walls", "3"));
	box->addPage("Windows and shading", formPage("Window area [m²]", "4.5"));
	box->addPage("Ventilation", formPage("Air change rate [1/h]", "0.5"));
	// Page indexes follow the order of the addPage() calls from 0, so 1 is Constructions, 2
	// Windows and shading, 3 Ventilation.
	box->setPageColor(1, QColor("#f0b030"));
	box->setPageToolTip(2, "Windows, their glazing and the movable shading in front of them.");
	box->setPageCheckable(3, true, "Ventilation on or off");
	box->setCurrentIndex(0);
	row->addWidget(box, 1);

	QWidget * right = new QWidget;
	QVBoxLayout * list = new QVBoxLayout(right);
	FeatureWidget * loads = new FeatureWidget(right, formPage("Internal loads: persons 2, equipment 240 W", "20.0"));
	loads->setTitle("Internal loads – office");
	FeatureWidget * heating = new FeatureWidget(right, nullptr, 1 | 2 | 4);
	heating->setTitle("Heating schedule");
	list->addWidget(loads);
	list->addWidget(heating);
	list->addStretch();
	// Equal stretch factors for both columns. Adding them to the layout also makes them children
	// of w, which deletes them at the end of the function.
	row->addWidget(right, 1);

	w.show();
	save(&w, "14_toolbox_feature");
}

} // namespace


int main(int argc, char * argv[]) {
	// Removes the options Qt itself understands from argc and argv, so the arguments are counted
	// only afterwards.
	QApplication app(argc, argv);
	// Unbuffered, so each path appears as soon as its picture is written and in the right order
	// with the messages on stderr.
	std::setvbuf(stdout, nullptr, _IONBF, 0);
	if (argc < 3) {
		std::fprintf(stderr, "usage: %s <output folder> <climate database folder>\n", argv[0]);
		return 2;
	}
	g_outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
	if (!QDir().mkpath(g_outDir)) {
		std::fprintf(stderr, "Cannot create folder '%s'.\n", argv[1]);
		return 1;
	}
	// settings of the widgets stay in the output folder, fresh for every run
	QDir(g_outDir + "/settings").removeRecursively();
	// Has to come before any widget creates its QSettings, as existing objects keep their path.
	QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, g_outDir + "/settings");
	// numbers as the application shows them: English, no group separators
	QLocale locale(QLocale::English, QLocale::UnitedStates);
	// 1402.9 is shown as "1402.9" instead of "1,402.9".
	locale.setNumberOptions(QLocale::OmitGroupSeparator);
	QLocale::setDefault(locale);
	// Set before the first widget exists, so that all shots share the same font size.
	QFont font = QApplication::font();
	font.setPointSize(9);
	QApplication::setFont(font);

	constructionShots();
	materialShot();
	reportShots();
	climateShot(QString::fromLocal8Bit(argv[2]));
	toolBoxShot();
	return 0;
}
