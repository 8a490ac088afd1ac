#ifndef ReportImageFolderTestUtilsH
#define ReportImageFolderTestUtilsH

// The check of the image folders of long document names, shared by the tests of the writers
// that put a document's images into a folder beside it (header only).

#include <cerrno>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <Pavix_ReportDocumentWriter.h>

#include <ZEP_FileUtils.h>
#include <ZEP_FileUtilsTestHooks.h>

#include "ReportWriterTestUtils.h"
#include "../../base/tests/common/PrivateDisk.h"

namespace reportwritertest {

/*! Writes doc, whose first frame has the image png as its second block, as documents whose
	names of 200, 248, 249 and 255 bytes end in extension, each into a folder of its own below
	root. Each gets its image folder: "<name>_images" where that fits, else a shortened name
	ending in "_images"; the image lies in it, and refersTo(the document's bytes, the image's
	path relative to the document) holds. */
inline void expectImageFoldersOfLongNamesFit(const Pavix::ReportDocumentWriter & writer,
											 const Pavix::SemanticDocument & doc, const QByteArray & png,
											 const QString & root, const QString & extension,
											 const std::function<bool(const QByteArray &, const QString &)> & refersTo)
{
	for (const int bytes : {200, 248, 249, 255}) {
		SCOPED_TRACE(bytes);
		const QString dir = root + "/" + QString::number(bytes);
		const QString base = QString(bytes - extension.size(), 'r');
		const QString document = base + extension;
		QString err;
		ASSERT_TRUE(writer.write(doc, dir + "/" + document, &err)) << str(err);
		const QStringList made = entries(dir);
		ASSERT_EQ(made.size(), 2) << str(made.join(" | "));
		const QString folder = made[0] == document ? made[1] : made[0];
		if (bytes <= 248) {
			EXPECT_EQ(folder, base + "_images");
		}
		EXPECT_TRUE(folder.endsWith("_images"));
		EXPECT_LE(QFile::encodeName(folder).size(), 255);
		const QString image = folder + "/frame_1_block_2_1.png";
		EXPECT_EQ(readAll(dir + "/" + image), png);
		EXPECT_TRUE(refersTo(readAll(dir + "/" + document), image)) << str(image);
	}
}

/*! Every file and folder below root (hidden ones too) with a hash of each file's bytes. */
inline QStringList treeOf(const QString & root) {
	QStringList tree;
	QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
					QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString p = it.next();
		const QFileInfo info(p);
		tree << p.mid(root.size()) + (info.isDir() ? QString("/")
			: " " + QString(QCryptographicHash::hash(readAll(p), QCryptographicHash::Sha1).toHex()));
	}
	tree.sort();
	return tree;
}

/*! A disk that fills up while the page is written: writes of more than 16 KiB fail. */
inline ssize_t fullForPages(int fd, const void * buffer, std::size_t count) {
	if (count > 16 * 1024) {
		errno = ENOSPC;
		return -1;
	}
	return ::write(fd, buffer, count);
}

/*! The default write call set for the lifetime of the object. */
struct WriteCallScope {
	explicit WriteCallScope(ZEP::WriteCall call) { ZEP::set_default_write_call(call); }
	~WriteCallScope() { ZEP::set_default_write_call(nullptr); }
};

/*! A document with two images (a chart and a picture) of the given colour and a page of more
	than 16 KiB. */
inline Pavix::SemanticDocument documentWithImages(const QColor & color) {
	Pavix::SemanticDocument doc;
	doc.frames.push_back(frameOf({textBlock("Title"), textBlock(QString(20000, 'x')),
								  imageBlock(Pavix::SemanticBlock::Chart, pngBytes(3, 3, color), "Chart"),
								  imageBlock(Pavix::SemanticBlock::Image, pngBytes(4, 2, color), "Plan")}));
	return doc;
}

/*! A failed export takes away what it made and leaves an earlier export of the same name, its
	document and its images, byte for byte; its new images never stand beside the earlier page.
	Exports "report<ext>" below root, then fails with other images on a page that cannot be
	written (a disk full for the page, or a folder in the page's place), for an earlier export,
	a first export and a first export into new folders; then the same on a full disk of the
	test's own (diskDir, an empty folder below root). */
inline void expectFailedExportsLeaveNothingOfTheirOwn(const Pavix::ReportDocumentWriter & writer, const QString & root,
													  const QString & ext)
{
	const Pavix::SemanticDocument earlier = documentWithImages(Qt::red);
	const Pavix::SemanticDocument later = documentWithImages(Qt::blue);
	QString err;
	ASSERT_TRUE(writer.write(earlier, root + "/a/report" + ext, &err)) << str(err);
	ASSERT_TRUE(QDir().mkpath(root + "/b"));
	ASSERT_TRUE(writer.write(earlier, root + "/c/report" + ext, &err)) << str(err);
	ASSERT_TRUE(QFile::remove(root + "/c/report" + ext) && QDir().mkpath(root + "/c/report" + ext));
	struct Case { const char * name; QString file; QString message; };
	const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
	const Case cases[] = {
		{"earlier export", root + "/a/report" + ext, "Cannot write file '" + root + "/a/report" + ext
			+ "': the disk is full (" + full + ")."},
		{"first export", root + "/b/report" + ext, "Cannot write file '" + root + "/b/report" + ext
			+ "': the disk is full (" + full + ")."},
		{"first export into new folders", root + "/b/new/sub/report" + ext, "Cannot write file '" + root
			+ "/b/new/sub/report" + ext + "': the disk is full (" + full + ")."},
		{"a folder in the page's place", root + "/c/report" + ext, folderInTheWayText(root + "/c/report" + ext)},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const QStringList before = treeOf(root);
		{
			const bool fillsUp = QString(c.name) != "a folder in the page's place";
			WriteCallScope scope(fillsUp ? &fullForPages : nullptr);
			err.clear();
			EXPECT_FALSE(writer.write(later, c.file, &err));
		}
		EXPECT_EQ(str(err), str(c.message));
		EXPECT_EQ(treeOf(root), before);
	}

	// a full disk: the images cannot even be staged
	const QString diskDir = root + "/disk";
	ASSERT_TRUE(QDir().mkpath(diskDir));
	PrivateDisk::Mount disk(diskDir.toStdString(), 1024);
	if (disk.refused())
		FAIL() << "the small private file system is refused: " << disk.whyNot();
	if (!disk.mounted())
		GTEST_SKIP() << "the full disk needs a small private file system: " << disk.whyNot();
	ASSERT_TRUE(writer.write(earlier, diskDir + "/report" + ext, &err)) << str(err);
	ASSERT_TRUE(disk.fill());
	const QStringList before = treeOf(diskDir);
	for (const QString & name : {"report", "fresh"}) {
		SCOPED_TRACE(str(name));
		EXPECT_FALSE(writer.write(later, diskDir + "/" + name + ext, &err));
		EXPECT_TRUE(err.endsWith("the disk is full (" + full + ").")) << str(err);
		EXPECT_EQ(treeOf(diskDir), before);
	}
	disk.unfill();
}

} // namespace reportwritertest

#endif // ReportImageFolderTestUtilsH
