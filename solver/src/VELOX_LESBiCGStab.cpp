#include "VELOX_LESBiCGStab.h"

#include <cvode/cvode_ls.h>
#include <sunlinsol/sunlinsol_spbcgs.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_PrecondInterface.h"

namespace VELOX {

void LESBiCGStab::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					   JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESBiCGStab::init]";
	m_integrator = integrator;
	m_model = model;
	m_precond = precond;
	m_jacobian = jacobian;

	if (precond == nullptr)
		ZEP::ZEP_Message("No Preconditioner is set for LESBiCGStab linear equation solver.", ZEP::MT_WARNING,
						 FUNC_ID, -1);

	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode == nullptr)
		throw ZEP::Exception("Error initializing LESBiCGStab linear solver: Only 'IntegratorSundialsCVODE' is "
							 "currently supported.", FUNC_ID);

	int side = jacobian != nullptr ? SUN_PREC_LEFT : SUN_PREC_NONE;
	if (precond != nullptr) {
		switch (static_cast<int>(precond->preconditionerType())) {
			case PrecondInterface::PRECOND_LEFT:	side = SUN_PREC_LEFT; break;
			case PrecondInterface::PRECOND_RIGHT:	side = SUN_PREC_RIGHT; break;
			case PrecondInterface::PRECOND_BOTH:	side = SUN_PREC_BOTH; break;
			case PrecondInterface::PRECOND_NONE:
				throw ZEP::Exception("Error initialising preconditioner for LESBiCGStab linear equation solver: "
									 "Preconditioner attribute 'Left', 'Right' or 'Both is enforced.", FUNC_ID);
			default: break;
		}
	}

	int r = CVLS_MEM_FAIL;
	SUNLinearSolver LS = SUNLinSol_SPBCGS(cvode->stateVector(), side, static_cast<int>(m_maxKrylovDim),
										  cvode->sunContext());
	if (LS != nullptr)
		r = cvode->attachLinearSolver(nullptr, LS);
	if (r == CVLS_SUCCESS) {
		if (m_linIterConvCoeff != 0) {
			ZEP::ZEP_Message(ZEP::FormatString("Setting EpsLin (eplifac,linIterConvCoeff) to %1.\n")
							 .arg(m_linIterConvCoeff), ZEP::MT_PROGRESS, FUNC_ID, 1);
			CVodeSetEpsLin(cvode->cvodeMem(), m_linIterConvCoeff);
		}
		return;
	}
	if (r == CVLS_MEM_FAIL)
		ZEP::ZEP_Message("CVSpbcg memory initialization error (problem too large?)", ZEP::MT_ERROR, FUNC_ID, -1);
	else if (r == CVLS_ILL_INPUT)
		ZEP::ZEP_Message("CVSpbcg init error (wrong input?)", ZEP::MT_ERROR, FUNC_ID, -1);
	else
		ZEP::ZEP_Message("CVSpbcg init error", ZEP::MT_ERROR, FUNC_ID, -1);
	throw ZEP::Exception("Error initializing linear equation solver.", FUNC_ID);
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
