#ifndef DBItemUsageH
#define DBItemUsageH

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

#include "ListedItemsNote.h"

class QWidget;

namespace MV {
	class AbstractDatabaseItem;
	class Database;
	class Room;
}

/*! Where a database item is used, and the question before such an item is removed.
	Each use is one line the user can find again: a construction type of the database
	by name and id, a construction of the room by the Id its table shows. */
class DBItemUsage {
	Q_DECLARE_TR_FUNCTIONS(DBItemUsage)
public:
	DBItemUsage() = delete;

	/*! The construction types (any kind of item) with a layer of that material. */
	static QStringList materialUses(const MV::Database & db, unsigned int id);
	/*! The room's constructions of that construction type; none without a room. */
	static QStringList constructionTypeUses(const MV::Database & db, const MV::Room * room, unsigned int id);
	/*! The room's constructions with that window type. */
	static QStringList windowTypeUses(const MV::Database & db, const MV::Room * room, unsigned int id);
	/*! The room's constructions with a window and that shading type (without window the
		shading is not used). */
	static QStringList shadingTypeUses(const MV::Database & db, const MV::Room * room, unsigned int id);

	enum Kind {
		MATERIAL,
		CONSTRUCTION_TYPE,
		WINDOW_TYPE,
		SHADING_TYPE
	};

	/*! True when the item may go: a user item that is used nowhere, or for which the user
		confirmed the question that names its uses (as many as fit the screen) and what
		removing it means. The question defaults to keeping the item. A material in use never
		goes: a note names the construction types that use it. False for a null or built-in
		item. */
	static bool confirmRemoval(QWidget * parent, Kind kind, const MV::AbstractDatabaseItem * item,
							   const QStringList & uses);

	/*! Says that the materials with these ids were not removed, each with the construction
		types of db that use it. */
	static ListedItemsNote stillUsedNote(const MV::Database & db, const QSet<unsigned int> & ids);

	/*! Kind (ProjectDatabaseItemInfo::ItemType), name and id of an item, as the boxes of the
		user database name items. */
	static QString itemLine(int kind, const QString & name, unsigned int id);
	/*! One line for each item of ids (per kind, indexed by ProjectDatabaseItemInfo::ItemType)
		that db holds: kind, name and id; construction types first, each kind by id. */
	static QStringList itemLines(const MV::Database & db, const QSet<unsigned int> (&ids)[4]);
};

#endif // DBItemUsageH
