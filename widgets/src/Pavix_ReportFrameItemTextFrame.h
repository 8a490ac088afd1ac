#ifndef Pavix_ReportFrameItemTextFrameH
#define Pavix_ReportFrameItemTextFrameH

#include "Pavix_ReportFrameItemBase.h"

namespace Pavix {

class TextFrame;

/*! A block of rich text. The text frame is not owned. */
class ReportFrameItemTextFrame : public ReportFrameItemBase {
public:
	ReportFrameItemTextFrame(TextFrame * textFrame, QPaintDevice * paintDevice, double width,
							 double spaceAfter, double spaceBefore, bool breakAfter);

	void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const override;
	TextFrame * textFrame() const { return m_textFrame; }

	void drawItem(QPainter * painter, QPointF & pos) override;
	void setCurrentRect() override;

private:
	TextFrame	*m_textFrame;
};

} // namespace Pavix

#endif // Pavix_ReportFrameItemTextFrameH
