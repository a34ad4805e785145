# Run with cmake -P: two modules' files of one name stop the configuration.
include(${CMAKE_CURRENT_LIST_DIR}/../../view_module.cmake)
zuno_claim_view_type(SessionsPage src/features/workout/presentation/SessionsPage.qml Zuno.Workout)
zuno_claim_view_type(ReliefPage src/features/relief/presentation/ReliefPage.qml Zuno.Relief)
zuno_claim_view_type(SessionsPage src/features/relief/presentation/SessionsPage.qml Zuno.Relief)
message(STATUS "the second SessionsPage was taken")
