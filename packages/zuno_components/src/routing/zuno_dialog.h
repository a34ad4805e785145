#pragma once

#include "navigation/navigator.h"
#include "navigation/route.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace zuno {

// The module's modal dialog: a dialog route over the dimmed page (a tap outside does not close
// it) whose page, ZunoDialog.qml, shows the QML type `child` with `childArguments` as its
// properties in a white box under a round close button.
//
// The close button closes the dialog with false. The child closes it with results of its own
// (NavigatorRoute.close(result), which closes its own route); AlertDialogView uses "confirm" and
// "cancel". What a result means is up to the one who opened the dialog: it awaits show() and acts
// on the result.
struct ZunoDialog
{
    static inline const QString kRouteName = QStringLiteral("zuno-dialog");
    // The furniture's confirmation (title, text, a confirm and a cancel button), shown as a child.
    static inline const QString kAlertView = QStringLiteral("AlertDialogView");

    static Route route(const QString &child, const QVariantMap &childArguments = {});

    // Opens the dialog on top of the stack; completes with the result it is closed with (null
    // when it goes otherwise, as every route does).
    static QCoro::Task<QVariant> show(Navigator &navigator, const QString &child,
                                      const QVariantMap &childArguments = {});

    // The close button: closes the dialog on top with false. Does nothing when the top route is
    // not a dialog (the dialog already went).
    static void close(Navigator &navigator);
};

} // namespace zuno
