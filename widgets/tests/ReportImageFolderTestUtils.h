#ifndef ReportImageFolderTestUtilsH
#define ReportImageFolderTestUtilsH

// The check of the image folders of long document names, shared by the tests of the writers
// that put a document's images into a folder beside it (header only).

#include <functional>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <Pavix_ReportDocumentWriter.h>

#include "ReportWriterTestUtils.h"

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

} // namespace reportwritertest

#endif // ReportImageFolderTestUtilsH
