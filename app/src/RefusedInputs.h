#ifndef RefusedInputsH
#define RefusedInputsH

#include <QString>
#include <QStringList>

class QTableWidgetItem;
class QWidget;

/*! Inputs that hold text their check refused: number fields shown as invalid and table
	cells marked with markCell(). Their last accepted values stay in the project, which a
	save must say before it writes.
*/
namespace RefusedInputs {

/*! Shows the cell as the number fields show a refused text (red, reason as tool tip) and
	records fieldName for describe(). */
void markCell(QTableWidgetItem * item, const QString & reason, const QString & fieldName);
/*! Back to a normal cell. */
void clearCell(QTableWidgetItem * item);
bool isMarked(const QTableWidgetItem * item);

/*! One line "page – field: „text“" for every enabled input below page that holds refused
	text, in the order of the widget tree. */
QStringList describe(const QWidget * page, const QString & pageName);

} // namespace RefusedInputs

#endif // RefusedInputsH
