#ifndef UnreadUserItemsH
#define UnreadUserItemsH

#include <vector>

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <MV_Database.h>

#include "ListedItemsNote.h"

class QWidget;

/*! What the main window says once after the start about the user database: the items its
	files hold that were not read, why, and the backup copy that keeps each such file. */
class UnreadUserItems {
	Q_DECLARE_TR_FUNCTIONS(UnreadUserItems)
public:
	UnreadUserItems() = delete;

	/*! The note, in the interface language; empty when nothing was left out. items: what
		reading left out (MV::Database::m_unreadUserItems); backups: per file name (without
		directory) the backup copy or why none could be made. */
	static ListedItemsNote note(const std::vector<MV::Database::UnreadItem> & items,
								const QHash<QString, MV::Database::UserFileBackup> & backups);
	/*! Shows the note in a box over parent. */
	static void say(QWidget * parent, const ListedItemsNote & note);
};

#endif // UnreadUserItemsH
