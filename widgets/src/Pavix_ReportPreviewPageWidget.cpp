/*
 * Ties a settings page to the preview that is its parent and passes it the settings object,
 * signalling each handover.
 */
#include "Pavix_ReportPreviewPageWidget.h"
#include "ui_Pavix_ReportPreviewPageWidget.h"

#include "Pavix_ReportPreview.h"

namespace Pavix {

ReportPreviewPageWidget::ReportPreviewPageWidget(QWidget * parent) :
	QWidget(parent),
	m_settings(nullptr),
	m_preview(qobject_cast<ReportPreview *>(parent)),
	m_ui(new Ui_ReportPreviewPageWidget)
{
	if (m_preview == nullptr)
		qFatal("ReportPreviewPageWidget: assertion 'm_preview != nullptr' failed");
	m_ui->setupUi(this);
}


// Defaulted here and not in the header, since unique_ptr needs the complete Ui class to delete it.
ReportPreviewPageWidget::~ReportPreviewPageWidget() = default;


void ReportPreviewPageWidget::setSettings(ReportSettingsBase * settings) {
	m_settings = settings;
	emit settingsChanged();
}

} // namespace Pavix
