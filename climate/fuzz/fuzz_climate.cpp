// Climate data readers: the binary format from a stream, and the text formats,
// single-series files, location descriptions and station tables from a file. The
// first byte picks the reader, the rest is the file.
#include <sstream>
#include <string>
#include <vector>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitList.h>

#include <ARO_ClimateDataLoader.h>

#include "FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	if (size == 0)
		return 0;
	const bool headerOnly = (data[0] & 0x80) != 0;
	const std::uint8_t * body = data + 1;
	const std::size_t n = size - 1;
	ARO::ClimateDataLoader c;
	std::vector<double> t, v;
	std::string comment, quantity, err;
	ZEP::Unit unit;
	try {
		switch (data[0] % 8) {
			case 0 : {
				std::istringstream in(std::string(reinterpret_cast<const char *>(body), n),
									  std::ios_base::in | std::ios_base::binary);
				c.readClimateDataZEP(in, headerOnly);
			} break;
			case 1 : c.readClimateDataEPW(ZEP::Path(fuzz::writeFile("c.epw", body, n)), headerOnly); break;
			case 2 : c.readClimateDataWAC(ZEP::Path(fuzz::writeFile("c.wac", body, n)), headerOnly); break;
			case 3 : c.readClimateDataBBSRDat(ZEP::Path(fuzz::writeFile("c.dat", body, n)), headerOnly); break;
			case 4 :
				ARO::ClimateDataLoader::readKVDFile(ZEP::Path(fuzz::writeFile("c.kvd", body, n)), t, v, comment,
													quantity, unit, err);
				break;
			case 5 :
				ARO::ClimateDataLoader::readCSVFile(ZEP::Path(fuzz::writeFile(headerOnly ? "c.tsv" : "c.csv", body, n)),
													t, v, quantity, unit, err);
				break;
			case 6 : c.readDescriptionKVD(ZEP::Path(fuzz::writeFile("Description.xml", body, n))); break;
			case 7 : c.fillWMOCodeFromMLID(ZEP::Path(fuzz::writeFile("mlid.csv", body, n))); break;
		}
		// the program interpolates whatever a reader accepted
		if (!c.m_data[0].empty()) {
			c.updateCheckBits();
			c.setTime(2015, 3600.5);
			c.setTime(2016, 31535999.0);
		}
	}
	catch (ZEP::Exception &) {}
	return 0;
}
