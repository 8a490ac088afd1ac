#ifndef Lmp_AbstractChartModelH
#define Lmp_AbstractChartModelH

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPen>
#include <QSize>
#include <QString>
#include <QVariant>

class TiXmlElement;

namespace TABULA {
	class ConstructionLines2D;
}

namespace LMP {

/*! Abstract base of all chart models. Holds the chart-level properties (reached by
	role through data()/setData()), the change bracketing that drives the chart's
	redraws and the XML element "ChartProperties".
*/
class AbstractChartModel : public QObject {
	Q_OBJECT
public:
	/*! Axis addressed by axisData() and setAxisData(). */
	enum AxisPosition {
		AXIS_X	= 0,
		AXIS_Y1	= 1,
		AXIS_Y2	= 2
	};

	/*! Chart-level roles of data(), setData() and chartChanged(). */
	enum ChartDataRole {
		CHART_TITLE_TEXT						= 0,
		CHART_TITLE_FONT						= 1,
		CHART_TITLE								= 2,
		CHART_LEGEND_VISIBLE					= 3,
		CHART_LEGEND_POSITION					= 4,
		CHART_LEGEND_ALIGNMENT					= 5,
		CHART_LEGEND_HAS_FRAME					= 6,
		CHART_LEGEND_ICON_STYLE					= 7,
		CHART_LEGEND_ICON_WIDTH					= 8,
		CHART_LEGEND_BACKGROUND_COLOR			= 9,
		CHART_LEGEND_BACKGROUND_TRANSPARENCY	= 10,
		CHART_LEGEND_OFFSET						= 11,
		CHART_LEGEND_MAX_COLUMNS				= 12,
		CHART_LEGEND_SPACING					= 13,
		CHART_LEGEND_FONT						= 14,
		CHART_TRACKER_VISIBLE					= 15,
		CHART_TRACKER_NUMBER_FORMAT				= 16,
		CHART_TRACKER_NUMBER_PRECISION			= 17,
		CHART_AXIS_Y2_TITLE_INVERTED			= 18,
		CHART_AXIS_SCALES_INSIDE				= 19,
		CHART_CONSTRUCTION_LINES_VISIBLE		= 20,
		CHART_CONSTRUCTION_LINES_PEN			= 21,
		CHART_RESERVED_FLAG						= 22,
		CHART_SHOW_CURRENT_TIME_POSITION		= 23,
		CHART_CURRENT_TIME_POSITION				= 24,
		NUM_CHART_DATA_ROLES
	};

	/*! Chart-level properties. */
	struct ChartInformation {
		ChartInformation();

		QString		m_title;
		QFont		m_titleFont;
		bool		m_legendVisible;
		int			m_legendPosition;
		int			m_legendAlignment;
		int			m_legendIconStyle;
		int			m_legendIconWidth;
		int			m_legendMaxColumns;
		bool		m_legendHasFrame;
		double		m_legendBackgroundTransparency;
		QColor		m_legendBackgroundColor;
		QSize		m_legendOffset;
		QFont		m_legendFont;
		int			m_legendSpacing;
		bool		m_axisY2TitleInverted;
		bool		m_axisScalesInside;
		bool		m_constructionLinesVisible;
		QPen		m_constructionLinesPen;
		bool		m_reservedFlag;
		bool		m_showCurrentTimePosition;
		double		m_currentTimePosition;
		bool		m_trackerVisible;
		char		m_trackerNumberFormat;
		int			m_trackerNumberPrecision;
	};

	/*! One open series bracket: the index range given to its begin operation. */
	struct Change {
		int first;
		int last;
	};

	explicit AbstractChartModel(QObject * parent);
	~AbstractChartModel() override;

	/*! Chart type code (1 line, 4 colour grid, 5 bar, 6 vector field). */
	virtual int chartType() const = 0;

	/*! Chart property of the role; invalid QVariant for unknown roles. */
	virtual QVariant data(int role) const;
	/*! Stores a chart property; false when the role is read-only or the value does
		not convert. Emits chartChanged(role) only when the value changed. */
	virtual bool setData(const QVariant & value, int role);

	virtual int seriesCount() const = 0;
	virtual QVariant seriesData(int seriesIndex, int role) const = 0;
	virtual bool setSeriesData(const QVariant & value, int seriesIndex, int role) = 0;

	virtual QVariant axisData(AxisPosition axis, int role) const = 0;
	virtual bool setAxisData(const QVariant & value, AxisPosition axis, int role) = 0;

	virtual int markerCount() const = 0;
	virtual QVariant markerData(int markerIndex, int role) const = 0;
	virtual bool setMarkerData(const QVariant & value, int markerIndex, int role) = 0;

	/*! Reads the element "ChartProperties" below element, bracketed by
		beginChangeModel()/endChangeModel(). Throws ZEP::Exception on bad values. */
	virtual void readXML(const TiXmlElement * element);
	/*! Appends the element "ChartProperties" to parent. */
	virtual void writeXML(TiXmlElement * parent) const;

	virtual void beginResetModel();
	virtual void endResetModel();

	/*! Construction lines the chart draws; none here. */
	virtual const TABULA::ConstructionLines2D * constructionLines() const { return nullptr; }

	virtual void beginInsertSeries(int first, int last);
	virtual void endInsertSeries();
	virtual void beginRemoveSeries(int first, int last);
	virtual void endRemoveSeries();
	virtual void beginChangeSeries(int first, int last);
	virtual void endChangeSeries();
	virtual void beginChangeModel();
	virtual void endChangeModel();

	/*! Resets the chart properties and drops unbalanced series brackets (with a warning). */
	virtual void clearCachedData();

	/*! When true, writeXML() of every model level writes all values, defaults included. */
	bool						m_writeAllProperties;

signals:
	void chartChanged(int chartDataRole);
	void axisChanged(int axisPosition, int role);
	void modelAboutToBeReset();
	void modelReset();
	void modelAboutToBeChanged();
	void modelChanged();
	void seriesViewChanged(int start, int end, int role);
	void seriesAboutToBeInserted(int start, int end);
	void seriesInserted(int start, int end);
	void seriesAboutToBeRemoved(int start, int end);
	void seriesRemoved(int start, int end);
	void seriesAboutToBeChanged(int start, int end);
	void seriesChanged(int start, int end);
	void markerDataChanged(int start, int end, int role);
	void markerInserted(int start, int end);
	void markerAboutToBeRemoved(int start, int end);
	void markerChanged(int start, int end);

protected:
	ChartInformation			m_chartInformation;
	/*! Open series brackets, newest last. */
	QList<Change>				m_changes;

private:
	/*! Pops the newest bracket into first/last; false when none is open. */
	bool popChange(int & first, int & last);
};

} // namespace LMP

#endif // Lmp_AbstractChartModelH
