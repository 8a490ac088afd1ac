#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <Pavix_AsciiDocReportWriter.h>
#include <Pavix_HtmlReportWriter.h>
#include <Pavix_OdtHeadingsReportWriter.h>
#include <Pavix_OdtReportWriter.h>
#include <Pavix_ReportWriterUtils.h>
#include <Pavix_SemanticDocument.h>

#include "AppSupportTestUtils.h"
#include "ReportWriterTestUtils.h"

// Qt's own ZIP reader (exported by QtGui, its header is private): used to look into written packages.
class QZipReader {
public:
	explicit QZipReader(const QString & fileName, QIODevice::OpenMode mode = QIODevice::ReadOnly);
	~QZipReader();
	QByteArray fileData(const QString & fileName) const;
private:
	void * d;
};

using namespace reportwritertest;
using Pavix::SemanticBlock;

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

/*! Keeps the patch it is handed. */
class CapturingOdtWriter : public Pavix::OdtReportWriter {
public:
	bool patchPackage(const QString & filePath, const Pavix::OdtPackagePatch & patch, QString * errorText) const override {
		m_patch = patch;
		m_patchedFile = filePath;
		++m_calls;
		if (m_fail && errorText != nullptr)
			*errorText = "patch failed";
		return !m_fail;
	}
	mutable Pavix::OdtPackagePatch	m_patch;
	mutable QString					m_patchedFile;
	mutable int						m_calls = 0;
	bool							m_fail = false;
};

/*! The XML without the line breaks and indentation of automatic formatting. */
QString compact(const QByteArray & xml) {
	return QString::fromUtf8(xml).remove(QRegularExpression("\\n\\s*"));
}

QString contentXml(const QString & odtFile) {
	QZipReader zip(odtFile);
	return compact(zip.fileData("content.xml"));
}

Pavix::SemanticDocument tenPointDocument() {
	Pavix::SemanticDocument doc;
	doc.font = QFont("DejaVu Sans");
	doc.font.setPointSizeF(10);
	return doc;
}

class OdtWriter : public TempDirTest {
protected:
	QString file() const { return path(QStringLiteral("out/report.odt")); }
	CapturingOdtWriter m_writer;
};

TEST_F(OdtWriter, InterfaceValuesAndDefaultPatchStep) {
	Pavix::OdtReportWriter w;
	EXPECT_EQ(str(w.formatId()), "odt");
	EXPECT_EQ(str(w.displayName()), "OpenDocument Text");
	EXPECT_EQ(str(w.fileFilter()), "OpenDocument Text file (*.odt)");
	EXPECT_EQ(w.fileExtensions(), QStringList() << "odt");
	QString err = "untouched";
	EXPECT_TRUE(w.patchPackage(file(), Pavix::OdtPackagePatch(), &err));
	EXPECT_EQ(str(err), "untouched");
	EXPECT_TRUE(w.write(tenPointDocument(), file(), &err));
	EXPECT_EQ(str(err), "untouched");
	EXPECT_TRUE(readAll(file()).startsWith("PK"));
}

TEST_F(OdtWriter, StylesSizesAndPageGeometry) {
	Pavix::SemanticDocument pixelFont = tenPointDocument();
	pixelFont.font.setPixelSize(17); // no point size: counts as 10 points
	for (const Pavix::SemanticDocument & doc : {tenPointDocument(), pixelFont}) {
		const QString xml = compact(m_writer.buildStylesXml(doc));
		EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-styles "
								   "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"")) << str(xml);
		EXPECT_TRUE(xml.contains("<style:font-face style:name=\"DejaVu Sans\" svg:font-family=\"DejaVu Sans\" "
								 "style:font-family-generic=\"swiss\" style:font-pitch=\"variable\"/>"));
		EXPECT_TRUE(xml.contains("<style:default-style style:family=\"paragraph\"><style:text-properties "
								 "style:font-name=\"DejaVu Sans\" fo:font-family=\"DejaVu Sans\" fo:font-size=\"10.0pt\"/>"));
		const char * headings[] = {"20.0pt", "15.0pt", "12.0pt", "10.0pt"};
		for (int n = 1; n <= 4; ++n)
			EXPECT_TRUE(xml.contains(QString("<style:style style:name=\"Heading_20_%1\" style:display-name=\"Heading %1\" "
				"style:family=\"paragraph\" style:parent-style-name=\"Standard\" style:default-outline-level=\"%1\" "
				"style:class=\"text\"><style:paragraph-properties fo:margin-top=\"4mm\" fo:margin-bottom=\"2mm\" "
				"fo:keep-with-next=\"always\"/><style:text-properties fo:font-size=\"%2\" fo:font-weight=\"bold\"/>"
				"</style:style>").arg(n).arg(headings[n - 1]))) << n;
		const QString tabs = "<style:tab-stops><style:tab-stop style:position=\"255.12pt\" style:type=\"center\"/>"
							 "<style:tab-stop style:position=\"510.24pt\" style:type=\"right\"/></style:tab-stops>"
							 "</style:paragraph-properties><style:text-properties fo:font-size=\"8.5pt\"/>";
		EXPECT_TRUE(xml.contains("style:class=\"extra\"><style:paragraph-properties fo:border-bottom=\"0.5pt solid "
								 "#000000\" fo:padding-bottom=\"1mm\">" + tabs));
		EXPECT_TRUE(xml.contains("<style:style style:name=\"Footer\" style:family=\"paragraph\" style:parent-style-name="
								 "\"Standard\" style:class=\"extra\"><style:paragraph-properties>" + tabs));
		EXPECT_TRUE(xml.contains("<style:page-layout-properties fo:page-width=\"210.00mm\" fo:page-height=\"297.00mm\" "
			"style:print-orientation=\"portrait\" fo:margin-top=\"15.00mm\" fo:margin-bottom=\"15.00mm\" "
			"fo:margin-left=\"15.00mm\" fo:margin-right=\"15.00mm\"/></style:page-layout>")) << str(xml);
		// hidden decorations: no header or footer parts, the paragraph styles stay
		EXPECT_FALSE(xml.contains("style:header"));
		EXPECT_FALSE(xml.contains("style:footer"));
		EXPECT_TRUE(xml.contains("<style:master-page style:name=\"Standard\" style:page-layout-name=\"pm1\"/>"));
	}
	Pavix::SemanticDocument landscape = tenPointDocument();
	landscape.landscape = true;
	landscape.pageSizeMm = QSizeF(297, 210);
	EXPECT_TRUE(compact(m_writer.buildStylesXml(landscape)).contains(
		"fo:page-width=\"297.00mm\" fo:page-height=\"210.00mm\" style:print-orientation=\"landscape\""));
}

TEST_F(OdtWriter, HeaderAndFooterParagraphs) {
	Pavix::SemanticDocument doc = tenPointDocument();
	doc.header.visible = true;
	doc.header.leftText = "<p>Project <b>A&amp;B</b></p>";
	doc.header.rightText = "Second";
	doc.header.logoPng = pngBytes(300, 100);
	doc.header.logoHeightMm = 10;
	doc.footer.visible = true;
	doc.footer.leftText = "15.12.26";
	doc.footer.centerText = "Footer text";
	doc.footer.rightText = "never";
	doc.footer.showPageNumbers = true;
	const QString xml = compact(m_writer.buildStylesXml(doc));
	EXPECT_TRUE(xml.contains("<style:header-style><style:header-footer-properties fo:min-height=\"8mm\" "
							 "fo:margin-bottom=\"4mm\"/></style:header-style><style:footer-style>"
							 "<style:header-footer-properties fo:min-height=\"6mm\" fo:margin-top=\"4mm\"/>"));
	EXPECT_TRUE(xml.contains("<style:header><text:p text:style-name=\"Header\">Project A&amp;B<text:tab/><text:tab/>"
		"<draw:frame draw:name=\"headerLogo\" text:anchor-type=\"as-char\" svg:width=\"30.00mm\" svg:height=\"10.00mm\">"
		"<draw:image xlink:href=\"Pictures/header-logo.png\" xlink:type=\"simple\" xlink:show=\"embed\" "
		"xlink:actuate=\"onLoad\"/></draw:frame></text:p></style:header>")) << str(xml);
	EXPECT_TRUE(xml.contains("<style:footer><text:p text:style-name=\"Footer\">15.12.26<text:tab/>Footer text<text:tab/>"
		"<text:page-number text:select-page=\"current\">1</text:page-number> / <text:page-count>1</text:page-count>"
		"</text:p></style:footer>")) << str(xml);

	// an undecodable logo still gets its frame, square
	doc.header.logoPng = "not a png";
	doc.header.logoHeightMm = 12;
	doc.header.rightText.clear();
	EXPECT_TRUE(compact(m_writer.buildStylesXml(doc)).contains("svg:width=\"12.00mm\" svg:height=\"12.00mm\""));
}

TEST_F(OdtWriter, PatchCollectsPartsColoursAndSpacers) {
	Pavix::SemanticDocument doc = tenPointDocument();
	doc.header.logoPng = pngBytes(3, 1);
	doc.header.logoHeightMm = 8;
	SemanticBlock table = tableBlock(3, 2, {"a", "b", "c", "", "e", "f"});
	table.caption = "Loads";
	merge(table.table, 1, 0, 1, 2);
	table.table.cells[0][0].backgroundColor = QColor(255, 0, 0);
	table.table.cells[1][1].backgroundColor = QColor(0, 0x80, 0); // covered cells report their colour too
	table.table.cells[2][1].backgroundColor = QColor(0, 0, 255, 0);
	SemanticBlock chart = imageBlock(SemanticBlock::Chart, pngBytes(20, 10), "Chart.");
	chart.vectorData = "<svg/>";
	doc.frames.push_back(frameOf({textBlock("Intro"), table, chart}));
	SemanticBlock beside = imageBlock(SemanticBlock::Chart, pngBytes(20, 10), "Chart.");
	beside.noYStep = true;
	beside.vectorData = "<svg id='2'/>";
	SemanticBlock small = tableBlock(2, 2, {"x", "", "y", "z"});
	small.table.cells[0][1].backgroundColor = QColor(Qt::yellow);
	doc.frames.push_back(frameOf({beside, small}, true));
	doc.frames.push_back(frameOf({}));

	QString err;
	ASSERT_TRUE(m_writer.write(doc, file(), &err)) << str(err);
	ASSERT_EQ(m_writer.m_calls, 1);
	EXPECT_EQ(str(m_writer.m_patchedFile), str(file()));
	const Pavix::OdtPackagePatch & p = m_writer.m_patch;
	ASSERT_EQ(p.parts.size(), 4u);
	const char * names[] = {"Pictures/vector1.svg", "Pictures/vector2.svg", "styles.xml", "Pictures/header-logo.png"};
	const char * types[] = {"image/svg+xml", "image/svg+xml", "text/xml", "image/png"};
	for (int i = 0; i < 4; ++i) {
		EXPECT_EQ(str(p.parts[size_t(i)].name), names[i]);
		EXPECT_EQ(str(p.parts[size_t(i)].mediaType), types[i]);
	}
	EXPECT_EQ(p.parts[1].data, QByteArray("<svg id='2'/>"));
	EXPECT_EQ(p.parts[2].data, m_writer.buildStylesXml(doc));
	EXPECT_EQ(p.parts[3].data, doc.header.logoPng);
	EXPECT_EQ(p.vectorImages, (std::map<int, QString>{{1, "Pictures/vector1.svg"}, {2, "Pictures/vector2.svg"}}));
	ASSERT_EQ(p.tableCellBackgrounds.size(), 2u); // the real table and the layout table; no table of its own beside
	EXPECT_EQ(p.tableCellBackgrounds[0], (std::vector<QString>{"#ff0000", "", "", "#008000", "", ""}));
	EXPECT_EQ(p.tableCellBackgrounds[1], (std::vector<QString>{"", ""}));
	EXPECT_FALSE(p.emptyParagraphFormats.empty());
	EXPECT_TRUE(p.headingLevels.empty());

	const QString content = contentXml(file());
	EXPECT_EQ(content.count("<table:table "), 2) << str(content);
	EXPECT_EQ(content.count("<draw:frame"), 3);  // two charts and one swatch
	EXPECT_EQ(content.count(">Chart.<"), 1);     // the image beside the table has no caption
	// the table beside the image as text lines: cells apart by two blanks, a swatch for the empty coloured cell
	EXPECT_TRUE(content.contains(">x <text:s/></text:span><text:span><draw:frame draw:name=\"report-swatch-3\" "
								 "svg:width=\"9pt\" svg:height=\"9pt\"")) << str(content);
	EXPECT_TRUE(content.contains("<text:line-break/>y <text:s/>z<"));
	EXPECT_EQ(content.count("fo:break-before=\"page\""), 1);

	m_writer.m_fail = true;
	EXPECT_FALSE(m_writer.write(doc, file(), &err));
	EXPECT_EQ(str(err), "patch failed");
}

TEST_F(OdtWriter, PageBreakOnCaptionAndNoLayoutBesideText) {
	Pavix::SemanticDocument doc = tenPointDocument();
	SemanticBlock chart = imageBlock(SemanticBlock::Chart, pngBytes(8, 8), "Chart.");
	chart.noYStep = true; // followed by text: placed normally
	doc.frames.push_back(frameOf({chart, textBlock("beside")}, true));
	SemanticBlock table = tableBlock(1, 1, {"cell"});
	table.caption = "Caption";
	doc.frames.push_back(frameOf({table}, true));
	QString err;
	ASSERT_TRUE(m_writer.write(doc, file(), &err)) << str(err);
	EXPECT_EQ(m_writer.m_patch.tableCellBackgrounds.size(), 1u);
	const QString content = contentXml(file());
	EXPECT_EQ(content.count("<table:table "), 1);
	EXPECT_EQ(content.count(">Chart.<"), 1);
	EXPECT_EQ(content.count("fo:break-before=\"page\""), 1) << str(content);
	// the break sits on the caption's paragraph style
	const QRegularExpressionMatch m =
		QRegularExpression("<text:p text:style-name=\"(p\\d+)\"><text:span[^>]*>Caption<").match(content);
	ASSERT_TRUE(m.hasMatch()) << str(content);
	EXPECT_TRUE(QRegularExpression("<style:style style:name=\"" + m.captured(1) + "\"[^>]*>"
								   "<style:paragraph-properties[^>]*fo:break-before=\"page\"").match(content).hasMatch());
}

// The level of a heading is that of its mark-up on the page, h4 to h6 included (the results'
// h4 headings); bold large text and a heading that shares its block with a paragraph are none.
TEST_F(OdtWriter, HeadingLevelsFromTheHeadingMarkup) {
	struct Case { const char * html; int level; };
	const Case cases[] = {
		{"<h1>Head</h1>", 1}, {"<h2>Head</h2>", 2}, {"<h3>Head</h3>", 3}, {"<h4>Head</h4>", 4},
		{"<h5>Head</h5>", 5}, {" <h6 align=\"left\">Head</h6>", 6},
		{"<p><b><span style=\"font-size:20pt\">Head</span></b> text</p>", 0},
		{"<p><b><span style=\"font-size:11pt\">Head</span></b></p>", 0}, {"<h3>Head</h3><p>and text</p>", 0},
	};
	Pavix::OdtHeadingsReportWriter headings;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.html);
		Pavix::SemanticDocument doc = tenPointDocument();
		doc.frames.push_back(frameOf({textBlock("", c.html), textBlock("plain")}));
		QString err;
		ASSERT_TRUE(m_writer.write(doc, file(), &err)) << str(err);
		const std::map<int, int> & h = m_writer.m_patch.headingLevels;
		if (c.level == 0)
			EXPECT_TRUE(h.empty());
		else {
			ASSERT_EQ(h.size(), 1u);
			EXPECT_EQ(h.begin()->second, c.level);
		}
		ASSERT_TRUE(headings.write(doc, file(), &err)) << str(err);
		const QString content = contentXml(file());
		EXPECT_EQ(content.count("<text:h "), c.level == 0 ? 0 : 1) << str(content);
		if (c.level > 0)
			EXPECT_TRUE(QRegularExpression(QString("<text:h text:style-name=\"p\\d+\" text:outline-level=\"%1\">"
												   "<text:span[^>]*>Head</text:span></text:h>").arg(c.level))
						.match(content).hasMatch()) << str(content);
	}
}

// A name or remark with characters XML cannot hold (pasted, or brought by an entity of rich
// text) still gives a package that reads: they are left out of every title, text, cell,
// caption and the page header, as the page's break marks are.
TEST_F(OdtWriter, CharactersXmlCannotHoldAreLeftOut) {
	Pavix::OdtHeadingsReportWriter headings;
	for (const QString & bad : unholdableCharacters())
		for (bool html : {false, true}) {
			SCOPED_TRACE(testing::Message() << "U+" << std::hex << bad.at(0).unicode() << (html ? " as entity" : ""));
			Pavix::SemanticDocument doc = documentHolding(bad, html);
			doc.frames[0].blocks.insert(doc.frames[0].blocks.begin(), textBlock("", "<h2>Hea" + bad + "ding</h2>"));
			QString err;
			// the preview's writer reads content.xml back to put the headings in
			ASSERT_TRUE(headings.write(doc, file(), &err)) << str(err);
			QZipReader zip(file());
			QString texts;
			// the page header is part of the styles the writer hands on with the patch
			const std::pair<const char *, QByteArray> parts[] = {{"content.xml", zip.fileData("content.xml")},
																  {"styles.xml", headings.buildStylesXml(doc)}};
			for (const auto & part : parts) {
				QXmlStreamReader r(part.second);
				while (!r.atEnd()) {
					r.readNext();
					if (r.isCharacters())
						texts += r.text();
					else if (r.isStartElement() && r.name() == QLatin1String("tab"))
						texts += "\t";
					else if (r.isEndElement() && (r.name() == QLatin1String("p") || r.name() == QLatin1String("h")))
						texts += "|";
				}
				EXPECT_FALSE(r.hasError()) << part.first << ": " << str(r.errorString());
			}
			const QStringList words = wordsHeld(html) << "Heading" << "Header";
			for (const QString & word : words)
				EXPECT_TRUE(texts.contains(word)) << str(word) << "\n" << str(texts);
			EXPECT_FALSE(texts.contains(bad));
		}
}

TEST_F(OdtWriter, SpacingImageSizesAndText) {
	Pavix::SemanticDocument doc = tenPointDocument();
	SemanticBlock a = textBlock("R&amp;D <plain>");
	a.spaceAbove = 10;  // 7.5 points
	SemanticBlock b = textBlock("Second");
	b.spaceAbove = 30;  // 22.5 points, capped
	SemanticBlock big = imageBlock(SemanticBlock::Image, pngBytes(2000, 1000));
	SemanticBlock sized = imageBlock(SemanticBlock::Image, pngBytes(10, 10), " Sketch ");
	sized.width = 200;
	sized.height = 100;
	doc.frames.push_back(frameOf({a, b, big, sized}, true));
	QString err;
	ASSERT_TRUE(m_writer.write(doc, file(), &err)) << str(err);
	const QString content = contentXml(file());
	EXPECT_TRUE(content.contains("fo:margin-top=\"7.5pt\"")) << str(content);
	EXPECT_TRUE(content.contains("fo:margin-top=\"18pt\""));
	EXPECT_FALSE(content.contains("fo:break-before")); // the first written frame starts without a break
	EXPECT_TRUE(content.contains("svg:width=\"510.236pt\" svg:height=\"255.118pt\""));
	EXPECT_TRUE(content.contains("svg:width=\"150pt\" svg:height=\"75pt\""));
	EXPECT_TRUE(content.contains(">Sketch<"));
	EXPECT_TRUE(content.contains("R&amp;D "));      // entity resolved once
	EXPECT_FALSE(content.contains("&amp;amp;"));
}

TEST_F(OdtWriter, UnknownBlockIsSkippedWithWarning) {
	apptest::CapturingMessageHandler messages;
	Pavix::SemanticDocument doc = tenPointDocument();
	SemanticBlock unknown;
	unknown.sourceType = "ReportFrameItemGauge";
	doc.frames.push_back(frameOf({unknown, textBlock("after")}));
	ASSERT_TRUE(m_writer.write(doc, file(), nullptr));
	ASSERT_EQ(messages.count(ZEP::MT_WARNING), 1);
	EXPECT_EQ(messages.m_entries[0].text, "Report item 'ReportFrameItemGauge' has no ODT representation and was skipped.");
	EXPECT_EQ(messages.m_entries[0].functionId, "[OdtReportWriter::write]");
	EXPECT_EQ(messages.m_entries[0].verbosity, 2);
	EXPECT_TRUE(contentXml(file()).contains(">after<"));
}

// The preview's writer makes the paragraphs of the heading formats headings of the package, with
// their level; every other paragraph stays one, a table cell's too. The package keeps its
// "mimetype" entry first and uncompressed. The base writer's file has no headings, and its break
// marks of the page are not written.
TEST_F(OdtWriter, PreviewWriterGivesThePackageItsHeadings) {
	const QString zw(QChar(0x200B));
	Pavix::SemanticDocument doc = tenPointDocument();
	doc.frames.push_back(frameOf({textBlock("", "<h2>Room data</h2>"), textBlock("", "<h3>Outer</h3>"),
								  textBlock("plain"), tableBlock(1, 2, {"<h1>Title</h1>", "a/" + zw + "b"})}));
	Pavix::OdtHeadingsReportWriter w;
	QString err = "untouched";
	ASSERT_TRUE(w.write(doc, file(), &err)) << str(err);
	EXPECT_EQ(str(err), "untouched");
	const QString content = contentXml(file());
	for (const char * heading : {"2\">.*Room data", "3\">.*Outer"})
		EXPECT_TRUE(QRegularExpression(QString("<text:h text:style-name=\"p\\d+\" text:outline-level=\"") + heading
									   + "</text:span></text:h>").match(content).hasMatch()) << heading << "\n" << str(content);
	EXPECT_EQ(content.count("<text:h "), 2) << str(content);
	EXPECT_TRUE(QRegularExpression("<text:p text:style-name=\"p\\d+\"><text:span[^>]*>Title</text:span></text:p>")
				.match(content).hasMatch()) << str(content);
	EXPECT_TRUE(QRegularExpression("<text:p text:style-name=\"p\\d+\"><text:span[^>]*>plain</text:span></text:p>")
				.match(content).hasMatch()) << str(content);
	EXPECT_TRUE(content.contains(">a/b<")) << str(content);
	EXPECT_FALSE(content.contains(zw));
	// a local file header: signature, version, flags, method (0: stored), ..., the name at 30
	const QByteArray package = readAll(file());
	ASSERT_GT(package.size(), 38);
	EXPECT_TRUE(package.startsWith("PK\x03\x04"));
	EXPECT_EQ(package[8], '\0');
	EXPECT_EQ(package[9], '\0');
	EXPECT_EQ(package.mid(30, 8), QByteArray("mimetype"));
	EXPECT_TRUE(package.contains("application/vnd.oasis.opendocument.text"));

	ASSERT_TRUE(m_writer.write(doc, file(), &err));
	EXPECT_FALSE(contentXml(file()).contains("<text:h"));
	EXPECT_EQ(m_writer.m_patch.headingLevels.size(), 2u);

	// a package that cannot be read stays as it is
	QByteArray broken("no package");
	err.clear();
	EXPECT_FALSE(w.patchPackageData(broken, m_writer.m_patch, path("broken.odt"), &err));
	EXPECT_EQ(str(err), str("Cannot write file '" + path("broken.odt") + "': its headings could not be put into the document."));
	EXPECT_EQ(broken, QByteArray("no package"));
}

/*! The headings of a package's body in order, each as "<outline level> <text>". */
QStringList odtHeadings(const QString & odtFile) {
	QZipReader zip(odtFile);
	QXmlStreamReader r(zip.fileData("content.xml"));
	QStringList headings;
	while (!r.atEnd()) {
		r.readNext();
		if (r.isStartElement() && r.qualifiedName() == QLatin1String("text:h")) {
			const QString level = r.attributes().value("text:outline-level").toString();
			headings << level + " " + r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
		}
	}
	EXPECT_FALSE(r.hasError()) << str(r.errorString());
	return headings;
}

/*! The headings (h1 to h6) of an HTML export in order, as odtHeadings() gives them. */
QStringList htmlHeadings(const QByteArray & page) {
	static const QRegularExpression heading("^h([1-6])$");
	QXmlStreamReader r(page);
	QStringList headings;
	while (!r.atEnd()) {
		r.readNext();
		const QRegularExpressionMatch m = heading.match(r.name().toString());
		if (r.isStartElement() && m.hasMatch())
			headings << m.captured(1) + " " + r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
	}
	EXPECT_FALSE(r.hasError()) << str(r.errorString());
	return headings;
}

/*! The section titles ("=" to "======") of an AsciiDoc export in order, as odtHeadings() gives them. */
QStringList asciiDocHeadings(const QByteArray & text) {
	static const QRegularExpression title("^(={1,6}) (.+)$", QRegularExpression::MultilineOption);
	QStringList headings;
	for (QRegularExpressionMatchIterator it = title.globalMatch(QString::fromUtf8(text)); it.hasNext(); ) {
		const QRegularExpressionMatch m = it.next();
		headings << QString::number(m.captured(1).size()) + " " + m.captured(2).trimmed();
	}
	return headings;
}

// Only the blocks that are headings of the report become headings, alike in OpenDocument Text,
// HTML and AsciiDoc: the cells of the report title's table ("Project:" and the name, in the
// title's h1 like the title above them), a header row, a compact table beside a picture, rich
// text that holds more than a heading and typed mark-up are none. OpenDocument Text keeps the
// page's levels (the report's title 1, its sections 2, their subsections 3); HTML and AsciiDoc
// put their own title first and every heading a level below it, so that the report's title
// stays above its sections there too.
TEST_F(OdtWriter, HeadingsAreTheReportsHeadingsAsInHtmlAndAsciiDoc) {
	SemanticBlock titleTable = tableBlock(2, 2, {"<h1>Project:</h1>", "<h1>Office 1</h1>", "<h2>User:</h2>", "<h2>Jane</h2>"});
	SemanticBlock headerRow = tableBlock(2, 2, {"<h3>Id</h3>", "<h2>Name</h2>", "1", "Wall"});
	headerRow.table.headerRows = 1;
	SemanticBlock chart = imageBlock(SemanticBlock::Chart, pngBytes(4, 4));
	chart.noYStep = true;
	chart.width = 100;
	chart.height = 50;
	Pavix::SemanticDocument doc = tenPointDocument();
	doc.frames.push_back(frameOf({textBlock("", "<h1>Thermal simulation</h1>"), titleTable}));
	doc.frames.push_back(frameOf({textBlock("", "<h2>Components</h2>"), textBlock("", "<h3>Outer components</h3>"),
								  headerRow}));
	doc.frames.push_back(frameOf({textBlock("", "<h2>Shading</h2>"), chart, tableBlock(1, 2, {"<h4>zF</h4>", "0.6"})}));
	doc.frames.push_back(frameOf({textBlock("", "<h2>Remarks</h2>"), textBlock("", "<h3>Note</h3><p>and text</p>"),
								  textBlock("<h3>typed</h3>")}));
	doc.frames.push_back(frameOf({textBlock("", "<h3>Continued</h3>"), textBlock("", "<h4>Values</h4>")}));
	const QStringList pageLevels = {"1 Thermal simulation", "2 Components", "3 Outer components", "2 Shading", "2 Remarks",
									"3 Continued", "4 Values"};
	const QStringList documentLevels = {"1 Report Export", "2 Thermal simulation", "3 Components", "4 Outer components",
										"3 Shading", "3 Remarks", "4 Continued", "5 Values"};

	QString err;
	ASSERT_TRUE(Pavix::OdtHeadingsReportWriter().write(doc, file(), &err)) << str(err);
	const QStringList odt = odtHeadings(file());
	ASSERT_TRUE(Pavix::HtmlReportWriter().write(doc, path("out/report.html"), &err)) << str(err);
	const QStringList html = htmlHeadings(readAll(path("out/report.html")));
	ASSERT_TRUE(Pavix::AsciiDocReportWriter().write(doc, path("out/report.adoc"), &err)) << str(err);
	const QStringList adoc = asciiDocHeadings(readAll(path("out/report.adoc")));
	EXPECT_EQ(str(odt.join(" | ")), str(pageLevels.join(" | ")));
	EXPECT_EQ(str(html.join(" | ")), str(documentLevels.join(" | ")));
	EXPECT_EQ(str(adoc.join(" | ")), str(documentLevels.join(" | ")));
	// the cells are there, as paragraphs
	const QString content = contentXml(file());
	for (const char * cell : {">Project:<", ">Office 1<", ">Jane<", ">Id<"})
		EXPECT_TRUE(content.contains(cell)) << cell << "\n" << str(content);
}

// A heading that got a character documents leave out (a pasted control character, a lone
// surrogate, U+FFFE, the page's break mark) keeps its level in every format, as the frame's
// title and within the frame, and reads without it.
TEST_F(OdtWriter, HeadingsWithCharactersDocumentsLeaveOutKeepTheirLevel) {
	for (const QString & bad : unholdableCharacters()) {
		SCOPED_TRACE(testing::Message() << "U+" << std::hex << bad.at(0).unicode());
		Pavix::SemanticDocument doc = tenPointDocument();
		doc.frames.push_back(frameOf({textBlock("", "<h1>Ti" + bad + "tle</h1>"), textBlock("Project: Office")}));
		doc.frames.push_back(frameOf({textBlock("", "<h2>Sec" + bad + "tion</h2>"),
									  textBlock("", "<h3 align=\"left\">Sub" + bad + "section</h3>\n"), textBlock("text")}));
		QString err;
		ASSERT_TRUE(Pavix::OdtHeadingsReportWriter().write(doc, file(), &err)) << str(err);
		EXPECT_EQ(str(odtHeadings(file()).join(" | ")), "1 Title | 2 Section | 3 Subsection");
		ASSERT_TRUE(Pavix::HtmlReportWriter().write(doc, path("out/report.html"), &err)) << str(err);
		EXPECT_EQ(str(htmlHeadings(readAll(path("out/report.html"))).join(" | ")),
				  "1 Report Export | 2 Title | 3 Section | 4 Subsection");
		ASSERT_TRUE(Pavix::AsciiDocReportWriter().write(doc, path("out/report.adoc"), &err)) << str(err);
		EXPECT_EQ(str(asciiDocHeadings(readAll(path("out/report.adoc"))).join(" | ")),
				  "1 Report Export | 2 Title | 3 Section | 4 Subsection");
	}
}

/*! The preview's writer, handed a package cut short by Qt's writer: its headings cannot be put in. */
class CutPackageWriter : public Pavix::OdtHeadingsReportWriter {
public:
	bool patchPackageData(QByteArray & package, const Pavix::OdtPackagePatch & patch, const QString & filePath,
						  QString * errorText) const override
	{
		package.truncate(package.size() / 2);
		return OdtHeadingsReportWriter::patchPackageData(package, patch, filePath, errorText);
	}
};

// When the headings cannot be put into the package, the export fails before anything is written:
// an earlier file stays byte for byte, no temporary file is left beside it, and the message names
// the file and why.
TEST_F(OdtWriter, FailedHeadingsLeaveTheEarlierFileAsItWas) {
	Pavix::SemanticDocument doc = tenPointDocument();
	doc.frames.push_back(frameOf({textBlock("", "<h2>Room data</h2>"), textBlock("plain")}));
	ASSERT_TRUE(QDir().mkpath(path("out")));
	const QByteArray earlier("the earlier report, byte for byte");
	ASSERT_TRUE(writeAll(file(), earlier));
	const CutPackageWriter w;
	QString err;
	EXPECT_FALSE(w.write(doc, file(), &err));
	EXPECT_EQ(str(err), str("Cannot write file '" + file() + "': its headings could not be put into the document."));
	EXPECT_EQ(readAll(file()), earlier);
	EXPECT_EQ(QDir(path("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
			  QStringList("report.odt"));
	// without an earlier file none is made
	ASSERT_TRUE(QFile::remove(file()));
	EXPECT_FALSE(w.write(doc, file(), nullptr));
	EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(OdtWriter, Failures) {
	ASSERT_TRUE(writeAll(path("plain"), "x"));
	ASSERT_TRUE(QDir().mkpath(path("dir.odt")));
	Pavix::SemanticDocument badPng = tenPointDocument();
	badPng.frames.push_back(frameOf({imageBlock(SemanticBlock::Image, "no png")}));
	Pavix::SemanticDocument missing = tenPointDocument();
	missing.frames.push_back(frameOf({imageBlock(SemanticBlock::Image, QByteArray())}));
	missing.frames[0].blocks[0].imagePath = path("missing.png");
	struct Case { const Pavix::SemanticDocument * doc; QString file; QString message; };
	const Pavix::SemanticDocument empty = tenPointDocument();
	const Case cases[] = {
		{&empty, path("plain/sub/r.odt"), "Cannot create directory '" + path("plain/sub") + "'."},
		{&badPng, path("r.odt"), "Cannot decode embedded PNG image."},
		{&missing, path("r.odt"), "Cannot load image '" + path("missing.png") + "'."},
		{&empty, path("dir.odt"), folderInTheWayText(path("dir.odt"))},
	};
	for (const Case & c : cases) {
		QString err;
		EXPECT_FALSE(m_writer.write(*c.doc, c.file, &err)) << str(c.message);
		EXPECT_EQ(str(err), str(c.message));
		EXPECT_FALSE(m_writer.write(*c.doc, c.file, nullptr));
	}
	EXPECT_FALSE(QFile::exists(path("r.odt")));
	EXPECT_EQ(m_writer.m_calls, 0);
}

} // namespace
