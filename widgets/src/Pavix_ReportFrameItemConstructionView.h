/*
 * Declares a report item that owns a sketch scene built in its constructor, so later measuring
 * leaves its size alone and drawing only renders the scene.
 */
#ifndef Pavix_ReportFrameItemConstructionViewH
#define Pavix_ReportFrameItemConstructionViewH

#include <memory>

#include "Pavix_ReportFrameItemBase.h"

namespace Pavix {

// A forward declaration is enough for the pointer member as long as the destructor is defined
// where the type is complete.
class ConstructionGraphicsSceneBase;
struct ConstructionViewSetup1D;

/*! A construction sketch of fixed size, drawn for print output. */
class ReportFrameItemConstructionView : public ReportFrameItemBase {
public:
	ReportFrameItemConstructionView(const ConstructionViewSetup1D & setup, QPaintDevice * paintDevice,
									double width, bool horizontal, double spaceAfter, double spaceBefore,
									bool breakAfter);
	~ReportFrameItemConstructionView() override;

	void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const override;
	// The item keeps ownership; the pointer is valid only as long as the item lives.
	ConstructionGraphicsSceneBase * scene() const { return m_scene.get(); }

	void drawItem(QPainter * painter, QPointF & pos) override;
	/*! Size is fixed by the constructor. */
	void setCurrentRect() override {}

private:
	ReportFrameItemConstructionView(const ReportFrameItemConstructionView &) = delete;
	ReportFrameItemConstructionView & operator=(const ReportFrameItemConstructionView &) = delete;

	std::unique_ptr<ConstructionGraphicsSceneBase>	m_scene;
};

} // namespace Pavix

#endif // Pavix_ReportFrameItemConstructionViewH
