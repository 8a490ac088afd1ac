/*
 * Declares the section listing inner constructions; it supplies only the content in update and
 * leaves the rest of the frame's work to its table-with-legend base.
 */
#ifndef ReportFrameInteriorComponentsH
#define ReportFrameInteriorComponentsH

#include <QCoreApplication>

#include "ReportFrameTableWithLegend.h"

/*! Inside components with their U-value. */
class ReportFrameInteriorComponents : public ReportFrameTableWithLegend {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameInteriorComponents)
public:
	ReportFrameInteriorComponents(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;
};

#endif // ReportFrameInteriorComponentsH
