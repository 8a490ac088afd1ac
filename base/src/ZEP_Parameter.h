#ifndef ZEP_ParameterH
#define ZEP_ParameterH

#include <iosfwd>
#include <string>

#include "ZEP_Unit.h"

namespace ZEP {

/*! A named scalar with a unit. The value is always held in the base unit of
	IO_unit; IO_unit is the unit it was given in and is used for writing.
	An empty name marks a parameter that is not set.
*/
class Parameter {
public:
	/*! Comparisons of test(): requirement on this value against the limit's value. */
	// fixed underlying type: a value outside the enumerators is a defined (unknown) value
	enum oper_t : int {
		OP_LT,
		OP_LE,
		OP_GE,
		OP_GT
	};

	Parameter() = default;
	/*! The value is given in unit and stored converted into its base unit
		(unconverted for "undefined"); conversion errors are thrown. */
	Parameter(const std::string & name, double value, const Unit & unit);
	/*! As above with the unit given by name. */
	Parameter(const std::string & name, double value, const std::string & unit);

	/*! Sets IO unit and value (given in unit), then converts the value into the base
		unit. On a conversion error the value stays as given, the error text is
		stored in errmsg (when given) and false is returned. */
	bool set(double value, const Unit & unit, std::string * errmsg = nullptr);
	/*! Sets the name, then as above. */
	bool set(const std::string & name, double value, const Unit & unit, std::string * errmsg = nullptr);
	/*! Sets name and value; the IO unit becomes "undefined". */
	void set(const std::string & name, double value);
	/*! Sets name, value and unit from a text such as "15 cm". False (with errmsg)
		when number or unit word is missing; throws for unknown unit names. */
	bool set(const std::string & name, const std::string & str, std::string * errmsg = nullptr);

	/*! Reads "name = value unit", or "value unit" with noName (the name stays). */
	void read(std::istream & in, bool noName = false);
	/*! Writes indent blanks, with writeName the name padded to paramWidth and " = ",
		then the value in IO_unit, a blank, the unit name and a line end. */
	void write(std::ostream & out, unsigned int indent = 0, unsigned int paramWidth = 0, bool writeName = true) const;

	/*! Binary form: 32-bit signed name length, name bytes, value (base unit), 32-bit unit id. */
	void writeBinary(std::ostream & out) const;
	/*! Reads the binary form; throws for a corrupt or truncated stream, the parameter
		is unchanged then. */
	void readBinary(std::istream & in);

	/*! Empty name, value 0, unit "undefined". */
	void clear();

	/*! The value converted into unit u. */
	double get_value(const Unit & u) const;
	/*! The default when the parameter is not set (empty name), else get_value(u). */
	double get_value_or_default(const Unit & u, double defaultValue) const;

	/*! "name = value unit" in IO_unit, or "value unit" with valueOnly. */
	std::string toString(bool valueOnly = false) const;
	/*! As above in unit u. */
	std::string toString(const Unit & u, bool valueOnly = false) const;

	/*! Checks name, units and range (limits given in limitUnit) and returns the
		value in targetUnit. Throws with a message naming the parameter otherwise;
		extraMsg (may be null) is appended on a new line to unit and range errors. */
	double checkedValue(const std::string & expectedName, const std::string & targetUnit, const std::string & limitUnit,
						double lowerLimit, bool lowerInclusive, double upperLimit, bool upperInclusive,
						const char * extraMsg = nullptr) const;

	/*! Throws when this value does not satisfy the comparison against the limit's
		value (both stored values are compared, units are not looked at). */
	void test(const Parameter & limit, oper_t op) const;
	/*! Checks that this value is below (inclusive: not above) the other one; names
		must match and units must be convertible. */
	void checkIfValueIsLowerBound(const Parameter & other, bool inclusive) const;
	/*! Checks that this value is above (inclusive: not below) the other one. */
	void checkIfValueIsUpperBound(const Parameter & other, bool inclusive) const;

	/*! The unit of the stored value: the base unit of IO_unit. */
	Unit unit() const { return IO_unit.base_unit(); }

	std::string		name;
	/*! In the base unit of IO_unit. */
	double			value = 0;
	Unit			IO_unit;
};

} // namespace ZEP

#endif // ZEP_ParameterH
