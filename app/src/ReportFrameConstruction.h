#ifndef ReportFrameConstructionH
#define ReportFrameConstructionH

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

class Report;

/*! The layers of one construction type in use; the first frame of the series also carries
	the section title and the legend of the symbols. */
class ReportFrameConstruction : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameConstruction)
public:
	ReportFrameConstruction(Report * report, QTextDocument * textDocument, bool isFirst,
							unsigned int constructionTypeId);

	void update(QPaintDevice * paintDevice, double width) override;

	Pavix::TextFrame	m_titleFrame;
	Pavix::TextFrame	m_legendFrame;
	Pavix::TextFrame	m_headerFrame;
	Pavix::Table		m_table;
	bool				m_isFirst;
	unsigned int		m_constructionTypeId;
	double				m_itemSpace;
	double				m_tableSpace;
};

#endif // ReportFrameConstructionH
