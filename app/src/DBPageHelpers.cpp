#include "DBPageHelpers.h"

#include <algorithm>
#include <vector>

#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <Lmp_InputHelpers.h>

#include <Pavix_Directories.h>
#include <Pavix_ValidatingLineEdit.h>

#include <MV_AbstractDatabaseItem.h>
#include <MV_Database.h>
#include <MV_DatabaseFileNames.h>

#include "DBItemTableModel.h"
#include "PageScrollArea.h"
#include "ProjectDatabaseImport.h"

namespace {

/*! Set on the fields that take their text when the edit is finished. */
const char * const TAKES_TEXT_WHEN_FINISHED = "takesTextWhenFinished";
/*! The next try of a write that waits for the user to finish typing. */
const int WRITE_RETRY_MS = 250;

/*! The row of model whose item (Qt::UserRole) has id, -1 when none. */
int rowOfId(const QAbstractItemModel * model, unsigned int id) {
	for (int row = 0; row < model->rowCount(); ++row)
		if (model->index(row, 0).data(Qt::UserRole).toUInt() == id)
			return row;
	return -1;
}

/*! Makes the row with the item id current and selected; false when view does not list it. */
bool selectId(QTableView * view, unsigned int id) {
	const QAbstractItemModel * shown = view->model();
	const int row = rowOfId(shown, id);
	if (row < 0)
		return false;
	const QModelIndex first = shown->index(row, 0);
	DBPageHelpers::selectRow(view->selectionModel(), first, shown->index(row, shown->columnCount() - 1));
	view->scrollTo(first);
	return true;
}

} // namespace


ShownItem::ShownItem(QWidget * page, const QString & deletedText, const QString & keptText) :
	m_note(new QLabel(page)),
	m_deletedText(deletedText),
	m_keptText(keptText),
	m_id(-1)
{
	m_note->setObjectName("labelDeletedElsewhere");
	m_note->setWordWrap(true);
	m_note->setFrameShape(QFrame::StyledPanel);
	m_note->setMargin(4);
	m_note->hide();
}


QWidget * ShownItem::editorWithNote(QWidget * editor) {
	QWidget * column = new QWidget(m_note->parentWidget());
	// The editor's width limits hold for the column, the largest widened to what the editor's
	// fields ask for: on the editor itself they would replace what its layout needs and cut
	// its labels. The note wraps within the column's width.
	const int least = editor->minimumWidth();
	const int most = editor->maximumWidth();
	editor->setMinimumWidth(0);
	editor->setMaximumWidth(QWIDGETSIZE_MAX);
	column->setMinimumWidth(least);
	column->setMaximumWidth(most < QWIDGETSIZE_MAX ? std::max(most, editor->sizeHint().width()) : most);
	QVBoxLayout * layout = new QVBoxLayout(column);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_note);
	layout->addWidget(editor, 1);
	// on a small screen the editor scrolls instead of squeezing its fields or the list
	PageScrollArea::wrapContents(column);
	return column;
}


void ShownItem::show(const MV::AbstractDatabaseItem * item) {
	if (item == nullptr) {
		m_id = -1;
		m_name.clear();
		return;
	}
	// a note on the item stays while it is shown again (the page itself shown, a merge)
	if (static_cast<int>(item->m_id) != m_id)
		m_note->hide();
	m_id = static_cast<int>(item->m_id);
	m_name = item->name();
}


int ShownItem::idAfter(const QHash<unsigned int, unsigned int> & renumbered) const {
	if (m_id < 0)
		return -1;
	return static_cast<int>(renumbered.value(static_cast<unsigned int>(m_id), static_cast<unsigned int>(m_id)));
}


void ShownItem::deletedElsewhere() {
	if (m_id < 0)
		return;
	m_note->setText(m_deletedText.arg(m_name).arg(m_id));
	m_note->show();
	m_id = -1;
	m_name.clear();
}


void ShownItem::keptElsewhere(const QList<QPair<unsigned int, QString> > & items) {
	if (items.isEmpty())
		return;
	QStringList lines;
	for (const auto & item : items)
		lines << m_keptText.arg(item.second).arg(item.first);
	m_note->setText(lines.join("\n"));
	m_note->show();
}


void ShownItem::clear() {
	m_id = -1;
	m_name.clear();
	m_note->hide();
}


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
	return id.isValid() && selectId(view, id.toUInt());
}


void DBPageHelpers::showMergedItems(QTableView * view, DBItemTableModel * model,
									const MV::Database::MergeResult & merged, std::initializer_list<int> kinds,
									ShownItem & shown, const std::function<void()> & currentGone)
{
	bool changed = false;
	for (int kind : kinds)
		changed = changed || !merged.m_changed[kind].isEmpty();
	if (!changed)
		return;
	// the rows may hold other items already: the shown one is known by its id
	const int id = shown.idAfter(merged.m_renumbered[*kinds.begin()]);
	model->resetModel();
	// what the user deleted here is back: the page shows it, and says why
	std::vector<unsigned int> back(merged.m_keptElsewhere[*kinds.begin()].begin(),
								   merged.m_keptElsewhere[*kinds.begin()].end());
	std::sort(back.begin(), back.end());
	QList<QPair<unsigned int, QString> > backItems;
	for (unsigned int b : back) {
		const int row = rowOfId(model, b);
		if (row >= 0)
			backItems << qMakePair(b, model->index(row, 2).data().toString());
	}
	bool current = !backItems.isEmpty() && selectId(view, backItems.first().first);
	if (!current && id >= 0)
		current = selectId(view, static_cast<unsigned int>(id));
	if (!current) {
		// typing in the editor must not reach an item the user did not choose
		if (id >= 0 && rowOfId(model, static_cast<unsigned int>(id)) < 0)
			shown.deletedElsewhere();
		currentGone();
	}
	shown.keptElsewhere(backItems);
}


void DBPageHelpers::takeTextWhenFinished(QWidget * editor) {
	for (QLineEdit * edit : editor->findChildren<QLineEdit *>()) {
		if (qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) != nullptr)
			continue;
		edit->setProperty(TAKES_TEXT_WHEN_FINISHED, true);
		// connected after the editor's own handlers, which ask whether the user typed
		QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit]() {
			const auto * number = qobject_cast<const Pavix::ValidatingLineEdit *>(edit);
			// a refused number stays in the field, not taken
			if (number == nullptr || number->isValid())
				edit->setModified(false);
		});
	}
}


bool DBPageHelpers::editInProgress(const QWidget * window) {
	const QWidget * focus = window->focusWidget();
	// a list shown anew closes or refills the editor of its cell
	for (const QAbstractItemView * view : window->findChildren<QAbstractItemView *>()) {
		if (view->indexWidget(view->currentIndex()) != nullptr)
			return true;
		// the focus in a widget on a cell: its editor
		if (focus != nullptr && focus != view->viewport() && view->viewport()->isAncestorOf(focus))
			return true;
	}
	if (const auto * combo = qobject_cast<const QComboBox *>(focus))
		focus = combo->lineEdit();
	const auto * edit = qobject_cast<const QLineEdit *>(focus);
	return edit != nullptr && edit->property(TAKES_TEXT_WHEN_FINISHED).toBool() && edit->isModified()
		&& !edit->isReadOnly();
}


namespace {

/*! The item of the kind's items that holds the highest id of the range, or null. */
template <typename T>
const MV::AbstractDatabaseItem * itemAtTheTop(const std::map<unsigned int, T> & items) {
	return !items.empty() && items.rbegin()->first == MV::MAX_ITEM_ID ? &items.rbegin()->second : nullptr;
}

} // namespace


void DBPageHelpers::sayNoIdLeft(QWidget * page, const MV::Database & db, int kind) {
	typedef MV::ProjectDatabaseItemInfo Info;
	const char * const texts[] = {
		QT_TRANSLATE_NOOP("DBPageHelpers", "No material was added: every id up to %1 is taken or was handed out "
							"in the user database."),
		QT_TRANSLATE_NOOP("DBPageHelpers", "No construction type was added: every id up to %1 is taken or was "
							"handed out in the user database."),
		QT_TRANSLATE_NOOP("DBPageHelpers", "No window type was added: every id up to %1 is taken or was handed "
							"out in the user database."),
		QT_TRANSLATE_NOOP("DBPageHelpers", "No shading type was added: every id up to %1 is taken or was handed "
							"out in the user database.")};
	const char * const itemTexts[] = {
		QT_TRANSLATE_NOOP("DBPageHelpers", "the material '%1'"),
		QT_TRANSLATE_NOOP("DBPageHelpers", "the construction type '%1'"),
		QT_TRANSLATE_NOOP("DBPageHelpers", "the window type '%1'"),
		QT_TRANSLATE_NOOP("DBPageHelpers", "the shading type '%1'")};
	if (kind < 0 || kind >= 4)
		return;
	auto translated = [](const char * text) { return QCoreApplication::translate("DBPageHelpers", text); };
	const QString userDir = Pavix::Directories::userDataDir();
	const QString file = userDir + "/" + MV::DatabaseFileNames::OF_KIND[kind];
	const QString top = QString::number(MV::MAX_ITEM_ID);

	// what holds the top of the range: an item, else the file's record of the ids handed out
	const MV::AbstractDatabaseItem * item = nullptr;
	bool projectItem = false;
	switch (kind) {
		case Info::IT_Material :
			item = itemAtTheTop(db.m_materials);
			projectItem = db.isProjectMaterial(MV::MAX_ITEM_ID);
			break;
		case Info::IT_ConstructionType :
			item = itemAtTheTop(db.m_constructions);
			projectItem = db.isProjectConstructionType(MV::MAX_ITEM_ID);
			break;
		case Info::IT_WindowType :
			item = itemAtTheTop(db.m_windows);
			projectItem = db.isProjectWindowType(MV::MAX_ITEM_ID);
			break;
		default :
			item = itemAtTheTop(db.m_shadingTypes);
			projectItem = db.isProjectShadingType(MV::MAX_ITEM_ID);
			break;
	}
	QString holder;
	if (item != nullptr && projectItem)
		holder = translated(QT_TRANSLATE_NOOP("DBPageHelpers", "The highest id, %1, is held by %2 of the open "
											  "project.")).arg(top, translated(itemTexts[kind]).arg(item->name()));
	else if (item != nullptr)
		holder = translated(QT_TRANSLATE_NOOP("DBPageHelpers", "The highest id, %1, is held by %2 in the file '%3'."))
			.arg(top, translated(itemTexts[kind]).arg(item->name()), file);
	else
		holder = translated(QT_TRANSLATE_NOOP("DBPageHelpers", "The file '%1' records in the attribute lastId of "
											  "its first element that the id %2 was handed out already."))
			.arg(file, top);
	// ids are only ever given above the highest one handed out: the top is freed by hand
	QString remedy = translated(QT_TRANSLATE_NOOP("DBPageHelpers", "To add new ones, close every program window; "
		"then, in '%1', give the items with the highest ids free lower ids and lower the attribute lastId of the "
		"first element to the highest id that is left.")).arg(file);
	if (kind == Info::IT_Material)
		remedy += " " + translated(QT_TRANSLATE_NOOP("DBPageHelpers", "The layers of the construction types in "
			"'%1' refer to materials by id: change them alike.")).arg(userDir + "/" + MV::DatabaseFileNames::CONSTRUCTIONS);
	QMessageBox box(QMessageBox::Critical, translated(QT_TRANSLATE_NOOP("DBPageHelpers", "User database")),
					translated(texts[kind]).arg(MV::MAX_ITEM_ID) + " " + holder + "\n\n" + remedy, QMessageBox::Ok, page);
	box.setObjectName("noIdLeftNote");
	box.exec();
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
	m_timer.start(0);
}


void UserDatabaseWriter::flush() {
	m_timer.stop();
	if (!m_db->m_modified)
		return;
	// the write shows what other windows wrote, which would replace the text being typed
	if (DBPageHelpers::editInProgress(m_page->window())) {
		m_timer.start(WRITE_RETRY_MS);
		return;
	}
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
