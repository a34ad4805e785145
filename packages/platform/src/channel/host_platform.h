#pragma once

#include "zuno/export.h"

namespace zuno {

// What the module asks of the host application besides the channel.
class ZUNO_EXPORT HostPlatform
{
public:
    virtual ~HostPlatform() = default;

    // Removes the module's screen from the host's screen stack. Callers swallow its errors.
    virtual void popModuleScreen() = 0;
};

} // namespace zuno
