/*
 * Lays registered frames out on pages, then paints those pages or turns them into a semantic
 * document. updateFrames() is the centre: it measures each visible frame, splits those that do not
 * fit and records every placement in m_frameInfos, which paintPage() and semanticDocument() then
 * read. Visibility, font, paint device and page geometry must be set before it runs, since all of
 * them change the measured heights or the space available. print() expects the frames to be
 * registered already, while semanticDocument() creates them anew.
 */
#include "Pavix_Report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

#include "Pavix_Logger.h"
#include "Pavix_ReportFrameBase.h"
#include "Pavix_ReportSettingsBase.h"

namespace Pavix {

static QString fontFamilyOf(const ReportSettingsBase * settings) {
	return settings != nullptr ? settings->m_fontFamily : QString("SansSerif");
}


Report::Report(ReportSettingsBase * settings, int fontPointSize) :
	m_textDocument(new QTextDocument),
	m_settings(settings),
	m_textProperties(fontFamilyOf(settings), fontPointSize, m_textDocument.get(), nullptr, TextProperties::LineHeight),
	m_pixelsPerMM(1.0),
	m_pageSize(-1, -1),
	m_pageMargins(0, 0, 0, 0),
	m_pageCount(0),
	m_showPageNumbers(false),
	m_headerFrame(this, m_textDocument.get()),
	m_footerFrame(this, m_textDocument.get()),
	m_headerRect(),
	m_footerRect(),
	m_semanticExport(false),
	m_drawItemRect(false)
{
	QTextOption option = m_textDocument->defaultTextOption();
	option.setWrapMode(QTextOption::WordWrap);
	m_textDocument->setDefaultTextOption(option);
}


Report::~Report() {
	cleanFrameList();
}


// Without settings the frame starts visible. A null frame ends the program.
void Report::registerFrame(ReportFrameBase * newFrame, int kind) {
	if (newFrame == nullptr)
		qFatal("Report::registerFrame: assertion 'newFrame != nullptr' failed");
	newFrame->m_hidden = m_settings != nullptr && !m_settings->hasFrameId(kind);
	newFrame->setDrawItemRect(m_drawItemRect);
	m_frames.emplace_back(kind, std::unique_ptr<ReportFrameBase>(newFrame));
}


// The layout entries hold raw pointers to the frames, so both lists must be emptied together.
void Report::cleanFrameList() {
	m_frames.clear();
	m_frameInfos.clear();
}


// Shows the frame whatever the settings say; an override can return visible to follow them.
bool Report::hasSpecialVisibility(ReportFrameBase * /*frame*/, int /*kind*/, bool /*visible*/) {
	return true;
}


std::set<int> Report::frameKinds() const {
	std::set<int> kinds;
	for (const KindAndFrame & f : m_frames)
		kinds.insert(f.first);
	return kinds;
}


std::vector<ReportFrameBase *> Report::frameByKind(int kind) const {
	std::vector<ReportFrameBase *> frames;
	for (const KindAndFrame & f : m_frames)
		if (f.first == kind)
			frames.push_back(f.second.get());
	return frames;
}


std::vector<ReportFrameBase *> Report::framesbyType(int kind) {
	return frameByKind(kind);
}


// Index of the last layout entry; an empty layout gives 0 too, so the result alone does not prove
// that an entry exists.
size_t Report::currentFrameIndex() const {
	return m_frameInfos.empty() ? 0 : m_frameInfos.size() - 1;
}


int Report::framePage(size_t index) const {
	return index < m_frameInfos.size() ? m_frameInfos[index].page : 0;
}


// The first entry of the kind decides, so for a split frame this is the page of its first part.
int Report::frameKindPage(int kind) const {
	for (const FrameInfo & info : m_frameInfos)
		if (info.kind == kind)
			return info.page;
	return 0;
}


void Report::setDocumentFont(QFont font) {
	m_textDocument->setDefaultFont(font);
}


void Report::setHeaderFooterData(const QString & headerText, const QString & footerText,
								 const QString & headerText2, const QPixmap & logo)
{
	m_headerFrame.setHeaderData(headerText2, headerText, logo);
	m_footerFrame.setFooterData(footerText);
}


void Report::setHeaderVisible(bool visible) {
	m_headerFrame.m_hidden = !visible;
}


void Report::setFooterVisible(bool visible) {
	m_footerFrame.m_hidden = !visible;
}


void Report::setFrameVisibility(ReportFrameBase * frame, bool visible) {
	for (const KindAndFrame & f : m_frames) {
		if (f.second.get() == frame) {
			frame->m_hidden = !visible;
			return;
		}
	}
}


void Report::setFrameVisibility(const std::set<int> & kinds, bool visible) {
	for (const KindAndFrame & f : m_frames)
		if (kinds.count(f.first) > 0)
			f.second->m_hidden = !visible;
}


// A single frame follows the settings directly; with several of one kind, hasSpecialVisibility()
// decides for each of them.
void Report::setFramesVisibility(int kind) {
	const bool visible = m_settings != nullptr && m_settings->hasFrameId(kind);
	const std::vector<ReportFrameBase *> frames = frameByKind(kind);
	if (frames.size() == 1) {
		frames.front()->m_hidden = !visible;
	}
	else {
		for (ReportFrameBase * frame : frames)
			frame->m_hidden = !hasSpecialVisibility(frame, kind, visible);
	}
}


// Without settings the flags stay as they were. A change takes effect on positions only with the
// next updateFrames().
void Report::updateVisibility() {
	if (m_settings == nullptr)
		return;
	setHeaderVisible(m_settings->hasFrameId(0));
	setFooterVisible(m_settings->hasFrameId(1));
	m_showPageNumbers = m_settings->m_pageNumbersVisible;
	const int n = m_settings->frameTypeNumber();
	// Settings that know no frame types cannot hide any, so all registered frames are shown.
	if (n <= 0) {
		for (const KindAndFrame & f : m_frames)
			f.second->m_hidden = false;
		return;
	}
	// Ids 0 and 1 belong to the header and footer, so the frame kinds start at 2: three types are
	// kinds 2, 3 and 4.
	for (int kind = 2; kind <= n + 1; ++kind)
		setFramesVisibility(kind);
}


void Report::setDrawItemRect(bool draw) {
	m_drawItemRect = draw;
	m_headerFrame.setDrawItemRect(draw);
	m_footerFrame.setDrawItemRect(draw);
	// Going through the layout entries also reaches the sub-frames, which are not in m_frames.
	for (FrameInfo & info : m_frameInfos)
		if (info.frame != nullptr)
			info.frame->setDrawItemRect(draw);
}


void Report::setLogfile(const std::string & path) {
	m_logfile = path;
	if (path.empty())
		Logger::instance().close();
	else
		Logger::instance().open(path);
}


// Page size is the area inside the margins, in device pixels. At 254 dpi, a 210 mm wide page with
// 10 mm margins on both sides gives 1900 pixels for 190 mm, so m_pixelsPerMM is 10.
void Report::setupPageGeometry(QPrinter * printer) {
	const int resolution = printer->resolution();
	const QPageLayout layout = printer->pageLayout();
	m_pageMargins = QMarginsF(layout.marginsPixels(resolution));
	QPageLayout standard = layout;
	// In full page mode the paint rectangle would cover the whole sheet; standard mode leaves the
	// margins out.
	standard.setMode(QPageLayout::StandardMode);
	const QRect paintRect = standard.paintRectPixels(resolution);
	m_pageSize = paintRect.size();
	const double widthMM = standard.paintRect(QPageLayout::Millimeter).width();
	m_pixelsPerMM = widthMM > 0 ? paintRect.width() / widthMM : 1.0;
}


// Places the frame at the top of the free area and moves that top below it. The frame must have
// been updated, as its height is read here. QRect corners are inclusive: top 100 and height 50
// fill rows 100 to 149, and the next frame starts at 150.
void Report::setCurrentFrameInfo(FrameInfo & info, QRect & freeArea, int page) {
	const int h = (int)info.frame->m_frameRect.height();
	info.rect = QRect(QPoint(0, freeArea.top()), QPoint(m_pageSize.width() - 1, freeArea.top() + h - 1));
	freeArea.setTop(freeArea.top() + h);
	info.page = page;
}


void Report::updateFrames(QPaintDevice * paintDevice) {
	m_textProperties.update(m_textDocument.get(), paintDevice);
	const int pageWidth = m_pageSize.width();
	const int pageHeight = m_pageSize.height();

	if (m_headerFrame.m_hidden) {
		m_headerRect = QRect();
	}
	else {
		m_headerFrame.update(paintDevice, pageWidth);
		m_headerRect = m_headerFrame.m_frameRect.toRect();
	}

	int lastRow;
	if (m_footerFrame.m_hidden) {
		// These corners make a rectangle of zero width and height at the page's lower edge, so a
		// hidden footer takes no space.
		m_footerRect = QRect(QPoint(0, pageHeight), QPoint(-1, pageHeight - 1));
		lastRow = pageHeight - 1;
	}
	else {
		m_footerFrame.update(paintDevice, pageWidth);
		m_footerRect = m_footerFrame.m_frameRect.toRect();
		lastRow = pageHeight - m_footerRect.height() - 1;
	}

	const int top = m_headerRect.height();
	// With a page height of 1000, a header of 100 and a footer of 60, the body covers rows 100 to
	// 939, a bodyHeight of 840.
	const QRect bodyArea(QPoint(0, top), QPoint(pageWidth - 1, lastRow));
	QRect freeArea = bodyArea;
	const int bodyHeight = lastRow - top + 1;
	m_frameInfos.clear();
	int page = 1;
	unsigned long progressCounter = 1;

	for (const KindAndFrame & f : m_frames) {
		ReportFrameBase * frame = f.second.get();
		// A hidden frame keeps this entry with page 0, which matches no painted page.
		m_frameInfos.push_back(FrameInfo{QRect(), 0, frame, f.first});
		if (frame->m_hidden)
			continue;
		frame->update(paintDevice, pageWidth);
		if (frame->m_onNewPage) {
			++page;
			freeArea = bodyArea;
		}
		const int available = freeArea.bottom() - freeArea.top() + 1;
		if (frame->m_frameRect.height() <= available) {
			setCurrentFrameInfo(m_frameInfos.back(), freeArea, page);
		}
		else {
			const unsigned int n = frame->numberOfSubFrames(paintDevice, available, bodyHeight);
			// A frame that cannot be split moves to a fresh page, unless it already has a whole
			// one. With 200 of 840 rows left, a frame of 300 goes to the next page; one taller
			// than 840 is placed all the same and runs past the body.
			if (n <= 1) {
				if (available < bodyHeight) {
					++page;
					freeArea = bodyArea;
				}
				setCurrentFrameInfo(m_frameInfos.back(), freeArea, page);
			}
			else {
				const std::vector<ReportFrameBase *> parts = frame->subFrames(paintDevice, available, bodyHeight);
				if (parts.empty())
					qFatal("Report::updateFrames: assertion '!subFrames.empty()' failed");
				// Parts need their own update before their heights are compared or placed.
				for (ReportFrameBase * part : parts)
					part->update(paintDevice, pageWidth);
				// The first part replaces the whole frame in its entry; otherwise the full frame
				// would be painted as well as its parts.
				m_frameInfos.back().frame = parts.front();
				if (parts.front()->m_frameRect.height() > available) {
					++page;
					freeArea = bodyArea;
				}
				setCurrentFrameInfo(m_frameInfos.back(), freeArea, page);
				// Each further part starts a page of its own. The space left below the last one
				// stays free for the next frame.
				for (size_t i = 1; i < parts.size(); ++i) {
					++page;
					freeArea = bodyArea;
					m_frameInfos.push_back(FrameInfo{QRect(), 0, parts[i], f.first});
					setCurrentFrameInfo(m_frameInfos.back(), freeArea, page);
				}
			}
		}
		emit progress(progressCounter);
		++progressCounter;
	}
	// Pages are counted from 1, so a report without visible frames still has one page.
	m_pageCount = page;
}


// Needs a current layout from updateFrames(). The first-page setting leaves out the header as well
// as the footer, but their space stays reserved because the layout does not depend on it.
void Report::paintPage(QPainter * painter, unsigned int page) {
	const bool skip = m_settings != nullptr && m_settings->m_skipFooterOnFirstPage && page == 1;
	if (!skip) {
		if (!m_headerFrame.m_hidden)
			m_headerFrame.print(painter, QRectF(m_headerRect));
		if (!m_footerFrame.m_hidden) {
			// One footer frame serves all pages, so it must be told the page before each print.
			m_footerFrame.m_currentPage = (int)page;
			m_footerFrame.print(painter, QRectF(m_footerRect));
		}
	}
	const size_t count = m_frameInfos.size();
	for (size_t i = 0; i < count; ++i) {
		const FrameInfo & info = m_frameInfos[i];
		if (info.page != (int)page || info.frame == nullptr || info.frame->m_hidden)
			continue;
		info.frame->print(painter, QRectF(info.rect));
		// Continues above the values sent during layout, which do not exceed count: with 10
		// entries, the third sends 13.
		emit progress((unsigned long)(i + 1 + count));
	}
}


// Lays out the whole report for the device before painting the one page, using its full area
// without margins. Visibility is taken as it stands; the settings are not read again.
void Report::printPage(QPaintDevice * paintDevice, unsigned int page, QFont font) {
	m_textDocument->documentLayout()->setPaintDevice(paintDevice);
	setDocumentFont(font);
	m_pageSize = QSize(paintDevice->width(), paintDevice->height());
	const int widthMM = paintDevice->widthMM();
	m_pixelsPerMM = widthMM > 0 ? (double)paintDevice->width() / widthMM : 1.0;
	m_pageMargins = QMarginsF(0, 0, 0, 0);
	updateFrames(paintDevice);
	QPainter painter(paintDevice);
	paintPage(&painter, page);
	painter.end();
}


void Report::print(QPrinter * printer, QFont font, Notification * notification) {
	// Hidden frames take no space, so visibility has to be settled before the layout.
	updateVisibility();
	m_textDocument->documentLayout()->setPaintDevice(printer);
	setDocumentFont(font);
	setupPageGeometry(printer);
	updateFrames(printer);

	QPainter painter;
	if (!painter.begin(printer)) {
		QMessageBox::critical(nullptr, tr("Cannot print report."), tr("Creating paint device failed."),
							  QMessageBox::Ok);
		return;
	}
	// In full page mode the painter's origin is the corner of the sheet, while the layout starts
	// inside the margins; in standard mode Qt has already moved it.
	if (printer->pageLayout().mode() == QPageLayout::FullPageMode)
		painter.translate(m_pageMargins.left(), m_pageMargins.top());
	painter.setRenderHint(QPainter::Antialiasing, true);
	painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

	// QPrinter reports 0 for a page range that was not set, which here means from the first page
	// to the last.
	const int first = printer->fromPage() == 0 ? 1 : printer->fromPage();
	const int last = printer->toPage() == 0 ? m_pageCount : printer->toPage();
	for (int page = first; page <= last; ++page) {
		paintPage(&painter, (unsigned int)page);
		// The printer starts on an open page, so a new one is requested only between pages; one
		// after the last would add an empty sheet.
		if (page != last)
			printer->newPage();
		if (notification != nullptr)
			notification->notify((double)page / last);
	}
	painter.end();
}


// Frame pointers obtained before this call become invalid, because all frames are deleted and
// created again. A null device ends the program.
SemanticDocument Report::semanticDocument(QPaintDevice * paintDevice, QFont font) {
	if (paintDevice == nullptr)
		qFatal("Report::semanticDocument: assertion 'paintDevice != nullptr' failed");
	cleanFrameList();
	createFrames();
	updateVisibility();
	m_textDocument->documentLayout()->setPaintDevice(paintDevice);
	setDocumentFont(font);

	SemanticDocument doc;
	// Only a printer knows paper size, margins and orientation; for other devices these fields
	// keep the defaults of SemanticDocument.
	QPrinter * printer = dynamic_cast<QPrinter *>(paintDevice);
	if (printer != nullptr) {
		setupPageGeometry(printer);
		const QPageLayout layout = printer->pageLayout();
		doc.pageSizeMm = layout.fullRect(QPageLayout::Millimeter).size();
		doc.marginsMm = layout.margins(QPageLayout::Millimeter);
		doc.landscape = layout.orientation() == QPageLayout::Landscape;
		doc.resolution = printer->resolution();
	}
	else {
		m_pageSize = QSize(paintDevice->width(), paintDevice->height());
		const int widthMM = paintDevice->widthMM();
		m_pixelsPerMM = widthMM > 0 ? (double)paintDevice->width() / widthMM : 1.0;
		m_pageMargins = QMarginsF(0, 0, 0, 0);
		doc.resolution = paintDevice->logicalDpiX();
	}

	// The flag is raised only around the layout, so frames can ask semanticExport() while they are
	// measured, and later painting finds it off again.
	m_semanticExport = true;
	updateFrames(paintDevice);
	m_semanticExport = false;

	doc.font = font;
	doc.defaultStyleSheet = m_textDocument->defaultStyleSheet();

	const bool skipFirst = m_settings != nullptr && m_settings->m_skipFooterOnFirstPage;
	doc.header.visible = !m_headerFrame.m_hidden;
	doc.header.leftText = m_headerFrame.headerText();
	doc.header.rightText = m_headerFrame.headerText2();
	doc.header.skipFirstPage = skipFirst;
	// The logo is stored as PNG bytes, which makes the document independent of the pixmap; without
	// a logo the array is left alone.
	if (!m_headerFrame.logo().isNull()) {
		QBuffer buffer(&doc.header.logoPng);
		if (buffer.open(QIODevice::WriteOnly))
			m_headerFrame.logo().save(&buffer, "PNG");
	}
	doc.header.logoHeightMm = m_headerFrame.logoHeightMM();

	doc.footer.visible = !m_footerFrame.m_hidden;
	doc.footer.leftText = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
	// rich text, as the page's cell holds it: the documents show the name as the page does
	doc.footer.centerText = m_footerFrame.footerHtml();
	doc.footer.showPageNumbers = m_showPageNumbers;
	doc.footer.skipFirstPage = skipFirst;

	// Follows the layout order, so a split frame yields one semantic frame per part, each with its
	// own page. Hidden frames are left out.
	for (const FrameInfo & info : m_frameInfos) {
		if (info.frame == nullptr || info.page == 0 || info.frame->m_hidden)
			continue;
		SemanticFrame frame;
		frame.kind = info.kind;
		frame.page = info.page;
		frame.startsOnNewPage = info.frame->m_onNewPage;
		frame.blocks = info.frame->semanticBlocks();
		doc.frames.push_back(frame);
	}
	return doc;
}

} // namespace Pavix
