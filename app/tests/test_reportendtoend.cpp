// The assessment report of a real run: 31 days of the demonstration room in DIN 4108-2 mode with
// the region B climate, printed through the preview into PDF files that poppler's tools read
// back: every section once and in order, also after refreshes, the verdict, literal user texts,
// and a page with charts rendered to PNG. The German report of a run exported through the
// preview's dialog as HTML, OpenDocument Text and AsciiDoc: every frame as the PDF shows it.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBox>
#include <QXmlStreamReader>

#include <quazip.h>
#include <quazipfile.h>

#include <ZEP_Exception.h>

#include <Pavix_Directories.h>
#include <Pavix_ReportPreview.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "AppGuiTestUtils.h"
#include "HeatFlowBalance.h"
#include "MorvaneReportPageWidget.h"
#include "Report.h"
#include "ReportFrameAnnualLoads.h"
#include "ReportFrameComponentHeatFlows.h"
#include "ReportFrameVentilation.h"
#include "ReportSettings.h"
#include "common/ModalScript.h"
#include "common/ReportTestFixture.h"
#include "common/ResultsTestData.h"

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

using reporttest::runTool;

/*! Trimmed lines of the text; pages are separated by form feeds. */
QStringList lines(const QString & text) {
	QStringList result;
	for (const QString & l : text.split(QRegularExpression("[\n\f]")))
		result << l.trimmed();
	return result;
}

/*! Positions of the lines equal to text. */
std::vector<int> positions(const QStringList & lines, const QString & text) {
	std::vector<int> pos;
	for (int i = 0; i < lines.size(); ++i)
		if (lines[i] == text)
			pos.push_back(i);
	return pos;
}

const QString RND = QString::fromUtf8("R&D <B\u00fcro>");

/*! The section headings, in the order of the report. */
const char * const SECTIONS[] = {
	"Room Data", "Climate", "Components", "Outer Components", "Components to areas with fixed temperature",
	"Inner Components", "Windows", "Shading systems", "Constructions", "Ventilation",
	"Ventilation rate in the whole year", "Ventilation rate in a cold week", "Ventilation rate in a warm week",
	"Inner loads", "Heating", "Shading control", "Passive cooling", "Structural shading", "Component details",
	"Results", "Values as bar chart", "Annual heating and cooling loads", "Component heat flows",
	"Other room heat loads", "Temperatures", "Project remarks", "Program description"
};

/*! Checks that the PDF holds every section once and in order, the verdict and the names. */
void checkReportText(const QString & pdf) {
	SCOPED_TRACE(pdf.toStdString());
	// pdftotext writes the fonts' ligatures ("fi", "fl") as single characters
	const QString text = runTool("pdftotext", {pdf, "-"}).normalized(QString::NormalizationForm_KC);
	ASSERT_FALSE(text.isEmpty());
	const QStringList l = lines(text);
	// the title opens the first page (on two lines)
	EXPECT_EQ(text.simplified().count("Thermal simulation for heat protection in summertime according DIN 4108-2 8.4"), 1);
	EXPECT_LT(text.indexOf("Thermal simulation"), text.indexOf("Room Data"));
	int last = -1;
	for (const char * heading : SECTIONS) {
		const std::vector<int> at = positions(l, heading);
		ASSERT_EQ(at.size(), 1u) << heading;
		EXPECT_GT(at.front(), last) << heading;
		last = at.front();
	}
	// one layer table per construction type, ascending: 7 (renamed), 9, 11
	int previous = -1;
	for (const char * id : {"[7]", "[9]", "[11]"}) {
		int found = -1, count = 0;
		for (int i = 0; i < l.size(); ++i)
			if (l[i].endsWith(id) && !l[i].contains("ID")) {
				found = i;
				++count;
			}
		EXPECT_EQ(count, 1) << id;
		EXPECT_GT(found, previous) << id;
		previous = found;
	}
	// January stays below the reference temperature: the verdict line
	EXPECT_EQ(positions(l, "Verification fullfilled.").size(), 1u);
	EXPECT_TRUE(text.contains(QString::fromUtf8("0 \u2264 1200 Kh/a"))) << "verdict figures";
	EXPECT_TRUE(text.contains("Related to operative room temperature + 2K"));
	// names with markup characters are printed as written: project, construction type and window
	EXPECT_GE(text.count(RND), 4);
	EXPECT_TRUE(text.contains(RND + " [7]"));
	EXPECT_FALSE(text.contains("&amp;"));
	EXPECT_FALSE(text.contains("&lt;"));
}

/*! Fraction of pixels that are not white. */
double inkShare(const QImage & img) {
	long ink = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (qGray(img.pixel(x, y)) < 200)
				++ink;
	return (double)ink / (img.width() * (double)img.height());
}

// *** reading the exported documents and the PDF's text layer ***

/*! A text without white space, in the compatibility form (pdftotext writes ligatures as single
	characters): line breaks fall elsewhere in a document than on the page. */
QString squeezed(const QString & text) {
	QString result;
	for (const QChar c : text.normalized(QString::NormalizationForm_KC))
		if (!c.isSpace())
			result += c;
	return result;
}

/*! What a frame holds, in order: texts (consecutive ones as one), tables and pictures. */
struct Unit {
	enum Kind { Text, Table, Picture } kind;
	QString								text;	///< the text, or the picture's file
	std::vector<std::vector<QString> >	cells;	///< [row][column]; empty under a merged cell
};
typedef std::vector<Unit> Units;

void addText(Units & units, const QString & text) {
	if (squeezed(text).isEmpty())
		return;
	if (!units.empty() && units.back().kind == Unit::Text)
		units.back().text += "\n" + text;
	else
		units.push_back(Unit{Unit::Text, text, {}});
}

QString describe(const Units & units) {
	QStringList parts;
	for (const Unit & u : units) {
		if (u.kind == Unit::Text)
			parts << "text: " + u.text.simplified();
		else if (u.kind == Unit::Picture)
			parts << "picture: " + u.text;
		else {
			QStringList rows;
			for (const std::vector<QString> & row : u.cells) {
				QStringList cells;
				for (const QString & c : row)
					cells << c.simplified();
				rows << cells.join(" | ");
			}
			parts << "table:\n    " + rows.join("\n    ");
		}
	}
	return parts.join("\n  ");
}

/*! Whether a and b hold the same texts and tables, cell by cell (white space aside), and
	pictures at the same places. */
bool sameUnits(const Units & a, const Units & b) {
	if (a.size() != b.size())
		return false;
	for (size_t i = 0; i < a.size(); ++i) {
		if (a[i].kind != b[i].kind)
			return false;
		if (a[i].kind == Unit::Text && squeezed(a[i].text) != squeezed(b[i].text))
			return false;
		if (a[i].kind == Unit::Table) {
			if (a[i].cells.size() != b[i].cells.size())
				return false;
			for (size_t r = 0; r < a[i].cells.size(); ++r) {
				if (a[i].cells[r].size() != b[i].cells[r].size())
					return false;
				for (size_t c = 0; c < a[i].cells[r].size(); ++c)
					if (squeezed(a[i].cells[r][c]) != squeezed(b[i].cells[r][c]))
						return false;
			}
		}
	}
	return true;
}

/*! Places the cells of a table given row by row with their spans, as the formats do. */
class Grid {
public:
	explicit Grid(int cols) : m_cols(cols) {}
	void newRow() { ++m_row; m_col = 0; ensure(m_row); }
	/*! Next free position of the current row; with wrap, of the next rows too. */
	void add(const QString & text, int rowSpan, int colSpan, bool wrap) {
		for (;;) {
			if (m_row < 0 || (wrap && m_col >= m_cols))
				newRow();
			if (m_col >= m_cols || !m_used[m_row][m_col])
				break;
			++m_col;
		}
		if (m_col >= m_cols)
			return; // beyond the table: lost, the comparison shows it
		for (int r = m_row; r < m_row + std::max(1, rowSpan); ++r) {
			ensure(r);
			for (int c = m_col; c < std::min(m_cols, m_col + std::max(1, colSpan)); ++c)
				m_used[r][c] = true;
		}
		m_cells[m_row][m_col] = text;
		m_col += std::max(1, colSpan);
	}
	std::vector<std::vector<QString> > cells(size_t rows) const {
		std::vector<std::vector<QString> > c = m_cells;
		c.resize(std::max(rows, c.size()), std::vector<QString>(m_cols));
		return c;
	}
private:
	void ensure(int r) {
		while ((int)m_cells.size() <= r) {
			m_cells.push_back(std::vector<QString>(m_cols));
			m_used.push_back(std::vector<bool>(m_cols, false));
		}
	}
	int										m_cols;
	int										m_row = -1;
	int										m_col = 0;
	std::vector<std::vector<QString> >		m_cells;
	std::vector<std::vector<bool> >			m_used;
};

/*! One frame of a document that has frames (HTML, AsciiDoc): its title and what follows. */
struct DocFrame {
	QString	title;
	Units	units;
};

/*! Whether the frame holds what the page shows: with its title, or, when the title was only
	taken from the content (the first cell of a table, the first line of a text), without it. */
bool frameMatches(const DocFrame & frame, const Units & page) {
	Units titled;
	addText(titled, frame.title);
	for (const Unit & u : frame.units) {
		if (u.kind == Unit::Text)
			addText(titled, u.text);
		else
			titled.push_back(u);
	}
	return sameUnits(titled, page) || sameUnits(frame.units, page);
}

/*! Frames, headings with their level ("3 Raumdaten", frame titles too) and pictures of the HTML
	export. A section's first heading is its title. */
std::vector<DocFrame> htmlFrames(const QByteArray & page, QStringList & headings, QStringList & pictures) {
	std::vector<DocFrame> frames;
	QXmlStreamReader xml(page);
	while (!xml.atEnd()) {
		if (xml.readNext() != QXmlStreamReader::StartElement)
			continue;
		const QString name = xml.name().toString();
		if (name == "section") {
			frames.push_back(DocFrame());
			continue;
		}
		if (frames.empty())
			continue;
		Units & units = frames.back().units;
		if (QRegularExpression("^h[2-6]$").match(name).hasMatch()) {
			const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
			headings << name.mid(1) + " " + text;
			if (frames.back().title.isEmpty() && units.empty())
				frames.back().title = text;
			else
				addText(units, text);
		}
		else if (name == "div" || name == "p")
			addText(units, xml.readElementText(QXmlStreamReader::IncludeChildElements));
		else if (name == "img") {
			pictures << xml.attributes().value("src").toString();
			units.push_back(Unit{Unit::Picture, pictures.back(), {}});
		}
		else if (name == "table") {
			int rows = 0, cols = 0;
			std::vector<std::vector<std::tuple<QString, int, int> > > parsed;
			while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("table")) && !xml.atEnd()) {
				if (!xml.isStartElement())
					continue;
				if (xml.name() == QLatin1String("tr")) {
					parsed.emplace_back();
					++rows;
				}
				else if (xml.name() == QLatin1String("td") || xml.name() == QLatin1String("th")) {
					const int colSpan = std::max(1, xml.attributes().value("colspan").toInt());
					const int rowSpan = std::max(1, xml.attributes().value("rowspan").toInt());
					parsed.back().emplace_back(xml.readElementText(QXmlStreamReader::IncludeChildElements), rowSpan, colSpan);
				}
			}
			for (const auto & row : parsed) {
				int n = 0;
				for (const auto & cell : row)
					n += std::get<2>(cell);
				cols = std::max(cols, n);
			}
			Grid grid(cols);
			for (const auto & row : parsed) {
				grid.newRow();
				for (const auto & cell : row)
					grid.add(std::get<0>(cell), std::get<1>(cell), std::get<2>(cell), false);
			}
			units.push_back(Unit{Unit::Table, QString(), grid.cells((size_t)rows)});
		}
	}
	EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
	return frames;
}

/*! The body of the AsciiDoc export in order (its sections do not tell where a frame ends);
	title receives the document's title, headings the headings with their level ("3 Raumdaten"),
	pictures the pictures. */
Units asciiDocUnits(const QString & text, QString & title, QStringList & headings, QStringList & pictures) {
	Units units;
	const QStringList lines = text.split('\n');
	const QRegularExpression heading("^(={2,6}) (.*)$");
	const QRegularExpression cell("^(?:(\\d+)\\.(\\d+)\\+|(\\d+)\\+|\\.(\\d+)\\+)?\\|(.*)$");
	const QRegularExpression swatch("^image:[^\\[]*\\[[^\\]]*\\]");
	bool body = false;
	for (int i = 0; i < lines.size(); ++i) {
		const QString & l = lines[i];
		if (l.startsWith("= ")) {
			title = l.mid(2);
			continue;
		}
		const QRegularExpressionMatch h = heading.match(l);
		if (h.hasMatch()) {
			body = true;
			headings << QString::number(h.captured(1).size()) + " " + h.captured(2);
			addText(units, h.captured(2));
		}
		else if (!body)
			continue;
		else if (l.startsWith("[cols=\"")) {
			const QString widths = l.mid(7, l.indexOf('"', 7) - 7);
			const int cols = widths.endsWith('*') ? widths.chopped(1).toInt() : widths.count(',') + 1;
			Grid grid(cols);
			EXPECT_EQ(lines.value(i + 1), QString("|==="));
			for (i += 2; i < lines.size() && lines[i] != "|==="; ++i) {
				const QRegularExpressionMatch m = cell.match(lines[i]);
				if (lines[i].isEmpty() || !m.hasMatch())
					continue;
				int colSpan = 1, rowSpan = 1;
				if (!m.captured(1).isEmpty()) {
					colSpan = m.captured(1).toInt();
					rowSpan = m.captured(2).toInt();
				}
				else if (!m.captured(3).isEmpty())
					colSpan = m.captured(3).toInt();
				else if (!m.captured(4).isEmpty())
					rowSpan = m.captured(4).toInt();
				QString content = m.captured(5);
				content.remove(swatch);
				grid.add(content.replace("\\|", "|"), rowSpan, colSpan, true);
			}
			units.push_back(Unit{Unit::Table, QString(), grid.cells(0)});
		}
		else if (l.startsWith("image::")) {
			pictures << l.mid(7, l.indexOf('[') - 7);
			units.push_back(Unit{Unit::Picture, pictures.back(), {}});
		}
		else
			addText(units, l);
	}
	return units;
}

/*! The body of the OpenDocument export in order; headings receives the headings with their
	outline level ("2 Raumdaten"), those in table cells too, pictures the pictures of the package. */
Units odtUnits(const QByteArray & contentXml, QStringList & headings, QStringList & pictures) {
	Units units;
	QXmlStreamReader xml(contentXml);
	// the characters of the element the reader stands on, up to its end; pictures in it are noted
	auto collect = [&xml, &pictures, &units]() {
		QString text;
		int depth = 1;
		while (depth > 0 && !xml.atEnd()) {
			switch (xml.readNext()) {
				case QXmlStreamReader::StartElement:
					++depth;
					if (xml.qualifiedName() == QLatin1String("draw:image")) {
						pictures << xml.attributes().value("xlink:href").toString();
						units.push_back(Unit{Unit::Picture, pictures.back(), {}});
					}
					else if (xml.qualifiedName() == QLatin1String("text:s") || xml.qualifiedName() == QLatin1String("text:tab")
							 || xml.qualifiedName() == QLatin1String("text:line-break"))
						text += ' ';
					break;
				case QXmlStreamReader::EndElement: --depth; break;
				case QXmlStreamReader::Characters: text += xml.text(); break;
				default: break;
			}
		}
		return text;
	};
	while (!xml.atEnd()) {
		if (xml.readNext() != QXmlStreamReader::StartElement)
			continue;
		const QString name = xml.qualifiedName().toString();
		if (name == "text:h") {
			const QString level = xml.attributes().value("text:outline-level").toString();
			const QString text = collect();
			headings << level + " " + text;
			addText(units, text);
		}
		else if (name == "text:p")
			addText(units, collect());
		else if (name == "table:table") {
			int cols = 0;
			std::vector<std::vector<std::tuple<QString, int, int> > > parsed;
			while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.qualifiedName() == QLatin1String("table:table"))
				   && !xml.atEnd())
			{
				if (!xml.isStartElement())
					continue;
				const QStringRef n = xml.qualifiedName();
				if (n == QLatin1String("table:table-column"))
					cols += std::max(1, xml.attributes().value("table:number-columns-repeated").toInt());
				else if (n == QLatin1String("table:table-row"))
					parsed.emplace_back();
				else if (n == QLatin1String("table:table-cell")) {
					const int colSpan = std::max(1, xml.attributes().value("table:number-columns-spanned").toInt());
					const int rowSpan = std::max(1, xml.attributes().value("table:number-rows-spanned").toInt());
					QStringList texts;
					// a heading in a cell counts as one, so that a test sees it
					std::vector<std::pair<QString, int> > cellHeadings;
					int depth = 1;
					while (depth > 0 && !xml.atEnd()) {
						const QXmlStreamReader::TokenType t = xml.readNext();
						if (t == QXmlStreamReader::StartElement) {
							++depth;
							if ((xml.qualifiedName() == QLatin1String("text:p") || xml.qualifiedName() == QLatin1String("text:h"))
								&& depth == 2)
								texts << QString();
							if (xml.qualifiedName() == QLatin1String("text:h") && depth == 2)
								cellHeadings.emplace_back(xml.attributes().value("text:outline-level").toString(),
														  texts.size() - 1);
						}
						else if (t == QXmlStreamReader::EndElement)
							--depth;
						else if (t == QXmlStreamReader::Characters && !texts.isEmpty())
							texts.back() += xml.text();
					}
					for (const auto & h : cellHeadings)
						headings << h.first + " " + texts[h.second];
					parsed.back().emplace_back(texts.join("\n"), rowSpan, colSpan);
				}
			}
			Grid grid(cols);
			for (const auto & row : parsed) {
				grid.newRow();
				for (const auto & cell : row)
					grid.add(std::get<0>(cell), std::get<1>(cell), std::get<2>(cell), false);
			}
			units.push_back(Unit{Unit::Table, QString(), grid.cells(parsed.size())});
		}
	}
	EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
	return units;
}

/*! One entry of an OpenDocument package, empty when it cannot be read. */
QByteArray packageEntry(const QString & package, const QString & name) {
	QuaZip zip(package);
	if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
		return QByteArray();
	QuaZipFile file(&zip);
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct PdfWord {
	int		page;
	QRectF	box;	///< points, from the page's top left corner
	QString	text;
};

/*! The words of the PDF's text layer with their boxes. */
std::vector<PdfWord> pdfWords(const QString & pdf) {
	std::vector<PdfWord> words;
	QXmlStreamReader xml(runTool("pdftotext", {"-bbox", pdf, "-"}));
	int page = 0;
	while (!xml.atEnd()) {
		if (xml.readNext() != QXmlStreamReader::StartElement)
			continue;
		if (xml.name() == QLatin1String("page"))
			++page;
		else if (xml.name() == QLatin1String("word")) {
			const QXmlStreamAttributes a = xml.attributes();
			const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
							 QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
			// invisible break marks show nothing on the page
			words.push_back(PdfWord{page, box, xml.readElementText().remove(QChar(0x200B))});
		}
	}
	EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
	return words;
}

/*! The words in reading order: line by line (words whose middles lie within a line's height
	belong to it, subscripts too), each line from left to right. */
QString readingText(std::vector<const PdfWord *> words) {
	std::sort(words.begin(), words.end(), [](const PdfWord * a, const PdfWord * b) {
		return a->box.center().y() < b->box.center().y();
	});
	std::vector<std::vector<const PdfWord *> > lines;
	double bottom = -1;
	for (const PdfWord * w : words) {
		if (lines.empty() || w->box.center().y() > bottom) {
			lines.emplace_back();
			bottom = w->box.bottom();
		}
		lines.back().push_back(w);
	}
	QStringList text;
	for (std::vector<const PdfWord *> & line : lines) {
		std::sort(line.begin(), line.end(), [](const PdfWord * a, const PdfWord * b) { return a->box.left() < b->box.left(); });
		QStringList l;
		for (const PdfWord * w : line)
			l << w->text;
		text << l.join(' ');
	}
	return text.join('\n');
}

/*! What the PDF shows of a frame that the report placed at rect (device pixels, on the page
	frame.page), block by block as the frame's blocks are laid out; the texts of a table cell
	by cell. Words of the frame outside every block go to stray. */
Units pageUnits(const Pavix::SemanticFrame & frame, const QRect & rect, const std::vector<PdfWord> & words,
				double pointsPerPixel, const QPointF & origin, QStringList & stray)
{
	auto pt = [&](double px, double o) { return o + px * pointsPerPixel; };
	std::vector<const PdfWord *> inFrame;
	for (const PdfWord & w : words)
		if (w.page == frame.page && w.box.center().y() >= pt(rect.top(), origin.y())
			&& w.box.center().y() < pt(rect.bottom() + 1, origin.y()))
			inFrame.push_back(&w);
	std::vector<bool> taken(inFrame.size(), false);
	Units units;
	double y = rect.top();
	for (const Pavix::SemanticBlock & b : frame.blocks) {
		EXPECT_FALSE(b.noYStep) << "blocks side by side";
		y += b.spaceAbove;
		const double top = pt(y, origin.y());
		const double bottom = pt(y + b.height, origin.y());
		y += b.height + b.spaceBelow;
		std::vector<const PdfWord *> band;
		for (size_t i = 0; i < inFrame.size(); ++i)
			if (!taken[i] && inFrame[i]->box.center().y() >= top && inFrame[i]->box.center().y() < bottom) {
				taken[i] = true;
				band.push_back(inFrame[i]);
			}
		if (b.kind == Pavix::SemanticBlock::Text)
			addText(units, readingText(band));
		else if (b.kind == Pavix::SemanticBlock::Chart || b.kind == Pavix::SemanticBlock::Image)
			units.push_back(Unit{Unit::Picture, QString(), {}}); // its labels are drawing, not text
		else if (b.kind == Pavix::SemanticBlock::Table) {
			const Pavix::TableExportModel & t = b.table;
			std::vector<std::vector<std::vector<const PdfWord *> > > cellWords(
				(size_t)t.rows, std::vector<std::vector<const PdfWord *> >((size_t)t.cols));
			for (const PdfWord * w : band) {
				int r = 0, c = 0;
				double edge = top;
				while (r + 1 < t.rows && w->box.center().y() >= (edge += t.rowFormats[(size_t)r].size * pointsPerPixel))
					++r;
				edge = origin.x();
				while (c + 1 < t.cols && w->box.center().x() >= (edge += t.columnFormats[(size_t)c].size * pointsPerPixel))
					++c;
				// a word under a merged cell belongs to the cell that spans it
				for (int r0 = 0; r0 <= r; ++r0)
					for (int c0 = 0; c0 <= c; ++c0) {
						const Pavix::TableExportCell & origin0 = t.cells[(size_t)r0][(size_t)c0];
						if (origin0.isMergeOrigin && r0 + origin0.rowSpan > r && c0 + origin0.colSpan > c) {
							r = r0;
							c = c0;
						}
					}
				cellWords[(size_t)r][(size_t)c].push_back(w);
			}
			Unit u{Unit::Table, QString(), std::vector<std::vector<QString> >((size_t)t.rows, std::vector<QString>((size_t)t.cols))};
			for (int r = 0; r < t.rows; ++r)
				for (int c = 0; c < t.cols; ++c)
					u.cells[(size_t)r][(size_t)c] = readingText(cellWords[(size_t)r][(size_t)c]);
			units.push_back(u);
		}
	}
	for (size_t i = 0; i < inFrame.size(); ++i)
		if (!taken[i])
			stray << inFrame[i]->text;
	return units;
}

/*! An overhang above the window of the first surface and a shading schedule closed from 10 to
	18 h in summer: the report gets its structural shading and shading schedule charts. */
void addOverhangAndShadingSchedule(MV::Room & room) {
	room.m_shadingControlModel.m_structuralShading.resize(room.m_constructions.size());
	MV::StructuralShading & overhang = room.m_shadingControlModel.m_structuralShading[0];
	overhang.m_hasOverhang = true;
	overhang.m_overhangWidth = 1.0;
	overhang.m_overhangLength = 3.0;
	overhang.m_overhangDistance = 0.2;
	overhang.m_overhangOffset = 0;
	room.m_shadingControlModel.m_modelType = MV::ShadingControlModel::SCHEDULED;
	MV::Schedule & schedule = room.m_shadingControlModel.m_shadingDegreeSchedule;
	schedule.m_type = MV::Schedule::DAILY_SEASONAL;
	for (int h = 0; h < 24; ++h) {
		schedule.m_winterSchedule[h] = 0;
		schedule.m_summerSchedule[h] = (h >= 10 && h < 18) ? 0.8 : 0;
	}
}

/*! Occupants and a mechanical ventilation on week schedules: the sections of the room's own
	models get their schedule charts. */
void addWeekSchedules(MV::Room & room) {
	MV::Schedule & persons = room.m_userLoads.m_occupancySchedule;
	MV::Schedule & flow = room.m_mechanicalVentilationModel.m_ventilationRateSchedule;
	persons.m_type = flow.m_type = MV::Schedule::DAILY_WEEK;
	for (int h = 0; h < 24; ++h) {
		persons.m_weekDaySchedule[h] = (h >= 8 && h < 17) ? 2 : 0;
		persons.m_weekEndSchedule[h] = 0;
		flow.m_weekDaySchedule[h] = (h >= 7 && h < 18) ? 60 : 15;
		flow.m_weekEndSchedule[h] = 15;
	}
	room.m_mechanicalVentilationModel.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION;
	room.m_mechanicalVentilationModel.m_heatRecoveryEfficiency = 0.75;
}

} // namespace


TEST(ReportEndToEnd, DinRunOf31DaysPrintsEverySectionOnce) {
	reporttest::MessageRecorder log; // keeps the run's progress lines out of the output
	MV::Database db;
	db.init();
	MV::MorvaneModelInterface m; // the demonstration room
	MV::Room & room = m.m_room;
	ASSERT_EQ(room.m_constructions.size(), 4u);
	MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
	din.m_active = true;
	din.m_calculationMode = MV::DIN4108_2Assessment::DIN_ASSESSMENT;
	din.m_residential = true;
	din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
	// both enhanced air changes above their limits (3 1/h, 2 1/h for window ventilation)
	din.m_enhancedDayVentilation = true;
	din.setEnhancedDayVentilationValue(5.0 / 3600);
	din.m_enhancedNightVentilation = true;
	din.setNightVentilationType(MV::DIN4108_2Assessment::NORMAL_VENTILATION);
	din.setEnhancedNightVentilationValue(4.0 / 3600);
	room.m_climateLocation = "Europe/Germany/DIN4108_2/Region_B.kvb";
	room.m_simulationEndTime = 31 * 86400.0;
	room.m_projectInformation.m_projectName = RND;
	room.m_projectInformation.m_company = "Planning office";
	room.m_projectInformation.m_description = "Demonstration room, first month of the year.";
	// an overhang above the window and a shading schedule give the report its charts
	addOverhangAndShadingSchedule(room);
	room.m_constructions[0].m_orientation = 180;
	din.m_shadingControlType = MV::DIN4108_2Assessment::USER_DEFINED_SHADING;
	ASSERT_NE(db.constructionById(room.m_constructions[0].m_constructionId), nullptr);
	ASSERT_EQ(room.m_constructions[0].m_constructionId, 7u);
	db.constructionById(7)->setName(Pavix::LanguageHandler::langId(), RND);
	db.windowById(room.m_constructions[0].m_windowId)->setName(Pavix::LanguageHandler::langId(), RND);

	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	ASSERT_TRUE(QDir(tmp.path()).mkpath("log"));
	try {
		resultstest::runToEnd(m, db, tmp.path() + "/log");
	}
	catch (ZEP::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	// as the main window does once the solver has finished
	m.m_outputManager.m_resultsComplete = true;
	m.m_outputManager.updateAggregatedOutputs();
	ASSERT_EQ(m.m_outputManager.m_stateSeries[MV::OutputManager::SQ_Time].size(), 31u * 24 + 1);
	ASSERT_TRUE(room.m_shadingControlModel.m_structuralShading[0].hasValues());
	EXPECT_TRUE(log.m_errors.empty());

	// the heating demand of the report's balance agrees with the hourly heating loads summed
	// by the trapezoid rule, and the room's heat flows balance with heating and cooling
	const MV::OutputManager & om = m.m_outputManager;
	const AnnualEnergyDemand demand = calculateAnnualEnergyDemand(m, om);
	const HeatFlowBalance balance = calculateHeatFlowBalance(m, om);
	ASSERT_TRUE(demand.m_valid && balance.m_valid);
	const std::vector<double> & t = om.m_stateSeries[MV::OutputManager::SQ_Time];
	const std::vector<double> & heating = om.m_fluxSeries[MV::OutputManager::FQ_HeatingLoad];
	double heatingSum = 0;
	for (std::size_t j = 0; j + 1 < t.size(); ++j)
		heatingSum += (heating[j] + heating[j + 1]) * 0.5 * (t[j + 1] - t[j]) * 24 / 1000;
	EXPECT_GT(demand.m_heating, 10.0);
	EXPECT_NEAR(demand.m_heating, std::fabs(heatingSum), 0.01 * demand.m_heating);
	double net = demand.m_heating - demand.m_cooling;
	double gross = demand.m_heating + demand.m_cooling;
	for (const ComponentHeatFlow & c : balance.m_componentFlows) {
		net += c.m_gain - c.m_loss;
		gross += c.m_gain + c.m_loss;
	}
	for (const RoomHeatFlow & r : balance.m_roomFlows) {
		net += r.m_gain - r.m_loss;
		gross += r.m_gain + r.m_loss;
	}
	EXPECT_NEAR(net, 0.0, 0.01 * gross);

	ReportSettings settings;
	settings.m_overTemperatureHoursP2 = true;
	settings.m_overTemperatureTable = true;
	settings.m_overTemperatureChart = true;
	// January stays below 26 C: a lower start gives the ladder its bars
	settings.m_startOverTemperature = 18;
	settings.m_ventilationChartYear = true;
	settings.m_ventilationChartColdWeek = true;
	settings.m_ventilationChartHotWeek = true;
	Report report(&settings, settings.m_textPointSize);
	MorvaneReportData data(&m, &db);
	report.setReportData(&data);
	Pavix::ReportPreview preview(&report, &data, nullptr);
	auto * input = new MorvaneReportPageWidget(&preview, &m, 0);
	auto * output = new MorvaneReportPageWidget(&preview, &m, 1);
	preview.addPage("Input options", input);
	preview.addPage("Output options", output);
	preview.resize(1200, 900);
	preview.show();
	QApplication::processEvents();
	preview.findChild<QToolBox *>()->setCurrentWidget(output);
	QApplication::processEvents();
	apptest::saveScreenshot(&preview, "report_preview_din_run");

	auto printPdf = [&](const QString & name) {
		QPrinter printer(QPrinter::HighResolution);
		printer.setOutputFormat(QPrinter::PdfFormat);
		printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
		const QString path = tmp.path() + "/" + name;
		printer.setOutputFileName(path);
		preview.printReport(&printer);
		EXPECT_TRUE(QFile(path).size() > 10000) << name.toStdString();
		return path;
	};
	const QString first = printPdf("first.pdf");
	const int pages = report.pageCount();
	// the tables print the figures of the balance
	auto * annual = dynamic_cast<ReportFrameAnnualLoads *>(report.frameByKind(11).at(0));
	ASSERT_NE(annual, nullptr);
	const QString heatingText = QString("%L1 kWh/a").arg(demand.m_heating, 0, 'f', 1);
	EXPECT_EQ(reporttest::cellText(annual->m_table, 1, 1), heatingText);
	auto * components = dynamic_cast<ReportFrameComponentHeatFlows *>(report.frameByKind(12).at(0));
	ASSERT_NE(components, nullptr);
	unsigned int row = 1;
	for (const ComponentHeatFlow & c : balance.m_componentFlows)
		if (c.m_gain > 0) {
			EXPECT_EQ(reporttest::cellText(components->m_gainsTable, 0, row), c.m_name);
			EXPECT_EQ(reporttest::cellText(components->m_gainsTable, 2, row),
					  QString("%L1 kWh/a").arg(c.m_gain, 0, 'f', 1));
			++row;
		}
	EXPECT_EQ(components->m_gainsTable.rowCount(), std::max(2u, row));
	// the air changes as the run used them, the stored ones beside
	auto * ventilation = dynamic_cast<ReportFrameVentilation *>(report.frameByKind(8).at(0));
	ASSERT_NE(ventilation, nullptr);
	EXPECT_EQ(reporttest::cellText(ventilation->m_dayVentilationTable, 1, 0).simplified(),
			  "3.00 h-1 (upper limit; entered: 5.00 h-1)");
	EXPECT_EQ(reporttest::cellText(ventilation->m_nightVentilationTable, 1, 1).simplified(),
			  "2.00 h-1 (upper limit; entered: 4.00 h-1)");
	EXPECT_GE(pages, 4);
	// two refreshes, the second after a settings change
	printPdf("second.pdf");
	output->m_checkBoxOverTemperatureTable->setChecked(false);
	output->m_checkBoxOverTemperatureTable->setChecked(true);
	const QString third = printPdf("third.pdf");
	EXPECT_EQ(report.pageCount(), pages);

	const QString shots = QString(MV_BINARY_DIR) + "/screenshots";
	QDir().mkpath(shots);
	QFile::remove(shots + "/report.pdf");
	QFile::copy(third, shots + "/report.pdf");

	const QString missing = reporttest::missingTools({"pdftotext", "pdftoppm"});
	if (!missing.isEmpty())
		GTEST_SKIP() << missing.toStdString() << " not installed (poppler-utils): the printed report is not read back";
	checkReportText(first);
	checkReportText(third);
	EXPECT_TRUE(runTool("pdftotext", {third, "-"}).contains(heatingText)) << heatingText.toStdString();

	// the page of the temperature chart, rendered, keeps its chart (not only text)
	const QStringList pageTexts = runTool("pdftotext", {third, "-"}).normalized(QString::NormalizationForm_KC).split('\f');
	int chartPage = -1;
	for (int p = 0; p < pageTexts.size(); ++p)
		if (lines(pageTexts[p]).contains("Temperatures"))
			chartPage = p + 1;
	ASSERT_GT(chartPage, 0);
	for (int p = 1; p <= pages; ++p) {
		runTool("pdftoppm", {"-r", "60", "-f", QString::number(p), "-l", QString::number(p), "-png", "-singlefile",
							 third, shots + QString("/report_page_%1").arg(p)});
	}
	const QImage chart(shots + QString("/report_page_%1.png").arg(chartPage));
	ASSERT_FALSE(chart.isNull());
	// text alone inks a few per cent of a page; the curves and the grid add to it
	EXPECT_GT(inkShare(chart), 0.03);
	preview.close();
}


// A German user exports the report of a run of the demonstration room (with an overhang, a
// shading schedule, occupants and a mechanical ventilation on week schedules, for the
// charts) through the preview's dialog as HTML, OpenDocument Text and AsciiDoc: the dialog
// is German, saves into the project's folder and asks before it replaces a file; each
// document holds every frame the PDF shows, in its order, with the texts the PDF's text
// layer shows for it (tables cell by cell), headings as headings, the charts as pictures
// beside it, and neither placeholder titles nor the page's break marks.
TEST(ReportEndToEnd, GermanDocumentExportsHoldEveryFrameAsThePdfShowsIt) {
	const QString missing = reporttest::missingTools({"pdftotext"});
	if (!missing.isEmpty())
		GTEST_SKIP() << missing.toStdString() << " not installed (poppler-utils): the printed report cannot be read back";
	reporttest::MessageRecorder log;
	const apptest::LocaleScope locale{QLocale()}; // back afterwards, whatever the language leaves behind
	const apptest::LanguageScope german("de");
	MV::Database db;
	db.init();
	MV::MorvaneModelInterface m; // the demonstration room
	MV::Room & room = m.m_room;
	room.m_climateLocation = "Europe/Germany/DIN4108_2/Region_B.kvb";
	room.m_simulationEndTime = 14 * 86400.0;
	addOverhangAndShadingSchedule(room);
	addWeekSchedules(room);
	// the title's table gets its rows
	room.m_projectInformation.m_projectName = QString::fromUtf8("Bürogebäude Nord");
	room.m_projectInformation.m_userName = "Erika Muster";

	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QString project = tmp.path() + "/Projekt";
	ASSERT_TRUE(QDir().mkpath(project + "/log"));
	try {
		resultstest::runToEnd(m, db, project + "/log");
	}
	catch (ZEP::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	m.m_outputManager.m_resultsComplete = true;
	m.m_outputManager.updateAggregatedOutputs();
	ASSERT_TRUE(room.m_shadingControlModel.m_structuralShading[0].hasValues());

	ReportSettings settings; // as on a first start
	Report report(&settings, settings.m_textPointSize);
	MorvaneReportData data(&m, &db);
	report.setReportData(&data);
	Pavix::ReportPreview preview(&report, &data, nullptr);
	preview.setExportDirectory(project);
	preview.resize(1200, 900);
	preview.show();
	QApplication::processEvents();
	// the page the PDF gets, also for the documents: A4 with 20 mm margins
	const auto a4 = [](QPrinter & p) {
		p.setPageSize(QPageSize(QPageSize::A4));
		p.setPageOrientation(QPageLayout::Portrait);
		p.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
	};
	{
		apptest::ModalScript script({[&](QWidget * w) {
			QPageSetupDialog * dialog = qobject_cast<QPageSetupDialog *>(w);
			ASSERT_NE(dialog, nullptr);
			a4(*dialog->printer());
			dialog->reject();
		}});
		preview.findChild<QPushButton *>("pushButtonPageSetup")->click();
		EXPECT_EQ(script.done(), 1u);
	}

	// the documents, through the dialog as a user exports them
	struct Export { const char * filter; const char * typed; const char * file; };
	const Export exports[] = {
		{"HTML-Datei (*.html *.htm)", "Bericht.html", "Bericht.html"},
		{"OpenDocument-Textdatei (*.odt)", "Bericht", "Bericht.odt"},
		{"AsciiDoc-Datei (*.adoc)", "Bericht-AsciiDoc", "Bericht-AsciiDoc.adoc"},
		{"HTML-Datei (*.html *.htm)", "Bericht", "Bericht.html"}, // again: replaced after asking
	};
	for (const Export & e : exports) {
		SCOPED_TRACE(e.typed);
		const bool again = QFile::exists(project + "/" + e.file);
		QString title, start, accept;
		QStringList filters;
		apptest::BoxText replace, done;
		// the dialog asks within its accept() whether to replace the file: a timer of its own answers
		QTimer replacing;
		replacing.setInterval(20);
		QObject::connect(&replacing, &QTimer::timeout, [&]() {
			if (QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
				replacing.stop();
				apptest::answerBox(replace, QMessageBox::Yes)(box);
			}
		});
		std::vector<apptest::ModalScript::Action> actions{[&](QWidget * w) {
			QFileDialog * dialog = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(dialog, nullptr);
			title = dialog->windowTitle();
			filters = dialog->nameFilters();
			start = dialog->directory().absolutePath();
			QDialogButtonBox * buttons = dialog->findChild<QDialogButtonBox *>();
			ASSERT_NE(buttons, nullptr);
			ASSERT_FALSE(buttons->buttons().isEmpty());
			accept = buttons->buttons().first()->text().remove('&');
			dialog->selectNameFilter(e.filter);
			if (again)
				apptest::saveScreenshot(dialog, "report_export_dialog_de");
			replacing.start();
			apptest::typeIntoFileDialog(dialog, project + "/" + e.typed);
			replacing.stop();
		}};
		actions.push_back(apptest::answerBox(done));
		apptest::ModalScript script(actions);
		preview.findChild<QPushButton *>("pushButtonExportPage")->click();
		EXPECT_EQ(script.done(), actions.size());
		EXPECT_EQ(script.unexpected(), 0);
		EXPECT_EQ(title, QString("Datei exportieren"));
		EXPECT_EQ(filters, QStringList({"PDF-Datei (*.pdf)", "AsciiDoc-Datei (*.adoc)", "HTML-Datei (*.html *.htm)",
										"OpenDocument-Textdatei (*.odt)"}));
		EXPECT_EQ(start, QDir(project).absolutePath());
		EXPECT_EQ(accept, QString("Speichern"));
		EXPECT_EQ(replace.shown, again);
		if (again) {
			EXPECT_TRUE(replace.text.contains(e.file)) << replace.text.toStdString();
		}
		EXPECT_TRUE(done.text.contains("erfolgreich")) << done.text.toStdString();
		EXPECT_TRUE(QFile::exists(project + "/" + e.file));
	}
	apptest::saveScreenshot(&preview, "report_preview_de_exported");

	// the PDF and, laid out on the same page, where each frame went
	const QString pdf = project + "/Bericht.pdf";
	{
		QPrinter printer(QPrinter::HighResolution);
		printer.setOutputFormat(QPrinter::PdfFormat);
		a4(printer);
		printer.setOutputFileName(pdf);
		preview.printReport(&printer);
	}
	const int pages = report.pageCount();
	QPrinter layout(QPrinter::HighResolution);
	a4(layout);
	const Pavix::SemanticDocument doc = report.semanticDocument(&layout, QFont(settings.m_reportFont));
	EXPECT_EQ(report.pageCount(), pages);
	std::vector<QRect> rects;
	for (const Pavix::Report::FrameInfo & info : report.frameInfos())
		if (info.frame != nullptr && info.page != 0 && !info.frame->m_hidden)
			rects.push_back(info.rect);
	ASSERT_EQ(rects.size(), doc.frames.size());
	const double pointsPerPixel = 72.0 / layout.resolution();
	const QPointF origin(report.pageMargins().left() * pointsPerPixel, report.pageMargins().top() * pointsPerPixel);
	const std::vector<PdfWord> words = pdfWords(pdf);
	ASSERT_FALSE(words.empty());
	std::vector<Units> page;
	Units wholePage;
	for (size_t i = 0; i < doc.frames.size(); ++i) {
		QStringList stray;
		page.push_back(pageUnits(doc.frames[i], rects[i], words, pointsPerPixel, origin, stray));
		EXPECT_TRUE(stray.isEmpty()) << "frame " << i + 1 << " shows more than its blocks: " << stray.join(' ').toStdString();
		for (const Unit & u : page.back()) {
			if (u.kind == Unit::Text)
				addText(wholePage, u.text);
			else
				wholePage.push_back(u);
		}
	}

	const QRegularExpression placeholder("^\\d (Abschnitt|Frame) \\d+$");
	auto isPicture = [](const QString & file) { return !QImage(file).isNull(); };
	// what every document holds: the page's texts, tables cell by cell and pictures, in its
	// order, each text once; every section's heading once and in order, each at its level on the
	// page (a frame that continues a section stays within it), and no placeholder heading
	auto checkDocument = [&](const Units & body, const QStringList & headings, const QString & format) {
		SCOPED_TRACE(format.toStdString());
		EXPECT_TRUE(sameUnits(body, wholePage)) << "exported:\n  " << describe(body).toStdString()
			<< "\n on the page:\n  " << describe(wholePage).toStdString();
		for (const QString & h : headings)
			EXPECT_FALSE(placeholder.match(h).hasMatch()) << h.toStdString();
		int last = -1;
		for (const char * t : {"1 Thermische Simulation zum sommerlichen Wärmeschutz", "2 Raumdaten", "2 Klima", "2 Bauteile",
							   "3 Außenbauteile", "3 Bauteile zu Bereichen mit fester Temperatur", "3 Innenbauteile",
							   "3 Fenster", "3 Sonnenschutzsysteme", "2 Konstruktionen",
							   "3 Außenwand, Kalksandstein 17,5 cm, 14 cm EPS [7]",
							   "3 Innenwand, Kalksandstein 11,5 cm, verputzt [9]",
							   "3 Geschossdecke, Stahlbeton 18 cm mit schwimmendem Estrich [11]", "2 Lüftung",
							   "3 Natürliche Lüftung", "3 Mechanische Lüftung", "4 Zeitplan des Zuluftvolumenstroms",
							   "2 Innere Lasten", "3 Belegung", "4 Zeitplan der Belegung", "3 Geräte",
							   "3 Tägliche innere Lasten", "2 Heizung", "2 Sonnenschutzsteuerung", "2 Kühlung",
							   "2 Bauliche Verschattung",
							   "3 Verschattungsfaktoren für Fenster 5", "2 Temperaturen", "2 Programmbeschreibung"}) {
			// the report's title is the document's first heading: level 1 in the one body of
			// OpenDocument Text, which keeps the page's levels; the others put every heading a
			// level below the export's own title (the title 2, its sections 3)
			const QString expected = format == "ODT" ? QString(t)
									 : QString::number(QString(t).left(1).toInt() + 1) + QString(t).mid(1);
			EXPECT_EQ(headings.count(expected), 1) << t << " in " << headings.join(", ").toStdString();
			EXPECT_GT(headings.indexOf(expected), last) << t;
			last = std::max(last, headings.indexOf(expected));
		}
	};
	auto checkPictures = [&](const QStringList & pictures, const std::function<bool(const QString &)> & readable,
							 const QString & folder) {
		// the temperature chart, the shading charts of both seasons, the chart of the overhang,
		// the week and weekend charts of the supply air flow and of the occupancy
		EXPECT_EQ(pictures.size(), 8) << pictures.join(", ").toStdString();
		for (const QString & p : pictures) {
			EXPECT_TRUE(p.startsWith(folder)) << p.toStdString();
			EXPECT_TRUE(readable(p)) << p.toStdString();
		}
	};

	// HTML: a section per frame as the report places them, every component in its table (by its
	// position in the model's list), the temperature chart in its section
	const QByteArray html = apptest::fileBytes(project + "/Bericht.html");
	QStringList htmlHeadings, htmlPictures;
	const std::vector<DocFrame> htmlDoc = htmlFrames(html, htmlHeadings, htmlPictures);
	Units htmlBody;
	QStringList titles;
	ASSERT_EQ(htmlDoc.size(), page.size());
	for (size_t i = 0; i < htmlDoc.size(); ++i) {
		titles << htmlDoc[i].title;
		addText(htmlBody, htmlDoc[i].title);
		for (const Unit & u : htmlDoc[i].units) {
			if (u.kind == Unit::Text)
				addText(htmlBody, u.text);
			else
				htmlBody.push_back(u);
		}
		EXPECT_TRUE(frameMatches(htmlDoc[i], page[i])) << "frame " << i + 1 << " '" << htmlDoc[i].title.toStdString()
			<< "'\n exported:\n  " << describe(htmlDoc[i].units).toStdString() << "\n on the page:\n  "
			<< describe(page[i]).toStdString();
	}
	checkDocument(htmlBody, htmlHeadings, "HTML");
	const struct { const char * title; int type; } tables[] = {
		{"Außenbauteile", MV::RoomConstruction::OUTSIDE}, {"Innenbauteile", MV::RoomConstruction::INSIDE},
		{"Bauteile zu Bereichen mit fester Temperatur", MV::RoomConstruction::FIXED_TEMPERATURE}};
	for (const auto & t : tables) {
		QStringList ids;
		for (unsigned int k = 0; k < m.m_constructions.size(); ++k)
			if (m.m_constructions[k].m_type == t.type)
				ids << QString::number(k);
		const auto frame = std::find_if(htmlDoc.begin(), htmlDoc.end(), [&t](const DocFrame & f) {
			return f.title == t.title || (!f.units.empty() && f.units[0].kind == Unit::Text && f.units[0].text == t.title);
		});
		ASSERT_NE(frame, htmlDoc.end()) << t.title;
		const auto table = std::find_if(frame->units.begin(), frame->units.end(), [](const Unit & u) { return u.kind == Unit::Table; });
		ASSERT_NE(table, frame->units.end()) << t.title;
		QStringList shown;
		for (size_t r = 2; r < table->cells.size(); ++r)
			shown << table->cells[r][0].trimmed();
		EXPECT_EQ(shown, ids.isEmpty() ? QStringList("Keine Bauteile") : ids) << t.title;
	}
	const int temperatures = titles.indexOf("Temperaturen");
	ASSERT_GE(temperatures, 0);
	const Units & chart = htmlDoc[(size_t)temperatures].units;
	ASSERT_EQ(chart.size(), 1u);
	EXPECT_EQ(chart[0].kind, Unit::Picture);
	EXPECT_TRUE(html.contains("<h1>Berichtsexport</h1>"));
	EXPECT_EQ(QString::fromUtf8(html).count("Thermische Simulation zum sommerlichen Wärmeschutz"), 1);
	checkPictures(htmlPictures, [&](const QString & p) { return isPicture(project + "/" + p); }, "Bericht_images/");

	// AsciiDoc
	const QString adoc = QString::fromUtf8(apptest::fileBytes(project + "/Bericht-AsciiDoc.adoc"));
	QString adocTitle;
	QStringList adocHeadings, adocPictures;
	const Units adocBody = asciiDocUnits(adoc, adocTitle, adocHeadings, adocPictures);
	checkDocument(adocBody, adocHeadings, "AsciiDoc");
	EXPECT_EQ(adocTitle, QString("Berichtsexport"));
	EXPECT_EQ(adoc.count("Thermische Simulation zum sommerlichen Wärmeschutz"), 1);
	checkPictures(adocPictures, [&](const QString & p) { return isPicture(project + "/" + p); },
				  "Bericht-AsciiDoc_images/");

	// OpenDocument Text: one body, with headings and the pictures in its package
	const QString odt = project + "/Bericht.odt";
	const QByteArray content = packageEntry(odt, "content.xml");
	ASSERT_FALSE(content.isEmpty());
	QStringList odtHeadings, odtPictures;
	const Units odtBody = odtUnits(content, odtHeadings, odtPictures);
	checkDocument(odtBody, odtHeadings, "ODT");
	// one outline in every format: the report's headings and nothing else (the cells of the
	// title's table are none), each a level higher in the one body of OpenDocument Text
	QStringList outline;
	for (const QString & h : htmlHeadings)
		outline << QString::number(h.left(1).toInt() - 1) + h.mid(1);
	ASSERT_FALSE(outline.isEmpty());
	EXPECT_EQ(odtHeadings.join(" | ").toStdString(), outline.join(" | ").toStdString());
	EXPECT_EQ(adocHeadings.join(" | ").toStdString(), htmlHeadings.join(" | ").toStdString());
	checkPictures(odtPictures, [&](const QString & p) { return !QImage::fromData(packageEntry(odt, p)).isNull(); },
				  "Pictures/");

	// the break marks of the climate file's path stay on the page
	const QString zeroWidthSpace(QChar(0x200B));
	ASSERT_GT(doc.frames.size(), 2u);
	const QString climateFile = doc.frames[2].blocks.back().table.cells.at(1).at(1).text;
	EXPECT_TRUE(climateFile.contains("Region_" + zeroWidthSpace + "B")) << climateFile.toStdString();
	EXPECT_FALSE(QString::fromUtf8(html).contains(zeroWidthSpace));
	EXPECT_FALSE(adoc.contains(zeroWidthSpace));
	EXPECT_FALSE(QString::fromUtf8(content).contains(zeroWidthSpace));
	preview.close();

	// for looking at
	const QString shots = QString(MV_BINARY_DIR) + "/screenshots/report_export_de";
	QDir(shots).removeRecursively();
	QDir().mkpath(shots);
	for (const QString & dir : {QString(), QString("/Bericht_images"), QString("/Bericht-AsciiDoc_images")}) {
		QDir().mkpath(shots + dir);
		for (const QString & f : QDir(project + dir).entryList(QDir::Files))
			QFile::copy(project + dir + "/" + f, shots + dir + "/" + f);
	}
}
