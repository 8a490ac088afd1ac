#ifndef Lmp_ReportFrameTimeLineDataMultiChartVerticalH
#define Lmp_ReportFrameTimeLineDataMultiChartVerticalH

#include <Pavix_ReportFrameBase.h>
#include <Pavix_TextFrame.h>

#include "Lmp_ReportItemConfiguration.h"

namespace LMP {

/*! Abstract report frame that holds chart items created by a subclass above a block of
	text. Every update creates the items anew.
*/
class ReportFrameTimeLineDataMultiChartVertical : public Pavix::ReportFrameBase {
public:
	ReportFrameTimeLineDataMultiChartVertical(Pavix::Report * report, QTextDocument * textDocument);
	~ReportFrameTimeLineDataMultiChartVertical() override;

	/*! Drops the items of the last update, lets the subclass create its items, appends the
		text item and computes the frame's height.
	*/
	void update(QPaintDevice * paintDevice, double width) override;

	/*! Fills the chart items with the subclass' data. */
	virtual void setData() = 0;
	/*! Creates the frame's chart items for the device and width and adds them. */
	virtual void createItems(QPaintDevice * paintDevice, double width) = 0;

protected:
	/*! The text below the charts (on the frame's text document). */
	Pavix::TextFrame				m_textFrame;
	LMP::ReportItemConfiguration	m_itemConfiguration;
	/*! Space below the text item. */
	double							m_spaceBelowText;
	double							m_reserved;
	/*! Height of the laid-out text of the last update. */
	double							m_textHeight;
};

} // namespace LMP

#endif // Lmp_ReportFrameTimeLineDataMultiChartVerticalH
