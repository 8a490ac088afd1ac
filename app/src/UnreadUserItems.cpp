/*
 * Builds and shows the note on the user database's items that were left out when it was read.
 * note() groups them by file, and for each item lineText() writes a line, for which reasonText()
 * supplies the cause unless the whole file failed. After a file's lines comes what is known of its
 * backup copy. say() only displays a finished note.
 */
#include "UnreadUserItems.h"

#include <cerrno>

#include <QFileInfo>
#include <QStringList>

#include <MV_Constants.h>
#include <MV_XMLHelpers.h>

#include "DBItemUsage.h"
#include "FileErrorText.h"
#include "ListedItemsNote.h"

namespace {

typedef MV::Database::UnreadItem Unread;

/*! Why the item (or the rest of its file) was not read. */
QString reasonText(const Unread & u) {
	// What m_detail holds depends on the reason: the name of a value for NEGATIVE_VALUE, an error
	// text for UNREADABLE, the id of a material for LAYER_MATERIAL_UNREAD.
	switch (u.m_reason) {
		case Unread::ID_ZERO :
			return QCoreApplication::translate("UnreadUserItems", "the id 0 is no valid id.");
		case Unread::ID_ABOVE_RANGE :
			return QCoreApplication::translate("UnreadUserItems", "the id lies above %1, the highest id the "
											   "program gives.").arg(MV::MAX_ITEM_ID);
		case Unread::ID_TAKEN :
			return u.m_takenByBuiltin
				? QCoreApplication::translate("UnreadUserItems", "the id is that of a built-in item.")
				: QCoreApplication::translate("UnreadUserItems", "an item further up in the file has the same id.");
		case Unread::NEGATIVE_VALUE :
			// The value's name is looked up in the translation context "Database"; a name without
			// an entry there appears untranslated.
			return QCoreApplication::translate("UnreadUserItems", "the %1 is negative.")
				.arg(QCoreApplication::translate("Database", u.m_detail.toUtf8().constData()));
		case Unread::UNREADABLE :
			return QCoreApplication::translate("UnreadUserItems", "the item cannot be read: %1").arg(u.m_detail);
		case Unread::LAYER_MATERIAL_UNREAD :
			return QCoreApplication::translate("UnreadUserItems", "a layer of it is of the material [Id %1], which "
											   "was not read.").arg(u.m_detail);
		// lineText() words file errors itself and does not ask for a reason, so this case ends in
		// the empty text below.
		case Unread::FILE_ERROR :
			break;
	}
	return QString();
}

/*! One line of the note. */
QString lineText(const Unread & u) {
	if (u.m_reason == Unread::FILE_ERROR) {
		// A line number of 0 or less stands for a file that could not be opened at all; a positive
		// one is the line from which reading failed.
		if (u.m_line <= 0)
			return QCoreApplication::translate("UnreadUserItems", "The file cannot be opened (%1): none of its "
											   "items is read.").arg(u.m_detail);
		return QCoreApplication::translate("UnreadUserItems", "From line %1 on the file cannot be read (%2): the "
										   "items that follow are not read.").arg(u.m_line)
			.arg(MV::withVisibleControlCharacters(u.m_detail));
	}
	// The item text and the reason are filled in by one arg() call, so an item name that contains
	// "%3" stays as it is.
	return QCoreApplication::translate("UnreadUserItems", "Line %1: %2: %3").arg(u.m_line)
		.arg(DBItemUsage::itemLine(u.m_kind, u.m_name, u.m_id), reasonText(u));
}

} // namespace


ListedItemsNote UnreadUserItems::note(const std::vector<MV::Database::UnreadItem> & items,
									 const QHash<QString, MV::Database::UserFileBackup> & backups)
{
	ListedItemsNote note;
	if (items.empty())
		return note;
	// by file, in the order read
	QStringList files;
	// A QHash has no order of its own, so the list of files keeps the order and this hash only the
	// lines of each file.
	QHash<QString, QStringList> lines;
	for (const Unread & u : items) {
		// This test must come before the access with [] below, which creates the entry; otherwise
		// no file would get into the list.
		if (!lines.contains(u.m_fileName))
			files << u.m_fileName;
		lines[u.m_fileName] << lineText(u);
	}
	note.m_parts.push_back(ListedItemsNote::plain(tr("These items of the user database were not read:") + "\n\n"));
	for (const QString & file : files) {
		ListedItemsNote::Part part;
		part.before = tr("In the file '%1':").arg(file) + "\n";
		part.items = lines[file];
		// a folder in the file's place has nothing to keep
		const auto b = backups.constFind(QFileInfo(file).fileName());
		// The backups are keyed by file name without directory. With a path the note names the
		// copy; without one EWOULDBLOCK means another window is writing, and any other error
		// number is given as text. A file without an entry gets no remark on a backup.
		if (b != backups.constEnd() && !b->m_path.isEmpty())
			part.after = "\n" + tr("The file as it is now is kept in the backup copy '%1'.").arg(b->m_path);
		else if (b != backups.constEnd() && b->m_errno == EWOULDBLOCK)
			part.after = "\n" + tr("No backup copy of it could be made now, as another program window is writing the "
									"user database: the program does not change the file until one can be made.");
		else if (b != backups.constEnd())
			part.after = "\n" + tr("No backup copy of it could be made (%1): the program does not change the file until "
									"one can be made.").arg(FileErrorText::reasonOfErrno(b->m_errno));
		// The blank line sets the next file's part, or the closing text, apart from this one.
		part.after += "\n\n";
		note.m_parts.push_back(part);
	}
	note.m_parts.push_back(ListedItemsNote::plain(
		tr("The program works without them. The next change of the user database writes the file without them; "
		   "the backup copy keeps them.")));
	return note;
}


void UnreadUserItems::say(QWidget * parent, const ListedItemsNote & note) {
	// The title is translated in the context "RoomModelDialog", not in that of this class, so its
	// translation has to exist there.
	note.exec(parent, QMessageBox::Warning, QCoreApplication::translate("RoomModelDialog", "User database"),
			  "unreadUserItemsNote");
}
