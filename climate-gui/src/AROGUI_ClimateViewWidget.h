#ifndef AROGUI_ClimateViewWidgetH
#define AROGUI_ClimateViewWidgetH

#include <memory>

#include <QString>
#include <QWidget>

#include <ARO_ClimateDataLoader.h>
#include <ZEP_UnitVector.h>

class QwtPlot;
class QwtPlotCurve;

namespace AROGUI {

class Ui_ClimateViewWidget;
class StationInformation;

/*! Read-only preview of one climate data set: five stacked line plots (air temperature,
	short-wave radiation, relative humidity, long-wave counter radiation, rain) over the
	year, with the annual mean temperature and the annual rain load above them.
*/
class ClimateViewWidget : public QWidget {
	Q_OBJECT
public:
	explicit ClimateViewWidget(QWidget * parent = nullptr);
	~ClimateViewWidget() override;

	/*! Gives a plot the common look: white boxed canvas and a dotted grid. */
	void setPlotWidget(QwtPlot * plot);

	/*! Shows the station's data; nothing happens for the file already shown. */
	void setClimate(const StationInformation & station);

private:
	std::unique_ptr<Ui_ClimateViewWidget>	m_ui;
	/*! One curve per plotted component (null for those not shown); owned by the plots. */
	QwtPlotCurve *			m_curves[ARO::ClimateDataLoader::NUM_COMPONENTS];
	/*! Plotted values; the curves read them in place. */
	ZEP::UnitVector			m_data[ARO::ClimateDataLoader::NUM_COMPONENTS];
	/*! Time axis [d], shared by all curves. */
	ZEP::UnitVector			m_time;
	/*! Absolute path of the file last shown. */
	QString					m_climateFilePath;
};

} // namespace AROGUI

#endif // AROGUI_ClimateViewWidgetH
