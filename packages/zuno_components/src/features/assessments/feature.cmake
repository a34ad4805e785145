zuno_component(feature_assessments DIR features/assessments DEPS zuno_services zuno_routing)
# Its C++ types and views: the QML module Zuno.Assessments.
zuno_view_module(zuno_feature_assessments URI Zuno.Assessments DIRS features/assessments
  DEPENDENCIES Zuno.Controls)
