// Text readers of the base library: CSV tables (kept and row by row), numbers,
// value lists, units and unit tables, parameters, splines, colours, paths and
// time texts. The first byte picks the reader, the rest is its input.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <ZEP_CSVReader.h>
#include <ZEP_Color.h>
#include <ZEP_Exception.h>
#include <ZEP_LinearSpline.h>
#include <ZEP_Parameter.h>
#include <ZEP_Path.h>
#include <ZEP_StringUtils.h>
#include <ZEP_Time.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitList.h>
#include <ZEP_UnitVector.h>

#include "FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	if (size == 0)
		return 0;
	const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
	try {
		switch (data[0] % 10) {
			case 0 : {
				ZEP::CSVReader r;
				r.m_separator = (data[0] & 0x10) ? ',' : '\t';
				r.parse(text, false, true, (data[0] & 0x20) != 0);
				for (unsigned int c = 0; c < r.m_columnCount && c < 4; ++c)
					r.colData(c);
			} break;
			case 1 : {
				ZEP::CSVReader r;
				r.m_separator = (data[0] & 0x10) ? ',' : '\t';
				std::size_t rows = 0;
				r.parseRows(text, true, [&](const std::vector<double> & v, unsigned int) { rows += v.size(); });
			} break;
			case 2 : {
				ZEP::string2val<double>(text);
				ZEP::string2val<int>(text);
				ZEP::string2val<unsigned int>(text);
				ZEP::string2val<bool>(text);
			} break;
			case 3 : {
				std::vector<double> v;
				ZEP::string2valueVector(text, v);
				ZEP::UnitVector uv;
				uv.read(text, (data[0] & 0x10) != 0);
			} break;
			case 4 : {
				ZEP::Unit u(text);
				ZEP::Unit si("m");
				double value = 1.5;
				ZEP::UnitList::convert(u, si, value);
			} break;
			case 5 : {
				// a unit table read from the text, then the built-in one again
				try {
					ZEP::UnitList::instance().read(text, true);
				}
				catch (ZEP::Exception &) {}
				ZEP::UnitList::instance().read_default();
			} break;
			case 6 : {
				std::istringstream in(text);
				ZEP::Parameter p;
				p.read(in, (data[0] & 0x10) != 0);
				ZEP::Parameter q;
				q.set("x", text);
			} break;
			case 7 : {
				const std::size_t half = text.find('|');
				ZEP::LinearSpline s;
				s.read(text.substr(0, half), half == std::string::npos ? std::string() : text.substr(half + 1));
				std::string err;
				if (s.makeSpline(err))
					s.value(0.5);
				ZEP::Color c;
				c.read(text);
				ZEP::Color::fromHtml(text);
			} break;
			case 8 : {
				ZEP::Path p(text);
				p.isAbsolute();
				p.filename();
				p.extension();
				std::map<std::string, ZEP::Path> ph = { { "Project Directory", ZEP::Path("/tmp/p") } };
				p.withReplacedPlaceholders(ph);
				ZEP::Path::replaceInvalidPathChars(text);
			} break;
			case 9 : {
				const std::size_t sep = text.find('\n');
				const std::string format = text.substr(0, sep);
				const std::string value = sep == std::string::npos ? std::string() : text.substr(sep + 1);
				ZEP::Time::fromString(value, ZEP::Time::formatInfo(format), (data[0] & 0x10) != 0);
				ZEP::Time::fromDateTimeFormat(text);
				ZEP::Time::fromTOY(text, static_cast<ZEP::Time::TOYFormat>((data[0] >> 4) % 5));
			} break;
		}
	}
	// only the readers' own errors are expected; anything else is a finding
	catch (ZEP::Exception &) {}
	return 0;
}
