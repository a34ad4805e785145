#pragma once

// The video machinery's QML types (its C++ lives in the zuno_video library).

#include "common_controls/video/cached_file_lookup.h"
#include "common_controls/video/video_controller.h"
#include "common_controls/video/video_frame_item.h"
#include "common_controls/video/video_widget_controller.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace zuno {

struct VideoControllerForeign
{
    // The registration macros store their data in a meta-object, which Q_GADGET supplies without
    // making the struct a QObject.
    Q_GADGET
    QML_FOREIGN(zuno::VideoController)
    QML_NAMED_ELEMENT(VideoController)
};

struct VideoFrameItemForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::VideoFrameItem)
    QML_NAMED_ELEMENT(VideoFrameItem)
};

struct CachedFileLookupForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::CachedFileLookup)
    QML_NAMED_ELEMENT(CachedFileLookup)
};

struct VideoWidgetControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::VideoWidgetController)
    QML_NAMED_ELEMENT(VideoWidgetController)
};

} // namespace zuno
