/*
 * Paints a list row as a sample of its series: line, marker and title. The base class paints the
 * item first, then the row number is used as the series index into the chart model behind the list
 * model. The static painting function reads all it needs from the chart model on each call and
 * keeps no state, so it can also be used without a delegate.
 */
#include "Lmp_SeriesListDelegate.h"

#include <algorithm>

#include <QPainter>
#include <QPalette>

#include <qwt_symbol.h>

#include "Lmp_AbstractChartModel.h"
#include "Lmp_AbstractLineSeriesModel.h"
#include "Lmp_SeriesListModel.h"

namespace LMP {

SeriesListDelegate::SeriesListDelegate(SeriesListModel * model, QObject * parent) :
	QItemDelegate(parent),
	m_model(model)
{
	Q_ASSERT_X(model != nullptr, "[SeriesListDelegate::SeriesListDelegate]", "model != nullptr");
}


void SeriesListDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	QItemDelegate::paint(painter, option, index);
	// The list model may be gone already, or may have no chart model; in both cases just the base
	// class' painting remains.
	AbstractLineSeriesModel * chartModel = m_model.isNull() ? nullptr : m_model->chartModel();
	// rows of a list that has not caught up with its chart model are not drawn
	if (chartModel != nullptr && index.isValid() && index.row() < chartModel->seriesCount())
		paintLineSymbolText(painter, option.rect, chartModel, index.row());
}


void SeriesListDelegate::paintLineSymbolText(QPainter * painter, const QRect & rect, AbstractChartModel * model,
											 int seriesIndex)
{
	typedef AbstractLineSeriesModel L;
	const QVariant penValue = model->seriesData(seriesIndex, L::LS_PEN);
	// A value that is no pen falls back to the default pen, so a line is still drawn.
	painter->setPen(penValue.canConvert<QPen>() ? penValue.value<QPen>() : QPen());

	const int yMid = rect.top() + rect.height() / 2;
	// The line takes the left fifth of the row: a row from 0 with width 100 has its line end at 20
	// and its text start at 24. The lower bound of 5 keeps a visible line in narrow rows.
	const int lineEnd = std::max(5, rect.left() + rect.width() / 5);
	if (rect.right() <= lineEnd) {
		painter->drawLine(rect.left() + 2, yMid, rect.right() - 1, yMid);
		return;
	}

	QString text = model->seriesData(seriesIndex, L::LS_TITLE).toString();
	const QRect textRect(QPoint(lineEnd + 4, rect.top()), QPoint(rect.right() - 1, rect.bottom()));
	const int flags = Qt::AlignLeft | Qt::AlignVCenter;
	if (painter->boundingRect(textRect, flags, text).width() > textRect.width())
		text = painter->fontMetrics().elidedText(text, Qt::ElideMiddle, textRect.width());

	painter->drawLine(rect.left() + 2, yMid, lineEnd, yMid);
	// The series' pen has done its work with the line; without this change the title would appear
	// in the line's colour.
	painter->setPen(QPalette().color(QPalette::Current, QPalette::Text));
	painter->drawText(textRect, flags, text);

	const int style = model->seriesData(seriesIndex, L::LS_MARKER_STYLE).toInt();
	// Style -1 means no marker, and line and title are already complete.
	if (style == -1)
		return;
	// The size is raised to at least 4, then cut to leave a unit free above and below: a marker of
	// 30 in a row of height 20 becomes 18. The row height has the last word, so a very low row can
	// end up with no marker.
	int size = std::max(model->seriesData(seriesIndex, L::LS_MARKER_SIZE).toInt(), 4);
	size = std::min(size, rect.height() - 2);
	if (size <= 0)
		return;
	const bool filled = model->seriesData(seriesIndex, L::LS_MARKER_FILLED).toBool();
	const QColor color = model->seriesData(seriesIndex, L::LS_MARKER_COLOR).value<QColor>();
	QwtSymbol symbol(static_cast<QwtSymbol::Style>(style));
	symbol.setSize(size, size);
	symbol.setPen(QPen(color, 0, Qt::SolidLine));
	symbol.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
	const int bw = symbol.boundingRect().width();
	// centred over the line
	const QRect target((rect.left() + lineEnd + 2) / 2 - size / 2 - 2, yMid - size / 2 - 2, bw, bw);
	// Keeps the antialiasing and the symbol's pen and brush from reaching whatever is painted
	// next.
	painter->save();
	painter->setRenderHint(QPainter::Antialiasing, true);
	symbol.drawSymbol(painter, QRectF(target));
	painter->restore();
}

} // namespace LMP
