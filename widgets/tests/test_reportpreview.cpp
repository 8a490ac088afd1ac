// Report preview window: painting on show, settings edited in place, zoom, fonts, tool box
// width, print failures, writer choice and the PDF and document exports.

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolBox>
#include <QVBoxLayout>

#include <Pavix_Report.h>
#include <Pavix_ReportDocumentWriter.h>
#include <Pavix_ReportFrameBase.h>
#include <Pavix_ReportFrameBlocks.h>
#include <Pavix_ReportFrameItemBase.h>
#include <Pavix_ReportPreview.h>
#include <Pavix_ReportPreviewPageWidget.h>
#include <Pavix_ReportSettingsBase.h>

#include "AppSupportTestUtils.h"
#include "../../base/tests/common/PrivateDisk.h"

namespace {

// The test environment becomes the property of googletest, so nothing here deletes it.
// Initialising this variable registers it before the tests run, and widgets can only be created
// once a QApplication exists.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using namespace Pavix;

// Draws nothing and always takes a rectangle 300 high, so a frame holding it has something to lay
// out that does not depend on text or font metrics.
class BlockItem : public ReportFrameItemBase {
public:
	BlockItem() : ReportFrameItemBase(nullptr, 200, 0, 0, false) {}
protected:
	void drawItem(QPainter *, QPointF &) override {}
	void setCurrentRect() override { m_currentRect = QRectF(0, 0, m_width, 300); }
};

/*! A frame whose own figure cannot be drawn. */
class BadFigureFrame : public ReportFrameBase {
public:
	using ReportFrameBase::ReportFrameBase;
protected:
	// The size of 0 x 0 is what the document export reports as undrawable; the painting function
	// itself is present and merely does nothing.
	void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const override {
		blocks.push_back(pictureBlock(SemanticBlock::Chart, "Test", QString(), QSizeF(0, 0), nullptr,
									  [](QPainter *) {}, 0));
	}
};

/*! Records what the preview asks of the report; can fail while printing. */
class TestReport : public Report {
public:
	explicit TestReport(ReportSettingsBase * settings) : Report(settings, 9) {}
	// Cleans the frame list before creating frames, so that a repeated call replaces them and does
	// not add a second set. Since frames are made here, a change of m_badFigure counts from the
	// next rebuild on.
	void setReportData(ReportData * data) override {
		++m_dataCalls;
		m_lastData = data;
		cleanFrameList();
		createFrames();
	}
	// Both frames are registered under kind 2, the number that TestPage ties to its first check
	// box.
	void createFrames() override {
		ReportFrameBase * frame = new ReportFrameBase(this, textDocument());
		frame->addItem(new BlockItem);
		registerFrame(frame, 2);
		if (m_badFigure)
			registerFrame(new BadFigureFrame(this, textDocument()), 2);
	}
	// Counts the call and notes the font before anything can go wrong, so a print that throws is
	// counted as well. The hook runs while the preview is still waiting for this call, which lets
	// a test raise requests in the middle of a print.
	void print(QPrinter * printer, QFont font, Notification * notification) override {
		++m_printCalls;
		m_lastFont = font;
		if (m_duringPrint)
			m_duringPrint();
		// Thrown before the base class prints, so a failing print lays out nothing.
		if (!m_failText.empty())
			throw std::runtime_error(m_failText);
		Report::print(printer, font, notification);
	}
	int						m_printCalls = 0;
	int						m_dataCalls = 0;
	ReportData				*m_lastData = nullptr;
	QFont					m_lastFont;
	// Empty means that print() goes through; any other text is thrown as the exception's message.
	std::string				m_failText;
	std::function<void()>	m_duringPrint;
	bool					m_badFigure = false;
};

/*! Settings page with the check boxes of frame kinds 2 and 3. */
class TestPage : public ReportPreviewPageWidget {
public:
	// Ties each box to a frame kind in the preview, which from then on keeps box and settings in
	// step. The counter shows how often the preview hands settings to the page.
	explicit TestPage(ReportPreview * preview) : ReportPreviewPageWidget(preview) {
		QVBoxLayout * layout = new QVBoxLayout(this);
		m_box2 = new QCheckBox("Kind 2", this);
		m_box3 = new QCheckBox("Kind 3", this);
		layout->addWidget(m_box2);
		layout->addWidget(m_box3);
		m_preview->registerCheckBox(m_box2, 2);
		m_preview->registerCheckBox(m_box3, 3);
		connect(this, &ReportPreviewPageWidget::settingsChanged, [this]() { ++m_settingsChanged; });
	}
	void changed() { emit reportSettingsChanged(); }
	// Raises the signal without touching m_box2 or m_box3, so the page's own signal path is tested
	// apart from the path through registered check boxes.
	void switchKind(int kind, bool on) { emit visibilityChanged(kind, on); }
	ReportSettingsBase * settings() const { return m_settings; }
	QCheckBox	*m_box2;
	QCheckBox	*m_box3;
	int			m_settingsChanged = 0;
};

/*! Writer that always fails with a fixed message. */
class FailingWriter : public ReportDocumentWriter {
public:
	QString formatId() const override { return "fail"; }
	QString displayName() const override { return "Failing"; }
	QString fileFilter() const override { return "Failing file (*.fail)"; }
	QStringList fileExtensions() const override { return QStringList() << "fail"; }
	// Creates no file and reports failure through both channels, the return value and the text. A
	// caller may pass null for errorText when it does not want the message.
	bool write(const SemanticDocument &, const QString &, QString * errorText) const override {
		if (errorText != nullptr)
			*errorText = "Disk is full.";
		return false;
	}
};

// The order of the members matters: the preview is built from the addresses of report and data,
// and report from that of settings. Members are constructed in declaration order and destroyed in
// reverse, so the preview goes first, while what it points to still exists.
struct Fixture {
	Fixture() : report(&settings), preview(&report, &data, nullptr) {
		// A fixed font keeps the results independent of the desktop's default; several tests
		// expect this family or the size 10 again after a print.
		settings.m_reportFont = QFont("DejaVu Sans", 10);
	}
	// Looks a widget up by its object name and gives null if there is none, so the names used in
	// the tests must match those set in the window.
	template <typename T> T * child(const char * name) { return preview.findChild<T *>(name); }
	QPrintPreviewWidget * view() { return preview.findChild<QPrintPreviewWidget *>(); }
	ReportSettingsBase	settings;
	ReportData			data;
	TestReport			report;
	ReportPreview		preview;
};

/*! Runs action while answering the modal dialogs it opens, one handler per dialog in turn. */
void withModalDialogs(const std::function<void()> & action, std::vector<std::function<void(QWidget *)> > handlers) {
	size_t next = 0;
	QTimer timer;
	timer.setInterval(10);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		QWidget * modal = QApplication::activeModalWidget();
		// Waits while no dialog is open, and skips one that was already handled but has not closed
		// yet. A dialog beyond the last handler is left alone and keeps action() waiting, so the
		// list needs one entry for each dialog expected.
		if (modal == nullptr || modal->property("answered").toBool() || next >= handlers.size())
			return;
		// Marked before the handler runs, because the handler usually closes the dialog.
		modal->setProperty("answered", true); // a later dialog may reuse the address
		handlers[next++](modal);
	});
	timer.start();
	action();
	timer.stop();
	// Catches a dialog that never came: with two handlers and one dialog, next ends at 1 and the
	// check fails.
	EXPECT_EQ(next, handlers.size()) << "not every expected dialog was opened";
}

// The handler runs after this function has returned, so it keeps copies of both strings. An empty
// filter leaves the dialog's own choice; a path without a folder is taken relative to the folder
// the dialog shows.
std::function<void(QWidget *)> chooseFile(const QString & filter, const QString & path) {
	return [=](QWidget * w) {
		QFileDialog * dialog = qobject_cast<QFileDialog *>(w);
		ASSERT_NE(dialog, nullptr);
		if (!filter.isEmpty())
			dialog->selectNameFilter(filter);
		// typed like a user: selectFile() may be undone by the dialog's pending directory change
		QLineEdit * name = dialog->findChild<QLineEdit *>("fileNameEdit");
		// This line edit belongs to Qt's own file dialog. A native dialog has no such child, so
		// the window must not use one.
		ASSERT_NE(name, nullptr);
		name->setText(path);
		// accept() is protected in QFileDialog but public in QDialog; the call through the base
		// class is virtual and still reaches the override.
		static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept checks the chosen name
	};
}

/*! Chooses a file in the dialog w as chooseFile() does; the dialog asks within its accept()
	whether to replace the file, which a timer of its own answers with button (question gets
	the text). */
void chooseReplacing(QWidget * w, const QString & filter, const QString & path, QMessageBox::StandardButton button,
					 QString * question)
{
	// The timer in withModalDialogs() is still inside its handler at this point, and Qt does not
	// fire a timer again while its slot is running. The question box therefore needs a second
	// timer.
	QTimer answer;
	QObject::connect(&answer, &QTimer::timeout, [&]() {
		// Until the question appears, the active modal widget is the file dialog; the cast then
		// gives null and the timer tries again 10 ms later.
		if (QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
			// Stopped before the click so that the box is answered only once.
			answer.stop();
			*question = box->text();
			box->button(button)->click();
		}
	});
	answer.start(10);
	// Returns only after accept() has finished, question included. That is why the timer can live
	// on the stack and the caller can read question right afterwards.
	chooseFile(filter, path)(w);
}

// Only the pointers are copied, so the variables behind them must outlive the action that opens
// the box. They are written before the box is closed.
std::function<void(QWidget *)> answerBox(QString * title, QString * text, QMessageBox::Icon * icon) {
	return [=](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr);
		*title = box->windowTitle();
		*text = box->text();
		*icon = box->icon();
		box->done(QMessageBox::Ok);
	};
}

// Gives an empty array for a file that cannot be opened as well as for an empty one; tests that
// need to tell them apart ask QFile::exists().
QByteArray readAll(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// *** Showing and painting ***

TEST(ReportPreview, ShowPaintsOnceAfterBoxesShowSettings) {
	struct Case { std::set<int> ids; bool pageNumbers; bool box2; bool box3; };
	// Id 0 stands behind the header box, 1 behind the footer box, 2 and 3 behind the page's boxes.
	// With {1, 2} the header is off, the footer on, Kind 2 on and Kind 3 off. Every set contains
	// 1, which is why the footer is expected to be checked throughout.
	const Case cases[] = {
		{{0, 1}, true, false, false},
		{{1, 2}, false, true, false},
		{{0, 1, 2, 3}, true, true, true},
	};
	for (const Case & c : cases) {
		Fixture f;
		f.settings.m_frameIds = c.ids;
		f.settings.m_pageNumbersVisible = c.pageNumbers;
		f.preview.set("Head", "unused", "Foot", "Report of the room");
		TestPage * page = new TestPage(&f.preview);
		f.preview.addPage("Frames", page);
		EXPECT_EQ(page->settings(), &f.settings);
		// Adding the page passes the settings to it once, and the next check on the print count
		// shows that this alone prints nothing.
		EXPECT_EQ(page->m_settingsChanged, 1);
		std::vector<int> progress;
		QObject::connect(&f.preview, &ReportPreview::progress, [&](int v) { progress.push_back(v); });
		EXPECT_EQ(f.report.m_printCalls, 0);

		f.preview.show();
		// Setting the boxes from the settings toggles them, and each toggle could ask for a
		// repaint. A count of exactly 1 shows that they are set before the preview reacts to them.
		EXPECT_EQ(f.report.m_printCalls, 1);
		EXPECT_EQ(f.report.m_dataCalls, 1);
		EXPECT_EQ(f.report.m_lastData, &f.data);
		EXPECT_EQ(progress, std::vector<int>{0});
		EXPECT_EQ(f.report.headerFrame().headerText(), QString("Head"));
		EXPECT_EQ(f.preview.windowTitle(), QString("Report of the room"));

		QCheckBox * header = f.child<QCheckBox>("checkBoxHeader");
		QCheckBox * footer = f.child<QCheckBox>("checkBoxFooter");
		EXPECT_TRUE(header->isHidden() && footer->isHidden());
		EXPECT_EQ(header->isChecked(), c.ids.count(0) == 1);
		EXPECT_TRUE(footer->isChecked());
		EXPECT_EQ(f.child<QCheckBox>("checkBoxPageNumbers")->isChecked(), c.pageNumbers);
		EXPECT_EQ(page->m_box2->isChecked(), c.box2);
		EXPECT_EQ(page->m_box3->isChecked(), c.box3);
		// The settings must still hold what the case put in: filling the boxes must not write a
		// half-updated state back.
		EXPECT_EQ(f.settings.hasFrameId(2), c.box2);
		EXPECT_EQ(f.settings.hasFrameId(3), c.box3);
		EXPECT_EQ(f.report.m_printCalls, 1);
		EXPECT_EQ(f.report.m_lastFont.pointSize(), 10);
	}
}

TEST(ReportPreview, SettingsChangesRepaintOnlyWhenReady) {
	Fixture f;
	TestPage * page = new TestPage(&f.preview);
	f.preview.addPage("Frames", page);
	f.settings.m_frameIds = {0, 1, 2, 3};

	// hidden: changes reach the settings but paint nothing
	page->changed();
	page->switchKind(3, false);
	EXPECT_FALSE(f.settings.hasFrameId(3));
	EXPECT_EQ(f.report.m_printCalls, 0);
	// Put back directly, without a signal, so that the shown part starts with both kinds visible.
	f.settings.m_frameIds.insert(3);

	f.preview.show();
	ASSERT_EQ(f.report.m_printCalls, 1);
	// From here each single change must cost exactly one print, which takes the count from 1 after
	// show() to 6 after the page number box.
	page->m_box2->setChecked(false);
	EXPECT_FALSE(f.settings.hasFrameId(2));
	EXPECT_EQ(f.report.m_printCalls, 2);
	page->m_box2->setChecked(true);
	EXPECT_TRUE(f.settings.hasFrameId(2));
	EXPECT_EQ(f.report.m_printCalls, 3);
	page->switchKind(3, false);
	EXPECT_FALSE(f.settings.hasFrameId(3));
	EXPECT_EQ(f.report.m_printCalls, 4);
	page->changed();
	EXPECT_EQ(f.report.m_printCalls, 5);
	f.child<QCheckBox>("checkBoxPageNumbers")->setChecked(false);
	EXPECT_FALSE(f.settings.m_pageNumbersVisible);
	EXPECT_EQ(f.report.m_printCalls, 6);

	// requests raised while the report prints are ignored
	f.report.m_duringPrint = [&]() { page->changed(); f.preview.updatePreview(); };
	// The outer request prints once, and the two raised from inside that print add nothing, so 6
	// becomes 7. Without that rule each nested print would run the hook again and the recursion
	// would not end.
	f.preview.updatePreview();
	EXPECT_EQ(f.report.m_printCalls, 7);
	f.report.m_duringPrint = nullptr;
}

TEST(ReportPreview, FailedPrintIsLoggedAndStopsRepaintsUntilShownAgain) {
	apptest::CapturingMessageHandler log;
	Fixture f;
	int progress = 0;
	QObject::connect(&f.preview, &ReportPreview::progress, [&](int) { ++progress; });
	f.report.m_failText = "frame broken";
	f.preview.show();
	EXPECT_EQ(f.report.m_printCalls, 1);
	EXPECT_EQ(progress, 0);
	// An assertion, not an expectation, because the next lines call back() on the entries, which
	// is undefined for an empty vector.
	ASSERT_EQ(log.count(ZEP::MT_ERROR), 1);
	// The text is a fixed first line, then the exception's message, then an exclamation mark.
	EXPECT_EQ(log.m_entries.back().text, std::string("Error while printing report.\nframe broken!"));
	EXPECT_EQ(log.m_entries.back().functionId, std::string("[ReportPreview::printReport]"));
	EXPECT_EQ(log.m_entries.back().verbosity, 1);

	// A print would succeed from now on, so the unchanged count of 1 shows that the preview itself
	// holds back after the failure. Hiding and showing the window lifts that, and the progress
	// signal confirms a completed print.
	f.report.m_failText.clear();
	f.preview.updatePreview();
	f.child<QCheckBox>("checkBoxPageNumbers")->toggle();
	EXPECT_EQ(f.report.m_printCalls, 1);

	f.preview.hide();
	f.preview.show();
	EXPECT_EQ(f.report.m_printCalls, 2);
	EXPECT_EQ(progress, 1);
}

TEST(ReportPreview, PrintAndPageSetupDialogs) {
	Fixture f;
	f.preview.show();
	ASSERT_EQ(f.report.m_printCalls, 1);
	auto reject = [](QWidget * w) { static_cast<QDialog *>(w)->reject(); };
	// Leaving the print dialog by cancel does not print again, whereas the page setup dialog is
	// followed by a repaint even when it is rejected.
	withModalDialogs([&]() { f.child<QPushButton>("pushButtonPrint")->click(); }, {reject});
	EXPECT_EQ(f.report.m_printCalls, 1);
	withModalDialogs([&]() { f.child<QPushButton>("pushButtonPageSetup")->click(); }, {reject});
	EXPECT_EQ(f.report.m_printCalls, 2);
}

// *** Zoom, fonts, tool box ***

TEST(ReportPreview, ZoomButtonsAndModes) {
	Fixture f;
	f.preview.show();
	QComboBox * zoom = f.child<QComboBox>("comboBoxZoomOptions");
	QPrintPreviewWidget * view = f.view();
	ASSERT_NE(view, nullptr);
	ASSERT_EQ(zoom->count(), 3);
	EXPECT_EQ(zoom->itemText(2), QString("Custom Zoom"));
	EXPECT_EQ(zoom->currentIndex(), 0);
	EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitInView);

	// The fitted factor depends on the size of the window, so the test compares ratios and not
	// absolute values.
	const double before = view->zoomFactor();
	f.child<QPushButton>("pushButtonZoomIn")->click();
	EXPECT_EQ(zoom->currentIndex(), 2);
	EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::CustomZoom);
	EXPECT_NEAR(view->zoomFactor() / before, 1.1, 1e-9);
	f.child<QPushButton>("pushButtonZoomOut")->click();
	// One step in and two steps out give 1.1 / 1.1 / 1.1, that is 1 / 1.1 or about 0.909 of the
	// starting factor.
	f.child<QPushButton>("pushButtonZoomOut")->click();
	EXPECT_NEAR(view->zoomFactor() / before, 1 / 1.1, 1e-9);

	zoom->setCurrentIndex(1);
	EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
	zoom->setCurrentIndex(0);
	EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitInView);
}

TEST(ReportPreview, FontFamilyAndSize) {
	Fixture f;
	QComboBox * sizes = f.child<QComboBox>("comboBoxFontSize");
	QFontDatabase db;
	const QList<int> listed = db.pointSizes("DejaVu Serif");
	ASSERT_FALSE(listed.isEmpty());

	// a size the family does not list stays the font's size
	f.settings.m_reportFont = QFont("DejaVu Sans", 13);
	// Called directly on a hidden window. Filling the size box must not move the font to a
	// neighbouring size that the family does list.
	f.preview.setFontSizes(f.settings.m_reportFont);
	EXPECT_EQ(sizes->currentData().toInt(), 13);
	EXPECT_EQ(sizes->currentText(), QString("13"));
	EXPECT_EQ(f.settings.m_reportFont.pointSize(), 13);

	f.preview.show();
	ASSERT_EQ(f.report.m_printCalls, 1);
	QFontComboBox * family = f.child<QFontComboBox>("fontComboBoxFont");
	family->setCurrentFont(QFont("DejaVu Serif"));
	EXPECT_EQ(f.settings.m_reportFont.family(), QString("DejaVu Serif"));
	// A new family also refills the size box, whose index changes could each cause a print; the
	// whole change must still cost just one.
	EXPECT_EQ(f.report.m_printCalls, 2); // one layout for the whole change
	const int familySize = f.settings.m_reportFont.pointSize();
	EXPECT_EQ(sizes->currentData().toInt(), familySize);
	QList<int> inBox;
	for (int i = 0; i < sizes->count(); ++i)
		inBox << sizes->itemData(i).toInt();
	// Checked in this direction only, since the box may also hold a size that the family does not
	// list, such as the 13 above.
	for (int s : listed)
		EXPECT_TRUE(inBox.contains(s)) << s;

	const int index = sizes->findData(listed.last());
	ASSERT_GE(index, 0);
	const QFont beforeSize = f.settings.m_reportFont;
	sizes->setCurrentIndex(index);
	// The expected font is a copy with nothing but the point size changed, so the comparison also
	// notices if choosing a size loses another property of the font.
	QFont expected = beforeSize;
	expected.setPointSize(listed.last());
	EXPECT_EQ(f.settings.m_reportFont, expected);
	EXPECT_EQ(f.report.m_printCalls, 3);
	EXPECT_EQ(f.report.m_lastFont.pointSize(), listed.last());
}

TEST(ReportPreview, ToolBoxWidthIsLimitedByWindowWidth) {
	// expected 0: narrower than the limit, wide enough for the content and the margin
	struct Case { int windowWidth; int contentWidth; int expected; };
	// Content of 2000 always exceeds the limit, so the first three rows show the limit itself: 360
	// for windows of 1000 and 1082, 400 for 1200. In the last row the content of 300 decides.
	const Case cases[] = {
		{1200, 2000, 400},
		{1000, 2000, 360},
		{1082, 2000, 360},
		{1200, 300, 0},
	};
	for (const Case & c : cases) {
		Fixture f;
		// The width is read straight after addPage() without showing the window, so the window
		// needs its size before the page is added.
		f.preview.resize(c.windowWidth, 700);
		TestPage * page = new TestPage(&f.preview);
		QWidget * wide = new QWidget(page);
		wide->setMinimumWidth(c.contentWidth);
		// The cast relies on the QVBoxLayout that TestPage creates in its constructor.
		static_cast<QVBoxLayout *>(page->layout())->addWidget(wide);
		f.preview.addPage("Wide", page);
		const int width = f.child<QToolBox>("toolBox")->minimumWidth();
		if (c.expected > 0) {
			EXPECT_EQ(width, c.expected) << c.windowWidth;
		}
		else {
			// Content of 300 plus a margin of 18 needs at least 318, and the result must stay
			// below the limit of 400.
			EXPECT_GE(width, c.contentWidth + 18);
			EXPECT_LT(width, 400);
		}
	}
}

// *** Export ***

TEST(ReportPreview, WriterChoiceAndFilePath) {
	Fixture f;
	struct Case { const char * filter; const char * path; const char * writer; const char * adjusted; };
	// A known extension in the path outranks the filter, whatever its case: "/t/report.adoc" under
	// the PDF filter goes to asciidoc. An unknown one such as ".txt" leaves the choice to the
	// filter. A null writer means that no document writer fits.
	const Case cases[] = {
		{"AsciiDoc file (*.adoc)", "/t/report", "asciidoc", "/t/report.adoc"},
		{"AsciiDoc file (*.adoc)", "/t/report.txt", "asciidoc", "/t/report.txt"},
		{"Pdf file (*.pdf)", "/t/report.adoc", "asciidoc", "/t/report.adoc"},
		{"Pdf file (*.pdf)", "/t/REPORT.ADOC", "asciidoc", "/t/REPORT.ADOC"},
		{"Pdf file (*.pdf)", "/t/page", nullptr, nullptr},
		{"Pdf file (*.pdf)", "/t/page.xyz", nullptr, nullptr},
		{"HTML file (*.html *.htm)", "/t/r", "html", "/t/r.html"},
		{"Web page (*.HTM)", "/t/r", "html", "/t/r.HTM"},
		{"Something else", "/t/r.odt", "odt", "/t/r.odt"},
		{"", "/t/r", nullptr, nullptr},
	};
	for (const Case & c : cases) {
		ReportDocumentWriter * w = f.preview.semanticDocumentWriter(c.filter, c.path);
		if (c.writer == nullptr) {
			EXPECT_EQ(w, nullptr) << c.filter << " " << c.path;
			continue;
		}
		ASSERT_NE(w, nullptr) << c.filter << " " << c.path;
		EXPECT_EQ(w->formatId(), QString(c.writer)) << c.filter << " " << c.path;
		// An extension is added only to a path that has none, and as the filter spells it, so
		// "*.HTM" turns "/t/r" into "/t/r.HTM". An existing one stays, even ".txt" for AsciiDoc.
		EXPECT_EQ(f.preview.adjustedExportFilePath(c.path, c.filter, *w), QString(c.adjusted));
	}
	// no extension in the filter: the writer's preferred one
	ReportDocumentWriter * odt = f.preview.semanticDocumentWriter("", "/t/x.odt");
	ASSERT_NE(odt, nullptr);
	EXPECT_EQ(f.preview.adjustedExportFilePath("/t/x", "No pattern", *odt), QString("/t/x.odt"));
}

TEST(ReportPreview, ExportThroughDialog) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString d = dir.path() + "/";
	struct Case { const char * filter; const char * name; const char * written; bool pdf; const char * title; };
	// A null title means that no message box follows, as with a successful PDF. A null written
	// name means that the export fails. Six rows thus leave five files, the number that the check
	// at the end of the test expects.
	const Case cases[] = {
		{"AsciiDoc file (*.adoc)", "report", "report.adoc", false, "AsciiDoc export"},
		{"AsciiDoc file (*.adoc)", "notes.txt", "notes.txt", false, "AsciiDoc export"},
		{"Pdf file (*.pdf)", "chosen.adoc", "chosen.adoc", false, "AsciiDoc export"},
		{"Pdf file (*.pdf)", "page", "page.pdf", true, nullptr},
		{"Pdf file (*.pdf)", "page.xyz", "page.xyz", true, nullptr},
		{"Failing file (*.fail)", "broken", nullptr, false, "Failing export failed"},
	};
	Fixture f;
	f.preview.registerDocumentWriter(new FailingWriter);
	f.preview.show();
	for (const Case & c : cases) {
		QString title, text;
		QMessageBox::Icon icon = QMessageBox::NoIcon;
		std::vector<std::function<void(QWidget *)> > handlers{chooseFile(c.filter, d + c.name)};
		// Added only where a box is expected, because withModalDialogs() fails if a handler is
		// left over.
		if (c.title != nullptr)
			handlers.push_back(answerBox(&title, &text, &icon));
		withModalDialogs([&]() { f.child<QPushButton>("pushButtonExportPage")->click(); }, handlers);
		if (c.written == nullptr) {
			EXPECT_EQ(icon, QMessageBox::Critical);
			EXPECT_EQ(text, QString("Disk is full."));
			// The writer's extension is appended to "broken", so this is the name under which a
			// file would have appeared.
			EXPECT_FALSE(QFile::exists(d + c.name + ".fail"));
		}
		else {
			const QByteArray content = readAll(d + c.written);
			ASSERT_FALSE(content.isEmpty()) << c.written;
			EXPECT_EQ(content.startsWith("%PDF"), c.pdf) << c.written;
			if (c.title != nullptr) {
				EXPECT_EQ(icon, QMessageBox::Information);
				EXPECT_EQ(text, QString("Export to file '%1' successful.").arg(d + c.written));
			}
		}
		if (c.title != nullptr) {
			EXPECT_EQ(title, QString(c.title)) << c.name;
		}
	}
	// the window stays usable
	const int prints = f.report.m_printCalls;
	f.preview.updatePreview();
	EXPECT_EQ(f.report.m_printCalls, prints + 1);
	// nothing but the chosen files was left behind
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
}

// The export dialog is a save dialog in the folder the window was given: a name typed without
// extension gets the chosen type's before the dialog looks for the file, so it asks before it
// replaces one, and a "no" leaves the file as it was. Writing the PDF starts there too. A
// figure that cannot be drawn makes the export fail with a message.
TEST(ReportPreview, ExportDialogSavesInTheExportFolderAndAsksBeforeReplacing) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString folder = dir.path() + "/project";
	ASSERT_TRUE(QDir().mkpath(folder));
	Fixture f;
	f.preview.setExportDirectory(folder);
	f.preview.show();
	QString title, text;
	QMessageBox::Icon icon = QMessageBox::NoIcon;
	// A failed assertion leaves only this lambda, and the handler that called it carries on.
	auto check = [&](QWidget * w, const char * caption) {
		QFileDialog * dialog = qobject_cast<QFileDialog *>(w);
		ASSERT_NE(dialog, nullptr);
		EXPECT_EQ(dialog->windowTitle(), QString(caption));
		EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
		// chooseFile() and chooseReplacing() work on child widgets that only Qt's own dialog has.
		EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
		EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(folder).absolutePath());
	};
	withModalDialogs([&]() { f.child<QPushButton>("pushButtonExportPage")->click(); }, {[&](QWidget * w) {
		check(w, "Export file");
		EXPECT_EQ(qobject_cast<QFileDialog *>(w)->nameFilters(),
				  QStringList({"Pdf file (*.pdf)", "AsciiDoc file (*.adoc)", "HTML file (*.html *.htm)",
							   "OpenDocument Text file (*.odt)"}));
		chooseFile("AsciiDoc file (*.adoc)", "report")(w); // typed in the dialog's folder
	}, answerBox(&title, &text, &icon)});
	EXPECT_EQ(text, "Export to file '" + folder + "/report.adoc' successful.");
	ASSERT_TRUE(QFile::exists(folder + "/report.adoc"));
	// A second export could produce the same bytes as the first and go unnoticed. Replacing the
	// content with "kept" makes any rewrite visible.
	QFile mark(folder + "/report.adoc");
	ASSERT_TRUE(mark.open(QIODevice::WriteOnly) && mark.write("kept") == 4);
	mark.close();

	// the same name again: asked, declined, cancelled
	QString question;
	withModalDialogs([&]() { f.child<QPushButton>("pushButtonExportPage")->click(); }, {[&](QWidget * w) {
		// The name is typed without its extension, so the question can only come if ".adoc" was
		// added before the dialog looked for an existing file.
		chooseReplacing(w, "AsciiDoc file (*.adoc)", folder + "/report", QMessageBox::No, &question);
		EXPECT_TRUE(w->isVisible()) << "the dialog stays open after a no";
		// After a no the dialog is still open, and the click on the button would not return unless
		// it is closed here.
		qobject_cast<QFileDialog *>(w)->reject();
	}});
	EXPECT_TRUE(question.contains("report.adoc")) << question.toStdString();
	EXPECT_EQ(readAll(folder + "/report.adoc"), QByteArray("kept"));

	withModalDialogs([&]() { f.child<QPushButton>("pushButtonWritePdf")->click(); }, {[&](QWidget * w) {
		check(w, "Export PDF");
		// the PDF filter of the page export, named as there
		EXPECT_EQ(qobject_cast<QFileDialog *>(w)->nameFilters(), QStringList({"Pdf file (*.pdf)"}));
		chooseFile(QString(), "report")(w);
	}});
	const QByteArray pdf = readAll(folder + "/report.pdf");
	ASSERT_TRUE(pdf.startsWith("%PDF"));
	question.clear();
	withModalDialogs([&]() { f.child<QPushButton>("pushButtonWritePdf")->click(); }, {[&](QWidget * w) {
		chooseReplacing(w, QString(), "report", QMessageBox::No, &question);
		qobject_cast<QFileDialog *>(w)->reject();
	}});
	EXPECT_TRUE(question.contains("report.pdf")) << question.toStdString();
	// Compared inside EXPECT_TRUE so that a mismatch does not print two whole PDF files.
	EXPECT_TRUE(readAll(folder + "/report.pdf") == pdf);

	// a figure that cannot be drawn: the export fails and says so
	f.report.m_badFigure = true;
	withModalDialogs([&]() { f.child<QPushButton>("pushButtonExportPage")->click(); },
					 {chooseFile("HTML file (*.html *.htm)", folder + "/figure"), answerBox(&title, &text, &icon)});
	EXPECT_EQ(icon, QMessageBox::Critical);
	EXPECT_EQ(title, QString("HTML export failed"));
	EXPECT_EQ(text, QString("A figure of 0 x 0 pixels could not be drawn for the export."));
	EXPECT_FALSE(QFile::exists(folder + "/figure.html"));
}

// Every export of the window onto a full disk of the test's own: a box that names the file and
// the cause, and the earlier export stays byte for byte.
TEST(ReportPreview, ExportsOnAFullDiskKeepTheEarlierFiles) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString diskDir = dir.path() + "/disk";
	ASSERT_TRUE(QDir().mkpath(diskDir));
	MV_MOUNT_PRIVATE_DISK(disk, diskDir.toStdString(), 1024);
	Fixture f;
	f.preview.show();
	struct Case { const char * button; const char * filter; const char * name; const char * title; bool pdf; };
	const Case cases[] = {
		{"pushButtonExportPage", "AsciiDoc file (*.adoc)", "report.adoc", "AsciiDoc export failed", false},
		{"pushButtonExportPage", "HTML file (*.html *.htm)", "report.html", "HTML export failed", false},
		{"pushButtonExportPage", "OpenDocument Text file (*.odt)", "report.odt", "OpenDocument Text export failed", false},
		{"pushButtonExportPage", "Pdf file (*.pdf)", "page.pdf", "Export PDF", true},
		{"pushButtonWritePdf", "", "report.pdf", "Export PDF", true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const QString file = diskDir + "/" + c.name;
		QString title, text;
		QMessageBox::Icon icon = QMessageBox::NoIcon;
		// an earlier export (the documents say that it worked), then the same one on a full disk
		std::vector<std::function<void(QWidget *)> > handlers{chooseFile(c.filter, file)};
		// A successful PDF export shows no box, whereas a document export announces its success.
		if (!c.pdf)
			handlers.push_back(answerBox(&title, &text, &icon));
		withModalDialogs([&]() { f.child<QPushButton>(c.button)->click(); }, handlers);
		const QByteArray earlier = readAll(file);
		ASSERT_FALSE(earlier.isEmpty());
		// Filled only after the first export is in place, so that the second one fails while it
		// has something to preserve.
		ASSERT_TRUE(disk.fill());
		handlers = {[&](QWidget * w) {
			QString question;
			// Answered with yes, so the export really starts to replace the file and meets the
			// full disk.
			chooseReplacing(w, c.filter, file, QMessageBox::Yes, &question);
			EXPECT_FALSE(question.isEmpty()) << "no question before the file was replaced";
		}, answerBox(&title, &text, &icon)};
		withModalDialogs([&]() { f.child<QPushButton>(c.button)->click(); }, handlers);
		EXPECT_EQ(title, QString(c.title));
		// The cause in brackets is the system's own text for ENOSPC, which varies with platform
		// and language, so it is built here by the same call and not spelled out.
		EXPECT_EQ(text, "Cannot write file '" + file + "': the disk is full ("
						+ QString::fromLocal8Bit(std::strerror(ENOSPC)) + ").");
		EXPECT_EQ(icon, QMessageBox::Critical);
		EXPECT_TRUE(readAll(file) == earlier) << readAll(file).size() << " bytes, earlier " << earlier.size();
		// Frees the space again; otherwise the first export of the next case would fail.
		disk.unfill();
	}
}

TEST(ReportPreview, ExportedPageIsLaidOutInTheReportFont) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	Fixture f;
	// a window font unlike the report font: a page laid out in it would wrap elsewhere
	f.preview.setFont(QFont("DejaVu Serif", 7));
	f.preview.show();
	withModalDialogs([&]() { f.child<QPushButton>("pushButtonExportPage")->click(); },
					 {chooseFile("Pdf file (*.pdf)", dir.path() + "/page")});
	ASSERT_TRUE(readAll(dir.path() + "/page.pdf").startsWith("%PDF"));
	// Read after the export, when the document still carries the font it was laid out in. It must
	// be the report font from the fixture and not the window font set above.
	const QFont used = f.report.textDocument()->defaultFont();
	EXPECT_EQ(used.family(), QString("DejaVu Sans"));
	EXPECT_EQ(used.pointSize(), 10);
}

TEST(ReportPreview, WritePdfIsA4RegardlessOfPageSetup) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	Fixture f;
	f.preview.show();
	// The changes go straight to the printer that the dialog was given, so they persist although
	// the dialog is rejected. A PDF that followed them would be an A3 page on its side.
	withModalDialogs([&]() { f.child<QPushButton>("pushButtonPageSetup")->click(); }, {[](QWidget * w) {
		QPageSetupDialog * dialog = qobject_cast<QPageSetupDialog *>(w);
		ASSERT_NE(dialog, nullptr);
		dialog->printer()->setPageSize(QPageSize(QPageSize::A3));
		dialog->printer()->setPageOrientation(QPageLayout::Landscape);
		dialog->reject();
	}});
	// Taken after the page setup, which itself causes a print.
	const int prints = f.report.m_printCalls;
	withModalDialogs([&]() { f.child<QPushButton>("pushButtonWritePdf")->click(); },
					 {chooseFile(QString(), dir.path() + "/out")});
	EXPECT_EQ(f.report.m_printCalls, prints + 1);
	const QByteArray pdf = readAll(dir.path() + "/out.pdf");
	ASSERT_TRUE(pdf.startsWith("%PDF"));
	// A4 portrait in points
	const int at = pdf.indexOf("/MediaBox [");
	ASSERT_GE(at, 0);
	// "/MediaBox [" has 11 characters, so the numbers start at at + 11 and run up to the closing
	// bracket. The four values are left, bottom, right and top.
	const QList<QByteArray> box = pdf.mid(at + 11, pdf.indexOf(']', at) - at - 11).simplified().split(' ');
	ASSERT_EQ(box.size(), 4);
	// A4 is 210 x 297 mm; at 72 points to 25.4 mm that makes about 595.3 x 841.9 points, hence the
	// tolerance of 1.
	EXPECT_NEAR(box[2].toDouble(), 595, 1);
	EXPECT_NEAR(box[3].toDouble(), 842, 1);
	const double mm = f.report.pixelsPerMM();
	// The margins are kept in pixels, so dividing by the pixels per millimetre turns them into
	// millimetres, 20 on the left and at the top.
	EXPECT_NEAR(f.report.pageMargins().left() / mm, 20, 0.5);
	EXPECT_NEAR(f.report.pageMargins().top() / mm, 20, 0.5);

	// a print that fails leaves no file and says so, and the next export prints again
	apptest::CapturingMessageHandler log;
	f.report.m_failText = "no data";
	QString title, text;
	QMessageBox::Icon icon = QMessageBox::NoIcon;
	withModalDialogs([&]() { f.child<QPushButton>("pushButtonWritePdf")->click(); },
					 {chooseFile(QString(), dir.path() + "/failed.pdf"), answerBox(&title, &text, &icon)});
	EXPECT_FALSE(QFile::exists(dir.path() + "/failed.pdf"));
	EXPECT_EQ(log.count(ZEP::MT_ERROR), 1);
	EXPECT_EQ(title, QString("Export PDF"));
	EXPECT_EQ(text, "The file '" + dir.path() + "/failed.pdf' was not written: the report could not be printed. "
					"Details are in the log file.");
	EXPECT_EQ(icon, QMessageBox::Critical);
	// Unlike the repaints of the preview, which stop after a failure until the window is shown
	// again, a PDF export prints anew on the next click.
	f.report.m_failText.clear();
	withModalDialogs([&]() { f.child<QPushButton>("pushButtonWritePdf")->click(); },
					 {chooseFile(QString(), dir.path() + "/again.pdf")});
	EXPECT_TRUE(readAll(dir.path() + "/again.pdf").startsWith("%PDF"));
	// Only out.pdf and again.pdf may remain. Hidden files are counted too, so a leftover temporary
	// file of the failed export would show up.
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

} // namespace
