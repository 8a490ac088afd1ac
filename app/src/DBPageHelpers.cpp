#include "DBPageHelpers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>

#include <Lmp_InputHelpers.h>

#include <MV_Database.h>

#include "DBItemTableModel.h"
#include "ProjectDatabaseImport.h"

QToolButton * DBPageHelpers::toolButton(QWidget * parent, const char * objectName, const char * iconFile,
										const QString & toolTip)
{
	QToolButton * b = new QToolButton(parent);
	b->setObjectName(objectName);
	LMP::setupToolButton(b, QString(":/gfx/") + iconFile, toolTip);
	return b;
}


QHBoxLayout * DBPageHelpers::buttonRow(const QList<QToolButton *> & buttons) {
	QHBoxLayout * row = new QHBoxLayout;
	row->setContentsMargins(0, 0, 0, 0);
	for (QToolButton * b : buttons)
		row->addWidget(b);
	row->addStretch(1);
	return row;
}


void DBPageHelpers::setupItemTable(QTableView * view) {
	view->verticalHeader()->setVisible(false);
	view->verticalHeader()->setDefaultSectionSize(19);
	view->setSelectionBehavior(QAbstractItemView::SelectRows);
	view->setSelectionMode(QAbstractItemView::SingleSelection);
	view->setAlternatingRowColors(true);
	QHeaderView * header = view->horizontalHeader();
	header->setSectionResizeMode(QHeaderView::ResizeToContents);
	header->setSectionResizeMode(0, QHeaderView::Fixed);
	header->setSectionResizeMode(1, QHeaderView::Fixed);
	header->setSectionResizeMode(2, QHeaderView::Stretch);
	view->setColumnWidth(0, 60);
	view->setColumnWidth(1, 22);
	view->setColumnWidth(2, 120);
}


void DBPageHelpers::selectRow(QItemSelectionModel * selection, const QModelIndex & first, const QModelIndex & last) {
	selection->clearSelection();
	selection->setCurrentIndex(first, QItemSelectionModel::Select | QItemSelectionModel::Current);
	selection->select(QItemSelection(first, last), QItemSelectionModel::Select | QItemSelectionModel::Current);
}


void DBPageHelpers::clearCurrent(QItemSelectionModel * selection) {
	selection->clearSelection();
	selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Select | QItemSelectionModel::Current);
}


bool DBPageHelpers::resetKeepingCurrent(QTableView * view, DBItemTableModel * model,
										const QHash<unsigned int, unsigned int> & renumbered)
{
	const QModelIndex current = view->selectionModel()->currentIndex();
	QVariant id = current.isValid() ? current.data(Qt::UserRole) : QVariant();
	if (id.isValid())
		id = renumbered.value(id.toUInt(), id.toUInt());
	model->resetModel();
	if (!id.isValid())
		return false;
	const QAbstractItemModel * shown = view->model();
	for (int row = 0; row < shown->rowCount(); ++row) {
		const QModelIndex first = shown->index(row, 0);
		if (first.data(Qt::UserRole).toUInt() == id.toUInt()) {
			selectRow(view->selectionModel(), first, shown->index(row, shown->columnCount() - 1));
			view->scrollTo(first);
			return true;
		}
	}
	return false;
}


void DBPageHelpers::showMergedItems(QTableView * view, DBItemTableModel * model,
									const MV::Database::MergeResult & merged, std::initializer_list<int> kinds,
									const std::function<void()> & currentGone)
{
	bool changed = false;
	for (int kind : kinds)
		changed = changed || !merged.m_changed[kind].isEmpty();
	if (!changed)
		return;
	if (!resetKeepingCurrent(view, model, merged.m_renumbered[*kinds.begin()]))
		currentGone();
}


void DBPageHelpers::commitFocusedEdit(QWidget * page) {
	QWidget * focus = QApplication::focusWidget();
	if (focus != nullptr && page->isAncestorOf(focus))
		focus->clearFocus();
}


UserDatabaseWriter::UserDatabaseWriter(QWidget * page, MV::Database * db) :
	m_page(page),
	m_db(db)
{
	m_timer.setSingleShot(true);
	m_timer.setInterval(0);
	QObject::connect(&m_timer, &QTimer::timeout, [this]() { flush(); });
}


void UserDatabaseWriter::watch(const QAbstractItemModel * model) {
	QObject::connect(model, &QAbstractItemModel::dataChanged, &m_timer, [this]() { changed(); });
	QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_timer, [this]() { changed(); });
	QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_timer, [this]() { changed(); });
}


void UserDatabaseWriter::setMergedHandler(std::function<void(const MV::Database::MergeResult &)> handler) {
	m_mergedHandler = std::move(handler);
}


void UserDatabaseWriter::changed() {
	m_timer.start();
}


void UserDatabaseWriter::flush() {
	m_timer.stop();
	if (!m_db->m_modified)
		return;
	// a failure is said each time: the user may have freed space and tried again
	ProjectDatabaseImport::saveUserDatabase(*m_db, m_page, m_mergedHandler);
}


bool UserDatabaseWriter::pageShown(const QShowEvent * event) {
	return !event->spontaneous();
}


void UserDatabaseWriter::pageHidden() {
	if (m_page->isHidden())
		flush();
}
