#pragma once

#include "common_controls/video/url_watch.h"
#include "qml/page_context.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The cached copy of a clip for a view that makes its own controller from it (QML type
// CachedFileLookup): cachedFileProvider for `url`, watched while the lookup lives.
//
//   CachedFileLookup { id: cached; url: view.url }
//   VideoLoading { visible: cached.phase === PagePhase.Loading }
//   ZunoVideoPlayer { url: view.url; file: cached.file }      // in the Content phase
class CachedFileLookup : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged FINAL)
    // Loading until the cache answered; Content with its answer (a copy or none); Error when the
    // lookup failed.
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY phaseChanged FINAL)
    // The copy as VideoController.cachedFile takes it ({url, path, size}), or null: stream.
    Q_PROPERTY(QVariant file READ file NOTIFY fileChanged FINAL)

public:
    explicit CachedFileLookup(QObject *parent = nullptr);
    ~CachedFileLookup() override;

    QString url() const { return watch_.url(); }
    void setUrl(const QString &url);
    PagePhase::Phase phase() const { return phase_; }
    QVariant file() const { return file_; }

    // Runs on `container` (tests; QML finds its own).
    void start(Container &container) { watch_.start(container); }

    void classBegin() override {}
    void componentComplete() override { watch_.componentComplete(this); }

Q_SIGNALS:
    void urlChanged();
    void phaseChanged();
    void fileChanged();

private:
    Subscription listen(Container &container, const QString &url);

    PagePhase::Phase phase_ = PagePhase::Loading;
    QVariant file_;
    UrlWatch watch_;
};

} // namespace zuno
