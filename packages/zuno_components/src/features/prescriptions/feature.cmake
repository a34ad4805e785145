zuno_component(feature_prescriptions DIR features/prescriptions DEPS zuno_services zuno_routing)
# Its C++ types and views: the QML module Zuno.Prescriptions.
zuno_view_module(zuno_feature_prescriptions URI Zuno.Prescriptions DIRS features/prescriptions
  DEPENDENCIES Zuno.Controls)
