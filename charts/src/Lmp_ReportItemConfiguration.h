#ifndef Lmp_ReportItemConfigurationH
#define Lmp_ReportItemConfigurationH

#include <QString>

class QPaintDevice;

namespace LMP {

/*! Settings a frame may keep for the chart items it creates. */
struct ReportItemConfiguration {
	/*! The frame may break the page after the item. */
	bool			m_breakAfter = true;
	/*! The x axis shows dates. */
	bool			m_dateTimeAxis = true;
	int				m_fontPointSize = 10;
	unsigned int	m_chartCount = 0;
	double			m_width = 0;
	double			m_height = 0;
	unsigned int	m_spaceBelow = 0;
	unsigned int	m_spaceAbove = 0;
	QPaintDevice	*m_paintDevice = nullptr;
	QString			m_xAxisTitle;
	QString			m_yAxisTitle;
};

} // namespace LMP

#endif // Lmp_ReportItemConfigurationH
