/*
 * Draws the month axis in two passes: Qwt paints backbone and ticks with its own labels
 * suppressed, then draw() writes the month names from monthLabels() between the ticks. The names
 * are translated once, at construction, so a language change needs a new object.
 */
#include "MonthAxisScaleDraw.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

MonthAxisScaleDraw::MonthAxisScaleDraw() {
	// QT_TR_NOOP only marks the texts for translation; the loop below translates them.
	const char * const names[12] = {
		QT_TR_NOOP("January"), QT_TR_NOOP("February"), QT_TR_NOOP("March"), QT_TR_NOOP("April"), QT_TR_NOOP("May"),
		QT_TR_NOOP("June"), QT_TR_NOOP("July"), QT_TR_NOOP("August"), QT_TR_NOOP("September"), QT_TR_NOOP("October"),
		QT_TR_NOOP("November"), QT_TR_NOOP("December")
	};
	const char * const shortNames[12] = {
		QT_TR_NOOP("Jan"), QT_TR_NOOP("Feb"), QT_TR_NOOP("Mar"), QT_TR_NOOP("Apr"), QT_TR_NOOP("May"), QT_TR_NOOP("Jun"),
		QT_TR_NOOP("Jul"), QT_TR_NOOP("Aug"), QT_TR_NOOP("Sep"), QT_TR_NOOP("Oct"), QT_TR_NOOP("Nov"), QT_TR_NOOP("Dec")
	};
	for (int m = 0; m < 12; ++m) {
		m_monthNames[m] = tr(names[m]);
		m_monthShortNames[m] = tr(shortNames[m]);
	}
}


QVector<QPair<QRect, QString> > MonthAxisScaleDraw::monthLabels(const QFontMetrics & fm) const {
	// Width of one month in pixels, taken from the distance between two neighbouring slot centres.
	const int monthWidth = int(labelPosition(1).x() - labelPosition(0).x());
	const QString * names = m_monthNames;
	for (int m = 0; m < 12; ++m) {
		// One long name that does not fit switches all twelve to the short form, so the axis never
		// mixes both.
		if (fm.boundingRect(m_monthNames[m]).width() > monthWidth) {
			names = m_monthShortNames;
			break;
		}
	}
	QVector<QPair<QRect, QString> > labels;
	for (int m = 0; m < 12; ++m) {
		// Month m spans m - 0.5 to m + 0.5: January, m = 0, lies between the ticks at -0.5 and
		// 0.5.
		const QPointF p = labelPosition(m - 0.5);
		const QPointF q = labelPosition(m + 0.5);
		labels.append(qMakePair(QRect(int(p.x()), int(p.y() - 5), int(q.x() - p.x()), 20), names[m]));
	}
	return labels;
}


void MonthAxisScaleDraw::draw(QPainter * painter, const QPalette & palette) const {
	QwtScaleDraw::draw(painter, palette);
	painter->save();
	painter->setPen(palette.color(QPalette::Text));
	const QVector<QPair<QRect, QString> > labels = monthLabels(painter->fontMetrics());
	for (const QPair<QRect, QString> & l : labels)
		painter->drawText(l.first, Qt::AlignHCenter | Qt::AlignTop, l.second);
	painter->restore();
}


// Left empty on purpose: the base class calls this for the major ticks and would print their
// numbers.
void MonthAxisScaleDraw::drawLabel(QPainter * /*painter*/, double /*value*/) const {
}
