#ifndef RunDialogH
#define RunDialogH

#include <memory>

#include <QDialog>

namespace Ui {
	class RunDialog;
}

/*! Asks for the simulation period and automatic result saving before a run;
	in report mode it also offers to skip the simulation. */
class RunDialog : public QDialog {
	Q_OBJECT
public:
	explicit RunDialog(QWidget * parent = nullptr);
	~RunDialog() override;

	RunDialog(const RunDialog &) = delete;
	RunDialog & operator=(const RunDialog &) = delete;

	bool isTwoYearSimulation() const;
	bool isAutomaticSave() const;
	/*! Switches to report mode: explanation text and a "Skip simulation" button; with
		inputsChanged a note that skipping reports the results and inputs of the last run. */
	void addSkipSimulationButton(bool inputsChanged = false);
	/*! Report mode without results to report: a text that the simulation runs first. */
	void addRunRequiredText();

	/*! Stores the automatic-save choice, then accepts. */
	void accept() override;

	/*! Set when the dialog was closed through "Skip simulation". */
	bool			m_skipSimulation;

private slots:
	void onSkipButtonClicked();

private:
	std::unique_ptr<Ui::RunDialog>	m_ui;
};

#endif // RunDialogH
