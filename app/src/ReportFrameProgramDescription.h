#ifndef ReportFrameProgramDescriptionH
#define ReportFrameProgramDescriptionH

#include <QCoreApplication>

#include "ReportFrameHeadingText.h"

/*! Last section of the report: what the simulation program does (the same text for every project). */
class ReportFrameProgramDescription : public ReportFrameHeadingText {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameProgramDescription)
public:
	ReportFrameProgramDescription(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * paintDevice, double width) override;
};

#endif // ReportFrameProgramDescriptionH
