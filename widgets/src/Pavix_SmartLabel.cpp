/*
 * Paints a message strip itself instead of leaving it to QLabel, which only keeps a copy of the
 * text. Measuring and painting share prepareLayout() and layoutText(), so the height reported to
 * the layout fits the lines drawn later. Visibility and dark mode are global flags shared by all
 * labels; their setters neither repaint nor resize existing labels.
 */
#include "Pavix_SmartLabel.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QtMath>

#include <cmath>

namespace Pavix {

namespace {

// Starts false, so informational labels are collapsed until setSmartLabelsVisible(true) is called.
bool g_smartLabelsVisible = false;
bool g_darkMode = false;

struct ModeColors {
	const char * text;
	const char * background;
};

// Both colour tables and the icon list are indexed by Mode and have to follow the order of that
// enum.
const ModeColors LIGHT_COLORS[SmartLabel::NUM_SM] = {
	{"#5580a0", "#e8eef4"},
	{"#c89620", "#faf3e0"},
	{"#c04040", "#f8e8e8"},
	{"#2da060", "#e4f5ec"}
};

const ModeColors DARK_COLORS[SmartLabel::NUM_SM] = {
	{"#8ab4cc", "#2a3540"},
	{"#d4a84a", "#3a3020"},
	{"#d07070", "#3a2020"},
	{"#60c090", "#203a28"}
};

const char * const ICON_RESOURCES[SmartLabel::NUM_SM] = {
	":/gfx/smartlabel_info.svg",
	":/gfx/smartlabel_warning.svg",
	":/gfx/smartlabel_critical.svg",
	":/gfx/smartlabel_success.svg"
};

// Created on first use rather than at program start, because a QPixmap needs the GUI application
// to exist.
QHash<quint64, QPixmap> & iconCache() {
	static QHash<quint64, QPixmap> cache;
	return cache;
}

int validMode(int m) {
	return (m >= SmartLabel::SM_Info && m < SmartLabel::NUM_SM) ? m : SmartLabel::SM_Info;
}

/*! Height of the text laid out in a column of the given width, lines from y = 0. */
qreal layoutText(QTextLayout & layout, int columnWidth, qreal x, qreal y) {
	layout.beginLayout();
	qreal offset = 0;
	for (;;) {
		QTextLine line = layout.createLine();
		if (!line.isValid())
			break;
		// The width has to be set before height() is read and the next line is created, as it
		// decides where the text breaks.
		line.setLineWidth(columnWidth);
		line.setPosition(QPointF(x, y + offset));
		offset += line.height();
	}
	layout.endLayout();
	return offset;
}

void prepareLayout(QTextLayout & layout, const QString & text, const QFont & font) {
	layout.setText(text);
	layout.setFont(font);
	QTextOption opt(Qt::AlignLeft | Qt::AlignTop);
	// A single word wider than the column is broken inside instead of running out of the strip.
	opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
	layout.setTextOption(opt);
}

} // namespace


SmartLabel::SmartLabel(QWidget * parent) :
	QLabel(parent, Qt::WindowFlags())
{
	init();
}


SmartLabel::SmartLabel(const QString & text, QWidget * parent) :
	QLabel(parent, Qt::WindowFlags()),
	m_text(text)
{
	init();
	// Comes after init(), so that the base class already treats the text as plain.
	QLabel::setText(text);
}


void SmartLabel::init() {
	setTextFormat(Qt::PlainText);
	setMargin(0);
	setWordWrap(false);
	setAttribute(Qt::WA_TranslucentBackground, false);
	QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
	// Without this flag in the size policy, layouts would not ask heightForWidth().
	sp.setHeightForWidth(true);
	setSizePolicy(sp);
}


void SmartLabel::setText(const QString & text) {
	if (text == m_text)
		return;
	m_text = text;
	QLabel::setText(text);
	// A new text can wrap to a different number of lines, so the layout has to ask for the height
	// again.
	updateGeometry();
	update();
}


void SmartLabel::clear() {
	m_text.clear();
	QLabel::clear();
	updateGeometry();
	update();
}


void SmartLabel::setMode(Mode mode) {
	if (mode < SM_Info || mode >= NUM_SM)
		return;
	if (mode == m_mode)
		return;
	m_mode = mode;
	update();
}


bool SmartLabel::isCollapsed() const {
	return !g_smartLabelsVisible && m_mode == SM_Info;
}


void SmartLabel::setSmartLabelsVisible(bool visible) {
	g_smartLabelsVisible = visible;
}


bool SmartLabel::smartLabelsVisible() {
	return g_smartLabelsVisible;
}


void SmartLabel::setDarkMode(bool dark) {
	g_darkMode = dark;
}


bool SmartLabel::darkMode() {
	return g_darkMode;
}


bool SmartLabel::hasHeightForWidth() const {
	return true;
}


int SmartLabel::heightForWidth(int w) const {
	if (isCollapsed() || m_text.isEmpty())
		return 0;
	// At least the 16 px icon, plus 4 px above and below: a text height of 13 gives 24, one of 34
	// gives 42.
	return qMax(textHeightForWidth(w), 16) + 8;
}


int SmartLabel::textHeightForWidth(int w) const {
	if (w <= 30 || m_text.isEmpty())
		return 0;
	QTextLayout layout;
	prepareLayout(layout, m_text, font());
	// The 30 px are 26 to the left of the text (4 margin, 16 icon, 6 gap) and 4 to the right.
	// Rounded up so that the last line is not cut.
	return int(std::ceil(layoutText(layout, w - 30, 0, 0)));
}


QSize SmartLabel::sizeHint() const {
	if (isCollapsed())
		return QSize(0, 0);
	int w = 40 * fontMetrics().averageCharWidth() + 30;
	return QSize(w, heightForWidth(w));
}


QSize SmartLabel::minimumSizeHint() const {
	if (isCollapsed())
		return QSize(0, 0);
	return QSize(10 * fontMetrics().averageCharWidth() + 30, 24);
}


QPixmap SmartLabel::icon(Mode mode, bool dark, qreal devicePixelRatio) {
	const int m = validMode(mode);
	// Ratios count as equal when they agree to two decimals; 1.25 becomes 125.
	const quint64 ratioKey = quint64(qMax<qint64>(0, qRound64(devicePixelRatio * 100)));
	// bits 0-7 mode, bit 8 scheme, bits 16.. ratio: no two combinations share a key
	const quint64 key = quint64(m) | (quint64(dark ? 1 : 0) << 8) | (ratioKey << 16);
	QHash<quint64, QPixmap> & cache = iconCache();
	auto it = cache.constFind(key);
	if (it != cache.constEnd())
		return it.value();

	// Rendered in device pixels: ratio 1.25 gives a side of 20, which setDevicePixelRatio() below
	// makes count as 16 again.
	const int side = qMax(1, int(std::lround(16 * devicePixelRatio)));
	QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
	img.fill(Qt::transparent);
	{
		// The inner block ends the painter before the image is converted to a pixmap.
		QSvgRenderer renderer(QString::fromLatin1(ICON_RESOURCES[m]));
		QPainter p(&img);
		p.setRenderHint(QPainter::Antialiasing);
		renderer.render(&p, QRectF(0, 0, side, side));
		if (dark) {
			// SourceIn keeps the icon's transparency and replaces its colours with the dark
			// scheme's text colour.
			p.setCompositionMode(QPainter::CompositionMode_SourceIn);
			p.fillRect(img.rect(), QColor(QString::fromLatin1(DARK_COLORS[m].text)));
		}
	}
	QPixmap pm = QPixmap::fromImage(img);
	pm.setDevicePixelRatio(devicePixelRatio);
	cache.insert(key, pm);
	return pm;
}


int SmartLabel::iconCacheSize() {
	return iconCache().size();
}


void SmartLabel::showEvent(QShowEvent * event) {
	if (!m_initialized) {
		m_initialized = true;
		// QLabel::setText() is not virtual, so a text set through a QLabel pointer misses m_text;
		// it is picked up here, at the first show only.
		if (m_text.isEmpty() && !QLabel::text().isEmpty())
			m_text = QLabel::text();
	}
	// A zero size hint alone would not stop a layout from stretching the label, so the maximum
	// height enforces the collapse.
	setMaximumHeight(isCollapsed() ? 0 : QWIDGETSIZE_MAX);
	QLabel::showEvent(event);
}


void SmartLabel::paintEvent(QPaintEvent * /*event*/) {
	if (isCollapsed() || m_text.isEmpty())
		return;
	const int m = validMode(m_mode);
	const ModeColors & colors = g_darkMode ? DARK_COLORS[m] : LIGHT_COLORS[m];

	QPainter p(this);
	p.setRenderHint(QPainter::Antialiasing);
	p.setRenderHint(QPainter::TextAntialiasing);
	p.setPen(Qt::NoPen);
	p.setBrush(QColor(QString::fromLatin1(colors.background)));
	p.drawRoundedRect(QRectF(0, 0, width(), height()), 4, 4, Qt::AbsoluteSize);

	p.drawPixmap(QRect(4, 4, 16, 16), icon(Mode(m), g_darkMode, devicePixelRatioF()));

	const int columnWidth = width() - 30;
	if (columnWidth <= 0)
		return;
	QTextLayout layout;
	prepareLayout(layout, m_text, font());
	layoutText(layout, columnWidth, 26, 4);
	p.setPen(QColor(QString::fromLatin1(colors.text)));
	// Drawn at the origin because layoutText() has already moved the lines to x = 26, y = 4.
	layout.draw(&p, QPointF(0, 0));
}

} // namespace Pavix
