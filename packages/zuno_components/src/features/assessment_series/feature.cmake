zuno_component(feature_assessment_series DIR features/assessment_series DEPS zuno_feature_assessment)
# Its C++ types and views: the QML module Zuno.AssessmentSeries.
zuno_view_module(zuno_feature_assessment_series URI Zuno.AssessmentSeries DIRS features/assessment_series
  DEPENDENCIES Zuno.Controls Zuno.Assessment)
