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
  # The sanitizers' data for each check and each global is full of addresses: a position-independent
  # program has millions of them to relocate (over 100 MB in the game's test program), which the
  # loader does in every process, once per test. The instrumented programs are linked at fixed
  # addresses instead, which halves what starting a test costs; the optimised builds stay
  # position-independent.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
  # With the fuzz targets every library is built with the fuzzer's coverage counters, so the
  # fuzzer sees its way through them; only the fuzz targets link libFuzzer itself. The test programs,
  # which no fuzz target runs, are built without them (sovi_tests): the counters made their
  # compilations a quarter dearer.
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

# Batches (unity builds): the sources of a library or test program are compiled a few at a time, each batch one
# file that includes them, so the headers, templates and inline functions they share are compiled
# once per batch instead of once per file. The batches follow the name order inside each first-level
# folder (game/tests/core, game/tests/shell, ...), so a new file moves the batches of its folder only.
# The batch files name the sources relative to the source root, so they are the same in every clone
# (compiler cache). A batch of sixteen costs about a fifth less than the two batches of eight it
# replaces; an edit recompiles up to fifteen neighbours with the file. SOVI_BATCH_SIZE 1 compiles every file on its own.
set(SOVI_BATCH_SIZE 16 CACHE STRING "Sources compiled together in one batch (1: each on its own)")
# A build folder configured when the default was eight moves to sixteen too, so that it meets the
# names that clash in a batch of sixteen before CI does.
if(SOVI_BATCH_SIZE EQUAL 8)
  set(SOVI_BATCH_SIZE 16 CACHE STRING "Sources compiled together in one batch (1: each on its own)" FORCE)
endif()

# sovi_batch_sources(<out-var> <name> <root folder> <sources...>)
# Sets <out-var> to the files to compile in place of <sources>: the batch files written below this
# build folder, and the sources that are alone in their folder's last batch.
function(sovi_batch_sources out name root)
  set(sources ${ARGN})
  if(SOVI_BATCH_SIZE LESS_EQUAL 1)
    set(${out} ${sources} PARENT_SCOPE)
    return()
  endif()
  list(SORT sources)
  # The batch files lie where the build of this tree on its own puts them, below the top build
  # folder, also when another project adds this tree as a subdirectory: the compiler names them
  # relative to that folder, so the compiler cache answers the other project's build with the
  # objects of this tree's own (the same build settings, a build folder as deep).
  file(RELATIVE_PATH here ${Sovi_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(batch_root ${CMAKE_BINARY_DIR}/${here})
  set(result)
  set(batch)
  set(batch_folder)
  set(batch_index 0)
  # Writes the batch collected so far (a single file is compiled as it is).
  macro(sovi_flush_batch)
    list(LENGTH batch batch_length)
    if(batch_length EQUAL 1)
      list(APPEND result ${batch})
    elseif(batch_length GREATER 1)
      set(content "// Generated by CMake: one batch of ${name}'s sources.\n")
      foreach(member ${batch})
        file(RELATIVE_PATH relative ${Sovi_SOURCE_DIR} ${member})
        string(APPEND content "#include \"${relative}\"\n")
      endforeach()
      string(MAKE_C_IDENTIFIER "${batch_folder}" folder_id)
      set(batch_file ${batch_root}/batches/${name}/${folder_id}_${batch_index}.cpp)
      file(CONFIGURE OUTPUT ${batch_file} CONTENT "${content}" @ONLY)
      # A source's own Impl class may hold types of its anonymous namespace; included into a batch,
      # GCC takes that class for a header's and warns, though it is still defined in one unit only.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set_source_files_properties(${batch_file} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
      endif()
      list(APPEND result ${batch_file})
      math(EXPR batch_index "${batch_index} + 1")
    endif()
    set(batch)
  endmacro()
  foreach(source ${sources})
    file(RELATIVE_PATH below ${root} ${source})
    string(FIND "${below}" "/" slash)
    if(slash EQUAL -1)
      set(folder ".")
    else()
      string(SUBSTRING "${below}" 0 ${slash} folder)
    endif()
    list(LENGTH batch batch_length)
    if(NOT folder STREQUAL batch_folder OR batch_length EQUAL SOVI_BATCH_SIZE)
      sovi_flush_batch()
      if(NOT folder STREQUAL batch_folder)
        set(batch_index 0)
      endif()
      set(batch_folder ${folder})
    endif()
    list(APPEND batch ${source})
  endforeach()
  sovi_flush_batch()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# sovi_layer(<name> DIRS <folders...> [DEPS <targets...>] [EXCLUDE <regex>] [ALONE <sources...>])
# A layer is one library (static, or shared with SOVI_SHARED_LAYERS) made of every .cpp below its folders, except the tests/ folders.
# Sources are globbed so that adding a file needs no edit of a shared list. They are compiled in
# batches like the test programs' (SOVI_BATCH_SIZE), by the first folder below the layer's first
# folder; ALONE names the sources (below the source root) compiled on their own, those given
# properties of their own (a source's own definitions would otherwise reach its whole batch).
function(sovi_layer name)
  cmake_parse_arguments(L "" "EXCLUDE" "DIRS;DEPS;ALONE" ${ARGN})
  set(sources)
  foreach(dir ${L_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${Sovi_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/tests/")
  if(L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  set(alone)
  foreach(source ${L_ALONE})
    list(APPEND alone ${Sovi_SOURCE_DIR}/${source})
  endforeach()
  list(REMOVE_ITEM sources ${alone})
  list(GET L_DIRS 0 root)
  sovi_batch_sources(sources ${name} ${Sovi_SOURCE_DIR}/${root} ${sources})
  if(SOVI_SHARED_LAYERS)
    add_library(${name} SHARED ${sources} ${alone})
  else()
    add_library(${name} STATIC ${sources} ${alone})
  endif()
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

# sovi_tests(<name> DIR <tests folder> DEPS <targets...> [EXCLUDE <regex>] [PER_CASE <suites...>])
# One GoogleTest executable per layer; test sources are compiled straight into it so that
# their static registration is kept. Each links the platform's test support library
# (sovi_platform_testsupport). Every suite becomes one ctest test, "<Suite>.*", that runs all its
# cases in one process: a process of a sanitized test program costs a fifth of a CPU second to start
# and end (loading, the leak check's scan), more than most cases cost to run. The cases of the suites
# named in PER_CASE, which run for seconds each, are ctest tests of their own ("<Suite>.<Case>"), so
# that they run in parallel. A failed case is named in its suite's output ("[  FAILED  ] ...").
function(sovi_tests name)
  cmake_parse_arguments(T "" "DIR;EXCLUDE" "DEPS;PER_CASE" ${ARGN})
  if(NOT SOVI_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${Sovi_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(T_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${T_EXCLUDE}")
  endif()
  sovi_batch_sources(sources ${name} ${Sovi_SOURCE_DIR}/${T_DIR} ${sources})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} sovi_platform_testsupport GTest::gtest GTest::gmock)
  sovi_warnings(${name})
  if(SOVI_FUZZ)
    target_compile_options(${name} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
  # The tests are listed from the program each time it is linked (cmake/TestSuites.cmake).
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  string(REPLACE ";" "," per_case "${T_PER_CASE}")
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS ${tests_file}
    COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${name}> -D TEST_WORKING_DIR=${Sovi_SOURCE_DIR}
            -D TEST_ENVIRONMENT=SOVI_CONTENT_DIR=${Sovi_SOURCE_DIR}/content -D PER_CASE=${per_case}
            -D TIMEOUT=300 -D DISCOVERY_TIMEOUT=60 -D CTEST_FILE=${tests_file}
            -P ${Sovi_SOURCE_DIR}/cmake/TestSuites.cmake
    VERBATIM)
  file(WRITE ${include_file}
    "if(EXISTS \"${tests_file}\")\n"
    "  include(\"${tests_file}\")\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
