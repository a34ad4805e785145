#pragma once

#include "module_runtime.h"

#include "support/async.h"
#include "support/recording_host.h"
#include "support/ui_harness.h"

#include <gtest/gtest.h>

#include <optional>

namespace zuno::test {

// The module as a host opens it: the real views in a window, the host on the other end of the
// channel.
class ModuleUiTest : public ::testing::Test
{
protected:
    // `overrides`: holders the test replaces (clocks, recording players); `settings`: the host's.
    explicit ModuleUiTest(std::vector<Override> overrides = {}, ModuleSettings settings = {})
    {
        runtime.emplace(host.moduleMessenger(), host.platform(), settings, ui.engine(), std::move(overrides));
        root = ui.load(ModuleRuntime::rootUrl());
    }
    ~ModuleUiTest() override
    {
        ui.unload();
        runtime.reset();
    }

    void configure(const QString &json) { runTask(host.callModule(QStringLiteral("getResult"), json)); }
    // A configuration with a theme of its own, so no theme is fetched from a server.
    static QString withTheme(const QString &extra)
    {
        return QStringLiteral(R"({"apiKey": "k", "userId": "u", "theme": {}%1})").arg(extra);
    }

    RecordingHost host;
    UiHarness ui;
    std::optional<ModuleRuntime> runtime;
    QQuickItem *root = nullptr;
};

} // namespace zuno::test
