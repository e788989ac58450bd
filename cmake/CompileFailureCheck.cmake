# Code that must not compile, and the message it must stop with. Each case is one source compiled as
# an object out of the default build, with the flags of the libraries it uses, through the compiler
# launcher (as the header units are); its test builds it (scripts/check_compile_failure.py) and passes
# when the build fails and the compiler's first error holds the expected text. GCC only: the text
# checked is the compiler's own report.

# sovi_compile_failure(<test> <source> EXPECT <text> DEPS <targets...>)
function(sovi_compile_failure test source)
  cmake_parse_arguments(F "" "EXPECT" "DEPS" ${ARGN})
  string(MAKE_C_IDENTIFIER "${test}" id)
  set(target sovi_fails_${id})
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${Sovi_SOURCE_DIR}/${source})
  target_link_libraries(${target} PRIVATE ${F_DEPS})
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF DISABLE_PRECOMPILE_HEADERS ON)
  sovi_warnings(${target})
  add_test(NAME ${test}
           COMMAND ${Python3_EXECUTABLE} ${Sovi_SOURCE_DIR}/scripts/check_compile_failure.py
                   ${CMAKE_BINARY_DIR} ${target} "${F_EXPECT}")
endfunction()

# The injector refuses a field whose class is only declared where Inject is defined.
sovi_compile_failure(Build.InjectOfIncompleteTypeSaysSo framework/tests/injection/fails/InjectsIncompleteType.cpp
                     EXPECT "Inject<T>: T is an incomplete type here" DEPS sovi_framework)

# A bus verb called where only the context's registration header is included names the header that
# defines it, instead of compiling and failing to link.
sovi_compile_failure(Build.BusVerbWithoutContextHeaderSaysSo framework/tests/context/fails/SendsEventWithoutBuses.cpp
                     EXPECT "are defined in framework/context/Context.h" DEPS sovi_framework)
