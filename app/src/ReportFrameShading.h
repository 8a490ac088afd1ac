#ifndef ReportFrameShadingH
#define ReportFrameShadingH

#include <QCoreApplication>
#include <QRectF>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

#include "ReportFrameHelperSchedule.h"

class Report;

/*! How the movable shading is controlled: the rule of DIN 4108-2, or the room's own shading
	control model (with the shading degree schedule drawn as charts), then the explanation. */
class ReportFrameShading : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameShading)
public:
	ReportFrameShading(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;
	void print(QPainter * painter, const QRectF & frame) override;

	Pavix::TextFrame			m_titleFrame;
	QRectF						m_titleRect;
	Pavix::Table				m_table;
	QRectF						m_tableRect;
	ReportFrameHelperSchedule	m_scheduleHelper;
	double						m_headingSpace;
	double						m_spaceAbove;

protected:
	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
};

#endif // ReportFrameShadingH
