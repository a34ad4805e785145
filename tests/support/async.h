#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace zuno::test {

// Spins the event loop until `done` holds or the time runs out; returns whether it held.
bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Lets queued work run: the rest of this event-loop turn and the next few.
void processEvents(int turns = 3);

namespace detail {
template <class T>
struct Outcome
{
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
};
template <class T>
QCoro::Task<void> drive(std::shared_ptr<Outcome<T>> outcome, QCoro::Task<T> task)
{
    try {
        outcome->value.emplace(co_await task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}
struct Unit
{};
inline QCoro::Task<Unit> asUnit(QCoro::Task<void> task)
{
    co_await task;
    co_return Unit{};
}
} // namespace detail

// Runs a task to its end on the event loop and returns its value (or rethrows its error).
template <class T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    auto outcome = std::make_shared<detail::Outcome<T>>();
    detail::drive<T>(outcome, std::move(task));
    if (!waitUntil([&] { return outcome->done; }, timeout))
        throw std::runtime_error("task did not finish in time");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return std::move(*outcome->value);
}

inline void runTask(QCoro::Task<void> task, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    runTask<detail::Unit>(detail::asUnit(std::move(task)), timeout);
}

} // namespace zuno::test
