#ifndef HeatConductionModelH
#define HeatConductionModelH

#include <vector>

#include <VELOX_ModelInterface.h>

/*! 1-D transient heat conduction through a wall of n finite-volume cells.
	Outside surface: convection to an outdoor temperature with a daily and a
	yearly swing; inside surface: convection to a constant room temperature.
	The Jacobian is tridiagonal, so the model serves dense, band and sparse
	solvers alike. Test hooks inject recoverable or unrecoverable errors.
*/
class HeatConductionModel : public VELOX::ModelInterface {
public:
	explicit HeatConductionModel(unsigned int n = 200, double tEnd = 10 * 86400.0);

	unsigned int n() const override { return m_n; }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 10; }
	double tEnd() const override { return m_tEnd; }
	CalculationResult setTime(double t) override;
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override;
	CalculationResult ydot(double * ydot) override;

	VELOX::LESInterface * lesInterface() override { return m_les; }
	VELOX::JacobianInterface * jacobianInterface() override { return m_jac; }
	VELOX::IntegratorInterface * integratorInterface() override { return m_integrator; }

	/*! Outdoor air temperature at time t in C. */
	static double outsideTemperature(double t);

	/*! Tridiagonal CSR pattern (diagonal included) of the model's Jacobian. */
	void pattern(std::vector<unsigned int> & ia, std::vector<unsigned int> & ja) const;

	unsigned int					m_n;
	double							m_tEnd;
	double							m_dx;
	double							m_lambda;
	double							m_rhoC;
	double							m_hOut;
	double							m_hIn;
	double							m_tIn;

	double							m_t;
	std::vector<double>				m_y0;
	std::vector<double>				m_y;

	/*! ydot() reports a recoverable error this many times once t > m_failAfterTime. */
	int								m_recoverableErrors;
	double							m_failAfterTime;
	/*! setY() reports an unrecoverable error once t > m_abortAfterTime (when > 0). */
	double							m_abortAfterTime;
	unsigned long					m_ydotCalls;

	VELOX::LESInterface				*m_les = nullptr;
	VELOX::JacobianInterface		*m_jac = nullptr;
	VELOX::IntegratorInterface		*m_integrator = nullptr;
};


/*! y' = A·y with a dense constant matrix A (row-major input), for analytic checks. */
class LinearTestModel : public VELOX::ModelInterface {
public:
	LinearTestModel(unsigned int n, const std::vector<double> & rowMajorA, const std::vector<double> & y0,
					double tEnd);

	unsigned int n() const override { return m_n; }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 1e-6; }
	double tEnd() const override { return m_tEnd; }
	CalculationResult setTime(double t) override { m_t = t; return CALCULATION_SUCCESS; }
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override;
	CalculationResult ydot(double * ydot) override;

	/*! CSR pattern of the non-zeros of A plus the diagonal. */
	void pattern(std::vector<unsigned int> & ia, std::vector<unsigned int> & ja) const;

	unsigned int			m_n;
	std::vector<double>		m_A;
	std::vector<double>		m_y0;
	std::vector<double>		m_y;
	double					m_tEnd;
	double					m_t = 0;
	/*! Result returned by setY()/ydot() from now on (test hook). */
	CalculationResult		m_forcedSetYResult = CALCULATION_SUCCESS;
	CalculationResult		m_forcedYdotResult = CALCULATION_SUCCESS;
	unsigned long			m_ydotCalls = 0;
};

#endif // HeatConductionModelH
