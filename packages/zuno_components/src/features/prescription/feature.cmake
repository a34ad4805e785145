zuno_component(feature_prescription DIR features/prescription
  DEPS zuno_feature_prescriptions zuno_feature_exercise_audio zuno_routing zuno_utils)
# Its C++ types and views: the QML module Zuno.Prescription.
zuno_view_module(zuno_feature_prescription URI Zuno.Prescription DIRS features/prescription
  DEPENDENCIES Zuno.Controls Zuno.Video Zuno.Prescriptions)
