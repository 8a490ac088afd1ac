/*
 * Connects one form to the editor core, which holds the rules for storing. updateInput() finds the
 * window type by the id in the row's Qt::UserRole data, lets the core fill the form and only then
 * makes the type current. The slots hand the entered text, number, point count or cell to the
 * core, which writes it into that type.
 */
#include "WindowEditWidget.h"
#include "ui_WindowEditWidget.h"

#include <MV_Database.h>
#include <MV_WindowType.h>

#include "DBEditHelpers.h"

WindowEditWidget::WindowEditWidget(QWidget * parent, MV::Database * db, QAbstractItemModel * model) :
	QWidget(parent),
	m_ui(new Ui::WindowEditWidget),
	m_db(db),
	m_core(db, model, 0, "WindowEditWidget")
{
	m_ui->setupUi(this);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
	DBEditHelpers::setFlagLabels(m_ui->labelNameEn, m_ui->labelNameDe);
	WindowEditorCore::setupNumberFields(m_ui->lineEditU, m_ui->lineEditg, m_ui->lineEditf);
	m_core.setupPlot(m_ui->shgcPlot, m_ui->tableWidget, m_ui->spinBox);
	// Needs setupPlot() before it, since emptying the form also works on the table, spin box and
	// curve registered there.
	updateInput(QModelIndex());
	setMinimumWidth(400);
	setMaximumWidth(400);
}


WindowEditWidget::~WindowEditWidget() = default;


void WindowEditWidget::updateInput(const QModelIndex & index) {
	const WindowEditorCore::Fields fields{m_ui->lineEditNameEn, m_ui->lineEditNameDe, m_ui->lineEditU,
										  m_ui->lineEditg, m_ui->lineEditf, m_ui->spinBox, m_ui->tableWidget};
	if (index.row() < 0 || index.column() < 0 || index.model() == nullptr) {
		m_core.clearFields(fields);
		return;
	}
	// Stays null for an unknown id as well, so that later edits store nothing.
	m_core.m_current = nullptr;
	MV::WindowType * wt = m_db->windowById(index.data(Qt::UserRole).toUInt());
	if (wt == nullptr)
		return;
	m_core.showFields(fields, *wt);
	m_core.m_current = wt;
}


void WindowEditWidget::on_lineEditNameEn_editingFinished() {
	m_core.storeName("en", m_ui->lineEditNameEn->text());
}


void WindowEditWidget::on_lineEditNameDe_editingFinished() {
	m_core.storeName("de", m_ui->lineEditNameDe->text());
}


void WindowEditWidget::on_lineEditU_editingFinished() {
	// The core checks for null itself, but the reference to the member is formed before that call.
	if (m_core.m_current != nullptr)
		m_core.storeNumber(m_ui->lineEditU, m_core.m_current->m_uValue, false);
}


void WindowEditWidget::on_lineEditg_editingFinished() {
	if (m_core.m_current != nullptr)
		m_core.storeNumber(m_ui->lineEditg, m_core.m_current->m_shgc, true);
}


void WindowEditWidget::on_lineEditf_editingFinished() {
	if (m_core.m_current != nullptr)
		m_core.storeNumber(m_ui->lineEditf, m_core.m_current->m_frameFactor, false);
}


void WindowEditWidget::on_spinBox_valueChanged(int count) {
	m_core.setPointCount(count);
}


void WindowEditWidget::on_tableWidget_itemChanged(QTableWidgetItem * item) {
	m_core.storeCell(item);
}
