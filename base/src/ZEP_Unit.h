#ifndef ZEP_UnitH
#define ZEP_UnitH

#include <iosfwd>
#include <string>

namespace ZEP {

/*! A physical unit, held as its id: the position of its row in the process'
	unit table (UnitList::instance()). Id 0 is "undefined".
	Name, base unit and conversion are looked up in the table when needed, so the
	type is as cheap as an unsigned int.
*/
class Unit {
public:
	/*! The unit "undefined" (id 0). */
	Unit() = default;
	/*! The unit with the given id; throws for an id outside the table. */
	explicit Unit(unsigned int id);
	/*! The unit of that name (litre aliases such as "l/m2s" included);
		throws when the table does not hold the name. */
	explicit Unit(const std::string & name);
	explicit Unit(const char * name) : Unit(std::string(name)) {}

	/*! Sets the unit by id; throws for an id outside the table, the unit stays unchanged then. */
	void set(unsigned int id);
	/*! Sets the unit by name; throws when the name is not found, the unit stays unchanged then. */
	void set(const std::string & name);

	unsigned int id() const { return m_id; }
	/*! The name of the unit's row. */
	const std::string & name() const;
	/*! The id of the unit's base unit. */
	unsigned int base_id() const;
	/*! The base unit of this unit. */
	Unit base_unit() const;

	/*! Relation from this unit to the unit with the given id: the value in the
		target unit is obtained with operation (0 none, 1 add, 3 multiply,
		5 special) and factor. The same unit gives factor 1 and operation 3. */
	void relate_to(unsigned int id, double & fact, unsigned int & op) const;
	/*! As above, the target given by name (which must be in the table). */
	void relate_to(const std::string & name, double & fact, unsigned int & op) const;
	/*! As above, the target given as unit. */
	void relate_to(const Unit & unit, double & fact, unsigned int & op) const;

	bool operator==(const Unit & other) const { return m_id == other.m_id; }
	bool operator!=(const Unit & other) const { return m_id != other.m_id; }

private:
	unsigned int	m_id = 0;
};

/*! Writes the unit's name. */
std::ostream & operator<<(std::ostream & out, const Unit & unit);
/*! Reads one word and sets the unit by that name; unchanged when nothing could be extracted. */
std::istream & operator>>(std::istream & in, Unit & unit);

/*! The unit named between the last "[" and the last "]" of the text
	(such as "Temperature [C]"), else "undefined". */
Unit extract_unit(const std::string & text);

} // namespace ZEP

#endif // ZEP_UnitH
