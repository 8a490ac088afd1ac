/*
 * Shows one construction type as form fields, a layer table and a sketch, and writes edits
 * straight into the object held by the database. updateInput() picks the type; m_current stays
 * null while the fields are filled, so the handlers triggered by that store nothing. Changes are
 * gated by editable(), which refuses built-in types, and then reported to the database and the
 * list model. A layer is one entry in each of two parallel vectors, m_materialIds and m_d, which
 * must be changed together. Index 0 is the layer farthest from the room, and the table may show
 * the layers in either direction.
 */
#include "ConstructionEditWidget.h"
#include "ui_ConstructionEditWidget.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>

#include <ZEP_Exception.h>
#include <ZEP_messages.h>

#include <Pavix_ConstructionView.h>
#include <Pavix_FontWeight.h>
#include <Pavix_Locale.h>

#include <MV_Constants.h>
#include <MV_Database.h>
#include <MV_VarnelExport.h>

#include "ConstructionDBModel.h"
#include "DBEditHelpers.h"
#include "EditedValue.h"
#include "ListedItemsNote.h"
#include "MaterialSelectorDialog.h"
#include "RefusedInputs.h"

namespace {

// Limits what the user can enter in the spin box, not what a type may hold: setLayerCountDisplay()
// raises the limit for types with more layers.
const int MAX_LAYER_COUNT = 15;
// In metres, like all of m_d; the table multiplies by 100 and shows a new layer as 10 cm.
const double DEFAULT_LAYER_THICKNESS = 0.1;
const char * const READ_ONLY_CELL_COLOR = "#d6e9ff";

/*! Selects the entry with data value, else the entry with data fallback. */
void selectKind(QComboBox * combo, int value, int fallback) {
	int i = combo->findData(value);
	combo->setCurrentIndex(i >= 0 ? i : combo->findData(fallback));
}

/*! Selects the entry whose text is key; a missing non-empty key is appended first. */
void selectUserKey(QComboBox * combo, const QString & key) {
	int i = combo->findText(key, Qt::MatchExactly | Qt::MatchCaseSensitive);
	if (i < 0 && !key.isEmpty()) {
		combo->addItem(key);
		i = combo->count() - 1;
	}
	// An empty key without an entry leaves i at -1, which deselects and so blanks the field
	// instead of showing the key of the type before.
	combo->setCurrentIndex(i);
}

// The caller hands the new item to the table, which then owns it. An unshaded cell gets no
// background of its own, so the alternating row colours stay visible.
QTableWidgetItem * cell(const QString & text, Qt::ItemFlags flags, bool shaded, bool rightAligned) {
	QTableWidgetItem * item = new QTableWidgetItem(text);
	item->setFlags(flags);
	if (shaded)
		item->setBackground(QColor(READ_ONLY_CELL_COLOR));
	if (rightAligned)
		item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
	return item;
}

QString number(double value, int decimals) {
	// The L in the placeholder applies the default locale: 0.2468 with 3 decimals becomes "0.247",
	// or "0,247" in German.
	return QString("%L1").arg(value, 0, 'f', decimals);
}

} // namespace


ConstructionEditWidget::ConstructionEditWidget(QWidget * parent, MV::Database * db, ConstructionDBModel * model) :
	QWidget(parent),
	m_ui(new Ui::ConstructionEditWidget),
	m_db(db),
	m_dbModel(model),
	m_current(nullptr),
	m_roomSideAtTop(false)
{
	m_ui->setupUi(this);
	m_ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);

	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	m_roomSideAtTop = settings.value("ConstructionRoomSideAtTop", false).toBool();

	DBEditHelpers::setFlagLabels(m_ui->labelNameEn, m_ui->labelNameDe);

	QTableWidget * table = m_ui->tableWidget;
	table->setColumnCount(5);
	table->setHorizontalHeaderLabels(QStringList() << tr("Material") << tr("Width [cm]") << tr("rho [kg/m3]")
									 << tr("cT [J/kgK]") << tr("lambda [W/mK]"));
	table->verticalHeader()->setVisible(false);
	QFont bold = table->horizontalHeader()->font();
	Pavix::setFontWeight(bold, 700);
	// The header texts are measured in bold because a header may draw the section of a selected
	// column in bold, and the text would then be cut.
	const QFontMetrics fm(bold);
	table->verticalHeader()->setDefaultSectionSize(fm.lineSpacing() + 3);
	table->setAlternatingRowColors(true);
	QHeaderView * header = table->horizontalHeader();
	header->setSectionResizeMode(0, QHeaderView::Stretch);
	for (int c = 1; c <= 3; ++c) {
		header->setSectionResizeMode(c, QHeaderView::Fixed);
		table->setColumnWidth(c, fm.horizontalAdvance(table->horizontalHeaderItem(c)->text()) + 8);
	}
	header->setSectionResizeMode(4, QHeaderView::Interactive);
	// as wide as its header; the stretching material column keeps room for a name
	int fixedColumns = 0;
	for (int c = 1; c <= 4; ++c) {
		if (c == 4)
			table->setColumnWidth(4, fm.horizontalAdvance(table->horizontalHeaderItem(4)->text()) + 8);
		fixedColumns += table->columnWidth(c);
	}
	// The 160 pixels are the least the material column gets. With the other four columns at 300
	// together, the table cannot become narrower than 460.
	table->setMinimumWidth(fixedColumns + 160);

	// All kinds are added in the order of their values, so here the index of an entry equals its
	// kind and can be set directly below. The signals sent while filling find m_current null and
	// store nothing.
	for (int k = 0; k <= MV::ConstructionType::IK_MISCELLANEOUS; ++k)
		m_ui->comboBoxInsulationKind->addItem(
			MV::ConstructionType::insulationKindString(static_cast<MV::ConstructionType::InsulationKind>(k)), k);
	m_ui->comboBoxInsulationKind->setCurrentIndex(MV::ConstructionType::IK_MISCELLANEOUS);
	for (int k = 0; k <= MV::ConstructionType::MK_MISCELLANEOUS; ++k)
		m_ui->comboBoxMaterialKind->addItem(
			MV::ConstructionType::materialKindString(static_cast<MV::ConstructionType::MaterialKind>(k)), k);
	m_ui->comboBoxMaterialKind->setCurrentIndex(MV::ConstructionType::MK_MISCELLANEOUS);
	for (int k = 0; k <= MV::ConstructionType::CK_MISCELLANEOUS; ++k)
		m_ui->comboBoxConstructionKind->addItem(
			MV::ConstructionType::constructionKindString(static_cast<MV::ConstructionType::ConstructionKind>(k)), k);
	m_ui->comboBoxConstructionKind->setCurrentIndex(MV::ConstructionType::CK_MISCELLANEOUS);

	for (const QString & key : m_db->m_constructionUserKeys1)
		m_ui->comboBoxUserKey1->addItem(key);
	// Adding the first key makes it current; -1 takes that back, so no key seems to be chosen
	// before a type is loaded.
	m_ui->comboBoxUserKey1->setCurrentIndex(-1);
	for (const QString & key : m_db->m_constructionUserKeys2)
		m_ui->comboBoxUserKey2->addItem(key);
	m_ui->comboBoxUserKey2->setCurrentIndex(-1);

	connect(table, &QTableWidget::itemChanged, this, &ConstructionEditWidget::tableItemChanged);
	connect(table, &QTableWidget::itemClicked, this, &ConstructionEditWidget::tableItemClicked);
	connect(table, &QTableWidget::cellDoubleClicked, this, &ConstructionEditWidget::onCellDoubleClicked);
	// A picked entry arrives through currentIndexChanged, typed text through the inner line edit.
	// lineEdit() returns null for a box that is not editable, so both boxes have to stay editable
	// in the form.
	connect(m_ui->comboBoxUserKey1->lineEdit(), &QLineEdit::editingFinished,
			this, &ConstructionEditWidget::onUserKey1EditingFinished);
	connect(m_ui->comboBoxUserKey2->lineEdit(), &QLineEdit::editingFinished,
			this, &ConstructionEditWidget::onUserKey2EditingFinished);
	Pavix::ConstructionViewWidget * view = m_ui->widgetConstructionView;
	connect(view, &Pavix::ConstructionViewWidget::layerSelected, this, &ConstructionEditWidget::constructionViewlayerSelected);
	connect(view, &Pavix::ConstructionViewWidget::assignMaterial, this, &ConstructionEditWidget::constructionViewAssign_material);
	connect(view, &Pavix::ConstructionViewWidget::insertLayer, this, &ConstructionEditWidget::constructionViewInsert_layer);
	connect(view, &Pavix::ConstructionViewWidget::moveLayer, this, &ConstructionEditWidget::constructionViewMove_layer);
	connect(view, &Pavix::ConstructionViewWidget::removelayer, this, &ConstructionEditWidget::constructionViewRemove_layer);
	connect(view, &Pavix::ConstructionViewWidget::changeLayerColor,
			this, &ConstructionEditWidget::constructionView_ChangeLayerColor);

	setMinimumWidth(500);
	// Starts in the same empty state that losing the selection leads to.
	updateInput(-1);
}


ConstructionEditWidget::~ConstructionEditWidget() = default;


// Loads the type with that id into all parts of the widget; -1 empties and locks them. The
// parameter is signed for the sake of that value, while the database counts ids unsigned.
void ConstructionEditWidget::updateInput(int id) {
	// Must come before any field is touched. With the old pointer still set, filling in the new
	// name or layer count would be stored in the type shown before.
	m_current = nullptr;
	if (id == -1) {
		m_ui->lineEditNameEn->clear();
		m_ui->lineEditNameDe->clear();
		m_ui->lineEditUValue->clear();
		m_ui->spinBoxLayerCount->setValue(0);
		m_ui->lineEditNameEn->setReadOnly(true);
		m_ui->lineEditNameDe->setReadOnly(true);
		m_ui->spinBoxLayerCount->setEnabled(false);
		// Setting the spin box to 0 can run its slot, which leaves two caption rows, so the table
		// is emptied after it.
		m_ui->tableWidget->setRowCount(0);
		m_ui->pushButtonVRExport->setEnabled(false);
		// the sketch of a deleted type must not stay behind the emptied fields
		updateConstructionView();
		return;
	}
	MV::ConstructionType * ct = m_db->constructionById(static_cast<unsigned int>(id));
	if (ct == nullptr)
		return;

	m_ui->lineEditNameEn->setText(ct->name("en"));
	m_ui->lineEditNameDe->setText(ct->name("de"));
	const int layerCount = static_cast<int>(ct->m_materialIds.size());
	// A type without layers is displayed with 1. For a user type the slot called below then adds a
	// default layer; a built-in type keeps its 0 layers.
	setLayerCountDisplay(layerCount == 0 ? 1 : layerCount);
	selectKind(m_ui->comboBoxInsulationKind, ct->m_insulationKind, MV::ConstructionType::IK_MISCELLANEOUS);
	selectKind(m_ui->comboBoxMaterialKind, ct->m_materialKind, MV::ConstructionType::MK_MISCELLANEOUS);
	selectKind(m_ui->comboBoxConstructionKind, ct->m_constructionKind, MV::ConstructionType::CK_MISCELLANEOUS);
	selectUserKey(m_ui->comboBoxUserKey1, ct->m_userKey1);
	selectUserKey(m_ui->comboBoxUserKey2, ct->m_userKey2);

	const bool builtin = ct->m_builtin;
	m_ui->lineEditNameEn->setReadOnly(builtin);
	m_ui->lineEditNameDe->setReadOnly(builtin);
	m_ui->spinBoxLayerCount->setEnabled(!builtin);
	for (QComboBox * c : {m_ui->comboBoxInsulationKind, m_ui->comboBoxMaterialKind, m_ui->comboBoxConstructionKind,
						  m_ui->comboBoxUserKey1, m_ui->comboBoxUserKey2})
		c->setEnabled(!builtin);
	DBEditHelpers::setBuiltInPalette(m_ui->lineEditNameEn, builtin);
	DBEditHelpers::setBuiltInPalette(m_ui->lineEditNameDe, builtin);
	DBEditHelpers::setBuiltInPalette(m_ui->spinBoxLayerCount, builtin);
	m_ui->pushButtonVRExport->setEnabled(true);

	// From here on the handlers write into this type. The spin box got its value while m_current
	// was null, and Qt sends no signal for an unchanged value, so its slot is called by hand.
	m_current = ct;
	// gives a new user type its first layer; a built-in type is only shown
	on_spinBoxLayerCount_valueChanged(m_ui->spinBoxLayerCount->value());
	updateTable();
	updateConstructionView();
}


void ConstructionEditWidget::setRoomSideAtTop(bool roomSideAtTop) {
	if (roomSideAtTop == m_roomSideAtTop)
		return;
	const int n = m_current != nullptr ? static_cast<int>(m_current->m_materialIds.size()) : 0;
	QTableWidgetItem * currentItem = m_ui->tableWidget->currentItem();
	if (m_current != nullptr && currentItem != nullptr && currentItem->row() > 0 && currentItem->row() <= n) {
		// Turning the table round moves each layer to another row, so the selection is remembered
		// as a layer, and this has to be worked out with the old direction. With 3 layers, layer 0
		// in row 1 is found in row 3 after the switch to the room side at the top.
		const int layer = layerIndexFromRow(currentItem->row());
		const int column = currentItem->column();
		m_roomSideAtTop = roomSideAtTop;
		updateTable();
		m_ui->tableWidget->setCurrentCell(rowFromLayerIndex(layer), column);
		return;
	}
	m_roomSideAtTop = roomSideAtTop;
	updateTable();
}


// The one gate for changes to the type: null when nothing is shown or the type is built-in.
// Handlers that only display or select test m_current instead, so they also work for built-in
// types.
MV::ConstructionType * ConstructionEditWidget::editable() const {
	return m_current != nullptr && !m_current->m_builtin ? m_current : nullptr;
}


// Needs a shown type; callers have checked editable() before. The new value must already be
// stored, as the list reads the type again.
void ConstructionEditWidget::announce() {
	m_db->setModified(true);
	m_dbModel->constructionTypeChanged(m_current->m_id);
}


// For changes made to the layer vectors from outside the spin box. If the number of layers
// changed, setLayerCountDisplay() must have run before, because updateTable() fits the layers to
// the spin box.
void ConstructionEditWidget::layersChanged() {
	announce();
	updateTable();
	updateConstructionView();
}


unsigned int ConstructionEditWidget::defaultMaterialId() const {
	// Takes the first material of the container, or 0 when there is none.
	return m_db->m_materials.empty() ? 0 : m_db->m_materials.begin()->first;
}


void ConstructionEditWidget::setLayerCountDisplay(int count) {
	// The maximum is raised first because a spin box clamps its value. A type with 18 layers would
	// otherwise show 15, and for a user type updateTable() would then cut the stored layers to 15.
	// The next shorter type brings the limit back to 15.
	m_ui->spinBoxLayerCount->setMaximum(std::max(MAX_LAYER_COUNT, count));
	m_ui->spinBoxLayerCount->setValue(count);
}


void ConstructionEditWidget::storeName(const QString & langId, const QString & text) {
	MV::ConstructionType * ct = editable();
	// editingFinished also comes when the field merely loses focus; the comparison keeps that from
	// marking the database as modified.
	if (ct == nullptr || ct->name(langId) == text)
		return;
	ct->setName(langId, text);
	announce();
	emit tableDataChanged();
}


void ConstructionEditWidget::on_lineEditNameEn_editingFinished() {
	storeName("en", m_ui->lineEditNameEn->text());
}


void ConstructionEditWidget::on_lineEditNameDe_editingFinished() {
	storeName("de", m_ui->lineEditNameDe->text());
}


// The member is a field of the shown type, so callers must check m_current before they form the
// reference. An unchanged kind is ignored, which also covers a box that is set to the stored
// value.
template <typename Kind>
void ConstructionEditWidget::storeKind(QComboBox * combo, Kind & member) {
	const int kind = combo->currentData().toInt();
	if (editable() == nullptr || kind == member)
		return;
	member = static_cast<Kind>(kind);
	announce();
	emit tableDataChanged();
}


// addKey is null when an entry was picked, as the list already has that text; for typed text it is
// the database method that records the new key. As with storeKind(), the member belongs to the
// shown type and m_current has to be checked first.
void ConstructionEditWidget::storeUserKey(QComboBox * combo, QString & member,
										  void (MV::Database::*addKey)(const QString &))
{
	if (editable() == nullptr || combo->currentText() == member)
		return;
	member = combo->currentText();
	if (addKey != nullptr)
		(m_db->*addKey)(member);
	announce();
}


void ConstructionEditWidget::on_comboBoxInsulationKind_currentIndexChanged(int) {
	if (m_current != nullptr)
		storeKind(m_ui->comboBoxInsulationKind, m_current->m_insulationKind);
}


void ConstructionEditWidget::on_comboBoxMaterialKind_currentIndexChanged(int) {
	if (m_current != nullptr)
		storeKind(m_ui->comboBoxMaterialKind, m_current->m_materialKind);
}


void ConstructionEditWidget::on_comboBoxConstructionKind_currentIndexChanged(int) {
	if (m_current == nullptr || m_ui->comboBoxConstructionKind->currentData().toInt() == m_current->m_constructionKind)
		return;
	storeKind(m_ui->comboBoxConstructionKind, m_current->m_constructionKind);
	// the side captions depend on the construction kind
	updateTable();
}


void ConstructionEditWidget::on_comboBoxUserKey1_currentIndexChanged(int) {
	if (m_current != nullptr)
		storeUserKey(m_ui->comboBoxUserKey1, m_current->m_userKey1, nullptr);
}


void ConstructionEditWidget::on_comboBoxUserKey2_currentIndexChanged(int) {
	if (m_current != nullptr)
		storeUserKey(m_ui->comboBoxUserKey2, m_current->m_userKey2, nullptr);
}


void ConstructionEditWidget::onUserKey1EditingFinished() {
	if (m_current != nullptr)
		storeUserKey(m_ui->comboBoxUserKey1, m_current->m_userKey1, &MV::Database::addConstructionUserkey1);
}


void ConstructionEditWidget::onUserKey2EditingFinished() {
	if (m_current != nullptr)
		storeUserKey(m_ui->comboBoxUserKey2, m_current->m_userKey2, &MV::Database::addConstructionUserkey2);
}


void ConstructionEditWidget::on_spinBoxLayerCount_valueChanged(int count) {
	// Two rows more than layers, for the captions of both sides: 3 layers take 5 rows.
	m_ui->tableWidget->setRowCount(count + 2);
	MV::ConstructionType * ct = editable();
	// Equal counts end here. This also stops the recursion, since updateTable() calls this slot
	// and this slot calls updateTable().
	if (ct == nullptr || static_cast<int>(ct->m_materialIds.size()) == count)
		return;
	// New layers are appended at the end of the vectors, which is the room side.
	while (static_cast<int>(ct->m_materialIds.size()) < count) {
		ct->m_materialIds.push_back(defaultMaterialId());
		ct->m_d.push_back(DEFAULT_LAYER_THICKNESS);
	}
	// Surplus layers are cut from the same end and are not kept. Going from 5 to 3 drops layers 3
	// and 4, and going back to 5 brings two default layers, not the old ones.
	ct->m_materialIds.resize(static_cast<size_t>(count));
	ct->m_d.resize(static_cast<size_t>(count));
	announce();
	emit tableDataChanged();
	updateTable();
	updateConstructionView();
}


void ConstructionEditWidget::updateTable() {
	if (m_current == nullptr)
		return;
	// For a user type the spin box decides: layers are added or cut until the count matches it.
	// The cells are built after that, from the resulting vectors.
	on_spinBoxLayerCount_valueChanged(m_ui->spinBoxLayerCount->value());

	const MV::ConstructionType & ct = *m_current;
	const bool builtin = ct.m_builtin;
	// Counted from the type, not the spin box. A built-in type without layers shows 1 there, but
	// only the two caption rows here.
	const int n = static_cast<int>(ct.m_materialIds.size());
	QTableWidget * table = m_ui->tableWidget;
	{
		// setItem() sends itemChanged, which would reach tableItemChanged() as if the user had
		// typed each width.
		const QSignalBlocker blocker(table);
		table->setRowCount(n + 2);

		QFont italic = table->font();
		italic.setItalic(true);
		const bool outside = ct.m_constructionKind == MV::ConstructionType::CK_OUTER_WALL
			|| ct.m_constructionKind == MV::ConstructionType::CK_OUTER_WALL_TO_GROUND
			|| ct.m_constructionKind == MV::ConstructionType::CK_SLOPED_ROOF
			|| ct.m_constructionKind == MV::ConstructionType::CK_FLAT_ROOF;
		const QString otherSide = outside ? QCoreApplication::translate("QWidget", "Outside")
										  : QCoreApplication::translate("QWidget", "Opposite side");
		const QString roomSide = QCoreApplication::translate("QWidget", "Room side");
		const int lastRow = n + 1;
		for (int row : {0, lastRow}) {
			// True for the caption on the room's side. With the room side at the top, row 0
			// compares true with true and is the room, the last row false with true and is the
			// other side; without it the two swap.
			const bool room = (row == 0) == m_roomSideAtTop;
			QTableWidgetItem * side = cell(room ? roomSide : otherSide, Qt::NoItemFlags, false, false);
			side->setFont(italic);
			table->setItem(row, 0, side);
			for (int c = 1; c < 5; ++c)
				table->setItem(row, c, cell(QString(), Qt::NoItemFlags, false, false));
		}

		const Qt::ItemFlags selectable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
		for (int row = 1; row <= n; ++row) {
			const int layer = layerIndexFromRow(row);
			const MV::Material * mat = m_db->materialById(ct.m_materialIds[static_cast<size_t>(layer)]);
			// built-in types stay read-only, also where a material is missing
			QTableWidgetItem * name;
			if (mat != nullptr) {
				name = cell(mat->name(), builtin ? Qt::ItemIsEnabled : selectable, builtin, false);
				name->setData(Qt::UserRole, mat->m_id);
			}
			else {
				name = cell(QCoreApplication::translate("QWidget", "<select material>"), selectable, false, false);
				name->setData(Qt::UserRole, 0u);
			}
			table->setItem(row, 0, name);
			// The width is the one cell of a layer that can be edited in place, and only in a user
			// type; the material is chosen in a dialog and its values belong to the material.
			const Qt::ItemFlags widthFlags = builtin ? Qt::ItemFlags(Qt::ItemIsEnabled) : (selectable | Qt::ItemIsEditable);
			table->setItem(row, 1, cell(EditedValue::text(ct.m_d[static_cast<size_t>(layer)], 100), widthFlags,
										builtin && mat != nullptr, true));
			// the material's values as its page shows them: no layer's value reads as another
			table->setItem(row, 2, cell(mat ? EditedValue::text(mat->m_rho) : QString(), Qt::ItemIsEnabled, true, true));
			table->setItem(row, 3, cell(mat ? EditedValue::text(mat->m_cT) : QString(), Qt::ItemIsEnabled, true, true));
			table->setItem(row, 4, cell(mat ? EditedValue::text(mat->m_lambda) : QString(), Qt::ItemIsEnabled, true, true));
		}
	}
	updateUValue();
}


void ConstructionEditWidget::updateUValue() {
	if (m_current == nullptr)
		return;
	if (!m_ui->lineEditUValue->isEnabled()) {
		m_ui->lineEditUValue->clear();
		return;
	}
	double U;
	// U has no value of its own before the call, so it may be used only when the call succeeds.
	// Otherwise dashes replace the number, so that the result of an earlier state does not remain.
	if (m_current->calculateUValue(U, m_db, 0.13, 0.04))
		m_ui->lineEditUValue->setText(number(U, 3));
	else
		m_ui->lineEditUValue->setText(tr("---"));
}


void ConstructionEditWidget::updateConstructionView() {
	Pavix::ConstructionViewWidget * view = m_ui->widgetConstructionView;
	// Clearing first means that both early returns below leave an empty sketch, not an outdated
	// one.
	view->clear();
	if (m_current == nullptr)
		return;
	QList<Pavix::ConstructionLayer> layers;
	for (size_t i = 0; i < m_current->m_materialIds.size(); ++i) {
		const MV::Material * mat = m_db->materialById(m_current->m_materialIds[i]);
		// One missing material leaves the whole sketch empty. Skipping just that layer would shift
		// the following ones, and the positions reported by the view would no longer be layer
		// indexes.
		if (mat == nullptr)
			return;
		Pavix::ConstructionLayer layer;
		layer.m_width = m_current->m_d[i];
		layer.m_name = mat->name();
		// Guards the colour list, as a type can have more than 12 layers; from the thirteenth on a
		// layer keeps its default colour.
		if (i < 12)
			layer.m_color = Pavix::ConstructionView::ColorList[i];
		// This is the id of the material, not of the layer, so two layers of the same material
		// share it.
		layer.m_id = static_cast<int>(mat->m_id);
		layers.append(layer);
	}
	// The layers are passed in stored order, outside first, whatever direction the table has.
	view->setData(layers, m_current->m_builtin,
				  QCoreApplication::translate("Pavix::ConstructionViewWidget", "Outside"),
				  QCoreApplication::translate("Pavix::ConstructionViewWidget", "Inside"), 7, true);
}


int ConstructionEditWidget::layerIndexFromRow(int row) const {
	Q_ASSERT_X(m_current != nullptr, "[ConstructionEditWidget::layerIndexFromRow]", "m_current != nullptr");
	const int n = static_cast<int>(m_current->m_materialIds.size());
	Q_ASSERT_X(row > 0 && row <= n, "[ConstructionEditWidget::layerIndexFromRow]",
			   "row > 0 && row <= static_cast<int>(m_current->m_materialIds.size())");
	// With 3 layers, rows 1, 2, 3 are layers 2, 1, 0 when the room side is at the top and 0, 1, 2
	// otherwise. Caption rows have no layer, and the asserts vanish in release builds, so callers
	// must check the row themselves.
	return m_roomSideAtTop ? n - row : row - 1;
}


int ConstructionEditWidget::rowFromLayerIndex(int index) const {
	Q_ASSERT_X(m_current != nullptr, "[ConstructionEditWidget::rowFromLayerIndex]", "m_current != nullptr");
	const int n = static_cast<int>(m_current->m_materialIds.size());
	Q_ASSERT_X(index >= 0 && index < n, "[ConstructionEditWidget::rowFromLayerIndex]",
			   "index >= 0 && index < static_cast<int>(m_current->m_materialIds.size())");
	// The exact inverse of layerIndexFromRow(), so both must change together: with 3 layers and
	// the room side at the top, layer 0 is in row 3 and layer 2 in row 1.
	return m_roomSideAtTop ? n - index : index + 1;
}


void ConstructionEditWidget::tableItemChanged(QTableWidgetItem * item) {
	MV::ConstructionType * ct = editable();
	if (ct == nullptr || item->column() != 1)
		return;
	const int n = static_cast<int>(ct->m_materialIds.size());
	if (item->row() < 1 || item->row() > n)
		return;

	const Pavix::Locale locale;
	bool ok;
	const double widthCm = locale.toDoubleWithFallback(item->text(), &ok);
	// An empty text means that the width was accepted; everything below depends on it. An entry of
	// 0.05 cm is refused as too thin, while 0.1 cm, which is 1 mm, passes.
	QString error;
	if (!ok) {
		error = locale.refusalReason(item->text());
		if (error.isEmpty())
			error = tr("Invalid number format, please enter a valid decimal number!");
	}
	else if (widthCm < 0.1)
		error = tr("Layer widths must be at least 1 mm. Ignore smaller layers, they will not affect the "
				   "thermal storage mass!");
	{
		// Marking the cell or rewriting its text changes the item again and would call this
		// handler from within itself. A refused entry does not touch the type; the marking gets
		// the stored width as text.
		const QSignalBlocker blocker(m_ui->tableWidget);
		const QTableWidgetItem * material = m_ui->tableWidget->item(item->row(), 0);
		if (error.isEmpty())
			RefusedInputs::clearCell(item);
		else
			RefusedInputs::markCell(item, error, tr("%1, width of layer %2 (%3)").arg(ct->name())
									.arg(item->row()).arg(material != nullptr ? material->text() : QString()),
									EditedValue::text(ct->m_d[static_cast<size_t>(layerIndexFromRow(item->row()))], 100));
		// "1.5" typed in German is shown the German way
		if (error.isEmpty() && locale.readsOnlyAsC(item->text()))
			item->setText(EditedValue::text(widthCm / 100, 100));
	}
	if (error.isEmpty()) {
		const size_t layer = static_cast<size_t>(layerIndexFromRow(item->row()));
		const double width = widthCm / 100;
		// An entry of 12.5 cm is stored as 0.125. announce() is not used here because retyping the
		// same width should refresh the displays without marking the database as modified.
		if (width != ct->m_d[layer]) {
			ct->m_d[layer] = width;
			m_db->setModified(true);
		}
		updateUValue();
		m_dbModel->constructionTypeChanged(ct->m_id);
		updateConstructionView();
		return;
	}
	updateUValue();
	m_dbModel->constructionTypeChanged(ct->m_id);
}


void ConstructionEditWidget::tableItemClicked(QTableWidgetItem * item) {
	if (m_current == nullptr || item->column() > 1)
		return;
	const int n = static_cast<int>(m_current->m_materialIds.size());
	if (item->row() < 1 || item->row() > n)
		return;
	// Runs for built-in types too, since it only selects.
	m_ui->widgetConstructionView->selectLayer(layerIndexFromRow(item->row()));
}


void ConstructionEditWidget::onCellDoubleClicked(int row, int col) {
	if (editable() == nullptr || col != 0)
		return;
	const int n = static_cast<int>(m_current->m_materialIds.size());
	if (row < 1 || row > n)
		return;
	assignMaterial(layerIndexFromRow(row));
}


void ConstructionEditWidget::constructionViewlayerSelected(int index) {
	if (m_current == nullptr || index < 0 || index >= static_cast<int>(m_current->m_materialIds.size()))
		return;
	// selectRow() does not send itemClicked, so the selection does not bounce back to the sketch.
	m_ui->tableWidget->selectRow(rowFromLayerIndex(index));
}


void ConstructionEditWidget::constructionViewAssign_material(int index) {
	if (editable() == nullptr || index < 0 || index >= static_cast<int>(m_current->m_materialIds.size()))
		return;
	assignMaterial(index);
}


// The index must lie within the layers, which both callers check before.
void ConstructionEditWidget::assignMaterial(int layerIndex) {
	MV::ConstructionType * ct = editable();
	if (ct == nullptr)
		return;
	const unsigned int id = ct->m_id;
	MaterialSelectorDialog dlg(m_db, this);
	dlg.selectMaterial(static_cast<int>(ct->m_materialIds[static_cast<size_t>(layerIndex)]));
	if (dlg.exec() != QDialog::Accepted || dlg.selectedMaterialId < 0)
		return;
	// the dialog ran an event loop: act only on the type that is still shown
	if (m_current == nullptr || m_current->m_id != id || layerIndex >= static_cast<int>(ct->m_materialIds.size()))
		return;
	ct->m_materialIds[static_cast<size_t>(layerIndex)] = static_cast<unsigned int>(dlg.selectedMaterialId);
	layersChanged();
}


void ConstructionEditWidget::constructionViewInsert_layer(int index, bool left) {
	MV::ConstructionType * ct = editable();
	const int n = ct != nullptr ? static_cast<int>(ct->m_materialIds.size()) : 0;
	if (ct == nullptr || index < 0 || index >= n)
		return;
	// Left of layer 1 the new layer becomes index 1, right of it index 2. Right of the last layer
	// this is the end of the vectors, where inserting is allowed.
	const int at = left ? index : index + 1;
	ct->m_materialIds.insert(ct->m_materialIds.begin() + at, defaultMaterialId());
	ct->m_d.insert(ct->m_d.begin() + at, DEFAULT_LAYER_THICKNESS);
	// The type already has n + 1 layers at this point, so the slot of the spin box finds equal
	// counts. Called before the insertion, it would append a layer of its own at the end.
	setLayerCountDisplay(n + 1);
	layersChanged();
}


void ConstructionEditWidget::constructionViewRemove_layer(int index) {
	MV::ConstructionType * ct = editable();
	const int n = ct != nullptr ? static_cast<int>(ct->m_materialIds.size()) : 0;
	if (ct == nullptr || index < 0 || index >= n)
		return;
	ct->m_materialIds.erase(ct->m_materialIds.begin() + index);
	ct->m_d.erase(ct->m_d.begin() + index);
	// Follows the removal for the same reason: earlier, the slot would cut the last layer instead
	// of the chosen one.
	setLayerCountDisplay(n - 1);
	layersChanged();
}


void ConstructionEditWidget::constructionViewMove_layer(int index, bool left) {
	MV::ConstructionType * ct = editable();
	const int n = ct != nullptr ? static_cast<int>(ct->m_materialIds.size()) : 0;
	// The outermost layers have no neighbour on their outer side, so moving them that way is
	// ignored.
	if (ct == nullptr || index < 0 || index >= n || (left && index == 0) || (!left && index == n - 1))
		return;
	const size_t a = static_cast<size_t>(index);
	const size_t b = left ? a - 1 : a + 1;
	// Material and thickness travel together; swapping one vector alone would give both materials
	// the wrong width. The count stays the same, so the spin box needs no update.
	std::swap(ct->m_materialIds[a], ct->m_materialIds[b]);
	std::swap(ct->m_d[a], ct->m_d[b]);
	layersChanged();
}


void ConstructionEditWidget::constructionView_ChangeLayerColor(int index, QColor) {
	if (m_current == nullptr || index == -1 || index >= static_cast<int>(m_current->m_materialIds.size()))
		return;
	// The colour is not stored in the type; the redraw takes its colours from ColorList.
	updateConstructionView();
}


void ConstructionEditWidget::on_pushButtonVRExport_clicked() {
	// No exception may leave a slot into Qt's event loop. ZEP::Exception is caught first because
	// it offers a message stack for the log, which the general handler cannot use.
	try {
		exportVarnelModel();
	}
	catch (ZEP::Exception & ex) {
		ZEP::ZEP_Message(ex.msgStack(), ZEP::MT_ERROR, "[ConstructionEditWidget::on_pushButtonVRExport_clicked]", -1);
		QMessageBox::critical(this, tr("Export error"), tr("Export failed: %1").arg(QString::fromStdString(ex.what())));
	}
	catch (std::exception & ex) {
		ZEP::ZEP_Message(ex.what(), ZEP::MT_ERROR, "[ConstructionEditWidget::on_pushButtonVRExport_clicked]", -1);
		QMessageBox::critical(this, tr("Export error"), tr("Export failed: %1").arg(QString::fromStdString(ex.what())));
	}
}


void ConstructionEditWidget::exportVarnelModel() {
	Q_ASSERT_X(m_current != nullptr, "[ConstructionEditWidget::exportVarnelModel]", "m_current != nullptr");
	if (m_current == nullptr)
		return;
	// The id and the materials are copied before the dialogs run their event loops, in which
	// another type could become current. From here on m_current is not used again.
	const unsigned int id = m_current->m_id;
	// a set: each material file once, in ascending id order
	const std::set<unsigned int> materialIds(m_current->m_materialIds.begin(), m_current->m_materialIds.end());
	MV::VarnelExport exporter(m_db);

	QFileDialog dlg(this, tr("Select export folder"));
	dlg.setObjectName("exportFolderDialog");
	dlg.setFileMode(QFileDialog::Directory);
	dlg.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
	if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
		return;
	const QString exportDir = QFileInfo(dlg.selectedFiles().first()).absoluteFilePath();
	const QString materialDir = exportDir + "/materials";

	// Gathers all files that would be overwritten, so that one question covers them before
	// anything is written. The names come from the exporter itself.
	QStringList existing;
	const QString constructionFile =
		exportDir + "/" + QString::fromStdString(exporter.encodedConstructionFilename(id).str());
	if (QFileInfo::exists(constructionFile))
		existing << constructionFile;
	for (unsigned int mid : materialIds) {
		const QString f = materialDir + "/" + QString::fromStdString(exporter.encodedMatFilename(mid).str());
		if (QFileInfo::exists(f))
			existing << f;
	}
	if (!existing.isEmpty()) {
		ListedItemsNote replaced;
		replaced.m_parts = {ListedItemsNote::around(tr("These files exist already and will be replaced:\n%1\n\n"
													   "Replace them?"), existing)};
		ListedItemsBox box(QMessageBox::Question, tr("Replace files"), replaced, QMessageBox::Yes | QMessageBox::No, this);
		// Pressing Enter without reading must not replace files.
		box.setDefaultButton(QMessageBox::No);
		if (box.exec() != QMessageBox::Yes)
			return;
	}

	// mkdir() also fails for a folder that exists, hence the test before it. It runs after the
	// question, so declining leaves no new folder behind.
	if (!QDir(materialDir).exists() && !QDir(exportDir).mkdir("materials")) {
		QMessageBox::critical(this, tr("Export error"), tr("Could not create subdirectories for export."),
							  QMessageBox::Ok);
		return;
	}

	const ZEP::Path directory(exportDir.toUtf8().toStdString());
	// The material folder is passed with a placeholder, not as the chosen folder. If this or a
	// later export throws, the slot reports it, and files written up to then stay in place.
	const ZEP::Path written = exporter.exportConstruction(static_cast<int>(id), directory, ZEP::Path(),
														  ZEP::Path("${Project Directory}/materials"));
	QStringList materialFiles;
	for (unsigned int mid : materialIds) {
		const ZEP::Path matFile = exporter.exportMaterial(static_cast<int>(mid), directory / "materials");
		materialFiles << QString::fromStdString(matFile.str()) + "\n";
	}
	ListedItemsNote report;
	report.m_parts = {ListedItemsNote::plain(tr("Created construction file '%1' and the following material files:\n")
											.arg(QString::fromStdString(written.str()))),
					  ListedItemsNote::around("%1", materialFiles, QString())};
	report.exec(this, QMessageBox::Information, tr("Export complete"), "constructionExportNote");
}
