#pragma once

#include "state/state.h"

#include <optional>

namespace zuno {

// The workout template to generate instead of building from the builder's answers; the host's
// `workoutId` lands here.
class SelectedWorkoutId : public Notifier<std::optional<qint64>>
{
public:
    std::optional<qint64> build() override { return std::nullopt; }
    void set(std::optional<qint64> id) { setState(id); }
};

inline const auto selectedWorkoutIdProvider =
    NotifierProvider<SelectedWorkoutId>::keepAlive("selectedWorkoutIdProvider");

} // namespace zuno
