#include "ReportFrameProjectRemarks.h"

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFrameProjectRemarks::ReportFrameProjectRemarks(Report * report, QTextDocument * textDocument) :
	ReportFrameHeadingText(report, textDocument)
{
}


void ReportFrameProjectRemarks::update(QPaintDevice * paintDevice, double width) {
	const QString heading = tr("Project remarks");
	measure(paintDevice, width, heading, userText(appReport(m_report).m_model->m_room.m_projectInformation.m_description));
}
