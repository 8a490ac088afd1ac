/*
 * Couples a directory tree, a filtered file list and a line edit into one file chooser. A click in
 * the tree relists the files, a click in the list writes the file's path into the line edit, and
 * filename() reads only that text. The line edit therefore holds the result, and typed text counts
 * as much as a clicked file.
 */
#include "Pavix_FileSelectionWidget.h"
#include "ui_Pavix_FileSelectionWidget.h"

#include <QFileSystemModel>
#include <QResizeEvent>

#include "Pavix_FileListModel.h"

namespace Pavix {

FileSelectionWidget::FileSelectionWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::FileSelectionWidget),
	m_dirModel(new QFileSystemModel(this)),
	m_fileModel(new FileListModel(this))
{
	m_ui->setupUi(this);

	const QString rootPath = QDir(QDir::rootPath()).absolutePath();
	m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
	m_dirModel->setRootPath(rootPath);
	m_ui->treeViewDirectories->setModel(m_dirModel);

	// setFilters() lists the model's initial directory at once; the update() after it switches the
	// list to the root.
	m_fileModel->setFilters(QStringList() << "*.tsv" << "*.csv");
	m_fileModel->update(QDir(rootPath));
	m_ui->listViewFiles->setModel(m_fileModel);

	// Focus given to the whole widget, as an item view does with a cell editor, lands in the line
	// edit.
	setFocusProxy(m_ui->lineEditFilename);
}


FileSelectionWidget::~FileSelectionWidget() = default;


void FileSelectionWidget::setRootDir(const QDir & rootDir) {
	const QString path = rootDir.absolutePath();
	QModelIndex idx = m_dirModel->setRootPath(path);
	m_ui->treeViewDirectories->setRootIndex(idx);
	m_fileModel->update(QDir(path));
}


void FileSelectionWidget::setCurrentDir(const QDir & currentDir) {
	QModelIndex idx = m_dirModel->index(currentDir.path());
	if (idx.isValid())
		m_ui->treeViewDirectories->setCurrentIndex(idx);
}


void FileSelectionWidget::setNameFilters(const QStringList & filters) {
	m_fileModel->setFilters(filters);
}


void FileSelectionWidget::setFilename(const QFileInfo & fileInfo) {
	QModelIndex dirIdx = m_dirModel->index(fileInfo.absolutePath());
	if (dirIdx.isValid()) {
		m_ui->treeViewDirectories->setCurrentIndex(dirIdx);
		// setCurrentIndex() does not emit clicked(), so the file list has to be moved here as
		// well.
		m_fileModel->update(QDir(m_dirModel->fileInfo(dirIdx).absoluteFilePath()));
	}
	QModelIndex fileIdx = m_fileModel->indexForFile(fileInfo);
	if (fileIdx.isValid())
		m_ui->listViewFiles->setCurrentIndex(fileIdx);
	// The path is shown even when the directory or file was not found; tree or list then keep
	// their state.
	m_ui->lineEditFilename->setText(fileInfo.absoluteFilePath());
}


QString FileSelectionWidget::filename() const {
	return m_ui->lineEditFilename->text();
}


void FileSelectionWidget::resizeEvent(QResizeEvent * event) {
	QWidget::resizeEvent(event);
	// Two thirds of the width go to the name column: 900 pixels give 600.
	m_ui->treeViewDirectories->setColumnWidth(0, 2 * event->size().width() / 3);
}


void FileSelectionWidget::on_treeViewDirectories_clicked(const QModelIndex & index) {
	m_fileModel->update(QDir(m_dirModel->fileInfo(index).absoluteFilePath()));
}


void FileSelectionWidget::on_listViewFiles_doubleClicked(const QModelIndex & index) {
	// The text must be set before the signal, so that a receiver calling filename() gets the new
	// path.
	m_ui->lineEditFilename->setText(m_fileModel->data(index, Qt::UserRole).toString());
	emit editingFinished();
	close();
}


void FileSelectionWidget::on_listViewFiles_clicked(const QModelIndex & index) {
	m_ui->lineEditFilename->setText(m_fileModel->data(index, Qt::UserRole).toString());
}

} // namespace Pavix
