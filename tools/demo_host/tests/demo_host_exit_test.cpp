#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace {

// The demo host run to its end as a person runs it, under the build's sanitizers: the user presses
// Close (through its accessible press action), the host prints the counters and exits with 0, and
// nothing else is reported.
struct HostRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

HostRun runHost(const QString &config)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(config.toUtf8());
    file.flush();
    QProcess host;
    host.setProgram(QStringLiteral(ZUNO_DEMO_HOST));
    host.setArguments(
        {QStringLiteral("--config"), file.fileName(), QStringLiteral("--press"), QStringLiteral("Close")});
    host.setStandardInputFile(QProcess::nullDevice());
    // Leaks are reported (and checked below) but do not decide the exit status: Qt's QML library
    // keeps two small blocks of its own at exit (112 bytes, no frame of this project's code).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       environment.value(QStringLiteral("LSAN_OPTIONS")) + QStringLiteral(":exitcode=0"));
    host.setProcessEnvironment(environment);
    host.start();
    EXPECT_TRUE(host.waitForStarted());
    EXPECT_TRUE(host.waitForFinished(120000)) << "the host did not leave";
    return {host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1,
            QString::fromUtf8(host.readAllStandardOutput()), QString::fromUtf8(host.readAllStandardError())};
}

// Nothing of ours leaks, and no sanitizer found a memory or undefined-behaviour error.
void expectCleanUnderTheSanitizers(const QString &err)
{
    EXPECT_FALSE(err.contains(QStringLiteral("ERROR: AddressSanitizer"))) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("runtime error"))) << err.toStdString();
    for (const QString &report : err.split(QStringLiteral("leak of"))) {
        EXPECT_FALSE(report.contains(QStringLiteral("zuno")) || report.contains(QStringLiteral("/packages/")))
            << "a leak reached from the module's code:" << report.toStdString();
    }
}

const QString kZeroCounters = QStringLiteral(R"({"assessmentsStarted":0,"assessmentsSubmitted":0,)"
                                             R"("exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");

TEST(DemoHostExit, CloseSendsTheCountersAndExitsCleanly)
{
    const HostRun run = runHost(QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}})"));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), kZeroCounters);
    expectCleanUnderTheSanitizers(run.err);
    EXPECT_FALSE(run.err.contains(QStringLiteral("getResult error"))) << run.err.toStdString();
}

// The configuration waits for a theme from a server that never answers: the user leaves with
// the "getResult" still running, which is no error of the module's.
TEST(DemoHostExit, ClosingWithAConfigurationStillRunningPrintsNoError)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    std::vector<std::unique_ptr<QTcpSocket>> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = silent.nextPendingConnection())
            held.emplace_back(socket);
    });
    const HostRun run = runHost(QStringLiteral(R"({"apiKey": "k", "userId": "u", "apiBaseUrl": "http://127.0.0.1:%1"})")
                                    .arg(silent.serverPort()));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), kZeroCounters);
    EXPECT_FALSE(run.err.contains(QStringLiteral("getResult error"))) << run.err.toStdString();
    expectCleanUnderTheSanitizers(run.err);
}

} // namespace
