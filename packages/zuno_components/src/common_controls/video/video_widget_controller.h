#pragma once

#include "common_controls/video/url_watch.h"
#include "common_controls/video/video_controller.h"
#include "qml/page_context.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The shared muted controller of CachedVideoPlayerWidget (QML type VideoWidgetController):
// videoPlayerNotifierProvider for `url`, watched while this object lives, so the clip's controller
// is disposed with the last view that shows it.
//
//   VideoWidgetController { id: player; url: widget.url }
//   EmptyVideo { visible: player.phase === PagePhase.Error }
//   VideoSurface { controller: player.controller }
class VideoWidgetController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged FINAL)
    // Loading until the controller is initialised; Content with it; Error when the clip cannot
    // be played.
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY changed FINAL)
    // The initialised controller in the Content phase; null otherwise.
    Q_PROPERTY(zuno::VideoController *controller READ controller NOTIFY changed FINAL)

public:
    explicit VideoWidgetController(QObject *parent = nullptr);
    ~VideoWidgetController() override;

    QString url() const { return watch_.url(); }
    void setUrl(const QString &url);
    PagePhase::Phase phase() const { return phase_; }
    VideoController *controller() const { return controller_.data(); }

    // Runs on `container` (tests; QML finds its own).
    void start(Container &container) { watch_.start(container); }

    void classBegin() override {}
    void componentComplete() override { watch_.componentComplete(this); }

Q_SIGNALS:
    void urlChanged();
    void changed();

private:
    Subscription listen(Container &container, const QString &url);

    PagePhase::Phase phase_ = PagePhase::Loading;
    // Owned by the holder, which disposes it when the last view went.
    QPointer<VideoController> controller_;
    UrlWatch watch_;
};

} // namespace zuno
