zuno_component(feature_directory DIR features/directory DEPS zuno_feature_dashboard)
# Its C++ types and views: the QML module Zuno.Directory.
zuno_view_module(zuno_feature_directory URI Zuno.Directory DIRS features/directory
  DEPENDENCIES Zuno.Controls)
