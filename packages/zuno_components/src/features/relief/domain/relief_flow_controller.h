#pragma once

#include "models/relief/relief_response.h"
#include "state/state.h"

#include <QCoroTask>
#include <QMap>
#include <QString>

#include <cstdint>
#include <optional>

namespace zuno::relief {

// Every assessment value given so far in one relief flow, by assessment id. A holder of its own,
// kept for the life of the container: the flow's controller is made anew for each build (a new
// configuration starts the flow again from node 0), and the answers must survive that.
class ReliefValues : public FamilyNotifier<Notifier<QMap<QString, QString>>, qint64>
{
public:
    QMap<QString, QString> build() override { return {}; }
    // Stores each entry, replacing an earlier value of the same key.
    void merge(const QMap<QString, QString> &values);
};

inline const auto reliefValuesProvider = NotifierProviderFamily<ReliefValues>::keepAlive("reliefValuesProvider");

// One relief flow: asks the server for its steps one after the other, sending every answer given
// so far in the flow and the node of the step just finished. Kept for the life of the container,
// so leaving the flow page and coming back shows the current step with the answers kept.
class ReliefFlowController : public FamilyNotifier<AsyncNotifier<api::ReliefResponse>, qint64>
{
public:
    QCoro::Task<api::ReliefResponse> build() override;

    qint64 reliefId() const { return arg(); }
    // Every assessment value given so far, by assessment id (reliefValuesProvider).
    QMap<QString, QString> newValues() const;

    // The step is finished: store `values` (replacing earlier values of the same keys) and ask for
    // the step after the current node. Without a current node the holder ends in its error state.
    QCoro::Task<void> fetchNextPage(std::optional<QMap<QString, QString>> values = std::nullopt);

    // Another circuit: the flow from node 0 again, with the answers collected so far.
    QCoro::Task<void> restart();

    // A failed request is made again (its node, every answer so far): the flow has no retry
    // control of its own, so re-entering it is the way out of the error. False when it has not
    // failed.
    bool retryFailedRequest();

private:
    QCoro::Task<void> request(qint64 node);

    std::uint64_t serial_ = 0;
    qint64 lastNode_ = 0; // of the latest request
};

inline const auto reliefFlowControllerProvider =
    AsyncNotifierProviderFamily<ReliefFlowController>::keepAlive("reliefFlowControllerProvider");

// "GET STARTED": a flow visited before shows its step as it was, but one that failed asks again
// for the step that failed. A flow not visited yet is left to its first build.
void reenterReliefFlow(Container &container, qint64 reliefId);

// A step that has no node any more: the server said the flow is finished.
class MissingReliefNodeError : public std::logic_error
{
public:
    MissingReliefNodeError() : std::logic_error("the current relief step has no node") {}
};

} // namespace zuno::relief
