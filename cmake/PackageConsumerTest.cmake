# Installs the module into a scratch prefix and builds the demo host and the minimal example host
# as separate projects against it, as a host application would; then runs the example host.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix --component Unspecified
  RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "install failed")
endif()
# The media library, which the module opens from its own directory at the first player.
file(GLOB_RECURSE installed_module ${WORK_DIR}/prefix/*/libZunoModule.so)
if(NOT installed_module)
  message(FATAL_ERROR "the package has no libZunoModule.so")
endif()
list(GET installed_module 0 installed_module)
get_filename_component(installed_lib_dir "${installed_module}" DIRECTORY)
if(NOT EXISTS ${installed_lib_dir}/libZunoMedia.so)
  message(FATAL_ERROR "the package has no libZunoMedia.so beside libZunoModule.so (${installed_module})")
endif()
set(flags "")
if(SANITIZE)
  # The dev build's library is instrumented; its consumers link the sanitizer runtimes too.
  set(flags "-fsanitize=address,undefined")
endif()

function(build_host name source)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${WORK_DIR}/${name} -G Ninja
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_CXX_FLAGS=${flags} -DCMAKE_EXE_LINKER_FLAGS=${flags}
    RESULT_VARIABLE result)
  if(result)
    message(FATAL_ERROR "configuring ${name} against the package failed")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/${name} RESULT_VARIABLE result)
  if(result)
    message(FATAL_ERROR "building ${name} against the package failed")
  endif()
endfunction()

build_host(host ${SOURCE_DIR}/tools/demo_host)
build_host(minimal-host ${SOURCE_DIR}/examples/minimal_host)

# The example host, run. It leaves only when the user closes the module, so the accepted
# configuration is checked while it runs and then the host is stopped; a refused one ends it.
set(example ${WORK_DIR}/minimal-host/zuno-minimal-host)
set(run_env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0)
file(WRITE ${WORK_DIR}/refused.json "not json")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${run_env} ${example} ${WORK_DIR}/refused.json
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT result EQUAL 1 OR NOT err MATCHES "(^|\n)getResult error: the configuration is not JSON")
  message(FATAL_ERROR "the example host did not report a refused configuration (status ${result}):\n${out}\n${err}")
endif()

file(WRITE ${WORK_DIR}/accepted.json [[{"apiKey": "k", "userId": "u", "theme": {}}]])
execute_process(COMMAND sh ${SOURCE_DIR}/cmake/run_until_line.sh configured ${WORK_DIR}/accepted.out 300
  env ${run_env} ${example} ${WORK_DIR}/accepted.json
  RESULT_VARIABLE result)
file(READ ${WORK_DIR}/accepted.out out)
if(result OR out MATCHES "getResult error")
  message(FATAL_ERROR "the example host did not take a configuration (status ${result}):\n${out}")
endif()
