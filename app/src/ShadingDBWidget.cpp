#include "ShadingDBWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <Lmp_InputHelpers.h>

#include "DBModelDelegate.h"
#include "ShadingDBModel.h"
#include "ShadingEditWidget.h"

ShadingDBWidget::ShadingDBWidget(QWidget * parent, MV::Database * database) :
	QWidget(parent),
	m_db(database)
{
	m_toolButtonAdd = new QToolButton(this);
	m_toolButtonRemove = new QToolButton(this);
	m_toolButtonAdd->setObjectName("toolButtonAdd");
	m_toolButtonRemove->setObjectName("toolButtonRemove");
	LMP::setupToolButton(m_toolButtonAdd, ":/gfx/plus_32x32.png", tr("Adds a new shading type."));
	LMP::setupToolButton(m_toolButtonRemove, ":/gfx/minus_32x32.png", tr("Removes the currently selected shading type."));

	m_model = new ShadingDBModel(this, m_db);
	m_editor = new ShadingEditWidget(this, m_db, m_model);

	m_tableView = new QTableView(this);
	m_tableView->setObjectName("tableView");
	m_tableView->verticalHeader()->setVisible(false);
	m_tableView->verticalHeader()->setDefaultSectionSize(19);
	m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
	m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
	m_tableView->setAlternatingRowColors(true);
	m_tableView->setModel(m_model);
	QHeaderView * header = m_tableView->horizontalHeader();
	header->setSectionResizeMode(QHeaderView::ResizeToContents);
	header->setSectionResizeMode(0, QHeaderView::Fixed);
	header->setSectionResizeMode(1, QHeaderView::Fixed);
	header->setSectionResizeMode(2, QHeaderView::Stretch);
	m_tableView->setColumnWidth(0, 60);
	m_tableView->setColumnWidth(1, 22);
	m_tableView->setColumnWidth(2, 120);
	m_tableView->setColumnWidth(3, 50);
	m_tableView->setItemDelegate(new DBModelDelegate(this));

	connect(m_tableView->selectionModel(), &QItemSelectionModel::currentChanged,
			this, &ShadingDBWidget::onCurrentIndexChanged);

	QHBoxLayout * buttons = new QHBoxLayout;
	buttons->setContentsMargins(0, 0, 0, 0);
	buttons->addWidget(m_toolButtonAdd);
	buttons->addWidget(m_toolButtonRemove);
	buttons->addStretch(1);
	QGroupBox * group = new QGroupBox(tr("Shading Types"), this);
	QVBoxLayout * groupLayout = new QVBoxLayout(group);
	groupLayout->addWidget(m_tableView);
	groupLayout->addLayout(buttons);
	QHBoxLayout * page = new QHBoxLayout(this);
	page->setContentsMargins(0, 0, 0, 0);
	page->addWidget(group);
	page->addWidget(m_editor);

	connect(m_toolButtonAdd, &QToolButton::clicked, this, &ShadingDBWidget::onToolButtonAddClicked);
	connect(m_toolButtonRemove, &QToolButton::clicked, this, &ShadingDBWidget::onToolButtonRemoveClicked);
	m_toolButtonRemove->setEnabled(false);
}


void ShadingDBWidget::updateFromDatabase() {
	QItemSelectionModel * sel = m_tableView->selectionModel();
	sel->clearSelection();
	sel->setCurrentIndex(QModelIndex(), QItemSelectionModel::Select | QItemSelectionModel::Current);
	m_model->resetModel();
}


void ShadingDBWidget::onCurrentIndexChanged(QModelIndex current, QModelIndex /*previous*/) {
	m_toolButtonRemove->setEnabled(current.isValid() && !current.data(Qt::UserRole + 1).toBool());
	m_editor->updateInput(current);
}


void ShadingDBWidget::onToolButtonAddClicked() {
	const QModelIndex index = m_model->addShadingType();
	QItemSelectionModel * sel = m_tableView->selectionModel();
	sel->clearSelection();
	sel->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Current);
	sel->select(QItemSelection(index, index.sibling(index.row(), 3)),
				QItemSelectionModel::Select | QItemSelectionModel::Current);
}


void ShadingDBWidget::onToolButtonRemoveClicked() {
	const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
	if (!selected.isEmpty())
		m_model->removeShadingType(selected.first());
}
