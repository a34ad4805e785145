#pragma once

// The video machinery's QML types (its C++ lives in the zuno_video library).

#include "common_controls/video/video_controller.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace zuno {

struct VideoControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::VideoController)
    QML_NAMED_ELEMENT(VideoController)
};

} // namespace zuno
