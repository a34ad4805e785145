/*
 * Wraps a child view in a dialog route and pushes it, handing back the task of the push so that
 * the opener can wait for the result.
 */
#include "routing/zuno_dialog.h"

namespace zuno {

Route ZunoDialog::route(const QString &child, const QVariantMap &childArguments)
{
    return Route{kRouteName,
                 QStringLiteral("ZunoDialog"),
                 {{QStringLiteral("child"), child}, {QStringLiteral("childArguments"), childArguments}},
                 RouteKind::dialog};
}

QCoro::Task<QVariant> ZunoDialog::show(Navigator &navigator, const QString &child, const QVariantMap &childArguments)
{
    return navigator.push(route(child, childArguments));
}

void ZunoDialog::close(Navigator &navigator)
{
    // The depth check keeps the first route on the stack, and the kind check keeps a late close
    // from popping a page.
    if (navigator.depth() > 1 && navigator.top().kind == RouteKind::dialog)
        navigator.pop(false);
}

} // namespace zuno
