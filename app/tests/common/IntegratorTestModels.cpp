/*
 * Small ODE models with known solutions or Jacobians feed an integrator, and a few scope guards
 * tame its messages and files. The derivatives come from the stored time and state, so setTime()
 * and setY() must run before ydot(). The failure hooks compare the stored time with a threshold
 * and thus act only once setTime() has moved past it. Two of the guards change the process-wide
 * message handler when created and reset it when destroyed, so their lifetimes should nest.
 */
#include "IntegratorTestModels.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <ZEP_MessageHandlerRegistry.h>

namespace {
const double PI = 3.14159265358979323846;
}

// --- DecayModel ---

DecayModel::DecayModel(unsigned int n, double lambda, double dt0, double y0) :
	m_n(n), m_lambda(lambda), m_dt0(dt0), m_y0(n, y0), m_y(n, y0)
{
	// distinct values per unknown, so mixed-up components show
	for (unsigned int i = 0; i < n; ++i)
		m_y0[i] = m_y[i] = y0 * (1 + i);
}


VELOX::ModelInterface::CalculationResult DecayModel::setTime(double t) {
	// A failing call leaves m_t at its old value, so ydot() keeps judging its hooks by the last
	// accepted time.
	if (m_setTimeResult != CALCULATION_SUCCESS)
		return m_setTimeResult;
	m_t = t;
	return CALCULATION_SUCCESS;
}


VELOX::ModelInterface::CalculationResult DecayModel::setY(const double * y) {
	++m_setYCalls;
	for (unsigned int i = 0; i < m_n; ++i)
		m_y[i] = y[i];
	return CALCULATION_SUCCESS;
}


VELOX::ModelInterface::CalculationResult DecayModel::ydot(double * ydot) {
	++m_ydotCalls;
	// The comparison is strict: with m_failAfter = 5, a call at t = 5 still gives regular
	// derivatives. A failure code takes precedence over the bad value when both are set.
	if (m_t > m_failAfter) {
		if (m_failResult != CALCULATION_SUCCESS)
			return m_failResult;
		if (m_useBadValue) {
			for (unsigned int i = 0; i < m_n; ++i)
				ydot[i] = m_badValue;
			// Success is reported on purpose of the hook: only the values in ydot tell the caller
			// that something is wrong.
			return CALCULATION_SUCCESS;
		}
	}
	for (unsigned int i = 0; i < m_n; ++i)
		ydot[i] = -m_lambda * m_y[i];
	return CALCULATION_SUCCESS;
}


// --- HeatEquation2DModel ---

HeatEquation2DModel::HeatEquation2DModel(unsigned int nx, unsigned int ny, unsigned int m) :
	m_nx(nx), m_ny(ny), m_m(m),
	m_hx(1.0 / (nx + 1)), m_hy(1.0 / (ny + 1)),
	m_D(m, 1e-5),
	m_y0(nx*ny*m, 0.0), m_y(nx*ny*m, 0.0)
{
	// Both lists hold element numbers in visiting order, x running fastest in the first and y in
	// the second. For nx = 3, ny = 2 they are 0 1 2 3 4 5 and 0 3 1 4 2 5.
	for (unsigned int j = 0; j < ny; ++j)
		for (unsigned int i = 0; i < nx; ++i)
			m_orderX.push_back(i + nx*j);
	for (unsigned int i = 0; i < nx; ++i)
		for (unsigned int j = 0; j < ny; ++j)
			m_orderY.push_back(i + nx*j);
}


void HeatEquation2DModel::setSineInitialState() {
	for (unsigned int j = 0; j < m_ny; ++j)
		for (unsigned int i = 0; i < m_nx; ++i) {
			// Index i lies at (i + 1)*m_hx, because the boundary points are not stored: nx = 3
			// gives 0.25, 0.5 and 0.75, and the sine vanishes at 0 and 1.
			const double v = std::sin(PI * (i + 1) * m_hx) * std::sin(PI * (j + 1) * m_hy);
			for (unsigned int c = 0; c < m_m; ++c)
				m_y0[(i + m_nx*j)*m_m + c] = (c == 0) ? v : 0.5 * v;
		}
	m_y = m_y0;
}


// On the sine mode the second difference only multiplies by -4/h² sin²(pi h/2), which gives the
// exact rate for the grid rather than for the continuous equation. For a 1 x 1 grid, h = 0.5 gives
// 8 per direction, so 1.6e-4 with D = 1e-5.
double HeatEquation2DModel::sineModeDecayRate() const {
	const double sx = std::sin(PI * m_hx / 2);
	const double sy = std::sin(PI * m_hy / 2);
	return m_D[0] * (4 / (m_hx*m_hx) * sx*sx + 4 / (m_hy*m_hy) * sy*sy);
}


VELOX::ModelInterface::CalculationResult HeatEquation2DModel::setY(const double * y) {
	if (m_t > m_abortAfter)
		return CALCULATION_UNRECOVERABLE_ERROR;
	for (std::size_t i = 0; i < m_y.size(); ++i)
		m_y[i] = y[i];
	return CALCULATION_SUCCESS;
}


VELOX::ModelInterface::CalculationResult HeatEquation2DModel::ydot(double * ydot) {
	++m_ydotCalls;
	const bool withX = (m_direction != 1);
	const bool withY = (m_direction != 0);
	// Directions 0 and 1 each take half of the local terms, so their two results add up to the
	// full derivative that any other direction value gives.
	const double localShare = (m_direction == 0 || m_direction == 1) ? 0.5 : 1.0;
	const unsigned int m = m_m;
	for (unsigned int j = 0; j < m_ny; ++j)
		for (unsigned int i = 0; i < m_nx; ++i) {
			const unsigned int e = i + m_nx*j;
			for (unsigned int c = 0; c < m; ++c) {
				const double u = m_y[e*m + c];
				double f = 0;
				if (withX) {
					// A neighbour outside the grid counts as the boundary value 0. Without the
					// check, i = 0 would read the last element of the previous row.
					const double uw = (i > 0) ? m_y[(e - 1)*m + c] : 0.0;
					const double ue = (i + 1 < m_nx) ? m_y[(e + 1)*m + c] : 0.0;
					f += m_D[c] / (m_hx*m_hx) * (uw - 2*u + ue);
				}
				if (withY) {
					const double us = (j > 0) ? m_y[(e - m_nx)*m + c] : 0.0;
					const double un = (j + 1 < m_ny) ? m_y[(e + m_nx)*m + c] : 0.0;
					f += m_D[c] / (m_hy*m_hy) * (us - 2*u + un);
				}
				double local = m_alpha * u - m_beta * u*u*u;
				if (m >= 2 && c < 2) {
					// 1 - c swaps fields 0 and 1, so what one gains the other loses; further
					// fields take no part in the exchange.
					const double other = m_y[e*m + (1 - c)];
					local += m_k * (other - u);
				}
				ydot[e*m + c] = f + localShare * local;
			}
		}
	return CALCULATION_SUCCESS;
}


// Differentiates ydot() by hand, term by term, so a change to either must be made in both. It
// depends on the arguments direction and y, not on m_direction and m_y.
std::vector<double> HeatEquation2DModel::analyticJacobian(int direction, const double * y) const {
	const unsigned int N = n();
	const unsigned int m = m_m;
	std::vector<double> J(static_cast<std::size_t>(N)*N, 0.0);
	auto at = [&](unsigned int r, unsigned int c) -> double & { return J[static_cast<std::size_t>(r)*N + c]; };
	const bool withX = (direction != 1);
	const bool withY = (direction != 0);
	const double localShare = (direction == 0 || direction == 1) ? 0.5 : 1.0;
	for (unsigned int j = 0; j < m_ny; ++j)
		for (unsigned int i = 0; i < m_nx; ++i) {
			const unsigned int e = i + m_nx*j;
			for (unsigned int c = 0; c < m; ++c) {
				const unsigned int r = e*m + c;
				if (withX) {
					const double g = m_D[c] / (m_hx*m_hx);
					at(r, r) += -2*g;
					if (i > 0) at(r, (e - 1)*m + c) += g;
					if (i + 1 < m_nx) at(r, (e + 1)*m + c) += g;
				}
				if (withY) {
					const double g = m_D[c] / (m_hy*m_hy);
					at(r, r) += -2*g;
					if (j > 0) at(r, (e - m_nx)*m + c) += g;
					if (j + 1 < m_ny) at(r, (e + m_nx)*m + c) += g;
				}
				const double u = y[r];
				// Derivative of alpha*u - beta*u³: alpha = 1, beta = 2, u = 1 gives -5, or -2.5
				// for a single direction.
				at(r, r) += localShare * (m_alpha - 3*m_beta*u*u);
				if (m >= 2 && c < 2) {
					at(r, r) += -localShare * m_k;
					at(r, e*m + (1 - c)) += localShare * m_k;
				}
			}
		}
	return J;
}


// --- CapturingMessageHandler ---

CapturingMessageHandler::CapturingMessageHandler() {
	setConsoleVerbosityLevel(4);
	ZEP::MessageHandlerRegistry::instance().setMessageHandler(this);
}


CapturingMessageHandler::~CapturingMessageHandler() {
	// This installs the built-in handler, not the one that was current before, so captures should
	// not be nested.
	ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler();
}


void CapturingMessageHandler::msg(const std::string & message, ZEP::msg_type_t, const char *, int) {
	m_messages.push_back(message);
}


int CapturingMessageHandler::count(const std::string & text) const {
	int n = 0;
	// Counts messages, not occurrences: a message that holds the text twice adds one.
	for (const std::string & s : m_messages)
		if (s.find(text) != std::string::npos)
			++n;
	return n;
}


// --- QuietConsole ---

QuietConsole::QuietConsole() {
	ZEP::MessageHandler * h = ZEP::MessageHandlerRegistry::instance().messageHandler();
	m_level = h->consoleVerbosityLevel();
	h->setConsoleVerbosityLevel(0);
}


QuietConsole::~QuietConsole() {
	// The level goes to the handler current now, which must be the one it was read from.
	ZEP::MessageHandlerRegistry::instance().messageHandler()->setConsoleVerbosityLevel(m_level);
}


// --- TempDir ---

TempDir::TempDir() {
	std::string pattern = (std::filesystem::temp_directory_path() / "mv_integrators_XXXXXX").string();
	// mkdtemp() overwrites the six X in place, which is why pattern is a writable string and holds
	// the real path afterwards.
	if (mkdtemp(pattern.data()) == nullptr)
		throw std::runtime_error("cannot create a temporary directory");
	m_path = pattern;
}


TempDir::~TempDir() {
	std::error_code ec;
	// The overload with an error code reports a failed removal without throwing, as a destructor
	// must not throw.
	std::filesystem::remove_all(m_path, ec);
}


std::vector<std::string> readLines(const std::string & file) {
	std::vector<std::string> lines;
	std::ifstream in(file);
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}
