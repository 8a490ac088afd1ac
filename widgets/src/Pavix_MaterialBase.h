#ifndef Pavix_MaterialBaseH
#define Pavix_MaterialBaseH

#include <functional>

#include <QColor>
#include <QString>

#include "Pavix_MaterialCategory.h"

namespace Pavix {

/*! Abstract material as the material table sees it; the application wraps its own
	material records in implementations of this interface.
*/
class MaterialBase {
public:
	/*! Material values the table can show, one column each (ascending order). */
	// fixed underlying type: a value outside the enumerators is a defined (unknown) value
	enum parameter_t : int {
		MP_ID,
		MP_PARA_VIEW,
		MP_NAME,
		MP_CATEGORY,
		MP_PRODUCT_ID,
		MP_PRODUCER,
		MP_SOURCE,
		MP_RHO,
		MP_CET,
		MP_LAMBDA,
		MP_MEW,
		MP_W80,
		MP_WSAT,
		MP_AW,
		MP_SD,
		MP_KAIR,
		NUM_MP
	};

	/*! Capability flags returned by capabilities(). */
	enum capability_t {
		CAP_HEAT	= 1,
		CAP_VAPOR	= 2,
		CAP_WATER	= 4,
		CAP_AIR		= 8
	};

	explicit MaterialBase(int id) : m_id(id) {}
	virtual ~MaterialBase() = default;

	virtual QString name() const = 0;
	virtual MaterialCategory category() const = 0;
	virtual QColor color() const { return QColor(Qt::green); }
	/*! Multi-line remarks. */
	virtual QString notes() const { return QString(); }
	virtual QString productName() const { return QString(); }
	virtual QString producer() const { return QString(); }
	virtual QString dataSource() const { return QString(); }

	/*! Bulk density in kg/m3. */
	virtual double rho() const = 0;
	/*! Specific heat capacity in J/kgK. */
	virtual double cp() const = 0;
	/*! Water vapour diffusion resistance factor [-]. */
	virtual double mu() const = 0;
	/*! Thermal conductivity in W/mK. */
	virtual double lambda() const = 0;
	/*! Moisture content at 80 % relative humidity in kg/m3. */
	virtual double w80() const = 0;
	/*! Saturation moisture content in kg/m3. */
	virtual double wsat() const = 0;
	/*! Diffusion-equivalent air layer thickness in m. */
	virtual double sd() const { return 0; }
	/*! Air transport value in s/m. */
	virtual double kair() const { return 0; }
	/*! Water uptake coefficient in kg/m2s^0.5. */
	virtual double aw() const = 0;

	/*! Database id. */
	virtual int id() const = 0;
	/*! True for materials of the user database. */
	virtual bool isUserDefined() const = 0;
	/*! Bit set of capability_t flags. */
	virtual int capabilities() const = 0;

	/*! Database id given at construction. */
	int													m_id;
	/*! When set, turns every numeric value into its display text. */
	std::function<QString(parameter_t, double)>			m_valueFormatter;
};

} // namespace Pavix

#endif // Pavix_MaterialBaseH
