#ifndef MaterialTestUtilsH
#define MaterialTestUtilsH

// Test material for the material table tests (header only).

#include <Pavix_MaterialBase.h>

namespace mattest {

/*! Material with plain fields; counts its destruction in *m_deleted when set. */
class TestMaterial : public Pavix::MaterialBase {
public:
	explicit TestMaterial(int id, const QString & name = QString(), double rho = 1000,
						  Pavix::MaterialCategory::category_t cat = Pavix::MaterialCategory::MC_MISCELLANEOUS) :
		Pavix::MaterialBase(id), m_name(name), m_rho(rho), m_category(cat)
	{}
	~TestMaterial() override {
		// The counter belongs to the test and must outlive the material. A TextMaterial is counted
		// once too, through this base destructor.
		if (m_deleted != nullptr)
			++*m_deleted;
	}

	QString name() const override { return m_name; }
	Pavix::MaterialCategory category() const override { return m_category; }
	double rho() const override { return m_rho; }
	double cp() const override { return m_cp; }
	double mu() const override { return m_mu; }
	double lambda() const override { return m_lambda; }
	double w80() const override { return m_w80; }
	double wsat() const override { return m_wsat; }
	double aw() const override { return m_aw; }
	int id() const override { return m_id; }
	// Follows from the id alone: 9999 is not user-defined, 10000 is.
	bool isUserDefined() const override { return m_id >= 10000; }
	int capabilities() const override { return m_capabilities; }

	// Values not taken by the constructor start with the defaults below and may be changed at any
	// time, as the getters return the current field.
	QString								m_name;
	double								m_rho;
	Pavix::MaterialCategory				m_category;
	double								m_cp = 850;
	double								m_mu = 10;
	double								m_lambda = 0.5;
	double								m_w80 = 1;
	double								m_wsat = 200;
	double								m_aw = 0.01;
	int									m_capabilities = 1;
	int									*m_deleted = nullptr;
};

/*! Test material that also has the optional texts. */
class TextMaterial : public TestMaterial {
public:
	using TestMaterial::TestMaterial;
	// TestMaterial leaves these getters as the base class has them, so the two types let tests
	// compare materials with and without them.
	QString notes() const override { return m_notes; }
	QString producer() const override { return m_producer; }
	QString dataSource() const override { return m_source; }
	QString productName() const override { return m_product; }
	double sd() const override { return m_sd; }
	double kair() const override { return m_kair; }

	QString		m_notes;
	QString		m_producer;
	QString		m_source;
	QString		m_product;
	double		m_sd = 0;
	double		m_kair = 0;
};

} // namespace mattest

#endif // MaterialTestUtilsH
