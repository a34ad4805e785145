/*
 * Walks a relief flow request by request: each one sends the merged answers with a node, and the
 * reply becomes the holder's state. build() asks for node 0 itself, while fetchNextPage(),
 * restart() and retryFailedRequest() go through request(). The answers live in
 * reliefValuesProvider, and serial_ decides whether a reply that comes back may still be
 * published.
 */
#include "features/relief/domain/relief_flow_controller.h"

#include "resources/relief_resource.h"
#include "services/api_client_provider.h"

namespace zuno::relief {

void ReliefValues::merge(const QMap<QString, QString> &values)
{
    QMap<QString, QString> next = state();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        next.insert(it.key(), it.value());
    setState(std::move(next));
}

QMap<QString, QString> ReliefFlowController::newValues() const
{
    // Read, not watched: build() calls this, so a watch would send the flow back to node 0 on each
    // merge.
    return ref().read(reliefValuesProvider(reliefId()));
}

QCoro::Task<api::ReliefResponse> ReliefFlowController::build()
{
    // A new client (a new configuration) starts the flow again from node 0, keeping the answers.
    const std::shared_ptr<ZunoApi> api = ref().watch(apiClientProvider);
    const QMap<QString, QString> values = newValues();
    // A request still pending on this object now holds an older serial and drops its outcome.
    ++serial_;
    lastNode_ = 0;
    co_return co_await api->reliefResource().nextPage(values, 0, reliefId());
}

QCoro::Task<void> ReliefFlowController::fetchNextPage(std::optional<QMap<QString, QString>> values)
{
    auto self = guard(this);
    // Merged before the node check, so the answers are kept even when the call ends in the error
    // state.
    if (values)
        ref().read(reliefValuesProvider(reliefId()).notifier())->merge(*values);
    const api::ReliefResponse *current = state().valueOrNull();
    if (!current || !current->nodeId) {
        setState(AsyncValue<api::ReliefResponse>::error(std::make_exception_ptr(MissingReliefNodeError())));
        co_return;
    }
    // The node is passed by value, because request() replaces the state that `current` points
    // into.
    co_await request(*current->nodeId);
}

QCoro::Task<void> ReliefFlowController::restart()
{
    auto self = guard(this);
    co_await request(qint64{0});
}

QCoro::Task<void> ReliefFlowController::request(qint64 node)
{
    auto self = guard(this);
    // If one call takes serial 2 and another takes 3 before the first reply arrives, that reply
    // finds 3 here and is discarded.
    const std::uint64_t serial = ++serial_;
    // Recorded before the request is sent, so that retryFailedRequest() can repeat it after a
    // failure.
    lastNode_ = node;
    // Loading, keeping the finished step as the previous value.
    setState(state().refreshing());
    std::optional<AsyncValue<api::ReliefResponse>> outcome;
    try {
        const std::shared_ptr<ZunoApi> api = ref().read(apiClientProvider);
        outcome.emplace(AsyncValue<api::ReliefResponse>::data(
            co_await api->reliefResource().nextPage(newValues(), node, reliefId())));
    } catch (...) {
        outcome.emplace(AsyncValue<api::ReliefResponse>::error(std::current_exception()));
    }
    // A later request, or a rebuild, owns the holder now.
    if (serial == serial_ && mounted())
        setState(std::move(*outcome));
}

bool ReliefFlowController::retryFailedRequest()
{
    if (!state().hasError())
        return false;
    // Not awaited: a QCoro task starts at once, and request() turns a failed call into the error
    // state.
    request(lastNode_);
    return true;
}

void reenterReliefFlow(Container &container, qint64 reliefId)
{
    const auto flow = reliefFlowControllerProvider(reliefId);
    if (container.exists(flow) && container.read(flow).hasError())
        container.read(flow.notifier())->retryFailedRequest();
}

} // namespace zuno::relief
