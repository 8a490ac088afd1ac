#ifndef Pavix_ReportPreviewPageWidgetH
#define Pavix_ReportPreviewPageWidgetH

#include <memory>

#include <QWidget>

namespace Pavix {

class ReportPreview;
class ReportSettingsBase;
class Ui_ReportPreviewPageWidget;

/*! Base of the application's settings pages in the report preview's tool box. Derived pages
	edit further fields of the application's settings class, register their frame check boxes
	with the preview and emit reportSettingsChanged() after a change.
*/
class ReportPreviewPageWidget : public QWidget {
	Q_OBJECT
public:
	/*! parent must be the preview the page is added to. */
	explicit ReportPreviewPageWidget(QWidget * parent);
	~ReportPreviewPageWidget() override;

	/*! Not owned; emits settingsChanged() so that derived pages fill their widgets. */
	void setSettings(ReportSettingsBase * settings);

signals:
	void visibilityChanged(int frameType, bool visible);
	void reportSettingsChanged();
	void settingsChanged();

protected:
	ReportSettingsBase				*m_settings;
	ReportPreview					*m_preview;

private:
	std::unique_ptr<Ui_ReportPreviewPageWidget>		m_ui;
};

} // namespace Pavix

#endif // Pavix_ReportPreviewPageWidgetH
