#ifndef IntegratorTestModelsH
#define IntegratorTestModelsH

#include <string>
#include <vector>

#include <ZEP_MessageHandler.h>

#include <VELOX_ModelInterface.h>
#include <VELOX_ModelInterfaceADI.h>

/*! y' = -lambda*y for n unknowns (lambda = 0 gives all-zero derivatives), with
	test hooks that inject failures or non-finite derivatives after a given time. */
class DecayModel : public VELOX::ModelInterface {
public:
	DecayModel(unsigned int n, double lambda, double dt0, double y0 = 1.0);

	unsigned int n() const override { return m_n; }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return m_dt0; }
	double tEnd() const override { return 1e6; }
	CalculationResult setTime(double t) override;
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override;
	CalculationResult ydot(double * ydot) override;

	unsigned int			m_n;
	double					m_lambda;
	double					m_dt0;
	double					m_t = 0;
	std::vector<double>		m_y0;
	std::vector<double>		m_y;

	/*! From this time on ydot() returns m_failResult (when not success) ... */
	double					m_failAfter = 1e30;
	CalculationResult		m_failResult = CALCULATION_SUCCESS;
	/*! ... or writes m_badValue into every derivative (when m_useBadValue). */
	bool					m_useBadValue = false;
	double					m_badValue = 0;
	/*! setTime() fails with this result (test hook). */
	CalculationResult		m_setTimeResult = CALCULATION_SUCCESS;
	unsigned long			m_setYCalls = 0;
	unsigned long			m_ydotCalls = 0;
};


/*! 2-D diffusion on an nx x ny grid with m fields per element (Dirichlet value 0
	around the grid), split by direction for the ADI integrator: direction 0 holds
	the x-differences, direction 1 the y-differences; local terms (exchange k
	between fields 0 and 1, reaction -beta*u^3, linear source alpha*u) go half to
	each direction. Element e = i + nx*j owns the states e*m .. e*m + m - 1.
*/
class HeatEquation2DModel : public VELOX::ModelInterfaceADI {
public:
	HeatEquation2DModel(unsigned int nx, unsigned int ny, unsigned int m = 1);

	unsigned int n() const override { return m_nx*m_ny*m_m; }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return m_dt0; }
	double tEnd() const override { return 1e6; }
	CalculationResult setTime(double t) override { m_t = t; return CALCULATION_SUCCESS; }
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override;
	CalculationResult ydot(double * ydot) override;

	void setDirection(int direction) override { m_direction = direction; }
	int direction() const override { return m_direction; }
	const unsigned int * elementOrderX() const override { return m_orderX.data(); }
	const unsigned int * elementOrderY() const override { return m_orderY.data(); }
	int nElements() const override { return static_cast<int>(m_nx*m_ny); }
	int nEquationsPerElement() const override { return static_cast<int>(m_m); }

	/*! Initial state sin(pi x) sin(pi y) in field 0 (other fields: half of it). */
	void setSineInitialState();
	/*! Dense row-major Jacobian of the given direction's part (3: full) at y. */
	std::vector<double> analyticJacobian(int direction, const double * y) const;
	/*! Decay rate of the sine mode of the semi-discrete problem (field 0, m = 1, local terms 0). */
	double sineModeDecayRate() const;

	unsigned int			m_nx;
	unsigned int			m_ny;
	unsigned int			m_m;
	double					m_hx;
	double					m_hy;
	/*! Diffusivity per field in m2/s. */
	std::vector<double>		m_D;
	double					m_k = 0;
	double					m_beta = 0;
	double					m_alpha = 0;
	double					m_dt0 = 10;
	int						m_direction = 3;
	double					m_t = 0;
	std::vector<unsigned int>	m_orderX;
	std::vector<unsigned int>	m_orderY;
	std::vector<double>		m_y0;
	std::vector<double>		m_y;
	/*! setY() returns the unrecoverable code once t exceeds this (test hook). */
	double					m_abortAfter = 1e30;
	unsigned long			m_ydotCalls = 0;
};


/*! Records every message while it is the current handler; restores the
	built-in handler when destroyed. */
class CapturingMessageHandler : public ZEP::MessageHandler {
public:
	CapturingMessageHandler();
	~CapturingMessageHandler() override;
	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int verbosity) override;
	/*! Number of recorded messages containing the text. */
	int count(const std::string & text) const;

	std::vector<std::string>	m_messages;
};


/*! Turns the console output of the built-in handler down while it lives, so
	per-step detail messages do not flood (and slow) the test output. */
class QuietConsole {
public:
	QuietConsole();
	~QuietConsole();
private:
	int m_level;
};


/*! A fresh temporary directory, removed with its contents when destroyed. */
class TempDir {
public:
	TempDir();
	~TempDir();
	const std::string & path() const { return m_path; }
private:
	std::string m_path;
};

/*! Lines of a text file. */
std::vector<std::string> readLines(const std::string & file);

#endif // IntegratorTestModelsH
