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

	void setFooterData(const QString & footerText) { m_footerText = footerText; }
	const QString & footerText() const { return m_footerText; }
	const Table & table() const { return m_table; }

	/*! Page being painted; set by the report before each paint. */
	int		m_currentPage;

private:
	Table	m_table;
	QString	m_footerText;
};

} // namespace Pavix

#endif // Pavix_FooterFrameH
