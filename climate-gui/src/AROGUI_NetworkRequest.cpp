/*
 * Prepares requests to the climate server and enforces a size limit on replies, both while they
 * arrive and when the caller checks the finished reply.
 */
#include "AROGUI_NetworkRequest.h"

#include <QNetworkReply>
#include <QUrl>
#include <QVariant>

namespace AROGUI {

QNetworkRequest climateServerRequest(const QUrl & url, int timeoutMs) {
	QNetworkRequest request(url);
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
	request.setTransferTimeout(timeoutMs);
	return request;
}


namespace {

/*! Set on a reply that limitReplySize aborted; abort() drops the header and the data. */
const char * const REFUSED_TOO_LARGE = "refusedTooLarge";

// The mark must be set before abort(), which emits finished() itself: slots running then already
// see the reply as refused.
void refuse(QNetworkReply * reply) {
	reply->setProperty(REFUSED_TOO_LARGE, true);
	reply->abort();
}

} // namespace


void limitReplySize(QNetworkReply * reply, qint64 maxBytes) {
	QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes]() {
		if (replyExceedsSize(reply, maxBytes))
			refuse(reply);
	});
	QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
		// A total of -1 means the size is unknown and passes the test, so the received count has
		// to catch such replies.
		if (received > maxBytes || total > maxBytes)
			refuse(reply);
	});
}


bool replyExceedsSize(const QNetworkReply * reply, qint64 maxBytes) {
	if (reply->property(REFUSED_TOO_LARGE).toBool())
		return true;
	const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
	if (announced.isValid() && announced.toLongLong() > maxBytes)
		return true;
	// Only unread bytes are counted, so the check belongs before readAll().
	return reply->bytesAvailable() > maxBytes;
}

} // namespace AROGUI
