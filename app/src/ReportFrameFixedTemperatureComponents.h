#ifndef ReportFrameFixedTemperatureComponentsH
#define ReportFrameFixedTemperatureComponentsH

#include <QCoreApplication>

#include "ReportFrameTableWithLegend.h"

/*! Components towards zones of fixed temperature with that temperature and their U-value. */
class ReportFrameFixedTemperatureComponents : public ReportFrameTableWithLegend {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameFixedTemperatureComponents)
public:
	ReportFrameFixedTemperatureComponents(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;
};

#endif // ReportFrameFixedTemperatureComponentsH
