# Writes the ctest tests of one GoogleTest program (run in script mode after the program is linked,
# see sovi_tests in Sovi.cmake): one test per suite, "<Suite>.*", which runs every case of the suite
# in one process (--gtest_filter=<Suite>.*), and one test per case, "<Suite>.<Case>", for the suites
# named in PER_CASE.
#   -D TEST_EXECUTABLE=<program> -D TEST_WORKING_DIR=<folder> -D TEST_ENVIRONMENT=<NAME=value,...>
#   -D PER_CASE=<suite,...> -D TIMEOUT=<seconds> -D DISCOVERY_TIMEOUT=<seconds> -D CTEST_FILE=<file>
# A test whose every case skipped itself counts as skipped: the program then exits with 77
# (platform/tests/support/RunTests.h).

execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${TEST_WORKING_DIR}"
                TIMEOUT ${DISCOVERY_TIMEOUT}
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

string(REPLACE "," ";" per_case "${PER_CASE}")
string(REPLACE "," ";" environment "${TEST_ENVIRONMENT}")
set(common_properties
    WORKING_DIRECTORY "[==[${TEST_WORKING_DIR}]==]"
    ENVIRONMENT "[==[${environment}]==]"
    SKIP_RETURN_CODE 77
    TIMEOUT ${TIMEOUT})
string(REPLACE ";" " " common_properties "${common_properties}")

set(script "")
set(suite "")
# The listing: a line "<Suite>." per suite, then "  <Case>" per case; parameterised ones carry a
# comment after "#" (the type or the value), which goes before the lines become a list (a bracket
# or a semicolon in a value would change the list).
string(REGEX REPLACE " *#[^\n]*" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^[^ ].*\\.$")
    string(REGEX REPLACE "\\.$" "" suite "${line}")
    list(FIND per_case "${suite}" found)
    if(found EQUAL -1)
      set(name "${suite}.*")
      string(APPEND script "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n")
      string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES ${common_properties})\n")
      if(suite MATCHES "^DISABLED_")
        string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES DISABLED TRUE)\n")
      endif()
    endif()
  elseif(line MATCHES "^  " AND NOT suite STREQUAL "")
    string(STRIP "${line}" case)
    list(FIND per_case "${suite}" found)
    if(NOT found EQUAL -1)
      set(name "${suite}.${case}")
      string(APPEND script "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${name}]==])\n")
      # Each of these cases runs for seconds: they start first, so that they do not end the run alone.
      string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES ${common_properties} COST 1000)\n")
      if(case MATCHES "^DISABLED_")
        string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES DISABLED TRUE)\n")
      endif()
    endif()
  endif()
endforeach()

# A suite named in PER_CASE that the program does not have is a stale name: say so.
foreach(name IN LISTS per_case)
  if(NOT listing MATCHES "(^|\n)${name}\\.")
    message(FATAL_ERROR "${TEST_EXECUTABLE} has no suite ${name} (named in PER_CASE)")
  endif()
endforeach()

file(WRITE "${CTEST_FILE}" "${script}")
