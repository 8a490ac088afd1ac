#ifndef RefusedInputsQuestionH
#define RefusedInputsQuestionH

#include <vector>

#include <QCoreApplication>
#include <QString>

#include "ListedItemsNote.h"
#include "RefusedInputs.h"

class QWidget;

namespace RefusedInputs {

/*! What is about to take the values of the inputs. */
enum class Use {
	Save,		// the project file (and the user database)
	Run,		// a simulation run, also the one of a report
	Export		// the model export
};

/*! The question asked before a use of the inputs while fields hold text their check refused
	or values outside their range: it names each field (page, field, the text shown and, for
	a refused text, the value the project or the database holds and the use takes instead)
	and offers to go to the first field, to go on with the values held, or to cancel (the
	default). A save is also asked about numbers kept as typed; a run and an export, which
	limit those as their note says, only list them beside the others. */
class Question {
	Q_DECLARE_TR_FUNCTIONS(RefusedInputsQuestion)
public:
	enum Answer {
		Cancel,
		/*! Show the first field listed (firstPlace()) instead. */
		GoThere,
		/*! Go on with the values held. */
		Anyway
	};

	/*! project: the fields of the project's pages; database: those of the database pages. */
	Question(Use use, const Fields & project, const Fields & database);

	/*! False when nothing calls for the question. */
	bool needed() const;
	/*! The box, modal over parent; Cancel when it is closed otherwise. */
	Answer ask(QWidget * parent) const;
	/*! Where the first field that the box lists is. */
	Place firstPlace() const;

	/*! The box's title and text with every field (as its details give it). */
	QString title() const;
	QString wholeText() const { return m_note.wholeText(); }

	/*! The text of the buttons that go on and that go to the field. */
	QString anywayText() const;
	QString goThereText() const;

private:
	Use					m_use;
	bool				m_refused = false;
	bool				m_stored = false;
	bool				m_kept = false;
	ListedItemsNote		m_note;
	std::vector<Place>	m_places;
};

} // namespace RefusedInputs

#endif // RefusedInputsQuestionH
