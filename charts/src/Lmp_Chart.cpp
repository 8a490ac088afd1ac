/*
 * Shows an abstract chart model in a Qwt plot. The model's signals arrive in the on... slots,
 * which read the changed value back from the model and hand it to the series wrappers, axes,
 * legend or markers. resetView builds the whole chart through those same slots, while inserts and
 * removals keep m_series and m_markers in the model's index order. m_noUpdateCounter is shared by
 * all of this: replot does nothing unless it is zero, so nested brackets end in one repaint.
 * Export preparation and its reset are called in pairs, and chart styles are written into the
 * model, not into the plot.
 */
#include "Lmp_Chart.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <memory>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFrame>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

#include <tinyxml.h>

#include <qwt_color_map.h>
#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_widget.h>
#include <qwt_text_label.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_TinyXMLUtils.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitList.h>
#include <ZEP_messages.h>

#include "Lmp_AbstractBarSeriesModel.h"
#include "Lmp_AbstractColorGridSeriesModel.h"
#include "Lmp_AbstractLineSeriesModel.h"
#include "Lmp_AbstractVectorFieldSeriesModel.h"
#include "Lmp_BarSeries.h"
#include "Lmp_ChartFormatSelectionDialog.h"
#include "Lmp_ColorGridSeries.h"
#include "Lmp_ColorGridSeriesDummyModel.h"
#include "Lmp_ColorMapCreator.h"
#include "Lmp_ConstructionLines2D.h"
#include "Lmp_CurveTracker.h"
#include "Lmp_Legend.h"
#include "Lmp_LegendItem.h"
#include "Lmp_LegendItemMover.h"
#include "Lmp_LineSeries.h"
#include "Lmp_LineSeriesDummyModel.h"
#include "Lmp_PlotCurve.h"
#include "Lmp_PlotLayout.h"
#include "Lmp_PlotMarker.h"
#include "Lmp_PlotPanner.h"
#include "Lmp_PlotRescaler.h"
#include "Lmp_PlotScaleItem.h"
#include "Lmp_PlotSpectrogram.h"
#include "Lmp_PlotVectorField.h"
#include "Lmp_PlotZoomer.h"
#include "Lmp_ScaleDraw.h"
#include "Lmp_VectorFieldSeries.h"

namespace LMP {

namespace {

using CM = AbstractCartesianChartModel;
const AbstractChartModel::AxisPosition POS_X = AbstractChartModel::AXIS_X;
const AbstractChartModel::AxisPosition POS_Y1 = AbstractChartModel::AXIS_Y1;
const AbstractChartModel::AxisPosition POS_Y2 = AbstractChartModel::AXIS_Y2;

/*! Unit name of a unit id; empty for an id outside the unit list. */
QString unitName(unsigned int id) {
	try {
		return QString::fromStdString(ZEP::Unit(id).name());
	}
	catch (std::exception &) {
		return QString();
	}
}

/*! The unit of a unit id; false for an id outside the unit list. */
bool unitFromId(unsigned int id, ZEP::Unit & unit) {
	try {
		unit = ZEP::Unit(id);
		return true;
	}
	catch (std::exception &) {
		return false;
	}
}

// The codes run clockwise around the canvas, starting at the middle of the left edge: 1 is the top
// left corner, 4 the middle of the right edge, 7 the bottom left corner. Any other code gives an
// empty alignment with no flag set.
Qt::Alignment legendAlignment(int code) {
	switch (code) {
		case 0 : return Qt::AlignLeft | Qt::AlignVCenter;
		case 1 : return Qt::AlignTop | Qt::AlignLeft;
		case 2 : return Qt::AlignTop | Qt::AlignHCenter;
		case 3 : return Qt::AlignTop | Qt::AlignRight;
		case 4 : return Qt::AlignRight | Qt::AlignVCenter;
		case 5 : return Qt::AlignBottom | Qt::AlignRight;
		case 6 : return Qt::AlignBottom | Qt::AlignHCenter;
		case 7 : return Qt::AlignBottom | Qt::AlignLeft;
	}
	return Qt::Alignment();
}

} // namespace


Chart::Chart(QWidget * parent) :
	QwtPlot(parent),
	m_model(nullptr),
	m_noUpdateCounter(0),
	m_leftAxis(this, QwtPlot::yLeft),
	m_rightAxis(this, QwtPlot::yRight),
	m_topAxis(this, QwtPlot::xTop),
	m_bottomAxis(this, QwtPlot::xBottom),
	m_scaleItems(),
	m_grid(new QwtPlotGrid),
	m_legend(nullptr),
	m_rightAxisWidget(nullptr),
	m_startTime(2000, 0),
	m_currentTimeIdx(UINT_MAX),
	m_zoomer(nullptr),
	m_panner(nullptr),
	m_curveTracker(nullptr),
	m_rescaler(nullptr),
	m_formatDialog(nullptr),
	m_replotCount(0),
	m_openModelBrackets(0)
{
	// With Qwt's own auto replot on, setters could repaint at once and bypass m_noUpdateCounter.
	// Repaints are meant to go through replot(), which respects the counter.
	setAutoReplot(false);
	setFrameStyle(QFrame::NoFrame);
	setContentsMargins(0, 0, 0, 0);
	setAutoFillBackground(true);
	setCanvasBackground(QBrush(Qt::white, Qt::SolidPattern));

	// The layout is replaced before configureChartFormat runs, because that method stores the
	// canvas alignment and margins in plotLayout(); set earlier, they would go away with the old
	// layout. The plot takes ownership of the new one.
	setPlotLayout(new PlotLayout);
	// our scale draws take fractional pen widths (hair lines in vector output)
	for (int axisId = 0; axisId < QwtPlot::axisCnt; ++axisId)
		setAxisScaleDraw(axisId, new ScaleDraw);
	configureChartFormat();

	m_grid->setMajorPen(QPen(QBrush(Qt::gray), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	m_grid->setMinorPen(QPen(QBrush(Qt::lightGray), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
	// Plot items are drawn in rising z order, so 0 puts the grid below the construction lines,
	// which addVerticalConstructionLine places at 5.
	m_grid->setZ(0);
	m_grid->attach(this);

	// m_scaleItems holds just null pointers at this point. setScalePenWidths skips them, so this
	// call reaches the scale draws of the left, right and bottom axes alone.
	setScalePenWidths(1.0);

	// The right axis widget doubles as the colour bar of colour grids and vector fields. It stays
	// hidden and without a bar until a model asks for it.
	m_rightAxisWidget = axisWidget(QwtPlot::yRight);
	m_rightAxisWidget->setMargin(2);
	m_rightAxisWidget->setColorBarEnabled(false);
	m_rightAxisWidget->hide();

	m_zoomer = new PlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, canvas(), &m_bottomAxis);
	m_panner = new PlotPanner(canvas());
	m_panner->setMouseButton(Qt::MiddleButton, Qt::NoModifier);
	m_curveTracker = new CurveTracker(canvas(), &m_bottomAxis);
	new LegendItemMover(this, m_zoomer);
	m_rescaler = new PlotRescaler(this);
	// Rescaling is needed only while an axis is proportional; onAxisChanged switches it on for
	// that role and setModel switches it off again.
	m_rescaler->setEnabled(false);

	// The order of the entries matters: updateInternalAxisConfiguration addresses entry 3, the
	// LeftScale item, by its index and moves it between the two y axes.
	const QwtScaleDraw::Alignment alignments[4] = {
		QwtScaleDraw::TopScale, QwtScaleDraw::BottomScale, QwtScaleDraw::RightScale, QwtScaleDraw::LeftScale };
	for (int i = 0; i < 4; ++i) {
		m_scaleItems[i] = new PlotScaleItem(alignments[i]);
		m_scaleItems[i]->attach(this);
		// shown when a model puts the scales inside
		m_scaleItems[i]->setVisible(false);
	}
}


Chart::~Chart() {
	// the series and items owned here detach from the plot while it is whole
	m_series.clear();
	m_markers.clear();
	m_legendItem.reset();
	m_currentTimeMarker.reset();
	m_constructionLines.clear();
	// the plot deletes the rest of its attached items (grid, inside scales)
	m_model = nullptr;
	m_grid = nullptr;
	m_legend = nullptr;
}


// *** model binding ***

void Chart::setModel(LMP::AbstractChartModel * model) {
	// disconnectModel works through m_model, so it has to run before the pointer is replaced. The
	// old series go next, since they may still refer to arrays of the old model. A null model
	// leaves a plot without series and markers; any other model is connected first and then read
	// completely by resetView.
	if (m_model != nullptr)
		disconnectModel();
	deleteSeriesAndMarkers();
	m_model = model;
	m_zoomer->m_xUnit.clear();
	m_zoomer->m_yLeftUnit.clear();
	m_zoomer->m_yRightUnit.clear();
	// The axis units are set again when the axis roles are replayed, but the value unit is filled
	// in by addFieldSeries alone. Without this line it would survive a change from a colour grid
	// to a line model.
	m_zoomer->m_valueUnit.clear();
	m_rescaler->setEnabled(false);
	if (m_model == nullptr) {
		replot();
		return;
	}
	connectModel();
	resetView();
}


// This chart is the receiver of each connection, which lets disconnectModel drop them all with one
// call. That call has to come first when a model is replaced; otherwise setting the same model
// twice would run each slot twice per signal. The destroyed signal is connected too, so that a
// model deleted elsewhere does not leave a dangling m_model.
void Chart::connectModel() {
	using M = AbstractChartModel;
	connect(m_model, &M::chartChanged, this, &Chart::onChartChanged);
	connect(m_model, &M::axisChanged, this, &Chart::onAxisChanged);
	connect(m_model, &M::seriesViewChanged, this, &Chart::onSeriesViewChanged);
	connect(m_model, &M::seriesChanged, this, &Chart::onSeriesChanged);
	connect(m_model, &M::seriesAboutToBeRemoved, this, &Chart::onSeriesAboutToBeRemoved);
	connect(m_model, &M::seriesInserted, this, &Chart::onSeriesInserted);
	connect(m_model, &M::markerDataChanged, this, &Chart::onMarkerDataChanged);
	connect(m_model, &M::markerInserted, this, &Chart::onMarkerInserted);
	connect(m_model, &M::markerAboutToBeRemoved, this, &Chart::onMarkerAboutToBeRemoved);
	connect(m_model, &M::markerChanged, this, &Chart::onMarkerChanged);
	connect(m_model, &M::modelAboutToBeReset, this, &Chart::onModelAboutToBeReset);
	connect(m_model, &M::modelReset, this, &Chart::onSeriesModelReset);
	connect(m_model, &M::modelAboutToBeChanged, this, &Chart::onModelAboutToBeChanged);
	connect(m_model, &M::modelChanged, this, &Chart::onModelChanged);
	connect(m_model, &QObject::destroyed, this, &Chart::onModelAboutToBeDeleted);
}


// The counter may also hold brackets of other callers, so just the model's share is taken back.
// With a counter of 3 and 2 open model brackets, 1 remains for the caller that prohibited updates
// itself. Without the correction replot would stay blocked, as the old model's closing signals no
// longer arrive.
void Chart::disconnectModel() {
	disconnect(m_model, nullptr, this, nullptr);
	// brackets the old model opened can no longer be closed
	m_noUpdateCounter -= m_openModelBrackets;
	m_openModelBrackets = 0;
}


// Removes what belongs to the data of one model. The legend, the grid and the current time marker
// stay; they follow the chart roles instead. The construction lines go as well, because
// updateConstructionLines builds them anew from the model.
void Chart::deleteSeriesAndMarkers() {
	m_series.clear();
	m_markers.clear();
	removeVerticalConstructionLines();
}


// The series stays owned by m_series. The returned pointer is valid until that series is removed,
// the model is reset or another model is set, so it should not be kept across such changes. An
// index past the end gives nullptr.
LMP::ChartSeries * Chart::seriesAt(unsigned int index) const {
	if (index >= static_cast<unsigned int>(m_series.size()))
		return nullptr;
	return m_series[index].get();
}


// Same rules as for seriesAt: the marker stays owned by m_markers, and an index past the end gives
// nullptr.
LMP::PlotMarker * Chart::markerAt(unsigned int index) const {
	if (index >= static_cast<unsigned int>(m_markers.size()))
		return nullptr;
	return m_markers[index].get();
}


// *** update suppression ***

void Chart::replot() {
	// A request that is skipped here is not remembered. Whoever brings the counter back to zero
	// has to call replot afterwards, as allowUpdateAndReplot does. m_replotCount therefore counts
	// the repaints that were carried out, not the requests.
	if (m_noUpdateCounter != 0)
		return;
	++m_replotCount;
	QwtPlot::replot();
}


// Calls nest, and each one needs its own allowUpdate on every way out of the caller, early returns
// included.
void Chart::prohibitUpdate() {
	++m_noUpdateCounter;
}


void Chart::allowUpdate() {
	// In builds without assertions a surplus call is ignored. Letting the counter drop below zero
	// would block repainting, because replot tests for a value other than zero.
	Q_ASSERT_X(m_noUpdateCounter > 0, "[Chart::allowUpdate]", "m_noUpdateCounter > 0");
	if (m_noUpdateCounter > 0)
		--m_noUpdateCounter;
}


// Inside an outer bracket the counter is still above zero after allowUpdate, so the replot is
// skipped and left to the outermost caller.
void Chart::allowUpdateAndReplot() {
	allowUpdate();
	replot();
}


// The model's brackets are counted a second time in m_openModelBrackets, so that its share of
// m_noUpdateCounter can be undone if the model is replaced or deleted between the two signals.
void Chart::onModelAboutToBeChanged() {
	++m_openModelBrackets;
	prohibitUpdate();
}


void Chart::onModelChanged() {
	// a closing bracket without opening one is ignored
	if (m_openModelBrackets == 0)
		return;
	--m_openModelBrackets;
	allowUpdateAndReplot();
}


// *** rebuild ***

void Chart::resetView() {
	// The order is series, axis roles, series roles, chart roles, markers. The series come first
	// because the later steps apply their values to existing wrappers. The list of series has to
	// be empty on entry, as setModel and onSeriesModelReset ensure; line series would otherwise be
	// inserted a second time.
	prohibitUpdate();
	ZEP::ZEP_Message("Chart view reset.\n", ZEP::MT_PROGRESS, "[Chart::resetView]", 4);
	m_rightAxisWidget->setColorBarEnabled(false);
	if (m_model == nullptr) {
		allowUpdateAndReplot();
		return;
	}

	const int type = m_model->chartType();
	// The type codes mean the same in all slots: 1 is a line chart, 4 a colour grid, 5 a bar
	// chart, 6 a vector field. Any other type gets no series here, but its axis and chart roles
	// are still applied below.
	switch (type) {
		case 1 :
			for (int i = 0; i < m_model->seriesCount(); ++i) {
				if (!insertLineSeriesFromModel(i)) {
					ZEP::ZEP_Message("Error creating line series from model, probably incomplete model implementation.",
									 ZEP::MT_ERROR, "[Chart::resetView]", -1);
					// Each early return has to balance the prohibitUpdate from the top of the
					// method, or replot would stay blocked for the rest of the chart's life.
					allowUpdate();
					return;
				}
			}
			break;
		case 4 :
			if (m_model->seriesCount() > 0 && !insertColorGridSeriesFromModel()) {
				ZEP::ZEP_Message("Failed to add ColorGridSeries to chart, probably due to missing/inconsistent data in "
								 "ColorGridSeriesModel.", ZEP::MT_ERROR, "[Chart::resetView]", -1);
				allowUpdate();
				return;
			}
			break;
		case 5 :
			if (m_model->seriesCount() > 0 && !insertBarSeriesFromModel()) {
				ZEP::ZEP_Message("Error creating bar series from model, probably incomplete model implementation.",
								 ZEP::MT_ERROR, "[Chart::resetView]", -1);
				allowUpdate();
				return;
			}
			break;
		case 6 :
			if (m_model->seriesCount() > 0 && !insertVectorFieldSeriesFromModel()) {
				ZEP::ZEP_Message("Error creating vector field series from model, probably incomplete model "
								 "implementation.", ZEP::MT_ERROR, "[Chart::resetView]", -1);
				allowUpdate();
				return;
			}
			break;
		default :
			break;
	}

	// The slots are called directly for x, left y and right y with each role, as if the model had
	// reported all its values as changed. A complete build and a single change thus take the same
	// path. The series exist by now, which matters for auto scaling, since Qwt derives the range
	// from the attached items.
	for (int position = 0; position < 3; ++position)
		for (int role = 0; role < CM::NUM_AXIS_DATA_ROLES; ++role)
			onAxisChanged(position, role);

	const int n = static_cast<int>(m_series.size());
	if (n > 0) {
		switch (type) {
			case 1 :
				for (int role = AbstractLineSeriesModel::LS_TITLE; role <= AbstractLineSeriesModel::LS_BRUSH; ++role)
					onSeriesViewChanged(0, n - 1, role);
				break;
			case 4 :
				for (int role = 0; role < AbstractColorGridSeriesModel::NUM_CG_ROLES; ++role)
					onSeriesViewChanged(0, n - 1, role);
				break;
			case 5 :
				for (int role = AbstractBarSeriesModel::BS_TITLE; role <= AbstractBarSeriesModel::BS_SYMBOLS; ++role)
					onSeriesViewChanged(0, n - 1, role);
				break;
			case 6 :
				for (int role = 0; role <= AbstractVectorFieldSeriesModel::VF_ARROW_SCALE_FACTOR; ++role)
					onSeriesViewChanged(0, n - 1, role);
				break;
			default :
				break;
		}
	}

	// The chart roles include the construction lines, which updateConstructionLines skips while
	// there are no series, and the legend icons, which are set on the line series. Both need the
	// series to be in place.
	for (int role = 0; role < AbstractChartModel::NUM_CHART_DATA_ROLES; ++role)
		onChartChanged(role);

	for (int i = 0; i < m_model->markerCount(); ++i) {
		if (!insertMarkerFromModel(static_cast<unsigned int>(i))) {
			ZEP::ZEP_Message("Error inserting marker from model, probably incomplete model implementation.",
							 ZEP::MT_ERROR, "[Chart::resetView]", -1);
			allowUpdate();
			return;
		}
	}

	// The steps above may have switched the colour bar on the right axis, and configureChartFormat
	// picks the backbone and margin of each axis by that state, so it has to run again after them.
	configureChartFormat();
	updateInternalAxisConfiguration();
	allowUpdate();
	replot();

	// The ranges are read after the replot, in which Qwt brings auto scaled axes up to date. An
	// inverted axis gives a negative extent, which normalized() turns round: a minimum of 10 and a
	// maximum of 0 give x0 = 10 and width -10, and after normalizing a left edge of 0 and a width
	// of 10.
	const double x0 = m_bottomAxis.minimum();
	const double y0 = m_leftAxis.minimum();
	m_zoomer->setZoomBase(QRectF(x0, y0, m_bottomAxis.maximum() - x0, m_leftAxis.maximum() - y0).normalized());
}


void Chart::onModelAboutToBeReset() {
	// The wrappers still exist while the model exchanges its data, so they are locked for that
	// time. No unlock is needed afterwards, because onSeriesModelReset deletes them all and builds
	// new ones.
	for (const std::unique_ptr<ChartSeries> & s : m_series)
		s->lockSeries();
}


void Chart::onSeriesModelReset() {
	deleteSeriesAndMarkers();
	resetView();
}


void Chart::onModelAboutToBeDeleted() {
	ZEP::ZEP_Message("Chart model about to be deleted, setting m_model pointer to nullptr.\n", ZEP::MT_PROGRESS,
					 "[Chart::onModelAboutToBeDeleted]", 4);
	// Qt signals the destruction after the model's own destructor freed the arrays the
	// line series draw: drop them before anything can paint again
	m_model = nullptr;
	// The same correction as in disconnectModel, since the closing signals of a deleted model can
	// no longer come. The connections themselves need no call here; QObject removes them when it
	// is destroyed.
	m_noUpdateCounter -= m_openModelBrackets;
	m_openModelBrackets = 0;
	deleteSeriesAndMarkers();
	replot();
}


// *** time frame ***

void Chart::setTimeFrame(const std::vector<double> & timePoints, const ZEP::Time & startTime) {
	// The current time moves to the last time point: with 5 points the index becomes 4. An empty
	// vector leaves the index as it was, which is then past the end; currentDate tests for this
	// and falls back to the start time.
	m_timePoints = timePoints;
	if (!m_timePoints.empty())
		m_currentTimeIdx = static_cast<unsigned int>(m_timePoints.size() - 1);
	m_startTime = startTime;
}


// The time points are offsets from m_startTime, and the last one gives the end. Without any
// points, builds without assertions return the start time itself.
ZEP::Time Chart::endDate() const {
	Q_ASSERT_X(!m_timePoints.empty(), "[Chart::endDate]", "!m_timePoints.empty()");
	ZEP::Time t = m_startTime;
	if (!m_timePoints.empty())
		t += m_timePoints.back();
	return t;
}


ZEP::Time Chart::currentDate() const {
	Q_ASSERT_X(m_currentTimeIdx < m_timePoints.size(), "[Chart::currentDate]",
			   "m_currentTimeIdx < m_timePoints.size()");
	ZEP::Time t = m_startTime;
	if (m_currentTimeIdx < m_timePoints.size())
		t += m_timePoints[m_currentTimeIdx];
	return t;
}


// *** series from the model ***

bool Chart::insertLineSeriesFromModel(int index) {
	// An index equal to the number of series appends, and a smaller one moves the later series up
	// by one, so that m_series keeps the order of the model. Larger indices are refused, as they
	// would leave a gap.
	Q_ASSERT_X(index >= 0 && index <= static_cast<int>(m_series.size()), "[Chart::insertLineSeriesFromModel]",
			   "index >= 0 && index <= m_series.size()");
	AbstractLineSeriesModel * model = qobject_cast<AbstractLineSeriesModel *>(m_model);
	if (model == nullptr || index < 0 || index > static_cast<int>(m_series.size()))
		return false;
	using L = AbstractLineSeriesModel;
	// The constructor of ZEP::Unit throws for ids outside the unit list. The series is held by a
	// unique_ptr and moved into m_series as the very last step, so an exception or an early return
	// frees it and leaves the list unchanged.
	try {
		const bool left = model->seriesData(index, L::LS_LEFT_AXIS).toBool();
		const QString title = model->seriesData(index, L::LS_TITLE).toString();
		const QPen pen = model->seriesData(index, L::LS_PEN).value<QPen>();

		const unsigned int xUnitId = model->axisData(POS_X, CM::AXIS_UNIT).toUInt();
		const unsigned int yUnitId = model->axisData(left ? POS_Y1 : POS_Y2, CM::AXIS_UNIT).toUInt();
		// An id of 0 counts as no unit. A line series needs a unit for x and for the y axis it is
		// attached to; the unit of the other y axis does not matter here.
		if (xUnitId == 0 || yUnitId == 0) {
			qDebug() << "Invalid xunit or yunit returned from LineSeriesModel.";
			return false;
		}
		const ZEP::Unit xUnit(xUnitId);
		const ZEP::Unit yUnit(yUnitId);
		// missing values split a curve over a length (a cross-section), not over time
		const bool splitAtNaN = (xUnit.base_id() == ZEP::Unit("m").base_id());

		// The pointers come straight from the model and the series draws from these arrays. They
		// must stay valid as long as the series has them, which is why onSeriesChanged fetches
		// them again and onModelAboutToBeDeleted drops the series at once.
		const int n = model->seriesData(index, L::LS_SERIES_SIZE).toInt();
		const double * x = model->xValues(static_cast<unsigned int>(index));
		const double * y = model->yValues(static_cast<unsigned int>(index));
		// splitAtNaN compares base units and not the units themselves, so each x unit whose base
		// unit is the metre splits the curve, whichever multiple of it the axis shows.
		std::unique_ptr<LineSeries> series(new LineSeries(this, n, x, y, title, splitAtNaN, pen.color()));
		series->setPen(pen);
		series->setBrush(model->seriesData(index, L::LS_BRUSH).value<QBrush>());

		const int iconStyle = m_model->data(AbstractChartModel::CHART_LEGEND_ICON_STYLE).toInt();
		series->setLegendIconStyle(iconStyle);
		if (iconStyle == 1)
			series->setLegendIconSize(QSize(m_model->data(AbstractChartModel::CHART_LEGEND_ICON_WIDTH).toInt(), 9));
		else
			series->setLegendIconSize(QSize(9, 9));
		series->setLegendIconVisible(model->seriesData(index, L::LS_IN_LEGEND).toBool());

		series->setMarkerStyle(model->seriesData(index, L::LS_MARKER_STYLE).toInt());
		series->setMarkerFilled(model->seriesData(index, L::LS_MARKER_FILLED).toBool());
		series->setMarkerColor(model->seriesData(index, L::LS_MARKER_COLOR).value<QColor>());
		series->setMarkerSize(model->seriesData(index, L::LS_MARKER_SIZE).toUInt());
		if (left)
			series->attachToLeftAxis();
		else
			series->attachToRightAxis();

		const QString xName = QString::fromStdString(xUnit.name());
		const QString yName = QString::fromStdString(yUnit.name());
		m_zoomer->m_xUnit = xName;
		m_curveTracker->m_xUnit = xName;
		if (left) {
			m_zoomer->m_yLeftUnit = yName;
			m_curveTracker->m_yLeftUnit = yName;
		}
		else {
			m_zoomer->m_yRightUnit = yName;
			m_curveTracker->m_yRightUnit = yName;
		}
		m_series.insert(m_series.begin() + index, std::move(series));
		return true;
	}
	catch (std::exception &) {
		qDebug() << "Exception caught while creating new line series.";
		return false;
	}
}


bool Chart::insertBarSeriesFromModel() {
	// One BarSeries holds all value sets of the model. The list therefore has to be empty and the
	// model has to report exactly one series, however many sets it has.
	Q_ASSERT_X(m_series.empty(), "[Chart::insertBarSeriesFromModel]", "m_series.empty()");
	AbstractBarSeriesModel * barModel = qobject_cast<AbstractBarSeriesModel *>(m_model);
	Q_ASSERT_X(barModel != nullptr, "[Chart::insertBarSeriesFromModel]", "barModel != nullptr");
	if (barModel == nullptr || !m_series.empty())
		return false;
	using B = AbstractBarSeriesModel;
	const QString title = barModel->seriesData(0, B::BS_TITLE).toString();
	const unsigned int xUnitId = barModel->axisData(POS_X, CM::AXIS_UNIT).toUInt();
	const unsigned int yUnitId = barModel->axisData(POS_Y1, CM::AXIS_UNIT).toUInt();
	const int policy = barModel->seriesData(0, B::BS_LAYOUT_POLICY).toInt();
	const double hint = barModel->seriesData(0, B::BS_LAYOUT_HINT).toDouble();
	const int spacing = barModel->seriesData(0, B::BS_SPACING).toInt();
	const int margin = barModel->seriesData(0, B::BS_MARGIN).toInt();
	const double baseline = barModel->seriesData(0, B::BS_BASELINE).toDouble();
	const int style = barModel->seriesData(0, B::BS_CHART_STYLE).toInt();
	// The y unit is required, while an x unit of 0 is accepted, as for bars with text labels; the
	// zoomer then simply gets no new x unit further down.
	if (yUnitId == 0) {
		ZEP::ZEP_Message("Invalid y-unit returned from BarSeriesModel.", ZEP::MT_ERROR,
						 "[Chart::insertBarSeriesFromModel]", -1);
		return false;
	}
	if (barModel->seriesCount() != 1)
		return false;

	std::unique_ptr<BarSeries> series(new BarSeries(this, title));
	// A failure to load the data is logged but does not end the insertion. The series still takes
	// its place in m_series, so the indices match the model and onSeriesChanged can load the data
	// again later.
	try {
		series->setData(barModel);
	}
	catch (std::exception & ex) {
		ZEP::ZEP_Message(ex.what(), ZEP::MT_ERROR, "[Chart::insertBarSeriesFromModel]", -1);
	}
	series->setLayoutPolicy(static_cast<QwtPlotAbstractBarChart::LayoutPolicy>(policy));
	series->setLayoutHint(hint);
	series->setSpacing(spacing);
	series->setMargin(margin);
	series->setBaseline(baseline);
	series->setBarChartStyle(static_cast<QwtPlotMultiBarChart::ChartStyle>(style));
	// Colours and frames belong to the value sets, not to the series, so they are copied once per
	// set. onSeriesViewChanged repeats this for BS_SYMBOLS when the model changes them.
	for (unsigned int i = 0; i < barModel->yValuesCount(); ++i) {
		series->setBarPalette(i, barModel->valuePalette(i));
		series->setBarFrameStyle(i, barModel->frameStyle(i));
		series->setBarLineWidth(i, barModel->frameLineWidth(i));
	}
	m_rightAxis.setVisible(false);
	m_rightAxisWidget->setColorBarEnabled(false);
	plotLayout()->setAlignCanvasToScales(true);

	if (xUnitId != 0)
		m_zoomer->m_xUnit = unitName(xUnitId);
	m_zoomer->m_yLeftUnit = unitName(yUnitId);
	m_series.push_back(std::move(series));
	return true;
}


// Fills units in the order x, left y, value; the value unit of a field chart is stored on the
// right y axis of the model. All three are looked up before any is judged, so that the message can
// tell a bad axis unit from a bad value unit. The entries may be used only after a return of true,
// because unitFromId leaves a unit untouched when its id is unknown.
bool Chart::fieldUnits(const char * modelName, const char * functionId, ZEP::Unit units[3]) const {
	// an id outside the unit list counts as undefined
	const AbstractChartModel::AxisPosition positions[3] = { POS_X, POS_Y1, POS_Y2 };
	bool valid[3];
	for (int i = 0; i < 3; ++i)
		valid[i] = unitFromId(m_model->axisData(positions[i], CM::AXIS_UNIT).toUInt(), units[i]) && units[i].id() != 0;
	if (!valid[0] || !valid[1]) {
		ZEP::ZEP_Message(ZEP::FormatString("Invalid x-unit or y-unit returned from %1.").arg(modelName).str(),
						 ZEP::MT_ERROR, functionId, -1);
		return false;
	}
	if (!valid[2]) {
		ZEP::ZEP_Message(ZEP::FormatString("Invalid value unit returned from %1.").arg(modelName).str(),
						 ZEP::MT_ERROR, functionId, -1);
		return false;
	}
	return true;
}


// The model hands its arrays over as void pointers inside QVariants, and their lengths under
// separate roles. Pointer and size have to describe the same array, as nothing here can check them
// against each other. A field chart has a single series, hence the fixed index 0. Errors are
// logged and not passed on, so callers continue with the series whether or not loading succeeded.
void Chart::loadFieldData(LMP::ChartSeries * series, const char * functionId) {
	auto array = [this](int role) { return static_cast<const double *>(m_model->seriesData(0, role).value<void *>()); };
	auto size = [this](int role) { return m_model->seriesData(0, role).toUInt(); };
	try {
		if (ColorGridSeries * grid = qobject_cast<ColorGridSeries *>(series)) {
			using G = AbstractColorGridSeriesModel;
			grid->setData(size(G::CG_X_GRID_SIZE), array(G::CG_X_GRID), size(G::CG_Y_GRID_SIZE), array(G::CG_Y_GRID),
						  size(G::CG_Z_DIMENSION_1), size(G::CG_Z_DIMENSION_2), array(G::CG_Z_VALUES));
		}
		else if (VectorFieldSeries * field = qobject_cast<VectorFieldSeries *>(series)) {
			using V = AbstractVectorFieldSeriesModel;
			field->setData(size(V::VF_POINT_COUNT), array(V::VF_X_POSITIONS), array(V::VF_Y_POSITIONS),
						   array(V::VF_X_COMPONENTS), array(V::VF_Y_COMPONENTS));
		}
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
	}
	catch (std::exception & ex) {
		ZEP::ZEP_Message(ex.what(), ZEP::MT_ERROR, functionId, -1);
	}
}


// Shared last step of the two field inserts; units must come from a successful fieldUnits call, in
// the order x, left y, value. The right axis is enabled in the model and not just in the plot, so
// that a later replay of the axis roles does not hide the colour bar again.
void Chart::addFieldSeries(std::unique_ptr<LMP::ChartSeries> series, const ZEP::Unit units[3]) {
	// the colour bar lives on the right axis
	m_model->setAxisData(true, POS_Y2, CM::AXIS_ENABLED);
	m_rightAxisWidget->setColorBarEnabled(true);
	m_zoomer->m_xUnit = QString::fromStdString(units[0].name());
	m_zoomer->m_yLeftUnit = QString::fromStdString(units[1].name());
	m_zoomer->m_valueUnit = QString::fromStdString(units[2].name());
	m_series.push_back(std::move(series));
}


bool Chart::insertColorGridSeriesFromModel() {
	const char * const FUNC_ID = "[Chart::insertColorGridSeriesFromModel]";
	Q_ASSERT_X(m_series.empty(), FUNC_ID, "m_series.empty()");
	Q_ASSERT_X(qobject_cast<AbstractColorGridSeriesModel *>(m_model) != nullptr, FUNC_ID, "colorGridModel != nullptr");
	if (qobject_cast<AbstractColorGridSeriesModel *>(m_model) == nullptr || !m_series.empty())
		return false;
	ZEP::Unit units[3];
	if (!fieldUnits("ColorGridSeriesModel", FUNC_ID, units))
		return false;
	if (m_model->seriesCount() != 1)
		return false;
	// The series is created without a title. Its data is loaded before addFieldSeries moves it
	// into m_series, because the raw pointer from series.get() is taken while the unique_ptr still
	// owns the object.
	std::unique_ptr<ColorGridSeries> series(new ColorGridSeries(this, QString()));
	loadFieldData(series.get(), FUNC_ID);
	addFieldSeries(std::move(series), units);
	return true;
}


bool Chart::insertVectorFieldSeriesFromModel() {
	const char * const FUNC_ID = "[Chart::insertVectorFieldSeriesFromModel]";
	Q_ASSERT_X(m_series.empty(), FUNC_ID, "m_series.empty()");
	Q_ASSERT_X(qobject_cast<AbstractVectorFieldSeriesModel *>(m_model) != nullptr, FUNC_ID, "vectorFieldModel != nullptr");
	if (qobject_cast<AbstractVectorFieldSeriesModel *>(m_model) == nullptr || !m_series.empty())
		return false;
	ZEP::Unit units[3];
	if (!fieldUnits("AbstractVectorFieldSeriesModel", FUNC_ID, units))
		return false;
	if (m_model->seriesCount() != 1)
		return false;
	std::unique_ptr<VectorFieldSeries> series(new VectorFieldSeries(this, QString()));
	loadFieldData(series.get(), FUNC_ID);
	addFieldSeries(std::move(series), units);
	return true;
}


bool Chart::removeSeries(unsigned int index) {
	Q_ASSERT_X(index < m_series.size(), "[Chart::removeSeries]", "index < m_series.size()");
	if (index >= m_series.size())
		return false;
	// Erasing destroys the wrapper, which detaches from the plot, and moves all later series down
	// by one index. Pointers obtained from seriesAt for this series are invalid from here on.
	m_series.erase(m_series.begin() + index);
	return true;
}


void Chart::onSeriesInserted(int start, int end) {
	if (m_model == nullptr)
		return;
	switch (m_model->chartType()) {
		case 1 :
			// The range is inserted in rising order, because each index may be at most the current
			// number of series. With 2 series, inserting 2 to 3 works as 2, then 3; starting with
			// 3 would be refused.
			for (int i = start; i <= end; ++i) {
				const bool ok = insertLineSeriesFromModel(i);
				Q_ASSERT_X(ok, "[Chart::onSeriesInserted]", "Error in SeriesModel. Series cannot be inserted");
				if (!ok)
					break;
			}
			break;
		case 5 : {
			const bool ok = insertBarSeriesFromModel();
			Q_ASSERT_X(ok, "[Chart::onSeriesInserted]", "Error in SeriesModel. Series cannot be inserted");
			Q_UNUSED(ok);
		} break;
		case 4 :
		case 6 : {
			// a model that gets its one series after the chart was built
			if (!m_series.empty())
				return;
			const bool grid = (m_model->chartType() == 4);
			// Each look role ends in a replot of its own. The bracket holds these back, and the
			// one replot after the switch shows the finished series.
			prohibitUpdate();
			if (grid ? insertColorGridSeriesFromModel() : insertVectorFieldSeriesFromModel()) {
				// NUM_CG_ROLES is already one past the last role, whereas VF_ARROW_SCALE_FACTOR is
				// itself the last role to apply, hence the added 1.
				const int roles = grid ? int(AbstractColorGridSeriesModel::NUM_CG_ROLES)
									   : int(AbstractVectorFieldSeriesModel::VF_ARROW_SCALE_FACTOR) + 1;
				for (int role = 0; role < roles; ++role)
					onSeriesViewChanged(0, 0, role);
				updateConstructionLines();
				configureChartFormat();
			}
			allowUpdate();
		} break;
		default :
			return;
	}
	replot();
}


void Chart::onSeriesAboutToBeRemoved(int start, int end) {
	if (m_model == nullptr)
		return;
	const int type = m_model->chartType();
	if (type != 1 && type != 5 && type != 4 && type != 6)
		return;
	// a colour grid shows the model's arrays in place: it must go before they do
	if (type == 4 || type == 6) {
		// A field chart has one series at index 0, so a range that starts above it does not
		// concern the chart.
		if (m_series.empty() || start > 0)
			return;
		removeSeries(0);
		// Without the series there are no values to explain, so the colour bar goes too.
		// configureChartFormat then gives the right axis the plain look without backbone and
		// margin.
		m_rightAxisWidget->setColorBarEnabled(false);
		configureChartFormat();
		replot();
		return;
	}
	// Removal runs from the end, so that the indices still to come stay correct. For 1 to 3 it
	// removes 3, 2, 1; in rising order the former series 2 would have moved to index 1 after the
	// first step and been missed.
	for (int i = end; i >= start; --i) {
		// a series the chart could not build has no wrapper to remove
		if (i < 0 || i >= seriesCount())
			continue;
		const bool ok = removeSeries(static_cast<unsigned int>(i));
		Q_ASSERT_X(ok, "[Chart::onSeriesAboutToBeRemoved]", "Error in SeriesModel. Series cannot be removed");
		Q_UNUSED(ok);
	}
	replot();
}


// Counterpart of onSeriesChanged, which unlocks the series and loads the new data. The range is
// clipped to the existing series: with 3 series, a call for -1 to 5 locks 0 to 2.
void Chart::onSeriesAboutToBeChanged(int start, int end) {
	for (int i = qMax(start, 0); i <= end && i < seriesCount(); ++i)
		m_series[i]->lockSeries();
}


void Chart::onSeriesChanged(int start, int end) {
	// The range has to lie completely within the existing series. If it does not, no series is
	// touched and just the replot below takes place.
	if (m_model != nullptr && end < seriesCount() && start <= end && start >= 0) {
		const int type = m_model->chartType();
		AbstractLineSeriesModel * lineModel = qobject_cast<AbstractLineSeriesModel *>(m_model);
		AbstractBarSeriesModel * barModel = qobject_cast<AbstractBarSeriesModel *>(m_model);
		for (int i = start; i <= end; ++i) {
			// The data is passed to the series again even if only values changed, since the model
			// may have moved its arrays; the old pointers must not be drawn any more.
			m_series[i]->unlockSeries();
			if (type == 1 && lineModel != nullptr) {
				LineSeries * ls = qobject_cast<LineSeries *>(m_series[i].get());
				if (ls != nullptr)
					ls->setData(lineModel->seriesData(i, AbstractLineSeriesModel::LS_SERIES_SIZE).toInt(),
								lineModel->xValues(static_cast<unsigned int>(i)),
								lineModel->yValues(static_cast<unsigned int>(i)));
			}
			else if (type == 4 || type == 6) {
				// the arrays may be new: take them again, with the colours of the new range
				loadFieldData(m_series[i].get(), "[Chart::onSeriesChanged]");
				if (type == 4) {
					// CG_COLOR_MAP and the roles after it are replayed, because the range and the
					// contour settings may depend on the new values. These calls use index 0, as a
					// field chart has one series.
					for (int role = AbstractColorGridSeriesModel::CG_COLOR_MAP;
						 role < AbstractColorGridSeriesModel::NUM_CG_ROLES; ++role)
						onSeriesViewChanged(0, 0, role);
				}
				else
					updateVectorFieldColors();
			}
			else if (type == 5 && barModel != nullptr) {
				BarSeries * bs = qobject_cast<BarSeries *>(m_series[i].get());
				Q_ASSERT_X(bs != nullptr, "[Chart::onSeriesChanged]", "barSeries != nullptr");
				if (bs != nullptr) {
					try {
						bs->setData(barModel);
					}
					catch (std::exception & ex) {
						ZEP::ZEP_Message(ex.what(), ZEP::MT_ERROR, "[Chart::onSeriesChanged]", -1);
					}
				}
			}
		}
	}
	replot();
}


// *** series looks ***

void Chart::onSeriesViewChanged(int start, int end, int role) {
	// The bar and field branches below use m_series.front() without a further test, so an empty
	// list has to be turned away here.
	if (m_series.empty() || m_model == nullptr)
		return;
	switch (m_model->chartType()) {
		case 1 : {
			using L = AbstractLineSeriesModel;
			if (role < 0 || role > L::LS_BRUSH)
				return;
			for (int i = qMax(start, 0); i <= end; ++i) {
				Q_ASSERT_X(i < seriesCount(), "[Chart::onSeriesViewChanged]", "index < m_series.size()");
				if (i >= seriesCount())
					break;
				LineSeries * s = qobject_cast<LineSeries *>(m_series[i].get());
				if (s == nullptr)
					continue;
				// The title text has a role of its own as a signal, but the series needs the title
				// as a whole, so both title roles read LS_TITLE. Every other role is read under
				// its own number.
				const QVariant v = m_model->seriesData(i, role == L::LS_TITLE_TEXT ? L::LS_TITLE : role);
				switch (role) {
					case L::LS_TITLE_TEXT :
					case L::LS_TITLE :			s->setTitle(v.toString()); break;
					case L::LS_PEN :			s->setPen(v.value<QPen>()); break;
					case L::LS_PEN_WIDTH :		s->setLineWidth(v.toInt()); break;
					case L::LS_PEN_COLOR :		s->setColor(v.value<QColor>()); break;
					case L::LS_LEFT_AXIS :
						if (v.toBool())
							s->attachToLeftAxis();
						else
							s->attachToRightAxis();
						break;
					case L::LS_LINE_STYLE :		s->setType(static_cast<QwtPlotCurve::CurveStyle>(v.toInt())); break;
					case L::LS_MARKER_STYLE :	s->setMarkerStyle(v.toInt()); break;
					case L::LS_INVERTED :		s->setInverted(v.toBool()); break;
					case L::LS_FITTED :			s->setFitted(v.toBool()); break;
					case L::LS_IN_LEGEND :		s->setLegendIconVisible(v.toBool()); break;
					case L::LS_MARKER_SIZE :	s->setMarkerSize(v.toUInt()); break;
					case L::LS_MARKER_FILLED :	s->setMarkerFilled(v.toBool()); break;
					case L::LS_MARKER_COLOR :	s->setMarkerColor(v.value<QColor>()); break;
					case L::LS_BRUSH :			s->setBrush(v.value<QBrush>()); break;
					default : break;
				}
			}
		} break;

		case 5 : {
			using B = AbstractBarSeriesModel;
			Q_ASSERT_X(start == 0 && end == 0, "[Chart::onSeriesViewChanged]", "start == 0 && end == 0");
			BarSeries * s = qobject_cast<BarSeries *>(m_series.front().get());
			AbstractBarSeriesModel * model = qobject_cast<AbstractBarSeriesModel *>(m_model);
			Q_ASSERT_X(s != nullptr && model != nullptr, "[Chart::onSeriesViewChanged]", "barSeries && barModel");
			if (s == nullptr || model == nullptr)
				return;
			// the model announces a new title as role 1; both read the title of role 2
			const QVariant v = m_model->seriesData(0, role == B::BS_TITLE_TEXT ? B::BS_TITLE : role);
			switch (role) {
				case B::BS_TITLE_TEXT :
				case B::BS_TITLE :			s->setTitle(v.toString()); break;
				case B::BS_LAYOUT_POLICY :	s->setLayoutPolicy(static_cast<QwtPlotAbstractBarChart::LayoutPolicy>(v.toInt())); break;
				case B::BS_LAYOUT_HINT :	s->setLayoutHint(v.toDouble()); break;
				case B::BS_SPACING :		s->setSpacing(v.toInt()); break;
				case B::BS_MARGIN :			s->setMargin(v.toInt()); break;
				case B::BS_BASELINE :		s->setBaseline(v.toDouble()); break;
				case B::BS_CHART_STYLE :	s->setBarChartStyle(static_cast<QwtPlotMultiBarChart::ChartStyle>(v.toInt())); break;
				case B::BS_ORIENTATION :	s->setOrientation(static_cast<Qt::Orientation>(v.toInt())); break;
				case B::BS_SYMBOLS :
					for (unsigned int i = 0; i < model->yValuesCount(); ++i) {
						s->setBarPalette(i, model->valuePalette(i));
						s->setBarLineWidth(i, model->frameLineWidth(i));
						s->setBarFrameStyle(i, model->frameStyle(i));
					}
					break;
				default : break;
			}
		} break;

		case 4 :
			Q_ASSERT_X(start == 0 && end == 0, "[Chart::onSeriesViewChanged]", "start == 0 && end == 0");
			applyColorGridLook(role);
			break;

		case 6 :
			Q_ASSERT_X(start == 0 && end == 0, "[Chart::onSeriesViewChanged]", "start == 0 && end == 0");
			applyVectorFieldLook(role);
			break;

		default :
			return;
	}
	replot();
}


// Applies one role of the model to the colour grid; m_series must not be empty, which
// onSeriesViewChanged has checked. Colour map, limits, auto scaling and range all lead to
// updateColorGridColors, because the scale, the colour bar and the spectrogram have to change
// together to show the same colours for the same values.
void Chart::applyColorGridLook(int role) {
	using G = AbstractColorGridSeriesModel;
	ColorGridSeries * s = qobject_cast<ColorGridSeries *>(m_series.front().get());
	Q_ASSERT_X(s != nullptr, "[Chart::onSeriesViewChanged]", "colorGridSeries != nullptr");
	if (s == nullptr)
		return;
	const QVariant v = m_model->seriesData(0, role);
	switch (role) {
		case G::CG_COLOR_MAP :
		case G::CG_AUTO_SCALE :
		case G::CG_MINIMUM_Z :
		case G::CG_MAXIMUM_Z :
		case G::CG_Z_RANGE :
			updateColorGridColors();
			break;
		case G::CG_INTERPOLATION_MODE :
			// The interpolation mode also decides which kind of colour map is created, so the maps
			// have to be rebuilt and not just the drawing of the cells switched.
			s->setInterpolation(v.toInt() != 0);
			updateColorGridColors();
			break;
		case G::CG_DISPLAY_MODE :
			s->setDisplayMode(v.toInt());
			onAxisChanged(POS_Y1, CM::AXIS_GRID_VISIBLE);
			onAxisChanged(POS_Y2, CM::AXIS_GRID_VISIBLE);
			break;
		case G::CG_COLOR_BAR_VISIBLE :
			// The colour bar has no visibility of its own; it is part of the right axis and
			// appears and disappears with it.
			m_rightAxis.setVisible(v.toBool());
			break;
		case G::CG_CONTOUR_INTERVAL_COLOR :
			s->setContourIntervalColor(v.toBool());
			break;
		case G::CG_CONTOUR_INTERVAL :
			s->setContourInterval(v.toDouble());
			break;
		case G::CG_CONTOUR_PEN :
			// A model without a contour pen returns a value that is no QPen. The pen in use is
			// then kept, where an unchecked conversion would replace it by a default pen.
			if (v.canConvert<QPen>())
				s->setContourPen(v.value<QPen>());
			break;
		case G::CG_CONTOUR_LABEL_PLACEMENT :
			s->setLabelPlacement(v.toUInt());
			break;
		default :
			break;
	}
}


// Brings the colour map and the value range of the model to all places that show them: the right
// axis scale, the colour bar on it, the spectrogram and its value range. It reads everything from
// the model again, so it does not matter which of the colour roles changed.
void Chart::updateColorGridColors() {
	using G = AbstractColorGridSeriesModel;
	ColorGridSeries * s = qobject_cast<ColorGridSeries *>(m_series.front().get());
	if (s == nullptr)
		return;
	const QVariant mapValue = m_model->seriesData(0, G::CG_COLOR_MAP);
	const QVariant rangeValue = m_model->seriesData(0, G::CG_Z_RANGE);
	Q_ASSERT_X(mapValue.canConvert<ColorMap>() && rangeValue.canConvert<G::Range>(), "[Chart::onSeriesViewChanged]",
			   "colorMap && range");
	const ColorMap map = mapValue.value<ColorMap>();
	const G::Range range = rangeValue.value<G::Range>();
	const QwtInterval interval(range.first, range.second);
	setAxisScale(QwtPlot::yRight, range.first, range.second);
	// Interpolation mode 1 asks the creator for a map with fixed colours; any other mode gets the
	// interpolating kind. The bar and the spectrogram must use the same choice, or the bar would
	// not match the picture.
	const bool fixed = (m_model->seriesData(0, G::CG_INTERPOLATION_MODE).toInt() == 1);
	// the Qwt objects take the colour maps over
	m_rightAxisWidget->setColorMap(interval, ColorMapCreator::createColorMap(map, fixed).release());
	// This has to be a second map. The widget and the spectrogram each delete the one they were
	// given, so a shared object would be freed twice.
	s->spectrogram()->setColorMap(ColorMapCreator::createColorMap(map, fixed).release());
	// The spectrogram has no data if loading failed or has not happened yet. The range is then
	// left out here and applied when onSeriesChanged runs the colour roles again.
	if (s->spectrogram()->data() != nullptr)
		s->setZValueRange(interval);
	s->setContourInterval(m_model->seriesData(0, G::CG_CONTOUR_INTERVAL).toDouble());
	int startDist = 0;
	int endDist = 0;
	// Qwt's hint is the room the first and last labels need beyond the ends of the scale. It
	// depends on the labels of the new range, so it is asked for after setAxisScale.
	m_rightAxisWidget->getBorderDistHint(startDist, endDist);
	m_rightAxisWidget->setBorderDist(startDist, endDist);
}


void Chart::applyVectorFieldLook(int role) {
	using V = AbstractVectorFieldSeriesModel;
	VectorFieldSeries * s = qobject_cast<VectorFieldSeries *>(m_series.front().get());
	Q_ASSERT_X(s != nullptr, "[Chart::onSeriesViewChanged]", "vectorFieldSeries != nullptr");
	if (s == nullptr)
		return;
	PlotVectorField * field = s->vectorField();
	const QVariant v = m_model->seriesData(0, role);
	switch (role) {
		case V::VF_COLOR_MAP :
		case V::VF_AUTO_SCALE :
		case V::VF_MINIMUM_Z :
		case V::VF_MAXIMUM_Z :
		case V::VF_MAGNITUDE_RANGE :
		case V::VF_COLORED_ARROWS_ENABLED :
			updateVectorFieldColors();
			break;
		case V::VF_COLOR_BAR_VISIBLE :
			// The bar needs both flags: arrows of one uniform colour carry no values that a bar
			// could explain. updateVectorFieldColors applies the same condition, so the result
			// does not depend on which of the two roles arrives first.
			m_rightAxis.setVisible(v.toBool() && m_model->seriesData(0, V::VF_COLORED_ARROWS_ENABLED).toBool());
			break;
		case V::VF_RASTER_ENABLED :
			field->setRasterEnabled(v.toBool());
			break;
		case V::VF_RASTER_SIZE :
			// The model stores one number for the raster, which is used for both directions and so
			// gives square cells.
			field->setRasterSize(QSizeF(v.toDouble(), v.toDouble()));
			break;
		case V::VF_UNIFORM_ARROW_COLOR :
			field->setArrowColor(v.value<QColor>());
			break;
		case V::VF_INDICATOR_ORIGIN :
			field->setIndicatorOrigin(static_cast<VectorFieldItem::IndicatorOrigin>(v.toInt()));
			break;
		case V::VF_SLIM_ARROW :
		case V::VF_MAXIMUM_ARROW_LENGTH :
		case V::VF_MINIMUM_ARROW_LENGTH :
		case V::VF_ARROW_SCALE_FACTOR :
			// The four arrow settings can only be handed over together. Whichever of them changed,
			// all four are read from the model, so the other three keep their current values.
			field->setArrowAttributes(m_model->seriesData(0, V::VF_SLIM_ARROW).toBool(),
									  m_model->seriesData(0, V::VF_MAXIMUM_ARROW_LENGTH).toDouble(),
									  m_model->seriesData(0, V::VF_MINIMUM_ARROW_LENGTH).toDouble(),
									  m_model->seriesData(0, V::VF_ARROW_SCALE_FACTOR).toDouble());
			break;
		default :
			break;
	}
}


// Counterpart of updateColorGridColors for vector fields, with the magnitude of the vectors as the
// value. With uniform arrows it ends early: the right axis is hidden, and colour map and range are
// not touched until coloured arrows are switched on, which runs this method again.
void Chart::updateVectorFieldColors() {
	using V = AbstractVectorFieldSeriesModel;
	VectorFieldSeries * s = qobject_cast<VectorFieldSeries *>(m_series.front().get());
	if (s == nullptr)
		return;
	PlotVectorField * field = s->vectorField();
	const bool colored = m_model->seriesData(0, V::VF_COLORED_ARROWS_ENABLED).toBool();
	field->setMagnitudeMode(VectorFieldItem::MagnitudeAsColor, colored);
	m_rightAxis.setVisible(colored && m_model->seriesData(0, V::VF_COLOR_BAR_VISIBLE).toBool());
	if (!colored)
		return;
	const QVariant mapValue = m_model->seriesData(0, V::VF_COLOR_MAP);
	const QVariant rangeValue = m_model->seriesData(0, V::VF_MAGNITUDE_RANGE);
	Q_ASSERT_X(mapValue.canConvert<ColorMap>() && rangeValue.canConvert<V::Range>(), "[Chart::onSeriesViewChanged]",
			   "colorMap && range");
	const ColorMap map = mapValue.value<ColorMap>();
	const V::Range range = rangeValue.value<V::Range>();
	const QwtInterval interval(range.first, range.second);
	setAxisScale(QwtPlot::yRight, range.first, range.second);
	m_rightAxisWidget->setColorMap(interval, ColorMapCreator::createColorMap(map, false).release());
	// The field takes a unique_ptr, while the Qwt widget takes a raw pointer and deletes it
	// itself, hence the release() in the line above. Both get a map of their own.
	field->setColorMap(ColorMapCreator::createColorMap(map, false));
	s->setZValueRange(interval);
	int startDist = 0;
	int endDist = 0;
	m_rightAxisWidget->getBorderDistHint(startDist, endDist);
	m_rightAxisWidget->setBorderDist(startDist, endDist);
}


// *** chart properties ***

void Chart::removeLegendWidget() {
	// the plot deletes the legend widget it had
	insertLegend(nullptr, QwtPlot::RightLegend, -1.0);
	// The object behind this pointer is gone after the call above. onChartChanged tests m_legend
	// for null to find out which kind of legend is in use, so it must not keep the old address.
	m_legend = nullptr;
}


void Chart::deleteLegendItem() {
	m_legendItem.reset();
}


// Applies one chart role to the plot. The role says just what changed; the value is read from the
// model. Cases that leave by return either have nothing to show or have repainted in a nested
// call, while those that end with break reach the replot at the end.
void Chart::onChartChanged(int role) {
	if (m_model == nullptr)
		return;
	using A = AbstractChartModel;
	const bool legendVisible = m_model->data(A::CHART_LEGEND_VISIBLE).toBool();
	switch (role) {
		case A::CHART_TITLE_TEXT :
			setTitle(m_model->data(A::CHART_TITLE).toString());
			break;

		case A::CHART_TITLE_FONT :
			// the label's font, so that a new title text keeps it
			titleLabel()->setFont(m_model->data(A::CHART_TITLE_FONT).value<QFont>());
			break;

		case A::CHART_LEGEND_VISIBLE :
			if (legendVisible) {
				// Making the legend visible is the same as giving it a position: that role creates
				// the right kind of legend and then applies all its settings.
				onChartChanged(A::CHART_LEGEND_POSITION);
				return;
			}
			removeLegendWidget();
			deleteLegendItem();
			break;

		case A::CHART_LEGEND_POSITION : {
			if (!legendVisible)
				return;
			// Positions 0 to 3 are those of QwtPlot::LegendPosition, with the legend as a widget
			// beside the canvas. 4 is the legend drawn inside the canvas as a plot item. Anything
			// else falls back to the right side.
			int wanted = m_model->data(A::CHART_LEGEND_POSITION).toInt();
			if (wanted < 0 || wanted > 4)
				wanted = QwtPlot::RightLegend;
			const int current = (m_legendItem != nullptr) ? 4 : plotLayout()->legendPosition();
			prohibitUpdate();
			// The layout reports a legend position even when no legend exists. The pointers are
			// therefore tested as well; without that, a first legend at the position the layout
			// already names would never be created.
			if (wanted == current && (m_legend != nullptr || m_legendItem != nullptr)) {
				// keep the legend object
			}
			else if (wanted == 4) {
				// The two kinds of legend exclude each other. The old kind is removed before the
				// new one is made, so m_legend and m_legendItem are never both set by this slot.
				removeLegendWidget();
				m_legendItem.reset(new LegendItem);
				m_legendItem->attach(this);
			}
			else {
				deleteLegendItem();
				m_legend = new Legend(this, static_cast<QwtPlot::LegendPosition>(wanted));
			}
			// A newly created legend knows none of the model's settings, so all roles from the
			// alignment to the font are applied in turn. The surrounding bracket suppresses the
			// replot at the end of each nested call.
			for (int r = A::CHART_LEGEND_ALIGNMENT; r <= A::CHART_LEGEND_FONT; ++r)
				onChartChanged(r);
			allowUpdate();
		} break;

		case A::CHART_LEGEND_ALIGNMENT :
			// Only the legend inside the canvas can be aligned; a legend widget is placed by its
			// position alone.
			if (!legendVisible || m_model->data(A::CHART_LEGEND_POSITION).toInt() != 4)
				return;
			Q_ASSERT_X(m_legendItem != nullptr, "[Chart::onChartChanged]", "m_legendItem != nullptr");
			if (m_legendItem != nullptr)
				m_legendItem->setAlignment(legendAlignment(m_model->data(A::CHART_LEGEND_ALIGNMENT).toInt()));
			break;

		case A::CHART_LEGEND_HAS_FRAME :
			if (m_legendItem != nullptr)
				m_legendItem->setBorderPen(m_model->data(A::CHART_LEGEND_HAS_FRAME).toBool() ? QPen(Qt::black)
																							: QPen(Qt::NoPen));
			break;

		case A::CHART_LEGEND_ICON_STYLE :
		case A::CHART_LEGEND_ICON_WIDTH : {
			if (m_model->chartType() != 1)
				break;
			const int style = m_model->data(A::CHART_LEGEND_ICON_STYLE).toInt();
			const int width = m_model->data(A::CHART_LEGEND_ICON_WIDTH).toInt();
			// The width matters for icon style 1 alone. The other styles use a fixed square of 9
			// by 9, so a new width changes nothing for them.
			if (role == A::CHART_LEGEND_ICON_WIDTH && style != 1)
				break;
			for (const std::unique_ptr<ChartSeries> & cs : m_series) {
				LineSeries * s = qobject_cast<LineSeries *>(cs.get());
				if (s == nullptr)
					continue;
				if (role == A::CHART_LEGEND_ICON_STYLE)
					s->setLegendIconStyle(style);
				s->setLegendIconSize(style == 1 ? QSize(width, 0) : QSize(9, 9));
			}
		} break;

		case A::CHART_LEGEND_BACKGROUND_COLOR :
		case A::CHART_LEGEND_BACKGROUND_TRANSPARENCY :
			if (m_legendItem != nullptr) {
				QColor c = m_model->data(A::CHART_LEGEND_BACKGROUND_COLOR).value<QColor>();
				// Despite the name of the role, the value acts as an opacity: 1.0 gives alpha 255,
				// fully opaque, and 0 gives an invisible background. Fractions are cut off, so 0.5
				// becomes 127.
				c.setAlpha(static_cast<int>(m_model->data(A::CHART_LEGEND_BACKGROUND_TRANSPARENCY).toDouble() * 255.0));
				m_legendItem->setBackgroundBrush(QBrush(c, Qt::SolidPattern));
			}
			break;

		case A::CHART_LEGEND_OFFSET :
			// The cast also yields null when there is no legend item at all, so one test covers a
			// chart without a legend and one with a legend widget.
			if (LegendItem * item = dynamic_cast<LegendItem *>(m_legendItem.get())) {
				const QSize s = m_model->data(A::CHART_LEGEND_OFFSET).toSize();
				item->setOffsetInCanvas(Qt::Horizontal, s.width());
				item->setOffsetInCanvas(Qt::Vertical, s.height());
			}
			break;

		case A::CHART_LEGEND_MAX_COLUMNS : {
			const unsigned int columns = m_model->data(A::CHART_LEGEND_MAX_COLUMNS).toUInt();
			if (m_legend != nullptr)
				m_legend->setMaxColumns(columns);
			if (m_legendItem != nullptr)
				m_legendItem->setMaxColumns(columns);
		} break;

		case A::CHART_LEGEND_SPACING : {
			const int spacing = m_model->data(A::CHART_LEGEND_SPACING).toInt();
			if (m_legend != nullptr)
				m_legend->setSpacing(spacing);
			if (m_legendItem != nullptr)
				m_legendItem->setItemSpacing(spacing);
		} break;

		case A::CHART_LEGEND_FONT : {
			const QFont font = m_model->data(A::CHART_LEGEND_FONT).value<QFont>();
			if (m_legend != nullptr) {
				m_legend->setFont(font);
				// The entries of a legend widget are drawn from the items' QwtText titles, and a
				// font set in such a text wins over the widget font. The font is therefore stored
				// in the title of each plot item, and updateLegend passes the titles on to the
				// entries.
				for (QwtPlotItem * item : itemList()) {
					QwtText t = item->title();
					t.setFont(font);
					item->setTitle(t);
				}
				updateLegend();
			}
			if (m_legendItem != nullptr)
				m_legendItem->setFont(font);
		} break;

		case A::CHART_TRACKER_VISIBLE : {
			const bool on = m_model->data(A::CHART_TRACKER_VISIBLE).toBool();
			// Zooming and curve tracking take turns: switching the tracker on disables the zoomer,
			// and switching it off enables the zoomer again.
			m_zoomer->m_enabled = !on;
			m_curveTracker->setVisible(on);
		} break;

		case A::CHART_TRACKER_NUMBER_FORMAT : {
			const QVariant v = m_model->data(A::CHART_TRACKER_NUMBER_FORMAT);
			// The model may deliver the format as an int or as a character; 'f' arrives as 102
			// either way. Values outside 1 to 255 do not fit into a char and are replaced by 0.
			const int code = (v.userType() == QMetaType::Int) ? v.toInt() : v.toChar().unicode();
			m_curveTracker->setNumberFormat((code > 0 && code < 256) ? static_cast<char>(code) : 0);
		} break;

		case A::CHART_TRACKER_NUMBER_PRECISION :
			m_curveTracker->setNumberPrecision(m_model->data(A::CHART_TRACKER_NUMBER_PRECISION).toInt());
			break;

		case A::CHART_AXIS_Y2_TITLE_INVERTED :
			m_rightAxis.setTitleInverted(m_model->data(A::CHART_AXIS_Y2_TITLE_INVERTED).toBool());
			break;

		case A::CHART_AXIS_SCALES_INSIDE :
			updateInternalAxisConfiguration();
			break;

		case A::CHART_CONSTRUCTION_LINES_VISIBLE :
		case A::CHART_CONSTRUCTION_LINES_PEN :
			updateConstructionLines();
			break;

		case A::CHART_SHOW_CURRENT_TIME_POSITION :
		case A::CHART_CURRENT_TIME_POSITION :
			updateCurrentTimeMarker();
			break;

		default :
			break;
	}
	replot();
}


// Creates, moves or removes the vertical line at the current time; m_model must not be null. The
// line exists only while the model wants it and the x axis has a unit with the base unit second.
// An unknown unit id counts as no time unit, because the exception leaves timeUnit at false.
void Chart::updateCurrentTimeMarker() {
	const bool show = m_model->data(AbstractChartModel::CHART_SHOW_CURRENT_TIME_POSITION).toBool();
	const unsigned int unitId = m_model->axisData(POS_X, CM::AXIS_UNIT).toUInt();
	bool timeUnit = false;
	try {
		timeUnit = unitId != 0 && ZEP::Unit(unitId).base_id() == ZEP::Unit("s").base_id();
	}
	catch (std::exception &) {
	}
	if (!show || !timeUnit) {
		m_currentTimeMarker.reset();
		return;
	}
	// The marker is created once and then just moved, so frequent time changes do not attach and
	// detach plot items.
	if (m_currentTimeMarker == nullptr) {
		m_currentTimeMarker.reset(new QwtPlotMarker);
		m_currentTimeMarker->setLineStyle(QwtPlotMarker::VLine);
		m_currentTimeMarker->setLinePen(QPen(QBrush(Qt::black, Qt::SolidPattern), 2.0, Qt::SolidLine,
											 Qt::SquareCap, Qt::BevelJoin));
		m_currentTimeMarker->attach(this);
	}
	double x = m_model->data(AbstractChartModel::CHART_CURRENT_TIME_POSITION).toDouble();
	try {
		// The model gives the position in seconds, whereas the axis counts in its own unit: 7200 s
		// on a plain axis in hours become 2.
		ZEP::UnitList::instance().convert(ZEP::Unit("s"), ZEP::Unit(unitId), x);
	}
	catch (std::exception &) {
	}
	if (m_model->axisData(POS_X, CM::AXIS_DATE_TIME).toBool())
		x += static_cast<double>(m_model->axisData(POS_X, CM::AXIS_DATE_TIME_ZERO).toDateTime().toMSecsSinceEpoch());
	m_currentTimeMarker->setValue(x, 0);
}


// Inside scales and outside ticks replace each other: when the items along the canvas edges are
// shown, the ticks of the outer axes are switched off, while their labels stay. Without a model
// the ticks are outside. The call has to be repeated when an axis gets a new scale draw, which
// starts with its ticks enabled.
void Chart::updateInternalAxisConfiguration() {
	const bool inside = m_model ? m_model->data(AbstractChartModel::CHART_AXIS_SCALES_INSIDE).toBool() : false;
	for (PlotScaleItem * item : m_scaleItems)
		item->setVisible(inside);
	for (int axisId : {int(QwtPlot::xBottom), int(QwtPlot::yLeft), int(QwtPlot::yRight)})
		if (QwtScaleDraw * d = axisScaleDraw(axisId))
			d->enableComponent(QwtAbstractScaleDraw::Ticks, !inside);
	// the ticks along the right canvas edge belong to the right axis when line series use it
	const bool rightAxis = m_model != nullptr && m_model->chartType() == 1 &&
						   m_model->axisData(POS_Y2, CM::AXIS_ENABLED).toBool();
	// If line series do not use the right axis, the item at the right edge follows the left axis
	// and so mirrors its ticks.
	m_scaleItems[3]->setAxes(QwtPlot::xBottom, rightAxis ? QwtPlot::yRight : QwtPlot::yLeft);
	updateLayout();
}


// Gives canvas, palette and axes their basic look without reading the model. It has to run again
// after the colour bar was switched on or off and after a scale draw was replaced, because a new
// scale draw comes with Qwt's defaults.
void Chart::configureChartFormat() {
	if (QwtPlotCanvas * c = qobject_cast<QwtPlotCanvas *>(canvas())) {
		c->setLineWidth(1);
		c->setFrameStyle(QFrame::Box);
	}
	QPalette p;
	p.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::black, Qt::SolidPattern));
	p.setBrush(QPalette::All, QPalette::Dark, QBrush(Qt::black, Qt::SolidPattern));
	setPalette(p);
	plotLayout()->setAlignCanvasToScales(true);
	for (int axisId = 0; axisId < QwtPlot::axisCnt; ++axisId)
		plotLayout()->setCanvasMargin(0, axisId);
	for (int axisId : {int(QwtPlot::yLeft), int(QwtPlot::yRight), int(QwtPlot::xBottom)}) {
		QwtScaleWidget * w = axisWidget(axisId);
		QwtScaleDraw * d = axisScaleDraw(axisId);
		if (w == nullptr || d == nullptr)
			continue;
		const bool colorBar = w->isColorBarEnabled();
		// Beside the canvas the frame of the canvas serves as the axis line, so the backbone is
		// off and the margin is 0. An axis with a colour bar stands apart from the frame by a
		// margin of 4 and needs its own line.
		d->enableComponent(QwtAbstractScaleDraw::Backbone, colorBar);
		w->setMargin(colorBar ? 4 : 0);
		d->setTickLength(QwtScaleDiv::MinorTick, 2);
		d->setTickLength(QwtScaleDiv::MediumTick, 4);
		d->setTickLength(QwtScaleDiv::MajorTick, 6);
	}
}


// *** axis properties ***

LMP::ChartAxis * Chart::axis(ChartAxis::AxisType type) {
	// Uses the const overload, so that the mapping from type to member exists once. Casting the
	// const away is allowed because this object itself is not const here.
	return const_cast<ChartAxis *>(static_cast<const Chart *>(this)->axis(type));
}


const LMP::ChartAxis * Chart::axis(ChartAxis::AxisType type) const {
	switch (type) {
		case ChartAxis::AT_LEFT_Y :		return &m_leftAxis;
		case ChartAxis::AT_RIGHT_Y :	return &m_rightAxis;
		case ChartAxis::AT_BOTTOM_X :	return &m_bottomAxis;
		case ChartAxis::AT_TOP_X :		return &m_topAxis;
	}
	return nullptr;
}


void Chart::setYAxisWidth(int width) {
	// This is a lower limit and not a fixed width: the axis still grows when its labels need more
	// room.
	axisScaleDraw(QwtPlot::yLeft)->setMinimumExtent(width);
	updateLayout();
}


void Chart::setXAxisHeight(int height) {
	axisScaleDraw(QwtPlot::xBottom)->setMinimumExtent(height);
	updateLayout();
}


void Chart::onAxisChanged(int axisPosition, int role) {
	// Positions are 0 for x, 1 for the left and 2 for the right y axis. Other values change
	// nothing and lead to a replot at most.
	if (axisPosition < 0 || axisPosition > 2 || m_model == nullptr) {
		replot();
		return;
	}
	const AbstractChartModel::AxisPosition pos = static_cast<AbstractChartModel::AxisPosition>(axisPosition);
	ChartAxis & ax = (pos == POS_X) ? m_bottomAxis : (pos == POS_Y1 ? m_leftAxis : m_rightAxis);
	const int type = m_model->chartType();
	auto value = [this, pos](int r) { return m_model->axisData(pos, r); };

	switch (role) {
		case CM::AXIS_ENABLED :
			ax.setVisible(value(CM::AXIS_ENABLED).toBool());
			break;

		case CM::AXIS_TITLE :
		case CM::AXIS_TITLE_TEXT :
			ax.setTitle(value(CM::AXIS_TITLE).toString());
			ax.setTitleSpacing(value(CM::AXIS_TITLE_SPACING).toInt());
			break;

		case CM::AXIS_MAXIMUM :
		case CM::AXIS_MINIMUM :
		case CM::AXIS_AUTOSCALE :
			// The three roles are handled as one, because the range depends on all of them: with
			// auto scaling on, the limits of the model are ignored, otherwise both are applied
			// together.
			if (value(CM::AXIS_AUTOSCALE).toBool())
				ax.setAutoScaleEnabled(true);
			else
				ax.setMinMax(value(CM::AXIS_MINIMUM).toDouble(), value(CM::AXIS_MAXIMUM).toDouble());
			updateAxes();
			// A new range disturbs the fixed ratio of proportional axes, so the other axis is
			// fitted again. The offset is taken over only from the axis that is marked as
			// proportional.
			if (m_rescaler->isEnabled()) {
				if (value(CM::AXIS_PROPORTIONAL).toBool())
					m_rescaler->m_offset = value(CM::AXIS_MINIMUM).toDouble();
				m_rescaler->rescale();
			}
			break;

		case CM::AXIS_LOGARITHMIC : {
			if (value(CM::AXIS_DATE_TIME).toBool())
				break;
			const bool log = value(CM::AXIS_LOGARITHMIC).toBool();
			// Only line charts may have logarithmic axes. Other types get an error message and the
			// axis keeps its scale; the last branch resets a logarithmic scale that the same axis
			// object still has from an earlier line model.
			if (type == 1) {
				if (log)
					ax.setLogarithmic();
				else
					ax.setLinear();
			}
			else if (log) {
				ZEP::ZEP_Message("Cannot set logarithmic axis for colormap plot.", ZEP::MT_ERROR,
								 "[Chart::onAxisChanged]", -1);
			}
			else if (ax.isLogarithmic()) {
				// left over from a line model shown before
				ax.setLinear();
			}
		} break;

		case CM::AXIS_PROPORTIONAL : {
			if (pos == POS_Y2 || qobject_cast<AbstractColorGridSeriesModel *>(m_model) == nullptr)
				break;
			bool propX = m_model->axisData(POS_X, CM::AXIS_PROPORTIONAL).toBool();
			bool propY = m_model->axisData(POS_Y1, CM::AXIS_PROPORTIONAL).toBool();
			if (propX || propY) {
				if (propX && propY) {
					// the axis that did not change gives up its flag
					const bool adjustLeft = (pos == POS_Y1);
					// Just one axis can be proportional, and the latest change wins: if x is
					// proportional and y is switched on, pos is the left axis and x loses its
					// flag. Changing the model may lead back into this slot through its signal.
					// The rescaler is therefore set up after the call, so that the values of this
					// change are the final ones.
					m_model->setAxisData(false, adjustLeft ? POS_X : POS_Y1, CM::AXIS_PROPORTIONAL);
					m_rescaler->setAdjustingLeftAxis(adjustLeft);
				}
				else {
					m_rescaler->setAdjustingLeftAxis(propY);
				}
				m_rescaler->m_offset = value(CM::AXIS_MINIMUM).toDouble();
				m_rescaler->setEnabled(true);
				m_rescaler->rescale();
			}
			else if (m_rescaler->isEnabled()) {
				// With neither axis proportional the rescaler lets go, and the auto scale role
				// restores the range the model wants for this axis.
				m_rescaler->setEnabled(false);
				onAxisChanged(pos == POS_Y1 ? POS_Y1 : POS_X, CM::AXIS_AUTOSCALE);
			}
		} break;

		case CM::AXIS_TITLE_FONT :
			ax.setTitleFont(value(CM::AXIS_TITLE_FONT).value<QFont>());
			ax.setTitleSpacing(value(CM::AXIS_TITLE_SPACING).toInt());
			break;

		case CM::AXIS_LABEL_FONT :
			ax.setLabelFont(value(CM::AXIS_LABEL_FONT).value<QFont>());
			break;

		case CM::AXIS_LABEL_H_ALIGNMENT :
		case CM::AXIS_LABEL_V_ALIGNMENT :
			ax.setAxisLabelAlignment(value(CM::AXIS_LABEL_H_ALIGNMENT).toInt(), value(CM::AXIS_LABEL_V_ALIGNMENT).toInt());
			break;

		case CM::AXIS_LABEL_ROTATION :
			ax.setAxisLabelRotation(value(CM::AXIS_LABEL_ROTATION).toDouble());
			break;

		case CM::AXIS_MAX_MINOR_SCALE :
			ax.setAxisMaxMinor(value(CM::AXIS_MAX_MINOR_SCALE).toInt());
			break;

		case CM::AXIS_MAX_MAJOR_SCALE :
			ax.setAxisMaxMajor(value(CM::AXIS_MAX_MAJOR_SCALE).toInt());
			break;

		case CM::AXIS_UNIT : {
			const QString name = unitName(value(CM::AXIS_UNIT).toUInt());
			if (pos == POS_X)
				m_zoomer->m_xUnit = name;
			else if (pos == POS_Y1)
				m_zoomer->m_yLeftUnit = name;
			else {
				// The right axis has a unit for the zoomer only if line series can use it. In
				// field charts it carries the colour bar, whose unit is kept separately in
				// m_valueUnit, so the right unit is cleared.
				if (value(CM::AXIS_ENABLED).toBool() && type == 1)
					m_zoomer->m_yRightUnit = name;
				else
					m_zoomer->m_yRightUnit.clear();
				if (m_rescaler->isEnabled()) {
					updateAxes();
					m_rescaler->rescale();
				}
			}
			// the title may show the unit
			ax.setTitle(value(CM::AXIS_TITLE).toString());
			ax.setTitleSpacing(value(CM::AXIS_TITLE_SPACING).toInt());
		} break;

		case CM::AXIS_GRID_VISIBLE :
		case CM::AXIS_MINOR_GRID_VISIBLE :
			// Both roles set the major and the minor lines together, which keeps them consistent
			// whichever was reported. The right axis has no grid lines, so nothing happens for it.
			if (pos == POS_X) {
				m_grid->enableX(value(CM::AXIS_GRID_VISIBLE).toBool());
				m_grid->enableXMin(value(CM::AXIS_MINOR_GRID_VISIBLE).toBool());
			}
			else if (pos == POS_Y1) {
				m_grid->enableY(value(CM::AXIS_GRID_VISIBLE).toBool());
				m_grid->enableYMin(value(CM::AXIS_MINOR_GRID_VISIBLE).toBool());
			}
			break;

		// one grid with one pen per kind: the x axis' pens
		case CM::AXIS_GRID_PEN :
		case CM::AXIS_GRID_PEN_WIDTH :
		case CM::AXIS_GRID_PEN_COLOR :
			m_grid->setMajorPen(m_model->axisData(POS_X, CM::AXIS_GRID_PEN).value<QPen>());
			break;

		case CM::AXIS_MINOR_GRID_PEN :
		case CM::AXIS_MINOR_GRID_PEN_WIDTH :
		case CM::AXIS_MINOR_GRID_PEN_COLOR :
			m_grid->setMinorPen(m_model->axisData(POS_X, CM::AXIS_MINOR_GRID_PEN).value<QPen>());
			break;

		case CM::AXIS_TITLE_SPACING :
			ax.setTitleSpacing(value(CM::AXIS_TITLE_SPACING).toInt());
			break;

		case CM::AXIS_LABEL_SPACING :
			ax.setLabelSpacing(value(CM::AXIS_LABEL_SPACING).toInt());
			break;

		case CM::AXIS_DATE_TIME :
			if (pos == POS_X) {
				const bool on = value(CM::AXIS_DATE_TIME).toBool();
				// Switching replaces the scale draw of the axis and loses its look, so it is done
				// only on a real change. resetView replays this role on each build and would
				// otherwise repeat the work every time.
				if (on != m_bottomAxis.isDateTime()) {
					m_bottomAxis.setDateTime(on);
					// the new scale draw gets the chart's look and the model's formats
					configureChartFormat();
					updateInternalAxisConfiguration();
					if (on)
						m_bottomAxis.setDateTimeFormats(value(CM::AXIS_DATE_TIME_FORMATS).toStringList());
				}
			}
			break;

		case CM::AXIS_DATE_TIME_FORMATS :
			if (pos == POS_X && value(CM::AXIS_DATE_TIME).toBool()) {
				const QStringList formats = value(CM::AXIS_DATE_TIME_FORMATS).toStringList();
				// The formats are accepted as a complete set of eight; a list of any other length
				// leaves the current formats in place.
				if (formats.size() == 8)
					m_bottomAxis.setDateTimeFormats(formats);
			}
			break;

		default :
			break;
	}
	replot();
}


// *** markers ***

bool Chart::insertMarkerFromModel(unsigned int index) {
	// The same rule as for series: an index equal to the number of markers appends, a larger one
	// is refused, so m_markers matches the order of the model.
	Q_ASSERT_X(index <= m_markers.size(), "[Chart::insertMarkerFromModel]", "index <= m_markers.size()");
	AbstractCartesianChartModel * model = qobject_cast<AbstractCartesianChartModel *>(m_model);
	if (model == nullptr || index > m_markers.size())
		return false;
	std::unique_ptr<PlotMarker> marker(new PlotMarker);
	const QVariant v = model->markerData(static_cast<int>(index), CM::MARKER_PROPERTIES);
	// If the model delivers no Marker, the entry gets default properties. It is inserted all the
	// same, because a gap would shift the indices of all later markers.
	marker->setProperties(v.canConvert<Marker>() ? v.value<Marker>() : Marker());
	marker->attach(this);
	m_markers.insert(m_markers.begin() + index, std::move(marker));
	return true;
}


bool Chart::removeMarker(unsigned int index) {
	Q_ASSERT_X(index < m_markers.size(), "[Chart::removeMarker]", "index < m_markers.size()");
	if (index >= m_markers.size())
		return false;
	m_markers.erase(m_markers.begin() + index);
	return true;
}


void Chart::onMarkerInserted(unsigned int start, unsigned int end) {
	if (m_model == nullptr)
		return;
	for (unsigned int i = start; i <= end; ++i) {
		const bool ok = insertMarkerFromModel(i);
		Q_ASSERT_X(ok, "Chart::onMarkerInserted", "Error in CartesianModel. Marker cannot be inserted");
		if (!ok)
			break;
	}
	replot();
}


void Chart::onMarkerAboutToBeRemoved(unsigned int start, unsigned int end) {
	// The decrement happens in the test, so the loop runs downwards with unsigned numbers and
	// still stops at 0. For 0 to 2 the test sees 3, 2, 1 and the body gets 2, 1, 0; then 0 > 0
	// ends it. Running downwards also keeps the remaining indices valid while markers are erased.
	for (unsigned int i = end + 1; i-- > start;) {
		if (i >= m_markers.size())
			continue;
		const bool ok = removeMarker(i);
		Q_ASSERT_X(ok, "Chart::onMarkerAboutToBeRemoved", "Error in CartesianModel. Marker cannot be removed");
		Q_UNUSED(ok);
	}
	replot();
}


void Chart::onMarkerChanged(unsigned int start, unsigned int end) {
	AbstractCartesianChartModel * model = qobject_cast<AbstractCartesianChartModel *>(m_model);
	if (model != nullptr) {
		for (unsigned int i = start; i <= end && i < m_markers.size(); ++i) {
			const QVariant v = model->markerData(static_cast<int>(i), CM::MARKER_PROPERTIES);
			// Replaces all properties at once, whereas onMarkerDataChanged passes on a single
			// role.
			m_markers[i]->setProperties(v.canConvert<Marker>() ? v.value<Marker>() : Marker());
		}
	}
	replot();
}


void Chart::onMarkerDataChanged(unsigned int start, unsigned int end, int role) {
	if (m_markers.empty())
		return;
	if (m_model != nullptr) {
		for (unsigned int i = start; i <= end && i < m_markers.size(); ++i)
			m_markers[i]->setPropertyFromRole(role, m_model->markerData(static_cast<int>(i), role));
	}
	replot();
}


// *** construction lines ***

void Chart::addVerticalConstructionLine(double x, const QPen & pen) {
	std::unique_ptr<QwtPlotMarker> m(new QwtPlotMarker);
	m->setLineStyle(QwtPlotMarker::VLine);
	m->setZ(5);
	m->setXValue(x);
	// The line takes part in auto scaling, so a position outside the data widens the x axis until
	// the line is visible.
	m->setItemAttribute(QwtPlotItem::AutoScale, true);
	m->setLinePen(pen);
	m->attach(this);
	m_constructionLines.push_back(std::move(m));
}


// The markers stay owned by the chart. updateConstructionLines deletes and rebuilds them, so the
// list should be used at once and not stored.
QList<QwtPlotMarker *> Chart::constructionLineMarkers() const {
	QList<QwtPlotMarker *> markers;
	for (const std::unique_ptr<QwtPlotMarker> & m : m_constructionLines)
		markers.append(m.get());
	return markers;
}


void Chart::removeVerticalConstructionLines() {
	m_constructionLines.clear(); // each detaches as it goes
}


// Starts from scratch each time: the old lines go first, so each early return leaves a line chart
// without construction lines. It needs the series to exist and is therefore called again after a
// field series was inserted later.
void Chart::updateConstructionLines() {
	removeVerticalConstructionLines();
	if (m_series.empty() || m_model == nullptr)
		return;
	const bool visible = m_model->data(AbstractChartModel::CHART_CONSTRUCTION_LINES_VISIBLE).toBool();
	const TABULA::ConstructionLines2D * lines = m_model->constructionLines();
	switch (m_model->chartType()) {
		case 1 : {
			if (lines == nullptr || !visible || lines->emptyVertical())
				return;
			const QVariant value = m_model->data(AbstractChartModel::CHART_CONSTRUCTION_LINES_PEN);
			Q_ASSERT_X(value.canConvert<QPen>(), "[Chart::updateConstructionLines]", "value.canConvert<QPen>()");
			QPen pen = value.value<QPen>();
			for (const TABULA::ConstructionLine2D & l : lines->m_verticalLines)
				addVerticalConstructionLine(l.pos, pen);
			// The outer lines use the same pen, made 2 wider: a model pen of width 1 draws them
			// with 3.
			pen.setWidthF(pen.widthF() + 2);
			for (const TABULA::ConstructionLine2D & l : lines->m_verticalOuterLines)
				addVerticalConstructionLine(l.pos, pen);
		} break;
		case 4 :
		case 6 : {
			// colour grids and vector fields draw both directions themselves
			ColorGridSeries * grid = qobject_cast<ColorGridSeries *>(m_series.front().get());
			VectorFieldSeries * field = qobject_cast<VectorFieldSeries *>(m_series.front().get());
			Q_ASSERT_X(m_model->chartType() == 4 ? grid != nullptr : field != nullptr,
					   "[Chart::updateConstructionLines]", "colorGridSeries or vectorFieldSeries");
			// The set starts without lines and the pen without a stroke. If the lines are hidden
			// or the model has none, they are passed on like this, which removes lines the item
			// showed before.
			TABULA::ConstructionLines2D set(ZEP::Unit(1));
			QPen pen(Qt::NoPen);
			// Set when lines are to be shown but the model offers no pen; the item then keeps the
			// pen it already has instead of receiving the invisible one.
			bool keepPen = false;
			if (lines != nullptr && visible && !lines->empty()) {
				set = *lines;
				const QVariant value = m_model->data(AbstractChartModel::CHART_CONSTRUCTION_LINES_PEN);
				if (value.canConvert<QPen>())
					pen = value.value<QPen>();
				else
					keepPen = true;
			}
			if (grid != nullptr) {
				grid->spectrogram()->setConstructionLines(set);
				if (!keepPen)
					grid->spectrogram()->setConstructionLinePen(pen);
			}
			else if (field != nullptr) {
				field->vectorField()->setConstructionLines(set);
				if (!keepPen)
					field->vectorField()->setConstructionLinePen(pen);
			}
		} break;
		default :
			break;
	}
}


// *** rendering and export ***

void Chart::render(QPainter * painter, const QPointF & pos, bool upright, QwtPlotRenderer::LayoutFlag layoutFlag,
				   QwtPlotRenderer::DiscardFlags discardFlags)
{
	// Switches the plot itself to thin export pens, so the matching reset at the end is needed to
	// bring the screen look back. The curves are drawn with all their points, as data reduction is
	// off.
	prepareForVectorExport(true, false);
	QwtPlotRenderer renderer;
	renderer.setDiscardFlags(discardFlags);
	renderer.setLayoutFlag(layoutFlag, true);
	const double W = width();
	const double H = height();
	QRectF target(pos.x(), pos.y(), W, H);
	painter->save();
	// The plot is laid out with width and height exchanged and turned anticlockwise. With W = 400,
	// H = 300 and pos (50, 60), the target is x from -300 to 0 and y from 0 to 400 in the turned
	// system. On the page this covers 50 to 450 across and 60 to 360 down, the same rectangle as
	// without turning.
	if (!upright) {
		painter->translate(pos);
		painter->rotate(-90);
		target = QRectF(-H, 0, H, W);
	}
	renderer.render(this, painter, target);
	painter->restore();
	resetAfterVectorExport();
}


void Chart::setScalePenWidths(qreal width) {
	for (int axisId : {int(QwtPlot::yLeft), int(QwtPlot::yRight), int(QwtPlot::xBottom)})
		setScalePenWidth(axisScaleDraw(axisId), width);
	for (PlotScaleItem * item : m_scaleItems) {
		if (item != nullptr)
			setScalePenWidth(const_cast<QwtScaleDraw *>(item->scaleDraw()), width);
	}
}


void Chart::setCurvesFitted(bool fitted) {
	// the fitter of a line series thins out its points only while the curve is fitted
	if (qobject_cast<AbstractLineSeriesModel *>(m_model) == nullptr)
		return;
	for (const std::unique_ptr<ChartSeries> & s : m_series)
		if (LineSeries * ls = qobject_cast<LineSeries *>(s.get()))
			ls->curve()->setCurveAttribute(QwtPlotCurve::Fitted, fitted);
}


// Changes the live plot for drawing to a vector format and has to be followed by
// resetAfterVectorExport. showLegend can hide the legend inside the canvas but not force it: the
// model has to want it too. The pens are copied and changed in width alone, so colours and line
// styles stay.
void Chart::prepareForVectorExport(bool showLegend, bool dataReduction) {
	QPen major = m_grid->majorPen();
	major.setWidthF(0.5);
	m_grid->setMajorPen(major);
	QPen minor = m_grid->minorPen();
	minor.setWidthF(0.5);
	m_grid->setMinorPen(minor);

	if (m_legendItem != nullptr && m_model != nullptr) {
		m_legendItem->setVisible(showLegend && m_model->data(AbstractChartModel::CHART_LEGEND_VISIBLE).toBool());
		// The border pen is replaced only if the model wants a frame; setting it without this test
		// would draw one around a frameless legend.
		if (m_model->data(AbstractChartModel::CHART_LEGEND_HAS_FRAME).toBool()) {
			QPen p;
			p.setWidthF(0.5);
			m_legendItem->setBorderPen(p);
		}
	}
	setScalePenWidths(0.5);

	setCurvesFitted(dataReduction);

	QPalette p = palette();
	p.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
	setPalette(p);
}


// Rebuilds the screen look from the model and not from a saved state, so it gives the same result
// however often it is called. Without a model the grid pens get width 1.0.
void Chart::resetAfterVectorExport() {
	// the screen pens come from the model (it reports twice the widths), not from
	// the state before the preparation
	double major = 1.0;
	double minor = 1.0;
	if (m_model != nullptr) {
		// A reported width of 3 becomes a pen of 1.5 on the screen.
		major = m_model->axisData(POS_X, CM::AXIS_GRID_PEN_WIDTH).toDouble() / 2;
		minor = m_model->axisData(POS_X, CM::AXIS_MINOR_GRID_PEN_WIDTH).toDouble() / 2;
	}
	QPen p = m_grid->majorPen();
	p.setWidthF(major);
	m_grid->setMajorPen(p);
	p = m_grid->minorPen();
	p.setWidthF(minor);
	m_grid->setMinorPen(p);

	if (m_legendItem != nullptr && m_model != nullptr) {
		m_legendItem->setVisible(m_model->data(AbstractChartModel::CHART_LEGEND_VISIBLE).toBool());
		if (m_model->data(AbstractChartModel::CHART_LEGEND_HAS_FRAME).toBool())
			m_legendItem->setBorderPen(QPen(Qt::black));
	}
	setScalePenWidths(1.0);

	setCurvesFitted(false);

	// The export set the window colour to white; here the colour of the application's default
	// palette is put back, and the other palette roles are kept.
	const QPalette def;
	QPalette pal = palette();
	pal.setBrush(QPalette::All, QPalette::Window, QBrush(def.color(def.currentColorGroup(), QPalette::Window),
														 Qt::SolidPattern));
	setPalette(pal);
}


// A bitmap keeps the pens of the screen, so just the legend inside the canvas is affected.
// resetAfterBitmapExport has to follow, or a legend hidden for the export stays hidden.
void Chart::prepareForBitmapExport(bool showLegend) {
	if (m_legendItem != nullptr && m_model != nullptr)
		m_legendItem->setVisible(showLegend && m_model->data(AbstractChartModel::CHART_LEGEND_VISIBLE).toBool());
}


void Chart::resetAfterBitmapExport() {
	if (m_legendItem != nullptr && m_model != nullptr)
		m_legendItem->setVisible(m_model->data(AbstractChartModel::CHART_LEGEND_VISIBLE).toBool());
}


void Chart::copyToClipboardAsPixmap() {
	// The image shows the chart as it is on the screen, in its current size; none of the export
	// preparations is applied.
	const QPixmap pm = grab();
	QApplication::clipboard()->setPixmap(pm, QClipboard::Clipboard);
	QMessageBox::information(this, QString(), tr("Image has been copied to the clipboard."), QMessageBox::Ok);
}

// *** chart styles ***

namespace {

// namespace of the chart style format
const char * const STYLE_NAMESPACE = "https://morvane.org/xml/GraphonStyle";

/*! The base unit id of a unit id; false when the id is no unit. */
bool baseUnitId(const QVariant & id, unsigned int & base) {
	// Two units with the same base unit measure the same quantity, which is what
	// transferChartStyle compares. If the result is false, base keeps its old value and must not
	// be used.
	ZEP::Unit u;
	if (!unitFromId(id.toUInt(), u))
		return false;
	base = u.base_id();
	return true;
}

} // namespace


bool Chart::saveChartStyle(const QString & fileName, int * errorNumber) const {
	// Only line and colour grid models have a style that can be saved. For other models, or
	// without one, the method returns true, writes no file and leaves errorNumber untouched.
	// applyChartStyle reads the same strings "2D" and "3D" back.
	const char * chartType = nullptr;
	if (qobject_cast<const AbstractLineSeriesModel *>(m_model) != nullptr)
		chartType = "2D";
	else if (qobject_cast<const AbstractColorGridSeriesModel *>(m_model) != nullptr)
		chartType = "3D";
	else
		return true;

	TiXmlDocument doc;
	// LinkEndChild passes the ownership of each node to its parent, so the document frees the
	// whole tree at the end. The nodes created with new need no delete here.
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement("GraphonStyle");
	const std::string ns = STYLE_NAMESPACE;
	root->SetAttribute("xmlns", ns);
	root->SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
	root->SetAttribute("xmlns:ZEP", ns + "/ZEP");
	root->SetAttribute("xsi:schemaLocation", ns + " Graphon.xsd");
	root->SetAttribute("fileVersion", "1.0");
	doc.LinkEndChild(root);
	TiXmlElement * chartModel = new TiXmlElement("ChartModel");
	chartModel->SetAttribute("chartType", chartType);
	root->LinkEndChild(chartModel);
	m_model->writeXML(chartModel);
	return ZEP::saveXmlDocument(doc, fileName.toUtf8().toStdString(), errorNumber);
}


void Chart::applyChartStyle(const QString & fileName) {
	// the groups are written into the model
	if (m_model == nullptr)
		return;
	const char * const FUNC_ID = "[Project::readXML]";
	// The file is read into a separate model first. An error in the file or a cancelled dialog
	// therefore leaves the chart's own model unchanged.
	std::unique_ptr<AbstractChartModel> style;
	try {
		TiXmlDocument doc;
		if (!ZEP::loadXmlDocument(doc, fileName.toUtf8().toStdString()))
			throw ZEP::Exception(ZEP::FormatString("Error in line %1 of project file '%2':\n%3")
									 .arg(doc.ErrorRow()).arg(fileName.toStdString()).arg(doc.ErrorDesc()),
								 FUNC_ID);
		const TiXmlElement * root = doc.RootElement();
		if (root == nullptr)
			return;
		if (root->ValueStr() != "GraphonStyle")
			throw ZEP::Exception("Expected GraphonStyle as root node in XML file.", FUNC_ID);
		const TiXmlElement * chartModel = root->FirstChildElement("ChartModel");
		if (chartModel == nullptr)
			return;
		const char * chartType = chartModel->Attribute("chartType");
		if (chartType == nullptr)
			throw ZEP::Exception("Expected 'chartType' attribute in ChartModel tag.", FUNC_ID);
		// "2D" stands for a line style; any other value is read as a colour grid style. The
		// decision also tells the dialog whether to offer the line format option.
		const bool lineStyle = (std::string(chartType) == "2D");
		if (lineStyle)
			style.reset(new LineSeriesDummyModel);
		else
			style.reset(new ColorGridSeriesDummyModel);
		style->readXML(chartModel);

		// The dialog is created on first use and kept for later calls. It is a child of the chart,
		// which deletes it.
		if (m_formatDialog == nullptr)
			m_formatDialog = new ChartFormatSelectionDialog(this);
		m_formatDialog->setLineFormatOptionEnabled(lineStyle);
		// exec() runs its own event loop, so other parts of the program go on working while the
		// user chooses. That is why the model is tested a second time below.
		if (m_formatDialog->exec() != QDialog::Accepted)
			return;
		// the model may have gone while the dialog was open
		if (m_model == nullptr)
			return;
		QSet<int> groups;
		for (ChartFormatSelectionDialog::SettingsToTransfer option : m_formatDialog->selectedOptions())
			groups.insert(static_cast<int>(option));
		transferChartStyle(style.get(), groups);
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(this, QString(), tr("Error applying chart style from file"), QMessageBox::Ok);
	}
	catch (std::exception & ex) {
		ZEP::ZEP_Message(ex.what(), ZEP::MT_ERROR, "[Chart::applyChartStyle]", -1);
		QMessageBox::critical(this, QString(), tr("Error applying chart style from file"), QMessageBox::Ok);
	}
}


// Copies settings role by role; both models use the same role numbers, so the values are passed on
// without being interpreted. m_model must not be null, which applyChartStyle has checked. Of each
// group, only what is looks is copied; titles, data and units of another quantity stay as the
// chart has them.
void Chart::transferChartStyle(const LMP::AbstractChartModel * style, const QSet<int> & groups) {
	using A = AbstractChartModel;
	using S = ChartFormatSelectionDialog;
	// one replot at the end; the bracket also closes when a model setter throws
	struct UpdateBracket {
		explicit UpdateBracket(Chart * c) : chart(c) { chart->prohibitUpdate(); }
		~UpdateBracket() { chart->allowUpdate(); }
		Chart * chart;
	};
	std::unique_ptr<UpdateBracket> bracket(new UpdateBracket(this));
	if (groups.contains(S::GENERAL_SETTINGS))
		for (int role : {int(A::CHART_TITLE_FONT), int(A::CHART_AXIS_Y2_TITLE_INVERTED), int(A::CHART_AXIS_SCALES_INSIDE)})
			m_model->setData(style->data(role), role);
	if (groups.contains(S::LEGEND_SETTINGS))
		for (int role = A::CHART_LEGEND_VISIBLE; role <= A::CHART_LEGEND_FONT; ++role)
			m_model->setData(style->data(role), role);

	// The order follows the axis positions, because the index of the loop is also used as the
	// position: 0 is x, 1 the left and 2 the right y axis.
	const S::SettingsToTransfer axisGroups[3] = { S::X_AXIS_SETTINGS, S::LEFT_Y_AXIS_SETTINGS, S::RIGHT_Y_AXIS_SETTINGS };
	const bool gridChart = qobject_cast<AbstractColorGridSeriesModel *>(m_model) != nullptr;
	for (int p = 0; p < 3; ++p) {
		if (!groups.contains(axisGroups[p]))
			continue;
		const A::AxisPosition pos = static_cast<A::AxisPosition>(p);
		// The roles in this set are left out of the copy. The titles are in it for every axis,
		// since they name the chart's own data and not its look.
		QSet<int> skip = { CM::AXIS_TITLE, CM::AXIS_TITLE_TEXT };
		unsigned int styleBase = 0;
		unsigned int chartBase = 0;
		const bool styleUnit = baseUnitId(style->axisData(pos, CM::AXIS_UNIT), styleBase);
		const bool chartUnit = baseUnitId(m_model->axisData(pos, CM::AXIS_UNIT), chartBase);
		// date-time mode only for an x axis of time
		if (pos != POS_X || !styleUnit || styleBase != ZEP::Unit("s").base_id())
			skip.insert(CM::AXIS_DATE_TIME);
		// A unit is taken over only within the same quantity. If style and chart both use units of
		// time, the chart gets the style's unit; if one is a length and the other a time, the
		// chart keeps its own.
		if (!styleUnit || !chartUnit || styleBase != chartBase) {
			skip.insert(CM::AXIS_UNIT);
			// a range in another quantity means nothing on the right axis
			if (pos == POS_Y2) {
				skip.insert(CM::AXIS_MAXIMUM);
				skip.insert(CM::AXIS_MINIMUM);
			}
		}
		if (pos == POS_Y2 && !gridChart) {
			skip.insert(CM::AXIS_LOGARITHMIC);
			skip.insert(CM::AXIS_GRID_PEN_COLOR);
			skip.insert(CM::AXIS_DATE_TIME);
		}
		for (int role = 0; role < CM::NUM_AXIS_DATA_ROLES; ++role)
			if (!skip.contains(role))
				m_model->setAxisData(style->axisData(pos, role), pos, role);
	}

	if (groups.contains(S::LINE_FORMAT_SETTINGS) && qobject_cast<AbstractLineSeriesModel *>(m_model) != nullptr &&
		qobject_cast<const AbstractLineSeriesModel *>(style) != nullptr)
	{
		using L = AbstractLineSeriesModel;
		// Series are paired by index, and the shorter list decides: a style with 2 series changes
		// the first 2 of a chart with 5 and leaves the other 3 alone.
		const int n = std::min(m_model->seriesCount(), style->seriesCount());
		// The title and the choice of the y axis are not in the list, so they stay with the
		// chart's series. Width and colour of the line need no entry of their own, as LS_PEN
		// contains them.
		const int roles[] = { L::LS_PEN, L::LS_LINE_STYLE, L::LS_MARKER_STYLE, L::LS_INVERTED, L::LS_IN_LEGEND,
							  L::LS_MARKER_SIZE, L::LS_MARKER_COLOR, L::LS_MARKER_FILLED, L::LS_BRUSH };
		for (int i = 0; i < n; ++i)
			for (int role : roles)
				m_model->setSeriesData(style->seriesData(i, role), i, role);
	}

	if (groups.contains(S::COLOR_MAP_SETTINGS) && gridChart &&
		qobject_cast<const AbstractColorGridSeriesModel *>(style) != nullptr)
	{
		using G = AbstractColorGridSeriesModel;
		// The list holds settings only. The grid positions and values are left out, as copying
		// them would replace the chart's data by that of the style model.
		const int roles[] = { G::CG_COLOR_MAP, G::CG_AUTO_SCALE, G::CG_MINIMUM_Z, G::CG_MAXIMUM_Z,
							  G::CG_INTERPOLATION_MODE, G::CG_DISPLAY_MODE, G::CG_COLOR_BAR_VISIBLE,
							  G::CG_CONTOUR_INTERVAL_COLOR, G::CG_CONTOUR_INTERVAL, G::CG_CONTOUR_PEN,
							  G::CG_CONTOUR_LABEL_PLACEMENT };
		for (int role : roles)
			m_model->setSeriesData(style->seriesData(0, role), 0, role);
	}
	// The bracket has to be closed before the replot, which would otherwise still find the counter
	// above zero and do nothing.
	bracket.reset();
	replot();
}


} // namespace LMP
