/*
 * Reduces the flow's asynchronous state to the small comparable value that the views switch on.
 * The checks run in order of precedence: error, loading, finished, then the page's type.
 */
#include "features/relief/domain/relief_step.h"

namespace zuno::relief {

ReliefStep reliefStepOf(const AsyncValue<api::ReliefResponse> &state)
{
    using Kind = ReliefStep::Kind;
    if (state.hasError())
        return {Kind::error};
    const api::ReliefResponse *step = state.valueOrNull();
    // A refresh keeps the previous step as its value, so testing only for a missing value would
    // leave the finished step on show.
    if (state.isLoading() || !step)
        return {Kind::loading};
    if (!step->nodeId)
        return {Kind::success};
    if (!step->page)
        return {Kind::error, 0, *step->nodeId};
    switch (step->page->type) {
    case api::PageType::assessment:
        return {Kind::assessment, step->page->id, *step->nodeId};
    case api::PageType::prescription:
        return {Kind::prescription, step->page->id, *step->nodeId};
    case api::PageType::infographic:
        return {Kind::infographic, step->page->id, *step->nodeId};
    }
    // Reached when the page's type matches none of the cases above.
    return {Kind::error, 0, *step->nodeId};
}

void PrintTo(const ReliefStep &step, std::ostream *out)
{
    // Indexed by the enum's value, so the order must match ReliefStep::Kind.
    static const char *const names[] = {"loading", "error", "success", "assessment", "prescription", "infographic"};
    *out << names[static_cast<int>(step.kind)] << ' ' << step.id << '@' << step.nodeId;
}

} // namespace zuno::relief
