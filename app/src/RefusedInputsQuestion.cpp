/*
 * Builds and shows the warning that comes before a save, a run or an export when fields hold
 * refused text or values outside their range. The constructor does the main work: it picks the
 * wording for the use, turns each non-empty list of fields into a paragraph of m_note and adds the
 * places of those fields to m_places in the same order. The other methods only read that state:
 * needed() says whether to ask, ask() runs the box, and after GoThere firstPlace() tells where to
 * go.
 */
#include "RefusedInputsQuestion.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QMessageBox>

namespace RefusedInputs {

namespace {

/*! The text of each paragraph: one list of fields and what the use does with their values. */
struct Paragraphs {
	QString refused;
	QString stored;
	QString databaseRefused;
	QString databaseStored;
	QString kept;
};

} // namespace


Question::Question(Use use, const Fields & project, const Fields & database) :
	m_use(use)
{
	// The flags follow the lists shown below. m_kept looks at the project alone, since no
	// paragraph lists kept numbers of the database.
	m_refused = !project.refused.isEmpty() || !database.refused.isEmpty();
	m_stored = !project.stored.isEmpty() || !database.stored.isEmpty();
	m_kept = !project.kept.isEmpty();
	// each paragraph says what the use takes: a typed text that was refused leaves the value
	// from before it, a value read from the file stays as it is
	Paragraphs p;
	// There is no default: a new Use needs a case of its own, or all five patterns stay empty. The
	// %1 in each pattern marks where the list of fields goes.
	switch (use) {
		case Use::Save :
			p.refused = tr("These fields hold text that was refused:\n\n%1\n\nThe project file will hold the values these "
						   "fields had before that text was typed.");
			p.stored = tr("These fields show values read from the project file that are outside their range:\n\n%1\n\n"
						  "The project file will hold them unchanged.");
			p.databaseRefused = tr("These database fields hold text that was refused:\n\n%1\n\nThe database keeps the "
								   "values these fields had before that text was typed.");
			p.databaseStored = tr("These database fields show values outside their range:\n\n%1\n\nThe database keeps "
								  "them unchanged.");
			p.kept = tr("These fields hold numbers outside their range:\n\n%1\n\nThe project file will hold them as "
						"entered.");
			break;
		case Use::Run :
			p.refused = tr("These fields hold text that was refused:\n\n%1\n\nThe simulation would run with the values "
						   "the project holds.");
			p.stored = tr("These fields show values read from the project file that are outside their range:\n\n%1\n\n"
						  "The simulation would run with them as they are.");
			p.databaseRefused = tr("These database fields hold text that was refused:\n\n%1\n\nThe simulation would run "
								   "with the values the database holds.");
			p.databaseStored = tr("These database fields show values outside their range:\n\n%1\n\nThe simulation would "
								  "run with them as they are.");
			p.kept = tr("These fields hold numbers outside their range:\n\n%1\n\nThe simulation takes them as noted.");
			break;
		case Use::Export :
			p.refused = tr("These fields hold text that was refused:\n\n%1\n\nThe exported model would hold the values "
						   "the project holds.");
			p.stored = tr("These fields show values read from the project file that are outside their range:\n\n%1\n\n"
						  "The exported model would hold them as they are.");
			p.databaseRefused = tr("These database fields hold text that was refused:\n\n%1\n\nThe exported model would "
								   "hold the values the database holds.");
			p.databaseStored = tr("These database fields show values outside their range:\n\n%1\n\nThe exported model "
								  "would hold them as they are.");
			p.kept = tr("These fields hold numbers outside their range:\n\n%1\n\nThe exported model takes them as noted.");
			break;
	}
	// Adds text and places together or not at all, so that the front of m_places is the first
	// field in the text. With one stored project field and two refused database fields, the note
	// gets two paragraphs and m_places three entries, the stored field first.
	const auto paragraph = [this](const QString & pattern, const QStringList & fields, const std::vector<Place> & at) {
		if (fields.isEmpty())
			return;
		// Only between paragraphs: a skipped list leaves no gap, not even at the start.
		if (!m_note.m_parts.empty())
			m_note.m_parts.push_back(ListedItemsNote::plain("\n\n"));
		m_note.m_parts.push_back(ListedItemsNote::around(pattern, fields));
		m_places.insert(m_places.end(), at.begin(), at.end());
	};
	paragraph(p.refused, project.refused, project.refusedAt);
	paragraph(p.stored, project.stored, project.storedAt);
	paragraph(p.databaseRefused, database.refused, database.refusedAt);
	paragraph(p.databaseStored, database.stored, database.storedAt);
	paragraph(p.kept, project.kept, project.keptAt);
}


// ask() does not test this itself and would show a box with nothing to report, so the test is up
// to the caller.
bool Question::needed() const {
	// a run and an export limit a number kept as typed as its note says: nothing to ask
	return m_refused || m_stored || (m_use == Use::Save && m_kept);
}


QString Question::title() const {
	// values read from the file were refused by nothing: the title says so
	if (m_refused)
		return m_stored || m_kept ? tr("Refused inputs and values outside their range") : tr("Refused inputs");
	if (m_stored)
		return tr("Values outside their range");
	// Neither refused nor stored fields: what is left is a save with nothing but numbers kept as
	// typed.
	return tr("Inputs outside their range");
}


// Run and export speak of previous values only when some text was refused; stored values are used
// as they are, so no earlier value takes their place.
QString Question::anywayText() const {
	switch (m_use) {
		case Use::Run :
			return m_refused ? tr("Run with the previous values") : tr("Run anyway");
		case Use::Export :
			return m_refused ? tr("Export with the previous values") : tr("Export anyway");
		case Use::Save :
			break;
	}
	return tr("Save anyway");
}


QString Question::goThereText() const {
	return m_places.size() == 1 ? tr("Go to the field") : tr("Go to the first field");
}


// With nothing listed, the Place has a null field, and ask() leaves out the button that goes
// there.
Place Question::firstPlace() const {
	return m_places.empty() ? Place() : m_places.front();
}


// The field is held by a QPointer, which turns null when its widget is deleted; the button is left
// out in that case too.
Question::Answer Question::ask(QWidget * parent) const {
	ListedItemsBox box(QMessageBox::Warning, title(), m_note, QMessageBox::Cancel, parent);
	box.setObjectName("refusedInputsQuestion");
	// not the action role: that is the one of the box's own details button
	const QAbstractButton * goThere = firstPlace().field != nullptr
		? box.addButton(goThereText(), QMessageBox::ApplyRole) : nullptr;
	const QAbstractButton * anyway = box.addButton(anywayText(), QMessageBox::AcceptRole);
	// Cancel is both the default and the escape button, so closing the box never counts as
	// consent.
	box.setDefaultButton(QMessageBox::Cancel);
	box.setEscapeButton(QMessageBox::Cancel);
	box.exec();
	// Compared by pointer, since exec() returns no standard button value for buttons added with
	// their own text.
	if (box.clickedButton() == anyway)
		return Anyway;
	// The null test keeps a box that ended without a clicked button from matching a goThere that
	// was never added.
	if (goThere != nullptr && box.clickedButton() == goThere)
		return GoThere;
	return Cancel;
}

} // namespace RefusedInputs
