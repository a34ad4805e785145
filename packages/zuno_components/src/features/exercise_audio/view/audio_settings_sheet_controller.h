#pragma once

#include "features/exercise_audio/provider/audio_settings.h"
#include "qml/page_context.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The switches of an audio settings sheet (QML type AudioSettingsSheetController): the
// workout's (audioSettingsControllerProvider) or the prescription player's
// (prescriptionAudioSettingsControllerProvider), which are independent. Each tap inverts its
// switch, whatever value the check box passed.
//
//   AudioSettingsSheetController { id: settings; kind: AudioSettingsSheetController.Workout }
//   CircleCheckboxListTile { value: settings.audioName; onChanged: settings.setAudioName() }
class AudioSettingsSheetController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged FINAL)
    Q_PROPERTY(bool audioName READ audioName NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool timingCues READ timingCues NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool formTips READ formTips NOTIFY settingsChanged FINAL)

public:
    enum Kind { Workout, Prescription };
    Q_ENUM(Kind)

    explicit AudioSettingsSheetController(QObject *parent = nullptr);
    ~AudioSettingsSheetController() override;

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    bool audioName() const { return settings_.audioName; }
    bool timingCues() const { return settings_.timingCues; }
    bool formTips() const { return settings_.formTips; }

    Q_INVOKABLE void setAudioName();
    Q_INVOKABLE void setTimingCues();
    Q_INVOKABLE void setFormTips();

    // Runs on `container` (tests; QML finds its own).
    void start(Container &container);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void kindChanged();
    void settingsChanged();

private:
    void subscribe();
    void apply(const AudioSettings &settings);
    std::shared_ptr<AudioSettingsSwitches> switches();

    PageContext context_;
    bool started_ = false;
    Kind kind_ = Workout;
    AudioSettings settings_;
    Subscription subscription_;
};

} // namespace zuno
