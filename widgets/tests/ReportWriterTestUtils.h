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

} // namespace reportwritertest

#endif // ReportWriterTestUtilsH
