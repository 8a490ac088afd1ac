#include "ReportFrameClimate.h"

#include <QFileInfo>

#include <AROGUI_StationInformation.h>

#include <Pavix_LanguageHandler.h>
#include <Pavix_ReportFrameItemTable.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"
#include "ReportSettings.h"

using namespace ReportFrameUtils;

namespace {

/*! The project's location text; without one the city of the chosen climate file, as its
	header names it, else the station name of its file name. */
QString locationText(const MV::MorvaneModelInterface & model) {
	const MV::Room & room = model.m_room;
	if (!room.m_projectInformation.m_location.trimmed().isEmpty())
		return room.m_projectInformation.m_location;
	if (room.m_climateLocation.isEmpty())
		return QString();
	if (const MV::ClimateLocationData * data = model.m_climate.locationData(room.m_climateLocation)) {
		const QString city = MV::ClimateLocationData::localized(data->m_city.toStdString(),
																Pavix::LanguageHandler::langId());
		if (!city.trimmed().isEmpty())
			return city;
	}
	return AROGUI::StationInformation::nameFromFile(QFileInfo(room.m_climateLocation));
}

/*! A file path, or a name taken from one, that can wrap in a table cell: a line may break
	after a folder separator or an underscore, and within a longer run of characters without
	either after every 20th, so that no part is wider than the cell. */
QString wrappable(const QString & path) {
	const QChar zeroWidthSpace(0x200B);
	const int longestRun = 20;
	QString result;
	result.reserve(path.size() + path.size() / 4);
	int run = 0;
	for (const QChar c : path) {
		result += c;
		// never between the two halves of a character outside the basic plane
		if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('_')
			|| (++run >= longestRun && !c.isHighSurrogate()))
		{
			result += zeroWidthSpace;
			run = 0;
		}
	}
	return result;
}

} // namespace

ReportFrameClimate::ReportFrameClimate(Report * report, QTextDocument * textDocument) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_table(textDocument, true, QSize(-1, -1), nullptr),
	m_spaceAfter(0),
	m_spaceBeforeTable(0)
{
}


QString ReportFrameClimate::climateSource(const MV::MorvaneModelInterface & model) {
	const MV::Climate & climate = model.m_climate;
	if (model.m_room.m_climateLocation.isEmpty() || climate.m_currentClimateDataFilePath != model.m_room.m_climateLocation)
		return QString();
	return MV::ClimateLocationData::localized(climate.m_solarRadiationModel.m_climateDataLoader.m_source,
											  Pavix::LanguageHandler::langId()).trimmed();
}


void ReportFrameClimate::update(QPaintDevice * paintDevice, double width) {
	m_items.clear();
	const MV::Room & room = appReport(m_report).m_model->m_room;
	m_spaceAfter = metrics(m_report).m_h2Descent;
	m_spaceBeforeTable = metrics(m_report).m_h1Height;
	setText(m_heading, QString("<h2>%1</h2>").arg(tr("Climate")));
	// the space goes above the heading, which would else sit right under the room data
	addItem(new Pavix::ReportFrameItemTextFrame(&m_heading, paintDevice, width, m_spaceAfter, m_spaceBeforeTable, false));

	const ReportSettings & settings = reportSettings(m_report);
	const int region = room.m_DIN4108_2Assessment.m_climateRegion;
	// the summer climate region is a figure of the DIN 4108-2 assessment only; any other
	// climate is named by its file
	const bool din = room.m_DIN4108_2Assessment.m_active;
	const bool other = !din || region == MV::DIN4108_2Assessment::OTHER_REGION;
	// where the run's climate data come from, as its file says; the assessment names its regions
	const QString source = din ? QString() : climateSource(*appReport(m_report).m_model);
	Pavix::TablePrepare prepare = settings.m_tablePrepare;
	prepare.cols = 2;
	prepare.rows = 2 + (din ? 1 : 0) + (other ? 1 : 0) + (source.isEmpty() ? 0 : 1);
	prepare.width = width;
	prepare.headerRows = 1;
	m_table.set(prepare);
	for (unsigned int r = 0; r < prepare.rows; ++r)
		m_table.setRowMargins(r, 4.0, 4.0);
	m_table.setFixedColumnSizes({20, 40});

	QString regionText;
	switch (region) {
		// as the descriptions of the regions' climate files name their data
		case 0: regionText = tr("A (TRY 2015, TRY region 2)"); break;
		case 1: regionText = tr("B (TRY 2015, TRY region 4)"); break;
		case 2: regionText = tr("C (TRY 2015, TRY region 12)"); break;
		case 3: regionText = tr("Other region"); break;
		default: break;
	}
	unsigned int row = 0;
	m_table.setCellText(0, row, tr("Location:"), Qt::AlignLeft);
	m_table.setCellText(1, row++, plain(wrappable(locationText(*appReport(m_report).m_model))), Qt::AlignRight);
	if (din) {
		m_table.setCellText(0, row, tr("Summer Climate Region according DIN 4108-2 8.1:"), Qt::AlignLeft);
		m_table.setCellText(1, row++, QString("%1").arg(regionText), Qt::AlignRight);
	}
	if (other) {
		m_table.setCellText(0, row, tr("Climate Data:"), Qt::AlignLeft);
		m_table.setCellText(1, row++, plain(wrappable(room.m_climateLocation)), Qt::AlignRight);
	}
	if (!source.isEmpty()) {
		m_table.setCellText(0, row, tr("Source of the climate data:"), Qt::AlignLeft);
		m_table.setCellText(1, row++, plain(source), Qt::AlignRight);
	}
	m_table.setCellText(0, row, tr("Albedo:"), Qt::AlignLeft);
	m_table.setCellText(1, row, number(room.m_albedo, 2), Qt::AlignRight);

	addItem(new Pavix::ReportFrameItemTable(&m_table, paintDevice, width, m_spaceAfter, 0.0, false));
	Pavix::ReportFrameBase::update(paintDevice, width);
}
