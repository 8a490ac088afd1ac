#ifndef RefusedInputsH
#define RefusedInputsH

#include <QString>
#include <QStringList>

class QTableWidgetItem;
class QWidget;

namespace Pavix {
	class ValidatingLineEdit;
}

/*! Inputs that hold text their check refused: number fields shown as invalid and table
	cells marked with markCell(). What the project holds for them, which a save must say
	before it writes, is the value they had before the user typed that text; a field whose
	refused text the page showed itself holds a value of the project outside the field's
	range (read from the file), which stays as it is.
*/
namespace RefusedInputs {

/*! Shows the cell as the number fields show a refused text (red, reason as tool tip) and
	records fieldName for describe(). */
void markCell(QTableWidgetItem * item, const QString & reason, const QString & fieldName);
/*! Back to a normal cell. */
void clearCell(QTableWidgetItem * item);
bool isMarked(const QTableWidgetItem * item);

/*! Marks edit as a field that stores every number from minimum up as typed, also one
	outside its range, which the calculation then limits as note says (plain text). Such a
	number is listed by describe() apart from refused text. An empty note removes the mark. */
void keepNumbersAsTyped(Pavix::ValidatingLineEdit * edit, double minimum, const QString & note);

/*! Marks field as a setting of the program (such as the scale of a view), which a project
	neither holds nor sets: describe() leaves it out. */
void markAsProgramSetting(QWidget * field);
bool isProgramSetting(const QWidget * field);

/*! The inputs below a page that hold text their check did not pass, one line each. */
struct Fields {
	/*! "page – field: „text“": typed and refused, the value from before stays. */
	QStringList refused;
	/*! "page – field: „text“": shown by the page, not typed, and outside the range: the
		value of the project (or database) itself, which stays. */
	QStringList stored;
	/*! "page – field: „text“ (note)": a number kept as typed (keepNumbersAsTyped()). */
	QStringList kept;

	bool isEmpty() const { return refused.isEmpty() && stored.isEmpty() && kept.isEmpty(); }
	Fields & operator+=(const Fields & other);
};

/*! Every input below page that the user can see there and edit (hidden ones, such as those
	of a switched-off option, another page of a stack or a disabled one, are left out) and
	that holds text its check did not pass, in the order of the widget tree. */
Fields describe(const QWidget * page, const QString & pageName);

} // namespace RefusedInputs

#endif // RefusedInputsH
