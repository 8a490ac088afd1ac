#ifndef ReportFrameTableWithLegendH
#define ReportFrameTableWithLegendH

#include <QRectF>
#include <QString>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

class Report;

/*! Common part of the frames made of a level-3 heading, one table and a legend in small print
	(fixed-temperature, inner and outer components, windows, shading systems). The derived
	frame fills the table and calls measure(). */
class ReportFrameTableWithLegend : public Pavix::ReportFrameBase {
public:
	ReportFrameTableWithLegend(Report * report, QTextDocument * textDocument);

	/*! Draws heading, table and legend top-down with the spacings of the last measure(). */
	void print(QPainter * painter, const QRectF & frame) override;

	Pavix::TextFrame	m_subtitleFrame;
	QRectF				m_subtitleRect;
	Pavix::Table		m_table;
	QRectF				m_tableRect;
	Pavix::TextFrame	m_legendFrame;
	QRectF				m_legendRect;
	/*! Below the heading: descent of a level-2 heading line. */
	double				m_headingSpace;
	/*! Above the heading: line height of a level-1 heading. */
	double				m_spaceAbove;
	/*! Above the legend: descent of a small-text line. */
	double				m_legendSpace;

protected:
	/*! Sets subtitle and legend, takes the spacings, measures every part and sets the frame's
		rectangle; the table must be filled. */
	void measure(QPaintDevice * paintDevice, double width, const QString & subtitle, const QString & legend);
	/*! Height of heading, table and legend with spaceAbove above the heading. */
	double partsHeight(double spaceAbove) const;
	void printParts(QPainter * painter, double x, double y, double spaceAbove);
	/*! The blocks of heading, table and legend, as printParts() draws them with spaceAbove above
		the heading, after a title that is drawn above them with titleSpace above it. */
	void appendPartBlocks(std::vector<Pavix::SemanticBlock> & blocks, double spaceAbove,
						  const Pavix::TextFrame * title = nullptr, const QRectF & titleRect = QRectF(),
						  double titleSpace = 0) const;
	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
};

#endif // ReportFrameTableWithLegendH
