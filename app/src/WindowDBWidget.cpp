/*
 * The database page for window types: a sortable table with buttons to add and remove, and an
 * editor below for the current row. The table shows WindowDBModel through a sorting proxy, so an
 * index from the view must be mapped to the source before it is used on the model.
 * onCurrentIndexChanged() is the one place that brings the editor, the remove button and m_shown
 * in line with the current row; the other methods reach it through the selection or call it
 * directly. m_writer is told when the page is shown or hidden.
 */
#include "WindowDBWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <MV_Database.h>
#include <MV_ProjectDatabaseItemInfo.h>

#include "DBItemUsage.h"
#include "DBModelDelegate.h"
#include "WindowDBModel.h"
#include "WindowEditWidget_2.h"

WindowDBWidget::WindowDBWidget(QWidget * parent, MV::Database * db) :
	QWidget(parent),
	m_db(db),
	m_room(nullptr),
	m_shown(this, tr("Another program window deleted the window type '%1' [Id %2] that was shown here."),
			tr("Another program window kept the window type '%1' [Id %2] that was deleted here (it was still "
			   "editing or using it): it is back in the user database.")),
	m_writer(this, db)
{
	// the window replaces this with its own handler, which also shows the other pages
	m_writer.setMergedHandler([this](const MV::Database::MergeResult & merged) { showMergedItems(merged); });
	m_toolButtonAdd = DBPageHelpers::toolButton(this, "toolButtonAdd", "plus_32x32.png", tr("Adds a new window type."));
	m_toolButtonRemove = DBPageHelpers::toolButton(this, "toolButtonRemove", "minus_32x32.png",
												   tr("Removes the currently selected window type."));

	// The model has to exist before the editor, which is given a pointer to it.
	m_model = new WindowDBModel(this, m_db);
	m_editor = new WindowEditWidget_2(this, m_db, m_model);

	m_tableView = new QTableView(this);
	m_tableView->setObjectName("tableView");
	// A plain proxy that sorts by the clicked column and filters nothing, so each type of the
	// model has a row in the view.
	m_proxy = new QSortFilterProxyModel(this);
	m_proxy->setSourceModel(m_model);
	m_tableView->setModel(m_proxy);
	m_tableView->setSortingEnabled(true);
	m_tableView->sortByColumn(0, Qt::AscendingOrder);

	DBPageHelpers::setupItemTable(m_tableView);
	// Columns 6 to 8 hold the free texts: data source, producer and product ID.
	for (int c = 6; c <= 8; ++c)
		m_tableView->setColumnWidth(c, 100);
	m_tableView->setItemDelegate(new DBModelDelegate(this));
	// the editor below takes what it can get; the list must still show several types
	m_tableView->setMinimumHeight(m_tableView->horizontalHeader()->sizeHint().height()
								  + 4 * m_tableView->verticalHeader()->defaultSectionSize() + 4);
	// setModel() gives the view a new selection model, so this connection must be made after it;
	// made earlier, it would hang on an object the view no longer uses.
	connect(m_tableView->selectionModel(), &QItemSelectionModel::currentChanged,
			this, &WindowDBWidget::onCurrentIndexChanged);

	QHBoxLayout * buttons = DBPageHelpers::buttonRow({m_toolButtonAdd, m_toolButtonRemove});
	QGroupBox * group = new QGroupBox(tr("Windows"), this);
	QVBoxLayout * groupLayout = new QVBoxLayout(group);
	groupLayout->addWidget(m_tableView);
	groupLayout->addLayout(buttons);
	QVBoxLayout * page = new QVBoxLayout(this);
	page->setContentsMargins(0, 0, 0, 0);
	page->addWidget(group, 1);
	page->addWidget(m_shown.editorWithNote(m_editor));

	connect(m_toolButtonAdd, &QToolButton::clicked, this, &WindowDBWidget::onToolButtonAddClicked);
	connect(m_toolButtonRemove, &QToolButton::clicked, this, &WindowDBWidget::onToolButtonRemoveClicked);
	// No row is current yet; onCurrentIndexChanged() enables the button once a type that may be
	// removed is selected.
	m_toolButtonRemove->setEnabled(false);
	m_writer.watch(m_model);
	DBPageHelpers::takeTextWhenFinished(m_editor);
}


void WindowDBWidget::updateFromDatabase() {
	// The page starts again without a current row, unlike in showAddedItems(), which keeps it.
	DBPageHelpers::clearCurrent(m_tableView->selectionModel());
	m_shown.clear();
	m_model->resetModel();
}


void WindowDBWidget::showAddedItems() {
	DBPageHelpers::resetKeepingCurrent(m_tableView, m_model);
}


void WindowDBWidget::showMergedItems(const MV::Database::MergeResult & merged) {
	typedef MV::ProjectDatabaseItemInfo Info;
	// Of everything merged, only the window types matter here. The function passed last empties
	// the editor by reporting an invalid current index.
	DBPageHelpers::showMergedItems(m_tableView, m_model, merged, {Info::IT_WindowType}, m_shown,
								   [this]() { onCurrentIndexChanged(QModelIndex(), QModelIndex()); });
}


void WindowDBWidget::setRoom(const MV::Room * room) {
	// Only the pointer is kept, so the room must stay alive until another one or null is set. It
	// is used when a type is to be removed, to find out where that type is in use.
	m_room = room;
}


void WindowDBWidget::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	if (!m_writer.pageShown(event))
		return;
	const QModelIndex current = m_tableView->selectionModel()->currentIndex();
	// The current index is the same as before, so the selection model sends no signal; the direct
	// call fills the editor with the type's present values.
	onCurrentIndexChanged(current, current);
}


void WindowDBWidget::hideEvent(QHideEvent * event) {
	QWidget::hideEvent(event);
	m_writer.pageHidden();
}


void WindowDBWidget::onCurrentIndexChanged(QModelIndex current, QModelIndex /*previous*/) {
	if (!current.isValid()) {
		// The id -1 stands for no type.
		m_editor->updateInput(-1);
		m_toolButtonRemove->setEnabled(false);
		m_shown.show(nullptr);
		return;
	}
	const QModelIndex source = m_proxy->mapToSource(current);
	// Qt::UserRole gives the id and the role after it the built-in flag. Built-in types can be
	// viewed, but the remove button stays off for them.
	const bool builtin = source.data(Qt::UserRole + 1).toBool();
	m_editor->updateInput(source.data(Qt::UserRole).toInt());
	m_toolButtonRemove->setEnabled(!builtin);
	m_shown.show(m_db->windowById(source.data(Qt::UserRole).toUInt()));
}


void WindowDBWidget::onToolButtonAddClicked() {
	const QModelIndex source = m_model->addWindowType();
	// No row was added, so the selection stays as it was and the user is told that the ids are
	// used up.
	if (!source.isValid()) {
		DBPageHelpers::sayNoIdLeft(this, *m_db, MV::ProjectDatabaseItemInfo::IT_WindowType);
		return;
	}
	const QModelIndex first = m_proxy->mapFromSource(source);
	// Column 8 is the last of the nine, so the selection covers the whole row. Both ends are
	// mapped because the new type can stand at another place in the sorted view than in the model.
	const QModelIndex last = m_proxy->mapFromSource(source.sibling(source.row(), 8));
	DBPageHelpers::selectRow(m_tableView->selectionModel(), first, last);
	m_tableView->scrollTo(first);
}


void WindowDBWidget::onToolButtonRemoveClicked() {
	const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	// Any selected cell will do, as the model gives the same id for each column. The id stays
	// right when rows move, which an index taken here might not.
	const unsigned int id = m_proxy->mapToSource(selected.first()).data(Qt::UserRole).toUInt();
	// the question runs an event loop: afterwards the type is looked up anew
	if (DBItemUsage::confirmRemoval(this, DBItemUsage::WINDOW_TYPE, m_db->windowById(id),
									DBItemUsage::windowTypeUses(*m_db, m_room, id)))
		m_model->removeWindowType(m_model->indexById(id));
}
