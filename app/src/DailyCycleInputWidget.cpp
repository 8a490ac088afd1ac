#include "DailyCycleInputWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLinearGradient>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolTip>

#include <Pavix_Locale.h>

#include "Node.h"
#include "EditedValue.h"
#include "RefusedInputs.h"

int DailyCycleInputWidget::s_bottomReserve = 0;
int DailyCycleInputWidget::s_rightReserve = 0;

namespace {

// the least room left of the frame; texts that need more get it
const double FRAME_LEFT = 50;
const double FRAME_TOP = 10;
// between the unit text and the range labels, and between the range labels and the frame
const double UNIT_GAP = 4;
const double LABEL_GAP = 2;

/*! text broken at blanks into lines of at most length pixels in fm; a word longer than that
	alone is elided, and shortened is set then. */
QStringList wrappedLines(const QString & text, const QFontMetricsF & fm, double length, bool & shortened) {
	shortened = false;
	QStringList lines;
	for (const QString & word : text.split(' ', Qt::SkipEmptyParts)) {
		if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + ' ' + word) <= length) {
			lines.last() += ' ' + word;
			continue;
		}
		if (fm.horizontalAdvance(word) <= length) {
			lines << word;
			continue;
		}
		lines << fm.elidedText(word, Qt::ElideRight, length);
		shortened = true;
	}
	return lines;
}

/*! Six significant digits, for the axis; the cells show their values as typed. */
QString numberText(double v) {
	return Pavix::Locale().toString(v, 'g', 6);
}

}


DailyCycleInputWidget::DailyCycleInputWidget(QWidget * parent) :
	QWidget(parent),
	m_unit("°C"),
	m_values(24, 18.0),
	m_minVal(10),
	m_maxVal(20),
	m_minValLimit(10),
	m_maxValLimit(20),
	m_updating(true)
{
	m_accepted.setup(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), QString(), true, true);
	QHBoxLayout * lay = new QHBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	m_view = new QGraphicsView(this);
	m_table = new QTableWidget(this);
	lay->addWidget(m_view, 1);
	lay->addWidget(m_table, 0);

	m_view->setMinimumSize(350, 130);
	m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
	m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
	m_scene = new QGraphicsScene(this);
	m_view->setScene(m_scene);

	m_table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
	m_table->setRowCount(24);
	m_table->setColumnCount(2);
	m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_table->horizontalHeader()->setVisible(false);
	m_table->verticalHeader()->setVisible(false);
	QFontMetrics fm(m_table->font());
	m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
	m_table->verticalHeader()->setDefaultSectionSize(fm.lineSpacing());
	int w = std::max(40, fm.horizontalAdvance("100:00"));
	int tableWidth = 2 * w + m_table->verticalScrollBar()->sizeHint().width();
	m_table->setMinimumWidth(tableWidth);
	m_table->setMaximumWidth(tableWidth);
	m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
	for (int i = 0; i < 24; ++i) {
		QTableWidgetItem * item = new QTableWidgetItem(QString("%1:00").arg(i, 2, 10, QChar('0')));
		item->setTextAlignment(Qt::AlignCenter);
		item->setFlags(Qt::ItemIsEnabled);
		m_table->setItem(i, 0, item);
		setValueCell(i, m_values[i]);
	}

	s_bottomReserve = std::max(s_bottomReserve, int(1.2 * fm.lineSpacing()) * 2);
	s_rightReserve = std::max(s_rightReserve, fm.horizontalAdvance("24:00") / 2 + 15);

	connect(m_table, &QTableWidget::itemChanged, this, &DailyCycleInputWidget::tableValueEdited);

	m_frameRect = QRectF(FRAME_LEFT, FRAME_TOP, m_view->width() - s_rightReserve - FRAME_LEFT,
						 m_view->height() - s_bottomReserve - FRAME_TOP);
	m_frameItem = m_scene->addRect(m_frameRect, QPen(Qt::black), Qt::NoBrush);
	m_frameItem->setZValue(0);
	m_updating = false;
}


void DailyCycleInputWidget::setup(const QString & unit, double minVal, double maxVal) {
	if (!(minVal < maxVal))
		return;
	m_minVal = m_minValLimit = minVal;
	m_maxVal = m_maxValLimit = maxVal;
	m_unit = unit;
	updateValueRange();
}


void DailyCycleInputWidget::setValues(const std::vector<double> & values) {
	if (values.size() != 24)
		return;
	m_values = values;
	for (int i = 0; i < 24; ++i)
		setValueCell(i, m_values[i]);
	updateValueRange();
}


void DailyCycleInputWidget::setMaximum(double maxVal) {
	if (maxVal == m_maxValLimit || !(m_minValLimit < maxVal))
		return;
	m_maxVal = m_maxValLimit = maxVal;
	updateValueRange();
}


void DailyCycleInputWidget::setAcceptedRange(double lowest, double highest, const QString & refusal,
											 const QString & fieldName)
{
	if (!(lowest <= highest))
		return;
	m_accepted.setup(lowest, highest, refusal, true, true);
	m_fieldName = fieldName;
}


QPointF DailyCycleInputWidget::nodeMoved(Node * node, const QPointF & pos) {
	if (m_updating)
		return pos;
	double H = m_frameRect.height();
	if (H <= 0)
		return pos;
	m_table->clearSelection();
	int i = node->m_index;
	double B = m_frameRect.top() + H;
	double v = (B - pos.y()) / H * (m_maxVal - m_minVal) + m_minVal;
	v = std::floor(100 * v + 0.5) / 100;
	v = std::max(m_minVal, std::min(m_maxVal, v));
	// the shown range may reach beyond the values the quantity can have
	v = std::max(m_accepted.minimum(), std::min(m_accepted.maximum(), v));
	double previous = m_values[i];
	m_values[i] = v;
	placeValueItems(i, v);
	setValueCell(i, v);
	if (v != previous)
		emit valueChanged();
	// the node sits at the value kept, not where the hand left it (rounded, or stopped at
	// an end of the accepted range inside the shown one)
	return QPointF(pos.x(), valueY(v));
}


void DailyCycleInputWidget::tableValueEdited(QTableWidgetItem * item) {
	if (item == nullptr || item->column() != 1)
		return;
	int i = item->row();
	if (i < 0 || i >= 24)
		return;
	bool ok = false;
	// the same reading as every number field: no "inf" or "nan" gets stored
	const Pavix::Locale locale;
	const QString typed = item->text().trimmed();
	double x = locale.toDoubleWithFallback(typed, &ok);
	const QPoint below = m_table->viewport()->mapToGlobal(m_table->visualItemRect(item).bottomLeft());
	if (!ok) {
		const QString reason = locale.refusalReason(typed);
		if (!reason.isEmpty())
			QToolTip::showText(below, reason, m_table);
		setValueCell(i, m_values[i]);
		return;
	}
	if (!m_accepted.isValidImpl(x)) {
		// refused as a number field refuses it: the text stays, marked, and the value is kept
		const QString & refusal = m_accepted.invalidToolTip();
		RefusedInputs::markCell(item, refusal, QString("%1, %2").arg(m_fieldName, m_table->item(i, 0)->text()),
								EditedValue::text(m_values[i]));
		QToolTip::showText(below, refusal, m_table);
		m_table->clearSelection();
		return;
	}
	RefusedInputs::clearCell(item);
	if (locale.readsOnlyAsC(typed))
		setValueCell(i, x);
	if (x != m_values[i]) {
		m_values[i] = x;
		updateValueRange(); // places all items for the new range
		emit valueChanged();
	}
	// the typed value goes to every other selected value cell, each as an edit of its own
	std::vector<int> rows;
	const QList<QTableWidgetItem*> selected = m_table->selectedItems();
	for (QTableWidgetItem * s : selected)
		if (s->column() == 1 && s->row() != i)
			rows.push_back(s->row());
	m_table->clearSelection();
	for (int r : rows)
		m_table->item(r, 1)->setText(EditedValue::text(x));
	if (rows.size() > 1)
		m_view->viewport()->update();
}


void DailyCycleInputWidget::resizeEvent(QResizeEvent * event) {
	if (event != nullptr)
		QWidget::resizeEvent(event);
	layoutScene();
}


void DailyCycleInputWidget::updateValueRange() {
	if (m_values.empty())
		return;
	auto mm = std::minmax_element(m_values.begin(), m_values.end());
	double lo = *mm.first;
	double hi = *mm.second;
	double s = 0.1;
	if (hi - lo > 1) {
		double r = (hi - lo) / 10;
		double m = std::pow(10.0, std::floor(std::log10(r)));
		s = r > 5 * m ? 5 * m : (r > 2 * m ? 2 * m : m);
	}
	m_minVal = std::min(std::floor(lo / s) * s, m_minValLimit);
	m_maxVal = std::max(std::ceil(hi / s) * s, m_maxValLimit);
	layoutScene();
}


double DailyCycleInputWidget::valueY(double v) const {
	double vc = std::max(m_minVal, std::min(m_maxVal, v));
	double H = m_frameRect.height();
	return m_frameRect.top() + H - (vc - m_minVal) / (m_maxVal - m_minVal) * H;
}


void DailyCycleInputWidget::placeValueItems(int i, double v) {
	if (m_valueBars.empty())
		return;
	double b = m_frameRect.width() / 24;
	double y = valueY(v);
	double B = m_frameRect.top() + m_frameRect.height();
	m_valueBars[i]->setRect(0, y, b, B - y);
	m_valueBars[i]->setPos(m_frameRect.left() + i * b, 0);
	m_valueLines[i]->setLine(0, y, b, y);
	m_valueLines[i]->setPos(m_frameRect.left() + i * b, 0);
}


void DailyCycleInputWidget::setValueCell(int row, double v) {
	// written by the editor itself: no edit of the user; the item is kept, since this
	// may run inside the table's own signal about that item
	QSignalBlocker block(m_table);
	QTableWidgetItem * item = m_table->item(row, 1);
	if (item == nullptr) {
		item = new QTableWidgetItem;
		item->setTextAlignment(Qt::AlignCenter);
		item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
		m_table->setItem(row, 1, item);
	}
	item->setText(EditedValue::text(v));
	RefusedInputs::clearCell(item);
}


void DailyCycleInputWidget::createItems(double b) {
	for (int i = 0; i < 24; ++i) {
		QGraphicsRectItem * column = m_scene->addRect(0, 0, b, m_frameRect.height(), QPen(Qt::black));
		column->setZValue(0);
		m_hourColumns.push_back(column);
		QGraphicsRectItem * bar = m_scene->addRect(0, 0, b, 0, Qt::NoPen, QBrush(QColor(125, 125, 125, 60)));
		bar->setZValue(1);
		m_valueBars.push_back(bar);
		QGraphicsLineItem * line = m_scene->addLine(0, 0, b, 0, QPen(Qt::black));
		line->setZValue(2);
		m_valueLines.push_back(line);
		if (i == 0)
			m_hourLabels[0] = m_scene->addSimpleText(" 0:00");
		m_hourLabels[i + 1] = m_scene->addSimpleText(QString("%1:00").arg(i + 1, 2, 10, QChar(' ')));
		Node * node = new Node(i);
		node->setPos(m_frameRect.left() + i * b + b / 2, valueY(m_values[i]));
		m_scene->addItem(node);
		node->m_positioning = false;
		m_nodes.push_back(node);
	}
	for (QGraphicsSimpleTextItem * t : m_hourLabels)
		t->setZValue(3);
	m_axisLabels[0] = m_scene->addSimpleText(QString());
	m_axisLabels[1] = m_scene->addSimpleText(QString());
	m_unitLabel = m_scene->addSimpleText(QString());
	m_axisLabels[0]->setZValue(3);
	m_axisLabels[1]->setZValue(3);
	m_unitLabel->setZValue(3);
	// about its top left corner: the text then reads upwards from its position
	m_unitLabel->setTransformOriginPoint(0, 0);
	m_unitLabel->setRotation(-90);
}


void DailyCycleInputWidget::layoutScene() {
	int viewWidth = m_view->width();
	int viewHeight = m_view->height();
	double H = viewHeight - s_bottomReserve - FRAME_TOP;
	m_scene->setSceneRect(0, 0, viewWidth - 2, viewHeight - 2);

	m_updating = true;
	if (m_nodes.empty())
		createItems((viewWidth - s_rightReserve - FRAME_LEFT) / 24);

	// texts follow unit and range, which setup() and the values may have changed
	m_axisLabels[0]->setText(numberText(m_maxVal));
	m_axisLabels[1]->setText(numberText(m_minVal));
	// the unit reads upwards beside the range labels within the frame's height, on more
	// lines where one is too long ("Anzahl der Personen")
	bool shortened = false;
	const QStringList unitLines = wrappedLines(m_unit, QFontMetricsF(m_unitLabel->font()), std::max(H, 1.0), shortened);
	m_unitLabel->setText(unitLines.join('\n'));
	m_unitLabel->setToolTip(shortened ? m_unit : QString());
	const QRectF unitRect = m_unitLabel->boundingRect();
	const double labelWidth = std::max(m_axisLabels[0]->boundingRect().width(), m_axisLabels[1]->boundingRect().width());
	// the frame moves right to make room for both
	const double left = std::max(FRAME_LEFT, std::ceil(LABEL_GAP + unitRect.height() + UNIT_GAP + labelWidth + LABEL_GAP));

	double W = viewWidth - s_rightReserve - left;
	m_frameRect = QRectF(left, FRAME_TOP, W, H);
	m_frameItem->setRect(m_frameRect);
	double b = W / 24;
	QLinearGradient gradient(0, 0, b, 0);
	gradient.setColorAt(0, QColor(220, 220, 255));
	gradient.setColorAt(1, QColor(245, 245, 255));

	double B = FRAME_TOP + H;
	QRectF r = m_axisLabels[0]->boundingRect();
	m_axisLabels[0]->setPos(left - r.width() - LABEL_GAP, FRAME_TOP - r.height() / 2);
	r = m_axisLabels[1]->boundingRect();
	m_axisLabels[1]->setPos(left - r.width() - LABEL_GAP, B - r.height() / 2);
	// turned about its top left corner, the text's width runs up from its position
	m_unitLabel->setPos(left - LABEL_GAP - labelWidth - UNIT_GAP - unitRect.height(),
						FRAME_TOP + H / 2 + unitRect.width() / 2);

	bool allHours = b >= 40;
	for (int i = 0; i < 24; ++i)
		m_hourLabels[i]->setVisible(allHours || i % 4 == 0);
	m_hourLabels[24]->setVisible(true);

	for (int i = 0; i < 24; ++i) {
		double x = left + i * b;
		m_hourColumns[i]->setRect(0, 0, b, H);
		m_hourColumns[i]->setBrush(gradient);
		m_hourColumns[i]->setPos(x, FRAME_TOP);
		m_nodes[i]->m_positioning = true;
		m_nodes[i]->setPos(x + b / 2, valueY(m_values[i]));
		m_nodes[i]->m_positioning = false;
		placeValueItems(i, m_values[i]);
		double lw = m_hourLabels[i]->boundingRect().width();
		m_hourLabels[i]->setPos(x - lw / 2, H + 13);
	}
	double lw = m_hourLabels[24]->boundingRect().width();
	m_hourLabels[24]->setPos(left + 24 * b - lw / 2, H + 13);
	m_updating = false;
}
