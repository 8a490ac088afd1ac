#include "ResultsSummaryTabWidget.h"

#include <algorithm>

#include <QPainter>
#include <QtMath>

#include <MV_DIN4108_2Assessment.h>
#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>

#include "HeatFlowBalance.h"
#include "KelvinHoursText.h"
#include "RoomSizeText.h"

namespace {

const QChar DEGREE(0x00B0);

/*! The figure the report prints for the same run. */
QString kelvinHours(double kh) {
	return QString("%1 Kh").arg(KelvinHoursText::number(kh));
}

}


ResultsSummaryTabWidget::ResultsSummaryTabWidget(QWidget * parent) :
	Pavix::TextFrameWidgetBase(parent),
	m_floorArea(0),
	m_roomVolume(0),
	m_dayAirChange(0),
	m_nightAirChange(0),
	m_maximumOperativeTemperature(0),
	m_table(m_textDocument.get(), true, QSize(-1, -1), nullptr),
	m_tableRect(0, 0, 0, 0)
{
	QSizePolicy policy = sizePolicy();
	policy.setHeightForWidth(true);
	setSizePolicy(policy);
}


void ResultsSummaryTabWidget::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	if (model == nullptr) {
		// no run: no room of any run to describe
		resetTable(1);
		m_table.setCellText(0, 0, tr("No results"), Qt::AlignLeft);
		m_table.setCellText(1, 0, QString(), Qt::AlignLeft);
		updateGeometry();
		update();
		return;
	}
	const MV::Room & room = model->m_room;
	const MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
	const bool valid = outputs != nullptr && outputs->m_resultsComplete;

	if (din.m_active) {
		m_buildingType = din.m_residential ? tr("Residential building") : tr("Non-residential building");
		// what the run used: a stored value above its limit counts with the limit
		m_dayAirChange = din.appliedEnhancedDayVentilationValue() * 3600;
		m_nightAirChange = din.appliedEnhancedNightVentilationValue() * 3600;
	}
	else {
		m_buildingType = tr("Not defined");
		m_dayAirChange = 0;
		m_nightAirChange = 0;
	}
	m_floorArea = room.m_area;
	m_roomVolume = room.volume();
	m_maximumOperativeTemperature = valid ? outputs->m_maxOperativeTemperature : 0;

	const AnnualEnergyDemand demand = outputs != nullptr ? calculateAnnualEnergyDemand(*model, *outputs) : AnnualEnergyDemand();
	resetTable(din.m_active ? 12 : 8);

	const QString noResults = tr("No results");
	unsigned int row = 0;
	auto addRow = [this, &row](const QString & label, const QString & value) {
		m_table.setCellText(0, row, label, Qt::AlignLeft);
		m_table.setCellText(1, row, value, Qt::AlignLeft);
		++row;
	};
	addRow(tr("Building type"), m_buildingType);
	const int decimals = RoomSizeText::decimals(room);
	addRow(tr("Floor area"), QString("%L1 m<sup>2</sup>").arg(m_floorArea, 0, 'f', decimals));
	addRow(tr("Room air volume"), QString("%L1 m<sup>3</sup>").arg(m_roomVolume, 0, 'f', decimals));
	addRow(tr("Maximum operative temperature"),
		   valid ? QString("%L1 %2C").arg(m_maximumOperativeTemperature, 0, 'f', 1).arg(DEGREE) : noResults);
	if (din.m_active) {
		addRow(tr("Enhanced night ventilation"), din.m_enhancedNightVentilation
			   ? QString("%L1 h<sup>-1</sup>").arg(m_nightAirChange, 0, 'f', 2) : tr("Not set"));
		addRow(tr("Enhanced day ventilation"), din.m_enhancedDayVentilation
			   ? QString("%L1 h<sup>-1</sup>").arg(m_dayAirChange, 0, 'f', 2) : tr("Not set"));
		// coloured by the verdict of the verification, which rounds, not by a shown figure;
		// "0 Kh" without results would read like a pass
		QString degreeHours = noResults;
		if (valid)
			degreeHours = outputs->m_din4108RequirementMet ? kelvinHours(outputs->m_din4108DegreeHours)
														   : QString("<font color=\"#FF0000\">%1</font>")
															 .arg(kelvinHours(outputs->m_din4108DegreeHours));
		addRow(tr("Overtemperature degree hours"), degreeHours);
		addRow(tr("Overtemperature degree hours +2K"), valid ? kelvinHours(outputs->m_din4108DegreeHours2K) : noResults);
		addRow(tr("Overtemperature degree hours +4K"), valid ? kelvinHours(outputs->m_din4108DegreeHours4K) : noResults);
	}
	else {
		addRow(tr("Overtemperature degree hours (over 26%1C)").arg(DEGREE),
			   valid ? kelvinHours(outputs->m_degreeHoursAbove26) : noResults);
	}
	addRow(tr("Annual heating demand"), demand.m_valid
		   ? QString("%L1 kWh/a  (%L2 kWh/(m<sup>2</sup>a))").arg(demand.m_heating, 0, 'f', 1).arg(demand.m_heatingPerArea, 0, 'f', 1)
		   : noResults);
	addRow(tr("Annual cooling demand"), demand.m_valid
		   ? QString("%L1 kWh/a  (%L2 kWh/(m<sup>2</sup>a))").arg(demand.m_cooling, 0, 'f', 1).arg(demand.m_coolingPerArea, 0, 'f', 1)
		   : noResults);
	// the run's own room: the page may say another model by now
	addRow(tr("Room model"), room.m_roomModel == MV::Room::DETAILED_ROOM_MODEL ? tr("Detailed") : tr("Standard"));
	// another row count or other texts: the height it needs changes
	updateGeometry();
	update();
}


void ResultsSummaryTabWidget::resetTable(unsigned int rows) {
	m_table.clear();
	m_table.setColumnsRows(2, rows, 0);
	m_table.setOuterFrameWidth(2.0);
	m_table.setInnerFrameWidth(1.0);
	m_table.setSpacing(4.0);
	m_table.setMargin(4.0);
}


bool ResultsSummaryTabWidget::hasHeightForWidth() const {
	return true;
}


int ResultsSummaryTabWidget::heightForWidth(int w) const {
	if (m_table.rowCount() == 0)
		return 0;
	// laid out as drawFrame lays it out: the base hands it the width less 10 pixels
	const QRectF r = m_table.tableRect(const_cast<ResultsSummaryTabWidget *>(this), std::max(1, w - 10));
	if (r.isEmpty())
		return 0;
	// the table is drawn from the top, its grid inside the margin, the outer frame centred on it
	const double scale = m_table.scale();
	return qCeil(r.height() + (2 * m_table.margin() + m_table.outerFrameWidth()) * scale);
}


void ResultsSummaryTabWidget::drawFrame(QPainter * painter, const QRectF & rect) {
	if (m_table.rowCount() == 0)
		return;
	m_table.setTableSize(QSize(qRound(rect.width()), qRound(rect.height())));
	m_tableRect = m_table.tableRect(painter->device(), rect.width());
	m_table.drawTable(painter, QPointF(m_tableRect.left(), rect.top()));
}
