/*
 * Lays out a strip of fixed height with the logo on the left, the progress bar beside it and the
 * view buttons on the right. The constructor creates all parts and starts with the logo shown and
 * the progress hidden. Running work reports through setProgressInfo(), which shows, advances or
 * hides the bar. A click on the abort button is only passed on as abortClicked(); stopping the
 * work is up to the receiver.
 */
#include "Pavix_NorthPanel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include "Pavix_IconButton.h"
#include "Pavix_PushButton.h"

namespace Pavix {

NorthPanel::NorthPanel(QWidget * parent) :
	QWidget(parent)
{
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	QPalette pal = palette();
	pal.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
	setPalette(pal);

	m_progressWidget = new QWidget(this);
	QHBoxLayout * progressLayout = new QHBoxLayout(m_progressWidget);
	m_progressBar = new QProgressBar(m_progressWidget);
	m_progressBar->setTextVisible(false);
	m_progressBar->setFixedHeight(10);
	progressLayout->addWidget(m_progressBar, 1);
	m_abortButton = new IconButton(m_progressWidget);
	m_abortButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
	progressLayout->addWidget(m_abortButton);
	progressLayout->setSpacing(2);
	progressLayout->setContentsMargins(0, 0, 0, 0);
	m_progressWidget->setFixedWidth(250);

	m_abortButton->setNormalIcons(QPixmap(":/gfx/panels/delete_16x16/02_delete_inactive.png"),
								  QPixmap(":/gfx/panels/delete_16x16/03_delete_active.png"), QPixmap());
	m_abortButton->setCheckedIcons(QPixmap(":/gfx/panels/delete_16x16/04_delete_pressed.png"), QPixmap(), QPixmap());
	// QOverload<> picks the clicked signal without parameters.
	connect(m_abortButton, QOverload<>::of(&IconButton::clicked), this, &NorthPanel::on_progressAbortButton_clicked);

	m_logoLabel = new QLabel("place UserLogo", this);
	m_logoLabel->setTextInteractionFlags(Qt::NoTextInteraction);
	m_logoLabel->setPixmap(QPixmap(":/gfx/panels/Varnel_Logo_headline/Version_2/Varnel_Logo_no_background/"
								   "Varnel_Logo_headline_no_background_50x195.png"));

	m_viewButtonLayout = new QHBoxLayout;
	QGridLayout * grid = new QGridLayout(this);
	grid->addWidget(m_logoLabel, 0, 0, 2, 1);
	grid->addWidget(m_progressWidget, 1, 1);
	grid->addLayout(m_viewButtonLayout, 1, 3);
	// The empty column 2 takes all spare width and so pushes the view buttons to the right edge.
	grid->setColumnStretch(2, 1);
	grid->setContentsMargins(24, 0, 18, 0);

	m_logoLabel->show();
	m_progressWidget->hide();

#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
	const int logoHeight = m_logoLabel->pixmap(Qt::ReturnByValue).height();
#else
	// Before Qt 5.15 the label hands out a pointer, which is null when no pixmap is set.
	const int logoHeight = m_logoLabel->pixmap() != nullptr ? m_logoLabel->pixmap()->height() : 0;
#endif
	// At least 50 pixels, even if the logo failed to load and has height 0; a logo of 80 pixels
	// would give 80.
	const int h = qMax(50, logoHeight);
	resize(100, h);
	setMinimumHeight(h);
	setMaximumHeight(h);
}


void NorthPanel::setLogo(const QPixmap & logo) {
	// The panel height stays as the constructor fixed it, whatever the size of the new logo.
	m_logoLabel->setPixmap(logo);
}


void NorthPanel::addViewButton(Pavix::PushButton * button) {
	// A line goes before every button but the first: two buttons make three layout items.
	if (m_viewButtonLayout->count() > 0) {
		QFrame * line = new QFrame(this);
		line->setFrameShape(QFrame::VLine);
		line->setFrameShadow(QFrame::Sunken);
		m_viewButtonLayout->addWidget(line);
	}
	m_viewButtonLayout->addWidget(button);
}


void NorthPanel::setProgressVisible(bool visible) {
	// Logo and progress bar take turns; hiding the progress brings the logo back.
	m_progressWidget->setVisible(visible);
	m_logoLabel->setVisible(!visible);
}


void NorthPanel::setProgressCaption(const QString & caption) {
	m_progressWidget->setVisible(true);
	// The bar shows no text of its own, so the caption appears as its tooltip.
	m_progressBar->setToolTip(caption);
}


void NorthPanel::setProgressInfo(int total, int current, QString) {
	// Tested before the total, so that (0, -1) still hides the bar.
	if (current == -1) {
		setProgressVisible(false);
		return;
	}
	// A maximum of 0 would turn the bar into Qt's busy indicator.
	if (total == 0)
		return;
	// isHidden() asks for the widget's own state; isVisible() would also be false while the window
	// is not shown yet.
	if (m_progressWidget->isHidden())
		m_progressWidget->show();
	if (m_progressBar->maximum() != total)
		m_progressBar->setMaximum(total);
	m_progressBar->setValue(current);
	// Draws at once, so the bar also moves while the work keeps the event loop from running.
	m_progressBar->repaint();
}


void NorthPanel::on_progressAbortButton_clicked() {
	emit abortClicked();
}

} // namespace Pavix
