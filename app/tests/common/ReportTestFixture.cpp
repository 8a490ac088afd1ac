/*
 * Builds a small room model and type database in memory, connects them to a report and turns its
 * frames into plain text that tests can compare. The constructor adds the types and empties the
 * component lists. A test then adds components, outputs or shading and calls refresh() to hand the
 * data to the report, before frames() updates the frames and returns them. The free functions read
 * texts and tables from updated frames or run external programs.
 */
#include "ReportTestFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

namespace reporttest {

ReportFixture::ReportFixture() :
	m_data(&m_model, &m_db),
	m_device(1000, 1400, QImage::Format_ARGB32),
	m_width(1000)
{
	m_device.fill(Qt::white);
	m_report.reset(new Report(&m_settings, m_settings.m_textPointSize));

	// materials 1..3, construction types 5 (two layers), 7 (one layer), 12 (no layers)
	MV::Material brick("Brick", 0.8, 1800, 850);
	m_db.addMaterial(brick, 1);
	MV::Material wool("Mineral wool", 0.045, 30, 1030);
	m_db.addMaterial(wool, 2);
	MV::Material plaster("Plaster", 0.7, 1400, 1000);
	m_db.addMaterial(plaster, 3);
	MV::ConstructionType wall;
	wall.setName("en", "Outer wall");
	// The ids refer to the materials added above, and m_d runs parallel to them: 0.24 belongs to
	// material 1, 0.1 to material 2.
	wall.m_materialIds = {1, 2};
	wall.m_d = {0.24, 0.1};
	m_db.addConstructionType(wall, 5);
	MV::ConstructionType inner;
	inner.setName("en", "Inner wall");
	inner.m_materialIds = {3};
	inner.m_d = {0.015};
	m_db.addConstructionType(inner, 7);
	MV::ConstructionType empty;
	empty.setName("en", "Membrane");
	m_db.addConstructionType(empty, 12);
	MV::WindowType w1("Double glazing", 0.7, 0.6, 1.3);
	m_db.addWindowType(w1, 3);
	MV::WindowType w2("Triple glazing", 0.8, 0.5, 0.9);
	m_db.addWindowType(w2, 7);
	MV::ShadingType blind("Outside blind", 0.25);
	m_db.addShadingType(blind, 2);
	MV::ShadingType awning("Awning", 0.4);
	m_db.addShadingType(awning, 7);

	// These lists are emptied together, because addComponent() relies on their positions matching.
	m_model.m_room.m_constructions.clear();
	m_model.m_constructions.clear();
	m_model.m_roomConstructionIndices.clear();
	m_model.m_room.m_shadingControlModel.m_structuralShading.clear();
	m_model.m_outputManager.m_model = &m_model;
	// Zero hours still give each series one entry, so the series are not empty before a test sets
	// its own.
	setOutputs(0, [](unsigned int) { return 20.0; });
}


// Adds the component to the room and, if it has a construction, also to the model's list, with
// m_roomConstructionIndices leading back to the room. Construction ids 5, 0, 7 give room positions
// 0, 1, 2, but two model entries with the indices 0 and 2.
unsigned int ReportFixture::addComponent(MV::RoomConstruction::Type type, unsigned int constructionId,
										 unsigned int windowId, unsigned int shadingId, double area, double windowArea)
{
	MV::RoomConstruction c;
	c.m_type = type;
	c.m_constructionId = constructionId;
	c.m_windowId = windowId;
	c.m_shadingTypeId = shadingId;
	c.m_area = area;
	c.m_windowArea = windowArea;
	const unsigned int position = (unsigned int)m_model.m_room.m_constructions.size();
	m_model.m_room.m_constructions.push_back(c);
	// Keeps one shading entry per room component, as setStructuralShading() uses the same index.
	m_model.m_room.m_shadingControlModel.m_structuralShading.resize(position + 1);
	if (constructionId != 0) {
		// The pointers are set after the copy into the room was made, so only the model's entry
		// carries them. Shading is resolved only together with a window.
		c.m_constructionType = m_db.constructionById(constructionId);
		c.m_windowType = windowId != 0 ? m_db.windowById(windowId) : nullptr;
		c.m_shadingType = windowId != 0 && shadingId != 0 ? m_db.shadingTypeById(shadingId) : nullptr;
		m_model.m_constructions.push_back(c);
		m_model.m_roomConstructionIndices.push_back(position);
	}
	m_model.m_constructionCount = (unsigned int)m_model.m_constructions.size();
	return position;
}


void ReportFixture::setOutputs(unsigned int hours, const std::function<double(unsigned int)> & operative) {
	MV::OutputManager & om = m_model.m_outputManager;
	// Both ends count, so there are hours + 1 values: 24 hours give 25, with the time running from
	// 0 to 1 in days. All series get this length, also those that stay zero.
	for (std::vector<double> & s : om.m_stateSeries)
		s.assign(hours + 1, 0.0);
	for (std::vector<double> & s : om.m_fluxSeries)
		s.assign(hours + 1, 0.0);
	for (std::vector<double> & s : om.m_fluxIntegralSeries)
		s.assign(hours + 1, 0.0);
	for (unsigned int i = 0; i <= hours; ++i) {
		om.m_stateSeries[MV::OutputManager::SQ_Time][i] = i / 24.0;
		om.m_stateSeries[MV::OutputManager::SQ_OperativeTemperature][i] = operative(i);
	}
	om.m_resultsComplete = true;
}


void ReportFixture::setStructuralShading(unsigned int i, double zF) {
	MV::StructuralShading & s = m_model.m_room.m_shadingControlModel.m_structuralShading.at(i);
	// Two equal values at the start and end of a 365-day year make the factor constant. at()
	// throws when no component i was added.
	s.m_shadingFactors.setValues({0, 365 * 86400.0}, {zF, zF});
}


void ReportFixture::refresh() {
	m_report->setReportData(&m_data);
}


std::vector<Pavix::ReportFrameBase *> ReportFixture::frames(int kind) {
	std::vector<Pavix::ReportFrameBase *> f = m_report->frameByKind(kind);
	// Updated here on the fixture's device and width, so callers need no update() of their own.
	for (Pavix::ReportFrameBase * b : f)
		update(b);
	return f;
}


void ReportFixture::update(Pavix::ReportFrameBase * frame) {
	frame->update(&m_device, m_width);
}


QString shownText(const QString & html) {
	QTextDocument doc;
	doc.setHtml(html);
	// zero-width spaces only mark where a line may break
	return doc.toPlainText().remove(QChar(0x200B));
}


QString cellText(const Pavix::Table & table, unsigned int col, unsigned int row) {
	return shownText(table.cell(col, row).m_text);
}


QString rowText(const Pavix::Table & table, unsigned int row) {
	QStringList cells;
	// Inner whitespace and line breaks are collapsed, so a row compares as one line such as
	// "a|b|c".
	for (unsigned int c = 0; c < table.columnCount(); ++c)
		cells << cellText(table, c, row).simplified();
	return cells.join("|");
}


// Gives one string per text or table item and skips other kinds, so positions may differ from the
// item numbers. Tables are read row by row without a mark between rows: a, b over c, d gives
// "a|b|c|d".
QStringList itemTexts(Pavix::ReportFrameBase * frame) {
	QStringList texts;
	for (size_t i = 0; i < frame->itemCount(); ++i) {
		Pavix::ReportFrameItemBase * item = frame->item(i);
		if (auto * t = dynamic_cast<Pavix::ReportFrameItemTextFrame *>(item)) {
			texts << shownText(t->textFrame()->text());
		}
		else if (auto * tab = dynamic_cast<Pavix::ReportFrameItemTable *>(item)) {
			QStringList cells;
			const Pavix::Table & table = *tab->table();
			for (unsigned int r = 0; r < table.rowCount(); ++r)
				for (unsigned int c = 0; c < table.columnCount(); ++c)
					cells << cellText(table, c, r);
			texts << cells.join("|");
		}
	}
	return texts;
}


std::vector<Pavix::Table *> itemTables(Pavix::ReportFrameBase * frame) {
	std::vector<Pavix::Table *> tables;
	for (size_t i = 0; i < frame->itemCount(); ++i)
		if (auto * tab = dynamic_cast<Pavix::ReportFrameItemTable *>(frame->item(i)))
			tables.push_back(tab->table());
	return tables;
}

QString runTool(const QString & program, const QStringList & args) {
	// A program that is not installed, fails or takes over 60 s gives a null string;
	// missingTools() tells the first case apart.
	if (QStandardPaths::findExecutable(program).isEmpty())
		return QString();
	QProcess p;
	p.start(program, args);
	// waitForFinished() also returns false when the program could not start. On a timeout, the
	// destructor of p kills the process.
	if (!p.waitForFinished(60000) || p.exitCode() != 0)
		return QString();
	return QString::fromUtf8(p.readAllStandardOutput());
}

QString missingTools(const QStringList & programs) {
	QStringList missing;
	for (const QString & program : programs)
		if (QStandardPaths::findExecutable(program).isEmpty())
			missing << program;
	// Empty when all programs were found, otherwise a phrase such as "a and b" for a message.
	return missing.join(" and ");
}

} // namespace reporttest
