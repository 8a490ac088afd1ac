/*
 * Converts, compares, prints, parses and stores a series of doubles sharing one unit. A conversion
 * applies the relation between two units to every value, except that non-linear units go through a
 * converter that takes each value to the base unit and on to the target. Text output treats the
 * stored numbers as base-unit values and converts a copy, which matches text input with a unit, as
 * that ends in the base unit. Conversion and binary input build their result aside and swap it in
 * last, so an exception leaves the vector as it was.
 */
#include "ZEP_UnitVector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_InputOutput.h"
#include "ZEP_UnitList.h"
#include "ZEP_math.h"
#include "ZEP_messages.h"

namespace ZEP {

namespace {

/*! Longest name accepted by readBinary(). */
const unsigned int MAX_NAME_LENGTH = 10000;

/*! Which special unit the id is, checking the six names in their fixed order
	(a table lacking one of them fails like the unit constructor). */
UnitList::SpecialUnit classify(const UnitList & list, unsigned int id) {
	static const UnitList::SpecialUnit ORDER[UnitList::NUM_SU] = {
		UnitList::SU_LOG_KG_M3, UnitList::SU_LOG_G_M3, UnitList::SU_LOG_MG_M3,
		UnitList::SU_LOG_UG_M3, UnitList::SU_SQRT_S, UnitList::SU_SQRT_H
	};
	// The search ends at the first match, so with a table lacking only SU_SQRT_H the other five
	// ids are still recognised, while an ordinary id runs through all six and throws.
	for (UnitList::SpecialUnit su : ORDER)
		if (list.specialUnitId(su) == id)
			return su;
	return UnitList::NUM_SU;
}

/*! Conversion from one unit into another through the base unit with the
	vector's flooring rules. Set up once per vector, then applied per value
	without any table lookup. */
class SpecialConverter {
public:
	SpecialConverter(const Unit & src, const Unit & target) :
		m_list(UnitList::instance())
	{
		m_srcKind = classify(m_list, src.id());
		m_targetKind = classify(m_list, target.id());
		m_src = m_list.retrieve(src.id());
		m_base = m_list.retrieve(m_src->m_baseUnit);
		m_target = m_list.retrieve(target.id());
		if (m_srcKind == UnitList::NUM_SU)
			m_list.relate_units(m_src, m_base, m_srcFactor, m_srcOp);
		if (m_targetKind == UnitList::NUM_SU)
			m_list.relate_units(m_base, m_target, m_targetFactor, m_targetOp);
	}

	// The first switch brings v to the base unit, the second takes it to the target: 3 in
	// SU_LOG_G_M3 gives b = 1000/1000 = 1, which is log10(1e6) = 6 in SU_LOG_MG_M3.
	double apply(double v) const {
		double b;
		switch (m_srcKind) {
			case UnitList::SU_LOG_KG_M3 : b = (v <= -50) ? 1e-50 : f_pow10(v); break;
			case UnitList::SU_LOG_G_M3  : b = (v <= -50) ? 1e-50 : f_pow10(v)/1000; break;
			case UnitList::SU_LOG_MG_M3 : b = (v <= -50) ? 1e-50 : f_pow10(v)/1e6; break;
			case UnitList::SU_LOG_UG_M3 : b = (v <= -50) ? 1e-50 : f_pow10(v)/1e9; break;
			case UnitList::SU_SQRT_S    : b = v*v; break;
			case UnitList::SU_SQRT_H    : b = v*v*3600; break;
			default :
				b = v;
				applyRelation(m_src, m_base, m_srcFactor, m_srcOp, b);
		}
		switch (m_targetKind) {
			// Zero and negative b take the floor too and never reach the logarithm; a source
			// floored to 1e-50 comes out as -50 again.
			case UnitList::SU_LOG_KG_M3 : return (b <= 1e-50) ? -50 : f_log10(b);
			case UnitList::SU_LOG_G_M3  : return (b <= 1e-50) ? -50 : f_log10(b*1000);
			case UnitList::SU_LOG_MG_M3 : return (b <= 1e-50) ? -50 : f_log10(b*1e6);
			case UnitList::SU_LOG_UG_M3 : return (b <= 1e-50) ? -50 : f_log10(b*1e9);
			case UnitList::SU_SQRT_S    :
			case UnitList::SU_SQRT_H    :
				if (b < 0)
					throw Exception("Conversion error (square-root of negative number)!", "[UnitVector::convert_special]");
				return (m_targetKind == UnitList::SU_SQRT_S) ? std::sqrt(b) : std::sqrt(b/3600);
			default :
				applyRelation(m_base, m_target, m_targetFactor, m_targetOp, b);
				return b;
		}
	}

private:
	void applyRelation(const UnitData * from, const UnitData * to, double fact, unsigned int op, double & v) const {
		switch (op) {
			case 1 : v += fact; break;
			case 3 : v *= fact; break;
			case 5 : m_list.convert_special(from, to, v); break; // special unit of a custom table
			default: break;
		}
	}

	const UnitList &		m_list;
	UnitList::SpecialUnit	m_srcKind = UnitList::NUM_SU;
	UnitList::SpecialUnit	m_targetKind = UnitList::NUM_SU;
	const UnitData *		m_src = nullptr;
	const UnitData *		m_base = nullptr;
	const UnitData *		m_target = nullptr;
	double					m_srcFactor = 1;
	unsigned int			m_srcOp = 0;
	double					m_targetFactor = 1;
	unsigned int			m_targetOp = 0;
};

} // namespace


void UnitVector::clear() {
	m_data.clear();
	m_unit = Unit();
}


void UnitVector::set(unsigned int n, double value, const std::string & unit) {
	m_data.assign(n, value);
	m_unit.set(unit);
}


void UnitVector::convert(const Unit & target) {
	if (target.id() == m_unit.id())
		return;
	double fact;
	unsigned int op;
	m_unit.relate_to(target, fact, op);
	// converted into a copy: a failure half-way must not leave values of two units
	std::vector<double> converted(m_data);
	switch (op) {
		case 1 :
			for (double & v : converted)
				v += fact;
			break;
		case 3 :
			for (double & v : converted)
				v *= fact;
			break;
		case 5 : {
			SpecialConverter conv(m_unit, target);
			for (double & v : converted)
				v = conv.apply(v);
		} break;
		default:
			break;
	}
	// Runs before the swap, while m_data and m_unit still hold the source side needed for the
	// check and its message. One finite value that overflows rejects the whole vector; an input
	// that is already infinite or NaN passes.
	for (std::size_t i = 0; i < converted.size(); ++i)
		UnitList::checkConverted(m_data[i], converted[i], m_unit.name(), target.name(), "[UnitVector::convert]");
	m_data.swap(converted);
	m_unit = target;
}


void UnitVector::convert_special(const Unit & target, double & val) const {
	SpecialConverter conv(m_unit, target);
	val = conv.apply(val);
}


bool UnitVector::operator!=(const UnitVector & other) const {
	if (m_unit.id() != other.m_unit.id() || m_data.size() != other.m_data.size())
		return true;
	// Exact comparison without tolerance; a vector holding NaN differs even from its own copy.
	for (std::size_t i = 0; i < m_data.size(); ++i)
		if (!(m_data[i] == other.m_data[i]))
			return true;
	return false;
}


void UnitVector::write(std::ostream & out, unsigned int indent, bool writeUnit) const {
	try {
		UnitVector tmp(*this);
		// Only the label changes here, not the numbers, so that convert() sees base-unit values: a
		// stored 293.15 with unit "C" is printed as 20. As this precedes the output, a failed
		// conversion leaves the stream untouched.
		tmp.m_unit = m_unit.base_unit();
		tmp.convert(m_unit);
		out << std::string(indent, ' ');
		for (double v : tmp.m_data)
			out << v << ' ';
		if (writeUnit)
			out << m_unit.name();
	}
	catch (std::exception & ex) {
		ZEP_Message(std::string(ex.what()), MT_ERROR, "[UnitVector::write]", 1);
		throw Exception("Error writing unit vector!", "[UnitVector::write]");
	}
}


std::string UnitVector::toString(bool writeUnit) const {
	std::ostringstream strm;
	// The classic locale keeps the decimal point a full stop, as read() expects. The stream's
	// default of six significant digits means 1234567 is written as 1.23457e+06.
	strm.imbue(std::locale::classic());
	write(strm, 0, writeUnit);
	return strm.str();
}


void UnitVector::read(const std::string & data, bool readUnit) {
	m_data.clear();
	std::istringstream in(data);
	in.imbue(std::locale::classic());
	double v;
	while (in >> v)
		m_data.push_back(v);
	if (m_data.empty())
		throw Exception("Error reading vector data. String was empty or did not contain any values (started with string or similar)!",
						"[UnitVector::read]");
	// The loop ended on a failed extraction, and no word could be read until that state is
	// cleared.
	in.clear();
	std::string word;
	// Without a unit word the numbers stay as read and m_unit keeps its former unit.
	if (!(in >> word))
		return;
	if (readUnit) {
		const UnitData * row = UnitList::instance().retrieve(word);
		if (row == nullptr)
			throw Exception(FormatString("Invalid vector unit '%1'!").arg(word), "[UnitVector::read]");
		// convert() takes m_unit as the source, so it must be set first: "20 C" ends as 293.15 in
		// the base unit.
		m_unit = Unit(row->m_id);
		convert(m_unit.base_unit());
	}
	else
		m_unit = Unit();
}


void UnitVector::writeBinary(std::ostream & out) const {
	write_string_binary(out, m_name);
	// Fixed at 64 bits whatever the size of size_t. Count and values go out in the machine's own
	// byte order, so the reader needs the same one.
	const std::uint64_t count = m_data.size();
	out.write(reinterpret_cast<const char *>(&count), sizeof(count));
	if (!m_data.empty())
		out.write(reinterpret_cast<const char *>(m_data.data()), static_cast<std::streamsize>(m_data.size()*sizeof(double)));
}


void UnitVector::readBinary(std::istream & in) {
	std::string name;
	read_string_binary(in, name, MAX_NAME_LENGTH);
	std::uint64_t count = 0;
	in.read(reinterpret_cast<char *>(&count), sizeof(count));
	if (!in)
		throw Exception("Error reading unit vector: data ends before the value count.", "[UnitVector::readBinary]");
	// Read in blocks, so that a corrupt count fails at the stream's end instead of
	// allocating memory for values that are not there.
	const std::uint64_t BLOCK = 65536;
	std::vector<double> data;
	while (data.size() < count) {
		// For a count of 100000 the blocks hold 65536 and 34464 values.
		const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(BLOCK, count - data.size()));
		const std::size_t offset = data.size();
		data.resize(offset + n);
		in.read(reinterpret_cast<char *>(data.data() + offset), static_cast<std::streamsize>(n*sizeof(double)));
		if (!in)
			throw Exception(FormatString("Error reading unit vector: data ends before the %1 announced values.")
							.arg(static_cast<unsigned long>(count)), "[UnitVector::readBinary]");
	}
	m_name.swap(name);
	m_data.swap(data);
}

} // namespace ZEP
