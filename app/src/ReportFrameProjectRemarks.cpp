#include "ReportFrameProjectRemarks.h"

#include <QTextDocument>

#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFrameProjectRemarks::ReportFrameProjectRemarks(Report * report, QTextDocument * textDocument) :
	ReportFrameHeadingText(report, textDocument)
{
}


void ReportFrameProjectRemarks::update(QPaintDevice * paintDevice, double width) {
	const QString body = userText(appReport(m_report).m_model->m_room.m_projectInformation.m_description);
	// an empty editor still leaves its HTML frame: what counts is what a reader would see
	QTextDocument shown;
	shown.setHtml(body);
	if (shown.toPlainText().trimmed().isEmpty()) {
		measureNothing();
		// nothing for the documents either: no section without a title and content
		m_hidden = true;
		return;
	}
	measure(paintDevice, width, tr("Project remarks"), body);
}
