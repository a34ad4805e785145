#pragma once

#include "routing/page_route.h"

#include <QtGlobal>

#include <optional>

namespace zuno {

// The player of one prescribed exercise (its dialogs and sheet: prescription_routes.h, which the
// list need not include).
struct PrescriptionPage
{
    // `index`: the position in the flattened list, when known.
    static Route route(std::optional<int> index, qint64 prescribedExerciseId)
    {
        QVariantMap arguments{{QStringLiteral("prescribedExerciseId"), prescribedExerciseId}};
        // An absent index is passed as -1: QML properties have no "absent".
        arguments.insert(QStringLiteral("index"), index.value_or(-1));
        return pageRoute("prescription", "PrescriptionPage", arguments);
    }
};

} // namespace zuno
