/*
 * Shows one shading type and writes finished edits straight into the database object. updateInput
 * fills the fields and sets m_current; the editing slots then go through editable, which refuses
 * when nothing is shown or the type is built in. A value that really differs is stored, and
 * announce marks the database as modified and has the table row repainted.
 */
#include "ShadingEditWidget.h"
#include "ui_ShadingEditWidget.h"

#include <MV_Database.h>

#include "DBEditHelpers.h"
#include "EditedValue.h"
#include "ShadingDBModel.h"

ShadingEditWidget::ShadingEditWidget(QWidget * parent, MV::Database * database, ShadingDBModel * model) :
	QWidget(parent),
	m_ui(new Ui::ShadingEditWidget),
	m_db(database),
	m_model(model),
	m_current(nullptr)
{
	m_ui->setupUi(this);
	m_ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
	m_ui->stackedWidget->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->gridLayout->setContentsMargins(0, 0, 0, 0);
	DBEditHelpers::setFlagLabels(m_ui->labelNameEn, m_ui->labelNameDe);
	m_ui->lineEditZconstant->setup(0, 1, tr("Shading factor must be a percentage, a value between 0 and 1."),
								   true, true);
	// Starts in the empty, read-only state until a row becomes current.
	updateInput(QModelIndex());
	setMinimumWidth(400);
	setMaximumWidth(400);
}


// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
ShadingEditWidget::~ShadingEditWidget() = default;


void ShadingEditWidget::updateInput(const QModelIndex & index) {
	// Cleared first and set again as the last step, so a slot that runs while the fields are being
	// filled finds nothing to store into.
	m_current = nullptr;
	if (!index.isValid()) {
		m_ui->lineEditNameEn->clear();
		m_ui->lineEditNameDe->clear();
		m_ui->lineEditNameEn->setReadOnly(true);
		m_ui->lineEditNameDe->setReadOnly(true);
		m_ui->lineEditZconstant->setReadOnly(true);
		m_ui->lineEditZconstant->setText(QString());
		return;
	}
	MV::ShadingType * st = m_db->shadingTypeById(index.data(Qt::UserRole).toUInt());
	if (st == nullptr)
		return;
	m_ui->lineEditNameEn->setText(st->name("en"));
	m_ui->lineEditNameDe->setText(st->name("de"));
	m_ui->lineEditZconstant->setText(EditedValue::text(st->m_shadingFactor));

	const bool builtin = st->m_builtin;
	m_ui->lineEditNameEn->setReadOnly(builtin);
	m_ui->lineEditNameDe->setReadOnly(builtin);
	m_ui->lineEditZconstant->setReadOnly(builtin);
	DBEditHelpers::setBuiltInPalette(m_ui->lineEditNameEn, builtin);
	DBEditHelpers::setBuiltInPalette(m_ui->lineEditNameDe, builtin);
	if (builtin)
		m_ui->lineEditZconstant->setPalette(DBEditHelpers::readOnlyPalette());
	m_current = st;
}


MV::ShadingType * ShadingEditWidget::editable() const {
	return m_current != nullptr && !m_current->m_builtin ? m_current : nullptr;
}


void ShadingEditWidget::announce() {
	// Dereferences m_current below, so call it only after editable has returned a type.
	m_db->setModified(true);
	m_model->shadingTypeChanged(static_cast<int>(m_current->m_id));
}


void ShadingEditWidget::storeName(const QString & langId, const QString & text) {
	MV::ShadingType * st = editable();
	// Finishing an edit is signalled on mere loss of focus too; comparing first keeps an unchanged
	// name from marking the database as modified.
	if (st == nullptr || st->name(langId) == text)
		return;
	st->setName(langId, text);
	announce();
}


void ShadingEditWidget::on_lineEditNameEn_editingFinished() {
	storeName("en", m_ui->lineEditNameEn->text());
}


void ShadingEditWidget::on_lineEditNameDe_editingFinished() {
	storeName("de", m_ui->lineEditNameDe->text());
}


void ShadingEditWidget::on_lineEditZconstant_editingFinished() {
	MV::ShadingType * st = editable();
	double z;
	// The order matters: z has a value only once read has succeeded, and the comparison comes
	// after that.
	if (st == nullptr || !EditedValue::read(m_ui->lineEditZconstant, z) || z == st->m_shadingFactor)
		return;
	st->m_shadingFactor = z;
	m_ui->lineEditZconstant->setModified(false);
	announce();
}
