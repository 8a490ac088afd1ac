/*
 * Shows project-only items as checkable rows and hands back the checked ones together with a
 * policy number. The constructor splits the incoming list by m_deletedElsewhere into two member
 * lists and fills one tree from each, the second only when it has items. Row i of a tree stands
 * for entry i of its list; selectedItems relies on that pairing, so sorting or removing rows would
 * break it. A column delegate centres the check boxes for painting and for clicks alike. Nothing
 * is stored here: the caller runs the dialog, then reads importPolicy and selectedItems while the
 * object still exists.
 */
#include "ProjectDatabaseImportDialog.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column {
	// The order matches the header labels and the column count of 3 set in itemList; a new column
	// has to be added in both places.
	COL_STORE,
	COL_TYPE,
	COL_NAME
};

/*! Draws the check box of a cell without text in the middle of the cell, and takes clicks
	there; at the left it left an empty coloured stripe beside it as wide as the header. */
class CenteredCheckDelegate : public QStyledItemDelegate {
public:
	using QStyledItemDelegate::QStyledItemDelegate;

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override {
		// the cell's background (row colour, selection) over its whole width, then the box
		QStyleOptionViewItem cell(option);
		initStyleOption(&cell, index);
		// initStyleOption has just set this flag from the index, so it can only be cleared after
		// that call. Left set, the first pass would draw a second box at the cell's edge.
		cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
		cell.text.clear();
		style(option)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
		// The base class fills its option from the index again, so the box cleared above comes
		// back here, now inside the narrowed rectangle.
		QStyledItemDelegate::paint(painter, centered(option), index);
	}

	bool editorEvent(QEvent * event, QAbstractItemModel * model, const QStyleOptionViewItem & option,
					 const QModelIndex & index) override
	{
		// The base class works out the box's click area from the rectangle it gets. It must be the
		// same one that paint uses, or clicks on the visible box would miss.
		return QStyledItemDelegate::editorEvent(event, model, centered(option), index);
	}

private:
	static QStyle * style(const QStyleOptionViewItem & option) {
		return option.widget != nullptr ? option.widget->style() : QApplication::style();
	}

	static QStyleOptionViewItem centered(const QStyleOptionViewItem & option) {
		QStyleOptionViewItem o(option);
		QStyle * s = style(option);
		// The box plus the margin that item views keep on both sides of it: an indicator of 13
		// pixels and a frame margin of 2 give 13 + 2 * (2 + 1) = 19. The width is capped below at
		// the cell's own, so a narrower column is not overdrawn.
		const int width = s->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget)
				+ 2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1);
		o.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter,
									 QSize(std::min(width, option.rect.width()), option.rect.height()), option.rect);
		return o;
	}
};

/*! The list of items with a check box each, all in the given state. */
QTreeWidget * itemList(QWidget * parent, const char * name, const QList<MV::ProjectDatabaseItemInfo> & items,
					   Qt::CheckState state)
{
	QTreeWidget * tree = new QTreeWidget(parent);
	tree->setObjectName(name);
	tree->setColumnCount(3);
	tree->setHeaderLabels(QStringList() << ProjectDatabaseImportDialog::tr("Store")
						  << ProjectDatabaseImportDialog::tr("Type") << ProjectDatabaseImportDialog::tr("Name"));
	tree->header()->setSectionResizeMode(COL_STORE, QHeaderView::ResizeToContents);
	tree->header()->setSectionResizeMode(COL_TYPE, QHeaderView::ResizeToContents);
	tree->header()->setSectionResizeMode(COL_NAME, QHeaderView::Stretch);
	tree->header()->setStretchLastSection(true);
	tree->setRootIsDecorated(false);
	// A view does not take ownership of a delegate, so the tree is made its parent and deletes it.
	tree->setItemDelegateForColumn(COL_STORE, new CenteredCheckDelegate(tree));
	tree->setAlternatingRowColors(true);
	for (const MV::ProjectDatabaseItemInfo & info : items) {
		QTreeWidgetItem * row = new QTreeWidgetItem(tree);
		row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
		row->setCheckState(COL_STORE, state);
		row->setText(COL_TYPE, ProjectDatabaseImportDialog::databaseItemKindName(static_cast<int>(info.m_type)));
		row->setText(COL_NAME, info.m_name);
	}
	return tree;
}

/*! The descriptions of the checked rows of tree, in row order. */
void appendChecked(const QTreeWidget * tree, const QList<MV::ProjectDatabaseItemInfo> & items,
				   QList<MV::ProjectDatabaseItemInfo> & selected)
{
	if (tree == nullptr)
		return;
	// Bounds the index for both the tree and the list, should their lengths ever differ.
	const int rows = std::min<int>(tree->topLevelItemCount(), static_cast<int>(items.size()));
	for (int i = 0; i < rows; ++i)
		if (tree->topLevelItem(i)->checkState(COL_STORE) == Qt::Checked)
			selected.append(items[i]);
}

} // namespace


ProjectDatabaseImportDialog::ProjectDatabaseImportDialog(const QList<MV::ProjectDatabaseItemInfo> & items,
														 int policy, QWidget * parent) :
	QDialog(parent)
{
	// Has to run before the trees are built from these lists. Relative order is kept: A, B
	// (deleted elsewhere), C gives A, C in m_items and B in the other list.
	for (const MV::ProjectDatabaseItemInfo & info : items)
		(info.m_deletedElsewhere ? m_deletedElsewhereItems : m_items).append(info);

	setWindowTitle(tr("Store Project Database Items"));
	resize(700, 420);
	QVBoxLayout * layout = new QVBoxLayout(this);

	QLabel * label = new QLabel(tr("The current project contains embedded database items that are only available "
								   "for this session. Select which items should be copied into the user database."),
								this);
	label->setWordWrap(true);
	layout->addWidget(label);

	m_treeWidget = itemList(this, "treeWidget", m_items, Qt::Checked);
	layout->addWidget(m_treeWidget);

	QHBoxLayout * selectionRow = new QHBoxLayout;
	QPushButton * all = new QPushButton(tr("Select All"), this);
	all->setObjectName("pushButtonSelectAll");
	QPushButton * none = new QPushButton(tr("Select None"), this);
	none->setObjectName("pushButtonSelectNone");
	connect(all, &QPushButton::clicked, this, &ProjectDatabaseImportDialog::selectAll);
	connect(none, &QPushButton::clicked, this, &ProjectDatabaseImportDialog::selectNone);
	selectionRow->addWidget(all);
	selectionRow->addWidget(none);
	selectionRow->addStretch();
	layout->addLayout(selectionRow);
	// a project that only holds items deleted elsewhere shows no empty list
	if (m_items.isEmpty() && !m_deletedElsewhereItems.isEmpty()) {
		// Hidden, not left out: setAllChecked and selectedItems use m_treeWidget in either case.
		m_treeWidget->hide();
		all->hide();
		none->hide();
	}

	// undoing another window's delete is the user's own choice, never the default
	if (!m_deletedElsewhereItems.isEmpty()) {
		QLabel * deletedLabel = new QLabel(tr("Another program window deleted these items from the user database while "
			"this project used them. The project keeps its own copy of them. Check those that should be copied back "
			"into the user database:"), this);
		deletedLabel->setObjectName("labelDeletedElsewhere");
		deletedLabel->setWordWrap(true);
		layout->addWidget(deletedLabel);
		m_treeWidgetDeletedElsewhere = itemList(this, "treeWidgetDeletedElsewhere", m_deletedElsewhereItems,
												Qt::Unchecked);
		layout->addWidget(m_treeWidgetDeletedElsewhere);
	}

	QHBoxLayout * policyRow = new QHBoxLayout;
	policyRow->addWidget(new QLabel(tr("Handling for future project imports:"), this));
	m_comboBoxPolicy = new QComboBox(this);
	m_comboBoxPolicy->setObjectName("comboBoxPolicy");
	// The number stored with an entry is what importPolicy returns, so entries may be reordered or
	// translated, but the values must stay those that ProjectDatabaseImport compares with.
	m_comboBoxPolicy->addItem(tr("Do Nothing"), 0);
	m_comboBoxPolicy->addItem(tr("Ask User"), 1);
	m_comboBoxPolicy->addItem(tr("Save Automatically"), 2);
	// findData gives -1 for a policy without an entry; the first entry, Do Nothing, then stays
	// current.
	const int current = m_comboBoxPolicy->findData(policy);
	if (current >= 0)
		m_comboBoxPolicy->setCurrentIndex(current);
	policyRow->addWidget(m_comboBoxPolicy, 1);
	layout->addLayout(policyRow);

	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	buttons->setObjectName("buttonBox");
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	layout->addWidget(buttons);
	// the second list and its explanation need more than the usual height to be read whole
	if (!m_deletedElsewhereItems.isEmpty())
		resize(width(), std::max(height(), layout->totalHeightForWidth(width())));
}


int ProjectDatabaseImportDialog::importPolicy() const {
	return m_comboBoxPolicy->currentData().toInt();
}


// Reads the check marks whatever policy is chosen. With Do Nothing the rows can still be checked,
// and it is the caller that ignores them.
QList<MV::ProjectDatabaseItemInfo> ProjectDatabaseImportDialog::selectedItems() const {
	QList<MV::ProjectDatabaseItemInfo> selected;
	appendChecked(m_treeWidget, m_items, selected);
	appendChecked(m_treeWidgetDeletedElsewhere, m_deletedElsewhereItems, selected);
	return selected;
}


QString ProjectDatabaseImportDialog::databaseItemKindName(int kind) {
	switch (kind) {
		case MV::ProjectDatabaseItemInfo::IT_Material :			return tr("Material");
		case MV::ProjectDatabaseItemInfo::IT_ConstructionType :	return tr("Construction Type");
		case MV::ProjectDatabaseItemInfo::IT_WindowType :		return tr("Window Type");
		case MV::ProjectDatabaseItemInfo::IT_ShadingType :		return tr("Shading Type");
		default :												return QString();
	}
}


void ProjectDatabaseImportDialog::selectAll() {
	setAllChecked(true);
}


void ProjectDatabaseImportDialog::selectNone() {
	setAllChecked(false);
}


void ProjectDatabaseImportDialog::setAllChecked(bool checked) {
	for (int i = 0; i < m_treeWidget->topLevelItemCount(); ++i)
		m_treeWidget->topLevelItem(i)->setCheckState(COL_STORE, checked ? Qt::Checked : Qt::Unchecked);
}
