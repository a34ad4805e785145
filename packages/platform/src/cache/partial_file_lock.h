#pragma once

#include <QString>

namespace zuno {

// Partial files are owned through a lock on the open file (flock), which the system drops when
// its process ends, however it ends. Two processes may share one cache directory: each leaves
// the other's running downloads alone and removes only what a dead one left.

// Takes the lock on a partial file just created at `path` and open as `fd`; false when another
// process's scan took it first or removed the file (the caller then makes a new one).
bool lockPartialFile(int fd, const QString &path);

// Removes a partial file when no live process holds its lock; returns whether it removed it.
bool removeUnownedPartialFile(const QString &path);

} // namespace zuno
