/*
 * Shows one material in a form and writes accepted edits straight into the database record.
 * updateInput fills the fields and sets m_current, a raw pointer into the database, so the owner
 * must call it again before that record goes. The slots of the fields store through editable,
 * which yields nothing for built-in materials, and skip values that are unchanged; announce then
 * marks the database modified and emits materialChanged.
 */
#include "MaterialEditWidget.h"
#include "ui_MaterialEditWidget.h"

#include <MV_Database.h>
#include <MV_MaterialCategory.h>

#include "DBEditHelpers.h"
#include "EditedValue.h"

MaterialEditWidget::MaterialEditWidget(QWidget * parent, MV::Database * database) :
	QWidget(parent),
	m_ui(new Ui::MaterialEditWidget),
	m_db(database),
	m_current(nullptr)
{
	m_ui->setupUi(this);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
	DBEditHelpers::setFlagLabels(m_ui->labelNameEn, m_ui->labelNameDe);

	m_ui->lineEditCet->setup(1, 10000, tr("Specific heat capacity must be a value between 1 and 10000 J/kgK."),
							 true, true);
	// The message asks for more than 1, so the lower limit lies just above it and a typed 1 falls
	// below the range.
	m_ui->lineEditRho->setup(1.00000001, 100000, tr("Mass density must be a value > 1 and <= 100000 kg/m3."),
							 true, true);
	m_ui->lineEditLambda->setup(1e-6, 1000, tr("Thermal conductivity must be a value >= 1e-6 and <= 1000 W/mK."),
								true, true);
	// Limits in kJ/kg, the unit of the field; 350 here is stored as 350000 J/kg.
	m_ui->lineEditPCMEnthalpy->setup(0, 350, tr("Latent heat of PCM must be a value >= 0 and <= 350 kJ/kg."),
									 true, true);
	m_ui->lineEditPCMTlow->setup(0, 100, tr("Melting point of PCM must be a value >= 0 and <= 100 degree C."),
								 true, true);

	// Row and category number are tied by row = category - 1, in updateInput and in the combo box
	// slot, so the rows must stay in this order without gaps.
	for (unsigned int c = MV::MaterialCategory::MC_COATING; c <= MV::MaterialCategory::MC_MISCELLANEOUS; ++c)
		m_ui->comboBoxCategories->addItem(MV::MaterialCategory(c).toString());

	updateInput(-1);
	setMinimumWidth(320);
	setMaximumWidth(320);
}


// Defined here, where the Ui class is complete, as unique_ptr needs that to delete it.
MaterialEditWidget::~MaterialEditWidget() = default;


void MaterialEditWidget::updateInput(int id) {
	// Without a current material the slots store nothing, so filling the fields below, which can
	// make the combo box signal a change, cannot write one material's values into another. For the
	// same reason m_current is set again only at the very end.
	m_current = nullptr;
	QList<QLineEdit *> texts = {m_ui->lineEditNameEn, m_ui->lineEditNameDe, m_ui->lineEditRho, m_ui->lineEditCet,
								m_ui->lineEditLambda, m_ui->lineEditPCMEnthalpy, m_ui->lineEditPCMTlow};
	QList<Pavix::ValidatingLineEdit *> numbers = {m_ui->lineEditRho, m_ui->lineEditCet, m_ui->lineEditLambda,
												  m_ui->lineEditPCMEnthalpy, m_ui->lineEditPCMTlow};
	if (id == -1) {
		m_ui->lineEditNameEn->clear();
		m_ui->lineEditNameDe->clear();
		for (Pavix::ValidatingLineEdit * e : numbers)
			e->setText(QString());
		m_ui->comboBoxCategories->setCurrentIndex(-1);
		m_ui->lineEditNameEn->setReadOnly(true);
		m_ui->lineEditNameDe->setReadOnly(true);
		for (Pavix::ValidatingLineEdit * e : numbers)
			e->setReadOnly(true);
		m_ui->comboBoxCategories->setEnabled(false);
		return;
	}

	MV::Material * mat = m_db->materialById(static_cast<unsigned int>(id));
	if (mat == nullptr)
		return;

	m_ui->lineEditNameEn->setText(mat->name("en"));
	m_ui->lineEditNameDe->setText(mat->name("de"));
	const unsigned int category = mat->m_category.m_category;
	// Category 3 goes to row 2. A 0 or a number above 13 is shown in row 12, while the record
	// keeps its own number until the user picks another row.
	m_ui->comboBoxCategories->setCurrentIndex(category == 0 || category > 13 ? 12 : static_cast<int>(category) - 1);
	m_ui->lineEditRho->setText(EditedValue::text(mat->m_rho));
	m_ui->lineEditCet->setText(EditedValue::text(mat->m_cT));
	m_ui->lineEditLambda->setText(EditedValue::text(mat->m_lambda));
	// kJ/kg shown, J/kg kept as the typed number times 1000
	m_ui->lineEditPCMEnthalpy->setText(EditedValue::text(mat->m_HPCM, mat->m_HPCM / 1000,
		[](double typed) { return typed * 1000; }));
	m_ui->lineEditPCMTlow->setText(EditedValue::text(mat->m_TPCMLow));

	const bool builtin = mat->m_builtin;
	m_ui->lineEditNameEn->setReadOnly(builtin);
	m_ui->lineEditNameDe->setReadOnly(builtin);
	for (Pavix::ValidatingLineEdit * e : numbers)
		e->setReadOnly(builtin);
	m_ui->comboBoxCategories->setEnabled(!builtin);

	DBEditHelpers::setBuiltInPalette(m_ui->lineEditNameEn, builtin);
	DBEditHelpers::setBuiltInPalette(m_ui->lineEditNameDe, builtin);
	DBEditHelpers::setBuiltInPalette(m_ui->comboBoxCategories, builtin);
	// user materials: the number fields keep the colours of their own validation
	if (builtin) {
		for (Pavix::ValidatingLineEdit * e : numbers)
			e->setPalette(DBEditHelpers::readOnlyPalette());
	}
	for (QLineEdit * e : texts)
		e->setModified(false);

	m_current = mat;
}


MV::Material * MaterialEditWidget::editable() const {
	return m_current != nullptr && !m_current->m_builtin ? m_current : nullptr;
}


void MaterialEditWidget::storeName(const QString & langId, const QString & text) {
	MV::Material * mat = editable();
	if (mat == nullptr || mat->name(langId) == text)
		return;
	mat->setName(langId, text);
	announce();
}


// A typed 200 with factor 1000 is compared as 200000; if the record holds that already, nothing is
// announced, so just leaving a field does not mark the database modified.
void MaterialEditWidget::storeNumber(Pavix::ValidatingLineEdit * edit, double & member, double factor) {
	double value;
	if (editable() == nullptr || !EditedValue::take(edit, value))
		return;
	if (value * factor == member)
		return;
	member = value * factor;
	announce();
}


// Callers have passed editable, so m_current is not null. The database is marked before the
// signal, so that receivers find it modified already.
void MaterialEditWidget::announce() {
	m_db->setModified(true);
	emit materialChanged(static_cast<int>(m_current->m_id));
}


void MaterialEditWidget::on_lineEditNameEn_editingFinished() {
	storeName("en", m_ui->lineEditNameEn->text());
}


void MaterialEditWidget::on_lineEditNameDe_editingFinished() {
	storeName("de", m_ui->lineEditNameDe->text());
}


void MaterialEditWidget::on_comboBoxCategories_currentIndexChanged(int index) {
	MV::Material * mat = editable();
	if (mat == nullptr || index < 0 || mat->m_category.m_category == static_cast<unsigned int>(index + 1))
		return;
	mat->m_category = MV::MaterialCategory(static_cast<unsigned int>(index + 1));
	announce();
}


// The null check comes before the call, because the argument refers to a member of *m_current;
// built-in materials are turned away in storeNumber.
void MaterialEditWidget::on_lineEditRho_editingFinished() {
	if (m_current != nullptr)
		storeNumber(m_ui->lineEditRho, m_current->m_rho, 1);
}


void MaterialEditWidget::on_lineEditCet_editingFinished() {
	if (m_current != nullptr)
		storeNumber(m_ui->lineEditCet, m_current->m_cT, 1);
}


void MaterialEditWidget::on_lineEditLambda_editingFinished() {
	if (m_current != nullptr)
		storeNumber(m_ui->lineEditLambda, m_current->m_lambda, 1);
}


void MaterialEditWidget::on_lineEditPCMEnthalpy_editingFinished() {
	if (m_current != nullptr)
		storeNumber(m_ui->lineEditPCMEnthalpy, m_current->m_HPCM, 1000);
}


void MaterialEditWidget::on_lineEditPCMTlow_editingFinished() {
	if (m_current != nullptr)
		storeNumber(m_ui->lineEditPCMTlow, m_current->m_TPCMLow, 1);
}
