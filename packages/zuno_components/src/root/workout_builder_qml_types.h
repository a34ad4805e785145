/*
 * Registers five workout classes with QML through structs that carry only macros. Four of them can
 * be created in QML; the tile item is registered as a type that QML can name but not create.
 * QML_FOREIGN uses the class's meta-object, so the headers with the full definitions are included
 * and forward declarations would not do.
 */
#pragma once

// The session builder's and the ready-made sessions' QML types (their C++ lives in the workout
// feature's library).

#include "features/workout/presentation/workout_buildr/session_builder_controller.h"
#include "features/workout/presentation/workout_buildr/session_details_controller.h"
#include "features/workout/presentation/workout_buildr/session_loading_controller.h"
#include "features/workout/presentation/workout_pregenerated/sessions_controller.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace zuno {

struct SessionBuilderControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::workout::SessionBuilderController)
    QML_NAMED_ELEMENT(SessionBuilderController)
};

// Registered so that QML knows the type of the tiles it is handed; writing SessionBuilderTileItem
// { } in QML fails with the text given below.
struct SessionBuilderTileItemForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::workout::SessionBuilderTileItem)
    QML_NAMED_ELEMENT(SessionBuilderTileItem)
    QML_UNCREATABLE("a tile of SessionBuilderController")
};

struct SessionLoadingControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::workout::SessionLoadingController)
    QML_NAMED_ELEMENT(SessionLoadingController)
};

struct SessionDetailsControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::workout::SessionDetailsController)
    QML_NAMED_ELEMENT(SessionDetailsController)
};

struct SessionsControllerForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::workout::SessionsController)
    QML_NAMED_ELEMENT(SessionsController)
};

} // namespace zuno
