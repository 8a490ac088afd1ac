#ifndef ReportFrameRoomHeatFlowsH
#define ReportFrameRoomHeatFlowsH

#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "ReportFrameHeatFlowTables.h"

class Report;

/*! Internal loads and ventilation as gains and losses of the room over the run. Hides
	itself when the run left no usable results. */
class ReportFrameRoomHeatFlows : public ReportFrameHeatFlowTables {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameRoomHeatFlows)
public:
	ReportFrameRoomHeatFlows(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;

private:
	void addRoomFlowSection(Pavix::TextFrame & heading, Pavix::Table & table, const std::vector<RoomHeatFlow> & entries,
			const QString & title, const QString & columnTitle, bool useGain,
			QPaintDevice * paintDevice, double width, const QStringList & notes);
};

#endif // ReportFrameRoomHeatFlowsH
