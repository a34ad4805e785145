// zuno-sandbox: serves the module's REST contract with built-in sample content on loopback.

#include "sandbox.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using zuno::sandbox::SandboxOptions;

// The caller picks the stream: standard output for --help, standard error after a mistake.
void printUsage(std::FILE *to)
{
    std::fprintf(to,
                 "usage: zuno-sandbox [--port N] [--api-key KEY] [--media-dir DIR] [--verbose]\n"
                 "  --port N         port on 127.0.0.1 (default %d; 0 picks a free one)\n"
                 "  --api-key KEY    key every /api/v1 request must send as \"Authorization: Apikey KEY\"\n"
                 "                   (default: the development key \"%s\")\n"
                 "  --media-dir DIR  folder of the sample media (default: the source tree's media folder,\n"
                 "                   else a \"media\" folder next to this program)\n"
                 "  --verbose        print method, path and status of every request on standard error\n",
                 zuno::sandbox::kDefaultPort, zuno::sandbox::kDefaultApiKey);
}

std::optional<int> parsePort(const std::string &text)
{
    // Digits only and at most five of them, so std::stoi can neither throw nor overflow: "-1" and
    // "80a" stop here, while "99999" converts and is refused by the range check below.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int port = std::stoi(text);
    return port <= 65535 ? std::optional<int>(port) : std::nullopt;
}

fs::path defaultMediaDir()
{
    // Passing an error code keeps the file system calls from throwing when a path does not exist.
    std::error_code error;
#ifdef ZUNO_SANDBOX_SOURCE_MEDIA_DIR
    if (fs::is_directory(ZUNO_SANDBOX_SOURCE_MEDIA_DIR, error))
        return ZUNO_SANDBOX_SOURCE_MEDIA_DIR;
#endif
    // The link names the running executable, so the result does not depend on the working
    // directory: /opt/demo/zuno-sandbox gives /opt/demo/media. Only when the link cannot be read
    // does a relative "media" remain.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("media") : program.parent_path() / "media";
}

// Reads the options; exits with status 2 on a mistake and 0 after --help.
SandboxOptions parseArguments(int argc, char **argv)
{
    SandboxOptions options;
    // Never returns, and the code after each call relies on that: it dereferences the port or
    // reads the next argument without a further check.
    auto fail = [](const std::string &message) {
        std::fprintf(stderr, "zuno-sandbox: %s\n", message.c_str());
        printUsage(stderr);
        std::exit(2);
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::optional<std::string> inlineValue;
        // Splits at the first "=" only, so "--api-key=a=b" becomes "--api-key" with the value
        // "a=b".
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Moves i past the value it takes, so an option must call it just once. For "--port 8080"
        // at i = 1 it returns argv[2], and the loop goes on at 3.
        auto value = [&]() -> std::string {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= argc)
                fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            printUsage(stdout);
            std::exit(0);
        } else if (arg == "--port") {
            const auto port = parsePort(value());
            if (!port)
                fail("--port needs a number from 0 to 65535");
            options.port = *port;
        } else if (arg == "--api-key") {
            options.apiKey = value();
        } else if (arg == "--media-dir") {
            options.mediaDir = value();
            if (!fs::is_directory(options.mediaDir))
                fail("--media-dir: no such folder");
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            fail("unknown option " + arg);
        }
    }
    if (options.mediaDir.empty())
        options.mediaDir = defaultMediaDir();
    return options;
}

} // namespace

int main(int argc, char **argv)
{
    const SandboxOptions options = parseArguments(argc, argv);

    // The server's threads inherit this mask, so the signals reach only the sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // sigwait needs its signals blocked beforehand. A Ctrl-C during start-up stays pending and is
    // picked up there instead of killing the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    zuno::sandbox::Sandbox sandbox(options);
    // Missing media is only a warning; the server starts all the same.
    if (!sandbox.missingMedia().empty()) {
        std::fprintf(stderr, "zuno-sandbox: %zu media files are missing from %s (run scripts/make-sample-media.sh)\n",
                     sandbox.missingMedia().size(), options.mediaDir.c_str());
        if (options.verbose) {
            for (const std::string &name : sandbox.missingMedia())
                std::fprintf(stderr, "  missing: %s\n", name.c_str());
        }
    }
    if (!sandbox.bind()) {
        std::fprintf(stderr, "zuno-sandbox: cannot listen on 127.0.0.1 port %d\n", options.port);
        return 1;
    }

    // A plain bool is enough here because it is read only after join(); ended is polled while the
    // thread runs and must be atomic.
    bool served = true;
    std::atomic<bool> ended{false};
    std::thread server([&] {
        served = sandbox.listen();
        ended = true;
        // Wake the main thread when serving ends on its own.
        kill(getpid(), SIGTERM);
    });
    // Until the accept loop runs, a stop would be lost and the program would not end on a signal;
    // the line also tells a script that connections are accepted.
    while (!sandbox.isListening() && !ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // If serving ended before it began, no ready line is printed, and the thread's own SIGTERM
    // makes the sigwait below return.
    if (!ended) {
        // Asks the sandbox for the port, since options.port is still 0 when a free one was
        // requested.
        std::printf("zuno-sandbox listening on http://127.0.0.1:%d\n", sandbox.port());
        std::fflush(stdout);
    }

    int received = 0;
    // Which signal arrived makes no difference. The server thread sends its SIGTERM after an
    // ordinary stop too; that one stays blocked, so the signals must not be unblocked before the
    // return, or it would end the process in place of the status below.
    sigwait(&stopSignals, &received);
    sandbox.stop();
    server.join();
    return served ? 0 : 1;
}
