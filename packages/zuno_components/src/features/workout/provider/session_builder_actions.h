#pragma once

namespace zuno {
class Container;
}

namespace zuno::workout {

// "BUILD SESSION": the workout is built from the answers (the selected template is dropped), a
// new generation starts, and the loading page opens on top. Nothing happens while the answers do
// not allow a build.
void buildSession(Container &container);

// "Get Started": counts a started workout and opens the session page on top; every press counts.
void startWorkoutSession(Container &container);

} // namespace zuno::workout
