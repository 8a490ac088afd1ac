/*
 * Reports the structural shading of one construction as a yearly chart of the shading degree with
 * notes on its source file, overhang and side fins. The frame flagged as first also carries the
 * section heading and a description for the whole room. The constructor sets up what stays fixed
 * in the chart; each update replaces the data and measures the parts. Printing and the semantic
 * blocks then walk the same rectangles and gaps, so all three must agree on the order and spacing.
 */
#include "ReportFrameStructuralShading.h"

#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <Lmp_Chart.h>
#include <Lmp_LineSeriesContentModel.h>

#include <Pavix_Locale.h>
#include <Pavix_TextProperties.h>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameBlockStack.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;
typedef LMP::AbstractCartesianChartModel CM;
typedef LMP::AbstractChartModel AM;

ReportFrameStructuralShading::ReportFrameStructuralShading(Report * report, QTextDocument * textDocument, bool first,
														   unsigned int constructionNumber) :
	Pavix::ReportFrameBase(report, textDocument),
	m_heading(textDocument, nullptr),
	m_description(textDocument, nullptr),
	m_windowHeading(textDocument, nullptr),
	m_spacing(0),
	m_outerSpacing(0),
	m_chartModel(new LMP::LineSeriesContentModel),
	m_chart(new LMP::Chart),
	m_notes(textDocument, nullptr),
	m_first(first),
	m_constructionNumber(constructionNumber)
{
	setupReportChart(*m_chart);
	LMP::LineSeriesContentModel & m = *m_chartModel;
	m.setData(QString(), AM::CHART_TITLE_TEXT);
	m.setData(false, AM::CHART_LEGEND_VISIBLE);
	m.setAxisData(QString(), CM::AXIS_X, CM::AXIS_TITLE_TEXT);
	// the chart shows how much of the radiation the shading takes away
	m.setAxisData(tr("shading degree (1 - zF) [-]"), CM::AXIS_Y1, CM::AXIS_TITLE_TEXT);
	m.setAxisData(false, CM::AXIS_Y2, CM::AXIS_ENABLED);
	QStringList formats = m.axisData(CM::AXIS_X, CM::AXIS_DATE_TIME_FORMATS).toStringList();
	// Entries 6 and 7 are overwritten next, so a list of another length must not get past this
	// point; qFatal ends the program.
	if (formats.size() != 8)
		qFatal("ReportFrameStructuralShading: assertion 'dateTimeFormats.size() == 8' failed");
	formats[6] = "MMM";
	formats[7] = "MMM";
	// The axis extends one day beyond the year on both sides, which keeps the first and last
	// values off the edges of the plot.
	setDateAxis(m, formats, -DAY_MS, YEAR_MS + DAY_MS);
	// With automatic scaling off, the fixed limits that update() sets for this axis stay in force
	// whatever the data.
	m.setAxisData(false, CM::AXIS_Y1, CM::AXIS_AUTOSCALE);
	m.setAxisData(ZEP::Unit("-").id(), CM::AXIS_Y1, CM::AXIS_UNIT);
	QFont font = m_chart->font();
	font.setPointSize(10);
	setAxisFonts(m, font);
	m.setAxisData(gridPen(Qt::gray, 0), CM::AXIS_X, CM::AXIS_GRID_PEN);
	m.setAxisData(gridPen(Qt::lightGray, 0), CM::AXIS_X, CM::AXIS_MINOR_GRID_PEN);
	// The chart gets a plain pointer while the frame keeps ownership, so the model has to exist
	// for as long as the chart uses it.
	m_chart->setModel(m_chartModel.get());
}


ReportFrameStructuralShading::~ReportFrameStructuralShading() = default;


namespace {

/*! One block of the notes on an overhang or side fin. */
QString deviceNote(const QString & title, const QString & l1, double v1, const QString & l2, double v2,
				   const QString & l3, double v3, const QString & l4, double v4)
{
	// Three significant digits in the report's number format, so 1.2345 m is shown as 1.23 or 1,23
	// depending on the locale.
	auto n = [](double v) { return Pavix::Locale().toString(v, 'g', 3); };
	return QString("<normal>%1<br>&nbsp;&nbsp;%2:&nbsp;%3 m<br>&nbsp;&nbsp;%4&nbsp;%5 m<br>&nbsp;&nbsp;%6:&nbsp;%7 m<br>"
				   "&nbsp;&nbsp;%8:&nbsp;%9 m</normal><br><br>")
			.arg(title, l1, n(v1), l2, n(v2), l3, n(v3), l4, n(v4));
}

} // namespace


void ReportFrameStructuralShading::update(QPaintDevice * paintDevice, double width) {
	const MV::Room & room = appReport(m_report).m_model->m_room;
	const std::vector<MV::StructuralShading> & shadings = room.m_shadingControlModel.m_structuralShading;
	const double D1 = metrics(m_report).m_h1Descent;
	m_outerSpacing = metrics(m_report).m_h2Height;

	// Covers all constructions, since the description speaks for the whole room; found below
	// concerns this frame's construction alone.
	bool any = false;
	for (const MV::StructuralShading & s : shadings)
		any = any || s.hasValues();
	// The index is tested first, so a construction without a shading entry counts as having none
	// and is never looked up.
	const bool found = m_constructionNumber < shadings.size() && shadings[m_constructionNumber].hasValues();

	if (m_first) {
		setText(m_heading, QString("<h2>%1</h2>").arg(tr("Structural shading")));
		m_headingRect = m_heading.frameRect(paintDevice, width);
		QString text;
		if (!any)
			text = tr("Structural shading is not considered");
		else if (!room.m_shadingControlModel.m_structuralShadingDescription.isEmpty())
			text = userText(room.m_shadingControlModel.m_structuralShadingDescription);
		else
			text = tr("Structural shading is considered by using external calculated shading factors and/or simple shading devices.");
		setText(m_description, QString("<normal>%1</normal>").arg(text));
		m_descriptionRect = m_description.frameRect(paintDevice, width);
	}
	else {
		// Empty texts and null rectangles clear what an earlier layout may have left.
		m_heading.setText(QString());
		m_description.setText(QString());
		m_headingRect = QRectF();
		m_descriptionRect = QRectF();
	}

	// Cleared before the branch, so a frame without a chart cannot keep the notes of an earlier
	// update.
	m_notes.setText(QString());
	m_notesRect = QRectF();
	// Shadings and constructions are paired by index but are separate lists, so the number is
	// checked against the length of both.
	if (!found || m_constructionNumber >= room.m_constructions.size()) {
		m_windowHeading.setText(QString());
		m_windowHeadingRect = QRectF();
		m_chartRect = QRectF();
		// Zero closes the inner gaps, also those around the heading and description. Without a
		// window the height is just twice the outer spacing, plus those two texts in the first
		// frame.
		m_spacing = 0;
	}
	else {
		const MV::RoomConstruction & c = room.m_constructions[m_constructionNumber];
		const MV::StructuralShading & s = shadings[m_constructionNumber];
		setText(m_windowHeading, tr("<h3>Shading factors for window %1</h3>").arg(c.m_windowId));
		m_windowHeadingRect = m_windowHeading.frameRect(paintDevice, width);
		m_spacing = D1;

		ZEP::UnitVector x, y;
		x.m_unit = ZEP::Unit("ms");
		y.m_unit = ZEP::Unit("-");
		x.m_data.resize(8760);
		y.m_data.resize(8760);
		// One point for each hour of a 365-day year. The factor is asked for in seconds while the
		// axis runs in milliseconds: hour 1 is t = 3600 and x = 3600000. A factor of 0.3 is
		// plotted as a shading degree of 0.7.
		for (unsigned int i = 0; i < 8760; ++i) {
			const double t = 3600.0 * i;
			x.m_data[i] = t * 1000;
			y.m_data[i] = 1 - s.zF(t);
		}
		// The first update creates the series and later ones overwrite it, so repeated layouts do
		// not pile up curves.
		if (m_chartModel->seriesCount() == 0)
			m_chartModel->addDataSet(x, y, tr("Shading factor"));
		else
			m_chartModel->setValues(0, x, y);
		m_chartModel->setAxisData(0.0, CM::AXIS_Y1, CM::AXIS_MINIMUM);
		// Slightly above 1, so that a line at full shading does not coincide with the upper edge.
		m_chartModel->setAxisData(1.01, CM::AXIS_Y1, CM::AXIS_MAXIMUM);
		// The pen belongs to series 0, so it can be set only once the series exists.
		m_chartModel->setSeriesData(seriesPen(Qt::black, 1), 0, LMP::AbstractLineSeriesModel::LS_PEN);
		m_chart->replot();
		// The widget takes whole pixels while the layout keeps fractions: a width of 501 gives a
		// chart 250 high in a rectangle of 250.5.
		m_chart->setGeometry(0, 0, (int)width, (int)(width * 0.5));
		m_chartRect = QRectF(0, 0, width, width * 0.5);

		// File and devices are independent of each other, so the notes may hold both, one or
		// neither.
		QString notes;
		if (!s.m_shadingFileName.isEmpty())
			notes += QString("<normal>%1<br><i>%2</i></normal><br><br>")
					.arg(tr("Shading values from file:"), plain(s.m_shadingFileName));
		if (s.hasShadingDevice()) {
			if (s.m_hasOverhang)
				notes += deviceNote(tr("Overhang with the following parameter exist:"), tr("Length"), s.m_overhangLength,
									tr("Width"), s.m_overhangWidth, tr("Distance"), s.m_overhangDistance,
									tr("Offset"), s.m_overhangOffset);
			if (s.m_hasSideFinA)
				notes += deviceNote(tr("Sidefin on left side with the following parameter exist:"), tr("Height"),
									s.m_sideFinAHeight, tr("Width"), s.m_sideFinAWidth, tr("Distance"),
									s.m_sideFinADistance, tr("Offset"), s.m_sideFinAOffset);
			if (s.m_hasSideFinB)
				notes += deviceNote(tr("Sidefin on right side with the following parameter exist:"), tr("Height"),
									s.m_sideFinBHeight, tr("Width"), s.m_sideFinBWidth, tr("Distance"),
									s.m_sideFinBDistance, tr("Offset"), s.m_sideFinBOffset);
		}
		setText(m_notes, notes);
		m_notesRect = m_notes.frameRect(paintDevice, width);
	}

	const double s = m_spacing;
	const double o = m_outerSpacing;
	// One outer spacing lies above the first block and the other between chart and notes. The
	// inner one separates the window heading from the chart and, in the first frame, follows the
	// heading and the description.
	double h = m_windowHeadingRect.height() + s + m_chartRect.height() + o + m_notesRect.height() + o;
	if (m_first)
		h += m_headingRect.height() + s + m_descriptionRect.height() + s;
	m_frameRect = QRectF(0, 0, width, h);
}


void ReportFrameStructuralShading::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	const double s = m_spacing;
	const double o = m_outerSpacing;
	BlockStack stack(blocks);
	// Gap above the window heading: the outer spacing when it opens the frame, the inner one when
	// the description precedes it.
	double above = o;
	if (m_first) {
		stack.text(m_heading, m_headingRect, o);
		stack.text(m_description, m_descriptionRect, s);
		above = s;
	}
	stack.text(m_windowHeading, m_windowHeadingRect, above);
	if (m_chartRect.height() > 0)
		stack.chart(*m_chart, m_chartRect, s, layoutDevice(m_textDocument));
	// Without a chart its gap must still be counted, so both spacings fall to the notes. This
	// matches print(), which adds them even when it draws no chart.
	stack.text(m_notes, m_notesRect, m_chartRect.height() > 0 ? o : s + o);
}


void ReportFrameStructuralShading::print(QPainter * painter, const QRectF & frame) {
	const double s = m_spacing;
	const double o = m_outerSpacing;
	double y = frame.top() + o;
	if (m_first) {
		drawText(painter, m_heading, m_headingRect, frame.left(), y);
		y += s;
		drawText(painter, m_description, m_descriptionRect, frame.left(), y);
		y += s;
	}
	drawText(painter, m_windowHeading, m_windowHeadingRect, frame.left(), y);
	y += s;
	// A chart of zero height marks a construction without shading values; rendering is skipped
	// because the chart may still hold an earlier curve or none.
	if (m_chartRect.height() > 0)
		m_chart->render(painter, QPointF(frame.left(), y), true, QwtPlotRenderer::FrameWithScales,
						QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
	y += m_chartRect.height() + o;
	drawText(painter, m_notes, m_notesRect, frame.left(), y);
}
