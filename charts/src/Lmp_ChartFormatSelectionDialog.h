#ifndef Lmp_ChartFormatSelectionDialogH
#define Lmp_ChartFormatSelectionDialogH

#include <memory>

#include <QDialog>
#include <QSet>
#include <QtGlobal>

namespace LMP {

namespace Ui {
	class ChartFormatSelectionDialog;
}

/*! Asks which groups of a chart style are taken over into the current chart. Line
	formats (a line-chart style) and the colour map (a colour-grid style) exclude
	each other.
*/
class ChartFormatSelectionDialog : public QDialog {
	Q_OBJECT
public:
	enum SettingsToTransfer {
		GENERAL_SETTINGS		= 0,
		LEGEND_SETTINGS			= 1,
		X_AXIS_SETTINGS			= 2,
		LEFT_Y_AXIS_SETTINGS	= 3,
		RIGHT_Y_AXIS_SETTINGS	= 4,
		LINE_FORMAT_SETTINGS	= 5,
		COLOR_MAP_SETTINGS		= 6
	};

	explicit ChartFormatSelectionDialog(QWidget * parent = nullptr);
	~ChartFormatSelectionDialog() override;

	/*! Enables and checks the line formats (and disables and unchecks the colour map)
		or the other way round. */
	void setLineFormatOptionEnabled(bool enabled);
	/*! The groups whose boxes are checked. */
	QSet<SettingsToTransfer> selectedOptions() const;

private slots:
	void on_checkBoxAll_toggled(bool checked);
	/*! Unchecking a group unchecks "All settings" and nothing else. */
	void onCheckboxToggled(bool checked);

private:
	std::unique_ptr<Ui::ChartFormatSelectionDialog> m_ui;
};

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// Qt 6 hashes enums itself
inline uint qHash(ChartFormatSelectionDialog::SettingsToTransfer s, uint seed = 0) {
	return ::qHash(static_cast<int>(s), seed);
}
#endif

} // namespace LMP

#endif // Lmp_ChartFormatSelectionDialogH
