#ifndef ReportFrameStructuralShadingH
#define ReportFrameStructuralShadingH

#include <memory>

#include <QCoreApplication>
#include <QRectF>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_TextFrame.h>

namespace LMP {
	class Chart;
	class LineSeriesContentModel;
}

class Report;

/*! Structural shading of one component's window: a year chart of the shading by overhangs,
	side fins or a factor file and notes on where the values come from. The first frame of
	the series carries the section heading and the description. */
class ReportFrameStructuralShading : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameStructuralShading)
public:
	ReportFrameStructuralShading(Report * report, QTextDocument * textDocument, bool first,
								 unsigned int constructionNumber);
	~ReportFrameStructuralShading() override;

	void update(QPaintDevice * paintDevice, double width) override;
	void print(QPainter * painter, const QRectF & frame) override;

	Pavix::TextFrame			m_heading;
	QRectF						m_headingRect;
	Pavix::TextFrame			m_description;
	QRectF						m_descriptionRect;
	Pavix::TextFrame			m_windowHeading;
	QRectF						m_windowHeadingRect;
	double						m_spacing;
	double						m_outerSpacing;
	std::unique_ptr<LMP::LineSeriesContentModel>	m_chartModel;
	/*! Declared after the model it shows, so that it goes first. */
	std::unique_ptr<LMP::Chart>		m_chart;
	QRectF						m_chartRect;
	Pavix::TextFrame			m_notes;
	QRectF						m_notesRect;
	bool						m_first;
	/*! Index in the room's constructions and structural shadings. */
	unsigned int				m_constructionNumber;

protected:
	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
};

#endif // ReportFrameStructuralShadingH
