/*
 * Shows a modal message built from a Designer form and records which button closed it. Both
 * constructors share setup() and then set the standard buttons; custom buttons follow through
 * addButton() and are known by their index from then on. Each click in the button box arrives in
 * onButtonClicked(), which stores the outcome and closes the dialog. The static helpers create a
 * box on the stack, run it with exec() and read that outcome.
 */
#include "Pavix_MsgBox.h"
#include "ui_Pavix_MsgBox.h"

#include <QIcon>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

namespace Pavix {

MsgBox::MsgBox(QMessageBox::Icon icon, const QString & title, const QString & text, const QString & details,
			   QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::MsgBox)
{
	setup(icon, title, text, details);
	m_ui->buttonBox->setStandardButtons(QDialogButtonBox::NoButton);
}


MsgBox::MsgBox(QMessageBox::Icon icon, const QString & title, const QString & text, QString details,
			   QDialogButtonBox::StandardButtons buttons, QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::MsgBox)
{
	setup(icon, title, text, details);
	m_ui->buttonBox->setStandardButtons(buttons);
}


// Defined here because the unique_ptr needs the complete Ui::MsgBox to delete it, and the header
// only declares that class.
MsgBox::~MsgBox() = default;


void MsgBox::setup(QMessageBox::Icon icon, const QString & title, const QString & text, const QString & details) {
	// Has to come first: everything below uses the widgets it creates.
	m_ui->setupUi(this);
	setWindowTitle(title);

	// The information icon also serves for QMessageBox::NoIcon, which has no case of its own.
	const char * themeName = "dialog-information";
	QStyle::StandardPixmap fallback = QStyle::SP_MessageBoxInformation;
	switch (icon) {
		case QMessageBox::Warning	: themeName = "dialog-warning"; fallback = QStyle::SP_MessageBoxWarning; break;
		case QMessageBox::Critical	: themeName = "dialog-error"; fallback = QStyle::SP_MessageBoxCritical; break;
		case QMessageBox::Question	: themeName = "dialog-question"; fallback = QStyle::SP_MessageBoxQuestion; break;
		default : ;
	}
	// The icon is null when the desktop theme has no such name, as is common outside Linux; the
	// style's own picture then steps in.
	QIcon ic = QIcon::fromTheme(themeName);
	if (ic.isNull())
		ic = style()->standardIcon(fallback, nullptr, this);
	m_ui->labelIcon->setPixmap(ic.pixmap(48, 48, QIcon::Normal, QIcon::Off));

	m_ui->labelText->setText(text);

	// Without details no text edit is created, so detailsTextEdit() returns nullptr and callers
	// must check it.
	if (!details.isEmpty()) {
		m_ui->widgetDetails->setTitle(tr("Details"));
		m_detailsTextEdit = new QTextEdit;
		m_detailsTextEdit->setReadOnly(true);
		// Plain text keeps tags in the details visible as characters instead of formatting them.
		m_detailsTextEdit->setPlainText(details);
		m_detailsTextEdit->setFrameShape(QFrame::NoFrame);
		m_detailsTextEdit->setStyleSheet("QTextEdit { background: transparent; }");
		m_detailsTextEdit->setMinimumHeight(250);
		m_detailsTextEdit->setFont(QFont("monospace", 9));
		m_ui->widgetDetails->setContentWidget(m_detailsTextEdit);
	}
	else
		m_ui->widgetDetails->hide();

	// Connecting to the box instead of to single buttons also covers those added later.
	connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &MsgBox::onButtonClicked);

	adjustSize();
	m_collapsedSize = size();

	connect(m_ui->widgetDetails, &ExpandableWidget::expanded, this, [this]() { adjustSize(); });
	connect(m_ui->widgetDetails, &ExpandableWidget::collapsed, this, [this]() {
		// the hidden details still count in the minimum size until the layout is redone
		layout()->activate();
		resize(m_collapsedSize);
	});
}


int MsgBox::addButton(const QString & text) {
	QPushButton * btn = m_ui->buttonBox->addButton(text, QDialogButtonBox::ActionRole);
	int index = m_buttons.size();
	m_buttons.append(btn);
	// Another button may widen the dialog, so the size to return to on collapsing is measured
	// again.
	adjustSize();
	m_collapsedSize = size();
	return index;
}


QPushButton * MsgBox::button(int index) const {
	return (index >= 0 && index < m_buttons.size()) ? m_buttons[index] : nullptr;
}


// An index out of range, such as -1, leaves no custom button as default.
void MsgBox::setDefaultButton(int index) {
	for (int i = 0; i < m_buttons.size(); ++i)
		m_buttons[i]->setDefault(i == index);
}


void MsgBox::setRecommendedButton(int index) {
	// The former highlight is taken back first, so at most one button carries it; -1 just removes
	// it. An index out of range is stored all the same, which is why this range check is needed on
	// the next call.
	if (m_recommendedButton >= 0 && m_recommendedButton < m_buttons.size())
		m_buttons[m_recommendedButton]->setPalette(QPalette());
	m_recommendedButton = index;
	if (index < 0 || index >= m_buttons.size())
		return;
	// Lightness runs from 0 to 255, so a white window (255) gets the darker blue and a dark one
	// the lighter blue.
	const bool light = palette().color(QPalette::Window).lightness() > 127;
	const QColor accent = light ? QColor(0, 120, 215) : QColor(58, 150, 221);
	QPalette pal = m_buttons[index]->palette();
	pal.setBrush(QPalette::All, QPalette::Button, QBrush(accent));
	pal.setBrush(QPalette::All, QPalette::ButtonText, QBrush(Qt::white));
	m_buttons[index]->setPalette(pal);
}


// Custom buttons are found by their position in m_buttons, anything else is looked up as a
// standard button. Every button ends in accept(), Cancel included, so the return value of exec()
// does not tell them apart.
void MsgBox::onButtonClicked(QAbstractButton * button) {
	int i = m_buttons.indexOf(qobject_cast<QPushButton *>(button));
	if (i >= 0)
		m_clickedButton = i;
	else
		m_result = m_ui->buttonBox->standardButton(button);
	accept();
}


QDialogButtonBox::StandardButton MsgBox::run(QMessageBox::Icon icon, QWidget * parent, const QString & title,
	const QString & text, const QString & details, QDialogButtonBox::StandardButtons buttons)
{
	MsgBox box(icon, title, text, details, buttons, parent);
	box.exec();
	// This result() hides the one of QDialog and returns the recorded button; closing the window
	// without a click leaves it at NoButton.
	return box.result();
}


QDialogButtonBox::StandardButton MsgBox::critical(QWidget * parent, const QString & title, const QString & text,
	QString details, QDialogButtonBox::StandardButtons buttons)
{
	return run(QMessageBox::Critical, parent, title, text, details, buttons);
}


QDialogButtonBox::StandardButton MsgBox::warning(QWidget * parent, const QString & title, const QString & text,
	QString details, QDialogButtonBox::StandardButtons buttons)
{
	return run(QMessageBox::Warning, parent, title, text, details, buttons);
}


QDialogButtonBox::StandardButton MsgBox::information(QWidget * parent, const QString & title, const QString & text,
	QString details, QDialogButtonBox::StandardButtons buttons)
{
	return run(QMessageBox::Information, parent, title, text, details, buttons);
}


bool MsgBox::askYesNo(QWidget * parent, const QString & title, const QString & text, const QString & details,
					  const QString & yesText, const QString & noText, bool yesIsDefault)
{
	MsgBox box(QMessageBox::Question, title, text, details, parent);
	// The first button gets index 0 and the second 1. Closing with Escape leaves clickedButton()
	// at -1, which differs from yes and so counts as no.
	int yes = box.addButton(yesText);
	int no = box.addButton(noText);
	box.setDefaultButton(yesIsDefault ? yes : no);
	box.exec();
	return box.clickedButton() == yes;
}


bool MsgBox::askYesNo(QWidget * parent, const QString & title, const QString & text,
					  const QString & yesText, const QString & noText, bool yesIsDefault)
{
	// The empty details string makes setup() hide the details section.
	return askYesNo(parent, title, text, QString(), yesText, noText, yesIsDefault);
}

} // namespace Pavix
