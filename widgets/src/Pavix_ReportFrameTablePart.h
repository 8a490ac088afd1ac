#ifndef Pavix_ReportFrameTablePartH
#define Pavix_ReportFrameTablePartH

#include <memory>

#include "Pavix_ReportFrameBase.h"

namespace Pavix {

class Table;
class TextFrame;

/*! One page-sized part of a long table, with an optional caption. */
class ReportFrameTablePart : public ReportFrameBase {
public:
	ReportFrameTablePart(Report * report, QTextDocument * textDocument, std::unique_ptr<TextFrame> textFrame,
						 std::unique_ptr<Table> table, double spaceAfter, double spaceBefore);
	~ReportFrameTablePart() override;

	void update(QPaintDevice * paintDevice, double width) override;
	unsigned int numberOfSubFrames(QPaintDevice *, double, double) const override { return 1; }
	std::vector<ReportFrameBase *> subFrames(QPaintDevice *, double, double) override {
		return std::vector<ReportFrameBase *>{this};
	}

	TextFrame * textFrame() const { return m_textFrame.get(); }
	Table * table() const { return m_table.get(); }

private:
	std::unique_ptr<TextFrame>	m_textFrame;
	std::unique_ptr<Table>		m_table;
	double		m_spaceAfter;
	double		m_spaceBefore;
	/*! Items added by the last update, replaced by the next one. */
	size_t		m_ownItemCount = 0;
};

} // namespace Pavix

#endif // Pavix_ReportFrameTablePartH
