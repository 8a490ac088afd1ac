#ifndef Pavix_FooterFrameH
#define Pavix_FooterFrameH

#include <QString>

#include "Pavix_ReportFrameBase.h"
#include "Pavix_Table.h"

namespace Pavix {

/*! Page footer: date on the left, footer text in the middle, page number on the right, below a thin rule. */
class FooterFrame : public ReportFrameBase {
public:
	FooterFrame(Report * report, QTextDocument * textDocument);
	~FooterFrame() override;

	void update(QPaintDevice * paintDevice, double width) override;
	void print(QPainter * painter, const QRectF & frame) override;

	/*! The text of the middle cell: plain text (the project's name), shown as it stands. */
	void setFooterData(const QString & footerText) { m_footerText = footerText; }
	const QString & footerText() const { return m_footerText; }
	/*! The footer text as the middle cell's rich text: escaped, without the characters the page
		cannot show (reportText()), as the report's title shows the name. */
	QString footerHtml() const;
	const Table & table() const { return m_table; }

	/*! Page being painted; set by the report before each paint. */
	int		m_currentPage;

private:
	Table	m_table;
	QString	m_footerText;
};

} // namespace Pavix

#endif // Pavix_FooterFrameH
