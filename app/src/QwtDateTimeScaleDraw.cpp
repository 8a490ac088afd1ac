/*
 * Paints the calendar text of a time axis whose values are days counted from 1 January 2001. draw
 * lets the base class paint backbone and ticks, then paints the labels that axisLabels computes
 * from the scale division. The major ticks decide between months, weeks and single days; for
 * months, monthLabels may add week numbers from the minor ticks. The tick positions are expected
 * to be those that QwtDateTimeScaleEngine places.
 */
#include "QwtDateTimeScaleDraw.h"

#include <algorithm>
#include <cmath>

#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPalette>

#include <qwt_scale_div.h>

#include "QwtDateTimeScaleEngine.h"

namespace {

unsigned int wholeDay(double x) {
	// only called for ticks of the engine, which start at day 0 or later
	return x > 0 ? static_cast<unsigned int>(std::min(x, 4e9)) : 0u;
}

QString shortestNumber(unsigned int n) {
	return QString("%1").arg(double(n), 0, 'g', QLocale::FloatingPointShortest);
}

}


QwtDateTimeScaleDraw::QwtDateTimeScaleDraw() {
	const char * const names[12] = {
		QT_TR_NOOP("January"), QT_TR_NOOP("February"), QT_TR_NOOP("March"), QT_TR_NOOP("April"),
		QT_TR_NOOP("May"), QT_TR_NOOP("June"), QT_TR_NOOP("July"), QT_TR_NOOP("August"),
		QT_TR_NOOP("September"), QT_TR_NOOP("October"), QT_TR_NOOP("November"), QT_TR_NOOP("December")
	};
	const char * const shortNames[12] = {
		QT_TR_NOOP("Jan"), QT_TR_NOOP("Feb"), QT_TR_NOOP("Mar"), QT_TR_NOOP("Apr"),
		QT_TR_NOOP("May"), QT_TR_NOOP("Jun"), QT_TR_NOOP("Jul"), QT_TR_NOOP("Aug"),
		QT_TR_NOOP("Sep"), QT_TR_NOOP("Oct"), QT_TR_NOOP("Nov"), QT_TR_NOOP("Dec")
	};
	// Translated once, here: a translator installed later does not change the names.
	for (int m = 0; m < 12; ++m) {
		m_monthNames[m] = tr(names[m]);
		m_monthShortNames[m] = tr(shortNames[m]);
	}
}


QVector<QwtDateTimeScaleDraw::AxisLabel> QwtDateTimeScaleDraw::axisLabels(const QFontMetrics & fm) const {
	QVector<AxisLabel> labels;
	const QList<double> major = scaleDiv().ticks(QwtScaleDiv::MajorTick);
	if (major.isEmpty())
		return labels;
	double first = major.first();
	double last = major.last();
	unsigned int i = QwtDateTimeScaleEngine::monthOfDay(first);
	unsigned int e = QwtDateTimeScaleEngine::monthOfDay(last);

	// Ticks from 0 to 365 span months 0 to 11 and get month names; Mondays from 0 to 28 span 28
	// days and get week labels; midnights from 10 to 12 get dates.
	if (e - i > 3) {
		monthLabels(fm, major, labels);
	}
	else if (last - first > 14) {
		// each label names the week that starts at its tick, so it sits over that week
		// (or the part of it that is in view)
		for (double t : major) {
			QPointF pos = labelPosition(t);
			// The last week ends with the axis: tick 21 on an axis up to 25 gets a rectangle from
			// 21 to 25.
			QPointF next = labelPosition(std::min(t + 7, scaleDiv().upperBound()));
			labels.append({QRect(int(pos.x()), int(pos.y() - 5), int(next.x() - pos.x()), 20),
						   Qt::AlignHCenter | Qt::AlignTop,
						   tr("Week %1").arg(shortestNumber(wholeDay(t) / 7 + 1))});
		}
	}
	else {
		for (double t : major) {
			QPointF pos = labelPosition(t);
			QDate date = QDate(2001, 1, 1).addDays(static_cast<qint64>(std::trunc(t)));
			QString text = QLocale().toString(date, tr("ddd MMM/dd"));
			// wide enough for the whole date: the label is drawn clipped to its rectangle
			int width = std::max(50, fm.boundingRect(text).width() + 2);
			labels.append({QRect(int(pos.x()), int(pos.y() - 5), width, 20), Qt::AlignLeft | Qt::AlignTop, text});
		}
	}
	return labels;
}


void QwtDateTimeScaleDraw::monthLabels(const QFontMetrics & fm, const QList<double> & major,
									   QVector<AxisLabel> & labels) const
{
	unsigned int i = QwtDateTimeScaleEngine::monthOfDay(major.first());
	unsigned int e = QwtDateTimeScaleEngine::monthOfDay(major.last());
	// the width of one month, measured on a month inside the year
	unsigned int m0 = std::min(i, 10u);
	// The cap at 10 keeps m0 + 1 a valid month. From January this measures 59 - 31 = 28 days; from
	// December it takes 365 - 334 = 31, where an uncapped index would give 0.
	int monthWidth = int(labelPosition(QwtDateTimeScaleEngine::monthEnd(m0 + 1)).x()
						 - labelPosition(QwtDateTimeScaleEngine::monthEnd(m0)).x());
	const QString * names = m_monthNames;
	// One name that is too wide switches all twelve, so full and short names are not mixed on an
	// axis.
	for (int m = 0; m < 12; ++m) {
		if (fm.boundingRect(m_monthNames[m]).width() > monthWidth) {
			names = m_monthShortNames;
			break;
		}
	}
	QPointF prev = labelPosition(major.first());
	for (unsigned int m = i; m <= e; ++m) {
		QPointF pos = labelPosition(QwtDateTimeScaleEngine::monthEnd(m));
		labels.append({QRect(int(prev.x()), int(prev.y() - 5), int(pos.x() - prev.x()), 20),
					   Qt::AlignHCenter | Qt::AlignTop, names[m]});
		prev = pos;
	}

	// week numbers at the Mondays, when they fit between the ticks
	const QList<double> minor = scaleDiv().ticks(QwtScaleDiv::MinorTick);
	if (minor.isEmpty())
		return;
	// A single Monday gives a spacing of 0, so no week numbers are added then.
	int spacing = int(labelPosition(minor.size() > 1 ? minor[1] : minor[0]).x() - labelPosition(minor[0]).x());
	if (spacing < fm.boundingRect("5555").width())
		return;
	for (double v : minor) {
		// The engine starts at the whole day below the range: a range from 7.5 has a Monday tick
		// at 7, outside the axis.
		if (!scaleDiv().contains(v))
			continue;
		QPointF pos = labelPosition(v);
		labels.append({QRect(int(pos.x() + 3), int(pos.y() - fm.lineSpacing() - 1), 50, 20),
					   Qt::AlignLeft | Qt::AlignTop, shortestNumber(wholeDay(v) / 7 + 1)});
	}
}


void QwtDateTimeScaleDraw::draw(QPainter * painter, const QPalette & palette) const {
	QwtScaleDraw::draw(painter, palette);
	painter->save();
	painter->setPen(palette.color(QPalette::Text));
	const QVector<AxisLabel> labels = axisLabels(painter->fontMetrics());
	for (const AxisLabel & l : labels)
		painter->drawText(l.m_rect, l.m_flags, l.m_text);
	painter->restore();
}


// The base class calls this for major ticks while draw runs; its numbers would overlap the
// calendar text, so the body stays empty.
void QwtDateTimeScaleDraw::drawLabel(QPainter * /*painter*/, double /*value*/) const {
}
