/*
 * Describes the control of the movable shading as a title, a two-column table and, for a varying
 * schedule, charts. The update picks either the DIN 4108-2 rule or the room's own control model,
 * sizes the table for that case, fills it and measures everything. Printing and the semantic
 * blocks reuse the stored rectangles and gaps, so an update has to come first. The schedule helper
 * takes part in all three steps and must be given the current schedule, or none, at each update.
 */
#include "ReportFrameShading.h"

#include <cmath>

#include <QPainter>

#include <ZEP_Unit.h>

#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameBlockStack.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFrameShading::ReportFrameShading(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument, nullptr),
	m_table(textDocument, true, QSize(-1, -1), nullptr),
	m_scheduleHelper(report, textDocument),
	m_headingSpace(0),
	m_spaceAbove(0)
{
}


void ReportFrameShading::update(QPaintDevice * paintDevice, double width) {
	const MV::Room & room = appReport(m_report).m_model->m_room;
	const MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
	const MV::ShadingControlModel & control = room.m_shadingControlModel;

	m_spaceAbove = metrics(m_report).m_h1Height;
	setText(m_titleFrame, QString("<h2>%1</h2>").arg(tr("Shading control")));
	m_titleRect = m_titleFrame.frameRect(paintDevice, width);
	m_headingSpace = metrics(m_report).m_h2Descent;

	const int dinType = din.m_shadingControlType;
	// An active assessment with a type outside 0 to 2 does not count as DIN mode; the room's own
	// control model is then described instead.
	const bool dinMode = din.m_active && dinType >= 0 && dinType <= 2;
	const bool scheduled = control.m_modelType == MV::ShadingControlModel::SCHEDULED;
	// A scheduled control whose schedule is constant needs no chart; its value becomes a table row
	// below.
	const bool charts = !dinMode && scheduled && control.m_shadingDegreeSchedule.m_type != MV::Schedule::CONSTANT;
	// The row count must agree with the rows filled below, with the last one kept for the
	// explanation. Intensity control needs 7: the title in row 0, five orientations in rows 1 to 5
	// and the explanation in row 6. The default of 2 covers cases with nothing but a first line
	// and the explanation.
	unsigned int rows = 2;
	if (dinMode)
		rows = dinType == 2 ? 4 : 2;
	else if (control.m_modelType == MV::ShadingControlModel::CONSTANT || scheduled)
		rows = 3;
	else if (control.m_modelType == MV::ShadingControlModel::INTENSITY_CONTROLLED)
		rows = 7;
	prepareBorderlessTable(m_table, 2, rows, width, {0.5});

	auto mergedRow = [this](unsigned int row, const QString & text) {
		m_table.mergeCells(0, row, 2, 1);
		m_table.setCellText(0, row, text, Qt::AlignLeft);
	};
	auto row = [this](unsigned int r, const QString & left, const QString & right) {
		m_table.setCellText(0, r, left, Qt::AlignLeft);
		m_table.setCellText(1, r, right, Qt::AlignLeft);
	};
	auto radiation = [](double limit) {
		return tr("Global radiation > %L1 W/m<sup>2</sup>").arg(limit, 0, 'g', 6);
	};

	// Height of the charts, which stays 0 unless a schedule is drawn.
	double G = 0;
	if (dinMode) {
		if (dinType == 0) {
			row(0, tr("Full shading:"), din.m_residential ? tr("always") : tr("weekdays (Mo. - Fr.)"));
		}
		else if (dinType == 1) {
			mergedRow(0, tr("No shading system"));
		}
		else {
			mergedRow(0, tr("Automated shading system"));
			// The limit for direction 0 speaks for the three northern orientations, the one for
			// 180 for all the others.
			row(1, radiation(din.normalRadiationLimit(0)), tr("For orientation N. NO and NW"));
			row(2, radiation(din.normalRadiationLimit(180)), tr("For all other orientations"));
		}
	}
	else {
		mergedRow(0, tr("User defined shading system"));
		if (control.m_modelType == MV::ShadingControlModel::CONSTANT) {
			mergedRow(1, tr("Shading system always active"));
		}
		else if (scheduled && !charts) {
			// rounded: a shading degree of 0.29 is 29 %, not 28 %
			const long percent = std::lround(100 * control.m_shadingDegreeSchedule.m_constantValue);
			row(1, tr("Constant shading factor"), tr("Shading with %L1 %").arg(percent));
		}
		else if (charts) {
			m_scheduleHelper.setSchedule(&control.m_shadingDegreeSchedule, tr("Shading degree in [-]"),
										 ZEP::Unit("-").id(), -0.01, 1.0);
			mergedRow(1, tr("Shading system controlled by schedule (see below)"));
			// The schedule has to be set before this call, which lays out the charts for the width
			// and returns the height they add to the frame.
			G = m_scheduleHelper.update(width);
		}
		else if (control.m_modelType == MV::ShadingControlModel::INTENSITY_CONTROLLED) {
			row(1, radiation(control.m_maxRadiationIntensityWest), tr("For orientation West"));
			row(2, radiation(control.m_maxRadiationIntensityNorth), tr("For orientation North"));
			row(3, radiation(control.m_maxRadiationIntensitySouth), tr("For orientation South"));
			row(4, radiation(control.m_maxRadiationIntensityEast), tr("For orientation East"));
			row(5, radiation(control.m_maxRadiationIntensityHorizontal), tr("For horizontal window"));
		}
	}
	// Printing and the semantic blocks call the helper without asking whether there are charts, so
	// a schedule from an earlier update must be taken away here.
	if (!charts)
		m_scheduleHelper.setSchedule(nullptr, QString(), 0, 0, 0);
	mergedRow(rows - 1, userText(din.m_shadingControlExplanation));

	m_tableRect = m_table.tableRect(paintDevice, width);
	// The sum has to match the steps in print(): space above, title, heading gap, table, charts. A
	// gap changed in one place must be changed in the other and in the semantic blocks.
	m_frameRect = QRectF(0, 0, width, m_headingSpace + m_titleRect.height() + m_tableRect.height() + G + m_spaceAbove);
}


void ReportFrameShading::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	BlockStack stack(blocks);
	// Each block is given with the gap above it, in the order in which print() draws them.
	stack.text(m_titleFrame, m_titleRect, m_spaceAbove);
	stack.table(m_table, m_tableRect, m_headingSpace);
	m_scheduleHelper.appendSemanticBlocks(stack, layoutDevice(m_textDocument));
}


void ReportFrameShading::print(QPainter * painter, const QRectF & frame) {
	double y = frame.top() + m_spaceAbove;
	drawText(painter, m_titleFrame, m_titleRect, frame.left(), y);
	// Only the gaps are added here; drawText() and drawTable() are given y to account for the
	// heights of what they draw.
	y += m_headingSpace;
	drawTable(painter, m_table, m_tableRect, m_tableRect.left(), y);
	QPointF pos(m_tableRect.left(), y);
	m_scheduleHelper.print(painter, pos);
}
