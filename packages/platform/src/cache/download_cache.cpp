#include "cache/download_cache.h"

#include "cache/cache_file_name.h"
#include "cache/cache_index.h"
#include "cache/download_answer.h"
#include "cache/download_failure.h"
#include "cache/partial_file_lock.h"
#include "net/reply_finished.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QNetworkReply>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <coroutine>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zuno {

struct DownloadCache::Transfer
{
    enum class Problem { None, TooLarge, WriteFailed, Refused };

    QUrl url;
    QString name;
    qint64 maxBytes = 0;
    QPointer<QNetworkReply> reply;
    QMetaObject::Connection reading;
    QMetaObject::Connection answered;
    std::unique_ptr<QFile> file; // the partial file while the download runs
    qint64 received = 0;
    bool answerChecked = false;
    Problem problem = Problem::None;
    QString refusal; // why the answer was refused, with Problem::Refused

    // Fetches waiting for it, how many of them gave up, and whether a background download wants it.
    int wanted = 0;
    int abandoned = 0;
    bool background = false;

    bool done = false;
    std::optional<CachedFile> result;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;

    void complete(std::optional<CachedFile> file, std::exception_ptr failure)
    {
        done = true;
        result = std::move(file);
        error = std::move(failure);
        auto resumed = std::move(waiters);
        waiters.clear();
        for (auto handle : resumed)
            handle.resume();
    }
};

struct DownloadCache::State
{
    State(QString directory, qint64 cap) : index(std::move(directory)), maxBytes(cap)
    {
        // One thread: the disk work of a directory runs in the order it was asked for.
        worker.setMaxThreadCount(1);
    }
    ~State() { worker.waitForDone(); }

    // The one state of a directory in this process, made on first use. GUI thread only.
    static std::shared_ptr<State> forDirectory(const QString &directory, qint64 cap)
    {
        static std::unordered_map<QString, std::weak_ptr<State>> states;
        const QString key = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
        for (auto it = states.begin(); it != states.end();)
            it = it->second.expired() ? states.erase(it) : std::next(it);
        if (auto existing = states[key].lock()) {
            existing->maxBytes = cap;
            return existing;
        }
        auto state = std::make_shared<State>(directory, cap);
        states[key] = state;
        return state;
    }

    void release(const QString &key)
    {
        index.unpin(key);
        // Held files may have kept the total over the cap; the newest file stays all the same, as
        // it would have after its own download.
        if (index.pinCount(key) == 0 && index.totalSize() > maxBytes)
            index.evict(maxBytes, index.newest());
    }

    CacheIndex index;
    qint64 maxBytes;
    int caches = 0; // the DownloadCache objects over this state
    std::unordered_map<QString, std::shared_ptr<Transfer>> inFlight;
    QThreadPool worker;
    std::optional<QFuture<std::vector<CacheIndex::Found>>> scanning;
};

namespace {

using Transfer = DownloadCache::Transfer;
using State = DownloadCache::State;

constexpr qint64 kReadBufferBytes = 1024 * 1024;

// Resumes when a transfer has its outcome.
// Awaiters here have constructors: g++ 12 destroys a brace-initialised awaiter temporary twice
// when it is co_awaited through QCoro's await_transform.
struct TransferDone
{
    explicit TransferDone(std::shared_ptr<Transfer> t) : transfer(std::move(t)) {}

    std::shared_ptr<Transfer> transfer;

    bool await_ready() const noexcept { return transfer->done; }
    void await_suspend(std::coroutine_handle<> handle) { transfer->waiters.push_back(handle); }
    void await_resume() const noexcept {}
};

// Reads the directory once, on the worker; every caller waits for the same scan.
QCoro::Task<void> ensureOpen(std::shared_ptr<State> state)
{
    if (state->index.isOpen())
        co_return;
    if (!state->scanning)
        state->scanning = QtConcurrent::run(&state->worker, &CacheIndex::scan, state->index.directory());
    const auto found = co_await *state->scanning;
    state->index.open(found);
    state->scanning.reset();
}

void fail(Transfer &t, Transfer::Problem problem)
{
    t.problem = problem;
    if (t.reply)
        t.reply->abort();
}

// Once the status and headers are there: stops at once an answer the cache would not keep, so
// nothing of its body is read or stored.
void checkAnswer(Transfer &t)
{
    if (t.answerChecked || t.problem != Transfer::Problem::None || !t.reply)
        return;
    const QVariant status = t.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    t.answerChecked = true;
    const QVariant length = t.reply->header(QNetworkRequest::ContentLengthHeader);
    if (auto refusal = refusalOf(status.toInt(), t.reply->rawHeader("Content-Type"),
                                 length.isValid() ? length.toLongLong() : -1, t.maxBytes)) {
        t.refusal = std::move(*refusal);
        fail(t, Transfer::Problem::Refused);
    }
}

// Writes what has arrived to the partial file; stops a download the cache could never keep.
void appendArrived(Transfer &t)
{
    checkAnswer(t);
    if (t.problem != Transfer::Problem::None || !t.reply || !t.file)
        return;
    const QByteArray chunk = t.reply->readAll();
    t.received += chunk.size();
    if (t.received > t.maxBytes)
        return fail(t, Transfer::Problem::TooLarge);
    if (t.file->write(chunk) != chunk.size())
        return fail(t, Transfer::Problem::WriteFailed);
}

void throwIfProblem(const Transfer &t)
{
    if (t.problem == Transfer::Problem::TooLarge)
        throw DownloadFailure(QStringLiteral("The file is larger than the cache"));
    if (t.problem == Transfer::Problem::WriteFailed)
        throw DownloadFailure(QStringLiteral("Could not write the cache file"));
    if (t.problem == Transfer::Problem::Refused)
        throw DownloadFailure(t.refusal);
}

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Puts written bytes on the disk itself, so a rename after it never names a file whose data a
// power loss could still cut.
bool syncToDisk(QFile &file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

// Makes a rename in the directory durable.
void syncDirectory(const QString &directory)
{
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// On the worker: syncs the partial file and renames it to its place. The length checked on the
// GUI thread goes into the name, so it lands in the same step as the data.
bool commitFile(std::shared_ptr<QFile> file, QString target, QString directory)
{
    if (!syncToDisk(*file))
        return false;
    std::error_code error;
    // Replaces in one step, so a reader never sees half a file. Renamed while still open, so it
    // keeps its owner's lock until it has its final name.
    std::filesystem::rename(fsPath(file->fileName()), fsPath(target), error);
    file->close();
    if (error)
        return false;
    syncDirectory(directory);
    return true;
}

// On the worker: whether a complete file is still there as it was written, marking it as used
// (the modification time is the recency the next run sees). A file cut or changed is removed.
bool checkAndTouch(QString path, qint64 size)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != size) {
        QFile::remove(path);
        return false;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return true;
}

// Checks a finished download on the GUI thread; throws when it is not complete.
void checkComplete(Transfer &t)
{
    throwIfProblem(t);
    if (!t.reply)
        throw DownloadFailure(QStringLiteral("The download was interrupted"));
    QNetworkReply &reply = *t.reply;
    HttpResponse response;
    try {
        response = Network::responseOf(reply, {});
    } catch (const TransportError &) {
        throw DownloadFailure(QStringLiteral("The download was interrupted"), std::current_exception());
    }
    if (auto refusal = refusalOf(response.status, response.contentType, response.announcedLength, t.maxBytes))
        throw DownloadFailure(*refusal);
    appendArrived(t);
    throwIfProblem(t);
    if (response.announcedLength >= 0 && t.received != response.announcedLength)
        throw DownloadFailure(QStringLiteral("The download is incomplete"));
    if (t.received == 0)
        throw DownloadFailure(emptyFileRefusal());
}

// A new partial file, readable only by us and locked as ours while it is open; null when none
// can be created.
std::unique_ptr<QFile> createPartialFile(CacheIndex &index)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        auto file = std::make_unique<QFile>(index.pathOf(newPartialFileName()));
        if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            // The directory was removed while the module ran: make it again; none of its files
            // is left.
            if (!QFileInfo::exists(index.directory()) && QDir().mkpath(index.directory()))
                index.forgetFiles();
            continue;
        }
        if (lockPartialFile(file->handle(), file->fileName()))
            return file;
    }
    return nullptr;
}

// Moves a complete download into place and into the index.
QCoro::Task<CachedFile> keep(std::weak_ptr<State> weakState, std::shared_ptr<Transfer> t)
{
    checkComplete(*t);
    auto state = weakState.lock();
    if (!state)
        throw DownloadFailure(QStringLiteral("The download cache was closed"));
    const QString target = state->index.filePathOf(t->name, t->received);
    std::shared_ptr<QFile> file = std::move(t->file);
    auto committing = QtConcurrent::run(&state->worker, &commitFile, file, target, state->index.directory());
    state.reset(); // the cache may go while the worker syncs
    const bool committed = co_await committing;
    if (!committed) {
        QFile::remove(file->fileName());
        file->close();
        throw DownloadFailure(QStringLiteral("Could not write the cache file"));
    }
    state = weakState.lock();
    if (!state)
        throw DownloadFailure(QStringLiteral("The download cache was closed"));
    state->index.add(t->name, t->received);
    if (!state->index.evict(state->maxBytes, t->name))
        throw DownloadFailure(QStringLiteral("The file is larger than the cache"));
    co_return CachedFile{t->url, target, t->received};
}

// Runs one download to its end. Holds the cache's state only weakly: a cache destroyed meanwhile
// makes the download fail. The partial file is removed unless it was moved into place.
QCoro::Task<void> runTransfer(std::weak_ptr<State> weakState, std::shared_ptr<Transfer> t)
{
    co_await ReplyFinished(t->reply.data());
    std::optional<CachedFile> result;
    std::exception_ptr error;
    QObject::disconnect(t->reading);
    QObject::disconnect(t->answered);
    try {
        if (weakState.expired())
            throw DownloadFailure(QStringLiteral("The download cache was closed"));
        result = co_await keep(weakState, t);
    } catch (...) {
        error = std::current_exception();
    }
    const auto state = weakState.lock();
    if (state) {
        auto it = state->inFlight.find(t->name);
        if (it != state->inFlight.end() && it->second == t)
            state->inFlight.erase(it);
    }
    if (t->reply)
        t->reply->deleteLater();
    if (t->file) {
        QFile::remove(t->file->fileName()); // before its lock goes with the close
        t->file->close();
        t->file.reset();
    }
    // Held while the waiters resume: one of them dropping a lease must not evict the file before
    // the others took theirs.
    if (state && result)
        state->index.pin(t->name);
    t->complete(std::move(result), error);
    if (state && result)
        state->release(t->name);
}

} // namespace

DownloadCache::DownloadCache(std::shared_ptr<Network> network, QString directory, qint64 maxBytes)
    : network_(std::move(network)), state_(State::forDirectory(directory, maxBytes))
{
    ++state_->caches;
}

DownloadCache::~DownloadCache()
{
    // Another cache of the directory still waits on these downloads.
    if (--state_->caches > 0)
        return;
    auto running = std::move(state_->inFlight);
    state_->inFlight.clear();
    // Lookups waiting for the worker resume now and find the cache closed, rather than on some
    // later turn of the event loop, which a closing application may never run.
    state_->worker.waitForDone();
    const std::weak_ptr<State> weak = state_;
    state_.reset();
    if (!weak.expired())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::FutureCallOut);
    // Each aborted download resumes now, finds the state gone, and fails its waiters.
    for (auto &[name, transfer] : running)
        if (transfer->reply && !transfer->reply->isFinished())
            transfer->reply->abort();
}

QString DownloadCache::directory() const
{
    return state_->index.directory();
}

qint64 DownloadCache::maxBytes() const
{
    return state_->maxBytes;
}

QCoro::Task<std::optional<CachedFile>> DownloadCache::lookup(QUrl url)
{
    return findLocal(state_, std::move(url));
}

void DownloadCache::downloadInBackground(QUrl url)
{
    if (!isDownloadable(url))
        return;
    startInBackground(state_, network_, std::move(url));
}

QCoro::Task<void> DownloadCache::startInBackground(std::shared_ptr<State> state, std::shared_ptr<Network> network,
                                                   QUrl url)
{
    co_await ensureOpen(state);
    if (state->index.contains(cacheFileName(url)) || state->caches == 0)
        co_return;
    transferFor(state, network, url)->background = true;
}

void DownloadCache::abandon(const QUrl &url)
{
    const auto it = state_->inFlight.find(cacheFileName(url));
    if (it == state_->inFlight.end())
        return;
    Transfer &t = *it->second;
    ++t.abandoned;
    if (!t.background && t.abandoned >= t.wanted && t.reply && !t.reply->isFinished())
        t.reply->abort();
}

QCoro::Task<CachedFile> DownloadCache::fetch(QUrl url)
{
    CacheLease lease = co_await fetchLeased(std::move(url));
    // A copy: the lease goes with this frame.
    CachedFile file = lease.file();
    co_return file;
}

CacheLease DownloadCache::leaseFor(const std::shared_ptr<State> &state, const CachedFile &file)
{
    const QString key = cacheFileName(file.url);
    state->index.pin(key);
    return CacheLease(std::shared_ptr<const CachedFile>(new CachedFile(file),
                                                        [weak = std::weak_ptr<State>(state), key](const CachedFile *f) {
                                                            delete f;
                                                            if (const auto s = weak.lock())
                                                                s->release(key);
                                                        }));
}

QCoro::Task<std::optional<CacheLease>> DownloadCache::lease(QUrl url)
{
    const std::weak_ptr<State> weakState = state_;
    const auto local = co_await findLocal(state_, std::move(url));
    const auto state = weakState.lock();
    if (!local || !state)
        co_return std::nullopt;
    co_return leaseFor(state, *local);
}

QCoro::Task<CacheLease> DownloadCache::fetchLeased(QUrl url)
{
    // Only these are used after the first suspension: the cache may be gone when it resumes.
    const std::weak_ptr<State> weakState = state_;
    const auto network = network_;
    if (!isDownloadable(url))
        throw DownloadFailure(QStringLiteral("Only http and https addresses are downloaded"));
    if (auto local = co_await findLocal(state_, url)) {
        if (const auto state = weakState.lock())
            co_return leaseFor(state, *local);
    }
    std::shared_ptr<Transfer> transfer;
    {
        const auto state = weakState.lock();
        if (!state || state->caches == 0)
            throw DownloadFailure(QStringLiteral("The download cache was closed"));
        transfer = transferFor(state, network, url);
    }
    ++transfer->wanted;
    co_await TransferDone(transfer);
    if (transfer->error)
        std::rethrow_exception(transfer->error);
    const auto state = weakState.lock();
    if (!state)
        throw DownloadFailure(QStringLiteral("The download cache was closed"));
    co_return leaseFor(state, *transfer->result);
}

std::optional<CacheLease> DownloadCache::pin(const CachedFile &file)
{
    if (!isDownloadable(file.url) || !state_->index.isOpen())
        return std::nullopt;
    const QString key = cacheFileName(file.url);
    const auto size = state_->index.sizeOf(key);
    if (!size || file.path != state_->index.filePathOf(key, *size))
        return std::nullopt;
    return leaseFor(state_, file);
}

QCoro::Task<std::optional<CachedFile>> DownloadCache::findLocal(std::shared_ptr<State> state, QUrl url)
{
    if (!isDownloadable(url))
        co_return std::nullopt;
    co_await ensureOpen(state);
    const QString key = cacheFileName(url);
    const auto size = state->index.sizeOf(key);
    if (!size)
        co_return std::nullopt;
    const QString path = state->index.filePathOf(key, *size);
    // Someone may have cleared the directory behind our back, or the file may have been cut.
    if (!co_await QtConcurrent::run(&state->worker, &checkAndTouch, path, *size)) {
        state->index.forgetIfSize(key, *size);
        co_return std::nullopt;
    }
    if (state->index.sizeOf(key) != size)
        co_return std::nullopt; // replaced or evicted meanwhile
    state->index.markUsed(key);
    co_return CachedFile{url, path, *size};
}

std::shared_ptr<DownloadCache::Transfer> DownloadCache::transferFor(const std::shared_ptr<State> &state,
                                                                    const std::shared_ptr<Network> &network,
                                                                    const QUrl &url)
{
    const QString name = cacheFileName(url);
    if (auto it = state->inFlight.find(name); it != state->inFlight.end())
        return it->second;

    auto t = std::make_shared<Transfer>();
    t->url = url;
    t->name = name;
    t->maxBytes = state->maxBytes;
    t->file = network ? createPartialFile(state->index) : nullptr;
    if (!t->file) {
        t->complete(std::nullopt,
                    std::make_exception_ptr(DownloadFailure(QStringLiteral("Could not start the download"))));
        return t;
    }
    HttpRequest request;
    request.url = url;
    // The bytes on disk are the bytes served, and Content-Length counts exactly those.
    request.headers = {{"Accept-Encoding", "identity"}};
    t->reply = network->start(request);
    // Read as it arrives and written straight to disk: Qt holds at most this much of the body,
    // however large the file.
    t->reply->setReadBufferSize(kReadBufferBytes);
    t->answered = QObject::connect(t->reply.data(), &QNetworkReply::metaDataChanged, t->reply.data(),
                                   [weak = std::weak_ptr<Transfer>(t)] {
                                       if (const auto transfer = weak.lock())
                                           checkAnswer(*transfer);
                                   });
    t->reading = QObject::connect(t->reply.data(), &QNetworkReply::readyRead, t->reply.data(),
                                  [weak = std::weak_ptr<Transfer>(t)] {
                                      if (const auto transfer = weak.lock())
                                          appendArrived(*transfer);
                                  });
    state->inFlight.emplace(name, t);
    runTransfer(state, t);
    return t;
}

} // namespace zuno
