// MorvaneApp: process-wide set-up, the splash screen and the main window.
#include <clocale>
#include <iostream>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QMessageBox>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>

#include <ZEP_ArgParser.h>
#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_messages.h>

#include <Pavix_Directories.h>
#include <Pavix_LanguageHandler.h>

#include <MV_Constants.h>

#include "GroupBoxTitleStyle.h"
#include "LogFileClaim.h"
#include "RoomModelDialog.h"

namespace {

/*! The last guard against an exception reaching Qt's event loop: every slot and event
	handler catches its own errors, anything that still gets here is logged and shown. */
class MorvaneApplication : public QApplication {
public:
	MorvaneApplication(int & argc, char ** argv) : QApplication(argc, argv) {}
	bool notify(QObject * receiver, QEvent * event) override {
		try {
			return QApplication::notify(receiver, event);
		}
		catch (ZEP::Exception & ex) {
			ex.writeMsgStackToError();
			report(QString::fromStdString(ex.msgStack()));
		}
		catch (std::exception & ex) {
			report(QString::fromLocal8Bit(ex.what()));
		}
		return false;
	}
private:
	static void report(const QString & text) {
		ZEP::ZEP_Message("Error in user interface.", ZEP::MT_ERROR, "Morvane main()", -1);
		QMessageBox::critical(nullptr, QApplication::translate("[main]", "Error in user interface"), text);
	}
};

} // namespace


/*! Forwards every Qt diagnostic to the base library's message handler as a debug message. */
void qDebugMessageHandler(QtMsgType, const QMessageLogContext &, const QString & msg) {
	ZEP::MessageHandlerRegistry::instance().messageHandler()->msg(msg.toUtf8().toStdString(), ZEP::MT_DEBUG,
		"[qDebugMessageHandler]", 4);
}


int main(int argc, char * argv[]) {
	const char * const FUNC_ID = "Morvane main()";
	Pavix::Directories::appname = "Morvane";
	Pavix::Directories::devdir = "MorvaneApp";
	// only takes effect before the application object exists
	QGuiApplication::setDesktopSettingsAware(false);

	MorvaneApplication app(argc, argv);
	// the application owns the style
	QApplication::setStyle(new GroupBoxTitleStyle(QApplication::style()->objectName()));
	Q_INIT_RESOURCE(MorvaneAppShell);
	qInstallMessageHandler(qDebugMessageHandler);
	ZEP::MessageHandler * handler = ZEP::MessageHandlerRegistry::instance().messageHandler();
	handler->setupUtf8Console();
	// numbers in files always use the decimal point
	std::setlocale(LC_NUMERIC, "C");

	ZEP::ArgParser args;
	args.addOption(0, "lang", "(optional) Select different translation language.", "<langID>", "en");
	args.parse(argc, argv);
	if (args.handleDefaultFlags(std::cout))
		return 0;

	QDir().mkpath(Pavix::Directories::userDataDir());
	const QString logFile = Pavix::Directories::globalLogFile();
	handler->setLogfileVerbosityLevel(2);
	handler->setConsoleVerbosityLevel(2);
	// a fresh log that starts with this start's header; the header goes through the
	// handler's own stream (log only), so no "continued" marker separates it from the messages.
	// A program started while another runs on this HOME appends instead of cutting its log.
	LogFileClaim logClaim(logFile);
	std::string errorText;
	const bool logOpened = handler->openLogFile(logFile.toUtf8().toStdString(), !logClaim.alone(), errorText);
	logClaim.share();
	if (!logOpened) {
		ZEP::ZEP_Message(QApplication::translate("[main]", "Error creating log file '%1'.").arg(logFile).toUtf8().toStdString(),
						 ZEP::MT_ERROR, FUNC_ID, -1);
		return 1;
	}
	const QString header = QString("Morvane %1, started %2\n%3\n\n").arg(QString::fromLatin1(MV::VERSION),
		QDateTime::currentDateTime().toString(Qt::TextDate), QString(70, '-'));
	handler->setConsoleVerbosityLevel(0);
	handler->msg(header.toUtf8().toStdString(), ZEP::MT_CONTINUED, FUNC_ID, 1);
	handler->setConsoleVerbosityLevel(2);

	Pavix::LanguageHandler::setup(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME, "Morvane");
	if (!args.hasOption("lang")) {
		Pavix::LanguageHandler::instance().installTranslator(Pavix::LanguageHandler::langId());
	}
	else {
		const QString lang = QString::fromStdString(args.option("lang"));
		if (lang != Pavix::LanguageHandler::langId())
			ZEP::ZEP_Message(ZEP::FormatString("Installing translator for language: '%1'.\n").arg(lang.toStdString()),
							 ZEP::MT_PROGRESS, FUNC_ID, 1);
		Pavix::LanguageHandler::instance().installTranslator(lang);
	}

	QFont font = QApplication::font();
	font.setPointSize(9);
	QApplication::setFont(font);

	QPixmap pixmap;
	pixmap.load(Pavix::LanguageHandler::langId() == "de" ? ":/gfx/splashscreen/splash_screen_de.png"
														 : ":/gfx/splashscreen/splash_screen_en.png", "PNG");
	QSplashScreen splash(pixmap, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
	splash.show();
	QTimer::singleShot(4000, Qt::CoarseTimer, &splash, &QWidget::close);

	int result = 0;
	try {
		RoomModelDialog window;
		if (args.m_args.size() >= 2)
			window.m_commandLineProjectFile = QString::fromUtf8(args.m_args[1].c_str());
		result = app.exec();
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		ZEP::ZEP_Message("Error in user interface.", ZEP::MT_ERROR, FUNC_ID, -1);
		return 1;
	}
	catch (std::exception & ex) {
		ZEP::ZEP_Message(std::string("Error in user interface: ") + ex.what(), ZEP::MT_ERROR, FUNC_ID, -1);
		return 1;
	}
	return result;
}
