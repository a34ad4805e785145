/*
 * Walks a fixed list of steps once per window size, driven by a single running index: index /
 * steps gives the size and index % steps the step. Each step either sends a configuration or
 * presses a control, waits on a timer, saves the window and moves on to the next index. Because
 * the waits go through the event loop, the application has to be running for the tour to advance,
 * and the tour itself ends that loop after the last index.
 */
#include "tour.h"

#include "accessible_press.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {

QJsonObject fields(std::initializer_list<std::pair<QString, QJsonValue>> entries)
{
    QJsonObject out;
    for (const auto &[key, value] : entries)
        out.insert(key, value);
    return out;
}

QJsonArray sampleCategories()
{
    return QJsonArray{QJsonObject{{"name", "Strength"}, {"tags", QJsonArray{"strength"}}},
                      QJsonObject{{"name", "Mobility"}, {"tags", QJsonArray{"mobility", "stretch"}}}};
}

Tour::Step opening(const char *shot, QJsonObject changes)
{
    return Tour::Step{QString::fromLatin1(shot), std::move(changes), QString(), 1500};
}

// The empty changes make run() send no configuration, so the press lands on the page the step
// before left open.
Tour::Step tapping(const char *shot, const char *text, int waitMs = 1500)
{
    return Tour::Step{QString::fromLatin1(shot), QJsonObject(), QString::fromUtf8(text), waitMs};
}

} // namespace

// The window is held by reference and must outlive the tour. Text that is not a JSON object leaves
// base_ empty, and each opening step then sends only its own fields.
Tour::Tour(QQuickWindow &window, const QString &baseConfig, QString directory,
           std::function<void(const QString &)> configure)
    : window_(window), base_(QJsonDocument::fromJson(baseConfig.toUtf8()).object()), directory_(std::move(directory)),
      configure_(std::move(configure)), steps_(steps()), sizes_(sizes(window.size()))
{
    // The steps that show sessions state their own categories.
    base_.remove(QStringLiteral("workout_categories"));
}

// Order matters: 04 presses "SEE ALL" after 03 has opened the score, so moving or removing an
// opening step changes what the taps after it find.
QList<Tour::Step> Tour::steps()
{
    return {
        opening("01-directory", fields({{"startingPage", "directory"}})),
        opening("02-movement-health-dashboard", fields({{"startingPage", "movement-health-dashboard"}})),
        tapping("03-health-score", "zuno Health Score"),
        tapping("04-health-score-see-all", "SEE ALL"),
        opening("05-assessments", fields({{"startingPage", "assessments"}})),
        tapping("06-assessments-hip-rotation", "Hip Rotation"),
        opening("07-assessment-1", fields({{"startingPage", "assessment"}, {"assessmentId", 1}})),
        opening("08-prescriptions", fields({{"startingPage", "prescriptions"}})),
        tapping("09-prescriptions-cat-cow", "Cat-Cow"),
        opening("10-session-builder", fields({{"startingPage", "session-builder"}})),
        opening("11-minis-with-categories",
                fields({{"startingPage", "minis"}, {"workout_categories", sampleCategories()}})),
        tapping("12-minis-session-loading",
                "Morning Mobility Flow, 10 min, Wake up your joints with gentle, flowing moves.", 1000),
        opening("13-workout-301", fields({{"startingPage", "workout"}, {"workoutId", 301}})),
        opening("14-minis-without-categories",
                fields({{"startingPage", "minis"}, {"workout_categories", QJsonArray{}}})),
        opening("15-relief-welcome", fields({{"startingPage", "relief"}, {"reliefId", 1}})),
        tapping("16-relief-first-step", "GET STARTED"),
        opening("17-dashboard-user-without-score",
                fields({{"startingPage", "movement-health-dashboard"}, {"userId", "user-without-score"}})),
        tapping("18-health-score-without-score", "zuno Health Score"),
    };
}

QList<QSize> Tour::sizes(QSize window)
{
    const QSize tablet(1024, 768);
    // A window that is already 1024x768 gets a single pass, 18 indexes instead of 36, as a second
    // would only repeat the same pictures.
    return window == tablet ? QList<QSize>{tablet} : QList<QSize>{window, tablet};
}

QString Tour::fileOf(int index) const
{
    // With 18 steps, index 2 is pass 0 and gives "03-health-score.png"; index 20 is pass 1, step
    // 2, and gives "03-health-score-1024x768.png".
    const qsizetype pass = index / steps_.size();
    QString name = steps_[index % steps_.size()].shot;
    if (pass > 0)
        name += QStringLiteral("-%1x%2").arg(sizes_[pass].width()).arg(sizes_[pass].height());
    return QDir(directory_).filePath(name + QStringLiteral(".png"));
}

void Tour::start()
{
    // Saving an image does not create folders, so the directory has to exist before the first
    // step.
    QDir().mkpath(directory_);
    QAccessible::setActive(true);
    run(0);
}

void Tour::run(int index)
{
    const qsizetype total = steps_.size() * sizes_.size();
    if (index >= total) {
        std::fprintf(stdout, "tour: %d screenshots in %s\n", static_cast<int>(total), qPrintable(directory_));
        std::fflush(stdout);
        // Queued rather than called directly, so that run() calls nested by skipped steps return
        // before the loop is told to stop.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return;
    }
    // Each pass starts on the first step (a configuration) at its own window size.
    if (index % steps_.size() == 0)
        window_.resize(sizes_[index / steps_.size()]);
    const Step &step = steps_[index % steps_.size()];
    bool acted = true;
    if (!step.changes.isEmpty()) {
        // A fresh copy for each step keeps changes from piling up: step 17 replaces userId in its
        // own copy only, and the next pass starts with the base user again.
        QJsonObject config = base_;
        for (auto it = step.changes.begin(); it != step.changes.end(); ++it)
            config.insert(it.key(), it.value());
        configure_(QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact)));
    }
    if (!step.tap.isEmpty())
        acted = tap(step.tap);
    if (!acted) {
        std::fprintf(stderr, "tour: nothing shows \"%s\"; %s skipped\n", qPrintable(step.tap),
                     qPrintable(QFileInfo(fileOf(index)).completeBaseName()));
        // A skipped step saves no file and costs no wait; the next one starts at once from the
        // page as it stands.
        run(index + 1);
        return;
    }
    // The wait gives the page time to load and settle. With this as the timer's context, the
    // callback is dropped if the tour is destroyed first.
    QTimer::singleShot(step.waitMs, this, [this, index] {
        window_.grabWindow().save(fileOf(index));
        run(index + 1);
    });
}

// As a screen reader presses: through the control's accessible press action.
bool Tour::tap(const QString &name)
{
    return pressAccessible(window_, name);
}
