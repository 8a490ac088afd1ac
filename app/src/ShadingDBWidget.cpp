/*
 * Joins the shading type table, its buttons and the editor into one database page. A change of the
 * current row is the central event: it sets the remove button, fills the editor and updates the
 * note kept by m_shown. Adding selects the new row and so ends up in the same place, and showing
 * the page again repeats the step for the row that is current. Removal asks for confirmation first
 * and then works by id, not by a kept pointer or index.
 */
#include "ShadingDBWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <MV_Database.h>
#include <MV_ProjectDatabaseItemInfo.h>

#include "DBItemUsage.h"
#include "DBModelDelegate.h"
#include "ShadingDBModel.h"
#include "ShadingEditWidget.h"

ShadingDBWidget::ShadingDBWidget(QWidget * parent, MV::Database * database) :
	QWidget(parent),
	m_db(database),
	m_room(nullptr),
	m_shown(this, tr("Another program window deleted the shading type '%1' [Id %2] that was shown here."),
			tr("Another program window kept the shading type '%1' [Id %2] that was deleted here (it was still "
			   "editing or using it): it is back in the user database.")),
	m_writer(this, database)
{
	// the window replaces this with its own handler, which also shows the other pages
	m_writer.setMergedHandler([this](const MV::Database::MergeResult & merged) { showMergedItems(merged); });
	m_toolButtonAdd = DBPageHelpers::toolButton(this, "toolButtonAdd", "plus_32x32.png", tr("Adds a new shading type."));
	m_toolButtonRemove = DBPageHelpers::toolButton(this, "toolButtonRemove", "minus_32x32.png",
												   tr("Removes the currently selected shading type."));

	// Created before the editor, which takes the model to report its changes to.
	m_model = new ShadingDBModel(this, m_db);
	m_editor = new ShadingEditWidget(this, m_db, m_model);

	m_tableView = new QTableView(this);
	m_tableView->setObjectName("tableView");
	m_tableView->setModel(m_model);
	DBPageHelpers::setupItemTable(m_tableView);
	m_tableView->setColumnWidth(3, 50);
	m_tableView->setItemDelegate(new DBModelDelegate(this));

	// Must follow setModel, because the view gets a new selection model there and a connection to
	// the earlier one would stay silent.
	connect(m_tableView->selectionModel(), &QItemSelectionModel::currentChanged,
			this, &ShadingDBWidget::onCurrentIndexChanged);

	QHBoxLayout * buttons = DBPageHelpers::buttonRow({m_toolButtonAdd, m_toolButtonRemove});
	QGroupBox * group = new QGroupBox(tr("Shading Types"), this);
	QVBoxLayout * groupLayout = new QVBoxLayout(group);
	groupLayout->addWidget(m_tableView);
	groupLayout->addLayout(buttons);
	QHBoxLayout * page = new QHBoxLayout(this);
	page->setContentsMargins(0, 0, 0, 0);
	page->addWidget(group);
	page->addWidget(m_shown.editorWithNote(m_editor));

	connect(m_toolButtonAdd, &QToolButton::clicked, this, &ShadingDBWidget::onToolButtonAddClicked);
	connect(m_toolButtonRemove, &QToolButton::clicked, this, &ShadingDBWidget::onToolButtonRemoveClicked);
	// No row is current yet; onCurrentIndexChanged decides from then on.
	m_toolButtonRemove->setEnabled(false);
	m_writer.watch(m_model);
	DBPageHelpers::takeTextWhenFinished(m_editor);
}


void ShadingDBWidget::updateFromDatabase() {
	// The current row is given up before the table is reset, since the note and the editor refer
	// to the old contents.
	DBPageHelpers::clearCurrent(m_tableView->selectionModel());
	m_shown.clear();
	m_model->resetModel();
}


void ShadingDBWidget::showAddedItems() {
	// Unlike updateFromDatabase, this is meant to keep the current row across the reset.
	DBPageHelpers::resetKeepingCurrent(m_tableView, m_model);
}


void ShadingDBWidget::showMergedItems(const MV::Database::MergeResult & merged) {
	typedef MV::ProjectDatabaseItemInfo Info;
	// The callback with two invalid indexes empties the editor, disables removal and clears what
	// m_shown holds.
	DBPageHelpers::showMergedItems(m_tableView, m_model, merged, {Info::IT_ShadingType}, m_shown,
								   [this]() { onCurrentIndexChanged(QModelIndex(), QModelIndex()); });
}


void ShadingDBWidget::setRoom(const MV::Room * room) {
	// Kept as a plain pointer and read when a removal looks for uses, so the room must outlive its
	// time here or be replaced by another call.
	m_room = room;
}


void ShadingDBWidget::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	if (!m_writer.pageShown(event))
		return;
	// The database may have changed while the page was hidden, so the current row is loaded again
	// although the selection did not move.
	const QModelIndex current = m_tableView->selectionModel()->currentIndex();
	onCurrentIndexChanged(current, current);
}


void ShadingDBWidget::hideEvent(QHideEvent * event) {
	QWidget::hideEvent(event);
	m_writer.pageHidden();
}


void ShadingDBWidget::onCurrentIndexChanged(QModelIndex current, QModelIndex /*previous*/) {
	// Rows whose Qt::UserRole + 1 value is true can be viewed but not removed.
	m_toolButtonRemove->setEnabled(current.isValid() && !current.data(Qt::UserRole + 1).toBool());
	m_editor->updateInput(current);
	m_shown.show(current.isValid() ? m_db->shadingTypeById(current.data(Qt::UserRole).toUInt()) : nullptr);
}


void ShadingDBWidget::onToolButtonAddClicked() {
	const QModelIndex index = m_model->addShadingType();
	if (!index.isValid()) {
		DBPageHelpers::sayNoIdLeft(this, *m_db, MV::ProjectDatabaseItemInfo::IT_ShadingType);
		return;
	}
	// Making the new row current triggers onCurrentIndexChanged, which opens it in the editor; the
	// range spans columns 0 to 3.
	DBPageHelpers::selectRow(m_tableView->selectionModel(), index, index.sibling(index.row(), 3));
}


void ShadingDBWidget::onToolButtonRemoveClicked() {
	const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	// The id is kept instead of a pointer or index, as both could be stale after the question. If
	// the type has gone by then, indexById gives an invalid index and removeShadingType returns
	// false.
	const unsigned int id = selected.first().data(Qt::UserRole).toUInt();
	// the question runs an event loop: afterwards the type is looked up anew
	if (DBItemUsage::confirmRemoval(this, DBItemUsage::SHADING_TYPE, m_db->shadingTypeById(id),
									DBItemUsage::shadingTypeUses(*m_db, m_room, id)))
		m_model->removeShadingType(m_model->indexById(static_cast<int>(id)));
}
