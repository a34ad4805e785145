# Installs the module into a scratch prefix and builds the demo host as a separate project
# against it, as a host application would.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix --component Unspecified
  RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "install failed")
endif()
set(flags "")
if(SANITIZE)
  # The dev build's library is instrumented; its consumers link the sanitizer runtimes too.
  set(flags "-fsanitize=address,undefined")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tools/demo_host -B ${WORK_DIR}/host -G Ninja
  -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_CXX_FLAGS=${flags} -DCMAKE_EXE_LINKER_FLAGS=${flags}
  RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "configuring the host against the package failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/host RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "building the host against the package failed")
endif()
