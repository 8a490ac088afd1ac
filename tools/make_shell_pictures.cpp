// Draws the pictures of the application shell: the 14 button bar icons (32 x 32) and
// the German and English splash screens, which the about box shows as well.
//
// Run once from the repository root after building it:
//     build/bin/make_shell_pictures app/src/shell
// The generated PNG files are kept in the repository; nothing runs at build time.

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

namespace {

const QColor OUTLINE(40, 40, 48);

// Round joins and caps keep the corners soft at icon size. Finer details pass a width of 1.0.
QPen outline(double w = 1.2) {
	QPen p(OUTLINE, w);
	p.setJoinStyle(Qt::RoundJoin);
	p.setCapStyle(Qt::RoundCap);
	return p;
}

// A sheet of paper with a folded top right corner.
void page(QPainter & p, const QRectF & r) {
	// The fold takes 30% of the width. For the 20 wide page of drawNew() that is 6, so the cut
	// runs from (20, 3) to (26, 9) and the flap's inner corner lies at (20, 9). The painter is
	// left with the page's pen and the flap's brush, so callers set their own for whatever they
	// draw next.
	const double f = r.width() * 0.3;
	QPainterPath path;
	path.moveTo(r.left(), r.top());
	path.lineTo(r.right() - f, r.top());
	path.lineTo(r.right(), r.top() + f);
	path.lineTo(r.right(), r.bottom());
	path.lineTo(r.left(), r.bottom());
	path.closeSubpath();
	p.setPen(outline());
	p.setBrush(QColor(252, 252, 248));
	p.drawPath(path);
	QPainterPath fold;
	fold.moveTo(r.right() - f, r.top());
	fold.lineTo(r.right() - f, r.top() + f);
	fold.lineTo(r.right(), r.top() + f);
	fold.closeSubpath();
	p.setBrush(QColor(210, 210, 205));
	p.drawPath(fold);
}

// Line i lies at y0 + i * step; drawNew() gets 14, 17.5, 21 and 24.5. The pen is changed and not
// restored.
void textLines(QPainter & p, double x0, double x1, double y0, int n, double step) {
	p.setPen(QPen(QColor(150, 150, 160), 1.0));
	for (int i = 0; i < n; ++i)
		p.drawLine(QPointF(x0, y0 + i * step), QPointF(x1, y0 + i * step));
}

// Draws a seven-cornered arrow with shaft width w. The head is 2.2 w long and reaches 2.2 w to
// either side of the axis, measured along the unit normal n. With w = 4.5 from (14, 21) to (30,
// 21), the head starts at x = 20.1 and spans y from 11.1 to 30.9. The two points must lie further
// apart than the head is long, or its base falls behind the start.
void arrow(QPainter & p, const QPointF & from, const QPointF & to, const QColor & c, double w) {
	const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
	const double head = w * 2.2;
	const QPointF base = to - QPointF(std::cos(a), std::sin(a)) * head;
	p.setPen(QPen(c.darker(140), 1.0));
	p.setBrush(c);
	QPointF n(-std::sin(a), std::cos(a));
	QPolygonF poly;
	poly << from + n * (w / 2) << base + n * (w / 2) << base + n * head << to
		 << base - n * head << base - n * (w / 2) << from - n * (w / 2);
	p.drawPolygon(poly);
}

// A round button face lit from the top left.
void disc(QPainter & p, const QRectF & r, const QColor & light, const QColor & dark) {
	// The highlight sits off centre. For the 28 wide disc at (2, 2) it lies at (12.08, 10.4) with
	// radius 18.2; beyond that radius the dark colour simply continues.
	QRadialGradient g(r.topLeft() + QPointF(r.width() * 0.36, r.height() * 0.3), r.width() * 0.65);
	g.setColorAt(0, light);
	g.setColorAt(1, dark);
	p.setPen(outline());
	p.setBrush(g);
	p.drawEllipse(r);
}

void drawInfo(QPainter & p) {
	disc(p, QRectF(2, 2, 28, 28), QColor(120, 170, 240), QColor(30, 80, 170));
	// Without a pen the overlapping white parts merge into one letter and show no seams. Dot, stem
	// and foot are all centred on x = 16.
	p.setPen(Qt::NoPen);
	p.setBrush(Qt::white);
	p.drawEllipse(QRectF(13.6, 6.5, 4.8, 4.8));
	p.drawRoundedRect(QRectF(13.8, 13, 4.4, 12.5), 1.2, 1.2);
	p.drawRect(QRectF(11.5, 13, 4, 2.2));
	p.drawRect(QRectF(11.5, 23.6, 9, 2));
}

void drawNew(QPainter & p) {
	page(p, QRectF(6, 3, 20, 26));
	textLines(p, 9, 21, 14, 4, 3.5);
	// a small spark: the page is new
	p.setPen(QPen(QColor(200, 140, 0), 1.0));
	p.setBrush(QColor(255, 210, 40));
	QPolygonF star;
	// Ten corners, 36 degrees apart, alternate between the outer radius 6.5 and the inner 2.6.
	// Since y grows downwards, starting at -90 degrees puts the first tip at the top, at (23,
	// 1.5).
	for (int i = 0; i < 10; ++i) {
		const double r = (i % 2 == 0) ? 6.5 : 2.6;
		const double a = -M_PI / 2 + i * M_PI / 5;
		star << QPointF(23 + r * std::cos(a), 8 + r * std::sin(a));
	}
	p.drawPolygon(star);
}

void drawSave(QPainter & p) {
	QPainterPath body;
	body.moveTo(4, 4);
	body.lineTo(25, 4);
	body.lineTo(28, 7);
	body.lineTo(28, 28);
	body.lineTo(4, 28);
	body.closeSubpath();
	p.setPen(outline());
	p.setBrush(QColor(50, 90, 170));
	p.drawPath(body);
	// shutter
	p.setBrush(QColor(205, 210, 220));
	p.drawRect(QRectF(9, 4, 14, 9));
	// The slot takes the body's colour, so it looks like an opening in the shutter.
	p.setBrush(QColor(50, 90, 170));
	p.setPen(Qt::NoPen);
	p.drawRect(QRectF(18, 5.5, 3, 6));
	// label
	p.setPen(outline(1.0));
	p.setBrush(QColor(250, 250, 250));
	p.drawRect(QRectF(8, 17, 16, 11));
	textLines(p, 10, 22, 20.5, 2, 3.5);
}

void drawOpen(QPainter & p) {
	p.setPen(outline());
	p.setBrush(QColor(220, 170, 50));
	QPainterPath back;
	back.moveTo(3, 8);
	back.lineTo(11, 8);
	back.lineTo(13, 11);
	back.lineTo(26, 11);
	back.lineTo(26, 27);
	back.lineTo(3, 27);
	back.closeSubpath();
	p.drawPath(back);
	// Painted between the back and the front of the folder: the front starts at y = 15 and hides
	// the lower part of the page, which reaches down to 21.
	page(p, QRectF(8, 5, 15, 16));
	QLinearGradient g(0, 14, 0, 27);
	g.setColorAt(0, QColor(255, 215, 100));
	g.setColorAt(1, QColor(235, 180, 50));
	p.setPen(outline());
	p.setBrush(g);
	QPolygonF front;
	// The bottom edge is shifted 4 to the left of the top edge, which makes the front look tilted
	// open.
	front << QPointF(7, 15) << QPointF(30, 15) << QPointF(26, 27) << QPointF(3, 27);
	p.drawPolygon(front);
}

void drawExport(QPainter & p) {
	page(p, QRectF(3, 3, 19, 26));
	// a small table of results on the page
	p.setPen(QPen(QColor(150, 150, 160), 1.0));
	for (int i = 0; i < 4; ++i)
		p.drawLine(QPointF(6, 12 + i * 4), QPointF(18, 12 + i * 4));
	p.drawLine(QPointF(11, 10), QPointF(11, 24));
	// Comes last, so that it covers the table and leads out over the page's right edge at x = 22.
	arrow(p, QPointF(14, 21), QPointF(30, 21), QColor(60, 170, 60), 4.5);
}

void drawPrintPreview(QPainter & p) {
	page(p, QRectF(3, 2, 20, 26));
	textLines(p, 6, 19, 8, 5, 3.5);
	// magnifying glass
	p.setPen(QPen(QColor(80, 60, 40), 3.6, Qt::SolidLine, Qt::RoundCap));
	// The handle goes first because the lens then covers its rounded inner end at the rim.
	p.drawLine(QPointF(24, 24), QPointF(29.5, 29.5));
	QRadialGradient g(QPointF(18, 17), 8);
	// Both colours are partly transparent, so the text lines remain visible through the glass.
	g.setColorAt(0, QColor(230, 245, 255, 220));
	g.setColorAt(1, QColor(150, 200, 240, 200));
	p.setPen(QPen(QColor(70, 70, 80), 2.2));
	p.setBrush(g);
	p.drawEllipse(QPointF(19.5, 19.5), 6.5, 6.5);
}

void drawUpdate(QPainter & p) {
	disc(p, QRectF(2, 2, 28, 28), QColor(130, 220, 120), QColor(30, 130, 40));
	p.setPen(QPen(QColor(20, 80, 20), 1.0));
	p.setBrush(Qt::white);
	QPolygonF play;
	// The corners average to (16, 16), the centre of the disc, so the triangle looks centred
	// although its box is not.
	play << QPointF(12, 8.5) << QPointF(24, 16) << QPointF(12, 23.5);
	p.drawPolygon(play);
}

void drawLanguage(QPainter & p) {
	disc(p, QRectF(3, 3, 26, 26), QColor(140, 200, 250), QColor(30, 100, 190));
	// Clears the gradient brush left by disc(); otherwise the ellipse below would be filled.
	p.setBrush(Qt::NoBrush);
	p.setPen(QPen(QColor(230, 240, 255), 1.1));
	p.drawEllipse(QRectF(10, 3, 12, 26));
	p.drawLine(QPointF(16, 3), QPointF(16, 29));
	p.drawLine(QPointF(3, 16), QPointF(29, 16));
	// Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. From
	// 200 degrees over 140 this is the underside of an ellipse, lowest at y = 11; the next arc,
	// from 20 degrees, is the upper side of one with its top at y = 21.
	p.drawArc(QRectF(5, -3, 22, 14), 200 * 16, 140 * 16);
	p.drawArc(QRectF(5, 21, 22, 14), 20 * 16, 140 * 16);
}

void drawExit(QPainter & p) {
	// door frame and open door
	p.setPen(outline());
	p.setBrush(QColor(60, 60, 70));
	p.drawRect(QRectF(5, 3, 16, 26));
	QLinearGradient g(5, 0, 17, 0);
	g.setColorAt(0, QColor(190, 130, 70));
	g.setColorAt(1, QColor(140, 90, 40));
	p.setBrush(g);
	QPolygonF door;
	// The hinge side runs from y = 3 to 29 and the free side from 6 to 31, which makes the door
	// appear to swing towards the viewer.
	door << QPointF(5, 3) << QPointF(15, 6) << QPointF(15, 31) << QPointF(5, 29);
	p.drawPolygon(door);
	p.setPen(Qt::NoPen);
	p.setBrush(QColor(250, 220, 90));
	p.drawEllipse(QPointF(12.5, 17.5), 1.3, 1.3);
	arrow(p, QPointF(16, 16), QPointF(31, 16), QColor(220, 50, 40), 4.5);
}

void drawRoom(QPainter & p) {
	// a room seen from the front, one wall removed: floor, back and side walls
	p.setPen(outline());
	p.setBrush(QColor(235, 225, 200));
	QPolygonF back;
	// The back wall shares corners with the left wall and the floor. Moving one means moving its
	// twins, or gaps open between the surfaces.
	back << QPointF(10, 5) << QPointF(29, 5) << QPointF(29, 21) << QPointF(10, 21);
	p.drawPolygon(back);
	p.setBrush(QColor(200, 185, 150));
	QPolygonF left;
	left << QPointF(3, 2) << QPointF(10, 5) << QPointF(10, 21) << QPointF(3, 29);
	p.drawPolygon(left);
	p.setBrush(QColor(170, 120, 70));
	QPolygonF floor;
	floor << QPointF(10, 21) << QPointF(29, 21) << QPointF(29, 29) << QPointF(3, 29);
	p.drawPolygon(floor);
	// window in the back wall
	p.setBrush(QColor(160, 210, 250));
	p.drawRect(QRectF(16, 8, 9, 8));
	p.drawLine(QPointF(20.5, 8), QPointF(20.5, 16));
}

void drawMaterials(QPainter & p) {
	p.setPen(outline(1.0));
	const QColor brick(190, 80, 50);
	const double h = 6;
	for (int row = 0; row < 4; ++row) {
		const double y = 4 + row * h;
		// Odd rows start half a brick further left, which gives the bond.
		const double shift = (row % 2 == 0) ? 0 : -6;
		for (double x = 2 + shift; x < 30; x += 12) {
			// Clips each brick to the range from 2 to 30. In row 1 the starts -4, 8 and 20 become
			// bricks of 2 to 8, 8 to 20 and 20 to 30.
			const double x0 = std::max(2.0, x);
			const double x1 = std::min(30.0, x + 12);
			if (x1 - x0 < 1)
				continue;
			p.setBrush(row % 2 == 0 ? brick : brick.lighter(112));
			p.drawRect(QRectF(x0, y, x1 - x0, h));
		}
	}
}

void drawConstructions(QPainter & p) {
	// cross-section of a layered wall: plaster, masonry, insulation, render
	const double xs[] = {4, 7, 16, 25, 28};
	const QColor cs[] = {QColor(230, 230, 225), QColor(190, 80, 50), QColor(250, 230, 110), QColor(200, 200, 195)};
	p.setPen(outline(1.0));
	for (int i = 0; i < 4; ++i) {
		p.setBrush(cs[i]);
		p.drawRect(QRectF(xs[i], 3, xs[i + 1] - xs[i], 26));
	}
	// insulation wave
	p.setPen(QPen(QColor(160, 130, 30), 1.0));
	QPainterPath wave;
	wave.moveTo(20.5, 4);
	// Control points alternate between x = 24 and 17. A quadratic curve gets only halfway to its
	// control point, so the wave swings from 18.75 to 22.25 and stays inside the insulation, which
	// spans 16 to 25.
	for (int k = 0; k < 6; ++k)
		wave.quadTo(QPointF((k % 2 == 0) ? 24 : 17, 6.2 + k * 4.3), QPointF(20.5, 8.3 + k * 4.3));
	// An open path is filled as if it were closed, so the brush of the last layer has to go first.
	p.setBrush(Qt::NoBrush);
	p.drawPath(wave);
}

void drawWindows(QPainter & p) {
	p.setPen(outline());
	p.setBrush(QColor(245, 245, 245));
	p.drawRect(QRectF(4, 3, 24, 26));
	// The gradient is set in painter coordinates, not per shape, so both panes share the same
	// shading.
	QLinearGradient g(0, 5, 0, 27);
	g.setColorAt(0, QColor(170, 215, 250));
	g.setColorAt(1, QColor(100, 160, 220));
	p.setBrush(g);
	p.drawRect(QRectF(7, 6, 8.5, 20));
	p.drawRect(QRectF(16.5, 6, 8.5, 20));
	p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
	p.drawLine(QPointF(9, 12), QPointF(12, 8));
	p.drawLine(QPointF(18.5, 12), QPointF(21.5, 8));
}

void drawShadingTypes(QPainter & p) {
	// an exterior blind half let down in front of a window
	p.setPen(outline());
	p.setBrush(QColor(140, 190, 240));
	p.drawRect(QRectF(5, 5, 22, 24));
	p.setBrush(QColor(110, 110, 120));
	p.drawRect(QRectF(3, 2, 26, 4));
	p.setBrush(QColor(215, 215, 205));
	// Slats are 2.4 high at a spacing of 3.2, which leaves gaps of 0.8 for the window to show
	// through. The last one ends at 22.2, well above the window's lower edge at 29.
	for (int i = 0; i < 5; ++i)
		p.drawRoundedRect(QRectF(4, 7 + i * 3.2, 24, 2.4), 0.8, 0.8);
	p.setPen(QPen(QColor(90, 90, 90), 0.8));
	p.drawLine(QPointF(10, 6), QPointF(10, 22));
	p.drawLine(QPointF(22, 6), QPointF(22, 22));
}

// Renders one icon and saves it as PNG in dir, which must already exist. A failed save is reported
// with the file name and returned as false, so the caller can go on with the other icons.
bool writeIcon(const QString & dir, const QString & name, const std::function<void(QPainter &)> & draw) {
	QImage img(32, 32, QImage::Format_ARGB32);
	// A new QImage holds uninitialized pixels; without this, whatever the drawing leaves uncovered
	// would be random.
	img.fill(Qt::transparent);
	{
		// The inner block ends the painter before the image is saved.
		QPainter p(&img);
		p.setRenderHint(QPainter::Antialiasing);
		draw(p);
	}
	const QString file = dir + "/" + name;
	if (!img.save(file, "PNG")) {
		std::fprintf(stderr, "Cannot write '%s'.\n", qPrintable(file));
		return false;
	}
	return true;
}

// 600 x 340: sky, sun, a room with a window the sun shines into, name, subtitle, version.
QImage splash(const QString & subtitle, const QString & versionText) {
	const int W = 600, H = 340;
	QImage img(W, H, QImage::Format_RGB32);
	QPainter p(&img);
	p.setRenderHint(QPainter::Antialiasing);
	p.setRenderHint(QPainter::TextAntialiasing);

	QLinearGradient sky(0, 0, 0, H);
	sky.setColorAt(0, QColor(60, 120, 200));
	sky.setColorAt(0.75, QColor(170, 210, 240));
	sky.setColorAt(1, QColor(225, 238, 248));
	// Covers the entire image, which is needed because its pixels start out uninitialized.
	p.fillRect(img.rect(), sky);

	// sun with rays, top right
	const QPointF sun(505, 78);
	p.setPen(QPen(QColor(255, 220, 90, 200), 4, Qt::SolidLine, Qt::RoundCap));
	// Twelve rays, 30 degrees apart, run from 44 to 60 units from the centre. The sun's radius is
	// 36, so a gap of 8 remains.
	for (int i = 0; i < 12; ++i) {
		const double a = i * M_PI / 6;
		p.drawLine(sun + QPointF(std::cos(a), std::sin(a)) * 44, sun + QPointF(std::cos(a), std::sin(a)) * 60);
	}
	QRadialGradient sg(sun, 38);
	sg.setColorAt(0, QColor(255, 250, 200));
	sg.setColorAt(1, QColor(255, 200, 40));
	p.setPen(Qt::NoPen);
	p.setBrush(sg);
	p.drawEllipse(sun, 36, 36);

	// ground
	p.setBrush(QColor(110, 160, 80));
	p.drawRect(QRectF(0, 290, W, H - 290));

	// the room: a cut-open box in oblique view
	const QColor edge(50, 50, 60);
	p.setPen(QPen(edge, 2));
	// The corners run clockwise from the top left. Adding off gives the matching back corner, for
	// example a (330, 175) becomes (275, 140). The front face is not painted; it is the open side.
	const QPointF a(330, 175), b(480, 175), c(480, 290), d(330, 290);	// front face
	const QPointF off(-55, -35);									// depth
	// The back wall has to come first, because the left wall and the roof are painted over parts
	// of it.
	p.setBrush(QColor(225, 215, 195));
	p.drawPolygon(QPolygonF() << a + off << b + off << c + off << d + off);	// back wall
	p.setBrush(QColor(200, 185, 160));
	p.drawPolygon(QPolygonF() << a << a + off << d + off << d);				// left wall
	p.setBrush(QColor(160, 115, 70));
	p.drawPolygon(QPolygonF() << d << d + off << c + off << c);				// floor
	p.setBrush(QColor(185, 70, 50));
	p.drawPolygon(QPolygonF() << a << a + off << b + off << b);				// roof slab
	// right wall with the window, drawn as a frame so the inside stays visible
	p.setBrush(QColor(235, 230, 220));
	QPainterPath wall;
	wall.addPolygon(QPolygonF() << b << b + off << c + off << c);
	wall.closeSubpath();
	QPolygonF win;
	// Maps wall coordinates to the picture: u goes from the front edge at 0 to the back edge at 1,
	// v from top to bottom. onWall(0.25, 0.2) is (480, 175) + (-13.75, -8.75) + (0, 23) = (466.25,
	// 189.25).
	auto onWall = [&](double u, double v) { return b + off * u + (c - b) * v; };
	win << onWall(0.25, 0.2) << onWall(0.75, 0.2) << onWall(0.75, 0.6) << onWall(0.25, 0.6);
	QPainterPath hole;
	hole.addPolygon(win);
	hole.closeSubpath();
	// Cutting the hole out of the path leaves what was painted earlier visible there; the pane is
	// then laid over it as a translucent tint.
	p.drawPath(wall.subtracted(hole));
	p.setBrush(QColor(170, 215, 250, 120));
	p.drawPolygon(win);
	// sunbeam through the window onto the floor
	p.setPen(Qt::NoPen);
	p.setBrush(QColor(255, 230, 120, 110));
	// Joins the window's two upper corners with two points on the floor. It relies on the order in
	// which win was filled.
	p.drawPolygon(QPolygonF() << win[0] << win[1] << QPointF(350, 280) << QPointF(405, 290));

	// thermometer on the back wall
	p.setPen(QPen(edge, 1.5));
	p.setBrush(Qt::white);
	p.drawRoundedRect(QRectF(300, 160, 10, 55), 5, 5);
	p.setBrush(QColor(220, 40, 40));
	// The bulb is centred on the tube at x = 305 and covers its lower end. The red column then
	// runs from 182 down into the bulb, so the two look connected.
	p.drawEllipse(QPointF(305, 218), 8, 8);
	p.drawRect(QRectF(302.5, 182, 5, 34));

	// texts
	QFont title("DejaVu Sans", 44);
	title.setBold(true);
	p.setFont(title);
	// The shadow is drawn first, 2 units right of and below the white text that follows. The
	// points given to drawText() mark the baseline, not the top of the letters.
	p.setPen(QColor(0, 0, 0, 80));
	p.drawText(QPointF(32, 78), "Morvane");
	p.setPen(Qt::white);
	p.drawText(QPointF(30, 76), "Morvane");
	QFont sub("DejaVu Sans", 17);
	p.setFont(sub);
	p.drawText(QPointF(32, 112), subtitle);
	QFont ver("DejaVu Sans", 12);
	p.setFont(ver);
	p.setPen(QColor(20, 40, 70));
	p.drawText(QPointF(32, 318), versionText);
	return img;
}

} // namespace


int main(int argc, char * argv[]) {
	// Qt chooses its platform when the application object is created, so this has to come first.
	// The offscreen platform allows a run without a display; a value set by the user is kept.
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	// Fonts need an application object, so it must exist before the splash screens are drawn.
	QGuiApplication app(argc, argv);
	// The default is a relative path and fits only when the program is started from the repository
	// root.
	const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("app/src/shell");
	const QString gfx = root + "/gfx";
	// Also creates the parent folder gfx, which the icons go into. Folders that already exist
	// count as success.
	if (!QDir().mkpath(gfx + "/splashscreen")) {
		std::fprintf(stderr, "Cannot create '%s'.\n", qPrintable(gfx));
		return 1;
	}

	// Ties a file name to the function that draws it. The table alone decides the pairing:
	// business_32x32.png, for example, gets the triangle of drawUpdate().
	struct Icon { const char * name; std::function<void(QPainter &)> draw; };
	const std::vector<Icon> icons = {
		{"info_32x32.png", drawInfo},
		{"filenew_32x32.png", drawNew},
		{"filesave_32x32.png", drawSave},
		{"fileopen_32x32.png", drawOpen},
		{"export_32x32.png", drawExport},
		{"print_preview_32x32.png", drawPrintPreview},
		{"business_32x32.png", drawUpdate},
		{"switch_language_32x32.png", drawLanguage},
		{"exit_32x32.png", drawExit},
		{"edit_calculation_32x32.png", drawRoom},
		{"edit_materials_32x32.png", drawMaterials},
		{"edit_constructions_32x32.png", drawConstructions},
		{"edit_windows_32x32.png", drawWindows},
		{"edit_shading_types_32x32.png", drawShadingTypes},
	};
	bool ok = true;
	// The call stands to the left of &&, so it runs for every icon even after a failure. With the
	// operands swapped, the first failure would skip all remaining files.
	for (const Icon & i : icons)
		ok = writeIcon(gfx, i.name, i.draw) && ok;

	ok = splash("Room thermal simulation", "Version 3.5").save(gfx + "/splashscreen/splash_screen_en.png", "PNG") && ok;
	ok = splash("Thermische Raumsimulation", "Version 3.5").save(gfx + "/splashscreen/splash_screen_de.png", "PNG") && ok;
	if (!ok) {
		// For a splash screen that could not be saved this is the only message, since unlike
		// writeIcon() the direct save() calls above print no file name.
		std::fprintf(stderr, "Not every picture could be written.\n");
		return 1;
	}
	return 0;
}
