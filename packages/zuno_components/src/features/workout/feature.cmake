zuno_component(feature_workout DIR features/workout DEPS zuno_services zuno_routing zuno_utils)
