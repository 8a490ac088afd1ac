#ifndef Pavix_FileTreeSelectorH
#define Pavix_FileTreeSelectorH

#include <functional>

#include <QDir>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "Pavix_FileWrapper.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace Pavix {

/*! Tree of all files below a root directory, one category level per sub-directory.
	Files can be filtered by suffix and name; files still to be added are shown in red
	at the place they will take.
*/
class FileTreeSelector : public QWidget {
	Q_OBJECT
public:
	enum Option {
		SHOW_EXTENSIONS,		///< file items show the name with extension
		CATEGORIES_SELECTABLE,	///< category items can be selected
		MULTI_SELECTION			///< a click toggles an item's selection
	};

	explicit FileTreeSelector(QWidget * parent = nullptr);
	~FileTreeSelector() override;

	/*! The root must be given in absolute form: files are matched against its text. */
	void setRootPath(const QString & rootPath, bool updateTree);
	/*! Suffix patterns such as "*.kvb"; "*.*" accepts every file. */
	void setExtensionsFilter(const QStringList & extensions, bool updateTree);
	/*! File names (with extension) that are accepted in addition to the suffix filter. */
	void setFileFilter(const QStringList & fileNames, bool updateTree);
	/*! SHOW_EXTENSIONS and CATEGORIES_SELECTABLE apply at the next update, MULTI_SELECTION at once. */
	void setOption(Option option, bool on);
	/*! How an entry's shown name follows from its file name, for scanned files and files to add
		alike (a file to add is given by the file name it will have). Without a rule, scanned
		files show their name up to the first dot and files to add the given name up to its last.
		Applies at the next update and addFileToAdd. */
	void setNameRule(std::function<QString(const QFileInfo &)> rule);
	/*! Which scanned files the tree lists, besides the suffix and name filters: only those
		accepts returns true for (every one without a rule). Applies at the next update. */
	void setFileRule(std::function<bool(const QFileInfo &)> accepts);

	/*! Adds an entry for a file that does not exist yet and updates the tree. */
	void addFileToAdd(const QString & fileName, const QStringList & categories);
	/*! Removes all files to add and updates the tree. */
	void clearFilesToAdd();

	/*! Entries of the last update: accepted scanned files, then all files to add. */
	QList<FileWrapper> files() const { return m_files; }
	/*! Absolute paths of the selected scanned files. */
	QStringList selectedFiles() const { return m_selectedFiles; }
	void clearSelections();

	/*! Sub-directory names of dir below the root; false when dir does not lie below the root. */
	bool categoriesFromDir(const QDir & dir, QStringList & categories);
	/*! Child of parent (or top-level item without parent) with exactly this text, or nullptr. */
	QTreeWidgetItem * findChildByText(QTreeWidgetItem * parent, const QString & text) const;

signals:
	void selectionChanged(QList<QString> files);

public slots:
	void onSelectionChanged();
	/*! Rescans the root directory and rebuilds the tree. */
	void update();

private:
	QTreeWidget			*m_treeWidget = nullptr;
	QString				m_rootPath;
	QStringList			m_extensionsFilter;
	QStringList			m_fileFilter;
	QStringList			m_rootPathParts;
	QList<FileWrapper>	m_files;
	QList<FileWrapper>	m_filesToAdd;
	QStringList			m_selectedFiles;
	QSet<Option>		m_options;
	std::function<QString(const QFileInfo &)>	m_nameRule;
	std::function<bool(const QFileInfo &)>		m_fileRule;
};

} // namespace Pavix

#endif // Pavix_FileTreeSelectorH
