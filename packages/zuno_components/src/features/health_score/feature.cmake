zuno_component(feature_health_score DIR features/health_score DEPS zuno_services)
# Its C++ types and views: the QML module Zuno.HealthScore.
zuno_view_module(zuno_feature_health_score URI Zuno.HealthScore DIRS features/health_score
  DEPENDENCIES Zuno.Controls)
