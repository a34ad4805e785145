#pragma once

// The exercise audio feature's QML types (their C++ lives in the feature's library).

#include "features/exercise_audio/view/audio_settings_sheet_controller.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace zuno {

struct AudioSettingsSheetControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::AudioSettingsSheetController)
    QML_NAMED_ELEMENT(AudioSettingsSheetController)
};

} // namespace zuno
