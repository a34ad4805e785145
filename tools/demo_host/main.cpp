/*
 * Turns the command line into one DemoHost::Options value, hands it to a DemoHost and runs the Qt
 * event loop until it is told to exit. An unreadable configuration file or a malformed size ends
 * the run with status 2 before a host is made; otherwise the loop's status becomes the process's.
 * The configuration travels as plain text and is not checked here.
 */
#include "demo_host.h"
#include "keep_libraries_loaded.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Points at the sandbox on this machine (scripts/demo.sh starts it); the key is the sandbox's
// development key, a setting of the sandbox as well.
const char *const kDefaultConfig =
    R"({"apiKey": "sandbox-key", "userId": "demo-user", "apiBaseUrl": "http://127.0.0.1:8080",)"
    R"( "workout_categories": [{"name": "Strength", "tags": ["strength"]}, {"name": "Mobility", "tags": ["mobility", "stretch"]}]})";

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zuno-demo-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the zuno module as a host application would."));
    parser.addHelpOption();
    QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Sends the file's text as the first getResult."),
                              QStringLiteral("FILE"));
    QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                   QStringLiteral("Saves a PNG of the window each time the top route changes."),
                                   QStringLiteral("DIR"));
    QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size (default 375x812)."),
                            QStringLiteral("WxH"), QStringLiteral("375x812"));
    QCommandLineOption tour(QStringLiteral("tour"),
                            QStringLiteral("Opens every starting page in turn, saves a named PNG of each "
                                           "(and of one step into each flow) and exits."),
                            QStringLiteral("DIR"));
    QCommandLineOption press(QStringLiteral("press"),
                             QStringLiteral("Presses the control of this accessible name once it is shown, as a screen "
                                            "reader would (repeatable: one after the other)."),
                             QStringLiteral("NAME"));
    parser.addOptions({config, screenshots, size, press, tour});
    // On --help or an unknown option this prints its text and ends the process itself, so the
    // lines below see only a well-formed command line.
    parser.process(app);

    DemoHost::Options options;
    options.config = QString::fromUtf8(kDefaultConfig);
    if (parser.isSet(config)) {
        QFile file(parser.value(config));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(parser.value(config)));
            return 2;
        }
        // The file replaces the built-in text whole: a field it leaves out is not filled in from
        // kDefaultConfig.
        options.config = QString::fromUtf8(file.readAll());
    }
    // An option that was not given yields an empty string or list; the names to press keep their
    // command-line order.
    options.screenshotsDir = parser.value(screenshots);
    options.tourDir = parser.value(tour);
    options.press = parser.values(press);
    const QStringList parts = parser.value(size).split(QLatin1Char('x'));
    // toInt gives 0 for text that is no number, so "375x" fails like a zero or negative side,
    // while "375" fails on the part count.
    if (parts.size() != 2 || parts[0].toInt() <= 0 || parts[1].toInt() <= 0) {
        std::fprintf(stderr, "--size takes WxH, for example 375x812\n");
        return 2;
    }
    options.size = QSize(parts[0].toInt(), parts[1].toInt());

    DemoHost host(options);
    host.start();
    const int status = app.exec();
    // host and app are destroyed only on return, so this comes before their teardown.
    keepLibrariesLoadedForLeakCheck();
    return status;
}
