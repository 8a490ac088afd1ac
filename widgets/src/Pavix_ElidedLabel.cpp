#include "Pavix_ElidedLabel.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>

namespace Pavix {

namespace {

/*! Widths in average characters: the label asks for no more than this, and needs no more
	than the smaller one. */
const int PREFERRED_CHARACTERS = 40;
const int MINIMUM_CHARACTERS = 8;

/*! line with a line break wherever it would grow wider than width: at the blank that does not
	fit or the last blank before it (the blank goes), else before the character that does not fit. */
QString wrappedLine(const QString & line, const QFontMetrics & fm, int width) {
	QString result;
	QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
	int start = 0;
	int lastBlank = -1;
	int lineWidth = 0;
	for (int pos = 0, next = characters.toNextBoundary(); next != -1; pos = next, next = characters.toNextBoundary()) {
		const bool blank = line.at(pos) == QLatin1Char(' ');
		const int advance = fm.horizontalAdvance(line.mid(pos, next - pos));
		if (pos > start && lineWidth + advance > width) {
			if (blank) {
				result += line.mid(start, pos - start) + QLatin1Char('\n');
				start = next;
				lineWidth = 0;
				lastBlank = -1;
				continue;
			}
			if (lastBlank > start) {
				result += line.mid(start, lastBlank - start) + QLatin1Char('\n');
				start = lastBlank + 1;
				lineWidth = fm.horizontalAdvance(line.mid(start, pos - start));
			}
			else {
				result += line.mid(start, pos - start) + QLatin1Char('\n');
				start = pos;
				lineWidth = 0;
			}
			lastBlank = -1;
		}
		if (blank)
			lastBlank = pos;
		lineWidth += advance;
	}
	return result + line.mid(start);
}

/*! tip broken into lines that fit into the screen at pos. */
QString wrappedToScreen(const QString & tip, const QPoint & pos, const QWidget * widget) {
	const QScreen * screen = QGuiApplication::screenAt(pos);
	if (screen == nullptr && widget != nullptr && widget->window()->windowHandle() != nullptr)
		screen = widget->window()->windowHandle()->screen();
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	if (screen == nullptr)
		return tip;
	// the tool tip's frame and margin on either side, and room for what measuring
	// character by character leaves out (kerning)
	const int frame = widget != nullptr ? widget->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth) : 1;
	const QFontMetrics fm(QToolTip::font());
	const int width = screen->availableGeometry().width() - 4 * (frame + 2) - 2 * fm.averageCharWidth();
	if (width <= 0)
		return tip;
	QStringList lines;
	for (const QString & line : tip.split(QLatin1Char('\n')))
		lines += wrappedLine(line, fm, width).split(QLatin1Char('\n'));
	// and no more lines than the screen is high: the last one shown ends in "…"
	const int maxLines = std::max(1, (screen->availableGeometry().height() - 4 * (frame + 2)) / fm.lineSpacing() - 1);
	if (lines.size() > maxLines) {
		lines.erase(lines.begin() + maxLines, lines.end());
		const QString ellipsis(QChar(0x2026));
		const QString last = lines.last();
		QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, last);
		characters.toEnd();
		int end = last.size();
		while (end > 0 && fm.horizontalAdvance(last.left(end) + ellipsis) > width)
			end = characters.toPreviousBoundary();
		lines.last() = last.left(std::max(0, end)) + ellipsis;
	}
	return lines.join(QLatin1Char('\n'));
}

/*! text with every line break a blank. */
QString inOneLine(QString text) {
	for (QChar & c : text)
		if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
			c = QLatin1Char(' ');
	return text;
}

} // namespace


ElidedLabel::ElidedLabel(QWidget * parent) :
	QLabel(parent)
{
	// names are shown as typed, never read as markup
	setTextFormat(Qt::PlainText);
	setWordWrap(false);
}


QRect ElidedLabel::textRect() const {
	const int m = margin();
	return contentsRect().adjusted(m, m, -m, -m);
}


QString ElidedLabel::shownText() const {
	return fontMetrics().elidedText(inOneLine(text()), Qt::ElideRight, std::max(0, textRect().width()));
}


bool ElidedLabel::isElided() const {
	return shownText() != text();
}


QString ElidedLabel::toolTipText() const {
	if (!toolTip().isEmpty())
		return toolTip();
	return isElided() ? text() : QString();
}


int ElidedLabel::oneLineHeight(int height) const {
	if (inOneLine(text()) == text())
		return height;
	// what QLabel asks for a text of one line: the line, the margin and the frame
	const QMargins frame = contentsMargins();
	return std::max(minimumHeight(), fontMetrics().height() + 2 * margin() + frame.top() + frame.bottom());
}


QSize ElidedLabel::sizeHint() const {
	QSize s = QLabel::sizeHint();
	s.setWidth(std::min(s.width(), fontMetrics().averageCharWidth() * PREFERRED_CHARACTERS));
	s.setHeight(oneLineHeight(s.height()));
	return s;
}


QSize ElidedLabel::minimumSizeHint() const {
	QSize s = QLabel::minimumSizeHint();
	s.setWidth(std::min(s.width(), fontMetrics().averageCharWidth() * MINIMUM_CHARACTERS));
	s.setHeight(oneLineHeight(s.height()));
	return s;
}


bool showToolTipOfElidedText(QWidget * widget, QEvent * e, const QString & tip) {
	if (e->type() != QEvent::ToolTip)
		return false;
	if (tip.isEmpty()) {
		QToolTip::hideText();
		return true;
	}
	// a long name without blanks would run off the screen: the tool tip breaks only at blanks
	const QPoint pos = static_cast<QHelpEvent *>(e)->globalPos();
	QToolTip::showText(pos, plainToolTip(wrappedToScreen(tip, pos, widget)), widget);
	return true;
}


QString plainToolTip(const QString & text) {
	if (!Qt::mightBeRichText(text))
		return text;
	// as markup that shows the text: "pre" keeps its line breaks and adds none
	return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}


bool ElidedLabel::event(QEvent * e) {
	if (e->type() == QEvent::ToolTip)
		return showToolTipOfElidedText(this, e, toolTipText());
	return QLabel::event(e);
}


void ElidedLabel::paintEvent(QPaintEvent * event) {
	if (text().isEmpty()) {
		QLabel::paintEvent(event);
		return;
	}
	QPainter p(this);
	drawFrame(&p);
	style()->drawItemText(&p, textRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
						  isEnabled(), shownText(), foregroundRole());
}

} // namespace Pavix
