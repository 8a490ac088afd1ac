#ifndef ListedItemsNoteH
#define ListedItemsNoteH

#include <vector>

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QShowEvent;
class QWidget;

/*! The text of a message box that lists items (what was not read, what uses an item, what
	stays the project's, the fields that hold refused text), shown by ListedItemsBox, which
	fits the screen however many items there are. */
class ListedItemsNote {
	Q_DECLARE_TR_FUNCTIONS(ListedItemsNote)
public:
	/*! Items with the text before and after them, which is always shown (a part without items
		is just text). The note's text is its parts one after the other, as they are. */
	struct Part {
		QString		before;
		QStringList	items;
		QString		after;
		/*! Between two items: a blank line where an item has several lines. */
		QString		separator = "\n";
	};

	/*! A part of text only. */
	static Part plain(const QString & text);
	/*! The items in place of "%1" of pattern (a translated text). */
	static Part around(const QString & pattern, const QStringList & items, const QString & separator = "\n");

	std::vector<Part>	m_parts;

	/*! The number of items of all parts. */
	int itemCount() const;
	/*! True when no part has an item. */
	bool isEmpty() const { return itemCount() == 0; }
	/*! The text with the first shown items, in order; a part with items left out says how
		many, and that the details list them. */
	QString text(int shown) const;
	/*! The text with every item. */
	QString wholeText() const { return text(itemCount()); }

	/*! Shows the note in a modal ListedItemsBox with an OK button. */
	void exec(QWidget * parent, QMessageBox::Icon icon, const QString & title, const QString & objectName) const;

	/*! The first MAX_LISTED items, one a line, and a line that counts the rest: for a list
		within an item. */
	static QString firstItems(const QStringList & items);

	/*! Items a box shows at most. */
	static const int MAX_LISTED = 12;
};


/*! A message box with a note that lists items: it shows the first items, as many as let it
	fit the screen (and 1280 x 680) with its buttons, also with its details shown, at most
	MAX_LISTED, and counts the rest; its details hold the whole text. With few items it shows
	the whole text and has no details. Its text is plain text. */
class ListedItemsBox : public QMessageBox {
public:
	ListedItemsBox(QMessageBox::Icon icon, const QString & title, const ListedItemsNote & note,
				   QMessageBox::StandardButtons buttons, QWidget * parent);

	/*! The number of items the box shows. */
	int shownItems() const { return m_shown; }

protected:
	/*! Fits the box, sized by its base class, into the screen. */
	void showEvent(QShowEvent * event) override;

private:
	void showItems(int shown);

	const ListedItemsNote	m_note;
	int						m_shown = 0;
};

#endif // ListedItemsNoteH
