#ifndef Pavix_ReportFrameBaseH
#define Pavix_ReportFrameBaseH

#include <memory>
#include <vector>

#include <QRectF>

#include "Pavix_SemanticDocument.h"

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace Pavix {

class Report;
class ReportFrameItemBase;

/*! One section of a report: a vertical stack of items that the report places on pages.
	Derived frames refresh their items in their own update and call the base update last,
	which computes the frame height. Items are shared with the parts of a split.
*/
class ReportFrameBase {
public:
	ReportFrameBase(Report * report, QTextDocument * textDocument);
	virtual ~ReportFrameBase();

	/*! Computes m_frameRect (x, y 0, given width, height of the visible items). */
	virtual void update(QPaintDevice * paintDevice, double width);
	/*! Draws the visible items top-down from the rectangle's top-left corner. */
	virtual void print(QPainter * painter, const QRectF & frame);
	/*! Number of pages the frame needs. */
	virtual unsigned int numberOfSubFrames(QPaintDevice * paintDevice, double heightFirst, double heightOther) const;
	/*! Page-sized parts of the frame (kept by the frame); empty when it stays whole. */
	virtual std::vector<ReportFrameBase *> subFrames(QPaintDevice * paintDevice, double heightFirst,
													 double heightOther);

	/*! Takes ownership (shared with later sub-frames); returns the item's index. */
	size_t addItem(ReportFrameItemBase * item);
	/*! Places second right of first (offset + first's width) on the same line; returns second's index. */
	size_t addItems(ReportFrameItemBase * first, int offset, ReportFrameItemBase * second);
	ReportFrameItemBase * item(size_t index);
	size_t itemCount() const { return m_items.size(); }

	bool drawItemRect() const { return m_drawItemRect; }
	void setDrawItemRect(bool draw);

	/*! Index of the last item on each page the frame occupies. */
	std::vector<size_t> lastItemOnPageList(QPaintDevice * paintDevice, double heightFirst,
										   double heightOther) const;
	void clearSubFrames();

	/*! Blocks of the visible items with their sizes and spacings, then those of the parts the
		frame draws itself (appendSemanticBlocks()). */
	std::vector<SemanticBlock> semanticBlocks() const;

	/*! The frame always begins on a new page. */
	bool								m_onNewPage;
	/*! Not laid out, painted or exported. */
	bool								m_hidden;

protected:
	Report								*m_report;
	QTextDocument						*m_textDocument;

public:
	/*! Set by update: x, y 0, the page width and the frame's height. */
	QRectF								m_frameRect;

protected:
	/*! A frame that draws parts of its own in print() appends their blocks here, in the order
		and with the sizes and spacings it draws them; the base draws nothing of its own. */
	virtual void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const;

	std::vector<std::shared_ptr<ReportFrameItemBase> >	m_items;
	/*! The parts in m_subFrames. */
	std::vector<ReportFrameBase *> subFramePointers() const;

	/*! Parts of the last split. */
	std::vector<std::unique_ptr<ReportFrameBase>>	m_subFrames;
	bool								m_drawItemRect;

private:
	ReportFrameBase(const ReportFrameBase &) = delete;
	ReportFrameBase & operator=(const ReportFrameBase &) = delete;
};

} // namespace Pavix

#endif // Pavix_ReportFrameBaseH
