#ifndef AROGUI_ClimateTableViewDialogH
#define AROGUI_ClimateTableViewDialogH

#include <memory>

#include <QDialog>

namespace ARO {
class ClimateDataLoader;
}

namespace AROGUI {

class Ui_ClimateTableViewDialog;
class ClimateDataTableModel;

/*! Modal dialog showing the hourly data of one climate data set as a table. */
class ClimateTableViewDialog : public QDialog {
	Q_OBJECT
public:
	explicit ClimateTableViewDialog(QWidget * parent = nullptr);
	~ClimateTableViewDialog() override;

	/*! Shows the data (not owned; edits go into it) and runs the dialog modally. */
	void show(ARO::ClimateDataLoader * loader);

private slots:
	void on_toolButtonCopyToClipboard_clicked();

private:
	std::unique_ptr<Ui_ClimateTableViewDialog>		m_ui;
	/*! A child of the dialog, owned here so that it goes before the table view. */
	std::unique_ptr<ClimateDataTableModel>	m_model;
};

} // namespace AROGUI

#endif // AROGUI_ClimateTableViewDialogH
