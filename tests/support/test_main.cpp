#include <QGuiApplication>
#include <QThread>

#include <gtest/gtest.h>

// Every test runs inside a Qt application, on its GUI thread, as the module does.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    const int status = RUN_ALL_TESTS();
    // What the last test left to the event loop (objects handed to deleteLater by Qt's image
    // reader thread, late replies) ends before the process does, as a running application's would.
    for (int turn = 0; turn < 10; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(10);
    }
    return status;
}
