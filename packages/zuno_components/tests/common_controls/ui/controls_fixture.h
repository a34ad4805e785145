#pragma once

#include "common_controls/view_images.h"
#include "qml/accessible_state.h"
#include "qml/platform_qml.h"
#include "root/views.h"
#include "state/state.h"

#include "support/async.h"
#include "support/ui_harness.h"

#include <gtest/gtest.h>

namespace zuno::test {

// The module's views in a window, over a container of their own.
class ControlsUiTest : public ::testing::Test
{
protected:
    ControlsUiTest()
    {
        registerViews();
        setupPlatformQml(ui.engine(), container);
        addViewImageProviders(ui.engine());
        // As the navigator does in the module: disabled and expanded states reach a reader.
        installAccessibleStates();
    }
    // Shows `qml` (with QtQuick and Zuno imported) as the window's content.
    QQuickItem *show(const QByteArray &qml)
    {
        auto *item =
            ui.loadData("import QtQuick\nimport Zuno.Assessment\nimport Zuno.Controls\nimport Zuno.Video\n" + qml);
        EXPECT_NE(item, nullptr) << ui.errors().toStdString();
        return item;
    }
    bool shown(const char *text) { return ui.findByName(QString::fromLatin1(text)) != nullptr; }

    Container container;
    UiHarness ui;
};

} // namespace zuno::test
