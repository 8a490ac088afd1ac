#include "ProjectDatabaseImport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QStringList>

#include <cerrno>
#include <vector>

#include <ZEP_FileUtils.h>

#include <Pavix_Directories.h>

#include <MV_Constants.h>
#include <MV_Database.h>

#include "DBItemUsage.h"
#include "FileErrorText.h"
#include "ListedItemsNote.h"
#include "ProjectDatabaseImportDialog.h"

namespace {

const char * const POLICY_KEY = "ProjectDatabaseImportPolicy";

enum Policy {
	POLICY_DO_NOTHING		= 0,
	POLICY_ASK				= 1,
	POLICY_SAVE_ALL			= 2
};

/*! The wait cursor while it lives. */
class BusyCursor {
public:
	BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
	~BusyCursor() { QApplication::restoreOverrideCursor(); }
	BusyCursor(const BusyCursor &) = delete;
	BusyCursor & operator=(const BusyCursor &) = delete;
};

/*! Says which of the chosen items stay the project's own, not in stored: the user database
	had no id left for them (or for a material of theirs). */
void sayNotAdded(const MV::Database & db, const QList<MV::ProjectDatabaseItemInfo> & chosen,
				 const MV::Database::PersistedItems & stored, QWidget * parent)
{
	QSet<unsigned int> ids[4];
	for (const MV::ProjectDatabaseItemInfo & info : chosen) {
		const int kind = static_cast<int>(info.m_type);
		if (kind >= 0 && kind < 4 && !stored.m_ids[kind].contains(info.m_id))
			ids[kind] << info.m_id;
	}
	ListedItemsNote note;
	note.m_parts = {ListedItemsNote::plain(QCoreApplication::translate("RoomModelDialog", "These items were not added to "
			"the user database: every id up to %1 is taken or was handed out in the user database.").arg(MV::MAX_ITEM_ID)
			+ "\n\n"),
		ListedItemsNote::around("%1\n\n", DBItemUsage::itemLines(db, ids)),
		ListedItemsNote::plain(QCoreApplication::translate("RoomModelDialog", "The project keeps its own copy of these "
			"items and saves it with the project."))};
	note.exec(parent, QMessageBox::Warning, QCoreApplication::translate("RoomModelDialog", "User database"),
			  "notAddedNote");
}

} // namespace


int ProjectDatabaseImport::projectDatabaseImportPolicy() {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	return settings.value(POLICY_KEY, static_cast<int>(POLICY_ASK)).toInt();
}


void ProjectDatabaseImport::setProjectDatabaseImportPolicy(int policy) {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	settings.setValue(POLICY_KEY, policy);
}


bool ProjectDatabaseImport::storeEmbeddedDatabaseItems(MV::Database & db, MV::Room & room, QWidget * parent,
													   const MergedHandler & onMerged)
{
	const QList<MV::ProjectDatabaseItemInfo> used = db.usedProjectItems(room);
	if (used.isEmpty())
		return saveUserDatabase(db, parent, onMerged);

	// what another window deleted goes back only when the user checks it, whatever the policy
	QList<MV::ProjectDatabaseItemInfo> notDeletedElsewhere;
	for (const MV::ProjectDatabaseItemInfo & info : used)
		if (!info.m_deletedElsewhere)
			notDeletedElsewhere.append(info);

	QList<MV::ProjectDatabaseItemInfo> selection;
	switch (projectDatabaseImportPolicy()) {
		case POLICY_SAVE_ALL :
			selection = notDeletedElsewhere;
			break;

		case POLICY_ASK : {
			ProjectDatabaseImportDialog dlg(used, POLICY_ASK, parent);
			if (dlg.exec() != QDialog::Accepted)
				return false;
			const int chosen = dlg.importPolicy();
			setProjectDatabaseImportPolicy(chosen);
			if (chosen == POLICY_SAVE_ALL) {
				selection = notDeletedElsewhere;
				for (const MV::ProjectDatabaseItemInfo & info : dlg.selectedItems())
					if (info.m_deletedElsewhere)
						selection.append(info);
			}
			else if (chosen == POLICY_ASK)
				selection = dlg.selectedItems();
		} break;

		default : // do nothing, and values no version wrote
			break;
	}

	if (!selection.isEmpty()) {
		MV::Database::PersistedItems stored;
		const bool all = db.persistProjectItems(selection, &stored);
		// the project uses what the user now keeps and is not asked about again
		MV::Database::followRenumbering(room, stored.m_ids);
		if (!all)
			sayNotAdded(db, selection, stored, parent);
	}
	return saveUserDatabase(db, parent, onMerged);
}


bool ProjectDatabaseImport::saveUserDatabase(MV::Database & db, QWidget * parent, const MergedHandler & onMerged) {
	if (!db.m_modified)
		return true;
	std::vector<ZEP::FileWriteFailure> failures;
	MV::Database::MergeResult merged;
	bool written = false;
	{
		// the write may wait a few seconds for another window's lock
		const BusyCursor busy;
		written = db.writeDatabase(&failures, &merged);
	}
	// the pages let go of items that left memory before a box runs an event loop
	if (!merged.isEmpty() && onMerged)
		onMerged(merged);
	if (!written) {
		// every file not written, each with its reason; the changes stay in memory
		const std::string lockFile = MV::Database::userLockFileName().toStdString();
		QStringList lines;
		for (const ZEP::FileWriteFailure & f : failures) {
			if (f.m_path == lockFile && f.m_errno == EWOULDBLOCK)
				lines << QCoreApplication::translate("RoomModelDialog", "'%1': another program window holds this lock "
					"and did not release it within a few seconds; nothing was written").arg(QString::fromStdString(f.m_path));
			else
				lines << FileErrorText::failureLine(f);
		}
		QString text = QCoreApplication::translate("RoomModelDialog", "Couldn't save database to directory: %1")
			.arg(Pavix::Directories::userDataDir());
		if (!lines.isEmpty())
			text += "\n\n" + lines.join("\n");
		QMessageBox::warning(parent, QCoreApplication::translate("RoomModelDialog", "Error saving user database"), text);
		return false;
	}
	db.setModified(false);
	return true;
}
