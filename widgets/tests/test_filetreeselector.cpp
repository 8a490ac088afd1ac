/*
 * Tests a file selector widget by writing small directory trees to disk, pointing the widget at
 * them and reading back what it shows. The fixture owns the temporary directory and the selector;
 * each test fills the one if it needs files, then sets root path, filters or options on the other.
 * Results are read in three ways: the item tree flattened to text lines, the list from files(),
 * and the paths carried by selectionChanged. Some options reach the items only after update(), so
 * the order of calls is part of what is tested.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <Pavix_FileTreeSelector.h>

#include "AppSupportTestUtils.h"

namespace {

// Registered during static initialisation, so that the environment is set up before the first test
// builds a widget; gtest takes ownership of the object, so nothing here deletes it.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

/*! Tree as text: one line per item, two blanks per level, "*" for red items,
	"[s]" for selectable category items.
*/
void dumpItem(const QTreeWidgetItem * item, int level, QStringList & lines) {
	QString line = QString(2 * level, ' ') + item->text(0);
	// An item without a foreground of its own returns a default brush, whose colour is black, so
	// only items painted red on purpose get the star.
	if (item->foreground(0).color() == Qt::red)
		line += "*";
	// File items carry their path in the user role, so a null value there marks a category.
	if (item->data(0, Qt::UserRole).isNull() && (item->flags() & Qt::ItemIsSelectable))
		line += "[s]";
	lines << line;
	for (int i = 0; i < item->childCount(); ++i)
		dumpItem(item->child(i), level + 1, lines);
}

QStringList dump(const QTreeWidget * tree) {
	QStringList lines;
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		dumpItem(tree->topLevelItem(i), 0, lines);
	return lines;
}

// Childless items are skipped, since their expanded state shows nothing; one collapsed item with
// children at any depth makes the result false.
bool allExpanded(const QTreeWidgetItem * item) {
	if (item->childCount() > 0 && !item->isExpanded())
		return false;
	for (int i = 0; i < item->childCount(); ++i)
		if (!allExpanded(item->child(i)))
			return false;
	return true;
}

// Walks down one level per text, starting at the top-level items. A text that is not found records
// a test failure and yields null, as does an empty list, though without a failure.
QTreeWidgetItem * itemAt(QTreeWidget * tree, const QStringList & texts) {
	QTreeWidgetItem * item = nullptr;
	for (const QString & t : texts) {
		QTreeWidgetItem * next = nullptr;
		const int n = item ? item->childCount() : tree->topLevelItemCount();
		// Stops at the first match, so of siblings with equal text the upper one is taken.
		for (int i = 0; i < n && !next; ++i) {
			QTreeWidgetItem * c = item ? item->child(i) : tree->topLevelItem(i);
			if (c->text(0) == t)
				next = c;
		}
		EXPECT_NE(next, nullptr) << t.toStdString();
		if (!next)
			return nullptr;
		item = next;
	}
	return item;
}

class FileTreeSelectorTest : public testing::Test {
protected:
	// A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
	// directory.
	void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }
	void touch(const QStringList & rel) {
		for (const QString & r : rel) {
			const QString p = m_tmp.filePath(r);
			QDir().mkpath(QFileInfo(p).absolutePath());
			QFile f(p);
			// The assertion returns from this helper only; the calling test goes on with the
			// failure recorded.
			ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
		}
	}
	QTreeWidget * tree() { return m_sel.findChild<QTreeWidget *>(); }
	// Declared before the selector, so it is destroyed after it and the directory outlives the
	// widget that lists it.
	QTemporaryDir			m_tmp;
	Pavix::FileTreeSelector	m_sel;
};

TEST_F(FileTreeSelectorTest, DefaultListsEveryFileWithCategories) {
	// Six files, of which four are listed: the dot file and the file below the dot directory are
	// left out.
	touch({"a.kvb", "sub/x.txt", "sub/deeper/c.kvb", ".hidden.kvb", ".hid/d.kvb", "Z.kvb"});
	EXPECT_EQ(tree()->topLevelItemCount(), 0);
	m_sel.setRootPath(m_tmp.path() + "/", true);	// trailing separator is fine
	EXPECT_TRUE(tree()->isHeaderHidden());
	// case-sensitive name order, directories depth first
	EXPECT_EQ(dump(tree()), QStringList({"Z", "a", "sub", "  deeper", "    c", "  x"}));
	EXPECT_TRUE(allExpanded(tree()->topLevelItem(2)));

	// files() follows the tree order without the categories, here Z, a, c, x, so index 2 is the
	// file two directories down.
	const QList<Pavix::FileWrapper> files = m_sel.files();
	ASSERT_EQ(files.size(), 4);
	EXPECT_EQ(files[2].m_name, QString("c"));
	EXPECT_EQ(files[2].m_fileName, QString("c.kvb"));
	EXPECT_EQ(files[2].m_categories, QStringList({"sub", "deeper"}));
	EXPECT_EQ(files[2].m_fileInfo.absoluteFilePath(), m_tmp.filePath("sub/deeper/c.kvb"));
	EXPECT_FALSE(files[2].m_toAdd);
	EXPECT_EQ(itemAt(tree(), {"sub", "deeper", "c"})->data(0, Qt::UserRole).toString(),
			  m_tmp.filePath("sub/deeper/c.kvb"));

	// missing root: empty, and files to add are not shown either
	m_sel.setRootPath(m_tmp.filePath("nothing"), false);
	m_sel.addFileToAdd("n.kvb", {"X"});
	EXPECT_EQ(tree()->topLevelItemCount(), 0);
	EXPECT_TRUE(m_sel.files().isEmpty());
}

TEST_F(FileTreeSelectorTest, ExtensionAndNameFilters) {
	touch({"a.kvb", "b.KVB", "c.tar.gz", "readme.txt", "sub/readme.txt", "sub/other.txt", "sub/e.kvb"});
	struct Case {
		QStringList extensions;
		QStringList names;
		QStringList listed;
	};
	// A plain entry such as "gz" is compared with the last suffix, with case: "KVB" finds b.KVB
	// but not a.kvb. "*.tar.gz" finds nothing, as the last suffix of c.tar.gz is just "gz". The
	// two lists add up: "kvb" with "readme.txt" gives both kinds. Two empty lists that were set
	// explicitly list nothing, unlike the untouched default of the test above.
	const Case cases[] = {
		{{"*.kvb"},			{},				{"a.kvb", "e.kvb"}},
		{{"*.tar.gz"},		{},				{}},
		{{"gz", "KVB"},		{},				{"b.KVB", "c.tar.gz"}},
		{{"kvb"},			{"readme.txt"},	{"a.kvb", "readme.txt", "e.kvb", "readme.txt"}},
		{{},				{"*.*"},		{"a.kvb", "b.KVB", "c.tar.gz", "readme.txt", "e.kvb", "other.txt", "readme.txt"}},
		{{},				{},				{}},
		{{"*"},				{},				{"a.kvb", "b.KVB", "c.tar.gz", "readme.txt", "e.kvb", "other.txt", "readme.txt"}},
	};
	m_sel.setRootPath(m_tmp.path(), false);
	for (const Case & c : cases) {
		// The flag is false here and true on the next call, so files() is read once both lists of
		// the case are in place.
		m_sel.setExtensionsFilter(c.extensions, false);
		m_sel.setFileFilter(c.names, true);
		QStringList listed;
		for (const Pavix::FileWrapper & f : m_sel.files())
			listed << f.m_fileName;
		EXPECT_EQ(listed, c.listed) << c.extensions.join(",").toStdString() << " / " << c.names.join(",").toStdString();
	}
}

TEST_F(FileTreeSelectorTest, ShownNamesAndFilesToAdd) {
	touch({"Europe/x.y.kvb"});
	m_sel.setRootPath(m_tmp.path(), true);
	// The file on disk is shown up to its first dot, "x", while a file to add loses only its last
	// suffix and becomes "x.y". A name without a dot stays whole, and an empty category list puts
	// the item at the top level.
	m_sel.addFileToAdd("x.y.kvb", {"Europe", "Norway"});
	m_sel.addFileToAdd("plain", {});
	EXPECT_EQ(dump(tree()), QStringList({"Europe", "  x", "  Norway", "    x.y*", "plain*"}));

	const QList<Pavix::FileWrapper> files = m_sel.files();
	ASSERT_EQ(files.size(), 3);
	EXPECT_TRUE(files[1].m_toAdd);
	EXPECT_EQ(files[1].m_name, QString("x.y"));
	EXPECT_EQ(files[1].m_fileName, QString("x.y.kvb"));

	m_sel.setOption(Pavix::FileTreeSelector::SHOW_EXTENSIONS, true);
	EXPECT_EQ(dump(tree()).at(1), QString("  x"));	// only at the next update
	m_sel.update();
	EXPECT_EQ(dump(tree()), QStringList({"Europe", "  x.y.kvb", "  Norway", "    x.y.kvb*", "plain*"}));

	// selecting a file to add reports nothing
	std::vector<QStringList> reported;
	QObject::connect(&m_sel, &Pavix::FileTreeSelector::selectionChanged,
					 [&](QList<QString> f) { reported.push_back(f); });
	// The signal still fires once, but with an empty list, since the file to add has no path to
	// report.
	itemAt(tree(), {"Europe", "Norway", "x.y.kvb"})->setSelected(true);
	ASSERT_EQ(reported.size(), 1u);
	EXPECT_TRUE(reported.back().isEmpty());

	// The tree is rebuilt without a call of update(), and the extension option set above still
	// holds.
	m_sel.clearFilesToAdd();
	EXPECT_EQ(dump(tree()), QStringList({"Europe", "  x.y.kvb"}));
	EXPECT_EQ(m_sel.files().size(), 1);
}

TEST_F(FileTreeSelectorTest, SelectionAndOptions) {
	touch({"A/a.kvb", "A/b.kvb", "c.kvb"});
	std::vector<QStringList> reported;
	QObject::connect(&m_sel, &Pavix::FileTreeSelector::selectionChanged,
					 [&](QList<QString> f) { reported.push_back(f); });

	m_sel.setRootPath(m_tmp.path(), true);
	EXPECT_EQ(dump(tree()), QStringList({"A", "  a", "  b", "c"}));	// categories not selectable
	EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::SingleSelection);

	// Unlike SHOW_EXTENSIONS, this option reaches the tree at once, without update().
	m_sel.setOption(Pavix::FileTreeSelector::MULTI_SELECTION, true);
	EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::MultiSelection);
	itemAt(tree(), {"A", "b"})->setSelected(true);
	itemAt(tree(), {"c"})->setSelected(true);
	ASSERT_FALSE(reported.empty());
	EXPECT_EQ(reported.back(), QStringList({m_tmp.filePath("A/b.kvb"), m_tmp.filePath("c.kvb")}));
	EXPECT_EQ(m_sel.selectedFiles(), reported.back());

	m_sel.clearSelections();
	EXPECT_TRUE(reported.back().isEmpty());
	EXPECT_TRUE(m_sel.selectedFiles().isEmpty());
	m_sel.setOption(Pavix::FileTreeSelector::MULTI_SELECTION, false);
	EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::SingleSelection);

	m_sel.setOption(Pavix::FileTreeSelector::CATEGORIES_SELECTABLE, true);
	m_sel.update();
	EXPECT_EQ(dump(tree()).at(0), QString("A[s]"));
	// Dropped so that the count below covers only the selection of the category.
	reported.clear();
	itemAt(tree(), {"A"})->setSelected(true);
	ASSERT_EQ(reported.size(), 1u);
	EXPECT_TRUE(reported.back().isEmpty());
}

TEST_F(FileTreeSelectorTest, CategoriesFromDirComparesWithRootText) {
	m_sel.setRootPath("/opt/db", false);
	// The old entry must be gone afterwards: the list is replaced, not appended to.
	QStringList cats{"stale"};
	EXPECT_TRUE(m_sel.categoriesFromDir(QDir("/opt/db/Europe/Norway"), cats));
	EXPECT_EQ(cats, QStringList({"Europe", "Norway"}));
	EXPECT_TRUE(m_sel.categoriesFromDir(QDir("/opt/db"), cats));
	EXPECT_TRUE(cats.isEmpty());
	EXPECT_FALSE(m_sel.categoriesFromDir(QDir("/opt"), cats));
	// Shares the text "/opt/db" with the root but not a whole directory name, so it must not count
	// as lying below it.
	EXPECT_FALSE(m_sel.categoriesFromDir(QDir("/opt/dbx/a"), cats));
	EXPECT_FALSE(m_sel.categoriesFromDir(QDir("/OPT/db/a"), cats));
}

TEST_F(FileTreeSelectorTest, LinkBackToAncestorDoesNotRecurse) {
	touch({"a.kvb", "sub/b.kvb"});
	// The link leads from sub back to the root, so following it would list the same directories
	// without end. It must not show up as a category either.
	ASSERT_TRUE(QFile::link(m_tmp.path(), m_tmp.filePath("sub/loop")));
	m_sel.setRootPath(m_tmp.path(), true);
	EXPECT_EQ(dump(tree()), QStringList({"a", "sub", "  b"}));
}

} // namespace
