#ifndef ReportWriterTestUtilsH
#define ReportWriterTestUtilsH

// Builders for semantic documents and file helpers shared by the report writer tests (header only).

#include <cerrno>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <Pavix_SemanticDocument.h>

namespace reportwritertest {

inline std::string str(const QString & s) { return s.toStdString(); }

/*! The writers' message for a file whose name belongs to a folder. */
inline QString folderInTheWayText(const QString & path) {
	return "Cannot write file '" + path + "': the name belongs to a folder (" + QString::fromLocal8Bit(std::strerror(EISDIR))
		   + ").";
}

inline QByteArray pngBytes(int w, int h, const QColor & color = Qt::red) {
	QImage img(w, h, QImage::Format_ARGB32);
	img.fill(color);
	QByteArray bytes;
	QBuffer buf(&bytes);
	buf.open(QIODevice::WriteOnly);
	img.save(&buf, "PNG");
	return bytes;
}

inline Pavix::SemanticBlock textBlock(const QString & text, const QString & html = QString()) {
	Pavix::SemanticBlock b;
	b.kind = Pavix::SemanticBlock::Text;
	b.text = text;
	b.html = html;
	return b;
}

inline Pavix::SemanticBlock imageBlock(Pavix::SemanticBlock::Kind kind, const QByteArray & png,
									   const QString & caption = QString())
{
	Pavix::SemanticBlock b;
	b.kind = kind;
	b.imageData = png;
	b.caption = caption;
	return b;
}

/*! A table block of rows x cols cells with the given texts (row by row; missing texts stay empty). */
inline Pavix::SemanticBlock tableBlock(int rows, int cols, const QStringList & texts = QStringList()) {
	Pavix::SemanticBlock b;
	b.kind = Pavix::SemanticBlock::Table;
	b.sourceType = QStringLiteral("ReportFrameItemTable");
	Pavix::TableExportModel & t = b.table;
	t.rows = rows;
	t.cols = cols;
	t.size = QSize(cols * 100, rows * 20);
	t.cells.assign(static_cast<size_t>(rows), std::vector<Pavix::TableExportCell>(static_cast<size_t>(cols)));
	for (int i = 0; i < texts.size() && i < rows * cols; ++i)
		t.cells[static_cast<size_t>(i / cols)][static_cast<size_t>(i % cols)].text = texts[i];
	return b;
}

/*! Marks cell (r, c) as origin of a merge over rs rows and cs columns and covers the others. */
inline void merge(Pavix::TableExportModel & t, int r, int c, int rs, int cs) {
	for (int i = r; i < r + rs; ++i)
		for (int j = c; j < c + cs; ++j)
			t.cells[static_cast<size_t>(i)][static_cast<size_t>(j)].covered = (i != r || j != c);
	Pavix::TableExportCell & o = t.cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
	o.isMergeOrigin = true;
	o.rowSpan = rs;
	o.colSpan = cs;
}

inline Pavix::SemanticFrame frameOf(std::vector<Pavix::SemanticBlock> blocks, bool newPage = false) {
	Pavix::SemanticFrame f;
	f.page = 1;
	f.startsOnNewPage = newPage;
	f.blocks = std::move(blocks);
	return f;
}

inline QByteArray readAll(const QString & path) {
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly))
		return QByteArray();
	return f.readAll();
}

inline bool writeAll(const QString & path, const QByteArray & data) {
	QFile f(path);
	return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

/*! Entries of a directory, sorted by name. */
inline QStringList entries(const QString & dir) {
	return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

/*! Gives each test its own temporary directory. */
class TempDirTest : public testing::Test {
protected:
	void SetUp() override {
		m_dir.reset(new QTemporaryDir);
		ASSERT_TRUE(m_dir->isValid());
	}
	QString path(const QString & name) const { return m_dir->filePath(name); }

	std::unique_ptr<QTemporaryDir> m_dir;
};

/*! What a name or remark may have got by pasting that a document must not hold: characters
	XML 1.0 cannot hold (a control character, the last one below blank, a lone high and a lone
	low surrogate, U+FFFE, U+FFFF) and the page's break mark (U+200B). */
inline QStringList unholdableCharacters() {
	return {QString(QChar(0x01)), QString(QChar(0x1F)), QString(QChar(0xD800)), QString(QChar(0xDFFF)),
			QString(QChar(0xFFFE)), QString(QChar(0xFFFF)), QString(QChar(0x200B))};
}

/*! A document whose frame title, text, table caption, cell, chart and image captions, and page
	header each hold bad inside a word: "Ti<bad>tle", "Te<bad>xt", ... A character of two
	code units (U+1F600) and a tab stay. With html, the text block is rich text that brings bad
	as an entity (and no tab, which rich text makes a blank). */
inline Pavix::SemanticDocument documentHolding(const QString & bad, bool html = false) {
	Pavix::SemanticDocument doc;
	doc.font = QFont("DejaVu Sans");
	doc.font.setPointSizeF(10);
	doc.header.visible = true;
	doc.header.leftText = "Hea" + bad + "der";
	Pavix::SemanticBlock table = tableBlock(1, 2, {"Ce" + bad + "ll", "Smile " + QString::fromUcs4(U"\U0001F600")});
	table.caption = "Cap" + bad + "tion";
	const QString entity = QString("&#%1;").arg(bad.at(0).unicode());
	doc.frames.push_back(frameOf({textBlock("Ti" + bad + "tle"),
								  html ? textBlock("", "<p>Te" + entity + "xt</p>") : textBlock("Te" + bad + "xt\tTab"),
								  table,
								  imageBlock(Pavix::SemanticBlock::Chart, pngBytes(2, 2), "Fig" + bad + "ure"),
								  imageBlock(Pavix::SemanticBlock::Image, pngBytes(2, 2), "Pic" + bad + "ture")}));
	return doc;
}

/*! The words of documentHolding() as a document must show them. */
inline QStringList wordsHeld(bool html = false) {
	return {"Title", html ? "Text" : "Text\tTab", "Caption", "Cell", "Smile " + QString::fromUcs4(U"\U0001F600"), "Figure", "Picture"};
}

} // namespace reportwritertest

#endif // ReportWriterTestUtilsH
