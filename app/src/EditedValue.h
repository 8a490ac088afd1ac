#ifndef EditedValueH
#define EditedValueH

#include <QString>

namespace Pavix {
	class ValidatingLineEdit;
}

/*! Reading of number fields that show their value rounded (six digits): only a text the
	user typed is taken, so that leaving a field without typing never stores the rounded
	text over the exact value. */
class EditedValue {
public:
	/*! True, with the number in value, when the user changed the text since it was last
		set and the text is valid. */
	static bool read(Pavix::ValidatingLineEdit * edit, double & value);

	/*! The text of a field for a value kept as stored, in the interface locale: as typed,
		that is the fewest digits whose number gives stored back (12,3456789; 5,1). A field in
		another unit than the value shows stored * factor and keeps the typed number / factor
		(1/h of a value in 1/s: factor 3600), so that 5.1 / 3600 shows as 5,1. */
	static QString text(double stored, double factor = 1);
};

#endif // EditedValueH
