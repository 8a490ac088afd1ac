/*
 * Builds the about box in its constructor: a splash picture above a text browser, both filled from
 * the program's resources in a German or an English variant. A click on a link in the text arrives
 * at onAnchorClicked, which passes it to the desktop. showEvent then freezes the size the box has
 * at that moment, so whatever should influence the size has to happen before the box is shown.
 */
#include "AboutDialog.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <Pavix_LanguageHandler.h>

#include <MV_Constants.h>

AboutDialog::AboutDialog(QWidget * parent) :
	QDialog(parent)
{
	setWindowTitle(tr("About %1 - %2 - Version %3")
				   .arg(QString::fromLatin1(MV::PROGRAM_NAME), productSubtitle(), QString::fromLatin1(MV::LONG_VERSION)));

	// Only the exact id "de" selects the German picture and text; with "fr", for example, both are
	// the English ones.
	const bool german = Pavix::LanguageHandler::langId() == QLatin1String("de");
	const QString picture = german ? QStringLiteral(":/gfx/splashscreen/splash_screen_de.png")
								   : QStringLiteral(":/gfx/splashscreen/splash_screen_en.png");
	const QString textFile = german ? QStringLiteral(":/html/AboutDialog_de_pro.html")
									: QStringLiteral(":/html/AboutDialog_en.html");

	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->setSpacing(0);

	QLabel * pictureLabel = new QLabel(this);
	pictureLabel->setObjectName(QStringLiteral("labelPicture"));
	pictureLabel->setPixmap(QPixmap(picture, "PNG"));
	lay->addWidget(pictureLabel);

	QTextBrowser * browser = new QTextBrowser(this);
	browser->setObjectName(QStringLiteral("textBrowser"));
	browser->setMinimumHeight(150);
	lay->addWidget(browser);

	QFile file(textFile);
	// If the resource cannot be opened, the browser stays empty and the box still works.
	if (file.open(QFile::ReadOnly))
		browser->setHtml(QString::fromUtf8(file.readAll()));
	// the text never navigates; links go to the desktop
	browser->setOpenLinks(false);
	browser->setOpenExternalLinks(false);
	// The browser emits anchorClicked even with link opening switched off, so this connection is
	// what makes the links work.
	connect(browser, &QTextBrowser::anchorClicked, this, &AboutDialog::onAnchorClicked);
}


QString AboutDialog::productSubtitle() {
	return tr("Room thermal simulation");
}


void AboutDialog::onAnchorClicked(const QUrl & link) {
	QDesktopServices::openUrl(link);
}


void AboutDialog::showEvent(QShowEvent * /*event*/) {
	// the box keeps the size it opens with
	setMinimumSize(size());
	setMaximumSize(size());
}
