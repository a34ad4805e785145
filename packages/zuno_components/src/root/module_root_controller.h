#pragma once

#include "navigation/navigator.h"
#include "state/container.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zuno {

// The module's root screen (QML type ModuleRootController): the navigator the pages are drawn
// from, whether the application theme is in its failure (the error screen covers the pages), and
// when the controls' style is wanted.
//
//   ModuleRootController { id: controller; window: root.Window.window }
//   NavigatorView { navigator: controller.navigator; visible: !controller.themeFailed }
//   Loader { active: controller.styleNeeded; ... }
//
// The directory page has no control: while it is all there is on the screen, the style and the
// controls' modules wait for its first frame (firstFrameShown, from the window's first swap,
// told on a later turn of the event loop) rather than delaying it.
class ModuleRootController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(zuno::Navigator *navigator READ navigator NOTIFY navigatorChanged FINAL)
    Q_PROPERTY(bool themeFailed READ themeFailed NOTIFY themeFailedChanged FINAL)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged FINAL)
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged FINAL)
    Q_PROPERTY(bool styleNeeded READ styleNeeded NOTIFY styleNeededChanged FINAL)

public:
    explicit ModuleRootController(QObject *parent = nullptr);
    ~ModuleRootController() override;

    Navigator *navigator() const { return navigator_; }
    bool themeFailed() const { return themeFailed_; }
    QQuickWindow *window() const { return window_; }
    void setWindow(QQuickWindow *window);
    bool firstFrameShown() const { return firstFrameShown_; }
    bool styleNeeded() const;

    // A key the pages did not take. Over the theme's error screen (whose "GO BACK" leaves too) the
    // system back key leaves the module; true when the key was used.
    Q_INVOKABLE bool keyPressed(int key);

    // A test's way in, instead of the QML tree's root container.
    void start(Container &container);

    // The container is found before the bindings run, so the view gets the navigator at once.
    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void navigatorChanged();
    void themeFailedChanged();
    void windowChanged();
    void firstFrameShownChanged();
    void styleNeededChanged();

private:
    Container *container() const;
    void setThemeFailed(bool failed);
    void setFirstFrameShown();
    void leave();
    void updateStyleNeeded();

    Container *container_ = nullptr;
    std::weak_ptr<const void> lifetime_;
    QPointer<Navigator> navigator_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection firstSwap_;
    Subscription themeFailure_;
    bool themeFailed_ = false;
    bool firstFrameShown_ = false;
    bool styleNeeded_ = false;
};

} // namespace zuno
