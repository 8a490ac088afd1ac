#ifndef RefusedInputsH
#define RefusedInputsH

#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QEvent;
class QTableWidgetItem;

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
	records fieldName for describe(), and held, the text of the value the cell keeps. */
void markCell(QTableWidgetItem * item, const QString & reason, const QString & fieldName,
			  const QString & held = QString());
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

/*! Where a listed input is: a field, or the cell (row, column) of a table. */
struct Place {
	QPointer<QWidget>	field;
	int					row = -1;
	int					column = -1;
};

/*! Brings the input into view: every tab widget between it and its window shows the tab that
	holds it, scroll areas scroll to it, and it gets the focus (a cell becomes the current one). */
void reveal(const Place & place);

/*! Remembers for every number field of window the text it showed when the user began to type
	into it: the value the room (or database) holds, which a refused text leaves in force.
	A field shows such a value as long as it is unmodified (the pages set their fields, and a
	taken text counts as unedited), so the text is noted at each event that may start an edit
	of an unmodified field. Watches the whole application; a Qt child of window. */
class HeldValues : public QObject {
public:
	explicit HeldValues(QWidget * window);

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	QWidget		*m_window;
};

/*! The inputs below a page that hold text their check did not pass, one line each. */
struct Fields {
	/*! "page – field: „text“": typed and refused, the value from before stays. */
	QStringList refused;
	/*! "page – field: „text“": shown by the page, not typed, and outside the range: the
		value of the project (or database) itself, which stays. */
	QStringList stored;
	/*! "page – field: „text“ (note)": a number kept as typed (keepNumbersAsTyped()). */
	QStringList kept;
	/*! Where the inputs of each list are, in the same order. */
	std::vector<Place> refusedAt;
	std::vector<Place> storedAt;
	std::vector<Place> keptAt;

	bool isEmpty() const { return refused.isEmpty() && stored.isEmpty() && kept.isEmpty(); }
	Fields & operator+=(const Fields & other);
};

/*! Every input below page that the user can see there and edit (hidden ones, such as those
	of a switched-off option, another page of a stack or a disabled one, are left out) and
	that holds text its check did not pass, in the order of the widget tree. With heldPattern
	(a translated text such as "the project holds %1"), a refused text whose held value is
	known (HeldValues, markCell()) is followed by that pattern with the value in brackets. */
Fields describe(const QWidget * page, const QString & pageName, const QString & heldPattern = QString());

} // namespace RefusedInputs

#endif // RefusedInputsH
