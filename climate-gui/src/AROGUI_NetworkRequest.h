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
	server cannot make us hold arbitrarily large answers in memory. The announced size is
	checked as soon as the header arrives. */
void limitReplySize(QNetworkReply * reply, qint64 maxBytes);

/*! Whether the reply was aborted by limitReplySize, announces more than maxBytes or holds
	more than maxBytes. A reply that finished without error must still be checked: Qt
	throttles its progress signals and sends the last one after the reply has finished,
	when it can no longer be aborted. */
bool replyExceedsSize(const QNetworkReply * reply, qint64 maxBytes);

} // namespace AROGUI

#endif // AROGUI_NetworkRequestH
