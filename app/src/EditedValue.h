#ifndef EditedValueH
#define EditedValueH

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
};

#endif // EditedValueH
