#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zuno::sandbox {

// The development key; a setting so that a host developer can try another one.
inline constexpr const char *kDefaultApiKey = "sandbox-key";
inline constexpr int kDefaultPort = 8080;

struct SandboxOptions
{
    int port = kDefaultPort; // 0 picks a free port
    std::string apiKey = kDefaultApiKey;
    std::filesystem::path mediaDir;
    bool verbose = false; // one line per request on standard error (method, path, status)
};

// The server: every endpoint of the module's REST contract on 127.0.0.1, plus the sample
// media under /media/.
class Sandbox
{
public:
    explicit Sandbox(SandboxOptions options);
    ~Sandbox();
    Sandbox(const Sandbox &) = delete;
    Sandbox &operator=(const Sandbox &) = delete;

    // Binds the loopback address; false when the port cannot be had.
    bool bind();
    // The bound port (the chosen one when the options asked for 0).
    int port() const;
    // Serves until stop(); false when serving could not start.
    bool listen();
    // True while listen() accepts connections. A stop() before that is lost (the server only
    // stops a running accept loop), so a caller that serves from a thread waits for this first.
    bool isListening() const;
    void stop();

    // Declared media files that are not in the media folder.
    const std::vector<std::string> &missingMedia() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zuno::sandbox
