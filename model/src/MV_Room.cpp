/*
 * Saves a room project as XML, loads it back and answers questions about its schedules and
 * moisture sources. Saving runs from writeProjectFile through projectXml to writeXML, so the
 * document is complete in memory before the file is touched. Loading runs from readProjectFile or
 * readProject through readDocument to readXML, which hands the sections to their readers and
 * collects the embedded database items in lists. Only after the whole document was read without
 * error are these merged into the database, and ids that changed on the way are redirected in the
 * room. The adjustment of window areas and the setup of the shading devices follow, as they need
 * the final constructions.
 */
#include "MV_Room.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMap>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_messages.h>
#include <ZEP_Version.h>

#include "MV_Constants.h"
#include "MV_ConstructionType.h"
#include "MV_Database.h"
#include "MV_Material.h"
#include "MV_ShadingType.h"
#include "MV_WindowType.h"
#include "MV_XMLHelpers.h"

namespace MV {

namespace {

// 365 days of 86400 s, without leap days. An end time equal to this value is left out of the
// project file and is the one required for a two-year simulation.
const double SECONDS_PER_YEAR = 31536000;

const char * const MERGE_FUNC_ID = "[Room::readXML]";


std::string utf8(const QString & s) {
	return s.toUtf8().toStdString();
}

void mergeMessage(const ZEP::FormatString & text, ZEP::msg_type_t type = ZEP::MT_PROGRESS) {
	ZEP::ZEP_Message(text.str() + "\n", type, MERGE_FUNC_ID, 1);
}

/*! A text of the project reader or its merge in the interface language, its placeholders
	unfilled: the merge's protocol and the box that refuses the file show it. */
ZEP::FormatString readerText(const char * text) {
	// The context "Room" must match the one in the QT_TRANSLATE_NOOP marks; under another context
	// the lookup finds no translation and returns the source text.
	return ZEP::FormatString(QCoreApplication::translate("Room", text).toStdString());
}

/*! Advances to the next child element of the element the reader is in; false at
	that element's end tag or the end of the document. */
bool nextChildElement(QXmlStreamReader & reader) {
	while (!reader.atEnd()) {
		reader.readNext();
		// An end tag is taken as that of the parent. The caller must therefore consume each child
		// through its own end tag before the next call, otherwise the child's end tag would finish
		// the parent's loop too early.
		if (reader.isEndElement())
			return false;
		if (reader.isStartElement())
			return true;
	}
	return false;
}

void warnUnknown(const char * text, const QStringRef & name, const char * functionId) {
	ZEP::ZEP_Message(ZEP::FormatString(text).arg(utf8(name.toString())), ZEP::MT_WARNING, functionId, 1);
}

/*! Name of the document the reader reads: the file, when it reads one. */
std::string documentName(const QXmlStreamReader & reader) {
	// The cast gives null when the reader works on a buffer, as it does under readProject; the
	// message then says just "project".
	const QFile * file = qobject_cast<const QFile *>(reader.device());
	if (file != nullptr && !file->fileName().isEmpty())
		return "project file '" + utf8(file->fileName()) + "'";
	return "project";
}

/*! Warns when the root element (the reader stands on it) names a program version newer
	than this one: what that version added is not understood and is skipped. */
void warnAboutNewerVersion(const QXmlStreamReader & reader) {
	const std::string version = utf8(reader.attributes().value("Version").toString());
	unsigned int major = 0, minor = 0, patch = 0, ownMajor = 0, ownMinor = 0, ownPatch = 0;
	// Without two readable version numbers there is nothing to compare, so the check ends without
	// a message.
	if (!ZEP::Version::extractMajorMinorPatchVersionNumber(version, major, minor, patch) ||
		!ZEP::Version::extractMajorMinorPatchVersionNumber(LONG_VERSION, ownMajor, ownMinor, ownPatch))
		return;
	// Tuples compare number by number: 2.10.0 counts as newer than 2.9.5 because 10 > 9, where a
	// comparison of the texts would say the opposite.
	if (std::make_tuple(major, minor, patch) <= std::make_tuple(ownMajor, ownMinor, ownPatch))
		return;
	ZEP::ZEP_Message(ZEP::FormatString("The %1 was written by version %2 of the program, which is newer than this "
									   "version %3 (element 'RoomModelProject', line %4); what this version does not "
									   "know is skipped.").arg(documentName(reader)).arg(version).arg(LONG_VERSION)
					 .arg(static_cast<unsigned long>(reader.lineNumber())), ZEP::MT_WARNING, "[Room::readXML]", 0);
}

/*! What the merge needs of one kind: where the database keeps it, how a project item
	is stored, and its protocol texts (reuse only for materials). */
template <typename T>
struct MergeKind {
	std::map<unsigned int, T> Database::*	items;
	// Receives the item and its file id and returns the id under which the item was stored;
	// mergeItem treats 0 as a failure.
	unsigned int (Database::*				import)(T &, unsigned int);
	const char *							heading;
	const char *							reuse;
	const char *							ownId;
	const char *							exists;
	const char *							added;
	const char *							kindName;
};

// QT_TRANSLATE_NOOP only marks a text for translation and leaves the literal as it is; the lookup
// happens on use, in readerText. This lets the tables be constants that exist before a language is
// chosen.
const MergeKind<Material> MATERIALS = {&Database::m_materials, &Database::importProjectMaterial,
	QT_TRANSLATE_NOOP("Room", "Importing materials"),
	QT_TRANSLATE_NOOP("Room", "DB-Material (id #%1) has same parameters, reusing this material."),
	QT_TRANSLATE_NOOP("Room", "Importing material '%1' (id #%2) into material database."),
	QT_TRANSLATE_NOOP("Room", "Imported material '%1'exists already in DB (with ID #%2]."),
	QT_TRANSLATE_NOOP("Room", "Adding material '%1' [origID #%2, newID #%3] to database."),
	QT_TRANSLATE_NOOP("Room", "material")};
const MergeKind<ConstructionType> CONSTRUCTION_TYPES = {&Database::m_constructions,
	&Database::importProjectConstructionType, QT_TRANSLATE_NOOP("Room", "Importing construction types"), nullptr,
	QT_TRANSLATE_NOOP("Room", "Importing construction type '%1' (id #%2) into database."),
	QT_TRANSLATE_NOOP("Room", "Imported construction type '%1'exists already in DB (with ID #%2]."),
	QT_TRANSLATE_NOOP("Room", "Adding construction type '%1' [origID #%2, newID #%3] to database."),
	QT_TRANSLATE_NOOP("Room", "construction type")};
const MergeKind<WindowType> WINDOW_TYPES = {&Database::m_windows, &Database::importProjectWindowType,
	QT_TRANSLATE_NOOP("Room", "Importing window types"), nullptr,
	QT_TRANSLATE_NOOP("Room", "Importing window type '%1' (id #%2) into database."),
	QT_TRANSLATE_NOOP("Room", "Imported window type '%1'exists already in DB (with ID #%2]."),
	QT_TRANSLATE_NOOP("Room", "Adding window type '%1' [origID #%2, newID #%3] to database."),
	QT_TRANSLATE_NOOP("Room", "window type")};
const MergeKind<ShadingType> SHADING_TYPES = {&Database::m_shadingTypes, &Database::importProjectShadingType,
	QT_TRANSLATE_NOOP("Room", "Importing shading types"), nullptr,
	QT_TRANSLATE_NOOP("Room", "Importing shading type '%1' (id #%2) into database."),
	QT_TRANSLATE_NOOP("Room", "Imported shading type '%1'exists already in DB (with ID #%2]."),
	QT_TRANSLATE_NOOP("Room", "Adding shading type '%1' [origID #%2, newID #%3] to database."),
	QT_TRANSLATE_NOOP("Room", "shading type")};


/*! Merges one embedded item. Returns true with targetId set when references to the
	item's file id must be redirected to targetId. */
template <typename T>
bool mergeItem(T & item, Database & db, unsigned int & targetId, const MergeKind<T> & kind) {
	ZEP::MessageIndentGuard indent;
	const unsigned int f = item.m_id;
	const std::map<unsigned int, T> & items = db.*kind.items;
	// built-in ids name the installation's own item, whatever the file holds
	if (f < USER_ID_START && items.find(f) != items.end())
		return false;

	// Items are compared by content in ascending id order, so the lowest id with equal content
	// wins. If the database holds equal items under 12 and 40 and the file brings the same item as
	// 40, its references move to 12.
	for (const auto & p : items) {
		if (!(item == p.second))
			continue;
		const unsigned int d = p.first;
		if (kind.reuse != nullptr)
			mergeMessage(readerText(kind.reuse).arg(d));
		// The equal item already carries the file's id, so the references are right as they stand.
		if (d == f)
			return false;
		mergeMessage(readerText(kind.exists).arg(utf8(item.name())).arg(d), ZEP::MT_WARNING);
		targetId = d;
		return true;
	}

	// From here on the database holds no equal item. The returned id decides the rest: 0 stops
	// loading with an exception, f leaves the references alone, and another value becomes their
	// new target.
	const unsigned int n = (db.*kind.import)(item, f);
	if (n == 0)
		throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Room", "The %1 '%2' (id %3) of the project cannot be added "
							 "to the database: every id up to %4 is taken or was handed out."))
							 .arg(utf8(QCoreApplication::translate("Room", kind.kindName))).arg(utf8(item.name()))
							 .arg(f).arg(MAX_ITEM_ID), "[Room::readXML]");
	if (n == f) {
		mergeMessage(readerText(kind.ownId).arg(utf8(item.name())).arg(n));
		return false;
	}
	mergeMessage(readerText(kind.added).arg(utf8(item.name())).arg(f).arg(n));
	targetId = n;
	return true;
}

/*! File id and final id of each merged item whose references must be redirected, in merge order. */
typedef std::vector<std::pair<unsigned int, unsigned int> > IdMoves;

/*! Merges all embedded items of one kind. */
template <typename T>
IdMoves mergeItems(QList<T> & list, Database & db, const MergeKind<T> & kind) {
	IdMoves moves;
	if (!list.isEmpty())
		mergeMessage(readerText(kind.heading));
	for (T & item : list) {
		// Read before the merge, because the import gets the item as a non-const reference, while
		// the move needs the id that the file's references use.
		const unsigned int f = item.m_id;
		unsigned int target = 0;
		if (mergeItem(item, db, target, kind))
			moves.emplace_back(f, target);
	}
	return moves;
}

/*! The moves as lookup map; a later move of the same file id wins. */
QMap<int, int> idMap(const IdMoves & moves) {
	QMap<int, int> map;
	// With the moves 205 to 301 and 205 to 302 the map holds 302. redirectOnce decides such a case
	// the other way round: there the first move counts.
	for (const auto & m : moves)
		map[static_cast<int>(m.first)] = static_cast<int>(m.second);
	return map;
}

/*! Applies the moves in order, each reference at most once, so that a new id that
	equals a later item's file id is not taken for that one. */
void redirectOnce(std::vector<RoomConstruction> & constructions, unsigned int RoomConstruction::* ref,
				  const IdMoves & moves)
{
	// One flag for each construction. With the moves 200 to 201 and 201 to 202, a reference to 200
	// becomes 201 and stays there; without the flag the second move would carry it on to 202.
	std::vector<bool> redirected(constructions.size(), false);
	for (const auto & m : moves)
		for (std::size_t i = 0; i < constructions.size(); ++i)
			if (!redirected[i] && constructions[i].*ref == m.first) {
				constructions[i].*ref = m.second;
				redirected[i] = true;
			}
}

/*! Writes one list of the embedded database; every id must be held in items. */
template <typename T>
void writeItems(QXmlStreamWriter & writer, const char * tag, const std::set<unsigned int> & ids,
				const std::map<unsigned int, T> & items)
{
	// The list element is written even when no id is in the set, so the embedded database has all
	// its lists in every file.
	writer.writeStartElement(tag);
	for (unsigned int id : ids)
		items.find(id)->second.writeXML(writer);
	writer.writeEndElement();
}

} // namespace


template <typename T>
void readSubSection(QXmlStreamReader & reader, QList<T> * list) {
	// One-based position of the item within its list, which the error message names.
	int count = 0;
	while (nextChildElement(reader)) {
		++count;
		// A new object for each element, so that values missing in one item are not inherited from
		// the one before.
		T item;
		item.readXML(reader);
		// Checked before the append, so that a half-read item never reaches the list.
		if (reader.hasError())
			throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Room", "%2\nError reading XML tag #%1.")).arg(count)
								 .arg(utf8(readerErrorText(reader))), "[readSubSection]");
		list->append(item);
	}
}

// The template is defined in this source file, so other sources can link only against the
// instantiations listed here. A further item kind needs its own line.
template void readSubSection<Material>(QXmlStreamReader &, QList<Material> *);
template void readSubSection<ConstructionType>(QXmlStreamReader &, QList<ConstructionType> *);
template void readSubSection<WindowType>(QXmlStreamReader &, QList<WindowType> *);
template void readSubSection<ShadingType>(QXmlStreamReader &, QList<ShadingType> *);


Room::Room() :
	m_interfaceDefinition(0),
	m_area(15),
	m_height(3),
	m_additionalMassHeatCapacity(780),
	m_additionalMass(0),
	m_gammaHC(1),
	m_gammaRad(1),
	m_TInitial(20),
	m_RHInitial(0.5),
	m_outputTimeStep(3600),
	m_cyclicTwoYearSimulation(false),
	m_simulationEndTime(SECONDS_PER_YEAR),
	m_simulationStartTime(0),
	m_moistureBalanceEnabled(false),
	m_usePerezModel(false),
	m_roomModel(STANDARD_ROOM_MODEL),
	m_radiantShareOfInternalLoads(0),
	m_overTemperatureLimit(26),
	m_albedo(0.2)
{
	// A new room starts as the demo room. Loading a project writes over it, and what the file
	// leaves out keeps the values set here.
	setTestData();
}


namespace {

/*! Each schedule of the room with whether a simulation evaluates it (as MorvaneModel::updateLoads,
	the shading control and the output of the occupancy decide). */
std::vector<std::pair<const Schedule *, bool>> scheduleUses(const Room & r) {
	const DIN4108_2Assessment & din = r.m_DIN4108_2Assessment;
	// An active assessment takes the place of the user's heating, cooling, ventilation and loads,
	// so their schedules count as unused while it runs.
	const bool user = !din.m_active;
	const bool moisture = r.m_moistureBalanceEnabled;
	// One outside construction with construction type, window and shading type is enough; without
	// it no shading degree is needed and the shading schedule has no effect.
	bool shadedWindow = false;
	for (const RoomConstruction & c : r.m_constructions)
		if (c.m_constructionId != 0 && c.m_type == RoomConstruction::OUTSIDE && c.m_windowId != 0
				&& c.m_shadingTypeId != 0)
			shadedWindow = true;
	// During an assessment the user's shading schedule counts only when the assessment itself is
	// set to user-defined shading.
	const bool scheduledShading = shadedWindow && r.m_shadingControlModel.m_modelType == ShadingControlModel::SCHEDULED
			&& (user || din.m_shadingControlType == DIN4108_2Assessment::USER_DEFINED_SHADING);
	const bool heating = user && r.m_heatingModel.m_modelType == HeatingModel::SIMPLE;
	const bool cooling = user && r.m_coolingModel.m_modelType == CoolingModel::SIMPLE;
	const int mechanical = r.m_mechanicalVentilationModel.m_modelType;
	const int natural = r.m_naturalVentilationModel.m_modelType;
	const bool airChange = user && (natural == NaturalVentilationModel::SIMPLE || natural == NaturalVentilationModel::MANAGED
									|| natural == NaturalVentilationModel::DIN);
	// The one list of the room's schedules: schedules() returns all of it and schedulesInUse() the
	// entries marked true, both in this order. A new schedule has to be entered here to appear in
	// either. With an active assessment, a shaded window and scheduled, user-defined shading, just
	// the occupancy and the shading degree are marked.
	return {
		{&r.m_heatingModel.m_setpointSchedule, heating},
		{&r.m_coolingModel.m_setpointSchedule, cooling},
		{&r.m_coolingModel.m_humiditySetpointSchedule, cooling && moisture},
		{&r.m_mechanicalVentilationModel.m_setpointSchedule,
		 user && mechanical == MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING},
		// kept with the model, used by no calculation
		{&r.m_mechanicalVentilationModel.m_humiditySetpointSchedule, false},
		{&r.m_mechanicalVentilationModel.m_ventilationRateSchedule,
		 user && mechanical == MechanicalVentilationModel::MECHANICAL_VENTILATION},
		{&r.m_naturalVentilationModel.m_airChangeSchedule, airChange},
		{&r.m_userLoads.m_equipmentLoadSchedule, user},
		// also the occupancy of the results, which every run counts (the comfort evaluation)
		{&r.m_userLoads.m_occupancySchedule, true},
		{&r.m_moistureLoads.m_moistureLoadSchedule, user && moisture},
		{&r.m_shadingControlModel.m_shadingDegreeSchedule, scheduledShading}
	};
}

} // namespace


std::vector<const Schedule *> Room::schedules() const {
	// The pointers lead into this room's own members, so they must not be used after the room is
	// gone.
	std::vector<const Schedule *> all;
	for (const auto & u : scheduleUses(*this))
		all.push_back(u.first);
	return all;
}


std::vector<const Schedule *> Room::schedulesInUse() const {
	std::vector<const Schedule *> used;
	for (const auto & u : scheduleUses(*this))
		if (u.second)
			used.push_back(u.first);
	return used;
}


namespace {

/*! Smallest and largest value of the schedule over the simulated hours of [t0, t1] s (the
	schedules repeat every year, so at most one year); a line spline counts with its points. */
void scheduleRange(const Schedule & s, double t0, double t1, double & lowest, double & highest) {
	lowest = highest = s.value(0, t0);
	if (s.m_type == Schedule::DATLINEAR) {
		// All points of the spline count, including those outside the simulated time, so the range
		// can be wider than what the run meets.
		for (double y : s.m_datLinearSpline.y()) {
			lowest = std::min(lowest, y);
			highest = std::max(highest, y);
		}
		return;
	}
	const double first = std::floor(std::max(0.0, t0) / 3600);
	// Hours that are touched only in part count in full: t0 = 5400 s and t1 = 9000 s give first =
	// 1 and last = 3, so hours 1 and 2 are read. The cap stops after one year of hours, since
	// later ones repeat.
	const double last = std::min(std::ceil(std::max(t0, t1) / 3600), first + Schedule::HOURS_PER_YEAR);
	for (double h = first; h < last; ++h) {
		// The hour index is wrapped into the year, while the second argument keeps the unwrapped
		// time in seconds.
		const double v = s.value(static_cast<unsigned int>(std::fmod(h, Schedule::HOURS_PER_YEAR)), 3600 * h);
		lowest = std::min(lowest, v);
		highest = std::max(highest, v);
	}
}

/*! Smallest (first) and largest (second) value of the schedule over the simulated hours. */
std::pair<double, double> simulatedRange(const Schedule & s, const Room & r) {
	std::pair<double, double> range;
	// A two-year simulation keeps an end time of one year in the room, so its real length has to
	// be put in here.
	scheduleRange(s, r.m_simulationStartTime, r.m_cyclicTwoYearSimulation ? 2 * SECONDS_PER_YEAR
				  : r.m_simulationEndTime, range.first, range.second);
	return range;
}

} // namespace


bool Room::moistureHasNoOutlet() const {
	// the DIN 4108-2 assessment brings no moisture source
	if (!m_moistureBalanceEnabled || m_DIN4108_2Assessment.m_active)
		return false;
	// A source exists only if the load rises above 0 in a simulated hour. The negated comparison
	// also treats a NaN maximum as no source.
	if (!(simulatedRange(m_moistureLoads.m_moistureLoadSchedule, *this).second > 0))
		return false;
	const NaturalVentilationModel & nat = m_naturalVentilationModel;
	// Each exchange of air that can exceed 0 at some time is an outlet and ends the check. A
	// schedule is judged by its largest value, so one airing hour in the simulated time is enough.
	switch (nat.m_modelType) {
		case NaturalVentilationModel::SIMPLE :
			if (simulatedRange(nat.m_airChangeSchedule, *this).second > 0)
				return false;
			break;
		case NaturalVentilationModel::MANAGED :
			// airing moves the air change between the base and the scheduled one
			if (nat.m_baseAirChangeRate > 0 || simulatedRange(nat.m_airChangeSchedule, *this).second > 0)
				return false;
			break;
		case NaturalVentilationModel::DIN :
			// Day and night have separate base rates here; either of them, or the schedule, is
			// enough.
			if (nat.m_baseAirChangeRate > 0 || nat.m_baseAirChangeRateNight > 0
					|| simulatedRange(nat.m_airChangeSchedule, *this).second > 0)
				return false;
			break;
		// The other natural ventilation models count as no outlet, and the check goes on with the
		// mechanical ways.
		default : ;
	}
	const MechanicalVentilationModel & mech = m_mechanicalVentilationModel;
	if (mech.m_modelType == MechanicalVentilationModel::MECHANICAL_VENTILATION
			&& simulatedRange(mech.m_ventilationRateSchedule, *this).second > 0)
		return false;
	// supply air cooling carries heat only, no vapour: no outlet
	const CoolingModel & cool = m_coolingModel;
	// a set point of 100 % never dehumidifies; the latent load is limited by the maximum power
	if (cool.m_modelType == CoolingModel::SIMPLE && cool.m_maxPower > 0
			&& simulatedRange(cool.m_humiditySetpointSchedule, *this).first < 100)
		return false;
	// Reached only when each way out was ruled out: for example a positive load with managed
	// airing whose base and scheduled rates are 0, no mechanical air flow, and a cooling model
	// whose humidity set point stays at 100 %.
	return true;
}


// Cooling, both ventilation models, moisture loads, shading control, project information and the
// DIN 4108-2 assessment are not touched. On a room already in use this therefore resets only part
// of the state.
void Room::setTestData() {
	m_albedo = 0.2;
	m_climateLocation = "Europe/Germany/TRY2011/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.kvb";
	m_area = 15;
	m_height = 3;

	m_constructions.clear();
	struct Demo { RoomConstruction::Type type; unsigned int ct, wt, st; double area, windowArea; };
	// One of the rows takes its area from m_area, so that member must have been set before. An id
	// of 0 stands for no window or no shading.
	const Demo demo[] = {
		{RoomConstruction::OUTSIDE, 7, 5, 2, 6.5, 2.5},
		{RoomConstruction::INSIDE, 11, 0, 0, m_area, 0},
		{RoomConstruction::INSIDE, 9, 0, 0, 30, 0},
		{RoomConstruction::INSIDE, 9, 0, 0, 9, 0}
	};
	for (const Demo & d : demo) {
		RoomConstruction c;
		c.m_type = d.type;
		c.m_constructionId = d.ct;
		c.m_windowId = d.wt;
		c.m_shadingTypeId = d.st;
		c.m_area = d.area;
		c.m_windowArea = d.windowArea;
		m_constructions.push_back(c);
	}

	m_cyclicTwoYearSimulation = false;
	m_heatingModel.m_modelType = HeatingModel::SIMPLE;
	m_heatingModel.m_maxPower = 2500;
	m_heatingModel.m_setpointSchedule.m_type = Schedule::CONSTANT;
	m_moistureBalanceEnabled = false;
	m_usePerezModel = false;
	m_roomModel = STANDARD_ROOM_MODEL;
	m_radiantShareOfInternalLoads = 0;
	m_additionalMassHeatCapacity = 780;
	m_additionalMass = 0;
	m_overTemperatureLimit = 26;
	m_gammaHC = 1;
	m_gammaRad = 1;
	m_outputTimeStep = 3600;
	m_TInitial = 20;
	m_RHInitial = 0.5;
	m_userLoads.m_occupancySchedule.m_constantValue = 0;
	m_interfaceDefinition = 0;
	m_simulationEndTime = SECONDS_PER_YEAR;
	m_simulationStartTime = 0;
}


void Room::writeXML(QXmlStreamWriter & writer, const Database * db) const {
	Q_ASSERT_X(db != nullptr, "[Room::writeXML]", "db != NULL");

	// The XML declaration is passed as plain text together with the document type. It has to be
	// the first thing in the document, so nothing may be written before this call.
	writer.writeDTD("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE RoomModelProject>");
	writer.setAutoFormatting(true);
	writer.writeStartElement("RoomModelProject");
	writer.writeAttribute("Version", LONG_VERSION);

	writer.writeStartElement("Room");
	m_projectInformation.writeXML(writer);

	writer.writeStartElement("Geometry");
	writer.writeTextElement("Height", exactNumberText(m_height));
	writer.writeTextElement("Area", exactNumberText(m_area));
	writer.writeStartElement("Constructions");
	// a construction without construction type cannot be simulated and is not kept
	for (const RoomConstruction & c : m_constructions)
		if (c.m_constructionId != 0)
			c.writeXML(writer);
	writer.writeEndElement(); // Constructions
	writer.writeEndElement(); // Geometry

	writer.writeTextElement("ClimateLocation", m_climateLocation);
	m_heatingModel.writeXML(writer);
	m_coolingModel.writeXML(writer);
	m_naturalVentilationModel.writeXML(writer);
	m_mechanicalVentilationModel.writeXML(writer);
	m_moistureLoads.writeXML(writer);
	m_userLoads.writeXML(writer);
	m_shadingControlModel.writeXML(writer, m_constructions);

	writer.writeStartElement("SimulationParameters");
	// Without the moisture balance neither element is written, so the file does not hold the
	// initial humidity of such a project.
	if (m_moistureBalanceEnabled) {
		writer.writeTextElement("MoistureBalanceEnabled", "true");
		// in percent, with the digits that give the stored fraction back
		writer.writeTextElement("RHInitial", exactNumberText(100 * m_RHInitial, m_RHInitial,
															 [](double percent) { return percent / 100; }));
	}
	// A start of 0 has to stay out of the file, because readSimulationTime refuses every time that
	// is not above 0. Reading relies on the default of the new room instead.
	if (m_simulationStartTime != 0)
		writer.writeTextElement("SimulationStartTime", exactNumberText(m_simulationStartTime));
	if (m_simulationEndTime != SECONDS_PER_YEAR)
		writer.writeTextElement("SimulationEndTime", exactNumberText(m_simulationEndTime));
	writer.writeTextElement("TInitial", exactNumberText(m_TInitial));
	writer.writeTextElement("Albedo", exactNumberText(m_albedo));
	writer.writeTextElement("GammaHC", exactNumberText(m_gammaHC));
	writer.writeTextElement("GammaRad", exactNumberText(m_gammaRad));
	writer.writeTextElement("AdditionalMassHeatCapacity", exactNumberText(m_additionalMassHeatCapacity));
	writer.writeTextElement("AdditionalMass", exactNumberText(m_additionalMass));
	// Like the other conditional elements of this section, it is written only when it differs from
	// the default, so a reader must start from a room that holds the defaults.
	if (m_interfaceDefinition != 0)
		writer.writeTextElement("InterfaceDefinition", QString::number(m_interfaceDefinition));
	writer.writeTextElement("UsePerezModel", m_usePerezModel ? "true" : "false");
	// the standard model and no radiant share write nothing, so that earlier files stay as they are
	if (m_roomModel == DETAILED_ROOM_MODEL)
		writer.writeTextElement("RoomModel", "Detailed");
	if (m_radiantShareOfInternalLoads != 0)
		writer.writeTextElement("RadiantShareOfInternalLoads", exactNumberText(m_radiantShareOfInternalLoads));
	writer.writeEndElement(); // SimulationParameters
	writer.writeEndElement(); // Room

	// every item the constructions reach, each once; ascending ids keep the file stable
	std::set<unsigned int> constructionIds, windowIds, shadingIds, materialIds;
	for (const RoomConstruction & c : m_constructions) {
		// Ids that the database does not know are left out here, while the construction itself
		// keeps its reference in the Room section.
		if (db->constructionById(c.m_constructionId) != nullptr)
			constructionIds.insert(c.m_constructionId);
		if (db->windowById(c.m_windowId) != nullptr)
			windowIds.insert(c.m_windowId);
		if (db->shadingTypeById(c.m_shadingTypeId) != nullptr)
			shadingIds.insert(c.m_shadingTypeId);
	}
	// constructionIds holds only ids that were found above, which is why the returned pointer can
	// be used without a test. Materials have no direct reference in the room and are reached only
	// through the layers of these construction types.
	for (unsigned int id : constructionIds)
		for (unsigned int m : db->constructionById(id)->m_materialIds)
			if (db->materialById(m) != nullptr)
				materialIds.insert(m);

	writer.writeStartElement("EmbeddedDataBase");
	writeItems(writer, "Materials", materialIds, db->m_materials);
	writeItems(writer, "ConstructionTypes", constructionIds, db->m_constructions);
	writeItems(writer, "WindowTypes", windowIds, db->m_windows);
	writeItems(writer, "ShadingTypes", shadingIds, db->m_shadingTypes);
	writer.writeEndElement(); // EmbeddedDataBase

	// The section is a wrapper beside the Room element; readXML hands each child inside it to the
	// assessment.
	writer.writeStartElement("DIN4108_2Assessment_section");
	m_DIN4108_2Assessment.writeXML(writer);
	writer.writeEndElement();

	writer.writeEndElement(); // RoomModelProject
}


QByteArray Room::projectXml(const Database * db) const {
	// Building the document in memory lets writeProjectFile examine it before the existing file is
	// touched.
	QByteArray xml;
	QBuffer buffer(&xml);
	buffer.open(QIODevice::WriteOnly);
	QXmlStreamWriter writer(&buffer);
	writeXML(writer, db);
	return xml;
}


bool Room::writeProjectFile(const QString & fileName, const Database * db, QString & errorText,
							int * errorNumber) const
{
	// the whole document first, then one checked write beside the file and a rename: a failed
	// save leaves the previous project file as it was
	QByteArray xml;
	{
		// Has to exist before projectXml runs, since it is asked afterwards for the non-finite
		// numbers met while the document was written.
		NonFiniteNumberCheck numbers;
		xml = projectXml(db);
		// a file that its reader refuses could not be opened again: the earlier one stays
		if (numbers.count() > 0) {
			const QString word = QString::fromStdString(numbers.firstText());
			// The offending number is looked up in the finished document to name its element for
			// the user; when no place is found, the message gives the value alone.
			const QString place = placeOfWord(xml, word);
			// the number text of a NaN ("1.#QNAN") says nothing to the user
			const QString value = word.contains(QLatin1String("NAN")) ? QStringLiteral("NaN") : word;
			errorText = place.isEmpty()
				? QCoreApplication::translate("Room", "a value of the project is not a finite number (%1), which the "
											  "project file cannot hold").arg(value)
				: QCoreApplication::translate("Room", "the value of %1 is not a finite number (%2), which the project "
											  "file cannot hold").arg(place, value);
			// A return of false with error number 0 tells the caller that the project was refused
			// and no system call failed.
			if (errorNumber != nullptr)
				*errorNumber = 0;
			return false;
		}
	}
	int error = 0;
	if (!ZEP::write_string_to_file(fileName.toStdString(), std::string_view(xml.constData(), xml.size()), &error)) {
		// The message comes from the error number reported by the write, as strerror gives it in
		// the local 8-bit encoding, hence the conversion.
		errorText = QString::fromLocal8Bit(std::strerror(error));
		if (errorNumber != nullptr)
			*errorNumber = error;
		return false;
	}
	if (errorNumber != nullptr)
		*errorNumber = 0;
	return true;
}


namespace {

/*! Reads the window areas that the room model would count neither as wall nor as window as
	the construction table makes such a row: without window type an outside construction's
	window area is wall, and other constructions have no windows. Each is said. */
std::vector<Room::AreaReading> readWindowAreasAsTheTableDoes(std::vector<RoomConstruction> & constructions) {
	std::vector<Room::AreaReading> readings;
	for (std::size_t i = 0; i < constructions.size(); ++i) {
		RoomConstruction & c = constructions[i];
		// negative areas are left to the check of the construction, which names them
		if (!(c.m_windowArea > 0) || !(c.m_area >= 0))
			continue;
		Room::AreaReading r;
		// The position in the constructions list, counted from 0; a reading fits its row only as
		// long as the list keeps its order.
		r.m_construction = i;
		r.m_windowArea = c.m_windowArea;
		if (c.m_type == RoomConstruction::OUTSIDE) {
			// With a window type the window area is a real window and stays.
			if (c.m_windowId != 0)
				continue;
			// A wall of 10 m2 with 2.5 m2 of window area but no window type becomes a wall of 12.5
			// m2, so the total area of the row is kept.
			c.m_area += c.m_windowArea;
			ZEP::ZEP_Message(ZEP::FormatString("Construction %1 of the room has a window area of %2 m2 but no window "
											   "type: it is read as wall, %3 m2 of wall in all.")
							 .arg(static_cast<unsigned long>(i)).arg(r.m_windowArea).arg(c.m_area),
							 ZEP::MT_WARNING, "[Room::readXML]", 1);
		}
		else {
			// Here the window area is dropped and not added: an inside construction with 10 m2 and
			// 2.5 m2 keeps 10 m2. The other branch leaves the reading at its default kind.
			r.m_kind = Room::AreaReading::WINDOW_AREA_LEFT_OUT;
			ZEP::ZEP_Message(ZEP::FormatString("Construction %1 of the room has a window area of %2 m2, but only an "
											   "outside construction has windows: it is left out, the wall keeps its "
											   "%3 m2.").arg(static_cast<unsigned long>(i)).arg(r.m_windowArea)
							 .arg(c.m_area), ZEP::MT_WARNING, "[Room::readXML]", 1);
		}
		// Cleared last; the messages and the reading use the copy taken above.
		c.m_windowArea = 0;
		readings.push_back(r);
	}
	return readings;
}

} // namespace


void Room::readXML(QXmlStreamReader & reader, Database & db) {
	// Only the constructions and the area readings are emptied. Other members keep their value
	// when the file lacks their element, so a room that was used before would carry old settings
	// into the new project.
	m_constructions.clear();
	m_areaReadings.clear();

	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement())
			break;
	}
	if (reader.isStartElement() && reader.name() != QLatin1String("RoomModelProject")) {
		// Raised on the reader and not thrown: readDocument turns it into an exception that names
		// file, line and column.
		reader.raiseError(QCoreApplication::translate("Room", "Expected RoomModelProject-XML."));
		return;
	}
	if (reader.isStartElement())
		warnAboutNewerVersion(reader);

	// Embedded items wait in these lists until the end of the document, so reading alone leaves
	// the database as it is.
	QList<Material> materials;
	QList<ConstructionType> constructionTypes;
	QList<WindowType> windowTypes;
	QList<ShadingType> shadingTypes;

	while (!reader.atEnd()) {
		reader.readNext();
		if (!reader.isStartElement())
			continue;
		if (reader.name() == QLatin1String("Room")) {
			readRoomSection(reader);
		}
		else if (reader.name() == QLatin1String("EmbeddedDataBase")) {
			while (nextChildElement(reader)) {
				// A copy, because the name is still needed in the catch block, when the reader has
				// moved on and its own text has changed.
				const QString name = reader.name().toString();
				try {
					if (name == QLatin1String("Materials"))
						readSubSection(reader, &materials);
					else if (name == QLatin1String("ConstructionTypes"))
						readSubSection(reader, &constructionTypes);
					else if (name == QLatin1String("WindowTypes"))
						readSubSection(reader, &windowTypes);
					else if (name == QLatin1String("ShadingTypes"))
						readSubSection(reader, &shadingTypes);
					else {
						qDebug() << "Found unknown element in RoomModelProject tag: " << name;
						readUnknownElement(reader);
					}
				}
				catch (ZEP::Exception & ex) {
					// The caught exception is passed along, so the message grows outwards: the
					// item first, then this section, then file and line in readDocument.
					throw ZEP::Exception(ex, readerText(QT_TRANSLATE_NOOP("Room", "Error reading '%1' database "
										 "section.")).arg(utf8(name)), "[Room::readXML]");
				}
			}
		}
		else if (reader.name() == QLatin1String("DIN4108_2Assessment_section")) {
			while (nextChildElement(reader)) {
				try {
					m_DIN4108_2Assessment.readXML(reader);
				}
				catch (ZEP::Exception & ex) {
					throw ZEP::Exception(ex, readerText(QT_TRANSLATE_NOOP("Room", "Error reading the DIN 4108-2 "
										 "section.")), "[Room::readXML]");
				}
			}
		}
		// other elements are passed through: their content is read by this loop
	}

	// a document that could not be read completely must not change the database
	if (!reader.hasError())
		mergeEmbeddedItems(materials, constructionTypes, windowTypes, shadingTypes, db);
	// Comes after the merge and before the shading devices are set up, so that these start from
	// the areas the model will use.
	m_areaReadings = readWindowAreasAsTheTableDoes(m_constructions);

	std::vector<StructuralShading> & shadings = m_shadingControlModel.m_structuralShading;
	// Structural shading belongs to a construction by position, so both lists must have the same
	// length: missing entries are created with defaults and surplus ones are dropped.
	shadings.resize(m_constructions.size());
	for (std::size_t i = 0; i < m_constructions.size(); ++i)
		shadings[i].initShadingDevice(m_constructions[i]);
}


void Room::readProjectFile(const QString & fileName, Database & db) {
	const char * const FUNC_ID = "[Room::readProjectFile]";
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly))
		throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Room", "Cannot open project file '%1': %2"))
							 .arg(utf8(fileName)).arg(utf8(file.errorString())), FUNC_ID);
	readDocument(file, fileName, db);
}


void Room::readProject(const QByteArray & document, const QString & fileName, Database & db) {
	// through a buffer, so that an error message can name the character the parser quotes as nothing
	QBuffer buffer;
	// The file name passed along is used only in error messages; the content comes from the given
	// bytes alone.
	buffer.setData(document);
	buffer.open(QIODevice::ReadOnly);
	readDocument(buffer, fileName, db);
}


void Room::readDocument(QIODevice & device, const QString & fileName, Database & db) {
	const char * const FUNC_ID = "[Room::readProjectFile]";
	QXmlStreamReader reader(&device);
	// Errors arrive in two ways: invalid values and a failing merge throw and get file name and
	// line added here, while malformed XML and errors raised on the reader only set its state,
	// which is tested below.
	try {
		readXML(reader, db);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, readerText(QT_TRANSLATE_NOOP("Room", "Error reading project file '%1' near line %2."))
							 .arg(utf8(fileName)).arg(static_cast<unsigned long>(reader.lineNumber())), FUNC_ID);
	}
	if (reader.hasError())
		throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Room", "Error in project file '%1' at line %2, column %3: %4"))
							 .arg(utf8(fileName)).arg(static_cast<unsigned long>(reader.lineNumber()))
							 .arg(static_cast<unsigned long>(reader.columnNumber())).arg(utf8(readerErrorText(reader))),
							 FUNC_ID);
}


void Room::readRoomSection(QXmlStreamReader & reader) {
	while (nextChildElement(reader)) {
		const QStringRef name = reader.name();
		if (name == QLatin1String("ProjectInformation"))
			m_projectInformation.readXML(reader);
		else if (name == QLatin1String("Geometry"))
			readGeometrySection(reader);
		else if (name == QLatin1String("ClimateLocation"))
			m_climateLocation = readTextElement(reader);
		else if (name == QLatin1String("HeatingModel"))
			m_heatingModel.readXML(reader);
		else if (name == QLatin1String("CoolingModel"))
			m_coolingModel.readXML(reader);
		else if (name == QLatin1String("MechanicalVentilationModel"))
			m_mechanicalVentilationModel.readXML(reader);
		else if (name == QLatin1String("NaturalVentilationModel"))
			m_naturalVentilationModel.readXML(reader);
		else if (name == QLatin1String("MoistureLoads"))
			m_moistureLoads.readXML(reader);
		else if (name == QLatin1String("UserLoads"))
			m_userLoads.readXML(reader);
		else if (name == QLatin1String("ShadingControlModel"))
			m_shadingControlModel.readXML(reader);
		else if (name == QLatin1String("SimulationParameters"))
			readSimulationParametersSection(reader);
		else {
			// The warning has to come first: name only refers to text held by the reader, which
			// changes as soon as the element is skipped.
			warnUnknown("Found unknown element in Room tag: '%1'.", name, "[Room::readRoomSection]");
			readUnknownElement(reader);
		}
	}
}


void Room::readGeometrySection(QXmlStreamReader & reader) {
	const char * const FUNC_ID = "[Room::readGeometrySection]";
	const char * const UNKNOWN = "Found unknown element in Geometry tag: '%1'.";
	while (nextChildElement(reader)) {
		if (reader.name() == QLatin1String("Height"))
			m_height = readDoubleElement(reader);
		else if (reader.name() == QLatin1String("Area"))
			m_area = readDoubleElement(reader);
		else if (reader.name() == QLatin1String("Constructions")) {
			while (nextChildElement(reader)) {
				if (reader.name() == QLatin1String("RoomConstruction")) {
					RoomConstruction c;
					c.readXML(reader);
					// the table shows and takes the sum, the model adds the windows of a
					// surface without window type to its wall: a sum past the largest number
					// would become infinite and be saved so
					if (!reader.hasError() && !std::isfinite(c.m_area + c.m_windowArea))
						reader.raiseError(QCoreApplication::translate("Room", "Construction %1 of the room: its wall "
							"area (element 'AW', %2 m2) and window area (element 'AF', %3 m2) add up to more than the "
							"largest number; the total area of a construction must be a finite number.")
							.arg(m_constructions.size()).arg(exactNumberText(c.m_area), exactNumberText(c.m_windowArea)));
					// Leaves before the append, so no half-read construction is kept. The outer
					// loop then ends as well, because a reader with an error is at its end.
					if (reader.hasError())
						break;
					// File order is kept. The message above uses the list size before this append,
					// so it calls the first construction 0, like the messages about window areas.
					m_constructions.push_back(c);
				}
				else {
					warnUnknown(UNKNOWN, reader.name(), FUNC_ID);
					readUnknownElement(reader);
				}
			}
		}
		else {
			warnUnknown(UNKNOWN, reader.name(), FUNC_ID);
			readUnknownElement(reader);
		}
	}
}


namespace {

/*! Reads the start (start true) or end time element into t; throws unless it lies above 0 s
	and at most at MAX_SIMULATION_TIME. */
void readSimulationTime(QXmlStreamReader & reader, double & t, bool start, const char * functionId) {
	t = readDoubleElement(reader);
	// After a read error the lower limit is not tested, so the user sees the reader's own error
	// and not a complaint about the range.
	if (!reader.hasError() && t <= 0)
		throw ZEP::Exception(readerText(start
			? QT_TRANSLATE_NOOP("Room", "Invalid value for 'SimulationStartTime' parameter. Start time must be > than "
								"0 seconds.")
			: QT_TRANSLATE_NOOP("Room", "Invalid value for 'SimulationEndTime' parameter. End time must be > than "
								"0 seconds.")), functionId);
	// The message gives the limit in seconds without decimals and also in years of 365 days.
	if (t > MAX_SIMULATION_TIME)
		throw ZEP::Exception(readerText(start
			? QT_TRANSLATE_NOOP("Room", "Invalid value for 'SimulationStartTime' parameter. Start time must be at most "
								"%1 seconds (%2 years).")
			: QT_TRANSLATE_NOOP("Room", "Invalid value for 'SimulationEndTime' parameter. End time must be at most "
								"%1 seconds (%2 years)."))
							 .arg(MAX_SIMULATION_TIME, 0, 'f', 0).arg(MAX_SIMULATION_TIME / SECONDS_PER_YEAR),
							 functionId);
}

} // namespace


void Room::readSimulationParametersSection(QXmlStreamReader & reader) {
	const char * const FUNC_ID = "[Room::readSimulationParametersSection]";
	while (nextChildElement(reader)) {
		const QStringRef name = reader.name();
		// Only the exact text "true" switches a flag on; another spelling such as "TRUE" or "1"
		// reads as false without a message. The humidity below is stored in percent, so 50 in the
		// file becomes 0.5.
		if (name == QLatin1String("MoistureBalanceEnabled"))
			m_moistureBalanceEnabled = (readTextElement(reader) == QLatin1String("true"));
		else if (name == QLatin1String("RHInitial"))
			m_RHInitial = readDoubleElement(reader) / 100;
		else if (name == QLatin1String("SimulationStartTime"))
			readSimulationTime(reader, m_simulationStartTime, true, FUNC_ID);
		else if (name == QLatin1String("SimulationEndTime"))
			readSimulationTime(reader, m_simulationEndTime, false, FUNC_ID);
		else if (name == QLatin1String("TInitial"))
			m_TInitial = readDoubleElement(reader);
		else if (name == QLatin1String("Albedo"))
			m_albedo = readDoubleElement(reader);
		else if (name == QLatin1String("GammaHC"))
			m_gammaHC = readDoubleElement(reader);
		else if (name == QLatin1String("GammaRad"))
			m_gammaRad = readDoubleElement(reader);
		else if (name == QLatin1String("AdditionalMassHeatCapacity"))
			m_additionalMassHeatCapacity = readDoubleElement(reader);
		else if (name == QLatin1String("AdditionalMass"))
			m_additionalMass = readDoubleElement(reader);
		else if (name == QLatin1String("InterfaceDefinition")) {
			m_interfaceDefinition = readIntElement(reader);
		}
		else if (name == QLatin1String("UsePerezModel"))
			m_usePerezModel = (readTextElement(reader) == QLatin1String("true"));
		else if (name == QLatin1String("RoomModel")) {
			// Unlike the flags, this value is trimmed and an unknown word is an error, so a
			// project is not calculated with another room model than the one it asks for.
			const QString model = readTextElement(reader).trimmed();
			if (model == QLatin1String("Standard"))
				m_roomModel = STANDARD_ROOM_MODEL;
			else if (model == QLatin1String("Detailed"))
				m_roomModel = DETAILED_ROOM_MODEL;
			else if (!reader.hasError())
				reader.raiseError(QCoreApplication::translate("Room", "Invalid value '%1' of the element 'RoomModel': "
					"expected 'Standard' or 'Detailed'.").arg(model));
		}
		else if (name == QLatin1String("RadiantShareOfInternalLoads")) {
			const double share = readDoubleElement(reader);
			// Written as a negated range so that NaN, which fails both comparisons, is refused as
			// well.
			if (!reader.hasError() && !(share >= 0 && share <= 1))
				reader.raiseError(QCoreApplication::translate("Room", "Invalid value '%1' of the element "
					"'RadiantShareOfInternalLoads': the share must lie between 0 and 1.").arg(share));
			else
				m_radiantShareOfInternalLoads = share;
		}
		else if (name == QLatin1String("OutputTimeSteps")) {
			m_outputTimeStep = readDoubleElement(reader);
			// Output steps shorter than a second are refused, which covers 0 and negative values
			// too.
			if (!reader.hasError() && m_outputTimeStep < 1)
				throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Room", "Invalid value for 'OutputTimeSteps' "
									 "parameter. Output time step must be at least 1 second.")), FUNC_ID);
		}
		else if (name == QLatin1String("CyclicTwoYearSimulation"))
			m_cyclicTwoYearSimulation = (readTextElement(reader) == QLatin1String("true"));
		else {
			warnUnknown("Found unknown element in SimulationParameters tag: '%1'.", name, FUNC_ID);
			readUnknownElement(reader);
		}
	}

	// Tested after the loop because the elements may come in any order: the flag can stand before
	// or after the values it restricts. An element that is absent passes through the default of a
	// new room.
	if (m_cyclicTwoYearSimulation && !reader.hasError()) {
		if (m_outputTimeStep != 3600)
			throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Room", "Invalid value for 'OutputTimeSteps' parameter. "
								 "Output time step must exactly 3600 seconds for two-year-simulation (or not defined "
								 "in project file).")), FUNC_ID);
		// An exact comparison; a file with an end of 31536001 s is refused together with the
		// two-year flag, though it would be accepted without it.
		if (m_simulationEndTime != SECONDS_PER_YEAR)
			throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Room", "Invalid value for 'SimulationEndTime' parameter. "
								 "SimulationEndTime must be exactly 365*24*3600 = 31536000 seconds for "
								 "two-year-simulation (or not defined in project file).")), FUNC_ID);
		if (m_simulationStartTime != 0)
			throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Room", "Invalid value for 'SimulationStartTime' parameter. "
								 "SimulationStartTime must be exactly 0 seconds for two-year-simulation (or not defined "
								 "in project file).")), FUNC_ID);
	}
}


void Room::mergeEmbeddedItems(QList<Material> & materials, QList<ConstructionType> & constructionTypes,
							  QList<WindowType> & windowTypes, QList<ShadingType> & shadingTypes, Database & db)
{
	// materials: redirected in the construction types to be imported
	const QMap<int, int> materialMap = idMap(mergeItems(materials, db, MATERIALS));
	// The layers get their final material ids before the construction types are merged. Otherwise
	// mergeItem would compare and import them with ids that belong to the file and may name other
	// materials in the database.
	for (ConstructionType & ct : constructionTypes) {
		for (unsigned int & layer : ct.m_materialIds) {
			// Each layer is looked up once and the result is not looked up again. With 200 to 201
			// and 201 to 202 in the map, a layer of 200 ends at 201.
			QMap<int, int>::const_iterator it = materialMap.constFind(static_cast<int>(layer));
			if (it == materialMap.constEnd())
				continue;
			mergeMessage(ZEP::FormatString("Replacing material (ID #%1 -> #%2) in construction type to be imported "
										   "(ID #%3).").arg(layer).arg(it.value()).arg(ct.m_id));
			layer = static_cast<unsigned int>(it.value());
		}
	}

	// construction types: redirected in the room after the last one
	const QMap<int, int> constructionMap = idMap(mergeItems(constructionTypes, db, CONSTRUCTION_TYPES));
	// Ids that were not moved have no entry in the map, so references to built-in items and to
	// items that kept their id stay as they are.
	for (RoomConstruction & c : m_constructions) {
		QMap<int, int>::const_iterator it = constructionMap.constFind(static_cast<int>(c.m_constructionId));
		if (it == constructionMap.constEnd())
			continue;
		mergeMessage(ZEP::FormatString("Replacing construction type (ID #%1 -> #%2) in room definition.")
					 .arg(c.m_constructionId).arg(it.value()));
		c.m_constructionId = static_cast<unsigned int>(it.value());
	}

	// window and shading types: each reference redirected at most once, in merge order
	redirectOnce(m_constructions, &RoomConstruction::m_windowId, mergeItems(windowTypes, db, WINDOW_TYPES));
	// The moves are passed as a list and not as a map, so when two items of the file share an id,
	// the first redirects the references, whereas for materials and construction types the last
	// one does.
	redirectOnce(m_constructions, &RoomConstruction::m_shadingTypeId, mergeItems(shadingTypes, db, SHADING_TYPES));
}

} // namespace MV
