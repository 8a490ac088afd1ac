#ifndef Lmp_AbstractCartesianChartModelH
#define Lmp_AbstractCartesianChartModelH

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QMetaType>
#include <QPen>
#include <QString>
#include <QStringList>

#include <ZEP_Unit.h>

#include "Lmp_AbstractChartModel.h"

namespace LMP {

/*! A horizontal or vertical reference line with a label. */
struct Marker {
	Marker();

	int			m_type;
	double		m_xPos;
	double		m_yPos;
	int			m_xAxisId;
	int			m_yAxisId;
	QString		m_label;
	QFont		m_labelFont;
	int			m_labelAlignment;
	int			m_labelOrientation;
	int			m_spacing;
	QPen		m_pen;
	int			m_zOrder;
};


/*! Chart model with an x axis, a left and a right y axis and a list of markers;
	base of the line, bar, colour-grid and vector-field models.
*/
class AbstractCartesianChartModel : public AbstractChartModel {
	Q_OBJECT
public:
	/*! Settings of one axis. The grid pens of the x axis apply to the whole chart. */
	struct AxisInformation {
		AxisInformation();

		bool		m_enabled;
		double		m_maximum;
		double		m_minimum;
		bool		m_logarithmic;
		bool		m_proportional;
		bool		m_autoscale;
		QFont		m_titleFont;
		/*! May hold the placeholder "$unit". */
		QString		m_titleText;
		QFont		m_labelFont;
		int			m_labelHAlignment;
		int			m_labelVAlignment;
		double		m_labelRotation;
		int			m_maxMinorScale;
		int			m_maxMajorScale;
		ZEP::Unit	m_unit;
		bool		m_gridVisible;
		QPen		m_gridPen;
		bool		m_minorGridVisible;
		QPen		m_minorGridPen;
		int			m_titleSpacing;
		int			m_labelSpacing;
		bool		m_dateTimeEnabled;
		/*! Instant that the axis value 0 stands for (UTC). */
		QDateTime	m_dateTimeZero;
		int			m_dateTimeSpec;
		QStringList	m_dateTimeFormats;
		bool		m_syncXAxis;
	};

	/*! Roles of axisData(), setAxisData() and axisChanged(). */
	enum AxisDataRole {
		AXIS_ENABLED				= 0,
		AXIS_TITLE					= 1,
		AXIS_TITLE_TEXT				= 2,
		AXIS_MAXIMUM				= 3,
		AXIS_MINIMUM				= 4,
		AXIS_LOGARITHMIC			= 5,
		AXIS_PROPORTIONAL			= 6,
		AXIS_AUTOSCALE				= 7,
		AXIS_TITLE_FONT				= 8,
		AXIS_LABEL_FONT				= 9,
		AXIS_LABEL_H_ALIGNMENT		= 10,
		AXIS_LABEL_V_ALIGNMENT		= 11,
		AXIS_LABEL_ROTATION			= 12,
		AXIS_MAX_MINOR_SCALE		= 13,
		AXIS_MAX_MAJOR_SCALE		= 14,
		AXIS_UNIT					= 15,
		AXIS_GRID_VISIBLE			= 16,
		AXIS_GRID_PEN				= 17,
		AXIS_GRID_PEN_WIDTH			= 18,
		AXIS_GRID_PEN_COLOR			= 19,
		AXIS_MINOR_GRID_VISIBLE		= 20,
		AXIS_MINOR_GRID_PEN			= 21,
		AXIS_MINOR_GRID_PEN_WIDTH	= 22,
		AXIS_MINOR_GRID_PEN_COLOR	= 23,
		AXIS_TITLE_SPACING			= 24,
		AXIS_LABEL_SPACING			= 25,
		AXIS_DATE_TIME				= 26,
		AXIS_DATE_TIME_ZERO			= 27,
		AXIS_DATE_TIME_FORMATS		= 28,
		AXIS_SYNC_X_AXIS			= 29,
		NUM_AXIS_DATA_ROLES
	};

	/*! Roles of markerData(), setMarkerData() and markerDataChanged(). */
	enum MarkerDataRole {
		MARKER_PROPERTIES			= 0,
		MARKER_TYPE					= 1,
		MARKER_X_POS				= 2,
		MARKER_X_POS_ALT			= 3,
		MARKER_Y_POS				= 4,
		MARKER_X_AXIS				= 5,
		MARKER_Y_AXIS				= 6,
		MARKER_LABEL				= 7,
		MARKER_LABEL_FONT			= 8,
		MARKER_LABEL_ALIGNMENT		= 9,
		MARKER_LABEL_ALIGNMENT_ALT	= 10,
		MARKER_LABEL_ORIENTATION	= 11,
		MARKER_SPACING				= 12,
		MARKER_PEN					= 13,
		MARKER_PEN_WIDTH			= 14,
		MARKER_PEN_COLOR			= 15,
		MARKER_Z_ORDER				= 16,
		NUM_MARKER_DATA_ROLES
	};

	explicit AbstractCartesianChartModel(QObject * parent);
	~AbstractCartesianChartModel() override;

	QVariant axisData(AxisPosition position, int role) const override;
	bool setAxisData(const QVariant & value, AxisPosition position, int role) override;

	int markerCount() const override { return m_markerProperties.size(); }
	QVariant markerData(int markerIndex, int role) const override;
	bool setMarkerData(const QVariant & value, int markerIndex, int role) override;

	/*! Reads "AxisProperties" and "MarkerProperties" (markers are appended), then the
		base's element. Throws ZEP::Exception on bad values. */
	void readXML(const TiXmlElement * element) override;
	/*! Appends "AxisProperties", "MarkerProperties" (when there are markers) and the
		base's element to parent. */
	void writeXML(TiXmlElement * parent) const override;

	/*! Resets chart properties and axes to their defaults; the markers stay. */
	void clearCachedData() override;

	/*! Copy of the axis settings; a default value for positions outside 0..2. */
	virtual AxisInformation axisInformation(int position) const;
	/*! Replaces all settings of the axis; emits axisChanged(position, AXIS_TITLE_TEXT). */
	virtual bool setAxisData(AxisPosition position, const AxisInformation & information);
	/*! Inserts a copy of the marker before markerIndex (the count appends). */
	virtual void insertMarker(int markerIndex, const LMP::Marker & marker);
	virtual void removeMarker(int markerIndex);
	/*! Replaces the whole marker; emits markerChanged. */
	virtual void setMarkerData(int markerIndex, const LMP::Marker & marker);
	virtual void swapMarkerData(int first, int second);

protected:
	AxisInformation			m_axisInformation[3];
	QList<LMP::Marker>		m_markerProperties;
};

} // namespace LMP

Q_DECLARE_METATYPE(LMP::Marker)

#endif // Lmp_AbstractCartesianChartModelH
