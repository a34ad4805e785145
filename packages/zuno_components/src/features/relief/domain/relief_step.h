#pragma once

#include "features/relief/domain/relief_flow_controller.h"
#include "state/state.h"

#include <ostream>

namespace zuno::relief {

// What the flow page shows for the holder's state.
struct ReliefStep
{
    enum class Kind { loading, error, success, assessment, prescription, infographic };

    Kind kind = Kind::loading;
    qint64 id = 0; // the assessment or prescribed exercise of the step
    // The node of the step shown; part of the value so that the same page at a new node is a
    // new step for the views.
    qint64 nodeId = 0;

    bool operator==(const ReliefStep &) const = default;
};

// Loading (the first request and between steps) shows the spinner; no node means the flow is
// finished, whatever the page says; a step with a node and no page shows the error screen.
ReliefStep reliefStepOf(const AsyncValue<api::ReliefResponse> &state);

// "kind id@node", for test messages.
void PrintTo(const ReliefStep &step, std::ostream *out);

inline const auto reliefStepProvider =
    ProviderFamily<ReliefStep, qint64>::autoDispose("reliefStepProvider", [](Ref ref, const qint64 &reliefId) {
        return reliefStepOf(ref.watch(reliefFlowControllerProvider(reliefId)));
    });

} // namespace zuno::relief
