// The bar item on the plot: samples from the model, label scale draw and column symbols.

#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>

#include <qwt_plot_multi_barchart.h>
#include <qwt_column_symbol.h>

#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <Lmp_BarLabelScaleDraw.h>
#include <Lmp_BarSeries.h>
#include <Lmp_BarSeriesContentModel.h>
#include <Lmp_Chart.h>

#include "ChartWidgetTestUtils.h"
#include "ChartsTestUtils.h"

using namespace charttest;

namespace {

/*! Reaches the Qwt item the series owns. */
class TestBarSeries : public LMP::BarSeries {
public:
	using LMP::BarSeries::BarSeries;
	// The cast is unchecked and relies on m_ser holding a multi-bar chart. The series keeps
	// ownership of the item.
	const QwtPlotMultiBarChart * item() const { return static_cast<const QwtPlotMultiBarChart *>(m_ser.get()); }
};

// Looks the scale draw up afresh on each call, as the chart may get another one. The result is
// null if the bottom axis carries a different kind of draw.
LMP::BarLabelScaleDraw * labelDraw(LMP::Chart & chart) {
	return dynamic_cast<LMP::BarLabelScaleDraw *>(chart.axisScaleDraw(QwtPlot::xBottom));
}

} // namespace


TEST(BarSeries, SamplesAndLabelsFromModel) {
	LMP::Chart chart;
	TestBarSeries s(&chart, "bars");
	EXPECT_EQ(s.type(), 5);
	ASSERT_NE(labelDraw(chart), nullptr);
	EXPECT_FALSE(labelDraw(chart)->hasComponent(QwtAbstractScaleDraw::Backbone));
	EXPECT_EQ(labelDraw(chart)->labelRotation(), -90);

	LMP::BarSeriesContentModel empty;
	// A model without series and a null model are both refused by returning false, not by an
	// exception.
	EXPECT_FALSE(s.setData(&empty));
	EXPECT_FALSE(s.setData(nullptr));

	LMP::BarSeriesContentModel m;
	// One value set per label: "February" becomes sample 1 at position 1.0 with the single bar
	// value 2.
	m.setValues(QStringList{"January", "February", "March"}, {uv({1}, "W"), uv({2}, "W"), uv({3}, "W")}, "T");
	ASSERT_TRUE(s.setData(&m));
	ASSERT_EQ(s.item()->dataSize(), 3u);
	for (size_t i = 0; i < 3; ++i) {
		QwtSetSample sample = s.item()->sample(i);
		EXPECT_EQ(sample.value, static_cast<double>(i));
		ASSERT_EQ(sample.set.size(), 1);
		EXPECT_EQ(sample.set[0], i + 1.0);
	}

	// an empty model afterwards leaves the samples alone
	EXPECT_FALSE(s.setData(&empty));
	EXPECT_EQ(s.item()->dataSize(), 3u);

	const LMP::BarLabelScaleDraw * d = labelDraw(chart);
	struct Case { double value; const char * label; };
	// The axis value is rounded to the nearest label index: -0.4 gives 0, 1.5 gives 2, while -0.6
	// gives -1 and 3.0 gives 3, both outside 0..2 and so blank. 1e30 would not even fit an int
	// index.
	const Case cases[] = { {0, "January"}, {-0.4, "January"}, {1.5, "March"}, {2, "March"}, {-0.6, ""}, {3.0, ""},
						   {1e30, ""} };
	for (const Case & c : cases)
		EXPECT_EQ(d->label(c.value).text(), c.label) << c.value;
}


TEST(BarSeries, SecondItemTakesOverScaleDraw) {
	LMP::Chart chart;
	TestBarSeries first(&chart, "a");
	TestBarSeries second(&chart, "b");
	LMP::BarSeriesContentModel m;
	m.setValues(QStringList{"x", "y"}, {uv({1}, "W"), uv({2}, "W")}, "T");
	ASSERT_TRUE(first.setData(&m));
	// Labels given through the first item must show up in the draw that the axis holds after the
	// second item was built.
	EXPECT_EQ(labelDraw(chart)->m_labels, (QStringList{"x", "y"}));
}


TEST(BarSeries, ColumnSymbolsKeepOtherAttributes) {
	LMP::Chart chart;
	TestBarSeries s(&chart, "bars");
	// Setting one property of bar 2 is enough to create its symbol, with defaults for the rest.
	// Bar 0 still has none at the end.
	s.setBarLineWidth(2, 3);
	const QwtPlotMultiBarChart * item = s.item();
	const QwtColumnSymbol * sym = item->symbol(2);
	ASSERT_NE(sym, nullptr);
	EXPECT_EQ(sym->style(), QwtColumnSymbol::Box);
	EXPECT_EQ(sym->frameStyle(), QwtColumnSymbol::Plain);
	EXPECT_EQ(sym->lineWidth(), 3);
	EXPECT_TRUE(sym->palette() == QPalette());

	s.setBarColor(2, Qt::red);
	// Fetched again after each setter, because the setter may install a new symbol and leave the
	// old pointer dangling.
	sym = item->symbol(2);
	EXPECT_EQ(sym->frameStyle(), QwtColumnSymbol::Plain);
	EXPECT_EQ(sym->lineWidth(), 3);
	EXPECT_EQ(sym->palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::red));
	EXPECT_EQ(sym->palette().color(QPalette::Disabled, QPalette::Dark), QColor(Qt::black));

	// Changing the frame style must carry over the red palette set before, just as the colour
	// change above had to keep the line width of 3.
	s.setBarFrameStyle(2, QwtColumnSymbol::Raised);
	sym = item->symbol(2);
	EXPECT_EQ(sym->frameStyle(), QwtColumnSymbol::Raised);
	EXPECT_EQ(sym->palette().color(QPalette::Window), QColor(Qt::red));
	EXPECT_EQ(item->symbol(0), nullptr);
}
