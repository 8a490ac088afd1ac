#ifndef Pavix_HeaderFrameH
#define Pavix_HeaderFrameH

#include <QPixmap>
#include <QString>

#include "Pavix_ReportFrameBase.h"
#include "Pavix_Table.h"

namespace Pavix {

/*! Page header: header text on the left, optional logo on the right, above a thin rule. */
class HeaderFrame : public ReportFrameBase {
public:
	HeaderFrame(Report * report, QTextDocument * textDocument);
	~HeaderFrame() override;

	void update(QPaintDevice * paintDevice, double width) override;
	void print(QPainter * painter, const QRectF & frame) override;

	/*! headerText is painted; headerText2 only goes into exported documents. */
	void setHeaderData(const QString & headerText2, const QString & headerText, const QPixmap & logo);
	double logoHeightPixels() const;

	const QString & headerText() const { return m_headerText; }
	const QString & headerText2() const { return m_headerText2; }
	const QPixmap & logo() const { return m_logo; }
	double logoHeightMM() const { return m_logoHeightMM; }
	const Table & table() const { return m_table; }

private:
	Table	m_table;
	QString	m_headerText;
	QString	m_headerText2;
	QPixmap	m_logo;
	double	m_logoHeightMM;
};

} // namespace Pavix

#endif // Pavix_HeaderFrameH
