#ifndef MV_MorvaneModelFMUH
#define MV_MorvaneModelFMUH

#include <memory>

#include <QByteArray>

#include <VELOX_FMUModelInterface.h>

#include <ZEP_Path.h>

#include "MV_MorvaneModelInterface.h"

class QCoreApplication;

namespace MV {

/*! The room model as the model of an FMU (model exchange). Reads project and climate
	data from the paths of its host, caches the FMU inputs and re-evaluates only as far
	as time, states or inputs changed.
*/
class MorvaneModelFMU : public MorvaneModelInterface, public VELOX::FMUModelInterface {
public:
	/*! Last values of the FMU inputs; unset inputs are zero. */
	struct FMUInputCache {
		double	convectiveThermalLoad = 0;		///< 2001 [W]
		double	radiantThermalLoad = 0;			///< 2002 [W]
		double	vaporMassFlowRate = 0;			///< 2003 [kg/s]
		double	vaporEnthalpyFlow = 0;			///< 2004 [W]
		double	liquidWaterMassFlowRate = 0;	///< 2005 [kg/s]
	};

	MorvaneModelFMU();
	~MorvaneModelFMU() override;

	MorvaneModelFMU(const MorvaneModelFMU &) = delete;
	MorvaneModelFMU & operator=(const MorvaneModelFMU &) = delete;

	/*! Reads project and climate data and prepares the model. Where project is given, it is the
		document the file projectFile would hold (the FMU's packed project before it is packed).
		Throws ZEP::Exception. */
	void init(const ZEP::Path & projectFile, const ZEP::Path & climateDirectory, const QByteArray * project = nullptr);

	/*! Stores an input value; other value references are ignored, moisture inputs
		also without moisture balance. */
	void setRealParameter(int valueReference, double value);
	/*! Gives an output value; value stays unchanged for other value references. */
	void getRealParameter(int valueReference, double & value);

	/*! Brings the model up to date for time t, states y (m_n values) and, when
		inputsModified, the cached inputs. */
	void updateIfModified(double t, const double * y, bool inputsModified);
	/*! Applies the cached inputs and recomputes the derivatives only. */
	void updateFromModifiedInputQuantities();

	void completedIntegratorStep(double t, const double * y) override;

	FMUInputCache			m_inputCache;
	/*! The moisture inputs enter the balance (moisture interface and moisture balance on). */
	bool					m_moistureInputs;
	/*! Application object created by init() when the process had none. */
	std::unique_ptr<QCoreApplication>	m_application;

private:
	void applyInputs();

	// argument count and vector of m_application, which must outlive it
	int						m_argc;
	QByteArray				m_argv0;
	char *					m_argv[2];
};

} // namespace MV

#endif // MV_MorvaneModelFMUH
