/*
 * Stores each address as text, in order of the calls.
 */
#include "UrlRecorder.h"

namespace climateguitest {

void UrlRecorder::openUrl(const QUrl & url) {
	m_urls << url.toString();
}

} // namespace climateguitest
