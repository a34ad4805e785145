#pragma once

// What several benchmarks share: the process's resident memory and a host that does nothing.

#include "channel/host_platform.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zuno::bench {

// Resident memory of this process in KiB, from /proc; -1 when it cannot be read.
inline long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// A host whose module screen is never popped: the benchmarks close nothing.
struct NoHost : zuno::HostPlatform
{
    void popModuleScreen() override {}
};

} // namespace zuno::bench
