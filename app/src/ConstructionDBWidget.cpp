/*
 * Joins a filtered, sortable table of construction types to the editor below it. The table view
 * works on the filter proxy, so indexes are mapped to the model before an id is read from them,
 * and the indexes the model returns are mapped back before they are selected. The current row
 * drives the rest: when it changes, the editor is loaded by id, the buttons are set and m_shown
 * learns which type is on display. Add and copy end by making the new row current, which opens it
 * in the editor. m_writer watches the model and is told when the page is shown or hidden.
 */
#include "ConstructionDBWidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_ProjectDatabaseItemInfo.h>

#include "ConstructionDBFilterProxyModel.h"
#include "ConstructionDBModel.h"
#include "ConstructionEditWidget.h"
#include "DBItemUsage.h"
#include "DBModelDelegate.h"

ConstructionDBWidget::ConstructionDBWidget(QWidget * parent, MV::Database * db) :
	QWidget(parent),
	m_db(db),
	m_room(nullptr),
	m_shown(this, tr("Another program window deleted the construction type '%1' [Id %2] that was shown here."),
			tr("Another program window kept the construction type '%1' [Id %2] that was deleted here (it was still "
			   "editing or using it): it is back in the user database.")),
	m_writer(this, db)
{
	// the window replaces this with its own handler, which also shows the other pages
	m_writer.setMergedHandler([this](const MV::Database::MergeResult & merged) { showMergedItems(merged); });
	m_toolButtonAdd = DBPageHelpers::toolButton(this, "toolButtonAdd", "plus_32x32.png",
												tr("Adds a new construction type."));
	m_toolButtonRemove = DBPageHelpers::toolButton(this, "toolButtonRemove", "minus_32x32.png",
												   tr("Removes the currently selected construction type."));
	m_toolButtonCopy = DBPageHelpers::toolButton(this, "toolButtonCopy", "editcopy_32x32.png",
												 tr("Copy the currently selected construction type."));

	// The model comes first: the editor takes it as an argument, and the proxy needs it as its
	// source.
	m_model = new ConstructionDBModel(this, m_db);
	m_editor = new ConstructionEditWidget(this, m_db, m_model);

	m_tableView = new QTableView(this);
	m_tableView->setObjectName("tableView");
	m_proxy = new ConstructionDBFilterProxyModel(this);
	m_proxy->setSourceModel(m_model);
	m_tableView->setModel(m_proxy);
	m_tableView->setSortingEnabled(true);
	// Enabling sorting already sorts by whatever column the header indicates, so the wanted start
	// order is set after it.
	m_tableView->sortByColumn(0, Qt::AscendingOrder);
	DBPageHelpers::setupItemTable(m_tableView);
	// the kind columns keep their width; layers and U-value fit their contents
	for (int c = 3; c <= 5; ++c)
		m_tableView->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Interactive);

	QHBoxLayout * filterRow = new QHBoxLayout;
	filterRow->setContentsMargins(0, 0, 0, 0);
	filterRow->addWidget(new QLabel(tr("Filter:"), this));
	m_lineEditNameFilter = new QLineEdit(this);
	m_lineEditNameFilter->setObjectName("lineEditNameFilter");
	m_lineEditNameFilter->setPlaceholderText(tr("Construction name"));
	filterRow->addWidget(m_lineEditNameFilter, 1);

	m_comboBoxInsulation = new QComboBox(this);
	m_comboBoxInsulation->setObjectName("comboBoxInsulation");
	// The "All" entry hands IK_MISCELLANEOUS to the proxy, and the loop stops before that value,
	// so it is listed once. Index 0 is therefore "All" and kind k sits at index k + 1;
	// clearFilters() relies on that first position. The two boxes below are built the same way.
	m_comboBoxInsulation->addItem(tr("All insulation types"), static_cast<int>(MV::ConstructionType::IK_MISCELLANEOUS));
	for (int k = 0; k < MV::ConstructionType::IK_MISCELLANEOUS; ++k)
		m_comboBoxInsulation->addItem(
			MV::ConstructionType::insulationKindString(static_cast<MV::ConstructionType::InsulationKind>(k)), k);
	m_comboBoxMaterial = new QComboBox(this);
	m_comboBoxMaterial->setObjectName("comboBoxMaterial");
	m_comboBoxMaterial->addItem(tr("All material types"), static_cast<int>(MV::ConstructionType::MK_MISCELLANEOUS));
	for (int k = 0; k < MV::ConstructionType::MK_MISCELLANEOUS; ++k)
		m_comboBoxMaterial->addItem(
			MV::ConstructionType::materialKindString(static_cast<MV::ConstructionType::MaterialKind>(k)), k);
	m_comboBoxConstruction = new QComboBox(this);
	m_comboBoxConstruction->setObjectName("comboBoxConstruction");
	m_comboBoxConstruction->addItem(tr("All construction types"),
									static_cast<int>(MV::ConstructionType::CK_MISCELLANEOUS));
	for (int k = 0; k < MV::ConstructionType::CK_MISCELLANEOUS; ++k)
		m_comboBoxConstruction->addItem(
			MV::ConstructionType::constructionKindString(static_cast<MV::ConstructionType::ConstructionKind>(k)), k);
	filterRow->addWidget(m_comboBoxInsulation);
	filterRow->addWidget(m_comboBoxMaterial);
	filterRow->addWidget(m_comboBoxConstruction);

	// Each keystroke restarts the single shot, so the table is filtered once typing pauses. Keys
	// at 0, 100 and 200 ms lead to one filter run at about 450 ms.
	m_filterTimer.setInterval(250);
	m_filterTimer.setSingleShot(true);
	connect(m_lineEditNameFilter, &QLineEdit::textChanged, this, [this]() { m_filterTimer.start(); });
	connect(&m_filterTimer, &QTimer::timeout, this, &ConstructionDBWidget::applyNameFilter);

	// The kind filters act at once, without the timer. They are connected after the boxes are
	// filled, because the first entry added to an empty box becomes current and would already call
	// the proxy.
	connect(m_comboBoxInsulation, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this]() {
		m_proxy->setInsulationKindFilter(
			static_cast<MV::ConstructionType::InsulationKind>(m_comboBoxInsulation->currentData().toInt()));
	});
	connect(m_comboBoxMaterial, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this]() {
		m_proxy->setMaterialKindFilter(
			static_cast<MV::ConstructionType::MaterialKind>(m_comboBoxMaterial->currentData().toInt()));
	});
	connect(m_comboBoxConstruction, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this]() {
		m_proxy->setConstructionKindFilter(
			static_cast<MV::ConstructionType::ConstructionKind>(m_comboBoxConstruction->currentData().toInt()));
	});

	// A view does not take ownership of its delegate; the page does, as its parent.
	m_tableView->setItemDelegate(new DBModelDelegate(this));
	// setModel() gives the view a new selection model, so this connection has to come after it. A
	// later setModel() call would need the connection made again.
	connect(m_tableView->selectionModel(), &QItemSelectionModel::currentChanged,
			this, &ConstructionDBWidget::onCurrentIndexChanged);

	QHBoxLayout * buttons = DBPageHelpers::buttonRow({m_toolButtonAdd, m_toolButtonCopy, m_toolButtonRemove});

	QGroupBox * group = new QGroupBox(tr("Construction Types"), this);
	QVBoxLayout * groupLayout = new QVBoxLayout(group);
	groupLayout->setContentsMargins(0, 0, 0, 0);
	groupLayout->addLayout(filterRow);
	groupLayout->addWidget(m_tableView);
	groupLayout->addLayout(buttons);

	QSplitter * splitter = new QSplitter(Qt::Vertical, this);
	splitter->addWidget(group);
	splitter->addWidget(m_shown.editorWithNote(m_editor));
	// without this the editor's sketch takes nearly all height from the list
	splitter->setSizes(QList<int>() << 300 << 460);
	QVBoxLayout * page = new QVBoxLayout(this);
	page->setContentsMargins(0, 0, 0, 0);
	page->addWidget(splitter);

	connect(m_toolButtonAdd, &QToolButton::clicked, this, &ConstructionDBWidget::onToolButtonAddClicked);
	connect(m_toolButtonRemove, &QToolButton::clicked, this, &ConstructionDBWidget::onToolButtonRemoveClicked);
	connect(m_toolButtonCopy, &QToolButton::clicked, this, &ConstructionDBWidget::onToolButtonCopyClicked);
	// An edited name or kind can change where the row belongs in the table, so the selected row is
	// scrolled back into view.
	connect(m_editor, &ConstructionEditWidget::tableDataChanged, this, &ConstructionDBWidget::ensureSelectionVisible);

	m_toolButtonRemove->setEnabled(false);
	m_toolButtonCopy->setEnabled(false);
	m_writer.watch(m_model);
	DBPageHelpers::takeTextWhenFinished(m_editor);
}


void ConstructionDBWidget::updateFromDatabase() {
	// The current row is given up before the model is read anew, because the editor keeps a plain
	// pointer to the shown type, not a copy.
	DBPageHelpers::clearCurrent(m_tableView->selectionModel());
	m_shown.clear();
	m_model->resetModel();
}


void ConstructionDBWidget::showAddedItems() {
	DBPageHelpers::resetKeepingCurrent(m_tableView, m_model);
}


void ConstructionDBWidget::showMergedItems(const MV::Database::MergeResult & merged) {
	typedef MV::ProjectDatabaseItemInfo Info;
	// Materials count as well as types, since the layers of a type refer to them and its U-value
	// follows from them. The callback takes the same path as losing the current row: empty editor,
	// copy and remove disabled, nothing in m_shown.
	DBPageHelpers::showMergedItems(m_tableView, m_model, merged, {Info::IT_ConstructionType, Info::IT_Material},
								   m_shown, [this]() { onCurrentIndexChanged(QModelIndex(), QModelIndex()); });
}


void ConstructionDBWidget::setRoom(const MV::Room * room) {
	// Nothing is refreshed here; the room is read when a removal collects the uses of a type.
	m_room = room;
}


void ConstructionDBWidget::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	if (!m_writer.pageShown(event))
		return;
	// The current index has not changed, so no signal would come by itself. The handler is called
	// directly to load the same type again with its present materials.
	const QModelIndex current = m_tableView->selectionModel()->currentIndex();
	onCurrentIndexChanged(current, current);
}


void ConstructionDBWidget::hideEvent(QHideEvent * event) {
	QWidget::hideEvent(event);
	m_writer.pageHidden();
}


void ConstructionDBWidget::setRoomSideAtTop(bool roomSideAtTop) {
	m_editor->setRoomSideAtTop(roomSideAtTop);
}


// Takes an index of the proxy, not of the model. It is also called by hand with an unchanged or an
// invalid index, so it must give the same result when repeated.
void ConstructionDBWidget::onCurrentIndexChanged(QModelIndex current, QModelIndex /*previous*/) {
	if (!current.isValid()) {
		m_toolButtonCopy->setEnabled(false);
		m_editor->updateInput(-1);
		m_toolButtonRemove->setEnabled(false);
		m_shown.show(nullptr);
		return;
	}
	m_toolButtonCopy->setEnabled(true);
	// Qt::UserRole yields the id of the type and the role after it the built-in flag. A built-in
	// type can be copied but not removed.
	const QModelIndex source = m_proxy->mapToSource(current);
	const bool builtin = source.data(Qt::UserRole + 1).toBool();
	// Loading a user type without layers makes the editor store a first one, so m_shown looks the
	// type up after this call and sees it with that layer.
	m_editor->updateInput(source.data(Qt::UserRole).toInt());
	m_toolButtonRemove->setEnabled(!builtin);
	m_shown.show(m_db->constructionById(source.data(Qt::UserRole).toUInt()));
}


void ConstructionDBWidget::applyNameFilter() {
	m_proxy->setNameFilter(m_lineEditNameFilter->text());
}


void ConstructionDBWidget::onToolButtonAddClicked() {
	// the new type must be listed, or it is neither selected nor opened in the editor, which
	// gives it its first layer
	clearFilters();
	selectSourceRow(m_model->addConstructionType());
}


void ConstructionDBWidget::clearFilters() {
	{
		// Without the blocker, clear() would start the timer and the filter would stay in force
		// for another 250 ms, too late for the row about to be selected. A timer still running
		// from earlier typing merely applies the empty text again.
		const QSignalBlocker blocker(m_lineEditNameFilter);
		m_lineEditNameFilter->clear();
	}
	applyNameFilter();
	// a new type has no kinds, which only the "All" entries show
	for (QComboBox * box : {m_comboBoxInsulation, m_comboBoxMaterial, m_comboBoxConstruction})
		box->setCurrentIndex(0);
}


void ConstructionDBWidget::onToolButtonCopyClicked() {
	const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	const unsigned int id = m_proxy->mapToSource(selected.first()).data(Qt::UserRole).toUInt();
	const MV::ConstructionType * original = m_db->constructionById(id);
	if (original == nullptr)
		return;
	// The type is passed by value, so storing the new one does not depend on the original staying
	// where it is. The filters are left alone, as the copy comes from a type that passes them.
	selectSourceRow(m_model->copyConstructionType(*original));
}


void ConstructionDBWidget::onToolButtonRemoveClicked() {
	const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	// Only the id is carried across the question. If the type is gone by then, indexById() returns
	// an invalid index and the removal does nothing.
	const unsigned int id = m_proxy->mapToSource(selected.first()).data(Qt::UserRole).toUInt();
	// the question runs an event loop: afterwards the type is looked up anew
	if (DBItemUsage::confirmRemoval(this, DBItemUsage::CONSTRUCTION_TYPE, m_db->constructionById(id),
									DBItemUsage::constructionTypeUses(*m_db, m_room, id)))
		m_model->removeConstructionType(m_model->indexById(id));
}


void ConstructionDBWidget::ensureSelectionVisible() {
	const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
	if (!selected.isEmpty())
		m_tableView->scrollTo(selected.first(), QAbstractItemView::EnsureVisible);
}


void ConstructionDBWidget::selectSourceRow(const QModelIndex & sourceIndex) {
	// the add and the copy store nothing when no id is left
	if (!sourceIndex.isValid()) {
		DBPageHelpers::sayNoIdLeft(this, *m_db, MV::ProjectDatabaseItemInfo::IT_ConstructionType);
		return;
	}
	// A row hidden by the filters maps to an invalid index here, so callers must make sure that
	// the row is listed.
	const QModelIndex first = m_proxy->mapFromSource(sourceIndex);
	// The selection runs from column 0 to column 7 of the row; this number has to follow the
	// columns of the model.
	const QModelIndex last = m_proxy->mapFromSource(sourceIndex.sibling(sourceIndex.row(), 7));
	DBPageHelpers::selectRow(m_tableView->selectionModel(), first, last);
}
