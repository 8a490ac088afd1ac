#ifndef Pavix_ReportFrameTablePartH
#define Pavix_ReportFrameTablePartH

#include "Pavix_ReportFrameBase.h"

namespace Pavix {

class Table;
class TextFrame;

/*! One page-sized part of a long table, with an optional caption. Owns caption and table. */
class ReportFrameTablePart : public ReportFrameBase {
public:
	ReportFrameTablePart(Report * report, QTextDocument * textDocument, TextFrame * textFrame, Table * table,
						 double spaceAfter, double spaceBefore);
	~ReportFrameTablePart() override;

	void update(QPaintDevice * paintDevice, double width) override;
	unsigned int numberOfSubFrames(QPaintDevice *, double, double) const override { return 1; }
	std::vector<ReportFrameBase *> subFrames(QPaintDevice *, double, double) override {
		return std::vector<ReportFrameBase *>{this};
	}

	TextFrame * textFrame() const { return m_textFrame; }
	Table * table() const { return m_table; }

private:
	TextFrame	*m_textFrame;
	Table		*m_table;
	double		m_spaceAfter;
	double		m_spaceBefore;
	/*! Items added by the last update, replaced by the next one. */
	size_t		m_ownItemCount = 0;
};

} // namespace Pavix

#endif // Pavix_ReportFrameTablePartH
