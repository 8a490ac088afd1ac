#ifndef ClimateGuiTestFilesH
#define ClimateGuiTestFilesH

#include <QString>

namespace climateguitest {

/*! Writes a small binary climate file (all series 1.0); without short-wave data the radiation
	series are zero, without long-wave data the long-wave series is zero. */
void writeClimateFile(const QString & path, bool shortwave, bool longwave);

} // namespace climateguitest

#endif // ClimateGuiTestFilesH
