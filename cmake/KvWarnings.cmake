# The warning options of every target, one list that the build and its
# check (BuildFlags.*) both read.
set(KV_WARNING_OPTIONS -Wall -Wextra)
if(KV_WERROR)
  list(APPEND KV_WARNING_OPTIONS -Werror)
  # GCC 12 at -O2 and above can read a literal put in front of a temporary
  # string ("|" + NumberText(id)) as an overlapping copy inside the standard
  # library's operator+: a false -Wrestrict that comes and goes with how a
  # file happens to be inlined, so a unity or precompiled-header build (CI's)
  # may never show what a packager's build file by file stops on. It stays a
  # warning, seen in the build log; a real overlapping copy is reported
  # where it runs, by AddressSanitizer in the sanitizer pass.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND KV_WARNING_OPTIONS -Wno-error=restrict)
  endif()
endif()

# Compiles, with the warning options and a packager's optimisation, a file
# that holds a text GCC 12 warns of falsely, alone as a packager's build
# compiles it: the check fails when the build would stop on that warning.
function(kv_add_warning_tests)
  if(NOT KV_WERROR OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  add_test(NAME BuildFlags.AKnownFalseWarningDoesNotStopAPackagersBuild
           COMMAND ${CMAKE_CXX_COMPILER} ${KV_WARNING_OPTIONS} -std=c++20 -O3 -c
                   ${PROJECT_SOURCE_DIR}/tests/build_flags/false_restrict.cpp -o
                   ${CMAKE_BINARY_DIR}/false_restrict.o)
endfunction()
