/*
 * Records the text of Qt warnings in a static list by replacing the process-wide message handler
 * for the lifetime of an object.
 */
#ifndef WarningCatcherTestUtilsH
#define WarningCatcherTestUtilsH

#include <QString>
#include <QStringList>
#include <QtGlobal>

/*! Collects the Qt warnings while alive. */
class WarningCatcher {
public:
	WarningCatcher() { s_messages.clear(); m_old = qInstallMessageHandler(&WarningCatcher::handler); }
	// Catchers that overlap must be destroyed in reverse order, or a stale handler is reinstalled.
	~WarningCatcher() { qInstallMessageHandler(m_old); }
	WarningCatcher(const WarningCatcher &) = delete;
	WarningCatcher & operator=(const WarningCatcher &) = delete;
	inline static QStringList s_messages;
private:
	static void handler(QtMsgType type, const QMessageLogContext &, const QString & msg) {
		// Other message types are dropped, not forwarded to m_old.
		if (type == QtWarningMsg)
			s_messages << msg;
	}
	QtMessageHandler m_old = nullptr;
};

#endif // WarningCatcherTestUtilsH
