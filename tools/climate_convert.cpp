// Writes climate files of the standard climate database (binary .kvb format) from
// measured climate data.
//
//   climate_convert epw <input.epw> <output.kvb> [<source> <comment>]
//       converts an EPW file with its own location texts, or with the source and comment
//       given.
//   climate_convert try <input.dat> <output.kvb> <city> <source> <comment>
//       converts a German test reference year (".dat") and replaces the reader's fixed
//       location texts: city, source and comment.
// A source or comment may name its text per language: "en:English text|de:Deutscher Text".

#include <iostream>
#include <string>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>

#include <ARO_ClimateDataLoader.h>

namespace {

int usage() {
	std::cerr << "Usage:\n"
				 "  climate_convert epw <input.epw> <output.kvb> [<source> <comment>]\n"
				 "  climate_convert try <input.dat> <output.kvb> <city> <source> <comment>\n";
	return 2;
}

} // namespace


int main(int argc, char * argv[]) {
	if (argc < 2)
		return usage();
	const std::string mode = argv[1];
	if (!((mode == "epw" && (argc == 4 || argc == 6)) || (mode == "try" && argc == 7)))
		return usage();
	const ZEP::Path output(argv[3]);
	try {
		ARO::ClimateDataLoader c;
		// the extension chooses the reader
		c.readClimateData(ZEP::Path(argv[2]), false);
		if (mode == "try") {
			c.m_city = argv[4];
			c.m_source = argv[5];
			c.m_comment = argv[6];
		}
		else if (argc == 6) {
			c.m_source = argv[4];
			c.m_comment = argv[5];
		}
		c.writeClimateDataZEP(output);

		// read back what was written, so a broken file is never committed
		ARO::ClimateDataLoader check;
		check.readClimateDataZEP(output, false);
		for (unsigned int k = 0; k < ARO::ClimateDataLoader::NUM_COMPONENTS; ++k)
			if (check.m_data[k].size() != 8760 || check.m_data[k] != c.m_data[k])
				throw ZEP::Exception("Written file does not hold the 8760 hourly values read.", "[climate_convert]");
		std::cout << output.str() << ": " << check.m_city << ", latitude " << check.m_latitude << ", longitude "
				  << check.m_longitude << ", elevation " << check.m_elevation << " m\n";
	}
	catch (ZEP::Exception & ex) {
		std::cerr << ex.msgStack() << std::endl;
		return 1;
	}
	return 0;
}
