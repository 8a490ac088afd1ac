/*
 * Reads the unit table from text, finds rows by name or id and converts values between units of
 * one family. A family is a base unit with the units derived from it; readLines() stores it as
 * consecutive rows, base first, and a row's id is its position. convert() asks relate_units() for
 * one operation and factor, and hands logarithmic and square root units to convert_special(),
 * which goes through the base unit. That step depends on the cached special ids, so these must be
 * renewed whenever the rows change. The remaining methods select units or derive the unit of an
 * integral from the spelling of base unit names.
 */
#include "ZEP_UnitList.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <locale>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "ZEP_Exception.h"
#include "ZEP_FileUtils.h"
#include "ZEP_FormatString.h"
#include "ZEP_Path.h"
#include "ZEP_StringUtils.h"
#include "ZEP_math.h"

namespace ZEP {

namespace {

/*! Lower-case litre spellings that are accepted for the upper-case units. */
std::map<std::string, std::string> & aliasTable() {
	// One table shared by all lists, built at the first call, so it exists even when a lookup runs
	// during static initialisation.
	static std::map<std::string, std::string> aliases;
	return aliases;
}

/*! Names of the special units, in the order of UnitList::SpecialUnit. */
const char * const SPECIAL_UNIT_NAMES[UnitList::NUM_SU] = {
	"log(kg/m3)",
	"log(g/m3)",
	"log(mg/m3)",
	"log(µg/m3)",
	"sqrt(s)",
	"sqrt(h)"
};

/*! True when str ends with suffix and is longer than it. */
bool endsWithProper(const std::string & str, const std::string & suffix) {
	// The length test comes first: it keeps the subtraction from wrapping around and guarantees
	// that something is left once the suffix is cut off.
	return str.size() > suffix.size() && str.compare(str.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/*! Throws the "cannot combine" failure of relate_units. */
[[noreturn]] void throwRelateError(const char * prefix, const UnitData * src, const UnitData * target) {
	// Being [[noreturn]], it ends a switch branch in relate_units() just as a return does.
	throw Exception(std::string(prefix) + src->m_name + "] to [" + target->m_name + "] )!", "[UnitList::relate_units]");
}

} // namespace


UnitList & UnitList::instance() {
	// Built at the first call. Code run by the constructor must not come back here, so reading
	// works on UnitData rows and not on Unit, whose constructors call instance().
	static UnitList list;
	return list;
}


UnitList::UnitList() {
	for (unsigned int & id : m_specialIds)
		id = INVALID_ID;
	read_default();
	std::map<std::string, std::string> & aliases = aliasTable();
	aliases.clear();
	aliases["l/m2s"] = "L/m2s";
	aliases["l/m2h"] = "L/m2h";
	aliases["l/m2d"] = "L/m2d";
	aliases["l/m3s"] = "L/m3s";
	aliases["l/m3h"] = "L/m3h";
}


bool UnitList::read_default() {
	std::istringstream in(DEFAULT_UNITS);
	return read(in, true);
}


bool UnitList::read(std::istream & in, bool overwrite) {
	if (overwrite) {
		// The stream is tested before clear(), so one that already failed leaves the old rows in
		// place.
		if (in.fail())
			return false;
		clear();
	}
	else {
		// Without overwrite a filled table counts as success and the stream is not touched.
		if (!empty())
			return true;
		if (in.fail())
			return false;
	}
	try {
		readLines(in);
	}
	catch (...) {
		// rows read before the failure stay, so the cache must follow them
		updateSpecialIds();
		throw;
	}
	updateSpecialIds();
	return !empty();
}


// Each line holds a base unit followed by triples of operation, factor and name. With "s / 60 min
// / 3600 h" as the first line, s becomes row 0, min row 1 and h row 2, all with base id 0; 120 s
// are then 120/60 = 2 min. The set of names spans all lines, so a name may occur only once in the
// whole text.
void UnitList::readLines(std::istream & in) {
	std::set<std::string> names;
	std::string line;
	while (std::getline(in, line)) {
		std::istringstream lineStrm(line);
		// Factors are written with a decimal point, whatever the global locale says.
		lineStrm.imbue(std::locale::classic());
		std::string baseName;
		if (!(lineStrm >> baseName))
			continue;
		if (!names.insert(baseName).second)
			throw Exception(FormatString("Duplicate unit '%1' defined.").arg(baseName), "[UnitList::read]");
		// The id is taken before the row is added, so it equals the position the row is about to
		// get. retrieve() by id relies on this.
		const unsigned int baseId = static_cast<unsigned int>(size());
		std::unique_ptr<UnitData> base(new UnitData(baseId, baseName, baseId, 1, 0));
		add(std::move(base));

		for (;;) {
			char opChar;
			double factor;
			std::string name;
			// The first incomplete triple ends the line without an error. Special units need a
			// factor too, although it is not used.
			if (!(lineStrm >> opChar) || !(lineStrm >> factor) || !(lineStrm >> name))
				break;
			int op = 0;
			switch (opChar) {
				case '+' : op = 1; break;
				case '-' : op = 2; break;
				case '*' : op = 3; break;
				case '/' : op = 4; break;
				case '%' : op = 5; break;
				// Also takes the "|" that write() puts out for operation 0.
				default  : op = 0;
			}
			if (!names.insert(name).second)
				throw Exception(FormatString("Duplicate unit '%1' defined.").arg(name), "[UnitList::read]");
			std::unique_ptr<UnitData> row(new UnitData(static_cast<unsigned int>(size()), name, baseId, factor, op));
			add(std::move(row));
		}
	}
}


bool UnitList::read(const std::string & data, bool overwrite) {
	std::string text(data);
	for (char & c : text)
		if (c == ';')
			c = '\n';
	std::istringstream in(text);
	return read(in, overwrite);
}


bool UnitList::read_file(const std::string & fname, bool overwrite) {
	std::ifstream in;
	open_ifstream(in, Path(fname), std::ios_base::in);
	return read(in, overwrite);
}


bool UnitList::write(const std::string & fname, int * errorNumber) const {
	// Error number 0 tells an empty table apart from a failed file operation.
	if (empty()) {
		if (errorNumber != nullptr)
			*errorNumber = 0;
		return false;
	}
	// the whole table first: a failed write never leaves a truncated table
	std::ostringstream out;
	out.imbue(std::locale::classic());
	unsigned int lastBase = 0;
	bool first = true;
	for (const UnitData * row : *this) {
		// A change of base id starts a new line, which needs each family to be contiguous with its
		// base first, because only the name of the first row is written. The flag is needed as the
		// first family usually has base id 0, the start value of lastBase.
		if (first || row->m_baseUnit != lastBase) {
			if (!first)
				out << '\n';
			out << std::left << std::setw(10) << row->m_name << "   ";
			first = false;
			lastBase = row->m_baseUnit;
			continue;
		}
		std::ostringstream item;
		item.imbue(std::locale::classic());
		switch (row->m_operation) {
			case 1 : item << "+ "; break;
			case 2 : item << "- "; break;
			case 3 : item << "* "; break;
			case 4 : item << "/ "; break;
			case 5 : item << "% "; break;
			default: item << "| ";
		}
		item << row->m_factor << ' ' << row->m_name << ' ';
		// The width only pads. The blank at the end of the item still separates entries longer
		// than 20 characters.
		out << std::left << std::setw(20) << item.str();
	}
	out << '\n';
	return write_string_to_file(fname, out.str(), errorNumber);
}


const UnitData * UnitList::retrieve(const std::string & name) const {
	// An alias is replaced by its table spelling before the search, so "l/m2s" finds the row
	// "L/m2s". Other names must match exactly; a miss gives null, not an exception.
	const std::map<std::string, std::string> & aliases = aliasTable();
	std::map<std::string, std::string>::const_iterator it = aliases.find(name);
	const std::string & searchName = (it != aliases.end()) ? it->second : name;
	for (const UnitData * row : *this)
		if (row->m_name == searchName)
			return row;
	return nullptr;
}


const UnitData * UnitList::retrieve(unsigned int id) const {
	if (id < size())
		return (*this)[id];
	std::ostringstream msg;
	// The cast to int makes an empty table report "0..-1" instead of a huge unsigned number.
	msg << "[UnitList::retrieve]  Unit index " << id << " out of range 0.." << (static_cast<int>(size()) - 1) << "!";
	throw Exception(msg.str(), "[UnitList::retrieve]");
}


// Undoes the source operation and applies the target's, folded into one step. Subtraction becomes
// adding a negative number and division becomes multiplying by the reciprocal, so op is only ever
// 0, 1, 3 or 5. From min (base / 60) to h (base / 3600) the factor is 60/3600, which turns 120 min
// into 2 h.
void UnitList::relate_units(const UnitData * src, const UnitData * target, double & fact, unsigned int & op) const {
	op = 0;
	if (src->m_id == target->m_id) {
		fact = 1;
		return;
	}
	if (src->m_baseUnit != target->m_baseUnit)
		throw Exception("Can't relate unit [" + src->m_name + "] to [" + target->m_name + "]!", "[UnitList::relate_units]");
	// No single factor describes these units; code 5 tells convert() to call convert_special().
	if (src->m_operation == 5 || target->m_operation == 5) {
		fact = 1;
		op = 5;
		return;
	}
	const double fs = src->m_factor;
	const double ft = target->m_factor;
	const int tOp = (target->m_operation >= 0 && target->m_operation <= 4) ? target->m_operation : 0;
	const char * const DIV_ZERO = "Div by zero! (tried to convert [";
	const char * const NO_OFFSET = "+ and - operations not allowed when using * and / operations! (tried to convert [";
	const char * const NO_FACTOR = "* and / operations not allowed when using + and - operations! (tried to convert [";
	// Offsets and factors cannot be merged into one operation, so mixed pairs throw. Every inner
	// branch returns or throws, hence no break between the outer cases.
	switch (src->m_operation) {
		case 1 : // source = base + fs
			switch (tOp) {
				case 0 : fact = -fs; op = 1; return;
				case 1 : fact = (-fs) + ft; op = 1; return;
				case 2 : fact = (-fs) - ft; op = 1; return;
				default: throwRelateError(NO_FACTOR, src, target);
			}
		case 2 : // source = base - fs
			// With fs = 273.15 and the base unit as target, 20 becomes 20 + 273.15 = 293.15.
			switch (tOp) {
				case 0 : fact = fs; op = 1; return;
				case 1 : fact = fs + ft; op = 1; return;
				case 2 : fact = fs - ft; op = 1; return;
				default: throwRelateError(NO_FACTOR, src, target);
			}
		case 3 : // source = base * fs
			if (fs == 0)
				throwRelateError(DIV_ZERO, src, target);
			switch (tOp) {
				case 0 : fact = 1/fs; op = 3; return;
				case 3 : fact = (1/fs)*ft; op = 3; return;
				case 4 :
					if (ft == 0)
						throwRelateError(DIV_ZERO, src, target);
					fact = (1/fs)/ft; op = 3; return;
				default: throwRelateError(NO_OFFSET, src, target);
			}
		case 4 : // source = base / fs
			switch (tOp) {
				case 0 : fact = fs; op = 3; return;
				case 3 : fact = fs*ft; op = 3; return;
				case 4 :
					if (ft == 0)
						throwRelateError(DIV_ZERO, src, target);
					fact = fs/ft; op = 3; return;
				default: throwRelateError(NO_OFFSET, src, target);
			}
		default : // source is the base unit
			switch (tOp) {
				case 0 : fact = 1; op = 0; return;
				case 1 : fact = ft; op = 1; return;
				case 2 : fact = -ft; op = 1; return;
				case 3 : fact = ft; op = 3; return;
				default:
					if (ft == 0)
						throwRelateError(DIV_ZERO, src, target);
					fact = 1/ft; op = 3; return;
			}
	}
}


void UnitList::convert(const UnitData * src, const UnitData * target, double & value) const {
	double fact;
	unsigned int op;
	relate_units(src, target, fact, op);
	// Works on a copy, so the caller's value stays as it was when the conversion or the check
	// below throws.
	double v = value;
	switch (op) {
		case 1 : v += fact; break;
		case 3 : v *= fact; break;
		case 5 : convert_special(src, target, v); break;
		default: break;
	}
	checkConverted(value, v, src->m_name, target->m_name, "[UnitList::convert]");
	value = v;
}


void UnitList::checkConverted(double value, double converted, const std::string & src, const std::string & target,
							  const char * location)
{
	// a number beyond the largest one of the target unit is no number of that unit
	if (std::isfinite(value) && !std::isfinite(converted))
		throw Exception(FormatString("The value %1 %2 is beyond the largest number in %3.")
						.arg(shortest_exact_string(value)).arg(src).arg(target), location);
}


void UnitList::convert(const Unit & src, const Unit & target, double & value) {
	const UnitList & list = instance();
	list.convert(list.retrieve(src.id()), list.retrieve(target.id()), value);
}


// Goes from source to base and from base to target. The constants hold only when the table puts
// the log units under kg/m3 and the sqrt units under s. Example: 2 sqrt(h) gives b = 2*2*3600 =
// 14400 s, and as sqrt(s) that is 120.
void UnitList::convert_special(const UnitData * src, const UnitData * target, double & value) const {
	const UnitData * base = retrieve(src->m_baseUnit);
	double b = value;
	if (src->m_operation == 5) {
		switch (specialUnit(src->m_id)) {
			case SU_SQRT_S    : b = value*value; break;
			case SU_SQRT_H    : b = value*value*3600; break;
			case SU_LOG_KG_M3 : b = f_pow10(value); break;
			case SU_LOG_G_M3  : b = f_pow10(value)/1000; break;
			case SU_LOG_MG_M3 : b = f_pow10(value)/1e6; break;
			case SU_LOG_UG_M3 : b = f_pow10(value)/1e9; break;
			default           : b = value;
		}
	}
	else
		convert(src, base, b);

	double result = b;
	if (target->m_operation == 5) {
		const SpecialUnit su = specialUnit(target->m_id);
		// The domain is checked on the base value: zero is allowed for a root but not for a
		// logarithm.
		if (su == SU_SQRT_S || su == SU_SQRT_H) {
			if (b < 0)
				throw Exception("Trying to take square root of negative number!", "[UnitList::convert_special]");
		}
		else if (su != NUM_SU) {
			if (b <= 0)
				throw Exception("Trying to take logarithm of zero or negative number!", "[UnitList::convert_special]");
		}
		switch (su) {
			case SU_SQRT_S    : result = std::sqrt(b); break;
			case SU_SQRT_H    : result = std::sqrt(b/3600); break;
			case SU_LOG_KG_M3 : result = f_log10(b); break;
			case SU_LOG_G_M3  : result = f_log10(b*1000); break;
			case SU_LOG_MG_M3 : result = f_log10(b*1e6); break;
			case SU_LOG_UG_M3 : result = f_log10(b*1e9); break;
			default           : result = value;
		}
	}
	else
		convert(base, target, result);
	value = result;
}


bool UnitList::convertible_units(std::vector<Unit> & units, const Unit & unit, bool exclude) const {
	units.clear();
	// Leaves before retrieve(), which would throw for any id on an empty table.
	if (empty())
		return false;
	const unsigned int baseId = retrieve(unit.id())->m_baseUnit;
	for (const UnitData * row : *this) {
		if (row->m_baseUnit != baseId)
			continue;
		if (exclude && row->m_id == unit.id())
			continue;
		// The Unit constructor checks the id against UnitList::instance(), not against this list.
		units.push_back(Unit(row->m_id));
	}
	return !units.empty();
}


void UnitList::all_units(std::vector<Unit> & units) const {
	units.clear();
	for (const UnitData * row : *this)
		if (row->m_name != "undefined")
			units.push_back(Unit(row->m_id));
}


bool UnitList::base_units(std::vector<Unit> & units) const {
	// An empty table leaves the caller's vector untouched, unlike convertible_units(), which
	// clears it first.
	if (empty())
		return false;
	units.clear();
	for (const UnitData * row : *this)
		if (row->m_id == row->m_baseUnit)
			units.push_back(Unit(row->m_id));
	return true;
}


// Edits the name of the base unit, so the result belongs to values in base units. For "kg/m2s" the
// time integral is "kg/m2", the space integral "kg/s" and both together "kg". With neither flag
// the unit itself comes back, not its base.
Unit UnitList::integralQuantity(const Unit & u, bool spaceIntegral, bool timeIntegral) {
	if (!spaceIntegral && !timeIntegral)
		return u;
	// The reference outlives the temporary Unit because name() refers to the string in the table
	// row.
	const std::string & n = u.base_unit().name();
	std::string integral;
	bool found = true;
	if (timeIntegral && !spaceIntegral) {
		if (endsWithProper(n, "/m2s") || endsWithProper(n, "/m3s") || endsWithProper(n, "/ms"))
			integral = n.substr(0, n.size() - 1);
		else if (endsWithProper(n, "/s"))
			integral = n.substr(0, n.size() - 2);
		else if (n == "---")
			integral = "s";
		else
			found = false;
	}
	else if (spaceIntegral && !timeIntegral) {
		if (endsWithProper(n, "/m3s") || endsWithProper(n, "/m2s"))
			integral = n.substr(0, n.size() - 4) + "/s";
		else if (endsWithProper(n, "/ms"))
			integral = n.substr(0, n.size() - 3) + "/s";
		else if (endsWithProper(n, "/m3") || endsWithProper(n, "/m2"))
			integral = n.substr(0, n.size() - 3);
		else if (n == "m")
			integral = "m";
		else
			found = false;
	}
	else {
		if (endsWithProper(n, "/m3s") || endsWithProper(n, "/m2s"))
			integral = n.substr(0, n.size() - 4);
		else if (endsWithProper(n, "/ms"))
			integral = n.substr(0, n.size() - 3);
		else
			found = false;
	}
	if (!found)
		throw Exception(FormatString("Cannot obtain integral unit for base unit %1.").arg(n), "[UnitList::integralQuantity]");
	// The derived name must itself be in the table, otherwise this throws.
	return Unit(integral);
}


std::string UnitList::replaceUnitWithIntegralUnit(const std::string & caption) {
	// Takes the first bracket pair, while extract_unit() takes the last.
	const std::string::size_type open = caption.find('[');
	const std::string::size_type close = caption.find(']');
	if (open == std::string::npos || close == std::string::npos || close < open)
		throw Exception(FormatString("Malformed string '%1', expected [<unit>] within string.").arg(caption),
						"[UnitList::replaceUnitWithIntegralUnit]");
	std::string integralName;
	try {
		Unit u(caption.substr(open + 1, close - open - 1));
		integralName = integralQuantity(u, false, true).name();
	}
	catch (Exception & ex) {
		// Covers an unknown unit as well as one without a time integral, and adds the full caption
		// to the message.
		throw Exception(ex, FormatString("Unknown/invalid unit in string '%1', cannot determine time integral unit.").arg(caption),
						"[UnitList::replaceUnitWithIntegralUnit]");
	}
	// Both brackets survive, since the first part ends with "[" and the last begins with "]". If
	// g/m2d has the base kg/m2s, "Flux [g/m2d]" becomes "Flux [kg/m2]".
	return caption.substr(0, open + 1) + integralName + caption.substr(close);
}


// The argument indexes the cache directly, so it must be a real special unit and not NUM_SU.
unsigned int UnitList::specialUnitId(SpecialUnit su) const {
	if (m_specialIds[su] == INVALID_ID)
		throw Exception(FormatString("Unit '%1' not found.").arg(SPECIAL_UNIT_NAMES[su]), "[Unit::Unit]");
	return m_specialIds[su];
}


UnitList::SpecialUnit UnitList::specialUnit(unsigned int id) const {
	for (int i = 0; i < NUM_SU; ++i)
		if (m_specialIds[i] == id)
			return static_cast<SpecialUnit>(i);
	// NUM_SU stands for "not a special unit"; convert_special() tests for it.
	return NUM_SU;
}


// The cache holds row positions, so it is stale after any change of the rows. A special unit
// absent from the table gets INVALID_ID.
void UnitList::updateSpecialIds() {
	for (int i = 0; i < NUM_SU; ++i) {
		const UnitData * row = retrieve(std::string(SPECIAL_UNIT_NAMES[i]));
		m_specialIds[i] = row ? row->m_id : INVALID_ID;
	}
}

} // namespace ZEP
