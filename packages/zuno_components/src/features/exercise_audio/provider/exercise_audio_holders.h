#pragma once

namespace zuno {

// The two audio settings holders QML watches, with their setters.
void registerExerciseAudioHolders();

} // namespace zuno
