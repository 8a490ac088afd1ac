#ifndef ReportFrameHelperBaseH
#define ReportFrameHelperBaseH

#include <QPointF>

class QPainter;
class QTextDocument;
class Report;

/*! Drawing object that a report frame embeds below its own content. */
class ReportFrameHelperBase {
public:
	ReportFrameHelperBase(Report * report, QTextDocument * textDocument) :
		m_report(report), m_textDocument(textDocument) {}
	virtual ~ReportFrameHelperBase() {}

	/*! Prepares the content for the width and returns the height it takes. */
	virtual int update(double width) = 0;
	/*! Draws the content at position and moves position below it. */
	virtual void print(QPainter * painter, QPointF & position) = 0;

protected:
	Report			*m_report;
	QTextDocument	*m_textDocument;

private:
	ReportFrameHelperBase(const ReportFrameHelperBase &) = delete;
	ReportFrameHelperBase & operator=(const ReportFrameHelperBase &) = delete;
};

#endif // ReportFrameHelperBaseH
