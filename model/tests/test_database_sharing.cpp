// Several databases (program windows) on one user data folder: every write merges its own
// changes onto what the files hold, under a lock file; new ids never clash.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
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

#include <ZEP_FileUtilsTestHooks.h>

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


// A window keeps the wall of its room and the wall's material for the project after another
// window deleted both; a third window, which read them before, then brings the material back
// into the files under its id. Back as it was, it is the user item again: no second copy, and
// nothing says it was deleted. Changed meanwhile, the project's copy moves aside, still known
// as deleted elsewhere, and the wall follows it.
TEST_F(DatabaseSharing, AKeptItemThatComesBackUnderItsIdIsAUserItemAgain) {
	const struct Case {
		const char * name;
		bool changed;
	} cases[] = {
		{"a construction type of the third window has a layer of it", false},
		{"the third window changed it", true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		QDir(m_userDir).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(m_userDir));
		MV::Database a = freshlyRead();
		MV::Material m("Stone", 1.0, 1000, 1000);
		const unsigned int stone = a.addMaterial(m, 0);
		const unsigned int wall = addWall(a, "Wall", {stone});
		ASSERT_TRUE(a.writeDatabase());
		MV::Room room;
		room.m_constructions.resize(1);
		room.m_constructions[0].m_constructionId = wall;
		a.setOpenRoom(&room);

		MV::Database third = freshlyRead();
		MV::Database b = freshlyRead();
		ASSERT_TRUE(b.deleteConstructionType(wall) && b.deleteMaterial(stone));
		ASSERT_TRUE(b.writeDatabase());
		ASSERT_TRUE(a.reloadUserDatabase());
		ASSERT_TRUE(a.isProjectMaterial(stone) && a.isDeletedElsewhere(Info::IT_Material, stone));
		ASSERT_TRUE(a.isProjectConstructionType(wall) && a.isDeletedElsewhere(Info::IT_ConstructionType, wall));

		if (c.changed) {
			third.materialById(stone)->setNameString("en:Stone, changed");
			third.setModified(true);
		}
		else
			addWall(third, "Wall of the third window", {stone});
		ASSERT_TRUE(third.writeDatabase());
		ASSERT_NE(freshlyRead().materialById(stone), nullptr);

		MV::Database::MergeResult merged;
		ASSERT_TRUE(a.reloadUserDatabase(&merged));
		std::map<QString, std::vector<unsigned int>> stones;
		for (const auto & p : a.m_materials)
			if (!p.second.m_builtin)
				stones[p.second.name("en")].push_back(p.first);
		ASSERT_EQ(a.constructionById(wall)->m_materialIds.size(), 1u);
		const unsigned int layer = a.constructionById(wall)->m_materialIds[0];
		EXPECT_TRUE(a.isProjectConstructionType(wall) && a.isDeletedElsewhere(Info::IT_ConstructionType, wall));
		EXPECT_FALSE(a.isProjectMaterial(stone));
		EXPECT_FALSE(a.isDeletedElsewhere(Info::IT_Material, stone));
		QStringList listed;
		for (const MV::ProjectDatabaseItemInfo & info : a.usedProjectItems(room))
			listed << info.m_name + (info.m_deletedElsewhere ? " (deleted elsewhere)" : "");
		if (!c.changed) {
			EXPECT_EQ(stones, (std::map<QString, std::vector<unsigned int>>{{"Stone", {stone}}}));
			EXPECT_EQ(layer, stone);
			EXPECT_TRUE(merged.m_renumbered[Info::IT_Material].isEmpty());
			EXPECT_EQ(listed, QStringList{"Wall (deleted elsewhere)"});
		}
		else {
			EXPECT_EQ(stones.size(), 2u);
			EXPECT_EQ(stones["Stone, changed"], std::vector<unsigned int>{stone});
			ASSERT_EQ(stones["Stone"].size(), 1u);
			EXPECT_EQ(layer, stones["Stone"][0]);
			EXPECT_TRUE(a.isProjectMaterial(layer) && a.isDeletedElsewhere(Info::IT_Material, layer));
			EXPECT_EQ(listed, (QStringList{"Wall (deleted elsewhere)", "Stone (deleted elsewhere)"}));
		}
	}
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


namespace {

/*! A user material of the window, its id. */
unsigned int addStone(MV::Database & db, const QString & name) {
	MV::Material m(name, 1.5, 2000, 900);
	return db.addMaterial(m, 0);
}

/*! The windows of one sequence, all on one folder and open since the start, and what they made. */
struct Windows {
	MV::Database	a = freshlyRead();
	MV::Database	b = freshlyRead();
	/*! A third window; its material, when it added one. */
	MV::Database	other = freshlyRead();
	unsigned int	otherStone = 0;
	/*! A's material and construction type on it. */
	unsigned int	stone = 0;
	unsigned int	wall = 0;
	/*! What the write that deleted the material said. */
	MV::Database::MergeResult	deleted;
	/*! The window that wrote last: it holds what the files hold without reading them. */
	MV::Database	*last = nullptr;
};

/*! The construction type has its layers on the held material of that name. */
void expectWallOnStone(const MV::Database & db, const Windows & w, const char * where) {
	SCOPED_TRACE(where);
	const MV::Material * stone = db.materialById(w.stone);
	ASSERT_NE(stone, nullptr) << "the material is gone";
	EXPECT_EQ(stone->name("en"), "Stone of A");
	EXPECT_FALSE(stone->m_builtin || db.isProjectMaterial(w.stone));
	ASSERT_NE(db.constructionById(w.wall), nullptr);
	EXPECT_EQ(db.constructionById(w.wall)->m_materialIds, (std::vector<unsigned int>{1, w.stone}));
	if (w.otherStone != 0) {
		ASSERT_NE(db.materialById(w.otherStone), nullptr);
		EXPECT_EQ(db.materialById(w.otherStone)->name("en"), "Stone of the third window");
	}
}

/*! A's new construction type on the stone waits unwritten while B deletes the stone and writes. */
void typeWaitsWhileBDeletes(Windows & w) {
	w.wall = addWall(w.a, "Wall of A", {1, w.stone});
	ASSERT_TRUE(w.b.deleteMaterial(w.stone));
	ASSERT_TRUE(w.b.writeDatabase());
}

} // namespace


// Another window deletes a material while a construction type has a layer of it: in whatever
// order the windows write, the material stays under its id, in the files and in each window,
// and no window gives that id to another material later.
TEST_F(DatabaseSharing, AMaterialAConstructionTypeUsesStays) {
	struct Sequence {
		const char * name;
		std::function<void(Windows &)> run;
	};
	// each after A added the stone and wrote, and B read it
	const Sequence sequences[] = {
		{"B deletes what A's written type uses", [](Windows & w) {
			w.wall = addWall(w.a, "Wall of A", {1, w.stone});
			ASSERT_TRUE(w.a.writeDatabase());
			ASSERT_TRUE(w.b.deleteMaterial(w.stone));
			ASSERT_TRUE(w.b.writeDatabase(nullptr, &w.deleted));
			EXPECT_EQ(w.deleted.m_stillUsed, QSet<unsigned int>{w.stone});
			EXPECT_TRUE(w.deleted.m_changed[Info::IT_Material].contains(w.stone));
			w.last = &w.b;
		}},
		{"A writes a type on what B deleted", [](Windows & w) {
			ASSERT_TRUE(w.b.deleteMaterial(w.stone));
			ASSERT_TRUE(w.b.writeDatabase());
			w.wall = addWall(w.a, "Wall of A", {1, w.stone});
			ASSERT_TRUE(w.a.writeDatabase());
			w.last = &w.a;
		}},
		{"A reads B's delete before it writes its type", [](Windows & w) {
			ASSERT_NO_FATAL_FAILURE(typeWaitsWhileBDeletes(w));
			MV::Database::MergeResult merged;
			ASSERT_TRUE(w.a.reloadUserDatabase(&merged));
			EXPECT_TRUE(merged.m_renumbered[Info::IT_Material].isEmpty());
			ASSERT_TRUE(w.a.writeDatabase(nullptr, &merged));
			EXPECT_TRUE(merged.m_renumbered[Info::IT_Material].isEmpty());
			w.last = &w.a;
		}},
		{"a new window adds a material before A writes its type", [](Windows & w) {
			ASSERT_NO_FATAL_FAILURE(typeWaitsWhileBDeletes(w));
			w.other = freshlyRead();
			w.otherStone = addStone(w.other, "Stone of the third window");
			EXPECT_NE(w.otherStone, w.stone);
			ASSERT_TRUE(w.other.writeDatabase());
			ASSERT_TRUE(w.a.writeDatabase());
			w.last = &w.a;
		}},
		{"a window open since the start adds a material before A writes its type", [](Windows & w) {
			ASSERT_NO_FATAL_FAILURE(typeWaitsWhileBDeletes(w));
			// it has not read since, so its counter hands out the deleted id once more
			ASSERT_EQ(addStone(w.other, "Stone of the third window"), w.stone);
			MV::Database::MergeResult merged;
			ASSERT_TRUE(w.other.writeDatabase(nullptr, &merged));
			w.otherStone = merged.m_renumbered[Info::IT_Material].value(w.stone);
			EXPECT_GT(w.otherStone, w.stone);
			ASSERT_TRUE(w.a.writeDatabase());
			w.last = &w.a;
		}},
		{"B deletes what its own new type uses", [](Windows & w) {
			w.wall = addWall(w.b, "Wall of A", {1, w.stone});
			ASSERT_TRUE(w.b.deleteMaterial(w.stone));
			ASSERT_TRUE(w.b.writeDatabase(nullptr, &w.deleted));
			EXPECT_EQ(w.deleted.m_stillUsed, QSet<unsigned int>{w.stone});
			w.last = &w.b;
		}},
	};
	for (const Sequence & s : sequences) {
		SCOPED_TRACE(s.name);
		QDir(m_userDir).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(m_userDir));
		Windows w;
		w.stone = addStone(w.a, "Stone of A");
		ASSERT_TRUE(w.a.writeDatabase());
		ASSERT_TRUE(w.b.reloadUserDatabase());
		ASSERT_NO_FATAL_FAILURE(s.run(w));
		ASSERT_NE(w.last, nullptr);
		expectWallOnStone(freshlyRead(), w, "the files");
		expectWallOnStone(*w.last, w, "the window that wrote last");
		// and every window once it read the files
		std::vector<std::pair<MV::Database *, const char *>> windows = {{&w.a, "A"}, {&w.b, "B"}};
		if (w.otherStone != 0)
			windows.push_back({&w.other, "the third window"});
		for (auto & d : windows) {
			ASSERT_TRUE(d.first->reloadUserDatabase());
			expectWallOnStone(*d.first, w, d.second);
		}
		// and a window that opens now gives none of these ids again
		MV::Database later = freshlyRead();
		EXPECT_GT(addStone(later, "Later"), std::max(w.stone, w.otherStone));
	}
}


// The other window adds two items before this one writes: this window's new item takes an id
// above both. Ids stay given when their items are deleted, also every item of a kind: neither
// a window that read before nor one that opens later hands them out again.
TEST_F(DatabaseSharing, NoIdIsHandedOutTwice) {
	const std::vector<KindOps> kinds = allKinds();
	for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
		const KindOps & k = kinds[kind];
		for (const bool deleteThem : {false, true}) {
			SCOPED_TRACE(std::string(k.kind) + (deleteThem ? ", the other's items deleted" : ""));
			QDir(m_userDir).removeRecursively();
			ASSERT_TRUE(QDir().mkpath(m_userDir));
			MV::Database a = freshlyRead();
			MV::Database b = freshlyRead();
			const unsigned int first = k.add(b, "first of B");
			const unsigned int second = k.add(b, "second of B");
			ASSERT_TRUE(b.writeDatabase());
			std::map<unsigned int, QString> expected = {{first, "first of B"}, {second, "second of B"}};
			if (deleteThem) {
				ASSERT_TRUE(k.remove(b, first) && k.remove(b, second));
				ASSERT_TRUE(b.writeDatabase());
				expected.clear();
			}
			const unsigned int own = k.add(a, "of A");
			MV::Database::MergeResult merged;
			ASSERT_TRUE(a.writeDatabase(nullptr, &merged));
			const unsigned int moved = merged.m_renumbered[kind].value(own, own);
			EXPECT_GT(moved, second) << "an id the other window gave";
			expected[moved] = "of A";
			EXPECT_EQ(k.names(freshlyRead()), expected);
			EXPECT_EQ(k.names(a), expected);

			ASSERT_TRUE(k.remove(a, moved));
			ASSERT_TRUE(a.writeDatabase());
			MV::Database later = freshlyRead();
			EXPECT_GT(k.add(later, "later"), moved);
		}
	}
}


// Two windows number up to the top of the id range at once. The merge gives no id beyond it
// and wraps to none: the one whose id the other took stays in its window as an item of the
// project, said; a project item that makes room for the other's item gets a free id of its
// own. What the files then hold, every window reads without a word.
TEST_F(DatabaseSharing, RenumberingAtTheTopOfTheRangeNeverWraps) {
	for (const bool projectItem : {false, true}) {
		SCOPED_TRACE(projectItem ? "a project item makes room" : "an own new item moves");
		QDir(m_userDir).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(m_userDir));
		dbtest::writeTextFile(m_userDir + "/db_materials.xml", "<MaterialList><Material id='2147483646' "
			"name='Near the top' lambda='1' rho='1' cT='1'/></MaterialList>");
		MV::Database a = freshlyRead();
		MV::Database b = freshlyRead();
		MV::Material ofA("of A", 1.5, 2000, 900);
		ASSERT_EQ(a.addMaterial(ofA, 0), MV::MAX_ITEM_ID);
		MV::Material ofB("of B", 0.5, 900, 1000);
		if (projectItem) {
			ASSERT_EQ(b.importProjectMaterial(ofB, MV::MAX_ITEM_ID), MV::MAX_ITEM_ID);
		}
		else {
			ASSERT_EQ(b.addMaterial(ofB, 0), MV::MAX_ITEM_ID);
		}
		MV::Room room;
		room.m_constructions.resize(1);
		MV::ConstructionType wall;
		wall.setNameString("en:Wall of B");
		wall.m_materialIds = {MV::MAX_ITEM_ID};
		wall.m_d = {0.2};
		const unsigned int wallId = b.importProjectConstructionType(wall, 0);
		room.m_constructions[0].m_constructionId = wallId;
		b.setOpenRoom(&room);
		ASSERT_TRUE(a.writeDatabase());

		dbtest::CapturingHandler h;
		MV::Database::MergeResult merged;
		ASSERT_TRUE(projectItem ? b.reloadUserDatabase(&merged) : b.writeDatabase(nullptr, &merged));
		const unsigned int moved = merged.m_renumbered[Info::IT_Material].value(MV::MAX_ITEM_ID);
		EXPECT_GT(moved, MV::USER_ID_START);
		EXPECT_LE(moved, MV::MAX_ITEM_ID);
		EXPECT_NE(moved, 2147483646u);
		EXPECT_NE(moved, MV::MAX_ITEM_ID);
		ASSERT_NE(b.materialById(moved), nullptr);
		EXPECT_EQ(b.materialById(moved)->name("en"), "of B");
		EXPECT_TRUE(b.isProjectMaterial(moved));
		EXPECT_EQ(b.materialById(MV::MAX_ITEM_ID)->name("en"), "of A");
		// the project's wall follows its material
		EXPECT_EQ(b.constructionById(wallId)->m_materialIds, (std::vector<unsigned int>{moved}));
		EXPECT_EQ(h.count(ZEP::MT_ERROR, "'of B' is not written into the user database"), projectItem ? 0 : 1);
		// the window names an own item that only it holds now; a project item was one before
		EXPECT_EQ(merged.m_notWritten[Info::IT_Material],
				  projectItem ? QSet<unsigned int>() : QSet<unsigned int>{moved});
		for (int kind = 1; kind < 4; ++kind)
			EXPECT_TRUE(merged.m_notWritten[kind].isEmpty()) << kind;

		b.setModified(true);
		ASSERT_TRUE(b.writeDatabase());
		dbtest::CapturingHandler reading;
		MV::Database later = freshlyRead();
		EXPECT_EQ(reading.count(ZEP::MT_WARNING), 0);
		EXPECT_TRUE(later.m_incompleteUserFiles.isEmpty());
		EXPECT_EQ(userNames(later.m_materials, later.m_projectMaterialIds),
				  (std::map<unsigned int, QString>{{2147483646u, "Near the top"}, {MV::MAX_ITEM_ID, "of A"}}));
		MV::Material m;
		EXPECT_EQ(later.addMaterial(m, 0), 0u);
		b.setOpenRoom(nullptr);
	}
}


// A construction type goes into the files only with the materials of its layers. At the top of
// the id range a material of this window that the files cannot take (another window took its id,
// or no id is left to store a material of the project) keeps back every new or changed type
// with a layer of it: the type stays, with the material, an item of the open project, named with
// it; the files keep their own version of a changed type. The other changes are written, and
// no file ever has a layer whose material it lacks.
TEST_F(DatabaseSharing, ATypeStaysBackWithAMaterialTheFilesCannotTake) {
	enum Layer { NEW_MATERIAL, PROJECT_MATERIAL };
	const struct Case {
		const char *	what;
		Layer			layer;
		bool			writtenBefore;	// the type was in the files before, on material 1
	} cases[] = {
		{"a new type on a new material whose id another window took", NEW_MATERIAL, false},
		{"a written type given a layer of such a material", NEW_MATERIAL, true},
		{"a new type on a project material that no id is left for", PROJECT_MATERIAL, false},
		{"a written type given a layer of such a material", PROJECT_MATERIAL, true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		QDir(m_userDir).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(m_userDir));
		// every material id handed out but the last one (none for the project's material)
		dbtest::writeTextFile(m_userDir + "/db_materials.xml", QString("<MaterialList lastId='%1'/>")
							  .arg(c.layer == NEW_MATERIAL ? MV::MAX_ITEM_ID - 1 : MV::MAX_ITEM_ID).toUtf8());
		unsigned int typeId = 0;
		if (c.writtenBefore) {
			MV::Database first = freshlyRead();
			typeId = addWall(first, "L10", {1});
			ASSERT_TRUE(first.writeDatabase());
		}
		MV::Database a = freshlyRead();
		MV::Database b = freshlyRead();
		unsigned int material = 0;
		if (c.layer == NEW_MATERIAL) {
			MV::Material l9("L9", 1.5, 2000, 900);
			ASSERT_EQ(a.addMaterial(l9, 0), MV::MAX_ITEM_ID);
			material = MV::MAX_ITEM_ID;
			MV::Material l11("L11", 0.5, 900, 1000);
			ASSERT_EQ(b.addMaterial(l11, 0), MV::MAX_ITEM_ID);
			ASSERT_TRUE(b.writeDatabase());
		}
		else {
			MV::Material p("Stone of the project", 2.0, 2000, 1000);
			material = a.importProjectMaterial(p, MV::USER_ID_START + 5);
		}
		if (c.writtenBefore) {
			MV::ConstructionType * ct = a.constructionById(typeId);
			ct->m_materialIds = {material, 1};
			ct->m_d = {0.2, 0.2};
			a.setModified(true);
		}
		else
			typeId = addWall(a, "L10", {material, 1});
		// written at the same time, on materials the files have
		const unsigned int plainId = addWall(a, "Plain of A", {1});
		MV::WindowType w("Window of A", 0.7, 0.5, 1.1);
		const unsigned int windowId = a.addWindowType(w, 0);

		dbtest::CapturingHandler h;
		MV::Database::MergeResult merged;
		ASSERT_TRUE(a.writeDatabase(nullptr, &merged));
		// the material stays the project's, where it may have moved, and its type with it
		const unsigned int keptMaterial = merged.m_renumbered[Info::IT_Material].value(material, material);
		ASSERT_NE(a.materialById(keptMaterial), nullptr);
		EXPECT_TRUE(a.isProjectMaterial(keptMaterial));
		ASSERT_EQ(merged.m_notWritten[Info::IT_ConstructionType].size(), 1);
		const unsigned int keptType = *merged.m_notWritten[Info::IT_ConstructionType].begin();
		EXPECT_EQ(merged.m_renumbered[Info::IT_ConstructionType].value(typeId, typeId), keptType);
		EXPECT_EQ(keptType != typeId, c.writtenBefore) << "only a type the files hold moves aside";
		ASSERT_NE(a.constructionById(keptType), nullptr);
		EXPECT_TRUE(a.isProjectConstructionType(keptType));
		EXPECT_EQ(a.constructionById(keptType)->m_materialIds, (std::vector<unsigned int>{keptMaterial, 1}));
		EXPECT_EQ(merged.m_notWritten[Info::IT_Material],
				  c.layer == NEW_MATERIAL ? QSet<unsigned int>{keptMaterial} : QSet<unsigned int>());
		EXPECT_EQ(h.count(ZEP::MT_ERROR, "The construction type 'L10' is not written into the user database"), 1);

		const MV::Database files = freshlyRead();
		for (const auto & p : files.m_constructions)
			for (unsigned int m : p.second.m_materialIds)
				EXPECT_NE(files.materialById(m), nullptr) << p.second.name("en").toStdString()
														  << " has a layer of material " << m << ", which the files lack";
		EXPECT_NE(files.constructionById(plainId), nullptr) << "the other types are written";
		EXPECT_NE(files.windowById(windowId), nullptr);
		if (c.writtenBefore) {
			// the files, and this window's user item, keep the version of the files
			ASSERT_NE(files.constructionById(typeId), nullptr);
			EXPECT_EQ(files.constructionById(typeId)->m_materialIds, (std::vector<unsigned int>{1}));
			ASSERT_NE(a.constructionById(typeId), nullptr);
			EXPECT_FALSE(a.isProjectConstructionType(typeId));
			EXPECT_EQ(a.constructionById(typeId)->m_materialIds, (std::vector<unsigned int>{1}));
		}
		else
			EXPECT_EQ(userNames(files.m_constructions, QSet<unsigned int>()),
					  (std::map<unsigned int, QString>{{plainId, "Plain of A"}}));

		// a later write of this window writes neither, and holds nothing back
		MV::WindowType later("Later window of A", 0.7, 0.5, 1.1);
		const unsigned int laterId = a.addWindowType(later, 0);
		merged = MV::Database::MergeResult();
		ASSERT_TRUE(a.writeDatabase(nullptr, &merged));
		EXPECT_TRUE(merged.m_notWritten[Info::IT_ConstructionType].isEmpty());
		dbtest::CapturingHandler reading;
		const MV::Database again = freshlyRead();
		EXPECT_NE(again.windowById(laterId), nullptr);
		EXPECT_EQ(reading.count(ZEP::MT_WARNING) + reading.count(ZEP::MT_ERROR), 0);
		EXPECT_EQ(again.m_constructions.size(), files.m_constructions.size());
	}

	// with ids left, a reload before the write keeps back nothing: the write stores the
	// project's material as user item, and the type with it
	QDir(m_userDir).removeRecursively();
	ASSERT_TRUE(QDir().mkpath(m_userDir));
	MV::Database a = freshlyRead();
	MV::Material p("Stone of the project", 2.0, 2000, 1000);
	const unsigned int projectId = a.importProjectMaterial(p, MV::USER_ID_START + 5);
	const unsigned int wallId = addWall(a, "Wall on the project's stone", {projectId});
	MV::Database b = freshlyRead();
	MV::WindowType w("Window of B", 0.7, 0.5, 1.1);
	b.addWindowType(w, 0);
	ASSERT_TRUE(b.writeDatabase());
	MV::Database::MergeResult merged;
	ASSERT_TRUE(a.reloadUserDatabase(&merged));
	EXPECT_TRUE(merged.m_notWritten[Info::IT_ConstructionType].isEmpty());
	EXPECT_FALSE(a.isProjectConstructionType(wallId));
	ASSERT_TRUE(a.writeDatabase());
	const MV::Database files = freshlyRead();
	ASSERT_NE(files.constructionById(wallId), nullptr);
	const MV::Material * layer = files.materialById(files.constructionById(wallId)->m_materialIds.at(0));
	ASSERT_NE(layer, nullptr);
	EXPECT_EQ(layer->name("en"), "Stone of the project");
}


// This window deletes an item and writes; another window that still held it writes it again
// later, by finishing an edit of it or by giving a construction type a layer of the deleted
// material. This window's next merge takes it in again and names it once: later merges do not.
TEST_F(DatabaseSharing, AnItemDeletedHereThatAnotherWindowKeptIsGivenOnce) {
	const std::vector<KindOps> kinds = allKinds();
	struct Case {
		const char *	name;
		int				kind;
		/*! What the other window a does with the item of id after b deleted it. */
		std::function<void(MV::Database & a, unsigned int id)> keep;
		/*! b learns of it by a reload, or by a write of its own. */
		bool			reload;
	};
	std::vector<Case> cases;
	for (int kind = 0; kind < 4; ++kind)
		cases.push_back({"an edit finished in the other window", kind, [&kinds, kind](MV::Database & a, unsigned int id) {
			kinds[static_cast<std::size_t>(kind)].rename(a, id, "B1, edited by A"); }, kind % 2 == 0});
	cases.push_back({"the other window gives a construction type a layer of it", Info::IT_Material,
		[](MV::Database & a, unsigned int id) { addWall(a, "Wall of A", {1, id}); }, true});
	for (const Case & c : cases) {
		const KindOps & k = kinds[static_cast<std::size_t>(c.kind)];
		SCOPED_TRACE(std::string(k.kind) + ": " + c.name + (c.reload ? ", reload" : ", write"));
		QDir(m_userDir).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(m_userDir));
		unsigned int id = 0, other = 0;
		{
			MV::Database first = freshlyRead();
			id = k.add(first, "B1");
			other = k.add(first, "B2");
			ASSERT_TRUE(first.writeDatabase());
		}
		MV::Database a = freshlyRead();
		MV::Database b = freshlyRead();
		c.keep(a, id);
		ASSERT_TRUE(k.remove(b, id));
		MV::Database::MergeResult merged;
		ASSERT_TRUE(b.writeDatabase(nullptr, &merged));
		EXPECT_TRUE(merged.m_keptElsewhere[c.kind].isEmpty());
		ASSERT_TRUE(a.writeDatabase());
		ASSERT_EQ(k.names(freshlyRead()).count(id), 1u) << "the other window did not keep it";

		auto takeIn = [&]() {
			merged = MV::Database::MergeResult();
			if (c.reload)
				return b.reloadUserDatabase(&merged);
			b.setModified(true);
			return b.writeDatabase(nullptr, &merged);
		};
		ASSERT_TRUE(takeIn());
		EXPECT_EQ(merged.m_keptElsewhere[c.kind], QSet<unsigned int>{id});
		for (int kind = 0; kind < 4; ++kind)
			if (kind != c.kind) {
				EXPECT_TRUE(merged.m_keptElsewhere[kind].isEmpty()) << kind;
			}
		EXPECT_EQ(k.names(b), k.names(freshlyRead()));
		EXPECT_TRUE(merged.m_changed[c.kind].contains(id));

		// said once: a delete of a third window that the other undoes again, and b's own
		// writes, say nothing
		MV::Database third = freshlyRead();
		ASSERT_TRUE(k.remove(third, id));
		ASSERT_TRUE(third.writeDatabase());
		ASSERT_TRUE(takeIn());
		EXPECT_TRUE(merged.m_keptElsewhere[c.kind].isEmpty());
		EXPECT_EQ(k.names(b), k.names(freshlyRead()));
		k.rename(a, id, "B1, edited by A again");
		ASSERT_TRUE(a.writeDatabase());
		ASSERT_TRUE(takeIn());
		EXPECT_TRUE(merged.m_keptElsewhere[c.kind].isEmpty());
		EXPECT_EQ(k.names(b).at(id), "B1, edited by A again");
		k.rename(b, other, "B2, edited by B");
		ASSERT_TRUE(b.writeDatabase(nullptr, &merged));
		EXPECT_TRUE(merged.m_keptElsewhere[c.kind].isEmpty());

	}
}


// This window deletes a material and then opens a project that holds a copy of it: the copy
// is an item of the project. When another window writes the material again as it was (it gives
// a layer of it), the copy becomes the user item again: that too is said, once.
TEST_F(DatabaseSharing, AnItemDeletedHereThatComesBackOverTheProjectsCopyIsGivenOnce) {
	unsigned int id = 0;
	{
		MV::Database first = freshlyRead();
		MV::Material m("B1", 1.5, 2000, 900);
		id = first.addMaterial(m, 0);
		ASSERT_TRUE(first.writeDatabase());
	}
	MV::Database a = freshlyRead();
	MV::Database b = freshlyRead();
	ASSERT_TRUE(b.deleteMaterial(id));
	MV::Database::MergeResult merged;
	ASSERT_TRUE(b.writeDatabase(nullptr, &merged));
	MV::Material copy = *a.materialById(id);
	ASSERT_EQ(b.importProjectMaterial(copy, id), id);
	addWall(a, "Wall of A", {1, id});
	ASSERT_TRUE(a.writeDatabase());

	merged = MV::Database::MergeResult();
	ASSERT_TRUE(b.reloadUserDatabase(&merged));
	EXPECT_EQ(merged.m_keptElsewhere[Info::IT_Material], QSet<unsigned int>{id});
	EXPECT_FALSE(b.isProjectMaterial(id));
	EXPECT_EQ(allKinds()[0].names(b), allKinds()[0].names(freshlyRead()));
	merged = MV::Database::MergeResult();
	a.materialById(id)->setNameString("en:B1, edited by A");
	a.setModified(true);
	ASSERT_TRUE(a.writeDatabase());
	ASSERT_TRUE(b.reloadUserDatabase(&merged));
	EXPECT_TRUE(merged.m_changed[Info::IT_Material].contains(id));
	EXPECT_TRUE(merged.m_keptElsewhere[Info::IT_Material].isEmpty());
}


namespace {

/*! The first word of a name the random test gives: which item it is, whatever its id. */
QString identityOf(const QString & name) {
	return name.section(' ', 0, 0);
}

/*! What the random test expects of one item it made. */
struct Expected {
	bool					alive = false;
	QString					name;
	/*! Construction types: the layers, by the identity of their material. */
	std::vector<QString>	layers;
};

/*! A user item with its id, by identity. */
template <typename T>
std::map<QString, std::pair<unsigned int, const T *>> byIdentity(const std::map<unsigned int, T> & items,
																   const QSet<unsigned int> & projectIds)
{
	std::map<QString, std::pair<unsigned int, const T *>> found;
	for (const auto & p : items)
		if (!p.second.m_builtin && !projectIds.contains(p.first)) {
			EXPECT_TRUE(found.emplace(identityOf(p.second.name("en")), std::make_pair(p.first, &p.second)).second)
				<< "an item twice: " << p.second.name("en").toStdString();
		}
	return found;
}

/*! The identities of the construction type's layers ("#1" for a built-in material, "?" for none). */
std::vector<QString> layerIdentities(const MV::Database & db, const MV::ConstructionType & ct) {
	std::vector<QString> layers;
	for (unsigned int m : ct.m_materialIds) {
		const MV::Material * mat = db.materialById(m);
		layers.push_back(mat == nullptr ? QString("?") : mat->m_builtin ? QString("#%1").arg(m)
																		: identityOf(mat->name("en")));
	}
	return layers;
}

} // namespace


// Three windows on one folder through seeded random sequences of adds, edits and deletes of
// materials and construction types, writes, reloads and windows opened anew; also with only a
// few material ids left at the top of the range. After each write the files hold what a small
// model says: every item some window added and none deleted, with its last written content,
// but for what a merge kept back as the window's project items (an own new material whose id
// another window gave, with no id left for it, and the new or changed construction types on
// such a material); a delete sticks unless a construction type still uses the material; no id
// ever stands for two items; every layer is a held material. The work is bounded, six sequences
// of 150 steps, not the time they take on a loaded machine.
TEST_F(DatabaseSharing, RandomSequencesKeepWhatEachWindowWrote) {
	// what the merges kept back near the top: the sequences must come to it
	std::size_t keptBack[2] = {0, 0};
	for (const unsigned int seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
		// the last three near the top of the material ids
		const bool nearTheTop = seed > 3;
		SCOPED_TRACE(seed);
		QDir(m_userDir).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(m_userDir));
		if (nearTheTop)
			dbtest::writeTextFile(m_userDir + "/db_materials.xml",
								  QString("<MaterialList lastId='%1'/>").arg(MV::MAX_ITEM_ID - 6).toUtf8());
		std::mt19937 random(seed);
		auto below = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };

		const int WINDOWS = 3;
		MV::Database windows[WINDOWS];
		for (MV::Database & w : windows)
			w = freshlyRead();
		/*! Per window, what it changed since it last wrote, in order: identity and new state. */
		std::vector<std::pair<QString, Expected>> pending[WINDOWS];
		std::map<QString, Expected> expected;
		/*! Per kind (0 materials, 1 construction types), every id the files gave an item, and which. */
		std::map<unsigned int, QString> idsGiven[2];
		int made = 0;
		std::string history;

		auto userIds = [](const auto & items, const QSet<unsigned int> & projectIds) {
			std::vector<unsigned int> ids;
			for (const auto & p : items)
				if (!p.second.m_builtin && !projectIds.contains(p.first))
					ids.push_back(p.first);
			return ids;
		};
		auto userMaterials = [&](const MV::Database & db) { return userIds(db.m_materials, db.m_projectMaterialIds); };
		auto userTypes = [&](const MV::Database & db) { return userIds(db.m_constructions, db.m_projectConstructionIds); };
		// one or two layers of what the window holds, the built-in material 1 among them, and
		// the materials a merge kept back for its project
		auto someLayers = [&](const MV::Database & db) {
			std::vector<unsigned int> choice = userIds(db.m_materials, QSet<unsigned int>());
			choice.push_back(1);
			std::vector<unsigned int> layers;
			for (std::size_t n = 1 + below(2); n > 0; --n)
				layers.push_back(choice[below(choice.size())]);
			return layers;
		};
		auto typeState = [](const MV::Database & db, const MV::ConstructionType & ct) {
			Expected e;
			e.alive = true;
			e.name = ct.name("en");
			e.layers = layerIdentities(db, ct);
			return e;
		};
		// a delete the merge did not apply (the material is back in memory) is no change
		auto dropRefusedDeletes = [&](int w) {
			const auto held = byIdentity(windows[w].m_materials, windows[w].m_projectMaterialIds);
			std::vector<std::pair<QString, Expected>> & p = pending[w];
			p.erase(std::remove_if(p.begin(), p.end(), [&](const std::pair<QString, Expected> & c) {
				return !c.second.alive && held.count(c.first) != 0; }), p.end());
		};
		// what a merge kept back stays the window's: no change of the files
		auto dropKeptBack = [&](int w, const MV::Database::MergeResult & merged) {
			const MV::Database & db = windows[w];
			keptBack[0] += merged.m_notWritten[Info::IT_Material].size();
			keptBack[1] += merged.m_notWritten[Info::IT_ConstructionType].size();
			QSet<QString> kept;
			for (unsigned int id : merged.m_notWritten[Info::IT_Material])
				kept << identityOf(db.materialById(id)->name("en"));
			for (unsigned int id : merged.m_notWritten[Info::IT_ConstructionType])
				kept << identityOf(db.constructionById(id)->name("en"));
			std::vector<std::pair<QString, Expected>> & p = pending[w];
			p.erase(std::remove_if(p.begin(), p.end(), [&](const std::pair<QString, Expected> & c) {
				return kept.contains(c.first); }), p.end());
		};
		auto checkLayersHeld = [](const MV::Database & db, const char * where) {
			for (const auto & p : db.m_constructions)
				for (unsigned int m : p.second.m_materialIds)
					EXPECT_NE(db.materialById(m), nullptr) << where << ": a layer of " << p.second.name("en").toStdString()
														   << " on material " << m << ", which is not held";
		};
		auto checkFiles = [&]() {
			const MV::Database files = freshlyRead();
			checkLayersHeld(files, "the files");
			const auto materials = byIdentity(files.m_materials, QSet<unsigned int>());
			const auto types = byIdentity(files.m_constructions, QSet<unsigned int>());
			// materials that a construction type of the files still uses
			QSet<QString> used;
			for (const auto & t : types)
				for (const QString & l : layerIdentities(files, *t.second.second))
					used.insert(l);
			for (auto & e : expected) {
				const bool material = e.first.startsWith('m');
				const bool present = material ? materials.count(e.first) != 0 : types.count(e.first) != 0;
				if (!e.second.alive) {
					if (!present)
						continue;
					EXPECT_TRUE(material && used.contains(e.first)) << e.first.toStdString() << ": a delete did not stick";
					// kept for its layers: from now on an item of the files like any other
					e.second = Expected();
					e.second.alive = true;
					e.second.name = material ? materials.at(e.first).second->name("en")
											 : types.at(e.first).second->name("en");
					if (!material)
						e.second.layers = layerIdentities(files, *types.at(e.first).second);
					continue;
				}
				EXPECT_TRUE(present) << e.first.toStdString() << " is lost";
				if (!present)
					continue;
				if (material)
					EXPECT_EQ(materials.at(e.first).second->name("en"), e.second.name);
				else {
					EXPECT_EQ(types.at(e.first).second->name("en"), e.second.name);
					EXPECT_EQ(layerIdentities(files, *types.at(e.first).second), e.second.layers)
						<< e.first.toStdString() << ": a layer on another material";
				}
			}
			auto checkIds = [&](const auto & found, std::map<unsigned int, QString> & given) {
				for (const auto & f : found) {
					EXPECT_EQ(expected.count(f.first), 1u) << f.first.toStdString() << ": no window wrote it";
					const auto g = given.emplace(f.second.first, f.first);
					EXPECT_EQ(g.first->second, f.first) << "id " << f.second.first << " given twice";
				}
			};
			checkIds(materials, idsGiven[0]);
			checkIds(types, idsGiven[1]);
		};

		for (int step = 0; step < 150 && !HasFailure(); ++step) {
			const int w = static_cast<int>(below(WINDOWS));
			MV::Database & db = windows[w];
			const std::size_t op = below(20);
			history += std::to_string(w) + ":" + std::to_string(op) + " ";
			SCOPED_TRACE(history);
			auto removeOne = [&](const std::vector<unsigned int> & ids, auto nameOf, auto remove) {
				if (ids.empty())
					return;
				const unsigned int id = ids[below(ids.size())];
				const QString identity = identityOf(nameOf(id));
				EXPECT_TRUE(remove(id));
				pending[w].push_back({identity, Expected()});
			};
			if (op < 4) {
				const QString name = QString("m%1 v0").arg(++made);
				// near the top the window may have no id left: nothing is added
				if (addStone(db, name) != 0)
					pending[w].push_back({identityOf(name), Expected{true, name, {}}});
			}
			else if (op < 7) {
				const QString name = QString("c%1 v0").arg(++made);
				const unsigned int id = addWall(db, name, someLayers(db));
				pending[w].push_back({identityOf(name), typeState(db, *db.constructionById(id))});
			}
			else if (op < 9) {
				const std::vector<unsigned int> ids = userMaterials(db);
				if (ids.empty())
					continue;
				MV::Material * m = db.materialById(ids[below(ids.size())]);
				const QString name = identityOf(m->name("en")) + QString(" v%1").arg(++made);
				m->setNameString("en:" + name);
				db.setModified(true);
				pending[w].push_back({identityOf(name), Expected{true, name, {}}});
			}
			else if (op < 11) {
				const std::vector<unsigned int> ids = userTypes(db);
				if (ids.empty())
					continue;
				MV::ConstructionType * ct = db.constructionById(ids[below(ids.size())]);
				ct->setNameString("en:" + identityOf(ct->name("en")) + QString(" v%1").arg(++made));
				ct->m_materialIds = someLayers(db);
				ct->m_d.assign(ct->m_materialIds.size(), 0.2);
				db.setModified(true);
				pending[w].push_back({identityOf(ct->name("en")), typeState(db, *ct)});
			}
			else if (op < 13) {
				// as the page does: a material that a type of this window uses is not offered
				std::vector<unsigned int> ids;
				for (unsigned int id : userMaterials(db)) {
					bool inUse = false;
					for (const auto & p : db.m_constructions)
						for (unsigned int m : p.second.m_materialIds)
							inUse = inUse || m == id;
					if (!inUse)
						ids.push_back(id);
				}
				removeOne(ids, [&db](unsigned int id) { return db.materialById(id)->name("en"); },
						  [&db](unsigned int id) { return db.deleteMaterial(id); });
			}
			else if (op < 14) {
				removeOne(userTypes(db), [&db](unsigned int id) { return db.constructionById(id)->name("en"); },
						  [&db](unsigned int id) { return db.deleteConstructionType(id); });
			}
			else if (op < 17) {
				db.setModified(true);
				MV::Database::MergeResult merged;
				ASSERT_TRUE(db.writeDatabase(nullptr, &merged));
				if (!nearTheTop) {
					EXPECT_TRUE(merged.m_notWritten[Info::IT_Material].isEmpty()
								&& merged.m_notWritten[Info::IT_ConstructionType].isEmpty());
				}
				dropKeptBack(w, merged);
				for (const auto & c : pending[w])
					expected[c.first] = c.second;
				pending[w].clear();
				checkFiles();
				checkLayersHeld(db, "the window that wrote");
			}
			else if (op < 19) {
				MV::Database::MergeResult merged;
				ASSERT_TRUE(db.reloadUserDatabase(&merged));
				dropRefusedDeletes(w);
				dropKeptBack(w, merged);
				checkLayersHeld(db, "the window that read");
			}
			else {
				// the window is closed without writing, and another opens
				db = freshlyRead();
				pending[w].clear();
			}
		}
	}
	EXPECT_GT(keptBack[0], 0u) << "no material was kept back";
	EXPECT_GT(keptBack[1], 0u) << "no construction type was kept back";
}


namespace {

/*! What another window does while this one is in the write of a backup copy, run on a thread
	of its own; whether it was done before this window's write went on. */
struct DuringTheBackupWrite {
	static std::function<void()>	s_other;
	static std::atomic<bool>		s_started;
	static std::future<void>		s_running;
	static bool						s_doneMeanwhile;

	static void onWriteStart(const std::string & target, const std::string &) {
		if (target.size() < 4 || target.compare(target.size() - 4, 4, ".bak") != 0 || s_started.exchange(true))
			return;
		s_running = std::async(std::launch::async, s_other);
		// another window that went on unhindered is done long before this
		s_doneMeanwhile = s_running.wait_for(std::chrono::milliseconds(500)) == std::future_status::ready;
	}
	explicit DuringTheBackupWrite(std::function<void()> other) {
		s_other = std::move(other);
		s_started = false;
		s_doneMeanwhile = false;
		ZEP::set_write_start_call(&onWriteStart);
	}
	~DuringTheBackupWrite() {
		ZEP::set_write_start_call(nullptr);
		if (s_running.valid())
			s_running.get();
		s_other = nullptr;
	}
};
std::function<void()> DuringTheBackupWrite::s_other;
std::atomic<bool> DuringTheBackupWrite::s_started(false);
std::future<void> DuringTheBackupWrite::s_running;
bool DuringTheBackupWrite::s_doneMeanwhile = false;

} // namespace


// Windows started together keep in a backup copy what their own start read of a user file
// that it could not read completely, under the lock of the user files: one copy per content,
// however their starts and writes meet, and never a copy of what another window wrote later.
TEST_F(DatabaseSharing, StartUpBackupsKeepWhatEachStartReadOncePerContent) {
	const QString materials = m_userDir + "/db_materials.xml";
	// both incomplete: an item above the id range
	const QByteArray first = "<MaterialList>\n<Material id='10001' name='A' lambda='1' rho='1' cT='1'/>\n"
		"<Material id='4294967295' name='Top' lambda='1' rho='1' cT='1'/>\n</MaterialList>";
	const QByteArray edited = "<MaterialList>\n<Material id='10001' name='A2' lambda='1' rho='1' cT='1'/>\n"
		"<Material id='4294967295' name='Top' lambda='1' rho='1' cT='1'/>\n</MaterialList>";
	enum Other { BACKS_UP_DURING, WRITES_DURING, WRITES_BEFORE };
	const struct Case {
		const char *	what;
		QByteArray		secondRead;		// what the other window's start reads
		Other			other;
		QList<QByteArray> backups;		// the contents kept, each once
	} cases[] = {
		{"two starts at once", first, BACKS_UP_DURING, {first}},
		{"two starts at once, the file edited between them", edited, BACKS_UP_DURING, {first, edited}},
		{"the other window writes while this one keeps its copy", first, WRITES_DURING, {first}},
		{"the other window wrote the file whole before this one keeps its copy", first, WRITES_BEFORE, {first}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		QDir(m_userDir).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(m_userDir));
		ASSERT_TRUE(dbtest::writeTextFile(materials, first));
		MV::Database here = freshlyRead();
		ASSERT_TRUE(dbtest::writeTextFile(materials, c.secondRead));
		MV::Database other = freshlyRead();
		MV::ShadingType s("Written", 0.5);
		other.addShadingType(s, 0);

		QHash<QString, MV::Database::UserFileBackup> hereKept, otherKept;
		bool otherWritten = false;
		bool otherDoneMeanwhile = false;
		if (c.other == WRITES_BEFORE) {
			ASSERT_TRUE(other.writeDatabase());
			hereKept = here.backUpIncompleteUserFiles();
		}
		else {
			DuringTheBackupWrite during([&]() {
				if (c.other == WRITES_DURING)
					otherWritten = other.writeDatabase();
				else
					otherKept = other.backUpIncompleteUserFiles();
			});
			hereKept = here.backUpIncompleteUserFiles();
			otherDoneMeanwhile = DuringTheBackupWrite::s_doneMeanwhile;
		}
		EXPECT_FALSE(otherDoneMeanwhile) << "the other window did not wait for this one's copy";
		if (c.other == WRITES_DURING) {
			EXPECT_TRUE(otherWritten);
		}

		auto text = [](const QString & path) { return dbtest::readTextFile(path).toStdString(); };
		std::vector<std::string> kept, expected;
		for (const QString & b : QDir(m_userDir).entryList({"db_materials.xml.*.bak"}, QDir::Files))
			kept.push_back(text(m_userDir + "/" + b));
		for (const QByteArray & b : c.backups)
			expected.push_back(b.toStdString());
		std::sort(kept.begin(), kept.end());
		std::sort(expected.begin(), expected.end());
		EXPECT_EQ(kept, expected);
		ASSERT_EQ(hereKept.value("db_materials.xml").m_errno, 0);
		EXPECT_EQ(text(hereKept.value("db_materials.xml").m_path), first.toStdString());
		if (c.other == BACKS_UP_DURING) {
			ASSERT_EQ(otherKept.value("db_materials.xml").m_errno, 0);
			EXPECT_EQ(text(otherKept.value("db_materials.xml").m_path), c.secondRead.toStdString());
		}
	}
}
