#ifndef ZEP_UnitListH
#define ZEP_UnitListH

#include <iosfwd>
#include <string>
#include <vector>

#include "ZEP_ptr_list.h"
#include "ZEP_UnitData.h"
#include "ZEP_Unit.h"
#include "ZEP_UnitTable.h"

namespace ZEP {

/*! The unit table of the process: every unit with its relation to its base unit.
	Rows are kept in id order; the rows of one base unit are contiguous and start
	with the base unit.
*/
class UnitList : public ptr_list<UnitData> {
public:
	/*! The non-linear units, recognised by id (cached when a table is read). */
	enum SpecialUnit {
		SU_LOG_KG_M3,
		SU_LOG_G_M3,
		SU_LOG_MG_M3,
		SU_LOG_UG_M3,
		SU_SQRT_S,
		SU_SQRT_H,
		NUM_SU
	};

	/*! The one table of the process, filled from DEFAULT_UNITS on first use. */
	static UnitList & instance();

	// defined here: no key function, so no strong vtable in each library carrying the base library
	~UnitList() override {}

	/*! Reads DEFAULT_UNITS, replacing all rows. */
	bool read_default();
	/*! Reads a table text. With overwrite all rows are replaced (unless the stream
		is already failed); without it a filled table is kept as it is.
		Returns true when the table then holds rows; throws for a duplicate name. */
	bool read(std::istream & in, bool overwrite);
	/*! As above from a text in which ";" separates lines. */
	bool read(const std::string & data, bool overwrite);
	/*! As above from a file. */
	bool read_file(const std::string & fname, bool overwrite);
	/*! Writes the table as text (write_string_to_file()); false for an empty table (errno 0)
		or a write error, whose errno goes to errorNumber when given. */
	bool write(const std::string & fname, int * errorNumber = nullptr) const;

	/*! The row of that name (litre aliases included), or nullptr. */
	const UnitData * retrieve(const std::string & name) const;
	/*! The row with that id; throws for an id out of range. */
	const UnitData * retrieve(unsigned int id) const;

	/*! Relation converting a value from src into target: operation 0 (none),
		1 (add factor), 3 (multiply by factor) or 5 (special). Throws for units of
		different base units and for relations that cannot be combined. */
	void relate_units(const UnitData * src, const UnitData * target, double & fact, unsigned int & op) const;

	/*! Converts the value in place from src into target; unchanged on failure. A finite
		value that would be no finite number in target (beyond its largest number) fails. */
	void convert(const UnitData * src, const UnitData * target, double & value) const;
	/*! Converts the value in place between two units of the process' table. */
	static void convert(const Unit & src, const Unit & target, double & value);
	/*! Conversion where src or target is one of the non-linear units. */
	void convert_special(const UnitData * src, const UnitData * target, double & value) const;
	/*! Throws (at location) where value, a finite number in the unit named src, became converted
		in target, which is no finite number: beyond the largest number of target. */
	static void checkConverted(double value, double converted, const std::string & src, const std::string & target,
							   const char * location);

	/*! All units with the base unit of 'unit' in id order, without 'unit' itself
		when exclude is set; true when the list is not empty. */
	bool convertible_units(std::vector<Unit> & units, const Unit & unit, bool exclude) const;
	/*! All units but "undefined", in id order. */
	void all_units(std::vector<Unit> & units) const;
	/*! All base units in id order; false (list untouched) for an empty table. */
	bool base_units(std::vector<Unit> & units) const;

	/*! Unit of the space and/or time integral of a quantity in unit u. */
	static Unit integralQuantity(const Unit & u, bool spaceIntegral, bool timeIntegral);
	/*! Caption with the unit in square brackets replaced by its time-integral unit. */
	static std::string replaceUnitWithIntegralUnit(const std::string & caption);

	/*! Id of a special unit in the current table; throws "Unit '%1' not found."
		when the table does not hold it. */
	unsigned int specialUnitId(SpecialUnit su) const;
	/*! Index of the special unit with this id, or NUM_SU for any other id. */
	SpecialUnit specialUnit(unsigned int id) const;

private:
	UnitList();

	/*! Refreshes the cached ids of the special units after a read. */
	void updateSpecialIds();
	/*! Reads the lines of a table text; helper of read(). */
	void readLines(std::istream & in);

	/*! Id of each special unit, or INVALID_ID when the table lacks it. */
	unsigned int	m_specialIds[NUM_SU];

	static const unsigned int INVALID_ID = 0xFFFFFFFFu;
};

} // namespace ZEP

#endif // ZEP_UnitListH
