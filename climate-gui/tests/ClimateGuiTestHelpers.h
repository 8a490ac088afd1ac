#ifndef ClimateGuiTestHelpersH
#define ClimateGuiTestHelpersH

// Helpers of the climate GUI widget tests (header only): waiting on the event loop,
// an HTTP responder on 127.0.0.1 and a closer for message boxes.

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

namespace climateguitest {

/*! Processes events until done() holds or ms have passed; the final value of done(). */
inline bool waitFor(const std::function<bool()> & done, int ms = 5000) {
	QElapsedTimer t;
	t.start();
	while (!done() && t.elapsed() < ms)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
	return done();
}

/*! Answers every request on 127.0.0.1 with one fixed response and records the
	requested paths. */
class HttpResponder : public QTcpServer {
public:
	QByteArray	m_status = "200 OK";
	QByteArray	m_body;
	/*! Content-Length sent; -1: the body's size. */
	qint64		m_contentLength = -1;
	int			m_requests = 0;
	/*! Paths of the requests, in order of arrival. */
	QStringList	m_paths;
	/*! Reads requests but never answers. */
	bool		m_silent = false;
	/*! Keeps requests unanswered until release(). */
	bool		m_hold = false;

	HttpResponder() {
		listen(QHostAddress::LocalHost, 0);
		connect(this, &QTcpServer::newConnection, this, [this]() {
			QTcpSocket * s = nextPendingConnection();
			connect(s, &QTcpSocket::readyRead, s, [this, s]() {
				const QByteArray request = s->readAll();
				if (!request.contains("\r\n\r\n"))
					return;
				++m_requests;
				const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
				m_paths << (words.size() > 1 ? QString::fromUtf8(words[1]) : QString());
				if (m_silent)
					return;
				if (m_hold)
					m_held << s;
				else
					answer(s);
			});
			connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
		});
	}
	QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

	/*! Answers the held requests with the current response. */
	void release() {
		m_hold = false;
		for (const QPointer<QTcpSocket> & s : m_held)
			if (s != nullptr)
				answer(s);
		m_held.clear();
	}

private:
	void answer(QTcpSocket * s) {
		const qint64 len = m_contentLength < 0 ? m_body.size() : m_contentLength;
		s->write("HTTP/1.1 " + m_status + "\r\nContent-Length: " + QByteArray::number(len) +
				 "\r\nConnection: close\r\n\r\n" + m_body);
		s->disconnectFromHost();
	}

	QList<QPointer<QTcpSocket> >	m_held;
};

/*! Closes every message box that pops up and records its title and text. A box that
	offers m_answer gets that button clicked; every other box is closed with Ok. */
struct MessageBoxCloser {
	QTimer							timer;
	QStringList						titles;
	QStringList						texts;
	QMessageBox::StandardButton		m_answer = QMessageBox::Ok;
	MessageBoxCloser() {
		QObject::connect(&timer, &QTimer::timeout, [this]() {
			if (QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
				titles << box->windowTitle();
				texts << box->text();
				if (QAbstractButton * b = box->button(m_answer))
					b->click();
				else
					box->done(QMessageBox::Ok);
			}
		});
		timer.start(20);
	}
	void clear() {
		titles.clear();
		texts.clear();
	}
};

/*! Saves a grab of the widget as build/screenshots/<name>.png; the file path. */
inline QString saveScreenshot(QWidget * w, const QString & name) {
	const QString dir = QStringLiteral(MV_BINARY_DIR "/screenshots");
	QDir().mkpath(dir);
	const QString file = dir + '/' + name + QStringLiteral(".png");
	w->grab().save(file);
	return file;
}

} // namespace climateguitest

#endif // ClimateGuiTestHelpersH
