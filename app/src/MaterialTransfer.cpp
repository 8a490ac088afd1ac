/*
 * Adapts database material records to the interface that the material table reads. fromDatabase()
 * wraps each record in an adapter with its own copy, and the overrides answer from that copy. The
 * moisture answers depend on the sorption isotherm: hasMoistureData() decides the capability flags
 * and how far notes() goes, while isothermValue() supplies both moisture contents.
 */
#include "MaterialTransfer.h"

#include <MV_Database.h>

#include "EditedValue.h"

MaterialTransfer::MaterialTransfer(int id, const MV::Material & material) :
	Pavix::MaterialBase(id),
	m_material(material)
{
	// the list shows the numbers as the editor's fields do: fixed decimals would show
	// 99999.999 as 100000.0 and 0.00001 as 0.000
	m_valueFormatter = [](parameter_t, double value) { return EditedValue::number(value); };
}


QSet<Pavix::MaterialBase::parameter_t> MaterialTransfer::tableColumns() {
	return QSet<parameter_t>{MP_ID, MP_PARA_VIEW, MP_NAME, MP_CATEGORY, MP_PRODUCER, MP_RHO, MP_CET, MP_LAMBDA};
}


std::vector<Pavix::MaterialBase *> MaterialTransfer::fromDatabase(const MV::Database & db) {
	std::vector<Pavix::MaterialBase *> materials;
	materials.reserve(db.m_materials.size());
	// The map key becomes the adapter's id, on which isUserDefined() later decides.
	for (const auto & p : db.m_materials)
		materials.push_back(new MaterialTransfer(static_cast<int>(p.first), p.second));
	return materials;
}


QString MaterialTransfer::name() const {
	return m_material.name();
}


Pavix::MaterialCategory MaterialTransfer::category() const {
	const int c = static_cast<int>(m_material.m_category.m_category) - 1;
	return Pavix::MaterialCategory(static_cast<Pavix::MaterialCategory::category_t>(c));
}


QString MaterialTransfer::notes() const {
	QString text;
	if (!dataSource().isEmpty())
		text += tr("Data source: %1\n").arg(dataSource());
	text += m_material.text(MV::Material::COMMENT);
	// Without moisture data the text ends here, so the mu and isotherm lines below can rely on a
	// filled isotherm.
	if (!hasMoistureData()) {
		text += "\n" + tr("No moisture transport.");
		return text;
	}
	text += "\n" + tr("Moisture transport.\n");
	text += tr("µ= %1\n").arg(m_material.m_mu);
	text += tr("Sorption isotherm.\n");
	QString phiLine = "phi [%]:\t\t";
	QString wLine = "w [kg/m3]:\t";
	const std::vector<double> & x = m_material.m_sorptionIsotherm.x();
	const std::vector<double> & y = m_material.m_sorptionIsotherm.y();
	// The shorter vector sets the number of columns. Humidity is stored as a fraction and shown in
	// percent without decimals, so 0.8 appears as 80 above its moisture content.
	for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
		phiLine += QString("%L1\t").arg(100 * x[i], 4, 'f', 0);
		wLine += QString("%L1\t").arg(y[i], 4, 'f', 0);
	}
	text += phiLine + "\n" + wLine + "\n";
	return text;
}


QString MaterialTransfer::productName() const {
	return m_material.text(MV::Material::PRODUCT_ID);
}


QString MaterialTransfer::producer() const {
	return m_material.text(MV::Material::PRODUCER);
}


QString MaterialTransfer::dataSource() const {
	return m_material.text(MV::Material::SOURCE);
}


double MaterialTransfer::w80() const {
	return isothermValue(0.8);
}


double MaterialTransfer::wsat() const {
	return isothermValue(1.0);
}


int MaterialTransfer::capabilities() const {
	return hasMoistureData() ? (CAP_HEAT | CAP_VAPOR) : CAP_HEAT;
}


// Both conditions must hold: a material with an isotherm but mu of 0 counts as heat only, although
// w80() and wsat() still return its isotherm values.
bool MaterialTransfer::hasMoistureData() const {
	return m_material.m_sorptionIsotherm.size() > 0 && m_material.m_mu > 0;
}


// Takes the humidity as a fraction, 0.8 for 80 %. An empty isotherm gives 0 and is never asked for
// a value.
double MaterialTransfer::isothermValue(double relativeHumidity) const {
	if (m_material.m_sorptionIsotherm.size() == 0)
		return 0;
	return m_material.m_sorptionIsotherm.value(relativeHumidity);
}
