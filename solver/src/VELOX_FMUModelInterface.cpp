/*
 * Gives the variable access and communication interval hooks do-nothing defaults, so that a model
 * overrides just those it needs.
 */
#include "VELOX_FMUModelInterface.h"

namespace VELOX {

FMUModelInterface::~FMUModelInterface() {
}

void FMUModelInterface::setReal(int, double) {
}

void FMUModelInterface::setInteger(int, int) {
}

void FMUModelInterface::setString(int, const char *) {
}

void FMUModelInterface::setBoolean(int, bool) {
}

void FMUModelInterface::getReal(int, double &) {
}

void FMUModelInterface::getInteger(int, int &) {
}

void FMUModelInterface::getString(int, const char * & value) {
	// Static storage keeps the pointer valid after the call.
	static const char * const EMPTY = "";
	value = EMPTY;
}

void FMUModelInterface::getBoolean(int, bool &) {
}

void FMUModelInterface::startCommunicationInterval(double, bool) {
}

void FMUModelInterface::completeCommunicationInterval() {
}

} // namespace VELOX
