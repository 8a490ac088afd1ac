/*
 * Edits a window type chosen by its id, with the shared fields left to the editor core and the
 * glazing kind, producer texts and user key handled here. updateInput() takes the current type
 * away, fills the form and sets the type again as its last step, so that signals raised while
 * filling store nothing. After that each slot passes its entry to the core, which refuses built-in
 * types and reports real changes to the database and the table model.
 */
#include "WindowEditWidget_2.h"
#include "ui_WindowEditWidget_2.h"

#include <QLineEdit>

#include <ZEP_Constants.h>

#include <MV_Database.h>
#include <MV_WindowType.h>

#include "DBEditHelpers.h"
#include "WindowDBModel.h"

WindowEditWidget_2::WindowEditWidget_2(QWidget * parent, MV::Database * db, QAbstractItemModel * model) :
	QWidget(parent),
	m_ui(new Ui::WindowEditWidget_2),
	m_db(db),
	m_core(db, model, ZEP::NEAR_ZERO, "WindowEditWidget_2")
{
	m_ui->setupUi(this);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
	DBEditHelpers::setFlagLabels(m_ui->labelNameEn, m_ui->labelNameDe);
	WindowEditorCore::setupNumberFields(m_ui->lineEditU, m_ui->lineEditg, m_ui->lineEditf);
	m_core.setupPlot(m_ui->shgcPlot, m_ui->tableWidget, m_ui->spinBox);

	// The enum value is kept as item data, so that storing and finding a kind do not depend on its
	// position in the list. The index slot may already run here; it does nothing while no type is
	// current.
	for (int k = 0; k <= MV::WindowType::GK_MISCELLANEOUS; ++k)
		m_ui->comboBoxGlazingType->addItem(
			MV::WindowType::glazingKindString(static_cast<MV::WindowType::GlazingKind>(k)), k);
	m_ui->comboBoxGlazingType->setCurrentIndex(MV::WindowType::GK_MISCELLANEOUS);

	// This line edit belongs to the combo box and not to the form, so it is connected by hand. The
	// combo box must be editable, or lineEdit() is null.
	connect(m_ui->comboBoxUserKey->lineEdit(), &QLineEdit::editingFinished,
			this, &WindowEditWidget_2::onUserKeyEditingFinished);

	updateInput(-1);
	setMinimumWidth(400);
}


WindowEditWidget_2::~WindowEditWidget_2() = default;


void WindowEditWidget_2::updateInput(int id) {
	// The combo boxes also signal index changes made by code. With the previous type still
	// current, their slots would write the new type's values into it.
	m_core.m_current = nullptr;
	const WindowEditorCore::Fields fields{m_ui->lineEditNameEn, m_ui->lineEditNameDe, m_ui->lineEditU,
										  m_ui->lineEditg, m_ui->lineEditf, m_ui->spinBox, m_ui->tableWidget};
	if (id == -1) {
		m_core.clearFields(fields);
		return;
	}
	MV::WindowType * wt = m_db->windowById(static_cast<unsigned int>(id));
	if (wt == nullptr)
		return;
	m_core.showFields(fields, *wt);

	// built-in types are read-only here too: the user database never stores them
	const bool builtin = wt->m_builtin;
	const int glazing = m_ui->comboBoxGlazingType->findData(static_cast<int>(wt->m_glazingKind));
	// A kind without an entry is shown as miscellaneous; the type keeps its own value.
	m_ui->comboBoxGlazingType->setCurrentIndex(glazing >= 0 ? glazing : MV::WindowType::GK_MISCELLANEOUS);
	int key = m_ui->comboBoxUserKey->findText(wt->m_userKey, Qt::MatchExactly | Qt::MatchCaseSensitive);
	// A key missing from the list is appended so that it can be selected. An empty key that is not
	// found leaves key at -1, which selects nothing.
	if (key < 0 && !wt->m_userKey.isEmpty()) {
		m_ui->comboBoxUserKey->addItem(wt->m_userKey);
		key = m_ui->comboBoxUserKey->count() - 1;
	}
	m_ui->comboBoxUserKey->setCurrentIndex(key);
	m_ui->lineEditProducer->setText(wt->m_producer);
	m_ui->lineEditProductID->setText(wt->m_productID);
	m_ui->lineEditDataSource->setText(WindowDBModel::dataSourceText(*wt));
	m_ui->comboBoxGlazingType->setEnabled(!builtin);
	m_ui->comboBoxUserKey->setEnabled(!builtin);
	for (QLineEdit * e : {m_ui->lineEditProducer, m_ui->lineEditProductID, m_ui->lineEditDataSource}) {
		e->setReadOnly(builtin);
		DBEditHelpers::setBuiltInPalette(e, builtin);
	}
	m_core.m_current = wt;
}


void WindowEditWidget_2::on_lineEditNameEn_editingFinished() {
	m_core.storeName("en", m_ui->lineEditNameEn->text());
}


void WindowEditWidget_2::on_lineEditNameDe_editingFinished() {
	m_core.storeName("de", m_ui->lineEditNameDe->text());
}


void WindowEditWidget_2::on_lineEditU_editingFinished() {
	if (m_core.m_current != nullptr)
		m_core.storeNumber(m_ui->lineEditU, m_core.m_current->m_uValue, false);
}


void WindowEditWidget_2::on_lineEditg_editingFinished() {
	if (m_core.m_current != nullptr)
		m_core.storeNumber(m_ui->lineEditg, m_core.m_current->m_shgc, true);
}


void WindowEditWidget_2::on_lineEditf_editingFinished() {
	if (m_core.m_current != nullptr)
		m_core.storeNumber(m_ui->lineEditf, m_core.m_current->m_frameFactor, false);
}


void WindowEditWidget_2::on_comboBoxGlazingType_currentIndexChanged(int) {
	MV::WindowType * wt = m_core.editable();
	const int kind = m_ui->comboBoxGlazingType->currentData().toInt();
	if (wt == nullptr || kind == wt->m_glazingKind)
		return;
	wt->m_glazingKind = static_cast<MV::WindowType::GlazingKind>(kind);
	m_core.announce();
}


void WindowEditWidget_2::on_lineEditProducer_editingFinished() {
	if (m_core.m_current != nullptr)
		m_core.storeText(m_ui->lineEditProducer->text(), m_core.m_current->m_producer);
}


void WindowEditWidget_2::on_lineEditProductID_editingFinished() {
	if (m_core.m_current != nullptr)
		m_core.storeText(m_ui->lineEditProductID->text(), m_core.m_current->m_productID);
}


void WindowEditWidget_2::on_lineEditDataSource_editingFinished() {
	if (m_core.m_current != nullptr)
		m_core.storeText(m_ui->lineEditDataSource->text(), m_core.m_current->m_dataSource);
}


void WindowEditWidget_2::on_comboBoxUserKey_currentIndexChanged(int) {
	if (m_core.m_current != nullptr)
		m_core.storeText(m_ui->comboBoxUserKey->currentText(), m_core.m_current->m_userKey);
}


void WindowEditWidget_2::onUserKeyEditingFinished() {
	// storeText() runs first, so m_userKey already holds the typed text when it is passed on. For
	// unchanged text or a built-in type it returns false and no key is added.
	if (m_core.m_current != nullptr && m_core.storeText(m_ui->comboBoxUserKey->currentText(), m_core.m_current->m_userKey))
		m_db->addWindowUserkey(m_core.m_current->m_userKey);
}


void WindowEditWidget_2::on_spinBox_valueChanged(int count) {
	m_core.setPointCount(count);
}


void WindowEditWidget_2::on_tableWidget_itemChanged(QTableWidgetItem * item) {
	m_core.storeCell(item);
}
