/*
 * Pumps the Qt event loop on the calling thread so queued work can run while a test waits, either
 * for a condition or for a fixed number of passes.
 */
#include "support/async.h"

#include <QThread>

namespace zuno::test {

bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    QDeadlineTimer deadline(timeout);
    while (!done()) {
        // Tested after the condition, so a zero timeout still succeeds when the condition already
        // holds.
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!done())
            QThread::usleep(500);
    }
    return true;
}

void processEvents(int turns)
{
    for (int i = 0; i < turns; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace zuno::test
