#ifndef DailyCycleInputWidgetH
#define DailyCycleInputWidgetH

#include <vector>

#include <QRectF>
#include <QWidget>

#include <Pavix_ValidatingInputBase.h>

class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGraphicsView;
class QTableWidget;
class QTableWidgetItem;
class Node;

/*! Editor of the 24 hourly values of one day: a plot whose handles are dragged up and
	down, and a table of the values beside it in which one or several selected values
	can be typed. The shown range always covers the set limits and every value.
*/
class DailyCycleInputWidget : public QWidget {
	Q_OBJECT
public:
	explicit DailyCycleInputWidget(QWidget * parent = nullptr);

	/*! Unit text of the value axis and the range that is always shown (minVal < maxVal). */
	void setup(const QString & unit, double minVal, double maxVal);
	/*! Shows exactly 24 values (other counts are ignored); emits nothing. */
	void setValues(const std::vector<double> & values);
	const std::vector<double> & values() const { return m_values; }
	/*! New upper limit of the shown range; ignored unless it lies above the lower limit. */
	void setMaximum(double maxVal);
	/*! The values the quantity can have (both ends included): a typed value outside stays
		in its cell, marked as refused with the tool tip refusal, and a dragged one stops
		at the ends. fieldName names the editor in the list of refused inputs. */
	void setAcceptedRange(double lowest, double highest, const QString & refusal, const QString & fieldName);

	double minValue() const { return m_minVal; }
	double maxValue() const { return m_maxVal; }
	/*! The plot frame of this editor in scene coordinates (the nodes stay inside it). */
	const QRectF & frameRect() const { return m_frameRect; }

	/*! Called by a node that the user drags, with its position already kept in the frame;
		stores the value there and returns where the node shows that value. */
	QPointF nodeMoved(Node * node, const QPointF & pos);

	QGraphicsView * view() const { return m_view; }
	QTableWidget * table() const { return m_table; }
	Node * node(int hour) const { return m_nodes.empty() ? nullptr : m_nodes[hour]; }
	/*! The text items: labels of the hours 0:00..24:00, the upper and the lower range end. */
	QGraphicsSimpleTextItem * hourLabel(int i) const { return m_hourLabels[i]; }
	QGraphicsSimpleTextItem * axisLabel(int i) const { return m_axisLabels[i]; }
	/*! The unit text, turned to read upwards left of the range labels (on more lines when
		one would not fit the frame's height). */
	QGraphicsSimpleTextItem * unitLabel() const { return m_unitLabel; }

signals:
	/*! The user changed a value (drag or table entry); sent once per changed value. */
	void valueChanged();

public slots:
	void tableValueEdited(QTableWidgetItem * item);

protected:
	void resizeEvent(QResizeEvent * event) override;

private:
	void updateValueRange();
	void layoutScene();
	void createItems(double b);
	/*! Height in the scene of value v (clamped into the shown range). */
	double valueY(double v) const;
	/*! Bar and line of hour i at value v. */
	void placeValueItems(int i, double v);
	void setValueCell(int row, double v);

	QString			m_unit;
	std::vector<double>	m_values;
	double			m_minVal;
	double			m_maxVal;
	double			m_minValLimit;
	double			m_maxValLimit;
	bool			m_updating;
	/*! The values the quantity can have, by the number fields' range test. */
	Pavix::ValidatingInputBase	m_accepted;
	QString			m_fieldName;

	QTableWidget	*m_table;
	QGraphicsView	*m_view;
	QGraphicsScene	*m_scene;
	QRectF			m_frameRect;
	QGraphicsRectItem	*m_frameItem;
	std::vector<QGraphicsRectItem*>	m_hourColumns;
	std::vector<QGraphicsRectItem*>	m_valueBars;
	std::vector<QGraphicsLineItem*>	m_valueLines;
	std::vector<Node*>				m_nodes;
	QGraphicsSimpleTextItem		*m_hourLabels[25] = {};
	QGraphicsSimpleTextItem		*m_axisLabels[2] = {};
	QGraphicsSimpleTextItem		*m_unitLabel = nullptr;

	/*! Room below and right of the frame for the texts; the largest need of all editors,
		so that editors side by side line up. */
	static int		s_bottomReserve;
	static int		s_rightReserve;
};

#endif // DailyCycleInputWidgetH
