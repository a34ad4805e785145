#pragma once

#include "media/media_backend.h"

#include <QString>

namespace zuno {

// The media library (libZunoMedia.so) lies beside the image that holds the module's code: the
// module's shared library, or a program linked with the module's static libraries. It is
// looked for there only, never on a path that the environment or the current directory could
// change.
inline constexpr char kMediaLibraryName[] = "libZunoMedia.so";
QString mediaLibraryPath();

// The media backend, loaded at the first call. Null when the library cannot be loaded: that is
// logged once (zuno.media), videos then show their error state and audio is silent.
MediaBackend *mediaBackend();
// The backend if it was loaded already, else null; never loads it.
MediaBackend *loadedMediaBackend();

// Loads the media library at `path`: null, with what went wrong in `error`, when it is missing,
// is no library, or has no entry point of this version. Never unloaded.
MediaBackend *loadMediaBackend(const QString &path, QString *error = nullptr);

// For tests: while it lives, players take their backend from the library at `path` (loaded at
// the next use, as the real one is); the backend before it comes back afterwards.
class MediaLibraryOverride
{
public:
    explicit MediaLibraryOverride(QString path);
    ~MediaLibraryOverride();
    MediaLibraryOverride(const MediaLibraryOverride &) = delete;
    MediaLibraryOverride &operator=(const MediaLibraryOverride &) = delete;

private:
    bool tried_;
    MediaBackend *backend_;
    QString path_;
};

} // namespace zuno
