#include "zuno/module.h"

#include "common_controls/video/stream_retirement.h"
#include "module_runtime.h"
#include "root/views.h"
#include "util/logging.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickView>

namespace zuno {

namespace {
// The views' fonts are registered before the window exists: a window that sees the font
// database change lays out every text again, with fresh font engines, at its first frame.
std::unique_ptr<QQuickView> makeView()
{
    registerViews();
    return std::make_unique<QQuickView>();
}
} // namespace

struct ZunoModule::Impl
{
    Impl(BinaryMessenger &messenger, HostPlatform &platform, const ModuleSettings &settings)
        : view(makeView()), runtime(messenger, platform, settings, *view->engine())
    {
        // The views' warnings go to their own category (off by default), not to the host's
        // standard error.
        view->engine()->setOutputWarningsToStandardError(false);
        QObject::connect(view->engine(), &QQmlEngine::warnings, view->engine(), [](const QList<QQmlError> &warnings) {
            for (const QQmlError &warning : warnings)
                qCWarning(logViews, "%s", qUtf8Printable(boundedQuote(warning.toString())));
        });
        view->setTitle(MyApp::title());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // Portrait only: the module's layouts are made for it.
        view->reportContentOrientationChange(Qt::PortraitOrientation);
        view->setSource(ModuleRuntime::rootUrl());
    }
    ~Impl()
    {
        // The views watch the runtime's holders: they go first.
        view.reset();
        // Streamed players the views let go of do not outlive the module.
        finishRetiredPlayers();
    }

    std::unique_ptr<QQuickView> view;
    ModuleRuntime runtime;
};

ZunoModule::ZunoModule(BinaryMessenger &messenger, HostPlatform &platform, ModuleSettings settings)
    : impl_(std::make_unique<Impl>(messenger, platform, settings))
{}

ZunoModule::~ZunoModule() = default;

QQuickWindow &ZunoModule::window()
{
    return *impl_->view;
}

QString ZunoModule::topRouteName() const
{
    return impl_->runtime.navigator().topName();
}

void ZunoModule::onTopRouteChanged(std::function<void(const QString &)> callback)
{
    Navigator *navigator = &impl_->runtime.navigator();
    QObject::connect(navigator, &Navigator::topChanged, navigator, [navigator, callback]() {
        // Not from inside the navigator's signal (a push made by a view's handler): the host may
        // destroy the module in its callback. Dropped if the module goes first.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard = QPointer<Navigator>(navigator), name = navigator->topName(), callback] {
                if (guard)
                    callback(name);
            },
            Qt::QueuedConnection);
    });
}

} // namespace zuno
