/*
 * Appends each URL it receives to m_urls, in order of arrival.
 */
#include "UrlRecorder.h"

namespace apptest {

void UrlRecorder::openUrl(const QUrl & url) {
	m_urls << url.toString();
}

} // namespace apptest
