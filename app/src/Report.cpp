/*
 * Assembles the report from frames, each registered under a kind number. setReportData() checks
 * and stores the model and the database, then calls createFrames() if there are no frames yet or
 * the number of construction frames differs from the number of constructions. createFrames() reads
 * m_model to decide how many construction and structural shading frames to make, so the model has
 * to be stored first. hasSpecialVisibility() decides for a single frame whether it is shown when
 * its kind is switched on.
 */
#include "Report.h"

#include <set>

#include <QTextDocument>
#include <QTextOption>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "ReportFrameAnnualLoads.h"
#include "ReportFrameClimate.h"
#include "ReportFrameComponentHeatFlows.h"
#include "ReportFrameComponentDetails.h"
#include "ReportFrameConstruction.h"
#include "ReportFrameExteriorComponents.h"
#include "ReportFrameFixedTemperatureComponents.h"
#include "ReportFrameInnerLoadsHeating.h"
#include "ReportFrameInteriorComponents.h"
#include "ReportFramePassiveCooling.h"
#include "ReportFrameProgramDescription.h"
#include "ReportFrameProjectInfo.h"
#include "ReportFrameProjectRemarks.h"
#include "ReportFrameResultsOverTemperature.h"
#include "ReportFrameRoomData.h"
#include "ReportFrameRoomHeatFlows.h"
#include "ReportFrameShading.h"
#include "ReportFrameShadingSystem.h"
#include "ReportFrameStructuralShading.h"
#include "ReportFrameTemperaturePlot.h"
#include "ReportFrameVentilation.h"
#include "ReportFrameVentilationPlot.h"
#include "ReportFrameWindows.h"
#include "ReportSettings.h"


Report::Report(Pavix::ReportSettingsBase * settings, int textPointSize) :
	Pavix::Report(settings, textPointSize),
	m_model(nullptr),
	m_db(nullptr)
{
	// defaultTextOption() returns a copy, so the change takes effect only once it is set again.
	// WordWrap breaks lines at word boundaries only; a word wider than the line is not split.
	QTextOption option = m_textDocument->defaultTextOption();
	option.setWrapMode(QTextOption::WordWrap);
	m_textDocument->setDefaultTextOption(option);
}


void Report::setReportData(Pavix::ReportData * data) {
	if (data == nullptr)
		qFatal("Report::setReportData: assertion 'data != nullptr' failed");
	// Data of another type ends the program, as qFatal() does not return; the code below therefore
	// uses the pointers unchecked.
	MorvaneReportData * data2 = dynamic_cast<MorvaneReportData *>(data);
	if (data2 == nullptr)
		qFatal("Report::setReportData: assertion 'data2 != nullptr' failed");
	if (data2->m_1 == nullptr)
		qFatal("Report::setReportData: assertion 'data2->m_1 != nullptr' failed");
	if (data2->m_2 == nullptr)
		qFatal("Report::setReportData: assertion 'data2->m_2 != nullptr' failed");
	m_model = data2->m_1;
	m_db = data2->m_2;
	// construction frames are one per distinct type; when two constructions share a type the
	// counts differ and the frames are made anew at every call, which is harmless
	if (m_frames.empty() || frameByKind(7).size() != m_model->m_constructions.size())
		createFrames();
}


void Report::createFrames() {
	// Comes first because setReportData() can call this method repeatedly on the same report.
	cleanFrameList();
	QTextDocument * doc = m_textDocument.get();
	// The second argument is the kind. Frames can share one, as the five registered under 5 do,
	// and the calls do not follow the order of the numbers.
	registerFrame(new ReportFrameProjectInfo(this, doc), 2);
	registerFrame(new ReportFrameRoomData(this, doc), 3);
	registerFrame(new ReportFrameClimate(this, doc), 4);
	registerFrame(new ReportFrameExteriorComponents(this, doc), 5);
	registerFrame(new ReportFrameFixedTemperatureComponents(this, doc), 5);
	registerFrame(new ReportFrameInteriorComponents(this, doc), 5);
	registerFrame(new ReportFrameWindows(this, doc), 5);
	registerFrame(new ReportFrameShadingSystem(this, doc), 5);

	if (m_model != nullptr) {
		// The set drops duplicates and sorts: constructions with the ids 12, 5 and 12 give two
		// frames, id 5 with first true and id 12 with first false.
		std::set<unsigned int> typeIds;
		for (const MV::RoomConstruction & c : m_model->m_constructions)
			typeIds.insert(c.m_constructionId);
		bool first = true;
		for (unsigned int id : typeIds) {
			registerFrame(new ReportFrameConstruction(this, doc, first, id), 7);
			first = false;
		}
	}

	registerFrame(new ReportFrameVentilation(this, doc), 8);
	// Counts from Year to WarmWeek inclusive, so a new variant gets a chart only if its value lies
	// between these two.
	for (int variant = ReportFrameVentilationPlot::Year; variant <= ReportFrameVentilationPlot::WarmWeek; ++variant)
		registerFrame(new ReportFrameVentilationPlot(this, doc, variant), 8);
	registerFrame(new ReportFrameInnerLoadsHeating(this, doc), 9);
	registerFrame(new ReportFrameShading(this, doc), 15);
	registerFrame(new ReportFramePassiveCooling(this, doc), 17);

	// Holds positions in the list, not the entries: if only entries 1 and 3 have values, two
	// frames are made, and k == 0 marks the one for entry 1 as the first.
	std::vector<unsigned int> shaded;
	if (m_model != nullptr) {
		const std::vector<MV::StructuralShading> & list = m_model->m_room.m_shadingControlModel.m_structuralShading;
		for (unsigned int i = 0; i < list.size(); ++i)
			if (list[i].hasValues())
				shaded.push_back(i);
	}
	// Keeps one frame of this kind in the report even without shading values. Index 0 is used for
	// an empty list too, so a frame cannot take its index as proof that the entry exists.
	if (shaded.empty())
		shaded.push_back(0);
	for (std::size_t k = 0; k < shaded.size(); ++k)
		registerFrame(new ReportFrameStructuralShading(this, doc, k == 0, shaded[k]), 16);

	registerFrame(new ReportFrameComponentDetails(this, doc), 6);
	registerFrame(new ReportFrameResultsOverTemperature(this, doc), 10);
	registerFrame(new ReportFrameAnnualLoads(this, doc), 11);
	registerFrame(new ReportFrameComponentHeatFlows(this, doc), 12);
	registerFrame(new ReportFrameRoomHeatFlows(this, doc), 13);
	registerFrame(new ReportFrameTemperaturePlot(this, doc), 14);
	registerFrame(new ReportFrameProjectRemarks(this, doc), 19);
	registerFrame(new ReportFrameProgramDescription(this, doc), 18);
}


// Can only hide, never show: a kind switched off stays off, and kinds other than 8 keep the value
// passed in.
bool Report::hasSpecialVisibility(Pavix::ReportFrameBase * frame, int kind, bool visible) {
	if (kind != 8 || !visible)
		return visible;
	const ReportFrameVentilationPlot * plot = dynamic_cast<const ReportFrameVentilationPlot *>(frame);
	// the ventilation table is shown whenever its kind is on, each chart only with its own setting
	if (plot == nullptr)
		return true;
	// The constructor accepts any ReportSettingsBase; the actual type matters only here, when a
	// chart of a visible kind is looked at.
	const ReportSettings * derivedSettings = dynamic_cast<const ReportSettings *>(settings());
	if (derivedSettings == nullptr)
		qFatal("Report::hasSpecialVisibility: assertion 'derivedSettings != nullptr' failed");
	return ReportFrameVentilationPlot::enabledBy(*derivedSettings, plot->m_variant);
}
