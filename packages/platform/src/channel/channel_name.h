#pragma once

#include <QLatin1String>

#include <string_view>

#ifndef ZUNO_RESULT_CHANNEL
#error "ZUNO_RESULT_CHANNEL is set by the build (CMake cache variable of the same name)"
#endif

namespace zuno {

// Name of the method channel shared with the host; the host is built with the same value.
inline constexpr QLatin1String kResultChannelName{ZUNO_RESULT_CHANNEL};

static_assert(std::string_view(ZUNO_RESULT_CHANNEL).ends_with("/result"), "the channel name must end in \"/result\"");

} // namespace zuno
