zuno_component(feature_relief DIR features/relief
  DEPS zuno_services zuno_routing zuno_feature_prescriptions zuno_feature_prescription zuno_feature_assessment)
# Its C++ types and views: the QML module Zuno.Relief.
zuno_view_module(zuno_feature_relief URI Zuno.Relief DIRS features/relief
  DEPENDENCIES Zuno.Controls Zuno.Assessment Zuno.Prescription)
