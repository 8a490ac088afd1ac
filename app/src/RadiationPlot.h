#ifndef RadiationPlotH
#define RadiationPlotH

#include <vector>

#include <qwt_plot.h>

class QwtPlotPanner;
class PlotCurveWithFramedLegendIcon;
class PlotZoomer;
class TimePlotPicker;

namespace MV {
	class Climate;
	class MorvaneModel;
	class OutputManager;
}

/*! Direct normal and diffuse horizontal irradiance over the year: of the run while its
	results are shown, else of the loaded climate. */
class RadiationPlot : public QwtPlot {
	Q_OBJECT
public:
	explicit RadiationPlot(QWidget * parent = nullptr);

	/*! Year on the x axis, 0 to 1000 W/m2 on the left axis, and that as zoom base. */
	void resetPlotAxes();
	/*! Takes a copy of the radiation of the climate and shows it unless the plot shows a run;
		an incomplete year is logged and empties the curves. */
	void updateLoads(const MV::Climate * climate);
	/*! Shows the radiation of the run's own climate, or without complete results the climate
		of updateLoads() again. */
	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);
	void setAlbedo(double albedo);
	void setUserRadiationFlag(bool on);

	PlotCurveWithFramedLegendIcon * directCurve() const { return m_directCurve; }
	PlotCurveWithFramedLegendIcon * diffuseCurve() const { return m_diffuseCurve; }
	PlotZoomer * zoomer() const { return m_zoomer; }
	TimePlotPicker * picker() const { return m_picker; }

public slots:
	/*! Hooks for radiation on user-defined surfaces; not used yet. */
	void updateUserRadiation();
	void daySpinBoxChanged(int day);

private:
	/*! Curves of one year of hourly values; others empty them. */
	void showRadiation(const std::vector<double> & direct, const std::vector<double> & diffuse);

	PlotCurveWithFramedLegendIcon	*m_directCurve;
	PlotCurveWithFramedLegendIcon	*m_diffuseCurve;
	PlotZoomer						*m_zoomer;
	QwtPlotPanner					*m_panner;
	TimePlotPicker					*m_picker;
	/*! The radiation of the last updateLoads() (copies). */
	std::vector<double>				m_climateDirect;
	std::vector<double>				m_climateDiffuse;
	/*! True while the radiation of a run is shown. */
	bool							m_showsRun = false;
	double							m_albedo;
	bool							m_userRadiationFlag;
};

#endif // RadiationPlotH
