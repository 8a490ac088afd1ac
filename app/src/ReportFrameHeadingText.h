#ifndef ReportFrameHeadingTextH
#define ReportFrameHeadingTextH

#include <QRectF>
#include <QString>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_TextFrame.h>

class Report;

/*! Common part of the sections made of a level-2 heading and a body text (program
	description, project remarks). */
class ReportFrameHeadingText : public Pavix::ReportFrameBase {
public:
	ReportFrameHeadingText(Report * report, QTextDocument * textDocument);

	void print(QPainter * painter, const QRectF & frame) override;

	Pavix::TextFrame	m_heading;
	QRectF				m_headingRect;
	Pavix::TextFrame	m_text;
	QRectF				m_textRect;
	/*! Between heading and body: descent of a level-2 heading line. */
	double				m_spaceBetween;
	/*! Above the heading: line height of a level-1 heading. */
	double				m_spaceBefore;

protected:
	/*! Sets both texts, measures them and sets the frame's rectangle. */
	void measure(QPaintDevice * paintDevice, double width, const QString & heading, const QString & body);
	/*! A section with nothing to show: no texts, no height, nothing drawn. */
	void measureNothing();
	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
};

#endif // ReportFrameHeadingTextH
