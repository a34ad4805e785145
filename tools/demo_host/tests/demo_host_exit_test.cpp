#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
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

// The accessibility bus launcher of at-spi2-core (its place differs between releases).
const char *const kAtSpiLaunchers[] = {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"};

QString atSpiLauncher()
{
    for (const char *path : kAtSpiLaunchers)
        if (QFileInfo(QString::fromLatin1(path)).isExecutable())
            return QString::fromLatin1(path);
    return {};
}

enum class Bridge { off, on };

// With the bridge on, the host runs as under a screen reader: on a session bus of its own with
// the accessibility bus launched on it, QT_ACCESSIBILITY=1. LeakSanitizer keeps its exit status:
// a leak fails the run (the UI tests' suppression file names third-party libraries only).
HostRun runHost(const QString &config, Bridge bridge = Bridge::off)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(config.toUtf8());
    file.flush();
    const QStringList hostArguments = {QStringLiteral("--config"), file.fileName(), QStringLiteral("--press"),
                                       QStringLiteral("Close")};
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (bridge == Bridge::on) {
        host.setProgram(QStringLiteral("dbus-run-session"));
        // The launcher in the background, then the host in the shell's place: its status is the run's.
        host.setArguments(QStringList{QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                                      QStringLiteral(R"("$0" --launch-immediately >/dev/null 2>&1 & exec "$@")"),
                                      atSpiLauncher(), QStringLiteral(ZUNO_DEMO_HOST)} +
                          hostArguments);
        environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        environment.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    } else {
        host.setProgram(QStringLiteral(ZUNO_DEMO_HOST));
        host.setArguments(hostArguments);
    }
    host.setProcessEnvironment(environment);
    host.setStandardInputFile(QProcess::nullDevice());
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

// With the accessibility bridge on, as a screen reader runs the module: the same clean exit.
TEST(DemoHostExit, CloseWithTheAccessibilityBridgeOnExitsCleanly)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty() || atSpiLauncher().isEmpty())
        GTEST_SKIP() << "needs dbus-run-session and at-spi-bus-launcher (dbus-daemon, at-spi2-core)";
    const HostRun run = runHost(QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}})"), Bridge::on);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), kZeroCounters);
    expectCleanUnderTheSanitizers(run.err);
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
