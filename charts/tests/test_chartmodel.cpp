// Chart-level properties, change bracketing and the "ChartProperties" element.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QPen>
#include <QSize>

#include <Lmp_AbstractChartModel.h>

#include "ChartsTestUtils.h"

using LMP::AbstractChartModel;
using namespace charttest;

namespace {

// The smallest concrete model: series, axes and markers are empty and every attempt to set them is
// refused. What the tests observe therefore comes from the chart-level part of the base class. Its
// constructor passes no parent, so each test owns its model on the stack.
class ChartModel : public AbstractChartModel {
public:
	ChartModel() : AbstractChartModel(nullptr) {}
	int chartType() const override { return 1; }
	int seriesCount() const override { return 0; }
	QVariant seriesData(int, int) const override { return QVariant(); }
	bool setSeriesData(const QVariant &, int, int) override { return false; }
	QVariant axisData(AxisPosition, int) const override { return QVariant(); }
	bool setAxisData(const QVariant &, AxisPosition, int) override { return false; }
	int markerCount() const override { return 0; }
	QVariant markerData(int, int) const override { return QVariant(); }
	bool setMarkerData(const QVariant &, int, int) override { return false; }
};

// Lets the model write into a bare parent element and returns only the first child as text, so
// expected strings do not contain the Chart element around it.
std::string written(const ChartModel & m) {
	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	return xmlText(parent.FirstChildElement());
}

} // namespace


TEST(ChartModel, DefaultsAnswerEveryRole) {
	ChartModel m;
	EXPECT_EQ(m.data(AbstractChartModel::CHART_TITLE_TEXT).toString(), QString("Title"));
	EXPECT_EQ(m.data(AbstractChartModel::CHART_TITLE).toString(), QString("Title"));
	EXPECT_EQ(m.data(AbstractChartModel::CHART_LEGEND_POSITION).toInt(), 2);
	EXPECT_EQ(m.data(AbstractChartModel::CHART_LEGEND_ALIGNMENT).toInt(), 3);
	EXPECT_EQ(m.data(AbstractChartModel::CHART_LEGEND_OFFSET).toSize(), QSize(10, 10));
	EXPECT_EQ(m.data(AbstractChartModel::CHART_LEGEND_BACKGROUND_COLOR).value<QColor>(), QColor(Qt::white));
	EXPECT_EQ(m.data(AbstractChartModel::CHART_TRACKER_NUMBER_FORMAT), QVariant(102));
	EXPECT_TRUE(m.data(AbstractChartModel::CHART_RESERVED_FLAG).toBool());
	// Roles 0 to 24 must each have a value. The checks after the loop fix both ends of the range,
	// as 25 and -1 give an invalid QVariant.
	for (int role = 0; role <= 24; ++role)
		EXPECT_TRUE(m.data(role).isValid()) << role;
	EXPECT_FALSE(m.data(25).isValid());
	EXPECT_FALSE(m.data(-1).isValid());
}


TEST(ChartModel, SetDataAcceptsRefusesAndSignalsOnlyChanges) {
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	struct Case {
		int			role;
		QVariant	value;
		bool		accepted;
		const char *emitted;
	};
	// The cases build on each other, because all run on one model. Being accepted and being
	// signalled are separate: the second "New" returns true but emits nothing, as does the
	// transparency of 1.0, which is the default. "12" converts to a number and "wide" does not; a
	// legend position of 9 is taken without a range check, while a number format of 300 is
	// refused. NaN never equals itself, so setting it twice signals twice.
	const Case cases[] = {
		{ AbstractChartModel::CHART_TITLE, QString("New"), false, "" },
		{ AbstractChartModel::CHART_TITLE_TEXT, QString("New"), true, "chartChanged(0)" },
		{ AbstractChartModel::CHART_TITLE_TEXT, QString("New"), true, "" },
		{ AbstractChartModel::CHART_LEGEND_SPACING, QString("wide"), false, "" },
		{ AbstractChartModel::CHART_LEGEND_SPACING, QString("12"), true, "chartChanged(13)" },
		{ AbstractChartModel::CHART_LEGEND_POSITION, 9, true, "chartChanged(4)" },
		{ AbstractChartModel::CHART_LEGEND_BACKGROUND_TRANSPARENCY, QString("x"), false, "" },
		{ AbstractChartModel::CHART_LEGEND_BACKGROUND_TRANSPARENCY, 1.0, true, "" },
		{ AbstractChartModel::CHART_LEGEND_BACKGROUND_COLOR, QSize(1, 1), false, "" },
		{ AbstractChartModel::CHART_LEGEND_BACKGROUND_COLOR, QColor(Qt::red), true, "chartChanged(9)" },
		{ AbstractChartModel::CHART_CONSTRUCTION_LINES_PEN, 5, false, "" },
		{ AbstractChartModel::CHART_CONSTRUCTION_LINES_PEN, QPen(Qt::red), true, "chartChanged(21)" },
		{ AbstractChartModel::CHART_TRACKER_NUMBER_FORMAT, QChar('x'), false, "" },
		{ AbstractChartModel::CHART_TRACKER_NUMBER_FORMAT, 300, false, "" },
		{ AbstractChartModel::CHART_TRACKER_NUMBER_FORMAT, QChar('e'), true, "chartChanged(16)" },
		{ AbstractChartModel::CHART_TRACKER_NUMBER_FORMAT, QString("g"), true, "chartChanged(16)" },
		{ AbstractChartModel::CHART_LEGEND_OFFSET, QSize(10, 10), true, "" },
		{ AbstractChartModel::CHART_LEGEND_OFFSET, QSize(3, 10), true, "chartChanged(11)" },
		{ AbstractChartModel::CHART_RESERVED_FLAG, false, true, "chartChanged(22)" },
		{ AbstractChartModel::CHART_CURRENT_TIME_POSITION, NaN, true, "chartChanged(24)" },
		{ AbstractChartModel::CHART_CURRENT_TIME_POSITION, NaN, true, "chartChanged(24)" },
		{ 30, 1, true, "chartChanged(30)" },
		{ -1, 1, true, "chartChanged(-1)" },
	};
	ChartModel m;
	SignalLog log(&m);
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << "role " << c.role << " value " << c.value.toString().toStdString());
		EXPECT_EQ(m.setData(c.value, c.role), c.accepted);
		// Taking the log also empties it, so each case sees only its own signals.
		EXPECT_EQ(log.take(), c.emitted);
	}
	// Setting this role was refused in the first case; the value arrived through CHART_TITLE_TEXT,
	// from which the combined title reads its text.
	EXPECT_EQ(m.data(AbstractChartModel::CHART_TITLE).toString(), QString("New"));
	EXPECT_EQ(m.data(AbstractChartModel::CHART_LEGEND_SPACING).toInt(), 12);
	// The format was set as the string "g" but is stored as the character code.
	EXPECT_EQ(m.data(AbstractChartModel::CHART_TRACKER_NUMBER_FORMAT).toInt(), int('g'));
	// Setting role 30 returned true and emitted a signal, yet nothing was stored: unknown roles
	// are reported and then dropped.
	EXPECT_FALSE(m.data(30).isValid());
}


TEST(ChartModel, SeriesBracketsPairNewestFirst) {
	ChartModel m;
	SignalLog log(&m);
	// The calls that end a change take no arguments, so the ranges have to be remembered from the
	// matching begin. The removal opened last is closed first and reports (5,5), then the
	// insertion reports (0,2).
	m.beginInsertSeries(0, 2);
	m.beginRemoveSeries(5, 5);
	m.endRemoveSeries();
	m.endInsertSeries();
	EXPECT_EQ(log.take(), "seriesAboutToBeInserted(0,2) seriesAboutToBeRemoved(5,5) seriesRemoved(5,5) seriesInserted(0,2)");

	// an end answers the newest begin, whatever its kind
	m.beginInsertSeries(2, 3);
	// The end method chooses the signal and the remembered begin supplies only the range, so an
	// insertion closed this way is reported as seriesRemoved(2,3). Callers have to pair the kinds
	// themselves.
	m.endRemoveSeries();
	m.beginChangeSeries(1, 4);
	m.endChangeSeries();
	// Nested model changes are not merged into one: each begin and each end emits its own signal.
	m.beginChangeModel();
	m.beginChangeModel();
	m.endChangeModel();
	m.endChangeModel();
	m.beginResetModel();
	m.endResetModel();
	EXPECT_EQ(log.take(), "seriesAboutToBeInserted(2,3) seriesRemoved(2,3) seriesAboutToBeChanged(1,4) seriesChanged(1,4) "
						  "modelAboutToBeChanged() modelAboutToBeChanged() modelChanged() modelChanged() "
						  "modelAboutToBeReset() modelReset()");
}


TEST(ChartModel, ClearCachedDataResetsPropertiesAndDropsOpenBrackets) {
	ChartModel m;
	// This switch is set before the clearing to show that it is not one of the properties and
	// survives the reset.
	m.m_writeAllProperties = true;
	m.setData(QString("Changed"), AbstractChartModel::CHART_TITLE_TEXT);
	m.setData(0, AbstractChartModel::CHART_LEGEND_POSITION);

	{
		// The handler collects messages only within this block. With no change open, clearing must
		// be silent.
		CapturingMessageHandler handler;
		m.clearCachedData();
		EXPECT_TRUE(handler.m_entries.empty());
	}
	EXPECT_EQ(m.data(AbstractChartModel::CHART_TITLE_TEXT).toString(), QString("Title"));
	EXPECT_EQ(m.data(AbstractChartModel::CHART_LEGEND_POSITION).toInt(), 2);
	EXPECT_TRUE(m.m_writeAllProperties);

	SignalLog log(&m);
	// Opens a change and leaves it open, which is the state the warning is about.
	m.beginChangeSeries(1, 1);
	{
		CapturingMessageHandler handler;
		m.clearCachedData();
		ASSERT_EQ(handler.m_entries.size(), 1u);
		EXPECT_EQ(handler.m_entries[0].text, "Unbalanced changes record.");
		EXPECT_EQ(handler.m_entries[0].type, ZEP::MT_WARNING);
		EXPECT_EQ(handler.m_entries[0].functionId, "[AbstractChartModel::clearCachedData]");
		EXPECT_EQ(handler.m_entries[0].verbosity, 2);
		// The first clearing has already dropped the open record, so a second one finds nothing to
		// warn about and the count stays at one.
		m.clearCachedData();
		EXPECT_EQ(handler.m_entries.size(), 1u);
	}
	// Dropping the record does not close the change towards listeners: no seriesChanged follows,
	// and the reset of the properties emits nothing either.
	EXPECT_EQ(log.take(), "seriesAboutToBeChanged(1,1)");
}


// *** XML ***

TEST(ChartModelXml, DefaultModelWritesOnlyAnEmptyLegend) {
	ChartModel m;
	// Values equal to their defaults are left out. The Legend element is written even when it has
	// nothing to hold, which matters on reading because the construction-line settings are read
	// only together with it.
	EXPECT_EQ(written(m), "<ChartProperties><Legend /></ChartProperties>");
}


TEST(ChartModelXml, WriteAllWritesEveryElementInOrder) {
	ChartModel m;
	// With this switch on, defaults are written too, so an untouched model shows the full list of
	// elements and their order.
	m.m_writeAllProperties = true;
	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	const TiXmlElement * cp = parent.FirstChildElement("ChartProperties");
	ASSERT_NE(cp, nullptr);
	EXPECT_EQ(childNames(cp), "TitleText TitleFont AxisY2TitleInverted AxisScalesInside Legend ConstructionLinesVisible "
							  "ConstructionLinesPenWidth ConstructionLinesPenStyle ConstructionLinesPenColor "
							  "ShowCurrentTimePosition");
	const TiXmlElement * legend = cp->FirstChildElement("Legend");
	EXPECT_EQ(childNames(legend), "Position Alignment OffsetX OffsetY BackgroundTransparency BackgroundColor "
								  "IconStyle IconWidth MaxColumns Spacing Font");
	// Visibility and frame are attributes of the legend, not child elements, and so do not appear
	// in the names compared above.
	EXPECT_STREQ(legend->Attribute("visible"), "true");
	EXPECT_STREQ(legend->Attribute("hasFrame"), "true");
	// The position is written as a keyword, here for the default value 2, while the pen style
	// below is written as its number.
	EXPECT_STREQ(legend->FirstChildElement("Position")->GetText(), "Bottom");
	EXPECT_STREQ(legend->FirstChildElement("OffsetX")->GetText(), "10");
	EXPECT_STREQ(legend->FirstChildElement("BackgroundColor")->GetText(), "#ffffff");
	EXPECT_STREQ(cp->FirstChildElement("ConstructionLinesPenStyle")->GetText(), "1");
}


TEST(ChartModelXml, RoundTripKeepsValues) {
	ChartModel m;
	QFont font("DejaVu Sans", 13);
	font.setItalic(true);
	// The default text is "Title", so an empty title differs from it. It has to come back as empty
	// and must not turn into the default again.
	m.setData(QString(), AbstractChartModel::CHART_TITLE_TEXT);
	m.setData(font, AbstractChartModel::CHART_TITLE_FONT);
	m.setData(font, AbstractChartModel::CHART_LEGEND_FONT);
	m.setData(false, AbstractChartModel::CHART_LEGEND_VISIBLE);
	m.setData(false, AbstractChartModel::CHART_LEGEND_HAS_FRAME);
	m.setData(4, AbstractChartModel::CHART_LEGEND_POSITION);
	m.setData(7, AbstractChartModel::CHART_LEGEND_ALIGNMENT);
	m.setData(QSize(-3, 25), AbstractChartModel::CHART_LEGEND_OFFSET);
	// A third has no finite decimal form, so the text in the XML cannot hold it exactly; it is
	// compared with a tolerance below.
	m.setData(1.0 / 3, AbstractChartModel::CHART_LEGEND_BACKGROUND_TRANSPARENCY);
	// The alpha of 40 is there to be lost: the colour is written in the form #rrggbb, and the
	// check below expects the same colour fully opaque.
	m.setData(QColor(10, 20, 30, 40), AbstractChartModel::CHART_LEGEND_BACKGROUND_COLOR);
	m.setData(1, AbstractChartModel::CHART_LEGEND_ICON_STYLE);
	m.setData(33, AbstractChartModel::CHART_LEGEND_ICON_WIDTH);
	m.setData(3, AbstractChartModel::CHART_LEGEND_MAX_COLUMNS);
	m.setData(4, AbstractChartModel::CHART_LEGEND_SPACING);
	m.setData(true, AbstractChartModel::CHART_AXIS_Y2_TITLE_INVERTED);
	m.setData(true, AbstractChartModel::CHART_AXIS_SCALES_INSIDE);
	m.setData(false, AbstractChartModel::CHART_CONSTRUCTION_LINES_VISIBLE);
	m.setData(QPen(QBrush(QColor("#123456")), 3, Qt::DashDotLine), AbstractChartModel::CHART_CONSTRUCTION_LINES_PEN);
	m.setData(true, AbstractChartModel::CHART_SHOW_CURRENT_TIME_POSITION);

	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	// Reading goes into a new model that still has its defaults, so a value that was not written
	// or not read shows up as a difference.
	ChartModel r;
	r.setData(true, AbstractChartModel::CHART_TRACKER_VISIBLE); // not part of the element: must survive
	r.readXML(&parent);

	// Colour and transparency are not in this list because they do not come back exactly; each has
	// its own check below.
	for (int role : {0, 1, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 18, 19, 20, 21, 23})
		EXPECT_EQ(r.data(role), m.data(role)) << "role " << role;
	EXPECT_NEAR(r.data(AbstractChartModel::CHART_LEGEND_BACKGROUND_TRANSPARENCY).toDouble(), 1.0 / 3, 1e-6);
	EXPECT_EQ(r.data(AbstractChartModel::CHART_LEGEND_BACKGROUND_COLOR).value<QColor>(), QColor(10, 20, 30));
	EXPECT_TRUE(r.data(AbstractChartModel::CHART_TRACKER_VISIBLE).toBool());
	EXPECT_EQ(r.data(AbstractChartModel::CHART_TITLE).toString(), QString());
}


TEST(ChartModelXml, ReadingQuirksOfTheElement) {
	ChartModel m;
	// Moves the position away from the default of 2, so that finding 2 after the unknown keyword
	// proves that reading set it.
	m.setData(0, AbstractChartModel::CHART_LEGEND_POSITION);
	SignalLog log(&m);

	// construction-line settings are read only together with a legend
	XmlFixture noLegend("<Chart><ChartProperties><ConstructionLinesVisible>false</ConstructionLinesVisible>"
						"<TitleText>A &amp; \xC3\xA4</TitleText></ChartProperties></Chart>");
	m.readXML(noLegend.root());
	// The element says false but has no Legend, so the default of true stays. The title next to it
	// is read all the same.
	EXPECT_TRUE(m.data(AbstractChartModel::CHART_CONSTRUCTION_LINES_VISIBLE).toBool());
	EXPECT_EQ(m.data(AbstractChartModel::CHART_TITLE_TEXT).toString(), QString::fromUtf8("A & \xC3\xA4"));
	// A read is announced as one change of the whole model; the properties set on the way emit no
	// chartChanged of their own.
	EXPECT_EQ(log.take(), "modelAboutToBeChanged() modelChanged()");

	// unknown position keyword: warning and bottom; bad font and colour texts are not errors
	XmlFixture badKeyword("<Chart><ChartProperties><Legend><Position>bottom</Position><Font>Sans,10,1</Font>"
						  "<BackgroundColor>nocolor</BackgroundColor></Legend>"
						  "<ConstructionLinesVisible>false</ConstructionLinesVisible></ChartProperties></Chart>");
	{
		CapturingMessageHandler handler;
		m.readXML(badKeyword.root());
		// The keyword differs from the written form "Bottom" only in its first letter, so keywords
		// are compared with regard to case. The font and colour texts add no warning, as this is
		// the only entry.
		ASSERT_EQ(handler.m_entries.size(), 1u);
		EXPECT_EQ(handler.m_entries[0].text, "Unknown keyword for legend position in 'Position' tag: bottom. "
											 "Bottom position will be used instead.");
		EXPECT_EQ(handler.m_entries[0].type, ZEP::MT_WARNING);
		EXPECT_EQ(handler.m_entries[0].functionId, "[AbstractChartModel::readXML]");
	}
	EXPECT_EQ(m.data(AbstractChartModel::CHART_LEGEND_POSITION).toInt(), 2);
	EXPECT_EQ(m.data(AbstractChartModel::CHART_LEGEND_FONT).value<QFont>(), QFont());
	// A colour text that cannot be parsed replaces the former colour with an invalid one; it does
	// not keep the old value.
	EXPECT_FALSE(m.data(AbstractChartModel::CHART_LEGEND_BACKGROUND_COLOR).value<QColor>().isValid());
	EXPECT_FALSE(m.data(AbstractChartModel::CHART_CONSTRUCTION_LINES_VISIBLE).toBool());

	// an element without ChartProperties changes nothing but still brackets the read
	log.take();
	XmlFixture empty("<Chart><Other/></Chart>");
	m.readXML(empty.root());
	EXPECT_EQ(log.take(), "modelAboutToBeChanged() modelChanged()");
	EXPECT_EQ(m.data(AbstractChartModel::CHART_TITLE_TEXT).toString(), QString::fromUtf8("A & \xC3\xA4"));
}


TEST(ChartModelXml, BadValuesThrowWithoutModelChanged) {
	struct Case {
		const char * xml;
		const char * firstMessage;
	};
	// The cases cover a text that is no bool, empty elements, a text that is no number and a bad
	// attribute. The first message of the exception names the direct cause in each of them.
	const Case cases[] = {
		{ "<AxisScalesInside>maybe</AxisScalesInside>", "Could not convert 'maybe' into bool." },
		{ "<AxisScalesInside/>", "Missing value in 'AxisScalesInside' tag." },
		{ "<Legend><Spacing>wide</Spacing></Legend>", "Could not convert 'wide' into value." },
		{ "<Legend><Position/></Legend>", "Missing value in 'Position' tag." },
		{ "<Legend visible=\"yes\"/>", "Could not convert 'yes' into bool." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		ChartModel m;
		SignalLog log(&m);
		// The title stands before the bad element, so it has been read by the time the error is
		// thrown; the last check of the loop depends on this order.
		XmlFixture xml(std::string("<Chart><ChartProperties><TitleText>Read</TitleText>") + c.xml
					   + "</ChartProperties></Chart>");
		try {
			m.readXML(xml.root());
			ADD_FAILURE() << "no exception";
		}
		catch (ZEP::Exception & ex) {
			EXPECT_EQ(ex.messages().front().what, c.firstMessage) << messages(ex);
			// The outermost location is always the reading method, whichever conversion below it
			// failed.
			EXPECT_STREQ(ex.location(), "[AbstractChartModel::readXML]");
		}
		// The exception leaves before the change is ended, so listeners get the announcement
		// without the closing modelChanged.
		EXPECT_EQ(log.take(), "modelAboutToBeChanged()");
		// what was read before the error stays
		EXPECT_EQ(m.data(AbstractChartModel::CHART_TITLE_TEXT).toString(), QString("Read"));
	}
}
