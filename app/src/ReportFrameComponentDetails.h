#ifndef ReportFrameComponentDetailsH
#define ReportFrameComponentDetailsH

#include <QCoreApplication>

#include <Pavix_ReportFrameBase.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

class Report;

/*! Catalogue data of the window types of the outside windows and of every material in use:
	where the product data of the assessment come from. */
class ReportFrameComponentDetails : public Pavix::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameComponentDetails)
public:
	ReportFrameComponentDetails(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;

	Pavix::TextFrame	m_titleFrame;
	Pavix::TextFrame	m_windowsTitleFrame;
	Pavix::Table		m_windowsTable;
	Pavix::TextFrame	m_materialsTitleFrame;
	Pavix::Table		m_materialsTable;
	double				m_itemSpace;
	double				m_tableSpace;
};

#endif // ReportFrameComponentDetailsH
