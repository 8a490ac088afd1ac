/*
 * Lets the user narrow the construction types, preview the layers of one and choose it, leaving
 * the result in m_selectedId. Combo box changes go to the proxy's setters, which refilter the
 * list; a selection change in the list stores the id and refills the layer table. The height
 * methods measure the list and the layer table with the fonts in use, and heightForRows relies on
 * the splitter minimum that the constructor sets last.
 */
#include "ConstructionSelectionWidget.h"
#include "ui_ConstructionSelectionWidget.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalBlocker>

#include <Pavix_FontWeight.h>
#include <Pavix_Locale.h>

#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_Material.h>

#include "ConstructionSelectionListModel.h"
#include "ConstructionSelectionListProxyModel.h"
#include "ChooserPanel.h"
#include "DBItemRows.h"
#include "DBModelDelegate.h"

namespace {

/*! "All" with the kind's catch-all value, then every kind with its text. */
template <typename Kind>
void fillKinds(QComboBox * box, int last, QString (*text)(Kind)) {
	// setupUi has already connected the currentIndexChanged slots by name, so unblocked filling
	// would set filters from half-filled boxes.
	const QSignalBlocker blocker(box);
	box->addItem(ConstructionSelectionWidget::tr("All"), last);
	// The catch-all value is entered twice: with last = 4 the box holds "All" (4) and then kinds 0
	// to 4, six entries. Choosing the last kind by its own text therefore lets everything through,
	// just as "All" does.
	for (int k = 0; k <= last; ++k)
		box->addItem(text(static_cast<Kind>(k)), k);
	box->setCurrentIndex(0);
}

// The empty first entry lets the user drop the filter again after choosing a key. The keys come in
// the set's order, which is not sorted.
void fillUserKeys(QComboBox * box, const QSet<QString> & keys) {
	const QSignalBlocker blocker(box);
	box->addItem(QString());
	for (const QString & key : keys)
		box->addItem(key);
	box->setCurrentIndex(-1);
}

} // namespace


ConstructionSelectionWidget::ConstructionSelectionWidget(QWidget * parent, MV::Database * db) :
	QFrame(parent),
	m_selectedId(-1),
	m_ui(new Ui::ConstructionSelectionWidget),
	m_db(db)
{
	// Both models are created before setupUi connects the combo box slots, because those slots use
	// m_proxy.
	m_model = new ConstructionSelectionListModel(m_db, this);
	m_proxy = new ConstructionSelectionListProxyModel(this);
	m_ui->setupUi(this);

	ChooserPanel::addNoneButton(m_ui->buttonBox, tr("No construction"));

	fillKinds(m_ui->comboBoxInsulationKind, MV::ConstructionType::IK_MISCELLANEOUS,
			  &MV::ConstructionType::insulationKindString);
	fillKinds(m_ui->comboBoxMaterialKind, MV::ConstructionType::MK_MISCELLANEOUS,
			  &MV::ConstructionType::materialKindString);
	fillKinds(m_ui->comboBoxConstructionKind, MV::ConstructionType::CK_MISCELLANEOUS,
			  &MV::ConstructionType::constructionKindString);
	fillUserKeys(m_ui->comboBoxUserKey1, m_db->m_constructionUserKeys1);
	fillUserKeys(m_ui->comboBoxUserKey2, m_db->m_constructionUserKeys2);

	m_proxy->setSourceModel(m_model);
	m_ui->listViewConstruction->setModel(m_proxy);
	m_ui->listViewConstruction->setItemDelegate(new DBModelDelegate(this));
	// The view gets its selection model in setModel, so this connection has to come after it.
	connect(m_ui->listViewConstruction->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &ConstructionSelectionWidget::onConstructionSelectionChanged);
	connect(m_ui->listViewConstruction, &QListView::doubleClicked,
			this, &ConstructionSelectionWidget::onConstructionDoubleClicked);

	QTableWidget * layers = m_ui->tableWidgetLayers;
	layers->horizontalHeader()->show();
	layers->setHorizontalHeaderLabels(QStringList() << tr("Width [cm]") << tr("Material"));
	layers->verticalHeader()->hide();
	QFont bold = layers->horizontalHeader()->font();
	Pavix::setFontWeight(bold, 700);
	// Row height follows the bold header font: a line spacing of 16 gives rows of 19 pixels.
	layers->verticalHeader()->setDefaultSectionSize(QFontMetrics(bold).lineSpacing() + 3);
	layers->setAlternatingRowColors(true);
	// the list and the layers keep rows enough to choose from, however low the panel is made
	m_ui->splitter->setMinimumHeight(listHeightForRows(MIN_ROWS));
}


// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
ConstructionSelectionWidget::~ConstructionSelectionWidget() = default;


void ConstructionSelectionWidget::setSelectedConstruction(int id) {
	DBItemRows::selectById(m_ui->listViewConstruction, *m_model, *m_proxy, id);
}


int ConstructionSelectionWidget::listHeightForRows(int rows) const {
	const QListView * list = m_ui->listViewConstruction;
	// An empty list has no row to measure, so the font's line spacing plus 4 stands in for the row
	// height.
	const int row = list->model()->rowCount() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().lineSpacing() + 4;
	const QTableWidget * layers = m_ui->tableWidgetLayers;
	// the layer table shows its header and the layers between "outside" and "inside"
	const int table = layers->horizontalHeader()->sizeHint().height() + rows * layers->verticalHeader()->defaultSectionSize()
					  + 2 * layers->frameWidth();
	// The taller need wins. For 5 rows, list rows of 20 and frames of 1 need 102, while a header
	// of 24 and table rows of 19 need 24 + 95 + 2 = 121, so the result is 121.
	return std::max(rows * row + 2 * list->frameWidth(), table);
}


int ConstructionSelectionWidget::heightForRows(int rows) const {
	// The layout's minimum includes the splitter's, so subtracting that leaves the height of
	// everything around it. With a minimum of 300 and a splitter of 121, the other parts take 179.
	const int others = layout()->minimumSize().height() - m_ui->splitter->minimumHeight();
	return others + std::max(listHeightForRows(rows), listHeightForRows(MIN_ROWS));
}


int ConstructionSelectionWidget::listedConstructionCount() const {
	return m_proxy->rowCount();
}


int ConstructionSelectionWidget::constructionIdAt(const QModelIndex & proxyIndex) const {
	return DBItemRows::idAt<MV::ConstructionType>(*m_proxy, proxyIndex);
}


void ConstructionSelectionWidget::onConstructionSelectionChanged(const QItemSelection & selected,
																 const QItemSelection &)
{
	// a deselection (control click) leaves no choice
	m_selectedId = selected.indexes().isEmpty() ? -1 : constructionIdAt(selected.indexes().first());
	showLayers(m_selectedId);
}


void ConstructionSelectionWidget::showLayers(int id) {
	QTableWidget * table = m_ui->tableWidgetLayers;
	// clear() removes the header labels too but keeps the row count, so the rows are dropped and
	// the labels set again.
	table->clear();
	table->setRowCount(0);
	table->setHorizontalHeaderLabels(QStringList() << tr("Width [cm]") << tr("Material"));
	// Negative ids mean no type and are caught before the cast, which would turn them into huge
	// unsigned ids. The table then stays empty.
	const MV::ConstructionType * ct = id < 0 ? nullptr : m_db->constructionById(static_cast<unsigned int>(id));
	if (ct == nullptr)
		return;
	const int n = static_cast<int>(ct->m_d.size());
	// Layer i sits in row i + 1 between the two marker rows: 3 layers give 5 rows, with "outside"
	// in row 0 and "inside" in row 4.
	table->setRowCount(n + 2);
	table->setItem(0, 1, new QTableWidgetItem(tr("outside")));
	table->setItem(n + 1, 1, new QTableWidgetItem(tr("inside")));
	for (int i = 0; i < n; ++i) {
		const std::size_t k = static_cast<std::size_t>(i);
		// The id list may be shorter than the thickness list; a layer without an id or a known
		// material leaves its row blank.
		const MV::Material * m = k < ct->m_materialIds.size() ? m_db->materialById(ct->m_materialIds[k]) : nullptr;
		if (m == nullptr)
			continue;
		// Thickness is stored in metres and shown in centimetres with one decimal, so 0.175
		// appears as 17.5.
		auto * width = new QTableWidgetItem(Pavix::Locale().toString(ct->m_d[k] * 100, 'f', 1));
		width->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
		table->setItem(i + 1, 0, width);
		table->setItem(i + 1, 1, new QTableWidgetItem(m->name()));
	}
}


void ConstructionSelectionWidget::onConstructionDoubleClicked(const QModelIndex & index) {
	m_selectedId = constructionIdAt(index);
	close();
}


void ConstructionSelectionWidget::on_buttonBox_clicked(QAbstractButton * button) {
	if (ChooserPanel::clicked(m_ui->buttonBox, button, m_selectedId))
		close();
}


void ConstructionSelectionWidget::on_comboBoxInsulationKind_currentIndexChanged(int) {
	// The filter takes the entry's data, not its index: "All" comes first, so kind 2 sits at index
	// 3.
	m_proxy->setInsulationKindFilter(m_ui->comboBoxInsulationKind->currentData().toInt());
}


void ConstructionSelectionWidget::on_comboBoxMaterialKind_currentIndexChanged(int) {
	m_proxy->setMaterialKindFilter(m_ui->comboBoxMaterialKind->currentData().toInt());
}


void ConstructionSelectionWidget::on_comboBoxConstructionKind_currentIndexChanged(int) {
	m_proxy->setConstructionKindFilter(m_ui->comboBoxConstructionKind->currentData().toInt());
}


void ConstructionSelectionWidget::on_comboBoxUserKey1_currentIndexChanged(int index) {
	// Index -1, the state after filling, and the empty entry both give an empty key, which
	// switches this filter off.
	m_proxy->setUserKey1Filter(index < 0 ? QString() : m_ui->comboBoxUserKey1->currentText());
}


void ConstructionSelectionWidget::on_comboBoxUserKey2_currentIndexChanged(int index) {
	m_proxy->setUserKey2Filter(index < 0 ? QString() : m_ui->comboBoxUserKey2->currentText());
}
