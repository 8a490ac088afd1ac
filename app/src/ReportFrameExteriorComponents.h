#ifndef ReportFrameExteriorComponentsH
#define ReportFrameExteriorComponentsH

#include <QCoreApplication>

#include "ReportFrameTableWithLegend.h"

/*! Section "Components" with the table of the outside components (area, orientation,
	inclination, absorption, surface resistances). */
class ReportFrameExteriorComponents : public ReportFrameTableWithLegend {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameExteriorComponents)
public:
	ReportFrameExteriorComponents(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;
	/*! The section heading above the common parts; m_spaceAbove is the space above it. */
	void print(QPainter * painter, const QRectF & frame) override;

	Pavix::TextFrame	m_titleFrame;
	QRectF				m_titleRect;

protected:
	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
};

#endif // ReportFrameExteriorComponentsH
