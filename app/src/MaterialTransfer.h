#ifndef MaterialTransferH
#define MaterialTransferH

#include <vector>

#include <QCoreApplication>
#include <QSet>

#include <Pavix_MaterialBase.h>

#include <MV_Material.h>

namespace MV {
	class Database;
}

/*! One database material as the material table sees it: a snapshot taken when the
	adapter is built. Later changes of the database record do not reach it; the pages
	build a new adapter instead. */
class MaterialTransfer : public Pavix::MaterialBase {
	Q_DECLARE_TR_FUNCTIONS(MaterialTransfer)
public:
	MaterialTransfer(int id, const MV::Material & material);

	/*! The columns both material pages show: id, capabilities, name, category,
		producer, density, heat capacity, conductivity. */
	static QSet<Pavix::MaterialBase::parameter_t> tableColumns();
	/*! One new adapter per material of db, in ascending id order; the caller owns them. */
	static std::vector<Pavix::MaterialBase *> fromDatabase(const MV::Database & db);

	QString name() const override;
	/*! The database numbers categories 1 to 13, the table 0 to 12. */
	Pavix::MaterialCategory category() const override;
	/*! Data source, comment and a summary of the moisture data. */
	QString notes() const override;
	QString productName() const override;
	QString producer() const override;
	QString dataSource() const override;

	double rho() const override { return m_material.m_rho; }
	double cp() const override { return m_material.m_cT; }
	double mu() const override { return m_material.m_mu; }
	double lambda() const override { return m_material.m_lambda; }
	/*! Moisture content at 80 % relative humidity; 0 without isotherm. */
	double w80() const override;
	/*! Moisture content at saturation; 0 without isotherm. */
	double wsat() const override;
	double aw() const override { return 0; }

	int id() const override { return m_id; }
	/*! Ids from 10000 on are the user's. */
	bool isUserDefined() const override { return m_id > 9999; }
	/*! Heat, plus vapour when the material has an isotherm and a positive mu. */
	int capabilities() const override;

	/*! The copied record. */
	MV::Material	m_material;

private:
	bool hasMoistureData() const;
	double isothermValue(double relativeHumidity) const;
};

#endif // MaterialTransferH
