#include "media/qt/freed_memory.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zuno::qtmedia {

namespace {
// Long enough for a pipeline's threads to finish freeing what they held.
constexpr int kDelayMs = 300;
bool scheduled = false;
} // namespace

void releaseFreedMediaMemory()
{
#if defined(__GLIBC__)
    if (scheduled || !QCoreApplication::instance())
        return;
    scheduled = true;
    QTimer::singleShot(kDelayMs, QCoreApplication::instance(), [] {
        scheduled = false;
        malloc_trim(0);
    });
#endif
}

} // namespace zuno::qtmedia
