#pragma once

#include "features/prescription/provider/prescription_player.h"
#include "features/prescription/provider/prescription_preview.h"
#include "features/prescription/view/prescribed_exercise_record.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zuno {

class Container;

// The player of PrescriptionContent.qml (QML type PrescriptionPlayer): made when the page opens,
// gone when it closes, so its timer, audio player and lifecycle observer go with the page.
//
//   PrescriptionPlayer {
//       id: player
//       prescribedExercise: content.prescribedExercise   // a prescribedExerciseRecord
//       index: content.index                               // -1: no position
//       hasCustomAction: content.hasCustomAction
//       routeId: NavigatorRoute.route.routeId
//       video: controller                                  // play(), pause(), seekTo(ms)
//       onCustomAction: content.customAction()
//   }
class PrescriptionPlayerItem : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PrescriptionPlayer)
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(zuno::PrescribedExerciseRecord prescribedExercise READ prescribedExercise WRITE setPrescribedExercise
                   NOTIFY setupChanged FINAL)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY setupChanged FINAL)
    Q_PROPERTY(bool hasCustomAction READ hasCustomAction WRITE setHasCustomAction NOTIFY setupChanged FINAL)
    Q_PROPERTY(int routeId READ routeId WRITE setRouteId NOTIFY setupChanged FINAL)
    Q_PROPERTY(QObject *video READ video WRITE setVideo NOTIFY setupChanged FINAL)
    // What the page shows of the exercise given; empty when it is no exercise.
    Q_PROPERTY(QString name READ name NOTIFY setupChanged FINAL)
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY setupChanged FINAL)
    Q_PROPERTY(QStringList cues READ cues NOTIFY setupChanged FINAL)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY changed FINAL)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed FINAL)
    Q_PROPERTY(bool running READ running NOTIFY changed FINAL)
    Q_PROPERTY(bool showCues READ showCues NOTIFY changed FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)

public:
    explicit PrescriptionPlayerItem(QObject *parent = nullptr);
    // Has to be defined where Video is a complete type, because destroying videoPort_ deletes a
    // class that this header only declares.
    ~PrescriptionPlayerItem() override;

    PrescribedExerciseRecord prescribedExercise() const { return prescribedExercise_; }
    void setPrescribedExercise(const PrescribedExerciseRecord &value);
    int index() const { return index_; }
    void setIndex(int index);
    bool hasCustomAction() const { return hasCustomAction_; }
    void setHasCustomAction(bool value);
    int routeId() const { return routeId_; }
    void setRouteId(int id);
    QObject *video() const { return video_; }
    void setVideo(QObject *video);

    QString name() const { return prescribedExercise_.name(); }
    QString videoUrl() const { return prescribedExercise_.exerciseVideo(); }
    QStringList cues() const { return prescribedExercise_.cues(); }

    QString countdownText() const;
    int secondsLeft() const;
    bool running() const;
    bool showCues() const;
    QString errorText() const { return errorText_; }

    Q_INVOKABLE void videoInitialized();
    Q_INVOKABLE void tapPrevious();
    Q_INVOKABLE void doubleTapPrevious();
    Q_INVOKABLE void tapPlay();
    Q_INVOKABLE void tapForward();
    Q_INVOKABLE void toggleCues();
    Q_INVOKABLE void openSettings();

    void classBegin() override {}
    void componentComplete() override;

    // Null while player_ is empty. The item keeps ownership, so the pointer must not outlive it.
    const PrescriptionPlayer *player() const { return player_.get(); }

Q_SIGNALS:
    void setupChanged();
    // One signal serves all five outputs, so each emission makes QML read again every binding on
    // them, not just the one that moved.
    void changed();
    // The end of the exercise in a flow that has an action of its own.
    void customAction();

private:
    class Video;
    Container *container();

    PrescribedExerciseRecord prescribedExercise_;
    // 0 is a real position, the first exercise, so the unset value has to be negative.
    int index_ = -1;
    bool hasCustomAction_ = false;
    int routeId_ = 0;
    // Not owned here: the QPointer turns null when the QML object is destroyed, so test it before
    // each use.
    QPointer<QObject> video_;
    QString errorText_;
    // Declared before player_ on purpose: members are destroyed in reverse order, so the port is
    // still alive while the player is torn down.
    std::unique_ptr<Video> videoPort_;
    std::unique_ptr<PrescriptionPlayer> player_;
};

// The count-down of PrescriptionPreviewDialog.qml (QML type PrescriptionPreview).
class PrescriptionPreviewItem : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PrescriptionPreview)
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY setupChanged FINAL)
    // The next exercise; its player opens by the record's own id, exact at 64 bits.
    Q_PROPERTY(zuno::PrescribedExerciseRecord prescribedExercise READ prescribedExercise WRITE setPrescribedExercise
                   NOTIFY setupChanged FINAL)
    Q_PROPERTY(int routeId READ routeId WRITE setRouteId NOTIFY setupChanged FINAL)
    Q_PROPERTY(int playerRouteId READ playerRouteId WRITE setPlayerRouteId NOTIFY setupChanged FINAL)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY changed FINAL)

public:
    explicit PrescriptionPreviewItem(QObject *parent = nullptr);
    ~PrescriptionPreviewItem() override;

    int index() const { return setup_.index; }
    void setIndex(int index);
    PrescribedExerciseRecord prescribedExercise() const { return prescribedExercise_; }
    void setPrescribedExercise(const PrescribedExerciseRecord &value);
    int routeId() const { return setup_.routeId; }
    void setRouteId(int id);
    int playerRouteId() const { return setup_.playerRouteId; }
    void setPlayerRouteId(int id);
    QString countdownText() const;

    Q_INVOKABLE void next();
    Q_INVOKABLE void back();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void setupChanged();
    void changed();

private:
    PrescribedExerciseRecord prescribedExercise_;
    // The input getters read straight from this struct, so there is no second copy to keep in
    // step.
    PrescriptionPreview::Setup setup_;
    std::unique_ptr<PrescriptionPreview> preview_;
};

} // namespace zuno
