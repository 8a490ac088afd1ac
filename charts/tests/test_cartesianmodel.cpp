// Axes and markers of the cartesian chart model and their XML elements.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPen>
#include <QStringList>

#include <ZEP_Unit.h>

#include <Lmp_AbstractCartesianChartModel.h>
#include <Lmp_DateScaleDraw.h>

#include "ChartsTestUtils.h"

using LMP::AbstractChartModel;
using LMP::AbstractCartesianChartModel;
using namespace charttest;

namespace {

// The smallest concrete cartesian model: it fills in the series functions with stubs that hold
// nothing. What the tests see, from defaults and signals to XML, therefore comes from the base
// class and concerns only the chart, its axes and its markers.
class CartesianModel : public AbstractCartesianChartModel {
public:
	CartesianModel() : AbstractCartesianChartModel(nullptr) {}
	int chartType() const override { return 1; }
	int seriesCount() const override { return 0; }
	QVariant seriesData(int, int) const override { return QVariant(); }
	bool setSeriesData(const QVariant &, int, int) override { return false; }
};

// Their values 0, 1 and 2 reappear as the first number of axisChanged and as the index attribute
// in the XML.
const AbstractChartModel::AxisPosition X = AbstractChartModel::AXIS_X;
const AbstractChartModel::AxisPosition Y1 = AbstractChartModel::AXIS_Y1;
const AbstractChartModel::AxisPosition Y2 = AbstractChartModel::AXIS_Y2;

// The members not set here keep the defaults of LMP::Marker.
LMP::Marker marker(double x, const char * label) {
	LMP::Marker m;
	m.m_xPos = x;
	m.m_label = label;
	return m;
}

} // namespace


TEST(CartesianModel, NewModelHasPerAxisDefaults) {
	CartesianModel m;
	struct Expected { AbstractChartModel::AxisPosition pos; bool enabled; int h; int v; };
	// The three axes differ in their label alignments, and only the second y axis starts disabled.
	for (const Expected & e : { Expected{X, true, 2, 1}, Expected{Y1, true, 0, 2}, Expected{Y2, false, 1, 2} }) {
		SCOPED_TRACE(e.pos);
		EXPECT_EQ(m.axisData(e.pos, AbstractCartesianChartModel::AXIS_ENABLED).toBool(), e.enabled);
		EXPECT_EQ(m.axisData(e.pos, AbstractCartesianChartModel::AXIS_LABEL_H_ALIGNMENT).toInt(), e.h);
		EXPECT_EQ(m.axisData(e.pos, AbstractCartesianChartModel::AXIS_LABEL_V_ALIGNMENT).toInt(), e.v);
		// Roles run from 0 to 29 without a gap, and a new model has to answer all of them. Role 30
		// below is the first that is unknown.
		for (int role = 0; role <= 29; ++role)
			EXPECT_TRUE(m.axisData(e.pos, role).isValid()) << role;
	}
	EXPECT_EQ(m.markerCount(), 0);
	// The default instant that is reported as long as none has been set.
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_DATE_TIME_ZERO).toDateTime(),
			  QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC));
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_DATE_TIME_FORMATS).toStringList().size(), 8);
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_GRID_PEN_WIDTH), QVariant(2.0));
	// One past AXIS_Y2. A bad position or role yields an invalid QVariant, not an exception.
	EXPECT_FALSE(m.axisData(static_cast<AbstractChartModel::AxisPosition>(3), 0).isValid());
	EXPECT_FALSE(m.axisData(X, 30).isValid());
	// a position outside the three axes gives plain defaults, not the per-axis ones
	EXPECT_EQ(m.axisInformation(7).m_labelHAlignment, 0);
	EXPECT_EQ(m.axisInformation(X).m_labelHAlignment, 2);
}


TEST(CartesianModel, AxisTitleReplacesUnitPlaceholder) {
	CartesianModel m;
	const unsigned int unitId = ZEP::Unit("C").id();
	ASSERT_TRUE(m.setAxisData(unitId, Y1, AbstractCartesianChartModel::AXIS_UNIT));
	struct Case { const char * text; const char * title; };
	// AXIS_TITLE is derived from the raw text and the unit, and both occurrences of $unit are
	// replaced. The search is case-sensitive, so "$Unit" stays as it is. AXIS_TITLE_TEXT keeps
	// returning the raw text, so a later change of unit can still act on the placeholder.
	for (const Case & c : { Case{"T [$unit] / $unit", "T [C] / C"}, Case{"Temperature", "Temperature"},
							Case{"$Unit", "$Unit"} }) {
		m.setAxisData(QString(c.text), Y1, AbstractCartesianChartModel::AXIS_TITLE_TEXT);
		EXPECT_EQ(m.axisData(Y1, AbstractCartesianChartModel::AXIS_TITLE).toString(), QString(c.title));
		EXPECT_EQ(m.axisData(Y1, AbstractCartesianChartModel::AXIS_TITLE_TEXT).toString(), QString(c.text));
	}
}


TEST(CartesianModel, SetAxisDataAcceptsRefusesAndSignals) {
	// Accepted and emitted are checked separately, because a value can be accepted and still cause
	// no signal.
	struct Case {
		AbstractChartModel::AxisPosition pos;
		int			role;
		QVariant	value;
		bool		accepted;
		const char *emitted;
	};
	// One format short of the eight that the setter asks for.
	QStringList seven = LMP::DateScaleDraw::defaultFormats();
	seven.removeLast();
	// The rows run in order on one model. The maximum of 1.5 is stored silently while autoscale is
	// on, so setting 1.5 again after switching it off changes nothing and stays silent too; only
	// 2.5 is reported. In the same way 8 is the default of the major scale, and the second width
	// of 3, addressed to Y2, meets the pen already changed through X.
	const Case cases[] = {
		{ X, AbstractCartesianChartModel::AXIS_TITLE, QString("t"), false, "" },
		{ X, AbstractCartesianChartModel::AXIS_MAXIMUM, 1.5, true, "" },		// autoscale on: stored silently
		{ X, AbstractCartesianChartModel::AXIS_AUTOSCALE, false, true, "axisChanged(0,7)" },
		{ X, AbstractCartesianChartModel::AXIS_MAXIMUM, 1.5, true, "" },
		{ X, AbstractCartesianChartModel::AXIS_MAXIMUM, 2.5, true, "axisChanged(0,3)" },
		{ X, AbstractCartesianChartModel::AXIS_MAXIMUM, QString("big"), false, "" },
		{ X, AbstractCartesianChartModel::AXIS_MAX_MAJOR_SCALE, QString("many"), false, "" },
		{ X, AbstractCartesianChartModel::AXIS_MAX_MAJOR_SCALE, 8, true, "" },
		{ X, AbstractCartesianChartModel::AXIS_MAX_MAJOR_SCALE, 4, true, "axisChanged(0,14)" },
		{ Y1, AbstractCartesianChartModel::AXIS_TITLE_FONT, 3, false, "" },
		{ Y1, AbstractCartesianChartModel::AXIS_TITLE_FONT, QFont("DejaVu Sans", 20), true, "axisChanged(1,8)" },
		{ Y1, AbstractCartesianChartModel::AXIS_GRID_PEN, QPen(Qt::red), true, "axisChanged(1,17)" },
		{ X, AbstractCartesianChartModel::AXIS_GRID_PEN_WIDTH, 3, true, "axisChanged(0,18)" },
		{ Y2, AbstractCartesianChartModel::AXIS_GRID_PEN_WIDTH, 3, true, "" },
		{ X, AbstractCartesianChartModel::AXIS_MINOR_GRID_PEN_COLOR, QColor(Qt::green), true, "axisChanged(0,23)" },
		{ X, AbstractCartesianChartModel::AXIS_DATE_TIME_FORMATS, seven, false, "" },
		{ X, AbstractCartesianChartModel::AXIS_UNIT, QString("x"), false, "" },
		{ X, AbstractCartesianChartModel::AXIS_UNIT, 0u, true, "" },
		{ X, AbstractCartesianChartModel::AXIS_DATE_TIME_ZERO,
		  QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC), true, "axisChanged(0,27)" },
		{ X, AbstractCartesianChartModel::AXIS_DATE_TIME_ZERO,
		  QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC), true, "" },
		{ static_cast<AbstractChartModel::AxisPosition>(3), AbstractCartesianChartModel::AXIS_ENABLED, true, false, "" },
		{ X, 30, true, false, "" },
	};
	// Shared by all the rows. Resetting it in the loop would break the rows that expect silence
	// for an unchanged value.
	CartesianModel m;
	SignalLog log(&m);
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << "axis " << c.pos << " role " << c.role);
		EXPECT_EQ(m.setAxisData(c.value, c.pos, c.role), c.accepted);
		EXPECT_EQ(log.take(), c.emitted);
	}
	// the grid pens are chart-wide: whatever axis is addressed, the x axis's pen changes
	QPen grid = m.axisData(Y2, AbstractCartesianChartModel::AXIS_GRID_PEN).value<QPen>();
	EXPECT_EQ(grid.color(), QColor(Qt::red));
	// The role speaks in units of half a pen width: 3 is stored as a QPen width of 1.5 and doubled
	// again on reading.
	EXPECT_DOUBLE_EQ(grid.widthF(), 1.5);
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_GRID_PEN_WIDTH), QVariant(3.0));
	// The pen in the data of Y1 itself is untouched, although the signal named axis 1.
	EXPECT_EQ(m.axisInformation(Y1).m_gridPen.color(), QColor(Qt::gray));
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_MAXIMUM).toDouble(), 2.5);

	QStringList formats = m.axisData(X, AbstractCartesianChartModel::AXIS_DATE_TIME_FORMATS).toStringList();
	// Two equal formats are allowed; the number of entries is what the setter checks.
	formats[6] = "MMM";
	formats[7] = "MMM";
	EXPECT_TRUE(m.setAxisData(formats, X, AbstractCartesianChartModel::AXIS_DATE_TIME_FORMATS));
	EXPECT_EQ(log.take(), "axisChanged(0,28)");
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_DATE_TIME_FORMATS).toStringList(), formats);

	// a unit id outside the unit table throws and changes nothing
	EXPECT_THROW(m.setAxisData(1000000u, X, AbstractCartesianChartModel::AXIS_UNIT), ZEP::Exception);
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_UNIT).toUInt(), 0u);
	EXPECT_EQ(log.take(), "");

	// This overload takes the position first and replaces all settings of the axis at once, with a
	// single signal for role 2. The fresh object has its enabled flag on, so the second y axis,
	// off by default, gets switched on.
	AbstractCartesianChartModel::AxisInformation info;
	info.m_titleText = "whole";
	EXPECT_TRUE(m.setAxisData(Y2, info));
	EXPECT_EQ(log.take(), "axisChanged(2,2)");
	EXPECT_TRUE(m.axisData(Y2, AbstractCartesianChartModel::AXIS_ENABLED).toBool());
}


TEST(CartesianModel, MarkerListOperationsAndSignals) {
	CartesianModel m;
	SignalLog log(&m);
	// Inserting at 0 twice pushes "b" to index 1, and index 2, equal to the count, appends. The
	// order is then a, b, c.
	m.insertMarker(0, marker(1, "b"));
	m.insertMarker(0, marker(0, "a"));
	m.insertMarker(2, marker(2, "c"));
	EXPECT_EQ(log.take(), "markerInserted(0,0) markerInserted(0,0) markerInserted(2,2)");
	EXPECT_EQ(m.markerData(1, AbstractCartesianChartModel::MARKER_LABEL).toString(), QString("b"));

	// A swap reports both indexes one by one, so swapping marker 1 with itself gives the same
	// signal twice. The order is now c, b, a.
	m.swapMarkerData(0, 2);
	m.swapMarkerData(1, 1);
	EXPECT_EQ(log.take(), "markerChanged(0,0) markerChanged(2,2) markerChanged(1,1) markerChanged(1,1)");
	EXPECT_EQ(m.markerData(0, AbstractCartesianChartModel::MARKER_LABEL).toString(), QString("c"));

	// A removal shows up in the log as this single signal. The markers behind it move up, so "b"
	// now has index 0.
	m.removeMarker(0);
	EXPECT_EQ(log.take(), "markerAboutToBeRemoved(0,0)");
	ASSERT_EQ(m.markerCount(), 2);
	EXPECT_EQ(m.markerData(0, AbstractCartesianChartModel::MARKER_LABEL).toString(), QString("b"));

	// Replaces the whole marker, reported as markerChanged. Setting one role reports
	// markerDataChanged with the role instead.
	m.setMarkerData(1, marker(9, "z"));
	EXPECT_EQ(log.take(), "markerChanged(1,1)");
	EXPECT_EQ(m.markerData(1, AbstractCartesianChartModel::MARKER_PROPERTIES).value<LMP::Marker>().m_xPos, 9.0);

	// Markers do not count as cached data, so both survive and nothing is signalled.
	m.clearCachedData();
	EXPECT_EQ(m.markerCount(), 2);
	EXPECT_EQ(log.take(), "");
	// Index 2 equals the count and is thus the first bad one: reading gives an invalid QVariant
	// and writing returns false.
	EXPECT_FALSE(m.markerData(2, AbstractCartesianChartModel::MARKER_LABEL).isValid());
	EXPECT_FALSE(m.setMarkerData(QString("x"), 2, AbstractCartesianChartModel::MARKER_LABEL));
}


TEST(CartesianModel, SetMarkerDataByRole) {
	struct Case {
		int			role;
		QVariant	value;
		bool		accepted;
		const char *emitted;
	};
	// The rows build on one marker. Type 2, pen width 1 and z order 90 are what it already has, so
	// they are accepted silently. The label is the exception and signals even when unchanged. The
	// two _ALT roles can be read but not written, and role 17 lies just past the last one.
	const Case cases[] = {
		{ AbstractCartesianChartModel::MARKER_TYPE, 5, false, "" },
		{ AbstractCartesianChartModel::MARKER_TYPE, 2, true, "" },
		{ AbstractCartesianChartModel::MARKER_TYPE, 1, true, "markerDataChanged(0,0,1)" },
		{ AbstractCartesianChartModel::MARKER_X_POS_ALT, 4.0, false, "" },
		{ AbstractCartesianChartModel::MARKER_X_POS, 4.0, true, "markerDataChanged(0,0,2)" },
		{ AbstractCartesianChartModel::MARKER_PROPERTIES, 1, false, "" },
		{ AbstractCartesianChartModel::MARKER_LABEL_ALIGNMENT_ALT, 1, false, "" },
		{ AbstractCartesianChartModel::MARKER_LABEL, QString(), true, "markerDataChanged(0,0,7)" },	// always signalled
		{ AbstractCartesianChartModel::MARKER_PEN_WIDTH, QString("thick"), false, "" },
		{ AbstractCartesianChartModel::MARKER_PEN_WIDTH, 1, true, "" },
		{ AbstractCartesianChartModel::MARKER_PEN_WIDTH, 3, true, "markerDataChanged(0,0,14)" },
		{ AbstractCartesianChartModel::MARKER_PEN_COLOR, QSize(1, 1), false, "" },
		{ AbstractCartesianChartModel::MARKER_PEN_COLOR, QColor(Qt::blue), true, "markerDataChanged(0,0,15)" },
		{ AbstractCartesianChartModel::MARKER_Z_ORDER, 90, true, "" },
		{ 17, 1, false, "" },
	};
	CartesianModel m;
	// Inserted before the log is attached, so its signal does not end up in the first check.
	m.insertMarker(0, LMP::Marker());
	SignalLog log(&m);
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << "role " << c.role);
		EXPECT_EQ(m.setMarkerData(c.value, 0, c.role), c.accepted);
		EXPECT_EQ(log.take(), c.emitted);
	}
	// Reads the position stored through MARKER_X_POS, not the write that was refused.
	EXPECT_EQ(m.markerData(0, AbstractCartesianChartModel::MARKER_X_POS_ALT).toDouble(), 4.0);
	// The default alignment; the refused write of 1 must not have touched it.
	EXPECT_EQ(m.markerData(0, AbstractCartesianChartModel::MARKER_LABEL_ALIGNMENT_ALT).toInt(), 65);
	EXPECT_EQ(m.markerData(0, AbstractCartesianChartModel::MARKER_PEN).value<QPen>().color(), QColor(Qt::blue));
}


// *** XML ***

TEST(CartesianModelXml, DefaultModelWritesIndicesOnly) {
	// Items that equal their defaults are left out, yet an element per axis is still written. The
	// alignments differ between the axes and do not appear, so they are compared with the defaults
	// of their own axis. The enabled flag of the second y axis is written even though false is its
	// normal state.
	CartesianModel m;
	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	EXPECT_EQ(childNames(&parent), "AxisProperties ChartProperties");
	EXPECT_EQ(xmlText(parent.FirstChildElement("AxisProperties")),
			  "<AxisProperties><Axis index=\"0\" /><Axis index=\"1\" /><Axis index=\"2\" enabled=\"false\" />"
			  "</AxisProperties>");
}


TEST(CartesianModelXml, WriteAllWritesEveryItem) {
	CartesianModel m;
	m.m_writeAllProperties = true;
	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	EXPECT_EQ(childNames(&parent), "AxisProperties ChartProperties");
	// Names in the order of writing, split in two because the x axis puts the grid pen elements in
	// between.
	const std::string common1 = "TitleText TitleFont LabelFont LabelHAlignment LabelVAlignment LabelRotation ZEP:Unit "
								"Maximum Minimum MaxMinorScale MaxMajorScale GridVisible";
	const std::string common2 = "LabelSpacing TitleSpacing DateTimeEnabled DateTimeZero DateTimeSpec DateTimeFormats "
								"SyncXAxis";
	const TiXmlElement * axis = parent.FirstChildElement("AxisProperties")->FirstChildElement("Axis");
	// The grid pens belong to the whole chart and are stored with the x axis, so they are written
	// there only. The other axes keep nothing but MinorGridVisible from that group.
	EXPECT_EQ(childNames(axis), common1 + " GridPenWidth GridPenStyle GridPenColor MinorGridVisible "
							  "MinorGridPenWidth MinorGridPenStyle MinorGridPenColor " + common2);
	for (const char * a : {"index", "enabled", "logarithmic", "autoscale", "proportional"})
		EXPECT_NE(axis->Attribute(a), nullptr) << a;
	for (int i = 1; i <= 2; ++i) {
		axis = axis->NextSiblingElement("Axis");
		ASSERT_NE(axis, nullptr);
		EXPECT_EQ(childNames(axis), common1 + " MinorGridVisible " + common2);
	}
	const TiXmlElement * unit = parent.FirstChildElement("AxisProperties")->FirstChildElement("Axis")
								->FirstChildElement("ZEP:Unit");
	// An axis without a unit still gets its element, with the text "undefined", which the reader
	// has to accept.
	EXPECT_EQ(xmlText(unit), "<ZEP:Unit name=\"AxisUnit\">undefined</ZEP:Unit>");

	// and the unset zero instant reads back unset
	CartesianModel r;
	// axisData() would hide the difference by returning the default instant, so the check goes to
	// the stored member. The element written for an unset instant must not turn into a real date.
	r.readXML(&parent);
	EXPECT_FALSE(r.axisInformation(X).m_dateTimeZero.isValid());
	EXPECT_EQ(r.axisInformation(X).m_dateTimeFormats, m.axisInformation(X).m_dateTimeFormats);
}


TEST(CartesianModelXml, RoundTripKeepsAxesAndMarkers) {
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	CartesianModel m;
	m.setAxisData(false, Y1, AbstractCartesianChartModel::AXIS_AUTOSCALE);
	// NaN needs its own text form in the XML and cannot be compared with ==, which shapes several
	// checks below.
	m.setAxisData(NaN, Y1, AbstractCartesianChartModel::AXIS_MAXIMUM);
	m.setAxisData(0.1, Y1, AbstractCartesianChartModel::AXIS_MINIMUM);
	m.setAxisData(true, Y1, AbstractCartesianChartModel::AXIS_LOGARITHMIC);
	m.setAxisData(QString::fromUtf8("Temperatur \xC3\xA4 [$unit]"), Y1, AbstractCartesianChartModel::AXIS_TITLE_TEXT);
	m.setAxisData(ZEP::Unit("C").id(), Y1, AbstractCartesianChartModel::AXIS_UNIT);
	m.setAxisData(QFont("DejaVu Serif", 15), Y1, AbstractCartesianChartModel::AXIS_LABEL_FONT);
	m.setAxisData(-45.5, X, AbstractCartesianChartModel::AXIS_LABEL_ROTATION);
	m.setAxisData(3, X, AbstractCartesianChartModel::AXIS_GRID_PEN_WIDTH);
	m.setAxisData(QColor("#102030"), X, AbstractCartesianChartModel::AXIS_MINOR_GRID_PEN_COLOR);
	m.setAxisData(true, X, AbstractCartesianChartModel::AXIS_DATE_TIME);
	m.setAxisData(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7, 8), Qt::UTC), X, AbstractCartesianChartModel::AXIS_DATE_TIME_ZERO);
	QStringList formats = m.axisData(X, AbstractCartesianChartModel::AXIS_DATE_TIME_FORMATS).toStringList();
	formats[7] = "MMM";
	m.setAxisData(formats, X, AbstractCartesianChartModel::AXIS_DATE_TIME_FORMATS);
	m.setAxisData(true, Y2, AbstractCartesianChartModel::AXIS_SYNC_X_AXIS);
	// The first marker differs from the defaults in type, position, label, alignment and pen; the
	// second is plain and must still be counted after reading.
	LMP::Marker mk = marker(0.25, "Limit \xC3\xA4");
	mk.m_type = 1;
	mk.m_labelAlignment = Qt::AlignRight | Qt::AlignTop;
	mk.m_pen = QPen(QBrush(Qt::red), 2, Qt::DashLine);
	m.insertMarker(0, mk);
	m.insertMarker(1, LMP::Marker());

	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	EXPECT_EQ(childNames(&parent), "AxisProperties MarkerProperties ChartProperties");
	const TiXmlElement * x = parent.FirstChildElement("AxisProperties")->FirstChildElement("Axis");
	// The file holds the width as the role gives it, 3, not the 1.5 of the pen.
	EXPECT_STREQ(x->FirstChildElement("GridPenWidth")->GetText(), "3");
	EXPECT_STREQ(x->NextSiblingElement()->FirstChildElement("Maximum")->GetText(), "1.#QNAN");
	// 17 significant digits are enough to get the same double back, so the minimum can be compared
	// exactly.
	EXPECT_STREQ(x->NextSiblingElement()->FirstChildElement("Minimum")->GetText(), "0.10000000000000001");

	CartesianModel r;
	SignalLog log(&r);
	r.readXML(&parent);
	// The read is announced as one change of the whole model, without signals for single axes or
	// markers.
	EXPECT_EQ(log.take(), "modelAboutToBeChanged() modelChanged()");
	for (AbstractChartModel::AxisPosition pos : {X, Y1, Y2}) {
		for (int role = 0; role <= 29; ++role) {
			// NaN is unequal to itself, so this one value is left out here and checked with
			// isnan() after the loop.
			if (role == AbstractCartesianChartModel::AXIS_MAXIMUM && pos == Y1)
				continue;
			EXPECT_EQ(r.axisData(pos, role), m.axisData(pos, role)) << "axis " << pos << " role " << role;
		}
	}
	EXPECT_TRUE(std::isnan(r.axisData(Y1, AbstractCartesianChartModel::AXIS_MAXIMUM).toDouble()));
	// The reader halves the width again; a plain copy of the 3 would double the line.
	EXPECT_DOUBLE_EQ(r.axisInformation(X).m_gridPen.widthF(), 1.5);
	ASSERT_EQ(r.markerCount(), 2);
	for (int role = 1; role <= 16; ++role) {
		EXPECT_EQ(r.markerData(0, role), m.markerData(0, role)) << "marker role " << role;
	}

	// markers are appended: reading again doubles the list
	r.readXML(&parent);
	// A caller that wants to replace the markers has to use a fresh model or remove the old ones
	// first.
	EXPECT_EQ(r.markerCount(), 4);
	EXPECT_EQ(r.markerData(2, AbstractCartesianChartModel::MARKER_LABEL), m.markerData(0, AbstractCartesianChartModel::MARKER_LABEL));
}


TEST(CartesianModelXml, ReaderFollowsDocumentAndDefaultsLimits) {
	CartesianModel m;
	// Both values are set beforehand to show what an element without them does: the limit is
	// reset, the title stays.
	m.setAxisData(7.0, X, AbstractCartesianChartModel::AXIS_MAXIMUM);
	m.setAxisData(QString("kept"), X, AbstractCartesianChartModel::AXIS_TITLE_TEXT);
	// Axis 1 comes twice and before axis 0, so the reader must go by the index attribute and not
	// by position. Comment and Unknown are foreign elements that it has to pass over.
	XmlFixture xml(
		"<Chart><AxisProperties>"
		"<Comment/>"
		"<Axis index=\"1\" autoscale=\"0\"><GridPenColor>#ff0000</GridPenColor><Maximum>4</Maximum>"
		"<MaxMajorScale>3</MaxMajorScale></Axis>"
		"<Axis index=\"1\"><MaxMajorScale>6</MaxMajorScale><Minimum>-1</Minimum></Axis>"
		"<Axis index=\"0\"><SyncXAxis>true</SyncXAxis><DateTimeFormats>a\n\nc</DateTimeFormats>"
		"<DateTimeZero>0</DateTimeZero><Unknown>1</Unknown></Axis>"
		"<Axis index=\"2\"><DateTimeZero>Thu Jan 1 01:00:00 1998</DateTimeZero></Axis>"
		"</AxisProperties></Chart>");
	m.readXML(xml.root());
	// grid pen colour held by another axis's element changes the chart-wide pen
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_GRID_PEN_COLOR).value<QColor>(), QColor(Qt::red));
	// the later element wins; a missing limit becomes 0
	EXPECT_EQ(m.axisData(Y1, AbstractCartesianChartModel::AXIS_MAX_MAJOR_SCALE).toInt(), 6);
	// The first element set the maximum to 4, but the second one for the same axis has none and
	// puts it back to 0.
	EXPECT_EQ(m.axisData(Y1, AbstractCartesianChartModel::AXIS_MAXIMUM).toDouble(), 0.0);
	EXPECT_EQ(m.axisData(Y1, AbstractCartesianChartModel::AXIS_MINIMUM).toDouble(), -1.0);
	// The attribute was given only in the first element. Unlike a limit it is not reset when
	// missing, so autoscale stays off.
	EXPECT_FALSE(m.axisData(Y1, AbstractCartesianChartModel::AXIS_AUTOSCALE).toBool());
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_MAXIMUM).toDouble(), 0.0);
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_TITLE_TEXT).toString(), QString("kept"));
	// Formats are separated by line breaks, and an empty line counts as an empty entry. This works
	// only because XmlFixture turns whitespace condensing off.
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_DATE_TIME_FORMATS).toStringList(),
			  QStringList({"a", "", "c"}));
	// A plain number counts from the start of 1970 in UTC.
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AXIS_DATE_TIME_ZERO).toDateTime(),
			  QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
	EXPECT_TRUE(m.axisData(X, AbstractCartesianChartModel::AXIS_SYNC_X_AXIS).toBool());
	// A date may also be given as text, and it is taken as UTC, not as local time.
	EXPECT_EQ(m.axisData(Y2, AbstractCartesianChartModel::AXIS_DATE_TIME_ZERO).toDateTime(),
			  QDateTime(QDate(1998, 1, 1), QTime(1, 0), Qt::UTC));
}


TEST(CartesianModelXml, ErrorsAreChainedAndStopTheRead) {
	struct Case {
		const char * xml;
		const char * stack;
	};
	// The stack reads from the cause to the context: the specific message comes first, then one
	// that names the block being read. The last case fails in its second marker, after a good
	// first one.
	const Case cases[] = {
		{ "<AxisProperties><Axis><Maximum>1</Maximum></Axis></AxisProperties>",
		  "Expected 'index' attribute in Series. | Error reading axis data." },
		{ "<AxisProperties><Axis index=\"5\"/></AxisProperties>",
		  "Axis index 5 out of range 0..2. | Error reading axis data." },
		{ "<AxisProperties><Axis index=\"0\"><MaxMinorScale>many</MaxMinorScale></Axis></AxisProperties>",
		  "Could not convert 'many' into value. | Error reading axis data." },
		{ "<AxisProperties><Axis index=\"0\"><GridVisible/></Axis></AxisProperties>",
		  "Missing value in 'GridVisible' tag. | Error reading axis data." },
		{ "<AxisProperties><Axis index=\"0\"><ZEP:Unit name=\"AxisUnit\">furlong</ZEP:Unit></Axis></AxisProperties>",
		  "Unit 'furlong' not found. | Error reading axis data." },
		{ "<AxisProperties><Axis index=\"0\"><DateTimeZero/></Axis></AxisProperties>",
		  "Missing value in 'DateTimeZero' tag. | Error reading axis data." },
		{ "<MarkerProperties><Marker><XPos>1</XPos></Marker><Marker><XPos>left</XPos></Marker></MarkerProperties>",
		  "Could not convert 'left' into value. | Error reading marker data." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		CartesianModel m;
		SignalLog log(&m);
		// The chart properties stand behind the broken block. A reader that carried on after the
		// error would change the title to "no", which the check at the end would show.
		XmlFixture xml(std::string("<Chart>") + c.xml + "<ChartProperties><TitleText>no</TitleText></ChartProperties></Chart>");
		try {
			m.readXML(xml.root());
			// Does not leave the loop, so the remaining cases still run.
			ADD_FAILURE() << "no exception";
		}
		catch (ZEP::Exception & ex) {
			EXPECT_EQ(messages(ex), c.stack);
			EXPECT_STREQ(ex.location(), "[AbstractCartesianChartModel::readXML]");
		}
		// the chart properties are not read and no change is announced
		EXPECT_EQ(log.take(), "");
		EXPECT_EQ(m.data(AbstractChartModel::CHART_TITLE_TEXT).toString(), QString("Title"));
		// The good marker ahead of the bad one may remain, so an upper bound is checked: a failed
		// read is not required to undo it.
		EXPECT_LE(m.markerCount(), 1);
	}
}
