/*
 * Builds a year of constant hourly data in memory, zeroes the series that are to count as absent,
 * and writes the file.
 */
#include "ClimateGuiTestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <ARO_ClimateDataLoader.h>
#include <ZEP_Path.h>

namespace climateguitest {

void writeClimateFile(const QString & path, bool shortwave, bool longwave) {
	ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
	ARO::ClimateDataLoader loader;
	loader.m_city = "Testcity";
	// 8760 values are the 365 times 24 hours of one year.
	for (int c = 0; c < 9; ++c)
		loader.m_data[c].assign(8760, 1.0);
	if (!shortwave) {
		loader.m_data[2].assign(8760, 0.0);
		loader.m_data[3].assign(8760, 0.0);
	}
	if (!longwave)
		loader.m_data[6].assign(8760, 0.0);
	loader.writeClimateDataZEP(ZEP::Path(path.toStdString()));
	ASSERT_TRUE(QFileInfo(path).isFile());
}

} // namespace climateguitest
