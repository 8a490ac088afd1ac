/*
 * Scans a root directory into a flat list of file entries and builds a tree from it, with one
 * level of category items per sub-directory. The setters only store filters, rules and options;
 * update() applies them by discarding all items and starting again from the disk. Files to add are
 * kept in a list of their own, so they survive each rescan and are appended after the scanned
 * files. Each file item carries its absolute path as user data, from which the selection handler
 * gathers the paths it emits.
 */
#include "Pavix_FileTreeSelector.h"

#include <utility>

#include <QBrush>
#include <QFileInfo>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace Pavix {

namespace {

// The suffix is the part after the last dot, so "a.tar.gz" is compared as "gz". The comparison is
// case-sensitive.
bool suffixAccepted(const QFileInfo & fi, const QStringList & extensions) {
	const QString suffix = fi.suffix();
	for (const QString & e : extensions)
		if (e == "*" || e == "*.*" || e == suffix)
			return true;
	return false;
}

bool nameAccepted(const QFileInfo & fi, const QStringList & fileNames) {
	const QString name = fi.fileName();
	for (const QString & n : fileNames)
		if (n == "*.*" || n == name)
			return true;
	return false;
}

/*! Depth-first scan of dir; ancestors holds the canonical paths of the directories
	being scanned, so that a symbolic link back up the tree cannot recurse forever.
*/
void collectFiles(const QDir & dir, QStringList & files, const QStringList & extensions,
				  const QStringList & fileNames, QStringList & ancestors)
{
	const QString canonical = dir.canonicalPath();
	if (canonical.isEmpty() || ancestors.contains(canonical))
		return;
	// Only the chain from the root to the current directory is held, and each call removes its own
	// entry at the end. A link to an ancestor is skipped, while a directory reachable by two
	// separate paths is listed under both.
	ancestors.append(canonical);
	const QStringList entries = dir.entryList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot,
											  QDir::Name);
	for (const QString & entry : entries) {
		const QString path = dir.absoluteFilePath(entry);
		QFileInfo fi(path);
		if (fi.isDir()) {
			collectFiles(QDir(path), files, extensions, fileNames, ancestors);
			continue;
		}
		// Either test is enough: with the suffix "kvb" and the file name "readme.txt", both
		// "a.kvb" and "readme.txt" are taken.
		if (suffixAccepted(fi, extensions) || nameAccepted(fi, fileNames))
			files.append(path);
	}
	ancestors.removeLast();
}

} // namespace


FileTreeSelector::FileTreeSelector(QWidget * parent) :
	QWidget(parent)
{
	m_treeWidget = new QTreeWidget(this);
	m_treeWidget->setColumnCount(1);
	QVBoxLayout * lay = new QVBoxLayout;
	lay->addWidget(m_treeWidget);
	setLayout(lay);
	m_treeWidget->setHeaderHidden(true);
	// This default does not pass through setExtensionsFilter(), which is why suffixAccepted()
	// knows "*.*" as well as "*".
	m_extensionsFilter << "*.*";
	connect(m_treeWidget, &QTreeWidget::itemSelectionChanged, this, &FileTreeSelector::onSelectionChanged);
}


FileTreeSelector::~FileTreeSelector() {
}


void FileTreeSelector::setRootPath(const QString & rootPath, bool updateTree) {
	m_rootPath = rootPath;
	m_rootPathParts = QDir::toNativeSeparators(rootPath).split('/', Qt::SkipEmptyParts);
	if (updateTree)
		update();
}


void FileTreeSelector::setExtensionsFilter(const QStringList & extensions, bool updateTree) {
	m_extensionsFilter = extensions;
	// Cuts each pattern down to what follows its first dot, the form suffixAccepted() compares:
	// "*.kvb" becomes "kvb" and "*.*" becomes "*". A pattern without a dot stays as it is.
	for (QString & e : m_extensionsFilter) {
		int pos = e.indexOf('.');
		if (pos != -1)
			e = e.mid(pos + 1);
	}
	if (updateTree)
		update();
}


void FileTreeSelector::setFileFilter(const QStringList & fileNames, bool updateTree) {
	m_fileFilter = fileNames;
	if (updateTree)
		update();
}


void FileTreeSelector::setOption(Option option, bool on) {
	if (on)
		m_options.insert(option);
	else
		m_options.remove(option);
	if (option == MULTI_SELECTION)
		m_treeWidget->setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}


void FileTreeSelector::setNameRule(std::function<QString(const QFileInfo &)> rule) {
	m_nameRule = std::move(rule);
}


void FileTreeSelector::setFileRule(std::function<bool(const QFileInfo &)> accepts) {
	m_fileRule = std::move(accepts);
}


void FileTreeSelector::addFileToAdd(const QString & fileName, const QStringList & categories) {
	FileWrapper fw;
	if (m_nameRule)
		fw.m_name = m_nameRule(QFileInfo(fileName));
	else {
		// "wall.v2.kvb" is shown as "wall.v2" here, while a scanned file of that name is shown as
		// "wall" when no rule is set.
		int pos = fileName.lastIndexOf('.');
		fw.m_name = pos == -1 ? fileName : fileName.left(pos);
	}
	fw.m_fileName = fileName;
	fw.m_categories = categories;
	// m_fileInfo stays empty for such an entry, so its tree item gets no path and never appears
	// among the selected files.
	fw.m_toAdd = true;
	m_filesToAdd.append(fw);
	update();
}


void FileTreeSelector::clearFilesToAdd() {
	m_filesToAdd.clear();
	update();
}


void FileTreeSelector::clearSelections() {
	m_treeWidget->clearSelection();
}


// With the root parts [data, db], a directory with the parts [data, db, walls, brick] gives
// [walls, brick]. The root itself gives an empty list and true. On false the list is empty too,
// since nothing is appended before all root parts have matched.
bool FileTreeSelector::categoriesFromDir(const QDir & dir, QStringList & categories) {
	categories.clear();
	const QStringList parts = QDir::toNativeSeparators(dir.absolutePath()).split('/', Qt::SkipEmptyParts);
	if (parts.size() < m_rootPathParts.size())
		return false;
	for (int i = 0; i < parts.size(); ++i) {
		if (i < m_rootPathParts.size()) {
			if (parts[i] != m_rootPathParts[i])
				return false;
		}
		else
			categories.append(parts[i]);
	}
	return true;
}


QTreeWidgetItem * FileTreeSelector::findChildByText(QTreeWidgetItem * parent, const QString & text) const {
	if (parent != nullptr) {
		for (int i = 0; i < parent->childCount(); ++i)
			if (parent->child(i)->text(0) == text)
				return parent->child(i);
		return nullptr;
	}
	// Without Qt::MatchRecursive, findItems() looks at top-level items only, which matches the
	// one-level search above.
	const QList<QTreeWidgetItem *> found = m_treeWidget->findItems(text, Qt::MatchExactly, 0);
	return found.isEmpty() ? nullptr : found.first();
}


void FileTreeSelector::onSelectionChanged() {
	m_selectedFiles.clear();
	const QList<QTreeWidgetItem *> items = m_treeWidget->selectedItems();
	for (const QTreeWidgetItem * item : items) {
		const QString path = item->data(0, Qt::UserRole).toString();
		// Category items hold no path and files to add hold an empty one, so both drop out even
		// when they are selected.
		if (!path.isEmpty())
			m_selectedFiles.append(path);
	}
	emit selectionChanged(m_selectedFiles);
}


void FileTreeSelector::update() {
	m_treeWidget->clear();
	m_files.clear();
	// Without an existing root the tree stays empty, and files to add are not shown either.
	if (!QDir(m_rootPath).exists())
		return;

	QStringList paths;
	QStringList ancestors;
	collectFiles(QDir(m_rootPath), paths, m_extensionsFilter, m_fileFilter, ancestors);

	for (const QString & path : paths) {
		FileWrapper fw;
		fw.m_fileInfo = QFileInfo(path);
		// The rule can only narrow the list: it is asked just for files that already passed the
		// suffix or name filter.
		if (m_fileRule && !m_fileRule(fw.m_fileInfo))
			continue;
		fw.m_name = m_nameRule ? m_nameRule(fw.m_fileInfo) : fw.m_fileInfo.baseName();
		fw.m_fileName = fw.m_fileInfo.fileName();
		fw.m_toAdd = false;
		if (categoriesFromDir(QDir(fw.m_fileInfo.path()), fw.m_categories))
			m_files.append(fw);
	}
	m_files.append(m_filesToAdd);

	const bool showExtensions = m_options.contains(SHOW_EXTENSIONS);
	const bool categoriesSelectable = m_options.contains(CATEGORIES_SELECTABLE);
	// Walks down from the top level for each file and creates only the category items still
	// missing. After a file in [walls, brick], one in [walls, stone] reuses "walls" and adds
	// "stone".
	for (const FileWrapper & fw : qAsConst(m_files)) {
		QTreeWidgetItem * parent = nullptr;
		for (const QString & category : fw.m_categories) {
			QTreeWidgetItem * item = findChildByText(parent, category);
			if (item == nullptr) {
				if (parent == nullptr) {
					item = new QTreeWidgetItem(QStringList() << category);
					m_treeWidget->addTopLevelItem(item);
				}
				else
					item = new QTreeWidgetItem(parent, QStringList() << category);
				// New tree items are selectable by default, so the flag has to be cleared
				// explicitly when categories are not selectable.
				if (categoriesSelectable)
					item->setFlags(item->flags() | Qt::ItemIsSelectable);
				else
					item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
			}
			parent = item;
		}
		const QString text = showExtensions ? fw.m_fileName : fw.m_name;
		QTreeWidgetItem * fileItem;
		if (parent == nullptr) {
			fileItem = new QTreeWidgetItem(QStringList() << text);
			m_treeWidget->addTopLevelItem(fileItem);
		}
		else
			fileItem = new QTreeWidgetItem(parent, QStringList() << text);
		fileItem->setData(0, Qt::UserRole, fw.m_fileInfo.absoluteFilePath());
		if (fw.m_toAdd)
			fileItem->setForeground(0, QBrush(Qt::red, Qt::SolidPattern));
		fileItem->setFlags(fileItem->flags() | Qt::ItemIsSelectable);
	}
	m_treeWidget->expandAll();
}

} // namespace Pavix
