# Every header compiles on its own. Each header gets a unit of one line that includes it, compiled as
# an object with the flags of the library the header belongs to, through the compiler launcher, so a
# warm cache answers a run of unchanged headers. The units are out of the default build: the test
# Build.HeadersCompileAlone builds them (scripts/check_headers.py) and names every header that fails
# with the compiler's first error. Neither a precompiled header nor a unity build may reach these
# units: both would hand a header what it forgot to include. One compiler checks them (GCC, the
# first half of CI); the other builds the same headers inside the libraries anyway.

add_custom_target(sovi_headers)

# sovi_header_units(<name> DIRS <folders...> DEPS <targets...> [LIKE <target>] [EXCLUDE <regex>])
# One unit per header below the folders. DEPS give the usage requirements (include folders, the
# standard); LIKE adds a library's own private include folders and definitions, for headers that
# only that library's sources see.
function(sovi_header_units name)
  cmake_parse_arguments(H "" "LIKE;EXCLUDE" "DIRS;DEPS" ${ARGN})
  set(headers)
  foreach(dir ${H_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${Sovi_SOURCE_DIR} ${Sovi_SOURCE_DIR}/${dir}/*.h)
    list(APPEND headers ${found})
  endforeach()
  if(H_EXCLUDE)
    list(FILTER headers EXCLUDE REGEX "${H_EXCLUDE}")
  endif()
  set(units)
  foreach(header ${headers})
    # Written only when its text changes, so a new configure leaves built units alone.
    set(unit ${CMAKE_BINARY_DIR}/header_units/${header}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
    list(APPEND units ${unit})
  endforeach()
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${units})
  target_link_libraries(${name} PRIVATE ${H_DEPS})
  if(H_LIKE)
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${H_LIKE},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:${H_LIKE},COMPILE_DEFINITIONS>)
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF DISABLE_PRECOMPILE_HEADERS ON)
  # Whether a header compiles alone does not depend on the sanitizers or on debug information, and
  # without them each unit costs about a quarter less.
  target_compile_options(${name} PRIVATE -g0 -fno-sanitize=all)
  sovi_warnings(${name})
  add_dependencies(sovi_headers ${name})
endfunction()

set(sovi_test_deps sovi_platform_testsupport GTest::gtest GTest::gmock)
sovi_header_units(sovi_headers_platform DIRS platform DEPS sovi_platform LIKE sovi_platform
                  EXCLUDE "^platform/(window|devtools|tests)/")
sovi_header_units(sovi_headers_platform_window DIRS platform/window DEPS sovi_platform_window LIKE sovi_platform_window)
sovi_header_units(sovi_headers_platform_devtools DIRS platform/devtools DEPS sovi_platform_devtools)
sovi_header_units(sovi_headers_platform_tests DIRS platform/tests DEPS sovi_platform_devtools ${sovi_test_deps}
                  EXCLUDE "^platform/tests/window/")
sovi_header_units(sovi_headers_platform_window_tests DIRS platform/tests/window
                  DEPS sovi_platform_window sovi_platform_devtools PkgConfig::SDL2 ${sovi_test_deps})
sovi_header_units(sovi_headers_framework DIRS framework DEPS sovi_framework EXCLUDE "^framework/tests/")
sovi_header_units(sovi_headers_framework_tests DIRS framework/tests DEPS sovi_framework ${sovi_test_deps})
sovi_header_units(sovi_headers_sdk DIRS sdk DEPS sovi_sdk EXCLUDE "^sdk/(devtools|tests)/")
sovi_header_units(sovi_headers_sdk_devtools DIRS sdk/devtools DEPS sovi_sdk_devtools)
sovi_header_units(sovi_headers_sdk_tests DIRS sdk/tests DEPS sovi_sdk sovi_sdk_devtools ${sovi_test_deps})
sovi_header_units(sovi_headers_bridge DIRS bridge DEPS sovi_bridge EXCLUDE "^bridge/tests/")
sovi_header_units(sovi_headers_game DIRS game DEPS sovi_game EXCLUDE "^game/tests/")
sovi_header_units(sovi_headers_game_tests DIRS game/tests DEPS sovi_game sovi_platform_window ${sovi_test_deps})
sovi_header_units(sovi_headers_app DIRS app DEPS sovi_game sovi_platform_window EXCLUDE "^app/tests/")

find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME Build.HeadersCompileAlone
         COMMAND ${Python3_EXECUTABLE} ${Sovi_SOURCE_DIR}/scripts/check_headers.py ${CMAKE_BINARY_DIR} sovi_headers)
# It runs a parallel build of its own: ctest keeps six of its slots for it.
set_tests_properties(Build.HeadersCompileAlone PROPERTIES TIMEOUT 1200 PROCESSORS 6)
