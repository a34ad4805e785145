#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class QQuickWindow;

// The headless tour: every starting page opened in turn, and one step into each flow, each
// saved as a PNG named after what it shows; then the same again on a tablet (the window at
// 1024 x 768, names ending in "-1024x768"); then the application exits with status 0.
class Tour : public QObject
{
    Q_OBJECT

public:
    struct Step
    {
        QString shot;        // file name without ".png"
        QJsonObject changes; // configuration fields to send (none: no new configuration)
        QString tap;         // the accessible name of a control to press (empty: none)
        int waitMs = 1500;   // before the screenshot
    };

    // `baseConfig`: the host's configuration (server, key, user), which every step's fields
    // overlay; `configure` sends a configuration text to the module.
    Tour(QQuickWindow &window, const QString &baseConfig, QString directory,
         std::function<void(const QString &)> configure);

    static QList<Step> steps();
    // The window's own size, then the tablet's (once when they are the same).
    static QList<QSize> sizes(QSize window);
    void start();

private:
    void run(int index);
    QString fileOf(int index) const;
    bool tap(const QString &name);

    QQuickWindow &window_;
    QJsonObject base_;
    QString directory_;
    std::function<void(const QString &)> configure_;
    QList<Step> steps_;
    QList<QSize> sizes_;
};
