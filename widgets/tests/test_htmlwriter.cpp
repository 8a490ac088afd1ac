#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <Pavix_HtmlReportWriter.h>

#include "AppSupportTestUtils.h"
#include "ReportImageFolderTestUtils.h"
#include "ReportWriterTestUtils.h"

using namespace reportwritertest;
using Pavix::SemanticBlock;

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

/*! Element names and texts of an XML file in document order, "name" for start elements,
	"name@attr=value" for each attribute, "'text'" for non-blank text; fails on malformed XML.
*/
QStringList flatten(const QByteArray & xml) {
	QStringList out;
	QXmlStreamReader r(xml);
	while (!r.atEnd()) {
		r.readNext();
		if (r.isStartElement()) {
			out << r.name().toString();
			for (const QXmlStreamAttribute & a : r.attributes())
				out << r.name().toString() + "@" + a.name().toString() + "=" + a.value().toString();
		}
		else if (r.isCharacters() && !r.isWhitespace())
			out << "'" + r.text().toString() + "'";
	}
	EXPECT_FALSE(r.hasError()) << str(r.errorString());
	return out;
}

/*! The part of a flattened document from the first element of the given name on. */
QStringList from(const QStringList & flat, const QString & name) {
	const int i = flat.indexOf(name);
	return i < 0 ? QStringList() : flat.mid(i);
}

class HtmlWriter : public TempDirTest {
protected:
	QStringList exportBody(const Pavix::SemanticDocument & doc) {
		QString err;
		EXPECT_TRUE(m_writer.write(doc, file(), &err)) << str(err);
		QStringList flat = flatten(readAll(file()));
		return from(flat, "section");
	}
	QString file() const { return path(QStringLiteral("out/report.html")); }
	QString imageDir() const { return path(QStringLiteral("out/report_images")); }

	Pavix::HtmlReportWriter m_writer;
};

TEST_F(HtmlWriter, InterfaceValues) {
	EXPECT_EQ(str(m_writer.formatId()), "html");
	EXPECT_EQ(str(m_writer.displayName()), "HTML");
	EXPECT_EQ(str(m_writer.fileFilter()), "HTML file (*.html *.htm)");
	EXPECT_EQ(m_writer.fileExtensions(), QStringList() << "html" << "htm");
}

TEST_F(HtmlWriter, EmptyDocumentIsValidXhtmlWithHeadAndExportLine) {
	QString err = "untouched";
	ASSERT_TRUE(m_writer.write(Pavix::SemanticDocument(), file(), &err));
	EXPECT_EQ(str(err), "untouched");
	const QByteArray raw = readAll(file());
	EXPECT_TRUE(raw.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n")) << raw.constData();
	const QStringList flat = flatten(raw);
	ASSERT_EQ(flat.size(), 13) << str(flat.join(" | "));
	EXPECT_TRUE(raw.contains("<html xmlns=\"http://www.w3.org/1999/xhtml\">"));
	EXPECT_EQ(flat.mid(0, 6), QStringList() << "html" << "head" << "meta" << "meta@charset=utf-8" << "title"
										   << "'Report Export'");
	EXPECT_EQ(flat[6], "style");
	EXPECT_EQ(flat[7].size(), 517 + 2);
	EXPECT_TRUE(flat[7].startsWith("'body{font-family:Segoe UI,Arial,sans-serif;"));
	EXPECT_TRUE(flat[7].endsWith(".page-break{page-break-before:always;border:0;margin:2rem 0;}'"));
	EXPECT_EQ(flat.mid(8, 4), QStringList() << "body" << "h1" << "'Report Export'" << "p");
	EXPECT_TRUE(QRegularExpression("<p>Exported: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d</p>")
					.match(QString::fromUtf8(raw)).hasMatch());
	EXPECT_TRUE(QDir(imageDir()).exists());
	EXPECT_TRUE(entries(imageDir()).isEmpty());
}

TEST_F(HtmlWriter, FrameTitlesAndTextBlocks) {
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("Room data"), textBlock("a < b & c")}));
	doc.frames.push_back(frameOf({textBlock("", "<p>Climate</p><p>Hourly</p>")}));
	doc.frames.push_back(frameOf({}));
	SemanticBlock t = tableBlock(2, 2, {"", "hidden", "<b>Loads</b><br>more", "x"});
	t.table.cells[0][1].covered = true;
	doc.frames.push_back(frameOf({t}));

	const QStringList body = exportBody(doc);
	const QStringList expectedStart = QStringList()
		<< "section" << "section@class=report-frame" << "h2" << "'Room data'"
		<< "div" << "div@class=report-text" << "'a < b & c'"
		<< "section" << "section@class=report-frame" << "h2" << "'Climate'"
		<< "div" << "div@class=report-text" << "'Climate\nHourly'"
		<< "section" << "section@class=report-frame" << "h2" << "'Frame 3'"
		<< "section" << "section@class=report-frame" << "h2" << "'Loads'" << "table";
	EXPECT_EQ(body.mid(0, expectedStart.size()), expectedStart) << str(body.join(" | "));
	// markup characters are escaped, never passed on as mark-up
	EXPECT_TRUE(readAll(file()).contains("a &lt; b &amp; c"));
}

// A text block that is nothing but a heading stays a heading, one level below its level on the
// page (h1 is the document's own title: the report's title, an h1, becomes h2, above its sections
// at h3), the frame's title too: a frame that continues a section with an h3 stays within it. A
// title that is no heading is an h2. The zero-width spaces that let a long path break on the page
// are written nowhere.
TEST_F(HtmlWriter, HeadingsWithinFramesAndNoBreakMarks) {
	const QString zw(QChar(0x200B));
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("", "<h2>Room" + zw + " data</h2>"), textBlock("", "<h3>Outer</h3>"),
								  textBlock("", " <h2 align=\"left\">Second</h2>\n"), textBlock("", "<h5>Small</h5>"),
								  textBlock("", "<h3>Head</h3><p>and text</p>"), textBlock("x" + zw + "y"),
								  tableBlock(1, 1, {"a/" + zw + "b.kvb"})}));
	doc.frames.push_back(frameOf({textBlock("Plain" + zw + "title")}));
	doc.frames.push_back(frameOf({textBlock("", "<h3>Continued</h3>"), textBlock("", "<h1>Top</h1>")}));
	const QStringList body = exportBody(doc);
	const QStringList expected = QStringList()
		<< "section" << "section@class=report-frame" << "h3" << "'Room data'" << "h4" << "'Outer'" << "h3" << "'Second'"
		<< "h6" << "'Small'" << "div" << "div@class=report-text" << "'Head\nand text'"
		<< "div" << "div@class=report-text" << "'xy'" << "table" << "table@class=report-table" << "tr" << "td" << "'a/b.kvb'"
		<< "section" << "section@class=report-frame" << "h2" << "'Plaintitle'"
		<< "section" << "section@class=report-frame" << "h4" << "'Continued'" << "h2" << "'Top'";
	EXPECT_EQ(body, expected) << str(body.join(" | "));
	EXPECT_FALSE(QString::fromUtf8(readAll(file())).contains(zw));
}

TEST_F(HtmlWriter, TableMarkup) {
	SemanticBlock b = tableBlock(3, 3, {"H", "", "", "a", "", "b", "c", "d", ""});
	b.caption = "  Loads  ";
	b.table.headerRows = 1;
	merge(b.table, 1, 0, 1, 2);
	merge(b.table, 1, 2, 2, 1);
	b.table.cells[0][0].backgroundColor = QColor(255, 0, 0);
	b.table.cells[0][1].backgroundColor = QColor(0, 255, 0, 0); // fully transparent
	b.table.cells[0][2].backgroundColor = QColor();              // invalid
	b.table.cells.resize(2);                                     // the third row is missing
	SemanticBlock empty = tableBlock(0, 2);
	empty.caption = "Empty";
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("T"), b, empty}));

	const QStringList body = exportBody(doc);
	const QStringList expected = QStringList()
		<< "section" << "section@class=report-frame" << "h2" << "'T'" << "p" << "'Loads'"
		<< "table" << "table@class=report-table"
		<< "tr" << "th" << "th@style=background-color:#ff0000;" << "'H'" << "th" << "th"
		<< "tr" << "td" << "td@colspan=2" << "'a'" << "td" << "td@rowspan=2" << "'b'"
		<< "tr" << "p" << "'Empty'";
	EXPECT_EQ(body, expected) << str(body.join(" | "));
}

TEST_F(HtmlWriter, FiguresNumberOnlyWrittenImages) {
	ASSERT_TRUE(QDir().mkpath(imageDir()));
	ASSERT_TRUE(writeAll(imageDir() + "/old.png", "old"));
	ASSERT_TRUE(writeAll(imageDir() + "/frame_1_block_4_1.png", "to be replaced"));
	SemanticBlock byPath = imageBlock(SemanticBlock::Image, QByteArray(), "Plan");
	byPath.imagePath = "plans/a&b.png";
	const QByteArray png = pngBytes(3, 2);
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("T"), imageBlock(SemanticBlock::Chart, QByteArray(), "none"), byPath,
								  imageBlock(SemanticBlock::Chart, png, "   "), imageBlock(SemanticBlock::Image, "raw", "Sketch")}));
	SemanticBlock pageBreak;
	pageBreak.kind = SemanticBlock::PageBreak;
	doc.frames.back().blocks.push_back(pageBreak);

	const QStringList body = exportBody(doc);
	const QStringList expected = QStringList()
		<< "section" << "section@class=report-frame" << "h2" << "'T'"
		<< "figure" << "figure@class=report-image" << "img" << "img@src=plans/a&b.png" << "img@alt=Plan"
		<< "figcaption" << "'Plan'"
		<< "figure" << "figure@class=report-image" << "img" << "img@src=report_images/frame_1_block_4_1.png"
		<< "img@alt=Figure"
		<< "figure" << "figure@class=report-image" << "img" << "img@src=report_images/frame_1_block_5_2.png"
		<< "img@alt=Sketch" << "figcaption" << "'Sketch'"
		<< "hr" << "hr@class=page-break";
	EXPECT_EQ(body, expected) << str(body.join(" | "));
	EXPECT_EQ(readAll(imageDir() + "/frame_1_block_4_1.png"), png);
	EXPECT_EQ(readAll(imageDir() + "/frame_1_block_5_2.png"), QByteArray("raw")); // stored byte for byte
	EXPECT_EQ(readAll(imageDir() + "/old.png"), QByteArray("old"));
}

TEST_F(HtmlWriter, Failures) {
	ASSERT_TRUE(writeAll(path("plain"), "x"));
	ASSERT_TRUE(writeAll(path("r_images"), "a file in the way"));
	ASSERT_TRUE(QDir().mkpath(path("dir.html")));
	struct Case { QString file; QString message; };
	const Case cases[] = {
		{path("plain/sub/r.html"), "Cannot create directory '" + path("plain/sub") + "'."},
		{path("r.html"), "Cannot create directory '" + path("r_images") + "'."},
		{path("dir.html"), folderInTheWayText(path("dir.html"))},
	};
	for (const Case & c : cases) {
		QString err;
		EXPECT_FALSE(m_writer.write(Pavix::SemanticDocument(), c.file, &err));
		EXPECT_EQ(str(err), str(c.message));
		EXPECT_FALSE(m_writer.write(Pavix::SemanticDocument(), c.file, nullptr));
	}
}

// A failing image ends the export; an earlier file of that name stays as it was.
TEST_F(HtmlWriter, FailingImageKeepsPreviousFile) {
	ASSERT_TRUE(QDir().mkpath(imageDir() + "/frame_1_block_1_1.png"));
	ASSERT_TRUE(writeAll(file(), "previous export"));
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({imageBlock(SemanticBlock::Chart, pngBytes(2, 2))}));
	QString err;
	EXPECT_FALSE(m_writer.write(doc, file(), &err));
	EXPECT_EQ(str(err), str(folderInTheWayText(imageDir() + "/frame_1_block_1_1.png")));
	EXPECT_EQ(readAll(file()), QByteArray("previous export"));
}

} // namespace

// A name or remark with characters XML cannot hold (pasted, or brought by an entity of rich
// text) still exports: they are left out of every title, text, cell and caption, as the page's
// break marks are, and the page reads as XML.
TEST_F(HtmlWriter, CharactersXmlCannotHoldAreLeftOut) {
	for (const QString & bad : unholdableCharacters())
		for (bool html : {false, true}) {
			SCOPED_TRACE(testing::Message() << "U+" << std::hex << bad.at(0).unicode() << (html ? " as entity" : ""));
			QString err;
			ASSERT_TRUE(m_writer.write(documentHolding(bad, html), file(), &err)) << str(err);
			const QByteArray page = readAll(file());
			QString texts;
			QXmlStreamReader r(page);
			while (!r.atEnd()) {
				r.readNext();
				if (r.isCharacters())
					texts += r.text() + "|";
				for (const QXmlStreamAttribute & a : r.attributes())
					texts += a.value() + "|";
			}
			EXPECT_FALSE(r.hasError()) << str(r.errorString());
			for (const QString & word : wordsHeld(html))
				EXPECT_TRUE(texts.contains(word)) << str(word) << "\n" << str(texts);
			EXPECT_FALSE(QString::fromUtf8(page).contains(bad));
		}
}

// A failed export leaves the earlier export of its name as it was and nothing of its own.
TEST_F(HtmlWriter, FailedExportLeavesNothingOfItsOwn) {
	expectFailedExportsLeaveNothingOfTheirOwn(m_writer, m_dir->path(), ".html");
}

// A document of any legal name gets its image folder: "_images" after the name where it fits,
// else a shortened name of its own that the page refers to.
TEST_F(HtmlWriter, LongNamesGetAnImageFolderThatFits) {
	const QByteArray png = pngBytes(3, 2);
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("T"), imageBlock(SemanticBlock::Chart, png, "Plan")}));
	expectImageFoldersOfLongNamesFit(m_writer, doc, png, m_dir->path(), ".html",
									 [](const QByteArray & page, const QString & image) {
										 return from(flatten(page), "img").contains("img@src=" + image);
									 });
}
