#ifndef UrlRecorderH
#define UrlRecorderH

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace climateguitest {

/*! Installed as URL handler: records the addresses the code asks the desktop to open,
	so that no test starts a browser. */
class UrlRecorder : public QObject {
	Q_OBJECT
public:
	QStringList m_urls;
public slots:
	void openUrl(const QUrl & url);
};

} // namespace climateguitest

#endif // UrlRecorderH
