// Bar settings by role, the "BarSeriesProperties" element, and the content model's
// data, unit checks and conversions.

#include <cmath>

#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QPalette>

#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <Lmp_BarSeriesContentModel.h>

#include "ChartsTestUtils.h"

using LMP::AbstractBarSeriesModel;
using LMP::AbstractCartesianChartModel;
using LMP::AbstractChartModel;
using LMP::BarSeriesContentModel;
using namespace charttest;

namespace {

// Fills the vector's public members directly, so the numbers are stored as given and no conversion
// takes place here.
ZEP::UnitVector uv(std::vector<double> values, const char * unit) {
	ZEP::UnitVector v;
	v.m_data = values;
	v.m_unit = ZEP::Unit(unit);
	return v;
}

/*! Content model with access to the stored bar settings. */
class BarModel : public BarSeriesContentModel {
public:
	using BarSeriesContentModel::m_barChartInformation;
	using BarSeriesContentModel::m_xValuesConverted;
	// The number of bar symbols follows the number of values per label, not the number of labels.
	std::size_t symbolCount() const { return m_barChartInformation.m_barSymbolInformations.size(); }
};

/*! A model with three labels of one value each, in W. */
void fillLabels(BarModel & m, const char * unit = "W") {
	// The outer list has one entry per label and the inner one a value per bar. Three sets of one
	// value therefore make three groups with a single bar, and one symbol.
	m.setValues(QStringList{"January", "February", "March"}, {uv({1}, unit), uv({2}, unit), uv({3}, unit)}, "T");
}

// Writes the whole model below a throw-away parent and returns just the bar element. That element
// has to exist, since xmlText() does not accept null.
std::string barBlock(const BarModel & m) {
	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	return xmlText(parent.FirstChildElement("BarSeriesProperties"));
}

// An axis without a unit yields 0 here.
unsigned int unitId(const AbstractChartModel & m, AbstractChartModel::AxisPosition a) {
	return m.axisData(a, AbstractCartesianChartModel::AXIS_UNIT).toUInt();
}

} // namespace


TEST(BarSeriesModel, SetSeriesDataByRole) {
	BarModel m;
	fillLabels(m);
	SignalLog log(&m);
	// The last number of an expected signal is the role, so seriesViewChanged(0,0,5) reports
	// BS_SPACING. An empty text demands that nothing was emitted.
	struct Case { int index; int role; QVariant value; bool result; const char * signal; };
	// The rows run in order on one model, so earlier rows shape later ones. A refused value must
	// leave the old one in place, while BS_LAYOUT_HINT is accepted without any signal. The last
	// row stores the 0 that converting "ab" yields, which is why the policy reads 0 and not 2
	// after the loop.
	const Case cases[] = {
		{1, AbstractBarSeriesModel::BS_LAYOUT_POLICY,	1,				false, ""},
		{0, AbstractBarSeriesModel::BS_SERIES_SIZE,		1,				false, ""},
		{0, AbstractBarSeriesModel::BS_TITLE,			QString("x"),	false, ""},
		{0, AbstractBarSeriesModel::BS_SYMBOLS,			1,				false, ""},
		{0, AbstractBarSeriesModel::BS_TITLE_TEXT,		QString("T"),	true,  "seriesViewChanged(0,0,1)"},
		{0, AbstractBarSeriesModel::BS_SPACING,			QString("ab"),	false, ""},
		{0, AbstractBarSeriesModel::BS_SPACING,			3,				true,  "seriesViewChanged(0,0,5)"},
		{0, AbstractBarSeriesModel::BS_LAYOUT_HINT,		0.5,			true,  ""},
		{0, AbstractBarSeriesModel::BS_LAYOUT_HINT,		QString("x"),	false, ""},
		{0, AbstractBarSeriesModel::BS_BASELINE,		QString("2.5"),	true,  "seriesViewChanged(0,0,7)"},
		{0, AbstractBarSeriesModel::BS_ORIENTATION,		1,				true,  "seriesViewChanged(0,0,9)"},
		{0, AbstractBarSeriesModel::BS_CHART_STYLE,		1,				true,  "seriesViewChanged(0,0,8)"},
		{0, AbstractBarSeriesModel::BS_LAYOUT_POLICY,	2,				true,  "seriesViewChanged(0,0,3)"},
		{0, AbstractBarSeriesModel::BS_LAYOUT_POLICY,	QString("ab"),	true,  "seriesViewChanged(0,0,3)"},
	};
	for (const Case & c : cases) {
		// the content model asserts index 0: ask the bar model itself for other indexes
		bool res = c.index == 0 ? m.setSeriesData(c.value, 0, c.role)
								: m.AbstractBarSeriesModel::setSeriesData(c.value, c.index, c.role);
		EXPECT_EQ(res, c.result) << c.role;
		EXPECT_EQ(log.take(), c.signal) << c.role;
	}
	EXPECT_EQ(m.seriesData(0, AbstractBarSeriesModel::BS_SPACING).toInt(), 3);
	EXPECT_EQ(m.seriesData(0, AbstractBarSeriesModel::BS_BASELINE).toDouble(), 2.5);
	EXPECT_EQ(m.seriesData(0, AbstractBarSeriesModel::BS_LAYOUT_POLICY).toInt(), 0); // unchecked conversion
	// The symbols can be neither written nor read through the role interface; the setters below
	// are the way in.
	EXPECT_FALSE(m.seriesData(0, AbstractBarSeriesModel::BS_SYMBOLS).isValid());

	// Changes to single bars are reported for the whole series with role 10, without telling which
	// bar changed.
	m.setValueColor(0, Qt::red);
	EXPECT_EQ(log.take(), "seriesViewChanged(0,0,10)");
	EXPECT_EQ(m.valueColor(0), QColor(Qt::red));
	m.setValueFrameLineWidth(0, 1); // unchanged still signals
	EXPECT_EQ(log.take(), "seriesViewChanged(0,0,10)");
	m.setValueFrameStyle(0, QwtColumnSymbol::Raised);
	EXPECT_EQ(m.frameStyle(0), QwtColumnSymbol::Raised);

	// Without data there is no series 0, so even a setting that has a default reads as an invalid
	// QVariant.
	BarModel empty;
	EXPECT_FALSE(empty.seriesData(0, AbstractBarSeriesModel::BS_SPACING).isValid());
}


TEST(BarSeriesModelXML, WriteDefaultsAndAll) {
	BarModel m;
	// Only values that differ from their defaults are written, but the element itself appears even
	// when it has no content.
	EXPECT_EQ(barBlock(m), "<BarSeriesProperties />");
	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	EXPECT_EQ(childNames(&parent), "BarSeriesProperties AxisProperties ChartProperties");

	fillLabels(m);
	// fillLabels() set the title "T", which would be written as TitleText. With the title emptied,
	// only the entry of the one bar symbol is left, and it is empty because all its settings are
	// defaults.
	m.setSeriesData(QString(), 0, AbstractBarSeriesModel::BS_TITLE_TEXT);
	EXPECT_EQ(barBlock(m), "<BarSeriesProperties><SectionProperty /></BarSeriesProperties>");
	m.setValueColor(0, Qt::red);
	// The temporary fixture lives until the end of the full expression, so the element pointer is
	// still good while childNames() runs.
	EXPECT_EQ(childNames(XmlFixture(barBlock(m)).root()->FirstChildElement("SectionProperty")), "Palette");

	// With this flag the defaults are written as well, in the fixed order checked below. The empty
	// title then appears as an element without text.
	m.m_writeAllProperties = true;
	XmlFixture all(barBlock(m));
	EXPECT_EQ(childNames(all.root()), "TitleText LayoutPolicy LayoutHint Spacing Margin BaseLine BarChartStyle "
			  "Orientation SectionProperty");
	EXPECT_EQ(childNames(all.root()->FirstChildElement("SectionProperty")), "FrameStyle LineWidth Palette");
	EXPECT_EQ(xmlText(all.root()->FirstChildElement("TitleText")), "<TitleText />");
}


TEST(BarSeriesModelXML, RoundTripAndPartialRead) {
	BarModel m;
	// Two values per label give two symbols, so bars 0 and 1 can carry different settings. The
	// bytes \xc3\xa4 are one non-ASCII letter in UTF-8 and test that the title survives the
	// encoding.
	m.setValues(QStringList{"a", "b"}, {uv({1, 2}, "W"), uv({3, 4}, "W")}, "Title \xc3\xa4");
	m.setSeriesData(20, 0, AbstractBarSeriesModel::BS_SPACING);
	m.setSeriesData(0.8, 0, AbstractBarSeriesModel::BS_LAYOUT_HINT);
	m.setSeriesData(1, 0, AbstractBarSeriesModel::BS_CHART_STYLE);
	m.setValueColor(1, QColor("#123456"));
	m.setValueFrameLineWidth(0, 3);
	m.setValueFrameStyle(1, QwtColumnSymbol::NoFrame);
	TiXmlElement parent("Chart");
	m.writeXML(&parent);

	// This model gets no values, so the two symbols it has after reading can come only from the
	// XML.
	BarModel r;
	r.clearCachedData();
	r.readXML(&parent);
	const AbstractBarSeriesModel::BarChartInformation & a = m.m_barChartInformation;
	const AbstractBarSeriesModel::BarChartInformation & b = r.m_barChartInformation;
	EXPECT_EQ(b.m_titleText, a.m_titleText);
	EXPECT_EQ(b.m_spacing, 20);
	EXPECT_EQ(b.m_layoutHint, 0.8);
	EXPECT_EQ(b.m_barChartStyle, 1);
	ASSERT_EQ(b.m_barSymbolInformations.size(), 2u);
	for (int i = 0; i < 2; ++i) {
		EXPECT_EQ(b.m_barSymbolInformations[i].m_frameStyle, a.m_barSymbolInformations[i].m_frameStyle);
		EXPECT_EQ(b.m_barSymbolInformations[i].m_lineWidth, a.m_barSymbolInformations[i].m_lineWidth);
		EXPECT_TRUE(b.m_barSymbolInformations[i].m_palette == a.m_barSymbolInformations[i].m_palette) << i;
	}

	// A second read with one single element shows the two rules of the reader: a plain setting
	// that is missing keeps its value, here the spacing of 20, while the symbol list is rebuilt
	// from the SectionProperty elements and ends up empty when there are none.
	XmlFixture only("<Chart><BarSeriesProperties><Orientation>1</Orientation></BarSeriesProperties></Chart>");
	r.readXML(only.root());
	EXPECT_EQ(r.m_barChartInformation.m_orientation, 1);
	EXPECT_EQ(r.m_barChartInformation.m_spacing, 20);
	EXPECT_TRUE(r.m_barChartInformation.m_barSymbolInformations.empty());
}


TEST(BarSeriesModelXML, ReadErrors) {
	// One fragment per kind of failure: a text that is no number, a bad number and a bad palette
	// inside a section, and an element without any text.
	const char * bad[] = {
		"<Spacing>wide</Spacing>",
		"<SectionProperty><LineWidth>x</LineWidth></SectionProperty>",
		"<SectionProperty><Palette>not a palette</Palette></SectionProperty>",
		"<Margin/>",
	};
	for (const char * b : bad) {
		XmlFixture f(std::string("<Chart><BarSeriesProperties>") + b + "</BarSeriesProperties></Chart>");
		BarModel m;
		try {
			m.readXML(f.root());
			// Reached only if the read did not throw.
			ADD_FAILURE() << b;
		}
		catch (ZEP::Exception & ex) {
			// The general message is added last, on top of the specific one, so the stack has to
			// hold at least two entries.
			EXPECT_EQ(ex.messages().back().what, "Error reading chart series.") << b;
			EXPECT_GE(ex.messages().size(), 2u) << b;
		}
	}
}


TEST(BarSeriesContentModel, InsertThenChangeSignals) {
	BarModel m;
	SignalLog log(&m);
	m.setValues(uv({1, 2}, "h"), {uv({1}, "W"), uv({2}, "W")}, "T");
	// The axes had no unit, so both take the unit of the data, reported as role 15 between the two
	// insert signals. The title follows last, as role 1.
	EXPECT_EQ(log.take(), "seriesAboutToBeInserted(0,0) axisChanged(0,15) axisChanged(1,15) seriesInserted(0,0) "
			  "seriesViewChanged(0,0,1)");
	m.setValues(uv({1, 2}, "h"), {uv({1}, "W"), uv({2}, "W")}, "T");
	// The series exists now, so the same call reports a change instead of an insertion. The units
	// already match, hence no axisChanged.
	EXPECT_EQ(log.take(), "seriesAboutToBeChanged(0,0) seriesChanged(0,0) seriesViewChanged(0,0,1)");
	EXPECT_EQ(unitId(m, AbstractChartModel::AXIS_X), ZEP::Unit("h").id());

	// an empty first set empties everything, axes included
	m.setValues(uv({1}, "h"), {uv({}, "W")}, "T");
	// The reset pair replaces the series signals, and the unit of the y axis falls back to 0.
	EXPECT_EQ(log.take(), "modelAboutToBeReset() modelReset()");
	EXPECT_EQ(m.seriesCount(), 0);
	EXPECT_EQ(unitId(m, AbstractChartModel::AXIS_Y1), 0u);
}


TEST(BarSeriesContentModel, LabelsAndSymbols) {
	BarModel m;
	fillLabels(m);
	// With text labels the x values are just the positions 0, 1 and 2.
	const double * x = m.xValues();
	EXPECT_EQ(x[0], 0);
	EXPECT_EQ(x[2], 2);
	EXPECT_EQ(m.seriesData(0, AbstractBarSeriesModel::BS_SERIES_SIZE).toUInt(), 3u);
	EXPECT_EQ(m.yValuesCount(), 1u);
	EXPECT_EQ(m.symbolCount(), 1u);
	EXPECT_EQ(unitId(m, AbstractChartModel::AXIS_Y1), ZEP::Unit("W").id()); // undefined axis took the unit

	m.setValueFrameLineWidth(0, 4);
	// Going from one bar per label to three keeps the settings of bar 0, with its width of 4, and
	// gives the new bars the default width of 1. Shrinking to two afterwards cuts off the end and
	// leaves bar 0 alone.
	m.setValues(QStringList{"a"}, {uv({1, 2, 3}, "W")}, "T");
	ASSERT_EQ(m.symbolCount(), 3u);
	EXPECT_EQ(m.frameLineWidth(0), 4);
	EXPECT_EQ(m.frameLineWidth(2), 1);
	m.setValues(QStringList{"a"}, {uv({1, 2}, "W")}, "T");
	EXPECT_EQ(m.symbolCount(), 2u);
	EXPECT_EQ(m.frameLineWidth(0), 4);

	// Drops values and symbols, whereas the labels can still be read.
	m.clear();
	EXPECT_EQ(m.xLabels(), QStringList{"a"});
	EXPECT_EQ(m.symbolCount(), 0u);
	EXPECT_EQ(m.yValuesCount(), 0u);
}


TEST(BarSeriesContentModel, UnitChecksAndConversion) {
	// The factor converts from the unit of the values to that of the axis: 1 kW is 1000 W, and 1
	// kWh/m2 is 3.6 MJ/m2. A null error means that the call must succeed. W against kWh is power
	// against energy, so it has no factor.
	struct Case { const char * axis; const char * values; double factor; const char * error; };
	const Case cases[] = {
		{"W",		"kW",		1000,	nullptr},
		{"MJ/m2",	"kWh/m2",	3.6,	nullptr},
		{"W",		"kWh",		0,		"Incompatible x units: y-value unit = kWh, y-axis unit = W"},
	};
	for (const Case & c : cases) {
		BarModel m;
		// The axis unit is set before the data. An undefined axis would simply take over the unit
		// of the values, and nothing would be converted or refused.
		m.setAxisData(ZEP::Unit(c.axis).id(), AbstractChartModel::AXIS_Y1, AbstractCartesianChartModel::AXIS_UNIT);
		try {
			m.setValues(QStringList{"a", "b"}, {uv({1}, c.values), uv({2}, c.values)}, "T");
			// Also catches the case where an expected error did not occur.
			ASSERT_EQ(c.error, nullptr) << c.values;
			EXPECT_NEAR(m.yValues(0)[0], c.factor, 1e-9) << c.values;
			EXPECT_NEAR(m.yValues(1)[0], 2 * c.factor, 1e-9) << c.values;
		}
		catch (ZEP::Exception & ex) {
			ASSERT_NE(c.error, nullptr) << c.values;
			EXPECT_EQ(messages(ex), c.error);
			// The unit check has to come before anything is stored: after a refusal the model is
			// as empty as it was.
			EXPECT_EQ(m.seriesCount(), 0);
			EXPECT_TRUE(m.xLabels().isEmpty());
		}
	}

	BarModel m;
	// The y unit causes no conflict here, since that axis is still undefined, so the message must
	// come from the x check.
	m.setAxisData(ZEP::Unit("s").id(), AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_UNIT);
	try {
		m.setValues(uv({1}, "W"), {uv({1}, "W")}, "T");
		ADD_FAILURE();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(messages(ex), "Incompatible x units: x-value unit = W, x-axis unit = s");
	}
}


TEST(BarSeriesContentModel, AxisUnitChangeConvertsDataAndRange) {
	BarModel m;
	SignalLog log(&m);
	// an empty model stores the value but reports nothing
	EXPECT_FALSE(m.setAxisData(false, AbstractChartModel::AXIS_Y1, AbstractCartesianChartModel::AXIS_AUTOSCALE));
	EXPECT_FALSE(m.axisData(AbstractChartModel::AXIS_Y1, AbstractCartesianChartModel::AXIS_AUTOSCALE).toBool());
	EXPECT_EQ(log.take(), "");
	EXPECT_FALSE(m.setAxisData(true, AbstractChartModel::AXIS_Y2, AbstractCartesianChartModel::AXIS_AUTOSCALE));
	EXPECT_TRUE(m.axisData(AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_ENABLED).toBool());
	// The false returned for AXIS_Y2 does not stem from the empty model alone: this axis cannot be
	// read either.
	EXPECT_FALSE(m.axisData(AbstractChartModel::AXIS_Y2, AbstractCartesianChartModel::AXIS_ENABLED).isValid());

	// The range is given in the unit of the axis, 0 to 2000 W, so that it has to shrink to 0 to 2
	// kW along with the data.
	m.setAxisData(ZEP::Unit("W").id(), AbstractChartModel::AXIS_Y1, AbstractCartesianChartModel::AXIS_UNIT);
	m.setAxisData(0.0, AbstractChartModel::AXIS_Y1, AbstractCartesianChartModel::AXIS_MINIMUM);
	m.setAxisData(2000.0, AbstractChartModel::AXIS_Y1, AbstractCartesianChartModel::AXIS_MAXIMUM);
	fillLabels(m);
	// Discards the signals of the set-up, so the next check sees only the change of unit.
	log.take();

	EXPECT_TRUE(m.setAxisData(ZEP::Unit("kW").id(), AbstractChartModel::AXIS_Y1, AbstractCartesianChartModel::AXIS_UNIT));
	EXPECT_EQ(log.take(), "axisChanged(1,4) axisChanged(1,3) axisChanged(1,15)"); // the range is set again, minimum first
	// The third value, 3 W, is now 0.003 kW: the stored y values themselves are converted.
	EXPECT_NEAR(m.yValues(2)[0], 0.003, 1e-12);
	EXPECT_NEAR(m.axisData(AbstractChartModel::AXIS_Y1, AbstractCartesianChartModel::AXIS_MAXIMUM).toDouble(), 2, 1e-12);
	EXPECT_EQ(m.axisData(AbstractChartModel::AXIS_Y1, AbstractCartesianChartModel::AXIS_MINIMUM).toDouble(), 0);

	// an unrelated unit stays stored but is refused
	EXPECT_FALSE(m.setAxisData(ZEP::Unit("m").id(), AbstractChartModel::AXIS_Y1, AbstractCartesianChartModel::AXIS_UNIT));
	EXPECT_EQ(log.take(), "");
	// After the refused unit the values are still the ones in kW.
	EXPECT_NEAR(m.yValues(2)[0], 0.003, 1e-12);

	// other roles are simply passed on
	EXPECT_TRUE(m.setAxisData(-0.5, AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_MINIMUM));
	EXPECT_EQ(log.take(), "axisChanged(0,4)");
}


TEST(BarSeriesContentModel, XConversionAndDateTimeAxis) {
	BarModel m;
	m.setAxisData(ZEP::Unit("h").id(), AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_UNIT);
	m.setAxisData(false, AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_AUTOSCALE);
	m.setAxisData(1.0, AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_MINIMUM);
	m.setAxisData(2.0, AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_MAXIMUM);
	m.setValues(uv({60, 120}, "min"), {uv({1}, "W"), uv({2}, "W")}, "T");
	EXPECT_EQ(m.xValues()[1], 120); // as given
	// The model keeps two sets of x values: the given ones, in minutes, and a copy in the unit of
	// the axis, where 120 min are 2 h.
	EXPECT_NEAR(m.m_xValuesConverted.m_data[1], 2, 1e-12);

	// new x-axis unit: converted copy and fixed range follow
	EXPECT_TRUE(m.setAxisData(ZEP::Unit("s").id(), AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_UNIT));
	// 120 min are 7200 s, computed for the copy only.
	EXPECT_NEAR(m.m_xValuesConverted.m_data[1], 7200, 1e-9);
	EXPECT_NEAR(m.axisData(AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_MAXIMUM).toDouble(), 120, 1e-9);

	// date-time axis: milliseconds after the axis' zero instant
	QDateTime zero(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
	// The zero instant is set first, so switching to date-time can already use it for the
	// conversion.
	m.setAxisData(zero, AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_DATE_TIME_ZERO);
	EXPECT_TRUE(m.setAxisData(true, AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_DATE_TIME));
	// 60 min are 3600e3 ms, added to the zero instant. Doubles near 1.6e12 are coarser than the
	// other values here, hence the wider tolerance.
	EXPECT_NEAR(m.m_xValuesConverted.m_data[0], zero.toMSecsSinceEpoch() + 3600e3, 1e-3);
}
