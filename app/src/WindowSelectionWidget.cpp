/*
 * Builds a panel that lists window types through a filtering proxy and leaves the user's choice in
 * m_selectedId. The filter fields write straight to the proxy, which sits between the table and
 * the database model. Indexes coming from the view are therefore proxy indexes and are turned into
 * ids before they are stored.
 */
#include "WindowSelectionWidget.h"
#include "ui_WindowSelectionWidget.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalBlocker>

#include <Pavix_FontWeight.h>

#include <MV_Database.h>
#include <MV_WindowType.h>

#include "ChooserPanel.h"
#include "DBItemRows.h"
#include "DBModelDelegate.h"
#include "DBPageHelpers.h"
#include "WindowDBModel.h"
#include "WindowDBProxyModel.h"

WindowSelectionWidget::WindowSelectionWidget(QWidget * parent, MV::Database * db) :
	QFrame(parent),
	m_selectedId(-1),
	m_ui(new Ui::WindowSelectionWidget),
	m_db(db)
{
	m_model = new WindowDBModel(this, m_db);
	m_proxy = new WindowDBProxyModel(this);
	m_ui->setupUi(this);

	ChooserPanel::addNoneButton(m_ui->buttonBox, tr("No Window"));

	{
		// setupUi() connects the on_... slots by name, so without the blocker filling the box
		// would already call the filter slot.
		const QSignalBlocker blocker(m_ui->comboBoxGlazingType);
		// Carries the same value as the loop's last entry, because the loop includes
		// GK_MISCELLANEOUS; both entries set the same filter.
		m_ui->comboBoxGlazingType->addItem(tr("All"), static_cast<int>(MV::WindowType::GK_MISCELLANEOUS));
		for (int k = 0; k <= MV::WindowType::GK_MISCELLANEOUS; ++k)
			m_ui->comboBoxGlazingType->addItem(
				MV::WindowType::glazingKindString(static_cast<MV::WindowType::GlazingKind>(k)), k);
		m_ui->comboBoxGlazingType->setCurrentIndex(0);
	}
	{
		const QSignalBlocker blocker(m_ui->comboBoxUserKey);
		m_ui->comboBoxUserKey->addItem(QString());
		for (const QString & key : m_db->m_windowUserKeys)
			m_ui->comboBoxUserKey->addItem(key);
		// Index -1 shows no entry; the slot maps it to an empty filter text, the same text the
		// blank first entry gives.
		m_ui->comboBoxUserKey->setCurrentIndex(-1);
	}

	m_proxy->setSourceModel(m_model);
	QTableView * view = m_ui->tableView;
	view->setModel(m_proxy);
	DBPageHelpers::setupItemTable(view);
	QFont bold = view->horizontalHeader()->font();
	Pavix::setFontWeight(bold, 700);
	view->verticalHeader()->setDefaultSectionSize(QFontMetrics(bold).lineSpacing() + 3);
	const int widths[][2] = {{2, 70}, {6, 50}, {7, 50}, {8, 50}};
	for (const auto & cw : widths)
		view->setColumnWidth(cw[0], cw[1]);
	view->setItemDelegate(new DBModelDelegate(this));

	// setModel() gives the view a new selection model, so this connection has to come after it.
	connect(view->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &WindowSelectionWidget::onWindowSelectionChanged);
	connect(view, &QTableView::doubleClicked, this, &WindowSelectionWidget::onWindowDoubleClicked);
}


// Defined here, where the ui header completes the class that the unique_ptr deletes.
WindowSelectionWidget::~WindowSelectionWidget() = default;


void WindowSelectionWidget::setSelectedWindow(int id) {
	DBItemRows::selectById(m_ui->tableView, *m_model, *m_proxy, id);
}


int WindowSelectionWidget::heightForRows(int rows) const {
	const QTableView * view = m_ui->tableView;
	const int list = view->horizontalHeader()->sizeHint().height()
					 + rows * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth();
	// Swaps the table's share of the panel's size hint for the wanted list height: with hints of
	// 400 and 192 and a list of 24 + 10 * 20 + 2 * 1 = 226, the result is 434.
	return sizeHint().height() - view->sizeHint().height() + list;
}


int WindowSelectionWidget::listedWindowCount() const {
	return m_proxy->rowCount();
}


int WindowSelectionWidget::windowIdAt(const QModelIndex & proxyIndex) const {
	return DBItemRows::idAt<MV::WindowType>(*m_proxy, proxyIndex);
}


void WindowSelectionWidget::onWindowSelectionChanged(const QItemSelection & selected, const QItemSelection &) {
	// a deselection (control click) leaves no choice
	m_selectedId = selected.indexes().isEmpty() ? -1 : windowIdAt(selected.indexes().first());
}


void WindowSelectionWidget::onWindowDoubleClicked(const QModelIndex & index) {
	m_selectedId = windowIdAt(index);
	close();
}


void WindowSelectionWidget::on_buttonBox_clicked(QAbstractButton * button) {
	if (ChooserPanel::clicked(m_ui->buttonBox, button, m_selectedId))
		close();
}


void WindowSelectionWidget::on_comboBoxGlazingType_currentIndexChanged(int) {
	// Takes the entry's data, not its index, because "All" shifts the kinds by one: index 1
	// carries kind 0.
	m_proxy->setGlazingKindFilter(m_ui->comboBoxGlazingType->currentData().toInt());
}


void WindowSelectionWidget::on_lineEditProducer_textChanged(const QString & text) {
	m_proxy->setProducerFilter(text);
}


void WindowSelectionWidget::on_lineEditProductID_textChanged(const QString & text) {
	m_proxy->setProductIDFilter(text);
}


void WindowSelectionWidget::on_lineEditDataSource_textChanged(const QString & text) {
	m_proxy->setSourceFilter(text);
}


void WindowSelectionWidget::on_comboBoxUserKey_currentIndexChanged(int index) {
	m_proxy->setUserKeyFilter(index < 0 ? QString() : m_ui->comboBoxUserKey->currentText());
}
