/*
 * Finds where database items are used and words the boxes shown around their removal. The
 * functions ending in Uses turn matches in the database or the room into translated lines.
 * confirmRemoval() takes such lines and only answers whether the item may go; the removal itself
 * is left to the caller. stillUsedNote() and itemLines() work on whole sets of ids and sort them
 * first, because a QSet has no defined order. No state is kept between calls.
 */
#include "DBItemUsage.h"

#include <algorithm>
#include <vector>

#include <QMessageBox>
#include <QPushButton>

#include <MV_Database.h>
#include <MV_Room.h>

#include "ConstructionTableModel.h"
#include "ListedItemsNote.h"

namespace {

/*! The display name of the construction type, or the room table's unknown-type text. */
QString constructionTypeName(const MV::Database & db, unsigned int id) {
	const MV::ConstructionType * ct = db.constructionById(id);
	return ct != nullptr ? ct->name() : ConstructionTableModel::unknownConstructionTypeText();
}

/*! One line per construction of the room (by its row, the Id of the room's table) that
	has a construction type and for which uses(construction) holds. */
template <typename Uses>
QStringList roomConstructions(const MV::Database & db, const MV::Room * room, Uses uses) {
	QStringList lines;
	if (room == nullptr)
		return lines;
	// The number in a line is the index over all constructions, counted from 0, so skipped ones
	// leave gaps: if only the first and third match, the lines name constructions 0 and 2.
	for (std::size_t i = 0; i < room->m_constructions.size(); ++i) {
		const MV::RoomConstruction & c = room->m_constructions[i];
		// a construction without type takes no part in the simulation
		if (c.m_constructionId != 0 && uses(c))
			lines << QCoreApplication::translate("DBItemUsage", "Construction %1 of the room: %2")
					 .arg(i).arg(constructionTypeName(db, c.m_constructionId));
	}
	return lines;
}

/*! What the user does before a material in use can go. */
QString freeTheMaterialFirst() {
	return QCoreApplication::translate("DBItemUsage", "Choose another material for these layers, or remove these "
									   "construction types, before you remove the material.");
}

} // namespace


QStringList DBItemUsage::materialUses(const MV::Database & db, unsigned int id) {
	QStringList lines;
	for (const auto & p : db.m_constructions) {
		const std::vector<unsigned int> & layers = p.second.m_materialIds;
		// A type gives one line even when several of its layers consist of the material, because
		// only the presence of the id is tested.
		if (std::find(layers.begin(), layers.end(), id) != layers.end())
			lines << tr("Construction type %1 [Id %2]").arg(p.second.name()).arg(p.first);
	}
	return lines;
}


QStringList DBItemUsage::constructionTypeUses(const MV::Database & db, const MV::Room * room, unsigned int id) {
	// Id 0 gives an empty list, as roomConstructions() skips constructions without a type before
	// it asks the predicate.
	return roomConstructions(db, room, [id](const MV::RoomConstruction & c) { return c.m_constructionId == id; });
}


QStringList DBItemUsage::windowTypeUses(const MV::Database & db, const MV::Room * room, unsigned int id) {
	// Unlike the construction type id, a window id of 0 is not filtered out: it means no window
	// and would match every typed construction without one.
	return roomConstructions(db, room, [id](const MV::RoomConstruction & c) { return c.m_windowId == id; });
}


QStringList DBItemUsage::shadingTypeUses(const MV::Database & db, const MV::Room * room, unsigned int id) {
	return roomConstructions(db, room, [id](const MV::RoomConstruction & c) {
		// The window is tested as well because a construction can carry a shading type id while
		// its window id is 0.
		return c.m_windowId != 0 && c.m_shadingTypeId == id;
	});
}


bool DBItemUsage::confirmRemoval(QWidget * parent, Kind kind, const MV::AbstractDatabaseItem * item,
								 const QStringList & uses)
{
	// Tested before the uses, so a built-in item is refused even when nothing uses it.
	if (item == nullptr || item->m_builtin)
		return false;
	if (uses.isEmpty())
		return true;
	if (kind == MATERIAL) {
		// a layer never loses its material
		ListedItemsNote note;
		note.m_parts = {ListedItemsNote::plain(tr("The material '%1' is used in these construction types:")
											  .arg(item->name()) + "\n\n"),
			ListedItemsNote::around("%1\n\n", uses),
			ListedItemsNote::plain(tr("It stays in the database as long as a construction type has a layer of it.") + " "
								  + freeTheMaterialFirst())};
		note.exec(parent, QMessageBox::Information, tr("Material in use"), "materialInUseNote");
		// The result is the same as for a cancelled question, so the caller needs no special case
		// for materials.
		return false;
	}
	QString where;
	QString consequence;
	switch (kind) {
		case MATERIAL : // answered above
			break;
		case CONSTRUCTION_TYPE :
			where = tr("The construction type '%1' is used by these constructions of the room:");
			consequence = tr("They keep their other values and are shown with an unknown construction type until "
							 "another one is chosen; until then the simulation cannot run.");
			break;
		case WINDOW_TYPE :
			where = tr("The window type '%1' is used by these constructions of the room:");
			consequence = tr("Their windows are shown with an unknown window type until another one is chosen; until "
							 "then the simulation cannot run.");
			break;
		case SHADING_TYPE :
			where = tr("The shading type '%1' is used by these constructions of the room:");
			consequence = tr("Their shading is shown as unknown shading type until another one is chosen; until then "
							 "the simulation cannot run.");
			break;
	}
	ListedItemsNote question;
	// Until here the chosen sentence still contains its %1; the item's name is filled in once for
	// all kinds.
	question.m_parts = {ListedItemsNote::plain(where.arg(item->name()) + "\n\n"), ListedItemsNote::around("%1\n\n", uses),
						ListedItemsNote::plain(consequence)};

	ListedItemsBox box(QMessageBox::Question, tr("Remove used entry"), question, QMessageBox::NoButton, parent);
	box.setObjectName("removeUsedEntryQuestion");
	box.setInformativeText(tr("Remove it anyway?"));
	QPushButton * remove = box.addButton(tr("Remove"), QMessageBox::DestructiveRole);
	QPushButton * keep = box.addButton(QMessageBox::Cancel);
	// Cancel is both default and escape button, so pressing Escape or closing the box counts as
	// keeping the item. Only the Remove button makes the comparison at the end true.
	box.setDefaultButton(keep);
	box.setEscapeButton(keep);
	box.exec();
	return box.clickedButton() == remove;
}


ListedItemsNote DBItemUsage::stillUsedNote(const MV::Database & db, const QSet<unsigned int> & ids) {
	// Sorting gives the note a stable order by ascending id, whatever order the set yields.
	std::vector<unsigned int> sorted(ids.begin(), ids.end());
	std::sort(sorted.begin(), sorted.end());
	QStringList materials;
	for (unsigned int id : sorted) {
		// Ids that db does not hold are left out. Whether a material is really in use is not
		// tested here: an unused one would still get its heading, with no uses to list, so the
		// caller has to pass the right ids.
		const MV::Material * m = db.materialById(id);
		if (m != nullptr)
			materials << tr("Material '%1' [Id %2], used in:").arg(m->name()).arg(id) + "\n"
						 + ListedItemsNote::firstItems(materialUses(db, id));
	}
	ListedItemsNote note;
	note.m_parts = {ListedItemsNote::plain(tr("These materials were not removed from the user database: construction "
											 "types still have layers of them.") + "\n\n"),
		ListedItemsNote::around("%1\n\n", materials, "\n\n"), ListedItemsNote::plain(freeTheMaterialFirst())};
	return note;
}


QString DBItemUsage::itemLine(int kind, const QString & name, unsigned int id) {
	switch (kind) {
		case MV::ProjectDatabaseItemInfo::IT_ConstructionType :
			return tr("Construction type '%1' [Id %2]").arg(name).arg(id);
		case MV::ProjectDatabaseItemInfo::IT_WindowType :
			return tr("Window type '%1' [Id %2]").arg(name).arg(id);
		case MV::ProjectDatabaseItemInfo::IT_ShadingType :
			return tr("Shading type '%1' [Id %2]").arg(name).arg(id);
		// Takes IT_Material and also any value outside the known kinds, which is therefore worded
		// as a material.
		default :
			return tr("Material '%1' [Id %2]").arg(name).arg(id);
	}
}


QStringList DBItemUsage::itemLines(const MV::Database & db, const QSet<unsigned int> (&ids)[4]) {
	typedef MV::ProjectDatabaseItemInfo Info;
	QStringList lines;
	// The kind serves both as index into ids and as the wording chosen by itemLine(), so the item
	// type values must lie within 0 to 3. The getter is a generic parameter because the four
	// lambdas are distinct types; each result is used through the common base class.
	auto add = [&](int kind, auto itemById) {
		std::vector<unsigned int> sorted(ids[kind].begin(), ids[kind].end());
		std::sort(sorted.begin(), sorted.end());
		for (unsigned int id : sorted) {
			const MV::AbstractDatabaseItem * item = itemById(id);
			// An id missing from db gives no line, so there can be fewer lines than ids.
			if (item != nullptr)
				lines << itemLine(kind, item->name(), id);
		}
	};
	// The order of these four calls sets the order of the kinds in the result, independent of
	// their enum values. Construction type 7 with materials 9 and 4 gives the lines for 7, 4 and
	// 9.
	add(Info::IT_ConstructionType, [&db](unsigned int id) { return db.constructionById(id); });
	add(Info::IT_Material, [&db](unsigned int id) { return db.materialById(id); });
	add(Info::IT_WindowType, [&db](unsigned int id) { return db.windowById(id); });
	add(Info::IT_ShadingType, [&db](unsigned int id) { return db.shadingTypeById(id); });
	return lines;
}
