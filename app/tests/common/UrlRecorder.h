#ifndef UrlRecorderH
#define UrlRecorderH

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace apptest {

/*! Records every URL the code asks the desktop to open (installed as URL handler, so
	no test starts a browser). */
class UrlRecorder : public QObject {
	Q_OBJECT
public:
	QStringList m_urls;
public slots:
	void openUrl(const QUrl & url);
};

} // namespace apptest

#endif // UrlRecorderH
