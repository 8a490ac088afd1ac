#ifndef ReportFrameWindowsH
#define ReportFrameWindowsH

#include <QCoreApplication>

#include "ReportFrameTableWithLegend.h"

/*! The windows of the outside components: window type data, shading type and structural shading. */
class ReportFrameWindows : public ReportFrameTableWithLegend {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameWindows)
public:
	ReportFrameWindows(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;
};

#endif // ReportFrameWindowsH
