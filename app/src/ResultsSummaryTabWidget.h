#ifndef ResultsSummaryTabWidgetH
#define ResultsSummaryTabWidgetH

#include <QRectF>
#include <QString>

#include <Pavix_Table.h>
#include <Pavix_TextFrameWidgetBase.h>

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

/*! The key figures of the last run as a painted two-column table: room size, maximum
	operative temperature, the DIN 4108-2 verification (when the room is assessed by it),
	the annual heating and cooling demand and the room model that ran. A failed
	verification is shown in red.
	It asks for the height its table takes at a width (heightForWidth), so that a layout or
	scroll area gives it every row. */
class ResultsSummaryTabWidget : public Pavix::TextFrameWidgetBase {
	Q_OBJECT
public:
	explicit ResultsSummaryTabWidget(QWidget * parent = nullptr);

	/*! Rebuilds the table from the room of the run and its results, and repaints; without a
		run (model null) the table only says that there are no results. */
	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);

	void drawFrame(QPainter * painter, const QRectF & rect) override;

	bool hasHeightForWidth() const override;
	/*! The height of the whole table drawn into a widget of width w. */
	int heightForWidth(int w) const override;

	/*! The table as last built (for inspection). */
	const Pavix::Table & table() const { return m_table; }

private:
	/*! Empties the table and gives it two columns and rows rows. */
	void resetTable(unsigned int rows);

	QString			m_buildingType;
	double			m_floorArea;
	double			m_roomVolume;
	double			m_dayAirChange;
	double			m_nightAirChange;
	double			m_maximumOperativeTemperature;
	/*! Mutable: measuring it for a width lays it out. */
	mutable Pavix::Table	m_table;
	QRectF			m_tableRect;
};

#endif // ResultsSummaryTabWidgetH
