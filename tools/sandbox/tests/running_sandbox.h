#pragma once

#include "sandbox.h"

#include <chrono>
#include <string>
#include <thread>

namespace zuno::sandbox::test {

// A sandbox with the source tree's media, serving on a free loopback port from a thread of its
// own for the life of the object.
class RunningSandbox
{
public:
    explicit RunningSandbox(std::string apiKey) : sandbox_(optionsWith(std::move(apiKey)))
    {
        if (!sandbox_.bind())
            return;
        thread_ = std::thread([this] { sandbox_.listen(); });
        // A stop before the accept loop runs is lost, and the destructor would wait for ever.
        for (int i = 0; i < 5000 && !sandbox_.isListening(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~RunningSandbox()
    {
        if (!thread_.joinable())
            return;
        sandbox_.stop();
        thread_.join();
    }

    RunningSandbox(const RunningSandbox &) = delete;
    RunningSandbox &operator=(const RunningSandbox &) = delete;

    Sandbox &sandbox() { return sandbox_; }

private:
    static SandboxOptions optionsWith(std::string apiKey)
    {
        SandboxOptions options;
        options.port = 0;
        options.apiKey = std::move(apiKey);
        options.mediaDir = ZUNO_SANDBOX_SOURCE_MEDIA_DIR;
        return options;
    }

    Sandbox sandbox_;
    std::thread thread_;
};

} // namespace zuno::sandbox::test
