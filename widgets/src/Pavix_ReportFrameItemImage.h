#ifndef Pavix_ReportFrameItemImageH
#define Pavix_ReportFrameItemImageH

#include "Pavix_ReportFrameItemBase.h"

class QPixmap;

namespace Pavix {

/*! A pixmap scaled to the width, limited in height. The pixmap is not owned. */
class ReportFrameItemImage : public ReportFrameItemBase {
public:
	/*! maxHeight <= 0 limits the height to the width. */
	ReportFrameItemImage(const QPixmap * pixmap, QPaintDevice * paintDevice, double width,
						 double spaceAfter, double spaceBefore, bool breakAfter, double maxHeight);

	void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const override;

	void drawItem(QPainter * painter, QPointF & pos) override;
	void setCurrentRect() override;

private:
	const QPixmap	*m_pixmap;
	double			m_maxHeight;
};

} // namespace Pavix

#endif // Pavix_ReportFrameItemImageH
