#ifndef Pavix_ReportFrameLongTableH
#define Pavix_ReportFrameLongTableH

#include "Pavix_ReportFrameBase.h"
#include "Pavix_Table.h"
#include "Pavix_TextFrame.h"

namespace Pavix {

/*! A captioned table that is split into page-sized tables. Derived frames fill caption and table. */
class ReportFrameLongTable : public ReportFrameBase {
public:
	ReportFrameLongTable(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;
	unsigned int numberOfSubFrames(QPaintDevice * paintDevice, double heightFirst, double heightOther) const override;
	std::vector<ReportFrameBase *> subFrames(QPaintDevice * paintDevice, double heightFirst,
											 double heightOther) override;

	/*! Fills m_table; it was cleared and sized to the width before. */
	virtual void fillTable(QPaintDevice * paintDevice, double width) = 0;
	/*! Fills m_textFrame; called first in update. */
	virtual void fillCaption(QPaintDevice * paintDevice, double width) = 0;

protected:
	TextFrame	m_textFrame;
	Table		m_table;
	double		m_spaceAfter;
	double		m_spaceBefore;
	double		m_captionHeight;

private:
	/*! Height left for the table on the first page. */
	double firstTableHeight(double heightFirst) const;

	/*! Items added by the last update, replaced by the next one. */
	ReportFrameItemBase	*m_captionItem = nullptr;
	ReportFrameItemBase	*m_tableItem = nullptr;
};

} // namespace Pavix

#endif // Pavix_ReportFrameLongTableH
