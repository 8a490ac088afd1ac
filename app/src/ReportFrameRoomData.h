#ifndef ReportFrameRoomDataH
#define ReportFrameRoomDataH

#include <QCoreApplication>
#include <QRectF>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

class Report;

namespace MV {
	class Room;
}

/*! Floor area, height, air volume, additional thermal mass and kind of building; outside
	the DIN 4108-2 assessment also the room model and the period the run simulated. */
class ReportFrameRoomData : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameRoomData)
public:
	ReportFrameRoomData(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;
	void print(QPainter * painter, const QRectF & frame) override;

	/*! The simulated period as the table names it: one or two years, else the days. */
	static QString simulatedPeriod(const MV::Room & room);

	Pavix::TextFrame	m_heading;
	QRectF				m_headingRect;
	Pavix::Table		m_table;
	QRectF				m_tableRect;
	double				m_spaceBetween;
	double				m_spaceBefore;

protected:
	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
};

#endif // ReportFrameRoomDataH
