/*
 * Holds the report choices and moves them to and from one group of a QSettings. The frame ids, the
 * page number switch, the font and the footer switch make the round trip; m_fontFamily and
 * m_lineWidth keep what the constructor or other code gave them.
 */
#include "Pavix_ReportSettingsBase.h"

#include <QSettings>
#include <QStringList>
#include <QTextDocument>
#include <QVariant>

namespace Pavix {

static QFont initialReportFont() {
	QTextDocument doc;
	QFont f = doc.defaultFont();
	f.setFamily("SansSerif");
	f.setPointSize(8);
	return f;
}


ReportSettingsBase::ReportSettingsBase() :
	m_frameIds{0, 1},
	m_pageNumbersVisible(true),
	m_fontFamily("SansSerif"),
	m_reportFont(initialReportFont()),
	m_lineWidth(0.7),
	m_skipFooterOnFirstPage(true)
{
}


ReportSettingsBase::~ReportSettingsBase() {
}


void ReportSettingsBase::readSettings(QSettings & settings) {
	settings.beginGroup("ReportSettings");
	const QString ids = settings.value("ActivatedFrames").toString();
	// Cleared before the key is looked at, so a missing key leaves no ids, not the constructor's 0
	// and 1.
	m_frameIds.clear();
	if (!ids.isEmpty()) {
		const QStringList parts = ids.split(" ", Qt::SkipEmptyParts);
		for (const QString & p : parts) {
			bool ok = false;
			const int id = p.toInt(&ok);
			// Parts that are no integers are skipped: "0 x 5" gives {0, 5}.
			if (ok)
				m_frameIds.insert(id);
		}
	}
	m_pageNumbersVisible = settings.value("CurrentPageNumbersVisible", false).toBool();
	const QVariant font = settings.value("ReportFont");
	if (font.isValid() && font.canConvert<QFont>())
		m_reportFont = font.value<QFont>();
	else
		m_reportFont = QFont();
	m_skipFooterOnFirstPage = settings.value("SkipFooterOnFirstPage", false).toBool();
	settings.endGroup();
}


void ReportSettingsBase::writeSettings(QSettings & settings) const {
	settings.beginGroup("ReportSettings");
	QString ids;
	// {0, 1, 4} becomes "0 1 4 "; reading drops the empty part after the last blank.
	for (int id : m_frameIds)
		ids += QString("%1 ").arg(id);
	settings.setValue("ActivatedFrames", ids);
	settings.setValue("CurrentPageNumbersVisible", m_pageNumbersVisible);
	settings.setValue("ReportFont", QVariant(m_reportFont));
	settings.setValue("SkipFooterOnFirstPage", m_skipFooterOnFirstPage);
	settings.endGroup();
}

} // namespace Pavix
