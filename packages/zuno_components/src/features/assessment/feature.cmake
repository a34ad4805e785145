zuno_component(feature_assessment DIR features/assessment DEPS zuno_feature_assessments zuno_utils)
# Its C++ types and views: the QML module Zuno.Assessment.
zuno_view_module(zuno_feature_assessment URI Zuno.Assessment DIRS features/assessment
  DEPENDENCIES Zuno.Controls Zuno.Video)
