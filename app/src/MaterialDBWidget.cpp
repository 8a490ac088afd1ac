/*
 * Keeps a table of materials, an editor and the database in step on one page. A selection in the
 * table reaches setSelectedMaterial, which hands the id to the editor; an edit comes back through
 * materialChanged, which refreshes the row and tells m_writer. Adding and copying store in the
 * database first and then offer the result to the table, while removal takes the row away before
 * the record. The editor must let go of a material before its record is deleted.
 */
#include "MaterialDBWidget.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <Pavix_MaterialDatabaseSelectionWidget.h>

#include <MV_Constants.h>
#include <MV_Database.h>
#include <MV_ProjectDatabaseItemInfo.h>

#include "DBItemUsage.h"
#include "MaterialEditWidget.h"
#include "MaterialTransfer.h"

namespace {

/*! Longer than the table's 250 ms name filter delay. */
const int RESELECT_DELAY_MS = 350;

} // namespace


MaterialDBWidget::MaterialDBWidget(QWidget * parent, MV::Database * database) :
	QWidget(parent),
	m_db(database),
	m_currentId(-1),
	m_shown(this, tr("Another program window deleted the material '%1' [Id %2] that was shown here."),
			tr("Another program window kept the material '%1' [Id %2] that was deleted here (it was still "
			   "editing or using it): it is back in the user database.")),
	m_pendingId(-1),
	m_writer(this, database)
{
	// the window replaces this with its own handler, which also shows the other pages
	m_writer.setMergedHandler([this](const MV::Database::MergeResult & merged) { showMergedItems(merged); });
	m_toolButtonAdd = DBPageHelpers::toolButton(this, "toolButtonAdd", "plus_32x32.png", tr("Adds a new material."));
	m_toolButtonRemove = DBPageHelpers::toolButton(this, "toolButtonRemove", "minus_32x32.png",
												   tr("Removes the currently selected material."));
	m_toolButtonCopy = DBPageHelpers::toolButton(this, "toolButtonCopy", "editcopy_32x32.png",
												 tr("Copy the currently selected material."));

	m_editor = new MaterialEditWidget(this, m_db);
	m_selectionWidget = new Pavix::MaterialDatabaseSelectionWidget(MaterialTransfer::tableColumns(), MV::INSTITUTION,
		MV::PROGRAM_VERSION_NAME, "MaterialDatabase", this);
	// Reaches the buttons, the editor and the table through setSelectedMaterial, so all of them
	// must exist by now. The table's signal is connected further down, so this first filling does
	// not call the slot.
	updateFromDatabase();

	QHBoxLayout * buttons = DBPageHelpers::buttonRow({m_toolButtonAdd, m_toolButtonCopy, m_toolButtonRemove});
	QGroupBox * group = new QGroupBox(tr("Materials"), this);
	QVBoxLayout * groupLayout = new QVBoxLayout(group);
	groupLayout->setContentsMargins(0, 0, 0, 0);
	groupLayout->addWidget(m_selectionWidget);
	groupLayout->addLayout(buttons);
	QHBoxLayout * page = new QHBoxLayout(this);
	page->setContentsMargins(0, 0, 0, 0);
	page->addWidget(group);
	page->addWidget(m_shown.editorWithNote(m_editor));

	connect(m_selectionWidget, &Pavix::MaterialDatabaseSelectionWidget::materialSelected,
			this, &MaterialDBWidget::setSelectedMaterial);
	connect(m_editor, &MaterialEditWidget::materialChanged, this, &MaterialDBWidget::materialChanged);
	connect(m_toolButtonAdd, &QToolButton::clicked, this, &MaterialDBWidget::onToolButtonAddClicked);
	connect(m_toolButtonCopy, &QToolButton::clicked, this, &MaterialDBWidget::onToolButtonCopyClicked);
	connect(m_toolButtonRemove, &QToolButton::clicked, this, &MaterialDBWidget::onToolButtonRemoveClicked);

	m_reselectTimer.setSingleShot(true);
	m_reselectTimer.setInterval(RESELECT_DELAY_MS);
	connect(&m_reselectTimer, &QTimer::timeout, this, [this]() {
		// The material may have been removed while the timer ran, hence the second look at the
		// database.
		if (m_pendingId >= 0 && m_db->materialById(static_cast<unsigned int>(m_pendingId)) != nullptr)
			m_selectionWidget->selectMaterial(m_pendingId);
		m_pendingId = -1;
	});

	m_toolButtonRemove->setEnabled(false);
	m_toolButtonCopy->setEnabled(false);
	DBPageHelpers::takeTextWhenFinished(m_editor);
}


void MaterialDBWidget::updateFromDatabase() {
	// the refilled table selects nothing; neither page nor editor may keep a
	// material that left the database
	m_reselectTimer.stop();
	m_pendingId = -1;
	setSelectedMaterial(-1);
	m_shown.clear();
	m_selectionWidget->setMaterials(MaterialTransfer::fromDatabase(*m_db));
}


void MaterialDBWidget::showAddedItems() {
	for (const auto & p : m_db->m_materials) {
		std::unique_ptr<MaterialTransfer> adapter(new MaterialTransfer(static_cast<int>(p.first), p.second));
		// the table refuses a material it lists already; it owns what it takes
		if (m_selectionWidget->addMaterial(adapter.get()))
			adapter.release();
	}
}


void MaterialDBWidget::showMergedItems(const MV::Database::MergeResult & merged) {
	typedef MV::ProjectDatabaseItemInfo Info;
	const QSet<unsigned int> & changed = merged.m_changed[Info::IT_Material];
	if (changed.isEmpty())
		return;
	// The merge may have given the shown item a new id, so the id is translated before it is
	// looked up below.
	const int current = m_shown.idAfter(merged.m_renumbered[Info::IT_Material]);
	// the editor lets go of its material first: it may have left the database
	m_editor->updateInput(-1);
	std::vector<unsigned int> ids(changed.begin(), changed.end());
	std::sort(ids.begin(), ids.end());
	{
		// a removed row makes the table select the next one, which the user did not choose
		const QSignalBlocker blocker(m_selectionWidget);
		// With changed ids 5, 9 and 12, where 9 has left the database, row 9 is removed; 5,
		// already listed, is replaced by changeMaterial; 12, not yet listed, is refused there and
		// goes to addMaterial.
		for (unsigned int id : ids) {
			const MV::Material * mat = m_db->materialById(id);
			if (mat == nullptr) {
				m_selectionWidget->removeMaterial(static_cast<int>(id));
				continue;
			}
			// the table owns what it takes; it refuses a change of a material it does not list
			std::unique_ptr<MaterialTransfer> adapter(new MaterialTransfer(static_cast<int>(id), *mat));
			if (m_selectionWidget->changeMaterial(adapter.get()) || m_selectionWidget->addMaterial(adapter.get()))
				adapter.release();
		}
	}
	// what the user deleted here is back: the page shows it, and says why
	std::vector<unsigned int> back(merged.m_keptElsewhere[Info::IT_Material].begin(),
								   merged.m_keptElsewhere[Info::IT_Material].end());
	std::sort(back.begin(), back.end());
	QList<QPair<unsigned int, QString> > backItems;
	for (unsigned int id : back)
		if (const MV::Material * mat = m_db->materialById(id))
			backItems << qMakePair(id, mat->name());
	// An item that came back takes precedence over the one shown before. With 7 and 4 back and 20
	// current, the sorted list starts with 4, so 4 is shown.
	const int shown = backItems.isEmpty() ? current : static_cast<int>(backItems.first().first);
	if (shown >= 0 && m_db->materialById(static_cast<unsigned int>(shown)) != nullptr) {
		setSelectedMaterial(shown);
		m_selectionWidget->selectMaterial(shown);
		m_shown.keptElsewhere(backItems);
		return;
	}
	// Each entry of backItems was found in the database, so this point is reached only when
	// nothing came back. A current id of 0 or more then names a material that is gone, and the
	// note is asked for before setSelectedMaterial(-1) passes null to m_shown.
	if (current >= 0)
		m_shown.deletedElsewhere();
	QTableView * table = m_selectionWidget->findChild<QTableView *>();
	if (table != nullptr)
		DBPageHelpers::clearCurrent(table->selectionModel());
	setSelectedMaterial(-1);
}


void MaterialDBWidget::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	if (!m_writer.pageShown(event))
		return;
	// The same id again, to reload the fields; a material deleted while the page was hidden leads
	// to the empty state instead.
	setSelectedMaterial(m_currentId);
}


void MaterialDBWidget::hideEvent(QHideEvent * event) {
	QWidget::hideEvent(event);
	m_writer.pageHidden();
}


// Takes ids from the table, a merge, a refill and the showing of the page. A negative id and one
// unknown to the database end alike: no current material, Copy and Remove off, an empty editor.
void MaterialDBWidget::setSelectedMaterial(int id) {
	if (id < 0 || m_db->materialById(static_cast<unsigned int>(id)) == nullptr) {
		m_currentId = -1;
		m_toolButtonRemove->setEnabled(false);
		m_toolButtonCopy->setEnabled(false);
		m_editor->updateInput(-1);
		m_shown.show(nullptr);
		return;
	}
	m_currentId = id;
	m_toolButtonCopy->setEnabled(true);
	m_toolButtonRemove->setEnabled(id > static_cast<int>(MV::USER_ID_START));
	m_editor->updateInput(id);
	m_shown.show(m_db->materialById(static_cast<unsigned int>(id)));
}


// Runs after the editor has changed the record in place, so m_writer hears of it even when the
// table refuses the new row content.
void MaterialDBWidget::materialChanged(int id) {
	const MV::Material * mat = m_db->materialById(static_cast<unsigned int>(id));
	if (mat == nullptr)
		return;
	m_currentId = id;
	std::unique_ptr<MaterialTransfer> adapter(new MaterialTransfer(id, *mat));
	if (m_selectionWidget->changeMaterial(adapter.get()))
		adapter.release(); // the table took it
	m_writer.changed();
}


void MaterialDBWidget::onToolButtonAddClicked() {
	MV::Material mat;
	mat.setNameString(MV::AbstractDatabaseItem::NEW_MATERIAL_NAME);
	const unsigned int id = m_db->addMaterial(mat, 0);
	// The filter in force might hide the new name. The true passed below says that it was cleared,
	// which may call for a delayed selection.
	m_selectionWidget->setMaterialNameFilter(QString());
	listNewMaterial(id, true);
}


void MaterialDBWidget::onToolButtonCopyClicked() {
	if (m_currentId == -1)
		return;
	const MV::Material * original = m_db->materialById(static_cast<unsigned int>(m_currentId));
	if (original == nullptr)
		return;
	MV::Material copy = *original;
	const unsigned int id = m_db->addMaterial(copy, 0);
	listNewMaterial(id, false);
}


void MaterialDBWidget::onToolButtonRemoveClicked() {
	if (m_currentId < 0)
		return;
	const unsigned int id = static_cast<unsigned int>(m_currentId);
	if (!DBItemUsage::confirmRemoval(this, DBItemUsage::MATERIAL, m_db->materialById(id),
									 DBItemUsage::materialUses(*m_db, id)))
		return;
	// the question ran an event loop: act only on a material that is still there
	if (m_db->materialById(id) == nullptr)
		return;
	// the table reports its new selection (and so changes m_currentId) on removal
	m_selectionWidget->removeMaterial(static_cast<int>(id));
	// Deleted after the row: the selection reported by the table has by then moved the editor off
	// this record, to which it keeps a raw pointer.
	m_db->deleteMaterial(id);
	m_writer.changed();
}


// Shared end of adding and copying; id is what addMaterial returned, with 0 meaning that no id was
// left.
void MaterialDBWidget::listNewMaterial(unsigned int id, bool nameFilterCleared) {
	if (id == 0) {
		DBPageHelpers::sayNoIdLeft(this, *m_db, MV::ProjectDatabaseItemInfo::IT_Material);
		return;
	}
	const int tableId = static_cast<int>(id);
	std::unique_ptr<MaterialTransfer> adapter(new MaterialTransfer(tableId, *m_db->materialById(id)));
	if (!m_selectionWidget->addMaterial(adapter.get())) {
		// Database and table must list the same materials, so one that the table refuses does not
		// stay stored.
		m_db->deleteMaterial(id);
		return;
	}
	adapter.release(); // the table took it
	m_writer.changed();
	m_selectionWidget->selectMaterial(tableId);
	// selectMaterial reports through setSelectedMaterial, so m_currentId still differs here if the
	// old filter hides the row. The filter goes after 250 ms and the timer fires after 350 ms,
	// which leaves a margin of 100 ms. A second click in that time restarts the timer and replaces
	// m_pendingId, so just the latest material is selected.
	if (nameFilterCleared && m_currentId != tableId) {
		m_pendingId = tableId;
		m_reselectTimer.start();
	}
}
