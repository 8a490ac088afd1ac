/*
 * Sets the defaults of the report choices and moves them between memory and a QSettings group that
 * also holds the framework's keys. Reading has a fixed order: note which framework keys exist, let
 * the base class read, put back what it replaced for missing keys, then read the application's own
 * keys. Writing lets the base class go first and adds the same application keys, so the key
 * strings in both functions must stay identical.
 */
#include "ReportSettings.h"

#include <set>

#include <QSettings>
#include <QTextDocument>

namespace {

const char * const GROUP = "ReportSettings";

/*! The framework's default report font: the text document's default font, SansSerif 8 pt. */
QFont defaultReportFont() {
	QTextDocument doc;
	QFont f = doc.defaultFont();
	f.setFamily("SansSerif");
	f.setPointSize(8);
	return f;
}

} // namespace


ReportSettings::ReportSettings() :
	m_textPointSize(DEFAULT_TEXT_POINT_SIZE),
	m_captionFormat(Pavix::Heading1),
	m_outerFrameWidth(1.5),
	m_innerFrameWidth(0.7),
	m_overTemperatureHoursP2(false),
	m_overTemperatureHoursP4(false),
	m_ventilationChartYear(false),
	m_ventilationChartHotWeek(false),
	m_ventilationChartColdWeek(false),
	m_startOverTemperature(26.0),
	m_overTemperatureTable(false),
	m_overTemperatureChart(false)
{
	// Kinds start at 2, so the last one is FRAME_KIND_COUNT + 1: a count of 18 gives 2 to 19.
	for (int kind = 2; kind <= FRAME_KIND_COUNT + 1; ++kind)
		m_frameIds.insert(kind);
	m_tablePrepare.cols = 1;
	m_tablePrepare.rows = 2;
	// The widths are copied once; changing the members later does not reach the template.
	m_tablePrepare.outerFrameWidth = m_outerFrameWidth;
	m_tablePrepare.innerFrameWidth = m_innerFrameWidth;
	m_tablePrepare.margin = 0.0;
	m_tablePrepare.width = 100.0;
	m_tablePrepare.backgroundColor = QColor(Qt::white);
	m_tablePrepare.headerRows = 1;
}


void ReportSettings::readSettings(QSettings & settings) {
	// An open group prefixes every key, so it is closed again before the base reader uses the same
	// settings object.
	settings.beginGroup(GROUP);
	const bool hasFrames = settings.contains("ActivatedFrames");
	const bool hasFont = settings.contains("ReportFont");
	const bool hasSkipFooter = settings.contains("SkipFooterOnFirstPage");
	settings.endGroup();

	// the framework's reader empties the kinds and resets the font when a key is missing
	const std::set<int> kinds = m_frameIds;
	const QFont font = m_reportFont;
	const bool skipFooter = m_skipFooterOnFirstPage;
	Pavix::ReportSettingsBase::readSettings(settings);
	if (!hasFrames)
		m_frameIds = kinds;
	// pointSize() is -1 for a font sized in pixels; such a font gives way to the default report
	// font.
	if (!hasFont)
		m_reportFont = font.pointSize() > 0 ? font : defaultReportFont();
	if (!hasSkipFooter)
		m_skipFooterOnFirstPage = skipFooter;
	// Done after the restore, so that neither a stored nor a restored set can lack this kind;
	// inserting it twice changes nothing.
	m_frameIds.insert(18);

	settings.beginGroup(GROUP);
	m_overTemperatureHoursP2 = settings.value("OverTemperatureHoursP2", false).toBool();
	m_overTemperatureHoursP4 = settings.value("OverTemperatureHoursP4", false).toBool();
	m_ventilationChartYear = settings.value("VentilationChartYear", false).toBool();
	m_ventilationChartHotWeek = settings.value("VentilationChartHotWeek", false).toBool();
	m_ventilationChartColdWeek = settings.value("VentilationChartColdWeek", false).toBool();
	m_overTemperatureTable = settings.value("OverTemperaturTable", false).toBool();
	m_overTemperatureChart = settings.value("OverTemperaturChart", false).toBool();
	bool ok = false;
	// Text that is no number clears ok and NaN fails both comparisons, so both end at 26, as 120
	// does; 0 and 100 are kept.
	const double start = settings.value("StartOverTemperatur", 26.0).toDouble(&ok);
	// the page's spin box offers 0 to 100 C; anything else in the file is not a user's choice
	m_startOverTemperature = (ok && start >= 0.0 && start <= 100.0) ? start : 26.0;
	settings.endGroup();
}


void ReportSettings::writeSettings(QSettings & settings) const {
	Pavix::ReportSettingsBase::writeSettings(settings);
	settings.beginGroup(GROUP);
	settings.setValue("OverTemperatureHoursP2", m_overTemperatureHoursP2);
	settings.setValue("OverTemperatureHoursP4", m_overTemperatureHoursP4);
	settings.setValue("VentilationChartYear", m_ventilationChartYear);
	settings.setValue("VentilationChartHotWeek", m_ventilationChartHotWeek);
	settings.setValue("VentilationChartColdWeek", m_ventilationChartColdWeek);
	settings.setValue("OverTemperaturTable", m_overTemperatureTable);
	settings.setValue("OverTemperaturChart", m_overTemperatureChart);
	settings.setValue("StartOverTemperatur", m_startOverTemperature);
	settings.endGroup();
}
