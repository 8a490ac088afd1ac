#ifndef ReportFrameComponentHeatFlowsH
#define ReportFrameComponentHeatFlowsH

#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

#include "HeatFlowBalance.h"

class Report;

/*! Walls and windows that gained heat for the room over the run, and those that lost heat.
	Hides itself when the run left no usable results. */
class ReportFrameComponentHeatFlows : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameComponentHeatFlows)
public:
	ReportFrameComponentHeatFlows(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;

	Pavix::TextFrame	m_heading;
	Pavix::TextFrame	m_gainsHeading;
	Pavix::TextFrame	m_lossesHeading;
	Pavix::Table		m_gainsTable;
	Pavix::Table		m_lossesTable;

private:
	void addComponentFlowSection(Pavix::TextFrame & heading, Pavix::Table & table, const std::vector<ComponentHeatFlow> & entries,
				const QString & title, const QString & columnTitle, bool useGain, QPaintDevice * paintDevice,
				double width);
};

#endif // ReportFrameComponentHeatFlowsH
