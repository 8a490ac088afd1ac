#ifndef AppSupportNetTestUtilsH
#define AppSupportNetTestUtilsH

// Loopback HTTPS responder and a driver for modal dialogs, shared by the update tests
// (header only; test executables have no moc, so no Q_OBJECT here).

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

namespace apptest {

/*! A self-signed certificate for 127.0.0.1, made once per process with the openssl tool.
	Returns false when openssl is not available. */
inline bool loopbackCertificate(QSslCertificate & cert, QSslKey & key) {
	static bool done = false;
	static QSslCertificate s_cert;
	static QSslKey s_key;
	if (!done) {
		done = true;
		const QString openssl = QStandardPaths::findExecutable("openssl");
		if (openssl.isEmpty())
			return false;
		QTemporaryDir dir;
		const QString keyFile = dir.path() + "/key.pem";
		const QString certFile = dir.path() + "/cert.pem";
		QProcess p;
		p.start(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
						  "-keyout", keyFile, "-out", certFile, "-days", "2", "-subj", "/CN=127.0.0.1",
						  "-addext", "subjectAltName=IP:127.0.0.1"});
		if (!p.waitForFinished(30000) || p.exitCode() != 0)
			return false;
		QFile kf(keyFile), cf(certFile);
		if (!kf.open(QIODevice::ReadOnly) || !cf.open(QIODevice::ReadOnly))
			return false;
		s_key = QSslKey(kf.readAll(), QSsl::Ec);
		s_cert = QSslCertificate(cf.readAll());
	}
	cert = s_cert;
	key = s_key;
	return !cert.isNull() && !key.isNull();
}


/*! HTTPS responder on 127.0.0.1 answering GET requests from a table of paths. */
class HttpsServer : public QTcpServer {
public:
	struct Response {
		int			status = 200;
		QByteArray	reason = "OK";
		QByteArray	body;
		QByteArray	location;			// Location header when not empty
		bool		contentLength = true;
		int			delayMs = 0;		// second half of the body sent after this delay
	};

	bool start() {
		if (!loopbackCertificate(m_cert, m_key))
			return false;
		return listen(QHostAddress::LocalHost, 0);
	}

	QString url(const QString & path) const {
		return QString("https://127.0.0.1:%1%2").arg(serverPort()).arg(path);
	}

	QSslCertificate certificate() const { return m_cert; }

	/*! Paths requested so far. */
	QStringList			m_requests;
	QMap<QString, Response> m_routes;

protected:
	void incomingConnection(qintptr fd) override {
		QSslSocket * s = new QSslSocket(this);
		if (!s->setSocketDescriptor(fd)) {
			delete s;
			return;
		}
		s->setLocalCertificate(m_cert);
		s->setPrivateKey(m_key);
		auto buffer = std::make_shared<QByteArray>();
		auto answered = std::make_shared<bool>(false);
		QObject::connect(s, &QSslSocket::readyRead, s, [this, s, buffer, answered]() {
			buffer->append(s->readAll());
			if (!*answered && buffer->contains("\r\n\r\n")) {
				*answered = true;
				respond(s, *buffer);
			}
		});
		QObject::connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
		s->startServerEncryption();
	}

private:
	void respond(QSslSocket * s, const QByteArray & request) {
		const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
		const QString path = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
		m_requests.append(path);
		Response r;
		if (m_routes.contains(path))
			r = m_routes.value(path);
		else {
			r.status = 404;
			r.reason = "Not Found";
			r.body = "not found";
		}
		QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + " " + r.reason + "\r\n";
		if (!r.location.isEmpty())
			out += "Location: " + r.location + "\r\n";
		if (r.contentLength)
			out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
		out += "Connection: close\r\n\r\n";
		if (r.delayMs <= 0) {
			s->write(out + r.body);
			s->disconnectFromHost();
			return;
		}
		const int half = r.body.size() / 2;
		s->write(out + r.body.left(half));
		QPointer<QSslSocket> guard(s);
		const QByteArray rest = r.body.mid(half);
		QTimer::singleShot(r.delayMs, s, [guard, rest]() {
			if (guard) {
				guard->write(rest);
				guard->disconnectFromHost();
			}
		});
	}

	QSslCertificate	m_cert;
	QSslKey			m_key;
};


/*! Hands every newly shown modal widget to the next queued handler. Handlers must not
	block: trigger buttons with QMetaObject::invokeMethod(..., Qt::QueuedConnection).
	Modal widgets nobody expected are rejected and recorded.
*/
class ModalDriver {
public:
	typedef std::function<void(QWidget *)> Handler;

	/*! After timeoutMs every modal widget is rejected, so a test fails instead of hanging. */
	explicit ModalDriver(int timeoutMs = 15000) : m_timeoutMs(timeoutMs) {
		QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
		m_timer.start(10);
		m_clock.start();
	}
	~ModalDriver() {
		EXPECT_FALSE(m_timedOut) << "modal dialogs seen: " << m_seen.join(", ").toStdString();
	}

	void expect(Handler h) { m_handlers.append(h); }

	/*! Class names (and window titles) of the modal widgets seen, in order. */
	QStringList		m_seen;
	/*! Modal widgets that no handler was queued for. */
	int				m_unexpected = 0;

	bool allHandled() const { return m_handlers.isEmpty(); }

private:
	void poll() {
		QWidget * w = QApplication::activeModalWidget();
		if (w == nullptr || !w->isVisible())
			return;
		if (m_clock.elapsed() > m_timeoutMs) {
			m_timedOut = true;
			QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
			return;
		}
		for (const QPointer<QWidget> & p : m_known)
			if (p == w)
				return;
		m_known.append(QPointer<QWidget>(w));
		m_seen.append(QString("%1:%2").arg(w->metaObject()->className(), w->windowTitle()));
		if (m_handlers.isEmpty()) {
			++m_unexpected;
			QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
			return;
		}
		Handler h = m_handlers.takeFirst();
		h(w);
	}

	int						m_timeoutMs;
	bool					m_timedOut = false;
	QElapsedTimer			m_clock;
	QTimer					m_timer;
	QList<Handler>			m_handlers;
	QList<QPointer<QWidget> > m_known;
};


/*! Runs the event loop until cond() holds or timeoutMs passed; returns cond(). */
inline bool waitFor(const std::function<bool()> & cond, int timeoutMs = 10000) {
	QElapsedTimer t;
	t.start();
	while (!cond() && t.elapsed() < timeoutMs) {
		QEventLoop loop;
		QTimer::singleShot(10, &loop, &QEventLoop::quit);
		loop.exec();
	}
	return cond();
}

/*! Runs the event loop for ms milliseconds. */
inline void spin(int ms) {
	QEventLoop loop;
	QTimer::singleShot(ms, &loop, &QEventLoop::quit);
	loop.exec();
}

/*! Clicks the button later, from the event loop. */
inline void clickLater(QAbstractButton * b) {
	QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
}

} // namespace apptest

#endif // AppSupportNetTestUtilsH
