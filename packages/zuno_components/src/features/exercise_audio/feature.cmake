zuno_component(feature_exercise_audio DIR features/exercise_audio DEPS zuno_platform)
# Its C++ types and views: the QML module Zuno.ExerciseAudio.
zuno_view_module(zuno_feature_exercise_audio URI Zuno.ExerciseAudio DIRS features/exercise_audio
  DEPENDENCIES Zuno.Controls)
