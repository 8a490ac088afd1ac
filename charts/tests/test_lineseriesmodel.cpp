// Line series settings by role, the axis follow-up of the series side and the
// "SeriesProperties" element.

#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QDate>
#include <QPen>

#include <ZEP_Unit.h>

#include <Lmp_AbstractLineSeriesModel.h>

#include "ChartsTestUtils.h"

using LMP::AbstractLineSeriesModel;
using namespace charttest;

namespace {

/*! Adds series the way the content model does; holds no points. */
class LineModel : public AbstractLineSeriesModel {
public:
	LineModel() : AbstractLineSeriesModel(nullptr) {}
	// The settings tested here do not depend on points, so null is enough.
	const double * xValues(unsigned int) const override { return nullptr; }
	const double * yValues(unsigned int) const override { return nullptr; }

	// Mirrors an insertion of one series at the end. The record already exists between begin and
	// end, which is why the settings can be written there.
	void addSeries(const QString & title, bool left = true) {
		int n = seriesCount();
		beginInsertSeries(n, n);
		// Without blocking, each setting would announce a change of a series whose insertion is
		// not finished yet.
		blockSignals(true);
		setSeriesData(title, n, LS_TITLE_TEXT);
		setSeriesData(left, n, LS_LEFT_AXIS);
		setSeriesData(colorFromIndex(static_cast<unsigned int>(n)), n, LS_PEN_COLOR);
		setSeriesData(0, n, LS_LINE_STYLE);
		// Has to come before endInsertSeries(), or the signal of the finished insertion would be
		// swallowed too.
		blockSignals(false);
		endInsertSeries();
	}
	using AbstractLineSeriesModel::m_lineInformation;
};

// writeXML() puts further elements under the parent, so only the series element is picked out for
// comparison.
std::string seriesBlock(const LineModel & m) {
	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	return xmlText(parent.FirstChildElement("SeriesProperties"));
}

// Compares pen and brush by the parts that are written to XML. Cap and join style are not among
// them, so a difference there goes unnoticed by this function.
bool sameRecord(const AbstractLineSeriesModel::LineInformation & a, const AbstractLineSeriesModel::LineInformation & b) {
	return a.title == b.title && a.pen.width() == b.pen.width() && a.pen.style() == b.pen.style()
		&& a.pen.color() == b.pen.color() && a.leftAxis == b.leftAxis && a.lineStyle == b.lineStyle
		&& a.markerStyle == b.markerStyle && a.inverted == b.inverted && a.fitted == b.fitted
		&& a.inLegend == b.inLegend && a.markerSize == b.markerSize && a.markerFilled == b.markerFilled
		&& a.markerColor == b.markerColor && a.brush.style() == b.brush.style() && a.brush.color() == b.brush.color();
}

} // namespace


TEST(LineSeriesModel, DefaultPalette) {
	EXPECT_EQ(LMP::colorFromDefault(0), QColor(Qt::black));
	EXPECT_EQ(LMP::colorFromDefault(14), QColor(Qt::black));
	EXPECT_EQ(LMP::colorFromDefault(6).name(), "#e3e333");
	EXPECT_EQ(LMP::colorFromDefault(13).name(), "#004586");
	LineModel m;
	// The colours repeat after 14 entries: index 20 gives 20 - 14 = 6, just as 14 gives the black
	// of index 0.
	EXPECT_EQ(m.colorFromIndex(20), LMP::colorFromDefault(6));
}


TEST(LineSeriesModel, NewSeriesDefaults) {
	LineModel m;
	// Inserted without addSeries(), so what is read back are the defaults of an untouched record.
	m.beginInsertSeries(0, 0);
	m.endInsertSeries();
	ASSERT_EQ(m.seriesCount(), 1);
	QPen pen = m.seriesData(0, AbstractLineSeriesModel::LS_PEN).value<QPen>();
	EXPECT_EQ(pen.color(), QColor(Qt::black));
	EXPECT_EQ(pen.widthF(), 2.0);
	EXPECT_EQ(pen.style(), Qt::SolidLine);
	EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
	EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
	EXPECT_EQ(m.seriesData(0, AbstractLineSeriesModel::LS_TITLE).toString(), "");
	EXPECT_TRUE(m.seriesData(0, AbstractLineSeriesModel::LS_LEFT_AXIS).toBool());
	EXPECT_EQ(m.seriesData(0, AbstractLineSeriesModel::LS_MARKER_STYLE).toInt(), -1);
	EXPECT_FALSE(m.seriesData(0, AbstractLineSeriesModel::LS_INVERTED).toBool());
	EXPECT_TRUE(m.seriesData(0, AbstractLineSeriesModel::LS_IN_LEGEND).toBool());
	EXPECT_EQ(m.seriesData(0, AbstractLineSeriesModel::LS_MARKER_SIZE).toUInt(), 4u);
	EXPECT_EQ(m.seriesData(0, AbstractLineSeriesModel::LS_MARKER_COLOR).value<QColor>(), QColor(Qt::blue));
	QBrush brush = m.seriesData(0, AbstractLineSeriesModel::LS_BRUSH).value<QBrush>();
	EXPECT_EQ(brush.style(), Qt::NoBrush);
	EXPECT_EQ(brush.color(), QColor(Qt::blue));
	// Numbers that belong to no role give an invalid QVariant, not a default value.
	for (int role : {0, 16, -1})
		EXPECT_FALSE(m.seriesData(0, role).isValid()) << role;
}


TEST(LineSeriesModel, SetSeriesDataByRole) {
	LineModel m;
	m.addSeries("a");
	SignalLog log(&m);
	struct Case { int role; QVariant value; bool result; const char * signal; };
	// The cases run in order on one model, so each depends on those before it. The result tells
	// whether the value was accepted, not whether it changed: black on a black pen returns true
	// without a signal. The title text is announced even when equal. Values that do not convert,
	// such as a date for a colour or "abc" for a width, return false, while the string "5" is
	// taken as width 5, so the integer 5 after it is silent.
	const Case cases[] = {
		{AbstractLineSeriesModel::LS_TITLE,		QString("x"),		false,	""},
		{0,										5,					false,	""},
		{16,									5,					false,	""},
		{AbstractLineSeriesModel::LS_TITLE_TEXT, QString("a"),		true,	"seriesViewChanged(0,0,1)"},
		{AbstractLineSeriesModel::LS_PEN_COLOR,	QColor(Qt::black),	true,	""},
		{AbstractLineSeriesModel::LS_PEN_COLOR,	QDate(2020, 1, 1),	false,	""},
		{AbstractLineSeriesModel::LS_PEN_COLOR,	QColor(Qt::red),	true,	"seriesViewChanged(0,0,5)"},
		{AbstractLineSeriesModel::LS_PEN_WIDTH,	QString("abc"),		false,	""},
		{AbstractLineSeriesModel::LS_PEN_WIDTH,	QString("5"),		true,	"seriesViewChanged(0,0,4)"},
		{AbstractLineSeriesModel::LS_PEN_WIDTH,	5,					true,	""},
		{AbstractLineSeriesModel::LS_PEN,		QString("x"),		false,	""},
		{AbstractLineSeriesModel::LS_MARKER_SIZE, 7,				true,	"seriesViewChanged(0,0,12)"},
		{AbstractLineSeriesModel::LS_BRUSH,		QBrush(Qt::green),	true,	"seriesViewChanged(0,0,15)"},
	};
	for (const Case & c : cases) {
		EXPECT_EQ(m.setSeriesData(c.value, 0, c.role), c.result) << c.role;
		// The third number of the signal is the role that changed.
		EXPECT_EQ(log.take(), c.signal) << c.role;
	}
	EXPECT_EQ(m.seriesData(0, AbstractLineSeriesModel::LS_PEN_WIDTH).toInt(), 5);
	EXPECT_EQ(m.seriesData(0, AbstractLineSeriesModel::LS_PEN_COLOR).value<QColor>(), QColor(Qt::red));
	EXPECT_EQ(m.seriesData(0, AbstractLineSeriesModel::LS_MARKER_SIZE).toUInt(), 7u);
}


TEST(LineSeriesModel, SeriesSideSwitchesRightAxis) {
	LineModel m;
	m.addSeries("a");
	m.addSeries("b");
	m.setAxisData(ZEP::Unit("W").id(), LMP::AbstractChartModel::AXIS_Y1, LMP::AbstractCartesianChartModel::AXIS_UNIT);
	m.setAxisData(false, LMP::AbstractChartModel::AXIS_Y2, LMP::AbstractCartesianChartModel::AXIS_ENABLED);
	// Created after the setup so that only the side changes below are recorded.
	SignalLog log(&m);

	// to the right: the right axis comes on and takes the left unit
	EXPECT_TRUE(m.setSeriesData(false, 1, AbstractLineSeriesModel::LS_LEFT_AXIS));
	// The axis updates come first: the right axis is enabled (role 0), then gets its unit (role
	// 15). Views see the series change only when the axis is ready for it.
	EXPECT_EQ(log.take(), "axisChanged(2,0) axisChanged(2,15) seriesViewChanged(1,1,6)");
	EXPECT_TRUE(m.axisData(LMP::AbstractChartModel::AXIS_Y2, LMP::AbstractCartesianChartModel::AXIS_ENABLED).toBool());
	EXPECT_EQ(m.axisData(LMP::AbstractChartModel::AXIS_Y2, LMP::AbstractCartesianChartModel::AXIS_UNIT).toUInt(),
			  ZEP::Unit("W").id());

	// back to the left: all series left, so the right axis goes off
	m.setAxisData(0u, LMP::AbstractChartModel::AXIS_Y1, LMP::AbstractCartesianChartModel::AXIS_UNIT);
	// Drops the signal caused by emptying the left unit.
	log.take();
	EXPECT_TRUE(m.setSeriesData(true, 1, AbstractLineSeriesModel::LS_LEFT_AXIS));
	// The left axis has no unit now, so it takes W from the right axis, which is switched off
	// because no series is left on it. Again the series signal is last.
	EXPECT_EQ(log.take(), "axisChanged(2,0) axisChanged(1,15) seriesViewChanged(1,1,6)");
	EXPECT_FALSE(m.axisData(LMP::AbstractChartModel::AXIS_Y2, LMP::AbstractCartesianChartModel::AXIS_ENABLED).toBool());
	EXPECT_EQ(m.axisData(LMP::AbstractChartModel::AXIS_Y1, LMP::AbstractCartesianChartModel::AXIS_UNIT).toUInt(),
			  ZEP::Unit("W").id());
}


TEST(LineSeriesModel, InsertRemoveSwapClear) {
	LineModel m;
	for (const char * t : {"a", "b", "c"})
		m.addSeries(t);
	SignalLog log(&m);
	// Makes room for two records in front of b, which moves from index 1 to 3; the count goes from
	// 3 to 5.
	m.beginInsertSeries(1, 2);
	EXPECT_EQ(log.take(), "seriesAboutToBeInserted(1,2)");
	m.endInsertSeries();
	ASSERT_EQ(m.seriesCount(), 5);
	EXPECT_EQ(m.seriesData(1, AbstractLineSeriesModel::LS_TITLE).toString(), "");
	// New records get the default black, not a palette colour; the palette colours of a, b and c
	// were set by addSeries().
	EXPECT_EQ(m.seriesData(2, AbstractLineSeriesModel::LS_PEN_COLOR).value<QColor>(), QColor(Qt::black));
	EXPECT_EQ(m.seriesData(3, AbstractLineSeriesModel::LS_TITLE).toString(), "b");

	log.take();
	// Removes the two empty records, both ends included, and b returns to index 1.
	m.beginRemoveSeries(1, 2);
	EXPECT_EQ(log.take(), "seriesAboutToBeRemoved(1,2)");
	m.endRemoveSeries();
	ASSERT_EQ(m.seriesCount(), 3);
	EXPECT_EQ(m.seriesData(1, AbstractLineSeriesModel::LS_TITLE).toString(), "b");

	log.take();
	// Exchanges the whole records, so the colour moves along with the title. It sends no signal,
	// so a caller with listeners has to announce the change itself.
	m.swapSeriesData(0, 1);
	EXPECT_EQ(log.take(), "");
	EXPECT_EQ(m.seriesData(0, AbstractLineSeriesModel::LS_TITLE).toString(), "b");
	EXPECT_EQ(m.seriesData(0, AbstractLineSeriesModel::LS_PEN_COLOR).value<QColor>(), LMP::colorFromDefault(1));
	EXPECT_EQ(m.seriesData(1, AbstractLineSeriesModel::LS_PEN_COLOR).value<QColor>(), QColor(Qt::black));

	AbstractLineSeriesModel::LineInformation li;
	li.title = "z";
	// This overload takes the index first and replaces the whole record, which is announced as
	// seriesChanged and not as a view change of one role.
	m.setSeriesData(2, li);
	EXPECT_EQ(log.take(), "seriesChanged(2,2)");
	EXPECT_EQ(m.seriesData(2, AbstractLineSeriesModel::LS_TITLE).toString(), "z");

	// Also silent: the series are gone without any removal signal.
	m.clearCachedData();
	EXPECT_EQ(m.seriesCount(), 0);
	EXPECT_EQ(log.take(), "");
}


TEST(LineSeriesModelXML, WriteOnlyNonDefaults) {
	LineModel m;
	// The element is written even when there are no series.
	EXPECT_EQ(seriesBlock(m), "<SeriesProperties />");
	{
		TiXmlElement parent("Chart");
		m.writeXML(&parent);
		// The order of the child elements is fixed as well.
		EXPECT_EQ(childNames(&parent), "SeriesProperties AxisProperties ChartProperties");
	}
	m.beginInsertSeries(0, 0);
	m.endInsertSeries();
	// A series with default settings still needs its empty element, since the position in the list
	// is its index.
	EXPECT_EQ(seriesBlock(m), "<SeriesProperties><Series /></SeriesProperties>");

	m.clearCachedData();
	// An empty title, the left side and palette colour 0, which is the default black, leave
	// nothing to write.
	m.addSeries("");
	// The escapes are the UTF-8 bytes of one letter. The title, the right side and palette colour
	// 1 differ from the defaults and are written.
	m.addSeries("T\xc3\xa4", false);
	EXPECT_EQ(seriesBlock(m), "<SeriesProperties><Series />"
			  "<Series leftAxis=\"false\"><TitleText>T\xc3\xa4</TitleText><PenColor>#e41a1c</PenColor></Series>"
			  "</SeriesProperties>");

	// With this flag the defaults are written too, down to the empty title. Styles appear as their
	// Qt enum numbers, such as 1 for a solid line and 0 for no brush.
	m.m_writeAllProperties = true;
	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	const TiXmlElement * s = parent.FirstChildElement("SeriesProperties")->FirstChildElement("Series");
	EXPECT_EQ(xmlText(s), "<Series leftAxis=\"true\" inverted=\"false\" fitted=\"false\" inLegend=\"true\">"
			  "<TitleText /><LineStyle>0</LineStyle><MarkerStyle>-1</MarkerStyle><PenWidth>2</PenWidth>"
			  "<PenStyle>1</PenStyle><PenColor>#000000</PenColor><MarkerColor>#0000ff</MarkerColor>"
			  "<MarkerSize>4</MarkerSize><MarkerFilled>true</MarkerFilled><BrushStyle>0</BrushStyle>"
			  "<BrushColor>#0000ff</BrushColor></Series>");
}


TEST(LineSeriesModelXML, RoundTrip) {
	LineModel m;
	m.addSeries("first");
	m.addSeries("second", false);
	// Together with the title and the right side set above, the second record differs from the
	// default in every written field. A field lost in writing or reading would fall back to its
	// default and be noticed.
	AbstractLineSeriesModel::LineInformation li = m.m_lineInformation[1];
	li.pen = QPen(QColor("#123456"), 4, Qt::DashLine);
	li.markerStyle = 3;
	li.inverted = true;
	li.fitted = true;
	li.inLegend = false;
	li.markerSize = 9;
	li.markerFilled = false;
	li.markerColor = QColor("#abcdef");
	li.brush = QBrush(QColor("#00ff00"), Qt::Dense4Pattern);
	li.lineStyle = 2;
	m.setSeriesData(1, li);

	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	LineModel r;
	r.readXML(&parent);
	ASSERT_EQ(r.m_lineInformation.size(), 2);
	for (int i = 0; i < 2; ++i)
		EXPECT_TRUE(sameRecord(r.m_lineInformation[i], m.m_lineInformation[i])) << i;
	// The cap style is not part of the XML, so the reader has to supply it.
	EXPECT_EQ(r.m_lineInformation[1].pen.capStyle(), Qt::SquareCap);

	// reading appends to what is there
	r.readXML(&parent);
	// Two records were there and two more are read; a caller who wants to replace them has to
	// clear first.
	EXPECT_EQ(r.m_lineInformation.size(), 4);
}


TEST(LineSeriesModelXML, ReadSkipsAndFails) {
	// Other is skipped, so four children give three series. An unknown colour name is no error but
	// leaves an invalid colour, and an empty title is accepted.
	XmlFixture ok("<Chart><SeriesProperties><Series/><Other/><Series><PenColor>nocolor</PenColor></Series>"
				  "<Series inLegend=\"0\"><TitleText/><MarkerSize>12</MarkerSize></Series>"
				  "</SeriesProperties></Chart>");
	LineModel m;
	m.readXML(ok.root());
	ASSERT_EQ(m.m_lineInformation.size(), 3);
	EXPECT_FALSE(m.m_lineInformation[1].pen.color().isValid());
	EXPECT_FALSE(m.m_lineInformation[2].inLegend);
	EXPECT_EQ(m.m_lineInformation[2].markerSize, 12u);

	// Text that is no number, a flag that is no boolean and an empty number all stop the reading.
	const char * bad[] = {
		"<Series><LineStyle>x</LineStyle></Series>",
		"<Series fitted=\"yes\"/>",
		"<Series><PenWidth/></Series>",
	};
	for (const char * b : bad) {
		XmlFixture f(std::string("<Chart><SeriesProperties><Series/>") + b + "</SeriesProperties></Chart>");
		LineModel r;
		try {
			r.readXML(f.root());
			// Reached only if readXML() did not throw.
			ADD_FAILURE() << b;
		}
		catch (ZEP::Exception & ex) {
			// The last message is the general one added on the way out; at least one more before
			// it tells the details.
			EXPECT_EQ(ex.messages().back().what, "Error reading chart series.") << b;
			EXPECT_GE(ex.messages().size(), 2u);
		}
		// The valid series in front of the bad one stays in the model, and the bad one is not
		// added. A failed read is not rolled back.
		EXPECT_EQ(r.m_lineInformation.size(), 1) << b;
	}
}
