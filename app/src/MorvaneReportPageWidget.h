#ifndef MorvaneReportPageWidgetH
#define MorvaneReportPageWidgetH

#include <Pavix_ReportPreviewPageWidget.h>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;

namespace MV {
	class MorvaneModelInterface;
}

/*! A settings page of the report preview: "Input options" (page type 0, the sections that
	document the input and the ventilation charts) or "Output options" (page type 1, the result
	sections and the over-temperature options). Section check boxes are handed to the preview;
	the option widgets write into the ReportSettings and ask for a redraw.
*/
class MorvaneReportPageWidget : public Pavix::ReportPreviewPageWidget {
	Q_OBJECT
public:
	/*! parent must be the report preview. */
	MorvaneReportPageWidget(QWidget * parent, const MV::MorvaneModelInterface * modelInterface, int pageType);

public slots:
	void updateFromSettings();
	void updateResultSettings();
	void updateVentilationSettings();

private:
	void updateEnabledState();
	/*! The report's model is in DIN 4108-2 mode. */
	bool dinMode() const;

public:
	const MV::MorvaneModelInterface	*m_modelInterface;
	int								m_pageType;
	QCheckBox						*m_checkBoxResults;
	QCheckBox						*m_checkBoxVentilation;
	QCheckBox						*m_checkBoxOverTemperatureHoursP2;
	QCheckBox						*m_checkBoxOverTemperatureHoursP4;
	QCheckBox						*m_checkBoxOverTemperatureTable;
	QCheckBox						*m_checkBoxOverTemperatureChart;
	QCheckBox						*m_checkBoxYearlyChart;
	QCheckBox						*m_checkBoxColdestWeek;
	QCheckBox						*m_checkBoxHottestWeek;
	QDoubleSpinBox					*m_spinBoxStartTemperature;
	QGroupBox						*m_groupBoxResultOptions;
	QGroupBox						*m_groupBoxVentilationCharts;
};

#endif // MorvaneReportPageWidgetH
