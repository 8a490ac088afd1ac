/*
 * Declares the opening section, whose table is laid out in update and then used both for printing
 * and for the semantic blocks.
 */
#ifndef ReportFrameProjectInfoH
#define ReportFrameProjectInfoH

#include <QCoreApplication>
#include <QRectF>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>

class Report;

/*! First section of the report: kind of calculation, project, variant, user and company. */
class ReportFrameProjectInfo : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameProjectInfo)
public:
	ReportFrameProjectInfo(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;
	void print(QPainter * painter, const QRectF & frame) override;

	Pavix::Table	m_table;
	// Measured by update; while it is all zero, print draws nothing and appendSemanticBlocks adds
	// no block.
	QRectF			m_tableRect;
	double			m_spaceAfterTable;
	double			m_spaceAtEnd;

protected:
	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
};

#endif // ReportFrameProjectInfoH
