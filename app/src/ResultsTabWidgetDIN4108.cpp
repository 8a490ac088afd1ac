#include "ResultsTabWidgetDIN4108.h"
#include "ui_ResultsTabWidgetDIN4108.h"

#include <QEvent>

ResultsTabWidgetDIN4108::ResultsTabWidgetDIN4108(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::ResultsTabWidgetDIN4108)
{
	m_ui->setupUi(this);
}


ResultsTabWidgetDIN4108::~ResultsTabWidgetDIN4108() = default;


void ResultsTabWidgetDIN4108::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	m_ui->widgetResultsSummary->updateResults(model, outputs);
}


ResultsSummaryTabWidget * ResultsTabWidgetDIN4108::summary() const {
	return m_ui->widgetResultsSummary;
}


void ResultsTabWidgetDIN4108::changeEvent(QEvent * event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		setWindowTitle(tr("Form"));
}
