#pragma once

#include <coroutine>
#include <vector>

namespace zuno::test {

// An awaitable a test opens by hand, to hold a coroutine at a known point. Destroying the gate
// opens it, so no coroutine is left suspended.
class Gate
{
public:
    Gate() = default;
    Gate(const Gate &) = delete;
    Gate &operator=(const Gate &) = delete;
    ~Gate() { open(); }

    auto wait()
    {
        struct Awaiter
        {
            Gate &gate;
            bool await_ready() const noexcept { return gate.opened_; }
            void await_suspend(std::coroutine_handle<> handle) { gate.waiters_.push_back(handle); }
            void await_resume() const noexcept {}
        };
        return Awaiter{*this};
    }

    void open()
    {
        opened_ = true;
        auto waiters = std::move(waiters_);
        waiters_.clear();
        for (auto handle : waiters)
            handle.resume();
    }

    bool isOpen() const { return opened_; }
    std::size_t waiting() const { return waiters_.size(); }

private:
    bool opened_ = false;
    std::vector<std::coroutine_handle<>> waiters_;
};

} // namespace zuno::test
