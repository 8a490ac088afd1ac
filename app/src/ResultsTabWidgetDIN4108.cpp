/*
 * Page that shows the summary of a run with two optional notes. Results are passed straight to the
 * summary widget; the notes are set separately, and each label is visible only while its text is
 * not empty.
 */
#include "ResultsTabWidgetDIN4108.h"
#include "ui_ResultsTabWidgetDIN4108.h"

#include <QEvent>

#include "PageScrollArea.h"

ResultsTabWidgetDIN4108::ResultsTabWidgetDIN4108(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::ResultsTabWidgetDIN4108)
{
	// Creates the child widgets, so it must precede the wrapping and every use of a label.
	m_ui->setupUi(this);
	// long notes above the summary push its rows below the page: then the page scrolls,
	// on the background of the tab as before
	if (PageScrollArea * area = PageScrollArea::wrapContents(this))
		area->widget()->setAutoFillBackground(false);
	m_ui->labelNote->hide();
	m_ui->labelSaturationNote->hide();
}


ResultsTabWidgetDIN4108::~ResultsTabWidgetDIN4108() = default;


void ResultsTabWidgetDIN4108::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	m_ui->widgetResultsSummary->updateResults(model, outputs);
}


ResultsSummaryTabWidget * ResultsTabWidgetDIN4108::summary() const {
	return m_ui->widgetResultsSummary;
}


void ResultsTabWidgetDIN4108::setNote(const QString & note) {
	m_ui->labelNote->setText(note);
	m_ui->labelNote->setVisible(!note.isEmpty());
}


QString ResultsTabWidgetDIN4108::note() const {
	// isHidden() reports only the label's own state; isVisible() would also be false while the
	// page itself is not shown, and the note would seem empty.
	return m_ui->labelNote->isHidden() ? QString() : m_ui->labelNote->text();
}


void ResultsTabWidgetDIN4108::setSaturationNote(const QString & note) {
	m_ui->labelSaturationNote->setText(note);
	m_ui->labelSaturationNote->setVisible(!note.isEmpty());
}


// Hands out the label itself, not its text, so a caller can also see whether it is hidden.
QLabel * ResultsTabWidgetDIN4108::saturationNote() const {
	return m_ui->labelSaturationNote;
}


void ResultsTabWidgetDIN4108::changeEvent(QEvent * event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		setWindowTitle(tr("Form"));
}
