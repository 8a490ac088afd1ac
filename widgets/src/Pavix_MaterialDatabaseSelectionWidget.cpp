/*
 * Connects the filter fields, the material table and the remarks pane. setup() builds the chain
 * from table model through proxy to view once; the column code returns early until then. Filter
 * input goes to the proxy, whose rows the view shows; a selection is mapped back to the source
 * model, where the index carries the material itself, and leaves as a signal with the id. Widths
 * take their own path: showEvent() reads them from the settings, updateColumnSizes() applies them,
 * hideEvent() writes them back, and fitNameColumn() gives the name column what the others leave.
 */
#include "Pavix_MaterialDatabaseSelectionWidget.h"
#include "ui_Pavix_MaterialDatabaseSelectionWidget.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QTextCursor>

#include "Pavix_MaterialDBItemDelegate.h"
#include "Pavix_MaterialTableModel.h"
#include "Pavix_MaterialTableProxyModel.h"

namespace Pavix {

namespace {

QString columnKey(MaterialBase::parameter_t p) {
	return MaterialDatabaseSelectionWidget::parameterDescription(p) + QLatin1String("Column");
}

} // namespace


MaterialDatabaseSelectionWidget::MaterialDatabaseSelectionWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::MaterialDatabaseSelectionWidget)
{
	// Besides creating the controls, setupUi() connects the slots whose names start with on_ to
	// the controls by object name, so renaming a control or such a slot cuts the connection
	// without a compile error.
	m_ui->setupUi(this);
	m_proxyModel = new MaterialTableProxyModel(this);
	m_delegate = new MaterialDBItemDelegate(this);
	// Each change of the text restarts the timer, so the filter runs once, 250 ms after the last
	// one: keys at 0, 100 and 200 ms give a single run at 450 ms.
	m_nameFilterTimer.setSingleShot(true);
	m_nameFilterTimer.setInterval(250);
	connect(&m_nameFilterTimer, &QTimer::timeout, this, [this]() {
		m_proxyModel->setNameFilter(m_ui->lineEditMaterialNameFilter->text());
		updateFilteredSelection();
	});
}


MaterialDatabaseSelectionWidget::MaterialDatabaseSelectionWidget(const QSet<MaterialBase::parameter_t> & parameters,
		const QString & organization, const QString & application, const QString & settingsGroup, QWidget * parent) :
	MaterialDatabaseSelectionWidget(parent)
{
	setup(parameters, organization, application, settingsGroup);
}


MaterialDatabaseSelectionWidget::~MaterialDatabaseSelectionWidget() = default;


void MaterialDatabaseSelectionWidget::setup(const QSet<MaterialBase::parameter_t> & parameters,
		const QString & organization, const QString & application, const QString & settingsGroup)
{
	if (m_model != nullptr)
		return; // the column set is fixed once the table exists

	m_model = new MaterialTableModel(parameters, this);
	m_columnParameters.resize((size_t)m_model->columnCount());
	// until the first show lays the columns out, column j shows the model's parameter of column j
	for (int j = 0; j < m_model->columnCount(); ++j)
		m_columnParameters[(size_t)j] = m_model->columnParameter(j);
	m_parameters = parameters;
	m_organization = organization;
	m_application = application;
	m_settingsGroup = settingsGroup;

	m_columnWidths.clear();
	m_columnWidths[MaterialBase::MP_ID] = 50;
	m_columnWidths[MaterialBase::MP_PARA_VIEW] = 36;
	m_columnWidths[MaterialBase::MP_NAME] = 230;
	m_columnWidths[MaterialBase::MP_CATEGORY] = 130;
	m_columnWidths[MaterialBase::MP_PRODUCT_ID] = 200;
	m_columnWidths[MaterialBase::MP_PRODUCER] = 200;
	m_columnWidths[MaterialBase::MP_SOURCE] = 200;
	for (int p = MaterialBase::MP_RHO; p <= MaterialBase::MP_KAIR; ++p)
		m_columnWidths[static_cast<MaterialBase::parameter_t>(p)] = 30;

	m_nameColumn = -1;
	// The model orders its columns by enumerator value, so the name column's index is the number
	// of chosen parameters before MP_NAME: with two of them chosen it is 2. Without MP_NAME it
	// stays -1 and fitNameColumn() does nothing.
	if (parameters.contains(MaterialBase::MP_NAME)) {
		m_nameColumn = 0;
		for (MaterialBase::parameter_t p : parameters)
			if (p >= 0 && p < MaterialBase::MP_NAME)
				++m_nameColumn;
	}

	QTableView * view = m_ui->tableView;
	view->verticalHeader()->setVisible(false);
	view->horizontalHeader()->setVisible(true);
	// A fifth of the line spacing is added, but at least 3 pixels: a spacing of 20 gives rows of
	// 24, a spacing of 10 gives 13.
	const int lineSpacing = QFontMetrics(QApplication::font()).lineSpacing();
	const int rowHeight = lineSpacing + std::max(3, (int)(0.2 * lineSpacing));
	// the style's minimum section size would otherwise round small fonts up
	if (view->verticalHeader()->minimumSectionSize() > rowHeight)
		view->verticalHeader()->setMinimumSectionSize(rowHeight);
	view->verticalHeader()->setDefaultSectionSize(rowHeight);

	view->setItemDelegate(m_delegate);
	m_proxyModel->setSourceModel(m_model);
	view->setModel(m_proxyModel);
	view->setSortingEnabled(true);
	view->sortByColumn(1, Qt::AscendingOrder);

	QHeaderView * header = view->horizontalHeader();
	// Sets all sections at once, so it must precede the Stretch mode of the name column, which it
	// would otherwise overwrite.
	header->setSectionResizeMode(QHeaderView::Interactive);
	if (m_nameColumn >= 0)
		header->setSectionResizeMode(m_nameColumn, QHeaderView::Stretch);
	header->setHighlightSections(false);
	header->setMinimumSectionSize(30);
	// fitNameColumn() may itself resize the name column; leaving that section out here keeps it
	// from being called again through its own change.
	connect(header, &QHeaderView::sectionResized, this, [this](int logicalIndex, int, int) {
		if (logicalIndex != m_nameColumn)
			fitNameColumn();
	});
	view->viewport()->installEventFilter(this);

	// The model draws its capability pixmaps at this height, so it has to be set before materials
	// arrive.
	m_model->m_rowHeight = view->verticalHeader()->defaultSectionSize();

	// Blocked so that filling the box does not run the category slot. "All" takes index 0, which
	// shifts the categories by one: MC_COATING, value 0, sits at index 1.
	m_ui->comboBoxCategories->blockSignals(true);
	m_ui->comboBoxCategories->addItem(tr("All"));
	for (int c = MaterialCategory::MC_COATING; c < MaterialCategory::MC_UNKNOWN; ++c)
		m_ui->comboBoxCategories->addItem(MaterialCategory::name(static_cast<MaterialCategory::category_t>(c)));
	m_ui->comboBoxCategories->blockSignals(false);

	if (!parameters.contains(MaterialBase::MP_PRODUCER)) {
		m_ui->lineEditProducerFilter->setVisible(false);
		m_ui->labelProducerFilterCaption->setVisible(false);
	}

	// setModel() gives the view a new selection model, so this connection has to be made after it.
	connect(view->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &MaterialDatabaseSelectionWidget::onMaterialSelectionChanged);
	connect(view, &QTableView::doubleClicked, this, &MaterialDatabaseSelectionWidget::onMaterialDoubleClicked);
}


// These texts are part of the stored settings keys: after changing one, widths saved under the old
// key are no longer found. Translating them would have the same effect at a change of language.
QString MaterialDatabaseSelectionWidget::parameterDescription(MaterialBase::parameter_t parameter) {
	switch (parameter) {
		case MaterialBase::MP_ID:			return QStringLiteral("MaterialID");
		case MaterialBase::MP_PARA_VIEW:	return QStringLiteral("MaterialParaView");
		case MaterialBase::MP_NAME:			return QStringLiteral("MaterialName");
		case MaterialBase::MP_CATEGORY:		return QStringLiteral("MaterialCategory");
		case MaterialBase::MP_PRODUCT_ID:	return QStringLiteral("MaterialProductID");
		case MaterialBase::MP_PRODUCER:		return QStringLiteral("MaterialProducer");
		case MaterialBase::MP_SOURCE:		return QStringLiteral("MaterialSource");
		case MaterialBase::MP_RHO:			return QStringLiteral("MaterialRho");
		case MaterialBase::MP_CET:			return QStringLiteral("MaterialCet");
		case MaterialBase::MP_LAMBDA:		return QStringLiteral("MaterialLambda");
		case MaterialBase::MP_MEW:			return QStringLiteral("MaterialMew");
		case MaterialBase::MP_W80:			return QStringLiteral("MaterialW80");
		case MaterialBase::MP_WSAT:			return QStringLiteral("MaterialWSat");
		case MaterialBase::MP_AW:			return QStringLiteral("MaterialAw");
		case MaterialBase::MP_SD:			return QStringLiteral("MaterialSd");
		case MaterialBase::MP_KAIR:			return QStringLiteral("MaterialKair");
		default:							return QString();
	}
}


void MaterialDatabaseSelectionWidget::setMaterials(const std::vector<MaterialBase*> & materials) {
	if (m_model == nullptr) {
		// the table would own them; without one they end here
		for (MaterialBase * m : materials)
			std::unique_ptr<MaterialBase> discarded(m);
		return;
	}
	m_model->setMaterials(materials);
}


void MaterialDatabaseSelectionWidget::removeMaterial(int id) {
	if (m_model != nullptr)
		m_model->removeMaterial(id);
}


bool MaterialDatabaseSelectionWidget::addMaterial(MaterialBase * material) {
	if (m_model == nullptr || material == nullptr)
		return false;
	const int id = material->id();
	if (!m_model->addMaterial(material))
		return false;
	// the widths were fitted to the ids listed then: a new user id may be longer
	for (int column = 0; column < (int)m_columnParameters.size(); ++column) {
		if (m_columnParameters[(size_t)column] == MaterialBase::MP_ID && m_ui->tableView->columnWidth(column) < idColumnWidth(id))
			m_ui->tableView->setColumnWidth(column, idColumnWidth(id));
	}
	return true;
}


int MaterialDatabaseSelectionWidget::idColumnWidth(int id) const {
	return m_ui->tableView->fontMetrics().horizontalAdvance(QString::number(id)) + 12;
}


bool MaterialDatabaseSelectionWidget::changeMaterial(MaterialBase * material) {
	if (m_model == nullptr || material == nullptr)
		return false;
	const int id = material->id();
	if (!m_model->changeMaterial(material))
		return false;
	// a renamed selected material: the label below the table names it anew
	const QModelIndexList selected = m_ui->tableView->selectionModel()->selectedIndexes();
	if (!selected.isEmpty()) {
		// The view's indexes belong to the proxy, but the material pointer is put in by the source
		// model's index(), so the index has to be mapped before the cast.
		const QModelIndex src = m_proxyModel->mapToSource(selected.first());
		const MaterialBase * mat = src.isValid() ? static_cast<const MaterialBase*>(src.internalPointer()) : nullptr;
		if (mat != nullptr && mat->id() == id)
			m_ui->labelSelectedMaterial->setText(QString("%1 - %2").arg(QString::number(id), mat->name()));
	}
	return true;
}


void MaterialDatabaseSelectionWidget::selectMaterial(int id) {
	int row = m_proxyModel->getRow(id);
	if (row == -1)
		row = 0;
	// The row counts the proxy's rows, as sorted and filtered. A changed selection runs
	// onMaterialSelectionChanged(), so this call also leads to materialSelected.
	m_ui->tableView->selectRow(row);
	m_ui->tableView->scrollTo(m_proxyModel->index(row, 0));
}


void MaterialDatabaseSelectionWidget::setMaterialNameFilter(const QString & filter) {
	// setText() emits textChanged only when the text differs. The table then follows after the
	// timer's 250 ms, whereas the producer filter applies at once.
	m_ui->lineEditMaterialNameFilter->setText(filter);
}


void MaterialDatabaseSelectionWidget::setProducerFilter(const QString & filter) {
	m_ui->lineEditProducerFilter->setText(filter);
}


void MaterialDatabaseSelectionWidget::setDefaultColors() {
	m_delegate->setDefaultColors();
}


void MaterialDatabaseSelectionWidget::setUserDefinedColors(const QColor & bright, const QColor & dark) {
	m_delegate->setUserDefinedColors(bright, dark);
}


void MaterialDatabaseSelectionWidget::setUserColor(const QColor & color) {
	m_delegate->setUserColor(color);
}


void MaterialDatabaseSelectionWidget::setAlternatingColors(bool alternating) {
	m_delegate->setAlternatingColors(alternating);
}


void MaterialDatabaseSelectionWidget::updateColumnSizes(bool hasSettings) {
	if (m_model == nullptr)
		return;
	QTableView * view = m_ui->tableView;
	// Takes off the width of the vertical scroll bar. With w = 1000 the id column gets a share of
	// 44 and the category 116, as the cast drops the fraction.
	const int w = view->viewport()->width() - view->verticalScrollBar()->sizeHint().width();
	std::map<MaterialBase::parameter_t, int> shares;
	shares[MaterialBase::MP_ID] = (int)(0.0448 * w);
	shares[MaterialBase::MP_PARA_VIEW] = 36;
	shares[MaterialBase::MP_NAME] = (int)(0.206 * w);
	shares[MaterialBase::MP_CATEGORY] = (int)(0.1165 * w);
	shares[MaterialBase::MP_PRODUCT_ID] = (int)(0.151 * w);
	shares[MaterialBase::MP_PRODUCER] = (int)(0.1792 * w);
	shares[MaterialBase::MP_SOURCE] = (int)(0.151 * w);
	for (int p = MaterialBase::MP_RHO; p <= MaterialBase::MP_KAIR; ++p)
		shares[static_cast<MaterialBase::parameter_t>(p)] = (int)(0.03 * w);
	if (!hasSettings)
		m_columnWidths = shares;
	QHeaderView * header = view->horizontalHeader();
	int column = 0;
	// Walking the enumerators in ascending order meets the parameters in the model's column order,
	// so the counter matches the table's columns, and m_columnParameters gets the order in which
	// hideEvent() saves the widths.
	for (int i = 0; i < MaterialBase::NUM_MP; ++i) {
		const MaterialBase::parameter_t p = static_cast<MaterialBase::parameter_t>(i);
		if (!m_parameters.contains(p))
			continue;
		if (column < (int)m_columnParameters.size())
			m_columnParameters[(size_t)column] = p;
		int width = m_columnWidths[p];
		// a stored width too narrow to read the column (squeezed once, say) is not taken
		const bool computed = !hasSettings || width < columnMinimum(p);
		// With a minimum of 30, a stored width of 10 is replaced by the larger of share and
		// minimum, so 44 for a share of 44; a stored 35 is kept here.
		if (computed)
			width = std::max(shares[p], columnMinimum(p));
		// Computed widths are shares of the view; the id, the category and the numbers must
		// still show whole, and so must the headers naming quantity and unit.
		if (computed && (p == MaterialBase::MP_ID || p == MaterialBase::MP_CATEGORY || p >= MaterialBase::MP_RHO))
			width = std::max({width, static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column), header->sectionSizeHint(column)});
		// the size hint measures the rows in view only: every listed id must show whole
		if (p == MaterialBase::MP_ID) {
			int largest = 0;
			for (int row = 0; row < m_model->rowCount(); ++row) {
				const MaterialBase * mat = static_cast<const MaterialBase *>(m_model->index(row, 0).internalPointer());
				if (mat != nullptr)
					largest = std::max(largest, mat->id());
			}
			width = std::max(width, idColumnWidth(largest));
		}
		view->setColumnWidth(column, width);
		++column;
	}
	// Comes last because the name column gets what remains once all other widths are set.
	fitNameColumn();
}


int MaterialDatabaseSelectionWidget::columnMinimum(MaterialBase::parameter_t p) const {
	// a user may narrow a column below its header, not below a few letters; names need words
	const int minimum = m_ui->tableView->horizontalHeader()->minimumSectionSize();
	if (p == MaterialBase::MP_NAME)
		return std::max(minimum, 20 * m_ui->tableView->fontMetrics().averageCharWidth());
	return minimum;
}


void MaterialDatabaseSelectionWidget::fitNameColumn() {
	if (m_model == nullptr || m_nameColumn < 0 || m_nameColumn >= m_model->columnCount())
		return;
	QHeaderView * header = m_ui->tableView->horizontalHeader();
	int others = 0;
	for (int c = 0; c < header->count(); ++c)
		if (c != m_nameColumn && !header->isSectionHidden(c))
			others += header->sectionSize(c);
	const int minimum = columnMinimum(MaterialBase::MP_NAME);
	// With a minimum of 140 and a viewport of 800, other columns of 500 leave 300, so the name
	// column stretches. Others of 700 leave only 100, so it is held at 140 or more and the table,
	// now at least 840 wide, scrolls.
	if (m_ui->tableView->viewport()->width() - others >= minimum) {
		if (header->sectionResizeMode(m_nameColumn) != QHeaderView::Stretch)
			header->setSectionResizeMode(m_nameColumn, QHeaderView::Stretch);
	}
	else {
		// A stretched section gets its size from the header, so the mode has to change before
		// resizeSection() can hold the minimum.
		if (header->sectionResizeMode(m_nameColumn) != QHeaderView::Interactive)
			header->setSectionResizeMode(m_nameColumn, QHeaderView::Interactive);
		if (header->sectionSize(m_nameColumn) < minimum)
			header->resizeSection(m_nameColumn, minimum);
	}
}


bool MaterialDatabaseSelectionWidget::eventFilter(QObject * watched, QEvent * event) {
	// The viewport already has its new size when this event arrives. The event is then passed on,
	// so the view still does its own layout.
	if (event->type() == QEvent::Resize && watched == m_ui->tableView->viewport())
		fitNameColumn();
	return QWidget::eventFilter(watched, event);
}


// Runs on each show, not just the first, and so picks up what the last hideEvent() stored,
// including that of another table with the same settings group.
void MaterialDatabaseSelectionWidget::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	if (m_model == nullptr)
		return;
	QSettings settings(m_organization, m_application);
	settings.beginGroup(m_settingsGroup);
	// The id column's key alone decides whether stored widths are read. A parameter without a key
	// keeps the width it has, which is passed to value() as the default.
	const bool present = settings.contains(columnKey(MaterialBase::MP_ID));
	if (present) {
		for (auto & entry : m_columnWidths)
			entry.second = settings.value(columnKey(entry.first), entry.second).toInt();
	}
	settings.endGroup();
	updateColumnSizes(present);
}


void MaterialDatabaseSelectionWidget::hideEvent(QHideEvent * event) {
	QWidget::hideEvent(event);
	if (m_model == nullptr)
		return;
	QSettings settings(m_organization, m_application);
	settings.beginGroup(m_settingsGroup);
	for (int j = 0; j < (int)m_columnParameters.size(); ++j)
		settings.setValue(columnKey(m_columnParameters[(size_t)j]), m_ui->tableView->columnWidth(j));
	settings.endGroup();
}


void MaterialDatabaseSelectionWidget::onMaterialSelectionChanged(const QItemSelection & selected, const QItemSelection &) {
	m_ui->textEditAdditional->clear();
	const MaterialBase * mat = nullptr;
	// The argument holds only what was added to the selection. When it is empty, as after
	// deselecting or when called from updateFilteredSelection(), -1 is reported.
	if (!selected.indexes().isEmpty()) {
		const QModelIndex src = m_proxyModel->mapToSource(selected.indexes().first());
		if (src.isValid())
			mat = static_cast<const MaterialBase*>(src.internalPointer());
	}
	if (mat == nullptr) {
		emit materialSelected(-1);
		m_ui->labelSelectedMaterial->setText(tr("Nothing"));
		return;
	}
	const QStringList lines = mat->notes().split(QLatin1Char('\n'));
	for (const QString & line : lines)
		m_ui->textEditAdditional->append(line);
	m_ui->textEditAdditional->verticalScrollBar()->setValue(m_ui->textEditAdditional->verticalScrollBar()->minimum());
	m_ui->textEditAdditional->moveCursor(QTextCursor::Start);

	// the signal may change the table; keep what the label needs
	const int id = mat->id();
	const QString name = mat->name();
	emit materialSelected(id);
	// The two-string arg() fills both places in one pass, so a material name that itself contains
	// "%1" or "%2" is shown as it is. Id 12 with the name Brick gives "12 - Brick".
	m_ui->labelSelectedMaterial->setText(QString("%1 - %2").arg(QString::number(id), name));
}


void MaterialDatabaseSelectionWidget::updateFilteredSelection() {
	// rows that a filter hides leave the selection model without a selectionChanged signal
	const QItemSelectionModel * selection = m_ui->tableView->selectionModel();
	// The label serves as the state: "Nothing" means the loss was already reported, so further
	// typing in a filter does not emit -1 again. The text must stay equal to the one
	// onMaterialSelectionChanged() sets, or this test would no longer hold.
	if (selection == nullptr || selection->hasSelection() || m_ui->labelSelectedMaterial->text() == tr("Nothing"))
		return;
	onMaterialSelectionChanged(QItemSelection(), QItemSelection());
}


void MaterialDatabaseSelectionWidget::onMaterialDoubleClicked(QModelIndex index) {
	const QModelIndex src = m_proxyModel->mapToSource(index);
	const MaterialBase * mat = src.isValid() ? static_cast<const MaterialBase*>(src.internalPointer()) : nullptr;
	emit doubleClickMaterials(mat != nullptr ? mat->id() : -1);
}


void MaterialDatabaseSelectionWidget::on_comboBoxCategories_currentIndexChanged(int index) {
	// Undoes the shift made by the "All" entry: index 0 gives -1, index 1 gives MC_COATING.
	m_proxyModel->setCategoryFilter(index - 1);
	if (!m_ui->tableView->selectionModel() || !m_ui->tableView->selectionModel()->hasSelection())
		m_ui->textEditAdditional->clear();
	updateFilteredSelection();
}


void MaterialDatabaseSelectionWidget::on_lineEditMaterialNameFilter_textChanged(const QString &) {
	// Starting a running timer begins the wait anew. The timer's handler reads the text from the
	// field, so the argument is not needed.
	m_nameFilterTimer.start();
}


void MaterialDatabaseSelectionWidget::on_lineEditProducerFilter_textChanged(const QString & text) {
	m_proxyModel->setProducerFilter(text);
	updateFilteredSelection();
}


void MaterialDatabaseSelectionWidget::on_lineEditSourceFilter_textChanged(const QString & text) {
	m_proxyModel->setSourceFilter(text);
	updateFilteredSelection();
}


void MaterialDatabaseSelectionWidget::on_lineEditCommentFilter_textChanged(const QString & text) {
	m_proxyModel->setCommentFilter(text);
	updateFilteredSelection();
}

} // namespace Pavix
