# Every header compiles on its own. Each header gets a unit of one line that includes it, compiled as
# an object with the flags of the library the header belongs to, through the compiler launcher, so a
# warm cache answers a run of unchanged headers. The units are out of the default build: the test
# Build.HeadersCompileAlone builds them (scripts/check_headers.py) and names every header that fails
# with the compiler's first error. No unity build reaches these units: it would hand a header what
# it forgot to include. One compiler checks them (GCC, the first half of CI); the other builds the
# same headers inside the libraries anyway.
#
# Most of a unit's time goes to the standard headers it includes (six parts in seven). A unit starts
# from a precompiled header of standard headers only when its header includes all of them itself,
# directly or through project headers (scripts/header_std.py reads the includes at configure time):
# the precompiled header then hands it nothing it would not include anyway, and a header that
# forgets <vector> still fails. A few levels (sovi_pch_levels, header_std.py names them: "std" is
# <functional>, <memory>, <string> and <vector>), precompiled once each and reused by every unit of
# their level; check_headers.py configures again when an edit has taken a standard include away from
# a header that uses a level.

add_custom_target(sovi_headers)

file(GLOB_RECURSE sovi_all_headers CONFIGURE_DEPENDS RELATIVE ${Sovi_SOURCE_DIR}
     ${Sovi_SOURCE_DIR}/platform/*.h ${Sovi_SOURCE_DIR}/framework/*.h ${Sovi_SOURCE_DIR}/sdk/*.h
     ${Sovi_SOURCE_DIR}/bridge/*.h ${Sovi_SOURCE_DIR}/game/*.h ${Sovi_SOURCE_DIR}/app/*.h)
set(sovi_pch_file ${CMAKE_BINARY_DIR}/header_units/precompiled.cmake)
execute_process(COMMAND ${Python3_EXECUTABLE} ${Sovi_SOURCE_DIR}/scripts/header_std.py ${Sovi_SOURCE_DIR}
                        ${sovi_pch_file} ${sovi_all_headers}
                RESULT_VARIABLE sovi_pch_result)
if(NOT sovi_pch_result EQUAL 0)
  message(FATAL_ERROR "scripts/header_std.py failed (${sovi_pch_result})")
endif()
include(${sovi_pch_file})

# The flags every unit and precompiled header is built with: whether a header compiles alone does
# not depend on the sanitizers or on debug information, and without them each unit costs about a
# quarter less.
function(sovi_header_flags target)
  target_compile_options(${target} PRIVATE -g0 -fno-sanitize=all)
  sovi_warnings(${target})
endfunction()

# The precompiled standard headers, one target per level. A precompiled header and its users go
# through the compiler cache with its sloppiness for precompiled headers (their definitions and the
# time macros, which no standard header here uses).
set(sovi_pch_launcher)
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(sovi_pch_launcher env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
foreach(level ${sovi_pch_levels})
  set(unit ${CMAKE_BINARY_DIR}/header_units/precompiled_${level}.cpp)
  file(CONFIGURE OUTPUT ${unit} CONTENT "// The precompiled standard headers of level ${level}.\n")
  add_library(sovi_headers_pch_${level} OBJECT EXCLUDE_FROM_ALL ${unit})
  target_precompile_headers(sovi_headers_pch_${level} PRIVATE ${sovi_pch_${level}})
  set_target_properties(sovi_headers_pch_${level} PROPERTIES UNITY_BUILD OFF CXX_COMPILER_LAUNCHER "${sovi_pch_launcher}")
  sovi_header_flags(sovi_headers_pch_${level})
endforeach()

# sovi_header_units(<name> DIRS <folders...> DEPS <targets...> [LIKE <target>] [EXCLUDE <regex>])
# One unit per header below the folders. DEPS give the usage requirements (include folders, the
# standard); LIKE adds a library's own private include folders and definitions, for headers that
# only that library's sources see. The units of each precompiled level are a target of their own,
# <name>_<level>.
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
  foreach(level none ${sovi_pch_levels})
    set(units_${level})
  endforeach()
  foreach(header ${headers})
    # Written only when its text changes, so a new configure leaves built units alone.
    set(unit ${CMAKE_BINARY_DIR}/header_units/${header}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
    set(level "${sovi_pch_of_${header}}")
    if(level STREQUAL "")
      set(level none)
    endif()
    list(APPEND units_${level} ${unit})
  endforeach()
  foreach(level none ${sovi_pch_levels})
    if(NOT units_${level})
      continue()
    endif()
    set(target ${name})
    if(NOT level STREQUAL "none")
      set(target ${name}_${level})
    endif()
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${units_${level}})
    target_link_libraries(${target} PRIVATE ${H_DEPS})
    if(H_LIKE)
      target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${H_LIKE},INCLUDE_DIRECTORIES>)
      target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${H_LIKE},COMPILE_DEFINITIONS>)
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    if(level STREQUAL "none")
      set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    else()
      target_precompile_headers(${target} REUSE_FROM sovi_headers_pch_${level})
      set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${sovi_pch_launcher}")
    endif()
    sovi_header_flags(${target})
    add_dependencies(sovi_headers ${target})
  endforeach()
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
