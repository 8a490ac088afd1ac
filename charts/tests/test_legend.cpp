/*
 * Checks the chart legend, its item and the plot marker against real Qwt plots. The legend tests
 * attach curves, call updateLegend() so that the plot creates the entries, and then read the
 * labels back from the layout of the legend's contents widget. The marker tests fill a marker from
 * one property record and then change single fields by role, checking that the other fields
 * survive. Geometry and deferred deletion need events to be processed before they can be checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QPointer>

#include <qwt_legend_label.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include <Lmp_AbstractCartesianChartModel.h>
#include <Lmp_Legend.h>
#include <Lmp_LegendItem.h>
#include <Lmp_PlotMarker.h>

namespace {

// Returns the labels in layout order, skipping other layout items; without a layout the list is
// empty.
QList<QwtLegendLabel*> labels(LMP::Legend * l) {
	QList<QwtLegendLabel*> res;
	QLayout * lay = l->contentsWidget()->layout();
	for (int i = 0; lay && i < lay->count(); ++i)
		if (QwtLegendLabel * lab = qobject_cast<QwtLegendLabel*>(lay->itemAt(i)->widget()))
			res << lab;
	return res;
}

} // namespace


TEST(Legend, SpacingAppliesToExistingAndNewEntries) {
	QwtPlot plot;
	// The constructor installs the legend in the plot, so no insertLegend() call follows.
	LMP::Legend * legend = new LMP::Legend(&plot, QwtPlot::RightLegend);
	EXPECT_EQ(plot.legend(), legend);
	QwtPlotCurve * a = new QwtPlotCurve("a");
	a->attach(&plot);
	plot.updateLegend();
	ASSERT_EQ(labels(legend).size(), 1);
	EXPECT_EQ(labels(legend)[0]->spacing(), 5);
	// Set between the two curves, so the label of a already exists and has to change from 5 to 12,
	// while b gets 12 on creation.
	legend->setSpacing(12);
	QwtPlotCurve * b = new QwtPlotCurve("b");
	b->attach(&plot);
	plot.updateLegend();
	ASSERT_EQ(labels(legend).size(), 2);
	for (QwtLegendLabel * l : labels(legend))
		EXPECT_EQ(l->spacing(), 12);
}


TEST(Legend, SecondLegendReplacesFirst) {
	QwtPlot plot;
	// QPointer turns null when the object is destroyed, which makes the deletion of the first
	// legend visible.
	QPointer<LMP::Legend> first = new LMP::Legend(&plot, QwtPlot::RightLegend);
	LMP::Legend * second = new LMP::Legend(&plot, QwtPlot::BottomLegend);
	EXPECT_EQ(plot.legend(), second);
	// No event loop runs here, so an object released with deleteLater() would stay alive without
	// this call.
	QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(first.isNull());
}


TEST(Legend, MaxColumnsOneStacksEntries) {
	QwtPlot plot;
	LMP::Legend * legend = new LMP::Legend(&plot, QwtPlot::BottomLegend);
	legend->setMaxColumns(1);
	for (const char * t : { "a", "b", "c" })
		(new QwtPlotCurve(t))->attach(&plot);
	plot.updateLegend();
	// Label positions are meaningful only after the plot has a size, is shown and has handled its
	// layout events.
	plot.resize(600, 400);
	plot.show();
	QApplication::processEvents();
	const QList<QwtLegendLabel*> l = labels(legend);
	ASSERT_EQ(l.size(), 3);
	// One column means equal x positions and growing y positions.
	EXPECT_EQ(l[0]->geometry().x(), l[1]->geometry().x());
	EXPECT_LT(l[0]->geometry().y(), l[1]->geometry().y());
	EXPECT_LT(l[1]->geometry().y(), l[2]->geometry().y());
}


TEST(LegendItem, MarginIsFour) {
	LMP::LegendItem item;
	EXPECT_EQ(item.margin(), 4);
}


TEST(PlotMarker, DefaultMarkerProperties) {
	LMP::PlotMarker pm;
	pm.setProperties(LMP::Marker());
	EXPECT_EQ(pm.lineStyle(), QwtPlotMarker::VLine);
	EXPECT_DOUBLE_EQ(pm.xValue(), 0);
	EXPECT_EQ(pm.xAxis(), QwtPlot::xBottom);
	EXPECT_EQ(pm.yAxis(), QwtPlot::yLeft);
	EXPECT_EQ(pm.labelAlignment(), Qt::AlignLeft | Qt::AlignBottom);
	EXPECT_EQ(pm.labelOrientation(), Qt::Vertical);
	EXPECT_EQ(pm.spacing(), 8);
	EXPECT_DOUBLE_EQ(pm.z(), 90);
}


TEST(PlotMarker, RoleUpdatesChangeOneField) {
	using M = LMP::AbstractCartesianChartModel;
	// The starting record has an unusual font and pen, so a role update that resets them is
	// noticed.
	LMP::Marker m;
	m.m_label = "old";
	m.m_labelFont = QFont("DejaVu Sans", 17);
	m.m_pen = QPen(QColor(Qt::red), 3, Qt::DashLine);
	LMP::PlotMarker pm;
	pm.setProperties(m);
	EXPECT_EQ(pm.label().font().pointSize(), 17);

	// aliases behave like their main roles
	pm.setPropertyFromRole(M::MARKER_X_POS_ALT, 4.5);
	EXPECT_DOUBLE_EQ(pm.xValue(), 4.5);
	pm.setPropertyFromRole(M::MARKER_LABEL_ALIGNMENT_ALT, int(Qt::AlignRight | Qt::AlignTop));
	EXPECT_EQ(pm.labelAlignment(), Qt::AlignRight | Qt::AlignTop);

	pm.setPropertyFromRole(M::MARKER_LABEL, QString("new"));
	EXPECT_EQ(pm.label().text(), QString("new"));
	// The label set by role carries no font of its own; the 17 point font is not taken over, and
	// the font role below sets one without losing the text.
	EXPECT_FALSE(pm.label().testPaintAttribute(QwtText::PaintUsingTextFont));
	pm.setPropertyFromRole(M::MARKER_LABEL_FONT, QFont("DejaVu Sans", 11));
	EXPECT_EQ(pm.label().text(), QString("new"));
	EXPECT_EQ(pm.label().font().pointSize(), 11);

	// Only the width changes; red and the dash pattern stay. The colour update after it keeps
	// width 5 in the same way.
	pm.setPropertyFromRole(M::MARKER_PEN_WIDTH, 5);
	EXPECT_EQ(pm.linePen(), QPen(QColor(Qt::red), 5, Qt::DashLine));
	pm.setPropertyFromRole(M::MARKER_PEN_COLOR, QColor(Qt::blue));
	EXPECT_EQ(pm.linePen(), QPen(QColor(Qt::blue), 5, Qt::DashLine));

	// Roles without a marker field are ignored, so 99 must not show up in position or z value.
	for (int role : { 0, 17 })
		pm.setPropertyFromRole(role, 99);
	EXPECT_DOUBLE_EQ(pm.xValue(), 4.5);
	EXPECT_DOUBLE_EQ(pm.z(), 90);
}
