/*
 * Shows one loader's climate data in a modal table; show() passes the loader to the model, which
 * feeds the view, and the copy button works on that same view.
 */
#include "AROGUI_ClimateTableViewDialog.h"
#include "ui_AROGUI_ClimateTableViewDialog.h"

#include <ARO_ClimateDataLoader.h>

#include "AROGUI_ClimateDataTableModel.h"

namespace AROGUI {

ClimateTableViewDialog::ClimateTableViewDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui_ClimateTableViewDialog),
	m_model(new ClimateDataTableModel(this))
{
	m_ui->setupUi(this);
	m_ui->tableViewClimateData->setModel(m_model.get());
}


ClimateTableViewDialog::~ClimateTableViewDialog() {
	// the view must not outlive its model's data; the model goes first, with the members
	m_ui->tableViewClimateData->setModel(nullptr);
}


// exec() returns only when the dialog closes, so the loader must live at least that long. A null
// loader gives a title without a city.
void ClimateTableViewDialog::show(ARO::ClimateDataLoader * loader) {
	m_model->setClimateDataLoader(loader);
	m_ui->tableViewClimateData->resizeColumnsToContents();
	setWindowTitle(tr("Climate table view %1").arg(loader ? QString::fromStdString(loader->m_city) : QString()));
	exec();
}


void ClimateTableViewDialog::on_toolButtonCopyToClipboard_clicked() {
	// Replaces the user's selection with the whole table.
	m_ui->tableViewClimateData->selectAll();
	m_ui->tableViewClimateData->copyToClipBoard(ZoomingTableView::COPY_WITH_HEADER);
}

} // namespace AROGUI
