#pragma once

#include "features/relief/domain/relief_flow_controller.h"
#include "records/record.h"
#include "state/state.h"

#include <QString>

namespace zuno::relief {

// What the flow page shows for the holder's state.
struct ReliefStep
{
    // "loading", "error", "success", "assessment", "prescription" or "infographic".
    QString kind;
    qint64 id = 0; // the assessment or prescribed exercise of the step
    // The node of the step shown; part of the value so that the same page at a new node is a
    // new step for the views.
    qint64 nodeId = 0;

    bool operator==(const ReliefStep &) const = default;

    static const auto &fields()
    {
        using Self = ReliefStep;
        static const auto f = std::tuple{
            ZUNO_FIELD("kind", kind, rec::required),
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("nodeId", nodeId, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "ReliefStep";
};

// Loading (the first request and between steps) shows the spinner; no node means the flow is
// finished, whatever the page says; a step with a node and no page shows the error screen.
ReliefStep reliefStepOf(const AsyncValue<api::ReliefResponse> &state);

inline const auto reliefStepProvider =
    ProviderFamily<ReliefStep, qint64>::autoDispose("reliefStepProvider", [](Ref ref, const qint64 &reliefId) {
        return reliefStepOf(ref.watch(reliefFlowControllerProvider(reliefId)));
    });

} // namespace zuno::relief
