#ifndef ReportFrameComponentHeatFlowsH
#define ReportFrameComponentHeatFlowsH

#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "ReportFrameHeatFlowTables.h"

class Report;

/*! Walls and windows that gained heat for the room over the run, and those that lost heat.
	Hides itself when the run left no usable results. */
class ReportFrameComponentHeatFlows : public ReportFrameHeatFlowTables {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameComponentHeatFlows)
public:
	ReportFrameComponentHeatFlows(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;

private:
	void addComponentFlowSection(Pavix::TextFrame & heading, Pavix::Table & table, const std::vector<ComponentHeatFlow> & entries,
			const QString & title, const QString & columnTitle, bool useGain,
			QPaintDevice * paintDevice, double width);
};

#endif // ReportFrameComponentHeatFlowsH
