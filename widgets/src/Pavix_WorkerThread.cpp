/*
 * Sets a flag for run() to poll; nothing is interrupted.
 */
#include "Pavix_WorkerThread.h"

namespace Pavix {

WorkerThread::WorkerThread(QObject * parent) :
	QThread(parent),
	m_stopRequested(false)
{
}


void WorkerThread::stop() {
	m_stopRequested = true;
}

} // namespace Pavix
