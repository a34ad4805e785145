#pragma once

#include "module_runtime.h"

#include "running_sandbox.h"
#include "support/async.h"
#include "support/recording_host.h"
#include "support/ui_harness.h"

#include <QDir>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace zuno::test {

// The module in a window over a sandbox of its own, as a host opens it: the fixture of the tests
// that walk the sandbox's content.
class SandboxSession : public ::testing::Test
{
protected:
    explicit SandboxSession(QString userId) : userId_(std::move(userId))
    {
        runtime.emplace(host.moduleMessenger(), host.platform(), ModuleSettings{}, ui.engine());
        root = ui.load(ModuleRuntime::rootUrl());
    }
    ~SandboxSession() override
    {
        // Lets pictures and players that are still on their way arrive before the page goes.
        ui.waitUntil([] { return false; }, std::chrono::milliseconds(1200));
        ui.unload();
        runtime.reset();
    }

    // Configures the module for the sandbox on `startingPage`; `extra` continues the JSON object
    // (", \"key\": value ...").
    void start(const QString &startingPage, const QString &extra = {})
    {
        const QString config =
            QStringLiteral(R"({"apiKey": "sandbox-key", "userId": "%1", "apiBaseUrl": "http://127.0.0.1:%2",)"
                           R"( "startingPage": "%3"%4})")
                .arg(userId_)
                .arg(sandbox.sandbox().port())
                .arg(startingPage, extra);
        runTask(host.callModule(QStringLiteral("getResult"), config));
    }
    // With ZUNO_SCREENSHOT_DIR set, saves the window there as <name>.png once `settle` has passed.
    void shot(const QString &name, std::chrono::milliseconds settle = std::chrono::milliseconds(500))
    {
        const QString dir = qEnvironmentVariable("ZUNO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        ui.waitUntil([] { return false; }, settle);
        QDir().mkpath(dir);
        ui.saveScreenshot(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    std::string texts() const { return ui.visibleTexts().join(" | ").toStdString(); }

    sandbox::test::RunningSandbox sandbox{"sandbox-key"};
    RecordingHost host;
    UiHarness ui;
    std::optional<ModuleRuntime> runtime;
    QQuickItem *root = nullptr;

private:
    QString userId_;
};

} // namespace zuno::test
