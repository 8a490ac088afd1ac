/*
 * Hands the Newton systems to SUNDIALS' SPBCGS module. init() checks the integrator, creates the
 * module's solver object and attaches it to CVODE, which then drives the iterations itself, so
 * setup() and solve() stay empty.
 */
#include "VELOX_LESBiCGStab.h"

#include <sunlinsol/sunlinsol_spbcgs.h>

#include <ZEP_Exception.h>

#include "VELOX_IntegratorSundialsCVODE.h"

namespace VELOX {

void LESBiCGStab::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					   JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESBiCGStab::init]";
	storeComponents(model, integrator, precond, jacobian, "LESBiCGStab", FUNC_ID);

	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode == nullptr)
		throw ZEP::Exception("Error initializing LESBiCGStab linear solver: Only 'IntegratorSundialsCVODE' is "
							 "currently supported.", FUNC_ID);

	const int side = cvodePreconditioningSide("LESBiCGStab", FUNC_ID);
	// SUNDIALS clones its work vectors from the state vector passed here, so the integrator must
	// already hold one of the right length when init() runs.
	SUNLinearSolver LS = SUNLinSol_SPBCGS(cvode->stateVector(), side, static_cast<int>(m_maxKrylovDim),
										  cvode->sunContext());
	attachToCVODE(cvode, LS, "CVSpbcg", FUNC_ID);
}


void LESBiCGStab::setup(const double *, const double *, const double *, double) {
}


void LESBiCGStab::solve(double *) {
}


std::size_t LESBiCGStab::serializationSize() const {
	throw ZEP::Exception("Currently, when generating FMUs with rollback capabilities, LESBiCGStab linear equation "
						 "system solver cannot be used.", "[LESBiCGStab::serializationSize]");
}

} // namespace VELOX
