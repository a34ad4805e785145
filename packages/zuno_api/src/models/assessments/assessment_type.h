#pragma once

#include "records/record.h"

#include <array>
#include <string_view>
#include <utility>

namespace zuno::api {

// How an assessment is answered; chooses its input control.
enum class AssessmentType { dropdown, videoSlider, multipleChoice, discreteSlider };

} // namespace zuno::api

// Compared exactly: case, blanks and hyphens included; there is no fallback member.
template <>
struct zuno::rec::EnumTexts<zuno::api::AssessmentType>
{
    using E = zuno::api::AssessmentType;
    static constexpr std::array values{
        std::pair{E::dropdown, std::string_view("Drop-down")},
        std::pair{E::videoSlider, std::string_view("Video-Slider")},
        std::pair{E::multipleChoice, std::string_view("Multiple Choice")},
        std::pair{E::discreteSlider, std::string_view("Discrete slider")},
    };
};
