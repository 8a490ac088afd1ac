#include "AROGUI_NetworkRequest.h"

#include <QNetworkReply>
#include <QUrl>

namespace AROGUI {

QNetworkRequest climateServerRequest(const QUrl & url, int timeoutMs) {
	QNetworkRequest request(url);
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
	request.setTransferTimeout(timeoutMs);
	return request;
}


void limitReplySize(QNetworkReply * reply, qint64 maxBytes) {
	QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
		if (received > maxBytes || total > maxBytes)
			reply->abort();
	});
}

} // namespace AROGUI
