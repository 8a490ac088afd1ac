#ifndef ResultsTabWidgetDIN4108H
#define ResultsTabWidgetDIN4108H

#include <memory>

#include <QWidget>

namespace Ui {
	class ResultsTabWidgetDIN4108;
}

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

class QLabel;
class ResultsSummaryTabWidget;

/*! The "Results" page of the results view: hosts the summary of the run below the notes of
	the run; page and notes scroll when they need more height than the page has. */
class ResultsTabWidgetDIN4108 : public QWidget {
	Q_OBJECT
public:
	explicit ResultsTabWidgetDIN4108(QWidget * parent = nullptr);
	~ResultsTabWidgetDIN4108() override;

	ResultsTabWidgetDIN4108(const ResultsTabWidgetDIN4108 &) = delete;
	ResultsTabWidgetDIN4108 & operator=(const ResultsTabWidgetDIN4108 &) = delete;

	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);

	ResultsSummaryTabWidget * summary() const;
	/*! The note above the summary; hidden when empty. */
	void setNote(const QString & note);
	QString note() const;
	/*! The note below it on room air above saturation (of the run shown); hidden when empty. */
	void setSaturationNote(const QString & note);
	QLabel * saturationNote() const;

protected:
	void changeEvent(QEvent * event) override;

private:
	std::unique_ptr<Ui::ResultsTabWidgetDIN4108>	m_ui;
};

#endif // ResultsTabWidgetDIN4108H
