#ifndef ZEP_UnitDataH
#define ZEP_UnitDataH

#include <string>

namespace ZEP {

/*! One row of the unit table: a unit and how a value in its base unit is turned
	into a value in this unit.
	Operation codes: 0 none (the base unit), 1 add factor, 2 subtract factor,
	3 multiply by factor, 4 divide by factor, 5 special non-linear conversion
	chosen by name (factor unused).
*/
struct UnitData {
	UnitData() = default;
	UnitData(unsigned int id, const std::string & name, unsigned int baseUnit, double factor, int operation) :
		m_id(id), m_name(name), m_baseUnit(baseUnit), m_factor(factor), m_operation(operation)
	{}

	/*! Position of the row in the table. */
	unsigned int	m_id = 0;
	/*! Unit name, compared case-sensitively. */
	std::string		m_name;
	/*! Id of the base unit; a base unit's own id. */
	unsigned int	m_baseUnit = 0;
	double			m_factor = 1;
	int				m_operation = 0;
};

} // namespace ZEP

#endif // ZEP_UnitDataH
