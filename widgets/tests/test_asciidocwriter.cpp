#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <Pavix_AsciiDocReportWriter.h>

#include "AppSupportTestUtils.h"
#include "ReportImageFolderTestUtils.h"
#include "ReportWriterTestUtils.h"

using namespace reportwritertest;
using Pavix::SemanticBlock;

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

class AsciiDocWriter : public TempDirTest {
protected:
	/*! Writes the document to "out/report.adoc" and returns the text after the export line. */
	QString exportBody(const Pavix::SemanticDocument & doc) {
		QString err;
		EXPECT_TRUE(m_writer.write(doc, file(), &err)) << str(err);
		const QString all = QString::fromUtf8(readAll(file()));
		const int pos = all.indexOf(QStringLiteral("\n\n"), all.indexOf(QStringLiteral("Exported: ")));
		return pos < 0 ? all : all.mid(pos + 2);
	}
	QString file() const { return path(QStringLiteral("out/report.adoc")); }
	QString imageDir() const { return path(QStringLiteral("out/report_images")); }

	Pavix::AsciiDocReportWriter m_writer;
};

TEST_F(AsciiDocWriter, InterfaceValues) {
	EXPECT_EQ(str(m_writer.formatId()), "asciidoc");
	EXPECT_EQ(str(m_writer.displayName()), "AsciiDoc");
	EXPECT_EQ(str(m_writer.fileFilter()), "AsciiDoc file (*.adoc)");
	EXPECT_EQ(m_writer.fileExtensions(), QStringList() << "adoc");
}

TEST_F(AsciiDocWriter, EmptyDocumentGivesPreambleAndEmptyImageFolder) {
	QString err = "untouched";
	ASSERT_TRUE(m_writer.write(Pavix::SemanticDocument(), file(), &err));
	EXPECT_EQ(str(err), "untouched");
	const QString text = QString::fromUtf8(readAll(file()));
	const QRegularExpression rx(QStringLiteral(
		"^= Report Export\\n:toc:\\n\\nExported: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\n\\n$"));
	EXPECT_TRUE(rx.match(text).hasMatch()) << str(text);
	EXPECT_TRUE(QDir(imageDir()).exists());
	EXPECT_TRUE(entries(imageDir()).isEmpty());
}

TEST_F(AsciiDocWriter, FrameTitles) {
	Pavix::SemanticDocument doc;
	// a single-line text is the title and is not repeated
	doc.frames.push_back(frameOf({textBlock("Room data"), textBlock("Floor area")}));
	// an h2 heading followed by a paragraph titles the frame; the block is written in full
	doc.frames.push_back(frameOf({textBlock("", "<h2>Climate</h2><p>Hourly data</p>")}));
	// no text at all: numbered title
	doc.frames.push_back(frameOf({imageBlock(SemanticBlock::Chart, QByteArray())}));
	// only a table: first line of the first non-covered cell with text
	SemanticBlock t = tableBlock(2, 2, {"", "hidden", "Loads<br>more", "x"});
	t.table.cells[0][1].covered = true;
	doc.frames.push_back(frameOf({t}));
	// a first text of two lines: first line as title, block still written
	doc.frames.push_back(frameOf({textBlock("Line one\r\nLine two")}));

	const QString body = exportBody(doc);
	EXPECT_TRUE(body.startsWith(QStringLiteral("== Room data\n\nFloor area\n\n== Climate\n\nClimate\nHourly data\n\n"
											   "== Frame 3\n\n== Loads\n\n"))) << str(body);
	EXPECT_TRUE(body.endsWith(QStringLiteral("== Line one\n\nLine one\nLine two\n\n"))) << str(body);
}

TEST_F(AsciiDocWriter, TableMarkup) {
	struct Case { std::vector<double> sizes; int cols; const char * colsAttr; };
	const Case cases[] = {
		{{}, 3, "[cols=\"3*\"]"},
		{{100, 300}, 2, "[cols=\"25%,75%\"]"},
		{{0, 100, 300}, 3, "[cols=\"1%,25%,75%\"]"},
		{{100, 300}, 3, "[cols=\"3*\"]"}, // formats not matching the column count are ignored
	};
	for (const Case & c : cases) {
		SemanticBlock b = tableBlock(1, c.cols);
		for (double s : c.sizes) {
			Pavix::TableExportSizeFormat f;
			f.size = s;
			b.table.columnFormats.push_back(f);
		}
		Pavix::SemanticDocument doc;
		doc.frames.push_back(frameOf({textBlock("T"), b}));
		EXPECT_TRUE(exportBody(doc).contains(QString::fromLatin1(c.colsAttr) + "\n|===\n")) << c.colsAttr;
	}

	SemanticBlock b = tableBlock(4, 3, {"H1", "H2", "H3", "a|b", "two\nlines", "", "", "", "", "", "", ""});
	b.table.headerRows = 1;
	merge(b.table, 1, 2, 3, 1); // row span only
	merge(b.table, 2, 0, 2, 2); // column and row span
	b.table.cells[2][0].text = "span";
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("T"), b}));
	EXPECT_EQ(str(exportBody(doc)),
			  "== T\n\n[cols=\"3*\"]\n|===\n|H1\n|H2\n|H3\n\n|a\\|b\n|two lines\n.3+| \n2.2+|span\n|===\n\n");
}

TEST_F(AsciiDocWriter, SwatchesShareFilesAndTheImageCounter) {
	SemanticBlock b = tableBlock(2, 3, {"", "", "text", "", "", ""});
	b.table.background = QColor(Qt::white);
	b.table.columnFormats.resize(3);
	b.table.columnFormats[0].size = 40;
	b.table.columnFormats[1].size = 40;
	b.table.columnFormats[2].size = 40;
	b.table.rowFormats.resize(2);
	b.table.rowFormats[0].size = 20;
	b.table.rowFormats[1].size = 20;
	for (auto & row : b.table.cells)
		for (auto & cell : row) {
			cell.backgroundColor = QColor(255, 0, 0);
			cell.leftMargin = cell.rightMargin = 2;
			cell.topMargin = cell.bottomMargin = 1.2;
		}
	b.table.cells[1][1].backgroundColor = QColor(0, 0, 255); // second distinct swatch
	b.table.cells[1][2].backgroundColor = QColor(Qt::white); // equals the table background: none
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("T"), b, imageBlock(SemanticBlock::Image, pngBytes(4, 4), " Plan ")}));

	const QString body = exportBody(doc);
	const QString red = "image:report_images/swatch_255_0_0_255_36_18_1.png[\"\",width=36,height=18]";
	EXPECT_EQ(body.count(red), 3) << str(body);
	EXPECT_TRUE(body.contains("|image:report_images/swatch_0_0_255_255_36_18_2.png[\"\",width=36,height=18] \n"));
	EXPECT_TRUE(body.contains("\n|text\n"));
	EXPECT_TRUE(body.contains("\n| \n|===")) << str(body);
	EXPECT_TRUE(body.contains("image::report_images/frame_1_block_3_3.png[Plan]\n\n"));
	EXPECT_EQ(entries(imageDir()), QStringList() << "frame_1_block_3_3.png" << "swatch_0_0_255_255_36_18_2.png"
											   << "swatch_255_0_0_255_36_18_1.png");
	EXPECT_EQ(readAll(imageDir() + "/frame_1_block_3_3.png"), pngBytes(4, 4));
	QImage swatch(imageDir() + "/swatch_255_0_0_255_36_18_1.png");
	EXPECT_EQ(swatch.size(), QSize(36, 18));
	EXPECT_EQ(QColor(swatch.pixel(10, 10)), QColor(255, 0, 0));
}

// A span that reaches beyond the table is measured only up to the table's edge.
TEST_F(AsciiDocWriter, SwatchOfOversizedSpanIsCutAtTableEdge) {
	SemanticBlock b = tableBlock(2, 2);
	b.table.size = QSize(200, 40);
	b.table.cells[0][0].backgroundColor = QColor(0, 0, 255);
	b.table.cells[0][0].rowSpan = 1000000000;
	b.table.cells[0][0].colSpan = 1000000000;
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("T"), b}));
	EXPECT_TRUE(exportBody(doc).contains("1000000000.1000000000+|image:report_images/swatch_0_0_255_255_200_40_1.png"
										 "[\"\",width=200,height=40] \n"));
}

/*! Translates the export's title only, for as long as it lives. */
class TitleTranslator : public QTranslator {
public:
	TitleTranslator() { QCoreApplication::installTranslator(this); }
	~TitleTranslator() override { QCoreApplication::removeTranslator(this); }
	bool isEmpty() const override { return false; }
	QString translate(const char * context, const char * source, const char *, int) const override {
		return QByteArray(context) == "QObject" && QByteArray(source) == "Report Export" ? QString("Berichtsexport")
																						  : QString();
	}
};

// The title is translated as the HTML title is; a text block that is nothing but a heading is a
// section one level below its level on the page, under the document's own title ("==" for the
// report's title, an h1, "===" for its sections, h2, "====" for h3, "======" for h5), the
// frame's title too: a frame that continues a section with an h3 stays within it. The
// zero-width spaces that let a long path break on the page are written nowhere.
TEST_F(AsciiDocWriter, TranslatedTitleHeadingsWithinFramesAndNoBreakMarks) {
	const QString zw(QChar(0x200B));
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("", "<h2>Room" + zw + " data</h2>"), textBlock("", "<h3>Outer</h3>"),
								  textBlock("", "<h2>Second</h2>"), textBlock("", "<h5>Small</h5>"),
								  textBlock("", "<h3>Head</h3><p>and text</p>"), textBlock("x" + zw + "y"),
								  tableBlock(1, 1, {"a/" + zw + "b.kvb"})}));
	doc.frames.push_back(frameOf({textBlock("", "<h3>Continued</h3>"), textBlock("", "<h1>Top</h1>")}));
	const TitleTranslator german;
	EXPECT_EQ(str(exportBody(doc)), "=== Room data\n\n==== Outer\n\n=== Second\n\n====== Small\n\nHead\nand text\n\nxy\n\n"
									"[cols=\"1*\"]\n|===\n|a/b.kvb\n|===\n\n==== Continued\n\n== Top\n\n");
	const QString all = QString::fromUtf8(readAll(file()));
	EXPECT_TRUE(all.startsWith("= Berichtsexport\n:toc:\n\n")) << str(all);
	EXPECT_FALSE(all.contains(zw));
}

TEST_F(AsciiDocWriter, BlocksByKind) {
	SemanticBlock noData = imageBlock(SemanticBlock::Chart, QByteArray());
	SemanticBlock byPath = imageBlock(SemanticBlock::Image, QByteArray());
	byPath.imagePath = "pictures/plan.png";
	SemanticBlock pageBreak;
	pageBreak.kind = SemanticBlock::PageBreak;
	SemanticBlock unknown;
	unknown.sourceType = "ReportFrameItemSomething";
	SemanticBlock captioned = tableBlock(1, 1, {"c"});
	captioned.caption = "Table caption";
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("T"), textBlock(" \n\r\n "), noData, byPath, pageBreak, unknown, captioned,
								  imageBlock(SemanticBlock::Chart, pngBytes(2, 2), "  ")}));
	EXPECT_EQ(str(exportBody(doc)), "== T\n\nimage::pictures/plan.png[Figure]\n\n<<<\n\n[cols=\"1*\"]\n|===\n|c\n|===\n\n"
									"image::report_images/frame_1_block_8_1.png[Figure]\n\n");
}

TEST_F(AsciiDocWriter, Failures) {
	ASSERT_TRUE(writeAll(path("plain"), "x"));
	struct Case { QString file; QString message; };
	const Case cases[] = {
		{path("plain/sub/r.adoc"), "Cannot create directory '%1'."},
		{path("r.adoc"), "Cannot create image directory '%1'."},
		{path("dir.adoc"), folderInTheWayText("%1")},
	};
	ASSERT_TRUE(writeAll(path("r_images"), "a file in the way"));
	ASSERT_TRUE(QDir().mkpath(path("dir.adoc")));
	const QString args[] = {path("plain/sub"), path("r_images"), path("dir.adoc")};
	for (int i = 0; i < 3; ++i) {
		QString err;
		EXPECT_FALSE(m_writer.write(Pavix::SemanticDocument(), cases[i].file, &err));
		EXPECT_EQ(str(err), str(cases[i].message.arg(args[i])));
		EXPECT_FALSE(m_writer.write(Pavix::SemanticDocument(), cases[i].file, nullptr));
	}
	// made before the file was opened, and taken away with the failure
	EXPECT_FALSE(QDir(path("dir_images")).exists());
}

// A block image that cannot be stored must not be reported as a successful export, and the
// earlier document, whose images are all there, is not replaced by one that misses one.
TEST_F(AsciiDocWriter, UnwritableImageFileIsReported) {
	ASSERT_TRUE(QDir().mkpath(imageDir() + "/frame_1_block_1_1.png"));
	ASSERT_TRUE(writeAll(file(), "= An earlier report\n"));
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({imageBlock(SemanticBlock::Chart, pngBytes(2, 2), "Chart.")}));
	QString err;
	EXPECT_FALSE(m_writer.write(doc, file(), &err));
	EXPECT_EQ(str(err), str(folderInTheWayText(imageDir() + "/frame_1_block_1_1.png")));
	EXPECT_EQ(readAll(file()), QByteArray("= An earlier report\n"));
}

} // namespace

// A name or remark with characters XML cannot hold (pasted, or brought by an entity of rich
// text) is written without them, as without the page's break marks; the table's caption is not
// written at all.
TEST_F(AsciiDocWriter, CharactersXmlCannotHoldAreLeftOut) {
	for (const QString & bad : unholdableCharacters())
		for (bool html : {false, true}) {
			SCOPED_TRACE(testing::Message() << "U+" << std::hex << bad.at(0).unicode() << (html ? " as entity" : ""));
			const QString text = exportBody(documentHolding(bad, html));
			for (const QString & word : wordsHeld(html))
				if (word != "Caption")
					EXPECT_TRUE(text.contains(word)) << str(word) << "\n" << str(text);
			EXPECT_FALSE(text.contains(bad));
		}
}

// A failed export leaves the earlier export of its name as it was and nothing of its own.
TEST_F(AsciiDocWriter, FailedExportLeavesNothingOfItsOwn) {
	expectFailedExportsLeaveNothingOfTheirOwn(m_writer, m_dir->path(), ".adoc");
}

// A document of any legal name gets its image folder: "_images" after the name where it fits,
// else a shortened name of its own that the document refers to.
TEST_F(AsciiDocWriter, LongNamesGetAnImageFolderThatFits) {
	const QByteArray png = pngBytes(4, 4);
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("T"), imageBlock(SemanticBlock::Image, png, "Plan")}));
	expectImageFoldersOfLongNamesFit(m_writer, doc, png, m_dir->path(), ".adoc",
									 [](const QByteArray & text, const QString & image) {
										 return QString::fromUtf8(text).contains("image::" + image + "[Plan]");
									 });
}
