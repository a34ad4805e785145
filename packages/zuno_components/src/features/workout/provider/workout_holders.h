#pragma once

namespace zuno::workout {

// Registers the holders the workout views watch and the operations they call.
void registerWorkoutHolders();

} // namespace zuno::workout
