#ifndef ReportFrameBlockStackH
#define ReportFrameBlockStackH

#include <vector>

#include <QRectF>

#include <Pavix_SemanticDocument.h>

class QPaintDevice;
class QTextDocument;

namespace LMP {
	class Chart;
}

namespace Pavix {
	class Table;
	class TextFrame;
}

namespace ReportFrameUtils {

/*! Collects the document blocks of a frame that draws itself, in the order and with the
	spacing it draws its parts. A text frame without text is drawn as nothing: its space and
	height go to the space above the next block. */
class BlockStack {
public:
	explicit BlockStack(std::vector<Pavix::SemanticBlock> & blocks) : m_blocks(blocks) {}
	/*! What was drawn as nothing at the end goes below the last block. */
	~BlockStack() { spaceBelow(0); }
	void text(const Pavix::TextFrame & frame, const QRectF & rect, double spaceBefore);
	void table(const Pavix::Table & table, const QRectF & rect, double spaceBefore);
	/*! The chart as it is drawn on device (the device the report is laid out for). */
	void chart(LMP::Chart & chart, const QRectF & rect, double spaceBefore, QPaintDevice * device);
	/*! Space below the last block. */
	void spaceBelow(double space);
	/*! A block the frame made itself. */
	void push(const Pavix::SemanticBlock & block);
private:
	std::vector<Pavix::SemanticBlock>	&m_blocks;
	/*! Space and height of what was drawn as nothing since the last block. */
	double								m_carry = 0;
};

/*! The device the report lays its text out for (null before the first layout). */
QPaintDevice * layoutDevice(const QTextDocument * textDocument);

} // namespace ReportFrameUtils

#endif // ReportFrameBlockStackH
