zuno_component(feature_relief DIR features/relief DEPS zuno_services)
