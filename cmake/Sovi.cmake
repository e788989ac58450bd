# Shared build settings and the helpers that define a layer.

function(sovi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 reports false -Wrestrict overlaps inside std::string concatenation (GCC bug 105329) and
  # false -Wdangling-pointer uses of locals read through a try block at -O2 and above; neither has
  # found anything real in this tree, and both vanish with newer compilers.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-dangling-pointer)
  endif()
  if(SOVI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Programs are linked with lld when it is there (scripts/setup installs it): the test programs with
# their debug information link several times faster than with the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld SOVI_HAS_LLD)
if(SOVI_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(SOVI_FUZZ AND NOT SOVI_SANITIZE)
  message(FATAL_ERROR "SOVI_FUZZ needs SOVI_SANITIZE (the fuzz targets run under the sanitizers)")
endif()
if(SOVI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # With the fuzz targets every library is built with the fuzzer's coverage counters, so the
  # fuzzer sees its way through them; only the fuzz targets link libFuzzer itself.
  if(SOVI_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      message(FATAL_ERROR "SOVI_FUZZ needs clang (the clang preset)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
  # clang 14 cannot emit the function-type check's prologue for the split parts of a coroutine
  # ("Cannot represent a difference across sections"); the check is left out there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15)
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

# sovi_layer(<name> DIRS <folders...> [DEPS <targets...>] [EXCLUDE <regex>])
# A layer is one static library made of every .cpp below its folders, except the tests/ folders.
# Sources are globbed so that adding a file needs no edit of a shared list.
function(sovi_layer name)
  cmake_parse_arguments(L "" "EXCLUDE" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${L_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${Sovi_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/tests/")
  if(L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${Sovi_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  # What a program outside this tree needs to use the library: C++20, and the sanitizers' run-time
  # libraries when the library is instrumented.
  target_compile_features(${name} PUBLIC cxx_std_20)
  if(SOVI_SANITIZE)
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
  sovi_warnings(${name})
endfunction()

# sovi_tests(<name> DIR <tests folder> DEPS <targets...> [EXCLUDE <regex>])
# One GoogleTest executable per layer; test sources are compiled straight into it so that
# their static registration is kept. Every case becomes its own ctest test. Each links the
# platform's test support library (sovi_platform_testsupport).
function(sovi_tests name)
  cmake_parse_arguments(T "" "DIR;EXCLUDE" "DEPS" ${ARGN})
  if(NOT SOVI_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${Sovi_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(T_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${T_EXCLUDE}")
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} sovi_platform_testsupport GTest::gtest GTest::gmock)
  sovi_warnings(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${Sovi_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "SOVI_CONTENT_DIR=${Sovi_SOURCE_DIR}/content"
    DISCOVERY_TIMEOUT 60)
endfunction()
