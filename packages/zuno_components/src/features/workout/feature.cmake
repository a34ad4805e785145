zuno_component(feature_workout DIR features/workout DEPS zuno_services zuno_feature_exercise_audio zuno_routing zuno_utils zuno_video)
# Its C++ types and views: the QML module Zuno.Workout.
zuno_view_module(zuno_feature_workout URI Zuno.Workout DIRS features/workout
  DEPENDENCIES Zuno.Controls Zuno.Video)
