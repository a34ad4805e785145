# Shared settings for every target of the project.

# Hidden by default, everywhere (Qt's generated sources included): the module's shared library
# exports only what is marked ZUNO_EXPORT (zuno/export.h). Static libraries and executables are
# unaffected, since nothing crosses an image boundary inside them.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
# GCC makes the static locals of Qt's (exported) templates unique global symbols, which no version
# script can keep inside the library; plain weak ones stay local like the rest.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-gnu-unique>)
endif()

function(zuno_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  if(ZUNO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# zuno_add_library(name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library whose include root is the package's src folder.
function(zuno_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/src>)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  zuno_target_defaults(${name})
endfunction()

# zuno_add_test(name SOURCES ... LIBS ... [UI] [HOST])
# One GoogleTest executable per package; UI tests run under the offscreen-capable X display
# that scripts/test.sh provides and with leak checks relaxed for the GPU stack. A HOST test links
# as a host does (its LIBS and GoogleTest, without the test support library) and has its own main.
function(zuno_add_test name)
  cmake_parse_arguments(ARG "UI;HOST" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_HOST)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} zuno_test_support GTest::gtest GTest::gmock)
  endif()
  zuno_target_defaults(${name})
  if(ZUNO_SANITIZE)
    # A test's own code is compiled lighter than the code it tests, which keeps every check: line
    # tables only, and without the null, alignment and dynamic-type checks (ASan still stops a
    # null access). Those checks were 40 % of a test file's compile time.
    target_compile_options(${name} PRIVATE -g1 -fno-sanitize=null,alignment,vptr)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set(env "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
          "ASAN_OPTIONS=detect_leaks=1:detect_odr_violation=0"
          "QT_QUICK_CONTROLS_STYLE=Material")
  if(ARG_UI)
    # Mesa's software renderer leaks a little at exit; the suppressions name only third-party libraries.
    # Media plays into GStreamer's fallback audio sink: silent, and there without a sound device.
    list(APPEND env "QT_QPA_PLATFORM=xcb" "LIBGL_ALWAYS_SOFTWARE=1"
                    "GST_PLUGIN_FEATURE_RANK=pulsesink:0,alsasink:0,openalsink:0,jackaudiosink:0,oss4sink:0,osssink:0"
                    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan-ui.supp:print_suppressions=0")
  else()
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()
