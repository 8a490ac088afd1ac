#ifndef Lmp_ChartAxisH
#define Lmp_ChartAxisH

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>

#include <qwt_text.h>

#include "Lmp_AbstractChartModel.h"

namespace LMP {

class Chart;

/*! Qwt axis id of a model axis position: 0 gives xBottom, 1 yLeft, 2 yRight; -1 for others. */
int axisModelTypeToAxisid(AbstractChartModel::AxisPosition position);
/*! Model axis position of a Qwt axis id 0..2; throws ZEP::Exception for other ids. */
AbstractChartModel::AxisPosition axisIdToAxisModelType(int axisId);


/*! The chart's handle on one of its four Qwt axes: visibility, title, fonts, range,
	scale engine, spacing, ticks, label layout and the date-time mode.
*/
class ChartAxis : public QObject {
	Q_OBJECT
public:
	/*! Selects an axis in Chart::axis(). */
	enum AxisType {
		AT_LEFT_Y	= 1,
		AT_RIGHT_Y	= 2,
		AT_BOTTOM_X	= 3,
		AT_TOP_X	= 4
	};

	/*! chart must not be null, axisId is a Qwt axis id 0..3. */
	ChartAxis(LMP::Chart * chart, int axisId);

	int axisId() const { return m_axisId; }

	bool isVisible() const;
	void setVisible(bool visible);

	QString title() const;
	QFont titleFont() const;
	/*! Rich text title in the current title font. */
	void setTitle(const QString & title);
	void setTitleFont(const QFont & font);
	QFont labelFont() const;
	void setLabelFont(const QFont & font);

	/*! Bounds of the current scale division. */
	double minimum() const;
	double maximum() const;
	/*! Changes one bound unless it is within ZEP::NEAR_ZERO of the current one. */
	void setMinimum(double minimum);
	void setMaximum(double maximum);
	/*! Fixed range. Missing (NaN) or equal limits are widened into a valid range that
		never runs downwards; repeating the current range does nothing. */
	void setMinMax(double minimum, double maximum);

	bool isAutoScaleEnabled() const;
	/*! false keeps the current scale division fixed. */
	void setAutoScaleEnabled(bool enabled);

	bool isLogarithmic() const;
	/*! Leaves the date-time mode for a base-10 logarithmic engine (nothing when logarithmic already). */
	void setLogarithmic();
	/*! Leaves the date-time mode for a new base-10 linear engine. */
	void setLinear();

	int titleSpacing() const;
	/*! extent is the wanted size of the whole axis widget (height for the bottom axis,
		width for the others); the title spacing fills what scale and labels leave. */
	void setTitleSpacing(int extent);
	void setTitleInverted(bool inverted);
	int labelSpacing() const;
	void setLabelSpacing(int spacing);

	int axisMaxMajor() const { return m_axisMaxMajor; }
	void setAxisMaxMajor(int maxMajor);
	int axisMaxMinor() const { return m_axisMaxMinor; }
	void setAxisMaxMinor(int maxMinor);
	/*! horizontal 0 left, 1 right, 2 centred; vertical 0 top, 1 bottom, 2 centred. */
	void setAxisLabelAlignment(int horizontal, int vertical);
	void setAxisLabelRotation(double degrees);

	/*! Whether a model series is drawn against this axis; false without a model. */
	bool hasSeriesAttached() const;

	bool isDateTime() const { return m_dateTime; }
	/*! Switches between the date scale draw and engine and plain linear ones. */
	void setDateTime(bool dateTime);
	/*! Only in date-time mode. */
	void setDateTimeSpec(Qt::TimeSpec spec);
	/*! Only in date-time mode; eight formats, one per interval type. */
	void setDateTimeFormats(const QList<QString> & formats);

	/*! The value as the axis labels it; a date label finer intervals finer in date-time mode. */
	QwtText label(double value, int finer) const;

private:
	void applyScale(double minimum, double maximum);
	void updateAxisWidget();

	LMP::Chart *	m_chart;
	int				m_axisId;
	int				m_axisMaxMinor;
	int				m_axisMaxMajor;
	bool			m_verticalAxis;
	bool			m_dateTime;
};

} // namespace LMP

#endif // Lmp_ChartAxisH
