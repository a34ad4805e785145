#include "media/media_library.h"

#include "util/logging.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <utility>

namespace zuno {

namespace {

struct Loaded
{
    bool tried = false;
    MediaBackend *backend = nullptr;
    QString path; // empty: the library beside the module's code
};

Loaded &loaded()
{
    static Loaded state;
    return state;
}

// The directory of the image this function is in. A shared library's name, as the dynamic
// loader found it, is mostly absolute; the main program's, or a library a host opened by a
// relative name, is not, so the file mapped at this function's address is asked of the system.
QString codeDirectory()
{
    const auto here = reinterpret_cast<quintptr>(&codeDirectory);
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&codeDirectory), &info) != 0 && info.dli_fname && info.dli_fname[0] == '/')
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    // "start-end perms offset dev inode   path" (read whole: the system tells no size)
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
        bool startOk = false, endOk = false;
        const quintptr start = range.value(0).toULongLong(&startOk, 16);
        const quintptr end = range.value(1).toULongLong(&endOk, 16);
        // The path is the rest of the line from its first slash (it may hold spaces).
        const qsizetype slash = line.indexOf('/');
        if (startOk && endOk && start <= here && here < end && slash > 0)
            return QFileInfo(QString::fromLocal8Bit(line.mid(slash))).absolutePath();
    }
    return {};
}

} // namespace

QString mediaLibraryPath()
{
    const QString dir = codeDirectory();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QLatin1String(kMediaLibraryName));
}

MediaBackend *loadMediaBackend(const QString &path, QString *error)
{
    const auto failed = [error](QString why) -> MediaBackend * {
        if (error)
            *error = std::move(why);
        return nullptr;
    };
    if (path.isEmpty() || !QFileInfo(path).isAbsolute())
        return failed(QStringLiteral("no absolute path"));
    // Local: its symbols never stand in for a host's. Never closed: frames and players of it
    // may live until the process ends.
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return failed(QString::fromLocal8Bit(dlerror()));
    const auto entry = reinterpret_cast<MediaBackendEntry>(dlsym(handle, kMediaBackendEntry));
    if (!entry)
        return failed(QStringLiteral("it has no %1").arg(QLatin1String(kMediaBackendEntry)));
    MediaBackend *backend = entry(kMediaBackendInterface);
    if (!backend)
        return failed(QStringLiteral("it was built for another version of the module"));
    return backend;
}

MediaBackend *mediaBackend()
{
    Loaded &state = loaded();
    if (state.tried)
        return state.backend;
    state.tried = true;
    const QString path = state.path.isEmpty() ? mediaLibraryPath() : state.path;
    QString error;
    state.backend = loadMediaBackend(path, &error);
    if (!state.backend)
        qCWarning(logMedia).noquote() << "the media library" << path << "cannot be loaded:" << error
                                      << "(videos show their error, audio is silent)";
    return state.backend;
}

MediaBackend *loadedMediaBackend()
{
    return loaded().backend;
}

MediaLibraryOverride::MediaLibraryOverride(QString path)
    : tried_(loaded().tried), backend_(loaded().backend), path_(std::exchange(loaded().path, std::move(path)))
{
    loaded().tried = false;
    loaded().backend = nullptr;
}

MediaLibraryOverride::~MediaLibraryOverride()
{
    Loaded &state = loaded();
    state.tried = tried_;
    state.backend = backend_;
    state.path = std::move(path_);
}

} // namespace zuno
