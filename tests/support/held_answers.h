#pragma once

#include "support/fixture_server.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace zuno::test {

// Answers a fixture server gives only once the test lets them go: a server that stays silent for
// exactly as long as the test needs, however slow the machine, where a fixed delay would race the
// client. Destroying it lets every waiting answer go, so the server can stop: declare it after
// the FixtureServer whose handlers wait on it.
class HeldAnswers
{
public:
    HeldAnswers() = default;
    HeldAnswers(const HeldAnswers &) = delete;
    HeldAnswers &operator=(const HeldAnswers &) = delete;
    ~HeldAnswers() { release(); }

    // A handler that answers `response` once released. It shares the latch, so a handler still
    // waking up when this object goes touches nothing freed.
    FixtureServer::Handler answer(FixtureResponse response)
    {
        return [latch = latch_, response](const RecordedRequest &) {
            std::unique_lock lock(latch->mutex);
            latch->released.wait(lock, [&] { return latch->open; });
            return response;
        };
    }

    void release()
    {
        {
            const std::lock_guard lock(latch_->mutex);
            latch_->open = true;
        }
        latch_->released.notify_all();
    }

private:
    struct Latch
    {
        std::mutex mutex;
        std::condition_variable released;
        bool open = false;
    };
    std::shared_ptr<Latch> latch_ = std::make_shared<Latch>();
};

} // namespace zuno::test
