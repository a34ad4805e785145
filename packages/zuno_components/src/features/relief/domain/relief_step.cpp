/*
 * Reduces the flow's async state to the kind of screen to show, testing error, loading, finished
 * and missing page in that order before the page type.
 */
#include "features/relief/domain/relief_step.h"

namespace zuno::relief {

ReliefStep reliefStepOf(const AsyncValue<api::ReliefResponse> &state)
{
    if (state.hasError())
        return {QStringLiteral("error")};
    const api::ReliefResponse *step = state.valueOrNull();
    // isLoading() is tested even when a step exists, because a refresh keeps the finished step as
    // its value.
    if (state.isLoading() || !step)
        return {QStringLiteral("loading")};
    if (!step->nodeId)
        return {QStringLiteral("success")};
    if (!step->page)
        return {QStringLiteral("error"), 0, *step->nodeId};
    switch (step->page->type) {
    case api::PageType::assessment:
        return {QStringLiteral("assessment"), step->page->id, *step->nodeId};
    case api::PageType::prescription:
        return {QStringLiteral("prescription"), step->page->id, *step->nodeId};
    case api::PageType::infographic:
        return {QStringLiteral("infographic"), step->page->id, *step->nodeId};
    }
    // Reached only by a type value outside the three cases.
    return {QStringLiteral("error"), 0, *step->nodeId};
}

} // namespace zuno::relief
