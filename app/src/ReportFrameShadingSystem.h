#ifndef ReportFrameShadingSystemH
#define ReportFrameShadingSystemH

#include <QCoreApplication>

#include "ReportFrameTableWithLegend.h"

/*! The shading types of the outside components' windows with the windows they shade. */
class ReportFrameShadingSystem : public ReportFrameTableWithLegend {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameShadingSystem)
public:
	ReportFrameShadingSystem(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;
};

#endif // ReportFrameShadingSystemH
