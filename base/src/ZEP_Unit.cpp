/*
 * Connects the small id-only unit value with the process-wide unit table. A name is resolved to
 * its row id once, when a unit is built or set; name, base unit and conversion are then looked up
 * through that id in UnitList::instance(). The id is a bare row position, so it keeps its meaning
 * only while the table keeps its row order. Failed lookups throw, except in extract_unit(), which
 * falls back to "undefined".
 */
#include "ZEP_Unit.h"

#include <istream>
#include <ostream>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_UnitList.h"

namespace ZEP {

namespace {

/*! Id of the row of that name, throws with the given function id when missing. */
unsigned int idFromName(const std::string & name, const char * location) {
	const UnitData * row = UnitList::instance().retrieve(name);
	if (row == nullptr)
		throw Exception(FormatString("Unit '%1' not found.").arg(name), location);
	return row->m_id;
}

/*! Checks that the id names a row of the table. */
void checkId(unsigned int id, const char * location) {
	const UnitList & list = UnitList::instance();
	if (id >= list.size())
		throw Exception(FormatString("Unit index %1 out of range 0..%2.").arg(id).arg(static_cast<int>(list.size()) - 1), location);
}

} // namespace


Unit::Unit(unsigned int id) {
	checkId(id, "[Unit::Unit]");
	m_id = id;
}


Unit::Unit(const std::string & name) :
	m_id(idFromName(name, "[Unit::Unit]"))
{
}


void Unit::set(unsigned int id) {
	checkId(id, "[Unit::set]");
	m_id = id;
}


void Unit::set(const std::string & name) {
	m_id = idFromName(name, "[Unit::set]");
}


const std::string & Unit::name() const {
	return UnitList::instance().retrieve(m_id)->m_name;
}


unsigned int Unit::base_id() const {
	return UnitList::instance().retrieve(m_id)->m_baseUnit;
}


Unit Unit::base_unit() const {
	return Unit(base_id());
}


void Unit::relate_to(unsigned int id, double & fact, unsigned int & op) const {
	// Answers with "multiply by 1", whereas UnitList::relate_units() reports operation 0 for a row
	// related to itself.
	if (id == m_id) {
		fact = 1;
		op = 3;
		return;
	}
	const UnitList & list = UnitList::instance();
	list.relate_units(list.retrieve(m_id), list.retrieve(id), fact, op);
}


void Unit::relate_to(const std::string & name, double & fact, unsigned int & op) const {
	relate_to(idFromName(name, "[Unit::relate_to]"), fact, op);
}


void Unit::relate_to(const Unit & unit, double & fact, unsigned int & op) const {
	relate_to(unit.m_id, fact, op);
}


std::ostream & operator<<(std::ostream & out, const Unit & unit) {
	return out << unit.name();
}


std::istream & operator>>(std::istream & in, Unit & unit) {
	std::string name;
	// An unknown name throws out of the Unit constructor: the word is then consumed from the
	// stream, but the unit keeps its old value.
	if (in >> name)
		unit = Unit(name);
	return in;
}


Unit extract_unit(const std::string & text) {
	// Searching from the end lets earlier brackets pass: "Flow [in] [C]" gives "C".
	const std::string::size_type open = text.rfind('[');
	const std::string::size_type close = text.rfind(']');
	if (open == std::string::npos || close == std::string::npos || open > close)
		return Unit();
	try {
		return Unit(text.substr(open + 1, close - open - 1));
	}
	catch (Exception &) {
		return Unit();
	}
}


FormatString & FormatString::arg(const Unit & u) {
	return arg(u.name());
}

} // namespace ZEP
