#ifndef MV_MorvaneModelInterfaceH
#define MV_MorvaneModelInterfaceH

#include <memory>
#include <string>
#include <vector>

#include <VELOX_ModelInterface.h>
#include <VELOX_OutputScheduler.h>
#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_IntegratorImplicitEuler.h>

#include "MV_MorvaneModel.h"
#include "MV_OutputManager.h"

namespace ZEP {
	class NotificationHandler;
	class Path;
	struct FileWriteFailure;
}

namespace VELOX {
	class JacobianSparseCSR;
}

namespace MV {

/*! The room model as the solver framework drives it. Owns its integrators and the
	linear solver, Jacobian and preconditioner it creates on request.
*/
class MorvaneModelInterface : public VELOX::ModelInterface, public VELOX::OutputScheduler, public MorvaneModel {
public:
	MorvaneModelInterface();
	~MorvaneModelInterface() override;

	MorvaneModelInterface(const MorvaneModelInterface &) = delete;
	MorvaneModelInterface & operator=(const MorvaneModelInterface &) = delete;

	/*! Initialises the room model and the integrator parameters. Throws ZEP::Exception. */
	void init(const Database & db);

	unsigned int n() const override { return m_n; }
	const double * y0() const override { return m_y.data(); }
	double t0() const override;
	double dt0() const override { return 1.0; }
	double tEnd() const override;
	CalculationResult setTime(double t) override;
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override;
	CalculationResult ydot(double * ydot) override;
	void cacheOutputs(double t, const double * y) override;
	/*! What cacheOutputs does to the model besides recording: time and states set and, in
		the DIN 4108-2 mode, the air change updated. A host that records no outputs (the FMU)
		calls it at the output times, so that the model behaves as in a run. */
	void updateAtOutputTime(double t, const double * y);
	void stepCompleted(double t, const double * y) override;
	/*! What a run should say when it starts about the room it simulates (a moisture source
		whose moisture can go nowhere but into the constructions), in the interface language;
		empty when there is nothing to say. */
	QString runStartNote() const;
	VELOX::LESInterface * lesInterface() override;
	VELOX::IntegratorInterface * integratorInterface() override;
	VELOX::PrecondInterface * preconditionerInterface() override;
	VELOX::JacobianInterface * jacobianInterface() override;
	CalculationResult calculateErrorWeights(const double * y, double * weights) override;
	bool hasErrorWeightsFunction() override;
	double nextOutputTime(double t) override;

	/*! Adds (row, column) to the sparsity pattern, keeping each row sorted and unique. */
	void setIndexLocation(unsigned int row, unsigned int column);
	/*! Builds the sparsity pattern for m_n balance nodes. */
	void generateIndexVector();

	/*! Writes the initialised model as a Modelica package into exportDir (created when
		missing); the directory name is the package name. Refused (false, error logged,
		nothing written) when the name is no Modelica identifier or the model lacks walls
		or hourly climate data. A file that cannot be written is reported and gives false;
		the others are still written. failure, when given, receives the first file or
		folder that could not be written and why. A room of the detailed room model, which
		the package cannot express, throws ZEP::Exception before anything is written. */
	bool export2Modelica(const ZEP::Path & exportDir, ZEP::FileWriteFailure * failure = nullptr) const;
	/*! Packages the project file with its climate data, the FMU library of libraryDirectory
		and the model description as the FMU archive fmuFile; reads the project into m_room.
		The package is gathered and packed in memory, then written beside fmuFile and renamed
		over it: nothing is staged elsewhere. False (errors logged) when any part could not
		be read or the archive not written; an earlier fmuFile then stays byte for byte. failure, when given, receives the first file or folder that
		could not be written and why. */
	bool export2FMU(const ZEP::Path & libraryDirectory, const ZEP::Path & projectFile,
					const ZEP::Path & fmuFile, const ZEP::Path & resultsRootDirectory,
					ZEP::FileWriteFailure * failure = nullptr);
	/*! As above, packing project as the FMU's project file: the document of projectFile as
		it is to be simulated (Room::projectXml() of the room read from it), so that the FMU
		carries every item the room uses as this installation reads them. projectFile names
		the project in the messages. */
	bool export2FMU(const ZEP::Path & libraryDirectory, const QByteArray & project, const ZEP::Path & projectFile,
					const ZEP::Path & fmuFile, const ZEP::Path & resultsRootDirectory,
					ZEP::FileWriteFailure * failure = nullptr);

	ZEP::NotificationHandler *			m_notificationHandler;
	bool								m_abort;
	/*! Created by lesInterface() on the first request, with the Jacobian and
		preconditioner it needs (null when it needs none). */
	std::unique_ptr<VELOX::LESInterface>		m_lesSolver;
	std::unique_ptr<VELOX::JacobianSparseCSR>	m_jacobian;
	std::unique_ptr<VELOX::PrecondInterface>	m_precond;
	std::string							m_lesSolverName;
	std::string							m_integratorName;
	std::string							m_precondName;
	OutputManager						m_outputManager;
	bool								m_outputEveryStep;
	VELOX::IntegratorSundialsCVODE		m_integratorCVODE;
	VELOX::IntegratorImplicitEuler		m_integratorImplicitEuler;
	std::vector<unsigned int>			m_ia;
	std::vector<unsigned int>			m_ja;

	/*! Time [s of the year] of the last ventilation air-change update of the DIN 4108-2
		mode; -1 before the first. */
	double								m_DINVentilationUpdateTime;

private:
	/*! Time of the last setTime() whose climate work was done; NaN before. */
	double								m_lastClimateTime;
	/*! True once this run said that its room air passed saturation. */
	bool								m_saturationReported;
};

} // namespace MV

#endif // MV_MorvaneModelInterfaceH
