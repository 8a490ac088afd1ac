#ifndef AROGUI_NetworkRequestH
#define AROGUI_NetworkRequestH

#include <QNetworkRequest>
#include <QtGlobal>

class QNetworkReply;
class QUrl;

namespace AROGUI {

/*! Time a request to the climate data server may stay without progress [ms]. */
const int REQUEST_TIMEOUT_MS = 30000;

/*! A GET request to the climate data server: redirects are followed only to the same
	or a safer scheme, and a transfer without progress for timeoutMs is aborted. */
QNetworkRequest climateServerRequest(const QUrl & url, int timeoutMs = REQUEST_TIMEOUT_MS);

/*! Aborts the reply once its announced or received size exceeds maxBytes, so that a
	server cannot make us hold arbitrarily large answers in memory. */
void limitReplySize(QNetworkReply * reply, qint64 maxBytes);

} // namespace AROGUI

#endif // AROGUI_NetworkRequestH
