#ifndef Pavix_ReportFrameItemBaseH
#define Pavix_ReportFrameItemBaseH

#include <string>
#include <vector>

#include <QByteArray>
#include <QPointF>
#include <QRectF>

#include "Pavix_SemanticDocument.h"

class QPainter;
class QPaintDevice;

namespace Pavix {

/*! One drawable element of a report frame. Measures itself for a paint device and width,
	moves the frame's drawing position while drawing and converts itself into semantic blocks.
*/
class ReportFrameItemBase {
public:
	/*! Note: spacing below comes before spacing above. */
	ReportFrameItemBase(QPaintDevice * paintDevice, double width, double spaceAfter, double spaceBefore,
						bool breakAfter);
	virtual ~ReportFrameItemBase();

	/*! Refreshes the size; height includes the spacing above and below. */
	QRectF rect();
	void setVisible(bool visible) { m_visible = visible; }
	bool isVisible() const { return m_visible; }
	/*! The next item is drawn on the same line; withdraws the page-break permission. */
	void setNoYStep(bool noYStep);
	bool noYStep() const { return m_noYStep; }
	bool breakAfter() const { return m_breakAfter; }
	void setXPos(double x) { m_xPos = x; }
	double xPos() const { return m_xPos; }
	double spaceBefore() const { return m_spaceBefore; }
	double spaceAfter() const { return m_spaceAfter; }
	double width() const { return m_width; }
	/*! Size of the last refresh. */
	QRectF currentRect() const { return m_currentRect; }

	/*! Copies device, size, width, visibility, spacings, page-break permission and x position into item. */
	void setInternals(ReportFrameItemBase * item) const;

	void setStartPos(QPointF & pos);
	void setEndPos(QPointF & pos);
	void draw(QPainter * painter, QPointF & pos);

	bool drawItemRect() const { return m_drawItemRect; }
	void setDrawItemRect(bool draw) { m_drawItemRect = draw; }

	/*! Debug text with type, spacings and height. */
	virtual std::string posText() const;
	virtual void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const;

	/*! Renders the item on a white image with the device's resolution. */
	bool renderItemToPng(QByteArray & png) const;

	/*! Draws the item with its top-left corner at pos (spacing already applied). */
	virtual void drawItem(QPainter * painter, QPointF & pos) = 0;
	/*! Computes the item's size for its device and width into m_currentRect. */
	virtual void setCurrentRect() = 0;

protected:
	QPaintDevice	*m_paintDevice;
	QRectF			m_currentRect;
	double			m_width;
	bool			m_visible;
	double			m_spaceBefore;
	double			m_spaceAfter;
	double			m_xPos;
	bool			m_breakAfter;
	bool			m_noYStep;
	double			m_savedX;
	bool			m_drawItemRect;
};

} // namespace Pavix

#endif // Pavix_ReportFrameItemBaseH
