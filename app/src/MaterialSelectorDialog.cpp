/*
 * Lets the user pick one material from a table filled from the database. The table reports a
 * selection to setSelectedMaterial, which records it in selectedMaterialId, the result for the
 * caller; a double click records the id and accepts the dialog at once. The id stays -1 until the
 * table reports one.
 */
#include "MaterialSelectorDialog.h"
#include "ui_MaterialSelectorDialog.h"

#include <vector>

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <Pavix_MaterialDatabaseSelectionWidget.h>

#include <MV_Constants.h>
#include <MV_Database.h>

#include "MaterialTransfer.h"

MaterialSelectorDialog::MaterialSelectorDialog(MV::Database * database, QWidget * parent) :
	QDialog(parent),
	selectedMaterialId(-1),
	m_ui(new Ui::MaterialSelectorDialog),
	m_db(database)
{
	m_ui->setupUi(this);

	// There may be no screen at the point (0, 0), hence the primary screen as second choice. A
	// screen of 1920 x 1080 gives a dialog of 960 x 540.
	QScreen * screen = QGuiApplication::screenAt(QPoint(0, 0));
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	if (screen != nullptr) {
		const QRect geometry = screen->geometry();
		resize(qRound(geometry.width() * 0.5), qRound(geometry.height() * 0.5));
	}

	const QSet<Pavix::MaterialBase::parameter_t> columns = MaterialTransfer::tableColumns();
	m_selectionWidget = new Pavix::MaterialDatabaseSelectionWidget(columns, MV::INSTITUTION,
		MV::PROGRAM_VERSION_NAME, "MaterialSelection", this);
	m_ui->verticalLayout->insertWidget(0, m_selectionWidget);

	m_selectionWidget->setMaterials(MaterialTransfer::fromDatabase(*m_db));
	// the table keeps rows enough to choose from, however low the screen: the dialog grows
	// to that from its half of the screen
	if (QTableView * table = m_selectionWidget->findChild<QTableView *>("tableView")) {
		// the rows keep the height the table gives them, whatever their texts would take
		const int row = table->model() != nullptr && table->model()->rowCount() > 0
			? table->rowHeight(0) : table->verticalHeader()->defaultSectionSize();
		const int scrollBar = table->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
			? 0 : table->horizontalScrollBar()->sizeHint().height();
		// Header, rows, scroll bar and both frame edges: with a header of 25, rows of 20, a bar of
		// 15 and a frame of 1 this is 42 + 20 * MIN_ROWS.
		table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + MIN_ROWS * row + scrollBar
								+ 2 * table->frameWidth());
	}

	connect(m_selectionWidget, &Pavix::MaterialDatabaseSelectionWidget::materialSelected,
			this, &MaterialSelectorDialog::setSelectedMaterial);
	connect(m_selectionWidget, &Pavix::MaterialDatabaseSelectionWidget::doubleClickMaterials,
			this, &MaterialSelectorDialog::onMaterialDoubleClick);
}


MaterialSelectorDialog::~MaterialSelectorDialog() = default;


void MaterialSelectorDialog::selectMaterial(int id) {
	m_selectionWidget->selectMaterial(id);
}


// Follows the table even if the dialog is cancelled later, so the id alone does not tell that the
// user confirmed it.
void MaterialSelectorDialog::setSelectedMaterial(int id) {
	selectedMaterialId = id;
}


void MaterialSelectorDialog::onMaterialDoubleClick(int id) {
	// Set before accept, which ends the dialog and lets the caller read the id.
	selectedMaterialId = id;
	accept();
}


void MaterialSelectorDialog::changeEvent(QEvent * event) {
	QDialog::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		setWindowTitle(tr("Select Material"));
}
