#ifndef ReportFrameTemperaturePlotH
#define ReportFrameTemperaturePlotH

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

/*! Section "Temperatures": outdoor and operative temperature over the year with a line at
	the assessment value. Without complete climate data a notice takes the chart's place. */
class ReportFrameTemperaturePlot : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameTemperaturePlot)
public:
	ReportFrameTemperaturePlot(Report * report, QTextDocument * textDocument);
	~ReportFrameTemperaturePlot() override;

	void update(QPaintDevice * paintDevice, double width) override;
	void print(QPainter * painter, const QRectF & frame) override;

	Pavix::TextFrame			m_heading;
	QRectF						m_headingRect;
	QRectF						m_chartRect;
	double						m_headingSpace;
	double						m_topSpace;
	std::unique_ptr<LMP::LineSeriesContentModel>	m_chartModel;
	/*! Declared after the model it shows, so that it goes first. */
	std::unique_ptr<LMP::Chart>		m_chart;
	/*! Shown instead of the chart when the climate data are incomplete. */
	Pavix::TextFrame			m_notice;
	QRectF						m_noticeRect;

protected:
	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
};

#endif // ReportFrameTemperaturePlotH
