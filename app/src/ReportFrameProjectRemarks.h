#ifndef ReportFrameProjectRemarksH
#define ReportFrameProjectRemarksH

#include <QCoreApplication>

#include "ReportFrameHeadingText.h"

/*! The project's remarks (the description of the project information); a project without
	remarks has no such section. */
class ReportFrameProjectRemarks : public ReportFrameHeadingText {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameProjectRemarks)
public:
	ReportFrameProjectRemarks(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;
};

#endif // ReportFrameProjectRemarksH
