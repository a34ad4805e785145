#include "root/module_root_controller.h"

#include "navigation/navigator_provider.h"
#include "qml/holder_scope.h"
#include "services/exit_sdk.h"
#include "theme/view_theme.h"

#include <QtQml/qqml.h>

namespace zuno {

ModuleRootController::ModuleRootController(QObject *parent) : QObject(parent) {}

ModuleRootController::~ModuleRootController() = default;

void ModuleRootController::classBegin()
{
    if (Container *container = containerFor(this))
        start(*container);
}

void ModuleRootController::start(Container &container)
{
    container_ = &container;
    lifetime_ = container.lifetime();
    navigator_ = container.read(navigatorProvider);
    if (navigator_) {
        connect(navigator_, &Navigator::stackChanged, this, &ModuleRootController::updateStyleNeeded);
        connect(navigator_, &Navigator::topChanged, this, &ModuleRootController::updateStyleNeeded);
        // The system back key on the first page.
        connect(navigator_, &Navigator::leaveRequested, this, &ModuleRootController::leave);
    }
    themeFailure_ = container.listen(
        appThemeFailedProvider, [this](bool failed) { setThemeFailed(failed); }, true);
    Q_EMIT navigatorChanged();
    updateStyleNeeded();
}

Container *ModuleRootController::container() const
{
    return lifetime_.expired() ? nullptr : container_;
}

void ModuleRootController::setWindow(QQuickWindow *window)
{
    if (window == window_)
        return;
    disconnect(firstSwap_);
    window_ = window;
    // Told after the frame is on the screen (the swap may be the render thread's), and after what
    // else the swap set off (a host's own reaction to the first frame), so nothing that waits for
    // it holds that up.
    if (window_ && !firstFrameShown_)
        firstSwap_ = connect(
            window_, &QQuickWindow::frameSwapped, this,
            [this] {
                QMetaObject::invokeMethod(this, &ModuleRootController::setFirstFrameShown, Qt::QueuedConnection);
            },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    Q_EMIT windowChanged();
}

void ModuleRootController::setFirstFrameShown()
{
    if (firstFrameShown_)
        return;
    firstFrameShown_ = true;
    Q_EMIT firstFrameShownChanged();
    updateStyleNeeded();
}

void ModuleRootController::setThemeFailed(bool failed)
{
    if (failed == themeFailed_)
        return;
    themeFailed_ = failed;
    Q_EMIT themeFailedChanged();
    updateStyleNeeded();
}

bool ModuleRootController::styleNeeded() const
{
    return styleNeeded_;
}

void ModuleRootController::updateStyleNeeded()
{
    // Once wanted, the style stays: unloading it would restyle every control on the screen.
    const bool needed =
        styleNeeded_ || firstFrameShown_ || themeFailed_ ||
        (navigator_ && (navigator_->depth() > 1 || navigator_->topName() != QLatin1String("directory")));
    if (needed == styleNeeded_)
        return;
    styleNeeded_ = needed;
    Q_EMIT styleNeededChanged();
}

bool ModuleRootController::keyPressed(int key)
{
    if (!themeFailed_ || (key != Qt::Key_Back && key != Qt::Key_Escape))
        return false;
    leave();
    return true;
}

void ModuleRootController::leave()
{
    if (Container *c = container())
        exitSDK(*c);
}

} // namespace zuno
