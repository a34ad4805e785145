// The network layer over any answer a server can send. The input's first two bytes pick how the
// loopback server cuts its writes and which body limit applies; the rest is the raw answer
// (status line, headers, body), written piece by piece and then the connection closed. A send
// ends in an answer or a transport error, within the deadline; a body is never longer than the
// limit, and an answer marked too large kept at most the limit of it.

#include "fuzz_check.h"

#include "net/network.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

using namespace zuno;
using namespace std::chrono_literals;

namespace {

constexpr std::array<qint64, 5> kLimits = {0, 1, 16, 255, 4096};
constexpr auto kDeadline = 2s;

QTcpServer *server = nullptr;
std::array<std::unique_ptr<Network>, kLimits.size()> networks;

// Writes `answer` to the client in pieces of `piece` bytes, one per event-loop turn so that the
// client sees them arrive apart, then closes.
void serve(QTcpSocket *socket, QByteArray answer, qsizetype piece)
{
    QPointer<QTcpSocket> guarded(socket);
    auto writeNext = std::make_shared<std::function<void(qsizetype)>>();
    *writeNext = [guarded, answer, piece, writeNext](qsizetype at) {
        if (!guarded)
            return;
        if (at >= answer.size()) {
            guarded->disconnectFromHost();
            return;
        }
        guarded->write(answer.mid(at, piece));
        guarded->flush();
        QTimer::singleShot(0, guarded, [writeNext, at, piece] { (*writeNext)(at + piece); });
    };
    // The answer starts once the request is in, as a server's would.
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, writeNext, started = false]() mutable {
        socket->readAll();
        if (!started) {
            started = true;
            (*writeNext)(0);
        }
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    server = new QTcpServer(&app);
    fuzz::check(server->listen(QHostAddress::LocalHost), "the loopback server listens");
    for (std::size_t i = 0; i < kLimits.size(); ++i)
        networks[i] = std::make_unique<Network>(
            NetworkLimits{.transferTimeout = 1000ms, .deadline = kDeadline, .maxBodyBytes = kLimits[i]});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const qsizetype piece = qsizetype(1) << (data[0] % 13);
    const std::size_t which = data[1] % kLimits.size();
    const qint64 limit = kLimits[which];
    const QByteArray answer(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    const QMetaObject::Connection accepted = QObject::connect(server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = server->nextPendingConnection())
            serve(socket, answer, piece);
    });

    HttpRequest request;
    request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/fuzz").arg(server->serverPort()));
    std::optional<HttpResponse> response;
    bool done = false;
    QElapsedTimer clock;
    clock.start();
    auto run = [](Network &network, HttpRequest request, std::optional<HttpResponse> &response,
                  bool &done) -> QCoro::Task<void> {
        try {
            response = co_await network.send(std::move(request));
        } catch (const TransportError &) {
        }
        done = true;
    };
    auto task = run(*networks[which], request, response, done);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(accepted);
    // Connections of this input finish closing before the next one starts.
    QCoreApplication::processEvents();

    fuzz::check(clock.elapsed() < std::chrono::milliseconds(kDeadline).count() + 3000, "the deadline holds");
    if (response) {
        fuzz::check(response->body.size() <= limit, "a body is never past the limit");
        fuzz::check(response->announcedLength <= limit || response->tooLarge,
                    "an answer announced past the limit is refused");
    }
    return 0;
}
