#ifndef Lmp_ChartSeriesH
#define Lmp_ChartSeriesH

#include <memory>

#include <QObject>
#include <QString>

class QwtPlotItem;

namespace LMP {

class Chart;

/*! Base of the chart's series items: owns one Qwt plot item attached to a chart. */
class ChartSeries : public QObject {
	Q_OBJECT
public:
	/*! Keeps the item without attaching it. */
	explicit ChartSeries(std::unique_ptr<QwtPlotItem> item);
	/*! Keeps the item; attaches it when item and chart are not null. */
	ChartSeries(std::unique_ptr<QwtPlotItem> item, LMP::Chart * chart);
	/*! Detaches the item from the plot and deletes it. */
	~ChartSeries() override;

	/*! Chart-type code of the item (0 here). */
	virtual int type() const { return 0; }

	/*! Attaches the item to the chart when both are not null. */
	void addToChart(LMP::Chart * chart);
	/*! Title of the plot item; item and chart must be set. */
	void setTitle(const QString & title);
	/*! Text of the item's title; empty without item. */
	QString title() const;

	bool isLeftAxisAttached() const;
	/*! Moves the item to the left y axis and shows that axis; the axis left stays visible. */
	void attachToLeftAxis();
	/*! Moves the item to the right y axis and shows that axis; the axis left stays visible. */
	void attachToRightAxis();
	void setShowInLegend(bool show);

	/*! The wrapped plot item. */
	QwtPlotItem * plotItem() const { return m_ser.get(); }

public slots:
	virtual void lockSeries() {}
	virtual void unlockSeries() {}

protected:
	/*! Owned here even while attached: the series detaches it before it goes. */
	std::unique_ptr<QwtPlotItem>	m_ser;
	LMP::Chart *					m_chart;
};

} // namespace LMP

#endif // Lmp_ChartSeriesH
