#ifndef RadiationPlotH
#define RadiationPlotH

#include <qwt_plot.h>

class QwtPlotPanner;
class PlotCurveWithFramedLegendIcon;
class PlotZoomer;
class TimePlotPicker;

namespace MV {
	class Climate;
}

/*! Direct normal and diffuse horizontal irradiance of the loaded climate over the year. */
class RadiationPlot : public QwtPlot {
	Q_OBJECT
public:
	explicit RadiationPlot(QWidget * parent = nullptr);

	/*! Year on the x axis, 0 to 1000 W/m2 on the left axis, and that as zoom base. */
	void resetPlotAxes();
	/*! Shows the radiation of the climate; an incomplete year is logged and empties the curves. */
	void updateLoads(const MV::Climate * climate);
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
	PlotCurveWithFramedLegendIcon	*m_directCurve;
	PlotCurveWithFramedLegendIcon	*m_diffuseCurve;
	PlotZoomer						*m_zoomer;
	QwtPlotPanner					*m_panner;
	TimePlotPicker					*m_picker;
	const MV::Climate				*m_climate;
	double							m_albedo;
	bool							m_userRadiationFlag;
};

#endif // RadiationPlotH
