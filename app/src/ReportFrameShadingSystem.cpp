/*
 * Lists each shading type used on outside constructions with its name, z value and the windows it
 * shades. The update groups window ids by shading type, sizes the table from the number of groups,
 * fills one row per group and finally has the base class measure table, title and legend.
 */
#include "ReportFrameShadingSystem.h"

#include <algorithm>
#include <map>

#include <QStringList>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"
#include "ReportSettings.h"

using namespace ReportFrameUtils;

ReportFrameShadingSystem::ReportFrameShadingSystem(Report * report, QTextDocument * textDocument) :
	ReportFrameTableWithLegend(report, textDocument)
{
}


void ReportFrameShadingSystem::update(QPaintDevice * paintDevice, double width) {
	const Report & report = appReport(m_report);
	const ReportSettings & settings = reportSettings(m_report);
	// The map yields the rows in ascending order of type id and joins windows of the same type in
	// one row. Constructions with shading type 0 are left out.
	std::map<unsigned int, std::vector<unsigned int> > systems;
	for (const MV::RoomConstruction & c : report.m_model->m_constructions)
		if (c.m_type == MV::RoomConstruction::OUTSIDE && c.m_shadingTypeId != 0)
			systems[c.m_shadingTypeId].push_back(c.m_windowId);

	// the first two columns span the header rows; only column 2 has a unit
	prepareHeaderUnitTable(m_table, settings, 4, (unsigned int)systems.size(), width,
						   {1.0 / 20, 13.0 / 20, 1.0 / 10, 2.0 / 10}, tr("No shading systems"));
	setHeaderUnitTexts(m_table, {tr("ID"), tr("Name"), tr("z"), tr("Window ID")},
					   {QString(), QString(), "---", QString()});

	// Rows 0 and 1 hold the header and its units, so the data starts at row 2.
	unsigned int r = 2;
	for (auto & s : systems) {
		m_table.setCellText(0, r, QString("%1").arg(s.first), Qt::AlignCenter);
		// a type missing from the database shows its id with empty name and z
		const MV::ShadingType * type = report.m_db->shadingTypeById(s.first);
		if (type != nullptr) {
			m_table.setCellText(1, r, QString("%1").arg(plain(type->name())), Qt::AlignLeft);
			m_table.setCellText(2, r, number(type->m_shadingFactor, 2), Qt::AlignCenter);
		}
		std::vector<unsigned int> & ids = s.second;
		// Windows are collected in construction order; sorting turns 7, 3 into "3, 7". Repeated
		// ids are kept.
		std::sort(ids.begin(), ids.end());
		QStringList texts;
		for (unsigned int id : ids)
			texts << QString("%L1").arg(id);
		m_table.setCellText(3, r, texts.join(", "), Qt::AlignCenter);
		++r;
	}
	centreRowsVertically(m_table, 2);

	const QString legend = tr("z - shading value (percentage of transmitted radiation)<br>")
			+ tr("Window-ID - ID of ther window there the shading is located<br>");
	measure(paintDevice, width, tr("Shading systems"), legend);
}
