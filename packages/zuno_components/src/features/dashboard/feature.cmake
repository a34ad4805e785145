zuno_component(feature_dashboard DIR features/dashboard DEPS zuno_persistence zuno_routing)
# Its C++ types and views: the QML module Zuno.Dashboard.
zuno_view_module(zuno_feature_dashboard URI Zuno.Dashboard DIRS features/dashboard
  DEPENDENCIES Zuno.Controls)
