/*
 * Tests a file list model and the selection widget that joins it with a directory tree and a name
 * field. Each test gets its own temporary directory with matching, hidden and nested files.
 * Setting a file name moves tree, list and name field together, while clicks pass from the tree to
 * the list and from the list to the name. Only a double click on a file finishes the selection.
 * View signals are emitted directly instead of simulating the mouse.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTreeView>

#include <Pavix_FileListModel.h>
#include <Pavix_FileSelectionWidget.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

struct Counter {
	template <typename Sender, typename Signal>
	Counter(Sender * s, Signal sig) { QObject::connect(s, sig, [this]() { ++n; }); }
	int n = 0;
};

// Creates missing parent directories and an empty file. A failing assertion leaves only this
// function, not the caller.
void touch(const QString & path) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

QStringList shownNames(const QAbstractItemModel * m) {
	QStringList names;
	for (int i = 0; i < m->rowCount(); ++i)
		names << m->index(i, 0).data().toString();
	return names;
}

class FileSelectionTest : public testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		// "d.tsv/inner.tsv" creates a directory whose own name matches the filter, to show that
		// directories are left out. The mixed case names test matching and sorting.
		for (const char * f : {"b.TSV", "a.tsv", "C.csv", "x.txt", ".hidden.tsv", "d.tsv/inner.tsv", "other/o.csv"})
			touch(m_tmp.filePath(f));
	}
	QString path(const char * rel) const { return m_tmp.filePath(rel); }
	// Removes the whole tree when the fixture is destroyed, so no test sees the files of another.
	QTemporaryDir m_tmp;
};

// createIndex is protected in the model.
struct IndexModel : Pavix::FileListModel {
	using Pavix::FileListModel::createIndex;
};

TEST_F(FileSelectionTest, FileListModelListsMatchingFilesOnly) {
	IndexModel m;
	m.setFilters(QStringList() << "*.tsv" << "*.csv");
	m.update(QDir(m_tmp.path()));
	// case-insensitive match and order; no directories, no hidden files
	EXPECT_EQ(shownNames(&m), QStringList({"a.tsv", "b.TSV", "C.csv"}));

	const QModelIndex first = m.index(0, 0);
	EXPECT_EQ(m.data(first, Qt::UserRole).toString(), path("a.tsv"));
	EXPECT_FALSE(m.data(first, Qt::DecorationRole).isNull());
	EXPECT_FALSE(m.data(first, Qt::ToolTipRole).isValid());
	EXPECT_EQ(m.flags(first), Qt::ItemFlags(Qt::ItemIsEnabled));
	EXPECT_EQ(m.flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));
	// Row 3 is one past the last of three files. The index is made by createIndex so that data()
	// itself has to reject the row.
	EXPECT_FALSE(m.data(m.createIndex(3, 0), Qt::DisplayRole).isValid());
	EXPECT_FALSE(m.data(m.createIndex(-1, 0), Qt::DisplayRole).isValid());

	EXPECT_EQ(m.indexForFile(QFileInfo(path("C.csv"))).row(), 2);
	EXPECT_FALSE(m.indexForFile(QFileInfo(path("x.txt"))).isValid());

	// An empty filter list lets all visible files through, and the list refreshes without another
	// update().
	m.setFilters(QStringList());
	EXPECT_EQ(shownNames(&m), QStringList({"a.tsv", "b.TSV", "C.csv", "x.txt"}));

	m.update(QDir(path("missing")));
	EXPECT_EQ(m.rowCount(), 0);
}

TEST_F(FileSelectionTest, StartsAtFileSystemRootWithTableFilters) {
	Pavix::FileSelectionWidget w;
	EXPECT_EQ(w.objectName(), QString("Pavix__FileSelectionWidget"));
	QListView * list = w.findChild<QListView *>("listViewFiles");
	QTreeView * tree = w.findChild<QTreeView *>("treeViewDirectories");
	ASSERT_NE(list, nullptr);
	ASSERT_NE(tree, nullptr);
	EXPECT_EQ(w.focusProxy(), w.findChild<QLineEdit *>("lineEditFilename"));
	QAbstractItemModel * m = list->model();
	// What lies in the root directory depends on the machine, so the loop checks whatever is
	// listed and may run zero times.
	for (int i = 0; i < m->rowCount(); ++i) {
		QFileInfo fi(m->index(i, 0).data(Qt::UserRole).toString());
		EXPECT_EQ(fi.absolutePath(), QString("/"));
		EXPECT_TRUE(fi.suffix().toLower() == "tsv" || fi.suffix().toLower() == "csv");
	}
	// An invalid root index means that the tree shows the whole file system.
	EXPECT_FALSE(tree->rootIndex().isValid());
}

TEST_F(FileSelectionTest, SetFilenameMovesTreeAndList) {
	Pavix::FileSelectionWidget w;
	QListView * list = w.findChild<QListView *>("listViewFiles");
	QTreeView * tree = w.findChild<QTreeView *>("treeViewDirectories");
	QFileSystemModel * dirs = qobject_cast<QFileSystemModel *>(tree->model());
	ASSERT_NE(dirs, nullptr);
	Counter finished(&w, &Pavix::FileSelectionWidget::editingFinished);

	w.setFilename(QFileInfo(path("b.TSV")));
	EXPECT_EQ(dirs->filePath(tree->currentIndex()), m_tmp.path());
	EXPECT_EQ(shownNames(list->model()), QStringList({"a.tsv", "b.TSV", "C.csv"}));
	// b.TSV follows a.tsv in the sorted list, which puts it in row 1.
	EXPECT_EQ(list->currentIndex().row(), 1);
	EXPECT_EQ(w.filename(), path("b.TSV"));

	// current directory alone changes only the tree
	w.setCurrentDir(QDir(path("other")));
	EXPECT_EQ(dirs->filePath(tree->currentIndex()), path("other"));
	EXPECT_EQ(shownNames(list->model()), QStringList({"a.tsv", "b.TSV", "C.csv"}));

	// an unknown directory changes neither tree nor list, but the name is still shown
	w.setFilename(QFileInfo(path("missing/z.tsv")));
	EXPECT_EQ(dirs->filePath(tree->currentIndex()), path("other"));
	EXPECT_EQ(list->model()->rowCount(), 3);
	EXPECT_EQ(w.filename(), path("missing/z.tsv"));

	w.setNameFilters(QStringList());
	EXPECT_EQ(list->model()->rowCount(), 4);
	// None of the setters above may count as the user finishing a choice.
	EXPECT_EQ(finished.n, 0);
}

TEST_F(FileSelectionTest, RootDirAndClicks) {
	Pavix::FileSelectionWidget w;
	QListView * list = w.findChild<QListView *>("listViewFiles");
	QTreeView * tree = w.findChild<QTreeView *>("treeViewDirectories");
	QFileSystemModel * dirs = qobject_cast<QFileSystemModel *>(tree->model());
	Counter finished(&w, &Pavix::FileSelectionWidget::editingFinished);

	// Setting the root also fills the list, here with the three matching files.
	w.setRootDir(QDir(m_tmp.path()));
	EXPECT_EQ(dirs->filePath(tree->rootIndex()), m_tmp.path());
	EXPECT_EQ(list->model()->rowCount(), 3);

	// a click on a directory lists its files, the name stays
	w.findChild<QLineEdit *>("lineEditFilename")->setText(" typed ");
	emit tree->clicked(dirs->index(path("other")));
	EXPECT_EQ(shownNames(list->model()), QStringList({"o.csv"}));
	EXPECT_EQ(w.filename(), QString(" typed "));

	w.show();
	emit list->clicked(list->model()->index(0, 0));
	EXPECT_EQ(w.filename(), path("other/o.csv"));
	// A single click only takes over the name; the widget stays open.
	EXPECT_EQ(finished.n, 0);
	EXPECT_TRUE(w.isVisible());

	// Emptied so that the double click has to fill in the name itself.
	w.findChild<QLineEdit *>("lineEditFilename")->clear();
	emit list->doubleClicked(list->model()->index(0, 0));
	EXPECT_EQ(w.filename(), path("other/o.csv"));
	EXPECT_EQ(finished.n, 1);
	// The double click closes the widget after reporting the choice.
	EXPECT_FALSE(w.isVisible());
}

TEST_F(FileSelectionTest, TreeColumnTakesTwoThirdsOfWidth) {
	Pavix::FileSelectionWidget w;
	QTreeView * tree = w.findChild<QTreeView *>("treeViewDirectories");
	// Shown first, because Qt holds back the resize events of a hidden widget.
	w.show();
	for (int width : {301, 497}) {
		w.resize(width, 300);
		// The division rounds down: 301 gives 602 / 3 = 200 and 497 gives 994 / 3 = 331.
		EXPECT_EQ(tree->columnWidth(0), 2 * width / 3) << width;
	}
}

} // namespace
