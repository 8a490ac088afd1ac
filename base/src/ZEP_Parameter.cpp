/*
 * Keeps a named scalar in the base unit of the unit it was given in and converts it where it
 * enters or leaves. The setters and the two read methods fill name, value and IO_unit;
 * get_value(), toString() and write() convert on the way out. checkedValue() and the two bound
 * checks validate a parameter before it is used, the latter by handing the comparison to test().
 * Conversions go through UnitList, whose exceptions set() turns into a false result.
 */
#include "ZEP_Parameter.h"

#include <cstdint>
#include <cstring>
#include <iomanip>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_UnitList.h"

namespace ZEP {

namespace {

/*! Longest name accepted by readBinary(); names are short identifiers, a larger
	length means a corrupt stream. */
const std::int32_t MAX_NAME_LENGTH = 10000;

/*! The range messages of checkedValue() and test(), by oper_t. */
const char * const RANGE_MESSAGES[4] = {
	"Parameter '%1' out of range (must be < %2 %3).",
	"Parameter '%1' out of range (must be <= %2 %3).",
	"Parameter '%1' out of range (must be >= %2 %3).",
	"Parameter '%1' out of range (must be > %2 %3)."
};

} // namespace


Parameter::Parameter(const std::string & name_, double value_, const Unit & unit) :
	name(name_), value(value_), IO_unit(unit)
{
	if (unit.id() != 0)
		UnitList::convert(unit, unit.base_unit(), value);
}


Parameter::Parameter(const std::string & name_, double value_, const std::string & unit) :
	Parameter(name_, value_, Unit(unit))
{
}


bool Parameter::set(double value_, const Unit & unit, std::string * errmsg) {
	IO_unit = unit;
	// The given number is stored before the conversion is tried, and convert() works on the local
	// copy v, so a throwing conversion cannot leave a half-changed value behind.
	value = value_;
	try {
		double v = value_;
		UnitList::convert(unit, unit.base_unit(), v);
		value = v;
	}
	catch (Exception & ex) {
		if (errmsg != nullptr)
			*errmsg = ex.what();
		return false;
	}
	return true;
}


bool Parameter::set(const std::string & name_, double value_, const Unit & unit, std::string * errmsg) {
	name = name_;
	return set(value_, unit, errmsg);
}


void Parameter::set(const std::string & name_, double value_) {
	name = name_;
	value = value_;
	IO_unit = Unit();
}


bool Parameter::set(const std::string & name_, const std::string & str, std::string * errmsg) {
	std::istringstream in(str);
	// With the classic locale the decimal separator is a point whatever the global locale is.
	in.imbue(std::locale::classic());
	if (!(in >> value))
		value = 0; // also when the text holds nothing at all
	std::string unitName;
	in >> unitName;
	// An unreadable number leaves the stream failed, so reading the word fails too and one test
	// covers both cases. "15" alone ends up here with no unit word.
	if (!in.fail() && !unitName.empty()) {
		Unit u(unitName);
		return set(name_, value, u, errmsg);
	}
	if (errmsg != nullptr)
		*errmsg = FormatString("Error reading parameter from string '%1'.").arg(str).str();
	return false;
}


void Parameter::read(std::istream & in, bool noName) {
	std::string nameRead;
	std::string equalSign;
	std::string unitName;
	double v = 0;
	// Extraction splits at blanks, so the named form needs four words as in "d = 15 cm". One
	// failure makes the rest fail, hence the single check afterwards.
	if (noName)
		in >> v >> unitName;
	else
		in >> nameRead >> equalSign >> v >> unitName;
	if (in.fail())
		throw Exception("Error reading parameter.", "[Parameter::read]");
	Unit u(unitName);
	// All changes go to a copy that is assigned back at the end, so a failed conversion leaves
	// this parameter as it was.
	Parameter p(*this);
	std::string errmsg;
	if (!p.set(v, u, &errmsg))
		throw Exception(errmsg, "[Parameter::read]");
	if (!noName)
		p.name = nameRead;
	*this = p;
}


void Parameter::write(std::ostream & out, unsigned int indent, unsigned int paramWidth, bool writeName) const {
	double v = value;
	UnitList::convert(IO_unit.base_unit(), IO_unit, v);
	out << std::string(indent, ' ');
	if (!name.empty() && writeName) {
		// setw() holds for the next output only, here the name. With paramWidth 6 the name "h"
		// gets five blanks before " = ", so that the equal signs of several lines align; longer
		// names are written whole.
		if (name.size() < paramWidth)
			out << std::setw(static_cast<int>(paramWidth)) << std::left;
		out << name << " = ";
	}
	out << v << ' ' << IO_unit.name() << std::endl;
}


void Parameter::writeBinary(std::ostream & out) const {
	// Numbers go out as raw bytes in the byte order of the machine, so the reading machine must
	// use the same order.
	const std::int32_t len = static_cast<std::int32_t>(name.size());
	out.write(reinterpret_cast<const char *>(&len), sizeof(len));
	if (len > 0)
		out.write(name.data(), len);
	out.write(reinterpret_cast<const char *>(&value), sizeof(value));
	const std::uint32_t id = IO_unit.id();
	out.write(reinterpret_cast<const char *>(&id), sizeof(id));
}


void Parameter::readBinary(std::istream & in) {
	std::int32_t len = 0;
	in.read(reinterpret_cast<char *>(&len), sizeof(len));
	if (!in)
		throw Exception("Error reading parameter: data ends before the name size.", "[Parameter::readBinary]");
	if (len < 0)
		throw Exception("Error reading name size.", "[Parameter::readBinary]");
	if (len > MAX_NAME_LENGTH)
		throw Exception(FormatString("Invalid name size %1 (at most %2 bytes allowed).").arg(static_cast<int>(len))
						.arg(static_cast<int>(MAX_NAME_LENGTH)), "[Parameter::readBinary]");
	std::string newName(name);
	if (len > 0) {
		std::vector<char> buf(static_cast<std::size_t>(len));
		in.read(buf.data(), len);
		newName.assign(buf.data(), strnlen(buf.data(), buf.size()));
	}
	double v = 0;
	std::uint32_t id = 0;
	in.read(reinterpret_cast<char *>(&v), sizeof(v));
	in.read(reinterpret_cast<char *>(&id), sizeof(id));
	// A stream stays failed after a short read, so one test covers name bytes, value and id.
	if (!in)
		throw Exception("Error reading parameter: data ends before name, value and unit were read.", "[Parameter::readBinary]");
	// The unit is set up in a local first; the members change only after that.
	Unit u;
	u.set(id);
	name.swap(newName);
	value = v;
	IO_unit = u;
}


void Parameter::clear() {
	name.clear();
	value = 0;
	IO_unit = Unit();
}


double Parameter::get_value(const Unit & u) const {
	double v = value;
	try {
		UnitList::convert(IO_unit.base_unit(), u, v);
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatString("Error converting unit in parameter '%1'.").arg(name), "[Parameter::get_value]");
	}
	return v;
}


double Parameter::get_value_or_default(const Unit & u, double defaultValue) const {
	// The default is returned as it is, so the caller must give it in unit u.
	if (name.empty())
		return defaultValue;
	return get_value(u);
}


std::string Parameter::toString(bool valueOnly) const {
	return toString(IO_unit, valueOnly);
}


std::string Parameter::toString(const Unit & u, bool valueOnly) const {
	const double v = get_value(u);
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	if (!valueOnly)
		strm << name << " = ";
	// The default precision of six significant digits applies: 1234567 appears as 1.23457e+06. Use
	// writeBinary() where the exact value matters.
	strm << v << ' ' << u.name();
	return strm.str();
}


double Parameter::checkedValue(const std::string & expectedName, const std::string & targetUnit, const std::string & limitUnit,
							   double lowerLimit, bool lowerInclusive, double upperLimit, bool upperInclusive,
							   const char * extraMsg) const
{
	const char * const FUNC_ID = "[Parameter::checkedValue]";
	if (name.empty())
		throw Exception(FormatString("Parameter '%1' is missing/undefined.").arg(expectedName), FUNC_ID);
	if (name != expectedName)
		throw Exception(FormatString("Parameter '%1' has invalid name (got '%2').").arg(expectedName).arg(name), FUNC_ID);
	const std::string extra = (extraMsg != nullptr) ? "\n" + std::string(extraMsg) : std::string();
	if (IO_unit.id() == 0)
		throw Exception(FormatString("Undefined unit in parameter '%1'.%2").arg(name).arg(extra), FUNC_ID);
	const UnitList & list = UnitList::instance();
	const UnitData * target = list.retrieve(targetUnit);
	if (target == nullptr)
		throw Exception(FormatString("Invalid target unit '%1'.").arg(targetUnit), FUNC_ID);
	const UnitData * limit = list.retrieve(limitUnit);
	if (limit == nullptr)
		throw Exception(FormatString("Invalid unit for limits '%1'.").arg(limitUnit), FUNC_ID);
	if (target->m_baseUnit != limit->m_baseUnit)
		throw Exception(FormatString("Incompatible target unit '%1' and limit unit '%2'.").arg(targetUnit).arg(limitUnit), FUNC_ID);

	// Two conversions start from the base unit: vL is compared with the limits, vT is the result.
	// For 15 cm with limits in cm and target mm, vL is 15 and vT is 150.
	double vL = value;
	double vT = value;
	try {
		const UnitData * base = list.retrieve(IO_unit.base_id());
		list.convert(base, limit, vL);
		list.convert(base, target, vT);
	}
	catch (Exception &) {
		throw Exception(FormatString("Mismatching units in parameter '%1', cannot convert from unit '%2' to '%3'.%4")
						.arg(name).arg(IO_unit.name()).arg(targetUnit).arg(extra), FUNC_ID);
	}

	// negated comparisons, so that NaN fails
	if (lowerInclusive ? !(vL >= lowerLimit) : !(vL > lowerLimit)) {
		// The table is indexed by oper_t, so its order must follow the enumerators. The extra text
		// gets its own placeholder here because test() uses the same messages without one.
		FormatString msg(RANGE_MESSAGES[lowerInclusive ? OP_GE : OP_GT]);
		msg += "%4";
		throw Exception(msg.arg(name).arg(lowerLimit).arg(limitUnit).arg(extra), FUNC_ID);
	}
	if (upperInclusive ? !(vL <= upperLimit) : !(vL < upperLimit)) {
		FormatString msg(RANGE_MESSAGES[upperInclusive ? OP_LE : OP_LT]);
		msg += "%4";
		throw Exception(msg.arg(name).arg(upperLimit).arg(limitUnit).arg(extra), FUNC_ID);
	}
	return vT;
}


void Parameter::test(const Parameter & limit, oper_t op) const {
	bool ok = true;
	switch (op) {
		case OP_LT : ok = value < limit.value; break;
		case OP_LE : ok = value <= limit.value; break;
		case OP_GE : ok = value >= limit.value; break;
		case OP_GT : ok = value > limit.value; break;
		// An unknown operation checks nothing; returning here also keeps op within the four
		// entries of RANGE_MESSAGES.
		default    : return;
	}
	// A NaN on either side makes the comparison false and therefore throws.
	if (!ok)
		throw Exception(FormatString(RANGE_MESSAGES[op]).arg(name).arg(limit.get_value(limit.IO_unit)).arg(limit.IO_unit),
						"[Parameter::test]");
}


void Parameter::checkIfValueIsLowerBound(const Parameter & other, bool inclusive) const {
	const char * const FUNC_ID = "[Parameter::checkIfValueIsLowerBound]";
	if (name.empty() || name != other.name)
		throw Exception(other.name + " is required", FUNC_ID);
	// test() compares the bare stored values, which has a meaning only when both are held in the
	// same base unit.
	if (IO_unit.base_id() != other.IO_unit.base_id())
		throw Exception("Invalid or unrecognized unit in parameter '" + other.name + "' (must be convertible into "
						+ other.IO_unit.base_unit().name() + ")", FUNC_ID);
	// This value has to be the lower one: 2 against 5 passes in both modes, 5 against 5 only when
	// inclusive.
	test(other, inclusive ? OP_LE : OP_LT);
}


void Parameter::checkIfValueIsUpperBound(const Parameter & other, bool inclusive) const {
	const char * const FUNC_ID = "[Parameter::checkIfValueIsUpperBound]";
	if (name.empty() || name != other.name)
		throw Exception(other.name + " is required", FUNC_ID);
	if (IO_unit.base_id() != other.IO_unit.base_id())
		throw Exception("Invalid or unrecognized unit in parameter '" + other.name + "' (must be convertible into "
						+ other.IO_unit.base_unit().name() + ")", FUNC_ID);
	test(other, inclusive ? OP_GE : OP_GT);
}

} // namespace ZEP
