/*
 * Transfers marker settings of the model to a Qwt marker item, either all together from a Marker
 * or singly by data role. Both ways cast stored integers straight to Qwt and Qt enums, so the
 * model has to hold the numeric enum values; a type of 2, for instance, becomes
 * QwtPlotMarker::VLine.
 */
#include "Lmp_PlotMarker.h"

#include <QFont>
#include <QPen>

#include <qwt_text.h>

namespace LMP {

PlotMarker::~PlotMarker() {
}


void PlotMarker::setProperties(const LMP::Marker & m) {
	setLineStyle(static_cast<QwtPlotMarker::LineStyle>(m.m_type));
	setXValue(m.m_xPos);
	setYValue(m.m_yPos);
	setXAxis(m.m_xAxisId);
	setYAxis(m.m_yAxisId);
	QwtText label(m.m_label, QwtText::AutoText);
	// The font is part of the text object, so it is set before the label is handed over.
	label.setFont(m.m_labelFont);
	setLabel(label);
	setLabelAlignment(static_cast<Qt::Alignment>(m.m_labelAlignment));
	setLabelOrientation(static_cast<Qt::Orientation>(m.m_labelOrientation));
	setSpacing(m.m_spacing);
	setLinePen(m.m_pen);
	setZ(m.m_zOrder);
}


void PlotMarker::setPropertyFromRole(int role, const QVariant & value) {
	switch (role) {
		case AbstractCartesianChartModel::MARKER_TYPE :
			setLineStyle(static_cast<QwtPlotMarker::LineStyle>(value.toInt())); break;
		case AbstractCartesianChartModel::MARKER_X_POS :
		case AbstractCartesianChartModel::MARKER_X_POS_ALT :
			setXValue(value.toDouble()); break;
		case AbstractCartesianChartModel::MARKER_Y_POS :
			setYValue(value.toDouble()); break;
		case AbstractCartesianChartModel::MARKER_X_AXIS :
			setXAxis(value.toInt()); break;
		case AbstractCartesianChartModel::MARKER_Y_AXIS :
			setYAxis(value.toInt()); break;
		case AbstractCartesianChartModel::MARKER_LABEL :
			// Replaces the whole text object and with it a font set earlier, so when both change,
			// the font role has to follow the label role.
			setLabel(QwtText(value.toString())); break;
		case AbstractCartesianChartModel::MARKER_LABEL_FONT : {
			// Changes a copy of the present label and sets it again, which keeps the text.
			QwtText t = label();
			t.setFont(value.value<QFont>());
			setLabel(t);
		} break;
		case AbstractCartesianChartModel::MARKER_LABEL_ALIGNMENT :
		case AbstractCartesianChartModel::MARKER_LABEL_ALIGNMENT_ALT :
			setLabelAlignment(static_cast<Qt::Alignment>(value.toInt())); break;
		case AbstractCartesianChartModel::MARKER_LABEL_ORIENTATION :
			setLabelOrientation(static_cast<Qt::Orientation>(value.toInt())); break;
		case AbstractCartesianChartModel::MARKER_SPACING :
			setSpacing(value.toInt()); break;
		case AbstractCartesianChartModel::MARKER_PEN :
			setLinePen(value.value<QPen>()); break;
		case AbstractCartesianChartModel::MARKER_PEN_WIDTH : {
			// Width and colour are each changed on a copy of the current pen, so the other pen
			// settings survive.
			QPen p = linePen();
			p.setWidth(value.toInt());
			setLinePen(p);
		} break;
		case AbstractCartesianChartModel::MARKER_PEN_COLOR : {
			QPen p = linePen();
			p.setColor(value.value<QColor>());
			setLinePen(p);
		} break;
		case AbstractCartesianChartModel::MARKER_Z_ORDER :
			setZ(value.toInt()); break;
		// Roles without a case here leave the marker as it is.
		default : break;
	}
}

} // namespace LMP
