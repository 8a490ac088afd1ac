/*
 * Declares a report item that draws a table and passes its content on as semantic blocks; it keeps
 * a raw pointer to the table, so whoever owns the table must keep it alive longer than the item.
 */
#ifndef Pavix_ReportFrameItemTableH
#define Pavix_ReportFrameItemTableH

#include "Pavix_ReportFrameItemBase.h"

namespace Pavix {

class Table;

/*! A painted table. The table is not owned. */
class ReportFrameItemTable : public ReportFrameItemBase {
public:
	ReportFrameItemTable(Table * table, QPaintDevice * paintDevice, double width,
						 double spaceAfter, double spaceBefore, bool breakAfter);

	void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const override;
	Table * table() const { return m_table; }

	void drawItem(QPainter * painter, QPointF & pos) override;
	void setCurrentRect() override;

private:
	Table	*m_table;
	bool	m_centered;
};

} // namespace Pavix

#endif // Pavix_ReportFrameItemTableH
