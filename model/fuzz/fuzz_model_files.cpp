// Files a project refers to: the structural shading factor table, the construction
// files of the hygrothermal export, and the KVD file of an annual schedule. The first
// byte picks the reader (and for the shading table its column), the rest is the file.
#include <string>

#include <QString>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>
#include <ZEP_UnitList.h>

#include <MV_Schedule.h>
#include <MV_StructuralShading.h>
#include <VARNEL_ConstructionType.h>

#define FUZZ_QUIET_QT
#include "FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	if (size == 0)
		return 0;
	try {
		switch (data[0] % 3) {
			case 0 : {
				fuzz::writeFile("shade.tsv", data + 1, size - 1);
				MV::StructuralShading s;
				s.m_shadingFileName = QString("shade.tsv?%1").arg((data[0] >> 2) % 4);
				s.updateAll(ZEP::Path(fuzz::workDir()), nullptr);
				if (s.hasValues())
					s.zF(1800);
			} break;
			case 1 : {
				VARNEL_LIGHT::ConstructionType ct;
				ct.readXML(fuzz::writeFile("Wall_1.vrp", data + 1, size - 1));
			} break;
			case 2 : {
				MV::Schedule s;
				s.m_type = MV::Schedule::ANNUAL;
				s.m_annualScheduleKVD = fuzz::writeFile("schedule.kvd", data + 1, size - 1);
				s.readAnnualScheduleKVD();
				s.value(100, 1);
			} break;
		}
	}
	catch (ZEP::Exception &) {}
	return 0;
}
