#ifndef Pavix_FormatterBaseH
#define Pavix_FormatterBaseH

#include <QString>

namespace Pavix {

/*! Replaces the number formatting of a number input. */
class FormatterBase {
public:
	virtual ~FormatterBase() {}
	/*! The text an input shows for value. */
	virtual QString formatted(double value) = 0;
};

} // namespace Pavix

#endif // Pavix_FormatterBaseH
