#pragma once

#include "records/record.h"

#include <array>
#include <string_view>
#include <utility>

namespace zuno {

// Where a submission of answers stands.
enum class FormSubmissionStatus { initial, inProgress, success, failure };

} // namespace zuno

// The texts views compare against.
template <>
struct zuno::rec::EnumTexts<zuno::FormSubmissionStatus>
{
    using E = zuno::FormSubmissionStatus;
    static constexpr std::array values{
        std::pair{E::initial, std::string_view("initial")},
        std::pair{E::inProgress, std::string_view("inProgress")},
        std::pair{E::success, std::string_view("success")},
        std::pair{E::failure, std::string_view("failure")},
    };
};
