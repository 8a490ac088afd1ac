#ifndef Pavix_ReportSettingsBaseH
#define Pavix_ReportSettingsBaseH

#include <set>

#include <QFont>
#include <QString>

class QSettings;

namespace Pavix {

/*! The user's report choices the report framework needs. Applications derive from it,
	add their own keys to the same settings group and say how many frame kinds they have.
	Frame kind 0 is the header, 1 the footer.
*/
class ReportSettingsBase {
public:
	ReportSettingsBase();
	virtual ~ReportSettingsBase();

	/*! Reads the group "ReportSettings"; missing keys give empty/false/default values. */
	virtual void readSettings(QSettings & settings);
	virtual void writeSettings(QSettings & settings) const;
	/*! Number of application frame kinds (kinds 2 .. n+1); 0 lets the report show every frame. */
	virtual int frameTypeNumber() const { return 0; }

	bool hasFrameId(int id) const { return m_frameIds.count(id) > 0; }

	std::set<int>	m_frameIds;
	bool			m_pageNumbersVisible;
	QString			m_fontFamily;
	QFont			m_reportFont;
	/*! Width of the rules under the header and over the footer (device pixels). */
	double			m_lineWidth;
	/*! Page 1 is painted without header and footer. */
	bool			m_skipFooterOnFirstPage;
};

} // namespace Pavix

#endif // Pavix_ReportSettingsBaseH
