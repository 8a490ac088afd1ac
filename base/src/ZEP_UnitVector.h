#ifndef ZEP_UnitVectorH
#define ZEP_UnitVectorH

#include <iosfwd>
#include <string>
#include <vector>

#include "ZEP_Unit.h"

namespace ZEP {

/*! A named series of numbers with one unit.

	Note the two conventions: convert() takes the values as given in m_unit and
	changes values and unit. write() and toString() take the stored values as
	values in the base unit of m_unit and write them converted into m_unit;
	read() with the unit flag leaves values and unit in the base unit. So a vector
	filled with base-unit values and given a display unit is written in that unit,
	while a vector that was convert()ed into "C" is lowered by 273.15 a second time.
*/
class UnitVector {
public:
	/*! Removes all values and sets the unit "undefined"; the name stays. */
	void clear();
	/*! n copies of the value; then the unit is set by name (throws for unknown names,
		the values are replaced already). */
	void set(unsigned int n, double value, const std::string & unit);

	/*! Converts all values from m_unit into the target unit and takes that unit.
		On failure values and unit are unchanged; a finite value that would be no
		finite number in the target unit (beyond its largest number) is a failure. */
	void convert(const Unit & target);
	/*! Converts one value from m_unit into target where a non-linear unit is
		involved. Logarithmic units are floored at -50 (1e-50 kg/m3). */
	void convert_special(const Unit & target, double & val) const;

	/*! True when unit ids, sizes or any value differ (NaN differs from everything);
		names are not compared. */
	bool operator!=(const UnitVector & other) const;

	/*! Writes the stored (base unit) values converted into m_unit, each followed by
		a blank, after indent blanks; with writeUnit the unit name follows. */
	void write(std::ostream & out, unsigned int indent, bool writeUnit) const;
	/*! The text of write() with indent 0 and default number formatting. */
	std::string toString(bool writeUnit) const;
	/*! Reads numbers and an optional unit name. With readUnit the values are
		converted into the base unit of the given unit, which becomes the unit;
		without it a unit word makes the unit "undefined". */
	void read(const std::string & data, bool readUnit);

	/*! Binary form: name (32-bit length and bytes), 64-bit count, the doubles.
		The unit is not stored. */
	void writeBinary(std::ostream & out) const;
	/*! Reads the binary form; the unit stays. Throws for a truncated or corrupt
		stream, the vector is unchanged then. */
	void readBinary(std::istream & in);

	std::size_t size() const { return m_data.size(); }
	bool empty() const { return m_data.empty(); }

	std::string			m_name;
	Unit				m_unit;
	std::vector<double>	m_data;
};

} // namespace ZEP

#endif // ZEP_UnitVectorH
