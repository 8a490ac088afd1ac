#ifndef Pavix_FileSelectionWidgetH
#define Pavix_FileSelectionWidgetH

#include <memory>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>

class QFileSystemModel;
class QModelIndex;

namespace Pavix {

namespace Ui {
	class FileSelectionWidget;
}

class FileListModel;

/*! Compact chooser for one file: the chosen path on top, a directory tree and the
	matching files of the current directory below. A double click on a file ends the
	edit and closes the widget (made for use as a table-cell editor).
*/
class FileSelectionWidget : public QWidget {
	Q_OBJECT
public:
	explicit FileSelectionWidget(QWidget * parent = nullptr);
	~FileSelectionWidget() override;

	/*! Restricts the tree to what lies below rootDir and lists its files. */
	void setRootDir(const QDir & rootDir);
	/*! Makes currentDir the tree's current item; the file list stays as it is. */
	void setCurrentDir(const QDir & currentDir);
	/*! Wildcard filters of the file list; the current directory is listed again. */
	void setNameFilters(const QStringList & filters);
	/*! Moves tree and list to the file and shows its absolute path. Emits nothing. */
	void setFilename(const QFileInfo & fileInfo);
	/*! The text of the line edit, unchanged. */
	QString filename() const;

signals:
	void editingFinished();

protected:
	void resizeEvent(QResizeEvent * event) override;

private slots:
	void on_treeViewDirectories_clicked(const QModelIndex & index);
	void on_listViewFiles_doubleClicked(const QModelIndex & index);
	void on_listViewFiles_clicked(const QModelIndex & index);

private:
	std::unique_ptr<Ui::FileSelectionWidget>	m_ui;
	QFileSystemModel		*m_dirModel;
	FileListModel			*m_fileModel;
};

} // namespace Pavix

#endif // Pavix_FileSelectionWidgetH
