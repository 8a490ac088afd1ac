/*
 * Shows the room's constructions as table rows, where the row number, the construction index and
 * the index into the room's shading list are the same number. The constructor only sets up
 * columns, model and delegate; updateInput has to run before rows appear. It fetches texts through
 * ConstructionTableModel and stores item data roles that tell the delegate where a button belongs
 * and which entry it opens. Edits come back through the itemChanged and textChanged slots, which
 * write into the room. The shading list grows on demand in padShadings and is not shortened here.
 */
#include "StructuralShadingInputWidget.h"
#include "ui_StructuralShadingInputWidget.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalBlocker>

#include <MV_Room.h>

#include "ConstructionTableModel.h"
#include "StructuralShadingTableItemDelegate.h"

namespace {

// Has to match the header labels and the delegate's column numbers 6 and 7, the last two columns.
const int NUM_COLUMNS = 8;

// Without ItemIsEditable the view opens no editor, so of these cells just the file path ones can
// be typed into. Even rows get the lighter shade.
QTableWidgetItem * filledCell(const QString & text, int row, bool filePath) {
	auto * item = new QTableWidgetItem(text);
	const bool even = row % 2 == 0;
	if (filePath) {
		item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
		item->setBackground(QColor(even ? "#fff4b8" : "#ffe49d"));
	}
	else {
		item->setFlags(Qt::ItemIsEnabled);
		item->setBackground(QColor(even ? "#d6e9ff" : "#b5d8ff"));
	}
	return item;
}

/*! Empty cells without flags for columns from..7 of a row. */
void disableCells(QTableWidget * table, int row, int from) {
	for (int col = from; col < NUM_COLUMNS; ++col) {
		auto * item = new QTableWidgetItem;
		item->setFlags(Qt::NoItemFlags);
		item->setData(Qt::UserRole, 0);
		table->setItem(row, col, item);
	}
}

/*! Pads the list to n entries; new entries take over their construction's window. */
void padShadings(MV::Room & room, std::size_t n) {
	std::vector<MV::StructuralShading> & shadings = room.m_shadingControlModel.m_structuralShading;
	// Entries below this index keep their data. With 2 entries and n = 5, entries 2, 3 and 4 are
	// added and set up from constructions 2, 3 and 4. The resize may move the list in memory, so
	// pointers to entries do not survive a call.
	const std::size_t first = shadings.size();
	if (n <= first)
		return;
	shadings.resize(n);
	for (std::size_t i = first; i < n && i < room.m_constructions.size(); ++i)
		shadings[i].initShadingDevice(room.m_constructions[i]);
}

} // namespace


StructuralShadingInputWidget::StructuralShadingInputWidget(QWidget * parent, MV::Database * db,
														   MV::Climate * climate, MV::Room * room) :
	QWidget(parent),
	m_ui(new Ui::StructuralShadingInputWidget),
	m_db(db),
	m_climate(climate),
	m_room(room)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	QTableWidget * table = m_ui->tableWidgetShadingFiles;
	table->setColumnCount(NUM_COLUMNS);
	table->setHorizontalHeaderLabels(QStringList() << tr("#") << tr("Construction") << tr("Orientation [deg]")
									 << tr("Inclination [deg]") << tr("Window type") << tr("Window area [m2]")
									 << tr("Shading object") << tr("Shading file path"));
	m_constructionTableModel = new ConstructionTableModel(this, m_room, m_db);
	table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->verticalHeader()->font()).lineSpacing() + 6);
	// column "#" numbers the rows as the room page does; a second count from 1 would confuse
	table->verticalHeader()->hide();
	table->setItemDelegate(new StructuralShadingTableItemDelegate(m_room, this));
}


// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
StructuralShadingInputWidget::~StructuralShadingInputWidget() = default;


void StructuralShadingInputWidget::updateInput() {
	QTableWidget * table = m_ui->tableWidgetShadingFiles;
	{
		// Setting an item emits itemChanged; unblocked, filling the path column would run the slot
		// and pad the list for rows nobody edited.
		const QSignalBlocker blocker(table);
		table->clearContents();

		const std::vector<MV::RoomConstruction> & constructions = m_room->m_constructions;
		// The table ends after the last construction with a non-zero id, and gaps before it keep
		// their rows so that indices still match: ids 3, 0, 7, 0 give 3 rows.
		int rows = 0;
		for (std::size_t i = 0; i < constructions.size(); ++i)
			if (constructions[i].m_constructionId != 0)
				rows = static_cast<int>(i) + 1;
		table->setRowCount(rows);

		std::vector<MV::StructuralShading> & shadings = m_room->m_shadingControlModel.m_structuralShading;
		for (int row = 0; row < rows; ++row) {
			const MV::RoomConstruction & c = constructions[static_cast<std::size_t>(row)];
			auto modelText = [this, row](int column) {
				return m_constructionTableModel->data(m_constructionTableModel->index(row, column)).toString();
			};
			table->setItem(row, 0, filledCell(QString::number(row), row, false));
			table->setItem(row, 1, filledCell(modelText(ConstructionTableModel::CONSTRUCTION_TYPE), row, false));
			if (c.m_type != MV::RoomConstruction::OUTSIDE) {
				disableCells(table, row, 2);
				continue;
			}
			table->setItem(row, 2, filledCell(modelText(ConstructionTableModel::COL_ORIENTATION), row, false));
			table->setItem(row, 3, filledCell(modelText(ConstructionTableModel::COL_INCLINATION), row, false));
			if (c.m_windowId == 0) {
				disableCells(table, row, 4);
				continue;
			}
			table->setItem(row, 4, filledCell(modelText(ConstructionTableModel::COL_WINDOW), row, false));
			table->setItem(row, 5, filledCell(modelText(ConstructionTableModel::COL_WINDOW_AREA), row, false));
			if (shadings.empty() && !constructions.empty())
				padShadings(*m_room, constructions.size());

			// the row, not an address: the list may grow before the button is clicked
			QTableWidgetItem * button = filledCell(QString(), row, false);
			button->setData(Qt::UserRole, 1);
			button->setData(Qt::UserRole + 1, row);
			table->setItem(row, StructuralShadingTableItemDelegate::COL_SHADING_OBJECT, button);

			// The list is padded above only when it is empty, so it can be shorter than the table.
			// Such a row shows an empty path and gets its entry once a path is entered.
			const bool listed = static_cast<std::size_t>(row) < shadings.size();
			table->setItem(row, StructuralShadingTableItemDelegate::COL_SHADING_FILE,
						   filledCell(listed ? shadings[static_cast<std::size_t>(row)].m_shadingFileName : QString(),
									  row, true));
		}
	}
	{
		const QSignalBlocker blocker(m_ui->plainTextEditDescription);
		m_ui->plainTextEditDescription->setPlainText(m_room->m_shadingControlModel.m_structuralShadingDescription);
	}
	table->resizeColumnsToContents();
}


void StructuralShadingInputWidget::resizeTableColumns() {
	QTableWidget * table = m_ui->tableWidgetShadingFiles;
	table->setColumnWidth(StructuralShadingTableItemDelegate::COL_SHADING_OBJECT,
						  StructuralShadingTableItemDelegate::BUTTON_WIDTH);
	int sum = 0;
	for (int col = 0; col < NUM_COLUMNS - 1; ++col)
		sum += table->columnWidth(col) + 2;
	// Each of the first seven columns counts 2 extra pixels. A table 1200 wide whose columns sum
	// to 900 leaves 1200 - 1 - 914 = 285 for the path; at 100 or less its width stays as it is.
	const int available = table->width() - 1 - sum;
	if (available > 100)
		table->setColumnWidth(NUM_COLUMNS - 1, available);
}


// Rebuilds everything instead of the changed range, because a new type or window can enable or
// disable cells and change the row count.
void StructuralShadingInputWidget::onConstructionDataChanged(const QModelIndex &, const QModelIndex &) {
	updateInput();
}


void StructuralShadingInputWidget::on_tableWidgetShadingFiles_itemChanged(QTableWidgetItem * item) {
	if (item == nullptr || item->column() != StructuralShadingTableItemDelegate::COL_SHADING_FILE)
		return;
	const std::size_t row = static_cast<std::size_t>(item->row());
	padShadings(*m_room, row + 1);
	m_room->m_shadingControlModel.m_structuralShading[row].m_shadingFileName = item->text();
}


void StructuralShadingInputWidget::on_plainTextEditDescription_textChanged() {
	m_room->m_shadingControlModel.m_structuralShadingDescription = m_ui->plainTextEditDescription->toPlainText();
}


void StructuralShadingInputWidget::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	// updateInput fits the columns to their contents, so the button width and the stretched path
	// column are set again whenever the page is shown.
	resizeTableColumns();
}


void StructuralShadingInputWidget::resizeEvent(QResizeEvent * event) {
	QWidget::resizeEvent(event);
	resizeTableColumns();
}
