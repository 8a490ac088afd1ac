#ifndef EditedValueH
#define EditedValueH

#include <functional>

#include <QString>

namespace Pavix {
	class ValidatingLineEdit;
}

/*! Number fields of stored values: they show a value as it was typed, and only a text the
	user typed is taken, so that leaving a field without typing never stores anything. */
class EditedValue {
public:
	/*! True, with the number in value, when the user changed the text since it was last
		set and the text is valid. */
	static bool read(Pavix::ValidatingLineEdit * edit, double & value);

	/*! read(), and a number read counts as taken: the field then counts as unedited, so that
		a further Return or focus change over the same text stores nothing. */
	static bool take(Pavix::ValidatingLineEdit * edit, double & value);

	/*! The text of a field for a value kept as stored, in the interface locale: as typed,
		that is the fewest digits whose number gives stored back (12,3456789; 5,1). A field in
		another unit than the value shows stored * factor and keeps the typed number / factor
		(1/h of a value in 1/s: factor 3600), so that 5.1 / 3600 shows as 5,1. */
	static QString text(double stored, double factor = 1);

	/*! The same for a field whose number is kept as toStored turns it (kJ shown, J kept:
		typed * 1000); shown is stored in the field's unit. */
	static QString text(double stored, double shown, const std::function<double(double)> & toStored);

	/*! A number as the fields show it, in the interface locale without group separators:
		the fewest digits that read back as v, in fixed notation where 1e-4 <= |v| < 1e15 and
		for 0 (1000000, 0,0001), with an unpadded exponent beyond (1e-5, 1e+15). */
	static QString number(double v);
};

#endif // EditedValueH
