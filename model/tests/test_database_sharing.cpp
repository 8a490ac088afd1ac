// Several databases (program windows) on one user data folder: every write merges its own
// changes onto what the files hold, under a lock file; new ids never clash.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <MV_Database.h>
#include <MV_Room.h>

#include "DatabaseTestUtils.h"

namespace {

const testing::Environment * const env = testing::AddGlobalTestEnvironment(new dbtest::Environment);

typedef MV::ProjectDatabaseItemInfo Info;

/*! Gives every test an empty user data folder. */
class DatabaseSharing : public testing::Test {
protected:
	void SetUp() override {
		m_userDir = dbtest::Environment::userDataDirOfTheTest();
		ASSERT_FALSE(m_userDir.isEmpty()) << Pavix::Directories::userDataDir().toStdString();
		QDir(m_userDir).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(m_userDir));
	}
	void TearDown() override {
		if (!m_userDir.isEmpty())
			QDir(m_userDir).removeRecursively();
	}
	QString m_userDir;
};

/*! The operations the test needs on one kind of item. */
struct KindOps {
	const char * kind;
	std::function<unsigned int(MV::Database &, const QString &)> add;
	std::function<void(MV::Database &, unsigned int, const QString &)> rename;
	std::function<bool(MV::Database &, unsigned int)> remove;
	/*! User items by id, with their English names. */
	std::function<std::map<unsigned int, QString>(const MV::Database &)> names;
};

template <typename T>
std::map<unsigned int, QString> userNames(const std::map<unsigned int, T> & items, const QSet<unsigned int> & projectIds) {
	std::map<unsigned int, QString> names;
	for (const auto & p : items)
		if (!p.second.m_builtin && !projectIds.contains(p.first))
			names[p.first] = p.second.name("en");
	return names;
}

/*! A user construction type of the layers, 0.2 m each; its id. */
unsigned int addWall(MV::Database & db, const QString & name, const std::vector<unsigned int> & layers) {
	MV::ConstructionType ct;
	ct.setNameString("en:" + name);
	ct.m_materialIds = layers;
	ct.m_d.assign(layers.size(), 0.2);
	return db.addConstructionType(ct, 0);
}

std::vector<KindOps> allKinds() {
	return {
		{"materials",
		 [](MV::Database & db, const QString & name) { MV::Material m(name, 1.5, 2000, 900); return db.addMaterial(m, 0); },
		 [](MV::Database & db, unsigned int id, const QString & name) {
			 db.materialById(id)->setNameString("en:" + name); db.setModified(true); },
		 [](MV::Database & db, unsigned int id) { return db.deleteMaterial(id); },
		 [](const MV::Database & db) { return userNames(db.m_materials, db.m_projectMaterialIds); }},
		{"construction types",
		 [](MV::Database & db, const QString & name) { return addWall(db, name, {1}); },
		 [](MV::Database & db, unsigned int id, const QString & name) {
			 db.constructionById(id)->setNameString("en:" + name); db.setModified(true); },
		 [](MV::Database & db, unsigned int id) { return db.deleteConstructionType(id); },
		 [](const MV::Database & db) { return userNames(db.m_constructions, db.m_projectConstructionIds); }},
		{"window types",
		 [](MV::Database & db, const QString & name) { MV::WindowType w(name, 0.7, 0.5, 1.1); return db.addWindowType(w, 0); },
		 [](MV::Database & db, unsigned int id, const QString & name) {
			 db.windowById(id)->setNameString("en:" + name); db.setModified(true); },
		 [](MV::Database & db, unsigned int id) { return db.deleteWindowType(id); },
		 [](const MV::Database & db) { return userNames(db.m_windows, db.m_projectWindowIds); }},
		{"shading types",
		 [](MV::Database & db, const QString & name) { MV::ShadingType s(name, 0.3); return db.addShadingType(s, 0); },
		 [](MV::Database & db, unsigned int id, const QString & name) {
			 db.shadingTypeById(id)->setNameString("en:" + name); db.setModified(true); },
		 [](MV::Database & db, unsigned int id) { return db.deleteShadingType(id); },
		 [](const MV::Database & db) { return userNames(db.m_shadingTypes, db.m_projectShadingTypeIds); }},
	};
}

/*! What a fresh window reads from the user files. */
MV::Database freshlyRead() {
	MV::Database db;
	db.init();
	return db;
}

std::set<QString> valuesOf(const std::map<unsigned int, QString> & names) {
	std::set<QString> v;
	for (const auto & p : names)
		v.insert(p.second);
	return v;
}

} // namespace


// Two windows add, edit and delete in turn, each writing after its change, in every kind:
// nothing of the other is lost, a delete stays deleted, the later write wins on one item.
TEST_F(DatabaseSharing, InterleavedChangesOfTwoWindowsAllSurvive) {
	for (const KindOps & k : allKinds()) {
		SCOPED_TRACE(k.kind);
		QDir(m_userDir).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(m_userDir));
		MV::Database a = freshlyRead();
		const unsigned int keep = k.add(a, "kept");
		const unsigned int gone = k.add(a, "deleted by B");
		ASSERT_TRUE(a.writeDatabase());
		MV::Database b = freshlyRead();

		// both hand out the same next id; the later write moves its item aside
		const unsigned int aaa = k.add(a, "AAA von A");
		const unsigned int bbb = k.add(b, "BBB von B");
		ASSERT_EQ(aaa, bbb);
		ASSERT_TRUE(a.writeDatabase());
		ASSERT_TRUE(b.writeDatabase());

		// B deletes, A edits another item and writes later: the delete stays
		ASSERT_TRUE(k.remove(b, gone));
		ASSERT_TRUE(b.writeDatabase());
		k.rename(a, keep, "kept, edited by A");
		ASSERT_TRUE(a.writeDatabase());

		// both edit one item: the later write wins
		k.rename(a, aaa, "AAA edited by A");
		k.rename(b, aaa, "AAA edited by B");
		ASSERT_TRUE(a.writeDatabase());
		ASSERT_TRUE(b.writeDatabase());

		const std::set<QString> expected = {"kept, edited by A", "AAA edited by B", "BBB von B"};
		const std::map<unsigned int, QString> files = k.names(freshlyRead());
		EXPECT_EQ(valuesOf(files), expected);
		EXPECT_EQ(files.size(), expected.size()) << "an id twice or an item twice";
		// each window holds what the files hold once it wrote (B) or read again (A)
		EXPECT_EQ(k.names(b), files);
		ASSERT_TRUE(a.reloadUserDatabase());
		EXPECT_EQ(k.names(a), files);
		EXPECT_EQ(files.at(aaa), "AAA edited by B");
	}
}


// The write that moved B's new item aside says so, per kind, and a later add in either
// window takes an id above everything the files hold.
TEST_F(DatabaseSharing, NewIdsNeverClash) {
	const std::vector<KindOps> kinds = allKinds();
	MV::Database a = freshlyRead();
	MV::Database b = freshlyRead();
	std::vector<unsigned int> first;
	for (const KindOps & k : kinds) {
		first.push_back(k.add(a, "A"));
		k.add(b, "B");
	}
	ASSERT_TRUE(a.writeDatabase());
	MV::Database::MergeResult merged;
	ASSERT_TRUE(b.writeDatabase(nullptr, &merged));

	// an own write then finds the files as it left them: nothing to take in, nothing rewritten
	const MV::Database::UserFileStamp before = MV::Database::UserFileStamp::of(m_userDir + "/db_materials.xml");
	MV::Database::MergeResult again;
	b.setModified(true);
	ASSERT_TRUE(b.writeDatabase(nullptr, &again));
	EXPECT_TRUE(again.isEmpty());
	EXPECT_FALSE(b.userFilesChanged());
	ASSERT_TRUE(b.reloadUserDatabase(&again));
	EXPECT_TRUE(again.isEmpty());
	EXPECT_TRUE(MV::Database::UserFileStamp::of(m_userDir + "/db_materials.xml") == before);

	for (std::size_t i = 0; i < kinds.size(); ++i) {
		SCOPED_TRACE(kinds[i].kind);
		const QHash<unsigned int, unsigned int> & moved = merged.m_renumbered[i];
		ASSERT_EQ(moved.size(), 1);
		EXPECT_EQ(moved.begin().key(), first[i]);
		EXPECT_GT(moved.begin().value(), first[i]);
		EXPECT_TRUE(merged.m_changed[i].contains(first[i]));
		EXPECT_EQ(kinds[i].names(b).at(first[i]), "A");
		EXPECT_EQ(kinds[i].names(b).at(moved.begin().value()), "B");
		// A has not read again: its write takes in B's item, and its next id lies above it
		ASSERT_TRUE(a.writeDatabase());
		const unsigned int next = kinds[i].add(a, "A2");
		EXPECT_GT(next, moved.begin().value());
	}
}


// References between items and from the room follow a renumbered item; the files' own
// items keep theirs.
TEST_F(DatabaseSharing, ReferencesFollowRenumberedItems) {
	MV::Database a = freshlyRead();
	MV::Database b = freshlyRead();
	MV::Material ma("Stone of A", 2.0, 2000, 1000);
	const unsigned int maId = a.addMaterial(ma, 0);
	const unsigned int caId = addWall(a, "Wall of A", {maId});
	MV::Material mb("Stone of B", 0.5, 800, 1000);
	const unsigned int mbId = b.addMaterial(mb, 0);
	const unsigned int cbId = addWall(b, "Wall of B", {mbId, 1});
	ASSERT_EQ(maId, mbId);
	ASSERT_EQ(caId, cbId);

	MV::Room room;
	room.m_constructions.resize(1);
	room.m_constructions[0].m_constructionId = cbId;

	ASSERT_TRUE(a.writeDatabase());
	MV::Database::MergeResult merged;
	ASSERT_TRUE(b.writeDatabase(nullptr, &merged));
	const unsigned int mbNew = merged.m_renumbered[Info::IT_Material].value(mbId);
	const unsigned int cbNew = merged.m_renumbered[Info::IT_ConstructionType].value(cbId);
	ASSERT_NE(mbNew, 0u);
	ASSERT_NE(cbNew, 0u);
	MV::Database::followRenumbering(room, merged.m_renumbered);
	EXPECT_EQ(room.m_constructions[0].m_constructionId, cbNew);

	const MV::Database files = freshlyRead();
	ASSERT_NE(files.constructionById(cbNew), nullptr);
	EXPECT_EQ(files.constructionById(cbNew)->m_materialIds, (std::vector<unsigned int>{mbNew, 1}));
	EXPECT_EQ(files.materialById(mbNew)->name("en"), "Stone of B");
	EXPECT_EQ(files.constructionById(caId)->m_materialIds, (std::vector<unsigned int>{maId}));
	EXPECT_EQ(files.materialById(maId)->name("en"), "Stone of A");
}


// A user item that another window wrote under the id of a project item of this window: the
// project item moves, with the room's reference, and the file's item is taken whole.
TEST_F(DatabaseSharing, ProjectItemMakesRoomForTheFilesItem) {
	MV::Database a = freshlyRead();
	MV::Database b = freshlyRead();
	MV::WindowType project("Window of the project", 0.8, 0.6, 1.3);
	const unsigned int projectId = b.importProjectWindowType(project, MV::USER_ID_START + 1);
	MV::Room room;
	room.m_constructions.resize(1);
	room.m_constructions[0].m_windowId = projectId;

	MV::WindowType user("Window of A", 0.7, 0.5, 1.1);
	ASSERT_EQ(a.addWindowType(user, 0), projectId);
	ASSERT_TRUE(a.writeDatabase());

	ASSERT_TRUE(b.userFilesChanged());
	MV::Database::MergeResult merged;
	ASSERT_TRUE(b.reloadUserDatabase(&merged));
	const unsigned int moved = merged.m_renumbered[Info::IT_WindowType].value(projectId);
	ASSERT_NE(moved, 0u);
	EXPECT_TRUE(b.isProjectWindowType(moved));
	EXPECT_FALSE(b.isProjectWindowType(projectId));
	EXPECT_EQ(b.windowById(projectId)->name("en"), "Window of A");
	EXPECT_EQ(b.windowById(moved)->name("en"), "Window of the project");
	MV::Database::followRenumbering(room, merged.m_renumbered);
	EXPECT_EQ(room.m_constructions[0].m_windowId, moved);
	// a reload keeps what it did not write pending, and the project item stays out of the files
	EXPECT_FALSE(b.m_modified);
	b.setModified(true);
	ASSERT_TRUE(b.writeDatabase());
	EXPECT_EQ(userNames(freshlyRead().m_windows, QSet<unsigned int>()),
			  (std::map<unsigned int, QString>{{projectId, "Window of A"}}));
}


// A reload takes in the other window's items and keeps this window's unwritten changes pending.
TEST_F(DatabaseSharing, ReloadKeepsOwnChangesPending) {
	MV::Database a = freshlyRead();
	MV::Database b = freshlyRead();
	MV::ShadingType sa("Blind of A", 0.2);
	a.addShadingType(sa, 0);
	ASSERT_TRUE(a.writeDatabase());
	MV::ShadingType sb("Blind of B", 0.4);
	const unsigned int bId = b.addShadingType(sb, 0);
	MV::Database::MergeResult merged;
	ASSERT_TRUE(b.reloadUserDatabase(&merged));
	EXPECT_TRUE(b.m_modified);
	EXPECT_EQ(valuesOf(userNames(b.m_shadingTypes, b.m_projectShadingTypeIds)),
			  (std::set<QString>{"Blind of A", "Blind of B"}));
	// not written by the reload
	EXPECT_EQ(valuesOf(userNames(freshlyRead().m_shadingTypes, QSet<unsigned int>())), (std::set<QString>{"Blind of A"}));
	ASSERT_TRUE(b.writeDatabase());
	EXPECT_EQ(valuesOf(userNames(freshlyRead().m_shadingTypes, QSet<unsigned int>())),
			  (std::set<QString>{"Blind of A", "Blind of B"}));
	EXPECT_NE(merged.m_renumbered[Info::IT_ShadingType].value(bId), 0u);
}


// A lock left behind by a killed process does not block; one held by a live holder makes
// the write fail within seconds, naming the lock file, with nothing written.
TEST_F(DatabaseSharing, LockOfAKilledProcessIsStaleALiveOneBlocks) {
	const QString lockFile = MV::Database::userLockFileName();
	ASSERT_TRUE(lockFile.startsWith(m_userDir + "/"));
	const pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		QLockFile lock(lockFile);
		// ends without unlocking, as a killed process does
		_exit(lock.tryLock(1000) ? 0 : 1);
	}
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
	ASSERT_TRUE(QFileInfo::exists(lockFile));

	MV::Database db = freshlyRead();
	MV::Material m("After the killed one", 1, 1000, 1000);
	db.addMaterial(m, 0);
	QElapsedTimer clock;
	clock.start();
	ASSERT_TRUE(db.writeDatabase());
	EXPECT_LT(clock.elapsed(), 1500);
	EXPECT_FALSE(QFileInfo::exists(lockFile));

	const QByteArray before = dbtest::readTextFile(m_userDir + "/db_materials.xml");
	QLockFile holder(lockFile);
	ASSERT_TRUE(holder.tryLock(0));
	MV::Material m2("While another holds the lock", 1, 1000, 1000);
	db.addMaterial(m2, 0);
	std::vector<ZEP::FileWriteFailure> failures;
	clock.restart();
	EXPECT_FALSE(db.writeDatabase(&failures));
	EXPECT_LT(clock.elapsed(), 6000);
	ASSERT_EQ(failures.size(), 1u);
	EXPECT_EQ(failures[0].m_path, lockFile.toStdString());
	EXPECT_EQ(failures[0].m_errno, EWOULDBLOCK);
	EXPECT_EQ(dbtest::readTextFile(m_userDir + "/db_materials.xml"), before);
	holder.unlock();
	ASSERT_TRUE(db.writeDatabase());
	EXPECT_EQ(freshlyRead().m_materials.count(m2.m_id), 1u);
}


// Another window that writes again and again leaves the lock free only for moments: a write
// that waits for it still gets its turn within its wait.
TEST_F(DatabaseSharing, AWriteGetsInBetweenAnotherWindowsWrites) {
	const QString lockFile = MV::Database::userLockFileName();
	ASSERT_TRUE(lockFile.startsWith(m_userDir + "/"));
	MV::Database db = freshlyRead();
	MV::Material m("Between the writes of another", 1, 1000, 1000);
	db.addMaterial(m, 0);

	std::atomic<bool> done(false);
	std::atomic<int> turns(0);
	std::thread other([&]() {
		QLockFile lock(lockFile);
		QElapsedTimer running;
		running.start();
		// held for 50 to 150 ms, then free for about 1 ms; the varying time keeps the
		// free moments from falling on the times the waiting write happens to look
		std::mt19937 random(7);
		std::uniform_int_distribution<unsigned long> holdMs(50, 150);
		while (!done && !running.hasExpired(10000)) {
			if (lock.tryLock(1000)) {
				++turns;
				QThread::msleep(holdMs(random));
				lock.unlock();
			}
			QThread::msleep(1);
		}
	});
	QElapsedTimer clock;
	clock.start();
	while (turns == 0 && !clock.hasExpired(5000))
		QThread::msleep(1);
	const bool written = turns > 0 && db.writeDatabase();
	done = true;
	other.join();
	ASSERT_GT(turns, 0) << "the other writer never got the lock";
	EXPECT_TRUE(written);
	EXPECT_EQ(freshlyRead().m_materials.count(m.m_id), 1u);
}


// Started as a child of the test below: adds items one by one, writing after each.
TEST(DatabaseSharingChild, AddsAndWrites) {
	const QByteArray home = qgetenv("MV_SHARING_HOME");
	if (home.isEmpty())
		GTEST_SKIP() << "runs only as a child of DatabaseSharing.TwoProcessesAtOnce";
	qputenv("HOME", home);
	const QString prefix = QString::fromUtf8(qgetenv("MV_SHARING_PREFIX"));
	const int count = qEnvironmentVariableIntValue("MV_SHARING_COUNT");
	MV::Database db = freshlyRead();
	for (int i = 0; i < count; ++i) {
		MV::Material m(QString("%1 %2").arg(prefix).arg(i), 1, 1000, 1000);
		db.addMaterial(m, 0);
		ASSERT_TRUE(db.writeDatabase()) << i;
		// as a window writes after an edit, not in a loop that never lets go of the lock
		QThread::msleep(5);
	}
}


// Two processes write into one folder at the same time: every item of both is there,
// each under an id of its own.
TEST_F(DatabaseSharing, TwoProcessesAtOnce) {
	const int count = 40;
	std::vector<std::unique_ptr<QProcess>> children;
	for (const char * prefix : {"first", "second"}) {
		std::unique_ptr<QProcess> p(new QProcess);
		QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
		e.insert("MV_SHARING_HOME", QDir::homePath());
		e.insert("MV_SHARING_PREFIX", prefix);
		e.insert("MV_SHARING_COUNT", QString::number(count));
		p->setProcessEnvironment(e);
		p->setProcessChannelMode(QProcess::MergedChannels);
		p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DatabaseSharingChild.AddsAndWrites"});
		children.push_back(std::move(p));
	}
	for (auto & p : children) {
		ASSERT_TRUE(p->waitForFinished(60000)) << "a writer hangs";
		EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
	}
	const std::map<unsigned int, QString> names = userNames(freshlyRead().m_materials, QSet<unsigned int>());
	std::set<QString> expected;
	for (const char * prefix : {"first", "second"})
		for (int i = 0; i < count; ++i)
			expected.insert(QString("%1 %2").arg(prefix).arg(i));
	EXPECT_EQ(valuesOf(names), expected);
	EXPECT_EQ(names.size(), expected.size());
}


// Another window deletes what this window's project uses: the items stay here as project
// items (and go into the saved project), while what the project does not use, and what this
// window deleted itself, goes. A construction type counts with the layers it has after the merge.
TEST_F(DatabaseSharing, ItemsTheProjectUsesOutliveADeleteElsewhere) {
	MV::Database a = freshlyRead();
	auto material = [&a](const char * name) { MV::Material m(name, 1.0, 1000, 1000); return a.addMaterial(m, 0); };
	auto construction = [&a](const char * name, unsigned int layer) { return addWall(a, name, {layer}); };
	const unsigned int layerOfWall = material("Layer of the wall");
	const unsigned int layerOfProjectType = material("Layer of the project's type");
	const unsigned int unused = material("Used nowhere");
	const unsigned int oldLayer = material("Old layer");
	const unsigned int newLayer = material("New layer");
	const unsigned int wall = construction("Wall", layerOfWall);
	const unsigned int deletedHere = construction("Deleted by A too", 1);
	const unsigned int changedByB = construction("Changed by B", oldLayer);
	MV::ConstructionType projectType;
	projectType.m_materialIds = {layerOfProjectType};
	projectType.m_d = {0.2};
	a.importProjectConstructionType(projectType, 0);
	MV::WindowType w("Window", 0.7, 0.5, 1.1);
	const unsigned int window = a.addWindowType(w, 0);
	MV::ShadingType s("Blind", 0.3);
	const unsigned int shading = a.addShadingType(s, 0);
	ASSERT_TRUE(a.writeDatabase());

	MV::Room room;
	room.m_constructions.resize(3);
	room.m_constructions[0].m_constructionId = wall;
	room.m_constructions[0].m_windowId = window;
	room.m_constructions[0].m_shadingTypeId = shading;
	room.m_constructions[1].m_constructionId = deletedHere;
	room.m_constructions[2].m_constructionId = changedByB;
	a.setOpenRoom(&room);

	MV::Database b = freshlyRead();
	b.constructionById(changedByB)->m_materialIds = {newLayer};
	for (unsigned int id : {layerOfWall, layerOfProjectType, unused, oldLayer})
		ASSERT_TRUE(b.deleteMaterial(id));
	ASSERT_TRUE(b.deleteConstructionType(wall));
	ASSERT_TRUE(b.deleteConstructionType(deletedHere));
	ASSERT_TRUE(b.deleteWindowType(window));
	ASSERT_TRUE(b.deleteShadingType(shading));
	ASSERT_TRUE(b.writeDatabase());

	ASSERT_TRUE(a.deleteConstructionType(deletedHere));
	MV::Database::MergeResult merged;
	ASSERT_TRUE(a.writeDatabase(nullptr, &merged));
	typedef QSet<unsigned int> Ids;
	EXPECT_EQ(merged.m_keptForProject[Info::IT_Material], (Ids{layerOfWall, layerOfProjectType}));
	EXPECT_EQ(merged.m_keptForProject[Info::IT_ConstructionType], Ids{wall});
	EXPECT_EQ(merged.m_keptForProject[Info::IT_WindowType], Ids{window});
	EXPECT_EQ(merged.m_keptForProject[Info::IT_ShadingType], Ids{shading});
	EXPECT_TRUE(a.isProjectMaterial(layerOfWall) && a.isProjectMaterial(layerOfProjectType));
	EXPECT_TRUE(a.isProjectConstructionType(wall));
	EXPECT_TRUE(a.isProjectWindowType(window));
	EXPECT_TRUE(a.isProjectShadingType(shading));
	EXPECT_EQ(a.materialById(unused), nullptr);
	EXPECT_EQ(a.materialById(oldLayer), nullptr);
	EXPECT_EQ(a.constructionById(deletedHere), nullptr);
	EXPECT_EQ(a.constructionById(changedByB)->m_materialIds, std::vector<unsigned int>{newLayer});

	// the kept items stay out of the user files and go with the project
	const MV::Database files = freshlyRead();
	EXPECT_EQ(files.constructionById(wall), nullptr);
	EXPECT_EQ(files.materialById(layerOfWall), nullptr);
	EXPECT_EQ(files.windowById(window), nullptr);
	QString error;
	const QString project = m_userDir + "/project.rmxml";
	ASSERT_TRUE(room.writeProjectFile(project, &a, error)) << error.toStdString();
	QFile file(project);
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QByteArray xml = file.readAll();
	for (const char * name : {"Wall", "Layer of the wall", "Window", "Blind"})
		EXPECT_TRUE(xml.contains(QByteArray("name=\"") + name + "\"")) << name;
	// said once: the next merge keeps nothing more
	ASSERT_TRUE(b.writeDatabase());
	a.setModified(true);
	ASSERT_TRUE(a.writeDatabase(nullptr, &merged));
	for (const Ids & kept : merged.m_keptForProject)
		EXPECT_TRUE(kept.isEmpty());
}


// A materials file that cannot be replaced: the construction types on the new material wait
// with it, so that they follow when another window takes its id meanwhile.
TEST_F(DatabaseSharing, ConstructionTypesWaitForTheirNewMaterial) {
	MV::Database a = freshlyRead();
	MV::Material stone("Stone of A", 2.0, 2000, 1000);
	const unsigned int stoneId = a.addMaterial(stone, 0);
	const unsigned int wallId = addWall(a, "Wall of A", {stoneId});
	MV::WindowType w("Window of A", 0.7, 0.5, 1.1);
	a.addWindowType(w, 0);
	// a folder in the file's place: the rename onto it fails
	ASSERT_TRUE(QDir().mkpath(m_userDir + "/db_materials.xml/in the way"));
	EXPECT_FALSE(a.writeDatabase());
	EXPECT_EQ(freshlyRead().constructionById(wallId), nullptr) << "written before its material";
	EXPECT_EQ(userNames(freshlyRead().m_windows, QSet<unsigned int>()).size(), 1u) << "what refers to nothing waits not";
	ASSERT_TRUE(QDir(m_userDir + "/db_materials.xml").removeRecursively());

	MV::Database b = freshlyRead();
	MV::Material other("Stone of B", 0.5, 800, 1000);
	ASSERT_EQ(b.addMaterial(other, 0), stoneId);
	ASSERT_TRUE(b.writeDatabase());

	ASSERT_TRUE(a.writeDatabase());
	const MV::Database files = freshlyRead();
	ASSERT_NE(files.constructionById(wallId), nullptr);
	const MV::Material * layer = files.materialById(files.constructionById(wallId)->m_materialIds.at(0));
	ASSERT_NE(layer, nullptr);
	EXPECT_EQ(layer->name("en"), "Stone of A");
	EXPECT_EQ(files.materialById(stoneId)->name("en"), "Stone of B");
}


// A user construction type on a project material: the files get a user copy of the material,
// so that no window can give its id to another material under the type.
TEST_F(DatabaseSharing, UserTypesReferOnlyToUserMaterials) {
	MV::Database a = freshlyRead();
	MV::Material p("Stone of the project", 2.0, 2000, 1000);
	const unsigned int projectId = a.importProjectMaterial(p, MV::USER_ID_START + 1);
	const unsigned int wallId = addWall(a, "Wall of the user", {projectId, 1});
	MV::Database::MergeResult merged;
	ASSERT_TRUE(a.writeDatabase(nullptr, &merged));
	const unsigned int copyId = a.constructionById(wallId)->m_materialIds.at(0);
	EXPECT_NE(copyId, projectId);
	EXPECT_FALSE(a.isProjectMaterial(copyId));
	EXPECT_TRUE(a.isProjectMaterial(projectId)) << "the project keeps its own";
	EXPECT_TRUE(merged.m_changed[Info::IT_Material].contains(copyId));
	EXPECT_TRUE(merged.m_changed[Info::IT_ConstructionType].contains(wallId));

	// another window takes the project material's id
	MV::Database b = freshlyRead();
	MV::Material other("Stone of B", 0.5, 800, 1000);
	ASSERT_EQ(b.addMaterial(other, projectId), projectId);
	ASSERT_TRUE(b.writeDatabase());
	ASSERT_TRUE(a.reloadUserDatabase());
	auto expectWallOnTheCopy = [&](const MV::Database & d) {
		ASSERT_NE(d.constructionById(wallId), nullptr);
		const std::vector<unsigned int> layers = d.constructionById(wallId)->m_materialIds;
		EXPECT_EQ(layers, (std::vector<unsigned int>{copyId, 1}));
		ASSERT_NE(d.materialById(layers[0]), nullptr);
		EXPECT_EQ(d.materialById(layers[0])->name("en"), "Stone of the project");
	};
	expectWallOnTheCopy(a);
	expectWallOnTheCopy(freshlyRead());
}
